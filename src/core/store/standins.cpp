// Stand-ins for services of other folders that the store calls. Each is weak: the owner's definition
// replaces it at link time. Every one does the least its callers in the store need.
#include "store/standins.h"

#include "model/state.h"
#include "model/zahltext.h"
#include "platform/platform.h"
#include "numbers/state.h"
#include "program/state.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

// stand-in until kernel lands: numbers and the names of stored numbers only.
[[gnu::weak]] std::pair<bool, double> wert(const std::string& x) {
    const std::string t = stripNamen(x);
    double v = 0;
    if (leseZahl(t, v)) return {true, v};
    auto it = formelListe.find(t);
    if (it != formelListe.end() && it->second.art == berechnung::zahl) return {true, it->second.zahlwert};
    return {false, 0};
}

// stand-in until generators lands
[[gnu::weak]] bool habenWerte(const std::vector<std::string>& z) {
    bool alle = !z.empty();
    for (const std::string& t : z)
        if (!wert(t).first) alle = false;
    return alle;
}

// stand-in until describe lands
[[gnu::weak]] std::string zeige(const std::string& name) {
    message = "";
    if (index.count(name) == 0) {
        piep();
        return "Es gibt kein geometrisches Objekt mit dem Namen  " + name + ".";
    }
    std::string s = name;
    auto k = kommentare.find(name);
    if (k != kommentare.end()) s += k->second;
    return s;
}

// stand-in until describe lands
[[gnu::weak]] void attributZuweisen(const std::string& name) {
    auto it = resAttrListe.find(name);
    attrListe[name] = it != resAttrListe.end() ? it->second : Attribut();
}

// stand-in until mappings lands
[[gnu::weak]] std::vector<std::string> gehackterString2Stringfeld(const std::string& s) {
    std::vector<std::string> teile;
    std::string stueck;
    for (char c : s) {
        if (c == ',' || c == ' ' || c == ';') {
            if (!stueck.empty()) teile.push_back(stueck);
            stueck.clear();
        } else {
            stueck += c;
        }
    }
    teile.push_back(stueck);
    lok = true;
    return teile;
}

// stand-in until numbers lands
[[gnu::weak]] void einfolgen(const Zahlfolge& f) {
    index[f.name] = grafikArt::folge;
    namenReservieren(f.name);
    zahlfolgenListe[f.name] = f;
    std::string glieder;
    for (std::size_t i = 0; i < f.glieder.size(); ++i) glieder += (i ? ", " : "") + kurzText(f.glieder[i]);
    message = f.name + " = ([" + glieder + "]) wurde in die Zahlfolgenliste eingefügt.";
}

}  // namespace zw
