#pragma once

// Object descriptions, listings, colours, display modes and the view of the canvas.
#include "describe/ansicht.h"
#include "describe/anzeige.h"
#include "model/zahlform.h"
#include "describe/farben.h"
#include "describe/listen.h"
#include "describe/zeige.h"
