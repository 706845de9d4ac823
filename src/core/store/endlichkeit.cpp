#include "store/endlichkeit.h"

#include <cmath>
#include <initializer_list>

#include "model/state.h"

namespace zw {

namespace {

bool endlich(std::initializer_list<double> werte) {
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    return true;
}

bool verweigern(const std::string& satz) {
    lok = false;
    message = satz;
    storeState.verweigerteEintragung = satz;
    return false;
}

// The evaluator's sentence for a result beyond the finite numbers, before the name of the object.
const std::string keineZahl = "Die Rechnung ergibt keine endliche Zahl. ";

}  // namespace

bool endlichEintragbar(const Punkt& p) {
    if (endlich({p.x, p.y})) return true;
    return verweigern("Der Punkt " + p.name + " läge außerhalb der darstellbaren Zahlen; er wurde nicht eingetragen.");
}

bool endlichEintragbar(const Gerade& g) {
    if (endlich({g.a, g.b, g.c})) return true;
    return verweigern("Die Gerade " + g.name +
                      " hätte Koeffizienten außerhalb der darstellbaren Zahlen; sie wurde nicht eingetragen.");
}

bool endlichEintragbar(const Kreis& k) {
    if (endlich({k.radius})) return true;
    return verweigern("Der Kreis " + k.name +
                      " hätte einen Radius außerhalb der darstellbaren Zahlen; er wurde nicht eingetragen.");
}

bool endlichEintragbar(const Abbildung& a) {
    if (endlich({a.zahlwert})) return true;
    return verweigern(keineZahl + "Die Abbildung " + a.name + " wurde nicht eingetragen.");
}

bool endlichEintragbar(const Formel& f) {
    if (endlich({f.zahlwert})) return true;
    return verweigern(keineZahl + "Die Zahl " + f.name + " wurde nicht eingetragen.");
}

bool endlichEintragbar(const Zahlfolge& f) {
    for (std::size_t i = 0; i < f.glieder.size(); ++i)
        if (!std::isfinite(f.glieder[i]))
            return verweigern(keineZahl + "Die Folge " + f.name + " wurde nicht eingetragen: ihr " +
                              std::to_string(i + 1) + ". Glied wäre keine endliche Zahl.");
    return true;
}

bool endlichEintragbar(const std::string& name, const KombiAbbEintrag& e) {
    const Punkt& z = e.zentrum;
    const Gerade& g = e.achse;
    if (endlich({e.faktor, e.verschiebung.x1, e.verschiebung.x2, z.x, z.y, g.a, g.b, g.c, e.winkel})) return true;
    return verweigern(keineZahl + "Die Abbildung " + name + " wurde nicht eingetragen.");
}

}  // namespace zw
