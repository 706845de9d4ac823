#include "kernel/intern.h"

#include <cmath>

#include "store/store.h"

namespace zw::kern {

Punkt punktAus(const std::string& name) {
    auto it = punktListe.find(name);
    if (it == punktListe.end()) return Punkt{};
    return it->second;
}

std::string zweitName(const std::string& spn) { return spn == "_" ? spn : spn + "2"; }

std::string tempStrecke(const std::string& von, const std::string& bis) {
    std::string n = empfohlenerName(grafikArt::strecke);
    einstrecken(Strecke(n, von, bis));
    return n;
}

bool istPunktStrecke(const Strecke& s) {
    Punkt a = punktAus(s.von);
    Punkt b = punktAus(s.bis);
    return a.dist(b) == 0;
}

Vektor ortAuf(const Vektor& a, const Vektor& b, double t) { return t == 1 ? b : zwischen(a, b, t); }

}  // namespace zw::kern
