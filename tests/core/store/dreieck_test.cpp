/*
 * Checks triangles built from three point names: their measures, the test for flatness,
 * similarity, the list line and the written report. Points are placed first with legePunkt, then a
 * Dreieck is built on their names and asked for its values. The report tests also go through
 * shared state: dezimalen sets how numbers are printed, while message and lok show whether an
 * error was raised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

// The 3-4-5 triangle with its right angle at A and its legs on the axes, so that most expected
// values are short numbers that can be worked out by hand.
class Dreiecke : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        legePunkt("A", 0, 0);
        legePunkt("B", 4, 0);
        legePunkt("C", 0, 3);
    }
};

TEST_F(Dreiecke, MasseDesRechtwinkligenDreiecks) {
    Dreieck d("d00", "A", "B", "C");
    EXPECT_EQ(d.idx, grafikArt::dreieck);
    EXPECT_EQ(d.vision, darstellung::vollsichtbar);
    EXPECT_EQ(d.eckenNamen(), std::make_tuple(std::string("A"), std::string("B"), std::string("C")));
    EXPECT_EQ(std::get<2>(d.eckPunkte()).y, 3);
    // Sides run A:B, B:C, C:A. The midpoints below follow the opposite corners instead: (2, 1.5)
    // on B:C comes first, for A.
    EXPECT_EQ(d.seitenlaengen(), std::make_tuple(4.0, 5.0, 3.0));
    EXPECT_EQ(d.umfang(), 12);
    EXPECT_EQ(d.inhalt(), 6);
    // Counterclockwise corners give -1; swapping B and C further down gives 1 and reverses the
    // order of the sides.
    EXPECT_EQ(d.orientierung(), -1);
    EXPECT_FALSE(d.istEntartet());
    EXPECT_DOUBLE_EQ(d.schwerpunktVektor().x1, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(d.schwerpunktVektor().x2, 1);
    EXPECT_EQ(d.hoehenSchnittpunktVektor(), Vektor(0, 0));
    EXPECT_EQ(d.umkreisMittelpunktVektor(), Vektor(2, 1.5));
    EXPECT_EQ(d.seitenMittenVektoren(), (std::vector<Vektor>{{2, 1.5}, {0, 1.5}, {2, 0}}));

    Dreieck r("r", "A", "C", "B");
    EXPECT_EQ(r.orientierung(), 1);
    EXPECT_EQ(r.seitenlaengen(), std::make_tuple(3.0, 5.0, 4.0));
}

// Flat when the sine at the third corner is below 1e-5: for the apex over the middle of PQ at height h,
// |(C − Q) × (C − P)| = h against 1e-5 · 0.25; and the same triangle a millionth as large alike.
TEST_F(Dreiecke, EntartungNachDemSinus) {
    legePunkt("P", 0, 0);
    legePunkt("Q", 1, 0);
    legePunkt("R", 2, 0);
    // The bound is 1e-5 · 0.25 = 2.5e-6, so S at 2.4e-6 counts as flat and T at 2.6e-6 does not.
    // For the small copies both sides of the comparison shrink alike: 2.4e-18 against 2.5e-18.
    legePunkt("S", 0.5, 2.4e-6);
    legePunkt("T", 0.5, 2.6e-6);
    legePunkt("p", 0, 0);
    legePunkt("q", 1e-6, 0);
    legePunkt("s", 0.5e-6, 2.4e-12);
    legePunkt("t", 0.5e-6, 2.6e-12);
    struct Fall { const char* e1; const char* e2; const char* e3; int orient; };
    const Fall faelle[] = {{"P", "Q", "R", 0}, {"P", "Q", "S", 0}, {"P", "Q", "T", -1},
                           {"p", "q", "s", 0}, {"p", "q", "t", -1}};
    for (const auto& f : faelle) {
        Dreieck d("d", f.e1, f.e2, f.e3);
        EXPECT_EQ(d.orientierung(), f.orient) << f.e3;
        EXPECT_EQ(d.istEntartet(), f.orient == 0) << f.e3;
    }
    EXPECT_EQ(Dreieck("d", "P", "Q", "R").inhalt(), 0);
}

TEST_F(Dreiecke, HeronNieKeineZahl) {
    // Nearly collinear corners whose radicand rounds below zero.
    struct Fall { double x1, y1, x2, y2, x3, y3; };
    const Fall faelle[] = {
        {0, 0, 1, 0, 2, 0},
        {0, 0, 0.1, 0.1, 0.3, 0.3},
        {0, 0, 1e8, 1e8 + 1e-8, 3e8, 3e8},
        {1.1, 2.2, 3.3, 6.6, 5.5, 11.0},
        {0.1, 0.7, 0.30000000000000004, 2.1, 0.7, 4.9},
        // the midpoint of two corners: rounding makes the radicand about -1.4e-15
        {-2.67, -2.69, -1.535, -2.395, -0.4, -2.1},
        {2.41, 3.09, 1.51, 1.1749999999999998, 0.61, -0.74},
    };
    for (const auto& f : faelle) {
        legePunkt("U", f.x1, f.y1);
        legePunkt("V", f.x2, f.y2);
        legePunkt("W", f.x3, f.y3);
        double a = Dreieck("h", "U", "V", "W").inhalt();
        EXPECT_FALSE(std::isnan(a)) << f.x2;
        EXPECT_GE(a, 0) << f.x2;
        // Other corner orders feed the sides into the formula in another order, which can round
        // differently.
        EXPECT_FALSE(std::isnan(Dreieck("h", "W", "U", "V").inhalt()));
        EXPECT_FALSE(std::isnan(Dreieck("h", "V", "W", "U").inhalt()));
    }
}

TEST_F(Dreiecke, AehnlichkeitNurInEckenreihenfolge) {
    legePunkt("P", 0, 0);
    legePunkt("Q", 8, 0);
    legePunkt("R", 0, 6);
    legePunkt("X", 1, 0);
    legePunkt("Y", 2, 0);
    Dreieck d("d", "A", "B", "C");
    // The result is the factor from the receiver to the argument: sides 4, 5, 3 against 8, 10, 6
    // give 2, and the reverse call gives 0.5. Starting at Q the sides are 10, 6, 8, whose ratios
    // differ, so the answer is 0.
    EXPECT_EQ(d.istAehnlichZu(Dreieck("e", "P", "Q", "R")), 2);
    EXPECT_EQ(Dreieck("e", "P", "Q", "R").istAehnlichZu(d), 0.5);
    EXPECT_EQ(d.istAehnlichZu(Dreieck("e", "Q", "R", "P")), 0);
    // A, X and Y lie on one line; a flat triangle is similar to no proper one, whichever of the
    // two is asked.
    EXPECT_EQ(d.istAehnlichZu(Dreieck("f", "A", "X", "Y")), 0);
    EXPECT_EQ(Dreieck("f", "A", "X", "Y").istAehnlichZu(d), 0);
    EXPECT_EQ(d.istAehnlichZu(d), 1);
}

TEST_F(Dreiecke, Listenzeile) {
    Dreieck d("d00", "A", "B", "C");
    EXPECT_EQ(d.alsString(), "d00: mit den Ecken A, B und C");
    d.vision = darstellung::verborgen;
    EXPECT_EQ(d.alsString(), "d00(v): mit den Ecken A, B und C");
    d.vision = darstellung::unbezeichnet;
    EXPECT_EQ(d.alsString(), "d00: mit den Ecken A, B und C");
}

TEST_F(Dreiecke, BerichtUeberDasRechtwinkligeDreieck) {
    // Compared character by character, including the missing blank before A:B. Each angle stands
    // beside its opposite side: B:C has the 90º at A. The heights are 12 divided by the opposite
    // side, so h_A = 12 / 5 = 2.40.
    const std::string erwartet =
        "Das Dreieck d00 hat die Ecken A, B, C. Seine Seiten A:B, B:C, C:A in dieser Reihenfolge haben die "
        "Längen 4.00, 5.00 und 3.00.\n"
        "Die Gegen-Winkel der genannten Seiten haben die folgenden Weiten: \n"
        "B:C: 90.00º, C:A: 36.87º,A:B: 53.13º.\n"
        "Inhalt und Umfang betragen 6.00 bzw. 12.00.\n"
        "Höhen: h_A = 2.40, h_B = 4.00, h_C = 3.00.\n"
        "Inkreis und Umkreis haben die Radien 1.00 bzw. 2.50.\n"
        "Die Seitenhalbierenden durch die angegebenen Ecken haben die Längen s_A = 2.50, s_B = 4.27, s_C = 3.61.\n"
        "Die Winkelhalbierenden durch die angegebenen Ecken haben die Längen w_A = 2.42, w_B = 4.22, w_C = 3.35.\n";
    EXPECT_EQ(Dreieck("d00", "A", "B", "C").beschreibung(), erwartet);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(lok);
}

TEST_F(Dreiecke, BerichtMitNullDezimalen) {
    dezimalen = 0;
    std::string t = Dreieck("d00", "A", "B", "C").beschreibung();
    // Angles are rounded, not cut off: 36.87 becomes 37.
    EXPECT_NE(t.find("B:C: 90º, C:A: 37º,A:B: 53º.\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Inhalt und Umfang betragen 6 bzw. 12.\n"), std::string::npos) << t;
}

TEST_F(Dreiecke, BerichtUeberEinEntartetesDreieck) {
    legePunkt("P", 0, 0);
    legePunkt("Q", 1, 0);
    legePunkt("R", 2, 0);
    // For a flat triangle the report ends after the side lengths, without a final line break.
    EXPECT_EQ(Dreieck("e", "P", "Q", "R").beschreibung(),
              "Das Dreieck e hat die Ecken P, Q, R. Seine Seiten P:Q, Q:R, R:P in dieser Reihenfolge haben die "
              "Längen 1.00, 1.00 und 2.00.\nDas Dreieck ist entartet.");
}

TEST_F(Dreiecke, BerichtMitSeiteUnter1e4ZeigtEchteWinkel) {
    // Not degenerate (doubled area 5e-5), but one side is too short for winkel().
    legePunkt("P", 0, 0);
    legePunkt("Q", 5e-5, 0);
    legePunkt("R", 0, 1);
    Dreieck d("k", "P", "Q", "R");
    // A flat triangle would get the short report, and the checks below would say nothing about
    // angles.
    ASSERT_FALSE(d.istEntartet());
    std::string t = d.beschreibung();
    EXPECT_NE(t.find("Q:R: 90.00º, R:P: 90.00º,P:Q: 0.00º.\n"), std::string::npos) << t;
    // The leading blank matters, because the report's own word "genannten" contains "nan".
    EXPECT_EQ(t.find(" nan"), std::string::npos) << t;
    EXPECT_EQ(t.find("-nan"), std::string::npos) << t;
    EXPECT_EQ(t.find("inf"), std::string::npos) << t;
    // The full report has eight lines, so none was dropped.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 8);
}

// The angles beside a side too short for winkel() at every size of the triangle: the product of the
// two sides' lengths vanished for a triangle of 1e-162, and both angles read 0.
TEST_F(Dreiecke, WinkelNebenEinerKurzenSeiteInJederGroesse) {
    // Both legs scale with s, so the angles stay the same: the one at R is about 0.003º and prints
    // as 0.00. The sizes reach far enough that squared lengths leave the range of double in both
    // directions. Only the angle line is compared, since lengths and areas change with s.
    for (const double s : {1.0, 1e-3, 1e12, 1e-162, 1e-200, 1e-300, 1e160, 1e200, 1e300}) {
        legePunkt("P", 0, 0);
        legePunkt("Q", 5e-5 * s, 0);
        legePunkt("R", 0, s);
        const std::string t = Dreieck("k", "P", "Q", "R").beschreibung();
        EXPECT_NE(t.find("Q:R: 90.00º, R:P: 90.00º,P:Q: 0.00º.\n"), std::string::npos) << kurzText(s) << "\n" << t;
    }
}
