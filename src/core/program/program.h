#pragma once

// The command model and interpreter: program lines, the run, the structure check, the text form and
// files of the list and the line tools.
#include "program/codezeile.h"
#include "program/interpreter.h"
#include "program/lauf.h"
#include "program/listenaenderung.h"
#include "program/state.h"
#include "program/textform.h"
#include "program/zeilen.h"
