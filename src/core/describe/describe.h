#pragma once

// Object descriptions, listings, colours, display modes and the attribute entry of new objects.
#include "describe/anzeige.h"
#include "describe/attribute.h"
#include "describe/zahlform.h"
#include "describe/farben.h"
#include "describe/listen.h"
#include "describe/zeige.h"
