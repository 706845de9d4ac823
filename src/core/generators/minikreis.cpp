// The smallest circle that encloses the points of an object, with a point at its centre.
#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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
bool mischen(std::vector<Vektor>& p, std::uint64_t zustand, Kreisarbeit& arbeit) {
    Vektor* const q = p.data();
    for (std::size_t i = p.size(); i > 1;) {
        // Charged in pieces of at most 1024 positions.
        const std::size_t bis = i > 1025 ? i - 1024 : 1;
        if (!arbeit.weiter(static_cast<long long>(i - bis) * kreistestsJeVertauschung)) return false;
        for (; i > bis; --i) {
            // The bound by multiplying instead of dividing.
            const auto j = static_cast<std::size_t>(((naechsteZufallszahl(zustand) >> 32) * static_cast<std::uint64_t>(i)) >> 32);
            std::swap(q[i - 1], q[j]);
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
    if (!mischen(p, reihenfolge, arbeit)) return {};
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
    if (!arbeit.abrechnen()) return {};
    const Vektor m = skaliert(kreis.zentrum, e);
    const double r = malZweiHoch(kreis.radius, e);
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
    if (!miniKreisEintragen(kn, kreis)) {
        lok = false;
        message = "Für die Punkte aus " + kern + " lässt sich kein einhüllender Kreis berechnen.";
        return;
    }
    message = "Der minimal einhüllende Kreis der Punkte aus " + kern + " wurde konstruiert";
}

}  // namespace zw
