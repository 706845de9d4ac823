#pragma once

#include <string>
#include <vector>

namespace zw {

// Splits a list of names at ",", " " and ";": leading and repeated separators give no piece, the
// last piece is always kept, even when empty ("A," gives A and ""; "" gives one empty name).
// Sets lok true.
std::vector<std::string> gehackterString2Stringfeld(const std::string& s);

}  // namespace zw
