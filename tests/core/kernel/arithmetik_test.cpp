#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "figuren.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class Arithmetik : public ZwTest {};

TEST_F(Arithmetik, GeradenKreuzung) {
    Vektor v = geradeGeradeSchnitt(Gerade("", 1, 1, 2), Gerade("", 0, 1, 0));
    EXPECT_DOUBLE_EQ(v.x1, 2);
    EXPECT_DOUBLE_EQ(v.x2, 0);
    v = geradeGeradeSchnitt(Gerade("", 1, 0, 3), Gerade("", 1, -1, 0));
    EXPECT_DOUBLE_EQ(v.x1, 3);
    EXPECT_DOUBLE_EQ(v.x2, 3);
}

TEST_F(Arithmetik, GeradeKreisVektoren) {
    kreis("k", 1, 2, 3);
    const Kreis& k = kreisListe.at("k");
    // through the centre: two points at distance r, smaller x first
    auto feld = geradeKreisSchnittVektorenFeld(Gerade("", -1, 1, 1), k);
    ASSERT_EQ(feld.size(), 2u);
    EXPECT_LT(feld[0].x1, feld[1].x1);
    for (const Vektor& v : feld) EXPECT_NEAR(std::hypot(v.x1 - 1, v.x2 - 2), 3, 1e-12);
    // steep tangent x = 4
    feld = geradeKreisSchnittVektorenFeld(Gerade("", 1, 0, 4), k);
    ASSERT_EQ(feld.size(), 1u);
    EXPECT_EQ(feld[0], Vektor(4, 2));
    // |b| below 1e-7 is no reason to cut x = c / a instead of the line: the points lie on the line itself,
    // the lower first as on a steep line
    feld = geradeKreisSchnittVektorenFeld(Gerade("", 1, 1e-8, 1), k);
    ASSERT_EQ(feld.size(), 2u);
    EXPECT_LT(feld[0].x2, feld[1].x2);
    for (const Vektor& v : feld) {
        EXPECT_NEAR(v.x1 + 1e-8 * v.x2, 1, 1e-15);
        EXPECT_NEAR(std::hypot(v.x1 - 1, v.x2 - 2), 3, 1e-15);
    }
    EXPECT_TRUE(geradeKreisSchnittVektorenFeld(Gerade("", 1, 0, 5), k).empty());
    // the line y = 0 written with a tiny b crosses where y = 0 does, at 1 ∓ √5
    feld = geradeKreisSchnittVektorenFeld(Gerade("", 0, 1e-8, 0), k);
    ASSERT_EQ(feld.size(), 2u);
    EXPECT_NEAR(feld[0].x1, 1 - std::sqrt(5.0), 1e-15);
    EXPECT_NEAR(feld[1].x1, 1 + std::sqrt(5.0), 1e-15);
    EXPECT_TRUE(geradeKreisSchnittVektorenFeld(Gerade("", 0, 1, -2), k).empty());
}

TEST_F(Arithmetik, GeradeKreisRegistriert) {
    kreis("k", 0, 0, 1);
    const Kreis k = kreisListe.at("k");
    auto namen = geradeKreisSchnittfeld("_", "T", Gerade("", 0, 1, 0), k);
    EXPECT_EQ(namen, (std::vector<std::string>{"_", "T"}));
    EXPECT_FALSE(istPunkt("_"));
    EXPECT_EQ(pos("T"), Vektor(1, 0));
    // a tangency registers its point even as "_"
    namen = geradeKreisSchnittfeld("_", "U", Gerade("", 1, 0, -1), k);
    EXPECT_EQ(namen, (std::vector<std::string>{"_"}));
    EXPECT_EQ(pos("_"), Vektor(-1, 0));
    // two names that cannot be used get two different recommended names
    namen = geradeKreisSchnittfeld("T", "T", Gerade("", 1, 0, 0), k);
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_NE(namen[0], namen[1]);
    EXPECT_NE(namen[0], "T");
    EXPECT_TRUE(istPunkt(namen[0]) && istPunkt(namen[1]));
    EXPECT_TRUE(geradeKreisSchnittfeld("V", "W", Gerade("", 0, 1, 5), k).empty());
}

TEST_F(Arithmetik, KreisKreisVektoren) {
    kreis("k", 0, 0, 1);
    kreis("h", 1, 0, 1);
    kreis("a", 2, 0, 1);      // touching k from outside
    kreis("i", 0.5, 0, 0.5);  // touching k from inside
    einkreisen(Kreis("g", "kM", 1));
    auto [feld, kreuzen] = kreisKreisSchnittfeld(kreisListe.at("k"), kreisListe.at("h"));
    EXPECT_TRUE(kreuzen);
    ASSERT_EQ(feld.size(), 2u);
    EXPECT_NEAR(feld[0].x1, 0.5, 1e-12);
    for (const char* n : {"a", "i", "g"}) {
        auto [leer, flag] = kreisKreisSchnittfeld(kreisListe.at("k"), kreisListe.at(n));
        EXPECT_FALSE(flag) << n;
        EXPECT_EQ(leer, (std::vector<Vektor>{nullvec, nullvec})) << n;
    }
}

TEST_F(Arithmetik, KreisSchnittFeld) {
    kreis("k", 0, 0, 1);
    einkreisen(Kreis("gleich", "kM", 1));
    einkreisen(Kreis("innen", "kM", 0.5));
    kreis("i", 1, 0, 1);
    kreis("g", 0, 0, 2);
    EXPECT_EQ(kreisSchnittFeld("S", "S2", kreisListe.at("k"), kreisListe.at("gleich")), std::vector<std::string>{"k"});
    EXPECT_TRUE(kreisSchnittFeld("S", "S2", kreisListe.at("k"), kreisListe.at("innen")).empty());
    // the small circle about (1, 0) inside the circle of radius 2 touches it in (2, 0), in either order
    EXPECT_EQ(kreisSchnittFeld("T", "T2", kreisListe.at("i"), kreisListe.at("g")), std::vector<std::string>{"T"});
    EXPECT_EQ(pos("T"), Vektor(2, 0));
    EXPECT_EQ(kreisSchnittFeld("U", "U2", kreisListe.at("g"), kreisListe.at("i")), std::vector<std::string>{"U"});
    EXPECT_EQ(pos("U"), Vektor(2, 0));
    EXPECT_EQ(kreisSchnittFeld("_", "V", kreisListe.at("k"), kreisListe.at("i")),
              (std::vector<std::string>{"_", "V"}));
    EXPECT_FALSE(istPunkt("_"));
}

// Concentric circles are one circle when their radii differ by less than 1e-9 of the larger radius below
// the drawing's unit and by less than 1e-9 as written from it on, or by no more than the error their
// double-double values carry, at every size and place; radii worked out two ways differ in the last places
// of those values. Two radii typed a unit of the last place of a double apart are two circles from the
// drawing's unit on, however large.
TEST_F(Arithmetik, KonzentrischeKreiseNachIhrerGroesse) {
    struct Fall {
        double o, r, zweiter;
        bool einKreis;
        // The low word of the second radius.
        double fein = 0;
    };
    const double e = std::numeric_limits<double>::epsilon();
    const Fall faelle[] = {
        {0, 1, 1, true},
        {0, 0.46129328544745, 0.4612932854474501, true},
        {0, 1, 1 + 4 * e, true},
        {0, 1, 1 + 5e-10, true},
        {0, 1, 1 + 2e-9, false},
        {0, 1e-6, 1e-6 * (1 + 4 * e), true},
        {0, 1e-6, 1e-6 * (1 + 2e-9), false},
        {0, 1e12, 1e12, true, 1e-14},
        {0, 1e12, 1e12, true, 5e-10},
        {0, 1e12, 1e12 * (1 + 4 * e), false},
        {0, 1e12, 1e12 * (1 + 2e-9), false},
        {0, 1e-300, 1e-300 * (1 + 4 * e), true},
        {0, 1e-300, 1e-300 * (1 + 2e-9), false},
        {0, 1e300, 1e300, true, 1e270},
        {0, 1e300, 1e300 * (1 + 4 * e), false},
        {0, 1e300, 1e300 * (1 + 2e-9), false},
        // About a centre far out the radii are judged as about the origin: the centre's values carry no
        // error of their doubles.
        {1e12, 1, 1 + 5e-10, true},
        {1e12, 1, 1 + 1e-3, false},
        {1e12, 1, 1.1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Mittelpunkt bei " + kurzText(f.o) + ", Radien " + kurzText(f.r) + " und " + kurzText(f.zweiter) +
                     " + " + kurzText(f.fein));
        plattform = frischerZustand();
        punkt("M", f.o, f.o);
        const Kreis k("k", "M", f.r), h("h", "M", Genau(f.zweiter, f.fein));
        einkreisen(k);
        einkreisen(h);
        const std::vector<std::string> ein = f.einKreis ? std::vector<std::string>{"k"} : std::vector<std::string>{};
        EXPECT_EQ(kreisSchnittFeld("S", "S2", k, h), ein);
        EXPECT_EQ(kreisSchnittFeld("S", "S2", h, k), f.einKreis ? std::vector<std::string>{"h"} : ein);
        const kreisLagen lage = f.einKreis ? kreisLagen::identisch : kreisLagen::eingebettet;
        EXPECT_EQ(kreisLage(k, h), lage);
        EXPECT_EQ(kreisLage(h, k), lage);
        EXPECT_FALSE(istPunkt("S"));
    }
}

TEST_F(Arithmetik, AbstandZweierPunkte) {
    punkt("A", 0, 0);
    punkt("B", 3, 4);
    EXPECT_DOUBLE_EQ(abstandPunktPunkt("A", "B"), 5);
    // Two typed points 1e-13 apart are a figure of that size, at any distance from the origin: two points.
    punkt("C", 3, 4 + 1e-13);
    EXPECT_EQ(abstandPunktPunkt("B", "C"), (4 + 1e-13) - 4);
    // B's value with an error far below the last place of a double: one position.
    einpunkten(Punkt("D", GVektor(Genau(3.0), Genau(4.0, 1e-30))));
    EXPECT_EQ(abstandPunktPunkt("B", "D"), 0);
    // Points made from a figure of size 5: within 1e-9 as written they are one, beyond it two.
    for (const auto& [n, y, eins] : {std::tuple{"E", 4 + 5e-10, true}, std::tuple{"F", 4 + 2e-9, false}}) {
        Punkt p(n, 3, y);
        p.figur = {5, true};
        einpunkten(p);
        EXPECT_EQ(abstandPunktPunkt("B", n) == 0, eins) << n;
    }
}

TEST_F(Arithmetik, WertVonZahltexten) {
    EXPECT_EQ(wert("2.5"), std::make_pair(true, 2.5));
    EXPECT_FALSE(wert("A").first);
    Formel f("r");
    f.art = berechnung::zahl;
    f.x = "3";
    f.zahlwert = 3;
    einformeln(f);
    EXPECT_EQ(wert("r"), std::make_pair(true, 3.0));
    EXPECT_EQ(wert("2*r+1"), std::make_pair(true, 7.0));
    // a bound temporary name is evaluated as the name it stands for
    tVerteiler["#1"] = "r";
    EXPECT_EQ(wert("#1"), std::make_pair(true, 3.0));
}

}  // namespace
