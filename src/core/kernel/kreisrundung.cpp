// The circle's exact centre and radius, each rounded to the nearest double (Stuetzkreis::gerundet()).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "kernel/grosszahlen.h"
#include "kernel/stuetzkreis.h"
#include "model/stets.h"

// Asked once for the circle a search ends with, not for each position: the same circle must give the
// same doubles whichever of its positions it was made of, so the rounding works on the exact quotients
// in whole numbers and has no part in the stages of the side of a position.
namespace zw::kern {

namespace {

// The nearest double to n · 2^k / dn (dn > 0) as a first guess, within a few units of its last place:
// the top bits of both, divided.
double naeherung(const Gross& g, int& exponent) {
    const int laenge = (g.n - 1) * 64 + static_cast<int>(std::bit_width(g.w[g.n - 1]));
    // The top 64 bits.
    Wort oben = 0;
    const int unten = laenge - 64;
    if (unten <= 0) {
        oben = g.w[0] << (-unten);
    } else {
        const int wort = unten / 64, bit = unten % 64;
        oben = bit == 0 ? g.w[wort] : ((g.w[wort] >> bit) | (wort + 1 < g.n ? g.w[wort + 1] << (64 - bit) : 0));
    }
    exponent = laenge - 64;
    return static_cast<double>(oben);
}

double naeherungQuotient(const Gross& n, const Gross& dn, int k) {
    if (n.n == 0) return 0;
    int en = 0, ed = 0;
    const double mn = naeherung(n, en), md = naeherung(dn, ed);
    const double q = std::ldexp(mn / md, en - ed + k);
    return n.negativ ? -q : q;
}

double naeherungWurzel(const Gross& n, const Gross& dn, int k) {
    if (n.n == 0) return 0;
    int en = 0, ed = 0;
    double q = naeherung(n, en) / naeherung(dn, ed);
    int e = en - ed;
    if (e % 2 != 0) {
        q *= 2;
        --e;
    }
    return std::ldexp(std::sqrt(q), e / 2 + k);
}

// Of two neighbouring doubles the one whose last bit is 0.
double mitGeraderStelle(double x, double y) { return (std::bit_cast<std::uint64_t>(x) & 1) == 0 ? x : y; }

// The sign of w − (x + y)/2, where the value w is n · 2^k / dn (dn > 0), or with wurzel its square root
// n · 2^2k / dn (n ≥ 0, x + y ≥ 0), worked out in whole numbers.
int mitteVergleichen(const Gross& n, const Gross& dn, int k, bool wurzel, double x, double y, long long& worte) {
    const int einheit = einheitVon({x, y});
    Gross s, h, links, rechts;
    ausZahl(s, x, einheit);
    ausZahl(h, y, einheit);
    summe(s, s, h);
    // w − m against (x + y)/2 = s · 2^(einheit − 1): 2·n·2^k against dn·s·2^einheit, or for the root
    // 4·n·2^2k against dn·s²·2^(2 einheit).
    const int nExponent = wurzel ? 2 * k + 2 : k + 1;
    int sExponent = einheit;
    if (wurzel) {
        produkt(h, s, s, worte);
        s = h;
        sExponent = 2 * einheit;
    }
    produkt(rechts, dn, s, worte);
    links = n;
    const int tief = std::min(nExponent, sExponent);
    schieben(links, nExponent - tief);
    schieben(rechts, sExponent - tief);
    summe(h, links, rechts, true);
    return zeichen(h);
}

// The double nearest to w (halves to the even one), from a guess a few units of its last place away.
double runden(const Gross& n, const Gross& dn, int k, bool wurzel, double schaetzung, long long& worte, long long& vergleiche) {
    if (n.n == 0) return 0;
    double c = schaetzung;
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    for (int schritt = 0; schritt < 200; ++schritt) {
        const double oben = std::nextafter(c, unendlich), unten = std::nextafter(c, -unendlich);
        ++vergleiche;
        const int s = mitteVergleichen(n, dn, k, wurzel, c, oben, worte);
        if (s > 0) {
            c = oben;
            continue;
        }
        if (s == 0) return mitGeraderStelle(c, oben);
        // A root is never below 0, nor its nearest double.
        if (wurzel && c == 0) return c;
        ++vergleiche;
        const int t = mitteVergleichen(n, dn, k, wurzel, unten, c, worte);
        if (t < 0) {
            c = unten;
            continue;
        }
        if (t == 0) return mitGeraderStelle(unten, c);
        return c;
    }
    ZW_STETS(false);
    return c;
}

}  // namespace

// The exact centre and radius as quotients of whole numbers in units of 2^einheit, each rounded to the
// nearest double: for two positions the centre (a + b)/2 and the radius √(|b − a|²/4); for three the
// centre a + u/2d = (2d·a + u)/2d and the radius √(|u|²/4d²).
Stuetzkreis::Gerundet Stuetzkreis::gerundet(Seitenarbeit& arbeit) const {
    if (n_ == 1) return {a_, 0};
    long long vergleiche = 0;
    Gerundet g;
    if (n_ == 2) {
        const int einheit = einheitVon({a_.x1, a_.x2, b_.x1, b_.x2});
        Gross ax, ay, bx, by, nx, ny, zwei, vier, wx, wy, r2, h1, h2;
        ausZahl(ax, a_.x1, einheit);
        ausZahl(ay, a_.x2, einheit);
        ausZahl(bx, b_.x1, einheit);
        ausZahl(by, b_.x2, einheit);
        summe(nx, ax, bx);
        summe(ny, ay, by);
        ausZahl(zwei, 2, 0);
        ausZahl(vier, 4, 0);
        summe(wx, bx, ax, true);
        summe(wy, by, ay, true);
        produktSumme(r2, wx, wx, wy, wy, false, h1, h2, arbeit.wortprodukte);
        g.zentrum.x1 = runden(nx, zwei, einheit, false, 0.5 * (a_.x1 + b_.x1), arbeit.wortprodukte, vergleiche);
        g.zentrum.x2 = runden(ny, zwei, einheit, false, 0.5 * (a_.x2 + b_.x2), arbeit.wortprodukte, vergleiche);
        g.radius = runden(r2, vier, einheit, true, naeherungWurzel(r2, vier, einheit), arbeit.wortprodukte, vergleiche);
    } else {
        const int einheit = einheitVon({a_.x1, a_.x2, b_.x1, b_.x2, c_.x1, c_.x2});
        KreisGanz k;
        Gross t[8];
        kreisGanz(k, a_, b_, c_, einheit, t, arbeit.wortprodukte);
        Gross &zweiD = t[0], &ax = t[1], &ay = t[2], &nx = t[3], &ny = t[4], &h = t[5], &h1 = t[6], &h2 = t[7];
        Gross nr, dr;
        // The denominators positive.
        if (k.d.negativ) {
            k.d.negativ = false;
            k.ux.negativ = !k.ux.negativ && k.ux.n > 0;
            k.uy.negativ = !k.uy.negativ && k.uy.n > 0;
        }
        summe(zweiD, k.d, k.d);
        ausZahl(ax, a_.x1, einheit);
        ausZahl(ay, a_.x2, einheit);
        produkt(h, zweiD, ax, arbeit.wortprodukte);
        summe(nx, h, k.ux);
        produkt(h, zweiD, ay, arbeit.wortprodukte);
        summe(ny, h, k.uy);
        produktSumme(nr, k.ux, k.ux, k.uy, k.uy, false, h1, h2, arbeit.wortprodukte);
        produkt(dr, zweiD, zweiD, arbeit.wortprodukte);
        g.zentrum.x1 = runden(nx, zweiD, einheit, false, naeherungQuotient(nx, zweiD, einheit), arbeit.wortprodukte, vergleiche);
        g.zentrum.x2 = runden(ny, zweiD, einheit, false, naeherungQuotient(ny, zweiD, einheit), arbeit.wortprodukte, vergleiche);
        g.radius = runden(nr, dr, einheit, true, naeherungWurzel(nr, dr, einheit), arbeit.wortprodukte, vergleiche);
    }
    arbeit.exakt += vergleiche;
    return g;
}

}  // namespace zw::kern
