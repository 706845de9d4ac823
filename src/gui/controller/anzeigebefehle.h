#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "controller/befehle.h"

#include "model/enums.h"
#include "program/befehlscodes.h"

// The display commands of the window: display modes and colours of named objects and of whole kinds
// (each builds one program line, so that a construction replays its look whenever its list runs), the
// listings of the store, deleting all objects, the traces and the protocol, and the trace line.
namespace zw {

class ViewController;

// ---- Display modes -----------------------------------------------------------------------------------
// The mode numbers that the kind-wide lines carry in their first number.
inline constexpr double modusVerborgen = 0;
inline constexpr double modusUnbezeichnet = 1;
inline constexpr double modusVollsichtbar = 2;

// Do it of genannteVerbergen, genannteUnbezeichnet, genannteSichtbar: the objects named in :X hidden,
// without names, with names.
void verbergenX(ViewController& vc);
void entschriftenX(ViewController& vc);
void entbergenX(ViewController& vc);

// The menu builds the kind-wide mode actions from the kinds' rows in the kind table (their words, and
// whether their names are drawn: only then is there "ohne Namen") and the codes in artBefehle
// (program/artbefehle.h).

// A line for a whole kind (a mode line, a colour line, alleObjekteVereinheitlichen): no field is read,
// the mode or colour number travels as first number.
void artweiteZeile(ViewController& vc, Befehl code, double zahl);

// ---- Colours -----------------------------------------------------------------------------------------
// The colour of the objects named in :X by colour number 0 to 6 (faerbeSchwarz … faerbeBraun), built
// at once without a proposal; another number builds nothing.
void faerbenGenannte(ViewController& vc, int farbNr);

// The 49 colour actions of the menu are one family: the action named name + colour word (e.g.
// "objrot", "streckegruen", "polygonbraun") in the submenu "Farbe/" + titel is farbAktion with that
// target and the colour number of the word.
struct FarbZiel {
    std::string name;
    std::string titel;
    std::optional<Befehl> artCode;  // the kind-wide colour line; nothing: the objects named in :X
};
// The objects named in :X, then every kind with a kind-wide colour line, in the order of artBefehle:
// named after the kind's word, titled "alle" and its plural.
const std::vector<FarbZiel>& farbZiele();
// The colour words of the actions' names, by colour number.
inline constexpr std::array<const char*, 7> farbWortNamen = {"schwarz", "rot",    "blau", "gruen",
                                                             "hellblau", "orange", "braun"};
void farbAktion(ViewController& vc, const FarbZiel& ziel, int farbNr);

// ---- Show and delete ---------------------------------------------------------------------------------
// The description of the object named in :X: in the hint field, or on top of the list field when long.
void zeigeB(ViewController& vc);
// The listing of every object of the kind art in the info field, under the kind's header, or " Keine "
// and the kind's plural.
void artZeigen(ViewController& vc, grafikArt art);
// Every kind at once, the temporary names, the unlocked names and the protocol.
void allesZeigenB(ViewController& vc);
void zeigetempVars(ViewController& vc);
void zeigeIndizierte(ViewController& vc);
void protokollZeigenB(ViewController& vc);

// Empties the object store after asking; the program list stays and rebuilds everything on a run.
void loescheAlleObjekteB(ViewController& vc);
// Removes the recorded trace positions and hides the points made from them.
void loescheSpurenB(ViewController& vc);
// Empties the protocol after asking.
void loescheProtokollB(ViewController& vc);

// Do it of spur: the trace line from :X (scout point), :Y (rail), :Z (traced point), :W (count).
void spurZeigen(ViewController& vc);

}  // namespace zw
