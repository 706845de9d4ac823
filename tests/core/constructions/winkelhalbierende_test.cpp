/*
 * Checks angle bisectors built from three points and from two lines, by comparing stored
 * coefficients and not just the position of the line. Successful cases fix the sign, the scale and
 * the names of the results. Refused cases compare the message and then the number of registered
 * names, so that a failed call leaves no objects behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Winkelhalbierende : public ZwTest {};

TEST_F(Winkelhalbierende, DreierPunkte) {
    struct Fall {
        double ax, ay, sx, sy, bx, by;
        double a, b, c;
    };
    // The expected lines are scaled to b = 1, or to a = 1 when b is 0. In the last case the legs
    // point right and up from (1, 1), so the bisector is y = x, stored as -1, 1, 0.
    const Fall faelle[] = {
        {1, 0, 0, 0, 0, 1, -1, 1, 0},
        // the lengths of the legs play no part
        {5, 0, 0, 0, 0, 2, -1, 1, 0},
        // the bisector is vertical
        {1, 1, 0, 0, -1, 1, 1, 0, 0},
        {3, 1, 1, 1, 1, 4, -1, 1, 0},
    };
    for (const Fall& f : faelle) {
        // The cases reuse the same names, so each one has to start from an empty store.
        resetAll();
        punkt("A", f.ax, f.ay);
        punkt("S", f.sx, f.sy);
        punkt("B", f.bx, f.by);
        // The vertex is the middle argument; swapping it with a leg point would describe another
        // angle.
        genWinkelhalbierende("w", "A", "S", "B");
        EXPECT_TRUE(lok) << message;
        erwarteGerade("w", f.a, f.b, f.c);
        EXPECT_EQ(message, "w mit Gleichung " + kurzText(geradenListe.at("w").a) + "x + " +
                               kurzText(geradenListe.at("w").b) + "y = " + kurzText(geradenListe.at("w").c) +
                               " wurde in die Geradenliste eingefügt.");
    }
}

TEST_F(Winkelhalbierende, DreierPunkteAbgewiesen) {
    punkt("A", 1, 0);
    punkt("S", 0, 0);
    punkt("B", 0, 1);
    // G lies opposite A as seen from S, which makes the angle 180 degrees.
    punkt("G", -3, 0);
    // N has its own name but the position of S, so a leg without length is recognised by
    // coordinates as well as by a repeated name.
    punkt("N", 0, 0);
    gerade("g", 0, 1, 0);
    // A cluster holding a single point is still not accepted as the vertex.
    klumpen("K", {"S"});
    const std::size_t vorher = objektZahl();
    erwarteAbweisungen({
        {[] { genWinkelhalbierende("w", "A", "g", "B"); },
         "Eine Winkelhalbierende w zu einem Winkel (A,g,B) konnte nicht erzeugt werden."},
        {[] { genWinkelhalbierende("w", "A", "K", "B"); },
         "Eine Winkelhalbierende w zu einem Winkel (A,K,B) konnte nicht erzeugt werden."},
        {[] { genWinkelhalbierende("w", "A", "S", "X"); },
         "Eine Winkelhalbierende w zu einem Winkel (A,S,X) konnte nicht erzeugt werden."},
        {[] { genWinkelhalbierende("w", "N", "S", "B"); },
         "Ein Schenkel des Winkels (N,S,B) hat keine Länge; der Winkel hat keine Winkelhalbierende."},
        {[] { genWinkelhalbierende("w", "A", "S", "S"); },
         "Ein Schenkel des Winkels (A,S,S) hat keine Länge; der Winkel hat keine Winkelhalbierende."},
        {[] { genWinkelhalbierende("w", "A", "S", "G"); },
         "Der Winkel (A,S,G) ist ein gestreckter Winkel; eine Winkelhalbierende wird dazu nicht erzeugt."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

TEST_F(Winkelhalbierende, ZweierGeraden) {
    struct Fall {
        double g[3], h[3];
        double w1[3], w2[3];
    };
    // The expected pairs match the difference of the two normals first and their sum second,
    // scaled to b = 1. For normals (0, 1) and (1, 0) that gives (-1, 1) and (1, 1). Turning the
    // first normal to (0, -1) swaps the two results, while swapping the lines only flips the sign
    // of the difference, which the scaling removes.
    const Fall faelle[] = {
        {{0, 1, 0}, {1, 0, 0}, {-1, 1, 0}, {1, 1, 0}},
        // the order of the lines does not matter
        {{1, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {1, 1, 0}},
        // the signs of the stored coefficients do
        {{0, -1, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}},
        // crossing at (2, 1)
        {{0, 1, 1}, {1, 0, 2}, {-1, 1, -1}, {1, 1, 3}},
    };
    for (const Fall& f : faelle) {
        resetAll();
        gerade("g", f.g[0], f.g[1], f.g[2]);
        gerade("h", f.h[0], f.h[1], f.h[2]);
        const std::size_t vorher = objektZahl();
        // Taken before the call and compared afterwards, this shows that no point name is used up,
        // for instance by the crossing point.
        const std::string freierPunkt = empfohlenerName(grafikArt::punkt);
        genWinkelhalbierendeZweierGeraden("w", "g", "h");
        EXPECT_TRUE(lok);
        // Unlike the three-point form, success here leaves the message empty.
        EXPECT_EQ(message, "");
        erwarteGerade("w", f.w1[0], f.w1[1], f.w1[2]);
        erwarteGerade("w2", f.w2[0], f.w2[1], f.w2[2]);
        // the two bisectors and nothing else
        EXPECT_EQ(objektZahl(), vorher + 2);
        EXPECT_EQ(empfohlenerName(grafikArt::punkt), freierPunkt);
    }
}

TEST_F(Winkelhalbierende, ZweierGeradenMitBelegtemNamen) {
    gerade("g", 0, 1, 0);
    gerade("h", 1, 0, 0);
    punkt("w", 5, 5);
    // The suggestion must be read before the call, because the first bisector then takes that
    // name. The second still derives its name from the wished one, giving w2.
    const std::string frei = empfohlenerName(grafikArt::gerade);
    genWinkelhalbierendeZweierGeraden("w", "g", "h");
    erwarteGerade(frei, -1, 1, 0);
    erwarteGerade("w2", 1, 1, 0);
}

TEST_F(Winkelhalbierende, ZweierGeradenAbgewiesen) {
    gerade("g", 0, 1, 0);
    // The coefficients are twice those of g with another constant, so parallel lines must be found
    // whatever their scale.
    gerade("p", 0, 2, 6);
    strecke("s", 0, 0, 1, 1);
    const std::size_t vorher = objektZahl();
    erwarteAbweisungen({
        {[] { genWinkelhalbierendeZweierGeraden("w", "g", "p"); }, "Die Geraden  g und p sind parallel."},
        {[] { genWinkelhalbierendeZweierGeraden("w", "g", "g"); }, "Die Geraden  g und g sind parallel."},
        {[] { genWinkelhalbierendeZweierGeraden("w", "g", "s"); },
         "Unter mindestens einem der Namen g und s ist keine Gerade angemeldet."},
        {[] { genWinkelhalbierendeZweierGeraden("w", "sA", "g"); },
         "Unter mindestens einem der Namen sA und g ist keine Gerade angemeldet."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

}  // namespace
