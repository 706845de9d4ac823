// The smallest circle that encloses the points of an object, with a point at its centre.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "constructions/constructions.h"
#include "generators/generators.h"
#include "generators/punktalgorithmen.h"
#include "generators/sammeln.h"
#include "kernel/massstab.h"
#include "kernel/stuetzkreis.h"
#include "model/geheimhash.h"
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

// splitmix64.
std::uint64_t naechsteZufallszahl(std::uint64_t& zustand) {
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

bool vorher(const Vektor& a, const Vektor& b) { return a.x1 < b.x1 || (a.x1 == b.x1 && a.x2 < b.x2); }
bool gleich(const Vektor& a, const Vektor& b) { return a.x1 == b.x1 && a.x2 == b.x2; }

// Charges the work of the search as it goes, asking the budget every so many tests: a test decided in
// floating point, one decided in double words and one worked out in whole numbers each at its own
// weight; false once the line may not go on.
class Kreisarbeit {
public:
    bool weiter(long long schritte = 1) {
        getestet_ += schritte;
        if (getestet_ < naechsteFrage_ && seiten.exakt < naechsteExakte_) return true;
        naechsteFrage_ = getestet_ + 1024;
        naechsteExakte_ = seiten.exakt + 64;
        return abrechnen();
    }
    // Calls schritt(i) for von ≤ i < bis, the tests charged in pieces, until it returns false; false then,
    // or once the line may not go on.
    template <class Schritt>
    bool durchgehen(std::size_t von, std::size_t bis, Schritt&& schritt) {
        for (std::size_t anfang = von; anfang < bis; anfang += 1024) {
            const std::size_t ende = std::min(bis, anfang + 1024);
            if (!weiter(static_cast<long long>(ende - anfang))) return false;
            for (std::size_t i = anfang; i < ende; ++i)
                if (!schritt(i)) return false;
        }
        return true;
    }
    bool abrechnen() {
        const long long einheiten = getestet_ / kreistestsJeEinheit + seiten.doppelwort / kreistestsDoppelwortJeEinheit +
                                    seiten.exakt * arbeitJeExaktemKreistest + seiten.wortprodukte / wortprodukteJeEinheit;
        const long long neu = einheiten - berechnet_;
        berechnet_ = einheiten;
        return weiterArbeiten(neu);
    }
    kern::Seitenarbeit seiten;
    long long getestet() const { return getestet_; }

private:
    long long getestet_ = 0, naechsteFrage_ = 1024, naechsteExakte_ = 64, berechnet_ = 0;
};

// Fisher and Yates' shuffle of p in the order the seed draws, charged as it goes; false once the line
// may not go on. Fewer than 2^32 positions: the store never holds that many.
bool mischen(std::vector<Vektor>& p, std::vector<std::uint32_t>& herkunft, std::uint64_t zustand, Kreisarbeit& arbeit) {
    for (std::size_t i = p.size(); i > 1; --i) {
        if (i % 1024 == 0 && !arbeit.weiter(1024 * kreistestsJeVertauschung)) return false;
        // The bound by multiplying instead of dividing.
        const auto j = static_cast<std::size_t>(((naechsteZufallszahl(zustand) >> 32) * static_cast<std::uint64_t>(i)) >> 32);
        std::swap(p[i - 1], p[j]);
        std::swap(herkunft[i - 1], herkunft[j]);
    }
    return arbeit.weiter(static_cast<long long>(p.size() % 1024) * kreistestsJeVertauschung);
}

}  // namespace

Kreisdaten kleinsterKreis(std::vector<Vektor> orte) {
    // The order of the search: a secret of the process, so that no input can be made for it.
    static const std::uint64_t saat = geheimerHash("Reihenfolge des kleinsten Kreises");
    return kleinsterKreis(std::move(orte), saat);
}

Kreisdaten kleinsterKreis(std::vector<Vektor> p, std::uint64_t reihenfolge) {
    if (p.empty()) return {};
    double betrag = 0;
    for (const Vektor& v : p) {
        if (!std::isfinite(v.x1) || !std::isfinite(v.x2)) return {};
        betrag = std::max({betrag, std::fabs(v.x1), std::fabs(v.x2)});
    }
    // The tests in floating point form products of four differences: far positions are divided by a
    // power of two first, so that none of them overflows, and tiny ones multiplied, so that their
    // roundings stay normal numbers. Multiplying by a power of two changes no digit, so between 2^-60
    // and 2^250 the positions are taken as they are; the circle found is multiplied back.
    int e = massstab({betrag});
    if (e >= -60 && e <= 250) e = 0;
    Kreisarbeit arbeit;
    if (e != 0)
        for (Vektor& v : p) v = skaliert(v, -e);
    // Welzl's search in its iterative form, in an order drawn from a secret of the process, so that no
    // input can be made to put every position outside the circle of those before it (the search would
    // then take cubic time): its expected time is linear for every input.
    // Each position's place in the list given, shuffled with it: the circle names the positions it was
    // made of by it.
    std::vector<std::uint32_t> herkunft(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) herkunft[i] = static_cast<std::uint32_t>(i);
    if (!mischen(p, herkunft, reihenfolge, arbeit)) return {};
    // Every test is exact, so that the answers agree with the one smallest circle of the positions
    // whatever the order: the search ends with a circle through positions of that circle.
    kern::Stuetzkreis k(p[0]);
    auto draussen = [&](const Vektor& v) { return k.seite(v, arbeit.seiten) > 0; };
    const bool fertig = arbeit.durchgehen(1, p.size(), [&](std::size_t i) {
        if (!draussen(p[i])) return true;
        k = kern::Stuetzkreis(p[i]);
        return arbeit.durchgehen(0, i, [&](std::size_t j) {
            if (!draussen(p[j])) return true;
            k = kern::Stuetzkreis(p[i], p[j]);
            return arbeit.durchgehen(0, j, [&](std::size_t l) {
                if (draussen(p[l])) k = kern::Stuetzkreis(p[i], p[j], p[l]);
                return true;
            });
        });
    });
    if (!fertig) return {};
    // Which positions of the circle the search made it of depends on the order where more than three lie
    // on it, and the last bits of the circle with them. It is made again of positions chosen by their
    // places alone among all that lie exactly on it: of two, over both; of more, through the first in
    // ascending order, the one farthest from it and the one farthest from the line of those two (the
    // first in ascending order where two are alike).
    std::vector<std::size_t> rand;
    const bool gesehen = arbeit.durchgehen(0, p.size(), [&](std::size_t i) {
        if (k.seite(p[i], arbeit.seiten) == 0) rand.push_back(i);
        return true;
    });
    if (!gesehen) return {};
    if (!arbeit.weiter(static_cast<long long>(rand.size()) * kreistestsJeRandort) || !arbeit.abrechnen()) return {};
    Kreisrechnung kreis;
    const Vektor* a = &p[rand[0]];
    for (const std::size_t i : rand)
        if (vorher(p[i], *a)) a = &p[i];
    std::array<std::size_t, 3> stuetzen{};
    int stuetzenZahl = 0;
    const auto stuetze = [&](const Vektor* v) { stuetzen[static_cast<std::size_t>(stuetzenZahl++)] = herkunft[static_cast<std::size_t>(v - p.data())]; };
    if (k.stuetzen() == 1) {
        kreis = {*a, 0};
        stuetze(a);
    } else {
        auto abstand2 = [&](const Vektor& v) { return (v.x1 - a->x1) * (v.x1 - a->x1) + (v.x2 - a->x2) * (v.x2 - a->x2); };
        const Vektor* b = a;
        double weit = -1;
        for (const std::size_t i : rand) {
            const double d = abstand2(p[i]);
            if (d > weit || (d == weit && vorher(p[i], *b))) {
                weit = d;
                b = &p[i];
            }
        }
        const Vektor* c = nullptr;
        double hoch = -1;
        for (const std::size_t i : rand) {
            const Vektor& v = p[i];
            if (gleich(v, *a) || gleich(v, *b)) continue;
            const double h = std::fabs((b->x1 - a->x1) * (v.x2 - a->x2) - (b->x2 - a->x2) * (v.x1 - a->x1));
            if (h > hoch || (h == hoch && vorher(v, *c))) {
                hoch = h;
                c = &v;
            }
        }
        if (c == nullptr) {
            kreis = durchmesserKreis(*a, *b);
            stuetze(a);
            stuetze(b);
        } else {
            std::array<const Vektor*, 3> drei{a, b, c};
            std::sort(drei.begin(), drei.end(), [](const Vektor* u, const Vektor* v) { return vorher(*u, *v); });
            kreis = umkreis(*drei[0], *drei[1], *drei[2]);
            for (const Vektor* v : drei) stuetze(v);
        }
    }
    const Vektor m = skaliert(kreis.m, e);
    const double r = malZweiHoch(kreis.r, e);
    if (!std::isfinite(m.x1) || !std::isfinite(m.x2) || !std::isfinite(r)) return {};
    return {m, r, true, stuetzen, stuetzenZahl};
}

namespace {

// The circle of the positions the search found it made of, worked out again in double-double from
// their points' values: the centre and radius of the one, the two or the three. Nothing where those
// leave the finite numbers.
std::optional<std::pair<GVektor, Genau>> genauerKreis(const Kreisdaten& k, const std::vector<const std::string*>& namen) {
    std::array<GVektor, 3> s;
    for (int i = 0; i < k.stuetzenZahl; ++i)
        s[static_cast<std::size_t>(i)] = punktListe.at(*namen[k.stuetzen[static_cast<std::size_t>(i)]]).ort();
    // Over two positions: each halved first, so that neither their sum nor their difference overflows.
    const auto ueber = [](const GVektor& u, const GVektor& v) {
        const GVektor hu = skaliert(u, -1), hv = skaliert(v, -1);
        return std::pair{hu + hv, differenz(hv, hu).norm()};
    };
    std::pair<GVektor, Genau> kreis{s[0], Genau(0.0)};
    if (k.stuetzenZahl == 2) {
        kreis = ueber(s[0], s[1]);
    } else if (k.stuetzenZahl == 3) {
        if (const auto u = umkreis(s[0], s[1], s[2])) {
            kreis = {u->mitte(), u->radius()};
        } else {
            // Three on one line, as double-double tells: the circle over the two farthest apart.
            const Genau ab = differenz(s[1], s[0]).norm(), ac = differenz(s[2], s[0]).norm(),
                        bc = differenz(s[2], s[1]).norm();
            kreis = bc >= ab && bc >= ac ? ueber(s[1], s[2]) : ab >= ac ? ueber(s[0], s[1]) : ueber(s[0], s[2]);
        }
    }
    if (!endlich(kreis.first) || !endlich(kreis.second)) return std::nullopt;
    return kreis;
}

// Registers the centre point and the circle; false when no circle was found.
bool miniKreisEintragen(const std::string& kn, const Kreisdaten& k, const std::vector<const std::string*>& namen) {
    if (!k.gefunden || k.stuetzenZahl < 1) return false;
    const auto kreis = genauerKreis(k, namen);
    if (!kreis) return false;
    const std::string zentrum = taufname("ZP", grafikArt::punkt);
    einpunkten(Punkt(zentrum, kreis->first));
    einkreisen(Kreis(taufname(kn, grafikArt::kreis), zentrum, kreis->second));
    return true;
}

}  // namespace

void minimalEinhuellen(const std::string& kn, const std::string& kern) {
    generatoren::GesammeltePunkte punkte = generatoren::gesammeltePunkte(kern);
    // A gathering stopped by the bounds of the run has left its reason.
    if (!lok) return;
    if (punkte.orte.size() < 2) {
        lok = false;
        message = "Das Objekt " + kern + " enthält nicht mindestens zwei Punkte oder ist dem Programm nicht bekannt.";
        return;
    }
    const Kreisdaten kreis = kleinsterKreis(std::move(punkte.orte));
    // A search stopped by the bounds of the run has left its reason.
    if (!lok) return;
    if (!miniKreisEintragen(kn, kreis, punkte.namen)) {
        lok = false;
        message = "Für die Punkte aus " + kern + " lässt sich kein einhüllender Kreis berechnen.";
        return;
    }
    message = "Der minimal einhüllende Kreis der Punkte aus " + kern + " wurde konstruiert";
}

}  // namespace zw
