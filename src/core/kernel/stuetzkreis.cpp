#include "kernel/stuetzkreis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "model/stets.h"

namespace zw::kern {

namespace {

// ---------------------------------------------------------------------------------------------------
// Whole numbers of as many bits as a test needs. Every double is a whole number times a power of two;
// the coordinates of one test, all counted in the unit of the lowest bit any of them has, are whole
// numbers of at most 2098 bits (33 words), and the test is a polynomial of degree at most four in their
// differences: no value of it has more than 8404 bits.
using Wort = std::uint64_t;
using Doppel = unsigned __int128;
constexpr int stellenHoechstens = 136;

struct Gross {
    Wort w[stellenHoechstens];  // the words from the lowest; the highest in use is not 0
    int n = 0;
    bool negativ = false;
};

int zeichen(const Gross& g) { return g.n == 0 ? 0 : (g.negativ ? -1 : 1); }

// The exponent of the lowest bit that x carries (x not 0): x is a whole number times 2 to this power.
int tiefstesBit(double x) {
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e);
    const auto m = static_cast<Wort>(std::ldexp(f, 53));
    return e - 53 + std::countr_zero(m);
}

// The unit of a test: the lowest bit of all its coordinates that are not 0.
int einheitVon(std::initializer_list<double> werte) {
    int e = std::numeric_limits<int>::max();
    for (double x : werte)
        if (x != 0) e = std::min(e, tiefstesBit(x));
    return e == std::numeric_limits<int>::max() ? 0 : e;
}

// x counted in units of 2^einheit, which is at most x's lowest bit.
void ausZahl(Gross& r, double x, int einheit) {
    r.n = 0;
    r.negativ = x < 0;
    if (x == 0) return;
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e);
    auto m = static_cast<Wort>(std::ldexp(f, 53));
    const int null = std::countr_zero(m);
    m >>= null;
    const int schieben = e - 53 + null - einheit;
    ZW_STETS(schieben >= 0 && schieben / 64 + 2 <= stellenHoechstens);
    const int wort = schieben / 64, bit = schieben % 64;
    for (int i = 0; i < wort; ++i) r.w[i] = 0;
    r.w[wort] = m << bit;
    r.n = wort + 1;
    const Wort oben = bit == 0 ? 0 : m >> (64 - bit);
    if (oben != 0) r.w[r.n++] = oben;
}

int betragVergleich(const Gross& a, const Gross& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// |a| + |b|; r may be a or b.
void betragSumme(Gross& r, const Gross& a, const Gross& b) {
    const Gross& l = a.n >= b.n ? a : b;
    const Gross& k = a.n >= b.n ? b : a;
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
        borgen = (t >> 64) != 0 ? 1 : 0;
    }
    r.n = n;
    while (r.n > 0 && r.w[r.n - 1] == 0) --r.n;
}

// a + b, or a − b with minus; r may be a or b.
void summe(Gross& r, const Gross& a, const Gross& b, bool minus = false) {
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
    if (r.n == 0) r.negativ = false;
}

// a · b; r is neither a nor b. Counts the products of words it forms.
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
            const Doppel t = ai * b.w[j] + r.w[i + j] + uebertrag;
            r.w[i + j] = static_cast<Wort>(t);
            uebertrag = static_cast<Wort>(t >> 64);
        }
        r.w[i + b.n] = uebertrag;
    }
    r.n = n;
    while (r.n > 0 && r.w[r.n - 1] == 0) --r.n;
}

// a·b + c·d, or a·b − c·d with minus; t1 and t2 are scratch.
void produktSumme(Gross& r, const Gross& a, const Gross& b, const Gross& c, const Gross& d, bool minus, Gross& t1, Gross& t2,
                  long long& worte) {
    produkt(t1, a, b, worte);
    produkt(t2, c, d, worte);
    summe(r, t1, t2, minus);
}

// The value g · 2^einheit as a sum hi + lo of two doubles, |lo| at most half a unit of hi's last place,
// within 2^-104 of the value; false where that does not hold (beyond 2^±900, near the smallest
// numbers or the largest).
bool alsDoppelwort(const Gross& g, int einheit, double& hi, double& lo) {
    hi = lo = 0;
    if (g.n == 0) return true;
    const int laenge = (g.n - 1) * 64 + static_cast<int>(std::bit_width(g.w[g.n - 1]));
    const long long exponent = static_cast<long long>(laenge) + einheit;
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
    lo = e1 - (hi - e0);
    if (g.negativ) {
        hi = -hi;
        lo = -lo;
    }
    return true;
}

// p − q in units of 2^einheit; h is scratch.
void differenz(Gross& dx, Gross& dy, const Vektor& p, const Vektor& q, int einheit, Gross& h) {
    ausZahl(dx, p.x1, einheit);
    ausZahl(h, q.x1, einheit);
    summe(dx, dx, h, true);
    ausZahl(dy, p.x2, einheit);
    ausZahl(h, q.x2, einheit);
    summe(dy, dy, h, true);
}

// The circle through a, b and c as whole numbers in units of 2^einheit: the centre is
// a + (ux, uy) / (2 d), with d = (b − a) × (c − a).
struct KreisGanz {
    Gross d, ux, uy;
};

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

// The side of p exactly: the sign of d·|p − a|² − (p − a)·(ux, uy), times the sign of d.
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
    summe(f, dq2, qu, true);
    return zeichen(k.d) * zeichen(f);
}

// The side of p of the circle over a and b exactly: the sign of (p − a)·(p − b).
int seiteZweiExakt(const Vektor& a, const Vektor& b, const Vektor& p, long long& worte) {
    const int einheit = einheitVon({a.x1, a.x2, b.x1, b.x2, p.x1, p.x2});
    Gross t[8];
    Gross &qx = t[0], &qy = t[1], &rx = t[2], &ry = t[3], &h = t[4], &g = t[5], &h1 = t[6], &h2 = t[7];
    differenz(qx, qy, p, a, einheit, h);
    differenz(rx, ry, p, b, einheit, h);
    produktSumme(g, qx, rx, qy, ry, false, h1, h2, worte);
    return zeichen(g);
}

// ---------------------------------------------------------------------------------------------------
// Double words: hi + lo, |lo| at most half a unit of hi's last place. Sums and products of them are
// within a few units of u² (u = 2^-53) of the exact result, relative to it, short of numbers so small
// that the parts below hi leave the normal numbers; a bound on the absolute error covers those.
struct Dw {
    double hi, lo;
};

#define ZW_EINGEBETTET [[gnu::always_inline]] inline

ZW_EINGEBETTET Dw zweiSumme(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// For |a| ≥ |b|, or a = 0.
ZW_EINGEBETTET Dw schnelleSumme(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

ZW_EINGEBETTET Dw zweiProdukt(double a, double b) {
    const double p = a * b;
#ifdef FP_FAST_FMA
    return {p, std::fma(a, b, -p)};
#else
    // Veltkamp's split and Dekker's product: without a fused multiply-add no compiler contracts these.
    constexpr double teiler = 134217729.0;  // 2^27 + 1
    const double ca = teiler * a, cb = teiler * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

ZW_EINGEBETTET Dw dwSumme(const Dw& x, const Dw& y) {
    const Dw s = zweiSumme(x.hi, y.hi);
    const Dw t = zweiSumme(x.lo, y.lo);
    const Dw v = schnelleSumme(s.hi, s.lo + t.hi);
    return schnelleSumme(v.hi, t.lo + v.lo);
}

ZW_EINGEBETTET Dw dwQuadrat(const Dw& x) {
    const Dw p = zweiProdukt(x.hi, x.hi);
    return schnelleSumme(p.hi, p.lo + 2 * x.hi * x.lo);
}

// x / y, within some 4u² of it.
Dw dwQuotient(const Dw& x, const Dw& y) {
    const double q1 = x.hi / y.hi;
    const Dw p = zweiProdukt(q1, y.hi);
    const double rest = (((x.hi - p.hi) - p.lo) + x.lo) - q1 * y.lo;
    return schnelleSumme(q1, rest / y.hi);
}

#undef ZW_EINGEBETTET

constexpr double u = 0x1p-53;  // half a unit of the last place of 1
// Where values fall below the normal numbers, each step may lose up to half the smallest one.
constexpr double unterlauf = 0x1p-1060;

}  // namespace

// A position at a squared distance d2 from the centre computed in floating point lies within 2.01 units u
// of √d2 from it; the centre lies within e of the true one, the radius within 8u of √r2: so below innen2
// the position is inside, above aussen2 outside, with a margin for the rounding of these bounds
// themselves. The centre and the squared radius as double words serve the answers these do not give.
void Stuetzkreis::vorbereiten(double cxHi, double cxLo, double cyHi, double cyLo, double r2Hi, double r2Lo, double fehler) {
    cxHi_ = cxHi;
    cxLo_ = cxLo;
    cyHi_ = cyHi;
    cyLo_ = cyLo;
    r2Hi_ = r2Hi;
    r2Lo_ = r2Lo;
    zentrumsFehler_ = fehler + 4 * u * u * (std::fabs(cxHi) + std::fabs(cyHi));
    mx_ = cxHi;
    my_ = cyHi;
    const double r = std::sqrt(r2Hi);
    const double e = fehler + 2 * u * (std::fabs(mx_) + std::fabs(my_));
    const double innen = (r * (1 - 8 * u) - e) * (1 - 8 * u);
    const double aussen = (r * (1 + 8 * u) + e) * (1 + 8 * u);
    innen2_ = innen > 0 ? innen * innen * (1 - 4 * u) : -1;
    aussen2_ = aussen * aussen * (1 + 4 * u);
    // Near the smallest numbers and the largest these bounds lose their precision: nothing is certain,
    // and the double words are left aside too.
    doppelwort_ = r2Hi >= 0x1p-800 && r2Hi <= 0x1p800 && std::isfinite(mx_) && std::isfinite(my_) &&
                  std::isfinite(aussen2_);
    if (!doppelwort_) {
        innen2_ = -1;
        aussen2_ = std::numeric_limits<double>::infinity();
    }
}

// The centre a itself; every other position lies outside.
Stuetzkreis::Stuetzkreis(const Vektor& a) : n_(1), a_(a), mx_(a.x1), my_(a.x2) {}

Stuetzkreis::Stuetzkreis(const Vektor& a, const Vektor& b) : n_(2), a_(a), b_(b) { durchmesserVorbereiten(); }

// The centre halfway between a and b, exactly as double words; the squared radius a quarter of the
// squared distance, the difference exact.
void Stuetzkreis::durchmesserVorbereiten() {
    const Dw sx = zweiSumme(a_.x1, b_.x1), sy = zweiSumme(a_.x2, b_.x2);
    const Dw wx = zweiSumme(b_.x1, -a_.x1), wy = zweiSumme(b_.x2, -a_.x2);
    const Dw r2 = dwSumme(dwQuadrat(wx), dwQuadrat(wy));
    vorbereiten(0.5 * sx.hi, 0.5 * sx.lo, 0.5 * sy.hi, 0.5 * sy.lo, 0.25 * r2.hi, 0.25 * r2.lo, 0);
}

Stuetzkreis::Stuetzkreis(const Vektor& a, const Vektor& b, const Vektor& c) : n_(3), a_(a), b_(b), c_(c) {
    const int einheit = einheitVon({a.x1, a.x2, b.x1, b.x2, c.x1, c.x2});
    KreisGanz k;
    Gross t[8];
    long long worte = 0;
    kreisGanz(k, a, b, c, einheit, t, worte);
    if (zeichen(k.d) == 0) {
        // On one line: the circle over the two farthest apart, by their exact distances.
        Gross &d2ab = t[0], &d2ac = t[1], &d2bc = t[2], &x = t[3], &y = t[4], &h = t[5], &h1 = t[6], &h2 = t[7];
        auto abstand2 = [&](Gross& r, const Vektor& p, const Vektor& q) {
            differenz(x, y, p, q, einheit, h);
            produktSumme(r, x, x, y, y, false, h1, h2, worte);
        };
        abstand2(d2ab, a, b);
        abstand2(d2ac, a, c);
        abstand2(d2bc, b, c);
        n_ = 2;
        if (betragVergleich(d2bc, d2ab) > 0 && betragVergleich(d2bc, d2ac) > 0) {
            a_ = b;
            b_ = c;
        } else if (betragVergleich(d2ac, d2ab) > 0) {
            b_ = c;
        }
        durchmesserVorbereiten();
        return;
    }
    // The centre a + (ux, uy) / 2d as double words: d, ux and uy within 2u² of their values, the quotient
    // within some 8u² of its value, the sum with a within u² of the sum's; the squared radius within 24u².
    Dw d{}, ux{}, uy{};
    if (!alsDoppelwort(k.d, 2 * einheit, d.hi, d.lo) || !alsDoppelwort(k.ux, 3 * einheit, ux.hi, ux.lo) ||
        !alsDoppelwort(k.uy, 3 * einheit, uy.hi, uy.lo)) {
        mx_ = a.x1;
        my_ = a.x2;
        innen2_ = -1;
        aussen2_ = std::numeric_limits<double>::infinity();
        return;
    }
    const Dw zweiD{2 * d.hi, 2 * d.lo};
    const Dw gx = dwQuotient(ux, zweiD), gy = dwQuotient(uy, zweiD);
    const Dw sx = zweiSumme(a.x1, gx.hi), sy = zweiSumme(a.x2, gy.hi);
    const Dw cx = zweiSumme(sx.hi, sx.lo + gx.lo), cy = zweiSumme(sy.hi, sy.lo + gy.lo);
    const Dw r2 = dwSumme(dwQuadrat(gx), dwQuadrat(gy));
    const double fehler = 32 * u * u * (std::fabs(gx.hi) + std::fabs(gy.hi));
    vorbereiten(cx.hi, cx.lo, cy.hi, cy.lo, r2.hi, r2.lo, fehler);
}

// The squared distance from the centre less the squared radius, in double words. Its rounding: the
// steps of the double words add at most 16u² of the squared distance and the squared radius, the
// squared radius carries 64u² of itself, and the centre's error e moves the squared distance by at
// most 2·(|dx| + |dy|)·e + e².
int Stuetzkreis::genau(const Vektor& p, Seitenarbeit& arbeit) const {
    if (n_ == 1) return p.x1 == a_.x1 && p.x2 == a_.x2 ? 0 : 1;
    if (doppelwort_) {
        ++arbeit.doppelwort;
        const Dw sx = zweiSumme(p.x1, -cxHi_), sy = zweiSumme(p.x2, -cyHi_);
        const Dw dx = zweiSumme(sx.hi, sx.lo - cxLo_), dy = zweiSumme(sy.hi, sy.lo - cyLo_);
        const Dw d2 = dwSumme(dwQuadrat(dx), dwQuadrat(dy));
        const Dw f = dwSumme(d2, {-r2Hi_, -r2Lo_});
        const double e = zentrumsFehler_;
        const double fehler = 96 * u * u * (d2.hi + r2Hi_) + 3 * (std::fabs(dx.hi) + std::fabs(dy.hi)) * e + 2 * e * e +
                              unterlauf;
        if (f.hi > fehler) return 1;
        if (f.hi < -fehler) return -1;
    }
    ++arbeit.exakt;
    return n_ == 2 ? seiteZweiExakt(a_, b_, p, arbeit.wortprodukte) : seiteDreiExakt(a_, b_, c_, p, arbeit.wortprodukte);
}

}  // namespace zw::kern
