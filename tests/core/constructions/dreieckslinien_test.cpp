/*
 * Checks the perpendicular bisectors and the medians of a triangle. The tests place three corners
 * and a triangle d, run a generator, then read the outcome from two places: the objects registered
 * under expected names, and the shared pair lok and message. A later generator call overwrites
 * that pair, so it is checked before the next one. Besides ordinary triangles, the cases cover
 * degenerate corners, names already in use and arguments that are no triangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Dreieckslinien : public ZwTest {
protected:
    // Needs at least three pairs, taken in the order A, B, C; the points come first because the
    // triangle refers to them by name.
    void ecken(std::vector<std::pair<double, double>> e) {
        punkt("A", e[0].first, e[0].second);
        punkt("B", e[1].first, e[1].second);
        punkt("C", e[2].first, e[2].second);
        dreieck("d", "A", "B", "C");
    }
};

TEST_F(Dreieckslinien, MittelsenkrechtenUndUmkreismitte) {
    struct Fall {
        std::vector<std::pair<double, double>> ecken;
        // Coefficients a, b, c of the line a·x + b·y = c, so {1, 0, 2} is x = 2. Each bisector is
        // named after the corner opposite its side: mC belongs to AB.
        double mA[3], mB[3], mC[3];
        double mx, my;
    };
    const Fall faelle[] = {
        {{{0, 0}, {4, 0}, {0, 4}}, {-1, 1, 0}, {0, 1, 2}, {1, 0, 2}, 2, 2},
        // 3-4-5: the centre is the midpoint of the hypotenuse
        {{{0, 0}, {4, 0}, {0, 3}}, {-4.0 / 3, 1, -7.0 / 6}, {0, 1, 1.5}, {1, 0, 2}, 2, 1.5},
    };
    for (const Fall& f : faelle) {
        // Every case reuses the names A, B, C and d, so the store is emptied first.
        resetAll();
        ecken(f.ecken);
        genDreiecksMittelsenkrechten("m", "d");
        EXPECT_TRUE(lok) << message;
        erwarteGerade("mA", f.mA[0], f.mA[1], f.mA[2]);
        erwarteGerade("mB", f.mB[0], f.mB[1], f.mB[2]);
        erwarteGerade("mC", f.mC[0], f.mC[1], f.mC[2]);
        erwartePunkt("Md", f.mx, f.my);
        EXPECT_EQ(message, "Der Schnittpunkt Md der Geraden mA und mB wurde definiert.");
    }
}

TEST_F(Dreieckslinien, MittelsenkrechtenOhneUmkreismitte) {
    const std::string refusal = "Der Schnittpunkt Md der Geraden mA und mB konnte nicht definiert werden.";
    // corners on one line: three parallel bisectors
    ecken({{0, 0}, {1, 0}, {2, 0}});
    genDreiecksMittelsenkrechten("m", "d");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, refusal);
    erwarteGerade("mA", 1, 0, 1.5);
    erwarteGerade("mB", 1, 0, 1);
    erwarteGerade("mC", 1, 0, 0.5);
    EXPECT_FALSE(istPunkt("Md"));

    // two corners at one place: their bisector is refused, the other two are one line
    resetAll();
    ecken({{0, 0}, {0, 0}, {2, 0}});
    genDreiecksMittelsenkrechten("m", "d");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, refusal);
    EXPECT_TRUE(istGerade("mA") && istGerade("mB"));
    // mC belongs to AB, which has length zero here; mA and mB both become x = 1 and so have no
    // single intersection.
    EXPECT_FALSE(istGerade("mC"));
    EXPECT_FALSE(istPunkt("Md"));
}

TEST_F(Dreieckslinien, MittelsenkrechteMitBelegtemNamen) {
    ecken({{0, 0}, {4, 0}, {0, 4}});
    punkt("mA", 9, 9);
    // Asked before the call, while the name is still free: the point mA blocks the usual name, so
    // the bisector of BC is expected under this one.
    const std::string frei = empfohlenerName(grafikArt::gerade);
    genDreiecksMittelsenkrechten("m", "d");
    EXPECT_TRUE(lok);
    erwarteGerade(frei, -1, 1, 0);
    erwartePunkt("Md", 2, 2);
    EXPECT_EQ(message, "Der Schnittpunkt Md der Geraden " + frei + " und mB wurde definiert.");
}

TEST_F(Dreieckslinien, Schwerlinien) {
    ecken({{0, 0}, {4, 0}, {0, 3}});
    genDreiecksSchwerlinien("s", "d");
    EXPECT_TRUE(lok) << message;
    erwartePunkt("MB", 0, 1.5);
    erwartePunkt("MC", 2, 0);
    erwartePunkt("MA", 2, 1.5);
    for (const char* x : {"A", "B", "C"}) {
        const std::string s = std::string("s") + x;
        ASSERT_TRUE(istStrecke(s));
        EXPECT_EQ(streckenListe.at(s).von, x);
        EXPECT_EQ(streckenListe.at(s).bis, std::string("M") + x);
    }
    EXPECT_EQ(message, "Die Strecke sA wurde als Verbindung von A und MA erzeugt.");
    // the medians meet in the centroid
    Vektor schwer(4.0 / 3, 1);
    for (const char* s : {"sA", "sB", "sC"})
        EXPECT_TRUE(streckenListe.at(s).enthaeltVektor(GVektor(Genau(schwer.x1), Genau(schwer.x2)))) << s;
}

TEST_F(Dreieckslinien, SchwerlinienMitBelegtenNamen) {
    ecken({{0, 0}, {4, 0}, {0, 4}});
    punkt("MB", 9, 9);
    gerade("sC", 1, 1, 1);
    const std::string freierPunkt = empfohlenerName(grafikArt::punkt);
    genDreiecksSchwerlinien("s", "d");
    EXPECT_TRUE(lok);
    erwartePunkt("MB", 9, 9);
    erwartePunkt(freierPunkt, 0, 2);
    // The midpoint of AC, (0, 2), went to the recommended name, so sB has to end there and not at
    // the unrelated point MB.
    EXPECT_EQ(streckenListe.at("sB").bis, freierPunkt);
    // the median from C has a recommended name and still ends at MC
    int vonC = 0;
    for (const auto& [n, s] : streckenListe)
        if (s.von == "C" && s.bis == "MC") ++vonC;
    EXPECT_EQ(vonC, 1);
}

TEST_F(Dreieckslinien, Abweisungen) {
    ecken({{0, 0}, {4, 0}, {0, 4}});
    strecke("s", "A", "B");
    polygon("p", {{0, 0}, {1, 0}, {1, 1}});
    klumpen("K", {"d"});
    const std::size_t vorher = objektZahl();
    std::vector<Abweisung> faelle;
    for (const char* n : {"s", "p", "A", "K", "X"}) {
        // Captured by value, since the lambdas run only after the loop has ended.
        const std::string dn = n;
        faelle.push_back({[dn] { genDreiecksMittelsenkrechten("m", dn); },
                          "Die Mittelsenkrechten in einem Dreieck " + dn + " konnten nicht ermittelt werden."});
        faelle.push_back({[dn] { genDreiecksSchwerlinien("m", dn); },
                          "Die Schwerlinien in einem Dreieck " + dn + " konnten nicht ermittelt werden."});
    }
    erwarteAbweisungen(faelle);
    // An unchanged count shows that no refused call left a partial result, such as a single
    // midpoint, behind.
    EXPECT_EQ(objektZahl(), vorher);
}

}  // namespace
