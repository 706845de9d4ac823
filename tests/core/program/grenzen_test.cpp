// The bounds of a run: work, objects, bytes of the store, names and texts of lines. Hostile programs
// are refused with a German sentence and leave the store as it was before the refused line; the
// largest ordinary cases still run under the default bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

using B = Befehl;

class Grenzen : public ZwTest {};

// What a run leaves behind: its names with their kinds and the estimated size of the store.
struct Bestand {
    std::map<std::string, grafikArt> namen;
    std::size_t bytes = 0;
    bool operator==(const Bestand&) const = default;
};

Bestand bestand() { return {zw::index, speicherSchaetzung()}; }

// Runs the program list with the seeded random source.
void laufen(const std::vector<CodeZeile>& programm) {
    codeFeld = programm;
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

const std::string langerName(300, 'N');

// "1+1+...+1" with n ones: 2n - 1 characters.
std::string summe(int n) {
    std::string s = "1";
    for (int i = 1; i < n; ++i) s += "+1";
    return s;
}

// The clusters K of all points and the translation v by (1, 1).
const std::vector<CodeZeile> klumpenUndVerschiebung = {
    z(B::punkteKlumpen, {"K", "", "", ""}), z(B::punktX, {"U", "0", "0", ""}), z(B::punktX, {"V", "1", "1", ""}),
    z(B::verschiebung, {"v", "U", "V", ""})};

TEST_F(Grenzen, FeindlicheProgrammeWerdenAbgewiesenOhneDieAbgewieseneZeile) {
    struct Fall {
        const char* was;
        std::vector<CodeZeile> zeilen;
        std::function<void()> grenzen;  // the bounds scaled down to the size of the test
        const char* satz;               // a part of the refusal
    };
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
        {"ein überlanger Bildname für einen Klumpen",
         mit(mit(zufallsZeilen(1, "100"), klumpenUndVerschiebung), {z(B::abbilden, {langerName, "K", "v", ""})}),
         [] {},
         "ein Name hat höchstens 200 Zeichen."},
        {"Bildnamen, die mit der Vorsilbe zu lang würden",
         mit(mit({z(B::punktX, {std::string(150, 'P'), "0", "0", ""}), z(B::punktX, {"W", "0", "2", ""})},
                 klumpenUndVerschiebung),
             {z(B::abbilden, {std::string(60, 'B'), "K", "v", ""})}),
         [] {},
         "ein Name hat höchstens 200 Zeichen."},
        {"eine Zahl mit überlangem Namen",
         {z(B::zahlOderFunktion, {langerName, "2", "", ""})},
         [] {},
         "ein Name hat höchstens 200 Zeichen."},
        {"ein Klumpen aller Punkte in jedem Durchgang, sein Name wieder frei",
         mit(zufallsZeilen(2, "2000"),
             {z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::punkteKlumpen, {"#k", "", "", ""}),
              z(B::gibFrei, {"", "#k", "", ""}), z(B::wiederholEnde)}),
         [] {
             grenzenState.speicherGrenze = std::size_t{4} << 20;
             grenzenState.messAbstand = std::size_t{256} << 10;
         },
         "MB Speicher"},
        {"das Protokoll eines großen Klumpens in jedem Durchgang",
         mit(zufallsZeilen(1, "2000"),
             {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::wiederholStart, {"", "1000000000", "", ""}),
              z(B::insProtokoll, {"", "K", "", ""}), z(B::wiederholEnde)}),
         [] {
             grenzenState.speicherGrenze = std::size_t{4} << 20;
             grenzenState.messAbstand = std::size_t{256} << 10;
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
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        f.grenzen();
        const std::vector<CodeZeile> p = programm(f.zeilen);
        laufen(p);
        EXPECT_FALSE(lok);
        EXPECT_NE(message.find(f.satz), std::string::npos) << message;
        EXPECT_LE(grenzenState.arbeit, grenzenState.arbeitsGrenze + 100000);
        const Bestand abgewiesen = bestand();
        const long long zeilen = programState.ausgefuehrteZeilen;
        ASSERT_GE(zeilen, 1);

        // The same run stopped just before the refused line leaves the same store.
        zw::test::frischerZustand();
        f.grenzen();
        programState.schrittGrenze = zeilen - 1;
        laufen(p);
        EXPECT_NE(message.find("Zeilen ausgeführt"), std::string::npos) << message;
        EXPECT_EQ(bestand(), abgewiesen);
    }
}

// The largest ordinary cases run under the default bounds.
TEST_F(Grenzen, DieGroesstenGewoehnlichenFaelleLaufen) {
    struct Fall {
        const char* was;
        std::vector<CodeZeile> zeilen;
        std::function<void()> pruefe;
    };
    const std::vector<Fall> faelle = {
        {"eine Spur mit 100000 Positionen",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::punktX, {"S", "1", "1", ""}), z(B::mittelPunkt, {"M", "", "A", "S"}),
          z(B::spur, {"100000", "S", "s", "M"})},
         [] { EXPECT_EQ(spurpunktVektoren.size(), 100000u); }},
        {"die Hülle von 100000 Punkten",
         mit(zufallsZeilen(10), {z(B::punkteKlumpen, {"K", "", "", ""}), z(B::einhuellen, {"H", "K", "", ""})}),
         [] { EXPECT_TRUE(istPolygon("H")); }},
        {"die größte Zeile eines Generators und ihr Bild",
         mit(mit(zufallsZeilen(1), klumpenUndVerschiebung), {z(B::abbilden, {"B", "K", "v", ""})}),
         [] { EXPECT_EQ(klumpenListe.at("B").zelle.size(), 10000u); }},
        {"ein Name von 200 Zeichen",
         {z(B::punktX, {std::string(200, 'N'), "1", "2", ""})},
         [] { EXPECT_TRUE(istPunkt(std::string(200, 'N'))); }},
        {"eine Formel von 100000 Zeichen",
         {z(B::zahlOderFunktion, {"f", summe(50000), "", ""}, {0, 0, 1}), z(B::punktX, {"A", "f", "0", ""})},
         [] { EXPECT_DOUBLE_EQ(punktListe.at("A").x, 50000); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        laufen(programm(f.zeilen));
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
        f.pruefe();
    }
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
