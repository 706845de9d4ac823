#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "model/toleranzen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"

namespace zw {

// Without squares of the components: the length of a vector far longer than 1e154 stays finite.
double Vektor::norm() const { return std::hypot(x1, x2); }

std::optional<Vektor> Vektor::normiert() const {
    if (!std::isfinite(x1) || !std::isfinite(x2)) return std::nullopt;
    const double n = norm();
    if (!(n > 0)) return std::nullopt;
    if (std::isfinite(n)) return Vektor(x1 / n, x2 / n);
    // Components near the largest number: their length is beyond it, so they are scaled down first.
    const double s = std::max(std::fabs(x1), std::fabs(x2));
    const Vektor v(x1 / s, x2 / s);
    const double m = v.norm();
    return Vektor(v.x1 / m, v.x2 / m);
}

namespace {

// The power of two that brings the largest finite number among zahlen near 1 (between 1 and 2), as an
// exponent for ldexp; 0 when there is none. Vectors divided by it keep their angles and the ratios of
// their lengths exactly, and their products neither overflow for far figures nor underflow for tiny ones.
int exponentNahEins(std::initializer_list<double> zahlen) {
    double groesste = 0;
    for (double z : zahlen)
        if (std::isfinite(z)) groesste = std::max(groesste, std::fabs(z));
    return groesste > 0 ? -std::ilogb(groesste) : 0;
}

Vektor mal2Hoch(const Vektor& v, int e) { return Vektor(std::ldexp(v.x1, e), std::ldexp(v.x2, e)); }

}  // namespace

bool Vektor::istNullvektor() const { return x1 * x1 + x2 * x2 < toleranz::nullvektorQuadrat; }

Vektor Vektor::ortho() const { return Vektor(-x2, x1); }

double Vektor::kreuz(const Vektor& v) const {
    // Judged by the two lengths, so that the answer does not depend on the figure's size, and worked at a
    // power of two, so that it does not depend on it at 1e-300 or 1e300 either.
    const int e = exponentNahEins({x1, x2, v.x1, v.x2});
    const Vektor a = mal2Hoch(*this, e), b = mal2Hoch(v, e);
    const double k = a.x1 * b.x2 - a.x2 * b.x1;
    if (std::fabs(k) < toleranz::kreuz * a.norm() * b.norm()) return 0.0;
    // Brought back; a product below the smallest Double keeps its sign, which is what its callers ask.
    const double zurueck = std::ldexp(k, -2 * e);
    return zurueck != 0 ? zurueck : std::copysign(std::numeric_limits<double>::denorm_min(), k);
}

Vektor operator+(const Vektor& a, const Vektor& b) { return Vektor(a.x1 + b.x1, a.x2 + b.x2); }
Vektor operator-(const Vektor& a, const Vektor& b) { return Vektor(a.x1 - b.x1, a.x2 - b.x2); }
Vektor operator*(double s, const Vektor& a) { return Vektor(s * a.x1, s * a.x2); }
double operator*(const Vektor& a, const Vektor& b) { return a.x1 * b.x1 + a.x2 * b.x2; }

namespace {

int vorzeichen(double x) { return (x > 0) - (x < 0); }

}  // namespace

int skalarVorzeichen(const Vektor& a, const Vektor& b) {
    // Each factor divided by the power of two that brings its larger component between 1 and 2: the
    // sign stays, the digits are those of the drawing's size, and the larger product of the components
    // neither vanishes nor overflows. Taken as it is, (a − f)·(b − f) of a figure of 1e-162 was 0, and
    // one of 1e155 infinite or not a number.
    const Vektor u = mal2Hoch(a, exponentNahEins({a.x1, a.x2}));
    const Vektor w = mal2Hoch(b, exponentNahEins({b.x1, b.x2}));
    return vorzeichen(u * w);
}

int produktVorzeichen(double x, double y) { return vorzeichen(x) * vorzeichen(y); }

std::optional<double> winkel(const Vektor& a0, const Vektor& b0) {
    // Both legs divided by one power of two: the angle and the ratio of the legs stay, and the products
    // below neither overflow for long legs nor underflow for short ones.
    const int e = exponentNahEins({a0.x1, a0.x2, b0.x1, b0.x2});
    const Vektor a = mal2Hoch(a0, e), b = mal2Hoch(b0, e);
    // A leg is no direction beside a leg ten thousand times as long (at the drawing's size the null
    // vector's 1e-4), or when it has no length at all.
    const double la = a.norm(), lb = b.norm();
    const double laenger = std::max(la, lb);
    if (!(la > toleranz::kuerzesteStrecke * laenger) || !(lb > toleranz::kuerzesteStrecke * laenger))
        return std::nullopt;
    double k = a.kreuz(b);
    if (k == 0) return (a * b) >= 0 ? 0.0 : 180.0;
    // Rounding can push the cosine of nearly parallel vectors a hair beyond ±1.
    double cosinus = std::clamp((a * b) / (la * lb), -1.0, 1.0);
    return std::acos(cosinus) * 180 / pi;
}

bool kollinear(const Vektor& a, const Vektor& b, const Vektor& c) {
    // The positions divided by a power of two that brings the largest coordinate near 1: exact, and the
    // products below neither overflow for far figures nor underflow for tiny ones.
    const int e = exponentNahEins({a.x1, a.x2, b.x1, b.x2, c.x1, c.x2});
    const Vektor sa = mal2Hoch(a, e);
    const Vektor u = mal2Hoch(b, e) - sa;
    const Vektor w = mal2Hoch(c, e) - sa;
    const double laengeQuadrat = std::max(u * u, w * w);
    if (laengeQuadrat == 0) return true;
    // |k| over the longer of u and w is how far the end of the shorter lies off the longer one's line;
    // that distance is judged by the longer length, the figure's size (at least half its longest side).
    const double k = u.x1 * w.x2 - u.x2 * w.x1;
    return std::fabs(k) < toleranz::dreiPunkteKollinear * laengeQuadrat;
}

Vektor mittelDerOrte(const std::vector<Vektor>& orte) {
    if (orte.empty()) return nullvec;
    const double k = 1.0 / static_cast<double>(orte.size());
    Vektor summe = nullvec;
    for (const Vektor& v : orte) summe = summe + v;
    if (std::isfinite(summe.x1) && std::isfinite(summe.x2)) return k * summe;
    summe = nullvec;
    for (const Vektor& v : orte) summe = summe + k * v;
    return summe;
}

Vektor zwischen(const Vektor& a, const Vektor& b, double t) {
    const Vektor d = b - a;
    if (std::isfinite(d.x1) && std::isfinite(d.x2)) return a + t * d;
    return (1 - t) * a + t * b;
}

}  // namespace zw
