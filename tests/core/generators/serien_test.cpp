// Point and circle series from sequences and numbers, and the test of coordinate texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "folgenfiguren.h"
#include "support/abweisung.h"

using namespace zw;
using namespace zw::test;

namespace {

class Serien : public ZwTest {};

// Member i of the x values goes with member i of the y values, and a plain number goes with every
// member. The shorter sequence sets the length: a with lang gives three points, not five. Two
// numbers give a single point, such as (8, 4) for 2*n and n with n = 4.
TEST_F(Serien, PointSeriesPairsTheMembersByIndex) {
    struct Fall {
        std::string x, y;
        std::vector<Lage> punkte;
    };
    const std::vector<Fall> faelle{
        {"2", "3", {{2, 3}}},
        {"a", "5", {{1, 5}, {2, 5}, {3, 5}}},
        {"2", "b", {{2, 1}, {2, 4}}},
        {"a", "q", {{1, 1}, {2, 4}, {3, 9}}},
        {"a", "lang", {{1, 10}, {2, 20}, {3, 30}}},
        {"2*n", "n", {{8, 4}}},
    };
    for (const Fall& f : faelle) {
        // The cases reuse the names K and P0 onwards, so each one starts from a fresh state;
        // otherwise the numbering would run on past the points of the case before.
        plattform = frischerZustand();
        folge("a", {1, 2, 3});
        folge("b", {1, 4});
        folge("q", {1, 4, 9});
        folge("lang", {10, 20, 30, 40, 50});
        zahl("n", 4);
        genPunktserie("K", f.x, f.y, "P");
        EXPECT_TRUE(lok) << f.x << " " << f.y;
        std::vector<std::string> namen;
        for (std::size_t i = 0; i < f.punkte.size(); ++i) namen.push_back("P" + std::to_string(i));
        EXPECT_EQ(lagen(namen), f.punkte) << f.x << " " << f.y;
        EXPECT_EQ(zellen("K"), std::set<std::string>(namen.begin(), namen.end()));
        // The name after the last expected one must be free, which shows that no surplus point was
        // made.
        EXPECT_FALSE(istPunkt("P" + std::to_string(f.punkte.size())));
        for (const auto& n : namen) EXPECT_EQ(punktListe.at(n).vision, darstellung::unbezeichnet);
        EXPECT_EQ(message.rfind("K mit Zellen", 0), 0u) << message;
    }
}

TEST_F(Serien, PointSeriesNamesGoAroundNamesInUse) {
    punkt("P0", 9, 9);
    punkt("P2", 8, 8);
    folge("a", {1, 2, 3});
    genPunktserie("K", "a", "0", "P");
    EXPECT_TRUE(lok);
    // The counter steps over P0 and P2, which are in use, so the three members get P1, P3 and P4.
    // P4 therefore carries the third member, at (3, 0).
    EXPECT_EQ(zellen("K"), (std::set<std::string>{"P1", "P3", "P4"}));
    EXPECT_EQ(lage("P0"), Lage(9, 9));
    EXPECT_EQ(lage("P4"), Lage(3, 0));

    // The cluster's name is one the points would take next: no point takes it and then loses it.
    genPunktserie("P5", "a", "1", "P");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(istKlumpen("P5"));
    // P5 would be the next free point name, but the cluster claims it, so the points begin at P6.
    EXPECT_EQ(zellen("P5"), (std::set<std::string>{"P6", "P7", "P8"}));
}

TEST_F(Serien, PointSeriesRefusals) {
    punkt("A", 1, 1);
    folge("a", {1, 2, 3});
    folge("leer", {});
    lege(Zahlfolge("unendlich", {1, std::numeric_limits<double>::infinity()}));
    // 10000 points would just fit, but the cluster is counted too and brings the line to 10001
    // objects.
    folge("riesig", std::vector<double>(10000, 1.0));
    // This snapshot is compared after all the calls below, so an object left behind by any of them
    // would show up.
    const auto vorher = bestand();
    erwarteAbweisungen({
        {[] { genPunktserie("K", "a", "1", "A"); }, "Der Name A ist hier nicht zulässig."},
        {[] { genPunktserie("K", "a", "1", "#7"); }, "Der Name #7 ist hier nicht zulässig."},
        {[] { genPunktserie("A", "a", "1", "P"); },
         "Der Name A gehört schon zu einem Objekt der Art Punkt; er kann kein Objekt der Art Klumpen bezeichnen."},
        {[] { genPunktserie("K", "A", "1", "P"); }, "Die x-Werte A sind weder eine Zahl noch eine Zahlenfolge."},
        {[] { genPunktserie("K", "1", "1+", "P"); }, "Die y-Werte 1+ sind weder eine Zahl noch eine Zahlenfolge."},
        {[] { genPunktserie("K", "unendlich", "1", "P"); }, "Der Wert inf aus unendlich ist keine endliche Zahl."},
        {[] { genPunktserie("K", "riesig", "1", "P"); },
         "Diese Zeile würde 10001 Objekte erzeugen; mehr als 10000 Objekte in einer Zeile sind nicht vorgesehen."},
    });
    // An empty sequence makes nothing; a run goes on.
    erwarteNichtsGemacht({
        {[] { genPunktserie("K", "leer", "1", "P"); }, "Die Zahlenfolge leer hat keine Glieder; es wurde nichts gezeichnet."},
        {[] { genPunktserie("K", "a", "leer", "P"); }, "Die Zahlenfolge leer hat keine Glieder; es wurde nichts gezeichnet."},
    });
    EXPECT_EQ(bestand(), vorher);
    EXPECT_EQ(lage("A"), Lage(1, 1));
}

TEST_F(Serien, CircleSeriesFromSequencesAndNumbers) {
    folge("xs", {0, 1, 2});
    genKreisserie("C", "xs", "0", "0.5");
    EXPECT_TRUE(lok);
    // Circles are named after the cluster with k and an index from 0, their centres with M in
    // front and an underscore before the index. Only the circles are members of the cluster.
    EXPECT_EQ(zellen("C"), (std::set<std::string>{"Ck0", "Ck1", "Ck2"}));
    for (int i = 0; i < 3; ++i) {
        const Kreis& k = kreisListe.at("Ck" + std::to_string(i));
        EXPECT_EQ(k.zentrum, "MC_" + std::to_string(i));
        EXPECT_EQ(k.radius, 0.5);
        EXPECT_EQ(lage(k.zentrum), Lage(i, 0));
    }
    EXPECT_EQ(message, "C mit Zellen [\"Ck0\", \"Ck1\", \"Ck2\"] wurde in die Klumpenliste eingefügt.");

    // "?" takes the recommended cluster name and names the circles after it.
    const std::string empfohlen = empfohlenerName(grafikArt::klumpen);
    folge("rs", {1, 2, 3});
    genKreisserie("?", "xs", "xs", "rs");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(istKlumpen(empfohlen));
    // With three sequences each circle takes its own member from each of them: the third has
    // centre (2, 2) and radius 3.
    EXPECT_EQ(kreisListe.at(empfohlen + "k2").radius, 3);
    EXPECT_EQ(lage("M" + empfohlen + "_2"), Lage(2, 2));
}

// Unlike a point series, which quietly stops at the shorter sequence, this one sets lok to false
// when the lengths differ, yet the circles made so far stay. From lengths 2 and 3 come Ck0 and
// Ck1; the radius 1 is a plain number and has no length to compare.
TEST_F(Serien, CircleSeriesOfUnequalLengthsMakesTheCommonCirclesAndFails) {
    folge("zwei", {0, 1});
    folge("drei", {5, 6, 7});
    genKreisserie("C", "zwei", "drei", "1");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Folgen der Kreisserie haben verschieden viele Glieder; nur 2 von 3 Kreisen wurden erzeugt.");
    EXPECT_EQ(zellen("C"), (std::set<std::string>{"Ck0", "Ck1"}));
    // The second circle pairs 1 from zwei with 6 from drei; the 7 is left without a partner.
    EXPECT_EQ(lage("MC_1"), Lage(1, 6));
    EXPECT_FALSE(kreisListe.count("Ck2"));
}

TEST_F(Serien, CircleSeriesKeepsExistingObjects) {
    // A point holding a centre's composed name stays where it is; the centre is named otherwise.
    punkt("MC_0", 7, 7);
    // Three plain numbers make one circle, with centre (1, 2) and radius 3. A taken centre name is
    // avoided by choosing another, whereas a taken circle name makes the whole series fail, as Dk1
    // does in the refusals.
    genKreisserie("C", "1", "2", "3");
    EXPECT_TRUE(lok);
    EXPECT_EQ(lage("MC_0"), Lage(7, 7));
    const Kreis& k = kreisListe.at("Ck0");
    EXPECT_NE(k.zentrum, "MC_0");
    EXPECT_EQ(lage(k.zentrum), Lage(1, 2));
}

TEST_F(Serien, CircleSeriesRefusals) {
    punkt("A", 0, 0);
    // Only the second circle of a series D would meet this name, so the refusal has to come before
    // the first circle is stored.
    punkt("Dk1", 4, 4);
    folge("xs", {0, 1, 2});
    // One negative member in the middle is enough to refuse the whole series, including the circle
    // of radius 1 before it.
    folge("rs", {1, -2, 3});
    folge("leer", {});
    // Each circle brings its centre point, so 5000 members make 10000 objects, and the cluster is
    // one too many.
    folge("viele", std::vector<double>(5000, 1.0));
    const auto vorher = bestand();
    erwarteAbweisungen({
        {[] { genKreisserie("C", "A", "0", "1"); }, "Die x-Werte A sind weder eine Zahl noch eine Zahlenfolge."},
        {[] { genKreisserie("C", "0", "A", "1"); }, "Die y-Werte A sind weder eine Zahl noch eine Zahlenfolge."},
        {[] { genKreisserie("C", "0", "0", "A"); }, "Die Radien A sind weder eine Zahl noch eine Zahlenfolge."},
        {[] { genKreisserie("A", "xs", "0", "1"); }, "Der Name A ist hier nicht zulässig."},
        {[] { genKreisserie("C", "xs", "0", "rs"); },
         "Der Radius -2.0 aus rs ist negativ; ein Kreis braucht einen Radius ab 0."},
        {[] { genKreisserie("C", "xs", "0", "-0.5"); },
         "Der Radius -0.5 aus -0.5 ist negativ; ein Kreis braucht einen Radius ab 0."},
        // The circle Dk1 would replace the point of that name.
        {[] { genKreisserie("D", "xs", "0", "1"); },
         "Der Name Dk1 gehört schon zu einem Objekt der Art Punkt; er kann kein Objekt der Art Kreis bezeichnen."},
        {[] { genKreisserie("C", "viele", "0", "1"); },
         "Diese Zeile würde 10001 Objekte erzeugen; mehr als 10000 Objekte in einer Zeile sind nicht vorgesehen."},
        {[] { genKreisserie2("C", "1", "xs", "1"); },
         "Die Mittelpunkte dieser Kreisserie werden aus zwei Zahlenfolgen genommen; 1 und xs müssen Zahlenfolgen sein."},
    });
    // An empty sequence is reported as nothing drawn, whether it stands for a coordinate or for
    // the radii, and it leaves the object lists as they were.
    erwarteNichtsGemacht({
        {[] { genKreisserie("C", "xs", "leer", "1"); }, "Die Zahlenfolge leer hat keine Glieder; es wurde nichts gezeichnet."},
        {[] { genKreisserie2("C", "xs", "xs", "leer"); }, "Die Zahlenfolge leer hat keine Glieder; es wurde nichts gezeichnet."},
    });
    EXPECT_EQ(bestand(), vorher);
    EXPECT_EQ(lage("Dk1"), Lage(4, 4));
    // Circles of radius 0 are circles too.
    genKreisserie("N", "xs", "0", "0");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(kreisListe.at("Nk2").radius, 0);
}

// Here the shorter of the two centre sequences sets the number of circles without a failure: xs
// has three members, ys two, so two circles are made and lok stays true. genKreisserie treats the
// same difference as a failure.
TEST_F(Serien, CircleSeriesWithTwoSequencesForTheCentres) {
    folge("xs", {0, 1, 2});
    folge("ys", {5, 6});
    folge("rs", {1, 2});
    genKreisserie2("C", "xs", "ys", "rs");
    EXPECT_TRUE(lok);
    EXPECT_EQ(zellen("C"), (std::set<std::string>{"Ck0", "Ck1"}));
    EXPECT_EQ(kreisListe.at("Ck1").radius, 2);
    EXPECT_EQ(lage("MC_1"), Lage(1, 6));

    folge("kurz", {1});
    // Two centres need two radii and kurz has only one. This call makes no cluster at all, instead
    // of keeping the one circle that would have had a radius.
    genKreisserie2("E", "xs", "ys", "kurz");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Folge der Radien kurz hat weniger Glieder als die Folgen der Mittelpunkte.");
    EXPECT_FALSE(istKlumpen("E"));
}

TEST_F(Serien, ValueOfAnOperandAtAMemberIndex) {
    folge("f", {4, 5});
    zahl("n", 3);
    // A plain number has the same value at any index, even one far beyond the length of a sequence
    // used beside it.
    for (int i : {0, 1, 2, 7}) EXPECT_EQ(ambiRueckgabe(i, "n"), std::make_pair(true, 3.0));
    EXPECT_EQ(ambiRueckgabe(1, "f"), std::make_pair(true, 5.0));
    // Indices start at 0, so index 2 is already past the end of the two members. The first part of
    // the result then reports that there is no value, as it does for an unknown name.
    EXPECT_FALSE(ambiRueckgabe(2, "f").first);
    EXPECT_FALSE(ambiRueckgabe(0, "niemand").first);
}

TEST_F(Serien, CoordinateTextsHaveValuesOnlyWhenEveryTextGivesAFiniteNumber) {
    folge("f", {1});
    zahl("n", 2);
    struct Fall {
        std::vector<std::string> texte;
        bool erwartet;
    };
    // One bad text spoils the list wherever it stands, and an empty list counts as having no
    // values. A sequence name is not a number even with a single member, and 10^400 is beyond the
    // range of a double.
    const std::vector<Fall> faelle{
        {{}, false},          {{"1", "2+3"}, true}, {{"n", "n*n"}, true}, {{"1", "f"}, false},
        {{"f", "1"}, false},  {{"1", "x+"}, false}, {{"10^400"}, false}, {{"1/0", "2"}, false},
    };
    for (const Fall& f : faelle) {
        // Known values are set before the call so that any change to lok or message by the test
        // itself would be seen.
        lok = true;
        message = "vorher";
        EXPECT_EQ(habenWerte(f.texte), f.erwartet) << ::testing::PrintToString(f.texte);
        // The test itself is no failure of the command that asks.
        EXPECT_TRUE(lok) << ::testing::PrintToString(f.texte);
        EXPECT_EQ(message, "vorher");
    }
}

}  // namespace
