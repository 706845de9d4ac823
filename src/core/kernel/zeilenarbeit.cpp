#include "kernel/zeilenarbeit.h"

#include "model/grenzen.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

bool platzFuer(double n, std::size_t namensLaenge) {
    if (!objekteReichen(static_cast<double>(index.size()), n)) return false;
    // What registering counts for one object: its record, its name in the dictionaries and the name
    // sets, and its display entry.
    const double jeObjekt = 6.0 * static_cast<double>(namensLaenge + 48) + 128.0;
    if (speicherReichtFuer(n * jeObjekt)) return true;
    ablehnen("Diese Zeile ergäbe " + rund(n, 0) + " Objekte mehr, etwa " + rund(n * jeObjekt / (1 << 20), 0) +
             " MB; die Konstruktion belegte damit mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
             " MB Speicher.");
    return false;
}

bool Arbeitsgang::weiter(long long n) {
    if (!angehalten_) {
        if (weiterArbeiten(n)) return true;
        angehalten_ = true;
        grund_ = message;
    }
    // Whatever ran between the stop and this loop (the removal of a short-lived object) may have
    // written its own text.
    ablehnen(grund_);
    return false;
}

std::string FreieNamen::naechster(const std::string& auchBelegt) {
    // Every name tried is written and looked up in the store, next to the one tried before.
    const long long jeVersuch = namensversuchArbeit(1);
    for (;; ++nummer_) {
        arbeite(jeVersuch);
        std::string n = anfang_ + std::to_string(nummer_);
        // A made name stays within the length of names: beyond it the point takes a recommended name,
        // as a line that asks for too long a name does.
        if (namensLaengeUeberschritten(n)) return empfohlenerName(grafikArt::punkt);
        if (verbrauchteNamen.count(n) == 0 && n != auchBelegt) return n;
    }
}

}  // namespace zw
