#include "store/punktauf.h"

#include <string>
#include <type_traits>

#include "model/grenzen.h"
#include "model/records.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

// Whether the point pn lies on a side between neighbouring corners ecke(0), ecke(1), ..., ecke(n - 1),
// up to the first side that holds it. Each corner is looked up once, as the sides go, and nothing is
// copied or registered, so the sides of a long polygon stop once the line may not go on: lok is then
// false with the budget's reason, and the answer is no.
template <typename Ecke>
bool aufEinerSeite(const std::string& pn, std::size_t n, Ecke ecke) {
    auto p = punktListe.find(pn);
    if (p == punktListe.end() || n < 2) return false;
    auto vorige = punktListe.find(ecke(0));
    for (std::size_t i = 1; i < n; ++i) {
        if (!weiterArbeiten(gesuchtArbeit(arbeitJeSeitentest, index.size()))) return false;
        auto naechste = punktListe.find(ecke(i));
        if (vorige != punktListe.end() && naechste != punktListe.end() &&
            liegtZwischen(vorige->second, naechste->second, p->second))
            return true;
        vorige = naechste;
    }
    return false;
}

// Whether the point named pn lies on a record of each kind, one overload per record type.
bool liegtAuf(const std::string& pn, const Gerade& g) { return g.enthaeltPunkt(pn); }

bool liegtAuf(const std::string& pn, const Strecke& s) {
    auto p = punktListe.find(pn);
    return p != punktListe.end() && s.enthaeltPunkt(p->second);
}

bool liegtAuf(const std::string& pn, const Strahl& s) { return s.enthaeltPunkt(pn); }

bool liegtAuf(const std::string& pn, const Kreis& k) { return k.enthaeltPunkt(pn); }

bool liegtAuf(const std::string& pn, const Dreieck& d) {
    const std::string* ecken[] = {&d.eck1, &d.eck2, &d.eck3, &d.eck1};
    return aufEinerSeite(pn, 4, [&](std::size_t i) -> const std::string& { return *ecken[i]; });
}

// An open polygon is tested without its closing side.
bool liegtAuf(const std::string& pn, const Polygon& p) {
    return aufEinerSeite(pn, p.ecken.size(), [&](std::size_t i) -> const std::string& { return p.ecken[i]; });
}

// Nothing lies on a point, a cluster, a number, a mapping or a sequence: they have no liegtAuf.
template <typename Satz>
concept traegtPunkte = requires(const Satz& s) { liegtAuf(std::string(), s); };

// Whether pn lies on the record named n in liste.
template <typename Liste>
bool liegtAufIn(const std::string& pn, const Liste& liste, const std::string& n) {
    auto it = liste.find(n);
    return it != liste.end() && liegtAuf(pn, it->second);
}

}  // namespace

bool istTeilVon(const std::string& kn, const std::string& gn) {
    auto k = index.find(kn);
    if (k == index.end() || k->second != grafikArt::punkt) return false;
    auto g = index.find(gn);
    if (g == index.end()) return false;
    return mitListe(g->second, [&](const auto& liste) {
        if constexpr (traegtPunkte<typename std::decay_t<decltype(liste)>::mapped_type>)
            return liegtAufIn(kn, liste, gn);
        else
            return false;
    });
}

bool kannPunktTragen(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) { return traegtPunkte<SatzDerZeile<decltype(zeile)>>; });
}

}  // namespace zw
