/*
 * Checks the reflections that work on registered figures by name, at a point or at a line. The
 * calls look up figure and mirror in the global lists, register the image with the points it needs
 * and return its name, while message reports the result. An empty wish leaves the choice of name
 * to the program. Names from earlier calls stay taken within a test, so later checks follow the
 * returned name instead of a fixed one.
 */
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

constexpr double eps = 1e-9;

// T and P have the same corners but are different kinds, so a call for one must refuse the other.
class FigurenSpiegeln : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("Z", 1, 1);
        gerade("g", 1, 0, 1);      // x = 1
        gerade("d", 3, 4, 5);      // 3x + 4y = 5, 1 away from the origin
        gerade("nix", 0, 0, 1);    // no direction
        punkt("A", 0, 0);
        punkt("B", 3, 0);
        punkt("C", 0, 4);
        strecke("s", "A", "B");
        dreieck("T", "A", "B", "C");
        kreis("k", "A", 2);
        einpolygonen(Polygon("P", {"A", "B", "C", "A"}));
        message.clear();
    }
    void erwarteLage(const std::string& n, double x, double y) {
        // ASSERT leaves only this helper, before at could throw for a missing name; the calling
        // test goes on.
        ASSERT_TRUE(istPunkt(n)) << n;
        EXPECT_NEAR(punktListe.at(n).x, x, eps) << n;
        EXPECT_NEAR(punktListe.at(n).y, y, eps) << n;
    }
};

TEST_F(FigurenSpiegeln, PointSegmentTriangleAtAPoint) {
    EXPECT_EQ(punktAnPunktSpiegeln("B", "Z", ""), "B*");
    erwarteLage("B*", -1, 2);
    EXPECT_EQ(message, "Durch Spiegeln von B an Z erhält man den Punkt B*");

    // The image segment gets end points of its own. The second image of B lands on the same spot
    // as B* under another name.
    EXPECT_EQ(streckeAnPunktSpiegeln("s", "Z", ""), "s*");
    EXPECT_EQ(streckenListe.at("s*").von, "A*");
    EXPECT_NE(streckenListe.at("s*").bis, "B*");  // B* is taken now
    erwarteLage(streckenListe.at("s*").bis, -1, 2);
    EXPECT_EQ(message, "Durch Spiegeln von s an Z erhält man die Strecke s*");

    const std::string t = dreieckAnPunktSpiegeln("T", "Z", "");
    EXPECT_EQ(t, "T*");
    erwarteLage(dreieckListe.at(t).eck3, 2, -2);
    EXPECT_EQ(message, "Durch Spiegeln von T an Z erhält man das Dreieck T*");
}

TEST_F(FigurenSpiegeln, FiguresAtALine) {
    // In 3x + 4y = 5 the point (x, y) goes to (x, y) + 2t(3, 4), t = (5 − 3x − 4y)/25.
    auto bild = [](double x, double y) {
        // For example, (3, 0) has t = -0.16 and goes to (2.04, -1.28).
        const double t = (5 - 3 * x - 4 * y) / 25;
        return std::pair{x + 6 * t, y + 8 * t};
    };
    const std::string t = dreieckAnGeradeSpiegeln("T", "d", "");
    EXPECT_EQ(message, "Durch Spiegeln von T an d erhält man das Dreieck" + t);
    const Dreieck& tb = dreieckListe.at(t);
    for (auto [n, x, y] : {std::tuple{tb.eck1, 0.0, 0.0}, {tb.eck2, 3.0, 0.0}, {tb.eck3, 0.0, 4.0}}) {
        auto [bx, by] = bild(x, y);
        erwarteLage(n, bx, by);
    }
    streckeAnGeradeSpiegeln("s", "g", "");
    // rfind with start 0 tests only the beginning; the name at the end is left open.
    EXPECT_EQ(message.rfind("Durch Spiegeln von s an g erhält man die Strecke ", 0), 0u);

    const std::size_t punkte = punktListe.size();
    const std::string l = geradeAnGeradeSpiegeln("g", "d", "");
    EXPECT_EQ(punktListe.size(), punkte);  // no point is left behind by a line
    const Gerade& gb = geradenListe.at(l);
    // Points of x = 1 are mirrored one by one and must satisfy the equation of the image line.
    for (double y : {-3.0, 0.0, 5.0}) {
        auto [bx, by] = bild(1, y);
        EXPECT_NEAR(gb.a * bx + gb.b * by - gb.c, 0, 1e-9);
    }
    // A line reflected in itself is the same line under a new name, normalised.
    const std::string selbst = geradeAnGeradeSpiegeln("g", "g", "");
    EXPECT_EQ(geradenListe.at(selbst).a, 1);
    EXPECT_EQ(geradenListe.at(selbst).b, 0);
    EXPECT_NEAR(geradenListe.at(selbst).c, 1, eps);
    EXPECT_EQ(message, "Durch Spiegeln von g an g erhält man die Gerade " + selbst);

    const std::string gp = geradeAnPunktSpiegeln("d", "A", "");
    // Reflected in the origin, 3x + 4y = 5 becomes 3x + 4y = -5, which meets the y axis at -1.25.
    EXPECT_NEAR(geradenListe.at(gp).a * 0 + geradenListe.at(gp).b * -1.25 - geradenListe.at(gp).c, 0, eps);
}

TEST_F(FigurenSpiegeln, CirclesAndArcs) {
    Kreis bogen = kreisListe.at("k");
    bogen.startWinkel = 10;
    bogen.endWinkel = 100;
    kreisListe["k"] = bogen;
    const std::string k1 = kreisAnPunktSpiegeln("k", "Z", "");
    EXPECT_EQ(k1, "k*");
    const Kreis& kb = kreisListe.at(k1);
    EXPECT_EQ(kb.zentrum, "A*");
    // The angles of the arc are not carried over: the source ends at 100, its image at 360.
    EXPECT_EQ(kb.endWinkel, 360);
    EXPECT_NEAR(kb.radius, 2, eps);
    erwarteLage("A*", 2, 2);

    const std::string k2 = kreisAnGeradeSpiegeln("k", "g", "");
    erwarteLage(kreisListe.at(k2).zentrum, 2, 0);
    // The image needs a centre of its own, because moving A would move the source circle too.
    EXPECT_NE(kreisListe.at(k2).zentrum, "A");
    EXPECT_EQ(message, "Durch Spiegeln von k an g erhält man den Kreis " + k2);
}

TEST_F(FigurenSpiegeln, CentreWithALongUnlockedNameIsNeverReplaced) {
    punkt("Mit", 5, 5);
    kreis("m", "Mit", 1);
    // The name is unlocked although the circle m stands on it. If the image's centre took it over,
    // m would move to the new place as well.
    indiziere("Mit");
    lok = true;
    const std::string k = kreisAnGeradeSpiegeln("m", "g", "");
    EXPECT_TRUE(lok);
    erwarteLage("Mit", 5, 5);
    EXPECT_NE(kreisListe.at(k).zentrum, "Mit");
    erwarteLage(kreisListe.at(k).zentrum, -3, 5);
}

TEST_F(FigurenSpiegeln, ClosedPolygonKeepsItsClosedCornerList) {
    const std::string p = polygonAnPunktSpiegeln("P", "Z", "Bild");
    EXPECT_EQ(p, "Bild");
    // The list still ends with the name it starts with; a separate image point for the closing A
    // would leave the polygon open.
    EXPECT_EQ(polygonListe.at(p).ecken, (std::vector<std::string>{"A*", "B*", "C*", "A*"}));
    EXPECT_EQ(message, "Durch Spiegeln von P am Punkt  Z erhält man das Polygon Bild");
    const std::string q = polygonAnGeradeSpiegeln("P", "g", "");
    const auto& ecken = polygonListe.at(q).ecken;
    ASSERT_EQ(ecken.size(), 4u);
    EXPECT_EQ(ecken.front(), ecken.back());
    // Entry 1 is the image of B: in the line x = 1 the coordinate 3 goes to 2 - 3 = -1.
    erwarteLage(ecken[1], -1, 0);
    EXPECT_EQ(message, "Durch Spiegeln von P an der Geraden  g erhält man das Polygon " + q);
}

TEST_F(FigurenSpiegeln, WrongKindsAreRefused) {
    // A refused call must leave the index as it was. The cases pass a wrong kind of figure or
    // mirror, the line nix without a direction, or the unknown name weg.
    const auto vorher = zw::index;
    erwarteAbweisungen({
        {[] { punktAnPunktSpiegeln("s", "Z", ""); }, "Eine Spiegelung von s an Z war nicht möglich."},
        {[] { streckeAnPunktSpiegeln("T", "Z", ""); }, "Eine Spiegelung von T an Z war nicht möglich."},
        {[] { streckeAnGeradeSpiegeln("s", "Z", ""); }, "Eine Spiegelung von s an Z war nicht möglich."},
        {[] { geradeAnPunktSpiegeln("g", "g", ""); }, "Eine Spiegelung von g an g war nicht möglich."},
        {[] { geradeAnGeradeSpiegeln("g", "nix", ""); }, "Eine Spiegelung von g an nix war nicht möglich."},
        {[] { geradeAnGeradeSpiegeln("nix", "g", ""); }, "Eine Spiegelung von nix an g war nicht möglich."},
        {[] { dreieckAnPunktSpiegeln("P", "Z", ""); }, "Eine Spiegelung von P an Z war nicht möglich."},
        {[] { dreieckAnGeradeSpiegeln("T", "weg", ""); }, "Eine Spiegelung von T an weg war nicht möglich."},
        {[] { kreisAnPunktSpiegeln("k", "d", ""); }, "Eine Spiegelung von k an d war nicht möglich."},
        {[] { kreisAnGeradeSpiegeln("k", "nix", ""); }, "Eine Spiegelung von k an nix war nicht möglich."},
        {[] { polygonAnPunktSpiegeln("T", "Z", ""); }, "Ein Spiegeln von T am Zentrum Z war nicht möglich."},
        {[] { polygonAnGeradeSpiegeln("P", "Z", ""); }, "Ein Spiegeln von P der Geraden Z war nicht möglich."},
    });
    EXPECT_EQ(zw::index, vorher);
}

}  // namespace
