#include "describe/listen.h"

#include <algorithm>

#include "numbers/formel.h"
#include "program/state.h"
#include "store/state.h"

namespace zw {

namespace {

// "\n<count> <word>:\n"; einzahl for exactly one object, mehrzahl for any other count.
std::string kopf(std::size_t anzahl, const std::string& einzahl, const std::string& mehrzahl) {
    return "\n" + std::to_string(anzahl) + " " + (anzahl == 1 ? einzahl : mehrzahl) + ":\n";
}

// std::string compares by bytes, which for UTF-8 is the order of the code points.
template <typename Liste>
std::string auflisten(const Liste& liste, std::vector<std::string> namen, const std::string& kopfText) {
    std::sort(namen.begin(), namen.end());
    std::string text = kopfText;
    for (const auto& n : namen) {
        auto eintrag = liste.find(n);
        if (eintrag != liste.end()) text += eintrag->second.alsString() + "\n";
    }
    return text;
}

template <typename Liste>
std::vector<std::string> schluessel(const Liste& liste) {
    std::vector<std::string> namen;
    namen.reserve(liste.size());
    for (const auto& [name, objekt] : liste) namen.push_back(name);
    return namen;
}

template <typename Liste>
std::string liste(const Liste& l, const std::string& einzahl, const std::string& mehrzahl) {
    return auflisten(l, schluessel(l), kopf(l.size(), einzahl, mehrzahl));
}

}  // namespace

std::vector<std::string> punktnamenliste() { return schluessel(punktListe); }

std::string allePunkteBeschreiben() {
    auto namen = punktnamenliste();
    const auto anzahl = namen.size();
    return auflisten(punktListe, std::move(namen), kopf(anzahl, "Punkt", "Punkte"));
}

std::string alleGeradenBeschreiben() { return liste(geradenListe, "Gerade", "Geraden"); }
std::string alleStreckenBeschreiben() { return liste(streckenListe, "Strecke", "Strecken"); }
std::string alleStrahlenBeschreiben() { return liste(strahlListe, "Strahl", "Strahlen"); }
std::string alleKreiseBeschreiben() { return liste(kreisListe, "Kreis", "Kreise"); }

std::string alleDreieckeBeschreiben() {
    const std::string kopfText = dreieckListe.size() == 1 ? "\n1 Dreieck\n" : kopf(dreieckListe.size(), "", "Dreiecke");
    return auflisten(dreieckListe, schluessel(dreieckListe), kopfText);
}

std::string allePolygoneBeschreiben() { return liste(polygonListe, "Polygon", "Polygone"); }
std::string alleFormelnBeschreiben() { return liste(formelListe, "Formel", "Formeln"); }
std::string alleAbbildungenBeschreiben() { return liste(abbildungListe, "Abbildung", "Abbildungen"); }
std::string alleKlumpenBeschreiben() { return liste(klumpenListe, "Klumpen", "Klumpen"); }

}  // namespace zw
