/*
 * Each overload of lege writes a copy of its argument into the map for its type under the object's
 * own name, then notes the kind in index. Neither a free name nor existing operands are checked: a
 * second object of the same type replaces the first, while one of another type leaves the older
 * record in its map and only index turns to the new kind.
 */
#pragma once

#include <string>

#include "zirkelwerk.h"

// Places objects straight into the store, with their index entry and (for figures) the default
// attribute entry, so that the tests see only the operations under test.
namespace zw::test {

inline void lege(const Punkt& p) {
    punktListe[p.name] = p;
    index[p.name] = grafikArt::punkt;
    attrListe[p.name] = Attribut(2, 4, 1, farbe::schwarz);
}
inline void lege(const Gerade& g) {
    geradenListe[g.name] = g;
    index[g.name] = grafikArt::gerade;
    attrListe[g.name] = Attribut(2, 4, 2, farbe::schwarz);
}
inline void lege(const Strecke& s) {
    streckenListe[s.name] = s;
    index[s.name] = grafikArt::strecke;
    attrListe[s.name] = Attribut(2, 4, 1, farbe::schwarz);
}
inline void lege(const Strahl& s) {
    strahlListe[s.name] = s;
    index[s.name] = grafikArt::strahl;
    attrListe[s.name] = Attribut(2, 4, 1, farbe::schwarz);
}
inline void lege(const Kreis& k) {
    kreisListe[k.name] = k;
    index[k.name] = grafikArt::kreis;
    attrListe[k.name] = Attribut(2, 4, 1, farbe::schwarz);
}
inline void lege(const Dreieck& d) {
    dreieckListe[d.name] = d;
    index[d.name] = grafikArt::dreieck;
    attrListe[d.name] = Attribut(2, 4, 1, farbe::schwarz);
}
inline void lege(const Polygon& p) {
    polygonListe[p.name] = p;
    index[p.name] = grafikArt::polygon;
    attrListe[p.name] = Attribut(2, 4, 1, farbe::schwarz);
}
inline void lege(const Klumpen& k) {
    klumpenListe[k.name] = k;
    // No attrListe entry from here on; one already held under the same name stays as it is.
    index[k.name] = grafikArt::klumpen;
}
inline void lege(const Abbildung& a) {
    abbildungListe[a.name] = a;
    index[a.name] = grafikArt::abbildung;
}
inline void lege(const Formel& f) {
    formelListe[f.name] = f;
    index[f.name] = grafikArt::formel;
}
inline void lege(const Zahlfolge& f) {
    zahlfolgenListe[f.name] = f;
    index[f.name] = grafikArt::folge;
}

// Builds the record only; it reaches the store once passed to lege. Operands left out stay empty
// strings.
inline Formel formel(const std::string& name, berechnung art, const std::string& x, const std::string& y = "",
                     const std::string& z = "", double zahlwert = 0) {
    Formel f(name);
    f.art = art;
    f.x = x;
    f.y = y;
    f.z = z;
    f.zahlwert = zahlwert;
    return f;
}

}  // namespace zw::test
