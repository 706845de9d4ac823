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

std::pair<bool, double> wert(const std::string& x) { return parser(stripNamen(x)); }

double abstandPunktPunkt(const std::string& p1n, const std::string& p2n) {
    return kern::punktAus(p1n).dist(kern::punktAus(p2n));
}

Vektor geradeGeradeSchnitt(const Gerade& g0, const Gerade& h0) {
    // Cramer's rule on the equations near 1: its products neither underflow for the tangents of a tiny
    // circle, whose coefficients are its radius vectors, nor overflow for large ones, and where no
    // product leaves the finite numbers the crossing is the same to the last digit.
    const Gerade g = koeffizientenNahEins(g0), h = koeffizientenNahEins(h0);
    double d = g.a * h.b - h.a * g.b;
    const Vektor x((g.c * h.b - h.c * g.b) / d, (g.a * h.c - h.a * g.c) / d);
    // The crossing carries the rounding of both lines there, the more the narrower they cross.
    const double sinus = std::fabs(d) / (std::hypot(g.a, g.b) * std::hypot(h.a, h.b));
    if (endlich(x)) rundungMelden(schnittRundung(g0.rundungBei(x), h0.rundungBei(x), sinus, x.norm()));
    return x;
}

namespace {

// The chord of a line in the circle about m with radius r, all in one frame: n is the line's unit
// normal and abstand the signed distance of m from the line, so that m − abstand·n lies on it.
Sehne sehneImKreis(const Vektor& m, double r, const Vektor& n, double abstand) {
    Sehne s;
    s.fuss = m - abstand * n;
    s.richtung = Vektor(n.x2, -n.x1);
    const double a = std::fabs(abstand);
    // r² − abstand² as a product: no difference of two squares, which would lose the digits of a short
    // chord in a large circle.
    s.rest = r - a;
    if (s.rest > 0) s.halb = std::sqrt(s.rest * (r + a));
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

std::vector<Vektor> Sehne::punkte() const {
    if (!(rest >= 0)) return {};
    if (rest == 0) return {fuss};
    return {fuss - halb * richtung, fuss + halb * richtung};
}

Sehne sehne(const Gerade& g, const Vektor& m, double r) {
    const double ab = std::max(std::fabs(g.a), std::fabs(g.b));
    if (!(ab > 0) || !std::isfinite(ab) || !std::isfinite(g.c) || !endlich(m) || !(r >= 0) || !std::isfinite(r))
        return keineSehne();
    // The coefficients at a scale of their own (a line's equation may carry any factor), the circle at
    // its size; c joins the circle's frame in one step, so that it leaves the finite numbers only for a
    // line beyond every finite circle, which then misses it.
    const int en = std::ilogb(ab);
    const int e = massstab({m.x1, m.x2, r});
    const double a = malZweiHoch(g.a, -en);
    const double b = malZweiHoch(g.b, -en);
    const double c = malZweiHoch(g.c, -en - e);
    const Vektor mm = skaliert(m, -e);
    const double laenge = std::hypot(a, b);
    const double abstand = std::fma(a, mm.x1, std::fma(b, mm.x2, -c)) / laenge;
    return zurueck(sehneImKreis(mm, malZweiHoch(r, -e), Vektor(a / laenge, b / laenge), abstand), e);
}

Sehne potenzSehne(const Vektor& m1, double r1, const Vektor& m2, double r2) {
    if (!endlich(m1) || !endlich(m2) || !std::isfinite(r1) || !std::isfinite(r2)) return keineSehne();
    const int e = massstab({m1.x1, m1.x2, m2.x1, m2.x2, r1, r2});
    const Vektor p1 = skaliert(m1, -e);
    const Vektor p2 = skaliert(m2, -e);
    const double s1 = malZweiHoch(r1, -e);
    const double s2 = malZweiHoch(r2, -e);
    const Vektor dv = p2 - p1;
    const double d = dv.norm();
    if (!(d > 0)) return keineSehne();
    // The radical line crosses the line of centres at x from the first centre: x = (d² + r1² − r2²) / 2d,
    // with r1² − r2² as a product.
    const double x = 0.5 * (d + (s1 - s2) * (s1 + s2) / d);
    return zurueck(sehneImKreis(p1, s1, (1.0 / d) * dv, -x), e);
}

SehnenParameter sehnenParameter(const Vektor& a, const Vektor& b, const Vektor& m, double r) {
    // Figures that give no line miss: no crossing.
    SehnenParameter t;
    t.rest = std::numeric_limits<double>::quiet_NaN();
    if (!endlich(a) || !endlich(b) || !endlich(m) || !(r >= 0) || !std::isfinite(r)) return t;
    const int e = massstab({a.x1, a.x2, b.x1, b.x2, m.x1, m.x2, r});
    const Vektor pa = skaliert(a, -e);
    const Vektor pb = skaliert(b, -e);
    const Vektor pm = skaliert(m, -e);
    const double rr = malZweiHoch(r, -e);
    const Vektor v = pb - pa;
    const double lv = v.norm();
    if (!(lv > 0)) return t;
    const Vektor u = (1.0 / lv) * v;
    const Vektor n = u.ortho();
    const Vektor w = pm - pa;
    const Sehne s = sehneImKreis(pm, rr, n, n * w);
    t.rest = s.rest;
    const double ende = std::max({std::fabs(pa.x1), std::fabs(pa.x2), std::fabs(pb.x1), std::fabs(pb.x2)});
    t.rand = toleranz::endeRundungen * std::numeric_limits<double>::epsilon() * ende / lv;
    t.fuss = (w * u) / lv;
    if (!(s.rest >= 0)) return t;
    // The crossings carry the rounding of the figures the line reads (the segment or ray and the circle),
    // the more the flatter the line cuts.
    if (rr > 0)
        rundungMelden(schnittRundung(zeilenRundung(), 0, s.halb / rr,
                                     std::ldexp(std::max({ende, std::fabs(pm.x1) + rr, std::fabs(pm.x2) + rr}), e), r));
    const double h = s.halb / lv;
    t.t1 = t.fuss - h;
    t.t2 = t.fuss + h;
    // An end point on the circle is a crossing; rounding of the chord must not move it a hair off the
    // segment or behind the start of a ray.
    if ((pa - pm).norm() == rr) (std::fabs(t.t1) <= std::fabs(t.t2) ? t.t1 : t.t2) = 0;
    if ((pb - pm).norm() == rr) (std::fabs(1 - t.t2) <= std::fabs(1 - t.t1) ? t.t2 : t.t1) = 1;
    return t;
}

std::vector<Vektor> geradeKreisSchnittVektorenFeld(const Gerade& g, const Kreis& k) {
    const Sehne s = sehne(g, kern::punktAus(k.zentrum).ortsvektor(), k.radius);
    std::vector<Vektor> p = s.punkte();
    // The crossings carry the rounding of the line and the circle, the more the flatter the line cuts:
    // the sine of the cut is the half chord over the radius.
    if (!p.empty() && k.radius > 0)
        rundungMelden(schnittRundung(g.rundungBei(s.fuss), kreisRundung(k), s.halb / k.radius,
                                       std::max(s.fuss.norm(), k.radius), k.radius));
    // The smaller x first; on a steep line the lower point.
    if (p.size() == 2 && (istNull(g.b) ? p[0].x2 > p[1].x2 : p[0].x1 > p[1].x1)) std::swap(p[0], p[1]);
    return p;
}

namespace {

// Crossings beyond the finite numbers are refused together with their fellows, before any is
// registered: a line must not leave half of its result behind.
bool endlicheKreuzungen(const std::vector<Vektor>& orte) {
    for (const Vektor& v : orte) {
        if (endlich(v)) continue;
        lok = false;
        message = "Ein Schnittpunkt läge außerhalb der darstellbaren Zahlen; es wurde kein Punkt erzeugt.";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> geradeKreisSchnittfeld(const std::string& sname, const std::string& sname2,
                                                const Gerade& g, const Kreis& k) {
    std::vector<Vektor> feld = geradeKreisSchnittVektorenFeld(g, k);
    if (feld.empty() || !endlicheKreuzungen(feld)) return {};
    if (feld.size() == 1) {
        std::string n = taufname(sname, grafikArt::punkt);
        einpunkten(Punkt(n, feld[0].x1, feld[0].x2));
        return {n};
    }
    std::string n1 = taufname(sname, grafikArt::punkt);
    if (sname != "_") einpunkten(Punkt(n1, feld[0].x1, feld[0].x2));
    std::string n2 = taufname(sname2, grafikArt::punkt);
    if (sname2 != "_") einpunkten(Punkt(n2, feld[1].x1, feld[1].x2));
    return {n1, n2};
}

namespace {

// The two circles' centres and radii in the frame where their largest size lies between 1 and 2, their
// distance as Punkt::dist gives it (0 where the centres are one position by their figures), and the scale.
struct ZweiKreise {
    Vektor mitte1, mitte2;  // the centres as the store has them
    Vektor m1, m2;
    double r1 = 0, r2 = 0, d = 0;
    int e = 0;
};

ZweiKreise zweiKreise(const Kreis& k1, const Kreis& k2) {
    const Punkt p1 = kern::punktAus(k1.zentrum), p2 = kern::punktAus(k2.zentrum);
    const Vektor m1 = p1.ortsvektor();
    const Vektor m2 = p2.ortsvektor();
    ZweiKreise z;
    z.mitte1 = m1;
    z.mitte2 = m2;
    z.e = massstab({m1.x1, m1.x2, m2.x1, m2.x2, k1.radius, k2.radius});
    z.m1 = skaliert(m1, -z.e);
    z.m2 = skaliert(m2, -z.e);
    z.r1 = malZweiHoch(k1.radius, -z.e);
    z.r2 = malZweiHoch(k2.radius, -z.e);
    z.d = (z.m2 - z.m1).norm();
    if (p1.dist(p2) == 0) z.d = 0;
    return z;
}

// The two crossings of circles that cross, ordered as the crossings of their radical line
// 2(M2x − M1x)·x + 2(M2y − M1y)·y = … with the first circle. Where rounding shortens the chord to
// nothing, both are its foot: the comparisons of the radii have already told that the circles cross.
std::vector<Vektor> kreuzungen(const ZweiKreise& z, const Kreis& k1, const Kreis& k2) {
    const Vektor& m1 = z.mitte1;
    const Vektor& m2 = z.mitte2;
    Sehne s = potenzSehne(m1, k1.radius, m2, k2.radius);
    if (!(s.rest > 0)) s.halb = 0;
    // The crossings carry the rounding of both circles, the more the flatter they cut: the sine of the
    // cut is the half chord times the centres' distance over the product of the radii.
    const double d = (m2 - m1).norm();
    rundungMelden(schnittRundung(kreisRundung(k1), kreisRundung(k2), s.halb / k1.radius * (d / k2.radius),
                                   std::max({s.fuss.norm(), k1.radius, k2.radius}), std::max(k1.radius, k2.radius)));
    std::vector<Vektor> p{s.fuss - s.halb * s.richtung, s.fuss + s.halb * s.richtung};
    // The radical line is steep, as a line through two points is, when the centres' y differ by less than
    // a share of their distance.
    const Vektor dm = m2 - m1;
    if (std::fabs(dm.x2) < toleranz::senkrecht * dm.norm() ? p[0].x2 > p[1].x2 : p[0].x1 > p[1].x1)
        std::swap(p[0], p[1]);
    return p;
}

}  // namespace

std::pair<std::vector<Vektor>, bool> kreisKreisSchnittfeld(const Kreis& k1, const Kreis& k2) {
    const ZweiKreise z = zweiKreise(k1, k2);
    if (z.d < z.r1 + z.r2 && z.d + z.r1 > z.r2 && z.d + z.r2 > z.r1) return {kreuzungen(z, k1, k2), true};
    return {{nullvec, nullvec}, false};
}

std::vector<std::string> kreisSchnittFeld(const std::string& sname1, const std::string& sname2, const Kreis& k,
                                          const Kreis& h) {
    const ZweiKreise z = zweiKreise(k, h);
    const double d = z.d, r1 = z.r1, r2 = z.r2;
    // Radii worked out two ways carry their rounding: concentric circles are one by their size.
    if (d == 0 && kern::gleicherRadius(r1, r2, {z.m1.x1, z.m1.x2, z.m2.x1, z.m2.x2, r1, r2})) return {k.name};
    if (d > r1 + r2 || r2 > r1 + d || r1 > r2 + d) return {};
    std::optional<Vektor> t;
    if (d == r1 + r2) {
        t = z.m1 + (r1 / (r1 + r2)) * (z.m2 - z.m1);
    } else if (r2 == r1 + d) {
        t = z.m1 + r1 * (z.m1 - z.m2).normiert().value_or(nullvec);
    } else if (r1 == r2 + d) {
        t = z.m2 + r2 * (z.m2 - z.m1).normiert().value_or(nullvec);
    }
    // Where they touch, the point carries the root of the rounding times the radius.
    if (t) rundungMelden(schnittRundung(kreisRundung(k), kreisRundung(h), 0, std::max(k.radius, h.radius),
                                          std::max(k.radius, h.radius)));
    std::vector<Vektor> orte = t ? std::vector<Vektor>{skaliert(*t, z.e)} : kreuzungen(z, k, h);
    if (!endlicheKreuzungen(orte)) return {};
    std::string n1 = taufname(sname1, grafikArt::punkt);
    if (orte.size() == 1 || sname1 != "_") einpunkten(Punkt(n1, orte[0].x1, orte[0].x2));
    if (orte.size() == 1) return {n1};
    std::string n2 = taufname(sname2, grafikArt::punkt);
    if (sname2 != "_") einpunkten(Punkt(n2, orte[1].x1, orte[1].x2));
    return {n1, n2};
}

}  // namespace zw
