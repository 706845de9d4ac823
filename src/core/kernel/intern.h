#pragma once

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
    Vektor ort;
};
Streckenkreuzung streckenKreuzung(const Vektor& a, const Vektor& b, const Vektor& c, const Vektor& d);
// The remark of the crossing point p of the segments s1n and s2n.
std::string streckenSchnittSatz(const std::string& p, const std::string& s1n, const std::string& s2n);

// Whether the segment's two end points lie less than 1e-9 apart.
bool istPunktStrecke(const Strecke& s);
// The position a + t·(b − a) of a segment or ray from a through b, with b itself at t = 1.
Vektor ortAuf(const Vektor& a, const Vektor& b, double t);

}  // namespace zw::kern
