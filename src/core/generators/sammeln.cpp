#include "generators/sammeln.h"

#include <algorithm>
#include <map>
#include <set>

#include "generators/generators.h"
#include "mappings/klumpen.h"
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
        if (letzter_ != nullptr && name < *letzter_) {
            it_ = liste_.lower_bound(name);
        } else {
            int schritte = 0;
            while (it_ != liste_.end() && it_->first < name) {
                if (++schritte > 8) {
                    it_ = liste_.lower_bound(name);
                    break;
                }
                ++it_;
            }
        }
        letzter_ = &name;
        return it_ != liste_.end() && it_->first == name ? it_ : liste_.end();
    }

private:
    const Liste& liste_;
    typename Liste::const_iterator it_;
    const std::string* letzter_ = nullptr;
};

void punktAnhaengen(const std::string& name, std::vector<GesammelterPunkt>& aus) {
    if (auto p = punktListe.find(name); p != punktListe.end() && istPunkt(name))
        aus.push_back({&p->first, p->second.ortsvektor()});
}

void sammle(const std::string& on, std::set<std::string>& besucht, std::vector<GesammelterPunkt>& aus) {
    auto art = index.find(on);
    if (art == index.end()) return;
    if (art->second != grafikArt::klumpen) {
        for (const std::string& n : punktsammler({}, on)) punktAnhaengen(n, aus);
        return;
    }
    auto k = klumpenListe.find(on);
    if (k == klumpenListe.end() || !besucht.insert(on).second) return;
    Zeiger<std::map<std::string, grafikArt>> arten(index);
    Zeiger<std::map<std::string, Punkt>> punkte(punktListe);
    for (const std::string& zelle : k->second.zelle) {
        auto a = arten.finde(zelle);
        if (a == index.end()) continue;
        if (a->second == grafikArt::punkt) {
            if (auto p = punkte.finde(zelle); p != punktListe.end()) aus.push_back({&p->first, p->second.ortsvektor()});
        } else {
            sammle(zelle, besucht, aus);
        }
    }
}

}  // namespace

std::vector<GesammelterPunkt> gesammeltePunkte(const std::string& on) {
    std::vector<GesammelterPunkt> aus;
    std::set<std::string> besucht;
    sammle(on, besucht, aus);
    auto kleiner = [](const GesammelterPunkt& a, const GesammelterPunkt& b) { return *a.name < *b.name; };
    auto gleich = [](const GesammelterPunkt& a, const GesammelterPunkt& b) { return a.name == b.name; };
    // Only the points of one cluster come sorted and distinct already.
    if (!std::is_sorted(aus.begin(), aus.end(), kleiner) ||
        std::adjacent_find(aus.begin(), aus.end(), gleich) != aus.end()) {
        std::sort(aus.begin(), aus.end(), kleiner);
        aus.erase(std::unique(aus.begin(), aus.end(), gleich), aus.end());
    }
    return aus;
}

}  // namespace zw::generatoren
