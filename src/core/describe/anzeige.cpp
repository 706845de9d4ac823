#include "describe/anzeige.h"

#include <vector>

#include "model/grenzen.h"
#include "store/arten.h"
#include "describe/farben.h"
#include "mappings/klumpen.h"
#include "model/state.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

template <typename Liste>
void setzeModus(Liste& liste, const std::string& name, darstellung vision) {
    auto eintrag = liste.find(name);
    if (eintrag != liste.end()) liste.setzeModus(eintrag, vision);
}

}  // namespace

darstellung visionDecode(double c) {
    auto ganz = ganzeZahl(c);
    if (!ganz) return darstellung::vollsichtbar;
    if (*ganz == 0) return darstellung::verborgen;
    if (*ganz == 1) return darstellung::unbezeichnet;
    return darstellung::vollsichtbar;
}

// The records are not registered anew: a kind-wide mode line must not give the user's colours, line
// widths and label offsets away.
void alleVereinheitlichen(grafikArt art, double vcode) {
    const darstellung modus = visionDecode(vcode);
    mitListe(art, [&](auto& liste) {
        if constexpr (requires { liste.begin()->second.vision; })
            for (auto it = liste.begin(); it != liste.end(); ++it) liste.setzeModus(it, modus);
    });
    message = "";
}

void alleObjekteVereinheitlichen(double vcode) {
    fuerJedeArt([&](const auto& zeile) {
        if (zeile.beschriftung != Beschriftung::keine) alleVereinheitlichen(zeile.art, vcode);
    });
    message = "";
}

void alleGenanntenVereinheitlichen(const std::string& objekte, darstellung vcode) {
    std::vector<std::string> namen;
    auto klumpen = klumpenListe.find(objekte);
    if (istKlumpen(objekte) && klumpen != klumpenListe.end()) {
        arbeite(static_cast<long long>(klumpen->second.zelle.size()));
        namen.assign(klumpen->second.zelle.begin(), klumpen->second.zelle.end());
    } else {
        namen = gehackterString2Stringfeld(objekte);
    }
    // Each name is looked up by its kind and its record: a long list stops at the budget.
    const long long jeName = speicherArbeit(2 * arbeitJeNachschlagen);
    for (const auto& n : namen) {
        if (!weiterArbeiten(jeName)) return;
        abgleichen(n, vcode);
    }
    message = "";
}

void abgleichen(const std::string& on, darstellung vision) {
    auto art = index.find(on);
    if (art == index.end()) return;
    // Only the figure kinds have a display mode.
    mitListe(art->second, [&](auto& liste) {
        if constexpr (requires { liste.begin()->second.vision; }) setzeModus(liste, on, vision);
    });
}

}  // namespace zw
