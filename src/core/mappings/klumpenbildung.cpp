#include <optional>
#include <set>
#include <utility>

#include "generators/generators.h"
#include "generators/spur.h"
#include "kernel/zeilenarbeit.h"
#include "mappings/mappings.h"
#include "store/punktauf.h"
#include "model/grenzen.h"
#include "model/state.h"
#include "store/groesse.h"
#include "store/store.h"

namespace zw {


void bildePDekompKlumpen(const std::string& kln, const std::string& poname) {
    lok = true;
    const std::vector<std::string> punkte = objekt2Punktfeld(poname);
    // A walk stopped by the bounds of the run has left its reason.
    if (!lok) return;
    if (!speicherReichtFuer(klumpenBytes(punkte.size()))) return;
    auto name = klumpenName(kln, poname);
    if (!name) return;
    einklumpen(Klumpen(*name, std::set<std::string>(punkte.begin(), punkte.end())));
    // A figure without points gives an empty cluster, and the program goes on; the sentence says why it
    // is empty.
    if (punkte.empty())
        message += artVon(poname) ? " " + poname + " hat keine Punkte; der Klumpen " + *name + " ist leer."
                                  : " Es gibt kein Objekt namens " + poname + "; der Klumpen " + *name + " ist leer.";
}

void bildeSDekompKlumpen(const std::string& kln, const std::string& poname) {
    std::vector<std::string> ecken;
    if (istPolygon(poname)) {
        ecken = polygonListe.at(poname).ecken;
        if (ecken.size() < 2) {
            ablehnen("Das Polygon " + poname + " hat weniger als zwei Ecken und damit keine Seiten.");
            return;
        }
    } else if (istDreieck(poname)) {
        const Dreieck& d = dreieckListe.at(poname);
        ecken = {d.eck1, d.eck2, d.eck3, d.eck1};
    } else {
        // Nothing to split: the line makes nothing and the program goes on.
        nichtsGemacht(poname + " ist weder ein Dreieck noch ein Polygon; es wurden keine Seiten und kein Klumpen " +
                      kln + " gebildet.");
        return;
    }
    if (!objekteReichen(static_cast<double>(index.size()), static_cast<double>(ecken.size()))) return;
    auto kname = klumpenName(kln, poname);
    if (!kname) return;
    std::set<std::string> seiten;
    // The corners may lie anywhere among the store's points, and a side's name sorts next to its first
    // corner: each side looks its new corner up in the store's trees, from the root or within the stretch
    // of the store the corners span, and its own name goes in there, where the caches hold nothing of the
    // side before.
    const long long jeSeite = gesuchtArbeit(2 * arbeitJeGenanntemNamen, genannteSpanne(ecken));
    for (std::size_t i = 0; i + 1 < ecken.size(); ++i) {
        if (!weiterFuerNeuesObjekt() || !weiterArbeiten(jeSeite)) return;
        const std::string wunsch = ecken[i] + "_" + ecken[i + 1];
        const std::string name = nameErlaubt(wunsch) ? wunsch : empfohlenerName(grafikArt::strecke);
        einstrecken(Strecke(name, ecken[i], ecken[i + 1]));
        seiten.insert(name);
    }
    einklumpen(Klumpen(*kname, std::move(seiten)));
}

void bildeSpurklumpen(const std::string& kn, const std::string& pn) {
    const std::string vorsilbe = pn.empty() ? "SP" : pn;
    message = "";
    spurpunktNamen.clear();
    if (spurpunktVektoren.empty()) {
        ablehnen("Es gibt keine zu sammelnden Spurpunkte.");
        return;
    }
    // A point for each position and the cluster, known before the first is made.
    if (!platzFuer(static_cast<double>(spurpunktVektoren.size()) + 1, vorsilbe.size() + 6)) return;
    auto k = klumpenName(kn, "");
    if (!k) return;
    std::set<std::string> zellen;
    for (std::size_t i = 0; i < spurpunktVektoren.size(); ++i) {
        // The name is tried as a point's name and written once more into the cells, whose numbered names
        // do not come in name order: each is sought there from the root, as a name tried is.
        if (!weiterFuerNeuesObjekt() || !weiterArbeiten(arbeitJeNamensversuch)) return;
        const std::string name = taufname(vorsilbe + std::to_string(i + 1), grafikArt::punkt);
        einpunkten(Punkt(name, spurpunktVektoren[i]));
        spurpunktNamen.push_back(name);
        zellen.insert(name);
    }
    einklumpen(Klumpen(*k, std::move(zellen)));
    message = "Die Spurpunkte wurden im Klumpen " + *k + " gesammelt.";
}

void genPunktAufLinieKlumpen(const std::string& kname, const std::string& lname) {
    lok = true;
    std::set<std::string> zellen;
    // Every point is tested, the object looked up for it; on a triangle or polygon each test walks its
    // sides. The walk stops once the line may not go on.
    const long long jePunkt = zellenArbeit(3 + 2 * arbeitJeNachschlagen + 1, punktListe.size());
    for (const auto& [n, p] : punktListe) {
        if (!weiterArbeiten(jePunkt)) return;
        if (istTeilVon(n, lname)) zellen.insert(zellen.end(), n);
        if (!lok) return;
    }
    if (zellen.empty()) {
        const std::optional<grafikArt> art = artVon(lname);
        if (!art)
            ablehnen("Klumpenbildung ist gescheitert: Es gibt kein Objekt " + lname + ".");
        else if (!kannPunktTragen(*art))
            ablehnen("Klumpenbildung ist gescheitert: " + lname + " ist ein Objekt der Art " + rawValue(*art) +
                     ", auf dem keine Punkte liegen können.");
        else
            ablehnen("Klumpenbildung ist gescheitert: Auf " + lname + " liegt kein Punkt.");
        return;
    }
    einklumpen(Klumpen(taufname(kname, grafikArt::klumpen), std::move(zellen)));
}

}  // namespace zw
