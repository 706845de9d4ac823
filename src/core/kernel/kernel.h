#pragma once

#include "kernel/konstruktoren.h"
#include "kernel/lagen.h"
#include "kernel/massstab.h"
#include "kernel/projektion.h"
#include "kernel/schnitte.h"
