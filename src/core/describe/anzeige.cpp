#include "describe/anzeige.h"

#include <vector>

#include "store/arten.h"
#include "describe/farben.h"
#include "mappings/klumpen.h"
#include "model/state.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

// Sets the mode of every record of one kind in place. The objects are not registered anew: a
// kind-wide mode line must not give the user's colours, line widths and label offsets away.
template <typename Liste>
void vereinheitlichen(Liste& liste, double vcode) {
    const darstellung modus = visionDecode(vcode);
    for (auto& [name, objekt] : liste) objekt.vision = modus;
    message = "";
}

template <typename Liste>
void setzeModus(Liste& liste, const std::string& name, darstellung vision) {
    auto eintrag = liste.find(name);
    if (eintrag != liste.end()) eintrag->second.vision = vision;
}

}  // namespace

darstellung visionDecode(double c) {
    auto ganz = ganzeZahl(c);
    if (!ganz) return darstellung::vollsichtbar;
    if (*ganz == 0) return darstellung::verborgen;
    if (*ganz == 1) return darstellung::unbezeichnet;
    return darstellung::vollsichtbar;
}

void alleStrahlenVereinheitlichen(double vcode) { vereinheitlichen(strahlListe, vcode); }
void allePolygoneVereinheitlichen(double vcode) { vereinheitlichen(polygonListe, vcode); }
void allePunkteVereinheitlichen(double vcode) { vereinheitlichen(punktListe, vcode); }
void alleGeradenVereinheitlichen(double vcode) { vereinheitlichen(geradenListe, vcode); }
void alleStreckenVereinheitlichen(double vcode) { vereinheitlichen(streckenListe, vcode); }
void alleDreieckeVereinheitlichen(double vcode) { vereinheitlichen(dreieckListe, vcode); }
void alleKreiseVereinheitlichen(double vcode) { vereinheitlichen(kreisListe, vcode); }

void alleObjekteVereinheitlichen(double vcode) {
    allePunkteVereinheitlichen(vcode);
    alleGeradenVereinheitlichen(vcode);
    alleStreckenVereinheitlichen(vcode);
    alleKreiseVereinheitlichen(vcode);
    alleStrahlenVereinheitlichen(vcode);
    message = "";
}

void alleGenanntenVereinheitlichen(const std::string& objekte, darstellung vcode) {
    std::vector<std::string> namen;
    auto klumpen = klumpenListe.find(objekte);
    if (istKlumpen(objekte) && klumpen != klumpenListe.end()) {
        namen.assign(klumpen->second.zelle.begin(), klumpen->second.zelle.end());
    } else {
        namen = gehackterString2Stringfeld(objekte);
    }
    for (const auto& n : namen) {
        if (index.find(n) != index.end()) abgleichen(n, vcode);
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
