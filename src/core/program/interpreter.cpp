// Execution of one program line and of the whole program list.
#include "program/interpreter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "constructions/constructions.h"
#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "program/generatoren.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "program/state.h"
#include "store/store.h"

namespace zw {

namespace {

// True while progAusfuehrung() runs: only then do the control codes and the name correction of the
// mapping codes touch the program list (a line executed directly is not the line at the cursor).
bool& imLauf = programState.imLauf;

// The fields of the executed line in the form the operations take them.
struct Felder {
    const CodeZeile& cz;
    std::string t1;
    std::string t2;
    const std::string& z0() const { return cz.ziel[0]; }
    const std::string& z1() const { return cz.ziel[1]; }
    const std::string& z3() const { return cz.ziel[3]; }
    double r1() const { return cz.nummer[0]; }
    double r2() const { return cz.nummer[1]; }
    double r3() const { return cz.nummer[2]; }
};

std::string aufgeloest(const std::string& s) {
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

// The shortest fixed-point text of v that reads back as v (the formula parser reads no exponents).
std::string festText(double v) {
    std::array<char, 400> puffer{};
    auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), v, std::chars_format::fixed);
    if (fehler != std::errc()) return "0";
    return std::string(puffer.data(), ende);
}

// The text of a scout coordinate: the default number text, but never in exponent form, which the
// formula evaluator does not read (a circle position such as -3.7e-16 would stop the trace).
std::string spurZahlText(double v) {
    std::string t = kurzText(v);
    return t.find_first_of("eE") == std::string::npos ? t : festText(v);
}

const char* const spurAnzahlFalsch = "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.";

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

bool bedingungFalsch(const std::string& t) {
    auto [ok, v] = wert(t);
    return ok && v != 1;
}

// ---- control codes ---------------------------------------------------------------------------------

void wiederholStart(const Felder& f) {  // 4
    int e = 0;
    // The end line's counter is written: never into line 499, which stays an end line.
    if (!ganzImBereich(f.r1(), 1, programmZeilen - 2, e)) return adressFehler();
    aktuelleZeilenNr = e - 1;
    codeFeld[e].nummer[1] = wert(f.t1).second;
}
void wiederholEnde(const Felder& f) {  // 5
    if (f.r2() > 0.1) {
        codeFeld[aktuelleZeilenNr].nummer[1] = f.r2() - 1;
        springe(f.r1(), 0);
    }
}
void bisStart(const Felder& f) { springe(f.r1(), 0); }  // 6
void bisBedingung(const Felder& f) {                    // 7
    auto [ok, v] = wert(f.t1);
    lok = ok;
    // The evaluator gives no reason of its own; the error of the run names the condition.
    if (!ok && message.empty()) message = "Die Bedingung " + f.t1 + " lässt sich nicht auswerten.";
    codeFeld[aktuelleZeilenNr].nummer[1] = f.r2() - 1;
    if (ok && v != 1 && f.r2() > 0) springe(f.r1(), 0);
}
void wenn(const Felder& f) {  // 72
    if (bedingungFalsch(f.t1)) springe(f.r1(), 0);
}
void sonst(const Felder& f) { springe(f.r1() - 1, 0); }  // 73
void solange(const Felder& f) {                          // 75
    if (bedingungFalsch(f.t1)) springe(f.r1(), 0);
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
        double n = 1;
        if (!leseZahl(f.z0(), n)) n = 1;
        if (!(n >= 2 && n <= 100000 && n == std::trunc(n))) {
            lok = false;
            message = spurAnzahlFalsch;
            alleListenLeeren();
            return;
        }
        auto art = index.find(f.t2);
        std::vector<Vektor> liste;
        // On failure the cursor stays on the trace line, so the error names it and nothing writes line 0.
        if (art != index.end() && art->second == grafikArt::strecke) {
            liste = streckenZerlegungSpur(f.t2, n);
        } else if (art != index.end() && art->second == grafikArt::kreis) {
            liste = kreisZerlegungSpur(f.t2, n);
        } else {
            lok = false;
            message = "Als Schiene der Spur muss " + f.t2 + " eine Strecke oder ein Kreis sein.";
        }
        if (!lok && message.empty())
            message = "Die Schiene " + f.t2 + " lässt sich nicht in " + rund(n, 0) + " Spurpunkte teilen.";
        // The store is emptied in every case; a failing set-up keeps the trace line unarmed.
        alleListenLeeren();
        if (!lok) return;
        scoutliste = std::move(liste);
        codeFeld[hier].nummer[0] = n;
        aktuelleZeilenNr = 0;
        return;
    }
    if (f.r1() > 0) {
        int s = 0;
        if (!ganzImBereich(f.r2(), 1, programmZeilen - 2, s) || codeFeld[s].code != 10) {
            lok = false;
            message = "Der Scout der Spur muss durch eine Punktzeile mit Koordinaten definiert sein.";
            return;
        }
        CodeZeile kopie = codeFeld[s];
        if (!scoutliste.empty()) {
            Vektor p = scoutliste.back();
            scoutliste.pop_back();
            kopie.ziel[1] = spurZahlText(p.x1);
            kopie.ziel[2] = spurZahlText(p.x2);
        }
        codeFeld[hier].nummer[0] = f.r1() - 1;
        if (f.r1() == 1) {
            kopie.ziel[1] = spurZahlText(kopie.nummer[1]);
            kopie.ziel[2] = spurZahlText(kopie.nummer[2]);
        }
        codeFeld[s] = kopie;
        if (istPunkt(f.z3())) {
            auto p = punktListe.find(f.z3());
            spurpunktVektoren.push_back(Vektor(p->second.x, p->second.y));
            alleListenLeeren();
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
    const std::string t = taufname(f.z0(), grafikArt::abbildung);
    definition(f, t);
    if (imLauf && t != f.z0() && aktuelleZeilenNr >= 1 && aktuelleZeilenNr < programmZeilen - 1)
        codeFeld[aktuelleZeilenNr].ziel[0] = t;
}

void zahlOderFunktion(const Felder& f) {  // 64
    const std::string n = checkNamen(f.z0(), grafikArt::formel);
    if (f.r3() == 0)
        genZahl(n, f.t1);
    else
        genFormel(n, f.t1);
}

void folgenglied(const Felder& f) {  // 141
    auto [ok, v, satz] = calcFolgengliedC(f.z1(), f.t2);
    if (ok) genZahl(f.z0(), festText(v), v);
}

bool istFolge(const std::string& n) {
    auto it = index.find(n);
    return it != index.end() && it->second == grafikArt::folge;
}

void faerbe(const Felder& f, farbe col) {
    auto [ok, text] = farbwechsel(f.t1, col);
    lok = ok;
    message = text;
}

using Aktion = void (*)(const Felder&);
struct Eintrag {
    int code;
    Aktion aktion;
};

// Every command code the executor knows, with the operation it calls and the fields it hands over.
const Eintrag befehle[] = {
    // control
    {4, wiederholStart}, {5, wiederholEnde}, {6, bisStart}, {7, bisBedingung}, {72, wenn}, {73, sonst},
    {74, [](const Felder&) { null(); }}, {75, solange}, {76, solangeEnde}, {99, [](const Felder&) {}},
    {101, spur}, {111, halt},
    // objects and names
    {1, [](const Felder& f) { loesche(f.z1()); }},
    {2, [](const Felder& f) { umbenennen(f.t1, f.z0()); }},
    {3, [](const Felder& f) { klumpenSamtInhaltLoeschen(f.t1); }},
    {47, [](const Felder& f) { insProtokoll(f.t1); }},
    {65, [](const Felder& f) { (void)tausche(f.t1, f.t2); }},
    {66, [](const Felder& f) { istFolge(f.t1) ? reversFolge(f.t1) : revers(f.t1); }},
    {67, [](const Felder& f) { verschiebeUrsprungAuf(f.t1); }},
    {77, [](const Felder& f) { indiziere(f.t1); }},
    {82, [](const Felder& f) { genKlon(f.z0(), f.t1); }},
    {97, [](const Felder& f) {
         if (istKlumpen(f.z0()))
             bereichereKlumpenUmZelle(f.z0(), f.t1);
         else if (istFolge(f.z0()))
             bereichereFolge(f.z0(), f.t1);
     }},
    {180, [](const Felder& f) { gibFrei(f.z1()); }},
    {181, [](const Felder&) { alletVsFreigeben(); }},
    {190, [](const Felder& f) { punktBetextung(f.t1, f.t2); }},
    {18, [](const Felder&) { null(); }}, {230, [](const Felder&) { null(); }},
    {68, [](const Felder&) { null(); }},
    // display and colour
    {8, [](const Felder& f) { alleStrahlenVereinheitlichen(f.r1()); }},
    {14, [](const Felder& f) { allePolygoneVereinheitlichen(f.r1()); }},
    {15, [](const Felder& f) { allePunkteVereinheitlichen(f.r1()); }},
    {16, [](const Felder& f) { alleGeradenVereinheitlichen(f.r1()); }},
    {17, [](const Felder& f) { alleStreckenVereinheitlichen(f.r1()); }},
    {19, [](const Felder& f) { alleDreieckeVereinheitlichen(f.r1()); }},
    {51, [](const Felder& f) { alleObjekteVereinheitlichen(f.r1()); }},
    {71, [](const Felder& f) { alleKreiseVereinheitlichen(f.r1()); }},
    {116, [](const Felder& f) { alleGenanntenVereinheitlichen(f.t1, darstellung::verborgen); }},
    {117, [](const Felder& f) { alleGenanntenVereinheitlichen(f.t1, darstellung::unbezeichnet); }},
    {118, [](const Felder& f) { alleGenanntenVereinheitlichen(f.t1, darstellung::vollsichtbar); }},
    {183, [](const Felder& f) { faerbeAlleStrecken(ganzOderMinusEins(f.r1())); }},
    {184, [](const Felder& f) { faerbeAlleStrahlen(ganzOderMinusEins(f.r1())); }},
    {185, [](const Felder& f) { faerbeAlleGeraden(ganzOderMinusEins(f.r1())); }},
    {186, [](const Felder& f) { faerbeAlleDreiecke(ganzOderMinusEins(f.r1())); }},
    {187, [](const Felder& f) { faerbeAllePolygone(ganzOderMinusEins(f.r1())); }},
    {188, [](const Felder& f) { faerbeAlleKreise(ganzOderMinusEins(f.r1())); }},
    {260, [](const Felder& f) { faerbe(f, farbe::schwarz); }},
    {261, [](const Felder& f) { faerbe(f, farbe::rot); }},
    {262, [](const Felder& f) { faerbe(f, farbe::blau); }},
    {263, [](const Felder& f) { faerbe(f, farbe::gruen); }},
    {264, [](const Felder& f) { faerbe(f, farbe::hellblau); }},
    {265, [](const Felder& f) { faerbe(f, farbe::orange); }},
    {266, [](const Felder& f) { faerbe(f, farbe::braun); }},
    // numbers and formulas (the formula lines 231 to 247, 257 to 259 follow the table)
    {64, zahlOderFunktion},
    {78, [](const Felder& f) { plusN(f.z0(), f.t1); }},
    {79, [](const Felder& f) { malN(f.z0(), f.t1); }},
    {200, [](const Felder& f) { minusN(f.z0(), f.t1); }},
    // sequences
    {140, [](const Felder& f) { genFolge(f.z0(), f.t1); }},
    {141, folgenglied},
    {142, [](const Felder& f) { genArithFolge(f.z0(), f.t1, f.t2, f.z3()); }},
    {143, [](const Felder& f) { genGeomFolge(f.z0(), f.t1, f.t2, f.z3()); }},
    {144, [](const Felder& f) { genFolgeAusPunktkoordinatenImKlumpen(f.z0(), f.t1); }},
    {145, [](const Felder& f) { rotation(f.z0(), -1); }},
    {146, [](const Felder& f) { rotation(f.z0(), 1); }},
    {147, [](const Felder& f) { genTeilfolge(f.z0(), f.t1, f.t2, f.z3()); }},
    {148, [](const Felder& f) { riffle(f.z0(), f.t1, f.t2); }},
    {149, [](const Felder& f) { dekomponiere(f.z0(), f.t1, f.t2); }},
    {150, [](const Felder& f) { genBildfolge(f.z0(), f.t1, f.t2); }},
    {151, [](const Felder& f) { genSummenFolge(f.z0(), f.t1, f.t2); }},
    {152, [](const Felder& f) { genProduktFolge(f.z0(), f.t1, f.t2); }},
    {153, [](const Felder& f) { genAppendFolge(f.z0(), f.t1, f.t2); }},
    {154, [](const Felder& f) { folgeOhneErstes(f.z0()); }},
    {155, [](const Felder& f) { folgeOhneLetztes(f.z0()); }},
    {156, [](const Felder& f) { genSummenFolge2(f.z0(), f.t1); }},
    {157, [](const Felder& f) { genProduktFolge2(f.z0(), f.t1); }},
    {158, [](const Felder& f) { genDifferenzFolge2(f.z0(), f.t1); }},
    // points
    {9, [](const Felder& f) { genSchwerPunktVonX(f.z0(), f.t1); }},
    {10, [](const Felder& f) { genPunktX(f.z0(), f.t1.empty() ? "0" : f.t1, f.t2.empty() ? "0" : f.t2); }},
    {11, [](const Felder& f) { genMittelPunkt(f.z0(), f.t2, f.z3()); }},
    {13, [](const Felder& f) { genLotFusspunkt(f.z0(), f.t2, f.z3()); }},
    {63, [](const Felder& f) { genZufallspunkte(f.z0(), f.z1()); }},
    {70, [](const Felder& f) { genSchnittpunkte(f.z0(), f.t2, f.z3()); }},
    // lines, segments and rays
    {20, [](const Felder& f) { genGeradeDurchGleichung(f.z0(), f.t1, f.t2, f.z3()); }},
    {21, [](const Felder& f) { genGeradeDurch2Punkte(f.z0(), f.t2, f.z3()); }},
    {23, [](const Felder& f) { genSenkrechte(f.z0(), f.t1, f.t2); }},
    {24, [](const Felder& f) { kreisTangenten(f.z0(), f.t2, f.z3()); }},
    {25, [](const Felder& f) { genMittelsenkrechte(f.z0(), f.t2, f.z3()); }},
    {26, [](const Felder& f) { genWinkelhalbierende(f.z0(), f.t1, f.t2, f.z3()); }},
    {27, [](const Felder& f) { genTraegerGerade(f.z0(), f.t1); }},
    {28, [](const Felder& f) { genWinkelhalbierendeZweierGeraden(f.z0(), f.t2, f.z3()); }},
    {48, [](const Felder& f) { genEulergerade(f.z0(), f.t1); }},
    {58, [](const Felder& f) { genStrahl(f.z0(), f.t1, f.t2); }},
    {59, [](const Felder& f) { genStreckeAufStrahl(f.z0(), f.t1, f.t2, f.z3()); }},
    {60, [](const Felder& f) { genStrecke(f.z0(), f.t1, f.t2); }},
    {220, [](const Felder& f) { genParalleleDurchPunkt(f.z0(), f.t1, f.t2); }},
    {221, [](const Felder& f) { genParalleleImAbstand(f.z0(), f.t1, f.t2); }},
    // triangles
    {29, [](const Felder& f) { genHFPDreieck(f.z0(), f.t1); }},
    {30, [](const Felder& f) { genDreieck(f.z0(), f.t1); }},
    {32, [](const Felder& f) { genMittendreieck(f.z0(), f.t1); }},
    {33, [](const Felder& f) { genDreiecksWinkelhalbierende(f.z0(), f.t1); }},
    {34, [](const Felder& f) { genDreiecksSchwerlinien(f.z0(), f.t1); }},
    {35, [](const Felder& f) { genDreiecksMittelsenkrechten(f.z0(), f.t1); }},
    {36, [](const Felder& f) { genDreiecksHoehen(f.z0(), f.t1); }},
    // circles and arcs
    {22, [](const Felder& f) { genMarkierBogen(f.z0(), f.t1, f.t2, f.z3()); }},
    {37, [](const Felder& f) { genUmkreis(f.z0(), f.t1); }},
    {38, [](const Felder& f) { genInkreis(f.z0(), f.t1); }},
    {39, [](const Felder& f) { genAnkreise(f.z0(), f.t1); }},
    {40, [](const Felder& f) { genKreis0(f.z0(), f.t1, f.t2); }},
    {41, [](const Felder& f) { genKreisDurch1(f.z0(), f.t1, f.t2); }},
    {42, [](const Felder& f) { genKreisDurch3(f.z0(), f.t1); }},
    {43, [](const Felder& f) { genFasskreis(f.z0(), f.t1, f.t2); }},
    {44, [](const Felder& f) { genKreiseDurchPunktAnZweiGeraden(f.z0(), f.t1, f.t2, f.z3()); }},
    {45, [](const Felder& f) { genKreisDurchZweiPunktAnGerade(f.z0(), f.t1, f.t2, f.z3()); }},
    {46, [](const Felder& f) { genBogen(f.z0(), f.t1, f.t2, f.z3()); }},
    {86, [](const Felder& f) { minimalEinhuellen(f.z0(), f.t1); }},
    {105, [](const Felder& f) { genThaleskreis(f.z0(), f.t1, f.t2); }},
    {248, [](const Felder& f) { genFeuerbachkreis(f.z0(), f.t1); }},
    // mappings
    {49, [](const Felder& f) { defDrehstreckung(f.z0(), f.t1, f.t2, f.z3()); }},
    {50, [](const Felder& f) { defGleichsinnigeAbb(f.z0(), f.t1, f.t2); }},
    {52, [](const Felder& f) { defGegensinnigeAbb(f.z0(), f.t1, f.t2); }},
    {53, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defDrehung(g.z0(), g.t1, g.t2); });
     }},
    {54, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStreckung(g.z0(), g.t1, g.t2); });
     }},
    {55, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string& t) { defSpiegelung(t, g.t1); });
     }},
    {56, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defVerschiebung(g.z0(), g.t1, g.t2); });
     }},
    {57, [](const Felder& f) {
         mitNamensKorrektur(
             f, [](const Felder& g, const std::string&) { defScherung(g.z0(), g.t1, g.t2, g.z3()); });
     }},
    {210, [](const Felder& f) {
         mitNamensKorrektur(f, [](const Felder& g, const std::string&) { defStauchung(g.z0(), g.t1, g.t2); });
     }},
    {251, [](const Felder& f) { (void)abbilden(f.z0(), f.t1, f.t2, false); }},
    {252, [](const Felder& f) { (void)abbilden(f.z0(), f.t1, f.t2, true); }},
    // generators and charts
    {12, [](const Felder& f) { distanzPunkte(f.z0(), f.t1, f.t2); }},
    {31, [](const Felder& f) { genStabdiagramm(f.z0(), f.t1, f.t2, f.z3()); }},
    {61, [](const Felder& f) { genHarfe(f.z0(), f.t2, f.z3(), f.t1); }},
    {62, [](const Felder& f) { erzeugeSimplex(f.z0(), f.z1(), f.z3(), f.t2); }},
    {80, [](const Felder& f) { genPolygon(f.z0(), f.t1); }},
    {81, [](const Felder& f) { genneck(f.z0(), f.t1, f.t2); }},
    {85, [](const Felder& f) { einhuellen(f.z0(), f.t1); }},
    {130, [](const Felder& f) { genRechteckPrep(f.z0(), f.t1, f.t2, f.z3()); }},
    {131, [](const Felder& f) { genGitternetz(f.z0(), f.t1, f.t2, f.z3()); }},
    {159, [](const Felder& f) { polyPlus(f.z0(), f.t1); }},
    {160, [](const Felder& f) { genTorte(f.z0(), f.t1, f.t2, f.z3()); }},
    {161, [](const Felder& f) { genPolyAusFolge(f.z0(), f.t1, f.t2); }},
    {162, [](const Felder& f) { genFieberkurve(f.z0(), f.t1, f.t2, f.z3()); }},
    {163, [](const Felder& f) { genfuGraph(f.z0(), f.t1, f.t2); }},
    {164, [](const Felder& f) { genxPunktGraph(f.z0(), f.t1, f.t2, f.z3()); }},
    {170, [](const Felder& f) { genPunktserie(f.z0(), f.t1, f.t2, f.z3()); }},
    {171, [](const Felder& f) { genKreisserie(f.z0(), f.t1, f.t2, f.z3()); }},
    {172, [](const Felder& f) { genKreiseSerieKlumpen(f.z3(), f.z0(), f.t1, f.t2); }},
    {173, [](const Felder& f) { genSpiralPunktKlumpenPrep(f.z0(), f.t1, f.t2, f.z3(), f.r1()); }},
    {174, [](const Felder& f) { genParabelPrep(f.z0(), f.t1, f.t2, f.z3(), f.r1()); }},
    {175, [](const Felder& f) { genEllipsePrep(f.z0(), f.t1, f.t2, f.z3(), f.r1()); }},
    // clusters
    {69, [](const Felder& f) { verklumpe(f.z0(), grafikArt::strahl); }},
    {83, [](const Felder& f) { genAlphaKlumpen(f.z0(), f.t1); }},
    {84, [](const Felder& f) { genAlphaPunktKlumpen(f.z0(), f.t1); }},
    {87, [](const Felder& f) { bildePDekompKlumpen(f.z0(), f.t1); }},
    {88, [](const Felder& f) { bildeSDekompKlumpen(f.z0(), f.t1); }},
    {89, [](const Felder& f) { bildeSpurklumpen(f.z0(), f.t1); }},
    {90, [](const Felder& f) { genKlumpen(f.z0(), f.t1); }},
    {91, [](const Felder& f) { verklumpe(f.z0(), grafikArt::punkt); }},
    {92, [](const Felder& f) { verklumpe(f.z0(), grafikArt::kreis); }},
    {93, [](const Felder& f) { verklumpe(f.z0(), grafikArt::dreieck); }},
    {94, [](const Felder& f) { verklumpe(f.z0(), grafikArt::polygon); }},
    {95, [](const Felder& f) { verklumpe(f.z0(), grafikArt::strecke); }},
    {96, [](const Felder& f) { verklumpe(f.z0(), grafikArt::gerade); }},
    {98, [](const Felder& f) { beraubeKlumpenUmZelle(f.t2, f.z3()); }},
    {120, [](const Felder& f) { genPunktAufLinieKlumpen(f.z0(), f.z1()); }},
};

constexpr int hoechsterCode = 266;

const std::array<Aktion, hoechsterCode + 1>& befehlsTabelle() {
    static const auto tabelle = [] {
        std::array<Aktion, hoechsterCode + 1> t{};
        for (const auto& e : befehle) t[e.code] = e.aktion;
        for (int c = 231; c <= 247; ++c) t[c] = [](const Felder& f) { einformeln(codeZeile2Formel(f.cz)); };
        for (int c = 257; c <= 259; ++c) t[c] = [](const Felder& f) { einformeln(codeZeile2Formel(f.cz)); };
        return t;
    }();
    return tabelle;
}

bool istSteuerCode(int c) {
    return (c >= 4 && c <= 7) || (c >= 72 && c <= 76) || c == 101 || c == 111;
}

// A trace stopped by an error or a halt while it still has passes to come puts its scout back at the
// typed coordinates (a finished trace has done so itself, and a scout line edited since then keeps its
// new texts). A halt keeps the positions still to visit, so that 'Weiter' goes on with the trace.
void scoutZuruecksetzen(bool angehalten) {
    for (int i = 0; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        if (z.code != 101 || !(z.nummer[0] > 0)) continue;
        int s = 0;
        if (!ganzImBereich(z.nummer[1], 1, programmZeilen - 2, s) || codeFeld[s].code != 10) continue;
        codeFeld[s].ziel[1] = spurZahlText(codeFeld[s].nummer[1]);
        codeFeld[s].ziel[2] = spurZahlText(codeFeld[s].nummer[2]);
    }
    if (!angehalten) scoutliste.clear();
}

}  // namespace

// ---- the line record ------------------------------------------------------------------------------------

std::string CodeZeile::zahlText(double z) {
    static const char* const worte[] = {"Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn",
                                        "Elf", "Zwölf", "Dreizehn", "Vierzehn", "Fünfzehn", "Sechzehn",
                                        "Siebzehn"};
    if (!std::isfinite(z) || z < 3) return "Gibt-Es-Nicht";
    if (z <= 17) return worte[static_cast<int>(std::trunc(z)) - 3];
    const double ganz = std::trunc(z);
    if (ganz > 9e18) return festText(ganz) + "-";
    return std::to_string(static_cast<long long>(ganz)) + "-";
}

void CodeZeile::codeAusfuehrung() const {
    Felder f{*this, aufgeloest(ziel[1]), aufgeloest(ziel[2])};
    lok = true;
    if (code >= 0 && code <= hoechsterCode) {
        Aktion a = befehlsTabelle()[code];
        const std::string vorher = message;
        // Executed directly, a control line is not the line at the cursor: it leaves the list alone.
        if (a != nullptr && (imLauf || !istSteuerCode(code))) a(f);
        // A refusal that wrote nothing would leave the user with the text of an earlier line, or none.
        if (!lok && (message.empty() || message == vorher))
            message = "Die Anweisung lässt sich mit diesen Angaben nicht ausführen.";
    }
    // The scratch point "_" of the intersection commands goes after every line; an object of another
    // kind that the user named "_" stays registered.
    punktListe.erase("_");
    if (auto k = index.find("_"); k != index.end() && k->second == grafikArt::punkt) index.erase(k);
}

std::vector<int> bekannteCodes() {
    std::vector<int> codes;
    for (int c = 0; c <= hoechsterCode; ++c)
        if (befehlsTabelle()[c] != nullptr) codes.push_back(c);
    return codes;
}

int anzahlBekannterCodes() { return static_cast<int>(bekannteCodes().size()); }

// ---- the list ---------------------------------------------------------------------------------------

void initCodes() {
    codeFeldSpiegel.clear();
    codeFeld.assign(programmZeilen, endZeile());
    aktuelleZeilenNr = 0;
    neueZeilenNr = 1;
}

void blockLeeren() { codeBlock.clear(); }

void null() {}

// ---- the run ------------------------------------------------------------------------------------------

std::pair<bool, std::string> sprungzieleKontrolle() {
    if (static_cast<int>(codeFeld.size()) != programmZeilen) codeFeld.resize(programmZeilen, endZeile());
    for (int i = 1; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        if (z.code == 99) break;
        int k = 0;
        bool gut = true;
        switch (z.code) {
            case 4: case 73: gut = ganzImBereich(z.nummer[0], 1, programmZeilen - 2, k); break;
            case 5: case 6: case 7: case 72: case 75: case 76:
                gut = ganzImBereich(z.nummer[0], 0, programmZeilen - 2, k);
                break;
            case 101:  // a pass count that is not whole would never reach 0
                gut = ganzImBereich(z.nummer[0], -1, 100000, k) && ganzImBereich(z.nummer[1], 0, programmZeilen - 1, k);
                break;
            default: break;
        }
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
    bool laeuft = true;
    bool angehalten = false;
    long long schritte = 0;
    while (lok && laeuft) {
        message = "";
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
        const CodeZeile zeile = codeFeld[aktuelleZeilenNr];
        zeile.codeAusfuehrung();
        // No line makes more than some ten thousand objects, so checking after each one stops a run
        // long before memory runs out.
        if (lok && index.size() > programState.objektGrenze) {
            lok = false;
            message = "Die Konstruktion hat mehr als " + std::to_string(programState.objektGrenze) +
                      " Objekte; der Lauf wird angehalten.";
        }
        if (lok) {
            if (zeile.code == 99) laeuft = false;
            if (haltzeile == 0) message = "Ende der Anweisungsliste erreicht.";
        } else {
            laeuft = false;
            const std::string n = std::to_string(aktuelleZeilenNr);
            angehalten = zeile.code == 111;
            if (angehalten)
                message = "Programmstopp durch Anweisung in Zeile " + n + " - weiter mit 'Weiter'.";
            else
                message = " Fehler in Zeile " + n + ":   " + zeile.code2Text() + "\n " + message;
        }
    }
    if (!lok) scoutZuruecksetzen(angehalten);
    imLauf = false;
}

void programmStarten() {
    alleTexteLoeschen();
    indizierteNamen.clear();
    message = "";
    spurpunktVektoren.clear();
    alletVsFreigeben();
    auto [strukturGut, strukturText] = strukturKontrolle();
    auto [spurGut, spurText] = spurEinrichtungKontrolle();
    if (!strukturGut || !spurGut) {
        lok = false;
        message = strukturText + "," + spurText;
        return;
    }
    lok = true;
    aktuellerModus = eingabeArt::direct;
    alleListenLeeren();
    const char* const namen[] = {"nnx", "nny", "nnz", "nnw"};
    for (int i = 0; i < 4; ++i) {
        Formel f(namen[i]);
        f.art = berechnung::zahl;
        const double v = i < static_cast<int>(prms.size()) ? prms[i] : 1;
        f.x = kurzText(v);
        f.zahlwert = v;
        einformeln(f);
    }
    aktuelleZeilenNr = 0;
    haltzeile = 0;
    progAusfuehrung();
}

// ---- formula lines --------------------------------------------------------------------------------------

Formel codeZeile2Formel(const CodeZeile& cz) {
    Formel f(cz.ziel[0]);
    const int c = cz.code;
    if (c >= 231 && c <= 244 && c != 236)
        f.art = *berechnungAusRaw(c - 230);
    else if ((c >= 245 && c <= 247) || (c >= 257 && c <= 259))
        f.art = *berechnungAusRaw(c);
    else
        f.art = berechnung::komplex;
    f.x = cz.ziel[1];
    f.y = cz.ziel[2];
    f.z = cz.ziel[3];
    f.zahlwert = cz.nummer[0];
    return f;
}

void einformeln(Formel f) {
    const std::string n = checkNamen(f.name, grafikArt::formel);
    // A name that stands for an object of another kind stays that object: overwriting its kind would
    // leave the object behind without its name.
    if (auto art = index.find(n); art != index.end() && art->second != grafikArt::formel) {
        lok = false;
        message = "Der Name " + n + " gehört schon zu einem Objekt der Art " + rawValue(art->second) +
                  "; er kann keine Zahl oder Formel bezeichnen.";
        return;
    }
    index[n] = grafikArt::formel;
    f.name = n;
    namenReservieren(n);
    formelListe[n] = std::move(f);
}

// ---- structure check ----------------------------------------------------------------------------------

void einkellern(int code, int zeile) { stapel.emplace_back(code, zeile); }
std::pair<int, int> peek() { return stapel.empty() ? std::pair<int, int>{0, 0} : stapel.back(); }
void auskellern() {
    if (stapel.size() > 1) stapel.pop_back();
}
void adressiere(int i, int v) {
    if (i >= 0 && i < static_cast<int>(codeFeld.size())) codeFeld[i].nummer[0] = v;
}

std::pair<bool, std::string> strukturKontrolle() {
    bool erfolg = true;
    std::string text;
    stapel.assign(1, {0, 0});
    for (int i = 0; i < programmZeilen; ++i) {
        const auto [tc, s] = peek();
        CodeZeile& z = codeFeld[i];
        switch (z.code) {
            case 4: case 6: case 72: case 75: einkellern(z.code, i); break;
            case 5:
                if (tc != 4) { erfolg = false; break; }
                adressiere(i, s); adressiere(s, i); auskellern();
                break;
            case 7:
                if (tc != 6) { erfolg = false; break; }
                adressiere(i, s); adressiere(s, i - 1); z.nummer[1] = maxrep; auskellern();
                break;
            case 73:
                if (tc != 72) { erfolg = false; break; }
                adressiere(s, i); auskellern(); einkellern(73, i);
                break;
            case 74:
                if (tc != 72 && tc != 73) { erfolg = false; break; }
                adressiere(s, i); auskellern();
                break;
            case 76:
                if (tc != 75) { erfolg = false; break; }
                adressiere(i, s - 1); adressiere(s, i); z.nummer[1] = maxrep; auskellern();
                break;
            default: break;
        }
    }
    if (peek() != std::pair<int, int>{0, 0}) {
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
        if (codeFeld[i].code != 101) continue;
        scout = codeFeld[i].ziel[1];
        anzahlText = codeFeld[i].ziel[0];
        spurZeile = i;
        spurAnzahl += 1;
        codeFeld[i].nummer[0] = -1;
    }
    if (!scout.empty()) {
        for (int i = 0; i < programmZeilen; ++i) {
            CodeZeile& z = codeFeld[i];
            if (z.code != 10 || z.ziel[0] != scout) continue;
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
        // A count that is not a whole number of at least 2 would never bring the trace to an end.
        double n = 1;
        if (!leseZahl(anzahlText, n) || n < 2 || n > 100000 || n != std::trunc(n)) {
            return {false, spurAnzahlFalsch};
        }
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
    while (aktuelleZeilenNr < programmZeilen - 1 && codeFeld[aktuelleZeilenNr].code != 99) aktuelleZeilenNr += 1;
}

}  // namespace zw
