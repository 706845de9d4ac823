#include "store/punktauf.h"

#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// Each side becomes a short-lived registered segment under the recommended name, is tested unless an
// earlier side already held the point, and is deleted again.
bool aufEinerSeite(const std::string& pn, const std::vector<std::pair<std::string, std::string>>& seiten) {
    bool drauf = false;
    for (const auto& [von, bis] : seiten) {
        std::string sn = empfohlenerName(grafikArt::strecke);
        einstrecken(Strecke(sn, von, bis));
        if (!drauf) drauf = punktAufStrecke(pn, sn);
        loesche(sn);
    }
    return drauf;
}

}  // namespace

bool istTeilVon(const std::string& kn, const std::string& gn) {
    auto k = index.find(kn);
    if (k == index.end() || k->second != grafikArt::punkt) return false;
    auto g = index.find(gn);
    if (g == index.end()) return false;
    switch (g->second) {
        case grafikArt::gerade: return punktAufGerade(kn, gn);
        case grafikArt::strecke: return punktAufStrecke(kn, gn);
        case grafikArt::kreis: return punktAufKreis(kn, gn);
        case grafikArt::polygon: return punktAufPolygon(kn, gn);
        case grafikArt::dreieck: return punktAufDreieck(kn, gn);
        case grafikArt::strahl: return punktAufStrahl(kn, gn);
        default: return false;
    }
}

bool punktAufGerade(const std::string& pn, const std::string& gn) {
    auto g = geradenListe.find(gn);
    return g != geradenListe.end() && g->second.enthaeltPunkt(pn);
}

bool punktAufStrecke(const std::string& pn, const std::string& sn) {
    auto s = streckenListe.find(sn);
    auto p = punktListe.find(pn);
    return s != streckenListe.end() && p != punktListe.end() && s->second.enthaeltPunkt(p->second);
}

bool punktAufStrahl(const std::string& pn, const std::string& sn) {
    auto s = strahlListe.find(sn);
    return s != strahlListe.end() && s->second.enthaeltPunkt(pn);
}

bool punktAufKreis(const std::string& pn, const std::string& kn) {
    auto k = kreisListe.find(kn);
    return k != kreisListe.end() && k->second.enthaeltPunkt(pn);
}

bool punktAufDreieck(const std::string& pn, const std::string& dn) {
    auto it = dreieckListe.find(dn);
    if (it == dreieckListe.end()) return false;
    const Dreieck d = it->second;
    return aufEinerSeite(pn, {{d.eck1, d.eck2}, {d.eck2, d.eck3}, {d.eck3, d.eck1}});
}

bool punktAufPolygon(const std::string& pn, const std::string& pon) {
    auto it = polygonListe.find(pon);
    if (it == polygonListe.end()) return false;
    const std::vector<std::string> ecken = it->second.ecken;
    std::vector<std::pair<std::string, std::string>> seiten;
    for (std::size_t i = 0; i + 1 < ecken.size(); ++i) seiten.emplace_back(ecken[i], ecken[i + 1]);
    return aufEinerSeite(pn, seiten);
}

}  // namespace zw
