#pragma once

#include <initializer_list>
#include <string>

#include "model/records.h"

// Small helpers shared by the kernel's source files.
namespace zw::kern {

// The registered point of that name, or a nameless point at the origin when there is none; never
// inserts into punktListe.
Punkt punktAus(const std::string& name);

// The wished name of a second point made from the wish spn: spn followed by "2". The scratch wish "_"
// stays "_", so a second scratch point is removed together with the first.
std::string zweitName(const std::string& spn);

// A short-lived segment from von to bis under the recommended segment name of the moment; returns
// its name.
std::string tempStrecke(const std::string& von, const std::string& bis);

// How the segments from a to b and from c to d lie: parallel (or one of them shrunk to a point), crossing
// beyond one of them, or crossing in ort. The one test of two segments, for named segments and for the
// sides of polygons alike.
struct Streckenkreuzung {
    enum class Lage { parallel, aussen, schnitt } lage;
    GVektor ort;
};
Streckenkreuzung streckenKreuzung(const GVektor& a, const GVektor& b, const GVektor& c, const GVektor& d);
// The remark of the crossing point p of the segments s1n and s2n.
std::string streckenSchnittSatz(const std::string& p, const std::string& s1n, const std::string& s2n);

// Whether the parameter t of a crossing along a segment lies on it (0 ≤ t ≤ 1). t carries the error
// rand of the values it was worked out from, in its own units: within rand beyond an end it is that
// end and becomes exactly 0 or 1. An error that reaches across the whole segment tells nothing of its
// ends, and the exact test stands.
bool aufStrecke(Genau& t, double rand);
// The same for a ray: not behind its start (t ≥ 0), and within rand behind it exactly 0.
bool aufStrahl(Genau& t, double rand);

// The error the values of a figure carry where it is worked out divided by 2^e (kernel/massstab.h), its
// largest coordinate betrag there: schattenFehler at that magnitude, and never below the error of the
// values in the drawing's units, where a figure below 2^-970 keeps the low words of its values among the
// subnormal numbers.
double fehlerImRahmen(double betrag, int e);

// Whether concentric circles of the radii r1 and r2 are one circle: their radii differ by less than
// toleranz::gleicherRadius of the larger (as the drawing's numbers judge), or the error the values of a
// figure of the magnitude betrag carry.
bool gleicherRadius(const Genau& r1, const Genau& r2, double betrag);

// Whether the segment's two end points lie less than 1e-9 apart.
bool istPunktStrecke(const Strecke& s);
// The position a + t·(b − a) of a segment or ray from a through b, with b itself at t = 1.
GVektor ortAuf(const GVektor& a, const GVektor& b, const Genau& t);

}  // namespace zw::kern
