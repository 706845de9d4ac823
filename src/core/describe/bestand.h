#pragma once

#include <string>

#include "model/enums.h"

namespace zw {

// True when the dictionary of the kind art holds a record under name. The store can leave a name in
// index whose record is gone (the points of a cluster deleted with its contents); such a name counts
// as unknown for descriptions and is skipped by the display operations.
bool datensatzVorhanden(const std::string& name, grafikArt art);

}  // namespace zw
