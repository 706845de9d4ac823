#include "generators/spur.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

using Zellen = std::set<std::string>;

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

    bildeSDekompKlumpen("W", "V");
    EXPECT_EQ(zellen("W").size(), 4u);
    EXPECT_TRUE(zellen("W").count("B_D"));
    EXPECT_TRUE(zellen("W").count("D_C"));
}

TEST_F(KlumpenBildung, Refusals) {
    einpolygonen(Polygon("E", {"A"}));
    klumpen("M", {"A"});
    const std::size_t vorher = klumpenListe.size();
    erwarteAbweisungen({
        {[] { bildeSDekompKlumpen("K", "E"); }, "Das Polygon E hat weniger als zwei Ecken und damit keine Seiten."},
        {[] { bildeSDekompKlumpen("K", "A"); }, "A ist weder ein Dreieck noch ein Polygon; der Klumpen K wurde nicht gebildet."},
        {[] { bildePDekompKlumpen("K", "weg"); },
         "weg hat keine Punkte, die sich sammeln lassen; der Klumpen K wurde nicht gebildet."},
        {[] { bildeSpurklumpen("K", ""); }, "Es gibt keine zu sammelnden Spurpunkte."},
        {[] { genPunktAufLinieKlumpen("K", "A"); }, "Klumpenbildung ist gescheitert."},
        {[] { genPunktAufLinieKlumpen("K", "M"); }, "Klumpenbildung ist gescheitert."},
    });
    EXPECT_EQ(klumpenListe.size(), vorher);
}

TEST_F(KlumpenBildung, TracePoints) {
    spurpunktVektoren = {Vektor(1, 1), Vektor(2, 1), Vektor(3, 1)};
    punkt("SP2", 9, 9);
    bildeSpurklumpen("K", "");
    EXPECT_EQ(message, "Die Spurpunkte wurden im Klumpen K gesammelt.");
    ASSERT_EQ(spurpunktNamen.size(), 3u);
    EXPECT_EQ(spurpunktNamen[0], "SP1");
    EXPECT_NE(spurpunktNamen[1], "SP2");  // taken: a recommended name instead
    EXPECT_NEAR(punktListe.at(spurpunktNamen[1]).x, 2, 1e-12);
    EXPECT_EQ(zellen("K"), Zellen(spurpunktNamen.begin(), spurpunktNamen.end()));
    bildeSpurklumpen("Q", "Q");
    EXPECT_EQ(zellen("Q"), (Zellen{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(spurpunktVektoren.size(), 3u);
}

TEST_F(KlumpenBildung, PointsOnALineLikeObject) {
    punkt("M", 2, 0);
    gerade("g", 0, 1, 0);
    genPunktAufLinieKlumpen("K", "g");
    EXPECT_EQ(zellen("K"), (Zellen{"A", "B", "M"}));
    genPunktAufLinieKlumpen("H", "V");
    EXPECT_EQ(zellen("H"), (Zellen{"A", "B", "C", "D", "M"}));
}

}  // namespace
