// Generators and cluster commands that keep the name they are given: run again, they replace what they
// made under it, so that a loop can repeat them; an object of another kind under the name stays and the
// line is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "folgenfiguren.h"
#include "generators/spur.h"
#include "support/abweisung.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Zeilen = std::vector<CodeZeile>;

// The setting every program starts from: the triangle T of A, B, C, the sequence a and the point Z.
const Zeilen grundlage{
    CodeZeile(Befehl::punktX, {"A", "0", "0", ""}, {0, 0, 0}),
    CodeZeile(Befehl::punktX, {"B", "4", "0", ""}, {0, 0, 0}),
    CodeZeile(Befehl::punktX, {"C", "0", "3", ""}, {0, 0, 0}),
    CodeZeile(Befehl::dreieck, {"T", "A,B,C", "", ""}, {0, 0, 0}),
    CodeZeile(Befehl::folge, {"a", "1,2,3", "", ""}, {0, 0, 0}),
    CodeZeile(Befehl::punktX, {"Z", "1", "1", ""}, {0, 0, 0}),
};

// The setting, then the lines twice in a repeat loop.
void zweimal(const Zeilen& zeilen) {
    int nr = 1;
    for (const CodeZeile& g : grundlage) zeileErsetzen(nr++, g);
    zeile(nr++, Befehl::wiederholStart, {"", "2", "", ""});
    for (const CodeZeile& z : zeilen) zeileErsetzen(nr++, z);
    zeile(nr++, Befehl::wiederholEnde);
    aktualisiereZeilennummer();
    starte();
}

TEST_F(ZwTest, LinesThatKeepTheirNameRunTwiceInALoop) {
    struct Fall {
        const char* was;
        Zeilen zeilen;
        std::function<void()> pruefe;
    };
    const Fall faelle[] = {
        {"points of a figure",
         {CodeZeile(Befehl::bildePDekompKlumpen, {"K", "T", "", ""}, {0, 0, 0})},
         [] {
             EXPECT_EQ(zellen("K"), (std::set<std::string>{"A", "B", "C"}));
         }},
        {"sides of a figure",
         {CodeZeile(Befehl::bildeSDekompKlumpen, {"K", "T", "", ""}, {0, 0, 0})},
         [] {
             // The second run's sides have recommended names; the cluster holds those.
             EXPECT_EQ(streckenListe.size(), 6u);
             EXPECT_EQ(zellen("K").size(), 3u);
             EXPECT_EQ(zellen("K").count("A_B"), 0u);
         }},
        {"point series",
         {CodeZeile(Befehl::punktserie, {"K", "a", "2", "P"}, {0, 0, 0})},
         [] {
             EXPECT_EQ(zellen("K"), (std::set<std::string>{"P3", "P4", "P5"}));
         }},
        {"ring of circles",
         {CodeZeile(Befehl::kreiseSerieKlumpen, {"K", "3", "1", "Z"}, {0, 0, 0})},
         [] {
             EXPECT_EQ(zellen("K").size(), 5u);
             EXPECT_EQ(zellen("K").count("k0"), 0u);
         }},
        {"polygon from two sequences",
         {CodeZeile(Befehl::polyAusFolge, {"p", "a", "a", ""}, {0, 0, 0})},
         [] {
             EXPECT_EQ(polygonListe.size(), 1u);
             EXPECT_EQ(ecken("p"), (std::vector<std::string>{"pP_0", "pP_1", "pP_2"}));
             EXPECT_EQ(lagen(ecken("p")), (std::vector<Lage>{{1, 1}, {2, 2}, {3, 3}}));
             EXPECT_FALSE(istPunkt("pP_3"));
         }},
        // A pie's cluster must be a new name, so the loop deletes it; its circle and spokes are replaced.
        {"pie chart",
         {CodeZeile(Befehl::torte, {"t", "a", "1", "Z"}, {0, 0, 0}),
          CodeZeile(Befehl::loeschen, {"", "t", "", ""}, {0, 0, 0})},
         [] {
             EXPECT_EQ(kreisListe.size(), 1u);
             EXPECT_EQ(polygonListe.size(), 1u);
             EXPECT_TRUE(istKreis("tk") && istPolygon("tpoly"));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        zweimal(f.zeilen);
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
        // The cluster commands keep theirs as K.
        if (!f.zeilen[0].ist(Befehl::polyAusFolge) && !f.zeilen[0].ist(Befehl::torte)) {
            EXPECT_TRUE(istKlumpen("K"));
            EXPECT_EQ(klumpenListe.size(), 1u) << "no second cluster beside K";
        }
        f.pruefe();
    }
}

// The trace cluster, gathered twice under one name, holds the second gathering.
TEST_F(ZwTest, TraceClusterGatheredAgainReplacesItself) {
    spurpunktVektoren = {GVektor(1.0, 1.0), GVektor(2.0, 1.0)};
    bildeSpurklumpen("K", "Q");
    bildeSpurklumpen("K", "Q");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.size(), 1u);
    EXPECT_EQ(zellen("K"), std::set<std::string>(spurpunktNamen.begin(), spurpunktNamen.end()));
    EXPECT_EQ(zellen("K").count("Q1"), 0u);
}

// The circle and polygon of a pie chart, the circles of a circle series: an object of the same kind under
// the name is replaced, once the cluster itself is gone.
TEST_F(ZwTest, ChartAndSeriesReplaceTheirCircles) {
    punkt("W", 0, 0);
    folge("a", {1, 2, 3});
    genTorte("t", "a", "1", "W");
    genKreisserie("C", "a", "0", "0.5");
    ASSERT_TRUE(lok) << message;
    loesche("t,C");
    genTorte("t", "a", "2", "W");
    genKreisserie("C", "a", "0", "0");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(kreisListe.at("tk").radius, 2);
    EXPECT_EQ(zellen("t"), (std::set<std::string>{"tk", "tpoly"}));
    EXPECT_EQ(kreisListe.at("Ck2").radius, 0);
    EXPECT_EQ(zellen("C"), (std::set<std::string>{"Ck0", "Ck1", "Ck2"}));
}

// A name held by an object of another kind is refused, and the line makes nothing.
TEST_F(ZwTest, NamesOfAnotherKindAreRefused) {
    punkt("A", 0, 0);
    punkt("B", 4, 0);
    punkt("C", 0, 3);
    dreieck("T", "A", "B", "C");
    folge("a", {1, 2, 3});
    gerade("pP_1", 1, 0, 9);
    gerade("tk", 0, 1, 5);
    spurpunktVektoren = {GVektor(1.0, 1.0)};
    const auto vorher = bestand();
    auto fremd = [](const std::string& n, const std::string& art, const std::string& neu) {
        return "Der Name " + n + " gehört schon zu einem Objekt der Art " + art + "; er kann kein Objekt der Art " +
               neu + " bezeichnen.";
    };
    erwarteAbweisungen({
        {[] { bildePDekompKlumpen("A", "T"); }, fremd("A", "Punkt", "Klumpen")},
        {[] { bildeSDekompKlumpen("T", "T"); }, fremd("T", "Dreieck", "Klumpen")},
        {[] { bildeSpurklumpen("B", ""); }, fremd("B", "Punkt", "Klumpen")},
        {[] { genPunktserie("a", "1", "2", "P"); }, fremd("a", "Zahlfolge", "Klumpen")},
        {[] { genKreiseSerieKlumpen("C", "T", "3", "1"); }, fremd("T", "Dreieck", "Klumpen")},
        {[] { genPolyAusFolge("a", "a", "a"); }, fremd("a", "Zahlfolge", "Polygon")},
        {[] { genPolyAusFolge("p", "a", "a"); }, fremd("pP_1", "Gerade", "Punkt")},
        {[] { genTorte("t", "a", "1", "A"); }, fremd("tk", "Gerade", "Kreis")},
    });
    EXPECT_EQ(bestand(), vorher);
    // A cluster never takes the name of the cluster it is gathered from.
    klumpen("K", {"A", "B"});
    erwarteAbweisungen({
        {[] { bildePDekompKlumpen("K", "K"); },
         "Der Klumpen kann nicht K heißen, denn so heißt das Objekt, aus dem er gebildet wird."},
    });
    EXPECT_EQ(zellen("K"), (std::set<std::string>{"A", "B"}));
}

}  // namespace
