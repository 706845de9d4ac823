/*
 * Small lookup, naming and tolerance helpers: names are resolved against the stored points, and
 * crossing parameters within the error of an end are snapped to it exactly, a form ortAuf can turn
 * into a position.
 */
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

bool aufStrecke(Genau& t, double rand) {
    // With rand 0.01, a t of -0.005 becomes 0 and 1.005 becomes 1, while 1.02 stays as it is and
    // fails the range test.
    if (rand < 1) {
        if (t < 0.0 && t >= -rand) t = 0.0;
        // 1 + rand in double-double: as a double the sum is 1 for any rand below its last place.
        if (t > 1.0 && t <= Genau(1.0) + rand) t = 1.0;
    }
    return t >= 0.0 && t <= 1.0;
}

bool aufStrahl(Genau& t, double rand) {
    if (rand < 1 && t < 0.0 && t >= -rand) t = 0.0;
    return t >= 0.0;
}

double fehlerImRahmen(double betrag, int e) {
    return std::max(schattenFehler(betrag), std::ldexp(schattenFehler(0), -e));
}

bool gleicherRadius(const Genau& r1, const Genau& r2, double betrag) {
    const double d = std::fabs(grob(r1 - r2));
    return d < anteilDerFigur(toleranz::gleicherRadius, std::max(grob(r1), grob(r2))) || d <= schattenFehler(betrag);
}

bool istPunktStrecke(const Strecke& s) {
    Punkt a = punktAus(s.von);
    Punkt b = punktAus(s.bis);
    return a.dist(b) == 0;
}

GVektor ortAuf(const GVektor& a, const GVektor& b, const Genau& t) {
    // Rounding can make a + (b − a) miss b, so a t snapped to exactly 1 gives b itself.
    if (t == 1.0) return b;
    // Where the difference of far positions would leave the finite numbers, (1 − t)·a + t·b.
    const GVektor d = b - a;
    if (endlich(d)) return a + t * d;
    // For a = -1e308, b = 1e308 and t = 0.5 the difference 2e308 overflows, while this form gives
    // 0.
    return (Genau(1.0) - t) * a + t * b;
}

}  // namespace zw::kern
