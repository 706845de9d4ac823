#include "generators/generators.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/records.h"
#include "model/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

void sammlePunkte(const std::string& name, std::set<std::string>& besucht, std::vector<Punkt>& punkte) {
    if (!besucht.insert(name).second) return;
    if (auto p = punktListe.find(name); p != punktListe.end()) {
        for (const auto& q : punkte)
            if (!verschieden(q.name, name)) return;
        punkte.push_back(p->second);
        return;
    }
    if (auto k = klumpenListe.find(name); k != klumpenListe.end())
        for (const auto& zelle : k->second.zelle) sammlePunkte(zelle, besucht, punkte);
}

double kreuzOhneRaster(const Punkt& o, const Punkt& a, const Punkt& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

void einhuellen(const std::string& pn, const std::string& kern) {
    message = "";
    std::set<std::string> besucht;
    std::vector<Punkt> punkte;
    sammlePunkte(kern, besucht, punkte);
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

    std::sort(punkte.begin(), punkte.end(),
              [](const Punkt& a, const Punkt& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Punkt> huelle(2 * punkte.size());
    std::size_t k = 0;
    for (const auto& p : punkte) {
        while (k >= 2 && kreuzOhneRaster(huelle[k - 2], huelle[k - 1], p) <= 0) --k;
        huelle[k++] = p;
    }
    for (std::size_t i = punkte.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && kreuzOhneRaster(huelle[k - 2], huelle[k - 1], punkte[i]) <= 0) --k;
        huelle[k++] = punkte[i];
    }
    huelle.resize(k);  // closed: the first corner is repeated last
    std::vector<std::string> ecken;
    for (const auto& p : huelle) ecken.push_back(p.name);
    einpolygonen(Polygon(taufname(pn, grafikArt::polygon), ecken));
}

}  // namespace zw
