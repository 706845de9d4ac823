#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include <qd/dd_real.h>

// The second value of every position, radius, coefficient and number: the same construction step worked
// out in double-double arithmetic (some 106 bits), from the second values of its operands. The double a
// record shows, saves and draws is the high word of that value, the double nearest it; the record keeps
// the low word beside it. Two positions are judged by these values, whose error is what the construction
// really left in them, and not by a bound on the rounding of doubles, which compounds step by step where
// the error does not.
namespace zw {

using Genau = dd_real;

// One unit of the last place of a double-double value, relative to its magnitude: 2^-104.
inline constexpr double genauEinheit = 0x1p-104;

// The double nearest the value (its high word) and the rest below it (its low word).
inline double grob(const Genau& g) { return g.x[0]; }
inline double fein(const Genau& g) { return g.x[1]; }
// The value with the words hoch and tief, as a record keeps them.
inline Genau ausWorten(double hoch, double tief) { return Genau(hoch, tief); }

inline bool endlich(const Genau& g) { return std::isfinite(g.x[0]) && std::isfinite(g.x[1]); }

// |g|.
inline Genau absolut(const Genau& g) { return g.x[0] < 0 ? -g : g; }

// The square root; not a number below 0, where the library would complain on the error stream.
Genau wurzel(const Genau& g);

// g · 2^e, exact for both words.
inline Genau malZweiHoch(const Genau& g, int e) { return Genau(std::ldexp(g.x[0], e), std::ldexp(g.x[1], e)); }

// The value of a decimal text of digits and at most one point ("12", "0.3", ".5", "7."), read in
// double-double: exact up to 31 significant digits, and within a unit of its last place beyond. Nothing
// for any other text, and for a value beyond the finite numbers.
std::optional<Genau> genauAusDezimal(std::string_view text);
// g · 10^e in double-double, by powers of ten each exact in a double: within some units of the last
// place for any e that keeps the value among the normal numbers.
Genau zehnerpotenzMal(Genau g, long long e);

// ---------------------------------------------------------------------------------------------------
// Positions and directions in double-double.

struct GVektor {
    Genau x1;
    Genau x2;
    GVektor() = default;
    GVektor(const Genau& a, const Genau& b) : x1(a), x2(b) {}

    // The length, in double-double.
    Genau norm() const;
    // The largest magnitude of the two components, as a double.
    double groesste() const { return std::fmax(std::fabs(grob(x1)), std::fabs(grob(x2))); }
    // Turned by +90 degrees, counterclockwise.
    GVektor ortho() const { return GVektor(-x2, x1); }
    // The unit vector; nothing for a length of 0 or a component that is not finite.
    std::optional<GVektor> normiert() const;
};

inline GVektor operator+(const GVektor& a, const GVektor& b) { return GVektor(a.x1 + b.x1, a.x2 + b.x2); }
inline GVektor operator-(const GVektor& a, const GVektor& b) { return GVektor(a.x1 - b.x1, a.x2 - b.x2); }
inline GVektor operator-(const GVektor& a) { return GVektor(-a.x1, -a.x2); }
// Scaling: the number is always the left operand.
inline GVektor operator*(const Genau& s, const GVektor& a) { return GVektor(s * a.x1, s * a.x2); }
// Dot product.
inline Genau operator*(const GVektor& a, const GVektor& b) { return a.x1 * b.x1 + a.x2 * b.x2; }
// The scalar cross product a × b, unsnapped.
inline Genau kreuzprodukt(const GVektor& a, const GVektor& b) { return a.x1 * b.x2 - a.x2 * b.x1; }
// a − b; where the difference leaves the finite numbers, the infinity of its sign in each component
// whose double difference does, as a double difference gives it (a double-double sum that overflows
// leaves no number in its low word, and so none in the whole).
GVektor differenz(const GVektor& a, const GVektor& b);
// v · 2^e, exact.
inline GVektor skaliert(const GVektor& v, int e) { return GVektor(malZweiHoch(v.x1, e), malZweiHoch(v.x2, e)); }

inline bool endlich(const GVektor& v) { return endlich(v.x1) && endlich(v.x2); }

// The same value in both components, to the last bit of each.
inline bool operator==(const GVektor& a, const GVektor& b) { return a.x1 == b.x1 && a.x2 == b.x2; }

}  // namespace zw
