#pragma once

// One include for the whole core: every folder's umbrella header.
#include "state.h"
#include "platform/platform.h"
#include "model/model.h"
#include "store/store.h"
#include "program/program.h"
#include "program/descriptions/descriptions.h"
#include "kernel/kernel.h"
#include "constructions/constructions.h"
#include "numbers/numbers.h"
#include "mappings/mappings.h"
#include "generators/generators.h"
#include "describe/describe.h"
