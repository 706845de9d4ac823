#pragma once

#include "generators/spur.h"
