#include "store/groesse.h"

#include <string>

#include "model/grenzen.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

namespace {

template <typename V>
std::size_t gezaehlt(const Verzeichnis<V>& v) {
    std::size_t n = 0;
    for (const auto& e : v) n += block(knotenKopf + sizeof(e)) + heap(e.first) + aussen(e.second);
    return n;
}

std::size_t gezaehlt(const NamensMenge& m) {
    std::size_t n = 0;
    for (const std::string& name : m) n += block(knotenKopf + sizeof(std::string)) + heap(name);
    return n;
}

std::string speicherSatz() {
    return "Die Konstruktion belegt mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
           " MB Speicher; der Lauf wird angehalten.";
}

}  // namespace

double klumpenBytes(std::size_t zellen) {
    return static_cast<double>(zellen) * static_cast<double>(block(knotenKopf + sizeof(std::string)));
}

std::size_t speicherBelegt() { return speicherstand.store + speicherstand.journal + protokoll.bytes(); }

std::size_t speicherGezaehlt() {
    std::size_t n = 0;
    fuerJedeArt([&](const auto& zeile) { n += gezaehlt(storeState.*zeile.liste); });
    n += gezaehlt(index) + gezaehlt(verbrauchteNamen) + gezaehlt(indizierteNamen) + gezaehlt(tVerteiler) +
         gezaehlt(texte) + gezaehlt(kommentare) + gezaehlt(attrListe) + gezaehlt(resAttrListe) +
         gezaehlt(kombiAbbListe);
    return n + speicherstand.journal + protokoll.bytes();
}

bool speicherReicht(std::size_t dazu) {
    if (speicherBelegt() + message.size() + dazu <= grenzenState.speicherGrenze) return true;
    lok = false;
    message = speicherSatz();
    return false;
}

bool speicherReichtFuer(double bytes) {
    if (static_cast<double>(speicherBelegt() + message.size()) + bytes <= static_cast<double>(grenzenState.speicherGrenze))
        return true;
    lok = false;
    message = "Diese Zeile ergäbe ein Objekt von etwa " + std::to_string(static_cast<long long>(bytes) >> 20) +
              " MB; die Konstruktion belegte damit mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
              " MB Speicher.";
    return false;
}

bool objektGrenzeUeberschritten() {
    if (index.size() <= grenzenState.objektGrenze) return false;
    lok = false;
    message = "Die Konstruktion hat mehr als " + std::to_string(grenzenState.objektGrenze) +
              " Objekte; der Lauf wird angehalten.";
    return true;
}

long long speicherArbeit(long long einheiten) { return einheiten * speicherFaktor(index.size()); }

long long objektArbeit() { return speicherArbeit(arbeitJeObjekt); }

bool weiterArbeiten(long long n) {
    arbeite(n);
    if (!grenzenState.budgetAktiv) return true;
    if (arbeitAufgebraucht()) {
        lok = false;
        message = arbeitsSatz();
        return false;
    }
    return !objektGrenzeUeberschritten() && speicherReicht();
}

bool weiterFuerNeuesObjekt() { return weiterArbeiten(speicherArbeit(3)); }

}  // namespace zw
