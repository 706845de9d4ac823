// The whole numbers of as many words as a test needs: the stage that answers where no other decides.
#include "kernel/grosszahlen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/stets.h"

// Apart from the stages before it (stuetzkreis.cpp), which answer nearly every position in a few words:
// this one answers only a position on the circle or nearer to it than the double words can tell, and the
// circle's exact rounding (kreisrundung.cpp) works on the same numbers.
namespace zw::kern {

namespace {

// A finite x as m · 2^e, m a whole number of at most 53 bits (0 for x = 0).
void zerlegen(double x, Wort& m, int& e) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    m = bits & ((Wort{1} << 52) - 1);
    if (exponent != 0) m |= Wort{1} << 52;
    // 1075 is the bias 1023 plus the 52 fraction bits; a subnormal lacks the hidden bit and takes
    // the exponent of field 1. For x = 1 the field is 1023, so m = 2^52 and e = −52.
    e = (exponent == 0 ? 1 : exponent) - 1075;
}

}  // namespace

// The exponent of the lowest set bit: 12 has e = −49 and 51 trailing zeros in m, which gives 2. A
// zero has no such bit, so callers must leave it out.
int tiefstesBit(double x) {
    Wort m = 0;
    int e = 0;
    zerlegen(x, m, e);
    return e + std::countr_zero(m);
}

int hoechstesBit(double x) {
    Wort m = 0;
    int e = 0;
    zerlegen(x, m, e);
    return e + static_cast<int>(std::bit_width(m)) - 1;
}

// The largest power of two of which all the values are whole multiples, as its exponent; zeros put
// no bound on it. For 12 and 0.5 the lowest bits are 2 and −1, so the unit is 2^−1 and the values
// become 24 and 1.
int einheitVon(std::initializer_list<double> werte) {
    int e = std::numeric_limits<int>::max();
    for (double x : werte)
        if (x != 0) e = std::min(e, tiefstesBit(x));
    return e == std::numeric_limits<int>::max() ? 0 : e;
}

// Stores x / 2^einheit exactly, so einheit may not lie above the lowest set bit of x. Zero is kept
// as n = 0 without a sign, the form the other functions test for.
void ausZahl(Gross& r, double x, int einheit) {
    r.n = 0;
    r.negativ = x < 0;
    if (x == 0) return;
    Wort m = 0;
    int e = 0;
    zerlegen(x, m, e);
    // The trailing zeros go first, or a valid unit could ask for a negative shift: 12 with einheit
    // 2 has e − einheit = −51, but 51 zeros bring the shift to 0 and m to 3.
    const int null = std::countr_zero(m);
    m >>= null;
    const int schieben = e + null - einheit;
    ZW_STETS(schieben >= 0 && schieben / 64 + 2 <= stellenHoechstens);
    const int wort = schieben / 64, bit = schieben % 64;
    for (int i = 0; i < wort; ++i) r.w[i] = 0;
    r.w[wort] = m << bit;
    r.n = wort + 1;
    // A shift by all 64 bits is undefined, so a whole-word shift takes no upper part.
    const Wort oben = bit == 0 ? 0 : m >> (64 - bit);
    if (oben != 0) r.w[r.n++] = oben;
}

// More words means larger only because the top word of a number is never zero; sums, differences
// and products have to keep it so.
int betragVergleich(const Gross& a, const Gross& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

namespace {

// |a| + |b|; r may be a or b.
void betragSumme(Gross& r, const Gross& a, const Gross& b) {
    const Gross& l = a.n >= b.n ? a : b;
    const Gross& k = a.n >= b.n ? b : a;
    // The lengths are copied and r.n is set after the loop, since r may be an operand; each word
    // is read before the same index is written.
    const int n = l.n, m = k.n;
    Wort uebertrag = 0;
    for (int i = 0; i < n; ++i) {
        const Doppel t = static_cast<Doppel>(l.w[i]) + (i < m ? k.w[i] : 0) + uebertrag;
        r.w[i] = static_cast<Wort>(t);
        uebertrag = static_cast<Wort>(t >> 64);
    }
    r.n = n;
    if (uebertrag != 0) {
        ZW_STETS(n < stellenHoechstens);
        r.w[r.n++] = uebertrag;
    }
}

// |a| − |b| for |a| ≥ |b|; r may be a or b.
void betragDifferenz(Gross& r, const Gross& a, const Gross& b) {
    const int n = a.n, m = b.n;
    Wort borgen = 0;
    for (int i = 0; i < n; ++i) {
        const Doppel t = static_cast<Doppel>(a.w[i]) - (i < m ? b.w[i] : 0) - borgen;
        r.w[i] = static_cast<Wort>(t);
        // A difference below zero wraps around in the double word and fills its upper half: 0 − 1
        // leaves 2^64 − 1 in the word and borrows 1 from the next.
        borgen = (t >> 64) != 0 ? 1 : 0;
    }
    r.n = n;
    while (r.n > 0 && r.w[r.n - 1] == 0) --r.n;
}

}  // namespace

void summe(Gross& r, const Gross& a, const Gross& b, bool minus) {
    // Subtracting is adding with the sign of b turned. Both signs are read before r is written,
    // because r may be a or b.
    const bool an = a.negativ, bn = b.negativ != minus;
    if (an == bn) {
        betragSumme(r, a, b);
        r.negativ = an;
        return;
    }
    const int v = betragVergleich(a, b);
    if (v >= 0) {
        betragDifferenz(r, a, b);
        r.negativ = an;
    } else {
        betragDifferenz(r, b, a);
        r.negativ = bn;
    }
    // Equal magnitudes cancel to no words, and a zero must not keep a minus sign.
    if (r.n == 0) r.negativ = false;
}

// Schoolbook multiplication, a row for each word of a. Unlike in summe, r must be neither a nor b,
// since it is cleared before they are read. worte grows by the number of word products, as a
// measure of the work.
void produkt(Gross& r, const Gross& a, const Gross& b, long long& worte) {
    r.negativ = a.negativ != b.negativ;
    r.n = 0;
    if (a.n == 0 || b.n == 0) {
        r.negativ = false;
        return;
    }
    ZW_STETS(a.n + b.n <= stellenHoechstens);
    worte += static_cast<long long>(a.n) * b.n;
    const int n = a.n + b.n;
    for (int i = 0; i < n; ++i) r.w[i] = 0;
    for (int i = 0; i < a.n; ++i) {
        Wort uebertrag = 0;
        const Doppel ai = a.w[i];
        for (int j = 0; j < b.n; ++j) {
            // This cannot overflow: (2^64 − 1)² + 2·(2^64 − 1) is exactly 2^128 − 1.
            const Doppel t = ai * b.w[j] + r.w[i + j] + uebertrag;
            r.w[i + j] = static_cast<Wort>(t);
            uebertrag = static_cast<Wort>(t >> 64);
        }
        r.w[i + b.n] = uebertrag;
    }
    r.n = n;
    while (r.n > 0 && r.w[r.n - 1] == 0) --r.n;
}

void schieben(Gross& g, int bits) {
    if (g.n == 0 || bits == 0) return;
    const int worte = bits / 64, bit = bits % 64;
    ZW_STETS(g.n + worte + 1 <= stellenHoechstens);
    if (bit == 0) {
        for (int i = g.n - 1; i >= 0; --i) g.w[i + worte] = g.w[i];
    } else {
        g.w[g.n + worte] = g.w[g.n - 1] >> (64 - bit);
        // From the top down, because the words move upwards in place and a lower one must not
        // overwrite one still to be read.
        for (int i = g.n - 1; i > 0; --i) g.w[i + worte] = (g.w[i] << bit) | (g.w[i - 1] >> (64 - bit));
        g.w[worte] = g.w[0] << bit;
    }
    for (int i = 0; i < worte; ++i) g.w[i] = 0;
    g.n += worte + 1;
    while (g.n > 0 && g.w[g.n - 1] == 0) --g.n;
}

// t1 and t2 must be apart from each other and from the factors, as t1 is written before c and d
// are read. r is written last and may be one of the factors.
void produktSumme(Gross& r, const Gross& a, const Gross& b, const Gross& c, const Gross& d, bool minus, Gross& t1, Gross& t2,
                  long long& worte) {
    produkt(t1, a, b, worte);
    produkt(t2, c, d, worte);
    summe(r, t1, t2, minus);
}

bool alsDoppelwort(const Gross& g, int einheit, double& hi, double& lo) {
    hi = lo = 0;
    if (g.n == 0) return true;
    const int laenge = (g.n - 1) * 64 + static_cast<int>(std::bit_width(g.w[g.n - 1]));
    const long long exponent = static_cast<long long>(laenge) + einheit;
    // Within these bounds both ldexp calls below are exact: the last bit of the lower part is at
    // least 2^−1017, still above the smallest subnormal. A refusal leaves hi and lo at 0.
    if (exponent < -900 || exponent > 900) return false;
    // The highest 128 bits, the top one set.
    Doppel oben = 0;
    if (laenge <= 128) {
        oben = static_cast<Doppel>(g.w[0]) | (g.n > 1 ? static_cast<Doppel>(g.w[1]) << 64 : 0);
        oben <<= (128 - laenge);
    } else {
        const int schieben = laenge - 128, wort = schieben / 64, bit = schieben % 64;
        const Doppel w0 = g.w[wort], w1 = wort + 1 < g.n ? g.w[wort + 1] : 0, w2 = wort + 2 < g.n ? g.w[wort + 2] : 0;
        oben = bit == 0 ? (w0 | (w1 << 64)) : ((w0 >> bit) | (w1 << (64 - bit)) | (w2 << (128 - bit)));
    }
    // The top 53 bits exactly, and the next 64 rounded to 53: within 2^-105 of the value.
    const double h = static_cast<double>(static_cast<Wort>(oben >> 75));
    const auto rest = static_cast<Wort>((oben & ((static_cast<Doppel>(1) << 75) - 1)) >> 11);
    const double e0 = std::ldexp(h, static_cast<int>(exponent) - 53);
    const double e1 = std::ldexp(static_cast<double>(rest), static_cast<int>(exponent) - 117);
    hi = e0 + e1;
    // The rounding error of the sum, exact because e0 is the larger part; hi and lo then do not
    // overlap.
    lo = e1 - (hi - e0);
    if (g.negativ) {
        hi = -hi;
        lo = -lo;
    }
    return true;
}

void differenz(Gross& dx, Gross& dy, const Vektor& p, const Vektor& q, int einheit, Gross& h) {
    ausZahl(dx, p.x1, einheit);
    ausZahl(h, q.x1, einheit);
    summe(dx, dx, h, true);
    ausZahl(dy, p.x2, einheit);
    ausZahl(h, q.x2, einheit);
    summe(dy, dy, h, true);
}

// Takes a as the origin, so that the centre is a + (ux, uy) / (2d), left undivided to stay whole.
// For a = (0, 0), b = (2, 0), c = (0, 2) and einheit 0, d = 4 and ux = uy = 8, the centre (1, 1).
// d is 0 when the three points are collinear.
void kreisGanz(KreisGanz& k, const Vektor& a, const Vektor& b, const Vektor& c, int einheit, Gross (&t)[8], long long& worte) {
    Gross &bx = t[0], &by = t[1], &cx = t[2], &cy = t[3], &b2 = t[4], &c2 = t[5], &h1 = t[6], &h2 = t[7];
    differenz(bx, by, b, a, einheit, h1);
    differenz(cx, cy, c, a, einheit, h1);
    produktSumme(b2, bx, bx, by, by, false, h1, h2, worte);
    produktSumme(c2, cx, cx, cy, cy, false, h1, h2, worte);
    produktSumme(k.d, bx, cy, by, cx, true, h1, h2, worte);
    produktSumme(k.ux, cy, b2, by, c2, true, h1, h2, worte);
    produktSumme(k.uy, bx, c2, cx, b2, true, h1, h2, worte);
}

int seiteDreiExakt(const Vektor& a, const Vektor& b, const Vektor& c, const Vektor& p, long long& worte) {
    const int einheit = einheitVon({a.x1, a.x2, b.x1, b.x2, c.x1, c.x2, p.x1, p.x2});
    KreisGanz k;
    Gross t[8];
    kreisGanz(k, a, b, c, einheit, t, worte);
    Gross &qx = t[0], &qy = t[1], &q2 = t[4], &h1 = t[5], &h2 = t[6], &f = t[7];
    differenz(qx, qy, p, a, einheit, h1);
    produktSumme(q2, qx, qx, qy, qy, false, h1, h2, worte);
    Gross dq2, qu;
    produkt(dq2, k.d, q2, worte);
    produktSumme(qu, qx, k.ux, qy, k.uy, false, h1, h2, worte);
    // f / d is the squared distance of p from the centre less the squared radius; multiplying by
    // the sign of d spares the division and makes the order of a, b, c irrelevant. With the circle
    // above and p = (3, 0), f = 4·9 − 24 = 12: outside.
    summe(f, dq2, qu, true);
    return zeichen(k.d) * zeichen(f);
}

int seiteZweiExakt(const Vektor& a, const Vektor& b, const Vektor& p, long long& worte) {
    const int einheit = einheitVon({a.x1, a.x2, b.x1, b.x2, p.x1, p.x2});
    Gross t[8];
    Gross &qx = t[0], &qy = t[1], &rx = t[2], &ry = t[3], &h = t[4], &g = t[5], &h1 = t[6], &h2 = t[7];
    differenz(qx, qy, p, a, einheit, h);
    differenz(rx, ry, p, b, einheit, h);
    // The product (p − a)·(p − b) is negative inside the circle with diameter ab, 0 on it and
    // positive outside. For a = (0, 0), b = (2, 0), p = (1, 1) it is −1 + 1 = 0.
    produktSumme(g, qx, rx, qy, ry, false, h1, h2, worte);
    return zeichen(g);
}

}  // namespace zw::kern
