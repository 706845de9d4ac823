/*
 * Lets tests fill the global store by hand. Each helper for a single object writes it under its
 * own name into the list of its kind, records that kind in index and adds the name to
 * verbrauchteNamen; the three must stay in step. A second call with the same name and kind
 * replaces the object.
 */
#pragma once

#include <string>
#include <vector>

#include "support/fixture.h"

// Puts objects straight into the store, so the record tests do not depend on the registrars' messages.
namespace zw::test {

inline void legePunktAn(const std::string& name, double x, double y,
                        darstellung vision = darstellung::vollsichtbar) {
    punktListe.insert_or_assign(name, Punkt(name, x, y, vision));
    // Keep a name to one kind: reusing it for another redirects index but leaves the earlier
    // object in its old list.
    index.insert_or_assign(name, grafikArt::punkt);
    verbrauchteNamen.insert(name);
}

inline void legeAn(const Strecke& s) {
    streckenListe.insert_or_assign(s.name, s);
    index.insert_or_assign(s.name, grafikArt::strecke);
    verbrauchteNamen.insert(s.name);
}

inline void legeAn(const Strahl& s) {
    strahlListe.insert_or_assign(s.name, s);
    index.insert_or_assign(s.name, grafikArt::strahl);
    verbrauchteNamen.insert(s.name);
}

inline void legeAn(const Gerade& g) {
    geradenListe.insert_or_assign(g.name, g);
    index.insert_or_assign(g.name, grafikArt::gerade);
    verbrauchteNamen.insert(g.name);
}

inline void legeAn(const Kreis& k) {
    kreisListe.insert_or_assign(k.name, k);
    index.insert_or_assign(k.name, grafikArt::kreis);
    verbrauchteNamen.insert(k.name);
}

inline void legeAn(const Dreieck& d) {
    dreieckListe.insert_or_assign(d.name, d);
    index.insert_or_assign(d.name, grafikArt::dreieck);
    verbrauchteNamen.insert(d.name);
}

inline void legeAn(const Polygon& p) {
    polygonListe.insert_or_assign(p.name, p);
    index.insert_or_assign(p.name, grafikArt::polygon);
    verbrauchteNamen.insert(p.name);
}

// The rectangle A(0,0) B(4,0) C(4,3) D(0,3) that several tests measure.
inline void legeRechteckAn() {
    // Just the four points are stored, no sides and no polygon. Sides of 4 and 3 give a diagonal
    // of 5 and an area of 12.
    legePunktAn("A", 0, 0);
    legePunktAn("B", 4, 0);
    legePunktAn("C", 4, 3);
    legePunktAn("D", 0, 3);
}

}  // namespace zw::test
