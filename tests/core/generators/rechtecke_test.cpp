/*
 * Calls the rectangle and grid generators, partly through a coded command and partly directly, and
 * checks the points, segments, polygons and clusters they leave in the shared object lists. A test
 * first places anchors or a base polygon, runs the generator, and asserts lok before looking names
 * up, because at() throws on a name that was not made. Expected names are built from the name of
 * the rectangle or quadrilateral plus a letter and a number, so they are part of what is tested.
 * The refusal tests pair a call with its exact message and expect no objects from it.
 */
#include "figurtest.h"

using namespace zw;
using namespace zw::test;

namespace {

using RechteckTest = ZwTest;

TEST_F(RechteckTest, AnchorFromACoordinatePair) {
    for (const std::string anker : {"1,2", "1 2", "1;2"}) {
        SCOPED_TRACE(anker);
        // The three spellings of the anchor use the same names r and U0, so each pass starts from
        // fresh lists.
        frischerZustand();
        // Code 130: rectangle name, anchor, width, height.
        fuehreAus(Befehl::rechteckPrep, {"r", anker, "3", "2"});
        ASSERT_TRUE(lok) << message;
        // A coordinate pair is turned into a point of its own, U0. The rectangle does not use that
        // point as a corner: it gets rR0 at the same place, and the corner list ends with rR0
        // again to close the outline.
        erwarteOrt("U0", 1, 2);
        EXPECT_EQ(polygonListe.at("r").ecken, (std::vector<std::string>{"rR0", "rR1", "rR2", "rR3", "rR0"}));
        erwarteOrte(eckorte("r"), {{1, 2}, {4, 2}, {4, 4}, {1, 4}, {1, 2}});
        EXPECT_EQ(message.rfind("r mit Ecken", 0), 0u) << message;
    }
}

// Signed sizes are added to the anchor as they are, so the corners still go along the width first
// and then along the height. With -2 and -1 the path from (0, 0) is (-2, 0), (-2, -1), (0, -1).
TEST_F(RechteckTest, NegativeSizesKeepTheCornerOrder) {
    punkt("A", 0, 0);
    genRechteckPrep("r", "A", "-2", "-1");
    ASSERT_TRUE(lok) << message;
    erwarteOrte(eckorte("r"), {{0, 0}, {-2, 0}, {-2, -1}, {0, -1}, {0, 0}});
    EXPECT_NE(polygonListe.at("r").ecken.front(), "A");
}

TEST_F(RechteckTest, RectangleAtEveryPointOfACluster) {
    punkt("A", 0, 0);
    punkt("B", 5, 0);
    punkt("C", 0, 5);
    strecke("s", "A", "B");
    klumpen("K", {"A", "B", "C", "s"});
    genRechteckPrep("r", "K", "1", "1");
    ASSERT_TRUE(lok) << message;
    // Three points give three rectangles; the segment s adds none, although its ends are points
    // too. Only one rectangle can be called r, so the loop takes each polygon's own name to find
    // its first corner.
    ASSERT_EQ(polygonListe.size(), 3u);
    EXPECT_TRUE(istPolygon("r"));
    std::set<std::pair<double, double>> ecken;
    for (const auto& [n, p] : polygonListe) {
        EXPECT_EQ(p.ecken.front(), n + "R0");
        ecken.insert({ort(p.ecken.front()).x1, ort(p.ecken.front()).x2});
        // Corners 0 and 2 lie diagonally opposite, so their x difference is the width.
        EXPECT_NEAR(ort(p.ecken[2]).x1 - ort(p.ecken[0]).x1, 1, eps);
    }
    EXPECT_EQ(ecken, (std::set<std::pair<double, double>>{{0, 0}, {5, 0}, {0, 5}}));
}

TEST_F(RechteckTest, RectangleRefusals) {
    punkt("A", 0, 0);
    // K holds nothing but this segment, and the ends of a segment do not count as anchors, so K
    // has no point to offer.
    strecke("s", "A", "A");
    klumpen("K", {"s"});
    // One rectangle costs five objects, four corners and the polygon. 2001 anchors give 10005,
    // while 2000 would give exactly the 10000 still allowed.
    for (int i = 0; i < 2001; ++i) legePunkt("V" + std::to_string(i), i, 0);
    std::set<std::string> viele;
    for (int i = 0; i < 2001; ++i) viele.insert("V" + std::to_string(i));
    lege(Klumpen("G", viele));
    // An anchor that carries no rectangle makes nothing; a run goes on.
    const std::string keines = "; es wurde kein Rechteck gezeichnet.";
    erwarteNichtsGemachtOhneObjekte({
        {[] { genRechteckPrep("r", "1,2,", "3", "2"); },
         "Der Anker 1,2, ist weder ein Punkt noch ein Klumpen noch ein Paar aus zwei Koordinaten" + keines},
        {[] { genRechteckPrep("r", "Q", "3", "2"); },
         "Der Anker Q ist weder ein Punkt noch ein Klumpen noch ein Paar aus zwei Koordinaten" + keines},
        {[] { genRechteckPrep("r", "K", "3", "2"); },
         "Der Klumpen K enthält keinen Punkt, an dem ein Rechteck liegen könnte."},
    });
    // The text 1,zwei already counts as a pair, so the message names the faulty coordinate and not
    // the anchor.
    erwarteAbweisungenOhneObjekte({
        {[] { genRechteckPrep("r", "1,zwei", "3", "2"); }, "Die y-Koordinate zwei lässt sich nicht auswerten."},
        {[] { genRechteckPrep("r", "1,2", "breit", "2"); }, "Die Breite breit lässt sich nicht auswerten."},
        {[] { genRechteckPrep("r", "A", "3", "1/0"); }, "Die Höhe 1/0 lässt sich nicht auswerten."},
        {[] { genRechteck("r", "s", "3", "2"); }, "Der Anker s eines Rechtecks ist kein Punkt."},
        {[] { genRechteckPrep("r", "G", "3", "2"); },
         "Diese Zeile ergäbe 10005 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

// The unit square v with corners v0 (0, 0), v1 (1, 0), v2 (1, 1), v3 (0, 1).
class GitterTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        polygon("v", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    }
};

TEST_F(GitterTest, OneByOne) {
    // Code 131: cluster name, quadrilateral, count between the first and third side, between the others.
    fuehreAus(Befehl::gitternetzImViereck, {"net", "v", "1", "1"});
    ASSERT_TRUE(lok) << message;
    erwarteOrt("vP1", 0.5, 0);
    erwarteOrt("vQ1", 0.5, 1);
    erwarteOrt("vS1", 0, 0.5);
    erwarteOrt("vT1", 1, 0.5);
    EXPECT_EQ(streckenListe.at("vs1").von, "vP1");
    EXPECT_EQ(streckenListe.at("vs1").bis, "vQ1");
    EXPECT_EQ(streckenListe.at("vt1").von, "vS1");
    EXPECT_EQ(streckenListe.at("vt1").bis, "vT1");
    // Each direction adds two division points and one segment, which makes six members here. The
    // quadrilateral and its corners stay outside the cluster.
    EXPECT_EQ(klumpenListe.at("net").zelle, (std::set<std::string>{"vP1", "vQ1", "vs1", "vS1", "vT1", "vt1"}));
    for (const auto& n : {"vP1", "vT1"}) EXPECT_EQ(punktListe.at(n).vision, darstellung::unbezeichnet);
    EXPECT_EQ(streckenListe.at("vt1").vision, darstellung::unbezeichnet);
    EXPECT_EQ(message.rfind("net mit Zellen", 0), 0u) << message;
}

TEST_F(GitterTest, ThreeByTwoInAParallelogram) {
    polygon("w", {{0, 0}, {4, 0}, {5, 3}, {1, 3}});
    genGitternetz("net", "w", "3", "2.9");
    ASSERT_TRUE(lok) << message;
    // The count 2.9 is cut to 2, so there are 3 + 2 grid segments with three objects each, 15 in
    // all.
    EXPECT_EQ(klumpenListe.at("net").zelle.size(), 15u);
    // The "s" segments run parallel to AD at x = 1, 2, 3 on the base, the "t" segments parallel to AB.
    for (int k = 1; k <= 3; ++k) {
        const std::string nr = std::to_string(k);
        // Three points cut a side into four parts. The base is 4 long, so they fall on x = 1, 2,
        // 3, and the opposite side is the same shifted by (1, 3).
        erwarteOrt("wP" + nr, k, 0);
        erwarteOrt("wQ" + nr, k + 1, 3);
    }
    for (int k = 1; k <= 2; ++k) {
        const std::string nr = std::to_string(k);
        const double y = 3 - k;  // from D down to A
        // Two points cut the slanted sides into thirds. For k = 1 the height is 2, which gives x =
        // 2/3 on the left side and 4 + 2/3 on the right.
        erwarteOrt("wS" + nr, y / 3, y);
        erwarteOrt("wT" + nr, 4 + y / 3, y);
    }
    EXPECT_FALSE(istPunkt("wS3"));
}

TEST_F(GitterTest, GridRefusals) {
    punkt("belegt", 0, 0);
    polygon("dr", {{0, 0}, {1, 0}, {0, 1}});
    // Counts are cut to whole numbers before the test, so 0.9 fails like 0, but the message quotes
    // the text as typed. In the last case 2000 + 1334 segments with three objects each and the
    // cluster make 10003.
    erwarteAbweisungenOhneObjekte({
        {[] { genGitternetz("net", "v", "0", "1"); }, "Die Anzahl der Gitterstrecken 0 muss mindestens 1 sein."},
        {[] { genGitternetz("net", "v", "1", "0.9"); }, "Die Anzahl der Gitterstrecken 0.9 muss mindestens 1 sein."},
        {[] { genGitternetz("net", "v", "-2", "1"); }, "Die Anzahl der Gitterstrecken -2 muss mindestens 1 sein."},
        {[] { genGitternetz("net", "v", "x", "1"); }, "Die Anzahl der Gitterstrecken x lässt sich nicht auswerten."},
        {[] { genGitternetz("belegt", "v", "1", "1"); },
         "Der Name belegt ist für das Gitternetz nicht erlaubt oder schon vergeben."},
        {[] { genGitternetz("net", "dr", "1", "1"); },
         "Ein Gitternetz braucht ein geschlossenes Viereck; dr ist keines."},
        {[] { genGitternetz("net", "v", "2000", "1334"); },
         "Diese Zeile ergäbe 10003 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

TEST_F(GitterTest, DivisionPositions) {
    // Only the inner division points are returned, not the ends: three of them cut the diagonal
    // into quarters.
    const auto [ok, orte] = genZwPunktlineal("v0", "v2", 3);
    ASSERT_TRUE(ok);
    erwarteOrte(orte, {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}});
    EXPECT_FALSE(genZwPunktlineal("v0", "v2", 0).first);
    EXPECT_FALSE(genZwPunktlineal("v0", "v", 2).first);
}

}  // namespace
