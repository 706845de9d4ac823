#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/records.h"

// Far and tiny figures at a power of two: a figure divided by 2^e, its largest size between 1 and 2, has
// squares and products of its sizes that neither overflow nor underflow, and the division is exact (short
// of results below the smallest normal number, far below the rounding of the figure's largest size). So
// a figure of the drawing's size comes out to the last digit as it would without it.
namespace zw {

// The exponent e for which the largest of the sizes (by magnitude) divided by 2^e lies between 1 and 2;
// 0 when every size is 0 or not finite.
inline int massstab(std::initializer_list<double> groessen) {
    double groesste = 0;
    for (double g : groessen)
        if (std::isfinite(g)) groesste = std::max(groesste, std::fabs(g));
    return groesste > 0 ? std::ilogb(groesste) : 0;
}

// v · 2^e.
inline Vektor skaliert(const Vektor& v, int e) { return Vektor(std::ldexp(v.x1, e), std::ldexp(v.x2, e)); }

}  // namespace zw
