/*
 * Checks parallels to a line, segment or ray, drawn either through a point or at a signed
 * distance, called directly and through program lines. Results are judged by geometry: a helper
 * tests the direction and one point of the stored line a*x + b*y = c, so its scale does not matter
 * there. Clusters stand in for either operand of the construction through a point, and their
 * unsuitable members are skipped. Refusal tests compare the registered names before and after,
 * which shows that a failed command leaves no new object behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Parallelen : public ZwTest {};

// Names from the index as a sorted set, so two snapshots compare equal whatever the order of the
// index. A changed object under an unchanged name does not show up.
std::set<std::string> namen() {
    std::set<std::string> n;
    for (const auto& [name, art] : zw::index) n.insert(name);
    return n;
}

// The line is parallel to the direction (dx, dy) and passes through (x, y).
void erwarteParallelDurch(const std::string& gn, double dx, double dy, double x, double y) {
    // Ends only this helper when the line is missing, before at() would throw; the calling test
    // goes on.
    ASSERT_TRUE(istGerade(gn)) << gn;
    const Gerade& g = geradenListe.at(gn);
    // The normal (a, b) is perpendicular to the line, so its product with the direction must
    // vanish. For g = (-2, 1, 0) and the direction (1, 2) that is -2 + 2 = 0.
    EXPECT_NEAR(g.a * dx + g.b * dy, 0, 1e-12) << gn;
    EXPECT_NEAR(g.a * x + g.b * y - g.c, 0, 1e-12) << gn;
}

TEST_F(Parallelen, DurchPunktZuGeradeStreckeUndStrahl) {
    gerade("g", -2, 1, 0);
    strecke("s", 0, 0, 3, 1);
    strahl("r", 1, 1, 1, 5);
    punkt("P", 1, 1);
    struct Fall {
        std::string figur;
        double dx, dy;
    };
    // Directions worked out by hand: s runs from (0, 0) to (3, 1), r from (1, 1) to (1, 5). P is
    // also the start of r, so that parallel falls on the ray's own carrier line and must still be
    // built.
    const Fall faelle[] = {{"g", 1, 2}, {"s", 3, 1}, {"r", 0, 4}};
    for (const Fall& f : faelle) {
        lok = true;
        genParalleleDurchPunkt("p" + f.figur, f.figur, "P");
        EXPECT_TRUE(lok) << f.figur;
        erwarteParallelDurch("p" + f.figur, f.dx, f.dy, 1, 1);
        // Only the start of the message is compared; the equation that follows is left open.
        EXPECT_EQ(message.find("p" + f.figur + " mit Gleichung"), 0u) << message;
    }
    // the line keeps the stored normal of the original
    EXPECT_EQ(geradenListe.at("pg").a, -2);
    EXPECT_EQ(geradenListe.at("pg").b, 1);
    // The constant comes from putting P = (1, 1) into the kept normal: -2 * 1 + 1 * 1 = -1.
    EXPECT_EQ(geradenListe.at("pg").c, -1);
}

TEST_F(Parallelen, DurchJedenPunktEinesKlumpens) {
    gerade("g", 0, 1, 0);
    punkt("A", 0, 1);
    punkt("B", 0, 2);
    punkt("C", 0, 3);
    strecke("s", 0, 0, 1, 1);
    // The segment is no point to draw through; it is passed over without making the command fail.
    klumpen("K", {"A", "B", "C", "s"});
    genParalleleDurchPunkt("p", "g", "K");
    EXPECT_TRUE(lok);
    std::set<double> hoehen;
    for (const auto& [n, g] : geradenListe) {
        // The original line has height 0 and would add a fourth value to the set.
        if (n == "g") continue;
        EXPECT_EQ(g.a, 0);
        // With a = 0 the line is b*y = c, so the quotient is its height whatever factor it is
        // stored with.
        hoehen.insert(g.c / g.b);
    }
    EXPECT_EQ(hoehen, (std::set<double>{1, 2, 3}));
    // One of the three lines gets the wished name; the others must be stored under different
    // names.
    EXPECT_TRUE(istGerade("p"));
}

TEST_F(Parallelen, ZuJederLinieEinesKlumpens) {
    gerade("g", 0, 1, 0);
    strecke("s", 0, 0, 1, 1);
    kreis("k", 0, 0, 1);
    punkt("P", 2, 5);
    klumpen("K", {"g", "s", "k", "P"});
    const size_t vorher = geradenListe.size();
    genParalleleDurchPunkt("p", "K", "P");
    EXPECT_TRUE(lok);
    // Two new lines, for g and s. The circle and the point in the cluster give none, and the
    // command still succeeds.
    EXPECT_EQ(geradenListe.size(), vorher + 2);
}

// Operands that give no parallel make nothing and say why; a run goes on.
TEST_F(Parallelen, DurchPunktOhneParallele) {
    gerade("g", 0, 1, 0);
    punkt("P", 1, 1);
    punkt("Q", 2, 2);
    // Ends that coincide leave no direction to copy. The calls below draw through the other point
    // each time, so the refusal cannot come from the point lying on the figure.
    einstrecken(Strecke("s0", "P", "P"));
    einstrahlen(Strahl("r0", "Q", "Q"));
    kreis("k", 0, 0, 1);
    // K has a line but no point and L a point but no line. Each is used below in the place where
    // its fitting member is missing.
    klumpen("K", {"k", "g"});
    klumpen("L", {"k", "P"});
    const auto vorher = namen();
    erwarteNichtsGemacht({
        {[] { genParalleleDurchPunkt("p", "g", "fehlt"); },
         "p konnte nicht als Parallele zu g durch fehlt erzeugt werden: fehlt ist kein Punkt."},
        {[] { genParalleleDurchPunkt("p", "k", "P"); }, "p konnte nicht als Parallele zu k durch P erzeugt werden: k ist keine Gerade, Strecke oder Strahl."},
        {[] { genParalleleDurchPunkt("p", "fehlt", "P"); },
         "p konnte nicht als Parallele zu fehlt durch P erzeugt werden: fehlt ist keine Gerade, Strecke oder Strahl."},
        {[] { genParalleleDurchPunkt("p", "s0", "Q"); }, "Die Strecke s0 darf nicht zum Punkt ausgeartet sein."},
        {[] { genParalleleDurchPunkt("p", "r0", "P"); },
         "Der Strahl r0 hat keine Richtung, weil seine Punkte zusammenfallen."},
        // clusters without a usable member
        {[] { genParalleleDurchPunkt("p", "g", "K"); }, "p konnte nicht als Parallele zu g durch K erzeugt werden: Der Klumpen K enthält keinen Punkt."},
        {[] { genParalleleDurchPunkt("p", "L", "P"); }, "p konnte nicht als Parallele zu L durch P erzeugt werden: Der Klumpen L enthält keine Gerade, Strecke oder Strahl."},
    });
    EXPECT_EQ(namen(), vorher);
}

TEST_F(Parallelen, ImAbstand) {
    struct Fall {
        double a, b, c;
        std::string abstand;
        // a point of the expected parallel: positive distances go the way the stored normal (a, b)
        // points, and for b = 0 towards smaller x
        double x, y;
    };
    // With b not 0 the distance d moves c by d times the length of (a, b): for (0, 2, 4) and 1
    // that gives c = 6, so y = 3. For (0, -1, -2) the normal points down and y = 2 becomes y = 1.
    // With b = 0 the direction turns round: x = 2 and 1 give x = 1, and -0.5 gives x = 2.5. The
    // last distance is an expression that has to be evaluated to 3.
    const Fall faelle[] = {
        {0, 1, 0, "1", 0, 1},      {0, 1, 0, "-1", 0, -1},  {1, 0, 2, "1", 1, 0},
        {1, 0, 2, "-0.5", 2.5, 0}, {0, 2, 4, "1", 0, 3},    {0, -1, -2, "1", 0, 1},
        {-1, 1, 0, "2*1.5", -3 / std::sqrt(2.0), 3 / std::sqrt(2.0)},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        // New names in each round, so no parallel is diverted to a recommended name because an
        // earlier one holds it.
        const std::string gn = "g" + std::to_string(i), pn = "p" + std::to_string(i);
        ++i;
        gerade(gn, f.a, f.b, f.c);
        lok = true;
        genParalleleImAbstand(pn, gn, f.abstand);
        EXPECT_TRUE(lok) << f.abstand;
        ASSERT_TRUE(istGerade(pn));
        const Gerade& p = geradenListe.at(pn);
        // The normal is copied unchanged, without normalising; only c may differ from the
        // original.
        EXPECT_EQ(p.a, f.a);
        EXPECT_EQ(p.b, f.b);
        EXPECT_NEAR(p.a * f.x + p.b * f.y - p.c, 0, 1e-12) << f.a << " " << f.b << " " << f.abstand;
        EXPECT_EQ(message.find(pn + " mit Gleichung"), 0u) << message;
    }
}

TEST_F(Parallelen, ImAbstandVerweigert) {
    gerade("g", 0, 1, 0);
    strecke("s", 0, 0, 1, 0);
    // The distances below fail in different ways: text that is no number, a division by zero, a
    // literal too large for a double, and a product of two valid numbers that overflows. The
    // segment is refused here although a parallel through a point accepts one.
    const auto vorher = namen();
    erwarteAbweisungen({
        {[] { genParalleleImAbstand("p", "g", "abc"); }, "Der Abstand abc der Parallelen ist keine Zahl."},
        {[] { genParalleleImAbstand("p", "g", "1/0"); }, "Der Abstand 1/0 der Parallelen ist keine Zahl."},
        {[] { genParalleleImAbstand("p", "g", "1e400"); }, "Der Abstand 1e400 der Parallelen ist keine Zahl."},
        {[] { genParalleleImAbstand("p", "g", "1e308*10"); }, "Der Abstand 1e308*10 der Parallelen ist keine Zahl."},
        {[] { genParalleleImAbstand("p", "s", "1"); },
         "Eine Parallele im Abstand 1 gibt es nur zu einer Geraden; s ist keine Gerade."},
        {[] { genParalleleImAbstand("p", "fehlt", "1"); },
         "Eine Parallele im Abstand 1 gibt es nur zu einer Geraden; fehlt ist keine Gerade."},
    });
    EXPECT_EQ(namen(), vorher);
}

// The program lines of both commands build the lines.
TEST_F(Parallelen, Programmzeilen) {
    gerade("g", 0, 1, 0);
    punkt("P", 3, 4);
    // The operands stand in the order of the direct call: result, line, point. The parallel to y =
    // 0 through (3, 4) is y = 4.
    CodeZeile(Befehl::paralleleDurchPunkt, {"p", "g", "P", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    erwarteParallelDurch("p", 1, 0, 3, 4);
    CodeZeile(Befehl::paralleleImAbstand, {"q", "g", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    erwarteParallelDurch("q", 1, 0, 0, 2);
    // lok is still true from the line before, so the failure belongs to this one, and the message
    // is the one a direct call gives.
    CodeZeile(Befehl::paralleleImAbstand, {"r", "g", "zwei", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Der Abstand zwei der Parallelen ist keine Zahl.");
}

}  // namespace
