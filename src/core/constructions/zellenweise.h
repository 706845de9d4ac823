#pragma once

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "model/state.h"
#include "store/state.h"

// Small helpers shared by the constructions of this folder: refusing with a sentence, looking up a
// record without trusting the store blindly, and running a construction once per cell of a cluster.
namespace zw::konstruktion {

inline void verweigere(const std::string& satz) {
    lok = false;
    message = satz;
}

// Points may lie anywhere within the finite numbers, so a construction on far-away points can run
// beyond them; such a result is refused instead of being registered.
inline bool endlich(double v) { return std::isfinite(v); }
inline bool endlich(const Vektor& v) { return std::isfinite(v.x1) && std::isfinite(v.x2); }
inline bool endlich(const Gerade& g) { return std::isfinite(g.a) && std::isfinite(g.b) && std::isfinite(g.c); }
inline void zuGross() {
    verweigere("Die Konstruktion führt über die darstellbaren Zahlen hinaus; es wurde nichts erzeugt.");
}

// The record stored under name, nullptr when there is none.
template <typename Satz>
const Satz* finde(const std::map<std::string, Satz>& liste, const std::string& name) {
    auto it = liste.find(name);
    return it == liste.end() ? nullptr : &it->second;
}

// The cells of cluster kn (a copy: the construction registers new objects while it runs).
inline std::set<std::string> zellenVon(const std::string& kn) {
    auto it = klumpenListe.find(kn);
    return it == klumpenListe.end() ? std::set<std::string>{} : it->second.zelle;
}

// Calls mache(cell) for every cell of cluster kn that passt accepts, in cell order; other cells are
// skipped. A cluster without any such cell is refused with keineZelle, since a command that finds
// nothing to work on has failed.
template <typename Passt, typename Mache>
void fuerZellen(const std::string& kn, Passt passt, Mache mache, const std::string& keineZelle) {
    bool gemacht = false;
    for (const std::string& z : zellenVon(kn)) {
        if (!passt(z)) continue;
        gemacht = true;
        mache(z);
    }
    if (!gemacht) verweigere(keineZelle);
}

}  // namespace zw::konstruktion
