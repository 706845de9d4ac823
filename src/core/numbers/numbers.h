#pragma once

#include "numbers/berechnungen.h"
#include "numbers/folgen.h"
#include "numbers/formel.h"
#include "numbers/formeln.h"
#include "numbers/parser.h"
#include "numbers/state.h"
#include "numbers/zahlfolge.h"
