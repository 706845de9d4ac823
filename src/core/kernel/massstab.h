#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <cmath>
#include <initializer_list>

#include "model/records.h"

// Far and tiny figures at a power of two: a figure divided by 2^e, its largest size between 1 and 2, has
// squares and products of its sizes that neither overflow nor underflow, and the division is exact (short
// of results below the smallest normal number, far below the rounding of the figure's largest size). So
// a figure of the drawing's size comes out to the last digit as it would without it.
namespace zw {

// The exponent e for which the largest of the sizes (by magnitude) divided by 2^e lies between 1 and 2;
// 0 when every size is 0 or not finite. A normal number carries e in its bits.
inline int massstab(std::initializer_list<double> groessen) {
    double groesste = 0;
    for (double g : groessen)
        if (std::isfinite(g)) groesste = std::max(groesste, std::fabs(g));
    if (groesste >= std::numeric_limits<double>::min())
        return static_cast<int>(std::bit_cast<std::uint64_t>(groesste) >> 52) - 1023;
    return groesste > 0 ? std::ilogb(groesste) : 0;
}

// x · 2^e, the same number ldexp gives. Where 2^e is a normal number the product is rounded once, as
// ldexp rounds, and costs a multiplication instead of a call: the scaled figures of the crossings and
// of the point algorithms go through here for every position.
inline double malZweiHoch(double x, int e) {
    if (e >= std::numeric_limits<double>::min_exponent - 1 && e < std::numeric_limits<double>::max_exponent)
        return x * std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
    return std::ldexp(x, e);
}

// v · 2^e.
inline Vektor skaliert(const Vektor& v, int e) { return Vektor(malZweiHoch(v.x1, e), malZweiHoch(v.x2, e)); }

// The equation a·x + b·y = c divided by a power of two that brings the larger of a and b between 1 and 2:
// the same line, exactly, whose products of coefficients neither overflow nor underflow whatever factor
// the equation carries.
inline Gerade koeffizientenNahEins(const Gerade& g) {
    const double ab = std::max(std::fabs(g.a), std::fabs(g.b));
    if (!(ab > 0) || !std::isfinite(ab)) return g;
    const int e = massstab({ab});
    Gerade h = g;
    h.a = malZweiHoch(g.a, -e);
    h.b = malZweiHoch(g.b, -e);
    h.c = malZweiHoch(g.c, -e);
    return h;
}

}  // namespace zw
