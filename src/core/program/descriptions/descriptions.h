#pragma once

// The German sentences of the program lines.
#include "program/descriptions/saetze.h"
