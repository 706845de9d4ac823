// The in-circle test of the smallest circle, in floating point and the stages of a few words beyond it.
#include "kernel/stuetzkreis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <climits>
#include <initializer_list>
#include <limits>

#include "kernel/grosszahlen.h"

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

// The stages that answer a position in a few words stand in one file with the floating point that hands
// them the positions it leaves undecided: ganzSeite() is inlined into its callers, and the helpers of four
// words and of double words into the stages. The last stage, in whole numbers of as many words as needed,
// is in grosszahlen.cpp, and the exact rounding of the circle, asked once per search, in kreisrundung.cpp.
namespace zw::kern {

namespace {

// ---------------------------------------------------------------------------------------------------
// Whole numbers of four words in two's complement, for positions whose coordinates are whole numbers of at
// most 61 bits in a common unit: the side of such a position is a polynomial of degree four in their
// differences, below 2^252 in magnitude, and sums and products taken modulo 2^256 are exact.
struct Vier {
    Wort w[4];
};

[[gnu::always_inline]] inline Vier vierAus(__int128 v) {
    const auto b = static_cast<Doppel>(v);
    const Wort s = v < 0 ? ~Wort{0} : 0;
    return {{static_cast<Wort>(b), static_cast<Wort>(b >> 64), s, s}};
}

// x + y + c, the carry out of it in c (c is 0 or 1).
[[gnu::always_inline]] inline Wort mitUebertrag(Wort x, Wort y, unsigned char& c) {
#if defined(__x86_64__)
    unsigned long long r = 0;
    c = _addcarry_u64(c, x, y, &r);
    return r;
#else
    const Doppel t = static_cast<Doppel>(x) + y + c;
    c = static_cast<unsigned char>(t >> 64);
    return static_cast<Wort>(t);
#endif
}

[[gnu::always_inline]] inline Vier plus(const Vier& a, const Vier& b) {
    unsigned char c = 0;
    const Wort w0 = mitUebertrag(a.w[0], b.w[0], c);
    const Wort w1 = mitUebertrag(a.w[1], b.w[1], c);
    const Wort w2 = mitUebertrag(a.w[2], b.w[2], c);
    return {{w0, w1, w2, a.w[3] + b.w[3] + c}};
}

// a − b = a + ~b + 1.
[[gnu::always_inline]] inline Vier minus(const Vier& a, const Vier& b) {
    unsigned char c = 1;
    const Wort w0 = mitUebertrag(a.w[0], ~b.w[0], c);
    const Wort w1 = mitUebertrag(a.w[1], ~b.w[1], c);
    const Wort w2 = mitUebertrag(a.w[2], ~b.w[2], c);
    return {{w0, w1, w2, a.w[3] + ~b.w[3] + c}};
}

// a · m modulo 2^256, m ≥ 0: exact where the product lies within the four words.
[[gnu::always_inline]] inline Vier mal(const Vier& a, Wort m) {
    const Doppel p0 = static_cast<Doppel>(a.w[0]) * m;
    const Doppel p1 = static_cast<Doppel>(a.w[1]) * m + static_cast<Wort>(p0 >> 64);
    const Doppel p2 = static_cast<Doppel>(a.w[2]) * m + static_cast<Wort>(p1 >> 64);
    return {{static_cast<Wort>(p0), static_cast<Wort>(p1), static_cast<Wort>(p2), a.w[3] * m + static_cast<Wort>(p2 >> 64)}};
}

// d · m for |d| < 2^126 and m < 2^63: the low word's product and the high word's signed one.
[[gnu::always_inline]] inline Vier dMal(__int128 d, Wort m) {
    const auto tief = static_cast<Wort>(static_cast<Doppel>(d));
    const auto hoch = static_cast<std::int64_t>(d >> 64);
    const Doppel p0 = static_cast<Doppel>(tief) * m;
    const __int128 p1 = static_cast<__int128>(hoch) * static_cast<std::int64_t>(m) + static_cast<__int128>(p0 >> 64);
    const Wort s = p1 < 0 ? ~Wort{0} : 0;
    return {{static_cast<Wort>(p0), static_cast<Wort>(static_cast<Doppel>(p1)), static_cast<Wort>(static_cast<Doppel>(p1) >> 64), s}};
}

// a · m for a below 2^191 in magnitude and m < 2^63, the product below 2^255: the two low words'
// products and the third's signed one.
[[gnu::always_inline]] inline Vier malKlein(const Vier& a, Wort m) {
    const Doppel p0 = static_cast<Doppel>(a.w[0]) * m;
    const Doppel p1 = static_cast<Doppel>(a.w[1]) * m + static_cast<Wort>(p0 >> 64);
    const __int128 p2 = static_cast<__int128>(static_cast<std::int64_t>(a.w[2])) * static_cast<std::int64_t>(m) +
                        static_cast<__int128>(p1 >> 64);
    return {{static_cast<Wort>(p0), static_cast<Wort>(p1), static_cast<Wort>(static_cast<Doppel>(p2)),
             static_cast<Wort>(static_cast<Doppel>(p2) >> 64)}};
}

// a · m for |m| < 2^63.
Vier mal(const Vier& a, long long m) {
    const Vier r = mal(a, m < 0 ? static_cast<Wort>(-m) : static_cast<Wort>(m));
    return m < 0 ? minus(Vier{{0, 0, 0, 0}}, r) : r;
}

int zeichen(const Vier& a) {
    if (static_cast<std::int64_t>(a.w[3]) < 0) return -1;
    return (a.w[0] | a.w[1] | a.w[2] | a.w[3]) != 0 ? 1 : 0;
}

int zeichen(__int128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

Stufenzahlen zaehler;

constexpr double u = 0x1p-53;  // half a unit of the last place of 1
// Answers in four words a circle gives before its centre is sought in lowest terms.
constexpr int kleinNachAntworten = 32;
// Where values fall below the normal numbers, each step may lose up to half the smallest one.
constexpr double unterlauf = 0x1p-1060;
// What the bounds of the floating point leave to the positions themselves, beyond their shares of the
// values: the search's positions lie below 2^251, and a circle smaller than this is left to the exact
// stages, so that no square or product a bound relies on falls below the normal numbers.
constexpr double winzig = 0x1p-500;
// The same for the products of differences whose roundings the bounds of a circle through three
// positions add up (its determinant and the parts of its centre).
constexpr double winzigesProdukt = 0x1p-1000;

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

}  // namespace

Stufenzahlen stufenzahlen() { return zaehler; }

// The circle's centre lies within e of (mx, my) and its radius between rTief and rHoch. A position at a
// squared distance d2 from (mx, my) computed in floating point lies within 1.6 units u of √d2 from it:
// below innen2 the position is inside, above aussen2 outside, with a margin for the rounding of these
// bounds themselves.
void Stuetzkreis::vorbereiten(double mx, double my, double rTief, double rHoch, double e) {
    mx_ = mx;
    my_ = my;
    const double innen = (rTief - e) * (1 - 8 * u);
    const double aussen = (rHoch + e) * (1 + 8 * u);
    innen2_ = innen > 0 ? innen * innen * (1 - 8 * u) : -1;
    aussen2_ = aussen * aussen * (1 + 8 * u);
    if (!std::isfinite(mx_) || !std::isfinite(my_) || !std::isfinite(aussen2_) || !(innen2_ < aussen2_)) unbestimmt();
}

// Nothing is certain in floating point: every position goes to the exact stages.
void Stuetzkreis::unbestimmt() {
    mx_ = a_.x1;
    my_ = a_.x2;
    innen2_ = -1;
    aussen2_ = std::numeric_limits<double>::infinity();
}

// The centre a itself; every other position lies outside.
Stuetzkreis::Stuetzkreis(const Vektor& a) : n_(1), a_(a), mx_(a.x1), my_(a.x2) {}

Stuetzkreis::Stuetzkreis(const Vektor& a, const Vektor& b) { durchmesser(a, b); }

// The centre halfway between a and b, within a unit u of its coordinates (halving is exact); the radius
// half their distance, its differences, squares, sum and root each within u.
void Stuetzkreis::durchmesser(const Vektor& a, const Vektor& b) {
    n_ = 2;
    a_ = a;
    b_ = b;
    ganzBereit_ = doppelwortBereit_ = ganzZuerst_ = kleinVersucht_ = klein_ = false;
    vierwortAntworten_ = 0;
    const double mx = 0.5 * (a.x1 + b.x1), my = 0.5 * (a.x2 + b.x2);
    const double wx = b.x1 - a.x1, wy = b.x2 - a.x2;
    const double r = 0.5 * std::sqrt(wx * wx + wy * wy);
    const double e = 1.01 * u * (std::fabs(mx) + std::fabs(my)) + winzig;
    vorbereiten(mx, my, r * (1 - 5 * u), r * (1 + 5 * u), e);
}

// The centre a + g with g = (ux, uy) / 2d, d = b' × c', ux = c'y·|b'|² − b'y·|c'|², uy = b'x·|c'|² − c'x·|b'|²
// for b' = b − a and c' = c − a, in floating point, with bounds of the rounding of each step: a difference
// carries u of itself, a product of two the sum of theirs and one more, a sum or difference one more of
// the sum of its terms' magnitudes. So d lies within fehlerD of its value, ux within fehlerUx, and
// |ux/d − ũx/d̃| ≤ |ũx/d̃|·fehlerD / (|d̃| − fehlerD) + fehlerUx / (|d̃| − fehlerD). Where d is not certainly
// apart from 0, its sign is decided exactly: three positions on one line have no circle, and one whose
// centre the floating point cannot bound is left to the exact stages.
Stuetzkreis::Stuetzkreis(const Vektor& a, const Vektor& b, const Vektor& c) : n_(3), a_(a), b_(b), c_(c) {
    const double bx = b.x1 - a.x1, by = b.x2 - a.x2, cx = c.x1 - a.x1, cy = c.x2 - a.x2;
    const double t1 = bx * cy, t2 = by * cx;
    const double d = t1 - t2;
    const double fehlerD = 4.5 * u * (std::fabs(t1) + std::fabs(t2)) + winzigesProdukt;
    if (!(std::fabs(d) > 2 * fehlerD)) {
        if (exaktesDZeichen() == 0) {
            aufEinerGeraden();
            return;
        }
        unbestimmt();
        return;
    }
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double s1 = cy * b2, s2 = by * c2, s3 = bx * c2, s4 = cx * b2;
    const double ux = s1 - s2, uy = s3 - s4;
    const double fehlerUx = 8 * u * (std::fabs(s1) + std::fabs(s2)) + winzigesProdukt;
    const double fehlerUy = 8 * u * (std::fabs(s3) + std::fabs(s4)) + winzigesProdukt;
    const double zweiD = 2 * d;
    const double gx = ux / zweiD, gy = uy / zweiD;
    const double rest = std::fabs(d) - fehlerD;
    const double anteil = fehlerD / rest;
    const double fx = (0.5 * (std::fabs(ux) / std::fabs(d)) * anteil + 0.5 * fehlerUx / rest) * (1 + 16 * u) + 1.01 * u * std::fabs(gx);
    const double fy = (0.5 * (std::fabs(uy) / std::fabs(d)) * anteil + 0.5 * fehlerUy / rest) * (1 + 16 * u) + 1.01 * u * std::fabs(gy);
    const double mx = a.x1 + gx, my = a.x2 + gy;
    const double r = std::sqrt(gx * gx + gy * gy);
    const double e = (fx + fy + 1.01 * u * (std::fabs(mx) + std::fabs(my))) * (1 + 8 * u) + winzig;
    const double g = (fx + fy) * (1 + 8 * u);
    vorbereiten(mx, my, r * (1 - 4 * u) - g, r * (1 + 4 * u) + g, e);
}

// The sign of d = (b − a) × (c − a), exactly.
int Stuetzkreis::exaktesDZeichen() {
    ganzVorbereiten();
    if (ganzMoeglich_) return zeichen(gd_);
    const int einheit = einheitVon({a_.x1, a_.x2, b_.x1, b_.x2, c_.x1, c_.x2});
    KreisGanz k;
    Gross t[8];
    long long worte = 0;
    kreisGanz(k, a_, b_, c_, einheit, t, worte);
    return zeichen(k.d);
}

// Three positions on one line: the circle over the two farthest apart, by their exact distances.
void Stuetzkreis::aufEinerGeraden() {
    const Vektor a = a_, b = b_, c = c_;
    int weitestes = 0;  // ab, ac, bc
    if (ganzMoeglich_) {
        auto abstand2 = [&](const Vektor& p, const Vektor& q) {
            const __int128 x = static_cast<long long>(p.x1 * ganzSkala_) - static_cast<long long>(q.x1 * ganzSkala_);
            const __int128 y = static_cast<long long>(p.x2 * ganzSkala_) - static_cast<long long>(q.x2 * ganzSkala_);
            return x * x + y * y;
        };
        const __int128 ab = abstand2(a, b), ac = abstand2(a, c), bc = abstand2(b, c);
        weitestes = bc > ab && bc > ac ? 2 : (ac > ab ? 1 : 0);
    } else {
        const int einheit = einheitVon({a.x1, a.x2, b.x1, b.x2, c.x1, c.x2});
        Gross d2ab, d2ac, d2bc, x, y, h, h1, h2;
        long long worte = 0;
        auto abstand2 = [&](Gross& r, const Vektor& p, const Vektor& q) {
            differenz(x, y, p, q, einheit, h);
            produktSumme(r, x, x, y, y, false, h1, h2, worte);
        };
        abstand2(d2ab, a, b);
        abstand2(d2ac, a, c);
        abstand2(d2bc, b, c);
        weitestes = betragVergleich(d2bc, d2ab) > 0 && betragVergleich(d2bc, d2ac) > 0 ? 2
                    : (betragVergleich(d2ac, d2ab) > 0 ? 1 : 0);
    }
    if (weitestes == 2)
        durchmesser(b, c);
    else if (weitestes == 1)
        durchmesser(a, c);
    else
        durchmesser(a, b);
}

// The circle's positions as whole numbers in units of the lowest bit among them, where each is below 2^61
// of them (a span of at most 61 binary places): then every difference is below 2^62, d below 2^125, ux
// and uy below 2^188.
void Stuetzkreis::ganzVorbereiten() const {
    if (ganzBereit_) return;
    ganzBereit_ = true;
    ganzMoeglich_ = false;
    int tief = INT_MAX, hoch = INT_MIN;
    const Vektor* orte[3] = {&a_, &b_, &c_};
    for (int i = 0; i < n_; ++i)
        for (const double x : {orte[i]->x1, orte[i]->x2})
            if (x != 0) {
                tief = std::min(tief, tiefstesBit(x));
                hoch = std::max(hoch, hoechstesBit(x));
            }
    if (tief == INT_MAX || hoch - tief > 60 || tief < -1022 || tief > 1023) return;
    ganzEinheit_ = tief;
    ganzSkala_ = std::ldexp(1.0, -tief);
    // Multiplied by a scale below 1/2, the smallest numbers fall to 0.
    ganzUnterlauf_ = tief > 1;
    auto ganz = [&](double x) { return static_cast<long long>(x * ganzSkala_); };
    gax_ = ganz(a_.x1);
    gay_ = ganz(a_.x2);
    const long long bx = ganz(b_.x1) - gax_, by = ganz(b_.x2) - gay_;
    if (n_ == 2) {
        gwx_ = bx;
        gwy_ = by;
    } else {
        const long long cx = ganz(c_.x1) - gax_, cy = ganz(c_.x2) - gay_;
        gd_ = static_cast<__int128>(bx) * cy - static_cast<__int128>(by) * cx;
        const Vier b2 = vierAus(static_cast<__int128>(bx) * bx + static_cast<__int128>(by) * by);
        const Vier c2 = vierAus(static_cast<__int128>(cx) * cx + static_cast<__int128>(cy) * cy);
        const Vier ux = minus(mal(b2, cy), mal(c2, by));
        const Vier uy = minus(mal(c2, bx), mal(b2, cx));
        const Vier null{{0, 0, 0, 0}};
        const Vier teile[4] = {ux, minus(null, ux), uy, minus(null, uy)};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) gu_[i][j] = teile[i].w[j];
    }
    ganzMoeglich_ = true;
}

// The side of p in whole numbers, where p's coordinates are whole numbers below 2^61 in the circle's unit
// (entschieden false otherwise): for two positions the sign of (p − a)·(p − b), for three the sign of
// d·|q|² − q·(ux, uy) = qx·(d·qx − ux) + qy·(d·qy − uy) with q = p − a, times the sign of d.
inline int Stuetzkreis::ganzSeite(const Vektor& p, bool& entschieden, Seitenarbeit& arbeit) const {
    const double tx = p.x1 * ganzSkala_, ty = p.x2 * ganzSkala_;
    entschieden = false;
    if (!(std::fabs(tx) < 0x1p61) || !(std::fabs(ty) < 0x1p61)) return 0;
    const auto px = static_cast<long long>(tx), py = static_cast<long long>(ty);
    // Scaled exactly, a coordinate below the unit is no whole number, unless it falls below the smallest
    // numbers to 0.
    if (static_cast<double>(px) != tx || static_cast<double>(py) != ty) return 0;
    if (ganzUnterlauf_ && ((tx == 0) != (p.x1 == 0) || (ty == 0) != (p.x2 == 0))) return 0;
    entschieden = true;
    const long long qx = px - gax_, qy = py - gay_;
    if (n_ == 2) {
        const __int128 s = static_cast<__int128>(qx) * (static_cast<__int128>(qx) - gwx_) +
                           static_cast<__int128>(qy) * (static_cast<__int128>(qy) - gwy_);
        return zeichen(s);
    }
    if (klein_) {
        // |kNenner·q − kN|² against |kN|², kNenner² times the squared distance from the centre against the
        // squared radius: each square below 2^126 where the differences lie within one word.
        long long tx2 = 0, ty2 = 0, wx = 0, wy = 0;
        if (!__builtin_mul_overflow(kNenner_, qx, &tx2) && !__builtin_sub_overflow(tx2, kNx_, &wx) &&
            !__builtin_mul_overflow(kNenner_, qy, &ty2) && !__builtin_sub_overflow(ty2, kNy_, &wy)) {
            const Wort bx = wx < 0 ? 0 - static_cast<Wort>(wx) : static_cast<Wort>(wx);
            const Wort by = wy < 0 ? 0 - static_cast<Wort>(wy) : static_cast<Wort>(wy);
            const Doppel s = static_cast<Doppel>(bx) * bx + static_cast<Doppel>(by) * by;
            ++arbeit.kleineTerme;
            return s < kR2_ ? -1 : (s > kR2_ ? 1 : 0);
        }
    } else if (!kleinVersucht_ && ++vierwortAntworten_ >= kleinNachAntworten) {
        kleinVorbereiten();
    }
    return vierwortSeite(qx, qy);
}

// qx·(d·qx − ux) + qy·(d·qy − uy) in four words, times the sign of d.
int Stuetzkreis::vierwortSeite(long long qx, long long qy) const {
    // qx·(d·qx − ux) = |qx|·(d·|qx| − ux·sign(qx)): the products by magnitudes, ux or −ux as kept.
    const Wort ax = qx < 0 ? static_cast<Wort>(-qx) : static_cast<Wort>(qx);
    const Wort ay = qy < 0 ? static_cast<Wort>(-qy) : static_cast<Wort>(qy);
    const std::uint64_t* ux = gu_[qx < 0 ? 1 : 0];
    const std::uint64_t* uy = gu_[qy < 0 ? 3 : 2];
    const Vier fx = malKlein(minus(dMal(gd_, ax), Vier{{ux[0], ux[1], ux[2], ux[3]}}), ax);
    const Vier fy = malKlein(minus(dMal(gd_, ay), Vier{{uy[0], uy[1], uy[2], uy[3]}}), ay);
    return zeichen(gd_) * zeichen(plus(fx, fy));
}

namespace {

// Magnitudes of up to four words, for the greatest common divisor of the circle's whole numbers.
bool istNull(const Vier& a) { return (a.w[0] | a.w[1] | a.w[2] | a.w[3]) == 0; }

int nullenUnten(const Vier& a) {
    for (int i = 0; i < 4; ++i)
        if (a.w[i] != 0) return 64 * i + std::countr_zero(a.w[i]);
    return 256;
}

Vier rechtsSchieben(const Vier& a, int bits) {
    Vier r{{0, 0, 0, 0}};
    const int worte = bits / 64, bit = bits % 64;
    for (int i = 0; i + worte < 4; ++i) {
        r.w[i] = a.w[i + worte] >> bit;
        if (bit != 0 && i + worte + 1 < 4) r.w[i] |= a.w[i + worte + 1] << (64 - bit);
    }
    return r;
}

bool kleiner(const Vier& a, const Vier& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    return false;
}

// The greatest common divisor of a and b, odd (the factors of two are left to the caller); b odd or 0.
Vier ungeraderTeiler(Vier a, Vier b) {
    if (istNull(a)) return b;
    a = rechtsSchieben(a, nullenUnten(a));
    if (istNull(b)) return a;
    for (;;) {
        if (kleiner(b, a)) std::swap(a, b);
        b = minus(b, a);
        if (istNull(b)) return a;
        b = rechtsSchieben(b, nullenUnten(b));
    }
}

// |x| for x in two's complement.
Vier betrag(const Vier& x) { return static_cast<std::int64_t>(x.w[3]) < 0 ? minus(Vier{{0, 0, 0, 0}}, x) : x; }

}  // namespace

// The centre a + (ux, uy)/2d in lowest terms: their greatest common divisor g, and each divided by it
// exactly (the odd part of g by multiplying with its inverse modulo 2^64, the quotient held to
// g · quotient = value in four words). Where each quotient lies below 2^62 a position is answered in
// ganzSeite() by its distance from the centre in those terms.
void Stuetzkreis::kleinVorbereiten() const {
    kleinVersucht_ = true;
    if (n_ != 3 || !ganzMoeglich_) return;
    const Vier ux = betrag(Vier{{gu_[0][0], gu_[0][1], gu_[0][2], gu_[0][3]}});
    const Vier uy = betrag(Vier{{gu_[2][0], gu_[2][1], gu_[2][2], gu_[2][3]}});
    const Vier zweiD = betrag(vierAus(2 * gd_));
    const int zweien = std::min({nullenUnten(ux), nullenUnten(uy), nullenUnten(zweiD)});
    const Vier g = ungeraderTeiler(ungeraderTeiler(zweiD, Vier{{0, 0, 0, 0}}), ungeraderTeiler(ux, Vier{{0, 0, 0, 0}}));
    const Vier teiler = ungeraderTeiler(uy, g);
    Wort inverses = teiler.w[0];  // correct in its lowest three bits, each step doubles them
    for (int i = 0; i < 5; ++i) inverses *= 2 - teiler.w[0] * inverses;
    const auto quotient = [&](const Vier& x, long long& q) {
        const Wort qu = rechtsSchieben(x, zweien).w[0] * inverses;
        if (qu >= (Wort{1} << 62)) return false;
        const Vier zurueck = mal(teiler, qu);
        Vier soll = rechtsSchieben(x, zweien);
        for (int i = 0; i < 4; ++i)
            if (zurueck.w[i] != soll.w[i]) return false;
        q = static_cast<long long>(qu);
        return true;
    };
    long long nx = 0, ny = 0, nenner = 0;
    if (!quotient(ux, nx) || !quotient(uy, ny) || !quotient(zweiD, nenner)) return;
    // The signs: (ux / 2d, uy / 2d) with the denominator positive.
    const bool dNegativ = gd_ < 0;
    const bool uxNegativ = static_cast<std::int64_t>(gu_[0][3]) < 0, uyNegativ = static_cast<std::int64_t>(gu_[2][3]) < 0;
    kNenner_ = nenner;
    kNx_ = uxNegativ != dNegativ ? -nx : nx;
    kNy_ = uyNegativ != dNegativ ? -ny : ny;
    kR2_ = static_cast<Doppel>(static_cast<__int128>(nx) * nx) + static_cast<Doppel>(static_cast<__int128>(ny) * ny);
    klein_ = true;
}

// The centre and the squared radius as double words: for two positions the midpoint and a quarter of the
// squared distance, exact sums and products; for three the centre a + (ux, uy) / 2d from d, ux and uy in
// whole numbers, each within 2u² of its value as a double word, the quotient within some 8u² of its
// value, the sum with a within u² of the sum's; the squared radius within 24u².
void Stuetzkreis::doppelwortVorbereiten() const {
    if (doppelwortBereit_) return;
    doppelwortBereit_ = true;
    doppelwort_ = false;
    double fehler = 0;
    if (n_ == 2) {
        const Dw sx = zweiSumme(a_.x1, b_.x1), sy = zweiSumme(a_.x2, b_.x2);
        const Dw wx = zweiSumme(b_.x1, -a_.x1), wy = zweiSumme(b_.x2, -a_.x2);
        const Dw r2 = dwSumme(dwQuadrat(wx), dwQuadrat(wy));
        cxHi_ = 0.5 * sx.hi;
        cxLo_ = 0.5 * sx.lo;
        cyHi_ = 0.5 * sy.hi;
        cyLo_ = 0.5 * sy.lo;
        r2Hi_ = 0.25 * r2.hi;
        r2Lo_ = 0.25 * r2.lo;
    } else {
        const int einheit = einheitVon({a_.x1, a_.x2, b_.x1, b_.x2, c_.x1, c_.x2});
        KreisGanz k;
        Gross t[8];
        long long worte = 0;
        kreisGanz(k, a_, b_, c_, einheit, t, worte);
        Dw d{}, ux{}, uy{};
        if (zeichen(k.d) == 0 || !alsDoppelwort(k.d, 2 * einheit, d.hi, d.lo) ||
            !alsDoppelwort(k.ux, 3 * einheit, ux.hi, ux.lo) || !alsDoppelwort(k.uy, 3 * einheit, uy.hi, uy.lo))
            return;
        const Dw zweiD{2 * d.hi, 2 * d.lo};
        const Dw gx = dwQuotient(ux, zweiD), gy = dwQuotient(uy, zweiD);
        const Dw sx = zweiSumme(a_.x1, gx.hi), sy = zweiSumme(a_.x2, gy.hi);
        const Dw cx = zweiSumme(sx.hi, sx.lo + gx.lo), cy = zweiSumme(sy.hi, sy.lo + gy.lo);
        const Dw r2 = dwSumme(dwQuadrat(gx), dwQuadrat(gy));
        cxHi_ = cx.hi;
        cxLo_ = cx.lo;
        cyHi_ = cy.hi;
        cyLo_ = cy.lo;
        r2Hi_ = r2.hi;
        r2Lo_ = r2.lo;
        fehler = 32 * u * u * (std::fabs(gx.hi) + std::fabs(gy.hi));
    }
    zentrumsFehler_ = fehler + 4 * u * u * (std::fabs(cxHi_) + std::fabs(cyHi_));
    // Near the smallest numbers and the largest the double words lose their precision.
    doppelwort_ = r2Hi_ >= 0x1p-800 && r2Hi_ <= 0x1p800 && std::isfinite(cxHi_) && std::isfinite(cyHi_);
}

// The side of p by its squared distance from the centre less the squared radius, both as double words,
// 0 where their rounding leaves it undecided. Each coordinate's difference from the centre is h + l, h the
// rounded difference from the centre's high part and l what that rounding left less the centre's low
// part; its square is h² + 2hl + l², and h² the rounded square P and its error E, both exact. So
// f = (Px + Py − r2Hi) + (Ex + Ey + 2hx·lx + 2hy·ly − r2Lo) + lx² + ly², the first part exact as three
// doubles, the second a sum of seven terms of some u² of the squared radius each, rounded within 6.2u of
// the sum of their magnitudes (the products within 2.1u of themselves, l rounded within u), and the last
// two bounded. The squared radius carries 65u² of itself, and the centre's error e moves the squared
// distance by at most 3·(|dx| + |dy|)·e + 2e².
int Stuetzkreis::doppelwortSeite(const Vektor& p) const {
    const Dw sx = zweiSumme(p.x1, -cxHi_), sy = zweiSumme(p.x2, -cyHi_);
    const double lx = sx.lo - cxLo_, ly = sy.lo - cyLo_;
    const Dw px = zweiProdukt(sx.hi, sx.hi), py = zweiProdukt(sy.hi, sy.hi);
    const Dw s = zweiSumme(px.hi, py.hi);
    const Dw m = zweiSumme(s.hi, -r2Hi_);
    const double qx = 2 * sx.hi * lx, qy = 2 * sy.hi * ly;
    const double rest = ((((((s.lo + m.lo) + px.lo) + py.lo) - r2Lo_) + qx) + qy);
    const double f = m.hi + rest;
    const double e = zentrumsFehler_;
    const double betraege = std::fabs(s.lo) + std::fabs(m.lo) + std::fabs(px.lo) + std::fabs(py.lo) + std::fabs(r2Lo_) +
                            std::fabs(qx) + std::fabs(qy);
    const double fehler = (u * std::fabs(f) + 6.2 * u * betraege + 2.1 * u * (std::fabs(qx) + std::fabs(qy)) +
                           1.01 * (lx * lx + ly * ly) + 65 * u * u * r2Hi_ +
                           3 * (std::fabs(sx.hi) + std::fabs(sy.hi)) * e + 2 * e * e) *
                              (1 + 16 * u) +
                          unterlauf;
    if (f > fehler) return 1;
    if (f < -fehler) return -1;
    return 0;
}

// The stages beyond the floating point: whole numbers of four words where the coordinates allow, and the
// squared distance from the centre less the squared radius in double words, and where neither decides,
// whole numbers of as many words as needed. The double words' rounding: their steps add at
// most 16u² of the squared distance and the squared radius, the squared radius carries 64u² of itself,
// and the centre's error e moves the squared distance by at most 2·(|dx| + |dy|)·e + e².
int Stuetzkreis::genau(const Vektor& p, Seitenarbeit& arbeit) const {
    // A circle the double words have left a position of undecided and whose positions are whole numbers
    // in a common unit answers in whole numbers first.
    if (ganzZuerst_) {
        bool entschieden = false;
        const int s = ganzSeite(p, entschieden, arbeit);
        if (entschieden) {
            ++arbeit.ganzzahlig;
            ++zaehler.ganzzahlig;
            return s;
        }
        return weiterGenau(p, arbeit, true);
    }
    return weiterGenau(p, arbeit, false);
}

int Stuetzkreis::weiterGenau(const Vektor& p, Seitenarbeit& arbeit, bool ganzVersucht) const {
    if (n_ == 1) return p.x1 == a_.x1 && p.x2 == a_.x2 ? 0 : 1;
    // Whole numbers of four words answer exactly where the coordinates allow, double words where the
    // position is off the circle by more than their rounding, mostly at less cost: a circle goes to the
    // whole numbers first once the double words have left a position of it undecided.
    ganzVorbereiten();
    if (!doppelwortBereit_) {
        // Prepared in whole numbers, as much work as an exact answer.
        ++arbeit.exakt;
        doppelwortVorbereiten();
    }
    if (doppelwort_) {
        ++arbeit.doppelwort;
        ++zaehler.doppelwort;
        if (const int s = doppelwortSeite(p)) return s;
    }
    ganzZuerst_ = ganzMoeglich_;
    if (ganzMoeglich_ && !ganzVersucht) {
        bool entschieden = false;
        const int s = ganzSeite(p, entschieden, arbeit);
        if (entschieden) {
            ++arbeit.ganzzahlig;
            ++zaehler.ganzzahlig;
            return s;
        }
    }
    ++arbeit.exakt;
    ++zaehler.exakt;
    return n_ == 2 ? seiteZweiExakt(a_, b_, p, arbeit.wortprodukte) : seiteDreiExakt(a_, b_, c_, p, arbeit.wortprodukte);
}

int Stuetzkreis::seiteInGanzenZahlen(const Vektor& p) const {
    long long worte = 0;
    if (n_ == 1) return p.x1 == a_.x1 && p.x2 == a_.x2 ? 0 : 1;
    return n_ == 2 ? seiteZweiExakt(a_, b_, p, worte) : seiteDreiExakt(a_, b_, c_, p, worte);
}

}  // namespace zw::kern
