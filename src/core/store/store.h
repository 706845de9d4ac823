#pragma once

#include "store/arten.h"
#include "store/attribute.h"
#include "store/figur.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/punktauf.h"
#include "store/register.h"
#include "store/state.h"
