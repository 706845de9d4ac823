#pragma once

#include "model/grenzen.h"
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "model/genau.h"
#include "model/records.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/groesse.h"
#include "store/figur.h"
#include "store/namen.h"
#include "store/state.h"

// Small helpers shared by the constructions of this folder: refusing with a sentence, looking up a
// record without trusting the store blindly, and running a construction once per cell of a cluster.
namespace zw::konstruktion {

inline void verweigere(const std::string& satz) {
    lok = false;
    message = satz;
}

// A result beyond the finite numbers is refused instead of being registered (positions and lines: the
// model's endlich).
inline bool endlich(double v) { return std::isfinite(v); }
using zw::endlich;
inline void zuGross() {
    verweigere("Die Konstruktion führt über die darstellbaren Zahlen hinaus; es wurde nichts erzeugt.");
}

// ---- positions in double-double ------------------------------------------------------------------
// Halves are exact, so the middle and the half difference of two finite positions are finite, however far
// apart they lie; the sum and the difference themselves may not be.

// The position halfway between a and b.
inline GVektor mitte(const GVektor& a, const GVektor& b) {
    return GVektor(malZweiHoch(a.x1, -1) + malZweiHoch(b.x1, -1), malZweiHoch(a.x2, -1) + malZweiHoch(b.x2, -1));
}
// Half of b − a.
inline GVektor halbeDifferenz(const GVektor& a, const GVektor& b) {
    return GVektor(malZweiHoch(b.x1, -1) - malZweiHoch(a.x1, -1), malZweiHoch(b.x2, -1) - malZweiHoch(a.x2, -1));
}
// The direction v divided by the power of two that brings its larger component near 1: the same direction
// exactly, whose length and unit vector exist for every finite v that is not the null vector.
inline GVektor richtungNahEins(const GVektor& v) {
    const double g = v.groesste();
    if (!(g > 0) || !std::isfinite(g)) return v;
    return skaliert(v, -std::ilogb(g));
}
// The unit vector of the direction v; nothing for the null vector or a direction that is no number.
inline std::optional<GVektor> einheit(const GVektor& v) { return richtungNahEins(v).normiert(); }
// The distance of two positions in double-double, worked out from half their difference: beyond the
// finite numbers only where the distance itself is.
inline Genau abstandG(const GVektor& a, const GVektor& b) { return malZweiHoch(halbeDifferenz(a, b).norm(), 1); }
// The distance of two points: 0 where they are one position (Punkt::dist), their values' distance
// otherwise, so that a radius or a length is the one the judgement saw.
inline Genau abstandG(const Punkt& p, const Punkt& q) {
    return p.dist(q) == 0 ? Genau(0.0) : abstandG(p.ort(), q.ort());
}

// Half the sides u and w divided by the power of two that brings the larger component of both near 1:
// exact, and their squares and products neither overflow nor underflow.
inline void nahEins(GVektor& u, GVektor& w) {
    const double g = std::fmax(u.groesste(), w.groesste());
    if (!(g > 0) || !std::isfinite(g)) return;
    const int e = -std::ilogb(g);
    u = skaliert(u, e);
    w = skaliert(w, e);
}
// Whether the positions a, b and c lie on one line, as kollinear() judges three positions (the cross
// product of b − a and c − a below dreiPunkteKollinear of the larger squared length), on their
// double-double values: a figure far from the origin whose doubles are one is still a triangle.
inline bool kollinearG(const GVektor& a, const GVektor& b, const GVektor& c) {
    GVektor u = halbeDifferenz(a, b), w = halbeDifferenz(a, c);
    nahEins(u, w);
    const double laengeQuadrat = std::fmax(grob(u * u), grob(w * w));
    if (!(laengeQuadrat > 0)) return true;
    return std::fabs(grob(kreuzprodukt(u, w))) < toleranz::dreiPunkteKollinear * laengeQuadrat;
}
// Whether three corners give a triangle no orientation, as Dreieck::orientierung() judges them (the sine
// of the angle at c below toleranz::kreuz), on their double-double values.
inline bool flachG(const GVektor& a, const GVektor& b, const GVektor& c) {
    GVektor u = halbeDifferenz(b, c), w = halbeDifferenz(a, c);
    nahEins(u, w);
    const double laengen = grob(u.norm()) * grob(w.norm());
    return !(std::fabs(grob(kreuzprodukt(u, w))) >= toleranz::kreuz * laengen) || !(laengen > 0);
}

// The record stored under name, nullptr when there is none.
template <typename Liste>
const typename Liste::mapped_type* finde(const Liste& liste, const std::string& name) {
    auto it = liste.find(name);
    return it == liste.end() ? nullptr : &it->second;
}

// The cells of cluster kn (a copy: the construction registers new objects while it runs).
inline std::set<std::string> zellenVon(const std::string& kn) {
    auto it = klumpenListe.find(kn);
    if (it == klumpenListe.end()) return {};
    arbeite(arbeitJeKopierterZelle * static_cast<long long>(it->second.zelle.size()));
    kopieAnrechnen(klumpenBytes(it->second.zelle.size()));
    return it->second.zelle;
}

// How many cells of the cluster kn passt accepts; a name that is no cluster stands for itself alone.
// Each cell is looked up in the store: the count stops once the line may not go on, and counts what it
// has so far, which the line does not use.
template <typename Passt>
double passendeZellen(const std::string& kn, Passt passt) {
    auto it = klumpenListe.find(kn);
    if (it == klumpenListe.end() || !istKlumpen(kn)) return 1;
    double n = 0;
    const long long jeZelle = klumpenArbeit(arbeitJeNachschlagen, it->second);
    for (const std::string& z : it->second.zelle) {
        if (!weiterArbeiten(jeZelle)) break;
        n += passt(z) ? 1 : 0;
    }
    return n;
}

// A construction on the names a and b takes clusters apart cell by cell and makes je objects, with
// names of about namensLaenge characters, for each pair of a cell of a that passtA accepts and a cell of
// b that passtB accepts. A line that would pass the store's bounds is refused before it makes any.
template <typename PasstA, typename PasstB>
bool zellenPaareReichen(const std::string& a, PasstA passtA, const std::string& b, PasstB passtB, double je,
                        std::size_t namensLaenge) {
    if (Arbeitsgang::laeuft() || (!istKlumpen(a) && !istKlumpen(b))) return true;
    const bool vorher = lok;
    lok = true;
    const double paare = passendeZellen(a, passtA) * passendeZellen(b, passtB);
    // A count stopped by the bounds of the run has left its reason.
    if (!lok) return false;
    lok = vorher;
    return platzFuer(paare * je, namensLaenge);
}

// Calls mache(cell) for every cell of cluster kn that passt accepts, in cell order; other cells are
// skipped. A cluster without any such cell makes nothing, says so with keineZelle and lets the program
// go on, as does a cluster none of whose cells gives an object. Every cell walked is work of the line;
// once the line may not go on (its budget spent, the store at its bounds) the walk stops where it is,
// with that reason.
template <typename Passt, typename Mache>
void fuerZellen(const std::string& kn, Passt passt, Mache mache, const std::string& keineZelle) {
    Arbeitsgang gang;
    Teilschritte schritte;
    bool passend = false;
    const std::set<std::string> zellen = zellenVon(kn);
    const long long jeZelle = klumpenArbeit(nachschlagenJeZellkonstruktion * arbeitJeNachschlagen, kn, zellen.size());
    for (const std::string& z : zellen) {
        // The cell's name is looked up in the store by the walk and by the construction on it.
        if (!gang.weiter(jeZelle)) return;
        if (!passt(z)) continue;
        passend = true;
        schritte.vor();
        // Each cell is judged by its own figure beside the other operands', not by its neighbours'.
        const FigurDerZeile figur(figurMitZelle(z));
        mache(z);
        schritte.nach();
    }
    if (!passend) return nichtsGemacht(keineZelle);
    schritte.ende();
}

}  // namespace zw::konstruktion
