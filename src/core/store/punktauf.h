#pragma once

#include <string>

#include "model/enums.h"

// Whether a named point lies on a named object. Triangles and polygons are tested side by side on their
// corners' records, each side charged to the running line as it goes.
namespace zw {

bool istTeilVon(const std::string& kn, const std::string& gn);
// Whether a point can lie on an object of the kind art (the figures made of lines and arcs).
bool kannPunktTragen(grafikArt art);

}  // namespace zw
