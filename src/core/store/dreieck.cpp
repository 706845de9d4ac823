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

}  // namespace

double Dreieck::inhalt() const {
    auto [a, b, c] = seitenlaengen();
    double s = (a + b + c) / 2;
    return heronWurzel(((s * (s - a)) * (s - b)) * (s - c));
}

double Dreieck::umfang() const {
    auto [a, b, c] = seitenlaengen();
    return a + b + c;
}

int Dreieck::orientierung() const {
    Vektor pa = ortVon(eck1), pb = ortVon(eck2), pc = ortVon(eck3);
    double k = (pc - pb).kreuz(pc - pa);
    if (istNull(k)) return 0;
    return vorzeichen(k);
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
    Vektor s = (ortVon(eck1) + ortVon(eck2)) + ortVon(eck3);
    return Vektor(s.x1 / 3, s.x2 / 3);
}

Vektor Dreieck::hoehenSchnittpunktVektor() const {
    Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    double q = (a.x2 - b.x2) * (a.x1 - c.x1) - (b.x1 - a.x1) * (c.x2 - a.x2);
    double r = (b.x1 - c.x1) * (a.x1 - c.x1) - (b.x2 - c.x2) * (c.x2 - a.x2);
    double t = r / q;
    return Vektor(c.x1 + t * (a.x2 - b.x2), c.x2 + t * (b.x1 - a.x1));
}

Vektor Dreieck::umkreisMittelpunktVektor() const {
    Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    double q = (a.x2 - b.x2) * (a.x1 - c.x1) - (b.x1 - a.x1) * (c.x2 - a.x2);
    double r = (c.x1 - b.x1) * (a.x1 - c.x1) / 2 - (c.x2 - b.x2) * (c.x2 - a.x2) / 2;
    double t = r / q;
    return Vektor((a.x1 + b.x1) / 2 + t * (a.x2 - b.x2), (a.x2 + b.x2) / 2 + t * (b.x1 - a.x1));
}

std::vector<Vektor> Dreieck::seitenMittenVektoren() const {
    Vektor a = ortVon(eck1), b = ortVon(eck2), c = ortVon(eck3);
    return {0.5 * (b + c), 0.5 * (c + a), 0.5 * (a + b)};
}

namespace {

// The angle between two sides. winkel() treats a side shorter than 1e-4 as a null vector and has no
// answer; such a side still has a direction, so its angle is taken from the cosine directly.
double winkelWeite(const Vektor& u, const Vektor& w) {
    if (auto v = winkel(u, w)) return *v;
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

    const double hA = (2 * f) / a, hB = (2 * f) / b, hC = (2 * f) / c;
    const double s = ((a + b) + c) / 2;
    const double r = heronWurzel(((s - a) * (s - b)) * (s - c) / s);
    const double rU = (a * b) / (2 * hC);
    const double sA = std::sqrt(2 * (b * b + c * c) - a * a) / 2;
    const double sB = std::sqrt(2 * (c * c + a * a) - b * b) / 2;
    const double sC = std::sqrt(2 * (a * a + b * b) - c * c) / 2;
    const double wA = (1 / (b + c)) * std::sqrt(b * c * ((b + c) * (b + c) - a * a));
    const double wB = (1 / (c + a)) * std::sqrt(c * a * ((c + a) * (c + a) - b * b));
    const double wC = (1 / (a + b)) * std::sqrt(a * b * ((a + b) * (a + b) - c * c));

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
