#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/records.h"
#include "store/namensmenge.h"
#include "store/verzeichnis.h"

// The object store: one dictionary per object kind keyed by name, the name registry, the name sets,
// the temporary-name bindings, the point texts and the per-name data that is not an object.
namespace zw {

// Display attributes of one object: label offset, line width and colour.
struct Attribut {
    int xVersatz = 2;
    int yVersatz = 4;
    int linienBreite = 1;
    farbe col = farbe::schwarz;

    Attribut() = default;
    Attribut(int x, int y, int breite, farbe f) : xVersatz(x), yVersatz(y), linienBreite(breite), col(f) {}
    bool operator==(const Attribut&) const = default;
};

// The fixed parameters of a similarity mapping taking one segment onto another: kind (1 direct,
// 2 opposite), factor, shift, centre, axis and angle. The factor, the shift and the angle are the doubles
// nearest their double-double values, whose low words are kept beside them (centre and axis keep theirs).
struct KombiAbbEintrag {
    int art = 1;
    double faktor = 1;
    Vektor verschiebung;
    Punkt zentrum;
    Gerade achse;
    double winkel = 0;
    double faktorS = 0;
    Vektor verschiebungS;
    double winkelS = 0;

    KombiAbbEintrag() = default;
    // Parameters known as doubles: their double-double values are theirs.
    KombiAbbEintrag(int art_, double faktor_, Vektor v, Punkt z, Gerade g, double w)
        : art(art_), faktor(faktor_), verschiebung(v), zentrum(std::move(z)), achse(std::move(g)), winkel(w) {}
    KombiAbbEintrag(int art_, const Genau& faktor_, const GVektor& v, Punkt z, Gerade g, const Genau& w)
        : art(art_), faktor(grob(faktor_)), verschiebung(grob(v)), zentrum(std::move(z)), achse(std::move(g)),
          winkel(grob(w)), faktorS(fein(faktor_)), verschiebungS(fein(v.x1), fein(v.x2)), winkelS(fein(w)) {}

    Genau faktorG() const { return ausWorten(faktor, faktorS); }
    GVektor verschiebungG() const {
        return GVektor(ausWorten(verschiebung.x1, verschiebungS.x1), ausWorten(verschiebung.x2, verschiebungS.x2));
    }
    Genau winkelG() const { return ausWorten(winkel, winkelS); }
};

inline std::size_t aussen(const KombiAbbEintrag& e) { return aussen(e.zentrum) + aussen(e.achse); }

// The dictionaries of the store are made once, in state.cpp.
extern template class Verzeichnis<Punkt>;
extern template class Verzeichnis<Gerade>;
extern template class Verzeichnis<Strecke>;
extern template class Verzeichnis<Strahl>;
extern template class Verzeichnis<Kreis>;
extern template class Verzeichnis<Dreieck>;
extern template class Verzeichnis<Polygon>;
extern template class Verzeichnis<Klumpen>;
extern template class Verzeichnis<Abbildung>;
extern template class Verzeichnis<Formel>;
extern template class Verzeichnis<Zahlfolge>;
extern template class Verzeichnis<grafikArt>;
extern template class Verzeichnis<std::string>;
extern template class Verzeichnis<Attribut>;
extern template class Verzeichnis<KombiAbbEintrag>;

// Every dictionary and name set keeps its bytes and the journal of the running line
// (store/verzeichnis.h); tempWertliste is the evaluator's scratch and empty between lines.
struct StoreState {
    Verzeichnis<Punkt> punktListe;
    Verzeichnis<Gerade> geradenListe;
    Verzeichnis<Strecke> streckenListe;
    Verzeichnis<Strahl> strahlListe;
    Verzeichnis<Kreis> kreisListe;
    Verzeichnis<Dreieck> dreieckListe;
    Verzeichnis<Polygon> polygonListe;
    Verzeichnis<Klumpen> klumpenListe;
    Verzeichnis<Abbildung> abbildungListe;
    // Named numbers and formulas, and number sequences.
    Verzeichnis<Formel> formelListe;
    Verzeichnis<Zahlfolge> zahlfolgenListe;
    // Values parked while an evaluation runs. The evaluator keeps its intermediate values on its own
    // stack, so the table is empty between evaluations; the store empties it before a program run.
    std::map<std::string, double> tempWertliste;

    // The kind of every registered name; a name has at most one kind.
    Verzeichnis<grafikArt> index;
    // Every name in use.
    NamensMenge verbrauchteNamen;
    // Names unlocked for redefinition although in use.
    NamensMenge indizierteNamen;

    // Temporary "#" name -> object name it stands for.
    Verzeichnis<std::string> tVerteiler;
    // Point name -> text drawn in place of the point.
    Verzeichnis<std::string> texte;
    // Object name -> comment shown with its description.
    Verzeichnis<std::string> kommentare;

    Verzeichnis<Attribut> attrListe;
    // The copy of attrListe taken when the object lists were last emptied.
    Verzeichnis<Attribut> resAttrListe;
    Verzeichnis<KombiAbbEintrag> kombiAbbListe;

    // The sentence of the last record a registrar turned away because a number of it was not finite;
    // the executor empties it before each line and fails the line with it, whatever the operation
    // wrote after the refusal.
    std::string verweigerteEintragung;

    // Made and ended in state.cpp only: the dictionaries are heavy to build in every file.
    StoreState();
    StoreState(StoreState&&) = delete;
    StoreState& operator=(StoreState&&);
    ~StoreState();
};

extern StoreState storeState;

inline Verzeichnis<Punkt>& punktListe = storeState.punktListe;
inline Verzeichnis<Gerade>& geradenListe = storeState.geradenListe;
inline Verzeichnis<Strecke>& streckenListe = storeState.streckenListe;
inline Verzeichnis<Strahl>& strahlListe = storeState.strahlListe;
inline Verzeichnis<Kreis>& kreisListe = storeState.kreisListe;
inline Verzeichnis<Dreieck>& dreieckListe = storeState.dreieckListe;
inline Verzeichnis<Polygon>& polygonListe = storeState.polygonListe;
inline Verzeichnis<Klumpen>& klumpenListe = storeState.klumpenListe;
inline Verzeichnis<Abbildung>& abbildungListe = storeState.abbildungListe;
inline Verzeichnis<Formel>& formelListe = storeState.formelListe;
inline Verzeichnis<Zahlfolge>& zahlfolgenListe = storeState.zahlfolgenListe;
inline std::map<std::string, double>& tempWertliste = storeState.tempWertliste;
inline Verzeichnis<grafikArt>& index = storeState.index;
inline NamensMenge& verbrauchteNamen = storeState.verbrauchteNamen;
inline NamensMenge& indizierteNamen = storeState.indizierteNamen;
inline Verzeichnis<std::string>& tVerteiler = storeState.tVerteiler;
inline Verzeichnis<std::string>& texte = storeState.texte;
inline Verzeichnis<std::string>& kommentare = storeState.kommentare;
inline Verzeichnis<Attribut>& attrListe = storeState.attrListe;
inline Verzeichnis<Attribut>& resAttrListe = storeState.resAttrListe;
inline Verzeichnis<KombiAbbEintrag>& kombiAbbListe = storeState.kombiAbbListe;

void resetStoreState();

// Empties the object lists before the program list runs again; display attributes, comments, point
// texts, unlocked names and similarity parameters survive.
void alleListenLeeren();

// Constant sets, never changed.

// The pools of recommended names, one per group of kinds, in ascending text order.
const std::set<std::string>& empfohlenePunktNamenMenge();
const std::set<std::string>& empfohleneGeradenNamenMenge();
const std::set<std::string>& empfohleneKreisNamenMenge();
const std::set<std::string>& empfohlenePolygonNamenMenge();
const std::set<std::string>& empfohleneDreieckNamenMenge();
const std::set<std::string>& empfohleneFormelNamenMenge();
const std::set<std::string>& empfohleneAbbildungNamenMenge();
inline const std::set<std::string>& empfohlenePunktNamen = empfohlenePunktNamenMenge();
inline const std::set<std::string>& empfohleneGeradenNamen = empfohleneGeradenNamenMenge();
inline const std::set<std::string>& empfohleneKreisNamen = empfohleneKreisNamenMenge();
inline const std::set<std::string>& empfohlenePolygonNamen = empfohlenePolygonNamenMenge();
inline const std::set<std::string>& empfohleneDreieckNamen = empfohleneDreieckNamenMenge();
inline const std::set<std::string>& empfohleneFormelNamen = empfohleneFormelNamenMenge();
inline const std::set<std::string>& empfohleneAbbildungNamen = empfohleneAbbildungNamenMenge();

// The pool of recommended names of a kind, and its number among the pools of NamensMenge.
const std::set<std::string>& namenPool(grafikArt art);
std::size_t namenPoolNummer(grafikArt art);

}  // namespace zw
