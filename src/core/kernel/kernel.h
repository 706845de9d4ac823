#pragma once

#include "kernel/lagen.h"
#include "kernel/projektion.h"
#include "kernel/schnitte.h"
