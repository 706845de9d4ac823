// The catalogue rows, one per command code: its fields, the operation its line runs and its sentence.
#include "program/katalog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "constructions/constructions.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "program/artbefehle.h"
#include "program/ausfuehrung.h"
#include "program/interpreter.h"
#include "program/katalogbau.h"
#include "program/zeilenoperationen.h"
#include "store/store.h"

namespace zw {

namespace {

using ausfuehrung::Felder;
using ausfuehrung::bereichern;
using ausfuehrung::bisBedingung;
using ausfuehrung::bisStart;
using ausfuehrung::faerbe;
using ausfuehrung::folgenglied;
using ausfuehrung::formelZeile;
using ausfuehrung::ganzeArtDarstellen;
using ausfuehrung::ganzeArtFaerben;
using ausfuehrung::ganzeArtVerklumpen;
using ausfuehrung::halt;
using ausfuehrung::nichts;
using ausfuehrung::polygonVerlaengern;
using ausfuehrung::solange;
using ausfuehrung::solangeEnde;
using ausfuehrung::sonst;
using ausfuehrung::spur;
using ausfuehrung::tauschen;
using ausfuehrung::wenn;
using ausfuehrung::wiederholEnde;
using ausfuehrung::wiederholStart;
using ausfuehrung::zahlOderFunktion;
using ausfuehrung::zerlegeFolge;

using namespace katalogbau;

// ---- the mapping definitions, which correct the stored name of the mapping in a run --------------------

void mitNamensKorrektur(const Felder& f, void (*definition)(const Felder&, const std::string&)) {
    const std::string t = taufname(f.neun(), grafikArt::abbildung);
    definition(f, t);
    if (leerlauf) return;
    if (f.lauf != nullptr && t != f.neun() && aktuelleZeilenNr >= 1 && aktuelleZeilenNr < programmZeilen - 1)
        laufTextSetzen(*f.lauf, aktuelleZeilenNr, 0, t);
}
// The six definitions from here on share one pattern: each hands mitNamensKorrektur() a lambda
// that picks the operands for its mapping. The lambda has to stay free of captures, because only
// such a lambda converts to the plain function pointer expected there. Whatever it needs from the
// line must therefore come in through g.
void drehungDefinieren(const Felder& f) {
    // Centre first, then the angle in degrees, as the sentence of the row reads them: altn is the
    // centre and ob1 the angle. The second lambda parameter has no name because defDrehung() is
    // given neun as the line holds it; the corrected name is used only for the write-back.
    mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defDrehung(g.neun(), g.altn, g.ob1); });
}
// A streckung line carries the same operands in the same places as a drehung line, but ob1 is a
// factor here and not an angle. The two definitions therefore differ only in the function they
// call, and mixing them up would still compile.
void streckungDefinieren(const Felder& f) {
    // The factor travels on as the text of ob1 and is not turned into a number here. An operand
    // that cannot be used is therefore a matter for defStreckung(), and nothing in this wrapper
    // catches it.
    mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStreckung(g.neun(), g.altn, g.ob1); });
}
// A reflection needs just one operand beside its name, the object altn to reflect at. Its row
// accordingly uses neunAltn, and reading ob1 or ob2 here would reach for fields that the row does
// not declare.
void spiegelungDefinieren(const Felder& f) {
    // This is the one definition of the six that uses the lambda's second parameter:
    // defSpiegelung() receives the settled name t, where the other five pass neun. When taufname()
    // leaves the name unchanged, both are the same text.
    mitNamensKorrektur(f, [](const Felder& g, const std::string& t) { defSpiegelung(t, g.altn); });
}
// The shift is given by two points, not by a vector object: altn is the start of the arrow and ob1
// its tip. The row has its own field set, verschiebungFelder, although the operands read here are
// again neun, altn and ob1.
void verschiebungDefinieren(const Felder& f) {
    // The order of the two points decides the direction. For altn = A and ob1 = B the sentence
    // speaks of the vector A -> B; exchanging the arguments would shift by the same length the
    // opposite way, and the sentence would no longer describe the mapping.
    mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defVerschiebung(g.neun(), g.altn, g.ob1); });
}
// The shear is the only mapping in this group that uses all three operands beside the name, so its
// row is declared with alleVier.
void scherungDefinieren(const Felder& f) {
    // By the sentence of the row, altn is a point, ob1 the point it is carried to, and ob2 fixes
    // the line that stays in place. Like neun, ob2 is reached through a call on Felder, while altn
    // and ob1 are plain members.
    mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defScherung(g.neun(), g.altn, g.ob1, g.ob2()); });
}
// Unlike in drehung and streckung, altn names a line here and not a centre: the sentence speaks of
// a compression with factor ob1 against the straight line altn. The row that uses this function
// stands far below the other mapping rows, because the table follows alleBefehle and not the
// subject.
void stauchungDefinieren(const Felder& f) {
    // The argument order matches defStreckung(): name, reference object, factor. Since the
    // operands are handed over as they stand in the line, the compiler cannot tell a line from a
    // centre, and only the order keeps their meaning.
    mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStauchung(g.neun(), g.altn, g.ob1); });
}

// ---- the rows ------------------------------------------------------------------------------------------


// Every command code in the order of alleBefehle: its fields, whether it defines the name in neun, the
// operation its line runs, its sentence, then for a control line its part in a run and for a formula
// line the kind of its formula. The rows are counted as written, so that a missing one reaches the
// check below, which names its code, instead of leaving a row without a sentence to the compiler.
constexpr Befehlseintrag zeilen[] = {
        gibtFrei({Befehl::loeschen, nurAltn, false, [](const Felder& f) { loesche(f.altnRoh()); }, "Lösche {altn}."}),
        gibtFrei({Befehl::umbenennen, neunAltn, true, [](const Felder& f) { umbenennen(f.altn, f.neun()); },
                  "{altn} heiße von jetzt an {neun}. "}),
        gibtFrei({Befehl::klumpenSamtInhaltLoeschen, nurAltn, false,
                  [](const Felder& f) { klumpenSamtInhaltLoeschen(f.altn); },
                  "Lösche Klumpen {altn} und alle seine nicht gebundenen Zellen."}),
        {Befehl::wiederholStart, nurAltn, false, wiederholStart, "Wiederhole {altn}-mal:", wiederholAnfang},
        liestNichts({Befehl::wiederholEnde, keineFelder, false, wiederholEnde,
                     "Ende des Wiederhole-...-mal-Blocks. ", wiederholSchluss}),
        liestNichts({Befehl::bisStart, keineFelder, false, bisStart, "Wiederhole die Anweisungen ...:", bisAnfang}),
        {Befehl::bisBedingung, nurAltn, false, bisBedingung, "... bis die Bedingung {altn} erfüllt ist .", bisSchluss},
        alle({Befehl::alleStrahlenVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Strahlen.", "Verdecke die Bezeichnungen bei allen Strahlen.", "Zeige alle Strahlen mit Bezeichnungen.")}),
        {Befehl::schwerPunktVonX, neunAltn, true, [](const Felder& f) { genSchwerPunktVonX(f.neun(), f.altn); },
         "{neun} sei der Schwerpunkt von {altn}. "},
        {Befehl::punktX, punktFelder, true,
         [](const Felder& f) { genPunktX(f.neun(), f.altn.empty() ? "0" : f.altn, f.ob1.empty() ? "0" : f.ob1); },
         "{neun} sei der Punkt mit den Koordinaten ({altn:rund}; {ob1:rund})."},
        {Befehl::mittelPunkt, neunOb1Ob2, true, [](const Felder& f) { genMittelPunkt(f.neun(), f.ob1, f.ob2()); },
         "{neun} sei der Mittelpunkt von  {ob1} und {ob2} ."},
        {Befehl::distanzPunkte, neunAltnOb1, true, [](const Felder& f) { distanzPunkte(f.neun(), f.altn, f.ob1); },
         "{neun} sei der Klumpen aus Zwischenpunkten {neun}P0, {neun}P1, ... für {altn} gleich lange Teile von {ob1}."},
        {Befehl::lotFusspunkt, neunOb1Ob2, true, [](const Felder& f) { genLotFusspunkt(f.neun(), f.ob1, f.ob2()); },
         "{neun} sei der Fußpunkt des von {ob1} auf {ob2} gefällten Lots."},
        alle({Befehl::allePolygoneVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Polygone.", "Zeige alle Polygone.", "Zeige alle Polygone.")}),
        alle({Befehl::allePunkteVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Punkte.", "Verdecke die Bezeichnungen bei allen Punkten.", "Zeige alle Punkte mit Bezeichnungen.")}),
        alle({Befehl::alleGeradenVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Geraden.", "Verdecke die Bezeichnungen bei allen Geraden.", "Zeige alle Geraden mit Bezeichnungen.")}),
        alle({Befehl::alleStreckenVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Strecken.", "Verdecke die Bezeichnungen bei allen Strecken.", "Zeige alle Strecken mit Bezeichnungen.")}),
        liestNichts({Befehl::leererBefehl, keineFelder, false, nichts, "Leerer Befehl"}),
        alle({Befehl::alleDreieckeVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Dreiecke.", "Zeige alle Dreiecke.", "Zeige alle Dreiecke.")}),
        {Befehl::geradeDurchGleichung, alleVier, true,
         [](const Felder& f) { genGeradeDurchGleichung(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei die Gerade mit der Gleichung  {altn}x + {ob1}y = {ob2} ."},
        {Befehl::geradeDurch2Punkte, neunOb1Ob2, true,
         [](const Felder& f) { genGeradeDurch2Punkte(f.neun(), f.ob1, f.ob2()); },
         "{neun} sei die Gerade durch die Punkte  {ob1} und {ob2} ."},
        {Befehl::markierBogen, alleVierR1, true,
         [](const Felder& f) { genMarkierBogen(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei das zu {ob1} symmetrische Kreisbogenstück um {altn} durch {ob1} mit dem Mittelpunkswinkel {ob2} Grad ."},
        {Befehl::senkrechte, neunAltnOb1R1, true, [](const Felder& f) { genSenkrechte(f.neun(), f.altn, f.ob1); },
         "{neun} sei die zu  {altn} senkrecht verlaufende Gerade durch {ob1} ."},
        {Befehl::kreisTangenten, neunOb1Ob2, true, [](const Felder& f) { kreisTangenten(f.neun(), f.ob1, f.ob2()); },
         "Zeichne {neun} als Tangente(n) vom Punkt {ob1} aus an den Kreis {ob2}."},
        {Befehl::mittelsenkrechte, neunOb1Ob2, true,
         [](const Felder& f) { genMittelsenkrechte(f.neun(), f.ob1, f.ob2()); },
         "{neun} wird als Mittelsenkrechte der Punkte {ob1} und {ob2} gezeichnet."},
        {Befehl::winkelhalbierende, alleVier, true,
         [](const Felder& f) { genWinkelhalbierende(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei die Winkelhalbierende von Winkel( {altn},{ob1},{ob2}) ."},
        {Befehl::traegerGerade, neunAltn, true, [](const Felder& f) { genTraegerGerade(f.neun(), f.altn); },
         "{neun} sei(en) die Trägergerade(n) von {altn}."},
        {Befehl::winkelhalbierendeZweierGeraden, neunOb1Ob2, true,
         [](const Felder& f) { genWinkelhalbierendeZweierGeraden(f.neun(), f.ob1, f.ob2()); },
         "Erzeuge die Winkelhalbierenden {neun} zum Geradenpaar aus {ob1} und {ob2}."},
        {Befehl::hFPDreieck, neunAltn, true, [](const Felder& f) { genHFPDreieck(f.neun(), f.altn); },
         "{neun} sei das Höhenfußpunktdreieck zu Dreieck  {altn}."},
        {Befehl::dreieck, neunAltn, true, [](const Felder& f) { genDreieck(f.neun(), f.altn); },
         "{neun} sei das Dreieck mit den Ecken  {altn}."},
        {Befehl::stabdiagramm, alleVier, true,
         [](const Felder& f) { genStabdiagramm(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei das Stabdiagramm im {ob1}x{ob1}-Quadrat mit Wurzel {ob2} mit den Werten aus Folge {altn}."},
        {Befehl::mittendreieck, neunAltn, true, [](const Felder& f) { genMittendreieck(f.neun(), f.altn); },
         "{neun} sei das Mittendreieck zu Dreieck  {altn}."},
        {Befehl::dreiecksWinkelhalbierende, neunAltn, true,
         [](const Felder& f) { genDreiecksWinkelhalbierende(f.neun(), f.altn); },
         "Zeichne die Winkelhalbierenden {neun} im Dreieck {altn}."},
        {Befehl::dreiecksSchwerlinien, neunAltn, true,
         [](const Felder& f) { genDreiecksSchwerlinien(f.neun(), f.altn); },
         "Zeichne die Schwerlinien {neun} im Dreieck {altn}."},
        {Befehl::dreiecksMittelsenkrechten, neunAltn, true,
         [](const Felder& f) { genDreiecksMittelsenkrechten(f.neun(), f.altn); },
         "Zeichne die Mittelsenkrechten {neun} im Dreieck {altn}."},
        {Befehl::dreiecksHoehen, neunAltn, true, [](const Felder& f) { genDreiecksHoehen(f.neun(), f.altn); },
         "Zeichne die Höhen {neun} im Dreieck {altn}."},
        {Befehl::umkreis, neunAltn, true, [](const Felder& f) { genUmkreis(f.neun(), f.altn); },
         "Zeichne den Umkreis {neun} zu Dreieck {altn}"},
        {Befehl::inkreis, neunAltn, true, [](const Felder& f) { genInkreis(f.neun(), f.altn); },
         "Zeichne den Inkreis {neun} zu Dreieck {altn}"},
        {Befehl::ankreise, neunAltn, true, [](const Felder& f) { genAnkreise(f.neun(), f.altn); },
         "Zeichne die Ankreise {neun} von Dreieck {altn}"},
        {Befehl::kreis, neunAltnOb1, true, [](const Felder& f) { genKreis0(f.neun(), f.altn, f.ob1); },
         "{neun} sei der Kreis mit dem Mittelpunkt {altn} und dem Radius {ob1} ."},
        {Befehl::kreisDurch1, neunAltnOb1, true, [](const Felder& f) { genKreisDurch1(f.neun(), f.altn, f.ob1); },
         "{neun} sei der Kreis mit dem Mittelpunkt {altn} durch den Punkt  {ob1} ."},
        {Befehl::kreisDurch3, neunAltn, true, [](const Felder& f) { genKreisDurch3(f.neun(), f.altn); },
         "{neun} sei der Kreis durch die Punkte  {altn}."},
        {Befehl::fasskreis, neunAltnOb1, true, [](const Felder& f) { genFasskreis(f.neun(), f.altn, f.ob1); },
         "{neun} sei der Fasskreis über der Sehne {altn} für den Winkel {ob1} Grad ."},
        {Befehl::kreiseDurchPunktAnZweiGeraden, alleVier, true,
         [](const Felder& f) { genKreiseDurchPunktAnZweiGeraden(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei einer der beiden Kreise durch den Punkt {altn}, welche die Geraden {ob1} und {ob2} berühren."},
        {Befehl::kreisDurchZweiPunktAnGerade, alleVier, true,
         [](const Felder& f) { genKreisDurchZweiPunktAnGerade(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei der Kreis durch die Punkte {altn} und  {ob1}, welcher die Gerade {ob2} berührt."},
        {Befehl::bogen, alleVier, true, [](const Felder& f) { genBogen(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei der Kreisbogen um {altn} durch {ob1} mit dem Mittelpunkswinkel {ob2} Grad ."},
        {Befehl::insProtokoll, nurAltn, false, [](const Felder& f) { insProtokoll(f.altn); },
         "Protokolliere: Bedeutung und Wert von {altn}."},
        {Befehl::eulergerade, neunAltn, true, [](const Felder& f) { genEulergerade(f.neun(), f.altn); },
         "{neun} sei die Eulersche Gerade für das Dreieck {altn} ."},
        {Befehl::drehstreckung, alleVier, true,
         [](const Felder& f) { defDrehstreckung(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei die {ob1}-Grad Drehstreckung mit Zentrum {altn} und Streckfaktor {ob2}."},
        {Befehl::gleichsinnigeAbb, neunAltnOb1R1, true,
         [](const Felder& f) { defGleichsinnigeAbb(f.neun(), f.altn, f.ob1); },
         "{neun} sei die gleichsinnige Ähnlichkeitsabbildung, die Strecke {altn} in Strecke {ob1} überführt."},
        alle({Befehl::alleObjekteVereinheitlichen, neunAltnOb1R1, true,
              [](const Felder& f) { alleObjekteVereinheitlichen(f.r1()); },
              modus(nullptr, "Verdecke die Bezeichnungen bei allen Objekten.", "Zeige alle Objekte mit Bezeichnungen.")}),
        {Befehl::gegensinnigeAbb, neunAltnOb1R1, true,
         [](const Felder& f) { defGegensinnigeAbb(f.neun(), f.altn, f.ob1); },
         "{neun} sei die gegensinnige Ähnlichkeitsabbildung, die Strecke {altn} in Strecke {ob1} überführt."},
        {Befehl::drehung, neunAltnOb1R1, true, drehungDefinieren,
         "{neun} ist definiert als {ob1}º-Drehung um Zentrum {altn}."},
        {Befehl::streckung, neunAltnOb1, true, streckungDefinieren,
         "{neun} ist definiert als Streckung mit Faktor {ob1} vom Zentrum {altn} aus."},
        {Befehl::spiegelung, neunAltn, true, spiegelungDefinieren, "{neun} ist definiert als Spiegelung an {altn}."},
        {Befehl::verschiebung, verschiebungFelder, true, verschiebungDefinieren,
         "{neun} ist definiert als Verschiebung  um den Vektor {altn} -> {ob1}."},
        {Befehl::scherung, alleVier, true, scherungDefinieren,
         "{neun} ist definiert als Scherung mit Fixgerade durch {ob2}, die den Punkt {altn} in den Punkt {ob1} überführt."},
        {Befehl::strahl, neunAltnOb1, true, [](const Felder& f) { genStrahl(f.neun(), f.altn, f.ob1); },
         "{neun} sei(en) der/die von {altn} ausgehende(n) Strahl(en) durch {ob1}."},
        {Befehl::streckeAufStrahl, alleVier, true,
         [](const Felder& f) { genStreckeAufStrahl(f.neun(), f.altn, f.ob1, f.ob2()); },
         "Erzeuge die Strecke {neun} der Länge {altn} als Anfangsstück des Strahls {ob1}; der Endpunkt wird {ob2} genannt."},
        {Befehl::strecke, neunAltnOb1, true, [](const Felder& f) { genStrecke(f.neun(), f.altn, f.ob1); },
         "{neun} sei(en) die Strecke(n) mit den Endpunkten {altn} und {ob1}."},
        {Befehl::harfe, alleVier, true, [](const Felder& f) { genHarfe(f.neun(), f.ob1, f.ob2(), f.altn); },
         "{neun} sei die {altn}-saitige Harfe zwischen den beiden Strecken bzw. Kreisen {ob1} und {ob2}."},
        {Befehl::erzeugeSimplex, alleVier, true,
         [](const Felder& f) { erzeugeSimplex(f.neun(), f.altnRoh(), f.ob2(), f.ob1); },
         "{neun} sei ein {altn}-eckiges Simplex mit Ecke {ob1} und Zentrum {ob2}."},
        {Befehl::zufallspunkte, neunAltn, true, [](const Felder& f) { genZufallspunkte(f.neun(), f.altnRoh()); },
         "Erzeuge {altn} Zufallspunkte, möglichst mit Namen {neun}."},
        {Befehl::zahlOderFunktion, neunAltnR3, false, zahlOderFunktion,
         dritteZahlNull("{neun} sei die als {altn} definierte Zahl.", "{neun} sei die Funktion mit dem Wert {altn} .")},
        {Befehl::tauschen, altnOb1, false, tauschen, "Vertausche die Namen {altn} und {ob1}."},
        {Befehl::umkehren, nurAltn, false,
         [](const Felder& f) { istFolge(f.altn) ? reversFolge(f.altn) : revers(f.altn); },
         altnIstFolge("Kehre die Reihenfolge der Glieder in der Folge {altn} um.", "Kehre in {altn} die Richtungen aller Strecken um .")},
        alle({Befehl::verschiebeUrsprungAuf, nurAltn, false, [](const Felder& f) { verschiebeUrsprungAuf(f.altn); },
              "Verschiebe das Koordinatensystem so, dass der Ursprungauf {altn} fällt. "}),
        liestNichts({Befehl::kommentar, nurAltn, false, nichts, ">> {altn}"}),
        alle({Befehl::strahlenKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Strahlen."}),
        {Befehl::schnittpunkte, schnittFelder, true,
         [](const Felder& f) { genSchnittpunkte(f.neun(), f.ob1, f.ob2()); },
         "Ermittle (als {neun}) die gemeinsamen Punkte von {ob1} und  {ob2}."},
        alle({Befehl::alleKreiseVereinheitlichen, nurR1, false, ganzeArtDarstellen,
              modus("Verbirg alle Kreise.", "Verdecke die Bezeichnungen bei allen Kreisen.", "Zeige alle Kreise mit Bezeichnungen.")}),
        {Befehl::wenn, nurAltn, false, wenn,
         "Führe die folgenden Schritte nur aus, wenn Bedingung {altn} erfüllt ist.", wennAnfang},
        liestNichts({Befehl::sonst, keineFelder, false, sonst,
                     "Führe die folgenden Schritte nur aus, wenn die Bedingung im Wenn-Aufruf nicht erfüllt war.",
                     sonstMitte}),
        liestNichts({Befehl::bedingungEnde, keineFelder, false, nichts, "Ende der Bedingungs-Struktur. ", wennSchluss}),
        {Befehl::solange, nurAltn, false, solange,
         "Solange die Bedingung {altn} erfüllt ist, wiederhole die Anweisungen ...:", solangeAnfang},
        // Its :X, which an edited line may carry, is never read.
        liestNichts({Befehl::solangeEnde, nurAltn, false, solangeEnde, "Ende der Solange ... - Struktur.", solangeSchluss}),
        gibtFrei({Befehl::indiziere, nurAltn, false, [](const Felder& f) { indiziere(f.altn); },
                  "Entsperre das/die Objekt(e) {altn}."}),
        {Befehl::plusN, neunAltn, false, [](const Felder& f) { plusN(f.neun(), f.altn); },
         "Ersetze {neun} durch die Summe aus {altn} und {neun}."},
        {Befehl::malN, neunAltn, false, [](const Felder& f) { malN(f.neun(), f.altn); },
         "Ersetze {neun} durch das {altn}-fache von {neun}."},
        {Befehl::polygon, neunAltn, true, [](const Felder& f) { genPolygon(f.neun(), f.altn); },
         "{neun} sei das Polygon mit der Eckenfolge {altn}."},
        {Befehl::neck, neunAltnOb1, true, [](const Felder& f) { genneck(f.neun(), f.altn, f.ob1); },
         "{neun} sei das {ob1}-Eck über der Strecke  {altn}."},
        {Befehl::klon, neunAltn, true, [](const Felder& f) { genKlon(f.neun(), f.altn); },
         "{neun} wird erzeugt als Klon von {altn}."},
        // Only the names with the beginning are walked, from where the first of them would lie.
        {Befehl::alphaKlumpen, neunAltn, true, [](const Felder& f) { genAlphaKlumpen(f.neun(), f.altn); },
         "{neun} wird erzeugt als Klumpen aus allen Objekten mit Namensanfang {altn}."},
        {Befehl::alphaPunktKlumpen, neunAltn, true, [](const Felder& f) { genAlphaPunktKlumpen(f.neun(), f.altn); },
         "{neun} wird erzeugt als Klumpen aus allen Punkten mit Namensanfang {altn}."},
        {Befehl::einhuellen, neunAltn, true, [](const Felder& f) { einhuellen(f.neun(), f.altn); },
         "{neun} sei das einhüllende Polygon zum Punktklumpen {altn}."},
        {Befehl::minimalEinhuellen, neunAltn, true, [](const Felder& f) { minimalEinhuellen(f.neun(), f.altn); },
         "{neun} sei der einhüllende Minimalkreis der (Eck-)Punkte in {altn}."},
        {Befehl::bildePDekompKlumpen, neunAltn, true, [](const Felder& f) { bildePDekompKlumpen(f.neun(), f.altn); },
         "Bilde den Klumpen {neun} aus allen Punkten des Polygons {altn}."},
        {Befehl::bildeSDekompKlumpen, neunAltn, true, [](const Felder& f) { bildeSDekompKlumpen(f.neun(), f.altn); },
         "Bilde den Klumpen {neun} aus allen Strecken des Polygons {altn}."},
        {Befehl::bildeSpurklumpen, neunAltn, true, [](const Felder& f) { bildeSpurklumpen(f.neun(), f.altn); },
         "Bilde den Klumpen {neun} aus allen Spurpunkten. Bezeichne sie als {altn}"},
        {Befehl::klumpen, neunAltn, true, [](const Felder& f) { genKlumpen(f.neun(), f.altn); },
         "{neun} sei der Klumpen mit der Zellenmenge {altn}."},
        alle({Befehl::punkteKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Punkten."}),
        alle({Befehl::kreiseKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Kreisen."}),
        alle({Befehl::dreieckeKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Dreiecken."}),
        alle({Befehl::polygoneKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Polygonen."}),
        alle({Befehl::streckenKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Strecken."}),
        alle({Befehl::geradenKlumpen, nurNeun, true, ganzeArtVerklumpen,
              "{neun} sei der Klumpen aus allen definierten Geraden."}),
        {Befehl::bereichern, neunAltn, false, bereichern,
         "Erweitere Klumpen (oder Folge) {neun} um die Zelle(n) (bzw. das Folgenglied) {altn}."},
        {Befehl::beraubeKlumpenUmZelle, beraubeFelder, false,
         [](const Felder& f) { beraubeKlumpenUmZelle(f.ob1, f.ob2()); },
         "Entferne aus Klumpen {ob1} die Zelle {ob2}."},
        liestNichts({Befehl::endzeile, keineFelder, false, nichts, "Programmende"}),
        {Befehl::spur, spurFelder, false, spur,
         "Markiere {neun} Spurpunkte von {ob2}, wenn {altn} die Linie {ob1} durchläuft.", lenktLauf},
        {Befehl::thaleskreis, neunAltnOb1, false, [](const Felder& f) { genThaleskreis(f.neun(), f.altn, f.ob1); },
         "Zeichne den Thales(halb)kreis {neun} über der Verbindungsstrecke von {altn} und {ob1}."},
        liestNichts({Befehl::halt, keineFelder, false, halt,
                     "   *** Unterbrechung der Ausführung durch Pseudo-Fehler ***. Zur Fortsetzung Button 'Weiter' "
                     "drücken.",
                     lenktLauf}),
        {Befehl::genannteVerbergen, nurAltn, false,
         [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::verborgen); },
         "Verbirg GeoObjekt(e) {altn}."},
        {Befehl::genannteUnbezeichnet, nurAltn, false,
         [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::unbezeichnet); },
         "Verdecke die Bezeichnung(en) bei {altn}."},
        {Befehl::genannteSichtbar, nurAltn, false,
         [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::vollsichtbar); },
         "Zeige GeoObjekt(e) {altn} mit Bezeichnung(en)."},
        alle({Befehl::punktAufLinieKlumpen, neunAltn, true,
              [](const Felder& f) { genPunktAufLinieKlumpen(f.neun(), f.altnRoh()); },
              "{neun} sei der Klumpen aus allen definierten Punkten auf der Linie {altn}."}),
        {Befehl::rechteckPrep, alleVier, true,
         [](const Felder& f) { genRechteckPrep(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei das achsenparallele Rechteck mit Maßen {ob1} mal {ob2} und dem Punkt {altn} als links unten liegender Ecke."},
        {Befehl::gitternetzImViereck, alleVier, false,
         [](const Felder& f) { genGitternetz(f.neun(), f.altn, f.ob1, f.ob2()); },
         "{neun} sei der Klumpen aus den Strecken (und ihren Endpunkten) eines im Viereck {altn} gezeichneten {ob1} * {ob2} Gitternetzes."},
        {Befehl::folge, neunAltn, true, [](const Felder& f) { genFolge(f.neuerName(grafikArt::folge), f.altn); },
         "{neun} sei die Zahlenfolge [{altn}]."},
        {Befehl::folgenglied, neunAltnOb1, false, folgenglied,
         "{neun} sei die Zahl mit dem Wert des Folgenglieds  {altn}({ob1})."},
        {Befehl::arithFolge, alleVier, true,
         [](const Felder& f) { genArithFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1, f.ob2()); },
         "{neun} sei die {altn}-gliedrige arithmetische Folge mit Anfangsglied {ob1} und der Differenz {ob2}."},
        {Befehl::geomFolge, alleVier, true,
         [](const Felder& f) { genGeomFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1, f.ob2()); },
         "{neun} sei {altn}-gliedrige geometische Folge mit Anfangsglied {ob1} und dem Quotienten {ob2}."},
        {Befehl::folgeAusPunktkoordinatenImKlumpen, neunAltn, false,
         [](const Felder& f) { genFolgeAusPunktkoordinatenImKlumpen(f.neuerName(grafikArt::folge), f.altn); },
         "{neun} sei die aus den Koordinaten der Punkte im Klumpen {altn} gebildete Folge ."},
        {Befehl::rotationLinks, nurNeun, true, [](const Felder& f) { rotation(f.neun(), -1); },
         "Führe mit der Folge {neun} eine Rotation nach links durch."},
        {Befehl::rotationRechts, nurNeun, false, [](const Felder& f) { rotation(f.neun(), 1); },
         "Führe mit der Folge {neun} eine Rotation nach rechts durch."},
        {Befehl::teilfolge, alleVier, true,
         [](const Felder& f) { genTeilfolge(f.neuerName(grafikArt::folge), f.altn, f.ob1, f.ob2()); },
         "Bilde {neun} als Teilfolge von {altn}, beginnend mit Index {ob1}, endend mit Index {ob2}."},
        {Befehl::riffle, neunAltnOb1, true,
         [](const Felder& f) { riffle(f.neuerName(grafikArt::folge), f.altn, f.ob1); },
         "Erzeuge die Folge {neun} durch Riffeln der Folgen {altn} und {ob1}."},
        {Befehl::dekomponiere, neunAltnOb1, true, zerlegeFolge,
         "Erzeuge die Folgen {neun} und {altn} aus der Folge {ob1} durch Splitten anhand der Indexparität ."},
        {Befehl::bildfolge, neunAltnOb1, false,
         [](const Felder& f) { genBildfolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); },
         "Erzeuge die Folge {neun} als Bild der Folge {altn} durch Anwendung der Formel {ob1} ."},
        {Befehl::summenFolge, neunAltnOb1, true,
         [](const Felder& f) { genSummenFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); },
         "Erzeuge die Folge {neun} als Summe der Folge {altn} und der Folge bzw. Zahl {ob1}."},
        {Befehl::produktFolge, neunAltnOb1, true,
         [](const Felder& f) { genProduktFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); },
         "Erzeuge die Folge {neun} als Produkt der Folge {altn} und der Folge bzw. Zahl {ob1}."},
        {Befehl::appendFolge, neunAltnOb1, true,
         [](const Felder& f) { genAppendFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); },
         "Erzeuge die Folge {neun} durch Anfügen der Folge {ob1} an die Folge {altn}."},
        {Befehl::folgeOhneErstes, nurNeun, true, [](const Felder& f) { folgeOhneErstes(f.neun()); },
         "Entferne in Folge {neun} das erste Glied."},
        {Befehl::folgeOhneLetztes, nurNeun, true, [](const Felder& f) { folgeOhneLetztes(f.neun()); },
         "Entferne in Folge {neun} das letzte Glied."},
        {Befehl::summenFolge2, neunAltn, true, [](const Felder& f) { genSummenFolge2(f.neun(), f.altn); },
         "Ersetze alle Glieder der Folge {neun} durch ihr um {altn} Vermehrtes."},
        {Befehl::produktFolge2, neunAltn, true, [](const Felder& f) { genProduktFolge2(f.neun(), f.altn); },
         "Ersetze alle Glieder der Folge {neun} durch ihr {altn} - faches."},
        {Befehl::differenzFolge2, neunAltn, true, [](const Felder& f) { genDifferenzFolge2(f.neun(), f.altn); },
         "Ersetze alle Glieder der Folge {neun} durch ihr um {altn} Vermindertes."},
        {Befehl::polyPlus, neunAltn, false, polygonVerlaengern,
         "Ändere Polygon {neun} durch Verlängerungsstrecke zum Punkt {altn}"},
        {Befehl::torte, alleVier, true, [](const Felder& f) { genTorte(f.neun(), f.altn, f.ob1, f.ob2()); },
         "Erzeuge {neun} als Tortendiagramm mit Zentrum {ob2} und Radius {ob1} aus den Werten der Folge {altn}."},
        {Befehl::polyAusFolge, neunAltnOb1, true, [](const Felder& f) { genPolyAusFolge(f.neun(), f.altn, f.ob1); },
         "Erzeuge {neun} als Polygon mit Ecken {neun}P_i({altn},{ob1}) aus den Werten der Folgen {altn} und {ob1}."},
        {Befehl::fieberkurve, alleVier, false,
         [](const Felder& f) { genFieberkurve(f.neun(), f.altn, f.ob1, f.ob2()); },
         "Erzeuge {neun} als 'Fieberkurve' mit Wurzel  {ob1} und Breite {ob2} aus den Werten der Folge {altn}."},
        {Befehl::fuGraph, neunAltnOb1, false, [](const Felder& f) { genfuGraph(f.neun(), f.altn, f.ob1); },
         "Erzeuge das Polygon {neun}, dessen Ecken die Bildpunkte der Folge {altn} unter der Funktion {ob1} sind."},
        {Befehl::xPunktGraph, alleVier, false,
         [](const Felder& f) { genxPunktGraph(f.neun(), f.altn, f.ob1, f.ob2()); },
         "Erzeuge das Polygon {neun}, dessen {altn} Ecken Bildpunkte der Funktion {ob1} über dem Intervall [{ob2}] sind."},
        {Befehl::punktserie, alleVier, true, [](const Felder& f) { genPunktserie(f.neun(), f.altn, f.ob1, f.ob2()); },
         "Erzeuge aus den Gliedern der Folgen {altn} und {ob1} den Klumpen {neun}  mit Punkten {ob2}_i."},
        {Befehl::kreisserie, alleVier, true, [](const Felder& f) { genKreisserie(f.neun(), f.altn, f.ob1, f.ob2()); },
         "Erzeuge den Klumpen {neun} aus den Gliedern der Folgen {altn},{ob1}, {ob2} bestehend aus Kreisen mit Mittelpunkten ({altn},{ob1}) und Radien {ob2}."},
        {Befehl::kreiseSerieKlumpen, alleVier, true,
         [](const Felder& f) { genKreiseSerieKlumpen(f.ob2(), f.neun(), f.altn, f.ob1); },
         "Erzeuge den Klumpen {neun} als Ring aus {altn} sich berührenden Kreisen in einem Kreisring mit Außenradius {ob1} und  Mittelpunkt {ob2}."},
        {Befehl::spiralPunktKlumpenPrep, alleVierWR1, true,
         [](const Felder& f) { genSpiralPunktKlumpenPrep(f.neun(), f.altn, f.ob1, f.ob2(), f.r1()); },
         "Erzeuge das Polygon {neun}Poly aus dem Klumpen {neun} aus {altn} Punkten auf der Spirale mit Windungsabstand {ob1}, um Zentrum {ob2} und mit Winkelabstand {real1:zahl} ."},
        {Befehl::parabelPrep, alleVierWR1, true,
         [](const Felder& f) { genParabelPrep(f.neun(), f.altn, f.ob1, f.ob2(), f.r1()); },
         "Erzeuge das Polygon {neun} aus {altn} Punkten auf der Parabel mit Brennpunkt {ob1} und Leitlinie {ob2} mit Dichte {real1:zahl} ."},
        {Befehl::ellipsePrep, alleVierWR1, true,
         [](const Felder& f) { genEllipsePrep(f.neun(), f.altn, f.ob1, f.ob2(), f.r1()); },
         "Erzeuge {neun} als Polygon aus {altn} Punkten auf der Ellipse mit Brennpunkten {ob1} und {ob2} und dem Abstand {real1:zahl} zwischen Brennpunkt und Hauptscheitel."},
        {Befehl::gibFrei, nurAltn, false, [](const Felder& f) { gibFrei(f.altnRoh()); },
         "Gib die temporäre(n) Variable(n) {altn} frei."},
        {Befehl::alletVsFreigeben, keineFelder, false, [](const Felder&) { alletVsFreigeben(); },
         "Gib alle temporären Variablen frei."},
        alle({Befehl::faerbeAlleStrecken, nurR1, false, ganzeArtFaerben, "Färbe alle Strecken {farbe}"}),
        alle({Befehl::faerbeAlleStrahlen, nurR1, false, ganzeArtFaerben, "Färbe alle Strahlen {farbe}"}),
        alle({Befehl::faerbeAlleGeraden, nurR1, false, ganzeArtFaerben, "Färbe alle Geraden {farbe}"}),
        alle({Befehl::faerbeAlleDreiecke, nurR1, false, ganzeArtFaerben, "Färbe alle Dreiecke {farbe}"}),
        alle({Befehl::faerbeAllePolygone, nurR1, false, ganzeArtFaerben, "Färbe alle Polygone {farbe}"}),
        alle({Befehl::faerbeAlleKreise, nurR1, false, ganzeArtFaerben, "Färbe alle Kreise {farbe}"}),
        {Befehl::punktBetextung, altnOb1, false, [](const Felder& f) { punktBetextung(f.altn, f.ob1); },
         "Beschrifte die Position von Punkt {altn} mit dem Text: {ob1}."},
        {Befehl::minusN, neunAltn, true, [](const Felder& f) { minusN(f.neun(), f.altn); },
         "Ersetze {neun} durch die Differenz von {neun} und {altn}."},
        {Befehl::stauchung, neunAltnOb1, true, stauchungDefinieren,
         "{neun} ist definiert als Stauchung mit Faktor {ob1} gegen die Gerade {altn}."},
        {Befehl::paralleleDurchPunkt, neunAltnOb1, true,
         [](const Felder& f) { genParalleleDurchPunkt(f.neun(), f.altn, f.ob1); },
         "{neun} sei die Parallele zu  {altn} durch {ob1} ."},
        {Befehl::paralleleImAbstand, neunAltnOb1, true,
         [](const Felder& f) { genParalleleImAbstand(f.neun(), f.altn, f.ob1); },
         "{neun} sei die Parallele zu  {altn} im Abstand {ob1} ."},
        liestNichts({Befehl::ohneText, keineFelder, false, nichts, ""}),
        {Befehl::rechneInhalt, neunAltnR3, true, formelZeile,
         "{neun} wird definiert als Inhalt von {altn} .", {}, berechnung::inhalt},
        {Befehl::rechneAbstand, neunAltnOb1R3, true, formelZeile,
         "{neun} wird definiert als Abstand von {altn} zu {ob1}  .", {}, berechnung::abstand},
        {Befehl::rechneDurchmesser, neunAltnR3, true, formelZeile,
         "{neun} wird definiert als Durchmesser von {altn}  .", {}, berechnung::durchmesser},
        {Befehl::rechneLaenge, neunAltnR3, true, formelZeile,
         "{neun} wird definiert als Länge von {altn}  .", {}, berechnung::laenge},
        {Befehl::rechneWinkel, alleVierR3, true, formelZeile,
         "{neun} wird definiert als Betrag des Winkels ({altn},{ob1}, {ob2})  .", {}, berechnung::winkel},
        {Befehl::rechneFormel, alleVierR3, false, formelZeile, ohneSatz, {}, berechnung::komplex},
        {Befehl::rechneKleinergleich, neunAltnOb1R3, true, formelZeile,
         "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} <= {ob1}  .", {}, berechnung::kleinergleich},
        {Befehl::rechneIstTeilVon, neunAltnOb1R3, true, formelZeile,
         "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} liegt auf {ob1}  .", {}, berechnung::istTeilVon},
        {Befehl::rechneAehnlichkeitsFaktor, neunAltnOb1R3, true, formelZeile,
         "{neun} wird definiert als Ähnlichkeitsfaktor von {altn} zu {ob1}  .", {}, berechnung::aehnlichkeitsFaktor},
        {Befehl::rechneKlumpendicke, neunAltnR3, true, formelZeile,
         "{neun} wird definiert als Anzahl der Elemente im Klumpen oder der Folge {altn}.", {}, berechnung::klumpendicke},
        {Befehl::rechneXwert, neunAltnR3, true, formelZeile,
         "{neun} wird definiert als x-Wert (1.Koordinate bzw. erstes Glied) von {altn}.", {}, berechnung::xwert},
        {Befehl::rechneYwert, neunAltnR3, true, formelZeile,
         "{neun} wird definiert als y-Wert (2.Koordinate bzw. letztes Glied) von {altn}.", {}, berechnung::ywert},
        {Befehl::rechneGleich, neunAltnOb1R3, true, formelZeile,
         "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} = {ob1}  .", {}, berechnung::gleich},
        {Befehl::rechneFolgengliedWert, neunAltnOb1R3, true, formelZeile,
         "{neun} ist definiert als {ob1}. Glied der Folge {altn} .", {}, berechnung::folgenglied},
        {Befehl::rechneCos, neunAltnR3, false, formelZeile,
         "{neun} wird definiert als cos({altn}˚).", {}, berechnung::cos},
        {Befehl::rechneSin, neunAltnR3, false, formelZeile,
         "{neun} wird definiert als sin({altn}˚).", {}, berechnung::sin},
        {Befehl::rechneWurzel, neunAltnR3, false, formelZeile,
         "{neun} wird definiert als als Wurzel aus {altn}.", {}, berechnung::wurzel},
        {Befehl::feuerbachkreis, neunAltn, false, [](const Felder& f) { genFeuerbachkreis(f.neun(), f.altn); },
         "{neun} sei der Feuerbachsche Kreis für das Dreieck {altn} ."},
        {Befehl::abbilden, neunAltnOb1, true, [](const Felder& f) { (void)abbilden(f.neun(), f.altn, f.ob1, false); },
         "{neun} sei das Bild von {altn} bei Anwendung der Abbildung {ob1} ."},
        {Befehl::abbildenUndTauschen, neunAltnOb1, true,
         [](const Felder& f) { (void)abbilden(f.neun(), f.altn, f.ob1, true); },
         "{neun} sei das Bild von {altn} bei Anwendung der Abbildung {ob1} mit anschließendem Tausch von {altn} und {neun} ."},
        {Befehl::rechneAbs, neunAltnR3, false, formelZeile,
         "{neun} wird definiert als Betrag von {altn}.", {}, berechnung::abs},
        {Befehl::rechneMax, neunAltnOb1R3, false, formelZeile,
         "{neun} wird definiert als Maximum von {altn} und {ob1}.", {}, berechnung::max},
        {Befehl::rechneExp, neunAltnR3, false, formelZeile,
         "{neun} wird definiert als Wert der Exponentialfunktion an der Stelle {altn}.", {}, berechnung::exp},
        {Befehl::faerbeSchwarz, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::schwarz); },
         "Färbe Grafikobjekt(e) {altn} schwarz."},
        {Befehl::faerbeRot, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::rot); },
         "Färbe Grafikobjekt(e) {altn} rot."},
        {Befehl::faerbeBlau, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::blau); },
         "Färbe Grafikobjekt(e) {altn} blau."},
        {Befehl::faerbeGruen, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::gruen); },
         "Färbe Grafikobjekt(e) {altn} grün."},
        {Befehl::faerbeHellblau, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::hellblau); },
         "Färbe Grafikobjekt(e) {altn} hellblau."},
        {Befehl::faerbeOrange, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::orange); },
         "Färbe Grafikobjekt(e) {altn} orange."},
        {Befehl::faerbeBraun, nurAltn, false, [](const Felder& f) { faerbe(f, farbe::braun); },
         "Färbe Grafikobjekt(e) {altn} braun."},
};

// The rows follow alleBefehle, so a command's row stands at its place there; named is the code whose
// row is missing or out of place, or the code of a row written after the last code's.
constexpr int ohnePlatz = [] {
    // The loop runs to the longer of the two lists, so that a surplus on either side is seen.
    // Stopping at the shorter one would let a row left out at the very end, or one written after
    // the last code, pass unnoticed.
    for (std::size_t i = 0; i < std::max(std::size(zeilen), alleBefehle.size()); ++i) {
        // This test has to come first, because it keeps alleBefehle[i] in the next line within its
        // bounds. With three codes and four rows, i = 3 is past the codes, and the number of the
        // fourth row's own command is returned.
        if (i >= alleBefehle.size()) return nummer(zeilen[i].befehl);
        // The length test stands before the comparison so that zeilen[i] is not read past its end,
        // which would break the constant evaluation. Take the codes A, B, C. With the rows A, C,
        // the comparison at i = 1 finds C where B belongs and B is named; with the rows A, B, the
        // length test at i = 2 names C. For the rows B, A, C the answer is A, the code whose place
        // is taken.
        if (i >= std::size(zeilen) || zeilen[i].befehl != alleBefehle[i]) return nummer(alleBefehle[i]);
    }
    // Zero means that the rows and the codes agree in length and order. The result shares one int
    // with the command numbers, so a command numbered 0 could not be told apart from success.
    return 0;
}();
// The number is passed as a template argument and not as a function argument, so it is part of the
// instantiated name that the compiler can print when the assertion fails. The same form is used
// for each check below.
static_assert(keinBefehlVerletzt<ohnePlatz>());

// One row per code, at its place in alleBefehle. Where a row is missing, the check above has named its
// code, and the first row stands in the empty places so that the compiler says nothing more.
constexpr auto katalog = []<std::size_t... i>(std::index_sequence<i...>) {
    // The index pack is as long as alleBefehle, so the array has exactly one element per code,
    // whatever the length of zeilen. With three codes and two rows the elements are rows 0, 1 and
    // 0 again; rows past the last code are dropped. Both cases have already failed the assertion
    // above, so in a build that succeeds this is a plain copy of zeilen in the same order.
    return std::array<Befehlseintrag, sizeof...(i)>{zeilen[i < std::size(zeilen) ? i : 0]...};
}(std::make_index_sequence<alleBefehle.size()>());

// Each check below names the row that breaks its rule by its code (keinBefehlVerletzt).
template <class Regel>
constexpr int ersteVerletzendeZeile(Regel haelt) {
    // The scan goes through the finished katalog and stops at the first row for which haelt is
    // false. If several rows break a rule, only the first in the order of alleBefehle is named,
    // and the next one shows up once that is put right. The predicate answers true for a row that
    // keeps the rule, and it must be usable in a constant expression, because the results
    // initialise constexpr values.
    for (const Befehlseintrag& e : katalog)
        if (!haelt(e)) return nummer(e.befehl);
    // An int is returned rather than a pointer or an optional so that the result can serve
    // directly as the template argument of keinBefehlVerletzt.
    return 0;
}

// A line that reads nothing of the store gives no name (that reads the names in use), looks at no object,
// makes no formula and takes no operand beyond the one text of :X (a comment, or the text an edited end of
// a loop carries).
constexpr int liestDochEtwas = ersteVerletzendeZeile([](const Befehlseintrag& e) {
    // A reference is enough here, since the field set is only inspected while the row e is at
    // hand.
    const Feldbelegung& f = e.felder;
    // The rule is written as an implication: a row that reads the store passes at once, and only
    // the others must meet the remaining conditions. The operand f.x is left out of the list on
    // purpose, because the rows kommentar and solangeEnde are marked with liestNichts and still
    // declare nurAltn. If punkteKlumpen were marked that way, its definiertNamen = true would make
    // it fail and the build would name its code.
    return e.liestSpeicher() || (!e.definiertNamen && !e.siehtAlle && !e.formelArt && f.n == Operand::keiner &&
                                 f.y == Operand::keiner && f.z == Operand::keiner && f.traeger == Traeger::keiner);
});
// Whoever wraps another row in liestNichts() relies on this assertion. The mark claims that the
// line does not depend on the store, and a wrong claim is stopped here at compile time for the
// properties that the row itself declares.
static_assert(keinBefehlVerletzt<liestDochEtwas>());

// A line that frees names lists them in its :X, and steers no run.
constexpr int freigabeOhneNamen = ersteVerletzendeZeile([](const Befehlseintrag& e) {
    // Rows with any other kind of access pass through the first half. Of the marked rows,
    // umbenennen is the one with two names: its altn is the old name, which becomes free, and its
    // neun is the new one, so the rule about :X holds for it as well. The second half keeps the
    // mark off control lines, whose effect depends on the course of the run.
    return e.speicher != Speicherzugriff::gibtFrei || (e.felder.x == Operand::altn && !e.steuer.steuert());
});
// Because of this assertion, code that meets a row with Speicherzugriff::gibtFrei may take the
// freed names from the :X operand without looking at which command it is.
static_assert(keinBefehlVerletzt<freigabeOhneNamen>());

}  // namespace

// The reference points to a constant with static storage, so it stays valid for the whole program
// and can be kept by the caller. The number of rows is part of the return type, and the order is
// that of alleBefehle.
const std::array<Befehlseintrag, alleBefehle.size()>& befehlskatalog() { return katalog; }

// The lookup is a direct index without a search or a range check, so befehlsIndex() has to give
// the place of b in alleBefehle. That the row found there really belongs to b rests on the
// ohnePlatz check; without it, a swapped pair of rows would silently run and describe the wrong
// command.
const Befehlseintrag& katalogEintrag(Befehl b) { return katalog[befehlsIndex(b)]; }

// Every row has its operation; a formula line runs the formula line's operation and no other line does;
// a kind-wide line runs the operation of its column in artBefehle and no other line runs one. Under
// AddressSanitizer GCC takes the address of a function for a value known only at run time; the ordinary
// build of the same rows checks them.
#ifndef __SANITIZE_ADDRESS__
namespace {

// An entry left without an operation would hold a null pointer, and calling it would be undefined
// behaviour. Asking for this at compile time means that a build which runs the check has an
// operation in each row.
constexpr int ohneOperation =
    ersteVerletzendeZeile([](const Befehlseintrag& e) { return e.ausfuehren != nullptr; });
// This check and the three after it compare function addresses, which is why they stand inside the
// conditional block. A build with AddressSanitizer alone does not show that they hold.
static_assert(keinBefehlVerletzt<ohneOperation>());

// The formula kind and the operation are two separate entries of a row, and codeZeile2Formel()
// reads only the kind. The check ties the two together, so that a line run as a formula also has a
// kind to describe it.
constexpr int formelFalsch = ersteVerletzendeZeile([](const Befehlseintrag& e) {
    // Comparing the two truth values covers both directions. The row rechneCos has a kind and runs
    // formelZeile, which gives true == true; feuerbachkreis stands among the formula rows but has
    // neither, which gives false == false. A formula row written without its berechnung would give
    // false == true and be named.
    return e.formelArt.has_value() == (e.ausfuehren == formelZeile);
});
// A new formula command therefore needs both entries in its row at the same time; adding only one
// of them stops the build.
static_assert(keinBefehlVerletzt<formelFalsch>());

// Here the rows are compared with a second table, artBefehle, which lists the commands by kind of
// object. A kind-wide command has to be entered in both places, and the check reports a row when
// the two disagree.
constexpr int artweitFalsch = ersteVerletzendeZeile([](const Befehlseintrag& e) {
    // The helper answers whether the command of row e occurs in one column of artBefehle. The
    // column is chosen by a small accessor function, so the same search serves the three columns;
    // the captures are by reference because the helper does not outlive the call for this row.
    const auto inSpalte = [&](auto spalte) {
        // The comparison also works for an accessor that returns an optional: an empty one equals
        // no command, so a kind without an entry in a column simply matches no row.
        return std::any_of(artBefehle.begin(), artBefehle.end(),
                           [&](const ArtBefehle& a) { return spalte(a) == e.befehl; });
    };
    // The accessor wraps the member in std::optional, which does not alter the outcome: an
    // optional that holds a command equals a Befehl exactly when the held command does.
    const bool modus = inSpalte([](const ArtBefehle& a) { return std::optional(a.modus); });
    // The commands that colour named objects, such as faerbeRot, are not kind-wide: they run a
    // lambda around faerbe(). They must therefore stay out of this column, or the comparison below
    // would name them.
    const bool faerben = inSpalte([](const ArtBefehle& a) { return a.faerben; });
    // Rows such as punkteKlumpen belong to this column. The row klumpen, despite its similar name,
    // builds from the cells listed in altn and runs its own lambda, so it must not appear here.
    const bool klumpen = inSpalte([](const ArtBefehle& a) { return std::optional(a.klumpen); });
    // Each operation has to agree with its own column, again in both directions. For
    // faerbeAlleKreise only the middle pair is true == true and the outer two are false == false.
    // The row alleObjekteVereinheitlichen is wrapped in alle() as well but runs its own lambda, so
    // it passes only as long as none of the three columns lists it. A row entered in the modus
    // column but given ganzeArtFaerben would break the first pair and the second.
    return (e.ausfuehren == ganzeArtDarstellen) == modus && (e.ausfuehren == ganzeArtFaerben) == faerben &&
           (e.ausfuehren == ganzeArtVerklumpen) == klumpen;
});
// The operations of the kind-wide rows learn their kind from outside the row, as the rows differ
// in nothing but command, fields and sentence. That is why an operation without its entry in
// artBefehle is treated as an error of the build.
static_assert(keinBefehlVerletzt<artweitFalsch>());

// A line that reads nothing does nothing when it runs at once: it is a control line, which does nothing
// executed directly, or it runs the empty operation, as every line that runs that one reads nothing. A
// control line whose operation reads a text (a count, a condition, the names of a trace) reads the store.
constexpr int leseFalsch = ersteVerletzendeZeile([](const Befehlseintrag& e) {
    // The pointer is copied into a short name because it is compared six times below. Only its
    // identity matters; the operation is not called during the check.
    const Ausfuehrer a = e.ausfuehren;
    // This list is kept by hand. A new control operation that reads a count, a condition or names
    // has to be added here; otherwise a row that runs it and is wrongly marked with liestNichts
    // would pass the last test.
    const bool liestText = a == wiederholStart || a == bisBedingung || a == wenn || a == solange || a == spur;
    // The empty operation is settled first, because its rows need not be control lines: kommentar
    // and leererBefehl have no part in a run, while bedingungEnde closes a block. For all of them
    // the only demand is that they are marked as reading nothing.
    if (a == nichts) return !e.liestSpeicher();
    // A row that reads the store is accepted without further tests. For wiederholEnde, which reads
    // nothing, the second part applies: it steers the run and its operation is not in the list, so
    // it passes. If wenn were marked with liestNichts, liestText would be true and the row would
    // be named.
    return e.liestSpeicher() ? true : e.steuer.steuert() && !liestText;
});
// Together with the liestDochEtwas check this covers the mark from two sides: that one looks at
// the declared fields, this one at the operation that is run.
static_assert(keinBefehlVerletzt<leseFalsch>());

}  // namespace
#endif

// The list is built anew on each call and belongs to the caller, who may change it without
// touching the katalog. The codes come out in the order of alleBefehle and are not sorted here, so
// the ascending order that callers expect depends on alleBefehle being ascending.
std::vector<Befehl> bekannteCodes() {
    std::vector<Befehl> codes;
    // The filter keeps the meaning of the function, a code that can be executed, independent of
    // the checks above. Where ohneOperation has been checked, no row is dropped and the list is as
    // long as the katalog. Rows with the empty operation count too, which is how endzeile gets
    // into the list.
    for (const Befehlseintrag& e : katalog)
        if (e.ausfuehren != nullptr) codes.push_back(e.befehl);
    return codes;
}

// Counting the list itself keeps the number and bekannteCodes() in step, even if its filter
// changes. The price is one vector built per call, so a loop should fetch the number once. The
// cast only narrows the size to the declared int, which the length of the katalog fits easily.
int anzahlBekannterCodes() { return static_cast<int>(bekannteCodes().size()); }

// The rows use nichts for their empty operation and not this function, because an operation in the
// katalog receives the Felder of its line and this one takes no arguments.
void null() {}

// The function only translates the texts and the number of a line into a Formel; it evaluates
// nothing and does not consult the store. The line is left unchanged.
Formel codeZeile2Formel(const CodeZeile& cz) {
    // The formula gets its name from text field 0, the same field into which mitNamensKorrektur()
    // writes a corrected name. The indices 0 to 3 are read without a check, so ziel must have at
    // least four entries.
    Formel f(cz.ziel[0]);
    // The result is optional because a line need not yield a command. It has to be tested before
    // *b is used, since dereferencing an empty optional is undefined behaviour.
    const std::optional<Befehl> b = cz.befehl();
    // Two cases fall back to komplex: a line without a command, and a command whose row has no
    // formula kind. So rechneCos gives berechnung::cos, while kreis gives komplex. As rechneFormel
    // carries komplex as its own kind, the result alone does not tell whether the line was a
    // formula line.
    f.art = b ? katalogEintrag(*b).formelArt.value_or(berechnung::komplex) : berechnung::komplex;
    // The three operands are taken over whatever the kind. For rechneCos, whose row declares only
    // altn beside the name, y and z receive whatever fields 2 and 3 hold; a reader of the Formel
    // has to go by art to know which operands count.
    f.x = cz.ziel[1];
    f.y = cz.ziel[2];
    f.z = cz.ziel[3];
    // The first number of the line is carried along in the same way, without asking whether the
    // kind uses it.
    f.zahlwert = cz.nummer[0];
    return f;
}

}  // namespace zw
