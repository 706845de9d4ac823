#include <cmath>

#include "kernel/intern.h"
#include "kernel/schnitte.h"
#include "model/numerik.h"
#include "numbers/parser.h"
#include "store/store.h"

namespace zw {

std::pair<bool, double> wert(const std::string& x) { return parser(stripNamen(x)); }

double abstandPunktPunkt(const std::string& p1n, const std::string& p2n) {
    return kern::punktAus(p1n).dist(kern::punktAus(p2n));
}

Vektor geradeGeradeSchnitt(const Gerade& g, const Gerade& h) {
    double d = g.a * h.b - h.a * g.b;
    return Vektor((g.c * h.b - h.c * g.b) / d, (g.a * h.c - h.a * g.c) / d);
}

std::vector<Vektor> geradeKreisSchnittVektorenFeld(const Gerade& g, const Kreis& k) {
    Punkt m = kern::punktAus(k.zentrum);
    double mx = m.x, my = m.y, r = k.radius;
    double a = g.a, b = g.b, c = g.c;
    if (istNull(b)) {
        double x0 = c / a;
        double q = r * r - (x0 - mx) * (x0 - mx);
        // A line with a = 0 as well has no finite x0; the comparison also turns such a q away.
        if (!(q >= 0)) return {};
        if (q == 0) return {Vektor(x0, my)};
        return {Vektor(x0, my - std::sqrt(q)), Vektor(x0, my + std::sqrt(q))};
    }
    double v = a * a + b * b;
    double p = (mx * b * b + a * c - a * b * my) / v;
    double s = (b * b * (mx * mx + my * my - r * r) + c * c - 2 * b * c * my) / v;
    double d = p * p - s;
    if (!(d >= 0)) return {};
    if (d == 0) return {Vektor(p, (c - a * p) / b)};
    double x1 = p - std::sqrt(d);
    double x2 = p + std::sqrt(d);
    return {Vektor(x1, (c - a * x1) / b), Vektor(x2, (c - a * x2) / b)};
}

std::vector<std::string> geradeKreisSchnittfeld(const std::string& sname, const std::string& sname2,
                                                const Gerade& g, const Kreis& k) {
    std::vector<Vektor> feld = geradeKreisSchnittVektorenFeld(g, k);
    if (feld.empty()) return {};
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

Gerade potenzGerade(const Punkt& m1, double r1, const Punkt& m2, double r2) {
    return Gerade("", 2 * (m2.x - m1.x), 2 * (m2.y - m1.y),
                  r1 * r1 - r2 * r2 + m2.x * m2.x - m1.x * m1.x + m2.y * m2.y - m1.y * m1.y);
}

}  // namespace

std::pair<std::vector<Vektor>, bool> kreisKreisSchnittfeld(const Kreis& k1, const Kreis& k2) {
    std::vector<Vektor> ergebnis{nullvec, nullvec};
    Punkt m1 = kern::punktAus(k1.zentrum);
    Punkt m2 = kern::punktAus(k2.zentrum);
    double d = m1.dist(m2);
    double r1 = k1.radius, r2 = k2.radius;
    if (d < r1 + r2 && d + r1 > r2 && d + r2 > r1)
        return {geradeKreisSchnittVektorenFeld(potenzGerade(m1, r1, m2, r2), k1), true};
    return {ergebnis, false};
}

std::vector<std::string> kreisSchnittFeld(const std::string& sname1, const std::string& sname2, const Kreis& k,
                                          const Kreis& h) {
    Punkt m1 = kern::punktAus(k.zentrum);
    Punkt m2 = kern::punktAus(h.zentrum);
    double r1 = k.radius, r2 = h.radius;
    double d = m1.dist(m2);
    if (d > r1 + r2 || r2 > r1 + d || r1 > r2 + d) return {};
    if (d == 0 && r1 == r2) return {k.name};
    Vektor v1 = m1.ortsvektor();
    Vektor v2 = m2.ortsvektor();
    std::optional<Vektor> t;
    if (d == r1 + r2) {
        t = v1 + (r1 / (r1 + r2)) * (v2 - v1);
    } else if (r2 == r1 + d) {
        t = v1 + r1 * (v1 - v2).normiert().value_or(nullvec);
    } else if (r1 == r2 + d) {
        t = v2 + r2 * (v2 - v1).normiert().value_or(nullvec);
    }
    if (!t) return geradeKreisSchnittfeld(sname1, sname2, potenzGerade(m1, r1, m2, r2), k);
    std::string n = taufname(sname1, grafikArt::punkt);
    einpunkten(Punkt(n, t->x1, t->x2));
    return {n};
}

}  // namespace zw
