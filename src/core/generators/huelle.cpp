// The convex hull of the points of an object, registered as a closed polygon.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "generators/punktalgorithmen.h"
#include "generators/sammeln.h"
#include "model/records.h"
#include "model/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// Beyond this the squares of the coordinates that the hull compares would no longer be finite.
constexpr double groessteHuellenKoordinate = 1e100;
// Three corners are on one line when twice their triangle's area is below this share of the figure's
// size squared: well above the rounding of the products, well below the bend between neighbouring
// points of 100,000 on a circle.
constexpr double relativeKollinearitaet = 1e-14;
// Two directions are parallel when the sine of their angle is below this.
constexpr double parallelSinus = 1e-9;

double kreuz(const Vektor& o, const Vektor& a, const Vektor& b) {
    return (a.x1 - o.x1) * (b.x2 - o.x2) - (a.x2 - o.x2) * (b.x1 - o.x1);
}

double abstand(const Vektor& a, const Vektor& b) { return std::hypot(a.x1 - b.x1, a.x2 - b.x2); }

bool brauchbar(const Vektor& v) {
    return std::fabs(v.x1) <= groessteHuellenKoordinate && std::fabs(v.x2) <= groessteHuellenKoordinate;
}

// The collinearity tolerance for the positions named by welche: relative to the size of the figure,
// and to its distance from the origin, which bounds the rounding of the coordinates themselves.
double kollinearToleranz(const std::vector<Vektor>& orte, const std::vector<std::size_t>& welche) {
    if (welche.empty()) return 0;
    double minX = orte[welche[0]].x1, maxX = minX, minY = orte[welche[0]].x2, maxY = minY;
    for (std::size_t i : welche) {
        minX = std::min(minX, orte[i].x1);
        maxX = std::max(maxX, orte[i].x1);
        minY = std::min(minY, orte[i].x2);
        maxY = std::max(maxY, orte[i].x2);
    }
    const double groesse = std::max(maxX - minX, maxY - minY);
    const double betrag = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)});
    return relativeKollinearitaet * groesse * std::max(groesse, betrag);
}

// The positions with one entry per place: positions in the same cell of a grid of huellenGleichOrt
// count as one, the first in input order stands for them. Two positions closer than the grid width
// but in neighbouring cells both stay; the hull merges such neighbours among its corners later.
std::vector<std::size_t> eindeutige(const std::vector<Vektor>& orte) {
    const std::size_t n = orte.size();
    std::size_t kapazitaet = 16;
    while (kapazitaet < 2 * n) kapazitaet *= 2;
    std::vector<std::uint32_t> tabelle(kapazitaet, UINT32_MAX);
    std::vector<double> zx(n), zy(n);
    std::vector<std::size_t> bleibt;
    bleibt.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // + 0.0 turns a negative zero into zero, so that both land in one slot.
        zx[i] = std::round(orte[i].x1 / huellenGleichOrt) + 0.0;
        zy[i] = std::round(orte[i].x2 / huellenGleichOrt) + 0.0;
        std::uint64_t h = std::bit_cast<std::uint64_t>(zx[i]) * 0x9E3779B97F4A7C15ULL;
        h ^= std::bit_cast<std::uint64_t>(zy[i]) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
        h ^= h >> 29;
        std::size_t platz = static_cast<std::size_t>(h) & (kapazitaet - 1);
        while (true) {
            const std::uint32_t j = tabelle[platz];
            if (j == UINT32_MAX) {
                tabelle[platz] = static_cast<std::uint32_t>(i);
                bleibt.push_back(i);
                break;
            }
            if (zx[j] == zx[i] && zy[j] == zy[i]) break;
            platz = (platz + 1) & (kapazitaet - 1);
        }
    }
    return bleibt;
}

// Removes, around the closed cycle, every corner that lies within huellenGleichOrt of the corner
// before it and every corner that lies on the straight line between its neighbours.
void zyklischBereinigen(std::vector<std::size_t>& zyklus, const std::vector<Vektor>& orte, double toleranz) {
    bool geaendert = true;
    while (geaendert && zyklus.size() > 2) {
        geaendert = false;
        std::vector<std::size_t> stapel;
        stapel.reserve(zyklus.size());
        for (std::size_t c : zyklus) {
            if (!stapel.empty() && abstand(orte[stapel.back()], orte[c]) <= huellenGleichOrt) {
                geaendert = true;
                continue;
            }
            stapel.push_back(c);
            while (stapel.size() >= 3) {
                const Vektor& a = orte[stapel[stapel.size() - 3]];
                const Vektor& b = orte[stapel[stapel.size() - 2]];
                const Vektor& d = orte[stapel.back()];
                if (std::fabs(kreuz(a, b, d)) > toleranz || (a - b) * (d - b) > 0) break;
                stapel.erase(stapel.end() - 2);
                geaendert = true;
            }
        }
        // The seam: the last corner before the first, and the first between the last and the second.
        if (stapel.size() > 1 && abstand(orte[stapel.back()], orte[stapel.front()]) <= huellenGleichOrt) {
            stapel.pop_back();
            geaendert = true;
        }
        if (stapel.size() >= 3) {
            const std::size_t m = stapel.size();
            const Vektor& a = orte[stapel[m - 1]];
            const Vektor& b = orte[stapel[0]];
            const Vektor& d = orte[stapel[1]];
            if (std::fabs(kreuz(a, b, d)) <= toleranz && (a - b) * (d - b) <= 0) {
                std::rotate(stapel.begin(), stapel.begin() + 1, stapel.end());
                stapel.pop_back();
                geaendert = true;
            }
        }
        zyklus = std::move(stapel);
    }
}

// The corner the listing starts with: the farthest position from the centroid, where a tie goes to the
// second position when it is among the farthest and otherwise to the first of them.
std::size_t startpunkt(const std::vector<Vektor>& orte, const std::vector<std::size_t>& liste, const Vektor& z) {
    auto entfernung = [&](std::size_t i) {
        const double d = std::sqrt((orte[i].x1 - z.x1) * (orte[i].x1 - z.x1) + (orte[i].x2 - z.x2) * (orte[i].x2 - z.x2));
        return d < 1e-9 ? 0.0 : d;
    };
    std::size_t kandidat = liste[1];
    double best = entfernung(kandidat);
    for (std::size_t i : liste) {
        const double d = entfernung(i);
        if (d > best) {
            kandidat = i;
            best = d;
        }
    }
    return kandidat;
}

}  // namespace

std::vector<std::size_t> huellenEcken(const std::vector<Vektor>& orte) {
    for (const Vektor& v : orte)
        if (!brauchbar(v)) return {};
    const std::vector<std::size_t> liste = eindeutige(orte);
    if (liste.size() < 2) return {};
    if (liste.size() == 2) {
        if (abstand(orte[liste[0]], orte[liste[1]]) <= huellenGleichOrt) return {};
        return liste;
    }

    Vektor summe = nullvec;
    for (std::size_t i : liste) summe = summe + orte[i];
    const double toleranz = kollinearToleranz(orte, liste);
    const Vektor z = (1.0 / static_cast<double>(liste.size())) * summe;

    // Andrew's monotone chain: the lower and then the upper side, each turning left throughout.
    std::vector<std::size_t> sortiert = liste;
    std::sort(sortiert.begin(), sortiert.end(), [&](std::size_t a, std::size_t b) {
        return orte[a].x1 < orte[b].x1 || (orte[a].x1 == orte[b].x1 && orte[a].x2 < orte[b].x2);
    });
    std::vector<std::size_t> h(2 * sortiert.size());
    std::size_t k = 0;
    for (std::size_t i : sortiert) {
        while (k >= 2 && kreuz(orte[h[k - 2]], orte[h[k - 1]], orte[i]) <= toleranz) --k;
        h[k++] = i;
    }
    for (std::size_t j = sortiert.size() - 1, unten = k + 1; j-- > 0;) {
        const std::size_t i = sortiert[j];
        while (k >= unten && kreuz(orte[h[k - 2]], orte[h[k - 1]], orte[i]) <= toleranz) --k;
        h[k++] = i;
    }
    h.resize(k - 1);  // the last entry repeats the first
    zyklischBereinigen(h, orte, toleranz);
    if (h.size() < 2) return {};

    const std::size_t f = startpunkt(orte, liste, z);
    auto pos = std::find(h.begin(), h.end(), f);
    if (pos == h.end()) {
        // The start was merged into a neighbouring corner: the farthest corner stands in for it.
        pos = h.begin();
        for (auto it = h.begin(); it != h.end(); ++it)
            if (abstand(orte[*it], z) > abstand(orte[*pos], z)) pos = it;
    }
    std::rotate(h.begin(), pos, h.end());
    if (h.size() == 2) return h;

    // Does the ray from the centroid through the point a right angle clockwise along the tangent at
    // the start meet the line of the side that leaves the start counterclockwise? If not, that side
    // turns inward steeply and the listing begins one corner earlier.
    const Vektor& fv = orte[h[0]];
    const Vektor d = fv - z;
    const Vektor r = fv + Vektor(d.x2, -d.x1);
    const Vektor u = r - z;
    const Vektor e = orte[h[1]] - fv;
    const double quer = u.x1 * e.x2 - u.x2 * e.x1;
    bool frueher = true;
    if (std::fabs(quer) > parallelSinus * u.norm() * e.norm()) {
        const Vektor fz = fv - z;
        const double s = (fz.x1 * e.x2 - fz.x2 * e.x1) / quer;
        frueher = s < 0;
    }
    if (frueher) std::rotate(h.begin(), h.end() - 1, h.end());
    return h;
}

std::vector<std::string> genHuellenPolygon(const std::vector<std::string>& punktNamenfeld) {
    std::vector<Vektor> orte;
    std::vector<const std::string*> namen;
    for (const std::string& n : punktNamenfeld) {
        auto p = punktListe.find(n);
        if (p == punktListe.end()) continue;
        orte.push_back(p->second.ortsvektor());
        namen.push_back(&p->first);
    }
    std::vector<std::string> ecken;
    for (std::size_t i : huellenEcken(orte)) ecken.push_back(*namen[i]);
    if (!ecken.empty()) ecken.push_back(ecken.front());
    return ecken;
}

Polygon huelleVereinfachen(const Polygon& p) {
    const std::vector<std::string>& e = p.ecken;
    const bool geschlossen = e.size() >= 2 && e.front() == e.back();
    // Corners that are no registered points cannot be tested and stay.
    std::vector<Vektor> orte;
    std::vector<bool> bekannt;
    for (const std::string& n : e) {
        auto q = punktListe.find(n);
        bekannt.push_back(q != punktListe.end());
        orte.push_back(q != punktListe.end() ? q->second.ortsvektor() : nullvec);
    }
    std::vector<std::size_t> getestet;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (bekannt[i]) getestet.push_back(i);
    const double toleranz = kollinearToleranz(orte, getestet);
    // A corner goes when it lies on the straight way from its neighbour before to its neighbour
    // after; a corner where the outline turns back stays, since leaving it out would change the figure.
    auto gerade = [&](std::size_t a, std::size_t b, std::size_t c) {
        if (!bekannt[a] || !bekannt[b] || !bekannt[c]) return false;
        return std::fabs(kreuz(orte[a], orte[b], orte[c])) <= toleranz && (orte[a] - orte[b]) * (orte[c] - orte[b]) <= 0;
    };
    const std::size_t n = geschlossen ? e.size() - 1 : e.size();
    std::vector<std::size_t> stapel;
    for (std::size_t i = 0; i < n; ++i) {
        stapel.push_back(i);
        while (stapel.size() >= 3 && gerade(stapel[stapel.size() - 3], stapel[stapel.size() - 2], stapel.back()))
            stapel.erase(stapel.end() - 2);
    }
    if (geschlossen) {
        bool geaendert = true;
        while (geaendert && stapel.size() >= 3) {
            geaendert = false;
            const std::size_t m = stapel.size();
            if (gerade(stapel[m - 2], stapel[m - 1], stapel[0])) {
                stapel.pop_back();
                geaendert = true;
            } else if (gerade(stapel[m - 1], stapel[0], stapel[1])) {
                stapel.erase(stapel.begin());
                geaendert = true;
            }
        }
    }
    Polygon ergebnis = p;
    ergebnis.ecken.clear();
    for (std::size_t i : stapel) ergebnis.ecken.push_back(e[i]);
    if (geschlossen && !ergebnis.ecken.empty()) ergebnis.ecken.push_back(ergebnis.ecken.front());
    return ergebnis;
}

void polygonGlaetten(const std::string& pn) {
    if (!istPolygon(pn)) return;
    auto p = polygonListe.find(pn);
    if (p == polygonListe.end()) return;
    einpolygonen(huelleVereinfachen(p->second));
}

std::optional<Vektor> hoehenSchnittpunktVektorXX(const std::string& apn, const std::string& bpn,
                                                 const std::string& cpn) {
    auto pa = punktListe.find(apn);
    auto pb = punktListe.find(bpn);
    auto pc = punktListe.find(cpn);
    if (pa == punktListe.end() || pb == punktListe.end() || pc == punktListe.end()) return std::nullopt;
    const Vektor a = pa->second.ortsvektor(), b = pb->second.ortsvektor(), c = pc->second.ortsvektor();
    const double d = (a.x2 - b.x2) * (a.x1 - c.x1) - (b.x1 - a.x1) * (c.x2 - a.x2);
    // Collinear corners have no orthocentre.
    if (std::fabs(d) < 1e-12 * std::max(1.0, (b - a).norm() * (c - a).norm())) return std::nullopt;
    const double e = (b - c) * (a - c);
    return c + (e / d) * Vektor(a.x2 - b.x2, b.x1 - a.x1);
}

Vektor punktPos(double x, const std::string& obn) {
    if (istKreis(obn)) {
        auto k = kreisListe.find(obn);
        auto m = k != kreisListe.end() ? punktListe.find(k->second.zentrum) : punktListe.end();
        if (m == punktListe.end() || !(k->second.radius > 1e-5)) return nullvec;
        const double w = 2 * std::acos(-1.0) * x;
        return m->second.ortsvektor() + k->second.radius * Vektor(std::cos(w), std::sin(w));
    }
    if (istStrecke(obn)) {
        auto s = streckenListe.find(obn);
        if (s == streckenListe.end()) return nullvec;
        auto a = punktListe.find(s->second.von);
        auto b = punktListe.find(s->second.bis);
        if (a == punktListe.end() || b == punktListe.end()) return nullvec;
        const Vektor av = a->second.ortsvektor();
        return av + x * (b->second.ortsvektor() - av);
    }
    return nullvec;
}

void einhuellen(const std::string& pn, const std::string& kern) {
    message = "";
    const std::vector<generatoren::GesammelterPunkt> punkte = generatoren::gesammeltePunkte(kern);
    if (punkte.empty()) {
        lok = false;
        message = "Ohne Punkte gibt es keine Hülle.";
        return;
    }
    if (punkte.size() == 1) {
        lok = false;
        message = "Ein einziger Punkt bedarf keiner Hülle";
        return;
    }
    if (!lok) return;
    std::vector<Vektor> orte;
    orte.reserve(punkte.size());
    for (const auto& p : punkte) {
        if (!brauchbar(p.ort)) {
            lok = false;
            message = "Mit den Koordinaten der Punkte aus " + kern + " lässt sich keine Hülle berechnen.";
            return;
        }
        orte.push_back(p.ort);
    }
    const std::vector<std::size_t> ecken = huellenEcken(orte);
    if (ecken.empty()) {
        lok = false;
        message = "Die Punkte aus " + kern + " liegen alle an einer Stelle und haben keine Hülle.";
        return;
    }
    std::vector<std::string> namen;
    namen.reserve(ecken.size() + 1);
    for (std::size_t i : ecken) namen.push_back(*punkte[i].name);
    namen.push_back(namen.front());
    einpolygonen(Polygon(taufname(pn, grafikArt::polygon), std::move(namen)));
}

}  // namespace zw
