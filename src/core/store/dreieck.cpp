#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "store/nachschlagen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "model/zahltext.h"

namespace zw {

using modell::punktNamens;

std::tuple<std::string, std::string, std::string> Dreieck::eckenNamen() const { return {eck1, eck2, eck3}; }

std::tuple<Punkt, Punkt, Punkt> Dreieck::eckPunkte() const {
    return {punktNamens(eck1), punktNamens(eck2), punktNamens(eck3)};
}

std::tuple<Genau, Genau, Genau> Dreieck::seitenlaengenG() const {
    auto [a, b, c] = eckPunkte();
    return {abstandG(a, b), abstandG(b, c), abstandG(c, a)};
}

std::tuple<double, double, double> Dreieck::seitenlaengen() const {
    auto [a, b, c] = seitenlaengenG();
    return {grob(a), grob(b), grob(c)};
}

namespace {

// The exponent of the power of two near the largest magnitude among the numbers: the measures are worked
// out on them divided by it and multiplied back, so that products of sides far above 1e77 stay finite and
// those of sides far below 1e-154 do not vanish. Dividing by a power of two is exact, so a figure of the
// drawing's size gets the very same measures.
int massstab(std::initializer_list<double> zahlen) {
    double l = 0;
    for (double z : zahlen)
        if (std::isfinite(z)) l = std::max(l, std::fabs(z));
    return l > 0 ? std::ilogb(l) : 0;
}

// The two sides from the corner c to a and to b, in double-double: the triangle about c, where the
// differences of far corners keep every digit of the figure.
struct UmEcke {
    GVektor u, v;
};

UmEcke umEcke(const GVektor& a, const GVektor& b, const GVektor& c) { return {differenz(a, c), differenz(b, c)}; }

// u × v of two sides, worked out at the power of two near their largest coordinate: the cross product of
// a triangle of 1e-162 neither vanishes nor one of 1e155 overflows; the exponent of the product is 2e.
Genau kreuzImRahmen(const GVektor& u0, const GVektor& v0, int& e) {
    e = massstab({grob(u0.x1), grob(u0.x2), grob(v0.x1), grob(v0.x2)});
    return kreuzprodukt(skaliert(u0, -e), skaliert(v0, -e));
}

// The area of the triangle divided by 4^k: half the cross product of two sides, worked out at the
// power of two near them, where it neither overflows nor vanishes. Corners that are one position leave
// no triangle.
Genau inhaltDurch(const Punkt& pa, const Punkt& pb, const Punkt& pc, int k) {
    if (pa.dist(pb) == 0 || pb.dist(pc) == 0 || pc.dist(pa) == 0) return Genau(0.0);
    const UmEcke s = umEcke(pb.ort(), pc.ort(), pa.ort());
    int e = 0;
    const Genau kreuz = kreuzImRahmen(s.u, s.v, e);
    return malZweiHoch(absolut(kreuz), 2 * (e - k) - 1);
}

}  // namespace

Genau dreiecksInhaltG(const Punkt& pa, const Punkt& pb, const Punkt& pc) { return inhaltDurch(pa, pb, pc, 0); }

double dreiecksInhalt(const Punkt& pa, const Punkt& pb, const Punkt& pc) { return grob(dreiecksInhaltG(pa, pb, pc)); }

Genau Dreieck::inhaltG() const {
    auto [a, b, c] = eckPunkte();
    return dreiecksInhaltG(a, b, c);
}

double Dreieck::inhalt() const { return grob(inhaltG()); }

Genau Dreieck::umfangG() const {
    auto [a, b, c] = seitenlaengenG();
    return a + b + c;
}

double Dreieck::umfang() const { return grob(umfangG()); }

int Dreieck::orientierung() const {
    auto [pa, pb, pc] = eckPunkte();
    // Corners that are one position lie on one line.
    if (pa.dist(pb) == 0 || pb.dist(pc) == 0 || pc.dist(pa) == 0) return 0;
    // (C − B) × (C − A), judged as kreuz() judges it: below 1e-5 of the product of the two sides' lengths
    // (the sine of their angle) the sides are parallel.
    const GVektor c = pc.ort();
    const GVektor u0 = differenz(c, pb.ort()), w0 = differenz(c, pa.ort());
    int e = 0;
    const Genau k = kreuzImRahmen(u0, w0, e);
    const double laengen = grob(skaliert(u0, -e).norm()) * grob(skaliert(w0, -e).norm());
    if (!(std::fabs(grob(k)) >= toleranz::kreuz * laengen)) return 0;
    return grob(k) < 0 ? -1 : 1;
}

bool Dreieck::istEntartet() const { return orientierung() == 0; }

Genau Dreieck::istAehnlichZuG(const Dreieck& d) const {
    if (istEntartet() || d.istEntartet()) return Genau(0.0);
    auto [s1, s2, s3] = seitenlaengenG();
    auto [d1, d2, d3] = d.seitenlaengenG();
    const Genau x = d1 / s1;
    // Ratios have no unit: they agree within the zero of numbers.
    if (istNull(grob(x - d2 / s2)) && istNull(grob(x - d3 / s3))) return x;
    return Genau(0.0);
}

double Dreieck::istAehnlichZu(const Dreieck& d) const { return grob(istAehnlichZuG(d)); }

std::string Dreieck::alsString() const {
    return name + modell::verborgenMarke(vision) + ": mit den Ecken " + eck1 + ", " + eck2 + " und " + eck3;
}

GVektor Dreieck::schwerpunktG() const {
    auto [pa, pb, pc] = eckPunkte();
    const GVektor a = pa.ort(), b = pb.ort(), c = pc.ort();
    const GVektor s = (a + b) + c;
    const Genau drittel = Genau(1.0) / 3.0;
    if (endlich(s)) return GVektor(s.x1 / 3.0, s.x2 / 3.0);
    // Far corners: their sum runs beyond the finite numbers, that of their thirds does not.
    return (drittel * a + drittel * b) + drittel * c;
}

Vektor Dreieck::schwerpunktVektor() const { return grob(schwerpunktG()); }

namespace {

// The orthocentre (hoehe) or the circumcentre of the corners a, b, c, by the formulas on the differences
// from c: with u = A − C, v = B − C and Q = v × u, the orthocentre lies at C + (u·v / Q)·(u.y − v.y, v.x − u.x),
// on the altitude from C, and the circumcentre at C + (u + v)/2 − (u·v / 2Q)·(u.y − v.y, v.x − u.x), on the
// bisector of AB. About c the differences of far corners keep every digit, and at the power of two near
// the sides neither products of sides of 1e155 overflow nor those of 1e-162 vanish; the ratio t is the
// same in the frame, the directions are brought back.
GVektor zentrum(const Dreieck& d, bool hoehe) {
    auto [pa, pb, pc] = d.eckPunkte();
    const GVektor c = pc.ort();
    const UmEcke s = umEcke(pa.ort(), pb.ort(), c);
    int e = 0;
    const Genau q = kreuzImRahmen(s.v, s.u, e);
    const GVektor u = skaliert(s.u, -e), v = skaliert(s.v, -e);
    const Genau uv = u * v;
    const GVektor quer(u.x2 - v.x2, v.x1 - u.x1);
    if (hoehe) return c + skaliert((uv / q) * quer, e);
    const GVektor mitte = skaliert(u + v, -1);
    return c + skaliert(mitte - (mul_pwr2(uv, 0.5) / q) * quer, e);
}

}  // namespace

GVektor Dreieck::hoehenSchnittpunktG() const { return zentrum(*this, true); }

Vektor Dreieck::hoehenSchnittpunktVektor() const { return grob(hoehenSchnittpunktG()); }

GVektor Dreieck::umkreisMittelpunktG() const { return zentrum(*this, false); }

Vektor Dreieck::umkreisMittelpunktVektor() const { return grob(umkreisMittelpunktG()); }

std::vector<GVektor> Dreieck::seitenMittenG() const {
    auto [pa, pb, pc] = eckPunkte();
    // Halves first, which is exact: the sum of two far corners may lie beyond the finite numbers.
    const GVektor a = skaliert(pa.ort(), -1), b = skaliert(pb.ort(), -1), c = skaliert(pc.ort(), -1);
    return {b + c, c + a, a + b};
}

std::vector<Vektor> Dreieck::seitenMittenVektoren() const {
    std::vector<Vektor> mitten;
    for (const GVektor& m : seitenMittenG()) mitten.push_back(grob(m));
    return mitten;
}

namespace {

// The angle between two sides in degrees, from their cross and dot product in double-double: a short
// side beside a long one has its direction, and a far triangle its digits.
Genau winkelWeite(const GVektor& u0, const GVektor& w0) {
    int e = 0;
    const Genau k = kreuzImRahmen(u0, w0, e);
    const Genau s = skaliert(u0, -e) * skaliert(w0, -e);
    if (grob(k) == 0 && grob(s) == 0) return Genau(0.0);
    return atan2(absolut(k), s) * 180.0 / Genau::_pi;
}

}  // namespace

std::string Dreieck::beschreibung() const {
    const int d = dezimalen;
    const Genau f = inhaltG();
    auto z = [d](const Genau& v) { return rund(grob(v), d); };

    auto [pa, pb, pc] = eckPunkte();
    const Genau c = abstandG(pa, pb);
    const Genau a = abstandG(pb, pc);
    const Genau b = abstandG(pc, pa);
    const std::string& A = eck1;
    const std::string& B = eck2;
    const std::string& C = eck3;

    std::string t = "Das Dreieck " + name + " hat die Ecken " + A + ", " + B + ", " + C + ". Seine Seiten " + A +
                    ":" + B + ", " + B + ":" + C + ", " + C + ":" + A +
                    " in dieser Reihenfolge haben die Längen " + z(c) + ", " + z(a) + " und " + z(b) + ".\n";
    if (istEntartet()) return t + "Das Dreieck ist entartet.";

    const GVektor va = pa.ort(), vb = pb.ort(), vc = pc.ort();
    const Genau alpha = winkelWeite(differenz(vb, va), differenz(vc, va));
    const Genau beta = winkelWeite(differenz(vc, vb), differenz(va, vb));
    const Genau gamma = winkelWeite(differenz(va, vc), differenz(vb, vc));

    // The lengths below are worked out on the sides at a scale where their products stay finite.
    const int k = massstab({grob(a), grob(b), grob(c)});
    const auto laenge = [k](const Genau& v) { return malZweiHoch(v, k); };
    const Genau ak = malZweiHoch(a, -k), bk = malZweiHoch(b, -k), ck = malZweiHoch(c, -k);
    const Genau fk = inhaltDurch(pa, pb, pc, k);
    const Genau hA = laenge((2.0 * fk) / ak), hB = laenge((2.0 * fk) / bk), hC = laenge((2.0 * fk) / ck);
    const Genau s = mul_pwr2((ak + bk) + ck, 0.5);
    const Genau r = laenge(wurzel(((s - ak) * (s - bk)) * (s - ck) / s));
    const Genau rU = laenge((ak * bk) / (2.0 * ((2.0 * fk) / ck)));
    const Genau sA = laenge(mul_pwr2(wurzel(2.0 * (sqr(bk) + sqr(ck)) - sqr(ak)), 0.5));
    const Genau sB = laenge(mul_pwr2(wurzel(2.0 * (sqr(ck) + sqr(ak)) - sqr(bk)), 0.5));
    const Genau sC = laenge(mul_pwr2(wurzel(2.0 * (sqr(ak) + sqr(bk)) - sqr(ck)), 0.5));
    const auto halbierende = [&](const Genau& x, const Genau& y, const Genau& gegen) {
        return laenge(wurzel(x * y * ((x + y) - gegen) * ((x + y) + gegen)) / (x + y));
    };
    const Genau wA = halbierende(bk, ck, ak), wB = halbierende(ck, ak, bk), wC = halbierende(ak, bk, ck);

    t += "Die Gegen-Winkel der genannten Seiten haben die folgenden Weiten: \n";
    t += B + ":" + C + ": " + z(alpha) + "º, " + C + ":" + A + ": " + z(beta) + "º," + A + ":" + B + ": " + z(gamma) +
         "º.\n";
    t += "Inhalt und Umfang betragen " + z(f) + " bzw. " + z(umfangG()) + ".\n";
    t += "Höhen: h_" + A + " = " + z(hA) + ", h_" + B + " = " + z(hB) + ", h_" + C + " = " + z(hC) + ".\n";
    t += "Inkreis und Umkreis haben die Radien " + z(r) + " bzw. " + z(rU) + ".\n";
    t += "Die Seitenhalbierenden durch die angegebenen Ecken haben die Längen s_" + A + " = " + z(sA) + ", s_" + B +
         " = " + z(sB) + ", s_" + C + " = " + z(sC) + ".\n";
    t += "Die Winkelhalbierenden durch die angegebenen Ecken haben die Längen w_" + A + " = " + z(wA) + ", w_" + B +
         " = " + z(wB) + ", w_" + C + " = " + z(wC) + ".\n";
    return t;
}

}  // namespace zw
