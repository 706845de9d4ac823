#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/records.h"

// Crossings of lines, circles, segments, rays, triangles and polygons, and the intersection command
// that creates the intersection points of any two named figures.
namespace zw {

// ---- evaluation of numeric input texts -------------------------------------------------------
// Success flag first, value second; wertG gives the value in double-double, wert the double nearest it.
std::pair<bool, Genau> wertG(const std::string& x);
std::pair<bool, double> wert(const std::string& x);
// True when the list is not empty and every text evaluates to a finite number; lok and message stay.
bool habenWerte(const std::vector<std::string>& z);

// ---- line and circle arithmetic ----------------------------------------------------------------
// The distance of two named points, in double-double; 0 where they are one position (Punkt::dist).
Genau abstandPunktPunktG(const std::string& p1n, const std::string& p2n);
double abstandPunktPunkt(const std::string& p1n, const std::string& p2n);
// Expects two lines that are not parallel. Worked out in double-double; the form without G gives the
// doubles nearest the crossing.
GVektor geradeGeradeSchnittG(const Gerade& g, const Gerade& h);
Vektor geradeGeradeSchnitt(const Gerade& g, const Gerade& h);

// Every crossing of a line with a circle, and of two circles, is worked out here, about the circle's
// centre: the foot of the centre on the line, then half the chord along the line's unit direction (for
// two circles the line is their radical line), in double-double. A crossing then carries only the error
// of the figures' own values, never that of a difference of large squares, and so lies on both figures
// however far from the origin they are. The figure is first divided by the power of two that brings its
// largest size between 1 and 2: that is exact, so squares and products neither overflow nor underflow,
// from tiny figures to the largest finite coordinates.
struct Sehne {
    // The foot of the centre on the line.
    GVektor fuss;
    // The line's unit direction.
    GVektor richtung;
    // The radius less the centre's distance from the line: below 0 (or not a number) the line misses the
    // circle, at 0 it touches it in the foot, above 0 it cuts it. A difference within the error the
    // values carry at the figure's magnitude (schattenFehler) is 0: a line built to touch touches.
    Genau rest = -1.0;
    // Half the chord's length; 0 unless rest is above 0.
    Genau halb;
    // None, the foot, or fuss − halb·richtung and fuss + halb·richtung, in this order.
    std::vector<GVektor> punkte() const;
};

// The chord of the line g in the circle about m with radius r.
Sehne sehne(const Gerade& g, const GVektor& m, const Genau& r);
// The chord of the radical line of two circles in the first one; centres that differ.
Sehne potenzSehne(const GVektor& m1, const Genau& r1, const GVektor& m2, const Genau& r2);

// The chord of the line through a and b (a ≠ b) in the circle about m with radius r, as parameters t of
// the positions a + t·(b − a), for segments and rays.
struct SehnenParameter {
    // As in Sehne, for the line through a and b: it misses the circle below 0, touches it at 0 and cuts
    // it above.
    Genau rest = -1.0;
    // The error the values of a and b carry, in the units of t: schattenFehler of their largest
    // coordinate, divided by |b − a|. A crossing that far beyond an end is that end.
    double rand = 0;
    // The parameter of the foot of the centre.
    Genau fuss;
    // The parameters of the crossings, t1 ≤ t2, when rest is not below 0 (both fuss when it is 0). An end
    // lying on the circle (its distance from the centre is the radius) gives exactly 0 or 1.
    Genau t1;
    Genau t2;
};
SehnenParameter sehnenParameter(const GVektor& a, const GVektor& b, const GVektor& m, const Genau& r);

std::vector<GVektor> geradeKreisSchnittVektorenFeldG(const Gerade& g, const Kreis& k);
std::vector<Vektor> geradeKreisSchnittVektorenFeld(const Gerade& g, const Kreis& k);
std::vector<std::string> geradeKreisSchnittfeld(const std::string& sname, const std::string& sname2,
                                                const Gerade& g, const Kreis& k);
std::pair<std::vector<GVektor>, bool> kreisKreisSchnittfeldG(const Kreis& k1, const Kreis& k2);
std::pair<std::vector<Vektor>, bool> kreisKreisSchnittfeld(const Kreis& k1, const Kreis& k2);
std::vector<std::string> kreisSchnittFeld(const std::string& sname1, const std::string& sname2, const Kreis& k,
                                          const Kreis& h);

// ---- the intersection command ------------------------------------------------------------------
void genSchnittpunkte(const std::string& snamen, const std::string& o1, const std::string& o2);
void genKlumpenschnitt(const std::string& snamen, const std::string& o1, const std::string& o2);

// ---- segments ----------------------------------------------------------------------------------
double det(const Vektor& v, const Vektor& w);
void streckenSchnitt(const std::string& spn, const std::string& s1n, const std::string& s2n);
void streckenGeradenSchnitt(const std::string& spn, const std::string& gn, const std::string& sn);
void streckenKreisSchnitt(const std::string& spn, const std::string& sn, const std::string& kn);

// ---- triangles and polygons, side by side ------------------------------------------------------
void geradeDreieckSchnitt(const std::string& spn, const std::string& gn, const std::string& dn);
void streckeDreieckSchnitt(const std::string& spn, const std::string& sn, const std::string& dn);
void dreieckKreisSchnitt(const std::string& spn, const std::string& dn, const std::string& kn);
void dreieckDreieckSchnitt(const std::string& spn, const std::string& d1n, const std::string& d2n);
void streckePolygonSchnitt(const std::string& spn, const std::string& sn, const std::string& pn);
void polygonGeradeSchnitt(const std::string& spn, const std::string& pn, const std::string& gn);
void polygonKreisSchnitt(const std::string& spn, const std::string& pn, const std::string& kn);
void polygonPolygonSchnitt(const std::string& spn, const std::string& pn, const std::string& p2n);
void dreieckPolygonSchnitt(const std::string& spn, const std::string& dn, const std::string& p2n);

// ---- rays --------------------------------------------------------------------------------------
std::optional<GVektor> strahlGeradeSchnitt(const std::string& sn, const std::string& gn);
std::optional<GVektor> strahlStreckeSchnitt(const std::string& stran, const std::string& stren);
std::optional<GVektor> strahlStrahlSchnitt(const std::string& s1n, const std::string& s2n);
// Code 0: no crossing on the ray, 1: one (first vector), 3: two.
std::tuple<GVektor, GVektor, int> strahlKreisSchnitt(const std::string& sn, const std::string& kn);
void strahlDreieckSchnitt(const std::string& spn, const std::string& stran, const std::string& dn);
void strahlPolygonSchnitt(const std::string& spn, const std::string& stran, const std::string& pn);
void strahlSchnitt(const std::string& spn, const std::string& stn, const std::string& obn);

}  // namespace zw
