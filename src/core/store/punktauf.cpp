#include "store/punktauf.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/records.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

// Each side is tested as a segment between its corners, up to the first that holds the point; nothing
// is registered for it. Each side looks its corners up, so the sides of a long polygon stop once the line
// may not go on: lok is then false with the budget's reason, and the answer is no.
bool aufEinerSeite(const std::string& pn, const std::vector<std::pair<std::string, std::string>>& seiten) {
    auto p = punktListe.find(pn);
    if (p == punktListe.end()) return false;
    for (const auto& [von, bis] : seiten) {
        if (!weiterArbeiten(speicherArbeit(4))) return false;
        if (Strecke("", von, bis).enthaeltPunkt(p->second)) return true;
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

// The sides are registered for the test, so the record is a copy.
bool liegtAuf(const std::string& pn, Dreieck d) {
    return aufEinerSeite(pn, {{d.eck1, d.eck2}, {d.eck2, d.eck3}, {d.eck3, d.eck1}});
}

// An open polygon is tested without its closing side.
bool liegtAuf(const std::string& pn, const Polygon& p) {
    const std::vector<std::string> ecken = p.ecken;
    std::vector<std::pair<std::string, std::string>> seiten;
    for (std::size_t i = 0; i + 1 < ecken.size(); ++i) seiten.emplace_back(ecken[i], ecken[i + 1]);
    return aufEinerSeite(pn, seiten);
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
