#include <algorithm>
#include <cmath>

#include "store/nachschlagen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"

namespace zw {

using modell::ortVon;
using modell::punktNamens;

std::tuple<std::string, std::string, std::string> Dreieck::eckenNamen() const { return {eck1, eck2, eck3}; }

std::tuple<Punkt, Punkt, Punkt> Dreieck::eckPunkte() const {
    return {punktNamens(eck1), punktNamens(eck2), punktNamens(eck3)};
}

std::tuple<double, double, double> Dreieck::seitenlaengen() const {
    auto [a, b, c] = eckPunkte();
    return {a.dist(b), b.dist(c), c.dist(a)};
}

namespace {

// Heron's radicand of nearly collinear corners can come out a hair below 0 by rounding; the area
// there is 0, not "not a number".
double heronWurzel(double radikand) { return radikand > 0 ? std::sqrt(radikand) : 0.0; }

// The power of two near the longest of the lengths: the measures are worked out on the lengths divided
// by it and multiplied back, so that the products of sides far above 1e77 stay finite. Dividing by a
// power of two is exact, so lengths of the drawing's size get the very same measures.
int massstab(double a, double b, double c) {
    const double l = std::max({a, b, c});
    return l > 0 && std::isfinite(l) ? std::ilogb(l) : 0;
}

double heron(double a, double b, double c) {
    double s = (a + b + c) / 2;
    return heronWurzel(((s * (s - a)) * (s - b)) * (s - c));
}

}  // namespace

double dreiecksInhalt(const Punkt& pa, const Punkt& pb, const Punkt& pc) {
    const double a = pa.dist(pb), b = pb.dist(pc), c = pc.dist(pa);
    const int k = massstab(a, b, c);
    return std::ldexp(heron(std::ldexp(a, -k), std::ldexp(b, -k), std::ldexp(c, -k)), 2 * k);
}

double Dreieck::inhalt() const {
    auto [a, b, c] = eckPunkte();
    return dreiecksInhalt(a, b, c);
}

double Dreieck::umfang() const {
    auto [a, b, c] = seitenlaengen();
    return a + b + c;
}

int Dreieck::orientierung() const {
    Vektor pa = ortVon(eck1), pb = ortVon(eck2), pc = ortVon(eck3);
    // kreuz() judges the product by the two sides' lengths.
    double k = (pc - pb).kreuz(pc - pa);
    if (k == 0) return 0;
    return k < 0 ? -1 : 1;
}

bool Dreieck::istEntartet() const { return orientierung() == 0; }

double Dreieck::istAehnlichZu(const Dreieck& d) const {
    if (istEntartet() || d.istEntartet()) return 0;
    auto [s1, s2, s3] = seitenlaengen();
    auto [d1, d2, d3] = d.seitenlaengen();
    double x = d1 / s1;
    if (istNull(x - d2 / s2) && istNull(x - d3 / s3)) return x;
    return 0;
}

std::string Dreieck::alsString() const {
    return name + modell::verborgenMarke(vision) + ": mit den Ecken " + eck1 + ", " + eck2 + " und " + eck3;
}

Vektor Dreieck::schwerpunktVektor() const {
    const Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    Vektor s = (a + b) + c;
    if (std::isfinite(s.x1) && std::isfinite(s.x2)) return Vektor(s.x1 / 3, s.x2 / 3);
    // Far corners: their sum runs beyond the finite numbers, that of their thirds does not.
    return mittelDerOrte({a, b, c});
}

namespace {

// The products of the corners' differences run beyond the finite numbers for corners beyond 1e150 and
// below the smallest for corners of 1e-160. The centres are worked out on the corners divided by a power
// of two near the largest coordinate and multiplied back, which is exact: corners of the drawing's size
// give the same centres to the last digit.
int eckenMassstab(const Vektor& a, const Vektor& b, const Vektor& c) {
    const double m = std::max({std::fabs(a.x1), std::fabs(a.x2), std::fabs(b.x1), std::fabs(b.x2), std::fabs(c.x1),
                               std::fabs(c.x2)});
    return m > 0 && std::isfinite(m) ? std::ilogb(m) : 0;
}

Vektor skaliert(const Vektor& v, int k) { return Vektor(std::ldexp(v.x1, k), std::ldexp(v.x2, k)); }

// The sine of the angle at a between the sides to b and to c.
double sinusBei(const Vektor& a, const Vektor& b, const Vektor& c) {
    const Vektor u = b - a, w = c - a;
    const double n = u.norm() * w.norm();
    return n > 0 ? std::fabs(u.x1 * w.x2 - u.x2 * w.x1) / n : 0;
}

// Reports the rounding of the centre x of the triangle, the crossing of two of its lines through corners
// or midpoints (perpendicular bisectors, altitudes): each line carries the corners' rounding, its
// direction that over the shortest side, carried out to the centre; they cross at an angle of the
// triangle, at worst its flattest.
void zentrumsRundungMelden(const Dreieck& d, const Vektor& x) {
    auto [pa, pb, pc] = d.eckPunkte();
    const Vektor a = pa.ortsvektor(), b = pb.ortsvektor(), c = pc.ortsvektor();
    const double r = std::max({punktRundung(pa), punktRundung(pb), punktRundung(pc)});
    const double seite = std::min({(b - a).norm(), (c - b).norm(), (a - c).norm()});
    const double weg = std::max({(x - a).norm(), (x - b).norm(), (x - c).norm()});
    const double linie = r * (1 + (seite > 0 ? 2 * weg / seite : 0));
    const double sinus = std::min({sinusBei(a, b, c), sinusBei(b, c, a), sinusBei(c, a, b)});
    if (endlich(x)) rundungMelden(schnittRundung(linie, linie, sinus, std::max(x.norm(), weg)));
}

}  // namespace

Vektor Dreieck::hoehenSchnittpunktVektor() const {
    Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    const int k = eckenMassstab(a, b, c);
    a = skaliert(a, -k);
    b = skaliert(b, -k);
    c = skaliert(c, -k);
    double q = (a.x2 - b.x2) * (a.x1 - c.x1) - (b.x1 - a.x1) * (c.x2 - a.x2);
    double r = (b.x1 - c.x1) * (a.x1 - c.x1) - (b.x2 - c.x2) * (c.x2 - a.x2);
    double t = r / q;
    const Vektor h = skaliert(Vektor(c.x1 + t * (a.x2 - b.x2), c.x2 + t * (b.x1 - a.x1)), k);
    zentrumsRundungMelden(*this, h);
    return h;
}

Vektor Dreieck::umkreisMittelpunktVektor() const {
    Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    const int k = eckenMassstab(a, b, c);
    a = skaliert(a, -k);
    b = skaliert(b, -k);
    c = skaliert(c, -k);
    double q = (a.x2 - b.x2) * (a.x1 - c.x1) - (b.x1 - a.x1) * (c.x2 - a.x2);
    double r = (c.x1 - b.x1) * (a.x1 - c.x1) / 2 - (c.x2 - b.x2) * (c.x2 - a.x2) / 2;
    double t = r / q;
    const Vektor u = skaliert(Vektor((a.x1 + b.x1) / 2 + t * (a.x2 - b.x2), (a.x2 + b.x2) / 2 + t * (b.x1 - a.x1)), k);
    zentrumsRundungMelden(*this, u);
    return u;
}

std::vector<Vektor> Dreieck::seitenMittenVektoren() const {
    Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    // Halves first: the sum of two far corners may lie beyond the finite numbers.
    return {0.5 * b + 0.5 * c, 0.5 * c + 0.5 * a, 0.5 * a + 0.5 * b};
}

namespace {

// The angle between two sides. winkel() treats a side shorter than 1e-4 as a null vector and has no
// answer; such a side still has a direction, so its angle is taken from the cosine directly.
double winkelWeite(const Vektor& u0, const Vektor& w0) {
    if (auto v = winkel(u0, w0)) return *v;
    // Both sides divided by one power of two near the longer: the product of their lengths vanished for a
    // triangle of 1e-162 beside a side 1e-4 as long, and the angle with it.
    const int k = eckenMassstab(u0, w0, nullvec);
    const Vektor u = skaliert(u0, -k), w = skaliert(w0, -k);
    double n = u.norm() * w.norm();
    if (!(n > 0)) return 0;
    return std::acos(std::clamp((u * w) / n, -1.0, 1.0)) * 180 / pi;
}

}  // namespace

std::string Dreieck::beschreibung() const {
    const int d = dezimalen;
    const double f = inhalt();
    auto z = [d](double v) { return rund(v, d); };

    auto [pa, pb, pc] = eckPunkte();
    const double c = pa.dist(pb);
    const double a = pb.dist(pc);
    const double b = pc.dist(pa);
    const std::string& A = eck1;
    const std::string& B = eck2;
    const std::string& C = eck3;

    std::string t = "Das Dreieck " + name + " hat die Ecken " + A + ", " + B + ", " + C + ". Seine Seiten " + A +
                    ":" + B + ", " + B + ":" + C + ", " + C + ":" + A +
                    " in dieser Reihenfolge haben die Längen " + z(c) + ", " + z(a) + " und " + z(b) + ".\n";
    if (istEntartet()) return t + "Das Dreieck ist entartet.";

    const Vektor va = pa.ortsvektor(), vb = pb.ortsvektor(), vc = pc.ortsvektor();
    const double alpha = winkelWeite(vb - va, vc - va);
    const double beta = winkelWeite(vc - vb, va - vb);
    const double gamma = winkelWeite(va - vc, vb - vc);

    // The lengths below are worked out on the sides at a scale where their products stay finite.
    const int k = massstab(a, b, c);
    const auto laenge = [k](double v) { return std::ldexp(v, k); };
    const double ak = std::ldexp(a, -k), bk = std::ldexp(b, -k), ck = std::ldexp(c, -k);
    const double fk = heron(ak, bk, ck);
    const double hA = laenge((2 * fk) / ak), hB = laenge((2 * fk) / bk), hC = laenge((2 * fk) / ck);
    const double s = ((ak + bk) + ck) / 2;
    const double r = laenge(heronWurzel(((s - ak) * (s - bk)) * (s - ck) / s));
    const double rU = laenge((ak * bk) / (2 * ((2 * fk) / ck)));
    const double sA = laenge(std::sqrt(2 * (bk * bk + ck * ck) - ak * ak) / 2);
    const double sB = laenge(std::sqrt(2 * (ck * ck + ak * ak) - bk * bk) / 2);
    const double sC = laenge(std::sqrt(2 * (ak * ak + bk * bk) - ck * ck) / 2);
    const double wA = laenge((1 / (bk + ck)) * std::sqrt(bk * ck * ((bk + ck) * (bk + ck) - ak * ak)));
    const double wB = laenge((1 / (ck + ak)) * std::sqrt(ck * ak * ((ck + ak) * (ck + ak) - bk * bk)));
    const double wC = laenge((1 / (ak + bk)) * std::sqrt(ak * bk * ((ak + bk) * (ak + bk) - ck * ck)));

    t += "Die Gegen-Winkel der genannten Seiten haben die folgenden Weiten: \n";
    t += B + ":" + C + ": " + z(alpha) + "º, " + C + ":" + A + ": " + z(beta) + "º," + A + ":" + B + ": " + z(gamma) +
         "º.\n";
    t += "Inhalt und Umfang betragen " + z(f) + " bzw. " + z(umfang()) + ".\n";
    t += "Höhen: h_" + A + " = " + z(hA) + ", h_" + B + " = " + z(hB) + ", h_" + C + " = " + z(hC) + ".\n";
    t += "Inkreis und Umkreis haben die Radien " + z(r) + " bzw. " + z(rU) + ".\n";
    t += "Die Seitenhalbierenden durch die angegebenen Ecken haben die Längen s_" + A + " = " + z(sA) + ", s_" + B +
         " = " + z(sB) + ", s_" + C + " = " + z(sC) + ".\n";
    t += "Die Winkelhalbierenden durch die angegebenen Ecken haben die Längen w_" + A + " = " + z(wA) + ", w_" + B +
         " = " + z(wB) + ", w_" + C + " = " + z(wC) + ".\n";
    return t;
}

}  // namespace zw
