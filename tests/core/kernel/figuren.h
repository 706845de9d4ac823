#pragma once

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/objekte.h"

// Figures for the kernel tests are built from coordinates with the shared builders; these are the
// checks the tests make on the results.
namespace zw::test {

// Independent on-figure tests with a tolerance far above the rounding of the sizes these tests draw.
inline constexpr double toleranz = 1e-6;

inline Vektor pos(const std::string& pn) {
    const Punkt& p = punktListe.at(pn);
    return {p.x, p.y};
}

inline double abstandZurStrecke(Vektor p, Vektor a, Vektor b) {
    double vx = b.x1 - a.x1, vy = b.x2 - a.x2;
    double vv = vx * vx + vy * vy;
    double t = vv == 0 ? 0 : ((p.x1 - a.x1) * vx + (p.x2 - a.x2) * vy) / vv;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(p.x1 - a.x1 - t * vx, p.x2 - a.x2 - t * vy);
}

inline bool liegtAuf(Vektor p, const std::string& on) {
    if (istGerade(on)) {
        const Gerade& g = geradenListe.at(on);
        return std::fabs(g.a * p.x1 + g.b * p.x2 - g.c) / std::hypot(g.a, g.b) < toleranz;
    }
    if (istStrecke(on)) {
        const Strecke& s = streckenListe.at(on);
        return abstandZurStrecke(p, pos(s.von), pos(s.bis)) < toleranz;
    }
    if (istStrahl(on)) {
        const Strahl& s = strahlListe.at(on);
        Vektor a = pos(s.von), b = pos(s.durch);
        double dx = b.x1 - a.x1, dy = b.x2 - a.x2, l = std::hypot(dx, dy);
        double laengs = ((p.x1 - a.x1) * dx + (p.x2 - a.x2) * dy) / l;
        double quer = ((p.x2 - a.x2) * dx - (p.x1 - a.x1) * dy) / l;
        return laengs > -toleranz && std::fabs(quer) < toleranz;
    }
    if (istKreis(on)) {
        const Kreis& k = kreisListe.at(on);
        Vektor m = pos(k.zentrum);
        return std::fabs(std::hypot(p.x1 - m.x1, p.x2 - m.x2) - k.radius) < toleranz;
    }
    if (istDreieck(on)) {
        const Dreieck& d = dreieckListe.at(on);
        Vektor a = pos(d.eck1), b = pos(d.eck2), c = pos(d.eck3);
        return abstandZurStrecke(p, a, b) < toleranz || abstandZurStrecke(p, b, c) < toleranz ||
               abstandZurStrecke(p, c, a) < toleranz;
    }
    if (istPolygon(on)) {
        const Polygon& q = polygonListe.at(on);
        for (size_t i = 0; i + 1 < q.ecken.size(); ++i)
            if (abstandZurStrecke(p, pos(q.ecken[i]), pos(q.ecken[i + 1])) < toleranz) return true;
        return false;
    }
    if (istKlumpen(on)) {
        for (const std::string& m : klumpenListe.at(on).zelle)
            if (liegtAuf(p, m)) return true;
        return false;
    }
    return false;
}

// The names of all registered objects, for the before-and-after comparison.
inline std::set<std::string> alleNamen() {
    std::set<std::string> namen;
    for (const auto& [n, art] : index) namen.insert(n);
    return namen;
}

// The names registered since the snapshot vorher, in name order.
inline std::vector<std::string> neueNamen(const std::set<std::string>& vorher) {
    std::vector<std::string> neu;
    for (const std::string& n : alleNamen())
        if (!vorher.count(n)) neu.push_back(n);
    return neu;
}

}  // namespace zw::test
