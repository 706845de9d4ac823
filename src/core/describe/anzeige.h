#pragma once

#include <string>

#include "model/enums.h"

// Display modes of named objects and of whole kinds.
namespace zw {

// The display mode of a display-mode number, taken as whole number: 0 hidden, 1 without name, any
// other (a number without a whole part included) with name.
darstellung visionDecode(double c);

// The display mode of every object of the kind art; kinds without a display mode stay as they are. Only
// the mode changes: colours, line widths and label offsets stay. message ends empty. Each object is work
// of the running line: false, with lok false and the bound's sentence, once the line may not go on.
bool alleVereinheitlichen(grafikArt art, double vcode);
// The same for every kind whose names are drawn (points, lines, segments, rays and circles); triangles
// and polygons keep their modes.
void alleObjekteVereinheitlichen(double vcode);

// The mode of the objects named in objekte (a list of names, or the name of a cluster, whose cells are
// taken). Unknown names are skipped; message ends empty, or holds the bound's sentence where the line
// may not go on.
void alleGenanntenVereinheitlichen(const std::string& objekte, darstellung vcode);
// The mode of one registered object; clusters, formulas, mappings and sequences stay as they are, and
// so does a name whose record is gone.
void abgleichen(const std::string& on, darstellung vision);

}  // namespace zw
