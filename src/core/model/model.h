#pragma once

#include "model/ansicht.h"
#include "model/enums.h"
#include "model/numerik.h"
#include "model/punktauf.h"
#include "model/records.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
