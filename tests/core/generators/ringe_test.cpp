/*
 * Checks rings of touching circles, point spirals and the polygon through a cluster's points by
 * comparing the generated objects with positions worked out from the geometry. The fixture
 * supplies the point Z at the origin, which serves as centre in most calls. In a ring of n circles
 * within radius R, with s = sin(180°/n), a small circle has radius R·s/(1+s) and its centre lies
 * at R minus that radius. In a spiral the radius grows in proportion to the angle, by the winding
 * distance per full turn. Generated names such as M0, k0 or spP1 are looked up directly, so
 * numbering is tested along with position.
 */
#include "figurtest.h"

using namespace zw;
using namespace zw::test;

namespace {

// Factor from degrees to radians, as std::sin and std::cos take radians.
const double grad = 3.141592653589793 / 180;

class RingTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("Z", 0, 0);
    }
};

TEST_F(RingTest, SixCirclesInAnAnnulus) {
    // Code 172: cluster name, count, outer radius, centre.
    fuehreAus(Befehl::kreiseSerieKlumpen, {"ring", "6", "3", "Z"});
    ASSERT_TRUE(lok) << message;
    for (int k = 0; k < 6; ++k) {
        const std::string nr = std::to_string(k);
        // For six circles s = sin 30° = 0.5, so the small radius is 3·0.5/1.5 = 1 and the centres
        // lie at distance 3 - 1 = 2. The first centre stands half a step, 30°, past the x axis.
        erwarteOrt("M" + nr, 2 * std::cos((60 * k + 30) * grad), 2 * std::sin((60 * k + 30) * grad));
        ASSERT_TRUE(istKreis("k" + nr));
        EXPECT_EQ(kreisListe.at("k" + nr).zentrum, "M" + nr);
        EXPECT_NEAR(kreisListe.at("k" + nr).radius, 1, eps);
    }
    // The outer circle has the given radius, and the inner one touches the small circles from
    // within: 3 - 2·1 = 1.
    EXPECT_NEAR(kreisListe.at("uk").radius, 3, eps);
    EXPECT_NEAR(kreisListe.at("ik").radius, 1, eps);
    EXPECT_EQ(kreisListe.at("uk").zentrum, "Z");
    // The centres M0 to M5 are made as points but are no members of the cluster.
    EXPECT_EQ(klumpenListe.at("ring").zelle,
              (std::set<std::string>{"k0", "k1", "k2", "k3", "k4", "k5", "uk", "ik"}));
    EXPECT_EQ(message.rfind("ring mit Zellen", 0), 0u) << message;
}

TEST_F(RingTest, CountAndRadiusConversions) {
    struct Fall {
        std::string anzahl, radius;
        int kreise;
        double r;  // radius of the small circles
        std::pair<double, double> m0;
    };
    // Counts below 2 give two circles of half the radius; 4.9 counts as 4; the radius's sign is dropped.
    const double s4 = std::sin(45 * grad);
    // With two circles s is sin 90° = 1, so radius 4 gives small circles of radius 2 and M0 at
    // 90°, which is (0, 2). With four, radius 2 gives about 0.828, and M0 lies at 45° at distance
    // 1.172, so both its coordinates are about 0.828. Radius 0 puts everything on the centre.
    const Fall faelle[] = {
        {"1", "4", 2, 2, {0, 2}},
        {"0", "4", 2, 2, {0, 2}},
        {"4.9", "2", 4, 2 * s4 / (1 + s4), {(2 - 2 * s4 / (1 + s4)) * s4, (2 - 2 * s4 / (1 + s4)) * s4}},
        {"4", "-2", 4, 2 * s4 / (1 + s4), {(2 - 2 * s4 / (1 + s4)) * s4, (2 - 2 * s4 / (1 + s4)) * s4}},
        {"3", "0", 3, 0, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl + " " + f.radius);
        frischerZustand();
        // The fresh state has lost Z, so the fixture's set-up is run again to put the centre back.
        SetUp();
        // The direct call takes the centre first and then the cluster name, unlike the command,
        // where the name leads and the centre comes last.
        genKreiseSerieKlumpen("Z", "R", f.anzahl, f.radius);
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(klumpenListe.at("R").zelle.size(), static_cast<std::size_t>(f.kreise + 2));
        // The highest index exists and the next does not, which fixes the number of circles.
        EXPECT_TRUE(istKreis("k" + std::to_string(f.kreise - 1)));
        EXPECT_FALSE(istKreis("k" + std::to_string(f.kreise)));
        EXPECT_NEAR(kreisListe.at("k0").radius, f.r, eps);
        // The inner radius is taken from the size of the given radius without its sign; for two
        // circles it comes to 4 - 2·2 = 0.
        EXPECT_NEAR(kreisListe.at("ik").radius, std::fabs(wert(f.radius).second) - 2 * f.r, eps);
        erwarteOrt("M0", f.m0.first, f.m0.second);
    }
}

TEST_F(RingTest, TheClusterNeverTakesAnotherObjectsName) {
    punkt("P", 5, 5);
    erwarteAbweisungenOhneObjekte({
        {[] { genKreiseSerieKlumpen("Z", "P", "3", "1"); },
         "Der Name P gehört schon zu einem Objekt der Art Punkt; er kann kein Objekt der Art Klumpen bezeichnen."},
    });
    EXPECT_TRUE(istPunkt("P"));
    // An unlocked centre would hand its name over, and the cluster would take the place of the point
    // its circles stand on.
    indiziere("Z");
    erwarteAbweisungenOhneObjekte({
        {[] { genKreiseSerieKlumpen("Z", "Z", "3", "1"); },
         "Der Klumpen kann nicht Z heißen, denn so heißt das Objekt, aus dem er gebildet wird."},
    });
    EXPECT_TRUE(istPunkt("Z"));
    // Run twice under one name: the second ring's cluster replaces the first; its circles are new.
    lok = true;
    genKreiseSerieKlumpen("Z", "R", "3", "1");
    genKreiseSerieKlumpen("Z", "R", "3", "1");
    ASSERT_TRUE(lok) << message;
    // The first ring's circles outlive its cluster and keep their names, so the second ring has to
    // number past k0. That is why k0 is missing from the new R, which again has three small
    // circles, the outer and the inner one.
    EXPECT_EQ(klumpenListe.size(), 1u);
    EXPECT_EQ(klumpenListe.at("R").zelle.count("k0"), 0u);
    EXPECT_EQ(klumpenListe.at("R").zelle.size(), 5u);
    EXPECT_NEAR(kreisListe.at("k0").radius, std::sin(60 * grad) / (1 + std::sin(60 * grad)), eps);
}

TEST_F(RingTest, RingRefusals) {
    // A negative count is refused, although 0 and 1 are raised to two.
    erwarteAbweisungenOhneObjekte({
        {[] { genKreiseSerieKlumpen("Q", "R", "6", "3"); }, "Der Mittelpunkt Q des Kreisrings ist kein Punkt."},
        {[] { genKreiseSerieKlumpen("Z", "R", "sechs", "3"); }, "Die Anzahl der Kreise sechs lässt sich nicht auswerten."},
        {[] { genKreiseSerieKlumpen("Z", "R", "6", "r"); }, "Der Radius r lässt sich nicht auswerten."},
        {[] { genKreiseSerieKlumpen("Z", "R", "-3", "3"); }, "Die Anzahl der Kreise -3 darf nicht negativ sein."},
        {[] { genKreiseSerieKlumpen("Z", "R", "1/0", "3"); }, "Die Anzahl der Kreise 1/0 lässt sich nicht auswerten."},
        // 4999 circles with their centres, the outer and the inner circle and the cluster.
        {[] { genKreiseSerieKlumpen("Z", "R", "4999", "3"); },
         "Diese Zeile ergäbe 10001 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

TEST_F(RingTest, SpiralOfFourPoints) {
    // Code 173: cluster name, count, winding distance, centre, angle step.
    fuehreAus(Befehl::spiralPunktKlumpenPrep, {"sp", "4", "1", "Z"}, {90, 0, 0});
    ASSERT_TRUE(lok) << message;
    // From the centre outwards the labels run downwards; radius grows by 1 per turn.
    EXPECT_EQ(polygonListe.at("spPoly").ecken, (std::vector<std::string>{"spP4", "spP3", "spP2", "spP1"}));
    erwarteOrte(eckorte("spPoly"), {{0, 0}, {0, 0.25}, {-0.5, 0}, {0, -0.75}});
    // The cluster holds only the points; the polygon spPoly is a separate object.
    EXPECT_EQ(klumpenListe.at("sp").zelle, (std::set<std::string>{"spP1", "spP2", "spP3", "spP4"}));
    EXPECT_EQ(message.rfind("spPoly mit Ecken", 0), 0u) << message;
}

TEST_F(RingTest, SpiralWithSkippedSteps) {
    genSpiralPunktKlumpenPrep("sp", "3,5", "2", "Z", 30);
    ASSERT_TRUE(lok) << message;
    // The text 3,5 asks for three points after five skipped steps, so steps 5, 6 and 7 are drawn.
    // Labels run from 3 + 5 = 8 down to 6.
    EXPECT_EQ(polygonListe.at("spPoly").ecken, (std::vector<std::string>{"spP8", "spP7", "spP6"}));
    // Step 5 at 150 degrees, radius 2·150/360.
    const double r = 2 * 150.0 / 360;
    erwarteOrt("spP8", r * std::cos(150 * grad), r * std::sin(150 * grad));
}

TEST_F(RingTest, SpiralAboutEveryPointOfACluster) {
    punkt("Y", 10, 0);
    punkt("X", 0, 10);
    // The circle is a cluster member but no point, so it must not lead to a fourth spiral.
    kreis("k", "Z", 1);
    klumpen("K", {"X", "Y", "Z", "k"});
    genSpiralPunktKlumpenPrep("sp", "2", "1", "K", 90);
    ASSERT_TRUE(lok) << message;
    std::set<std::string> mitte;
    int spiralen = 0;
    for (const auto& [n, p] : polygonListe) {
        ++spiralen;
        // Cutting the four letters of Poly leaves the name of the cluster that belongs to this
        // polygon.
        const std::string klumpen = n.substr(0, n.size() - 4);
        ASSERT_EQ(n, klumpen + "Poly");
        ASSERT_TRUE(istKlumpen(klumpen));
        // The first corner is step 0 with radius 0, so it lies exactly on the centre of its
        // spiral.
        mitte.insert(polygonListe.at(n).ecken.front());
    }
    EXPECT_EQ(spiralen, 3);
    EXPECT_TRUE(istPolygon("spPoly"));
    std::set<std::pair<double, double>> zentren;
    for (const auto& m : mitte) zentren.insert({ort(m).x1, ort(m).x2});
    EXPECT_EQ(zentren, (std::set<std::pair<double, double>>{{0, 0}, {10, 0}, {0, 10}}));
}

TEST_F(RingTest, SpiralRefusals) {
    punkt("belegt", 1, 1);
    kreis("k", "Z", 1);
    klumpen("K", {"k"});
    // A count and a distance that are both negative have a positive product, so the count needs a
    // test of its own. In the last case 9999 points, the polygon and the cluster make 10001
    // objects.
    erwarteAbweisungenOhneObjekte({
        {[] { genSpiralPunktKlumpenPrep("belegt", "4", "1", "Z", 90); },
         "Der Name belegt ist für den Klumpen der Spirale nicht erlaubt oder schon vergeben."},
        {[] { genSpiralPunktKlumpenPrep("sp", "4", "1", "k", 90); },
         "Das Zentrum k der Spirale ist weder ein Punkt noch ein Klumpen."},
        {[] { genSpiralPunktKlumpenPrep("sp", "4", "-1", "Z", 90); },
         "Anzahl 4 und Windungsabstand -1 der Spirale müssen beide positiv sein."},
        {[] { genSpiralPunktKlumpenPrep("sp", "0", "1", "Z", 90); },
         "Anzahl 0 und Windungsabstand 1 der Spirale müssen beide positiv sein."},
        // Both negative pass the sign test but give no range of steps; so does a count below one step.
        {[] { genSpiralPunktKlumpenPrep("sp", "-4", "-1", "Z", 90); },
         "Mit der Anzahl -4 gibt es keinen Spiralpunkt; es muss mindestens einer sein."},
        {[] { genSpiralPunktKlumpenPrep("sp", "0.5", "1", "Z", 90); },
         "Mit der Anzahl 0.5 gibt es keinen Spiralpunkt; es muss mindestens einer sein."},
        // The sign of the product from its factors, where the product itself is below the smallest number.
        {[] { genSpiralPunktKlumpenPrep("sp", "0.00000000000000001", auswertbarerText(1e-308), "Z", 90); },
         "Mit der Anzahl 0.00000000000000001 gibt es keinen Spiralpunkt; es muss mindestens einer sein."},
        {[] { genSpiralPunktKlumpenPrep("sp", "4,x", "1", "Z", 90); },
         "Die Zahl der übersprungenen Schritte x lässt sich nicht auswerten."},
        {[] { genSpiralPunktKlumpenPrep("sp", "4", "1", "Z", std::nan("")); },
         "Der Winkelschritt der Spirale ist keine endliche Zahl."},
        {[] { genSpiralPunktKlumpenPrep("sp", "4", "1", "K", 90); },
         "Der Klumpen K enthält keinen Punkt als Zentrum einer Spirale."},
        {[] { genSpiralPunktKlumpenPrep("sp", "9999", "1", "Z", 90); },
         "Diese Zeile ergäbe 10001 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

TEST_F(RingTest, PolygonOverTheSortedPointsOfACluster) {
    punkt("C", 1, 1);
    punkt("A", 1, 0);
    kreis("k", "Z", 1);
    klumpen("K", {"k", "Z", "C", "A"});
    klumpenPolygon("pk", "K");
    // The corners follow the names and not the order of listing, and the circle k is passed over.
    EXPECT_EQ(polygonListe.at("pk").ecken, (std::vector<std::string>{"A", "C", "Z"}));
    // A is the only point in E. The centre of k does not count as a second one, so no polygon is
    // possible.
    klumpen("E", {"A", "k"});
    erwarteAbweisungenOhneObjekte({
        {[] { klumpenPolygon("pe", "E"); }, "Der Klumpen E enthält keine zwei Punkte für ein Polygon."},
    });
}

}  // namespace
