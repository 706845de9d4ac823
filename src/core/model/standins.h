#pragma once

#include <string>

// Services of other folders that the object model calls. Their owners declare them in their own
// headers; the weak definitions in standins.cpp serve until those land.
namespace zw {

// Builds the convex hull of the points in the object kern and registers it as the closed polygon pn.
void einhuellen(const std::string& pn, const std::string& kern);

}  // namespace zw
