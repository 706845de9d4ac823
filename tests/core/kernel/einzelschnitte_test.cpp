/*
 * Checks the intersections of single pairs of objects: segments, lines, circles, rays, triangles
 * and polygons. The tests lay a small figure, run one intersection and read the new points by the
 * names built from the wanted name, together with their remarks. They also compare the set of
 * names before and after, since the operations work with temporary sides and points that must not
 * stay behind. Wrong kinds are refused with a sentence in message, except by strahlSchnitt, which
 * passes over them silently.
 */
#include <gtest/gtest.h>

#include <functional>

#include "figuren.h"
#include "support/abweisung.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class Einzelschnitte : public ZwTest {};

// The wording of a remark depends on how often the segment really meets the other object, not on
// its full line. The figure holds one case of each: u crosses the circle twice, m once and b only
// touches it.
TEST_F(Einzelschnitte, BemerkungenDerStreckenschnittpunkte) {
    strecke("s", 0, 0, 2, 0);
    strecke("t", 1, -1, 1, 1);
    gerade("g", 1, 0, 0.5);
    kreis("k", 0, 0, 1);
    strecke("u", -2, 0, 2, 0);
    strecke("m", 0, 0, 2, 0);
    strecke("b", -2, 1, 2, 1);
    streckenSchnitt("S", "s", "t");
    EXPECT_EQ(punktListe.at("S").rem, "S ist der Schnittpunkt der Strecken s und t.");
    streckenGeradenSchnitt("T", "g", "s");
    EXPECT_EQ(punktListe.at("T").rem, "T ist Schnittpunkt der Strecke s mit der Geraden g.");
    // Two crossings share the wanted name: the first takes P itself, the second P with a 2
    // appended.
    streckenKreisSchnitt("P", "u", "k");
    EXPECT_EQ(punktListe.at("P").rem, "P ist einer der beiden Schnittpunkte der Strecke u mit dem Kreis k.");
    EXPECT_EQ(punktListe.at("P2").rem, "P2 ist einer der beiden Schnittpunkte der Strecke u mit dem Kreis k.");
    // m starts at the centre of k, so its line would meet the circle twice but the segment only at
    // (1, 0). The remark then speaks of one crossing and no second name is needed.
    streckenKreisSchnitt("Q", "m", "k");
    EXPECT_EQ(punktListe.at("Q").rem, "Q ist Schnittpunkt der Strecke m mit dem Kreis k.");
    // b runs along y = 1 and touches the unit circle at (0, 1), which earns a remark of its own
    // kind.
    streckenKreisSchnitt("B", "b", "k");
    EXPECT_EQ(punktListe.at("B").rem, "B ist Berührpunkt der Strecke b mit dem Kreis k.");
    EXPECT_TRUE(punktListe.at("B").konstruiert);
    EXPECT_EQ(punktListe.at("B").vision, darstellung::vollsichtbar);
    EXPECT_TRUE(lok);
}

// The order of the arguments differs between the functions: streckenGeradenSchnitt takes the line
// first, streckenKreisSchnitt the segment first. An object of the wrong kind is refused just like
// a missing one.
TEST_F(Einzelschnitte, FalscheArtenDerStreckenschnitte) {
    strecke("s", 0, 0, 2, 0);
    gerade("g", 1, 0, 1);
    kreis("k", 0, 0, 1);
    // Taken after the figure is laid, so that the end points made along with the segment are not
    // counted as new.
    const std::set<std::string> vorher = alleNamen();
    erwarteAbweisungen({
        {[] { streckenSchnitt("S", "g", "s"); },
         "Beide Strecken g und s müssen unter diesen Namen angemeldet sein."},
        {[] { streckenGeradenSchnitt("S", "s", "s"); },
         "Beide - GeradeSt s und Strecke s müssen unter diesen Namen angemeldet sein."},
        {[] { streckenKreisSchnitt("S", "s", "fehlt"); }, "Mindestens eines der Objekte s, fehlt existiert nicht."},
    });
    EXPECT_EQ(alleNamen(), vorher);
}

// A comma makes the wanted name unusable. The name derived from it for the second crossing must
// not slip through either, so both points have to get other names.
TEST_F(Einzelschnitte, ZweiPunkteMitUnbrauchbaremWunschnamen) {
    strecke("s", -2, 0, 2, 0);
    kreis("k", 0, 0, 1);
    const std::set<std::string> vorher = alleNamen();
    streckenKreisSchnitt("P,Q", "s", "k");
    const std::vector<std::string> neu = neueNamen(vorher);
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_NE(neu[0], "P,Q");
    EXPECT_NE(neu[1], "P,Q2");
}

// Kind decides, not shape: p has three corners but is a polygon, so the triangle functions refuse
// it, and the polygon functions refuse the triangle d.
TEST_F(Einzelschnitte, FalscheArtenDerVielecksschnitte) {
    dreieck("d", {{0, 0}, {4, 0}, {0, 4}});
    polygon("p", {{0, 0}, {4, 0}, {4, 4}});
    gerade("g", 1, 0, 1);
    strecke("s", 0, 0, 1, 1);
    kreis("k", 0, 0, 1);
    const std::set<std::string> vorher = alleNamen();
    erwarteAbweisungen({
        {[] { geradeDreieckSchnitt("S", "s", "d"); },
         "Mindestens eins der Objekte Gerade s und Dreieck d existiert nicht. "},
        {[] { streckeDreieckSchnitt("S", "s", "p"); },
         "Mindestens eins der Objekte Strecke s und Dreieck p existiert nicht. "},
        {[] { dreieckKreisSchnitt("S", "p", "k"); },
         "Mindestens eins der Objekte Dreieck p und Kreis k existiert nicht. "},
        {[] { dreieckDreieckSchnitt("S", "d", "fehlt"); }, "Mindestens eines der Dreiecke d und fehlt existiert nicht. "},
        {[] { streckePolygonSchnitt("S", "g", "p"); }, "Strecke g oder Polygon p existieren nicht. "},
        {[] { polygonGeradeSchnitt("S", "p", "k"); }, "Polygon p oder Gerade k existieren nicht. "},
        {[] { polygonKreisSchnitt("S", "d", "k"); }, "Polygon d oder Kreis k existieren nicht. "},
        {[] { polygonPolygonSchnitt("S", "p", "d"); }, "Mindestens eins der Polygone p und d existiert nicht. "},
        {[] { dreieckPolygonSchnitt("S", "d", "d"); }, "Dreieck d oder Polygon d existiert nicht. "},
    });
    EXPECT_EQ(alleNamen(), vorher);
}

TEST_F(Einzelschnitte, BemerkungNenntDieZeitweiligeSeite) {
    dreieck("d", {{0, 0}, {4, 0}, {0, 4}});
    gerade("g", 1, 0, 1);
    // Asked before the call, because the side holds this name only while the intersection runs.
    // Afterwards the remark still quotes it although no segment is called that.
    const std::string seite1 = empfohlenerName(grafikArt::strecke);
    geradeDreieckSchnitt("S", "g", "d");
    // A crossing on a triangle is named after the corner opposite the side it lies on: x = 1 meets
    // the side from (0, 0) to (4, 0), opposite dC, hence SdC.
    EXPECT_EQ(punktListe.at("SdC").rem, "SdC ist Schnittpunkt der Strecke " + seite1 + " mit der Geraden g.");
    EXPECT_FALSE(istStrecke(seite1));
    EXPECT_EQ(message, "");
    EXPECT_TRUE(lok);
}

TEST_F(Einzelschnitte, KreisMitPolygonAusDoppelterEcke) {
    // a corner listed twice gives a side of length 0, which has no crossing of its own
    punkt("A", -2, 0);
    punkt("B", 2, 0);
    punkt("C", 0, 3);
    // The first corner is repeated to close the polygon. The doubled B makes side 2 a single
    // point.
    einpolygonen(Polygon("p", {"A", "B", "B", "C", "A"}));
    kreis("k", 0, 0, 1);
    polygonKreisSchnitt("S", "p", "k");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
    // The 1 is the number of the side and a further 2 marks its second crossing, so S1 and S12
    // both lie on side 1. The sides at C stay more than 1 away from the centre and give nothing.
    EXPECT_EQ(pos("S1"), Vektor(-1, 0));
    EXPECT_EQ(pos("S12"), Vektor(1, 0));
    // The figure defines no segments itself, so one in this list could only be a temporary side
    // left over.
    EXPECT_EQ(streckenListe.size(), 0u);
}

TEST_F(Einzelschnitte, DreieckMitPolygonNachGegenueberliegenderEcke) {
    dreieck("d", {{0, 0}, {4, 0}, {0, 4}});
    polygon("q", {{1, 1}, {5, 1}, {5, 5}, {1, 5}});
    // The other two sides of the triangle lie on the axes and miss the square. The last digit
    // counts the hits on one triangle side from 0; it is not the number of the polygon's side,
    // which would be 1 and 4 here.
    dreieckPolygonSchnitt("S", "d", "q");
    // side BC of the triangle (opposite dA) meets sides 1 and 4 of the square
    EXPECT_EQ(pos("SdA0"), Vektor(3, 1));
    EXPECT_EQ(pos("SdA1"), Vektor(1, 3));
    EXPECT_EQ(message, "");
}

// The line x = -1 meets the ray's full line behind its start, so a temporary point is made, found
// to be off the ray and deleted, which leaves its sentence in message. The parallel y = 1 gives no
// point at all, and message stays as it was.
TEST_F(Einzelschnitte, StrahlGeradeOhneTreffer) {
    strahl("r", 0, 0, 1, 0);
    gerade("g", 1, 0, -1);
    const std::string temp = empfohlenerName(grafikArt::punkt);
    EXPECT_FALSE(strahlGeradeSchnitt("r", "g"));
    EXPECT_EQ(message, " Der Punkt " + temp + " wurde gelöscht.");
    EXPECT_FALSE(istPunkt(temp));
    gerade("h", 0, 1, 1);
    message = "vorher";
    EXPECT_FALSE(strahlGeradeSchnitt("r", "h"));
    EXPECT_EQ(message, "vorher");
}

// The returned code is 0 for no hit, 1 for one and 3, not 2, for two. An unused position holds
// nullvec, so a caller must go by the code. A single hit is in the first place, as for the ray
// from the centre.
TEST_F(Einzelschnitte, StrahlKreisFaelle) {
    kreis("k", 0, 0, 1);
    strahl("a", 0, 0, 1, 0);
    strahl("b", -2, 0, -1, 0);
    strahl("c", 2, 0, 3, 0);
    punkt("XX7", 7, 7);
    auto [a1, a2, ca] = strahlKreisSchnitt("a", "k");
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(grob(a1), Vektor(1, 0));
    EXPECT_EQ(grob(a2), nullvec);
    auto [b1, b2, cb] = strahlKreisSchnitt("b", "k");
    EXPECT_EQ(cb, 3);
    EXPECT_EQ(grob(b1), Vektor(-1, 0));
    EXPECT_EQ(grob(b2), Vektor(1, 0));
    auto [c1, c2, cc] = strahlKreisSchnitt("c", "k");
    EXPECT_EQ(cc, 0);
    EXPECT_EQ(grob(c1), nullvec);
    // the user's XX7 is untouched and the temporary points are gone
    EXPECT_EQ(pos("XX7"), Vektor(7, 7));
    EXPECT_FALSE(istPunkt("YY7"));
}

TEST_F(Einzelschnitte, StrahlKreisLaesstFreigegebeneXX7UndYY7Stehen) {
    // unlocked for redefinition, the names would be handed out again; the objects must survive anyway
    kreis("k", 0, 0, 1);
    strahl("b", -2, 0, -1, 0);
    punkt("XX7", 7, 7);
    gerade("YY7", 0, 1, 5);
    indiziere("XX7 YY7");
    // The set is taken after the names are unlocked, so the comparison covers the intersection
    // alone.
    const std::set<std::string> vorher = alleNamen();
    auto [b1, b2, code] = strahlKreisSchnitt("b", "k");
    EXPECT_EQ(code, 3);
    EXPECT_EQ(grob(b1), Vektor(-1, 0));
    EXPECT_EQ(grob(b2), Vektor(1, 0));
    EXPECT_EQ(alleNamen(), vorher);
    // Equal names would not reveal an object that was overwritten and named the same again, so
    // position, kind and the value c are checked too.
    EXPECT_EQ(pos("XX7"), Vektor(7, 7));
    EXPECT_TRUE(istGerade("YY7"));
    EXPECT_EQ(geradenListe.at("YY7").c, 5);
}

// The ray runs along y = 1 from x = 1 to the right. It meets the triangle's side opposite dA at
// (3, 1) and side 2 of the square at (4, 1); the sides on x = 0 lie behind its start.
TEST_F(Einzelschnitte, StrahlMitDreieckUndPolygonBemerkungen) {
    dreieck("d", {{0, 0}, {4, 0}, {0, 4}});
    polygon("p", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    strahl("r", 1, 1, 2, 1);
    strahlDreieckSchnitt("S", "r", "d");
    EXPECT_EQ(punktListe.at("SdA").rem, "SdA ist ein Schnittpunkt von Strahl r und Dreieck d.");
    strahlPolygonSchnitt("T", "r", "p");
    EXPECT_EQ(pos("T2"), Vektor(4, 1));
    EXPECT_EQ(punktListe.at("T2").rem, "T2 ist Schnittpunkt des Strahl r mit dem Polygon p.");
    EXPECT_EQ(streckenListe.size(), 0u);
}

TEST_F(Einzelschnitte, StrahlSchnittUebergehtFremdes) {
    strahl("r", 0, 0, 1, 0);
    gerade("g", 1, 0, 2);
    message = "vorher";
    const std::set<std::string> vorher = alleNamen();
    // The ray and the line do meet at (2, 0); only the order of the arguments makes this call do
    // nothing.
    strahlSchnitt("S", "g", "r");  // g is no ray
    strahlSchnitt("S", "r", "fehlt");
    strahlSchnitt("S", "r", "rA");  // a point
    EXPECT_EQ(alleNamen(), vorher);
    EXPECT_EQ(message, "vorher");
    EXPECT_TRUE(lok);
}

// Start and direction point coincide at (1, 1), so the ray has no direction to follow.
// strahlSchnitt reports this as a failure, while strahlGeradeSchnitt and strahlKreisSchnitt answer
// as for a ray without a hit.
TEST_F(Einzelschnitte, AusgearteterStrahlScheitertEhrlich) {
    strahl("r", 1, 1, 1, 1);
    gerade("g", 1, 0, 2);
    kreis("k", 0, 0, 3);
    for (const char* anderes : {"g", "k"}) {
        // The first round leaves lok false, so without this the second would pass whatever the
        // call did.
        lok = true;
        const std::set<std::string> vorher = alleNamen();
        strahlSchnitt("S", "r", anderes);
        EXPECT_FALSE(lok) << anderes;
        EXPECT_EQ(message, "Der Strahl r ist ausgeartet: sein Anfangspunkt und sein Richtungspunkt fallen zusammen.");
        EXPECT_EQ(alleNamen(), vorher);
    }
    // the position operations find nothing on it
    EXPECT_FALSE(strahlGeradeSchnitt("r", "g"));
    EXPECT_EQ(std::get<2>(strahlKreisSchnitt("r", "k")), 0);
}

TEST_F(Einzelschnitte, KreisMitZwoelftemSeitenNamenSchonVergeben) {
    // side 1 is cut twice (S1, S12); when side 12 comes, S12 is taken and its crossing gets a recommended name
    polygon("p", {{0, 0}, {4, 0}, {10, 0}, {10, 10}, {9, 10}, {8, 10}, {7, 10}, {6, 10}, {5, 10}, {4, 10}, {2, 5},
                  {2, -1}});
    kreis("k", 2, 0, 1.5);
    const std::set<std::string> vorher = alleNamen();
    // Side 11 runs down x = 2 and ends inside the circle at (2, -1), so it crosses once, at (2,
    // 1.5). Side 12 leaves from there to (0, 0) and crosses once near (0.52, -0.26); its name
    // would be S12, which the second crossing of side 1 already holds.
    polygonKreisSchnitt("S", "p", "k");
    EXPECT_EQ(pos("S1"), Vektor(0.5, 0));
    EXPECT_EQ(pos("S12"), Vektor(3.5, 0));
    EXPECT_NEAR(pos("S11").x2, 1.5, 1e-12);
    std::vector<std::string> uebrige;
    for (const std::string& n : alleNamen())
        if (!vorher.count(n) && n != "S1" && n != "S12" && n != "S11") uebrige.push_back(n);
    // Exactly one point has a name outside the pattern. It cannot be known beforehand here, so it
    // is recognised by its place: on the circle and left of the centre.
    ASSERT_EQ(uebrige.size(), 1u);
    EXPECT_TRUE(liegtAuf(pos(uebrige[0]), "k"));
    EXPECT_LT(pos(uebrige[0]).x1, 2);
}

}  // namespace
