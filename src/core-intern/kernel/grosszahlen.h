#pragma once

// The whole numbers of as many words as a test needs, which the circle's stages (kernel/stuetzkreis.cpp)
// and its exact rounding (kernel/kreisrundung.cpp) share with the arithmetic itself
// (kernel/grosszahlen.cpp): the last word on the side of a position and on the nearest doubles of the
// circle. Nothing outside the smallest circle's test needs them, so they stand on the core's own include
// path alone.
#include <cstdint>
#include <initializer_list>

#include "model/records.h"

namespace zw::kern {

// Whole numbers of as many bits as a test needs. Every double is a whole number times a power of two;
// the coordinates of one test, all counted in the unit of the lowest bit any of them has, are whole
// numbers of at most 1326 bits (the search works its positions below 2^251, and no double has a bit
// below 2^-1074), and the test is a polynomial of degree at most four in their differences: no value of
// it has more than 5310 bits. Rounding the circle to doubles compares the square of the centre's offset,
// of degree six, with a square of a radius of no bit below that unit's 55th below: at most 8073 bits.
using Wort = std::uint64_t;
using Doppel = unsigned __int128;
constexpr int stellenHoechstens = 136;

struct Gross {
    Wort w[stellenHoechstens];  // the words from the lowest; the highest in use is not 0
    int n = 0;
    bool negativ = false;
};

inline int zeichen(const Gross& g) { return g.n == 0 ? 0 : (g.negativ ? -1 : 1); }

// The exponent of the lowest bit that x carries (x not 0): x is a whole number times 2 to this power.
int tiefstesBit(double x);

// The exponent of the highest bit of x (x not 0): 2^it ≤ |x| < 2^(it + 1).
int hoechstesBit(double x);

// The unit of a test: the lowest bit of all its coordinates that are not 0.
int einheitVon(std::initializer_list<double> werte);

// x counted in units of 2^einheit, which is at most x's lowest bit.
void ausZahl(Gross& r, double x, int einheit);

int betragVergleich(const Gross& a, const Gross& b);

// a + b, or a − b with minus; r may be a or b.
void summe(Gross& r, const Gross& a, const Gross& b, bool minus = false);

// a · b; r is neither a nor b. Counts the products of words it forms.
void produkt(Gross& r, const Gross& a, const Gross& b, long long& worte);

// g · 2^bits (bits ≥ 0).
void schieben(Gross& g, int bits);

// a·b + c·d, or a·b − c·d with minus; t1 and t2 are scratch.
void produktSumme(Gross& r, const Gross& a, const Gross& b, const Gross& c, const Gross& d, bool minus, Gross& t1, Gross& t2,
                  long long& worte);

// The value g · 2^einheit as a sum hi + lo of two doubles, |lo| at most half a unit of hi's last place,
// within 2^-104 of the value; false where that does not hold (beyond 2^±900, near the smallest
// numbers or the largest).
bool alsDoppelwort(const Gross& g, int einheit, double& hi, double& lo);

// p − q in units of 2^einheit; h is scratch.
void differenz(Gross& dx, Gross& dy, const Vektor& p, const Vektor& q, int einheit, Gross& h);

// The circle through a, b and c as whole numbers in units of 2^einheit: the centre is
// a + (ux, uy) / (2 d), with d = (b − a) × (c − a).
struct KreisGanz {
    Gross d, ux, uy;
};

void kreisGanz(KreisGanz& k, const Vektor& a, const Vektor& b, const Vektor& c, int einheit, Gross (&t)[8], long long& worte);

// The side of p exactly: the sign of d·|p − a|² − (p − a)·(ux, uy), times the sign of d.
int seiteDreiExakt(const Vektor& a, const Vektor& b, const Vektor& c, const Vektor& p, long long& worte);

// The side of p of the circle over a and b exactly: the sign of (p − a)·(p − b).
int seiteZweiExakt(const Vektor& a, const Vektor& b, const Vektor& p, long long& worte);

}  // namespace zw::kern
