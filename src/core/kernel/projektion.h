#pragma once

#include <tuple>

#include "model/records.h"

// Putting a position onto a figure: the foot on a line, and for the other kinds a point of the figure
// near the position. Nothing here changes the object store.
namespace zw {

Vektor lotFusspunktVektorG(double x, double y, const Gerade& g);
Vektor lotFusspunktVektor(const Punkt& p, const Gerade& g);
Vektor lotFusspunktVektorK(double x, double y, const Kreis& k);
Vektor lotFusspunktVektorStrecke(double x, double y, const Strecke& s);
Vektor lotFusspunktVektorDreieck(double x, double y, const Dreieck& d);
Vektor lotFusspunktVektorPolygon(double x, double y, const Polygon& p);
Vektor lotFusspunktVektorStrahl(double x, double y, const Strahl& s);

// Centre of the circle over the chord AB, h·tan(w) to the left of the chord's midpoint. An angle w
// without a finite tangent (an odd multiple of 90 degrees, or not a finite number) has no centre:
// lok false, a message, and the null vector.
Vektor fasskreisMittelpunktVektor(const Punkt& ap, const Punkt& bp, double w);

// The square box around all points: xmin, xmax, ymin, ymax.
std::tuple<double, double, double, double> extremeWerte();

}  // namespace zw
