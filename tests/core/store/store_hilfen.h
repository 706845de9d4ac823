/*
 * Registers points, segments, lines, circles, clusters and triangles for tests in one short call
 * each. Segments, triangles and a circle's centre take the names of points, not coordinates.
 */
#pragma once

#include <string>
#include <vector>

#include "store/store.h"

// Small builders for a store fixture: objects are registered through the ordinary registrars.
namespace zw::test {

inline void punkt(const std::string& n, double x, double y) { einpunkten(Punkt(n, x, y)); }
inline void strecke(const std::string& n, const std::string& a, const std::string& b) {
    einstrecken(Strecke(n, a, b));
}
inline void gerade(const std::string& n, double a, double b, double c) { eingeraden(Gerade(n, a, b, c)); }
inline void kreis(const std::string& n, const std::string& z, double r) { einkreisen(Kreis(n, z, r)); }
// The set comes by value and is moved on, so a caller can pass a braced list of names.
inline void klumpen(const std::string& n, std::set<std::string> zellen) { einklumpen(Klumpen(n, std::move(zellen))); }
inline void dreieck(const std::string& n, const std::string& a, const std::string& b, const std::string& c) {
    eindrecken(Dreieck(n, a, b, c));
}

}  // namespace zw::test
