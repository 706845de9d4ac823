// The smallest circle that encloses the points of an object, with a point at its centre.
#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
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
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// splitmix64.
std::uint64_t naechsteZufallszahl(std::uint64_t& zustand) {
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Charges the work of the search as it goes, asking the budget every so many tests: a test decided in
// floating point, one worked out in whole numbers of four words, one decided in double words and one
// worked out in whole numbers of as many words as it needs each at its own weight; false once the line
// may not go on.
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
        const long long einheiten = getestet_ / kreistestsJeEinheit + (seiten.ganzzahlig - seiten.kleineTerme) +
                                    seiten.kleineTerme / kreistestsKleineTermeJeEinheit +
                                    seiten.doppelwort / kreistestsDoppelwortJeEinheit + seiten.exakt * arbeitJeExaktemKreistest +
                                    seiten.wortprodukte / wortprodukteJeEinheit;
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
    Vektor* const q = p.data();
    std::uint32_t* const h = herkunft.data();
    for (std::size_t i = p.size(); i > 1;) {
        // Charged in pieces of at most 1024 positions.
        const std::size_t bis = i > 1025 ? i - 1024 : 1;
        if (!arbeit.weiter(static_cast<long long>(i - bis) * kreistestsJeVertauschung)) return false;
        for (; i > bis; --i) {
            // The bound by multiplying instead of dividing.
            const auto j = static_cast<std::size_t>(((naechsteZufallszahl(zustand) >> 32) * static_cast<std::uint64_t>(i)) >> 32);
            std::swap(q[i - 1], q[j]);
            std::swap(h[i - 1], h[j]);
        }
    }
    return true;
}

}  // namespace

Kreisdaten kleinsterKreis(std::vector<Vektor> orte) {
    // The order of the search: a secret of the process, so that no input can be made for it.
    static const std::uint64_t saat = geheimerHash("Reihenfolge des kleinsten Kreises");
    return kleinsterKreis(std::move(orte), saat);
}

Kreisdaten kleinsterKreis(std::vector<Vektor> p, std::uint64_t reihenfolge) {
    if (p.empty()) return {};
    // The largest magnitude by the bits of the magnitudes, which order finite doubles as their values do;
    // an infinite coordinate or one that is no number has all bits of the exponent set, and more than any.
    constexpr std::uint64_t ohneVorzeichen = ~(std::uint64_t{1} << 63), unendlich = std::uint64_t{0x7ff} << 52;
    std::uint64_t groesste = 0;
    for (const Vektor& v : p)
        groesste = std::max({groesste, std::bit_cast<std::uint64_t>(v.x1) & ohneVorzeichen, std::bit_cast<std::uint64_t>(v.x2) & ohneVorzeichen});
    if (groesste >= unendlich) return {};
    const double betrag = std::bit_cast<double>(groesste);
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
    // Each position's place in the list given, shuffled with it: the circle names the positions it is
    // made of by it.
    std::vector<std::uint32_t> herkunft(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) herkunft[i] = static_cast<std::uint32_t>(i);
    if (!mischen(p, herkunft, reihenfolge, arbeit)) return {};
    // Every test is exact, so that the answers agree with the one smallest circle of the positions
    // whatever the order: the search ends with a circle through positions of that circle.
    const Vektor* const q = p.data();
    kern::Stuetzkreis k(q[0]);
    kern::Seitenarbeit& seiten = arbeit.seiten;
    const bool fertig = arbeit.durchgehen(1, p.size(), [&](std::size_t i) {
        if (!k.draussen(q[i], seiten)) return true;
        k = kern::Stuetzkreis(q[i]);
        return arbeit.durchgehen(0, i, [&](std::size_t j) {
            if (!k.draussen(q[j], seiten)) return true;
            k = kern::Stuetzkreis(q[i], q[j]);
            return arbeit.durchgehen(0, j, [&](std::size_t l) {
                if (k.draussen(q[l], seiten)) k = kern::Stuetzkreis(q[i], q[j], q[l]);
                return true;
            });
        });
    });
    if (!fertig) return {};
    // Which positions of the circle the search made it of depends on the order where more than three lie
    // on it. Its exact centre and radius do not: each is rounded to the nearest double, the same whichever
    // positions it rests on.
    const kern::Stuetzkreis::Gerundet kreis = k.gerundet(seiten);
    // The positions it is made of are chosen again by their places alone among all that lie exactly on
    // it: of two, both; of more, the first in ascending order, the one farthest from it and the one
    // farthest from the line of those two (the first in ascending order where two are alike). A caller
    // that works the circle out again from the values the positions stand for gets the same circle
    // whatever the order.
    std::vector<std::size_t> rand;
    if (!arbeit.durchgehen(0, p.size(), [&](std::size_t i) {
            if (k.seiteGerundet(q[i]) == 0 && (k.stuetzt(q[i]) || k.seite(q[i], seiten) == 0)) rand.push_back(i);
            return true;
        }))
        return {};
    // The positions the circle rests on lie on it; the floating point never places one off it.
    if (rand.empty()) return {};
    // The choice walks those on the circle three times, each step about a test in floating point.
    if (!arbeit.weiter(3 * static_cast<long long>(rand.size())) || !arbeit.abrechnen()) return {};
    const auto vorher = [&](std::size_t u, std::size_t v) {
        if (q[u].x1 != q[v].x1) return q[u].x1 < q[v].x1;
        if (q[u].x2 != q[v].x2) return q[u].x2 < q[v].x2;
        return herkunft[u] < herkunft[v];
    };
    Kreisdaten ergebnis;
    const auto stuetze = [&](std::size_t i) {
        ergebnis.stuetzen[static_cast<std::size_t>(ergebnis.stuetzenZahl++)] = herkunft[i];
    };
    std::size_t a = rand.front();
    for (const std::size_t i : rand)
        if (vorher(i, a)) a = i;
    if (k.stuetzen() == 1) {
        stuetze(a);
    } else {
        const auto abstand2 = [&](std::size_t i) {
            const double dx = q[i].x1 - q[a].x1, dy = q[i].x2 - q[a].x2;
            return dx * dx + dy * dy;
        };
        std::size_t b = a;
        double weit = -1;
        for (const std::size_t i : rand)
            if (const double d = abstand2(i); d > weit || (d == weit && vorher(i, b))) {
                weit = d;
                b = i;
            }
        std::size_t c = a;
        double hoch = -1;
        for (const std::size_t i : rand) {
            if ((q[i].x1 == q[a].x1 && q[i].x2 == q[a].x2) || (q[i].x1 == q[b].x1 && q[i].x2 == q[b].x2)) continue;
            const double h = std::fabs((q[b].x1 - q[a].x1) * (q[i].x2 - q[a].x2) - (q[b].x2 - q[a].x2) * (q[i].x1 - q[a].x1));
            if (h > hoch || (h == hoch && vorher(i, c))) {
                hoch = h;
                c = i;
            }
        }
        std::array<std::size_t, 3> drei{a, b, c};
        const std::size_t n = c == a ? 2 : 3;
        std::sort(drei.begin(), drei.begin() + static_cast<std::ptrdiff_t>(n), [&](std::size_t u, std::size_t v) { return herkunft[u] < herkunft[v]; });
        for (std::size_t s = 0; s < n; ++s) stuetze(drei[s]);
    }
    const Vektor m = skaliert(kreis.zentrum, e);
    const double r = malZweiHoch(kreis.radius, e);
    if (!std::isfinite(m.x1) || !std::isfinite(m.x2) || !std::isfinite(r)) return {};
    ergebnis.zentrum = m;
    ergebnis.radius = r;
    ergebnis.gefunden = true;
    return ergebnis;
}

namespace {

// hoch + tief − o, rounded to a double.
double relativ(double hoch, double tief, double o) {
    const double s = hoch - o, z = s - hoch, fehler = (hoch - (s - z)) + (-o - z);
    return s + (fehler + tief);
}

// The circle of the positions the search made it of, worked out again from their points' values in
// double-double about o: the one, the circle over the two or the circle through the three. Nothing
// where it leaves the finite numbers.
std::optional<std::pair<GVektor, Genau>> genauerKreis(const Kreisdaten& k, const std::vector<const Punkt*>& saetze,
                                                      const GVektor& o) {
    std::array<GVektor, 3> s;
    for (int i = 0; i < k.stuetzenZahl; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        s[n] = differenz(saetze[k.stuetzen[n]]->ort(), o);
    }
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
            const Genau ab = differenz(s[1], s[0]).norm(), ac = differenz(s[2], s[0]).norm(), bc = differenz(s[2], s[1]).norm();
            kreis = bc >= ab && bc >= ac ? ueber(s[1], s[2]) : ab >= ac ? ueber(s[0], s[1]) : ueber(s[0], s[2]);
        }
    }
    kreis.first = kreis.first + o;
    if (!endlich(kreis.first.x1) || !endlich(kreis.first.x2) || !endlich(kreis.second)) return std::nullopt;
    return kreis;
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
    // The search decides on doubles: of the positions taken from the first one's, so that a figure far
    // from the origin is searched at the precision of its own size, not of its distance. Only where the
    // way from it leaves the finite numbers are the positions taken as they are.
    const std::vector<const Punkt*>& saetze = punkte.saetze;
    double ox = saetze.front()->x, oy = saetze.front()->y;
    bool endlicheWege = true;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const Punkt& p = *saetze[i];
        punkte.orte[i] = Vektor(relativ(p.x, p.xs, ox), relativ(p.y, p.ys, oy));
        endlicheWege = endlicheWege && std::isfinite(punkte.orte[i].x1) && std::isfinite(punkte.orte[i].x2);
    }
    if (!endlicheWege) {
        ox = oy = 0;
        for (std::size_t i = 0; i < saetze.size(); ++i) punkte.orte[i] = saetze[i]->ortsvektor();
    }
    const Kreisdaten gefunden = kleinsterKreis(std::move(punkte.orte));
    // A search stopped by the bounds of the run has left its reason.
    if (!lok) return;
    const auto kreis = gefunden.gefunden ? genauerKreis(gefunden, saetze, GVektor(Genau(ox), Genau(oy))) : std::nullopt;
    if (!kreis) {
        lok = false;
        message = "Für die Punkte aus " + kern + " lässt sich kein einhüllender Kreis berechnen.";
        return;
    }
    const std::string zentrum = taufname("ZP", grafikArt::punkt);
    einpunkten(Punkt(zentrum, kreis->first));
    einkreisen(Kreis(taufname(kn, grafikArt::kreis), zentrum, kreis->second));
    message = "Der minimal einhüllende Kreis der Punkte aus " + kern + " wurde konstruiert";
}

}  // namespace zw
