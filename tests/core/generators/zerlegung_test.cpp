/*
 * Checks how a segment or a circle is divided into evenly spaced places, both as bare positions
 * (streckenZerlegungSpur, kreisZerlegungSpur) and as registered points (distanzPunkte,
 * kreisZerlegung). The fixture lays the same segment and circle for its tests, so the expected
 * coordinates follow from that figure by hand. Outcomes are read from the shared flag lok and the
 * sentence in message; several tests set lok to true first, so that an earlier refusal does not
 * colour the next case. For refusals the number of registered objects is compared as well.
 */
#include <cmath>
#include <limits>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Orte = std::vector<Vektor>;
using Namen = std::vector<std::string>;
using Menge = std::set<std::string>;

// at() throws for a name that has no point, so a missing point ends the test instead of comparing
// a default position.
Vektor ort(const std::string& p) { return punktListe.at(p).ortsvektor(); }

// The doubles nearest positions worked out in double-double.
Orte grobe(const std::vector<GVektor>& orte) {
    Orte o;
    // Rounding to plain doubles here is what lets the tests compare whole lists with exact
    // equality.
    for (const GVektor& v : orte) o.push_back(grob(v));
    return o;
}

// The segment s from A (0, 0) to B (4, 0) and the circle k of radius 2 about M (1, -1).
class ZerlegungTest : public ZwTest {
protected:
    // Some tests call this again in their middle to start from the bare figure, so it has to lay
    // down everything they use.
    void SetUp() override {
        ZwTest::SetUp();
        legePunkt("A", 0, 0);
        legePunkt("B", 4, 0);
        legePunkt("M", 1, -1);
        lege(Strecke("s", "A", "B"));
        lege(Kreis("k", "M", 2));
    }
    // The index holds names of different kinds, so a stray point shows in this count as well as a
    // stray cluster.
    std::size_t objekte() const { return zw::index.size(); }
};

// The count includes both ends: 5 positions on a length of 4 lie 4 / (5 - 1) = 1 apart, starting
// at B. A fraction is cut off, so 5.9 counts as 5. Below 2 there is no spacing to work out, and
// infinity and NaN are refused like a count that is too large.
TEST_F(ZerlegungTest, SegmentPositionsRunFromTheBisEnd) {
    struct Fall {
        double anzahl;
        bool gut;
        Orte orte;
    };
    const Fall faelle[] = {
        {5, true, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {5.9, true, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {3, true, {{4, 0}, {2, 0}, {0, 0}}},
        {2, true, {{4, 0}, {0, 0}}},
        {1, false, {}},
        {0, false, {}},
        {-3, false, {}},
        {100001, false, {}},
        {std::numeric_limits<double>::infinity(), false, {}},
        {std::numeric_limits<double>::quiet_NaN(), false, {}},
    };
    for (const Fall& f : faelle) {
        lok = true;
        EXPECT_EQ(grobe(streckenZerlegungSpur("s", f.anzahl)), f.orte) << f.anzahl;
        EXPECT_EQ(lok, f.gut) << f.anzahl;
    }
    lok = true;
    // 100000 is the largest count accepted; the table above has 100001 refused.
    EXPECT_EQ(streckenZerlegungSpur("s", 100000).size(), 100000u);
    EXPECT_TRUE(lok);
    lok = true;
    EXPECT_TRUE(streckenZerlegungSpur("k", 5).empty());
    EXPECT_FALSE(lok);
}

// Positions run counter-clockwise from angle zero: with centre (1, -1) and radius 2, four of them
// lie at 0, 90, 180 and 270 degrees. The start is not repeated at the end, so the step is 360 / n
// and not 360 / (n - 1) as on a segment.
TEST_F(ZerlegungTest, CirclePositionsFromAngleZero) {
    lok = true;
    EXPECT_EQ(grobe(kreisZerlegungSpur("k", 4)), Orte({{3, -1}, {1, 1}, {-1, -1}, {1, -3}}));
    EXPECT_TRUE(lok);
    // An arc is divided as its full circle.
    Kreis bogen("b", "M", 2);
    // Were the arc's angles respected, the positions would lie between 30 and 90 degrees; the loop
    // below expects steps of 45 degrees from zero instead.
    bogen.startWinkel = 30;
    bogen.endWinkel = 90;
    lege(bogen);
    const Orte acht = grobe(kreisZerlegungSpur("b", 8));
    ASSERT_EQ(acht.size(), 8u);
    const double h = std::sqrt(2.0);
    for (int i = 0; i < 8; ++i) {
        const double w = i * std::acos(-1.0) / 4;
        EXPECT_NEAR(acht[i].x1, 1 + 2 * std::cos(w), 1e-14) << i;
        EXPECT_NEAR(acht[i].x2, -1 + 2 * std::sin(w), 1e-14) << i;
    }
    // At 45 degrees the offset is 2 * cos(45°) = √2, so x is 1 + √2; index 6 is 270 degrees,
    // straight below the centre.
    EXPECT_NEAR(acht[1].x1, 1 + h, 1e-15);
    EXPECT_EQ(acht[6], Vektor(1, -3));

    // One position on a circle is still returned although lok turns false, unlike on a segment,
    // where a count of 1 returns an empty list. A caller has to look at lok, not only at the size.
    lok = true;
    EXPECT_EQ(grobe(kreisZerlegungSpur("k", 1)), Orte({{3, -1}}));
    EXPECT_FALSE(lok);
    for (double n : {0.0, -2.0, 100001.0}) {
        lok = true;
        EXPECT_TRUE(kreisZerlegungSpur("k", n).empty()) << n;
        EXPECT_FALSE(lok) << n;
    }
}

// Of the five positions the two ends already exist as points, so only the three inner ones are
// made. Numbering follows the order of the positions, from B towards A, hence TP1 at (3, 0).
TEST_F(ZerlegungTest, SegmentDivisionMakesTheInnerPoints) {
    distanzPunkte("T", "5", "s");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(ort("TP1"), Vektor(3, 0));
    EXPECT_EQ(ort("TP2"), Vektor(2, 0));
    EXPECT_EQ(ort("TP3"), Vektor(1, 0));
    EXPECT_EQ(klumpenListe.at("T").zelle, Menge({"TP1", "TP2", "TP3"}));
    EXPECT_EQ(message, "T mit Zellen [\"TP1\", \"TP2\", \"TP3\"] wurde in die Klumpenliste eingefügt.");

    // A count text that is no plain number divides nothing: the line names it.
    for (const std::string text : {"drei", "", " 4", "2+2", "1e"}) {
        // A fresh figure for each text, so that the cluster T of an earlier division cannot
        // satisfy or upset the check on istKlumpen.
        SetUp();
        lok = true;
        distanzPunkte("T", text, "s");
        EXPECT_FALSE(lok) << text;
        EXPECT_EQ(message, "Die Anzahl der Teile " + text + " ist keine Zahl.");
        EXPECT_FALSE(istKlumpen("T")) << text;
    }
    // Exponent form is a plain number.
    SetUp();
    distanzPunkte("T", "5e0", "s");
    EXPECT_EQ(klumpenListe.at("T").zelle, Menge({"TP1", "TP2", "TP3"}));
    SetUp();
    // 4.9 is cut to 4 positions, which leaves two inner points.
    distanzPunkte("T", "4.9", "s");
    EXPECT_EQ(klumpenListe.at("T").zelle, Menge({"TP1", "TP2"}));
}

// A circle has no ends to leave out, so each of the n positions becomes a point and the numbering
// starts at 0, at angle zero.
TEST_F(ZerlegungTest, CircleDivisionNamesItsPointsFromZero) {
    distanzPunkte("R", "4", "k");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("R").zelle, Menge({"RP0", "RP1", "RP2", "RP3"}));
    EXPECT_EQ(ort("RP0"), Vektor(3, -1));
    EXPECT_EQ(ort("RP1"), Vektor(1, 1));
    EXPECT_EQ(ort("RP3"), Vektor(1, -3));

    // The wanted name is taken: the cluster and its points follow the recommended cluster name.
    const std::string zweiter = empfohlenerName(grafikArt::klumpen);
    // The recommended name has to be asked for before this call, since the call itself takes it.
    distanzPunkte("R", "2", "k");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at(zweiter).zelle, Menge({zweiter + "P0", zweiter + "P1"}));
}

TEST_F(ZerlegungTest, RefusalsRegisterNothing) {
    const std::size_t vorher = objekte();
    const std::string streckenSatz = "Fehler bei den Endpunkten der Strecke s oder Anzahl der Teilpunkte.";
    const std::string kreisSatz = "Fehler beim Mittelpunkt des Kreises k oder Anzahl der Teilpunkte.";
    const std::string zuViele = "Mehr als 10000 Teilpunkte sind für eine Zerlegung nicht vorgesehen.";
    const std::string keinObjekt = "Nur für Kreise und Strecken ist eine solche Zerlegung vorgesehen. Unter denen "
                                   "gibt es kein Objekt mit dem angegebenen Namen ";
    // Two positions on a segment are its ends alone, so distanzPunkte refuses a count that
    // streckenZerlegungSpur accepts. The bound is also lower here, 10000 instead of 100000. Texts
    // beyond the range of a double still count as numbers: -1e400 is refused as too small and
    // 1e400 as too many.
    erwarteAbweisungen({
        {[] { distanzPunkte("T", "2", "s"); }, streckenSatz},
        {[] { distanzPunkte("T", "1", "s"); }, streckenSatz},
        {[] { distanzPunkte("T", "0", "s"); }, streckenSatz},
        {[] { distanzPunkte("T", "-4", "s"); }, streckenSatz},
        {[] { distanzPunkte("T", "-1e400", "s"); }, streckenSatz},
        {[] { distanzPunkte("T", "1", "k"); }, kreisSatz},
        {[] { distanzPunkte("T", "10001", "s"); }, zuViele},
        {[] { distanzPunkte("T", "10001", "k"); }, zuViele},
        {[] { distanzPunkte("T", "1e400", "k"); }, zuViele},
        {[] { distanzPunkte("T", "3", "A"); }, keinObjekt + "A. "},
        {[] { distanzPunkte("T", "3", "nix"); }, keinObjekt + "nix. "},
    });
    EXPECT_EQ(objekte(), vorher);
}

TEST_F(ZerlegungTest, ClusterReportsItsFirstFailureAndDividesNothing) {
    // The point A fails before the segment s in the cluster's order; s is left undivided.
    lege(Klumpen("K", {"A", "s", "K"}));
    // The circle k cannot be divided into one point, so the segment t is not divided either.
    lege(Strecke("t", "B", "M"));
    // The cells are kept in a sorted set, so k comes before t whatever the order written here.
    // With a count of 1 both would be refused, and the message naming k shows which one was
    // reached first.
    lege(Klumpen("J", {"t", "k"}));
    const std::size_t objekteVorher = objekte();
    erwarteAbweisungen({
        {[] { distanzPunkte("T", "3", "K"); },
         "Nur für Kreise und Strecken ist eine solche Zerlegung vorgesehen. Unter denen gibt es kein Objekt mit dem "
         "angegebenen Namen A. "},
        {[] { distanzPunkte("T", "1", "J"); }, "Fehler beim Mittelpunkt des Kreises k oder Anzahl der Teilpunkte."},
    });
    EXPECT_EQ(objekte(), objekteVorher);

    // Every member gets a cluster of its own; a nested cluster that holds the outer one ends.
    lege(Klumpen("L", {"s", "N"}));
    // L and N contain each other, so the division must notice a cluster it is already working
    // through or it would never end.
    lege(Klumpen("N", {"k", "L"}));
    lok = true;
    const std::size_t vorher = klumpenListe.size();
    distanzPunkte("U", "3", "L");
    EXPECT_TRUE(lok) << message;
    // One new cluster comes from s and one from k; the nested clusters add none of their own.
    EXPECT_EQ(klumpenListe.size(), vorher + 2);
    EXPECT_TRUE(istKlumpen("U"));
}

// kreisZerlegung returns the names in the order of the positions and makes no cluster. The stem
// alone, here C, does not become a point.
TEST_F(ZerlegungTest, CirclePointsForOtherGenerators) {
    lok = true;
    const Namen namen = kreisZerlegung("k", "", 3);
    EXPECT_TRUE(lok);
    EXPECT_EQ(namen, Namen({"C0", "C1", "C2"}));
    EXPECT_FALSE(istPunkt("C"));
    EXPECT_EQ(ort("C0"), Vektor(3, -1));
    // Only the last point's sentence remains in message. C2 lies at 240 degrees, about (0,
    // -2.732), so the text is built with kurzText rather than typed.
    EXPECT_EQ(message, punktListe.at("C2").name + " = (" + kurzText(ort("C2").x1) + ", " + kurzText(ort("C2").x2) +
                           ") wurde in die Punktliste eingefügt.");

    EXPECT_EQ(kreisZerlegung("k", "Q", 2), Namen({"Q0", "Q1"}));
    EXPECT_EQ(ort("Q1"), Vektor(-1, -1));
    const std::size_t vorher = objekte();
    EXPECT_TRUE(kreisZerlegung("s", "Q", 4).empty());
    EXPECT_FALSE(lok);
    // Here a count of 1 returns nothing, whereas kreisZerlegungSpur still hands back the single
    // position.
    EXPECT_TRUE(kreisZerlegung("k", "Q", 1).empty());
    EXPECT_FALSE(lok);
    EXPECT_EQ(objekte(), vorher);
}

// A trace of two positions along a segment: the typed place, then the von end.
TEST_F(ZwTest, TraceOfTwoAlongASegment) {
    // This test runs on the plain base fixture, so A, B and s are free to be defined by the
    // program lines, each before the line that uses it.
    punktZeile(1, "A", "0", "0");
    punktZeile(2, "B", "4", "0");
    zeile(3, Befehl::strecke, {"s", "A", "B", ""});
    punktZeile(4, "S", "2", "1");
    zeile(5, Befehl::spur, {"2", "S", "s", "S"});
    starte();
    EXPECT_TRUE(lok) << message;
    // Dividing s into two positions would give (4, 0) and (0, 0). The trace keeps the second, but
    // its first entry is the place typed for S, so the end B does not appear.
    EXPECT_EQ(spurpunktVektoren, std::vector<GVektor>({{2.0, 1.0}, {0.0, 0.0}}));
}

}  // namespace
