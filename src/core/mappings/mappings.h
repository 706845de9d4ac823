#pragma once

#include "mappings/klumpen.h"
