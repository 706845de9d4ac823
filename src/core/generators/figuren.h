#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/records.h"

// The building blocks behind the figure lines: one rectangle, one ring, one spiral, one parabola or
// ellipse, the two kinds of string figures, and the positions they are built from.
namespace zw {

// The most objects one generator line creates; a line that would create more is refused.
inline constexpr int maxObjekteJeZeile = 10000;

// One axis-parallel rectangle with its first corner at the point anker.
void genRechteck(const std::string& rname, const std::string& anker, const std::string& breit,
                 const std::string& hoch);
// The n positions that divide the way from vonP to bisP into n + 1 equal parts, both ends excluded;
// false with no positions when either name is no point or n < 1.
std::pair<bool, std::vector<GVektor>> genZwPunktlineal(const std::string& vonP, const std::string& bisP, int n);
// The position a + t·(b − a) between a and b, in double-double; where the difference b − a runs beyond the
// finite numbers, (1 − t)·a + t·b.
GVektor zwischenG(const GVektor& a, const GVektor& b, const Genau& t);

// n >= 2 equal circles in the annulus about the point pn with outer radius R >= 0, each touching its
// neighbours, the outer and the inner circle; gathered with both in the cluster kn.
void nKreiseRing(const std::string& pn, const std::string& kn, int n, const Genau& R);
// The points of the steps vorlauf to vorlauf + anzahl (truncated) of the spiral about zpn, or about
// every point of the cluster zpn, their cluster and their open polygon.
void spiralPunktKlumpen(const std::string& kname, double anzahl, double vorlauf, const std::string& zpn,
                        const Genau& dick, double winkel);
// The point of step nr on the spiral about zentrum whose radius grows by dicke per turn; not registered.
Punkt spiralPunkt(const std::string& name, const Punkt& zentrum, const Genau& dicke, double nr, double winkel);
// The polygon over the point cells of the cluster kname, in ascending name order.
void klumpenPolygon(const std::string& pname, const std::string& kname);

// The nameless line through pv with direction rv, in double-double.
Gerade geradeDurchinRichtung(const GVektor& pv, const GVektor& rv);
// One parabola polygon of focus f and directrix g, anz >= 1 steps of dichte > 0 along the axis.
void genParabel(const std::string& kn, const Punkt& f, const Gerade& g, int anz, double dichte);
// One ellipse polygon of foci f1 and f2 in anz >= 1 steps, f_s the distance of a focus from the
// nearer main vertex (at least 0.2).
void genEllipse(const std::string& kn, int anz, const Punkt& f1, const Punkt& f2, double f_s);

// Strings between two segments, or between two circles.
void genHarfe1(const std::string& hn, const std::string& s1n, const std::string& s2n, const std::string& saitenz);
void genHarfe2(const std::string& hn, const std::string& k1n, const std::string& k2n, const std::string& saitenz);

}  // namespace zw
