#pragma once

#include "model/enums.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
