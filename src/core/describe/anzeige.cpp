#include "describe/anzeige.h"

#include "model/grenzen.h"
#include "store/arten.h"
#include "describe/farben.h"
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
bool alleVereinheitlichen(grafikArt art, double vcode) {
    const darstellung modus = visionDecode(vcode);
    bool weiter = true;
    mitListe(art, [&](auto& liste) {
        // A step in name order through a dictionary of hundreds of thousands of records misses the
        // caches, whose records were made in another order, much as a lookup in it does. A step's share
        // of a unit would be rounded up to a whole one: four steps are charged at a time.
        const long long jeVierObjekte = zellenArbeit(4, liste.size());
        std::size_t schritt = 0;
        if constexpr (requires { liste.begin()->second.vision; })
            for (auto it = liste.begin(); it != liste.end(); ++it) {
                if (schritt++ % 4 == 0 && !weiterArbeiten(jeVierObjekte)) {
                    weiter = false;
                    return;
                }
                liste.setzeModus(it, modus);
            }
    });
    if (weiter) message = "";
    return weiter;
}

void alleObjekteVereinheitlichen(double vcode) {
    bool weiter = true;
    fuerJedeArt([&](const auto& zeile) {
        if (weiter && zeile.beschriftung != Beschriftung::keine) weiter = alleVereinheitlichen(zeile.art, vcode);
    });
}

void alleGenanntenVereinheitlichen(const std::string& objekte, darstellung vcode) {
    // Each name is looked up by its kind and its record: a long list stops at the budget. A mode changes
    // no cell of a cluster, so a cluster's cells are walked where they stand.
    if (jedesGenannte(objekte, 2, [&](const std::string& n) { abgleichen(n, vcode); })) message = "";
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
