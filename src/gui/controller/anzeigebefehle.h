#pragma once

#include <array>
#include <string>
#include <vector>

#include "controller/befehle.h"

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

// The kind-wide mode lines (alle…Vereinheitlichen) with the mode number.
void sichtbarkeitPunkte(ViewController& vc, double modus);
void sichtbarkeitGeraden(ViewController& vc, double modus);
void sichtbarkeitStrecken(ViewController& vc, double modus);
void sichtbarkeitStrahlen(ViewController& vc, double modus);
void sichtbarkeitDreiecke(ViewController& vc, double modus);
void sichtbarkeitKreise(ViewController& vc, double modus);
void sichtbarkeitPolygone(ViewController& vc, double modus);
void sichtbarkeitAlles(ViewController& vc, double modus);

// The menu actions of the kind-wide modes.
void verbergeAllePunkteB(ViewController& vc);
void entschrifteAllePunkteB(ViewController& vc);
void entbergeAllePunkteB(ViewController& vc);
void verbergeAlleGeradenB(ViewController& vc);
void entschrifteAlleGeradenB(ViewController& vc);
void entbergeAlleGeradenB(ViewController& vc);
void verbergeAlleStreckenB(ViewController& vc);
void entschrifteAlleStreckenB(ViewController& vc);
void entbergeAlleStreckenB(ViewController& vc);
void verbergeAlleStrahlenB(ViewController& vc);
void entschrifteAlleStrahlenB(ViewController& vc);
void entbergeAlleStrahlenB(ViewController& vc);
void verbergeAlleDreieckeB(ViewController& vc);
void entbergeAlleDreieckeB(ViewController& vc);
void verbergeAlleKreiseB(ViewController& vc);
void entschrifteAlleKreiseB(ViewController& vc);
void entbergeAlleKreiseB(ViewController& vc);
void verbergeAllePolygoneB(ViewController& vc);
void entbergeAllePolygoneB(ViewController& vc);
void entschrifteAlleObjekteB(ViewController& vc);
void entbergeAlleObjekteB(ViewController& vc);

// ---- Colours -----------------------------------------------------------------------------------------
// The colour of the objects named in :X by colour number 0 to 6 (faerbeSchwarz … faerbeBraun), built
// at once without a proposal; another number builds nothing.
void faerbenGenannte(ViewController& vc, int farbNr);

// The colour of a whole kind (faerbeAlle…) with the colour number.
void faerbeStrecken(ViewController& vc, double farbNr);
void faerbeStrahlen(ViewController& vc, double farbNr);
void faerbeGeraden(ViewController& vc, double farbNr);
void faerbeDreiecke(ViewController& vc, double farbNr);
void faerbePolygone(ViewController& vc, double farbNr);
void faerbeKreise(ViewController& vc, double farbNr);

// The 49 colour actions of the menu are one family: the action named ziel + wort (e.g. "objrot",
// "streckegruen", "polygonbraun") is farbAktion with that target and the colour number of the word.
enum class FarbZiel { objekte, strecken, geraden, strahlen, kreise, dreiecke, polygone };
struct FarbZielName {
    FarbZiel ziel;
    const char* name;
};
inline constexpr std::array<FarbZielName, 7> farbZielNamen = {{{FarbZiel::objekte, "obj"},
    {FarbZiel::strecken, "strecke"}, {FarbZiel::geraden, "gerade"}, {FarbZiel::strahlen, "strahl"},
    {FarbZiel::kreise, "kreis"}, {FarbZiel::dreiecke, "dreieck"}, {FarbZiel::polygone, "polygon"}}};
// The colour words of the actions' names, by colour number.
inline constexpr std::array<const char*, 7> farbWortNamen = {"schwarz", "rot",    "blau", "gruen",
                                                             "hellblau", "orange", "braun"};
void farbAktion(ViewController& vc, FarbZiel ziel, int farbNr);

// ---- Show and delete ---------------------------------------------------------------------------------
// The description of the object named in :X: in the hint field, or on top of the list field when long.
void zeigeB(ViewController& vc);
// The listings of one kind in the info field.
void zeigePunkte(ViewController& vc);
void zeigeGeraden(ViewController& vc);
void zeigeStrecken(ViewController& vc);
void zeigeStrahlen(ViewController& vc);
void zeigeKreise(ViewController& vc);
void zeigeDreiecke(ViewController& vc);
void zeigePolygone(ViewController& vc);
void zeigeKlumpen(ViewController& vc);
void zeigeFormeln(ViewController& vc);
void zeigeAbbildungen(ViewController& vc);
void zeigeZahlenfolgen(ViewController& vc);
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

// The builder rows of this group, for the builder table.
std::vector<BauerZeile> anzeigeBauer();

}  // namespace zw
