#pragma once

#include "store/konstruktoren.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"
