#pragma once

#include <string>
#include <utility>

#include "model/records.h"

// How two lines or two circles lie to each other, the similarity verdict of two named figures and the
// registered point nearest to a position.
namespace zw {

enum class geradenLagen { identisch, punktfremd, schneidend };

enum class kreisLagen { identisch, schneidend, beruehrendInnen, beruehrendAussen, eingebettet, isoliert };

geradenLagen geradenLage(const Gerade& g1, const Gerade& g2);
kreisLagen kreisLage(const Kreis& k1, const Kreis& k2);

// The verdict sentence and the factor, in double-double; every refusal is a verdict with factor 0. The
// form without G gives the double nearest the factor.
std::pair<std::string, Genau> aehnlichkeitsTestG(const std::string& x, const std::string& y);
std::pair<std::string, double> aehnlichkeitsTest(const std::string& x, const std::string& y);

// The name of the registered point nearer than 1.0 to p, the nearest one; "" when there is none.
std::string naechsterPunkt(const Punkt& p);

}  // namespace zw
