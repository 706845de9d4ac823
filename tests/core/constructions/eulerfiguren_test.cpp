// The Euler line and the nine-point circle of a triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class EulerfigurenTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 2, 0);
        // The right angle at A puts the orthocentre at (0, 0) and the circumcentre at (1, 2), so
        // the Euler line is y = 2x.
        punkt("C", 0, 4);
    }
};

}  // namespace

TEST_F(EulerfigurenTest, Eulergerade) {
    punkt("E", 3, 0);
    // A, E and F are 3 apart, as 1.5² + (1.5·√3)² = 9; in an equilateral triangle the centres
    // coincide and fix no line.
    punkt("F", 1.5, 1.5 * std::sqrt(3.0));
    // Collinear with A and B, which makes ent degenerate.
    punkt("L", 4, 0);
    dreieck("d00", "A", "B", "C");
    dreieck("gs", "A", "E", "F");
    dreieck("ent", "A", "B", "L");
    genEulergerade("e", "d00");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Die Eulergerade e wurde am Dreieck d00 eingetragen ");
    for (const char* n : {"M_d00", "S_d00", "H_d00"}) EXPECT_TRUE(istPunkt(n)) << n;
    EXPECT_TRUE(istGerade("e"));
    EXPECT_TRUE(geradenListe.at("e").enthaeltPunkt("H_d00"));

    genEulergerade("e2", "gs");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Das Dreieck darf nicht ausgeartet oder gleichseitig sein.");
    for (std::string dn : {"ent", "A", "nix"}) {
        // Set back to true so that the refusal seen next comes from this call.
        lok = true;
        genEulergerade("e3", dn);
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, "Dreieck " + dn + " ist dem Programm nicht bekannt.");
    }
    EXPECT_FALSE(istPunkt("M_gs"));
}

TEST_F(EulerfigurenTest, Feuerbachkreis) {
    punkt("Q", 4, 0);
    punkt("R", 0, 2);
    dreieck("d", "A", "Q", "R");
    genFeuerbachkreis("k7", "d");
    EXPECT_EQ(message, "Der Feuerbachkreis zu Dreieck d wurde eingezeichnet.");
    const Kreis& k = kreisListe.at("k7");
    EXPECT_EQ(k.zentrum, "M_k7");
    // The circumcentre is (2, 1) with circumradius √5; the nine-point centre lies halfway to the
    // orthocentre (0, 0), and its radius is half as large.
    EXPECT_NEAR(punktListe.at("M_k7").x, 1, 1e-12);
    EXPECT_NEAR(punktListe.at("M_k7").y, 0.5, 1e-12);
    EXPECT_NEAR(k.radius, std::sqrt(5.0) / 2, 1e-12);

    punkt("L", 4, 0);
    dreieck("ent", "A", "B", "L");
    genFeuerbachkreis("k8", "ent");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Dreieck ent existiert nicht oder ist entartet.");
}
