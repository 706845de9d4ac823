/*
 * Checks how clusters are built from existing geometry: the corner points of a figure, new
 * segments for its sides, traced positions turned into points, and the points that lie on an
 * object. The builders take the cluster's name first and register what they make in global lists,
 * so later calls in a test meet the names taken by earlier ones. Results are read from those
 * lists, from lok and from message.
 */
#include <functional>

#include "generators/spur.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

using Zellen = std::set<std::string>;

// The corners form a 4 by 3 rectangle. V repeats A at the end to close itself, so its five entries
// stand for four corners and four sides.
class KlumpenBildung : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 4, 0);
        punkt("C", 0, 3);
        punkt("D", 4, 3);
        dreieck("T", "A", "B", "C");
        einpolygonen(Polygon("V", {"A", "B", "D", "C", "A"}));
        message.clear();
    }
    Zellen zellen(const std::string& n) { return klumpenListe.at(n).zelle; }
};

TEST_F(KlumpenBildung, PointsOfAFigure) {
    bildePDekompKlumpen("K", "V");
    EXPECT_EQ(zellen("K"), (Zellen{"A", "B", "C", "D"}));
    bildePDekompKlumpen("L", "T");
    EXPECT_EQ(zellen("L"), (Zellen{"A", "B", "C"}));
    // The name of another object is never taken over: the line is refused.
    lok = true;
    bildePDekompKlumpen("A", "T");
    EXPECT_FALSE(lok);
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_EQ(klumpenListe.size(), 2u);
    // A cluster of the same name is replaced.
    bildePDekompKlumpen("K", "T");
    EXPECT_EQ(zellen("K"), (Zellen{"A", "B", "C"}));
}

TEST_F(KlumpenBildung, SidesOfTriangleAndPolygon) {
    bildeSDekompKlumpen("S", "T");
    EXPECT_EQ(zellen("S"), (Zellen{"A_B", "B_C", "C_A"}));
    EXPECT_EQ(streckenListe.at("C_A").von, "C");
    EXPECT_EQ(streckenListe.at("C_A").bis, "A");
    // Again: the side names are taken, so recommended ones follow.
    bildeSDekompKlumpen("S2", "T");
    const Zellen zweite = zellen("S2");
    EXPECT_EQ(zweite.size(), 3u);
    for (const auto& n : zweite) EXPECT_TRUE(istStrecke(n)) << n;
    EXPECT_FALSE(zweite.count("A_B"));

    // V has the sides A_B, B_D, D_C and C_A. The triangle's sides already hold A_B and C_A, so
    // only the other two can still be named after their corners.
    bildeSDekompKlumpen("W", "V");
    EXPECT_EQ(zellen("W").size(), 4u);
    EXPECT_TRUE(zellen("W").count("B_D"));
    EXPECT_TRUE(zellen("W").count("D_C"));
}

TEST_F(KlumpenBildung, Refusals) {
    einpolygonen(Polygon("E", {"A"}));
    klumpen("M", {"A"});
    // Taken after M is registered, since the cases below must add no cluster.
    const std::size_t vorher = klumpenListe.size();
    erwarteAbweisungen({
        {[] { bildeSDekompKlumpen("K", "E"); }, "Das Polygon E hat weniger als zwei Ecken und damit keine Seiten."},
        {[] { bildeSpurklumpen("K", ""); }, "Es gibt keine zu sammelnden Spurpunkte."},
        {[] { genPunktAufLinieKlumpen("K", "A"); },
         "Klumpenbildung ist gescheitert: A ist ein Objekt der Art Punkt, auf dem keine Punkte liegen können."},
        {[] { genPunktAufLinieKlumpen("K", "M"); },
         "Klumpenbildung ist gescheitert: M ist ein Objekt der Art Klumpen, auf dem keine Punkte liegen können."},
    });
    EXPECT_EQ(klumpenListe.size(), vorher);
}

// Points of a figure that has none give an empty cluster; sides of something that is neither a triangle
// nor a polygon give nothing. Neither stops the program, and the sentence says what happened.
TEST_F(KlumpenBildung, WhatHasNoPointsOrSidesLeavesTheProgramRunning) {
    gerade("g", 1, 1, 1);
    struct Fall {
        std::function<void()> aufruf;
        std::string satz;
        // True where an empty K is registered, false where no cluster comes into being at all.
        bool leererKlumpen;
    };
    const Fall faelle[] = {
        {[] { bildePDekompKlumpen("K", "g"); },
         "K mit Zellen [] wurde in die Klumpenliste eingefügt. g hat keine Punkte; der Klumpen K ist leer.", true},
        {[] { bildePDekompKlumpen("K", "weg"); },
         "K mit Zellen [] wurde in die Klumpenliste eingefügt. Es gibt kein Objekt namens weg; der Klumpen K ist leer.",
         true},
        {[] { bildeSDekompKlumpen("K", "A"); },
         "A ist weder ein Dreieck noch ein Polygon; es wurden keine Seiten und kein Klumpen K gebildet.", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.satz);
        // The first two cases leave an empty K behind; without deleting it the last one would find
        // a cluster it did not build.
        if (istKlumpen("K")) loesche("K");
        const std::size_t strecken = streckenListe.size();
        lok = true;
        message.clear();
        f.aufruf();
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, f.satz);
        EXPECT_EQ(istKlumpen("K"), f.leererKlumpen);
        if (f.leererKlumpen) {
            EXPECT_TRUE(zellen("K").empty());
        }
        EXPECT_EQ(streckenListe.size(), strecken);
    }
}

TEST_F(KlumpenBildung, TracePoints) {
    // The second position carries a low word, as a traced position worked out in double-double does: its
    // point keeps it.
    const GVektor zweite(Genau(2.0) + Genau(0x1p-60), Genau(1.0) / 3.0);
    spurpunktVektoren = {GVektor(1.0, 1.0), zweite, GVektor(3.0, 1.0)};
    punkt("SP2", 9, 9);
    bildeSpurklumpen("K", "");
    EXPECT_EQ(message, "Die Spurpunkte wurden im Klumpen K gesammelt.");
    ASSERT_EQ(spurpunktNamen.size(), 3u);
    EXPECT_EQ(spurpunktNamen[0], "SP1");
    EXPECT_NE(spurpunktNamen[1], "SP2");  // taken: a recommended name instead
    EXPECT_NEAR(punktListe.at(spurpunktNamen[1]).x, 2, 1e-12);
    // Compared exactly: just above 2 neighbouring doubles lie 2^-51 apart, so the added 2^-60 is
    // lost in a plain double, and the check on x above would pass without it.
    EXPECT_EQ(punktListe.at(spurpunktNamen[1]).ort(), zweite);
    EXPECT_EQ(zellen("K"), Zellen(spurpunktNamen.begin(), spurpunktNamen.end()));
    // The second argument is the stem of the point names; when it was empty, SP was used. The
    // positions are still there after the first call, so they can be gathered again.
    bildeSpurklumpen("Q", "Q");
    EXPECT_EQ(zellen("Q"), (Zellen{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(spurpunktVektoren.size(), 3u);
}

TEST_F(KlumpenBildung, PointsOnALineLikeObject) {
    punkt("M", 2, 0);
    gerade("g", 0, 1, 0);
    // g is the line y = 0, so C and D at height 3 stay out.
    genPunktAufLinieKlumpen("K", "g");
    EXPECT_EQ(zellen("K"), (Zellen{"A", "B", "M"}));
    // M is no corner of V but lies on its side from A to B.
    genPunktAufLinieKlumpen("H", "V");
    EXPECT_EQ(zellen("H"), (Zellen{"A", "B", "C", "D", "M"}));
}

}  // namespace
