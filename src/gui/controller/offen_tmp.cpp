/*
 * Answers a set of window commands with a beep and a hint, and does nothing else. Each function
 * calls piep() and then hands vc.hinweis() the word "offen" followed by its own name, so the hint
 * field tells which command was reached. None of them reads the input fields, touches codeFeld or
 * calls konstruktionGeaendert(), and none depends on another or on an order of calls. farbAktion()
 * differs: it returns an action that does the same when it is run.
 */
#include "controller/offen_tmp.h"
#include "controller/viewcontroller.h"
#include "zirkelwerk.h"
namespace zw {
// The name in the hint is a literal typed by hand, not derived from the function, so renaming a
// function means changing its text as well.
void indizierB(ViewController& vc) { piep(); vc.hinweis("offen indizierB"); }
void zeigeB(ViewController& vc) { piep(); vc.hinweis("offen zeigeB"); }
void allesZeigenB(ViewController& vc) { piep(); vc.hinweis("offen allesZeigenB"); }
void zeigePunkte(ViewController& vc) { piep(); vc.hinweis("offen zeigePunkte"); }
void zeigeGeraden(ViewController& vc) { piep(); vc.hinweis("offen zeigeGeraden"); }
void zeigeStrecken(ViewController& vc) { piep(); vc.hinweis("offen zeigeStrecken"); }
void zeigeStrahlen(ViewController& vc) { piep(); vc.hinweis("offen zeigeStrahlen"); }
void zeigeKreise(ViewController& vc) { piep(); vc.hinweis("offen zeigeKreise"); }
void zeigeDreiecke(ViewController& vc) { piep(); vc.hinweis("offen zeigeDreiecke"); }
void zeigePolygone(ViewController& vc) { piep(); vc.hinweis("offen zeigePolygone"); }
void zeigeKlumpen(ViewController& vc) { piep(); vc.hinweis("offen zeigeKlumpen"); }
void zeigeAbbildungen(ViewController& vc) { piep(); vc.hinweis("offen zeigeAbbildungen"); }
void zeigeFormeln(ViewController& vc) { piep(); vc.hinweis("offen zeigeFormeln"); }
void zeigeZahlenfolgen(ViewController& vc) { piep(); vc.hinweis("offen zeigeZahlenfolgen"); }
void zeigeIndizierte(ViewController& vc) { piep(); vc.hinweis("offen zeigeIndizierte"); }
void zeigetempVars(ViewController& vc) { piep(); vc.hinweis("offen zeigetempVars"); }
void protokollZeigenB(ViewController& vc) { piep(); vc.hinweis("offen protokollZeigenB"); }
void loescheProtokollB(ViewController& vc) { piep(); vc.hinweis("offen loescheProtokollB"); }
void loescheAlleObjekteB(ViewController& vc) { piep(); vc.hinweis("offen loescheAlleObjekteB"); }
void loescheSpurenB(ViewController& vc) { piep(); vc.hinweis("offen loescheSpurenB"); }
// The block commands from here to haltB() enter no line into the program list and do not look at
// the input mode, so they answer alike in direct and edit mode.
void rekursionEnde(ViewController& vc) { piep(); vc.hinweis("offen rekursionEnde"); }
void solangeStart(ViewController& vc) { piep(); vc.hinweis("offen solangeStart"); }
void whileDoEnde(ViewController& vc) { piep(); vc.hinweis("offen whileDoEnde"); }
void sonstB(ViewController& vc) { piep(); vc.hinweis("offen sonstB"); }
void wennEndeB(ViewController& vc) { piep(); vc.hinweis("offen wennEndeB"); }
void haltB(ViewController& vc) { piep(); vc.hinweis("offen haltB"); }
// From here on the names follow a pattern of verberge, entschrifte and entberge for each kind of
// object. Dreiecke and Polygone have no entschrifte function, and the group for all objects has no
// verberge function.
void verbergeAllePunkteB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAllePunkteB"); }
void entschrifteAllePunkteB(ViewController& vc) { piep(); vc.hinweis("offen entschrifteAllePunkteB"); }
void entbergeAllePunkteB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAllePunkteB"); }
void verbergeAlleGeradenB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAlleGeradenB"); }
void entschrifteAlleGeradenB(ViewController& vc) { piep(); vc.hinweis("offen entschrifteAlleGeradenB"); }
void entbergeAlleGeradenB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAlleGeradenB"); }
void verbergeAlleStreckenB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAlleStreckenB"); }
void entschrifteAlleStreckenB(ViewController& vc) { piep(); vc.hinweis("offen entschrifteAlleStreckenB"); }
void entbergeAlleStreckenB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAlleStreckenB"); }
void verbergeAlleStrahlenB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAlleStrahlenB"); }
void entschrifteAlleStrahlenB(ViewController& vc) { piep(); vc.hinweis("offen entschrifteAlleStrahlenB"); }
void entbergeAlleStrahlenB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAlleStrahlenB"); }
void verbergeAlleKreiseB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAlleKreiseB"); }
void entschrifteAlleKreiseB(ViewController& vc) { piep(); vc.hinweis("offen entschrifteAlleKreiseB"); }
void entbergeAlleKreiseB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAlleKreiseB"); }
void verbergeAlleDreieckeB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAlleDreieckeB"); }
void entbergeAlleDreieckeB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAlleDreieckeB"); }
void verbergeAllePolygoneB(ViewController& vc) { piep(); vc.hinweis("offen verbergeAllePolygoneB"); }
void entbergeAllePolygoneB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAllePolygoneB"); }
void entschrifteAlleObjekteB(ViewController& vc) { piep(); vc.hinweis("offen entschrifteAlleObjekteB"); }
void entbergeAlleObjekteB(ViewController& vc) { piep(); vc.hinweis("offen entbergeAlleObjekteB"); }
// Making the action neither beeps nor shows anything; both happen each time the returned action is
// called. The two texts are unnamed and ignored, so every call yields an action with the same
// behaviour, and its hint is the bare word without a name. The lambda captures nothing, so it
// keeps no pointer to the caller's texts and may outlive them.
Aktion farbAktion(const char*, const char*) { return [](ViewController& vc) { piep(); vc.hinweis("offen"); }; }
}
