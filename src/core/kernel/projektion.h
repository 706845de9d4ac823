#pragma once

#include <optional>
#include <tuple>

#include "model/records.h"

// Putting a position onto a figure: the foot on a line, and for the other kinds a point of the figure
// near the position. Nothing here changes the object store.
namespace zw {

// The foot of p on the line g, in double-double; the forms of doubles give the doubles nearest it.
GVektor lotFussG(const GVektor& p, const Gerade& g);
Vektor lotFusspunktVektorG(double x, double y, const Gerade& g);
Vektor lotFusspunktVektor(const Punkt& p, const Gerade& g);
// The point of the circle k in the direction of p from its centre (its top point where p is too near
// the centre to give a direction), in double-double.
GVektor lotFussKG(const GVektor& p, const Kreis& k);
Vektor lotFusspunktVektorK(double x, double y, const Kreis& k);
// The point of a segment, ray, triangle or polygon near p as the snap onto it has it, in double-double;
// the forms of doubles give the doubles nearest it.
GVektor lotFussStreckeG(const GVektor& p, const Strecke& s);
GVektor lotFussStrahlG(const GVektor& p, const Strahl& s);
GVektor lotFussDreieckG(const GVektor& p, const Dreieck& d);
GVektor lotFussPolygonG(const GVektor& p, const Polygon& poly);
Vektor lotFusspunktVektorStrecke(double x, double y, const Strecke& s);
Vektor lotFusspunktVektorDreieck(double x, double y, const Dreieck& d);
Vektor lotFusspunktVektorPolygon(double x, double y, const Polygon& p);
Vektor lotFusspunktVektorStrahl(double x, double y, const Strahl& s);

// The point of a figure of any kind near the position (x, y), one overload per kind of figure that has
// one (nothing where none can be found); the other kinds (points, clusters, mappings, numbers,
// sequences) have none.
inline std::optional<Vektor> lotFussAuf(double x, double y, const Gerade& g) { return lotFusspunktVektorG(x, y, g); }
inline std::optional<Vektor> lotFussAuf(double x, double y, const Strecke& s) { return lotFusspunktVektorStrecke(x, y, s); }
inline std::optional<Vektor> lotFussAuf(double x, double y, const Strahl& s) { return lotFusspunktVektorStrahl(x, y, s); }
inline std::optional<Vektor> lotFussAuf(double x, double y, const Kreis& k) { return lotFusspunktVektorK(x, y, k); }
inline std::optional<Vektor> lotFussAuf(double x, double y, const Dreieck& d) { return lotFusspunktVektorDreieck(x, y, d); }
inline std::optional<Vektor> lotFussAuf(double x, double y, const Polygon& p) { return lotFusspunktVektorPolygon(x, y, p); }
template <typename Satz>
concept mitLotFuss = requires(const Satz& s) { lotFussAuf(0.0, 0.0, s); };

// Whether the objects of the kind art have a point near a position: the kinds with a lotFussAuf.
bool hatLotFuss(grafikArt art);

// Centre of the circle over the chord AB, h·tan(w) to the left of the chord's midpoint, in double-double
// (w in degrees; a multiple of 180 gives the midpoint exactly). An angle w without a finite tangent (an
// odd multiple of 90 degrees, or not a finite number) has no centre: lok false, a message, and the null
// vector. The form of doubles gives the doubles nearest it.
GVektor fasskreisMittelpunktG(const Punkt& ap, const Punkt& bp, const Genau& w);
Vektor fasskreisMittelpunktVektor(const Punkt& ap, const Punkt& bp, double w);

// The square box around all points: xmin, xmax, ymin, ymax.
std::tuple<double, double, double, double> extremeWerte();

}  // namespace zw
