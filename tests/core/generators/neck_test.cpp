/*
 * Checks two constructions: regular polygons raised on segments, and simplices, whose corners lie
 * evenly round a centre and are joined pairwise by segments. Each test adds its objects to the
 * fixture's segment, runs the construction through a program command or a direct call, and then
 * reads the result from the shared state: the flag lok, the text in message and the object lists
 * filed by name. The refusal tests hand calls and their expected sentences to helpers in one
 * table.
 */
#include "figurtest.h"

using namespace zw;
using namespace zw::test;

namespace {

// An equilateral triangle on a unit side is w3 / 2 high, with its centre a third of that up, at
// 0.5 / w3. A hexagon on the same side has its centre at height w3 / 2 and its top side at w3.
const double w3 = std::sqrt(3.0);

// The unit segment s from A (0, 0) to B (1, 0).
class NeckTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 1, 0);
        strecke("s", "A", "B");
    }
};

TEST_F(NeckTest, RegularPolygonsOnTheUnitSegment) {
    struct Fall {
        std::string anzahl;
        std::pair<double, double> zentrum;
        std::vector<std::pair<double, double>> ecken;  // the polygon's corners, the first repeated
    };
    const Fall faelle[] = {
        {"4", {0.5, 0.5}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"3", {0.5, 0.5 / w3}, {{0, 0}, {1, 0}, {0.5, w3 / 2}, {0, 0}}},
        {"6", {0.5, w3 / 2}, {{0, 0}, {1, 0}, {1.5, w3 / 2}, {1, w3}, {0, w3}, {-0.5, w3 / 2}, {0, 0}}},
        // The range test sees 4.8, the construction takes 4; counts below 3 give a triangle.
        {"4.8", {0.5, 0.5}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"2", {0.5, 0.5 / w3}, {{0, 0}, {1, 0}, {0.5, w3 / 2}, {0, 0}}},
        {"0", {0.5, 0.5 / w3}, {{0, 0}, {1, 0}, {0.5, w3 / 2}, {0, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        // The framework calls SetUp once per test, not once per case, so each round has to build
        // A, B and s again itself.
        frischerZustand();
        SetUp();
        fuehreAus(Befehl::neck, {"q", "s", f.anzahl, ""});
        ASSERT_TRUE(lok) << message;
        ASSERT_TRUE(istPolygon("q"));
        erwarteOrt("Mq", f.zentrum.first, f.zentrum.second);
        erwarteOrte(eckorte("q"), f.ecken);
        const auto& ecken = polygonListe.at("q").ecken;
        // The polygon starts with the segment's own end points, in the segment's direction; the
        // new corners are numbered from E1, so a square adds qE1 and qE2.
        EXPECT_EQ(ecken.front(), "A");
        EXPECT_EQ(ecken[1], "B");
        EXPECT_EQ(ecken[2], "qE1");
        EXPECT_EQ(message.rfind("q mit Ecken", 0), 0u) << message;
    }
}

TEST_F(NeckTest, ReversedSegmentPutsThePolygonOnItsOtherSide) {
    strecke("t", "B", "A");
    fuehreAus(Befehl::neck, {"q", "t", "4", ""});
    // The polygon lies to the left of the segment's direction. Going from (1, 0) to (0, 0), left
    // is downwards, hence the corners at -1.
    erwarteOrte(eckorte("q"), {{1, 0}, {0, 0}, {0, -1}, {1, -1}, {1, 0}});
    // Fifty is the largest count accepted, since 50.5 and 51 are refused below. The corner list
    // has 51 entries because the first corner is repeated at its end.
    fuehreAus(Befehl::neck, {"f", "s", "50", ""});
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(polygonListe.at("f").ecken.size(), 51u);
}

TEST_F(NeckTest, OnEverySideOfATriangle) {
    punkt("C", 0, 1);
    einpolygonen(Polygon("pa", {"A", "B", "C", "A"}));
    // A name the figure would like to use belongs to a circle: the circle stays as it is.
    kreis("MpaEck3", "C", 5);
    // On a polygon the wanted name goes unused: segments and figures are named after pa and the
    // number of the side.
    fuehreAus(Befehl::neck, {"egal", "pa", "3", ""});
    ASSERT_TRUE(lok) << message;
    const std::pair<std::string, std::string> seiten[] = {{"A", "B"}, {"B", "C"}, {"C", "A"}};
    for (int i = 0; i < 3; ++i) {
        const std::string nr = std::to_string(i + 1);
        ASSERT_TRUE(istStrecke("pas" + nr));
        EXPECT_EQ(streckenListe.at("pas" + nr).von, seiten[i].first);
        EXPECT_EQ(streckenListe.at("pas" + nr).bis, seiten[i].second);
        ASSERT_TRUE(istPolygon("paEck" + nr));
        // The third centre cannot be called MpaEck3, as the circle holds that name, so the name is
        // expected for the first two sides alone.
        if (i < 2) {
            EXPECT_TRUE(istPunkt("MpaEck" + nr));
        }
        EXPECT_TRUE(istPunkt("paEck" + nr + "E1"));
    }
    EXPECT_FALSE(istIndiziert("egal") || zw::index.count("egal"));
    ASSERT_TRUE(istKreis("MpaEck3"));
    EXPECT_EQ(kreisListe.at("MpaEck3").radius, 5);
    EXPECT_EQ(punktListe.count("MpaEck3"), 0u);
    // A counter-clockwise triangle gets its polygons inside: the one on AB has its apex above AB.
    EXPECT_GT(ort("paEck1E1").x2, 0);
}

TEST_F(NeckTest, ClusterOfTwoSegmentsNamesTheSecondPolygonFreely) {
    punkt("C", 5, 0);
    punkt("D", 6, 0);
    strecke("t", "C", "D");
    punkt("X", 9, 9);
    klumpen("K", {"s", "t", "X"});
    fuehreAus(Befehl::neck, {"q", "K", "4", ""});
    ASSERT_TRUE(lok) << message;
    int polygone = 0;
    // A square has five entries, its four corners and the first again. The point X in the cluster
    // adds no polygon.
    for (const auto& [n, p] : polygonListe) polygone += p.ecken.size() == 5;
    EXPECT_EQ(polygone, 2);
    ASSERT_TRUE(istPolygon("q"));
    EXPECT_TRUE(istPunkt("Mq"));
}

TEST_F(NeckTest, RefusalsCreateNothing) {
    punkt("C", 0, 0);
    strecke("n", "A", "C");
    klumpen("P", {"A", "B"});
    std::vector<std::pair<double, double>> viele;
    // The angles end at 299 · 0.02 = 5.98, short of a full turn of about 6.28, so no two corners
    // coincide and no side is refused as a mere point.
    for (int i = 0; i < 300; ++i) viele.push_back({std::cos(i * 0.02), std::sin(i * 0.02)});
    polygon("gross", viele);
    // A square whose third side is only a point, and a cluster holding that side beside a good segment.
    punkt("D", 1, 1);
    punkt("E", 1, 1);
    einpolygonen(Polygon("dell", {"A", "B", "D", "E", "A"}));
    strecke("de", "D", "E");
    klumpen("Q", {"s", "de"});
    // The upper limit is tested before the fraction is dropped: 50.5 is refused, though it would
    // be cut to 50. The 15300 is 300 · 51: for each side 48 new corners, a centre, the polygon and
    // the segment.
    erwarteAbweisungenOhneObjekte({
        {[] { genneck("q", "dell", "4"); }, "Die Strecke darf nicht zu einem Punkt ausgeartet sein."},
        {[] { genneck("q", "Q", "4"); }, "Die Strecke darf nicht zu einem Punkt ausgeartet sein."},
        {[] { genneck("q", "s", "51"); }, "Die Eckenzahl 51 ist nicht sinnvoll."},
        {[] { genneck("q", "s", "50.5"); }, "Die Eckenzahl 50.5 ist nicht sinnvoll."},
        {[] { genneck("q", "s", "-7"); }, "Die Eckenzahl -7 ist nicht sinnvoll."},
        {[] { genneck("q", "s", "vier"); }, "Die Eckenzahl vier lässt sich nicht auswerten."},
        {[] { genneck("q", "g", "4"); }, "Eine Strecke g ist dem Programm nicht bekannt."},
        {[] { genneck("q", "n", "4"); }, "Die Strecke darf nicht zu einem Punkt ausgeartet sein."},
        // 300 sides, each with its segment and a polygon of 50 corners.
        {[] { genneck("q", "gross", "50"); },
         "Diese Zeile ergäbe 15300 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
    // A cluster without segments makes nothing; a run goes on.
    erwarteNichtsGemachtOhneObjekte({
        {[] { genneck("q", "P", "4"); }, "Der Klumpen P enthält keine Strecke; es wurde kein Vieleck gezeichnet."},
    });
}

TEST_F(NeckTest, ClusterRefusesItsBadCountOnce) {
    punkt("C", 5, 0);
    punkt("D", 6, 0);
    strecke("t", "C", "D");
    klumpen("K", {"s", "t"});
    // The old text must be gone and the sentence must stand there once, although the cluster has
    // two segments that could each report it.
    message = "Vorher.";
    genneck("q", "K", "60");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Eckenzahl 60 ist nicht sinnvoll.");
}

TEST_F(NeckTest, FourSimplex) {
    punkt("Z", 0, 0);
    punkt("E", 1, 0);
    // The command's fields name the first corner before the centre, while the direct calls in
    // SimplexRefusals pass the centre first. With E at (1, 0) round Z, quarter turns
    // counter-clockwise give SP2 to SP4.
    fuehreAus(Befehl::erzeugeSimplex, {"S", "4", "E", "Z"});
    ASSERT_TRUE(lok) << message;
    erwarteOrt("SP2", 0, 1);
    erwarteOrt("SP3", -1, 0);
    erwarteOrt("SP4", 0, -1);
    ASSERT_TRUE(istKlumpen("S"));
    const auto& zelle = klumpenListe.at("S").zelle;
    EXPECT_EQ(zelle.size(), 6u);
    // The inner sets drop the direction of a segment, so one drawn twice, there and back, would
    // count once; six different pairs are all that four corners have, 4 · 3 / 2.
    std::set<std::set<std::string>> paare;
    for (const auto& sn : zelle) {
        const Strecke& s = streckenListe.at(sn);
        EXPECT_EQ(s.vision, darstellung::unbezeichnet);
        EXPECT_EQ(sn, "S" + s.von + s.bis);
        paare.insert({s.von, s.bis});
    }
    EXPECT_EQ(paare.size(), 6u);
    EXPECT_EQ(message.rfind("S mit Zellen", 0), 0u) << message;
}

TEST_F(NeckTest, SimplexCountWrittenWithAPointIsStillWhole) {
    punkt("Z", 0, 0);
    punkt("E", 1, 0);
    // A simplex count may be written with a point but must have a whole value: 4.5 is refused
    // here, whereas the polygon command cuts 4.8 to 4.
    fuehreAus(Befehl::erzeugeSimplex, {"S", "4.0", "E", "Z"});
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("S").zelle.size(), 6u);
}

TEST_F(NeckTest, SimplexRefusals) {
    punkt("Z", 0, 0);
    punkt("E", 1, 0);
    punkt("F", 0, 0);
    // By the sum given below, 140 corners would make 139 + 9730 + 1 = 9870 objects, so 141 is the
    // first count over the limit of 10000. For 1e300 the sentence gives no exact number.
    erwarteAbweisungenOhneObjekte({
        {[] { erzeugeSimplex("T", "2", "Z", "E"); }, "Ein Simplex muss hier mindestens drei Ecken haben."},
        {[] { erzeugeSimplex("T", "-4", "Z", "E"); }, "Ein Simplex muss hier mindestens drei Ecken haben."},
        {[] { erzeugeSimplex("T", "4.5", "Z", "E"); }, "Die Eckenzahl 4.5 eines Simplex muss eine ganze Zahl sein."},
        {[] { erzeugeSimplex("T", "vier", "Z", "E"); }, "Die Eckenzahl vier eines Simplex muss eine ganze Zahl sein."},
        {[] { erzeugeSimplex("T", "4", "Z", "s"); },
         "Für ein Simplex müssen der Mittelpunkt Z und die erste Ecke s existierende Punkte sein."},
        {[] { erzeugeSimplex("T", "4", "Z", "F"); },
         "Die erste Ecke F eines Simplex darf nicht auf seinem Mittelpunkt Z liegen."},
        // 140 new corners, 141·140/2 segments and the cluster.
        {[] { erzeugeSimplex("T", "141", "Z", "E"); },
         "Diese Zeile ergäbe 10011 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
        {[] { erzeugeSimplex("T", "1e300", "Z", "E"); },
         "Diese Zeile ergäbe mehr als 10000 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

}  // namespace
