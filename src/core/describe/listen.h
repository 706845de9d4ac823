#pragma once

#include <string>
#include <vector>

#include "model/enums.h"

// Listings of all objects of one kind: a header with the count, then one line per object, by name.
namespace zw {

// The names of all points, unsorted.
std::vector<std::string> punktnamenliste();

// The listing of every object of the kind art: a line break, the header (for one object the kind's
// header of one, e.g. "1 Punkt:", for any other count the count and the kind's plural, "2 Punkte:"),
// then one line per object, sorted by name (by code points), each ended by a line break; the line of
// a measurement (area, distance, diameter, length, angle) carries its result sentence (messSatz).
// Changes nothing, lok and message included.
std::string alleBeschreiben(grafikArt art);

}  // namespace zw
