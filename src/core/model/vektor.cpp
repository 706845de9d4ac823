#include <algorithm>
#include <cmath>

#include "model/toleranzen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"

namespace zw {

double Vektor::norm() const { return std::sqrt(x1 * x1 + x2 * x2); }

std::optional<Vektor> Vektor::normiert() const {
    double n = norm();
    if (n > 0) return Vektor(x1 / n, x2 / n);
    return std::nullopt;
}

bool Vektor::istNullvektor() const { return x1 * x1 + x2 * x2 < toleranz::nullvektorQuadrat; }

Vektor Vektor::ortho() const { return Vektor(-x2, x1); }

double Vektor::kreuz(const Vektor& v) const {
    double k = x1 * v.x2 - x2 * v.x1;
    return std::fabs(k) < toleranz::kreuz ? 0.0 : k;
}

Vektor operator+(const Vektor& a, const Vektor& b) { return Vektor(a.x1 + b.x1, a.x2 + b.x2); }
Vektor operator-(const Vektor& a, const Vektor& b) { return Vektor(a.x1 - b.x1, a.x2 - b.x2); }
Vektor operator*(double s, const Vektor& a) { return Vektor(s * a.x1, s * a.x2); }
double operator*(const Vektor& a, const Vektor& b) { return a.x1 * b.x1 + a.x2 * b.x2; }

std::optional<double> winkel(const Vektor& a, const Vektor& b) {
    if (a.istNullvektor() || b.istNullvektor()) return std::nullopt;
    double k = a.kreuz(b);
    if (istNull(k)) return (a * b) >= 0 ? 0.0 : 180.0;
    // Rounding can push the cosine of long, nearly parallel vectors a hair beyond ±1.
    double cosinus = std::clamp((a * b) / (a.norm() * b.norm()), -1.0, 1.0);
    return std::acos(cosinus) * 180 / pi;
}

bool kollinear(const Vektor& a, const Vektor& b, const Vektor& c) {
    Vektor u = b - a, w = c - a;
    return istNull(u.x1 * w.x2 - u.x2 * w.x1);
}

}  // namespace zw
