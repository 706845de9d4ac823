#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "kernel/intern.h"
#include "kernel/massstab.h"
#include "kernel/schnitte.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "numbers/parser.h"
#include "store/store.h"

namespace zw {

std::pair<bool, Genau> wertG(const std::string& x) { return parserG(stripNamen(x)); }
std::pair<bool, double> wert(const std::string& x) { return parser(stripNamen(x)); }

Genau abstandPunktPunktG(const std::string& p1n, const std::string& p2n) {
    return abstandG(kern::punktAus(p1n), kern::punktAus(p2n));
}

double abstandPunktPunkt(const std::string& p1n, const std::string& p2n) { return grob(abstandPunktPunktG(p1n, p2n)); }

GVektor geradeGeradeSchnittG(const Gerade& g0, const Gerade& h0) {
    // Cramer's rule on the equations near 1: its products neither underflow for the tangents of a tiny
    // circle, whose coefficients are its radius vectors, nor overflow for large ones.
    const GGleichung g = gleichungNahEins(g0), h = gleichungNahEins(h0);
    const Genau d = g.a * h.b - h.a * g.b;
    return GVektor((g.c * h.b - h.c * g.b) / d, (g.a * h.c - h.a * g.c) / d);
}

Vektor geradeGeradeSchnitt(const Gerade& g, const Gerade& h) { return grob(geradeGeradeSchnittG(g, h)); }

namespace {

// The error the values of the figure carry (fehlerImRahmen), at which a chord counts as none: the line
// touches the circle.
Genau beruehrt(const Genau& rest, double fehler) {
    return std::fabs(grob(rest)) <= fehler ? Genau(0.0) : rest;
}

// The chord of a line in the circle about m with radius r, all in one frame: n is the line's unit
// normal and abstand the signed distance of m from the line, so that m − abstand·n lies on it. The line
// touches the circle where the radius and the distance differ by no more than the error fehler their
// values carry.
Sehne sehneImKreis(const GVektor& m, const Genau& r, const GVektor& n, const Genau& abstand, double fehler) {
    Sehne s;
    s.fuss = m - abstand * n;
    s.richtung = GVektor(n.x2, -n.x1);
    const Genau a = absolut(abstand);
    // r² − abstand² as a product: no difference of two squares, which would lose the digits of a short
    // chord in a large circle.
    s.rest = beruehrt(r - a, fehler);
    if (grob(s.rest) > 0) s.halb = wurzel(s.rest * (r + a));
    return s;
}

// The chord worked out in the frame divided by 2^e, brought back.
Sehne zurueck(Sehne s, int e) {
    s.fuss = skaliert(s.fuss, e);
    s.rest = malZweiHoch(s.rest, e);
    s.halb = malZweiHoch(s.halb, e);
    return s;
}

Sehne keineSehne() {
    Sehne s;
    s.rest = std::numeric_limits<double>::quiet_NaN();
    return s;
}

}  // namespace

std::vector<GVektor> Sehne::punkte() const {
    if (!(grob(rest) >= 0)) return {};
    if (grob(rest) == 0) return {fuss};
    return {fuss - halb * richtung, fuss + halb * richtung};
}

Sehne sehne(const Gerade& g, const GVektor& m, const Genau& r) {
    const double ab = std::max(std::fabs(g.a), std::fabs(g.b));
    if (!(ab > 0) || !std::isfinite(ab) || !std::isfinite(g.c) || !endlich(m) || !(grob(r) >= 0) || !endlich(r))
        return keineSehne();
    // The coefficients at a scale of their own (a line's equation may carry any factor), the circle at
    // its size; c joins the circle's frame in one step, so that it leaves the finite numbers only for a
    // line beyond every finite circle, which then misses it.
    const int en = std::ilogb(ab);
    const int e = massstab({grob(m.x1), grob(m.x2), grob(r)});
    const Genau a = malZweiHoch(g.ga(), -en);
    const Genau b = malZweiHoch(g.gb(), -en);
    const Genau c = malZweiHoch(g.gc(), -en - e);
    const GVektor mm = skaliert(m, -e);
    const Genau laenge = GVektor(a, b).norm();
    const Genau abstand = (a * mm.x1 + b * mm.x2 - c) / laenge;
    const double betrag = std::max({mm.groesste(), grob(malZweiHoch(r, -e)), std::fabs(grob(c / laenge))});
    return zurueck(sehneImKreis(mm, malZweiHoch(r, -e), GVektor(a / laenge, b / laenge), abstand,
                                kern::fehlerImRahmen(betrag, e)),
                   e);
}

Sehne potenzSehne(const GVektor& m1, const Genau& r1, const GVektor& m2, const Genau& r2) {
    if (!endlich(m1) || !endlich(m2) || !endlich(r1) || !endlich(r2)) return keineSehne();
    const int e = massstab({grob(m1.x1), grob(m1.x2), grob(m2.x1), grob(m2.x2), grob(r1), grob(r2)});
    const GVektor p1 = skaliert(m1, -e);
    const GVektor p2 = skaliert(m2, -e);
    const Genau s1 = malZweiHoch(r1, -e);
    const Genau s2 = malZweiHoch(r2, -e);
    const GVektor dv = p2 - p1;
    const Genau d = dv.norm();
    if (!(grob(d) > 0)) return keineSehne();
    // The radical line crosses the line of centres at x from the first centre: x = (d² + r1² − r2²) / 2d,
    // with r1² − r2² as a product.
    const Genau x = mul_pwr2(d + (s1 - s2) * (s1 + s2) / d, 0.5);
    const double betrag = std::max({p1.groesste(), p2.groesste(), grob(s1), grob(s2)});
    return zurueck(sehneImKreis(p1, s1, (Genau(1.0) / d) * dv, -x, kern::fehlerImRahmen(betrag, e)), e);
}

SehnenParameter sehnenParameter(const GVektor& a, const GVektor& b, const GVektor& m, const Genau& r) {
    // Figures that give no line miss: no crossing.
    SehnenParameter t;
    t.rest = std::numeric_limits<double>::quiet_NaN();
    if (!endlich(a) || !endlich(b) || !endlich(m) || !(grob(r) >= 0) || !endlich(r)) return t;
    const int e = massstab({grob(a.x1), grob(a.x2), grob(b.x1), grob(b.x2), grob(m.x1), grob(m.x2), grob(r)});
    const GVektor pa = skaliert(a, -e);
    const GVektor pb = skaliert(b, -e);
    const GVektor pm = skaliert(m, -e);
    const Genau rr = malZweiHoch(r, -e);
    const GVektor v = pb - pa;
    const Genau lv = v.norm();
    if (!(grob(lv) > 0)) return t;
    const GVektor u = (Genau(1.0) / lv) * v;
    const GVektor n = u.ortho();
    const GVektor w = pm - pa;
    const double betrag = std::max({pa.groesste(), pb.groesste(), pm.groesste(), grob(rr)});
    const double fehler = kern::fehlerImRahmen(betrag, e);
    const Sehne s = sehneImKreis(pm, rr, n, n * w, fehler);
    t.rest = s.rest;
    // An end lies on the circle within the error the values carry there: in the units of t, that error
    // over the segment's length.
    t.rand = fehler / grob(lv);
    t.fuss = (w * u) / lv;
    if (!(grob(s.rest) >= 0)) return t;
    const Genau h = s.halb / lv;
    t.t1 = t.fuss - h;
    t.t2 = t.fuss + h;
    // An end point on the circle is a crossing, judged as a point on the circle is (Kreis::enthaeltPunkt):
    // within the share of the radius as the drawing's numbers judge it, or within the error the values
    // carry. The chord must not move it a hair off the segment or behind the start of a ray.
    const double aufKreis = std::max(fehler, std::ldexp(anteilDerFigur(toleranz::aufKreis, grob(r)), -e));
    if (grob(beruehrt((pa - pm).norm() - rr, aufKreis)) == 0)
        (std::fabs(grob(t.t1)) <= std::fabs(grob(t.t2)) ? t.t1 : t.t2) = 0.0;
    if (grob(beruehrt((pb - pm).norm() - rr, aufKreis)) == 0)
        (std::fabs(1 - grob(t.t2)) <= std::fabs(1 - grob(t.t1)) ? t.t2 : t.t1) = 1.0;
    return t;
}

std::vector<GVektor> geradeKreisSchnittVektorenFeldG(const Gerade& g, const Kreis& k) {
    const Sehne s = sehne(g, kern::punktAus(k.zentrum).ort(), k.radiusG());
    std::vector<GVektor> p = s.punkte();
    // The smaller x first; on a steep line the lower point.
    if (p.size() == 2 && (istNull(g.b) ? p[0].x2 > p[1].x2 : p[0].x1 > p[1].x1)) std::swap(p[0], p[1]);
    return p;
}

std::vector<Vektor> geradeKreisSchnittVektorenFeld(const Gerade& g, const Kreis& k) {
    std::vector<Vektor> p;
    for (const GVektor& v : geradeKreisSchnittVektorenFeldG(g, k)) p.push_back(grob(v));
    return p;
}

namespace {

// Crossings beyond the finite numbers are refused together with their fellows, before any is
// registered: a line must not leave half of its result behind.
bool endlicheKreuzungen(const std::vector<GVektor>& orte) {
    for (const GVektor& v : orte) {
        if (endlich(grob(v))) continue;
        lok = false;
        message = "Ein Schnittpunkt läge außerhalb der darstellbaren Zahlen; es wurde kein Punkt erzeugt.";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> geradeKreisSchnittfeld(const std::string& sname, const std::string& sname2,
                                                const Gerade& g, const Kreis& k) {
    std::vector<GVektor> feld = geradeKreisSchnittVektorenFeldG(g, k);
    if (feld.empty() || !endlicheKreuzungen(feld)) return {};
    if (feld.size() == 1) {
        std::string n = taufname(sname, grafikArt::punkt);
        einpunkten(Punkt(n, feld[0]));
        return {n};
    }
    std::string n1 = taufname(sname, grafikArt::punkt);
    if (sname != "_") einpunkten(Punkt(n1, feld[0]));
    std::string n2 = taufname(sname2, grafikArt::punkt);
    if (sname2 != "_") einpunkten(Punkt(n2, feld[1]));
    return {n1, n2};
}

namespace {

// The two circles' centres and radii in the frame where their largest size lies between 1 and 2, their
// distance (0 where the centres are one position by their figures), the magnitude of the figure in the
// frame, and the scale.
struct ZweiKreise {
    GVektor mitte1, mitte2;  // the centres as the store has them
    GVektor m1, m2;
    Genau r1, r2, d;
    double betrag = 0;
    int e = 0;
};

ZweiKreise zweiKreise(const Kreis& k1, const Kreis& k2) {
    const Punkt p1 = kern::punktAus(k1.zentrum), p2 = kern::punktAus(k2.zentrum);
    ZweiKreise z;
    z.mitte1 = p1.ort();
    z.mitte2 = p2.ort();
    z.e = massstab({p1.x, p1.y, p2.x, p2.y, k1.radius, k2.radius});
    z.m1 = skaliert(z.mitte1, -z.e);
    z.m2 = skaliert(z.mitte2, -z.e);
    z.r1 = malZweiHoch(k1.radiusG(), -z.e);
    z.r2 = malZweiHoch(k2.radiusG(), -z.e);
    z.d = (z.m2 - z.m1).norm();
    if (p1.dist(p2) == 0) z.d = 0.0;
    z.betrag = std::max({z.m1.groesste(), z.m2.groesste(), grob(z.r1), grob(z.r2)});
    return z;
}

// The two crossings of circles that cross, ordered as the crossings of their radical line
// 2(M2x − M1x)·x + 2(M2y − M1y)·y = … with the first circle. Where the chord is shortened to nothing,
// both are its foot: the comparisons of the radii have already told that the circles cross.
std::vector<GVektor> kreuzungen(const ZweiKreise& z, const Kreis& k1, const Kreis& k2) {
    const GVektor& m1 = z.mitte1;
    const GVektor& m2 = z.mitte2;
    Sehne s = potenzSehne(m1, k1.radiusG(), m2, k2.radiusG());
    if (!(grob(s.rest) > 0)) s.halb = 0.0;
    std::vector<GVektor> p{s.fuss - s.halb * s.richtung, s.fuss + s.halb * s.richtung};
    // The radical line is steep, as a line through two points is, when the centres' y differ by less than
    // a share of their distance.
    const Vektor dm = grob(m2 - m1);
    if (std::fabs(dm.x2) < toleranz::senkrecht * dm.norm() ? p[0].x2 > p[1].x2 : p[0].x1 > p[1].x1)
        std::swap(p[0], p[1]);
    return p;
}

// The comparisons of the distance of two centres with their radii: a difference within the error the
// values carry at the figure's magnitude is none, so that circles built to touch do touch.
struct Kreislage {
    double aussen, innen1, innen2;  // d − (r1 + r2), r2 − (r1 + d), r1 − (r2 + d)
};

Kreislage kreislage(const ZweiKreise& z) {
    const double fehler = kern::fehlerImRahmen(z.betrag, z.e);
    auto null = [&](const Genau& x) { return grob(beruehrt(x, fehler)); };
    return {null(z.d - (z.r1 + z.r2)), null(z.r2 - (z.r1 + z.d)), null(z.r1 - (z.r2 + z.d))};
}

}  // namespace

std::pair<std::vector<GVektor>, bool> kreisKreisSchnittfeldG(const Kreis& k1, const Kreis& k2) {
    const ZweiKreise z = zweiKreise(k1, k2);
    const Kreislage l = kreislage(z);
    if (l.aussen < 0 && l.innen1 < 0 && l.innen2 < 0) return {kreuzungen(z, k1, k2), true};
    return {{GVektor(), GVektor()}, false};
}

std::pair<std::vector<Vektor>, bool> kreisKreisSchnittfeld(const Kreis& k1, const Kreis& k2) {
    auto [orte, ok] = kreisKreisSchnittfeldG(k1, k2);
    return {{grob(orte[0]), grob(orte[1])}, ok};
}

std::vector<std::string> kreisSchnittFeld(const std::string& sname1, const std::string& sname2, const Kreis& k,
                                          const Kreis& h) {
    const ZweiKreise z = zweiKreise(k, h);
    const Genau &d = z.d, &r1 = z.r1, &r2 = z.r2;
    // Radii worked out two ways carry their error: concentric circles are one by their size, judged in the
    // drawing's units.
    if (grob(d) == 0 && kern::gleicherRadius(k.radiusG(), h.radiusG(), std::ldexp(z.betrag, z.e))) return {k.name};
    const Kreislage l = kreislage(z);
    if (l.aussen > 0 || l.innen1 > 0 || l.innen2 > 0) return {};
    std::optional<GVektor> t;
    if (l.aussen == 0) {
        t = z.m1 + (r1 / (r1 + r2)) * (z.m2 - z.m1);
    } else if (l.innen1 == 0) {
        t = z.m1 + r1 * (z.m1 - z.m2).normiert().value_or(GVektor());
    } else if (l.innen2 == 0) {
        t = z.m2 + r2 * (z.m2 - z.m1).normiert().value_or(GVektor());
    }
    std::vector<GVektor> orte = t ? std::vector<GVektor>{skaliert(*t, z.e)} : kreuzungen(z, k, h);
    if (!endlicheKreuzungen(orte)) return {};
    std::string n1 = taufname(sname1, grafikArt::punkt);
    if (orte.size() == 1 || sname1 != "_") einpunkten(Punkt(n1, orte[0]));
    if (orte.size() == 1) return {n1};
    std::string n2 = taufname(sname2, grafikArt::punkt);
    if (sname2 != "_") einpunkten(Punkt(n2, orte[1]));
    return {n1, n2};
}

}  // namespace zw
