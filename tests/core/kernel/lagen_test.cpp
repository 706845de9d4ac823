/*
 * Checks how the kernel classifies the relative position of two lines and of two circles, how it
 * compares two figures for similarity, and which point it finds near a given place. The first
 * three tests walk a table of rows and put the row's data into the failure text, so a broken row
 * can be told from its neighbours. Lines and probe points are passed as values, while circle
 * centres and the figures of the similarity check are given by name, so they must be registered
 * before the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "figuren.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class Lagen : public ZwTest {};

TEST_F(Lagen, GeradenLage) {
    struct Fall {
        Gerade g1, g2;
        geradenLagen erwartet;
    };
    // A line is a*x + b*y = c, given in the order a, b, c. The cross term is a1*b2 - a2*b1: for
    // (0, 1) and (5e-7, 1) it is -5e-7, so the lines count as parallel and their different c makes
    // them punktfremd; for (2e-6, 1) it is -2e-6 and they cross.
    const Fall faelle[] = {
        {Gerade("", 1, -1, 0), Gerade("", 2, -2, 0), geradenLagen::identisch},
        {Gerade("", 1, -1, 0), Gerade("", 1, -1, -1), geradenLagen::punktfremd},
        {Gerade("", 1, -1, 0), Gerade("", 1, 1, 0), geradenLagen::schneidend},
        // parallel within the tolerance of 1e-6 on the cross term
        {Gerade("", 0, 1, 0), Gerade("", 5e-7, 1, 1), geradenLagen::punktfremd},
        {Gerade("", 0, 1, 0), Gerade("", 2e-6, 1, 1), geradenLagen::schneidend},
        // steep lines
        {Gerade("", 1, 0, 2), Gerade("", 3, 0, 6), geradenLagen::identisch},
        {Gerade("", 1, 0, 2), Gerade("", 1, 0, 3), geradenLagen::punktfremd},
        // A line is the same as itself and as its equation times a factor, by its equation alone.
        {Gerade("", 1, 1, 1), Gerade("", 2, 2, 2), geradenLagen::identisch},
        {Gerade("", -7.0 / 6, 1, 0.2 - 0.1 * 7.0 / 6), Gerade("", -7.0 / 6, 1, 0.2 - 0.1 * 7.0 / 6), geradenLagen::identisch},
        {Gerade("", 0.3, 0.7, 0.11), Gerade("", 0.3, 0.7, 0.11), geradenLagen::identisch},
        {Gerade("", 0.3, 0.7, 0.11), Gerade("", 0.3, 0.7, 0.11000000000000001), geradenLagen::punktfremd},
        {Gerade("", 3e-300, 7e-300, 1e-300), Gerade("", 3e-300, 7e-300, 1e-300), geradenLagen::identisch},
        {Gerade("", 3e300, 7e300, 1e300), Gerade("", 3e300, 7e300, 1e300), geradenLagen::identisch},
        {Gerade("", std::ldexp(3, 990), std::ldexp(7, 990), std::ldexp(1, 990)),
         Gerade("", std::ldexp(3, -990), std::ldexp(7, -990), std::ldexp(1, -990)), geradenLagen::identisch},
        {Gerade("", std::ldexp(3, 990), std::ldexp(7, 990), std::ldexp(1, 990)),
         Gerade("", std::ldexp(3, -990), std::ldexp(7, -990), std::ldexp(2, -990)), geradenLagen::punktfremd},
    };
    for (const Fall& f : faelle) EXPECT_EQ(geradenLage(f.g1, f.g2), f.erwartet) << f.g2.a << " " << f.g2.c;
}

TEST_F(Lagen, KreisLageNachMittelpunktsabstand) {
    punkt("M", 0, 0);
    struct Fall {
        double abstand, r2;
        kreisLagen erwartet;
    };
    // With the radii 5 and 3 the borders are 5 - 3 = 2 and 5 + 3 = 8: between them the circles
    // cross, on them they touch. A distance 5e-8 beyond 8 still counts as touching, 5e-7 no longer
    // does. At distance 0 the radii alone decide between eingebettet and identisch.
    const Fall faelle[] = {
        {4, 3, kreisLagen::schneidend},      {2, 3, kreisLagen::beruehrendInnen},
        {1, 3, kreisLagen::eingebettet},     {8, 3, kreisLagen::beruehrendAussen},
        {9, 3, kreisLagen::isoliert},        {0, 3, kreisLagen::eingebettet},
        {0, 5, kreisLagen::identisch},       {8 + 5e-8, 3, kreisLagen::beruehrendAussen},
        {8 + 5e-7, 3, kreisLagen::isoliert},
    };
    for (const Fall& f : faelle) {
        // N has to be placed anew before the circles are compared, because they are given their
        // centre only by name.
        punkt("N", f.abstand, 0);
        EXPECT_EQ(kreisLage(Kreis("k", "M", 5), Kreis("h", "N", f.r2)), f.erwartet) << f.abstand;
        // the relation is symmetric
        EXPECT_EQ(kreisLage(Kreis("h", "N", f.r2), Kreis("k", "M", 5)), f.erwartet) << f.abstand;
    }
}

TEST_F(Lagen, Aehnlichkeit) {
    strecke("s", 0, 0, 3, 0);
    strecke("t", 0, 1, 6, 1);
    strecke("n", 2, 2, 2, 2);
    kreis("k", 0, 0, 2);
    kreis("h", 5, 5, 0);
    kreis("j", 5, 0, 4);
    dreieck("d", {{0, 0}, {3, 0}, {0, 4}});
    // mirrored and doubled, corners in corresponding order
    dreieck("e", {{0, 0}, {-6, 0}, {0, 8}});
    dreieck("f", {{0, 0}, {1, 0}, {5, 5}});
    polygon("p", {{0, 0}, {1, 0}, {1, 1}});
    polygon("q", {{0, 0}, {2, 0}, {2, 2}});
    gerade("g", 0, 1, 0);
    gerade("g2", 1, 0, 0);
    klumpen("kl", {"s"});
    const std::string nurGleich =
        "Es können nur geometrische Objekte vom gleichen Typ auf Ähnlichkeit überprüft werden.";
    struct Fall {
        std::string x, y, satz;
        double faktor;
    };
    // Segments and circles give first over second, 3 / 6 and 2 / 4, while triangles give second
    // over first: the sides 3, 4, 5 against 6, 8, 10 make 2. A length or radius of zero in second
    // place yields 0 instead of a quotient.
    const Fall faelle[] = {
        {"s", "t", "Das Längenverhältnis der Strecken s und t ist 0.50", 0.5},
        {"s", "n", "Das Längenverhältnis der Strecken s und n ist 0.00", 0},
        {"k", "j", "Der Ähnlichkeitsfaktor der Kreise k und j beträgt 0.50.", 0.5},
        {"k", "h", "Mindestens einer der beiden Kreise k und h ist zum Punkt ausgeartet.", 0},
        {"d", "e", "Die Dreiecke d und e sind gegensinnig ähnlich mit Ähnlichkeitsfaktor 2.00.", 2},
        {"d", "d", "Die Dreiecke d und d sind gleichsinnig ähnlich mit Ähnlichkeitsfaktor 1.00.", 1},
        {"d", "f", "Die Dreiecke d und f sind nicht ähnlich.", 0},
        {"p", "q", "Fur Polygone ist eine Ähnlichkeitsüberprüfung in Zirkelwerk nicht vorgesehen.", 0},
        {"g", "g2", "Die Fragestellung nach dem Längenverhältnis ist hier nicht sinnvoll.", 1},
        {"sA", "sB", "Die Fragestellung nach dem Längenverhältnis ist hier nicht sinnvoll.", 1},
        {"s", "k", nurGleich, 0},
        {"g", "s", nurGleich, 0},
        {"kl", "kl", nurGleich, 0},
        {"kl", "s", nurGleich, 0},
        {"s", "fehlt", "Keine sinnvollen Objekte", 0},
    };
    // A marker: aehnlichkeitsTest returns its sentence and must leave message and lok alone, also
    // for the pairs it refuses.
    message = "vorher";
    for (const Fall& f : faelle) {
        auto [satz, faktor] = aehnlichkeitsTest(f.x, f.y);
        EXPECT_EQ(satz, f.satz) << f.x << " " << f.y;
        EXPECT_DOUBLE_EQ(faktor, f.faktor) << f.x << " " << f.y;
    }
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "vorher");
}

TEST_F(Lagen, NaechsterPunkt) {
    EXPECT_EQ(naechsterPunkt(Punkt("", 0, 0)), "");
    punkt("A", 0, 0);
    punkt("B", 0.5, 0);
    punkt("C", 3, 3);
    EXPECT_EQ(naechsterPunkt(Punkt("", 0.3, 0)), "B");
    EXPECT_EQ(naechsterPunkt(punktListe.at("A")), "A");
    // equally near: the point met first stays
    EXPECT_EQ(naechsterPunkt(Punkt("", 0.25, 0)), "A");
    // The nearest point, C, is exactly 1 away, which is already too far; the distances 0.2 and
    // 0.25 above are near enough.
    EXPECT_EQ(naechsterPunkt(Punkt("", 3, 4)), "");
}

}  // namespace
