// Execution of one program line and of the whole program list.
#include "program/interpreter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <utility>

#include "constructions/constructions.h"
#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "model/grenzen.h"
#include "model/model.h"
#include "model/toleranzen.h"
#include "model/utf8.h"
#include "numbers/numbers.h"
#include "program/befehlscodes.h"
#include "program/katalog.h"
#include "program/lauf.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "program/state.h"
#include "program/textform.h"
#include "store/groesse.h"
#include "store/journal.h"
#include "store/store.h"

namespace zw {

namespace {

// True while progAusfuehrung() runs: only then do the control codes and the name correction of the
// mapping codes touch the program list (a line executed directly is not the line at the cursor).
bool& imLauf = programState.imLauf;

// The fields of the executed line in the form the operations take them: the operands altn and ob1
// with a bound temporary name replaced by the name of its object, the others as stored.
struct Felder {
    const CodeZeile& cz;
    std::string altn;
    std::string ob1;
    const std::string& neun() const { return cz.neun(); }
    // The name of the number, formula or sequence the line makes: neun within the bound of names.
    std::string neuerName(grafikArt art) const { return nameImLaengenrahmen(cz.neun(), art); }
    const std::string& altnRoh() const { return cz.altn(); }
    const std::string& ob2() const { return cz.ob2(); }
    double r1() const { return cz.nummer[0]; }
    double r2() const { return cz.nummer[1]; }
    double r3() const { return cz.nummer[2]; }
};

std::string aufgeloest(const std::string& s) {
    if (tVerteiler.empty()) return s;
    auto it = tVerteiler.find(s);
    return it == tVerteiler.end() ? s : it->second;
}

// Int(r) for colour numbers: a number that is not finite or far outside every colour gives -1.
int ganzOderMinusEins(double r) {
    if (!std::isfinite(r) || std::fabs(r) > 1e9) return -1;
    return static_cast<int>(r);
}

// A whole number inside [lo, hi], or nothing.
bool ganzImBereich(double r, int lo, int hi, int& aus) {
    if (!std::isfinite(r) || r != std::trunc(r) || r < lo || r > hi) return false;
    aus = static_cast<int>(r);
    return true;
}

// The number of trace positions a trace line's text asks for, read as a plain number text (exponent form
// included, as the scout's coordinates are read). A count that is not a whole number from 2 to 100000
// would never bring the trace to an end or would take more passes than anyone waits for: nothing then.
std::optional<int> spurpunktAnzahl(const std::string& text) {
    double n = 0;
    if (leseZahl(text, n) && n >= 2 && n <= 100000 && n == std::trunc(n)) return static_cast<int>(n);
    return std::nullopt;
}

// Why the count text of a trace line is refused, naming the text as it stands in the line.
std::string spurAnzahlFalsch(const std::string& text) {
    if (text.empty()) return "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.";
    return "Die Anzahl der Spurpunkte " + textAnfang(text, 40) + " ist keine ganze Zahl von 2 bis 100000.";
}

void adressFehler() {
    lok = false;
    message = "Ungültige Sprungadresse oder ungültiger Zähler in Zeile " + std::to_string(aktuelleZeilenNr) +
              ". Bitte das Programm mit 'Ausführen' neu starten.";
}

// The cursor becomes k: line k + 1 runs next. k must leave a line to run.
void springe(double r, int lo) {
    int k = 0;
    if (ganzImBereich(r, lo, programmZeilen - 2, k))
        aktuelleZeilenNr = k;
    else
        adressFehler();
}

// The value of a condition: true exactly when it is 1. A condition that cannot be evaluated stops the
// run with lok false: taking either branch would run lines on an answer nobody gave. The evaluator gives
// no reason of its own for most texts, so the error of the run names the condition.
std::optional<bool> bedingung(const std::string& t) {
    auto [ok, v] = wert(t);
    if (ok) return v == 1;
    lok = false;
    if (message.empty()) message = "Die Bedingung " + t + " lässt sich nicht auswerten.";
    return std::nullopt;
}

// ---- control codes ---------------------------------------------------------------------------------

void wiederholStart(const Felder& f) {  // 4
    int e = 0;
    // The end line's counter is written: never into line 499, which stays an end line.
    if (!ganzImBereich(f.r1(), 1, programmZeilen - 2, e)) return adressFehler();
    // A count that cannot be evaluated would run the block no times without a word.
    auto [ok, n] = wert(f.altn);
    if (!ok) {
        lok = false;
        if (message.empty()) message = "Die Anzahl der Wiederholungen " + f.altn + " lässt sich nicht auswerten.";
        return;
    }
    aktuelleZeilenNr = e - 1;
    codeFeld[e].nummer[1] = n;
}
void wiederholEnde(const Felder& f) {  // 5
    if (f.r2() > toleranz::zaehlerRest) {
        codeFeld[aktuelleZeilenNr].nummer[1] = f.r2() - 1;
        springe(f.r1(), 0);
    }
}
void bisStart(const Felder& f) { springe(f.r1(), 0); }  // 6
void bisBedingung(const Felder& f) {                    // 7
    const std::optional<bool> erfuellt = bedingung(f.altn);
    codeFeld[aktuelleZeilenNr].nummer[1] = f.r2() - 1;
    if (erfuellt == false && f.r2() > 0) springe(f.r1(), 0);
}
void wenn(const Felder& f) {  // 72
    if (bedingung(f.altn) == false) springe(f.r1(), 0);
}
void sonst(const Felder& f) { springe(f.r1() - 1, 0); }  // 73
void solange(const Felder& f) {                          // 75
    if (bedingung(f.altn) == false) springe(f.r1(), 0);
}
void solangeEnde(const Felder& f) {  // 76
    codeFeld[aktuelleZeilenNr].nummer[1] = f.r2() - 1;
    if (f.r2() > 1) springe(f.r1(), 0);
}
void halt(const Felder&) {  // 111
    haltzeile = aktuelleZeilenNr;
    lok = false;
}

// The trace line: set-up, recording passes, and nothing once all passes are done.
void spur(const Felder& f) {  // 101
    const int hier = aktuelleZeilenNr;
    if (f.r1() < 0) {
        const std::optional<int> anzahl = spurpunktAnzahl(f.neun());
        if (!anzahl) {
            lok = false;
            message = spurAnzahlFalsch(f.neun());
            alleListenLeeren();
            return;
        }
        const double n = *anzahl;
        auto art = index.find(f.ob1);
        std::vector<Vektor> liste;
        // On failure the cursor stays on the trace line, so the error names it and nothing writes line 0.
        if (art != index.end() && art->second == grafikArt::strecke) {
            liste = streckenZerlegungSpur(f.ob1, n);
        } else if (art != index.end() && art->second == grafikArt::kreis) {
            liste = kreisZerlegungSpur(f.ob1, n);
        } else {
            lok = false;
            message = "Als Schiene der Spur muss " + f.ob1 + " eine Strecke oder ein Kreis sein.";
        }
        if (!lok && message.empty())
            message = "Die Schiene " + f.ob1 + " lässt sich nicht in " + rund(n, 0) + " Spurpunkte teilen.";
        // The store is emptied in every case; a failing set-up keeps the trace line unarmed.
        alleListenLeeren();
        if (!lok) return;
        // Every pass runs the list from line 1 again, with the parameters of the run.
        laufparameterEintragen();
        arbeite(static_cast<long long>(liste.size()));
        scoutliste = std::move(liste);
        codeFeld[hier].nummer[0] = n;
        aktuelleZeilenNr = 0;
        return;
    }
    if (f.r1() > 0) {
        int s = 0;
        if (!ganzImBereich(f.r2(), 1, programmZeilen - 2, s) || !codeFeld[s].ist(Befehl::punktX)) {
            lok = false;
            message = "Der Scout der Spur muss durch eine Punktzeile mit Koordinaten definiert sein.";
            return;
        }
        CodeZeile kopie = codeFeld[s];
        if (!scoutliste.empty()) {
            Vektor p = scoutliste.back();
            scoutliste.pop_back();
            kopie.ziel[1] = auswertbarerText(p.x1);
            kopie.ziel[2] = auswertbarerText(p.x2);
        }
        codeFeld[hier].nummer[0] = f.r1() - 1;
        if (f.r1() == 1) {
            kopie.ziel[1] = auswertbarerText(kopie.nummer[1]);
            kopie.ziel[2] = auswertbarerText(kopie.nummer[2]);
        }
        codeFeld[s] = kopie;
        if (istPunkt(f.ob2())) {
            auto p = punktListe.find(f.ob2());
            spurpunktVektoren.push_back(Vektor(p->second.x, p->second.y));
            alleListenLeeren();
            laufparameterEintragen();
            aktuelleZeilenNr = 0;
        } else {
            lok = false;
            if (message.empty()) message = "Nur existierende Punkte können eine Spur ziehen.";
        }
    }
}

// ---- codes with a little logic of their own ----------------------------------------------------------

// The mapping definitions that correct the stored name of the mapping in a run.
void mitNamensKorrektur(const Felder& f, void (*definition)(const Felder&, const std::string&)) {
    const std::string t = taufname(f.neun(), grafikArt::abbildung);
    definition(f, t);
    if (imLauf && t != f.neun() && aktuelleZeilenNr >= 1 && aktuelleZeilenNr < programmZeilen - 1)
        codeFeld[aktuelleZeilenNr].ziel[0] = t;
}

void zahlOderFunktion(const Felder& f) {  // 64
    const std::string n = checkNamen(f.neuerName(grafikArt::formel), grafikArt::formel);
    if (f.r3() == 0)
        genZahl(n, f.altn);
    else
        genFormel(n, f.altn);
}

void folgenglied(const Felder& f) {  // 141
    auto [ok, v, satz] = calcFolgengliedC(f.altnRoh(), f.ob1);
    if (ok) return genZahl(f.neuerName(grafikArt::formel), auswertbarerText(v), v);
    // A member number without a value is no member beyond the end: the line says so.
    if (!wert(f.ob1).first) {
        lok = false;
        message = "Die Gliednummer " + f.ob1 + " lässt sich nicht als Zahl auswerten.";
    }
}

// The two sequences of a split take two names. A name that falls back never takes the name the other
// sequence gets (neither is registered yet, so both could be given the same recommended name): it takes
// the first numbered name after it, and the second sequence does not replace the first.
void zerlegeFolge(const Felder& f) {  // 149
    std::string erste = f.neuerName(grafikArt::folge);
    std::string zweite = nameImLaengenrahmen(f.altn, grafikArt::folge);
    if (erste == zweite) {
        if (zweite != f.altn)
            zweite = nextFreeName(zweite);
        else if (erste != f.neun())
            erste = nextFreeName(erste);
    }
    dekomponiere(erste, zweite, f.ob1);
}

void faerbe(const Felder& f, farbe col) {
    auto [ok, text] = farbwechsel(f.altn, col);
    lok = ok;
    message = text;
}

using Aktion = void (*)(const Felder&);
struct Eintrag {
    Befehl code;
    Aktion aktion;
};

// Every command code the executor knows, with the operation it calls and the fields it hands over.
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
    {Befehl::alleStrahlenVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::strahl, f.r1()); }},
    {Befehl::allePolygoneVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::polygon, f.r1()); }},
    {Befehl::allePunkteVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::punkt, f.r1()); }},
    {Befehl::alleGeradenVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::gerade, f.r1()); }},
    {Befehl::alleStreckenVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::strecke, f.r1()); }},
    {Befehl::alleDreieckeVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::dreieck, f.r1()); }},
    {Befehl::alleObjekteVereinheitlichen, [](const Felder& f) { alleObjekteVereinheitlichen(f.r1()); }},
    {Befehl::alleKreiseVereinheitlichen, [](const Felder& f) { alleVereinheitlichen(grafikArt::kreis, f.r1()); }},
    {Befehl::genannteVerbergen,
     [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::verborgen); }},
    {Befehl::genannteUnbezeichnet,
     [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::unbezeichnet); }},
    {Befehl::genannteSichtbar,
     [](const Felder& f) { alleGenanntenVereinheitlichen(f.altn, darstellung::vollsichtbar); }},
    {Befehl::faerbeAlleStrecken, [](const Felder& f) { faerbeAlle(grafikArt::strecke, ganzOderMinusEins(f.r1())); }},
    {Befehl::faerbeAlleStrahlen, [](const Felder& f) { faerbeAlle(grafikArt::strahl, ganzOderMinusEins(f.r1())); }},
    {Befehl::faerbeAlleGeraden, [](const Felder& f) { faerbeAlle(grafikArt::gerade, ganzOderMinusEins(f.r1())); }},
    {Befehl::faerbeAlleDreiecke, [](const Felder& f) { faerbeAlle(grafikArt::dreieck, ganzOderMinusEins(f.r1())); }},
    {Befehl::faerbeAllePolygone, [](const Felder& f) { faerbeAlle(grafikArt::polygon, ganzOderMinusEins(f.r1())); }},
    {Befehl::faerbeAlleKreise, [](const Felder& f) { faerbeAlle(grafikArt::kreis, ganzOderMinusEins(f.r1())); }},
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
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defDrehung(g.neun(), g.altn, g.ob1); });
     }},
    {Befehl::streckung, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStreckung(g.neun(), g.altn, g.ob1); });
     }},
    {Befehl::spiegelung, [](const Felder& f) {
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
         const std::string p = stripNamen(f.neun());
         const std::string q = stripNamen(f.altn);
         if (!istPolygon(p) || !istPunkt(q)) {
             lok = false;
             message = "Das Polygon " + p + " kann nicht verlängert werden: " +
                       (!istPolygon(p) ? p + " ist kein Polygon." : q + " ist kein Punkt.");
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
    {Befehl::strahlenKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::strahl); }},
    {Befehl::alphaKlumpen, [](const Felder& f) { genAlphaKlumpen(f.neun(), f.altn); }},
    {Befehl::alphaPunktKlumpen, [](const Felder& f) { genAlphaPunktKlumpen(f.neun(), f.altn); }},
    {Befehl::bildePDekompKlumpen, [](const Felder& f) { bildePDekompKlumpen(f.neun(), f.altn); }},
    {Befehl::bildeSDekompKlumpen, [](const Felder& f) { bildeSDekompKlumpen(f.neun(), f.altn); }},
    {Befehl::bildeSpurklumpen, [](const Felder& f) { bildeSpurklumpen(f.neun(), f.altn); }},
    {Befehl::klumpen, [](const Felder& f) { genKlumpen(f.neun(), f.altn); }},
    {Befehl::punkteKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::punkt); }},
    {Befehl::kreiseKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::kreis); }},
    {Befehl::dreieckeKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::dreieck); }},
    {Befehl::polygoneKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::polygon); }},
    {Befehl::streckenKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::strecke); }},
    {Befehl::geradenKlumpen, [](const Felder& f) { verklumpe(f.neun(), grafikArt::gerade); }},
    {Befehl::beraubeKlumpenUmZelle, [](const Felder& f) { beraubeKlumpenUmZelle(f.ob1, f.ob2()); }},
    {Befehl::punktAufLinieKlumpen, [](const Felder& f) { genPunktAufLinieKlumpen(f.neun(), f.altnRoh()); }},
};

constexpr int hoechsterCode = nummer(alleBefehle.back());

const std::array<Aktion, hoechsterCode + 1>& befehlsTabelle() {
    static const auto tabelle = [] {
        std::array<Aktion, hoechsterCode + 1> t{};
        for (const auto& e : befehle) t[nummer(e.code)] = e.aktion;
        // Every formula line registers the formula its texts describe.
        for (const Befehlseintrag& e : befehlskatalog())
            if (e.formelArt)
                t[nummer(e.befehl)] = [](const Felder& f) {
                    Formel formel = codeZeile2Formel(f.cz);
                    formel.name = f.neuerName(grafikArt::formel);
                    einformeln(formel);
                };
        return t;
    }();
    return tabelle;
}

// The texts of a line within their bounds; otherwise lok false and the sentence, before the line does
// anything. A name too long to be one is no reason to refuse: the line's naming takes a recommended name
// in its place, as for every other name that cannot be used.
bool texteErlaubt(const CodeZeile& cz) {
    for (const std::string& t : cz.ziel)
        if (t.size() > maxZeilenTextLaenge) return zeilenTexteErlaubt(cz);
    return true;
}

// A trace stopped by an error or a halt while it still has passes to come puts its scout back at the
// typed coordinates (a finished trace has done so itself, and a scout line edited since then keeps its
// new texts). A halt keeps the positions still to visit, so that 'Weiter' goes on with the trace.
void scoutZuruecksetzen(bool angehalten) {
    for (int i = 0; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        if (!z.ist(Befehl::spur) || !(z.nummer[0] > 0)) continue;
        int s = 0;
        if (!ganzImBereich(z.nummer[1], 1, programmZeilen - 2, s) || !codeFeld[s].ist(Befehl::punktX)) continue;
        codeFeld[s].ziel[1] = auswertbarerText(codeFeld[s].nummer[1]);
        codeFeld[s].ziel[2] = auswertbarerText(codeFeld[s].nummer[2]);
    }
    if (!angehalten) scoutliste.clear();
}

// The line itself: its texts checked, its temporary names resolved, its operation called.
void zeileAusfuehren(const CodeZeile& cz) {
    if (!texteErlaubt(cz)) return;
    const auto& ziel = cz.ziel;
    Felder f{cz, aufgeloest(ziel[1]), aufgeloest(ziel[2])};
    // A line reads its texts (a list of names is split into characters first); what it walks of the
    // objects they name, the operations count where they walk it.
    arbeite(1 + static_cast<long long>((ziel[0].size() + ziel[1].size() + ziel[2].size() + ziel[3].size()) / 8));
    if (const std::optional<Befehl> b = cz.befehl()) {
        if (katalogEintrag(*b).siehtAlle) arbeite(static_cast<long long>(index.size()));
        Aktion a = befehlsTabelle()[zw::nummer(*b)];
        // The line starts without a text, so that a reason it gives is told from the text of an earlier
        // line even where both read the same.
        std::string vorher;
        if (!message.empty()) {
            vorher = std::move(message);
            message.clear();
        }
        storeState.verweigerteEintragung.clear();
        // Executed directly, a control line is not the line at the cursor: it leaves the list alone.
        if (a != nullptr && (imLauf || !katalogEintrag(*b).steuer.steuert())) a(f);
        // An object the store turned away fails the line with its reason, also where the operation
        // went on and wrote its success sentence: a line is refused or done, never both.
        if (const std::string& satz = storeState.verweigerteEintragung; !satz.empty()) {
            lok = false;
            if (message.find(satz) == std::string::npos) message = satz;
        }
        // A refusal that wrote nothing would leave the user with the text of an earlier line, or none.
        if (!lok && message.empty()) message = "Die Anweisung lässt sich mit diesen Angaben nicht ausführen.";
        // A line that says nothing leaves the earlier text standing.
        if (lok && message.empty() && !vorher.empty()) message = std::move(vorher);
    }
}

// The scratch point "_" of the intersection commands goes after every line, kept or taken back; an
// object of another kind that the user named "_" stays registered.
void kratzpunktWeg() {
    static const std::string kratzpunkt = "_";
    punktListe.erase(kratzpunkt);
    if (auto k = index.find(kratzpunkt); k != index.end() && k->second == grafikArt::punkt) index.erase(k);
}

}  // namespace

// ---- the line record ------------------------------------------------------------------------------------

CodeZeile CodeZeile::gespeichert(int speicherNummer, std::array<std::string, 4> ziel_,
                                 std::array<double, 3> nummer_) {
    CodeZeile z(Befehl::endzeile, std::move(ziel_), nummer_);
    z.code = speicherNummer;
    return z;
}

std::optional<Befehl> CodeZeile::befehlAuchAbgeschaltet() const {
    // The most negative int has no positive counterpart and names no command.
    return code == std::numeric_limits<int>::min() ? std::nullopt : befehlAus(std::abs(code));
}

void CodeZeile::abschalten() {
    if (code > 0) code = -code;
}

void CodeZeile::einschalten() {
    if (code < 0 && code != std::numeric_limits<int>::min()) code = -code;
}

std::string CodeZeile::zahlText(double z) {
    static const char* const worte[] = {"Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn",
                                        "Elf", "Zwölf", "Dreizehn", "Vierzehn", "Fünfzehn", "Sechzehn",
                                        "Siebzehn"};
    if (!std::isfinite(z) || z < 3) return "Gibt-Es-Nicht";
    if (z <= 17) return worte[static_cast<int>(std::trunc(z)) - 3];
    const double ganz = std::trunc(z);
    if (ganz > 9e18) return rund(ganz, 0) + "-";
    return std::to_string(static_cast<long long>(ganz)) + "-";
}

void CodeZeile::codeAusfuehrung() const {
    // A line executed outside a run has a budget of its own.
    std::optional<BudgetWache> budget;
    if (!imLauf) {
        arbeitNeuBeginnen();
        budget.emplace();
    }
    lok = true;
    const std::optional<Befehl> b = befehl();
    // A control line changes the list, not the store, apart from the trace's emptying of the store
    // between its passes, which stays; every other line is taken back whole when it is refused.
    const bool zuruecknehmbar = b && !katalogEintrag(*b).steuer.steuert();
    if (zuruecknehmbar) zeileBeginnen();
    try {
        zeileAusfuehren(*this);
    } catch (const std::bad_alloc&) {
        lok = false;
        message = "Für diese Anweisung reicht der Speicher nicht; sie wurde nicht ausgeführt.";
    } catch (...) {
        lok = false;
        message = "Bei dieser Anweisung ist ein innerer Fehler aufgetreten; sie wurde nicht ausgeführt.";
    }
    // A line that spent the budget, or took the store past one of its bounds, is refused itself, so
    // that the sentence names the line that did it.
    if (arbeitAufgebraucht()) {
        lok = false;
        message = arbeitsSatz();
    } else if (lok && grenzenState.budgetAktiv && (objektGrenzeUeberschritten() || !speicherReicht())) {
        lok = false;
    }
    if (zuruecknehmbar) {
        if (lok)
            zeileFestschreiben();
        else
            zeileZuruecknehmen();
    }
    kratzpunktWeg();
}

std::vector<Befehl> bekannteCodes() {
    std::vector<Befehl> codes;
    for (Befehl b : alleBefehle)
        if (befehlsTabelle()[nummer(b)] != nullptr) codes.push_back(b);
    return codes;
}

int anzahlBekannterCodes() { return static_cast<int>(bekannteCodes().size()); }

// ---- the list ---------------------------------------------------------------------------------------

void initCodes() {
    codeFeldSpiegel.clear();
    codeFeld.assign(programmZeilen, endZeile());
    aktuelleZeilenNr = 0;
    neueZeilenNr = 1;
    // No line of the old list is left to take back.
    programState.rueckschritt = {};
}

void blockLeeren() { codeBlock.clear(); }

void null() {}

// ---- the run ------------------------------------------------------------------------------------------

std::pair<bool, std::string> sprungzieleKontrolle() {
    if (static_cast<int>(codeFeld.size()) != programmZeilen) codeFeld.resize(programmZeilen, endZeile());
    for (int i = 1; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        const std::optional<Befehl> b = z.befehl();
        if (b == Befehl::endzeile) break;
        if (!b) continue;
        int k = 0;
        bool gut = true;
        if (const std::optional<int> ab = katalogEintrag(*b).steuer.kleinsteAdresse)
            gut = ganzImBereich(z.nummer[0], *ab, programmZeilen - 2, k);
        else if (*b == Befehl::spur)  // a pass count that is not whole would never reach 0
            gut = ganzImBereich(z.nummer[0], -1, 100000, k) && ganzImBereich(z.nummer[1], 0, programmZeilen - 1, k);
        if (!gut)
            return {false, "Ungültige Sprungadresse oder ungültiger Zähler in Zeile " + std::to_string(i) +
                               ". Bitte das Programm mit 'Ausführen' neu starten."};
    }
    return {true, ""};
}

void progAusfuehrung() {
    lok = true;
    if (static_cast<int>(codeFeld.size()) != programmZeilen) codeFeld.resize(programmZeilen, endZeile());
    codeFeld[programmZeilen - 1] = endZeile();
    if (aktuelleZeilenNr < 0 || aktuelleZeilenNr > programmZeilen - 2) {
        lok = false;
        message = "Die Fortsetzungszeile " + std::to_string(aktuelleZeilenNr) + " liegt außerhalb der Liste.";
        return;
    }
    if (auto [gut, text] = sprungzieleKontrolle(); !gut) {
        lok = false;
        message = text;
        return;
    }
    imLauf = true;
    arbeitNeuBeginnen();
    BudgetWache budget;
    bool laeuft = true;
    bool angehalten = false;
    long long schritte = 0;
    programState.ausgefuehrteZeilen = 0;
    while (lok && laeuft) {
        message.clear();
        if (aktuelleZeilenNr >= programmZeilen - 1) {  // cannot happen: line 499 is an end line
            lok = false;
            message = "Das Programm hat keine Endzeile.";
            break;
        }
        aktuelleZeilenNr += 1;
        if (++schritte > programState.schrittGrenze) {
            lok = false;
            message = "Programmabbruch in Zeile " + std::to_string(aktuelleZeilenNr) + ": Es wurden mehr als " +
                      std::to_string(programState.schrittGrenze) +
                      " Zeilen ausgeführt. Ist eine Schleife ohne Ende programmiert?";
            break;
        }
        const int nr = aktuelleZeilenNr;
        const CodeZeile zeile = codeFeld[nr];
        // A line that passes a bound of the run is refused and taken back by itself.
        zeile.codeAusfuehrung();
        if (programState.nachJederZeile != nullptr) programState.nachJederZeile();
        if (lok) {
            if (zeile.ist(Befehl::endzeile)) laeuft = false;
        } else {
            laeuft = false;
            // The refusal names the line that was refused, also where it had already moved the cursor (a
            // trace line that ran out of work while it began a pass).
            aktuelleZeilenNr = nr;
            const std::string n = std::to_string(nr);
            angehalten = zeile.ist(Befehl::halt);
            if (angehalten)
                message = "Programmstopp durch Anweisung in Zeile " + n + " - weiter mit 'Weiter'.";
            else
                message = " Fehler in Zeile " + n + ":   " + zeile.code2Text() + "\n " + message;
        }
    }
    programState.ausgefuehrteZeilen = schritte;
    // Every line starts without a text, so only the last line's success needs the closing sentence.
    if (lok && haltzeile == 0) message = "Ende der Anweisungsliste erreicht.";
    if (!lok) scoutZuruecksetzen(angehalten);
    imLauf = false;
}

// ---- formula lines --------------------------------------------------------------------------------------

Formel codeZeile2Formel(const CodeZeile& cz) {
    Formel f(cz.ziel[0]);
    const std::optional<Befehl> b = cz.befehl();
    f.art = b ? katalogEintrag(*b).formelArt.value_or(berechnung::komplex) : berechnung::komplex;
    f.x = cz.ziel[1];
    f.y = cz.ziel[2];
    f.z = cz.ziel[3];
    f.zahlwert = cz.nummer[0];
    return f;
}

// ---- structure check ----------------------------------------------------------------------------------

void einkellern(Befehl b, int zeile) { stapel.emplace_back(b, zeile); }
std::optional<std::pair<Befehl, int>> peek() {
    if (stapel.empty()) return std::nullopt;
    return stapel.back();
}
void auskellern() {
    if (!stapel.empty()) stapel.pop_back();
}
void adressiere(int i, int v) {
    if (i >= 0 && i < static_cast<int>(codeFeld.size())) codeFeld[i].nummer[0] = v;
}

std::pair<bool, std::string> strukturKontrolle() {
    bool erfolg = true;
    std::string text;
    stapel.clear();
    for (int i = 0; i < programmZeilen; ++i) {
        CodeZeile& z = codeFeld[i];
        const std::optional<Befehl> b = z.befehl();
        if (!b) continue;
        const Steuerung& st = katalogEintrag(*b).steuer;
        if (st.rolle == Steuerrolle::anfang) {
            einkellern(*b, i);
            continue;
        }
        if (st.rolle != Steuerrolle::mitte && st.rolle != Steuerrolle::ende) continue;
        const auto offen = peek();
        // A closing line that closes no open block spoils the check; the lines after it are still linked.
        if (!offen || std::find(st.schliesst.begin(), st.schliesst.end(), offen->first) == st.schliesst.end()) {
            erfolg = false;
            continue;
        }
        const int s = offen->second;
        if (st.zurueck) adressiere(i, s + *st.zurueck);
        adressiere(s, i + st.vor);
        if (st.zaehler) z.nummer[1] = maxrep;
        auskellern();
        if (st.rolle == Steuerrolle::mitte) einkellern(*b, i);
    }
    if (peek()) {
        lok = false;
        erfolg = false;
        text = "Fehler bei einer Kontrollstruktur.";
    }
    return {erfolg, text};
}

std::pair<bool, std::string> spurEinrichtungKontrolle() {
    bool erfolg = true;
    std::string text, scout, anzahlText;
    int spurAnzahl = 0, spurZeile = 0, scoutZeile = 0;
    for (int i = 0; i < programmZeilen; ++i) {
        if (!codeFeld[i].ist(Befehl::spur)) continue;
        scout = codeFeld[i].ziel[1];
        anzahlText = codeFeld[i].ziel[0];
        spurZeile = i;
        spurAnzahl += 1;
        codeFeld[i].nummer[0] = -1;
    }
    if (!scout.empty()) {
        for (int i = 0; i < programmZeilen; ++i) {
            CodeZeile& z = codeFeld[i];
            if (!z.ist(Befehl::punktX) || z.ziel[0] != scout) continue;
            scoutZeile = i;
            double x = 0, y = 0;
            erfolg = leseZahl(z.ziel[1], x) && leseZahl(z.ziel[2], y);
            if (erfolg) {
                z.nummer[1] = x;
                z.nummer[2] = y;
            } else {
                text = "Die Punktkoordinaten des Scouts bei Verfolgung müssen Zahlen sein (Zeile " +
                       std::to_string(i) + ")";
            }
        }
    }
    if (spurAnzahl > 0) erfolg = erfolg && spurAnzahl == 1 && !scout.empty();
    if (spurAnzahl > 0 && erfolg) {
        if (!spurpunktAnzahl(anzahlText)) return {false, spurAnzahlFalsch(anzahlText)};
        codeFeld[spurZeile].nummer[0] = -1;
        codeFeld[spurZeile].nummer[1] = scoutZeile;
    }
    if (!erfolg && text.empty()) text = "Fehlerhafte Einrichtung der Verfolgung.";
    return {erfolg, text};
}

std::pair<std::string, std::string> korrXY(const std::string& x, grafikArt xart, const std::string& y,
                                           grafikArt yart) {
    auto ix = index.find(x);
    auto iy = index.find(y);
    if (ix != index.end() && iy != index.end() && ix->second == yart && iy->second == xart) return {y, x};
    return {x, y};
}

void sprungZumEnde() {
    if (aktuelleZeilenNr < 0) aktuelleZeilenNr = 0;
    while (aktuelleZeilenNr < programmZeilen - 1 && !codeFeld[aktuelleZeilenNr].ist(Befehl::endzeile))
        aktuelleZeilenNr += 1;
}

}  // namespace zw
