/*
 * Each helper builds one object, such as a point, circle or sequence, and passes it to its
 * registrar, so the registrar's naming and refusal rules hold for test objects too.
 */
#pragma once

#include <string>
#include <vector>

#include "zirkelwerk.h"

// Small builders for the objects the calculations read.
namespace zw::test {

inline void punkt(const std::string& n, double x, double y) { einpunkten(Punkt(n, x, y)); }
inline void gerade(const std::string& n, double a, double b, double c) { eingeraden(Gerade(n, a, b, c)); }
inline void strecke(const std::string& n, const std::string& von, const std::string& bis) {
    einstrecken(Strecke(n, von, bis));
}
inline void kreis(const std::string& n, const std::string& m, double r) { einkreisen(Kreis(n, m, r)); }
inline void folge(const std::string& n, std::vector<double> g) { einfolgen(Zahlfolge(n, std::move(g))); }
inline void formel(const std::string& n, berechnung art, const std::string& x, const std::string& y = "",
                   const std::string& z = "", double zahlwert = 0) {
    Formel f(n);
    f.art = art;
    f.x = x;
    f.y = y;
    f.z = z;
    f.zahlwert = zahlwert;
    einformeln(f);
}
// The value is stored as text in x and as the exact double in zahlwert.
inline void zahl(const std::string& n, double v) { formel(n, berechnung::zahl, kurzText(v), "", "", v); }
// An unknown name makes at() throw, so a missing sequence never reads as empty.
inline std::vector<double> glieder(const std::string& n) { return zahlfolgenListe.at(n).glieder; }

}  // namespace zw::test
