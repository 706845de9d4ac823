#include <algorithm>
#include <cmath>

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

bool Vektor::istNullvektor() const { return x1 * x1 + x2 * x2 < toleranz::nullvektorQuadrat; }

Vektor Vektor::ortho() const { return Vektor(-x2, x1); }

double Vektor::kreuz(const Vektor& v) const {
    double k = x1 * v.x2 - x2 * v.x1;
    // Judged by the two lengths, so that the answer does not depend on the figure's size.
    return std::fabs(k) < toleranz::kreuz * norm() * v.norm() ? 0.0 : k;
}

Vektor operator+(const Vektor& a, const Vektor& b) { return Vektor(a.x1 + b.x1, a.x2 + b.x2); }
Vektor operator-(const Vektor& a, const Vektor& b) { return Vektor(a.x1 - b.x1, a.x2 - b.x2); }
Vektor operator*(double s, const Vektor& a) { return Vektor(s * a.x1, s * a.x2); }
double operator*(const Vektor& a, const Vektor& b) { return a.x1 * b.x1 + a.x2 * b.x2; }

std::optional<double> winkel(const Vektor& a, const Vektor& b) {
    // A leg is no direction beside a leg ten thousand times as long (at the drawing's size the null
    // vector's 1e-4), or when it has no length at all.
    const double la = a.norm(), lb = b.norm();
    const double laenger = std::max(la, lb);
    if (!(la > toleranz::kuerzesteStrecke * laenger) || !(lb > toleranz::kuerzesteStrecke * laenger))
        return std::nullopt;
    double k = a.kreuz(b);
    if (k == 0) return (a * b) >= 0 ? 0.0 : 180.0;
    double skalar = a * b, laengen = a.norm() * b.norm();
    // Long legs: their product runs beyond the finite numbers, that of their unit vectors does not.
    if (!std::isfinite(skalar) || !std::isfinite(laengen)) {
        skalar = *a.normiert() * *b.normiert();
        laengen = 1;
    }
    // Rounding can push the cosine of long, nearly parallel vectors a hair beyond ±1.
    double cosinus = std::clamp(skalar / laengen, -1.0, 1.0);
    return std::acos(cosinus) * 180 / pi;
}

bool kollinear(const Vektor& a, const Vektor& b, const Vektor& c) {
    // The positions divided by a power of two that brings the largest coordinate near 1: exact, and the
    // products below neither overflow for far figures nor underflow for tiny ones.
    double groesste = 0;
    for (double z : {a.x1, a.x2, b.x1, b.x2, c.x1, c.x2})
        if (std::isfinite(z)) groesste = std::max(groesste, std::fabs(z));
    const int e = groesste > 0 ? -std::ilogb(groesste) : 0;
    const Vektor sa(std::ldexp(a.x1, e), std::ldexp(a.x2, e));
    const Vektor u = Vektor(std::ldexp(b.x1, e), std::ldexp(b.x2, e)) - sa;
    const Vektor w = Vektor(std::ldexp(c.x1, e), std::ldexp(c.x2, e)) - sa;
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
