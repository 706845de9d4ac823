// The executor table: every command code with the operation it calls and the fields it hands over.
// A new command is a row here.
#include <array>
#include <cmath>
#include <optional>
#include <string>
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
#include "program/befehlscodes.h"
#include "program/interpreter.h"
#include "program/katalog.h"
#include "store/store.h"

namespace zw::ausfuehrung {

namespace {

// Int(r) for colour numbers: a number that is not finite or far outside every colour gives -1.
int ganzOderMinusEins(double r) {
    // The test must come before the cast, because converting a double outside the range of int is
    // undefined. The bound 1e9 lies below the largest 32-bit int, 2147483647, and NaN and the
    // infinities are caught by isfinite.
    if (!std::isfinite(r) || std::fabs(r) > 1e9) return -1;
    // The cast cuts towards zero: 3.9 gives 3, and -0.5 gives 0, not -1.
    return static_cast<int>(r);
}

// The codes with a little logic of their own.

// The mapping definitions that correct the stored name of the mapping in a run.
void mitNamensKorrektur(const Felder& f, void (*definition)(const Felder&, const std::string&)) {
    // The name is worked out once, before the definition runs, and serves both as the second
    // argument of the definition and as the text that may replace the stored one. A definition is
    // free to use it or to read the stored name from the fields.
    const std::string t = taufname(f.neun(), grafikArt::abbildung);
    definition(f, t);
    if (imLauf && t != f.neun() && aktuelleZeilenNr >= 1 && aktuelleZeilenNr < programmZeilen - 1)
        laufTextSetzen(aktuelleZeilenNr, 0, t);
}

void zahlOderFunktion(const Felder& f) {  // 64
    // The name is settled as a formula name before the branch, so a plain number and a function
    // are registered under names made by the same rule.
    const std::string n = checkNamen(f.neuerName(grafikArt::formel), grafikArt::formel);
    // The third number of the line is the switch between the two meanings: exactly 0 makes the
    // text a number, and a nonzero value makes it a formula.
    if (f.r3() == 0)
        genZahl(n, f.altn);
    else
        genFormel(n, f.altn);
}

void folgenglied(const Felder& f) {  // 141
    // The sequence is named by the text as stored, while the member number comes from ob1, where a
    // bound temporary name has already been replaced by its object's name. A loop can therefore
    // count through the members with such a name.
    auto [ok, v, satz] = calcFolgengliedC(f.altnRoh(), f.ob1);
    // What is registered depends on the value v alone, passed both as a text that can be evaluated
    // and as the double itself. Neither the sequence nor the member number is handed on to
    // genZahl.
    if (ok) return genZahl(f.neuerName(grafikArt::formel), auswertbarerText(v), v);
    // A member number without a value is no member beyond the end: the line says so.
    if (!wert(f.ob1).first) {
        // Reached when no member was found and the number itself has no value. If the number does
        // evaluate, this function leaves lok and message as they are after the calculation.
        lok = false;
        message = "Die Gliednummer " + f.ob1 + " lässt sich nicht als Zahl auswerten.";
    }
}

// The two sequences of a split take two names. A name that falls back never takes the name the other
// sequence gets (neither is registered yet, so both could be given the same recommended name): it takes
// the first numbered name after it, and the second sequence does not replace the first.
void zerlegeFolge(const Felder& f) {  // 149
    // In this line neun and altn both name new sequences, and ob1 names the sequence to be split.
    // The two results are compared with the texts typed for them to see which one is a fallback.
    std::string erste = f.neuerName(grafikArt::folge);
    std::string zweite = nameImLaengenrahmen(f.altn, grafikArt::folge);
    if (erste == zweite) {
        // The second name is tested first, so if both fell back to the same name, the first keeps
        // it and the second moves on. If "F1" was typed for the second and the first fell back to
        // "F1", the second stays and the first becomes nextFreeName("F1"). If both were typed
        // alike and neither fell back, both stay as they are.
        if (zweite != f.altn)
            zweite = nextFreeName(zweite);
        else if (erste != f.neun())
            erste = nextFreeName(erste);
    }
    dekomponiere(erste, zweite, f.ob1);
}

void faerbe(const Felder& f, farbe col) {
    // Both results are copied whatever the outcome, so a successful change of colour also sets lok
    // to true and replaces the message by the text that farbwechsel returned. The swap line below
    // differs: it touches the two on a refusal alone.
    auto [ok, text] = farbwechsel(f.altn, col);
    lok = ok;
    message = text;
}

// One row of the table below. The row carries its own code, so rows may stand in any order and are
// grouped by subject. The action is a plain function pointer, which means that a lambda in a row
// must not capture anything; whatever it needs has to come from the fields.
struct Eintrag {
    Befehl code;
    Aktion aktion;
};

// Every command code the executor knows, with the operation it calls and the fields it hands over; the
// kind-wide mode, colour and cluster lines come from artBefehle (program/artbefehle.h).
const Eintrag befehle[] = {
    // control
    {Befehl::wiederholStart, wiederholStart},
    {Befehl::wiederholEnde, wiederholEnde},
    {Befehl::bisStart, bisStart},
    {Befehl::bisBedingung, bisBedingung},
    {Befehl::wenn, wenn},
    {Befehl::sonst, sonst},
    {Befehl::bedingungEnde, [](const Felder&) { null(); }},
    {Befehl::solange, solange},
    {Befehl::solangeEnde, solangeEnde},
    {Befehl::endzeile, [](const Felder&) {}},
    {Befehl::spur, spur},
    {Befehl::halt, halt},
    // objects and names
    {Befehl::loeschen, [](const Felder& f) { loesche(f.altnRoh()); }},
    {Befehl::umbenennen, [](const Felder& f) { umbenennen(f.altn, f.neun()); }},
    {Befehl::klumpenSamtInhaltLoeschen, [](const Felder& f) { klumpenSamtInhaltLoeschen(f.altn); }},
    {Befehl::insProtokoll, [](const Felder& f) { insProtokoll(f.altn); }},
    // A refused swap changes nothing; saying so keeps a run from going on with names the user thinks
    // were exchanged.
    {Befehl::tauschen, [](const Felder& f) {
         // The swap reports a refusal through its return value, and a run sees it only once it is
         // carried over into lok and message. A successful swap leaves both untouched.
         auto [ok, grund] = tausche(f.altn, f.ob1);
         if (!ok) {
             lok = false;
             message = grund;
         }
     }},
    {Befehl::umkehren, [](const Felder& f) { istFolge(f.altn) ? reversFolge(f.altn) : revers(f.altn); }},
    {Befehl::verschiebeUrsprungAuf, [](const Felder& f) { verschiebeUrsprungAuf(f.altn); }},
    {Befehl::indiziere, [](const Felder& f) { indiziere(f.altn); }},
    {Befehl::klon, [](const Felder& f) { genKlon(f.neun(), f.altn); }},
    {Befehl::bereichern, [](const Felder& f) {
         // Here neun is not a new name but the existing collection that grows, and altn is what
         // goes into it. The kind of the collection picks the operation, with the cluster asked
         // first; a name that is neither adds nothing.
         if (istKlumpen(f.neun()))
             bereichereKlumpenUmZelle(f.neun(), f.altn);
         else if (istFolge(f.neun()))
             bereichereFolge(f.neun(), f.altn);
     }},
    {Befehl::gibFrei, [](const Felder& f) { gibFrei(f.altnRoh()); }},
    {Befehl::alletVsFreigeben, [](const Felder&) { alletVsFreigeben(); }},
    {Befehl::punktBetextung, [](const Felder& f) { punktBetextung(f.altn, f.ob1); }},
    {Befehl::leererBefehl, [](const Felder&) { null(); }}, {Befehl::ohneText, [](const Felder&) { null(); }},
    {Befehl::kommentar, [](const Felder&) { null(); }},
    // display and colour
    {Befehl::alleObjekteVereinheitlichen, [](const Felder& f) { alleObjekteVereinheitlichen(f.r1()); }},
    {Befehl::genannteVerbergen,
     [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::verborgen); }},
    {Befehl::genannteUnbezeichnet,
     [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::unbezeichnet); }},
    {Befehl::genannteSichtbar,
     [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::vollsichtbar); }},
    {Befehl::faerbeSchwarz, [](const Felder& f) { faerbe(f, farbe::schwarz); }},
    {Befehl::faerbeRot, [](const Felder& f) { faerbe(f, farbe::rot); }},
    {Befehl::faerbeBlau, [](const Felder& f) { faerbe(f, farbe::blau); }},
    {Befehl::faerbeGruen, [](const Felder& f) { faerbe(f, farbe::gruen); }},
    {Befehl::faerbeHellblau, [](const Felder& f) { faerbe(f, farbe::hellblau); }},
    {Befehl::faerbeOrange, [](const Felder& f) { faerbe(f, farbe::orange); }},
    {Befehl::faerbeBraun, [](const Felder& f) { faerbe(f, farbe::braun); }},
    // numbers and formulas (the formula lines 231 to 247, 257 to 259 follow the table)
    {Befehl::zahlOderFunktion, zahlOderFunktion},
    {Befehl::plusN, [](const Felder& f) { plusN(f.neun(), f.altn); }},
    {Befehl::malN, [](const Felder& f) { malN(f.neun(), f.altn); }},
    {Befehl::minusN, [](const Felder& f) { minusN(f.neun(), f.altn); }},
    // sequences
    {Befehl::folge, [](const Felder& f) { genFolge(f.neuerName(grafikArt::folge), f.altn); }},
    {Befehl::folgenglied, folgenglied},
    {Befehl::arithFolge,
     [](const Felder& f) { genArithFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1, f.ob2()); }},
    {Befehl::geomFolge,
     [](const Felder& f) { genGeomFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1, f.ob2()); }},
    {Befehl::folgeAusPunktkoordinatenImKlumpen,
     [](const Felder& f) { genFolgeAusPunktkoordinatenImKlumpen(f.neuerName(grafikArt::folge), f.altn); }},
    {Befehl::rotationLinks, [](const Felder& f) { rotation(f.neun(), -1); }},
    {Befehl::rotationRechts, [](const Felder& f) { rotation(f.neun(), 1); }},
    {Befehl::teilfolge,
     [](const Felder& f) { genTeilfolge(f.neuerName(grafikArt::folge), f.altn, f.ob1, f.ob2()); }},
    {Befehl::riffle, [](const Felder& f) { riffle(f.neuerName(grafikArt::folge), f.altn, f.ob1); }},
    {Befehl::dekomponiere, zerlegeFolge},
    {Befehl::bildfolge, [](const Felder& f) { genBildfolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); }},
    {Befehl::summenFolge, [](const Felder& f) { genSummenFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); }},
    {Befehl::produktFolge, [](const Felder& f) { genProduktFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); }},
    {Befehl::appendFolge, [](const Felder& f) { genAppendFolge(f.neuerName(grafikArt::folge), f.altn, f.ob1); }},
    {Befehl::folgeOhneErstes, [](const Felder& f) { folgeOhneErstes(f.neun()); }},
    {Befehl::folgeOhneLetztes, [](const Felder& f) { folgeOhneLetztes(f.neun()); }},
    {Befehl::summenFolge2, [](const Felder& f) { genSummenFolge2(f.neun(), f.altn); }},
    {Befehl::produktFolge2, [](const Felder& f) { genProduktFolge2(f.neun(), f.altn); }},
    {Befehl::differenzFolge2, [](const Felder& f) { genDifferenzFolge2(f.neun(), f.altn); }},
    // points
    {Befehl::schwerPunktVonX, [](const Felder& f) { genSchwerPunktVonX(f.neun(), f.altn); }},
    {Befehl::punktX,
     [](const Felder& f) { genPunktX(f.neun(), f.altn.empty() ? "0" : f.altn, f.ob1.empty() ? "0" : f.ob1); }},
    {Befehl::mittelPunkt, [](const Felder& f) { genMittelPunkt(f.neun(), f.ob1, f.ob2()); }},
    {Befehl::lotFusspunkt, [](const Felder& f) { genLotFusspunkt(f.neun(), f.ob1, f.ob2()); }},
    {Befehl::zufallspunkte, [](const Felder& f) { genZufallspunkte(f.neun(), f.altnRoh()); }},
    {Befehl::schnittpunkte, [](const Felder& f) { genSchnittpunkte(f.neun(), f.ob1, f.ob2()); }},
    // lines, segments and rays
    {Befehl::geradeDurchGleichung,
     [](const Felder& f) { genGeradeDurchGleichung(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::geradeDurch2Punkte, [](const Felder& f) { genGeradeDurch2Punkte(f.neun(), f.ob1, f.ob2()); }},
    {Befehl::senkrechte, [](const Felder& f) { genSenkrechte(f.neun(), f.altn, f.ob1); }},
    {Befehl::kreisTangenten, [](const Felder& f) { kreisTangenten(f.neun(), f.ob1, f.ob2()); }},
    {Befehl::mittelsenkrechte, [](const Felder& f) { genMittelsenkrechte(f.neun(), f.ob1, f.ob2()); }},
    {Befehl::winkelhalbierende, [](const Felder& f) { genWinkelhalbierende(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::traegerGerade, [](const Felder& f) { genTraegerGerade(f.neun(), f.altn); }},
    {Befehl::winkelhalbierendeZweierGeraden,
     [](const Felder& f) { genWinkelhalbierendeZweierGeraden(f.neun(), f.ob1, f.ob2()); }},
    {Befehl::eulergerade, [](const Felder& f) { genEulergerade(f.neun(), f.altn); }},
    {Befehl::strahl, [](const Felder& f) { genStrahl(f.neun(), f.altn, f.ob1); }},
    {Befehl::streckeAufStrahl, [](const Felder& f) { genStreckeAufStrahl(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::strecke, [](const Felder& f) { genStrecke(f.neun(), f.altn, f.ob1); }},
    {Befehl::paralleleDurchPunkt, [](const Felder& f) { genParalleleDurchPunkt(f.neun(), f.altn, f.ob1); }},
    {Befehl::paralleleImAbstand, [](const Felder& f) { genParalleleImAbstand(f.neun(), f.altn, f.ob1); }},
    // triangles
    {Befehl::hFPDreieck, [](const Felder& f) { genHFPDreieck(f.neun(), f.altn); }},
    {Befehl::dreieck, [](const Felder& f) { genDreieck(f.neun(), f.altn); }},
    {Befehl::mittendreieck, [](const Felder& f) { genMittendreieck(f.neun(), f.altn); }},
    {Befehl::dreiecksWinkelhalbierende, [](const Felder& f) { genDreiecksWinkelhalbierende(f.neun(), f.altn); }},
    {Befehl::dreiecksSchwerlinien, [](const Felder& f) { genDreiecksSchwerlinien(f.neun(), f.altn); }},
    {Befehl::dreiecksMittelsenkrechten, [](const Felder& f) { genDreiecksMittelsenkrechten(f.neun(), f.altn); }},
    {Befehl::dreiecksHoehen, [](const Felder& f) { genDreiecksHoehen(f.neun(), f.altn); }},
    // circles and arcs
    {Befehl::markierBogen, [](const Felder& f) { genMarkierBogen(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::umkreis, [](const Felder& f) { genUmkreis(f.neun(), f.altn); }},
    {Befehl::inkreis, [](const Felder& f) { genInkreis(f.neun(), f.altn); }},
    {Befehl::ankreise, [](const Felder& f) { genAnkreise(f.neun(), f.altn); }},
    {Befehl::kreis, [](const Felder& f) { genKreis0(f.neun(), f.altn, f.ob1); }},
    {Befehl::kreisDurch1, [](const Felder& f) { genKreisDurch1(f.neun(), f.altn, f.ob1); }},
    {Befehl::kreisDurch3, [](const Felder& f) { genKreisDurch3(f.neun(), f.altn); }},
    {Befehl::fasskreis, [](const Felder& f) { genFasskreis(f.neun(), f.altn, f.ob1); }},
    {Befehl::kreiseDurchPunktAnZweiGeraden,
     [](const Felder& f) { genKreiseDurchPunktAnZweiGeraden(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::kreisDurchZweiPunktAnGerade,
     [](const Felder& f) { genKreisDurchZweiPunktAnGerade(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::bogen, [](const Felder& f) { genBogen(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::minimalEinhuellen, [](const Felder& f) { minimalEinhuellen(f.neun(), f.altn); }},
    {Befehl::thaleskreis, [](const Felder& f) { genThaleskreis(f.neun(), f.altn, f.ob1); }},
    {Befehl::feuerbachkreis, [](const Felder& f) { genFeuerbachkreis(f.neun(), f.altn); }},
    // mappings
    {Befehl::drehstreckung, [](const Felder& f) { defDrehstreckung(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::gleichsinnigeAbb, [](const Felder& f) { defGleichsinnigeAbb(f.neun(), f.altn, f.ob1); }},
    {Befehl::gegensinnigeAbb, [](const Felder& f) { defGegensinnigeAbb(f.neun(), f.altn, f.ob1); }},
    {Befehl::drehung, [](const Felder& f) {
         // The rotation is defined under the name as stored; the name worked out by the helper is
         // ignored here and serves the helper's own correction of the list afterwards. The
         // dilation, translation, shear and compression rows work the same way.
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defDrehung(g.neun(), g.altn, g.ob1); });
     }},
    {Befehl::streckung, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStreckung(g.neun(), g.altn, g.ob1); });
     }},
    {Befehl::spiegelung, [](const Felder& f) {
         // Unlike its neighbours, the reflection is defined directly under the worked-out name,
         // which is why the helper passes that name to the definition at all.
         mitNamensKorrektur(f, [](const Felder& g, const std::string& t) { defSpiegelung(t, g.altn); });
     }},
    {Befehl::verschiebung, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defVerschiebung(g.neun(), g.altn, g.ob1); });
     }},
    {Befehl::scherung, [](const Felder& f) {
         mitNamensKorrektur(
             f, [](const Felder& g, const std::string&) { defScherung(g.neun(), g.altn, g.ob1, g.ob2()); });
     }},
    {Befehl::stauchung, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStauchung(g.neun(), g.altn, g.ob1); });
     }},
    {Befehl::abbilden, [](const Felder& f) { (void)abbilden(f.neun(), f.altn, f.ob1, false); }},
    {Befehl::abbildenUndTauschen, [](const Felder& f) { (void)abbilden(f.neun(), f.altn, f.ob1, true); }},
    // generators and charts
    {Befehl::distanzPunkte, [](const Felder& f) { distanzPunkte(f.neun(), f.altn, f.ob1); }},
    {Befehl::stabdiagramm, [](const Felder& f) { genStabdiagramm(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::harfe, [](const Felder& f) { genHarfe(f.neun(), f.ob1, f.ob2(), f.altn); }},
    {Befehl::erzeugeSimplex, [](const Felder& f) { erzeugeSimplex(f.neun(), f.altnRoh(), f.ob2(), f.ob1); }},
    {Befehl::polygon, [](const Felder& f) { genPolygon(f.neun(), f.altn); }},
    {Befehl::neck, [](const Felder& f) { genneck(f.neun(), f.altn, f.ob1); }},
    {Befehl::einhuellen, [](const Felder& f) { einhuellen(f.neun(), f.altn); }},
    {Befehl::rechteckPrep, [](const Felder& f) { genRechteckPrep(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::gitternetzImViereck, [](const Felder& f) { genGitternetz(f.neun(), f.altn, f.ob1, f.ob2()); }},
    // The extension itself ignores names it cannot use; the line says why nothing was added.
    {Befehl::polyPlus, [](const Felder& f) {
         // Both names are stripped once at the start, so the tests, the message and the extension
         // itself all speak of the same two names.
         const std::string p = stripNamen(f.neun());
         const std::string q = stripNamen(f.altn);
         // If both names are unusable, the message speaks of the polygon alone, because its test
         // is asked first again when the reason is chosen.
         if (!istPolygon(p) || !istPunkt(q)) {
             lok = false;
             message = "Das Polygon " + p + " kann nicht verlängert werden: " +
                       (!istPolygon(p) ? p + " ist kein Polygon." : q + " ist kein Punkt.");
             // Leaving here keeps polyPlus from being called with names it would ignore.
             return;
         }
         polyPlus(p, q);
     }},
    {Befehl::torte, [](const Felder& f) { genTorte(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::polyAusFolge, [](const Felder& f) { genPolyAusFolge(f.neun(), f.altn, f.ob1); }},
    {Befehl::fieberkurve, [](const Felder& f) { genFieberkurve(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::fuGraph, [](const Felder& f) { genfuGraph(f.neun(), f.altn, f.ob1); }},
    {Befehl::xPunktGraph, [](const Felder& f) { genxPunktGraph(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::punktserie, [](const Felder& f) { genPunktserie(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::kreisserie, [](const Felder& f) { genKreisserie(f.neun(), f.altn, f.ob1, f.ob2()); }},
    {Befehl::kreiseSerieKlumpen, [](const Felder& f) { genKreiseSerieKlumpen(f.ob2(), f.neun(), f.altn, f.ob1); }},
    {Befehl::spiralPunktKlumpenPrep,
     [](const Felder& f) { genSpiralPunktKlumpenPrep(f.neun(), f.altn, f.ob1, f.ob2(), f.r1()); }},
    {Befehl::parabelPrep, [](const Felder& f) { genParabelPrep(f.neun(), f.altn, f.ob1, f.ob2(), f.r1()); }},
    {Befehl::ellipsePrep, [](const Felder& f) { genEllipsePrep(f.neun(), f.altn, f.ob1, f.ob2(), f.r1()); }},
    // clusters
    {Befehl::alphaKlumpen, [](const Felder& f) { genAlphaKlumpen(f.neun(), f.altn); }},
    {Befehl::alphaPunktKlumpen, [](const Felder& f) { genAlphaPunktKlumpen(f.neun(), f.altn); }},
    {Befehl::bildePDekompKlumpen, [](const Felder& f) { bildePDekompKlumpen(f.neun(), f.altn); }},
    {Befehl::bildeSDekompKlumpen, [](const Felder& f) { bildeSDekompKlumpen(f.neun(), f.altn); }},
    {Befehl::bildeSpurklumpen, [](const Felder& f) { bildeSpurklumpen(f.neun(), f.altn); }},
    {Befehl::klumpen, [](const Felder& f) { genKlumpen(f.neun(), f.altn); }},
    {Befehl::beraubeKlumpenUmZelle, [](const Felder& f) { beraubeKlumpenUmZelle(f.ob1, f.ob2()); }},
    {Befehl::punktAufLinieKlumpen, [](const Felder& f) { genPunktAufLinieKlumpen(f.neun(), f.altnRoh()); }},
};

}  // namespace

// The table is built at the first call and then kept until the program ends, so the reference
// stays valid and a later call costs no more than the return. Building it reads befehlskatalog(),
// so the catalogue's own set-up must not ask for this table: re-entering the initialisation of a
// static is undefined.
const std::array<Aktion, hoechsterCode + 1>& befehlsTabelle() {
    static const auto tabelle = [] {
        // The empty braces set every place to nullptr, so numbers without a command, such as 100
        // or 102, stay recognisable as gaps. The extra place makes the highest code a valid index:
        // with 266 as the highest there are 267 places, 0 to 266.
        std::array<Aktion, hoechsterCode + 1> t{};
        // Three sources fill the table in turn: these rows, the kind-wide lines and the formula
        // lines. A later entry for the same number silently replaces an earlier one, so a code
        // should come from one source.
        for (const auto& e : befehle) t[nummer(e.code)] = e.aktion;
        // The kind-wide lines: the kind of each code is its row in artBefehle.
        for (const ArtBefehle& a : artBefehle) {
            // The lambda has to become a plain function pointer and so cannot hold on to the row
            // a. It finds the kind again from the line's own command at run time:
            // alleKreiseVereinheitlichen leads back to the circle row. This requires that the
            // action is called with the line whose code selected it; a line without a command
            // would leave the optional empty.
            t[nummer(a.modus)] = [](const Felder& f) { alleVereinheitlichen(artDesBefehls(*f.cz.befehl()), f.r1()); };
            // The colour code is optional: the row for points has none, and dereferencing it
            // unasked would be undefined.
            if (a.faerben)
                t[nummer(*a.faerben)] = [](const Felder& f) {
                    // The colour arrives as a double from the line's first number; one that is not
                    // finite or is out of range reaches faerbeAlle as -1.
                    faerbeAlle(artDesBefehls(*f.cz.befehl()), ganzOderMinusEins(f.r1()));
                };
            t[nummer(a.klumpen)] = [](const Felder& f) { verklumpe(f.neun(), artDesBefehls(*f.cz.befehl())); };
        }
        // Every formula line registers the formula its texts describe.
        for (const Befehlseintrag& e : befehlskatalog())
            if (e.formelArt)
                t[nummer(e.befehl)] = [](const Felder& f) {
                    // One action serves all formula lines, since the kind of calculation is read
                    // from the line's command inside codeZeile2Formel, not fixed when the table is
                    // built.
                    Formel formel = codeZeile2Formel(f.cz);
                    // The conversion has put the stored name into the formula; it must be replaced
                    // before einformeln registers the formula under it.
                    formel.name = f.neuerName(grafikArt::formel);
                    einformeln(formel);
                };
        return t;
    }();
    return tabelle;
}

}  // namespace zw::ausfuehrung

namespace zw {

// The codes come out in ascending order of their numbers because alleBefehle is walked, not the
// table. A code counts as known when its place holds an action, so a command that has a number but
// no row is left out. The first call may build the table.
std::vector<Befehl> bekannteCodes() {
    std::vector<Befehl> codes;
    for (Befehl b : alleBefehle)
        if (ausfuehrung::befehlsTabelle()[nummer(b)] != nullptr) codes.push_back(b);
    return codes;
}

int anzahlBekannterCodes() { return static_cast<int>(bekannteCodes().size()); }

// Serves lines that have no effect of their own, such as comments and the end of a condition.
// Giving them this action instead of an empty place keeps them among the known codes.
void null() {}

// ---- formula lines --------------------------------------------------------------------------------------

Formel codeZeile2Formel(const CodeZeile& cz) {
    Formel f(cz.ziel[0]);
    const std::optional<Befehl> b = cz.befehl();
    // Two cases end in komplex: a line without a command, for which the catalogue cannot be asked
    // at all, and a command whose catalogue entry names no kind of formula. The conversion
    // therefore yields a formula for other lines too, not just for formula lines.
    f.art = b ? katalogEintrag(*b).formelArt.value_or(berechnung::komplex) : berechnung::komplex;
    // The operands are taken as the line stores them, without the replacement of bound temporary
    // names that Felder offers for altn and ob1.
    f.x = cz.ziel[1];
    f.y = cz.ziel[2];
    f.z = cz.ziel[3];
    // This is the same number that Felder hands out as r1().
    f.zahlwert = cz.nummer[0];
    return f;
}

}  // namespace zw
