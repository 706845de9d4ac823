/*
 * Checks how a polygon, kept as a list of corner names, is measured, tested for its shape and
 * extended. The fixture places four points, and a Polygon built on the stack without lege is
 * measured through those names, so its corners must be in the store first. istViereck and polyPlus
 * take the name of a polygon instead, and their tests put it into polygonListe beforehand. Several
 * tests compare a snapshot of the store from before a call with one from after it, because
 * measuring and refused calls must leave no trace.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/fixture.h"
#include "support/objekte.h"
#include "support/speicherabdruck.h"

using namespace zw;
using namespace zw::test;

namespace {

// The rectangle A(0,0) B(4,0) C(4,3) D(0,3) that several tests measure.
void legeRechteckAn() {
    // Counter-clockwise with sides 4, 3, 4 and 3: closed, the polygon has perimeter 14 and area
    // 12, and the diagonal AC is 5.
    legePunkt("A", 0, 0);
    legePunkt("B", 4, 0);
    legePunkt("C", 4, 3);
    legePunkt("D", 0, 3);
}

// What the short-lived objects of the convexity test and the area must leave unchanged.
struct Abdruck {
    // Just the number of points is kept, so a point left behind shows up while a moved one does
    // not.
    std::map<std::string, Punkt>::size_type punkte;
    // Names without their records: a changed corner list of a registered polygon passes this
    // comparison unnoticed.
    std::set<std::string> polygone, klumpen, namen;
    std::map<std::string, grafikArt> kinds;

    static Abdruck jetzt() {
        Abdruck a;
        a.punkte = punktListe.size();
        for (const auto& [n, p] : polygonListe) a.polygone.insert(n);
        for (const auto& [n, k] : klumpenListe) a.klumpen.insert(n);
        a.namen = verbrauchteNamen;
        a.kinds = zw::index;
        return a;
    }
    bool operator==(const Abdruck&) const = default;
};

}  // namespace

// Starts each test with the corners A to D in the store, placed after the base set-up has run.
class Polygone : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        legeRechteckAn();
    }
};

TEST_F(Polygone, UmfangListenzeileSchwerpunktUndNEck) {
    Polygon p("p", {"A", "B", "C", "D", "A"});
    EXPECT_EQ(p.idx, grafikArt::polygon);
    EXPECT_EQ(p.vision, darstellung::vollsichtbar);
    EXPECT_EQ(p.laenge(), 14);
    // Five entries with A at both ends make a polygon of four corners; the repeated A closes it
    // and is not counted.
    EXPECT_TRUE(p.istNEck(4));
    EXPECT_FALSE(p.istNEck(5));
    // The mean of the listed corners, in which the repeated A weighs twice: (0+4+4+0+0)/5 = 1.6
    // and (0+0+3+3+0)/5 = 1.2, not the rectangle's middle (2, 1.5).
    EXPECT_NEAR(p.schwerpunktVektor().x1, 1.6, 1e-12);
    EXPECT_NEAR(p.schwerpunktVektor().x2, 1.2, 1e-12);
    EXPECT_EQ(p.alsString(), "p mit Eckenfolge [A,B,C,D,A]");
    p.vision = darstellung::verborgen;
    EXPECT_EQ(p.alsString(), "p(v) mit Eckenfolge [A,B,C,D,A]");

    Polygon kette("q", {"A", "B", "C"});
    EXPECT_EQ(kette.laenge(), 7);
    // The chain does not return to A, so no n fits, neither its 3 corners nor its 2 sides.
    for (int n = -1; n <= 4; ++n) EXPECT_FALSE(kette.istNEck(n)) << n;
    EXPECT_NEAR(kette.schwerpunktVektor().x1, 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(kette.schwerpunktVektor().x2, 1, 1e-12);
}

TEST_F(Polygone, WenigerAlsZweiEckenOhneAbsturz) {
    Polygon leer("p", {});
    EXPECT_EQ(leer.alsString(), "p mit Eckenfolge []");
    EXPECT_EQ(leer.laenge(), 0);
    EXPECT_EQ(leer.schwerpunktVektor(), nullvec);
    EXPECT_FALSE(leer.istNEck(0));
    // The number of entries less one would be -1 here, yet an empty list has no first and last
    // corner that could agree, so this n is refused too.
    EXPECT_FALSE(leer.istNEck(-1));
    EXPECT_FALSE(leer.istKonvex());
    EXPECT_EQ(leer.inhalt(), 0);

    Polygon eins("p", {"B"});
    EXPECT_EQ(eins.laenge(), 0);
    EXPECT_EQ(eins.schwerpunktVektor(), Vektor(4, 0));
    // A single entry is first and last at once and counts as closed, with 1 - 1 = 0 corners.
    EXPECT_TRUE(eins.istNEck(0));
    EXPECT_FALSE(eins.istKonvex());
    EXPECT_EQ(eins.inhalt(), 0);
}

TEST_F(Polygone, KonvexitaetUndInhalt) {
    // E lies inside the triangle ABC, just below AC, and makes a re-entrant corner; M is the
    // middle of AB and adds a corner without a bend.
    legePunkt("E", 2, 1);
    legePunkt("M", 2, 0);
    struct Fall { std::vector<std::string> ecken; bool konvex; double inhalt; };
    // The direction of travel does not matter, but the path must close and must not be longer than
    // its hull. A,C,B,D,A crosses itself and measures 5+3+5+3 = 16 against a hull of 14. Whatever
    // is not convex has area 0.
    const Fall faelle[] = {
        {{"A", "B", "C", "D", "A"}, true, 12},
        {{"A", "D", "C", "B", "A"}, true, 12},
        {{"A", "M", "B", "C", "D", "A"}, true, 12},
        {{"A", "B", "C"}, false, 0},
        {{"A", "B", "C", "E", "A"}, false, 0},
        {{"A", "C", "B", "D", "A"}, false, 0},
        {{"A", "B", "C", "A"}, true, 6},
    };
    for (const auto& f : faelle) {
        Polygon p("p", f.ecken);
        // Taken once p exists, so the comparisons cover the two measurements and not the
        // construction.
        auto vorher = Abdruck::jetzt();
        EXPECT_EQ(p.istKonvex(), f.konvex) << p.alsString();
        EXPECT_TRUE(Abdruck::jetzt() == vorher) << p.alsString();
        EXPECT_NEAR(p.inhalt(), f.inhalt, 1e-9) << p.alsString();
        EXPECT_TRUE(Abdruck::jetzt() == vorher) << p.alsString();
        EXPECT_TRUE(lok);
    }
    EXPECT_EQ(Polygon("p", {"A", "M", "B", "C", "D", "A"}).laenge(), 14);
}

TEST_F(Polygone, KonvexBisZumUmwegVon1e4DesUmfangs) {
    // A corner E pushed inwards from the middle of side DA lengthens the rectangle's perimeter of 14 by
    // 2·√(1.5² + h²) − 3; convex while that stays below 1e-4 of 14.
    struct Fall { double umweg; bool konvex; };
    // The limit is 1e-4 · 14 = 1.4e-3, and the two detours lie just on either side of it.
    const Fall faelle[] = {{1.3e-3, true}, {1.5e-3, false}};
    for (const auto& f : faelle) {
        // Solves the detour formula for h: each slanted side is (3 + umweg)/2 long, the hypotenuse
        // over 1.5. For 1.3e-3 that is 1.50065, which gives h of about 0.044.
        const double h = std::sqrt((3 + f.umweg) / 2 * ((3 + f.umweg) / 2) - 2.25);
        legePunkt("E", h, 1.5);
        Polygon p("p", {"A", "B", "C", "D", "E", "A"});
        EXPECT_EQ(p.istKonvex(), f.konvex) << f.umweg;
        EXPECT_EQ(p.inhalt() > 0, f.konvex) << f.umweg;
    }
}

// Measuring a polygon reads the store and writes nothing: no scratch cluster, hull or point, no name
// taken from a pool, no sentence and no change of lok, whatever lok was before.
TEST_F(Polygone, MessenLaesstDenSpeicherUnberuehrt) {
    legePunkt("E", 2, 1);
    lege(Klumpen("K", {"A", "B"}));
    // One convex polygon, one with a re-entrant corner, one without extent and one without
    // corners, so the refusals are watched as closely as the full measurement.
    const Polygon polygone[] = {Polygon("p", {"A", "B", "C", "D", "A"}), Polygon("q", {"A", "B", "C", "E", "A"}),
                                Polygon("r", {"A", "A"}), Polygon("s", {})};
    for (bool lokVorher : {true, false}) {
        for (const Polygon& p : polygone) {
            // Set again for each polygon and before the snapshot. Starting from true and from
            // false catches a measurement that clears lok as well as one that sets it.
            lok = lokVorher;
            message = "vorher";
            const std::string vorher = speicherAbdruck();
            const bool konvex = p.istKonvex();
            const double inhalt = p.inhalt();
            EXPECT_EQ(speicherAbdruck(), vorher) << p.alsString();
            EXPECT_EQ(lok, lokVorher);
            EXPECT_EQ(message, "vorher");
            EXPECT_EQ(konvex, p.name == "p") << p.alsString();
            EXPECT_EQ(inhalt, p.name == "p" ? 12 : 0) << p.alsString();
        }
    }
}

TEST_F(Polygone, OhneHuelleNichtKonvex) {
    // A single point has no hull.
    EXPECT_FALSE(Polygon("p", {"A", "A"}).istKonvex());
    EXPECT_EQ(Polygon("p", {"A", "A"}).inhalt(), 0);
}

TEST_F(Polygone, FerneEckenHabenIhreHuelle) {
    // Corners far out are compared with their hull as at size 1: the square is convex, the same corners
    // crossed over are not.
    legePunkt("F", 1e200, 0);
    // The square of 1e200 exceeds the range of a double, so side lengths taken from plain squares
    // would be infinite and could not tell the two orders apart.
    legePunkt("G", 1e200, 1e200);
    legePunkt("H", 0, 1e200);
    EXPECT_TRUE(Polygon("p", {"A", "F", "G", "H", "A"}).istKonvex());
    EXPECT_FALSE(Polygon("p", {"A", "G", "F", "H", "A"}).istKonvex());
}

TEST_F(Polygone, Viereck) {
    lege(Polygon("p", {"A", "B", "C", "D", "A"}));
    lege(Polygon("q", {"A", "B", "C", "A"}));
    lege(Polygon("r", {"A", "B", "C", "D"}));
    lege(Strecke("s", "A", "B"));
    // Needs a closed path of four corners: q closes after three, r has four but does not return to
    // A, s is a segment and x is unknown.
    EXPECT_TRUE(istViereck("p"));
    EXPECT_FALSE(istViereck("q"));
    EXPECT_FALSE(istViereck("r"));
    EXPECT_FALSE(istViereck("s"));
    EXPECT_FALSE(istViereck("x"));
    // Asking for an unknown name must not create it, as operator[] on a map would.
    EXPECT_EQ(polygonListe.count("x"), 0u);
}

TEST_F(Polygone, PolyPlusHaengtEinenPunktAn) {
    legePunkt("E", 9, 9);
    lege(Polygon("p", {"A", "B", "C", "A"}));
    lege(Strecke("s", "A", "B"));
    message = "vorher";
    polyPlus("p", "E");
    // E goes behind the closing A, so the path now ends in E and is no longer closed.
    EXPECT_EQ(polygonListe.at("p").ecken, (std::vector<std::string>{"A", "B", "C", "A", "E"}));
    EXPECT_EQ(message, "vorher");
    EXPECT_TRUE(lok);

    auto vorher = Abdruck::jetzt();
    // Compared separately because Abdruck holds polygon names and not their corners.
    const auto ecken = polygonListe.at("p").ecken;
    lok = false;
    // In turn: A is no polygon, X is unknown, s is no point, x is unknown. None of these calls
    // changes the polygon, gives a sentence or touches lok.
    polyPlus("A", "E");
    polyPlus("p", "X");
    polyPlus("p", "s");
    polyPlus("x", "E");
    EXPECT_EQ(polygonListe.at("p").ecken, ecken);
    EXPECT_TRUE(Abdruck::jetzt() == vorher);
    EXPECT_EQ(message, "vorher");
    EXPECT_FALSE(lok);
}

TEST_F(Polygone, PolyPlusLoestTemporaereNamenAuf) {
    legePunkt("E", 9, 9);
    lege(Polygon("p", {"A", "B"}));
    // Both arguments are temporary names; the corner list must receive the real name E and not #2.
    tVerteiler.insert_or_assign("#1", "p");
    tVerteiler.insert_or_assign("#2", "E");
    polyPlus("#1", "#2");
    EXPECT_EQ(polygonListe.at("p").ecken, (std::vector<std::string>{"A", "B", "E"}));
}
