#pragma once

// One include for the whole core: every subsystem's umbrella header.
#include "state.h"
#include "platform/platform.h"
#include "model/model.h"
#if __has_include("store/store.h")
#include "store/store.h"
#endif
#if __has_include("program/program.h")
#include "program/program.h"
#endif
#if __has_include("program/descriptions/descriptions.h")
#include "program/descriptions/descriptions.h"
#endif
#if __has_include("kernel/kernel.h")
#include "kernel/kernel.h"
#endif
#if __has_include("constructions/constructions.h")
#include "constructions/constructions.h"
#endif
#if __has_include("numbers/numbers.h")
#include "numbers/numbers.h"
#endif
#if __has_include("mappings/mappings.h")
#include "mappings/mappings.h"
#endif
#if __has_include("generators/generators.h")
#include "generators/generators.h"
#endif
#if __has_include("describe/describe.h")
#include "describe/describe.h"
#endif
