#pragma once

#include "store/attribute.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/punktauf.h"
#include "store/register.h"
#include "store/state.h"
