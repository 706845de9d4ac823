#include <gtest/gtest.h>

#include <cmath>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

class Punkte : public ZwTest {};

// Two typed points are one position (distance 0) only within the error of their double-double values,
// 2^-84 of their magnitude: 5.2e-26 at 1, 5.2e-14 at 1e12; a distance a double can show is a distance.
TEST_F(Punkte, AbstandNullInnerhalbDerRundung) {
    struct Fall { Punkt p, q; double d; };
    const Fall faelle[] = {
        {{"P", 0, 0}, {"Q", 3, 4}, 5},
        {{"P", 0, 0}, {"Q", 5e-10, 0}, 5e-10},
        {{"P", 1, 1}, {"Q", GVektor(Genau(1.0), Genau(1.0) + 4e-26)}, 0},
        {{"P", 1, 1}, {"Q", 1, 1 + 5e-14}, 5e-14},
        {{"P", 1e12, 0}, {"Q", GVektor(Genau(1e12) + 4e-14, Genau(0.0))}, 0},
        {{"P", 1e12, 0}, {"Q", 1e12 + 0.25, 0}, 0.25},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(f.p.dist(f.q), f.d, 1e-3 * f.d) << f.q.x << "," << f.q.y;
        if (f.d == 0) EXPECT_EQ(f.p.dist(f.q), 0.0);
        else EXPECT_GT(f.p.dist(f.q), 0.0);
    }
}

// Points are one position within a share of the size of the figure they were made from (1e-9 for the
// distance, 1e-5 for verschieden), that share of the size below the drawing's unit and the share itself
// from the unit on, or within the error their double-double values carry at their magnitude (2^-84 of
// it), far below anything a double shows.
TEST_F(Punkte, EinOrtNachDerFigurUndDemFehlerDerWerte) {
    struct Fall {
        double x, y;  // P; Q lies d above it, in double-double
        double d;
        double groesse;  // the figure P and Q carry
        bool abstandNull, gleich;
    };
    const Fall faelle[] = {
        {0, 0, 6e-10, 0.5, false, true},
        {0, 0, 4e-10, 0.5, true, true},
        {0, 0, 4e-6, 0.5, false, true},
        {0, 0, 6e-6, 0.5, false, false},
        // From the drawing's unit on, the numbers as written, however large the figure.
        {0, 0, 9e-10, 5, true, true},
        {0, 0, 2e-9, 5, false, true},
        {7, 5, 9e-6, 5, false, true},
        {7, 5, 1.1e-5, 5, false, false},
        {0, 0, 2e-9, 5e12, false, true},
        {0, 0, 1.1e-5, 5e12, false, false},
        {1e12, 1e12, 9e-10, 5, true, true},
        {1e12, 1e12, 1e-3, 5, false, false},
        // The figure of size 0.5 scaled by 1e-6: the scaled answers.
        {0, 0, 4e-16, 5e-7, true, true},
        {0, 0, 6e-16, 5e-7, false, true},
        {0, 0, 6e-12, 5e-7, false, false},
        // Typed points, a figure of their own with no size: only the error of their values makes them
        // one, 2^-84 of their magnitude (5.2e-26 at 1, 5.2e-20 at 1e6), below the last place of a double.
        {0, 0, 1e-12, 0, false, false},
        {1, 1, 4e-26, 0, true, true},
        {1, 1, 1e-25, 0, false, false},
        {1, 1, 1e-17, 0, false, false},
        {1e6, 0, 4e-20, 0, true, true},
        {1e6, 0, 1e-19, 0, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.d) + " in a figure of " + std::to_string(f.groesse));
        Punkt p("P", f.x, f.y), q("Q", GVektor(Genau(f.x), Genau(f.y) + f.d));
        p.figur = q.figur = Figur{f.groesse, true};
        EXPECT_EQ(p.dist(q) == 0, f.abstandNull);
        EXPECT_EQ(q.dist(p) == 0, f.abstandNull);
        lege(p);
        lege(q);
        EXPECT_EQ(verschieden("P", "Q"), !f.gleich);
    }
}

// A position worked out on the way, which no line registered, is judged by the figure and the rounding of
// the line at work, read where it is first needed; registered points by what they carry, whatever the line
// reads besides.
TEST_F(Punkte, UnterwegsNachDerFigurDerZeile) {
    const Punkt unterwegs("", 0, 4e-10);
    Punkt p("P", 0, 0);
    p.figur = Figur{0, true};
    Punkt q("Q", 0, 4e-10);
    q.figur = Figur{0, true};
    EXPECT_GT(Punkt("", 0, 0).dist(unterwegs), 0);
    Figurrahmen halb;
    halb.nimm(0, 0);
    halb.nimm(0.5, 0.5);
    int gelesen = 0;
    struct Leser {
        Figurrahmen rahmen;
        int* gelesen;
    } leser{halb, &gelesen};
    {
        const FigurDerZeile zeile(
            [](Figurrahmen& r, const void* k) {
                const auto* l = static_cast<const Leser*>(k);
                ++*l->gelesen;
                r.nimm(l->rahmen);
            },
            &leser);
        EXPECT_GT(p.dist(q), 0);
        EXPECT_EQ(gelesen, 0);
        EXPECT_EQ(Punkt("", 0, 0).dist(unterwegs), 0);
        EXPECT_EQ(p.dist(unterwegs), 0);
        EXPECT_EQ(gelesen, 1);
        {
            Figurrahmen klein;
            klein.nimm(0, 0);
            klein.nimm(0.001, 0);
            const FigurDerZeile zelle(klein);
            EXPECT_GT(Punkt("", 0, 0).dist(unterwegs), 0);
        }
        EXPECT_EQ(Punkt("", 0, 0).dist(unterwegs), 0);
        EXPECT_GT(Punkt("", 0, 0).dist(Punkt("", 0, 1e-9)), 0);
        EXPECT_EQ(gelesen, 1);
    }
    EXPECT_GT(Punkt("", 0, 0).dist(unterwegs), 0);
}

TEST_F(Punkte, NeuerPunktBehaeltDieUebergebeneDarstellung) {
    Punkt p("P", 1, 2);
    EXPECT_EQ(p.vision, darstellung::vollsichtbar);
    EXPECT_EQ(p.idx, grafikArt::punkt);
    EXPECT_TRUE(p.konstruiert);
    EXPECT_EQ(p.rem, "");
    EXPECT_EQ(Punkt("Q", 0, 0, darstellung::unbezeichnet).vision, darstellung::unbezeichnet);
    EXPECT_EQ(Punkt("Q", 0, 0, darstellung::verborgen).vision, darstellung::verborgen);
    EXPECT_EQ(p.ortsvektor(), Vektor(1, 2));
    EXPECT_EQ(punkt2Vektor(p), Vektor(1, 2));
    EXPECT_EQ(p.xWert(), 1);
}

TEST_F(Punkte, ListenzeileMitMarkenUndDezimalen) {
    EXPECT_EQ(Punkt("A", 1, 2.5).alsString(), "A = (1.00,2.50)");
    EXPECT_EQ(Punkt("U", 1, 2.5, darstellung::unbezeichnet).alsString(), "U(v) = (1.00,2.50)");
    texte.insert_or_assign("B", "Hallo");
    EXPECT_EQ(Punkt("B", 0, -1, darstellung::verborgen).alsString(), "B(v)(m. Text) = (0.00,-1.00)");
    dezimalen = 0;
    EXPECT_EQ(Punkt("P", 2.5, -0.4).alsString(), "P = (2,-0)");
    EXPECT_EQ(texte.count("A"), 0u);
}

TEST_F(Punkte, VerschiedenSindZweiOrte) {
    legePunkt("A", 1, 0);
    lege(Punkt("B", GVektor(Genau(1.0) + 5e-26, Genau(0.0))));
    legePunkt("D", 1 + 5e-14, 0);
    legePunkt("C", 1, 1e-13);
    lege(Gerade("g", 1, 1, 0));
    struct Fall { const char* p; const char* q; bool versch; };
    const Fall faelle[] = {
        {"A", "A", false}, {"A", "B", false}, {"A", "D", true}, {"A", "C", true}, {"A", "g", true},
        {"g", "A", true},  {"A", "X", true},  {"", "", true},
    };
    for (const auto& f : faelle) EXPECT_EQ(verschieden(f.p, f.q), f.versch) << f.p << " " << f.q;
    EXPECT_EQ(punktListe.count("X"), 0u);
}

TEST_F(Punkte, OhneDoppelpunkteVergleichtMitDemVorgaenger) {
    legePunkt("A", 0, 0);
    legePunkt("B", 0, 0);
    legePunkt("C", 2, 0);
    legePunkt("P", 1, 0);
    // Each one position with the one before by the error of their values, R two with P.
    lege(Punkt("Q", GVektor(Genau(1.0) + 4e-26, Genau(0.0))));
    lege(Punkt("R", GVektor(Genau(1.0) + 8e-26, Genau(0.0))));
    legePunkt("E", 5, 5);
    using L = std::vector<std::string>;
    struct Fall { L ein, aus; };
    const Fall faelle[] = {
        {{"A", "B", "C"}, {"A", "C"}},
        {{"P", "Q", "R"}, {"P"}},
        {{"A", "E", "A"}, {"A", "E", "A"}},
        {{"A", "C", "E", "A"}, {"A", "C", "E", "A"}},
        {{"A"}, {"A"}},
        {{}, {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(ohneDoppelpunkte(f.ein), f.aus);
}
