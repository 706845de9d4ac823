#pragma once

#include <string>

namespace zw {

// Gives an object that has just been registered its display attributes: the entry it had when the
// object lists were last emptied, or the default (label offset 2, 4, line width 1, black) for an
// object made since.
void attributZuweisen(const std::string& name);

}  // namespace zw
