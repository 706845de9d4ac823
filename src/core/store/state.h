#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/records.h"
#include "store/namensmenge.h"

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
// 2 opposite), factor, shift, centre, axis and angle.
struct KombiAbbEintrag {
    int art = 1;
    double faktor = 1;
    Vektor verschiebung;
    Punkt zentrum;
    Gerade achse;
    double winkel = 0;

    KombiAbbEintrag() = default;
    KombiAbbEintrag(int art_, double faktor_, Vektor v, Punkt z, Gerade g, double w)
        : art(art_), faktor(faktor_), verschiebung(v), zentrum(std::move(z)), achse(std::move(g)), winkel(w) {}
};

struct StoreState {
    std::map<std::string, Punkt> punktListe;
    std::map<std::string, Gerade> geradenListe;
    std::map<std::string, Strecke> streckenListe;
    std::map<std::string, Strahl> strahlListe;
    std::map<std::string, Kreis> kreisListe;
    std::map<std::string, Dreieck> dreieckListe;
    std::map<std::string, Polygon> polygonListe;
    std::map<std::string, Klumpen> klumpenListe;
    std::map<std::string, Abbildung> abbildungListe;
    // Named numbers and formulas, and number sequences.
    std::map<std::string, Formel> formelListe;
    std::map<std::string, Zahlfolge> zahlfolgenListe;
    // Values parked while an evaluation runs. The evaluator keeps its intermediate values on its own
    // stack, so the table is empty between evaluations; the store empties it before a program run.
    std::map<std::string, double> tempWertliste;

    // The kind of every registered name; a name has at most one kind.
    std::map<std::string, grafikArt> index;
    // Every name in use.
    NamensMenge verbrauchteNamen;
    // Names unlocked for redefinition although in use.
    std::set<std::string> indizierteNamen;

    // Temporary "#" name -> object name it stands for.
    std::map<std::string, std::string> tVerteiler;
    // Point name -> text drawn in place of the point.
    std::map<std::string, std::string> texte;
    // Object name -> comment shown with its description.
    std::map<std::string, std::string> kommentare;

    std::map<std::string, Attribut> attrListe;
    // The copy of attrListe taken when the object lists were last emptied.
    std::map<std::string, Attribut> resAttrListe;
    std::map<std::string, KombiAbbEintrag> kombiAbbListe;

    // The sentence of the last record a registrar turned away because a number of it was not finite;
    // the executor empties it before each line and fails the line with it, whatever the operation
    // wrote after the refusal.
    std::string verweigerteEintragung;
};

inline StoreState storeState;

inline std::map<std::string, Punkt>& punktListe = storeState.punktListe;
inline std::map<std::string, Gerade>& geradenListe = storeState.geradenListe;
inline std::map<std::string, Strecke>& streckenListe = storeState.streckenListe;
inline std::map<std::string, Strahl>& strahlListe = storeState.strahlListe;
inline std::map<std::string, Kreis>& kreisListe = storeState.kreisListe;
inline std::map<std::string, Dreieck>& dreieckListe = storeState.dreieckListe;
inline std::map<std::string, Polygon>& polygonListe = storeState.polygonListe;
inline std::map<std::string, Klumpen>& klumpenListe = storeState.klumpenListe;
inline std::map<std::string, Abbildung>& abbildungListe = storeState.abbildungListe;
inline std::map<std::string, Formel>& formelListe = storeState.formelListe;
inline std::map<std::string, Zahlfolge>& zahlfolgenListe = storeState.zahlfolgenListe;
inline std::map<std::string, double>& tempWertliste = storeState.tempWertliste;
inline std::map<std::string, grafikArt>& index = storeState.index;
inline NamensMenge& verbrauchteNamen = storeState.verbrauchteNamen;
inline std::set<std::string>& indizierteNamen = storeState.indizierteNamen;
inline std::map<std::string, std::string>& tVerteiler = storeState.tVerteiler;
inline std::map<std::string, std::string>& texte = storeState.texte;
inline std::map<std::string, std::string>& kommentare = storeState.kommentare;
inline std::map<std::string, Attribut>& attrListe = storeState.attrListe;
inline std::map<std::string, Attribut>& resAttrListe = storeState.resAttrListe;
inline std::map<std::string, KombiAbbEintrag>& kombiAbbListe = storeState.kombiAbbListe;

void resetStoreState();

// Empties the object lists before the program list runs again; display attributes, comments, point
// texts, unlocked names and similarity parameters survive.
void alleListenLeeren();

// Constant sets, never changed.

// The letters of names: "a" to "z" and "A" to "Z".
const std::set<std::string>& alphabetMenge();
inline const std::set<std::string>& alphabet = alphabetMenge();
// The characters allowed in names: letters A-Z and a-z, digits, "_" and "*".
const std::set<std::string>& erlaubteZeichenMenge();
inline const std::set<std::string>& erlaubteZeichen = erlaubteZeichenMenge();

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
