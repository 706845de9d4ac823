#include "generators/sammeln.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <vector>

#include "generators/generators.h"
#include "mappings/klumpen.h"
#include "model/grenzen.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw::generatoren {

namespace {

// Looks up names given in ascending order: a near name is reached by stepping on from the last one,
// a far one by a search. A cluster's cells come sorted, so its points cost a few steps each instead
// of a search from the root.
template <typename Liste>
class Zeiger {
public:
    explicit Zeiger(const Liste& liste) : liste_(liste), it_(liste.begin()) {}

    typename Liste::const_iterator finde(const std::string& name) {
        for (int schritte = 0; it_ != liste_.end() && schritte <= 8; ++schritte) {
            const int c = it_->first.compare(name);
            if (c == 0) return it_++;
            if (c > 0) break;
            ++it_;
        }
        // Too far ahead, a name that is missing, or one before the last: a search from the root.
        it_ = liste_.lower_bound(name);
        if (it_ != liste_.end() && it_->first == name) return it_++;
        return liste_.end();
    }

private:
    const Liste& liste_;
    // Just past the name found last.
    typename Liste::const_iterator it_;
};

struct Sammlung {
    GesammeltePunkte punkte;
    std::set<std::string> besucht;
    // Whether the points came from the cells of one cluster alone, which are sorted and distinct.
    bool geordnet = true;
};

void anhaengen(Sammlung& s, std::map<std::string, Punkt>::const_iterator p) {
    s.punkte.namen.push_back(&p->first);
    s.punkte.orte.push_back(p->second.ortsvektor());
    s.punkte.saetze.push_back(&p->second);
}

// The points of an object that is no cluster.
void sammleFremdes(const std::string& on, Sammlung& s) {
    s.geordnet = false;
    const std::set<std::string> namen = punktsammler({}, on);
    // Each name was searched for in the set of those before it, and is searched for among the points and
    // in the index.
    const long long suchen = std::bit_width(namen.size()) + 2 * std::bit_width(punktListe.size());
    if (!weiterArbeiten(static_cast<long long>(namen.size()) * suchen / namensvergleicheJeEinheit + 1)) return;
    for (const std::string& n : namen)
        if (auto p = punktListe.find(n); p != punktListe.end() && istPunkt(n)) anhaengen(s, p);
}

// A cluster opened by the walk: the cells still to visit, and where its points were found last.
struct OffenerKlumpen {
    std::set<std::string>::const_iterator naechste, ende;
    Zeiger<std::map<std::string, Punkt>> punkte;
};

// Depth first through the clusters inside on, each cell in the order of its cluster and a cluster met
// again skipped. The open clusters stand on a stack of the walk's own: a chain of clusters nested as
// deep as the store allows must not take the call stack with it.
void sammle(const std::string& on, Sammlung& s) {
    auto art = index.find(on);
    if (art == index.end()) return;
    if (art->second != grafikArt::klumpen) return sammleFremdes(on, s);
    std::vector<OffenerKlumpen> stapel;
    // Each cell of a cluster opened is found by stepping on through the cluster and through the point
    // list, two steps in name order that in a store of a million points each miss the caches much as a
    // lookup does (the steps are most of the time of a smallest circle round such a cluster). The walk
    // asks once per cluster, not per cell: a line that may not go on stops with its reason in message,
    // and nothing more is gathered.
    auto oeffnen = [&](const std::string& kn, bool oben) {
        auto k = klumpenListe.find(kn);
        if (k == klumpenListe.end() || !s.besucht.insert(kn).second) return;
        if (!weiterArbeiten(klumpenArbeit(1 + 2 * static_cast<long long>(k->second.zelle.size()), k->second))) {
            stapel.clear();
            return;
        }
        if (!oben) s.geordnet = false;
        if (oben) {
            s.punkte.namen.reserve(k->second.zelle.size());
            s.punkte.orte.reserve(k->second.zelle.size());
            s.punkte.saetze.reserve(k->second.zelle.size());
        }
        // The store keeps every record of punktListe registered as a point, so a cell found there is a
        // point; only the other cells need their kind.
        stapel.push_back({k->second.zelle.begin(), k->second.zelle.end(), Zeiger<std::map<std::string, Punkt>>(punktListe)});
    };
    oeffnen(on, true);
    while (!stapel.empty()) {
        // The cluster on top is walked with its place in variables of the loop whose address nothing
        // takes, so that the tight loop over its cells keeps them in registers; an inner cluster puts
        // the rest back beneath itself.
        auto naechste = stapel.back().naechste;
        const auto ende = stapel.back().ende;
        Zeiger<std::map<std::string, Punkt>> punkte = stapel.back().punkte;
        stapel.pop_back();
        while (naechste != ende) {
            const std::string& zelle = *naechste++;
            if (auto p = punkte.finde(zelle); p != punktListe.end()) {
                anhaengen(s, p);
            } else if (auto a = index.find(zelle); a != index.end()) {
                if (a->second != grafikArt::klumpen) {
                    sammleFremdes(zelle, s);
                    continue;
                }
                stapel.push_back({naechste, ende, punkte});
                oeffnen(zelle, false);
                if (stapel.empty()) return;
                break;
            }
        }
    }
}

}  // namespace

GesammeltePunkte gesammeltePunkte(const std::string& on) {
    Sammlung s;
    sammle(on, s);
    // The point algorithms walk what is gathered here, a few times at most.
    arbeite(static_cast<long long>(s.punkte.orte.size()));
    if (s.geordnet) return std::move(s.punkte);
    const GesammeltePunkte& roh = s.punkte;
    // The sort compares some n·log₂ n pairs of names.
    const long long vergleiche = static_cast<long long>(roh.namen.size()) * std::bit_width(roh.namen.size());
    if (!weiterArbeiten(vergleiche / namensvergleicheJeEinheit + 1)) return {};
    std::vector<std::size_t> folge(roh.namen.size());
    for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
    std::sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) { return *roh.namen[a] < *roh.namen[b]; });
    GesammeltePunkte ergebnis;
    for (std::size_t i : folge) {
        // One map key per name: equal names are the same key.
        if (!ergebnis.namen.empty() && ergebnis.namen.back() == roh.namen[i]) continue;
        ergebnis.namen.push_back(roh.namen[i]);
        ergebnis.orte.push_back(roh.orte[i]);
        ergebnis.saetze.push_back(roh.saetze[i]);
    }
    return ergebnis;
}

}  // namespace zw::generatoren
