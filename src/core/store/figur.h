#pragma once

#include <string>

#include "model/numerik.h"
#include "model/records.h"

// The figure a line reads (Figur in model/records.h): the objects its operands name, each with the
// figure it was made from, gathered into one frame.
namespace zw {

// Adds the object named name to the frame: a point with its position and its figure, a line with its
// figure, a segment, ray, triangle or polygon with its points, a circle with its centre and the box its
// radius spans, a mapping with the objects its texts name, a number or sequence with the rounding it
// carries. Clusters add nothing: a construction on a cluster reads each cell as it comes to it
// (figurMitZelle). False, with lok false
// and the reason, once the line may not go on: the corners of a polygon are looked up one by one.
bool figurLesen(Figurrahmen& rahmen, const std::string& name);
// The figure of the texts of a line: each text a name or a list of names (separated by ",", " " or
// ";"); a piece that names no figure adds nothing. Nothing, with lok false and the reason, once the line
// may not go on.
bool figurDerTexte(Figurrahmen& rahmen, const std::string& text);
// The figure of the line at work together with the object named zelle: what a construction on a cluster
// judges the cell by.
Figurrahmen figurMitZelle(const std::string& zelle);

}  // namespace zw
