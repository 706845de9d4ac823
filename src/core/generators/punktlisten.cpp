// The names of the points an object is built on, and the distance of two named points.
#include <set>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "mappings/klumpen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

void punktfeldAnhaengen(const std::string& on, std::set<std::string>& offen, std::vector<std::string>& feld);

// A cluster may hold itself, directly or through other clusters: each cluster is expanded once per
// call, so such a cycle ends and nested clusters cannot multiply the work.
void klumpenfeldAnhaengen(const std::string& kln, std::set<std::string>& besucht, std::vector<std::string>& feld) {
    auto k = klumpenListe.find(kln);
    if (k == klumpenListe.end() || !besucht.insert(kln).second) return;
    for (const std::string& zelle : k->second.zelle) {
        if (istPunkt(zelle))
            feld.push_back(zelle);
        else
            punktfeldAnhaengen(zelle, besucht, feld);
    }
}

void punktfeldAnhaengen(const std::string& on, std::set<std::string>& besucht, std::vector<std::string>& feld) {
    auto art = index.find(on);
    if (art == index.end()) return;
    switch (art->second) {
        case grafikArt::strecke:
            if (auto s = streckenListe.find(on); s != streckenListe.end()) {
                feld.push_back(s->second.von);
                feld.push_back(s->second.bis);
            }
            break;
        case grafikArt::dreieck:
            if (auto d = dreieckListe.find(on); d != dreieckListe.end()) {
                feld.push_back(d->second.eck1);
                feld.push_back(d->second.eck2);
                feld.push_back(d->second.eck3);
            }
            break;
        case grafikArt::polygon:
            if (auto p = polygonListe.find(on); p != polygonListe.end())
                feld.insert(feld.end(), p->second.ecken.begin(), p->second.ecken.end());
            break;
        case grafikArt::klumpen: klumpenfeldAnhaengen(on, besucht, feld); break;
        default: break;
    }
}

void sammle(std::set<std::string>& m, const std::string& on, std::set<std::string>& besucht) {
    auto art = index.find(on);
    if (art == index.end()) return;
    switch (art->second) {
        case grafikArt::punkt: m.insert(on); break;
        case grafikArt::strecke:
            if (auto s = streckenListe.find(on); s != streckenListe.end()) {
                m.insert(s->second.von);
                m.insert(s->second.bis);
            }
            break;
        case grafikArt::strahl:
            if (auto s = strahlListe.find(on); s != strahlListe.end()) m.insert(s->second.von);
            break;
        case grafikArt::kreis:
            if (auto k = kreisListe.find(on); k != kreisListe.end()) m.insert(k->second.zentrum);
            break;
        case grafikArt::dreieck:
            if (auto d = dreieckListe.find(on); d != dreieckListe.end()) {
                m.insert(d->second.eck1);
                m.insert(d->second.eck2);
                m.insert(d->second.eck3);
            }
            break;
        case grafikArt::polygon:
            if (auto p = polygonListe.find(on); p != polygonListe.end())
                m.insert(p->second.ecken.begin(), p->second.ecken.end());
            break;
        case grafikArt::klumpen:
            if (auto k = klumpenListe.find(on); k != klumpenListe.end() && besucht.insert(on).second)
                for (const std::string& zelle : k->second.zelle) sammle(m, zelle, besucht);
            break;
        default: break;
    }
}

}  // namespace

double punktDifferenz(const std::string& pn, const std::string& qn) {
    auto p = punktListe.find(pn);
    auto q = punktListe.find(qn);
    if (p == punktListe.end() || q == punktListe.end()) return 0;
    return p->second.dist(q->second);
}

std::vector<std::string> objekt2Punktfeld(const std::string& on) {
    std::vector<std::string> feld;
    std::set<std::string> besucht;
    punktfeldAnhaengen(on, besucht, feld);
    return feld;
}

std::vector<std::string> klumpen2Punktfeld(const std::string& kln) {
    std::vector<std::string> feld;
    std::set<std::string> besucht;
    klumpenfeldAnhaengen(kln, besucht, feld);
    return feld;
}

bool spurpunkteVorhanden() { return !spurpunktVektoren.empty(); }

std::vector<std::string> ohneDoppelpunkteBisAufLetzten(const std::vector<std::string>& qm) {
    if (qm.size() < 2) return qm;
    std::vector<bool> markiert(qm.size(), false);
    for (std::size_t i = 0; i + 1 < qm.size(); ++i)
        for (std::size_t j = i + 1; j < qm.size() && !markiert[i]; ++j)
            if (istNull(punktDifferenz(qm[i], qm[j]))) markiert[i] = true;
    std::vector<std::string> ergebnis;
    for (std::size_t i = 0; i < qm.size(); ++i)
        if (!markiert[i]) ergebnis.push_back(qm[i]);
    return ergebnis;
}

std::set<std::string> stringFeld2Set(const std::vector<std::string>& feld) {
    return std::set<std::string>(feld.begin(), feld.end());
}

std::set<std::string> klumpen2PunktSet(const std::string& kln) {
    std::set<std::string> m;
    auto k = klumpenListe.find(kln);
    if (k == klumpenListe.end()) return m;
    for (const std::string& zelle : k->second.zelle) {
        // Member clusters stay closed here, unlike in the collector below.
        if (istKlumpen(zelle)) continue;
        std::set<std::string> leer;
        sammle(m, zelle, leer);
        if (auto s = strahlListe.find(zelle); s != strahlListe.end() && istStrahl(zelle)) m.insert(s->second.durch);
    }
    return m;
}

std::set<std::string> punktsammler(std::set<std::string> m, const std::string& on) {
    std::set<std::string> besucht;
    sammle(m, on, besucht);
    return m;
}

}  // namespace zw
