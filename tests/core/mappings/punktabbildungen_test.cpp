/*
 * Checks the mappings of single points: rotation with stretch, compression towards a line,
 * reflection in a line, a point or a circle, and translation, plus the choice of names for images.
 * Angles and factors arrive as text and may be numbers, sums or names of formulas. A failure shows
 * in lok, in message and in the returned value, which is a point with an empty name or, for the
 * circle, an empty optional.
 */
#include <cmath>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

constexpr double eps = 1e-9;

void erwarteLage(const Punkt& p, double x, double y, const std::string& fall = "") {
    EXPECT_NEAR(p.x, x, eps) << fall;
    EXPECT_NEAR(p.y, y, eps) << fall;
}

using PunktMappings = ZwTest;

// The corners of the unit square and of a 3-4-5 triangle, as the sources of every table below.
const std::vector<std::pair<double, double>> quellen{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {3, 0}, {0, 4}, {-3, -4}};

TEST_F(PunktMappings, RotationWithStretchAgainstClosedForm) {
    struct Fall {
        const char* winkel;
        const char* faktor;
        double cosw, sinw, f;
    };
    // cosw and sinw are written out by hand, so the expected values do not depend on how the angle
    // text is read. A negative factor puts the image on the far side of the centre.
    const Fall faelle[] = {
        {"90", "2", 0, 1, 2},      {"-90", "1", 0, -1, 1},  {"180", "0.5", -1, 0, 0.5},
        {"0", "1", 1, 0, 1},       {"0", "-2", 1, 0, -2},   {" 90 ", "2.5e-1", 0, 1, 0.25},
        {"30+15", "1", std::sqrt(0.5), std::sqrt(0.5), 1}, {"45", "1", std::sqrt(0.5), std::sqrt(0.5), 1},
    };
    const Punkt z("Z", 1, 2);
    for (const auto& f : faelle)
        for (const auto& [x, y] : quellen) {
            lok = true;
            Punkt b = punktDrehung(Punkt("A", x, y), z, f.winkel, "", f.faktor);
            const double dx = x - z.x, dy = y - z.y;
            const std::string fall = std::string(f.winkel) + " / " + f.faktor;
            // The offset from the centre is turned, stretched and moved back. The source (1, 0)
            // with 90 and 2 about (1, 2) has the offset (0, -2); turned it is (2, 0), stretched
            // (4, 0), which gives (5, 2).
            erwarteLage(b, z.x + f.f * (dx * f.cosw - dy * f.sinw), z.y + f.f * (dx * f.sinw + dy * f.cosw), fall);
            EXPECT_TRUE(lok) << fall;
            EXPECT_EQ(b.name, "A") << fall;  // the recommended point name, nothing registered yet
        }
    erwarteLage(punktDrehung(Punkt("P", 2, 1), Punkt("M", 1, 1), "90", "", "2"), 1, 3);
}

TEST_F(PunktMappings, WantedNameAndRecommendedName) {
    legePunkt("A", 0, 0);
    const Punkt p("P", 1, 0), z("Z", 0, 0);
    EXPECT_EQ(punktDrehung(p, z, "90", "Bild", "1").name, "Bild");
    // Nothing is reserved: two calls without registering give the same recommended name.
    EXPECT_EQ(punktDrehung(p, z, "90", "", "1").name, "B");
    EXPECT_EQ(punktDrehung(p, z, "90", "", "1").name, "B");
    EXPECT_EQ(punktDrehung(p, z, "90", "A", "1").name, "B");
    EXPECT_EQ(punktStauchung(p, Gerade("g", 0, 1, 0), "Fuss", "0").name, "Fuss");
}

TEST_F(PunktMappings, AngleFromFormulaFollowsItsValue) {
    legeZahl("w", 90);
    const Punkt p("P", 1, 0), z("Z", 0, 0);
    erwarteLage(punktDrehung(p, z, "w", "", "1"), 0, 1);
    // Changing the stored value is enough: the formula is read at each call, so the same text w
    // now means 180 degrees.
    formelListe["w"].zahlwert = 180;
    erwarteLage(punktDrehung(p, z, "w", "", "1"), -1, 0);
    legeZahl("f", 3);
    erwarteLage(punktDrehung(p, z, "0", "", "f"), 3, 0);
}

TEST_F(PunktMappings, UnreadableAngleOrFactorFailsInsteadOfCollapsingOntoTheCentre) {
    // A becomes an existing object that is no formula. kaputt below is a formula, but its two
    // points are not registered, so it has no value.
    legePunkt("A", 5, 5);
    lege(neueFormel("kaputt", berechnung::abstand, "X", "Y"));
    const Punkt p("P", 2, 1), z("Z", 1, 1);
    const Gerade g("g", 0, 1, 0);
    struct Fall {
        std::function<Punkt()> aufruf;
        std::string satz;
    };
    // An empty factor is refused and not read as 1. With 1e10 and 1e300 both numbers are readable,
    // but their product of about 1e310 exceeds the largest double, about 1.8e308.
    const std::vector<Fall> faelle{
        {[&] { return punktDrehung(p, z, "abc", "", "1"); },
         "Der Winkel abc ist weder eine Zahl noch eine auswertbare Formel."},
        {[&] { return punktDrehung(p, z, "90", "", "1+"); },
         "Der Faktor 1+ ist weder eine Zahl noch eine auswertbare Formel."},
        {[&] { return punktDrehung(p, z, "A", "", "1"); },
         "Der Winkel A ist weder eine Zahl noch eine auswertbare Formel."},
        {[&] { return punktDrehung(p, z, "0", "", ""); },
         "Der Faktor fehlt: es ist weder eine Zahl noch eine Formel angegeben."},
        {[&] { return punktDrehung(p, z, "kaputt", "", "1"); },
         "Die Formel kaputt für den Winkel lässt sich nicht auswerten."},
        {[&] { return punktDrehung(Punkt("P", 1e10, 1), z, "0", "", "1e300"); }, "Das Bild von P liegt außerhalb des darstellbaren Zahlenbereichs."},
        {[&] { return punktStauchung(p, g, "", "x1"); },
         "Der Faktor x1 ist weder eine Zahl noch eine auswertbare Formel."},
    };
    for (const auto& f : faelle) {
        lok = true;
        message.clear();
        const std::size_t vorher = tVerteiler.size();
        Punkt b = f.aufruf();
        EXPECT_FALSE(lok) << f.satz;
        EXPECT_EQ(message, f.satz);
        EXPECT_EQ(b.name, "") << f.satz;
        EXPECT_EQ(tVerteiler.size(), vorher);
    }
    // A success never clears an earlier failure.
    lok = false;
    punktDrehung(p, z, "90", "", "1");
    EXPECT_FALSE(lok);
}

TEST_F(PunktMappings, CompressionTowardsALine) {
    const Gerade x0("g", 0, 1, 0);   // y = 0
    const Gerade schraeg("h", 1, -1, 0);  // y = x
    struct Fall {
        Gerade g;
        const char* faktor;
        double px, py, bx, by;
    };
    // The distance from the line is multiplied by the factor while the foot stays: (3, 4) over y =
    // 0 with 0.5 goes to (3, 2). Factor 0 gives the foot and -1 the reflection; a point on the
    // line does not move.
    const Fall faelle[] = {
        {x0, "0.5", 3, 4, 3, 2},   {x0, "0", 3, 4, 3, 0},     {x0, "1", 3, 4, 3, 4},
        {x0, "-1", 3, 4, 3, -4},   {x0, "7", 5, 0, 5, 0},     {schraeg, "0", 1, 0, 0.5, 0.5},
        {schraeg, "-1", 1, 0, 0, 1}, {schraeg, "3", 2, 2, 2, 2},
    };
    for (const auto& f : faelle) erwarteLage(punktStauchung(Punkt("P", f.px, f.py), f.g, "", f.faktor), f.bx, f.by, f.faktor);
}

TEST_F(PunktMappings, ReflectionsInLineAndPoint) {
    const Gerade y("g", 1, 0, 0);  // x = 0
    const Punkt v = punktAnGeradeSpiegelung(Punkt("P", 1, 2), y, "");
    EXPECT_NEAR(v.x, -1, eps);
    EXPECT_NEAR(v.y, 2, eps);
    const Punkt zurueck = punktAnGeradeSpiegelung(v, y, "");
    EXPECT_NEAR(zurueck.x, 1, eps);
    EXPECT_NEAR(zurueck.y, 2, eps);

    // The line 3x + 4y = 25 lies 5 away from the origin; its foot is (3, 4).
    const Gerade g("h", 3, 4, 25);
    for (const auto& [x, y0] : quellen) {
        Punkt b = punktAnGeradeSpiegelung(Punkt("Q", x, y0), g, "");
        // t is the step along (3, 4) to the foot, the divisor 25 being 3² + 4². The image lies
        // twice as far: the origin has t = 1 and goes to (6, 8).
        const double t = (25 - 3 * x - 4 * y0) / 25;
        erwarteLage(b, x + 2 * 3 * t, y0 + 2 * 4 * t);
        EXPECT_EQ(b.name, "Q*");
        Punkt c = punktAnPunktSpiegelung(Punkt("Q", x, y0, darstellung::verborgen), Punkt("Z", 1, 1), "");
        erwarteLage(c, 2 - x, 2 - y0);
        EXPECT_EQ(c.vision, darstellung::verborgen);
    }
    Punkt t = punktVerschiebung(Punkt("A", 1, 1), Vektor(2, -1), "");
    erwarteLage(t, 3, 0);
    EXPECT_EQ(t.name, "A*");
}

TEST_F(PunktMappings, InversionInACircle) {
    // The circle holds only the name of its centre, so M must be registered before k is used.
    legePunkt("M", 1, -1);
    const Kreis k("k", "M", 2);
    for (const auto& [x, y] : quellen) {
        lok = true;
        auto b = punktAnKreisSpiegelung(Punkt("A", x, y), k, "");
        ASSERT_TRUE(b.has_value());
        const double dx = x - 1, dy = y + 1, q = dx * dx + dy * dy;
        // The offset is multiplied by radius squared over distance squared. For (1, 0) it is (0,
        // 1) and q is 1, so the image is (1, 3). No source is the centre, so q is not 0.
        erwarteLage(*b, 1 + 4 * dx / q, -1 + 4 * dy / q);
        EXPECT_TRUE(lok);
    }
    legePunkt("O", 0, 0);
    const Kreis e("e", "O", 1);
    erwarteLage(*punktAnKreisSpiegelung(Punkt("A", 2, 0), e, ""), 0.5, 0);
    erwarteLage(*punktAnKreisSpiegelung(Punkt("A", 0, -1), e, ""), 0, -1);
    erwarteLage(*punktAnKreisSpiegelung(Punkt("A", 0.0005, 0), e, ""), 2000, 0);

    lok = true;
    // For radius 1 a point 0.0005 from the centre still has an image, at 1 / 0.0005 = 2000, while
    // one at 0.0003 counts as the centre itself.
    EXPECT_FALSE(punktAnKreisSpiegelung(Punkt("A", 0.0003, 0), e, "").has_value());
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.");
}

TEST_F(PunktMappings, ImageNames) {
    legePunkt("B*", 0, 0);
    legePunkt("ABC", 0, 0);
    // The star goes to the short names A and AB; ABC with its three letters gets a recommended
    // name instead, and so does B because B* is taken.
    EXPECT_EQ(bildName("A", grafikArt::punkt, ""), "A*");
    EXPECT_EQ(bildName("AB", grafikArt::punkt, ""), "AB*");
    EXPECT_EQ(bildName("ABC", grafikArt::punkt, ""), "A");
    EXPECT_EQ(bildName("B", grafikArt::punkt, ""), "A");
    // B* belongs to a point, yet the segment cannot have it either: names are shared across kinds.
    EXPECT_EQ(bildName("B", grafikArt::strecke, "wunsch"), "a");  // a wish that is not unlocked is ignored
}

TEST_F(PunktMappings, UnlockedWishIsFreedUnlessOthersBuildOnIt) {
    punkt("Q", 1, 1);
    punkt("R", 2, 2);
    punkt("S", 3, 3);
    strecke("s", "R", "S");
    // Both names are unlocked, but Q stands alone while R is an end of the segment s, which would
    // lose its end if R were given away.
    indiziere("Q");
    indiziere("R");
    EXPECT_EQ(bildName("A", grafikArt::punkt, "Q"), "Q");
    EXPECT_FALSE(zw::index.count("Q"));

    lok = true;
    const std::string n = bildName("A", grafikArt::punkt, "R");
    EXPECT_NE(n, "R");
    EXPECT_FALSE(verbrauchteNamen.count(n));
    EXPECT_TRUE(istPunkt("R"));
    EXPECT_TRUE(lok);
}

}  // namespace
