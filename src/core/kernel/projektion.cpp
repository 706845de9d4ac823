#include "kernel/projektion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/intern.h"
#include "kernel/massstab.h"
#include "model/grenzen.h"
#include "model/state.h"
#include "model/numerik.h"
#include "model/toleranzen.h"
#include "store/arten.h"
#include "store/store.h"

namespace zw {

GVektor lotFussG(const GVektor& p, const Gerade& g) {
    // Without a normal there is no line to drop onto; the position stays where it is.
    if (g.a == 0 && g.b == 0) return p;
    // The equation divided by a power of two near the larger of a and b, which is exact: coefficients
    // above 1e154 would square beyond the finite numbers, those of 1e-160 below the smallest.
    const GGleichung n = gleichungNahEins(g);
    const Genau r = (n.a * p.x1 + n.b * p.x2 - n.c) / (sqr(n.a) + sqr(n.b));
    return GVektor(p.x1 - r * n.a, p.x2 - r * n.b);
}

Vektor lotFusspunktVektorG(double x, double y, const Gerade& g) { return grob(lotFussG(GVektor(x, y), g)); }

Vektor lotFusspunktVektor(const Punkt& p, const Gerade& g) { return grob(lotFussG(p.ort(), g)); }

GVektor lotFussKG(const GVektor& p, const Kreis& k) {
    const GVektor m = kern::punktAus(k.zentrum).ort();
    const GVektor d = p - m;
    const double l = grob(d.norm());
    if (l > std::sqrt(toleranz::lotKreisQuadrat) * k.radius && !einOrt(p, m))
        if (auto u = d.normiert()) return m + k.radiusG() * *u;
    return m + GVektor(Genau(0.0), k.radiusG());
}

Vektor lotFusspunktVektorK(double x, double y, const Kreis& k) { return grob(lotFussKG(GVektor(x, y), k)); }

namespace {

// The sign of the dot product u·v, each factor read at a power of two of its own: the sign the product
// has at the drawing's size, also where the product itself would vanish below the smallest number or run
// beyond the largest. 0 where a factor is the null vector.
int skalarVorzeichenG(const GVektor& u, const GVektor& v) {
    const double gu = u.groesste(), gv = v.groesste();
    if (!(gu > 0) || !(gv > 0) || !std::isfinite(gu) || !std::isfinite(gv)) return 0;
    const double p = grob(skaliert(u, -std::ilogb(gu)) * skaliert(v, -std::ilogb(gv)));
    return p > 0 ? 1 : (p < 0 ? -1 : 0);
}

// The position's value as double-double.
GVektor ortVon(const std::string& name) { return kern::punktAus(name).ort(); }

}  // namespace

GVektor lotFussStreckeG(const GVektor& p, const Strecke& s) {
    const GVektor a = ortVon(s.von), e = ortVon(s.bis);
    // Halves first, which is exact: the sum of two far ends may lie beyond the finite numbers.
    GVektor ergebnis = skaliert(a, -1) + skaliert(e, -1);
    if (auto g = s.traegerGerade()) {
        const GVektor f = lotFussG(p, *g);
        // Between the ends by the sign alone: the product itself vanishes for a segment of 1e-162.
        if (skalarVorzeichenG(differenz(a, f), differenz(e, f)) <= 0) ergebnis = f;
    }
    return ergebnis;
}

Vektor lotFusspunktVektorStrecke(double x, double y, const Strecke& s) { return grob(lotFussStreckeG(GVektor(x, y), s)); }

GVektor lotFussStrahlG(const GVektor& p, const Strahl& s) {
    const GVektor z = ortVon(s.von);
    // A ray without a carrier line is only its start point.
    auto g = s.traegerGerade();
    if (!g) return z;
    // The unit direction from the halves of the two points, whose difference stays finite.
    const GVektor d0 = skaliert(ortVon(s.durch), -1) - skaliert(z, -1);
    const GVektor d = d0.normiert().value_or(GVektor(Genau(0.0), Genau(0.0)));
    const GVektor f = lotFussG(p, *g);
    if (skalarVorzeichenG(differenz(f, z), d) > 0) return f;
    return z + d;
}

Vektor lotFusspunktVektorStrahl(double x, double y, const Strahl& s) { return grob(lotFussStrahlG(GVektor(x, y), s)); }

GVektor lotFussDreieckG(const GVektor& p, const Dreieck& d) {
    // Ties go to the second side, then the third, then the first.
    const Strecke seiten[3] = {Strecke("", d.eck2, d.eck3), Strecke("", d.eck3, d.eck1), Strecke("", d.eck1, d.eck2)};
    GVektor bester;
    Genau abstand(std::numeric_limits<double>::infinity());
    for (const Strecke& s : seiten) {
        const GVektor f = lotFussStreckeG(p, s);
        const Genau a = differenz(f, p).norm();
        if (a < abstand) {
            abstand = a;
            bester = f;
        }
    }
    return bester;
}

Vektor lotFusspunktVektorDreieck(double x, double y, const Dreieck& d) { return grob(lotFussDreieckG(GVektor(x, y), d)); }

GVektor lotFussPolygonG(const GVektor& pos, const Polygon& p) {
    // A polygon without a side of two distinct points leaves the position unchanged.
    GVektor bester = pos;
    Genau abstand(std::numeric_limits<double>::infinity());
    // Each side looks up its two corners: a polygon of many corners stops at the budget, and the line
    // that asked is refused.
    const long long jeSeite = speicherArbeit(2 * arbeitJeNachschlagen);
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!weiterArbeiten(jeSeite)) break;
        Strecke s("", p.ecken[i], p.ecken[i + 1]);
        if (!s.traegerGerade()) continue;
        const GVektor f = lotFussStreckeG(pos, s);
        // The distance, not its square, which vanishes for a polygon of 1e-162 and overflows for one of
        // 1e155, so that the first side won every time.
        const Genau q = differenz(f, pos).norm();
        if (q < abstand) {
            abstand = q;
            bester = f;
        }
    }
    return bester;
}

Vektor lotFusspunktVektorPolygon(double x, double y, const Polygon& p) { return grob(lotFussPolygonG(GVektor(x, y), p)); }

namespace {

// tan(w) of an angle in degrees, in double-double: the angle brought within ±90 first, by an exact
// multiple of 180; a multiple of 180 has the tangent 0 and one of 45 beside it ±1, exactly.
Genau tanGrad(const Genau& w) {
    const double k = std::nearbyint(grob(w) / 180.0);
    const Genau rest = w - Genau(k) * 180.0;
    if (rest == 0.0) return Genau(0.0);
    if (rest == 45.0) return Genau(1.0);
    if (rest == -45.0) return Genau(-1.0);
    return tan(rest * Genau::_pi / 180.0);
}

}  // namespace

GVektor fasskreisMittelpunktG(const Punkt& ap, const Punkt& bp, const Genau& w) {
    const GVektor null(Genau(0.0), Genau(0.0));
    // tan has no finite value at odd multiples of 90 degrees; a circle over a chord with a straight
    // or vanishing inscribed angle does not exist.
    const double rest = endlich(w) ? std::fmod(std::fabs(grob(w)), 180.0) : 90.0;
    if (std::fabs(rest - 90.0) < toleranz::rechterWinkelGrad) {
        lok = false;
        message = "Zu diesem Winkel gibt es keinen Kreis über der Sehne von " + ap.name + " nach " + bp.name + ".";
        return null;
    }
    const Genau h = mul_pwr2(abstandG(ap, bp), 0.5);
    if (!(grob(h) > 0)) return null;
    const GVektor a = ap.ort(), b = bp.ort();
    // Halves first, which is exact: the sum of two far points may lie beyond the finite numbers.
    const GVektor m = skaliert(a, -1) + skaliert(b, -1);
    const std::optional<GVektor> u = (skaliert(b, -1) - skaliert(a, -1)).ortho().normiert();
    if (!u) return null;
    return m + (h * tanGrad(w)) * *u;
}

Vektor fasskreisMittelpunktVektor(const Punkt& ap, const Punkt& bp, double w) {
    if (!std::isfinite(w)) return grob(fasskreisMittelpunktG(ap, bp, Genau(90.0)));
    return grob(fasskreisMittelpunktG(ap, bp, Genau(w)));
}

std::tuple<double, double, double, double> extremeWerte() {
    double xmin = -1, xmax = 1, ymin = -1, ymax = 1;
    for (const auto& [name, p] : punktListe) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    double dx = xmax - xmin;
    double dy = ymax - ymin;
    if (dx > dy) {
        ymin -= (dx - dy) / 2;
        ymax += (dx - dy) / 2;
    } else {
        xmin -= (dy - dx) / 2;
        xmax += (dy - dx) / 2;
    }
    return {xmin, xmax, ymin, ymax};
}

bool hatLotFuss(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) { return mitLotFuss<SatzDerZeile<decltype(zeile)>>; });
}

}  // namespace zw
