// The work done inside one line: a line whose result count is known is refused before it makes
// anything when it would pass the store's bounds, a line that walks what a user controls stops once its
// budget is spent, and an operation that reads back what it registered fails with a sentence where the
// store turned an object away. Each refusal names its line and leaves the store as it was before it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

using B = Befehl;

class Zeilenarbeit : public ZwTest {};

CodeZeile z(Befehl code, std::array<std::string, 4> ziel = {"", "", "", ""}, std::array<double, 3> nummer = {0, 0, 0}) {
    return CodeZeile(code, std::move(ziel), nummer);
}

// Lines from line 1 on; the rest of the list stays end lines.
std::vector<CodeZeile> programm(const std::vector<CodeZeile>& zeilen) {
    std::vector<CodeZeile> p(programmZeilen, endZeile());
    for (std::size_t i = 0; i < zeilen.size(); ++i) p[i + 1] = zeilen[i];
    return p;
}

std::vector<CodeZeile> mit(std::vector<CodeZeile> a, const std::vector<CodeZeile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void laufen(const std::vector<CodeZeile>& zeilen) {
    listeEinsetzen(programm(zeilen));
    zufallSaat(7);
    programmStarten();
}

// What the store holds: every name with its kind, and the cells, corners and members it keeps.
struct Bestand {
    std::map<std::string, grafikArt> namen;
    std::map<std::string, std::size_t> laengen;
    bool operator==(const Bestand&) const = default;
};

// The names of a failed comparison, the first ones at least.
void PrintTo(const Bestand& b, std::ostream* os) {
    *os << b.namen.size() << " Namen:";
    int n = 0;
    for (const auto& [name, art] : b.namen)
        if (++n <= 30) *os << " " << name;
}

Bestand bestand() {
    Bestand b{zw::index, {}};
    for (const auto& [n, k] : klumpenListe) b.laengen[n] = k.zelle.size();
    for (const auto& [n, p] : polygonListe) b.laengen[n] = p.ecken.size();
    for (const auto& [n, f] : zahlfolgenListe) b.laengen[n] = f.glieder.size();
    return b;
}

// n random points P1 ... and the cluster K of all points.
std::vector<CodeZeile> punkteUndKlumpen(int n) {
    return {z(B::zufallspunkte, {"P", std::to_string(n), "", ""}), z(B::punkteKlumpen, {"K", "", "", ""})};
}

// "v,w,v,w,..." with n members.
std::string wechsel(int n, const char* v = "0", const char* w = "1") {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + (i % 2 ? w : v);
    return s;
}

// Two zigzags of n corners each, the second half a step to the right: every side of one crosses two
// sides of the other.
std::vector<CodeZeile> zickzacks(int n) {
    return {z(B::folge, {"F", wechsel(n), "", ""}), z(B::punktX, {"A", "0", "0", ""}),
            z(B::punktX, {"C", "0.5", "0", ""}), z(B::fieberkurve, {"Z", "F", "A", std::to_string(n)}),
            z(B::fieberkurve, {"W", "F", "C", std::to_string(n)})};
}

// The clusters K0 ... Kn, each with a line of its own, and K_i also holding K_i-1 and K_i-2: the
// members of Kn are shared by many ways through the nesting.
std::vector<CodeZeile> verschachtelt(int n) {
    std::vector<CodeZeile> zeilen;
    for (int i = 0; i <= n; ++i) {
        const std::string g = "l" + std::to_string(i);
        zeilen.push_back(z(B::geradeDurchGleichung, {g, "1", std::to_string(i + 1), "0"}));
        std::string zellen = g;
        if (i >= 1) zellen += ",K" + std::to_string(i - 1);
        if (i >= 2) zellen += ",K" + std::to_string(i - 2);
        zeilen.push_back(z(B::klumpen, {"K" + std::to_string(i), zellen, "", ""}));
    }
    return zeilen;
}

const std::string fern = "17" + std::string(307, '0');

// "x+x+...+x" with n terms: every evaluation walks its 2n - 1 tokens.
std::string teuer(int n) {
    std::string s = "x";
    for (int i = 1; i < n; ++i) s += "+x";
    return s;
}

// A hostile line is the last line of its program: it is refused with its reason, the error names it,
// the run spends no more than a line's worth beyond its budget, and the store is as the same run stopped
// just before that line leaves it.
TEST_F(Zeilenarbeit, FeindlicheZeilenWerdenMitIhremGrundAbgewiesen) {
    struct Fall {
        const char* was;
        std::vector<CodeZeile> zeilen;
        std::function<void()> grenzen;  // the bounds scaled down to the size of the test
        const char* satz;               // a part of the refusal
        // The line stops inside its loop, after it has made objects: they go with the line when the
        // run takes a refused line back.
        bool innen = false;
    };
    // The units a run of the lines spends (the store's growth with them), and so many more: a budget
    // that the lines fit and the refused line after them does not.
    const auto danach = [](const std::vector<CodeZeile>& zeilen, long long mehr) {
        zw::test::frischerZustand();
        laufen(zeilen);
        const long long grenze = grenzenState.arbeit + mehr;
        zw::test::frischerZustand();
        return grenze;
    };
    const long long kreisBudget = danach(punkteUndKlumpen(2000), 1000 * arbeitJeObjekt);
    const long long zickzackBudget = danach(zickzacks(300), 2000);
    const long long zickzackKlumpenBudget = danach(mit(zickzacks(300), {z(B::klumpen, {"KZ", "Z", "", ""})}), 2000);
    const std::vector<Fall> faelle = {
        {"die Berührkreise an einem Punkt am Rand der Zahlen",
         {z(B::geradeDurchGleichung, {"g", "0", "1", "0"}), z(B::geradeDurchGleichung, {"h", "1", "1", "0"}),
          z(B::punktX, {"P", fern, fern, ""}), z(B::kreiseDurchPunktAnZweiGeraden, {"k", "P", "g", "h"})},
         [] {},
         "berühren, konnten nicht konstruiert werden."},
        {"Kreise um jeden Punkt eines Klumpens durch jeden",
         mit(punkteUndKlumpen(60), {z(B::kreisDurch1, {"c", "K", "K", ""})}),
         [] { grenzenState.objektGrenze = 3000; },
         "Diese Zeile ergäbe 3600 Objekte mehr"},
        {"Strecken mit langen Namen von jedem Punkt zu jedem",
         mit(punkteUndKlumpen(60), {z(B::strecke, {std::string(150, 's'), "K", "K", ""})}),
         [] { grenzenState.speicherGrenze = std::size_t{2} << 20; },
         "MB Speicher"},
        {"die Lotfußpunkte eines Punktklumpens auf einem Geradenklumpen",
         mit(punkteUndKlumpen(60),
             {z(B::geradeDurch2Punkte, {"g", "", "P1", "P2"}), z(B::geradeDurch2Punkte, {"h", "", "P3", "P4"}),
              z(B::geradenKlumpen, {"G", "", "", ""}), z(B::lotFusspunkt, {"F", "", "K", "G"})}),
         [] { grenzenState.objektGrenze = 150; },
         "Diese Zeile ergäbe 120 Objekte mehr"},
        {"Kreise mit jedem Radius einer Folge um jeden Punkt",
         mit(punkteUndKlumpen(60), {z(B::arithFolge, {"R", "100", "1", "1"}), z(B::kreis, {"c", "K", "R", ""})}),
         [] { grenzenState.objektGrenze = 3000; },
         "Diese Zeile ergäbe 6000 Objekte mehr"},
        {"die Teilung jedes Kreises eines Klumpens",
         mit(punkteUndKlumpen(20), {z(B::kreis, {"k", "K", "1", ""}), z(B::kreiseKlumpen, {"KK", "", "", ""}),
                                    z(B::distanzPunkte, {"T", "500", "KK", ""})}),
         [] { grenzenState.objektGrenze = 5000; },
         "Diese Zeile ergäbe 10020 Objekte mehr"},
        {"Kreise um jeden Punkt, bis das Budget aufgebraucht ist",
         mit(punkteUndKlumpen(2000), {z(B::kreisDurch1, {"c", "K", "P1", ""})}),
         // The 2000 points and their cluster fit, their 2000 circles do not.
         [&] { grenzenState.arbeitsGrenze = kreisBudget; },
         "Arbeitsbudget von", true},
        {"das Bild eines Klumpens von Polygonen",
         mit(zickzacks(300), {z(B::polygoneKlumpen, {"KP", "", "", ""}), z(B::punktX, {"U", "0", "0", ""}),
                              z(B::punktX, {"V", "1", "1", ""}), z(B::verschiebung, {"v", "U", "V", ""}),
                              z(B::abbilden, {"B", "KP", "v", ""})}),
         [] { grenzenState.objektGrenze = 1000; },
         "Diese Zeile ergäbe 603 Objekte mehr"},
        // Crossed on coordinates and only where their boxes meet, the pairs of sides cost a unit each, less
        // than a tenth of what a side made per pair cost; a budget that draws each curve but not their
        // crossing still stops the crossing within it.
        {"die Schnitte zweier Zickzacks",
         mit(zickzacks(300), {z(B::schnittpunkte, {"S", "", "Z", "W"})}),
         [&] { grenzenState.arbeitsGrenze = zickzackBudget; },
         "Arbeitsbudget von", true},
        {"die Schnitte zweier Zickzacks an der Grenze der Bytes",
         mit(zickzacks(300), {z(B::schnittpunkte, {std::string(190, 'S'), "", "Z", "W"})}),
         [] { grenzenState.speicherGrenze = std::size_t{512} << 10; },
         "MB Speicher", true},
        {"ein Klumpen eines Zickzacks mit dem anderen geschnitten",
         mit(zickzacks(300), {z(B::klumpen, {"KZ", "Z", "", ""}), z(B::schnittpunkte, {"S", "", "KZ", "W"})}),
         [&] { grenzenState.arbeitsGrenze = zickzackKlumpenBudget; },
         "Arbeitsbudget von", true},
        {"das Bild einer Folge unter einer teuren Formel",
         {z(B::arithFolge, {"s", "5000", "1", "1"}), z(B::zahlOderFunktion, {"x", "1", "", ""}),
          z(B::zahlOderFunktion, {"h", teuer(400), "", ""}, {0, 0, 1}), z(B::bildfolge, {"t", "s", "h", ""})},
         [] { grenzenState.arbeitsGrenze = 200000; },
         "Arbeitsbudget von 200000 Schritten"},
        {"ein Glied des Bildes einer Folge jenseits der endlichen Zahlen",
         {z(B::folge, {"s", "2,1e200,3", "", ""}), z(B::zahlOderFunktion, {"x", "1", "", ""}),
          z(B::zahlOderFunktion, {"h", "x*x", "", ""}, {0, 0, 1}), z(B::bildfolge, {"t", "s", "h", ""})},
         [] {},
         "Die Folge t wurde nicht eingetragen: ihr 2. Glied wäre keine endliche Zahl."},
        {"das Verzahnen zweier langer Folgen",
         {z(B::arithFolge, {"a", "600000", "1", "1"}), z(B::arithFolge, {"b", "600000", "1", "1"}),
          z(B::riffle, {"r", "a", "b", ""})},
         [] {},
         "Die Folge r hätte 1200000 Glieder; höchstens 1000000 Glieder sind möglich."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        f.grenzen();
        laufen(f.zeilen);
        EXPECT_FALSE(lok);
        EXPECT_NE(message.find(f.satz), std::string::npos) << message;
        EXPECT_NE(message.find("Fehler in Zeile " + std::to_string(f.zeilen.size()) + ":"), std::string::npos)
            << message;
        EXPECT_LE(grenzenState.arbeit, grenzenState.arbeitsGrenze + 100000);
        const Bestand abgewiesen = bestand();
        const long long zeilen = ausgefuehrteZeilen();

        zw::test::frischerZustand();
        f.grenzen();
        programState.schrittGrenze = zeilen - 1;
        laufen(f.zeilen);
        EXPECT_NE(message.find("Zeilen ausgeführt"), std::string::npos) << message;
        if (!f.innen) {
            EXPECT_EQ(bestand(), abgewiesen);
        }
    }
}

// What a user controls but the bounds allow runs to its end under the default bounds: a long list of
// names added to a large cluster copies the cluster once, and a walk through clusters that share their
// members, many levels deep, takes each member once.
TEST_F(Zeilenarbeit, GrosseAberSinnvolleZeilenLaufen) {
    std::string namen = "QQ";
    for (int i = 1; i < 20000; ++i) namen += ",QQ";
    laufen({z(B::zufallspunkte, {"P", "10000", "", ""}), z(B::punkteKlumpen, {"K", "", "", ""}),
            z(B::punktX, {"QQ", "0", "0", ""}), z(B::bereichern, {"K", namen, "", ""})});
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("K").zelle.size(), 10001u);

    zw::test::frischerZustand();
    laufen(mit(verschachtelt(40), {z(B::geradeDurchGleichung, {"g", "0", "1", "1"}),
                                   z(B::schnittpunkte, {"S", "", "K40", "g"})}));
    EXPECT_TRUE(lok) << message;
    // Each of the 41 lines crosses g once, whatever number of ways leads to it.
    EXPECT_EQ(punktListe.size(), 41u);
}

// Describing the top of a formula chain deeper than the evaluator goes into the log: the logged
// description says why the value cannot be found, and the run goes on.
TEST_F(Zeilenarbeit, DasProtokollEinerZuTiefenFormelNenntDenGrund) {
    z(B::zahlOderFunktion, {"f0", "1", "", ""}).codeAusfuehrung();
    for (int i = 1; i < 10000; ++i)
        z(B::zahlOderFunktion, {"f" + std::to_string(i), "f" + std::to_string(i - 1) + "+1", "", ""}, {0, 0, 1})
            .codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
    z(B::insProtokoll, {"", "f9999", "", ""}).codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    const std::string eintrag = protokoll.text().substr(protokoll.text().rfind('\n') + 1);
    EXPECT_EQ(eintrag.find("f9999 ist die Formel f9998+1; ihr Wert lässt sich nicht ermitteln. Die Formel f"), 0u)
        << eintrag;
    EXPECT_NE(eintrag.find(" ist zu tief verschachtelt."), std::string::npos) << eintrag;
    z(B::insProtokoll, {"", "f100", "", ""}).codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(protokoll.text().substr(protokoll.text().rfind('\n') + 1), "f100 ist die Formel f99+1 mit dem Wert 101.00.");
}

}  // namespace
