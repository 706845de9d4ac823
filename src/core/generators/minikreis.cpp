// The smallest circle that encloses the points of an object, with a point at its centre.
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "generators/punktalgorithmen.h"
#include "generators/sammeln.h"
#include "kernel/massstab.h"
#include "model/grenzen.h"
#include "model/records.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// A position counts as inside when it lies at most this share of the radius, and a few units of the
// rounding of the largest coordinate, outside the circle.
using toleranz::relativeEnthaltenheit;

struct Kreisrechnung {
    Vektor m;
    double r = 0;
};

Kreisrechnung durchmesserKreis(const Vektor& a, const Vektor& b) {
    return {0.5 * (a + b), 0.5 * std::hypot(a.x1 - b.x1, a.x2 - b.x2)};
}

// The circle through a, b and c, computed about a for accuracy. Three points on one line have no
// circumcircle: then the circle over the two farthest apart.
Kreisrechnung umkreis(const Vektor& a, const Vektor& b, const Vektor& c) {
    const double bx = b.x1 - a.x1, by = b.x2 - a.x2;
    const double cx = c.x1 - a.x1, cy = c.x2 - a.x2;
    const double d = 2 * (bx * cy - by * cx);
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    if (std::fabs(d) <= toleranz::relativeKollinearitaet * (b2 + c2)) {
        const double bc = (b.x1 - c.x1) * (b.x1 - c.x1) + (b.x2 - c.x2) * (b.x2 - c.x2);
        if (bc >= b2 && bc >= c2) return durchmesserKreis(b, c);
        return b2 >= c2 ? durchmesserKreis(a, b) : durchmesserKreis(a, c);
    }
    const double ux = (cy * b2 - by * c2) / d;
    const double uy = (bx * c2 - cx * b2) / d;
    return {Vektor(a.x1 + ux, a.x2 + uy), std::hypot(ux, uy)};
}

// The order of the search: a secret drawn once per process, so that no input can be made to put every
// position outside the circle of those before it (the search would then take cubic time); what the
// search finds does not depend on it.
std::uint64_t geheimeSaat() {
    static const std::uint64_t saat = [] {
        std::random_device quelle;
        return (static_cast<std::uint64_t>(quelle()) << 32) ^ quelle();
    }();
    return saat;
}

// splitmix64.
std::uint64_t naechsteZufallszahl(std::uint64_t& zustand) {
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

bool vorher(const Vektor& a, const Vektor& b) { return a.x1 < b.x1 || (a.x1 == b.x1 && a.x2 < b.x2); }

// The smallest circle of at most three positions, given in ascending order: the result depends on the
// positions alone.
Kreisrechnung kreisWeniger(const std::vector<Vektor>& s) {
    if (s.size() == 1) return {s[0], 0};
    if (s.size() == 2) return durchmesserKreis(s[0], s[1]);
    return umkreis(s[0], s[1], s[2]);
}

// Counts the positions a search tests and charges them as it goes: false once the line may not go on.
class Kreistests {
public:
    bool weiter() {
        if (++getestet_ < kreistestsJeEinheit * 1024) return true;
        getestet_ = 0;
        return weiterArbeiten(1024);
    }

private:
    long long getestet_ = 0;
};

}  // namespace

Kreisdaten kleinsterKreis(const std::vector<Vektor>& orte) {
    if (orte.empty()) return {};
    double betrag = 0;
    for (const Vektor& v : orte) {
        if (!std::isfinite(v.x1) || !std::isfinite(v.x2)) return {};
        betrag = std::max({betrag, std::fabs(v.x1), std::fabs(v.x2)});
    }
    // The search compares squared distances: far positions are divided by a power of two first, so that
    // none of them overflows (beyond 1e154 every one would, and every position would count as inside),
    // and tiny ones multiplied, so that none underflows. The circle found is multiplied back.
    // Between 2^-250 and 2^250 neither happens: the cube of the largest size and of the rounding of the
    // smallest difference stay normal numbers, and multiplying by a power of two changes no digit of the
    // result, so the positions are taken as they are.
    int e = massstab({betrag});
    if (e >= -250 && e <= 250) e = 0;
    betrag = malZweiHoch(betrag, -e);
    // Welzl's algorithm in its iterative form, in an order drawn at random: its expected time is linear
    // for every input. Each position tested is charged, so that a search the budget does not allow stops.
    std::vector<Vektor> p;
    if (e == 0) {
        p = orte;
    } else {
        p.reserve(orte.size());
        for (const Vektor& v : orte) p.push_back(skaliert(v, -e));
    }
    // Fewer than 2^32 positions: the store never holds that many.
    std::uint64_t zustand = geheimeSaat();
    for (std::size_t i = p.size(); i > 1; --i) {
        // The bound by multiplying instead of dividing.
        const auto j = static_cast<std::size_t>(((naechsteZufallszahl(zustand) >> 32) * static_cast<std::uint64_t>(i)) >> 32);
        std::swap(p[i - 1], p[j]);
    }
    // The positions carry the rounding of their coordinates, and a distance from the centre that of the
    // difference it is taken of: so much outside is inside, however far from the origin the points lie.
    const double grund = toleranz::enthaltenRundungen * std::numeric_limits<double>::epsilon() * betrag;
    Kreisrechnung k{p[0], 0};
    double grenze2 = 0;  // the squared radius with its tolerance
    // The positions the circle was last made of.
    std::vector<Vektor> stuetze{p[0]};
    auto setze = [&](const Kreisrechnung& neu) {
        k = neu;
        const double g = k.r + relativeEnthaltenheit * k.r + grund;
        grenze2 = g * g;
    };
    setze(k);
    auto abstand2 = [&](const Vektor& v) { return (v.x1 - k.m.x1) * (v.x1 - k.m.x1) + (v.x2 - k.m.x2) * (v.x2 - k.m.x2); };
    auto drin = [&](const Vektor& v) { return abstand2(v) <= grenze2; };
    Kreistests tests;
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (!tests.weiter()) return {};
        if (drin(p[i])) continue;
        setze({p[i], 0});
        stuetze = {p[i]};
        for (std::size_t j = 0; j < i; ++j) {
            if (!tests.weiter()) return {};
            if (drin(p[j])) continue;
            setze(durchmesserKreis(p[i], p[j]));
            stuetze = {p[i], p[j]};
            for (std::size_t l = 0; l < j; ++l) {
                if (!tests.weiter()) return {};
                if (drin(p[l])) continue;
                setze(umkreis(p[i], p[j], p[l]));
                stuetze = {p[i], p[j], p[l]};
            }
        }
    }
    // The order decides which of several positions on the circle it is made of, and the last bits of the
    // circle with them. The circle is made again of positions chosen by their places alone: those within
    // a few tolerances of the circle, in ascending order; of more than three, the first, the one farthest
    // from it and the one farthest from the middle of those two. It stands if it holds every position,
    // else the circle of the positions the search made it of, in ascending order.
    const double band = k.r - 4 * (relativeEnthaltenheit * k.r + grund);
    std::vector<Vektor> rand;
    for (const Vektor& v : p) {
        if (!tests.weiter()) return {};
        if (band <= 0 || abstand2(v) >= band * band) rand.push_back(v);
    }
    std::sort(rand.begin(), rand.end(), vorher);
    rand.erase(std::unique(rand.begin(), rand.end(), [](const Vektor& a, const Vektor& b) { return a.x1 == b.x1 && a.x2 == b.x2; }),
               rand.end());
    auto weitester = [&](const Vektor& von) {
        const Vektor* w = &rand[0];
        double d = -1;
        for (const Vektor& v : rand) {
            const double dv = (v.x1 - von.x1) * (v.x1 - von.x1) + (v.x2 - von.x2) * (v.x2 - von.x2);
            if (dv > d) {
                d = dv;
                w = &v;
            }
        }
        return *w;
    };
    if (rand.size() > 3) {
        const Vektor a = rand[0], b = weitester(a), c = weitester(0.5 * (a + b));
        rand = {a, b, c};
        std::sort(rand.begin(), rand.end(), vorher);
    }
    const Kreisrechnung gefunden = k;
    if (!rand.empty()) {
        setze(kreisWeniger(rand));
        for (const Vektor& v : p) {
            if (!tests.weiter()) return {};
            if (drin(v)) continue;
            std::sort(stuetze.begin(), stuetze.end(), vorher);
            setze(kreisWeniger(stuetze));
            break;
        }
    } else {
        setze(gefunden);
    }
    const Vektor m = skaliert(k.m, e);
    const double r = malZweiHoch(k.r, e);
    if (!std::isfinite(m.x1) || !std::isfinite(m.x2) || !std::isfinite(r)) return {};
    return {m, r, true};
}

namespace {

// Registers the centre point and the circle; false when no circle was found.
bool miniKreisEintragen(const std::string& kn, const Kreisdaten& k) {
    if (!k.gefunden) return false;
    const std::string zentrum = taufname("ZP", grafikArt::punkt);
    einpunkten(Punkt(zentrum, k.zentrum.x1, k.zentrum.x2));
    einkreisen(Kreis(taufname(kn, grafikArt::kreis), zentrum, k.radius));
    return true;
}

}  // namespace

void minimalEinhuellen(const std::string& kn, const std::string& kern) {
    const generatoren::GesammeltePunkte punkte = generatoren::gesammeltePunkte(kern);
    // A gathering stopped by the bounds of the run has left its reason.
    if (!lok) return;
    if (punkte.orte.size() < 2) {
        lok = false;
        message = "Das Objekt " + kern + " enthält nicht mindestens zwei Punkte oder ist dem Programm nicht bekannt.";
        return;
    }
    const Kreisdaten kreis = kleinsterKreis(punkte.orte);
    // A search stopped by the bounds of the run has left its reason.
    if (!lok) return;
    if (!miniKreisEintragen(kn, kreis)) {
        lok = false;
        message = "Für die Punkte aus " + kern + " lässt sich kein einhüllender Kreis berechnen.";
        return;
    }
    message = "Der minimal einhüllende Kreis der Punkte aus " + kern + " wurde konstruiert";
}

}  // namespace zw
