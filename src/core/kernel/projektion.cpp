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

Vektor lotFusspunktVektorStrecke(double x, double y, const Strecke& s) {
    Vektor ergebnis = s.mittelpunkt();
    if (auto g = s.traegerGerade()) {
        Vektor f = lotFusspunktVektorG(x, y, *g);
        // Between the ends by the sign alone: the product itself vanishes for a segment of 1e-162.
        if (skalarVorzeichen(s.aPunkt() - f, s.ePunkt() - f) <= 0) ergebnis = f;
    }
    return ergebnis;
}

Vektor lotFusspunktVektorStrahl(double x, double y, const Strahl& s) {
    Vektor z = kern::punktAus(s.zentrum()).ortsvektor();
    Vektor d = s.richtung();
    // A ray without a carrier line is only its start point.
    auto g = s.traegerGerade();
    if (!g) return z;
    Vektor f = lotFusspunktVektorG(x, y, *g);
    if ((f - z) * d > 0) return f;
    return z + d;
}

Vektor lotFusspunktVektorDreieck(double x, double y, const Dreieck& d) {
    Vektor p(x, y);
    // Ties go to the second side, then the third, then the first.
    const Strecke seiten[3] = {Strecke("", d.eck2, d.eck3), Strecke("", d.eck3, d.eck1), Strecke("", d.eck1, d.eck2)};
    Vektor bester;
    double abstand = std::numeric_limits<double>::infinity();
    for (const Strecke& s : seiten) {
        Vektor f = lotFusspunktVektorStrecke(x, y, s);
        double a = (f - p).norm();
        if (a < abstand) {
            abstand = a;
            bester = f;
        }
    }
    return bester;
}

Vektor lotFusspunktVektorPolygon(double x, double y, const Polygon& p) {
    Vektor pos(x, y);
    // A polygon without a side of two distinct points leaves the position unchanged.
    Vektor bester = pos;
    double abstand = std::numeric_limits<double>::infinity();
    // Each side looks up its two corners: a polygon of many corners stops at the budget, and the line
    // that asked is refused.
    const long long jeSeite = speicherArbeit(2 * arbeitJeNachschlagen);
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!weiterArbeiten(jeSeite)) break;
        Strecke s("", p.ecken[i], p.ecken[i + 1]);
        if (!s.traegerGerade()) continue;
        Vektor f = lotFusspunktVektorStrecke(x, y, s);
        // The distance, not its square, which vanishes for a polygon of 1e-162 and overflows for one of
        // 1e155, so that the first side won every time.
        double q = (f - pos).norm();
        if (q < abstand) {
            abstand = q;
            bester = f;
        }
    }
    return bester;
}

Vektor fasskreisMittelpunktVektor(const Punkt& ap, const Punkt& bp, double w) {
    // tan has no finite value at odd multiples of 90 degrees; a circle over a chord with a straight
    // or vanishing inscribed angle does not exist.
    double rest = std::isfinite(w) ? std::fmod(std::fabs(w), 180.0) : 90.0;
    if (std::fabs(rest - 90.0) < toleranz::rechterWinkelGrad) {
        lok = false;
        message = "Zu diesem Winkel gibt es keinen Kreis über der Sehne von " + ap.name + " nach " + bp.name + ".";
        return nullvec;
    }
    double h = ap.dist(bp) / 2;
    if (h > 0) {
        Vektor a = ap.ortsvektor();
        Vektor b = bp.ortsvektor();
        Vektor m = 0.5 * (a + b);
        Vektor u = *(b - a).ortho().normiert();
        return m + (h * std::tan(w * M_PI / 180.0)) * u;
    }
    return nullvec;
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
