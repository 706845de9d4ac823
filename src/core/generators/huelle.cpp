// The convex hull of the points of an object, registered as a closed polygon.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "generators/punktalgorithmen.h"
#include "generators/sammeln.h"
#include "kernel/massstab.h"
#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// Three corners are on one line when twice their triangle's area is below this share of the figure's
// size squared: well above the rounding of the products, well below the bend between neighbouring
// points of 100,000 on a circle.
using toleranz::relativeKollinearitaet;
// Two directions are parallel when the sine of their angle is below this.
using toleranz::parallelSinus;

double kreuz(const Vektor& o, const Vektor& a, const Vektor& b) {
    return (a.x1 - o.x1) * (b.x2 - o.x2) - (a.x2 - o.x2) * (b.x1 - o.x1);
}

double abstand2(const Vektor& a, const Vektor& b) {
    return (a.x1 - b.x1) * (a.x1 - b.x1) + (a.x2 - b.x2) * (a.x2 - b.x2);
}

// Within the distance nah of each other.
bool amSelbenOrt(const Vektor& a, const Vektor& b, double nah) { return abstand2(a, b) <= nah * nah; }

// The box round the positions.
struct Kasten {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The larger side: the figure's size.
    double groesse() const { return std::max(maxX - minX, maxY - minY); }
    double betrag() const { return std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)}); }
};

Kasten kastenUm(const std::vector<Vektor>& orte) {
    Kasten k{orte[0].x1, orte[0].x1, orte[0].x2, orte[0].x2};
    for (const Vektor& v : orte) {
        k.minX = std::min(k.minX, v.x1);
        k.maxX = std::max(k.maxX, v.x1);
        k.minY = std::min(k.minY, v.x2);
        k.maxY = std::max(k.maxY, v.x2);
    }
    return k;
}

// The distance within which positions are one place: the share huellenGleichOrt of the figure's size
// (the larger side of the box round the positions), and never less than the rounding of the coordinates.
double gleichOrt(const Kasten& k) {
    return toleranzFuer(huellenGleichOrt, k.groesse(), rundungVon({k.minX, k.maxX, k.minY, k.maxY}));
}

// Within this power of two of 1 the squares and products of the hull's differences, and the shares of
// the figure's size squared it compares them with, are normal numbers; beyond it the positions are worked
// at a power of two (kernel/massstab.h).
constexpr int ohneMassstab = 250;

bool brauchbar(const Vektor& v) { return std::isfinite(v.x1) && std::isfinite(v.x2); }

// Indices into the positions; the store never holds 2^32 points.
using Nr = std::uint32_t;

// The collinearity tolerance for the positions named by welche: relative to the size of the figure,
// and to its distance from the origin, which bounds the rounding of the coordinates themselves.
template <typename Index>
double kollinearToleranz(const std::vector<Vektor>& orte, const std::vector<Index>& welche) {
    if (welche.empty()) return 0;
    double minX = orte[welche[0]].x1, maxX = minX, minY = orte[welche[0]].x2, maxY = minY;
    for (Index i : welche) {
        minX = std::min(minX, orte[i].x1);
        maxX = std::max(maxX, orte[i].x1);
        minY = std::min(minY, orte[i].x2);
        maxY = std::max(maxY, orte[i].x2);
    }
    const double groesse = std::max(maxX - minX, maxY - minY);
    const double betrag = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)});
    return relativeKollinearitaet * groesse * std::max(groesse, betrag);
}

// The positions, each but where it lies within nah of the last one kept before it in input order: runs of
// one place in a row (the corners of a closed polygon, points named one after another at one place) are
// one entry. Equal positions apart from each other stay; they lie side by side in the hull's sorted order,
// where the hull keeps the first of them (ecken()), and positions within nah of each other that are not
// equal are merged among the hull's corners (zyklischBereinigen()). No table keyed by the places: a figure
// could be typed whose places all land in one run of its slots.
std::vector<Nr> ohneFolgendeDoppelte(const std::vector<Vektor>& orte, double nah) {
    std::vector<Nr> bleibt;
    bleibt.reserve(orte.size());
    for (std::size_t i = 0; i < orte.size(); ++i)
        if (bleibt.empty() || !amSelbenOrt(orte[bleibt.back()], orte[i], nah)) bleibt.push_back(static_cast<Nr>(i));
    return bleibt;
}

// The extreme positions in eight directions, in the order of the directions, so counterclockwise
// round the positions; empty when they span no area. They are corners or lie on sides themselves, so a
// position well inside their octagon is no corner: for points spread over an area this leaves few to
// sort, for points on a convex curve it leaves them all.
std::vector<Nr> achteck(const std::vector<Vektor>& orte, const std::vector<Nr>& liste) {
    // How far a position reaches in the directions (0, −1), (1, −1), (1, 0), (1, 1), (0, 1), (−1, 1),
    // (−1, 0) and (−1, −1): sums and differences of its coordinates, without products.
    auto weite = [&](Nr i, double (&w)[8]) {
        const double x = orte[i].x1, y = orte[i].x2;
        const double summe = x + y, differenz = x - y;
        w[0] = -y;
        w[1] = differenz;
        w[2] = x;
        w[3] = summe;
        w[4] = y;
        w[5] = -differenz;
        w[6] = -x;
        w[7] = -summe;
    };
    Nr extrem[8];
    double best[8];
    weite(liste[0], best);
    for (Nr& e : extrem) e = liste[0];
    for (Nr i : liste) {
        double w[8];
        weite(i, w);
        for (int r = 0; r < 8; ++r) {
            if (w[r] > best[r]) {
                best[r] = w[r];
                extrem[r] = i;
            }
        }
    }
    std::vector<Nr> ecken;
    for (Nr e : extrem)
        if (ecken.empty() || ecken.back() != e) ecken.push_back(e);
    while (ecken.size() > 1 && ecken.back() == ecken.front()) ecken.pop_back();
    if (ecken.size() < 3) ecken.clear();
    return ecken;
}

bool weitInnen(const std::vector<Vektor>& orte, const std::vector<Nr>& ecken, const Vektor& p, double toleranz) {
    if (ecken.empty()) return false;
    // Each side from the corner before to the next, the closing side first.
    const Vektor* vorige = &orte[ecken.back()];
    for (Nr e : ecken) {
        const Vektor& naechste = orte[e];
        if (kreuz(*vorige, naechste, p) <= toleranz) return false;
        vorige = &naechste;
    }
    return true;
}

// Removes, around the closed cycle, every corner that lies within nah of the corner before it and every
// corner that lies on the straight way between its neighbours.
void zyklischBereinigen(std::vector<std::size_t>& z, const std::vector<Vektor>& orte, double toleranz, double nah) {
    auto gerade = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vektor &pa = orte[a], &pb = orte[b], &pc = orte[c];
        return std::fabs(kreuz(pa, pb, pc)) <= toleranz && (pa - pb) * (pc - pb) <= 0;
    };
    bool geaendert = true;
    while (geaendert && z.size() > 2) {
        geaendert = false;
        // z[0, w) is the cleaned part; it never overtakes the reading position.
        std::size_t w = 0;
        for (std::size_t r = 0; r < z.size(); ++r) {
            const std::size_t c = z[r];
            if (w > 0 && amSelbenOrt(orte[z[w - 1]], orte[c], nah)) {
                geaendert = true;
                continue;
            }
            z[w++] = c;
            while (w >= 3 && gerade(z[w - 3], z[w - 2], z[w - 1])) {
                z[w - 2] = z[w - 1];
                --w;
                geaendert = true;
            }
        }
        z.resize(w);
        // The seam: the last corner before the first, and the first between the last and the second.
        if (z.size() > 1 && amSelbenOrt(orte[z.back()], orte[z.front()], nah)) {
            z.pop_back();
            geaendert = true;
        }
        if (z.size() >= 3 && gerade(z.back(), z[0], z[1])) {
            z.erase(z.begin());
            geaendert = true;
        }
    }
}

// The corner the listing starts with: the farthest position from the centroid, where a tie goes to the
// second position when it is among the farthest and otherwise to the first of them. A position within
// nah of the centroid is one place with it, at distance 0. The positions are at a scale whose squares
// are finite.
std::size_t startpunkt(const std::vector<Vektor>& orte, const std::vector<Nr>& liste, const Vektor& z, double nah) {
    auto entfernung = [&](std::size_t i) {
        const double dx = orte[i].x1 - z.x1;
        const double dy = orte[i].x2 - z.x2;
        const double d = std::sqrt(dx * dx + dy * dy);
        return d > nah ? d : 0.0;
    };
    std::size_t kandidat = liste[1];
    double best = entfernung(kandidat);
    for (Nr i : liste) {
        const double d = entfernung(i);
        if (d > best) {
            kandidat = i;
            best = d;
        }
    }
    return kandidat;
}

}  // namespace

namespace {

// The hull's corners, as huellenEcken gives them, of positions whose squares and products are normal
// numbers; positions within nah of each other are one place.
std::vector<std::size_t> ecken(const std::vector<Vektor>& orte, double nah) {
    const std::vector<Nr> liste = ohneFolgendeDoppelte(orte, nah);
    if (liste.size() < 2) return {};
    if (liste.size() == 2) {
        if (amSelbenOrt(orte[liste[0]], orte[liste[1]], nah)) return {};
        return {liste[0], liste[1]};
    }

    Vektor summe = nullvec;
    for (Nr i : liste) summe = summe + orte[i];
    const double toleranz = kollinearToleranz(orte, liste);
    const Vektor z = (1.0 / static_cast<double>(liste.size())) * summe;

    // Andrew's monotone chain: the lower and then the upper side, each turning left throughout. The
    // positions are sorted as copies, which keeps the comparisons in one block of memory.
    struct Eintrag {
        double x, y;
        Nr i;
    };
    const std::vector<Nr> ecken8 = achteck(orte, liste);
    std::vector<Eintrag> sortiert;
    sortiert.reserve(liste.size());
    for (Nr i : liste)
        if (!weitInnen(orte, ecken8, orte[i], toleranz)) sortiert.push_back({orte[i].x1, orte[i].x2, i});
    // Equal positions lie side by side, the first in input order first; only it stays.
    std::sort(sortiert.begin(), sortiert.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.i < b.i)));
    });
    sortiert.erase(std::unique(sortiert.begin(), sortiert.end(),
                               [](const Eintrag& a, const Eintrag& b) { return a.x == b.x && a.y == b.y; }),
                   sortiert.end());
    auto links = [&](Nr o, Nr a, Nr b) {
        const Eintrag &po = sortiert[o], &pa = sortiert[a], &pb = sortiert[b];
        return (pa.x - po.x) * (pb.y - po.y) - (pa.y - po.y) * (pb.x - po.x) > toleranz;
    };
    std::vector<Nr> kette;
    kette.reserve(sortiert.size() + 1);
    for (Nr j = 0; j < sortiert.size(); ++j) {
        while (kette.size() >= 2 && !links(kette[kette.size() - 2], kette.back(), j)) kette.pop_back();
        kette.push_back(j);
    }
    const std::size_t unten = kette.size() + 1;
    for (Nr j = static_cast<Nr>(sortiert.size() - 1); j-- > 0;) {
        while (kette.size() >= unten && !links(kette[kette.size() - 2], kette.back(), j)) kette.pop_back();
        kette.push_back(j);
    }
    // The last entry repeats the first.
    std::vector<std::size_t> h(kette.size() - 1);
    for (std::size_t j = 0; j < h.size(); ++j) h[j] = sortiert[kette[j]].i;
    zyklischBereinigen(h, orte, toleranz, nah);
    if (h.size() < 2) return {};

    const std::size_t f = startpunkt(orte, liste, z, nah);
    auto pos = std::find(h.begin(), h.end(), f);
    if (pos == h.end()) {
        // The start was merged into a neighbouring corner: the farthest corner stands in for it.
        pos = h.begin();
        for (auto it = h.begin(); it != h.end(); ++it)
            if (abstand2(orte[*it], z) > abstand2(orte[*pos], z)) pos = it;
    }
    std::rotate(h.begin(), pos, h.end());
    if (h.size() == 2) return h;

    // The listing begins one corner earlier when the side leaving the start counterclockwise turns
    // inward by 45 degrees or more: when the line of that side misses the ray from the centroid z
    // through r, the point as far from the start along the clockwise tangent as the start is from z.
    const Vektor& fv = orte[h[0]];
    const Vektor d = fv - z;
    const Vektor r = fv + Vektor(d.x2, -d.x1);
    const Vektor u = r - z;
    const Vektor e = orte[h[1]] - fv;
    const double quer = u.x1 * e.x2 - u.x2 * e.x1;
    bool frueher = true;
    if (std::fabs(quer) > parallelSinus * u.norm() * e.norm()) {
        // The crossing lies at z + s·u.
        const double s = (d.x1 * e.x2 - d.x2 * e.x1) / quer;
        frueher = s < 0;
    }
    if (frueher) std::rotate(h.begin(), h.end() - 1, h.end());
    return h;
}

}  // namespace

std::vector<std::size_t> huellenEcken(const std::vector<Vektor>& orte) {
    if (orte.empty()) return {};
    for (const Vektor& v : orte)
        if (!brauchbar(v)) return {};
    const Kasten k = kastenUm(orte);
    // A far or tiny figure is worked at a power of two, which changes no digit and no decision: every
    // closeness the hull judges is a share of its size or the rounding of its coordinates.
    const int e = massstab({k.betrag()});
    if (e >= -ohneMassstab && e <= ohneMassstab) return ecken(orte, gleichOrt(k));
    std::vector<Vektor> skaliertOrte;
    skaliertOrte.reserve(orte.size());
    for (const Vektor& v : orte) skaliertOrte.push_back(skaliert(v, -e));
    const Kasten ks{malZweiHoch(k.minX, -e), malZweiHoch(k.maxX, -e), malZweiHoch(k.minY, -e), malZweiHoch(k.maxY, -e)};
    return ecken(skaliertOrte, gleichOrt(ks));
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
    double betrag = 0;
    for (const std::string& n : e) {
        auto q = punktListe.find(n);
        bekannt.push_back(q != punktListe.end());
        orte.push_back(q != punktListe.end() ? q->second.ortsvektor() : nullvec);
        betrag = std::max({betrag, std::fabs(orte.back().x1), std::fabs(orte.back().x2)});
    }
    // At a power of two near the largest coordinate, as the hull itself: the cross and dot products of
    // the corners' differences and the tolerance, a share of the size squared, all vanished for corners
    // of 1e-162, where every corner went, and overflowed for corners of 1e155, where none did.
    const int stufe = massstab({betrag});
    for (Vektor& v : orte) v = skaliert(v, -stufe);
    std::vector<std::size_t> getestet;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (bekannt[i]) getestet.push_back(i);
    const double toleranz = kollinearToleranz(orte, getestet);
    // A corner goes when it lies on the straight way from its neighbour before to its neighbour
    // after; a corner where the outline turns back stays, since leaving it out would change the figure.
    // Whether it turns back is read from the signs of the two legs: corners 1e-200 apart beside a side of
    // 1 have a dot product below the smallest number even at this scale.
    auto gerade = [&](std::size_t a, std::size_t b, std::size_t c) {
        if (!bekannt[a] || !bekannt[b] || !bekannt[c]) return false;
        return std::fabs(kreuz(orte[a], orte[b], orte[c])) <= toleranz &&
               skalarVorzeichen(orte[a] - orte[b], orte[c] - orte[b]) <= 0;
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
    const Vektor a0 = pa->second.ortsvektor(), b0 = pb->second.ortsvektor(), c0 = pc->second.ortsvektor();
    // At a power of two near the largest coordinate: the products of the corners' differences vanished
    // for corners of 1e-162, where the test below let collinear corners through, and overflowed for
    // corners of 1e155.
    const int m = massstab({a0.x1, a0.x2, b0.x1, b0.x2, c0.x1, c0.x2});
    const Vektor a = skaliert(a0, -m), b = skaliert(b0, -m), c = skaliert(c0, -m);
    const double d = (a.x2 - b.x2) * (a.x1 - c.x1) - (b.x1 - a.x1) * (c.x2 - a.x2);
    // Collinear corners have no orthocentre.
    if (std::fabs(d) < toleranz::hoehenschnittKollinear * (b - a).norm() * (c - a).norm()) return std::nullopt;
    const double e = (b - c) * (a - c);
    return skaliert(c + (e / d) * Vektor(a.x2 - b.x2, b.x1 - a.x1), m);
}

Vektor punktPos(double x, const std::string& obn) {
    if (istKreis(obn)) {
        auto k = kreisListe.find(obn);
        auto m = k != kreisListe.end() ? punktListe.find(k->second.zentrum) : punktListe.end();
        // A radius that the centre's figure counts as no length gives no circle.
        if (m == punktListe.end() || radiusOhneLaenge(k->second, m->second))
            return nullvec;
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
    const generatoren::GesammeltePunkte punkte = generatoren::gesammeltePunkte(kern);
    // A gathering stopped by the bounds of the run has left its reason.
    if (!lok) return;
    if (punkte.orte.empty()) {
        lok = false;
        message = "Ohne Punkte gibt es keine Hülle.";
        return;
    }
    if (punkte.orte.size() == 1) {
        lok = false;
        message = "Ein einziger Punkt bedarf keiner Hülle";
        return;
    }
    // The hull is worked out on all positions at once: its work is charged before it starts.
    if (!weiterArbeiten(arbeitJeHuellenpunkt * static_cast<long long>(punkte.orte.size()))) return;
    // The store holds finite positions only; one that is not has no place in a hull.
    for (const Vektor& v : punkte.orte) {
        if (!brauchbar(v)) {
            lok = false;
            message = "Mit den Koordinaten der Punkte aus " + kern + " lässt sich keine Hülle berechnen.";
            return;
        }
    }
    const std::vector<std::size_t> ecken = huellenEcken(punkte.orte);
    if (ecken.empty()) {
        lok = false;
        message = "Die Punkte aus " + kern + " liegen alle an einer Stelle und haben keine Hülle.";
        return;
    }
    std::vector<std::string> namen;
    namen.reserve(ecken.size() + 1);
    for (std::size_t i : ecken) namen.push_back(*punkte.namen[i]);
    namen.push_back(namen.front());
    einpolygonen(Polygon(taufname(pn, grafikArt::polygon), std::move(namen)));
}

}  // namespace zw
