#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controller/befehle.h"
#include "model/enums.h"
#include "program/befehlscodes.h"
#include "program/codezeile.h"

// The builders of the object, calculation and mapping commands. Most of them differ only in how they
// test the name and report a refused one, so a menu row names its builder by a plan (plan(), rechnung())
// and one function builds every such line. The few with a question or a test of their own are functions below. All of them work on
// the field texts of a ViewController and hand their line to codeBearb(); none needs a widget.
//
// Which input fields a builder reads and where each lands in the line is not written down here: it is
// the code's field layout in the command catalogue (program/katalog.h), the same layout that shows an
// edited line in the fields and rebuilds it. The proposal's template is made from it too, so the
// sentence of a proposal names exactly the fields that Do it will read, in their places.
namespace zw {

class ViewController;

// How a builder treats the name field :N (when the code's layout has one).
enum class NamensPruefung {
    keine,   // :N is not read
    frei,    // liesName(): the text without blanks, no test
    art,     // liesName2(gArt:): tested as a new name of the row's kind
};

// How a refused name is reported besides the one alert of the name check. Every channel leaves the hint
// with its own first line, why the name was refused and the way on (ViewController::nameAbgelehnt()).
enum class Kanal {
    keiner,          // the first line says that nothing was done
    fehlermeldung,   // fehlermeldung(): beep, the first line "Fehler bei der Parametereingabe."
    eingabefehler,   // beep, the first line "Die Eingabe ist anscheinend fehlerhaft."
    piep,            // beep, the first line says that nothing was done
    hinweis,         // the first line names the refused name
    warnung,         // as hinweis: a second alert would repeat the name check's
    botschaft,       // the refused name in the list field, then fehlermeldung()
};

// The plan of a builder that reads the fields of its code's layout.
struct Bauplan {
    Befehl code;
    const char* name;          // the builder's name, as the menu table names it
    NamensPruefung pruefung;
    grafikArt art;             // the kind tested by NamensPruefung::art
    Kanal kanal;
    bool xZuerst = false;      // :X is read before :N (the order of their dialogs)
};

// The line of a code with the field texts :N, :X, :Y, :Z (and :W where the line keeps it as a text)
// in the places the code's layout gives them; a field the code does not read is left out. The numbers
// are 0. A code without a layout gives a line of four empty texts.
CodeZeile belegteZeile(Befehl code, const std::string& n, const std::string& x = "", const std::string& y = "",
                       const std::string& z = "", const std::string& w = "");
// The template line of a proposal: the names of the fields the code's builder reads, in their places.
CodeZeile vorschlagsVorlage(Befehl code);
// The hint of a proposal: the sentence of the template line, with the field names where the builder
// puts the fields (:W where the sentence shows the line's first number), and below it one line for
// each field the builder reads that the sentence does not name, or whose meaning the sentence does not
// tell in full, saying what to type into it.
std::string vorschlagsHinweis(Befehl code);

// The value fields :X, :Y and :Z, read with the readers of the fields the code's layout names and only
// with those, so that no field the line does not use is read or warned about: all three through
// liesXYZ(), :X and :Y through liesXY() (one :X may carry the operands), a single field through its
// own reader.
struct Werte {
    std::string x, y, z;
};
Werte liesWerte(ViewController& vc, Befehl code);

// Builds the line of a plan from the fields and hands it on, or reports the refused name.
void baueNachPlan(ViewController& vc, const Bauplan& b);
// The builder of a menu row that follows a plan: the name is the builder's, as the menu table names it.
Bauweise plan(const char* name, NamensPruefung pruefung, grafikArt art, Kanal kanal, bool xZuerst = false);

// The builders of the calculations (the formula lines of the catalogue): the formula line with the
// operands in ziel[1..3] and the raw value of its formula kind in nummer[2].
struct Rechenplan {
    Befehl code;
    const char* name;
    bool frage;   // a name that may not be used is offered to be replaced (else it is replaced silently)
    bool piep;    // a declined offer sounds the beep
};
void baueRechnung(ViewController& vc, const Rechenplan& r);
// The builder of a menu row that proposes a formula line.
Bauweise rechnung(const char* name, bool frage, bool mitPiep);
// The builder of a menu row that is a function of its menu group, with a test or a question of its own.
Bauweise eigen(const char* name, Bauer bauer);
// The name a formula line may carry: a formula's own name, an allowed name or a temporary name stay;
// any other name would overwrite a figure's entry in the index, so the recommended formula name takes
// its place (with the user's consent when the builder asks). Nothing when the user declines.
std::optional<std::string> formelNameWahl(const std::string& wunsch, bool frage, bool mitPiep);

// The builders with a test or a question of their own.
void loeschmal(ViewController& vc);                   // loeschen
void definiereKreis(ViewController& vc);              // kreis
void definiereKreis(ViewController& vc, const std::string& kn, const std::string& zn, const std::string& rd);
void verschieb(ViewController& vc);                   // verschiebung
void schermal(ViewController& vc);                    // scherung
void definiereZufallsP(ViewController& vc);           // zufallspunkte
void formelAuswertung(ViewController& vc);            // zahlOderFunktion
void formelSpeichern(ViewController& vc, const std::string& fname, const std::string& formel);
void defSchnittpunkte(ViewController& vc);            // schnittpunkte
void definiereNeck(ViewController& vc);               // neck
void defKlon(ViewController& vc);                     // klon
void bereichereKlu(ViewController& vc);               // bereichern
void klumpenAusPunktenAufLinie(ViewController& vc);   // punktAufLinieKlumpen
void genFlg(ViewController& vc);                      // folge
void genFolge(ViewController& vc, const std::string& name, const std::string& gliedblock);
void rotiere(ViewController& vc, double richtung);    // rotationLinks (−1), rotationRechts (+1)
void teilfolge(ViewController& vc);                   // teilfolge
void ohneErstes(ViewController& vc);                  // folgeOhneErstes
void ohneLetztes(ViewController& vc);                 // folgeOhneLetztes
void folgePlus(ViewController& vc);                   // summenFolge2
void folgeMal(ViewController& vc);                    // produktFolge2
void folgeMinus(ViewController& vc);                  // differenzFolge2
void textAnPunkt(ViewController& vc);                 // punktBetextung
void abbOTausch(ViewController& vc);                  // abbilden
void abbMTausch(ViewController& vc);                  // abbildenUndTauschen
void abbildung(ViewController& vc, bool mitQTTausch);

// The name of the builder of a proposed code ("" for a builder without one, or a code no entry proposes).
std::string bauerName(Befehl code);

}  // namespace zw
