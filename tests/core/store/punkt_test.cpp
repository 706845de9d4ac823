#include <gtest/gtest.h>

#include <cmath>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

class Punkte : public ZwTest {};

// Two points are one position (distance 0) within 256 units of the last place of their largest
// coordinate: 5.7e-14 at 1, 0.057 at 1e12, 2.8e-23 at 5e-10.
TEST_F(Punkte, AbstandNullInnerhalbDerRundung) {
    struct Fall { Punkt p, q; double d; };
    const Fall faelle[] = {
        {{"P", 0, 0}, {"Q", 3, 4}, 5},
        {{"P", 0, 0}, {"Q", 5e-10, 0}, 5e-10},
        {{"P", 1, 1}, {"Q", 1, 1 + 5e-14}, 0},
        {{"P", 1, 1}, {"Q", 1, 1 + 1e-13}, 1e-13},
        {{"P", 1e12, 0}, {"Q", 1e12 + 0.05, 0}, 0},
        {{"P", 1e12, 0}, {"Q", 1e12 + 0.1, 0}, 0.1},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(f.p.dist(f.q), f.d, 1e-3 * f.d) << f.q.x << "," << f.q.y;
        if (f.d == 0) EXPECT_EQ(f.p.dist(f.q), 0.0);
        else EXPECT_GT(f.p.dist(f.q), 0.0);
    }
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
    legePunkt("B", 1 + 5e-14, 0);
    legePunkt("C", 1, 1e-13);
    lege(Gerade("g", 1, 1, 0));
    struct Fall { const char* p; const char* q; bool versch; };
    const Fall faelle[] = {
        {"A", "A", false}, {"A", "B", false}, {"A", "C", true}, {"A", "g", true},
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
    legePunkt("Q", 1 + 4e-14, 0);
    legePunkt("R", 1 + 8e-14, 0);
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
