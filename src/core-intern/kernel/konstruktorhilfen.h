#pragma once

// What the basic constructors (kernel/konstruktoren.cpp) share with the operations on objects already
// registered (kernel/objektoperationen.cpp) and nothing outside them needs.
#include <string>

#include "model/records.h"

namespace zw {

// The registered point of that name, or none; neither copies the point nor inserts into punktListe.
const Punkt* punktZeiger(const std::string& name);

}  // namespace zw
