#include "kernel/intern.h"

#include <algorithm>
#include <cmath>

#include "model/numerik.h"
#include "model/toleranzen.h"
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

bool aufStrecke(double& t, double rand) {
    if (rand < 1) {
        if (t < 0 && t >= -rand) t = 0;
        if (t > 1 && t <= 1 + rand) t = 1;
    }
    return t >= 0 && t <= 1;
}

bool aufStrahl(double& t, double rand) {
    if (rand < 1 && t < 0 && t >= -rand) t = 0;
    return t >= 0;
}

bool gleicherRadius(double r1, double r2, std::initializer_list<double> figur) {
    return std::fabs(r1 - r2) < toleranzFuer(toleranz::gleicherRadius, std::max(r1, r2), rundungVon(figur));
}

bool istPunktStrecke(const Strecke& s) {
    Punkt a = punktAus(s.von);
    Punkt b = punktAus(s.bis);
    return a.dist(b) == 0;
}

Vektor ortAuf(const Vektor& a, const Vektor& b, double t) { return t == 1 ? b : zwischen(a, b, t); }

}  // namespace zw::kern
