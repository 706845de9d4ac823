// The bounds of a run: work, objects, bytes of the store, names and texts of lines. Hostile programs
// are refused with a German sentence and leave the store as it was before the refused line; the
// largest ordinary cases still run under the default bounds.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <new>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "model/eigenesbudget.h"
#include "program/katalog.h"
#include "support/fixture.h"
#include "support/kreispunkte.h"
#include "support/namensbestand.h"
#include "support/programm.h"
#include "support/testplattform.h"
#include "support/verweise.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

using B = Befehl;

class Grenzen : public ZwTest {};


// Runs the program list with the seeded random source.
void laufen(const std::vector<CodeZeile>& programm) {
    listeEinsetzen(programm);
    zufallSaat(7);
    programmStarten();
}

// Lines from line 1 on; the rest of the list stays end lines.
std::vector<CodeZeile> programm(const std::vector<CodeZeile>& zeilen) {
    std::vector<CodeZeile> p(programmZeilen, endZeile());
    for (std::size_t i = 0; i < zeilen.size(); ++i) p[i + 1] = zeilen[i];
    return p;
}

CodeZeile z(Befehl code, std::array<std::string, 4> ziel = {"", "", "", ""}, std::array<double, 3> nummer = {0, 0, 0}) {
    return CodeZeile(code, std::move(ziel), nummer);
}

// n lines of 10000 random points with the prefixes Q0_, Q1_, ...
std::vector<CodeZeile> zufallsZeilen(int n, const std::string& anzahl = "10000") {
    std::vector<CodeZeile> zeilen;
    for (int i = 0; i < n; ++i) zeilen.push_back(z(B::zufallspunkte, {"Q" + std::to_string(i) + "_", anzahl, "", ""}));
    return zeilen;
}

std::vector<CodeZeile> mit(std::vector<CodeZeile> a, const std::vector<CodeZeile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "vorsilbe1,vorsilbe2,...": the names of n numbered objects as a list.
std::string namensListe(const std::string& vorsilbe, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + vorsilbe + std::to_string(i);
    return s;
}

// 2000 random points, the point A, the cluster K of them all and a segment st1, st2, ... from each to A.
std::vector<CodeZeile> streckenZumPunkt() {
    return mit(zufallsZeilen(1, "2000"), {z(B::punktX, {"A", "0", "0", ""}), z(B::punkteKlumpen, {"K", "", "", ""}),
                                          z(B::strecke, {"st", "K", "A", ""})});
}

// The polygon P through 1000 random points Q0_1, ..., and the clusters K1, ..., Kn that each hold P.
std::vector<CodeZeile> polygonInKlumpen(int n) {
    std::vector<CodeZeile> zeilen = mit(zufallsZeilen(1, "1000"), {z(B::polygon, {"P", namensListe("Q0_", 1000), "", ""})});
    for (int i = 1; i <= n; ++i) zeilen.push_back(z(B::klumpen, {"K" + std::to_string(i), "P", "", ""}));
    return zeilen;
}

// "1+1+...+1" with n ones: 2n - 1 characters.
std::string summe(int n) {
    std::string s = "1";
    for (int i = 1; i < n; ++i) s += "+1";
    return s;
}

// A loop of n passes around the given lines.
std::vector<CodeZeile> wiederhole(int n, const std::vector<CodeZeile>& rumpf) {
    std::vector<CodeZeile> zeilen{z(B::wiederholStart, {"", std::to_string(n), "", ""})};
    zeilen.insert(zeilen.end(), rumpf.begin(), rumpf.end());
    zeilen.push_back(z(B::wiederholEnde));
    return zeilen;
}

// The cluster named name at the top of a chain of clusters, each holding the one below it, tiefe deep
// around the cluster of the names in kern.
std::vector<CodeZeile> klumpenkette(const std::string& name, int tiefe, const std::string& kern) {
    return {z(B::klumpen, {"#a", kern, "", ""}),
            z(B::wiederholStart, {"", std::to_string(tiefe / 2), "", ""}),
            z(B::klumpen, {"#b", "#a", "", ""}),
            z(B::gibFrei, {"", "#a", "", ""}),
            z(B::klumpen, {"#a", "#b", "", ""}),
            z(B::gibFrei, {"", "#b", "", ""}),
            z(B::wiederholEnde),
            z(B::klumpen, {name, "#a", "", ""}),
            z(B::gibFrei, {"", "#a", "", ""})};
}

// The lines in a loop without end.
std::vector<CodeZeile> ohneEnde(const std::vector<CodeZeile>& rumpf) {
    std::vector<CodeZeile> zeilen{z(B::wiederholStart, {"", "1000000000", "", ""})};
    zeilen.insert(zeilen.end(), rumpf.begin(), rumpf.end());
    zeilen.push_back(z(B::wiederholEnde));
    return zeilen;
}

// n distinct numbers of 62 characters, "1.00…01", "1.00…02", …, as a list.
std::string langeZahlen(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        const std::string nummer = std::to_string(i);
        s += (i > 1 ? ",1." : "1.") + std::string(60 - nummer.size(), '0') + nummer;
    }
    return s;
}

// text n times, each followed by trenner but the last.
std::string wiederholt(const std::string& text, int n, const std::string& trenner) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i > 0 ? trenner : "") + text;
    return s;
}

// The clusters K of all points and the translation v by (1, 1).
const std::vector<CodeZeile> klumpenUndVerschiebung = {
    z(B::punkteKlumpen, {"K", "", "", ""}), z(B::punktX, {"U", "0", "0", ""}), z(B::punktX, {"V", "1", "1", ""}),
    z(B::verschiebung, {"v", "U", "V", ""})};

// A hostile program: refused with its German sentence at the line that passes a bound or fails.
struct Abweisung {
    const char* was;
    std::vector<CodeZeile> zeilen;
    std::function<void()> grenzen;  // the bounds scaled down to the size of the test
    std::string satz;               // a part of the refusal
    bool ganz = false;              // the refusal is this sentence alone, its reason and nothing else
};

// Each program is refused with its sentence at the line that passes a bound or fails, which is named,
// and the store is as it was before that line: the same run stopped just before it leaves the same
// names, the same names in use and the same bytes.
void abweisungenPruefen(const std::vector<Abweisung>& faelle) {
    for (const Abweisung& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        f.grenzen();
        const std::vector<CodeZeile> p = programm(f.zeilen);
        laufen(p);
        EXPECT_FALSE(lok);
        EXPECT_NE(message.find(f.satz), std::string::npos) << message;
        // The refusal names the line that was refused, with its sentence, long texts by their beginning.
        const std::string kopf = " Fehler in Zeile " + std::to_string(aktuelleZeilenNr) + ":   " +
                                 code2TextGekuerzt(codeFeld[aktuelleZeilenNr]) + "\n ";
        EXPECT_EQ(message.substr(0, kopf.size()), kopf);
        if (f.ganz) {
            EXPECT_EQ(message.substr(std::min(kopf.size(), message.size())), f.satz);
        }
        // A line passes the budget by at most one charge: the longest formula of the table, charged
        // as a whole before it is evaluated, or a walk of some ten thousand steps.
        EXPECT_LE(grenzenState.arbeit, grenzenState.arbeitsGrenze + std::max<long long>(100000, formelArbeit(40000)));
        EXPECT_TRUE(fehlendeVerweise().empty()) << fehlendeVerweiseText();
        EXPECT_EQ(speicherBelegt(), speicherGezaehlt());
        EXPECT_LE(speicherBelegt(), grenzenState.speicherGrenze);
        EXPECT_LE(zw::index.size(), grenzenState.objektGrenze);
        const Namensbestand abgewiesen = namensbestand();
        const long long zeilen = ausgefuehrteZeilen();
        ASSERT_GE(zeilen, 1);

        // The same run stopped just before the refused line leaves the same store; a trace line keeps
        // its emptying of the store, as every control line keeps what it did.
        if (katalogEintrag(*codeFeld[aktuelleZeilenNr].befehl()).steuer.steuert()) continue;
        zw::test::frischerZustand();
        f.grenzen();
        programState.schrittGrenze = zeilen - 1;
        laufen(p);
        EXPECT_NE(message.find("Zeilen ausgeführt"), std::string::npos) << message;
        EXPECT_EQ(namensbestand(), abgewiesen);
    }
}

// Hostile programs that pass each bound, or fail, each refused at its line (abweisungenPruefen).
TEST_F(Grenzen, FeindlicheProgrammeWerdenAbgewiesenOhneDieAbgewieseneZeile) {
    // 1.7e308 written out, as a coordinate field reads it.
    const std::string amRand = "17" + std::string(307, '0');
    using Fall = Abweisung;
    // The bytes of the store that streckenZumPunkt() builds: a bound a little above them leaves no room
    // for a long message.
    const std::size_t streckenBytes = [] {
        laufen(programm(streckenZumPunkt()));
        return speicherBelegt();
    }();
    const std::string zweitausendStrecken =
        " Punkt A ist Bestandteil von Strecke st1, Strecke st10, Strecke st100, Strecke st1000, Strecke st1001, "
        "Strecke st1002, Strecke st1003, Strecke st1004, Strecke st1005, Strecke st1006 und 1992 weitere.";
    const std::vector<Fall> faelle = {
        {"Zufallspunkte anlegen und wieder löschen ohne Ende",
         {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::zufallspunkte, {"P", "100", "", ""}),
          z(B::punkteKlumpen, {"K", "", "", ""}), z(B::klumpenSamtInhaltLoeschen, {"", "K", "", ""}),
          z(B::wiederholEnde)},
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        {"die Hülle vieler Punkte in jedem Durchgang",
         mit(zufallsZeilen(1, "3000"),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::einhuellen, {"H", "K", "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        {"eine Spur, die in jedem Durchgang viele Punkte anlegt",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::punktX, {"S", "1", "0", ""}), z(B::zufallspunkte, {"P", "100", "", ""}),
          z(B::spur, {"1000", "S", "s", "S"})},
         [] { grenzenState.arbeitsGrenze = 20000; },
         "Arbeitsbudget von 20000 Schritten"},
        {"eine Spur, deren Durchgänge nur wenig Arbeit machen",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::punktX, {"S", "1", "0", ""}), z(B::spur, {"100000", "S", "s", "S"})},
         [] { grenzenState.arbeitsGrenze = 20000; },
         "Arbeitsbudget von 20000 Schritten"},
        {"ein Klumpen aller Punkte in jedem Durchgang, sein Name wieder frei",
         mit(zufallsZeilen(2, "2000"),
             {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::punkteKlumpen, {"#k", "", "", ""}),
              z(B::gibFrei, {"", "#k", "", ""}), z(B::wiederholEnde)}),
         [] {
             grenzenState.speicherGrenze = std::size_t{4} << 20;
         },
         "MB Speicher"},
        {"das Protokoll eines großen Klumpens in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::insProtokoll, {"", "K", "", ""}), z(B::wiederholEnde)}),
         [] {
             grenzenState.speicherGrenze = std::size_t{4} << 20;
         },
         "MB Speicher"},
        {"eine lange Formel, in jedem Durchgang ausgewertet",
         {z(B::zahlOderFunktion, {"f", summe(20000), "", ""}, {0, 0, 1}),
          z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::punktX, {"A", "f", "0", ""}), z(B::wiederholEnde)},
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"die Umkehrung einer langen Folge in jedem Durchgang",
         {z(B::arithFolge, {"F", "50000", "1", "1"}), z(B::wiederholStart, {"", "1000000000", "", ""}),
          z(B::umkehren, {"", "F", "", ""}), z(B::wiederholEnde)},
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"das Bild eines Klumpens über die Objektgrenze",
         mit(mit(zufallsZeilen(1, "2000"), klumpenUndVerschiebung), {z(B::abbilden, {"B", "K", "v", ""})}),
         [] { grenzenState.objektGrenze = 3000; },
         "Diese Zeile ergäbe 2001 Objekte mehr"},
        {"die Zerlegung eines Polygons über die Objektgrenze",
         mit(zufallsZeilen(1, "20"), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::einhuellen, {"H", "K", "", ""}),
                                      z(B::bildeSDekompKlumpen, {"S", "H", "", ""})}),
         [] { grenzenState.objektGrenze = 27; },
         "hätte die Konstruktion mehr als 27 Objekte"},
        {"eine überlange Formel",
         {z(B::zahlOderFunktion, {"f", "1" + std::string(100000, '1'), "", ""}, {0, 0, 1})},
         [] {},
         "ein Text einer Programmzeile hat höchstens 100000 Zeichen."},
        // The sentence of a line is read once for what it quotes, however many long pieces or numbers
        // with a comma the line holds: the units, not the time bound, stop these loops.
        {"eine Folge aus 20000 langen Zahlen in jedem Durchgang",
         ohneEnde({z(B::folge, {"#f", langeZahlen(20000), "", ""}), z(B::gibFrei, {"", "#f", "", ""})}),
         [] {
             grenzenState.arbeitsGrenze = 1000000;
             grenzenState.zeitGrenze = 3;
         },
         "Arbeitsbudget von 1000000 Schritten"},
        {"9000 unbekannte Namen zu löschen, mit 50000 Zahlen mit Komma in den anderen Texten",
         {z(B::loeschen, {"", wiederholt("1111111111", 9000, ","), wiederholt("1,1", 25000, " "),
                          wiederholt("1,1", 25000, " ")})},
         [] {},
         "Es gibt kein Objekt 1111111111\nEs gibt kein Objekt 1111111111\n"},
        {"eine Umbenennungsliste von 50000 Paaren, die alle abgewiesen werden",
         {z(B::umbenennen, {wiederholt("W", 50000, ","), wiederholt("X", 50000, ","), "", ""})},
         [] { grenzenState.zeitGrenze = 3; },
         "Umbenennung von X zu W ist nicht erfolgt: Es gibt kein Objekt X.\n"
         "Umbenennung von X zu W ist nicht erfolgt: Es gibt kein Objekt X.\n"},
        // A sentence names ten of the objects built on a name and counts the others, and the reasons of
        // a long list count against the byte bound as they grow.
        {"ein Punkt, der Bestandteil der Strecken zu allen Punkten eines Klumpens ist, 50-mal gelöscht",
         mit(streckenZumPunkt(), {z(B::loeschen, {"", wiederholt("A", 50, ","), "", ""})}),
         [] {},
         wiederholt(zweitausendStrecken, 50, "\n"),
         true},
        {"ein Punkt, der Bestandteil der Strecken zu allen Punkten eines Klumpens ist, so oft gelöscht, dass die "
         "Gründe den Speicher füllen",
         mit(streckenZumPunkt(), {z(B::loeschen, {"", wiederholt("A", 5000, ","), "", ""})}),
         [&] { grenzenState.speicherGrenze = streckenBytes + (std::size_t{256} << 10); },
         "MB Speicher"},
        // Lines that look at every point or name: each pass is charged for what it walks.
        {"die Punkte mit gleichem Namensanfang in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::alphaPunktKlumpen, {"#1", "Q", "", ""}),
              z(B::gibFrei, {"", "#1", "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        {"die Namen mit gleichem Anfang in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::alphaKlumpen, {"#1", "Q", "", ""}),
              z(B::gibFrei, {"", "#1", "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        // A line whose own loop walks far more than it makes: each step is charged as it goes, and the
        // line stops when the budget is spent instead of after its whole walk.
        {"eine lange Umbenennungsliste in einem Speicher mit vielen Strecken",
         mit(streckenZumPunkt(), {z(B::zufallspunkte, {"Z", "2000", "", ""}),
                                  z(B::umbenennen, {namensListe("W", 2000), namensListe("Z", 2000), "", ""})}),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"eine lange Liste zu entsperrender Strecken in einem Speicher mit vielen Klumpen",
         mit(streckenZumPunkt(), {z(B::streckenKlumpen, {"KS", "", "", ""}), z(B::distanzPunkte, {"T", "3", "KS", ""}),
                                  z(B::indiziere, {"", namensListe("st", 2000), "", ""})}),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"die Punkte auf einem Polygon von 300 Ecken",
         mit(zufallsZeilen(1, "300"),
             {z(B::polygon, {"P", namensListe("Q0_", 300), "", ""}), z(B::punktAufLinieKlumpen, {"K", "P", "", ""})}),
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        {"die Punkte eines Polygons in 200 Klumpen, die es alle enthalten",
         mit(polygonInKlumpen(200),
             {z(B::klumpen, {"A", namensListe("K", 200), "", ""}), z(B::bildePDekompKlumpen, {"Z", "A", "", ""})}),
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        // Loops whose every member is a lookup or a whole piece of work, each in a loop of the program:
        // the member is charged what it costs and the line stops inside its loop.
        {"ein Klumpen von Strecken in jedem Durchgang mit einer Geraden geschnitten, die ihn verfehlt",
         mit(streckenZumPunkt(),
             {z(B::streckenKlumpen, {"KS", "", "", ""}), z(B::geradeDurchGleichung, {"g", "0", "1", "-100"}),
              z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::schnittpunkte, {"S", "", "KS", "g"}),
              z(B::klumpenSamtInhaltLoeschen, {"", "S", "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten (angelegte, gelöschte und durchlaufene Objekte) ist aufgebraucht. "
         "Ist eine Schleife ohne Ende programmiert?"},
        {"eine Bedingung auf dem Durchmesser eines Polygons von 2000 Ecken in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::polygon, {"P", namensListe("Q0_", 2000), "", ""}), z(B::rechneDurchmesser, {"f", "P", "", ""}),
              z(B::rechneKleinergleich, {"c", "f", "f", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::wenn, {"", "c", "", ""}), z(B::leererBefehl), z(B::bedingungEnde), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 2000000; },
         "Arbeitsbudget von 2000000 Schritten"},
        {"eine Bedingung auf dem Abstand eines Punktes zu einem Klumpen von 10000 Punkten in jedem Durchgang",
         mit(zufallsZeilen(1),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::punktX, {"A", "50", "50", ""}),
              z(B::rechneAbstand, {"f", "A", "K", ""}), z(B::rechneKleinergleich, {"c", "f", "f", ""}),
              z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::wenn, {"", "c", "", ""}), z(B::leererBefehl),
              z(B::bedingungEnde), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 2000000; },
         "Arbeitsbudget von 2000000 Schritten"},
        {"die Darstellung einer Liste von 5000 Namen in jedem Durchgang",
         mit(zufallsZeilen(1, "5000"),
             {z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::genannteVerbergen, {"", namensListe("Q0_", 5000), "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"die Farbe einer Liste von 5000 Namen in jedem Durchgang",
         mit(zufallsZeilen(1, "5000"),
             {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::faerbeRot, {"", namensListe("Q0_", 5000), "", ""}),
              z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"der Klumpen aller Punkte in jedem Durchgang verborgen",
         mit(zufallsZeilen(1, "5000"),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::genannteVerbergen, {"", "K", "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"alle Strecken in jedem Durchgang gefärbt",
         mit(streckenZumPunkt(), ohneEnde({z(B::faerbeAlleStrecken, {"", "", "", ""}, {2, 0, 0})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"alle Punkte in jedem Durchgang verborgen",
         mit(zufallsZeilen(1, "2000"), ohneEnde({z(B::allePunkteVereinheitlichen, {"", "", "", ""}, {0, 0, 0})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"eine Bedingung auf der Länge eines Polygons von 2000 Ecken in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::polygon, {"P", namensListe("Q0_", 2000), "", ""}), z(B::rechneLaenge, {"f", "P", "", ""}),
              z(B::rechneKleinergleich, {"c", "f", "f", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::wenn, {"", "c", "", ""}), z(B::leererBefehl), z(B::bedingungEnde), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"eine Bedingung auf der Fläche eines Polygons von 2000 Ecken in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::polygon, {"P", namensListe("Q0_", 2000), "", ""}), z(B::rechneInhalt, {"f", "P", "", ""}),
              z(B::rechneKleinergleich, {"c", "f", "f", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::wenn, {"", "c", "", ""}), z(B::leererBefehl), z(B::bedingungEnde), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"eine Bedingung darauf, ob ein Punkt auf einem Polygon von 2000 Ecken liegt, in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::polygon, {"P", namensListe("Q0_", 2000), "", ""}), z(B::punktX, {"X", "1000", "1000", ""}),
              z(B::rechneIstTeilVon, {"c", "X", "P", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::wenn, {"", "c", "", ""}), z(B::leererBefehl), z(B::bedingungEnde), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"ein Klumpen von Polygonen in jedem Durchgang mit einem Polygon geschnitten",
         mit(mit(zufallsZeilen(1, "100"), wiederhole(10, {z(B::polygon, {"#P", namensListe("Q0_", 100), "", ""}),
                                                         z(B::gibFrei, {"", "#P", "", ""})})),
             mit({z(B::polygoneKlumpen, {"K", "", "", ""}), z(B::polygon, {"M", "Q0_1,Q0_50,Q0_2,Q0_70", "", ""})},
                 ohneEnde({z(B::schnittpunkte, {"S", "", "K", "M"}), z(B::klumpenSamtInhaltLoeschen, {"", "S", "", ""})}))),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"ein Polygon von 2000 Ecken mit sich selbst geschnitten",
         {z(B::arithFolge, {"fx", "2000", "0", "1"}), z(B::produktFolge, {"fy", "fx", "fx", ""}),
          z(B::polyAusFolge, {"P", "fx", "fy", ""}), z(B::schnittpunkte, {"S", "", "P", "P"})},
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Das Arbeitsbudget von 100000 Schritten (angelegte, gelöschte und durchlaufene Objekte) ist in dieser "
         "Anweisung aufgebraucht.",
         true},
        {"der Schwerpunkt eines Klumpens von 10000 Punkten in jedem Durchgang",
         mit(zufallsZeilen(1),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::schwerPunktVonX, {"#S", "K", "", ""}), z(B::gibFrei, {"", "#S", "", ""}), z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"die Koordinaten eines Klumpens von 10000 Punkten als Folge in jedem Durchgang",
         mit(zufallsZeilen(1),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::folgeAusPunktkoordinatenImKlumpen, {"#F", "K", "", ""}), z(B::gibFrei, {"", "#F", "", ""}),
              z(B::wiederholEnde)}),
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        // Lines that walk more in each pass than they make: with the walk charged, the budget ends the
        // run long before the step bound would.
        {"Vielecke auf der einen Strecke eines großen Klumpens in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
              z(B::punkteKlumpen, {"K", "", "", ""}), z(B::bereichern, {"K", "s", "", ""}),
              z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::neck, {"N", "K", "3", ""}), z(B::wiederholEnde)}),
         [] {
             grenzenState.arbeitsGrenze = 100000;
             programState.schrittGrenze = 1000;
         },
         "Arbeitsbudget von 100000 Schritten"},
        // Loops over the members of clusters, the names of lists, the corners and cells of figures and the
        // objects a generator makes ask the budget as they go, charged for what they look up.
        {"ein Kreis durch drei Punkte, jeder am Grund einer tiefen Klumpenkette, in jedem Durchgang",
         mit(mit(mit({z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "4", "0", ""}), z(B::punktX, {"C", "0", "3", ""})},
                     klumpenkette("KA", 400, "A")),
                 mit(klumpenkette("KB", 400, "B"), klumpenkette("KC", 400, "C"))),
             ohneEnde({z(B::kreisDurch3, {"#k", "KA,KB,KC", "", ""}), z(B::gibFrei, {"", "#k", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 300000; },
         "Arbeitsbudget von 300000 Schritten"},
        {"die Hülle der Punkte einer tiefen Klumpenkette in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "100"), {z(B::punkteKlumpen, {"K", "", "", ""})}),
             mit(klumpenkette("KK", 400, "K"),
                 ohneEnde({z(B::einhuellen, {"#h", "KK", "", ""}), z(B::gibFrei, {"", "#h", "", ""})}))),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"der kleinste Kreis um viele Punkte auf einer Geraden in jedem Durchgang",
         {z(B::arithFolge, {"fx", "9999", "0", "1"}), z(B::arithFolge, {"fy", "9999", "0", "0"}),
          z(B::polyAusFolge, {"P", "fx", "fy", ""}), z(B::punkteKlumpen, {"K", "", "", ""}),
          z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::minimalEinhuellen, {"#m", "K", "", ""}),
          z(B::gibFrei, {"", "#m", "", ""}), z(B::wiederholEnde)},
         [] { grenzenState.arbeitsGrenze = 2000000; },
         "Arbeitsbudget von 2000000 Schritten"},
        {"der kleinste Kreis um viele Punkte in jedem Durchgang",
         mit(zufallsZeilen(1, "3000"),
             mit({z(B::punkteKlumpen, {"K", "", "", ""})},
                 ohneEnde({z(B::minimalEinhuellen, {"#m", "K", "", ""}), z(B::gibFrei, {"", "#m", "", ""})}))),
         [] { grenzenState.arbeitsGrenze = 100000; },
         "Arbeitsbudget von 100000 Schritten"},
        {"ein Klon einer langen Folge in jedem Durchgang",
         {z(B::arithFolge, {"F", "20000", "1", "1"}), z(B::wiederholStart, {"", "1000000000", "", ""}),
          z(B::klon, {"#c", "F", "", ""}), z(B::gibFrei, {"", "#c", "", ""}), z(B::wiederholEnde)},
         [] { grenzenState.arbeitsGrenze = 1000000; },
         "Arbeitsbudget von 1000000 Schritten"},
        {"das Protokoll einer langen Folge in jedem Durchgang, vor dem Speicher durch das Budget beendet",
         {z(B::arithFolge, {"F", "20000", "1", "1"}), z(B::wiederholStart, {"", "1000000000", "", ""}),
          z(B::insProtokoll, {"", "F", "", ""}), z(B::wiederholEnde)},
         [] {
             grenzenState.arbeitsGrenze = 1000000;
             grenzenState.speicherGrenze = std::size_t{8} << 20;
         },
         "Arbeitsbudget von 1000000 Schritten"},
        {"ein Klon eines großen Klumpens in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "2000"), {z(B::punkteKlumpen, {"K", "", "", ""})}),
             ohneEnde({z(B::klon, {"#c", "K", "", ""}), z(B::gibFrei, {"", "#c", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Polygon aus einer langen Namensliste in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             ohneEnde({z(B::polygon, {"#p", namensListe("Q0_", 2000), "", ""}), z(B::gibFrei, {"", "#p", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Klumpen aus einer langen Namensliste in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             ohneEnde({z(B::klumpen, {"#k", namensListe("Q0_", 2000), "", ""}), z(B::gibFrei, {"", "#k", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"eine lange Namensliste in einen Klumpen und wieder heraus, in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "2000"), {z(B::klumpen, {"K", "Q0_1", "", ""})}),
             ohneEnde({z(B::bereichern, {"K", namensListe("Q0_", 2000), "", ""}),
                       z(B::beraubeKlumpenUmZelle, {"", "", "K", namensListe("Q0_", 1999)})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"eine lange Liste freizugebender Namen in jedem Durchgang",
         ohneEnde({z(B::gibFrei, {"", namensListe("#t", 5000), "", ""})}),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Klumpen aller Punkte in jedem Durchgang, sein Name wieder frei, unter dem Budget",
         mit(zufallsZeilen(1, "2000"),
             ohneEnde({z(B::punkteKlumpen, {"#k", "", "", ""}), z(B::gibFrei, {"", "#k", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein großer Klumpen in einen anderen geschmolzen in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "2000"), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::klumpen, {"L", "Q0_1", "", ""})}),
             ohneEnde({z(B::bereichern, {"L", "K", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"die Punkte eines großen Klumpens als neuer Klumpen in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "2000"), {z(B::punkteKlumpen, {"K", "", "", ""})}),
             ohneEnde({z(B::bildePDekompKlumpen, {"#z", "K", "", ""}), z(B::gibFrei, {"", "#z", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Kreis um jeden Punkt eines großen Klumpens in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "2000"), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::punktX, {"Z", "0.5", "0.5", ""})}),
             ohneEnde({z(B::kreisDurch1, {"#k", "K", "Z", ""}), z(B::gibFrei, {"", "#k", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"das Bild eines Polygons vieler Ecken in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "1000"), {z(B::polygon, {"P", namensListe("Q0_", 1000), "", ""})}),
             mit({z(B::punktX, {"U", "0", "0", ""}), z(B::punktX, {"V", "1", "1", ""}), z(B::verschiebung, {"v", "U", "V", ""})},
                 ohneEnde({z(B::abbilden, {"#b", "P", "v", ""}), z(B::gibFrei, {"", "#b", "", ""})}))),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"die Seiten eines Polygons vieler Ecken als Strecken in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "1000"), {z(B::polygon, {"P", namensListe("Q0_", 1000), "", ""})}),
             ohneEnde({z(B::bildeSDekompKlumpen, {"#s", "P", "", ""}), z(B::gibFrei, {"", "#s", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"die Kreise durch einen Punkt an zwei Geraden in einem Speicher vieler Geraden, in jedem Durchgang",
         mit(mit({z(B::zahlOderFunktion, {"i", "0", "", ""})},
                 wiederhole(2000, {z(B::plusN, {"i", "1", "", ""}), z(B::geradeDurchGleichung, {"#g", "1", "i", "0"}),
                                   z(B::gibFrei, {"", "#g", "", ""})})),
             mit({z(B::geradeDurchGleichung, {"g", "0", "1", "0"}), z(B::geradeDurchGleichung, {"h", "1", "-1", "0"}),
                  z(B::punktX, {"P", "3", "0.5", ""})},
                 ohneEnde({z(B::kreiseDurchPunktAnZweiGeraden, {"#k", "P", "g", "h"}), z(B::gibFrei, {"", "#k", "", ""})}))),
         [] { grenzenState.arbeitsGrenze = 300000; },
         "Arbeitsbudget von 300000 Schritten"},
        {"die Teilung der Strecken in einer tiefen Klumpenkette in jedem Durchgang",
         mit(mit({z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::strecke, {"s", "A", "B", ""})},
                 klumpenkette("KS", 400, "s")),
             ohneEnde({z(B::distanzPunkte, {"#t", "3", "KS", ""}), z(B::gibFrei, {"", "#t", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"eine Parabel um jeden Punkt einer tiefen Klumpenkette in jedem Durchgang",
         mit(mit({z(B::punktX, {"F", "0", "1", ""}), z(B::geradeDurchGleichung, {"g", "0", "1", "0"})},
                 klumpenkette("KF", 400, "F")),
             ohneEnde({z(B::parabelPrep, {"#p", "10", "KF", "g"}, {1, 0, 0}), z(B::gibFrei, {"", "#p", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Rechteck an jedem Punkt eines Klumpens in jedem Durchgang",
         mit(mit(zufallsZeilen(1, "1000"), {z(B::punkteKlumpen, {"K", "", "", ""})}),
             ohneEnde({z(B::rechteckPrep, {"#r", "K", "1", "1"}), z(B::gibFrei, {"", "#r", "", ""})})),
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Funktionsgraph vieler Stellen in jedem Durchgang",
         {z(B::zahlOderFunktion, {"x", "0", "", ""}), z(B::zahlOderFunktion, {"f", "x*x", "", ""}, {0, 0, 1}),
          z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::indiziere, {"", "G", "", ""}),
          z(B::xPunktGraph, {"G", "2000", "f,x", "-1,1"}), z(B::wiederholEnde)},
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Rechteck an Koordinaten in jedem Durchgang, sein Ankerpunkt nach allen früheren benannt",
         {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::rechteckPrep, {"R", "1,2", "1", "1"}),
          z(B::wiederholEnde)},
         [] {
             grenzenState.arbeitsGrenze = 1000000;
             programState.schrittGrenze = 10000;
         },
         "Arbeitsbudget von 1000000 Schritten"},
        // A line that runs out in its middle keeps nothing and is named itself.
        {"das Bild einer langen Folge unter einer Funktion",
         {z(B::zahlOderFunktion, {"x", "0", "", ""}), z(B::arithFolge, {"s", "30000", "1", "1"}),
          z(B::zahlOderFunktion, {"h", "x*x+1", "", ""}, {0, 0, 1}), z(B::bildfolge, {"t", "s", "h", ""})},
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Fehler in Zeile 4:"},
        // A construction whose part is refused registers nothing of itself.
        // The foot from P onto QR lies on the circle over PQ, at its top (0, 3.4e308).
        {"das Höhenfußpunktdreieck, dessen Ecken keine endlichen Zahlen wären",
         {z(B::punktX, {"P", "17*10^307", "17*10^307", ""}), z(B::punktX, {"Q", "-17*10^307", "17*10^307", ""}),
          z(B::punktX, {"R", "-165*10^306", "175*10^306", ""}), z(B::dreieck, {"d", "P,Q,R", "", ""}),
          z(B::hFPDreieck, {"x", "d", "", ""})},
         [] {},
         "Fehler in Zeile 5:"},
        {"die Höhen eines Dreiecks am Rand der Zahlen",
         {z(B::punktX, {"H", "-" + amRand, "-" + amRand, ""}), z(B::punktX, {"J", amRand, "-" + amRand, ""}),
          z(B::punktX, {"I", amRand, amRand, ""}), z(B::dreieck, {"e", "H,J,I", "", ""}),
          z(B::dreiecksHoehen, {"x", "e", "", ""})},
         [] {},
         "Fehler in Zeile 5:"},
        {"der Berührkreis an einem Punkt, dessen Mittelpunkt der Speicher abweist",
         {z(B::geradeDurchGleichung, {"g", "0", "1", "0"}), z(B::geradeDurchGleichung, {"h", "1", "1", "0"}),
          z(B::punktX, {"P", amRand, amRand, ""}), z(B::kreiseDurchPunktAnZweiGeraden, {"k", "P", "g", "h"})},
         [] {},
         "Fehler in Zeile 4:"},
        {"eine Liste zu löschender Namen, von denen einer gebraucht wird",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::punktX, {"C", "0", "1", ""}),
          z(B::strecke, {"s", "A", "B", ""}), z(B::loeschen, {"", "C, A", "", ""})},
         [] {},
         "Punkt A ist Bestandteil von Strecke s"},
        {"ein Bild, dessen Name sich nicht mit seinem Urbild tauschen lässt",
         {z(B::punktX, {"O", "0", "0", ""}), z(B::kreis, {"s", "O", "2", ""}), z(B::spiegelung, {"inv", "s", "", ""}),
          z(B::geradeDurchGleichung, {"h", "1", "0", "1"}), z(B::abbildenUndTauschen, {"hc", "h", "inv", ""})},
         [] {},
         "wurde nicht angelegt, denn die Namen ließen sich nicht tauschen"},
        // A line that takes the store past a bound is refused itself, whether or not its size was known.
        {"Zufallspunkte über die Objektgrenze",
         zufallsZeilen(2, "3000"),
         [] { grenzenState.objektGrenze = 5000; },
         "Fehler in Zeile 2:"},
        // A refused line's message is the reason of the step that refused: no confirmation of a step
        // before or after it, which the line took back with the rest.
        {"eine Umbenennungsliste, deren erstes Paar abgewiesen wird",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::geradeDurch2Punkte, {"a", "", "A", "B"}),
          z(B::geradeDurch2Punkte, {"b", "", "B", "A"}), z(B::umbenennen, {"b,c", "a,b", "", ""})},
         [] {},
         "Umbenennung von a zu b ist nicht erfolgt: Der Name b ist schon vergeben.",
         true},
        {"eine Umbenennungsliste, deren zweites Paar abgewiesen wird",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::geradeDurch2Punkte, {"a", "", "A", "B"}),
          z(B::umbenennen, {"x,y", "a,q", "", ""})},
         [] {},
         "Umbenennung von q zu y ist nicht erfolgt: Es gibt kein Objekt q.",
         true},
        {"eine Teilfolge ohne Glied",
         {z(B::arithFolge, {"s", "10", "0", "1"}), z(B::teilfolge, {"t", "s", "8", "2"})},
         [] {},
         "Die Folge s hat vom Glied 8 bis zum Glied 2 kein Glied; die Teilfolge t wäre leer.",
         true},
        {"ein Klumpen der Punkte auf einer Geraden, auf der keiner liegt",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::geradeDurchGleichung, {"g", "0", "1", "5"}),
          z(B::punktAufLinieKlumpen, {"K", "g", "", ""})},
         [] {},
         "Klumpenbildung ist gescheitert: Auf g liegt kein Punkt.",
         true},
        {"Punkte mit langen Namen über die Speichergrenze",
         [] {
             std::vector<CodeZeile> zeilen;
             for (int i = 0; i < 20; ++i)
                 zeilen.push_back(z(B::zufallspunkte, {std::string(190, 'N') + std::to_string(i) + "_", "1000", "", ""}));
             return zeilen;
         }(),
         [] { grenzenState.speicherGrenze = std::size_t{4} << 20; },
         "MB Speicher"},
    };
    abweisungenPruefen(faelle);
}

// A platform whose beep throws what the test asks for; describing an unknown name beeps.
class WerfendePlattform : public zw::test::TestPlattform {
public:
    std::function<void()> werfen;
    void piep() override { werfen(); }
};

// No exception leaves a line, whatever it is: the line is refused with a German sentence, the run stops
// there and names it, and the store is as before the line.
TEST_F(Grenzen, KeineAusnahmeVerlaesstEineZeile) {
    const std::string innen = "Bei dieser Anweisung ist ein innerer Fehler aufgetreten; sie wurde nicht ausgeführt.";
    struct Fall {
        const char* was;
        std::function<void()> werfen;
        std::string satz;
    };
    const std::vector<Fall> faelle = {
        {"Speichermangel", [] { throw std::bad_alloc(); },
         "Für diese Anweisung reicht der Speicher nicht; sie wurde nicht ausgeführt."},
        {"ein Objekt, das fehlt", [] { throw std::out_of_range("map::at"); }, innen},
        {"etwas, das keine Ausnahme der Bibliothek ist", [] { throw 7; }, innen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        auto p = std::make_shared<WerfendePlattform>();
        p->werfen = f.werfen;
        installierePlattform(p);
        const std::vector<CodeZeile> zeilen = {z(B::punktX, {"A", "0", "0", ""}), z(B::insProtokoll, {"", "unbekannt", "", ""}),
                                               z(B::punktX, {"B", "1", "0", ""})};
        laufen(programm(zeilen));
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, " Fehler in Zeile 2:   " + zeilen[1].code2Text() + "\n " + f.satz);
        EXPECT_TRUE(istPunkt("A"));
        EXPECT_FALSE(istPunkt("B"));
        EXPECT_EQ(protokoll.text(), "");
    }
}

// An ordinary program and what it leaves.
struct GewoehnlicherFall {
    const char* was;
    std::vector<CodeZeile> zeilen;
    std::function<void()> pruefe;
};

// Each program runs to its end under the default bounds.
void gewoehnlichePruefen(const std::vector<GewoehnlicherFall>& faelle) {
    for (const GewoehnlicherFall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        // The units decide whether a sound program runs; under the sanitizers the largest of these cases
        // takes several times its ordinary CPU time, which must not meet the time bound behind them.
        grenzenState.zeitGrenze = 3600;
        laufen(programm(f.zeilen));
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
        f.pruefe();
    }
}

// The ordinary programs of a classroom, and the largest ordinary cases, run to their end under the
// default bounds: a line is charged for what it walks, not for the size of what it names.
TEST_F(Grenzen, DieGroesstenGewoehnlichenFaelleLaufen) {
    using Fall = GewoehnlicherFall;
    const std::vector<Fall> faelle = {
        {"eine Folge von 100000 Gliedern, Glied für Glied summiert",
         mit({z(B::arithFolge, {"fo", "100000", "1", "1"}), z(B::zahlOderFunktion, {"s", "0", "", ""}),
              z(B::zahlOderFunktion, {"i", "1", "", ""})},
             wiederhole(100000, {z(B::folgenglied, {"z", "fo", "i", ""}), z(B::plusN, {"s", "z", "", ""}),
                                 z(B::plusN, {"i", "1", "", ""})})),
         [] { EXPECT_DOUBLE_EQ(wert("s").second, 5000050000.0); }},
        {"ein Polygon, Ecke für Ecke um 10000 Ecken verlängert",
         mit({z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::polygon, {"P", "A,B", "", ""})},
             wiederhole(10000, {z(B::polyPlus, {"P", "A", "", ""})})),
         [] { EXPECT_EQ(polygonListe.at("P").ecken.size(), 10002u); }},
        {"ein Klumpen, Punkt für Punkt um 5000 Punkte bereichert",
         mit({z(B::punktX, {"A", "0", "0", ""}), z(B::klumpen, {"K", "A", "", ""})},
             wiederhole(5000, {z(B::punktX, {"#p", "1", "2", ""}), z(B::bereichern, {"K", "#p", "", ""}),
                               z(B::gibFrei, {"", "#p", "", ""})})),
         [] { EXPECT_EQ(klumpenListe.at("K").zelle.size(), 5001u); }},
        {"die 20000 Glieder einer Folge, je eines in einen Punkt gelesen",
         mit({z(B::arithFolge, {"f", "20000", "1", "1"}), z(B::zahlOderFunktion, {"i", "1", "", ""})},
             wiederhole(20000, {z(B::folgenglied, {"y", "f", "i", ""}), z(B::punktX, {"#p", "i", "y", ""}),
                                z(B::gibFrei, {"", "#p", "", ""}), z(B::plusN, {"i", "1", "", ""})})),
         [] { EXPECT_EQ(punktListe.size(), 20000u); }},
        {"eine Spur mit 100000 Positionen über einer Konstruktion von fünfzehn Objekten",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::punktX, {"U", "0", "5", ""}),
          z(B::punktX, {"V", "10", "5", ""}), z(B::strecke, {"s", "U", "V", ""}), z(B::punktX, {"S", "3", "5", ""}),
          z(B::dreieck, {"d", "A,B,S", "", ""}), z(B::umkreis, {"u", "d", "", ""}), z(B::inkreis, {"i", "d", "", ""}),
          z(B::schwerPunktVonX, {"G", "d", "", ""}), z(B::geradeDurch2Punkte, {"g", "", "G", "S"}),
          z(B::kreis, {"k", "G", "1", ""}), z(B::mittelPunkt, {"M", "", "A", "B"}),
          z(B::geradeDurch2Punkte, {"h", "", "M", "S"}), z(B::kreis, {"m", "M", "2", ""}),
          z(B::spur, {"100000", "S", "s", "G"})},
         [] { EXPECT_EQ(spurpunktVektoren.size(), 100000u); }},
        {"die Hülle von 100000 Punkten",
         mit(zufallsZeilen(10), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::einhuellen, {"H", "K", "", ""})}),
         [] { EXPECT_TRUE(istPolygon("H")); }},
        {"der kleinste Kreis um 100000 Punkte",
         mit(zufallsZeilen(10), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::minimalEinhuellen, {"m", "K", "", ""})}),
         [] { EXPECT_TRUE(istKreis("m")); }},
        {"die größte Zeile eines Generators und ihr Bild",
         mit(mit(zufallsZeilen(1), klumpenUndVerschiebung), {z(B::abbilden, {"B", "K", "v", ""})}),
         [] { EXPECT_EQ(klumpenListe.at("B").zelle.size(), 10000u); }},
        {"1/(k·k) über 1000000 Durchgänge summiert",
         mit({z(B::zahlOderFunktion, {"k", "0", "", ""}), z(B::zahlOderFunktion, {"s", "0", "", ""})},
             wiederhole(1000000, {z(B::plusN, {"k", "1", "", ""}),
                                  z(B::zahlOderFunktion, {"t", "100000000/(k*k)", "", ""}, {0, 0, 1}),
                                  z(B::plusN, {"s", "t", "", ""})})),
         [] { EXPECT_NEAR(wert("s").second, 164493306.6849, 0.1); }},
        {"die ersten 10000 Quadratzahlen, Glied für Glied in eine Folge gesammelt",
         mit({z(B::folge, {"fo", "0", "", ""}), z(B::zahlOderFunktion, {"i", "0", "", ""})},
             wiederhole(10000, {z(B::plusN, {"i", "1", "", ""}), z(B::bereichern, {"fo", "i*i", "", ""})})),
         [] {
             const std::vector<Genau>& g = zahlfolgenListe.at("fo").glieder;
             ASSERT_EQ(g.size(), 10001u);
             EXPECT_EQ(grob(g.back()), 1e8);
         }},
        {"ein Klumpen, Punkt für Punkt um 10000 Punkte bereichert",
         mit({z(B::punktX, {"A", "0", "0", ""}), z(B::klumpen, {"K", "A", "", ""})},
             wiederhole(10000, {z(B::punktX, {"#p", "1", "2", ""}), z(B::bereichern, {"K", "#p", "", ""}),
                                z(B::gibFrei, {"", "#p", "", ""})})),
         [] { EXPECT_EQ(klumpenListe.at("K").zelle.size(), 10001u); }},
        {"die Schnittpunkte zweier Graphen von je 1500 Schritten",
         {z(B::zahlOderFunktion, {"x", "0", "", ""}), z(B::zahlOderFunktion, {"f", "x*x", "", ""}, {0, 0, 1}),
          z(B::zahlOderFunktion, {"h", "0.5-x*x", "", ""}, {0, 0, 1}), z(B::xPunktGraph, {"g1", "1500", "f,x", "-1,1"}),
          z(B::xPunktGraph, {"g2", "1500", "h,x", "-1,1"}), z(B::schnittpunkte, {"S", "", "g1", "g2"})},
         [] {
             // The graphs cross at x = ±0.5, a corner of both: each of the two sides of one that meet there
             // crosses each of the two of the other.
             std::vector<std::string> namen;
             for (const auto& [n, p] : punktListe)
                 if (n.rfind("S0", 0) == 0) {
                     namen.push_back(n);
                     EXPECT_DOUBLE_EQ(std::fabs(p.x), 0.5) << n;
                     EXPECT_DOUBLE_EQ(p.y, 0.25) << n;
                 }
             EXPECT_EQ(namen.size(), 8u);
             EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze / 100);
         }},
        {"ein Polygon von 2000 Ecken mit sich selbst geschnitten",
         {z(B::arithFolge, {"fx", "2000", "0", "1"}), z(B::produktFolge, {"fy", "fx", "fx", ""}),
          z(B::polyAusFolge, {"P", "fx", "fy", ""}), z(B::schnittpunkte, {"S", "", "P", "P"})},
         [] {
             // The names of the crossing's points are sought from where the last one was found, not from
             // the first for every side: that would cost a lookup for every point named before.
             EXPECT_GT(punktListe.size(), 4000u);
             EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze / 100);
         }},
        {"ein Name von 200 Zeichen",
         {z(B::punktX, {std::string(200, 'N'), "1", "2", ""})},
         [] { EXPECT_TRUE(istPunkt(std::string(200, 'N'))); }},
        {"eine Formel von 100000 Zeichen",
         {z(B::zahlOderFunktion, {"f", summe(50000), "", ""}, {0, 0, 1}), z(B::punktX, {"A", "f", "0", ""})},
         [] { EXPECT_DOUBLE_EQ(punktListe.at("A").x, 50000); }},
    };
    gewoehnlichePruefen(faelle);
}

// 990000 points and a cluster of all of them fit the default bounds. The test runs a tenth of it, which
// costs a tenth of the work, objects and bytes (the benchmark program_bench runs the whole).
TEST_F(Grenzen, NeunhundertneunzigtausendPunkteMitIhremKlumpenPassen) {
    laufen(programm(mit(zufallsZeilen(10, "9900"), {z(B::punkteKlumpen, {"K", "", "", ""})})));
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("K").zelle.size(), 99000u);
    EXPECT_LT(10 * grenzenState.arbeit, grenzenState.arbeitsGrenze);
    EXPECT_LE(10 * zw::index.size(), grenzenState.objektGrenze);
    EXPECT_LT(10 * speicherBelegt(), grenzenState.speicherGrenze);
}

// The largest sound programs at the store's bounds run to their end: 990000 random points in two
// clusters, each with its hull and smallest circle, the centroid of one and its thickness; 990000
// segments between the points of two clusters; and a cluster of 9999 segments deleted with its content,
// whose dependency test looks at the clusters and mappings that may hold a segment, not at every
// segment.
TEST_F(Grenzen, DieGroesstenProgrammeAnDenSpeichergrenzenLaufen) {
    gewoehnlichePruefen({
        {"990000 Zufallspunkte mit zwei Klumpen, ihren Hüllen und kleinsten Kreisen",
         mit(wiederhole(99, {z(B::zufallspunkte, {"Q", "10000", "", ""})}),
             {z(B::punkteKlumpen, {"KLU", "", "", ""}), z(B::einhuellen, {"HUL", "KLU", "", ""}),
              z(B::minimalEinhuellen, {"MIN", "KLU", "", ""}), z(B::schwerPunktVonX, {"SWP", "KLU", "", ""}),
              z(B::rechneKlumpendicke, {"DIK", "KLU", "", ""}), z(B::punkteKlumpen, {"KLZ", "", "", ""}),
              z(B::einhuellen, {"HUZ", "KLZ", "", ""}), z(B::minimalEinhuellen, {"MIZ", "KLZ", "", ""})}),
         [] {
             EXPECT_EQ(klumpenListe.at("KLU").zelle.size(), 990000u);
             EXPECT_EQ(klumpenListe.at("KLZ").zelle.size(), 990002u);
             EXPECT_DOUBLE_EQ(wert("DIK").second, 990000);
             EXPECT_TRUE(istPunkt("SWP"));
             EXPECT_TRUE(istPolygon("HUL"));
             EXPECT_TRUE(istPolygon("HUZ"));
             EXPECT_TRUE(istKreis("MIN"));
             EXPECT_TRUE(istKreis("MIZ"));
             // The run keeps a margin: a teacher's program of the same size with a few more lines fits.
             EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze * 7 / 8);
         }},
        // The segments' line walks the 990 cells of L once for each point of K: neighbouring names, whose
        // lookups are charged within their stretch, not from the root among a million objects.
        {"990000 Strecken zwischen den Punkten zweier Klumpen",
         {z(B::zufallspunkte, {"P", "1000", "", ""}), z(B::punkteKlumpen, {"K", "", "", ""}),
          z(B::zufallspunkte, {"R", "990", "", ""}), z(B::alphaPunktKlumpen, {"L", "R", "", ""}),
          z(B::strecke, {"s", "K", "L", ""})},
         [] {
             EXPECT_EQ(streckenListe.size(), 990000u);
             EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze * 7 / 8);
         }},
        // A rename moves the record: the cluster of all points keeps every cell, however often it is renamed.
        {"ein Klumpen von 980000 Punkten hundertmal umbenannt und zurück",
         mit(wiederhole(98, {z(B::zufallspunkte, {"R", "10000", "", ""})}),
             mit({z(B::punkteKlumpen, {"KL", "", "", ""})},
                 wiederhole(100, {z(B::umbenennen, {"KM", "KL", "", ""}), z(B::umbenennen, {"KL", "KM", "", ""})}))),
         [] {
             EXPECT_EQ(klumpenListe.at("KL").zelle.size(), 980000u);
             EXPECT_EQ(klumpenListe.at("KL").name, "KL");
             EXPECT_EQ(klumpenListe.count("KM"), 0u);
             EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze * 7 / 8);
         }},
        {"ein Klumpen von 9999 Strecken samt Inhalt gelöscht",
         {z(B::zufallspunkte, {"P", "9999", "", ""}), z(B::punktX, {"A", "0", "0", ""}),
          z(B::alphaPunktKlumpen, {"K", "P", "", ""}), z(B::strecke, {"s", "K", "A", ""}),
          z(B::streckenKlumpen, {"#k", "", "", ""}), z(B::klumpenSamtInhaltLoeschen, {"", "#k", "", ""})},
         [] {
             EXPECT_TRUE(streckenListe.empty());
             EXPECT_EQ(klumpenListe.size(), 1u);
             EXPECT_EQ(punktListe.size(), 10000u);
         }},
    });
}

// The values as a sequence named name, typed in lines of at most 90,000 characters appended to each other.
std::vector<CodeZeile> getippteFolge(const std::string& name, const std::vector<double>& werte) {
    std::vector<std::string> stuecke(1);
    for (const double w : werte) {
        const std::string t = kurzText(w);
        if (stuecke.back().size() + t.size() + 1 > 90000) stuecke.emplace_back();
        stuecke.back() += (stuecke.back().empty() ? "" : ",") + t;
    }
    if (stuecke.size() == 1) return {z(B::folge, {name, stuecke[0], "", ""})};
    std::vector<CodeZeile> zeilen;
    for (std::size_t i = 0; i < stuecke.size(); ++i) zeilen.push_back(z(B::folge, {name + "_" + std::to_string(i), stuecke[i], "", ""}));
    std::string bisher = name + "_0";
    for (std::size_t i = 1; i < stuecke.size(); ++i) {
        const std::string neu = i + 1 == stuecke.size() ? name : name + "_bis" + std::to_string(i);
        zeilen.push_back(z(B::appendFolge, {neu, bisher, name + "_" + std::to_string(i), ""}));
        bisher = neu;
    }
    return zeilen;
}

// The polygon P through the positions, made of two typed sequences.
std::vector<CodeZeile> polygonDurch(const std::vector<Vektor>& orte) {
    std::vector<double> xs, ys;
    for (const Vektor& v : orte) {
        xs.push_back(v.x1);
        ys.push_back(v.x2);
    }
    return mit(mit(getippteFolge("fx", xs), getippteFolge("fy", ys)), {z(B::polyAusFolge, {"P", "fx", "fy", ""})});
}

// n positions on the line y = 3x − 2 at x = 0.1·i, each off it by the rounding of its coordinates: every
// three of them nearly on one line, their circles far out and their centres beyond a bound of floating
// point.
std::vector<Vektor> aufEinerGeraden(int n) {
    std::vector<Vektor> orte;
    for (int i = 0; i < n; ++i) orte.emplace_back(0.1 * i, 0.3 * i - 2);
    return orte;
}

// Work whose cost grows with what a line walks, each in a loop without end: the units stop it within the
// budget, the store as before the line that spent it. Each pass here walks thousands of corners, cells or
// positions; charged below their cost, such a loop ran into the time bound instead.
TEST_F(Grenzen, SchleifenUeberGrosserArbeitEndenMitIhremBudget) {
    const auto budget = [] { grenzenState.arbeitsGrenze = 2000000; };
    const std::string satz = "Arbeitsbudget von 2000000 Schritten";
    // A ring of 2000 circles about A and the cluster K of their centres and A: the centres lie on one
    // circle, the hardest case of the smallest circle.
    const std::vector<CodeZeile> aufEinemKreis = {z(B::punktX, {"A", "0", "0", ""}), z(B::kreiseSerieKlumpen, {"R", "2000", "3", "A"}),
                                                  z(B::punkteKlumpen, {"K", "", "", ""})};
    const std::vector<CodeZeile> grossesPolygon =
        mit(zufallsZeilen(1, "9999"), {z(B::polygon, {"P", namensListe("Q0_", 9999), "", ""})});
    abweisungenPruefen({
        {"der kleinste Kreis um 20000 Punkte in jedem Durchgang",
         mit(zufallsZeilen(2), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
                                z(B::minimalEinhuellen, {"M", "K", "", ""}), z(B::wiederholEnde)}),
         budget, satz},
        {"der kleinste Kreis um 2000 Punkte auf einem Kreis in jedem Durchgang",
         mit(aufEinemKreis, ohneEnde({z(B::minimalEinhuellen, {"M", "K", "", ""})})), budget, satz},
        {"die Hülle von 100000 Punkten",
         mit(zufallsZeilen(10), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::einhuellen, {"H", "K", "", ""})}),
         [] { grenzenState.arbeitsGrenze = 1000000; }, "Arbeitsbudget von 1000000 Schritten"},
        {"eine Spur über 1000 Zufallspunkten in jedem Durchgang",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::punktX, {"S", "1", "0", ""}), z(B::zufallspunkte, {"P", "1000", "", ""}),
          z(B::spur, {"100000", "S", "s", "S"})},
         budget, satz},
        {"das Protokoll eines Polygons von 9999 Ecken in jedem Durchgang",
         mit(grossesPolygon, ohneEnde({z(B::insProtokoll, {"", "P", "", ""})})), budget, satz},
        {"das Protokoll eines Klumpens von 20000 Punkten in jedem Durchgang",
         mit(zufallsZeilen(2), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
                                z(B::insProtokoll, {"", "K", "", ""}), z(B::wiederholEnde)}),
         budget, satz},
        {"die Seiten eines Polygons von 9999 Ecken in jedem Durchgang, samt Inhalt gelöscht",
         mit(grossesPolygon, ohneEnde({z(B::bildeSDekompKlumpen, {"#s", "P", "", ""}),
                                       z(B::klumpenSamtInhaltLoeschen, {"", "#s", "", ""}), z(B::gibFrei, {"", "#s", "", ""})})),
         budget, satz},
        {"der Klumpen der Punkte einer Spur von 2000 Positionen in jedem Durchgang",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::punktX, {"S", "1", "0", ""}), z(B::spur, {"2000", "S", "s", "S"}),
          z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::bildeSpurklumpen, {"#k", "sp", "", ""}),
          z(B::klumpenSamtInhaltLoeschen, {"", "#k", "", ""}), z(B::wiederholEnde)},
         budget, satz},
        {"der kleinste Kreis um ein Polygon von 9999 Ecken genau auf einem Kreis in jedem Durchgang",
         mit(polygonDurch(ganzzahligAufKreis(8, 9999)), ohneEnde({z(B::minimalEinhuellen, {"M", "P", "", ""})})), budget, satz},
        {"der kleinste Kreis um ein Polygon von 9999 Ecken nahe einem Kreis in jedem Durchgang",
         mit(polygonDurch(aufDemEinheitskreis(ganzzahligAufKreis(8, 9999))), ohneEnde({z(B::minimalEinhuellen, {"M", "P", "", ""})})),
         budget, satz},
        {"der kleinste Kreis um ein Polygon von 9999 zufälligen Ecken in jedem Durchgang",
         mit(polygonDurch(zw::test::zufaelligeOrte(9999)), ohneEnde({z(B::minimalEinhuellen, {"M", "P", "", ""})})), budget, satz},
        {"der kleinste Kreis um ein Polygon von 9999 Ecken auf einer Geraden bis auf ihre Rundung in jedem Durchgang",
         mit(polygonDurch(aufEinerGeraden(9999)), ohneEnde({z(B::minimalEinhuellen, {"M", "P", "", ""})})), budget, satz},
        {"alle Strecken eines Klumpens in jedem Durchgang umgekehrt",
         mit(streckenZumPunkt(), {z(B::streckenKlumpen, {"KS", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
                                  z(B::umkehren, {"", "KS", "", ""}), z(B::wiederholEnde)}),
         budget, satz},
    });
}

// Lines whose work grows with what they move, quote, copy or list rather than with their characters, each
// in a loop without end: the units stop them, well before a time bound of a few seconds, which a rename
// that copied its record or a quoting charged as the line's characters reached first.
TEST_F(Grenzen, SchleifenUeberGrossenDatensaetzenEndenMitIhremBudget) {
    const auto budget = [] {
        grenzenState.arbeitsGrenze = 2000000;
        grenzenState.zeitGrenze = 3;
    };
    const std::string satz = "Arbeitsbudget von 2000000 Schritten";
    const std::vector<CodeZeile> grossesPolygon =
        mit(zufallsZeilen(1, "9999"), {z(B::polygon, {"P", namensListe("Q0_", 9999), "", ""})});
    const std::vector<CodeZeile> grosserKlumpen = mit(zufallsZeilen(2), {z(B::punkteKlumpen, {"KL", "", "", ""})});
    abweisungenPruefen({
        {"ein Klumpen von 20000 Punkten in jedem Durchgang umbenannt und zurück",
         mit(grosserKlumpen, ohneEnde({z(B::umbenennen, {"KM", "KL", "", ""}), z(B::umbenennen, {"KL", "KM", "", ""})})),
         budget, satz},
        {"ein Polygon von 9999 Ecken in jedem Durchgang umbenannt und zurück",
         mit(grossesPolygon, ohneEnde({z(B::umbenennen, {"PP", "P", "", ""}), z(B::umbenennen, {"P", "PP", "", ""})})),
         budget, satz},
        {"eine Folge von 100000 Gliedern in jedem Durchgang umbenannt und zurück",
         {z(B::arithFolge, {"F", "100000", "1", "1"}), z(B::wiederholStart, {"", "1000000000", "", ""}),
          z(B::umbenennen, {"G", "F", "", ""}), z(B::umbenennen, {"F", "G", "", ""}), z(B::wiederholEnde)},
         budget, satz},
        {"die Namen zweier großer Klumpen in jedem Durchgang getauscht",
         mit(mit(grosserKlumpen, {z(B::alphaPunktKlumpen, {"KQ", "Q1", "", ""})}),
             ohneEnde({z(B::tauschen, {"", "KL", "KQ", ""})})),
         budget, satz},
        {"eine Folge aus 2000 verschiedenen langen Zahlen in jedem Durchgang",
         ohneEnde({z(B::folge, {"#f", langeZahlen(2000), "", ""}), z(B::gibFrei, {"", "#f", "", ""})}),
         budget, satz},
        // Each clone stays under its recommended name and takes its members' memory, charged as the store
        // grows: a line of a larger sequence would pass the budget by more than a walk's charge.
        {"eine Folge von 20000 Gliedern in jedem Durchgang geklont, der Name des Klons wieder frei",
         {z(B::arithFolge, {"s", "20000", "0", "1"}), z(B::wiederholStart, {"", "1000000000", "", ""}),
          z(B::klon, {"#1", "s", "", ""}), z(B::gibFrei, {"", "#1", "", ""}), z(B::wiederholEnde)},
         budget, satz},
        {"ein großer Klumpen in jedem Durchgang um einen Namen beraubt, den er nicht hat",
         mit(grosserKlumpen, ohneEnde({z(B::beraubeKlumpenUmZelle, {"", "", "KL", "nix"})})), budget, satz},
        {"das Protokoll eines Punktes, auf dem 2000 Strecken enden, in jedem Durchgang",
         mit(streckenZumPunkt(), ohneEnde({z(B::insProtokoll, {"", "A", "", ""})})), budget, satz},
    });
}

// Crossing two polygons makes and deletes a short-lived side for each side of the first one and crosses
// it with the sides of the second on their coordinates. The line keeps none of them: it fits a bound of
// 8 MB, which the store alone stays far below.
TEST_F(Grenzen, KurzlebigeSeitenBelegenKeinenSpeicher) {
    std::string zickzack = "0";
    for (int i = 1; i < 300; ++i) zickzack += i % 2 ? ",1" : ",0";
    grenzenState.speicherGrenze = std::size_t{8} << 20;
    laufen(programm({z(B::folge, {"F", zickzack, "", ""}), z(B::punktX, {"A", "0", "0", ""}),
                     z(B::punktX, {"C", "0.5", "0", ""}), z(B::fieberkurve, {"Z", "F", "A", "299"}),
                     z(B::fieberkurve, {"W", "F", "C", "299"}), z(B::schnittpunkte, {"S", "", "Z", "W"})}));
    ASSERT_TRUE(lok) << message;
    EXPECT_GT(punktListe.size(), 500u);
}

}  // namespace

namespace {

// A chain of formulas deeper than the evaluator goes: the depth limit's sentence reaches the user, also
// when the line before failed with the same sentence, and no formula of the chain reads as 0.
TEST_F(Grenzen, EineZuTiefeFormelketteNenntIhrenGrund) {
    z(B::zahlOderFunktion, {"f0", "1", "", ""}).codeAusfuehrung();
    for (int i = 1; i < 1000; ++i)
        z(B::zahlOderFunktion, {"f" + std::to_string(i), "f" + std::to_string(i - 1) + "+1", "", ""}, {0, 0, 1})
            .codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
    message.clear();
    for (const char* punkt : {"A", "B"}) {
        z(B::punktX, {punkt, "f999", "0", ""}).codeAusfuehrung();
        EXPECT_FALSE(lok);
        EXPECT_NE(message.find("ist zu tief verschachtelt."), std::string::npos) << message;
        EXPECT_FALSE(istPunkt(punkt));
    }
    z(B::geradeDurchGleichung, {"g", "f999", "1", "0"}).codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("ist zu tief verschachtelt."), std::string::npos) << message;
    EXPECT_FALSE(istGerade("g"));

    EXPECT_EQ(zeige("f999"), "f999 ist die Formel f998+1; ihr Wert lässt sich nicht ermitteln.");
    EXPECT_EQ(zeige("f100"), "f100 ist die Formel f99+1 mit dem Wert 101.00.");
    for (const auto& [name, f] : formelListe) EXPECT_NE(auswertungsErgebnis(f), std::make_pair(true, 0.0)) << name;
}

}  // namespace

namespace {

// A formula evaluated outside a run (for its description) has a budget of its own: the evaluation ends,
// a formula it could not evaluate says so, and the run's counter is left as it was.
TEST_F(Grenzen, EineAuswertungAusserhalbEinesLaufsHatEinEigenesBudget) {
    grenzenState.arbeitsGrenze = 2000;
    z(B::zahlOderFunktion, {"g0", summe(10), "", ""}, {0, 0, 1}).codeAusfuehrung();
    for (int i = 1; i <= 30; ++i) {
        std::string text = "g" + std::to_string(i - 1);
        for (int k = 1; k < 40; ++k) text += "+g" + std::to_string(i - 1);
        z(B::zahlOderFunktion, {"g" + std::to_string(i), text, "", ""}, {0, 0, 1}).codeAusfuehrung();
        ASSERT_TRUE(lok) << message;
    }
    grenzenState.arbeit = 17;
    const std::string flach = zeige("g1");
    EXPECT_NE(flach.find(" mit dem Wert 400.00."), std::string::npos) << flach;
    const std::string tief = zeige("g30");
    EXPECT_NE(tief.find("; ihr Wert lässt sich nicht ermitteln."), std::string::npos) << tief;
    EXPECT_EQ(grenzenState.arbeit, 17);
    EXPECT_FALSE(grenzenState.budgetAktiv);
}

}  // namespace

namespace {

// The inversion of a circle through the mirror centre, far out: the run ends with the image line or a
// German sentence, never with a crash or a number beyond the finite ones in the store.
TEST_F(Grenzen, DieSpiegelungAmKreisBei1e20EndetMitErgebnisOderSatz) {
    for (const CodeZeile& zeile :
         {z(B::punktX, {"O", "0", "0", ""}), z(B::kreis, {"s", "O", "130000000000000000000", ""}),
          z(B::punktX, {"N", "-60000000000000000000", "80000000000000000000", ""}), z(B::kreis, {"c", "N", "100000000000000000000", ""}),
          z(B::spiegelung, {"inv", "s", "", ""}), z(B::abbilden, {"b", "c", "inv", ""})})
        ASSERT_GT(zeileAnhaengen(zeile), 0);
    programmStarten();
    ASSERT_TRUE(lok) << message;
    ASSERT_TRUE(istGerade("b")) << message;
    const Gerade& g = geradenListe.at("b");
    // The line is perpendicular to (-0.6, 0.8) at 1.3² / 2 · 1e20 from O.
    const double laenge = std::hypot(g.a, g.b);
    EXPECT_NEAR(std::fabs(g.a * -0.6 + g.b * 0.8) / laenge, 1, 1e-15);
    EXPECT_NEAR(std::fabs(g.c) / laenge / 1e20, 1.3 * 1.3 / 2, 1e-15);
    EXPECT_TRUE(fehlendeVerweise().empty()) << fehlendeVerweiseText();
}

// A convex polygon N of n corners on a parabola, grown corner by corner.
std::vector<CodeZeile> parabelPolygon(int n) {
    return mit({z(B::punktX, {"NA", "0", "0", ""}), z(B::punktX, {"NB", "1", "0.0001", ""}),
                z(B::polygon, {"N", "NA,NB", "", ""}), z(B::zahlOderFunktion, {"i", "1", "", ""})},
               mit(wiederhole(n - 3, {z(B::plusN, {"i", "1", "", ""}), z(B::punktX, {"#c", "i", "i*i/10000", ""}),
                                      z(B::polyPlus, {"N", "#c", "", ""}), z(B::gibFrei, {"", "#c", "", ""})}),
                   {z(B::polyPlus, {"N", "NA", "", ""})}));
}

// Listing or describing many area formulas outside a run ends once its own budget is spent: the areas
// measured before show their value, the rest say they were not worked out, and the run's counter is
// left as it was. Measuring registers nothing.
TEST_F(Grenzen, EineListeVielerFlaechenEndetMitIhremBudget) {
    laufen(programm(mit(parabelPolygon(300), wiederhole(1000, {z(B::rechneInhalt, {"#1", "N", "", ""}),
                                                                 z(B::gibFrei, {"", "#1", "", ""})}))));
    ASSERT_TRUE(lok) << message;
    ASSERT_GE(formelListe.size(), 1001u);
    const Namensbestand vorher = namensbestand();
    // The areas a listing under the given budget measures, and those it says it did not.
    const auto liste = [](long long budget) {
        grenzenState.arbeitsGrenze = budget;
        grenzenState.arbeit = 17;
        const std::string text = alleBeschreiben(grafikArt::formel);
        std::size_t gemessen = 0, nicht = 0;
        for (std::size_t p = 0; (p = text.find("Der Inhalt des Polygons N beträgt", p)) != std::string::npos; ++p) ++gemessen;
        for (std::size_t p = 0; (p = text.find(nichtAusgewertet, p)) != std::string::npos; ++p) ++nicht;
        EXPECT_EQ(gemessen + nicht, 1000u);
        EXPECT_EQ(grenzenState.arbeit, 17);
        EXPECT_FALSE(grenzenState.budgetAktiv);
        return gemessen;
    };
    // Each area costs its share of the budget: ten times the budget that measures some ten areas measures
    // some hundred, and no more.
    long long budget = 300 * arbeitJeFlaechenEcke;
    std::size_t einige = liste(budget);
    while (einige < 10 && budget < (1LL << 40)) einige = liste(budget *= 2);
    ASSERT_GE(einige, 10u);
    ASSERT_LT(einige, 50u);
    const std::size_t gemessen = liste(10 * budget);
    EXPECT_GE(gemessen, 10 * einige - 1);
    EXPECT_LE(gemessen, 10 * einige + 11);
    EXPECT_EQ(namensbestand(), vorher);

    // A description has a budget of its own: one area fits it, and the unfinished one says so.
    std::string flaeche;
    for (const auto& [name, f] : formelListe)
        if (f.art == berechnung::inhalt) flaeche = name;
    const std::string eine = zeige(flaeche);
    EXPECT_NE(eine.find("Der Inhalt des Polygons N beträgt"), std::string::npos) << eine;
    grenzenState.arbeitsGrenze = 10;
    const std::string keine = zeige(flaeche);
    EXPECT_NE(keine.find(nichtAusgewertet), std::string::npos) << keine;
    EXPECT_EQ(namensbestand(), vorher);
}

}  // namespace

namespace {

// A listing after a run refused with a long message measures every formula and leaves the message as
// it was: a measurement sets the message aside instead of copying it.
TEST_F(Grenzen, EineListeNachEinerLangenMeldungMisstJedeFormel) {
    laufen(programm(mit({z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}),
                         z(B::punktX, {"C", "0", "1", ""}), z(B::polygon, {"P", "A,B,C,A", "", ""})},
                        wiederhole(2000, {z(B::rechneInhalt, {"#1", "P", "", ""}), z(B::gibFrei, {"", "#1", "", ""})}))));
    ASSERT_TRUE(lok) << message;
    const std::string lang = wiederholt("Es gibt kein Objekt 1111111111", 700000, "\n");
    message = lang;
    lok = false;
    grenzenState.zeitGrenze = 2;
    const std::string liste = alleBeschreiben(grafikArt::formel);
    std::size_t gemessen = 0;
    for (std::size_t p = 0; (p = liste.find("Der Inhalt des Polygons P beträgt", p)) != std::string::npos; ++p) ++gemessen;
    EXPECT_EQ(gemessen, 2000u);
    EXPECT_EQ(liste.find(nichtAusgewertet), std::string::npos);
    EXPECT_FALSE(lok);
    EXPECT_TRUE(message == lang);
}

// Listing many distances to a cluster or diameters of a polygon outside a run ends once its own budget
// is spent, inside the walk of one measurement: the measurements before show their value, the rest
// say they were not worked out, and the run's counter and the store are left as they were. A
// description has a budget of its own and measures once.
TEST_F(Grenzen, EineListeVielerAbstaendeUndDurchmesserEndetMitIhremBudget) {
    struct Fall {
        const char* was;
        std::vector<CodeZeile> objekt;  // the measured object and the formula line that measures it
        CodeZeile messung;
        const char* wert;         // what a measured value's sentence says in a listing
        const char* beschrieben;  // and in a description
    };
    const std::vector<Fall> faelle = {
        {"der Abstand eines Punktes zu einem Klumpen von 2000 Punkten",
         mit(zufallsZeilen(1, "2000"), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::punktX, {"A", "50", "50", ""})}),
         z(B::rechneAbstand, {"#1", "A", "K", ""}), "Der Abstand beträgt", "Er beträgt"},
        {"der Durchmesser eines Polygons von 300 Ecken",
         mit(zufallsZeilen(1, "300"), {z(B::polygon, {"P", namensListe("Q0_", 300), "", ""})}),
         z(B::rechneDurchmesser, {"#1", "P", "", ""}), "hat den Durchmesser", "hat den Durchmesser"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        laufen(programm(mit(f.objekt, wiederhole(200, {f.messung, z(B::gibFrei, {"", "#1", "", ""})}))));
        ASSERT_TRUE(lok) << message;
        const Namensbestand vorher = namensbestand();
        std::string eine;
        for (const auto& [name, formel] : formelListe) eine = name;
        // One measurement costs some thousands of units: a budget for about twenty of them.
        grenzenState.arbeit = 17;
        const std::string ganz = zeige(eine);
        EXPECT_NE(ganz.find(f.beschrieben), std::string::npos) << ganz;
        EXPECT_EQ(ganz.find(nichtAusgewertet), std::string::npos) << ganz;
        grenzenState.arbeitsGrenze = 20 * 20000;
        const std::string liste = alleBeschreiben(grafikArt::formel);
        std::size_t gemessen = 0, nicht = 0;
        for (std::size_t p = 0; (p = liste.find(f.wert, p)) != std::string::npos; ++p) ++gemessen;
        for (std::size_t p = 0; (p = liste.find(nichtAusgewertet, p)) != std::string::npos; ++p) ++nicht;
        EXPECT_GE(gemessen, 5u);
        EXPECT_LE(gemessen, 150u);
        EXPECT_EQ(gemessen + nicht, 200u);
        grenzenState.arbeitsGrenze = 10;
        const std::string keine = zeige(eine);
        EXPECT_NE(keine.find(nichtAusgewertet), std::string::npos) << keine;
        EXPECT_EQ(grenzenState.arbeit, 17);
        EXPECT_FALSE(grenzenState.budgetAktiv);
        EXPECT_EQ(namensbestand(), vorher);
    }
}

// Evaluating many questions whether a point lies on a long polygon under one budget outside a run, as a
// dump of every formula's value does, ends once the budget is spent, within the walk of one polygon's
// sides: the questions before have their answer, the rest none, and a description of one says that it
// was not worked out. The run's counter and the store stay as they were.
TEST_F(Grenzen, VieleFragenObEinPunktAufEinemPolygonLiegtEndenMitIhremBudget) {
    laufen(programm(mit(mit(zufallsZeilen(1, "3000"), {z(B::polygon, {"P", namensListe("Q0_", 3000), "", ""}),
                                                       z(B::punktX, {"X", "1000", "1000", ""})}),
                        wiederhole(200, {z(B::rechneIstTeilVon, {"#1", "X", "P", ""}), z(B::gibFrei, {"", "#1", "", ""})}))));
    ASSERT_TRUE(lok) << message;
    const Namensbestand vorher = namensbestand();
    grenzenState.arbeit = 17;
    // One question walks 3000 sides: a budget for about twenty of them.
    grenzenState.arbeitsGrenze = 20 * 3000 * arbeitJeSeitentest;
    std::size_t beantwortet = 0, offen = 0;
    std::string eine;
    {
        EigenesBudget budget;
        for (const auto& [name, f] : formelListe) {
            if (f.art != berechnung::istTeilVon) continue;
            eine = name;
            const auto [ok, wert] = auswertungsErgebnis(f);
            ++(ok ? beantwortet : offen);
            if (ok) {
                EXPECT_EQ(wert, 0) << name;
            }
        }
    }
    EXPECT_GE(beantwortet, 5u);
    EXPECT_LE(beantwortet, 40u);
    EXPECT_EQ(beantwortet + offen, 200u);
    grenzenState.arbeitsGrenze = 10;
    const std::string keine = zeige(eine);
    EXPECT_EQ(keine, eine + " ist die Frage, ob der Punkt X auf P liegt. " + nichtAusgewertet);
    EXPECT_EQ(grenzenState.arbeit, 17);
    EXPECT_FALSE(grenzenState.budgetAktiv);
    EXPECT_EQ(namensbestand(), vorher);
}

// The time bound stops what the units do not see: with the units far from spent, a line whose work
// passes its CPU time is refused with the time's own sentence and leaves the store as it was, outside
// a run and inside one. The question about a loop is asked only where a loop ran.
TEST_F(Grenzen, DieZeitgrenzeHaeltEineZeileAnDieDieEinheitenNichtReichen) {
    const std::vector<CodeZeile> durchmesser =
        mit(zufallsZeilen(1, "5000"),
            {z(B::polygon, {"P", namensListe("Q0_", 5000), "", ""}), z(B::rechneDurchmesser, {"f", "P", "", ""})});
    // The diameter of 5000 corners, some tens of milliseconds of work, as a coordinate.
    const CodeZeile messen = z(B::punktX, {"X", "f", "0", ""});
    const std::string zeit = "Die erlaubte Rechenzeit von 0.005 Sekunden ist ";

    laufen(programm(durchmesser));
    ASSERT_TRUE(lok) << message;
    const Namensbestand vorher = namensbestand();
    grenzenState.zeitGrenze = 0.005;
    messen.codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, zeit + "in dieser Anweisung aufgebraucht.");
    EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze / 10);
    EXPECT_EQ(namensbestand(), vorher);

    // In a run the line is named, and after a loop's pass the sentence asks about the loop. The run halts
    // after building the polygon and goes on with a budget and a clock of its own.
    for (const bool schleife : {false, true}) {
        SCOPED_TRACE(schleife ? "nach einem Durchgang einer Schleife" : "ohne Schleife");
        zw::test::frischerZustand();
        const std::vector<CodeZeile> zeilen =
            mit(mit(durchmesser, {z(B::halt)}),
                mit(schleife ? wiederhole(2, {z(B::leererBefehl)}) : std::vector<CodeZeile>{}, {messen}));
        laufen(programm(zeilen));
        ASSERT_EQ(haltzeile, static_cast<int>(durchmesser.size()) + 1) << message;
        const Namensbestand gebaut = namensbestand();
        grenzenState.zeitGrenze = 0.005;
        programmFortsetzen();
        EXPECT_FALSE(lok);
        const std::string satz = zeit + (schleife ? "aufgebraucht. Ist eine Schleife ohne Ende programmiert?"
                                                  : "in dieser Anweisung aufgebraucht.");
        EXPECT_EQ(message, " Fehler in Zeile " + std::to_string(zeilen.size()) + ":   " + messen.code2Text() + "\n " + satz);
        EXPECT_EQ(namensbestand(), gebaut);
        EXPECT_LT(grenzenState.arbeit, grenzenState.arbeitsGrenze / 10);
    }
}

// The time bound counts the CPU time of a budget and nothing else: a budget that waits on the wall clock
// (a busy machine, a process not run) has spent nothing, whether its clock starts at once or after its
// lead, and work it does counts.
TEST_F(Grenzen, DieZeitgrenzeZaehltNurRechenzeit) {
    for (const Uhrstart start : {Uhrstart::sofort, Uhrstart::nachVorlauf}) {
        SCOPED_TRACE(start == Uhrstart::sofort ? "sofort" : "nach dem Vorlauf");
        grenzenState.zeitGrenze = 0.05;
        arbeitNeuBeginnen(start);
        const BudgetWache wache;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        // A question after the wait reads the clock.
        grenzenState.uhr.bisZumLesen = 1;
        EXPECT_FALSE(arbeitAufgebraucht());
        // Work of more than the bound is seen.
        const std::clock_t bis = std::clock() + static_cast<std::clock_t>(0.08 * CLOCKS_PER_SEC);
        volatile double summe = 0;
        while (std::clock() < bis) summe = summe + 1;
        grenzenState.uhr.bisZumLesen = 1;
        EXPECT_TRUE(arbeitAufgebraucht());
    }
}

// A platform whose beep takes 2 ms of CPU time: describing an unknown name into the log beeps, so a loop of
// such lines does work far beyond the units a line is charged.
class LangsamePlattform : public zw::test::TestPlattform {
public:
    void piep() override {
        const std::clock_t bis = std::clock() + static_cast<std::clock_t>(0.002 * CLOCKS_PER_SEC);
        volatile double summe = 0;
        while (std::clock() < bis) summe = summe + 1;
    }
};

// Work charged far below its cost is stopped by the time bound within a few of its questions, however many
// cheap questions came before it: after 200,000 empty lines, each of which asks the budget in a fraction of
// a microsecond, a loop whose every pass takes 2 ms and is charged as a line stops with the time's sentence
// soon after its bound. A clock read only after as many questions as came fast before (up to 16,384) let it
// run on for half a minute.
TEST_F(Grenzen, ArbeitUnterIhrenKostenEndetBeiDerZeitgrenze) {
    installierePlattform(std::make_shared<LangsamePlattform>());
    grenzenState.zeitGrenze = 0.3;
    const std::vector<CodeZeile> zeilen =
        mit(wiederhole(200000, {z(B::leererBefehl)}), ohneEnde({z(B::insProtokoll, {"", "unbekannt", "", ""})}));
    const std::clock_t anfang = std::clock();
    laufen(programm(zeilen));
    const double sekunden = static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
    EXPECT_FALSE(lok);
    const std::string satz = "Die erlaubte Rechenzeit von 0.3 Sekunden ist aufgebraucht. " + schleifenFrage;
    EXPECT_EQ(message, " Fehler in Zeile " + std::to_string(aktuelleZeilenNr) + ":   " +
                           codeFeld[aktuelleZeilenNr].code2Text() + "\n " + satz);
    // Far below the half minute that 16,384 passes of 2 ms take, and with room for a loaded machine.
    EXPECT_LT(sekunden, 2.0);
    // The store is as the same run leaves it stopped just before the refused line.
    const Namensbestand abgewiesen = namensbestand();
    const long long zeilenZahl = ausgefuehrteZeilen();
    zw::test::frischerZustand();
    installierePlattform(std::make_shared<LangsamePlattform>());
    programState.schrittGrenze = zeilenZahl - 1;
    laufen(programm(zeilen));
    EXPECT_NE(message.find("Zeilen ausgeführt"), std::string::npos) << message;
    EXPECT_EQ(namensbestand(), abgewiesen);
}

// A line's message is read once for what it quotes and for the numbers with a comma it names, however
// many long pieces and such numbers the line holds, and a list's refusals grow in place: each of these
// lines takes a small part of a second where a walk of the message per piece took many seconds.
TEST_F(Grenzen, EineMeldungWirdEinmalGelesen) {
    const std::vector<std::pair<const char*, CodeZeile>> zeilen = {
        {"eine Folge aus 60000 langen Zahlen", z(B::folge, {"F", langeZahlen(60000), "", ""})},
        {"9000 unbekannte Namen mit 50000 Zahlen mit Komma",
         z(B::loeschen, {"", wiederholt("1111111111", 9000, ","), wiederholt("1,1", 25000, " "), wiederholt("1,1", 25000, " ")})},
        {"50000 abgewiesene Umbenennungen", z(B::umbenennen, {wiederholt("W", 50000, ","), wiederholt("X", 50000, ","), "", ""})},
    };
    for (const auto& [was, zeile] : zeilen) {
        SCOPED_TRACE(was);
        zw::test::frischerZustand();
        const std::clock_t anfang = std::clock();
        zeile.codeAusfuehrung();
        const double sekunden = static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
        EXPECT_LT(sekunden, 2.0);
        EXPECT_FALSE(message.empty());
    }
}

// The sentence of a spent budget fits what happened: a line that spends it alone says so, and only a
// run that has gone through a loop is asked whether the loop has no end; the step bound likewise.
TEST_F(Grenzen, DerSatzEinesAufgebrauchtenBudgetsPasstZumLauf) {
    const std::string budget = "Das Arbeitsbudget von 20000 Schritten (angelegte, gelöschte und durchlaufene Objekte) ist ";
    const std::string frage = "Ist eine Schleife ohne Ende programmiert?";
    const CodeZeile viele = z(B::zufallspunkte, {"P", "5000", "", ""});
    struct Fall {
        const char* was;
        std::vector<CodeZeile> zeilen;
        long long schritte;  // the step bound
        std::string satz;    // the end of the message
    };
    const std::vector<Fall> faelle = {
        {"eine Zeile ohne Schleife", {z(B::punktX, {"A", "0", "0", ""}), viele}, 10000000,
         budget + "in dieser Anweisung aufgebraucht."},
        {"eine Zeile im ersten Durchgang einer Schleife", wiederhole(3, {viele}), 10000000,
         budget + "in dieser Anweisung aufgebraucht."},
        {"eine Zeile nach einem Durchgang einer Schleife",
         wiederhole(100000, {z(B::punktX, {"#p", "1", "2", ""}), z(B::gibFrei, {"", "#p", "", ""})}), 10000000,
         budget + "aufgebraucht. " + frage},
        {"die Schrittgrenze ohne Schleife", {z(B::leererBefehl), z(B::leererBefehl), z(B::leererBefehl)}, 2,
         "Es wurden mehr als 2 Zeilen ausgeführt."},
        {"die Schrittgrenze in einer Schleife", wiederhole(1000, {z(B::leererBefehl)}), 20,
         "Es wurden mehr als 20 Zeilen ausgeführt. " + frage},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        grenzenState.arbeitsGrenze = 20000;
        programState.schrittGrenze = f.schritte;
        laufen(programm(f.zeilen));
        EXPECT_FALSE(lok);
        ASSERT_GE(message.size(), f.satz.size()) << message;
        EXPECT_EQ(message.substr(message.size() - f.satz.size()), f.satz) << message;
    }
    // A line executed by itself has only itself to name.
    zw::test::frischerZustand();
    grenzenState.arbeitsGrenze = 20000;
    viele.codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, budget + "in dieser Anweisung aufgebraucht.");
    EXPECT_FALSE(istPunkt("P1"));
}

// Texts that share one hash of the standard library. libstdc++ hashes a text of n bytes word by word
// (eight bytes, little-endian): h = seed ^ n·m, and for each word w, h = m·(h ^ d(w)) with the mix
// d(w) = m·s(m·w), s(v) = v ^ (v >> 47); then the rest of the bytes and a final mix. A multiplication by
// the odd m carries a difference in the top bit alone through unchanged, and so does the xor: two words
// whose mixes differ in the top bit alone leave h differing there, and a second such word takes the
// difference out again. So every text of k such words with an even number of the second kind has one
// hash: 2^(k-1) texts. A pair of such words of letters and digits is found by trying words.
namespace bibliothekshash {

constexpr std::uint64_t m = 0xc6a4a7935bd1e995ULL;
constexpr std::uint64_t saat = 0xc70f6907ULL;
std::uint64_t s(std::uint64_t v) { return v ^ (v >> 47); }

std::uint64_t wortAus(const char* p, std::size_t n) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return w;
}

std::uint64_t hash(std::string_view t) {
    std::uint64_t h = saat ^ (t.size() * m);
    const std::size_t ganze = t.size() / 8 * 8;
    for (std::size_t i = 0; i < ganze; i += 8) h = (h ^ (s(wortAus(t.data() + i, 8) * m) * m)) * m;
    if (t.size() % 8 != 0) h = (h ^ wortAus(t.data() + ganze, t.size() % 8)) * m;
    return s(s(h) * m);
}

// Whether eight bytes are letters and digits: of ASCII, or of the Latin letters from U+00C0 to U+024F
// in their two bytes of UTF-8, each whole within the eight.
bool buchstaben(const std::string& w) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto c = static_cast<unsigned char>(w[i]);
        if (c < 0x80) {
            if (!std::isalnum(c)) return false;
            continue;
        }
        if (i + 1 >= w.size() || c < 0xC3 || c > 0xC9) return false;
        const auto f = static_cast<unsigned char>(w[++i]);
        const unsigned zeichen = ((c & 0x1Fu) << 6) | (f & 0x3Fu);
        if ((f & 0xC0) != 0x80 || zeichen >= 0x250 || zeichen == 0xD7 || zeichen == 0xF7) return false;
    }
    return true;
}

// Two words of such letters whose mixes differ in the top bit alone: m·w' = m·w ^ 2^63 ^ 2^16, so
// w' − w is 2^63 plus or minus 2^16·m⁻¹. The top byte of one of them has its top bit set, so no two
// words of ASCII alone make a pair; with letters of two bytes one in a few thousand words does.
std::pair<std::string, std::string> wortpaar() {
    const std::string ascii = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::uint64_t minv = m;  // the inverse of m modulo 2^64, by Newton's steps
    for (int i = 0; i < 6; ++i) minv *= 2 - m * minv;
    std::mt19937_64 zufall(65);
    while (true) {
        std::string w;
        while (w.size() < 8) {
            if (w.size() <= 6 && zufall() % 2 == 0) {
                const auto zeichen = static_cast<unsigned>(0xC0 + zufall() % (0x250 - 0xC0));
                w += static_cast<char>(0xC0 | (zeichen >> 6));
                w += static_cast<char>(0x80 | (zeichen & 0x3F));
            } else {
                w += ascii[zufall() % ascii.size()];
            }
        }
        if (!buchstaben(w)) continue;
        const std::uint64_t partner = ((wortAus(w.data(), 8) * m) ^ 0x8000000000010000ULL) * minv;
        std::string v(8, ' ');
        for (int i = 0; i < 8; ++i) v[i] = static_cast<char>((partner >> (8 * i)) & 0xff);
        if (buchstaben(v)) return {w, v};
    }
}

// 2^(woerter-1) distinct texts of woerter words that share one hash.
std::vector<std::string> gleicheHashes(int woerter) {
    const auto [w0, w1] = wortpaar();
    std::vector<std::string> texte;
    for (std::uint32_t k = 0; k < (1u << woerter); ++k) {
        if (std::popcount(k) % 2 != 0) continue;
        std::string t;
        for (int i = 0; i < woerter; ++i) t += (k >> i) & 1 ? w1 : w0;
        texte.push_back(std::move(t));
    }
    return texte;
}

}  // namespace bibliothekshash

// A line whose long texts share one hash of the standard library takes the time of one whose texts do
// not: the sets that gather its long pieces to cut them in its message are keyed by the process's secret
// hash. The line ends with its own sentence, the first piece quoted by its beginning, and leaves the
// store as it was.
TEST_F(Grenzen, TexteMitEinemHashDerBibliothekFlutenKeineMenge) {
    const std::vector<std::string> gleich = bibliothekshash::gleicheHashes(17);
    // The texts do share the library's hash: 65536 of 136 bytes, each longer than a quote.
    ASSERT_EQ(gleich.size(), 65536u);
    for (const std::string& t : gleich) ASSERT_GT(zeichenAnzahl(t), zitatLaenge);
    if (std::hash<std::string_view>{}(gleich.front()) != bibliothekshash::hash(gleich.front()))
        GTEST_SKIP() << "Die Bibliothek hasht Texte anders.";
    for (const std::string& t : {gleich[1], gleich[777], gleich.back()})
        ASSERT_EQ(std::hash<std::string_view>{}(t), std::hash<std::string_view>{}(gleich.front()));
    // As many texts of the same length and letters that do not: the first word of each made anew.
    std::vector<std::string> verschieden;
    std::mt19937 zufall(7);
    for (std::string t : gleich) {
        for (int k = 0; k < 8; ++k) t[k] = static_cast<char>('a' + zufall() % 26);
        verschieden.push_back(t);
    }
    auto liste = [](const std::vector<std::string>& texte) {
        std::string l;
        for (const std::string& t : texte) l += (l.empty() ? "" : ",") + t;
        return l;
    };
    auto sekunden = [&](const std::vector<std::string>& texte) {
        zw::test::frischerZustand();
        const Namensbestand vorher = namensbestand();
        const CodeZeile zeile = z(B::folge, {"F", liste(texte), "", ""});
        const std::clock_t anfang = std::clock();
        zeile.codeAusfuehrung();
        const double dauer = static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, "In der Zahlenliste von F ist " + zitat(texte.front()) + " keine Zahl.");
        EXPECT_EQ(namensbestand(), vorher);
        return dauer;
    };
    const double gewoehnlich = sekunden(verschieden);
    const double geflutet = sekunden(gleich);
    EXPECT_LT(geflutet, 4 * gewoehnlich + 0.25) << "gewöhnlich " << gewoehnlich << " s";
}

}  // namespace
