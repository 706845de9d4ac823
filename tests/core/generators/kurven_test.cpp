#include <random>

#include "figurtest.h"

using namespace zw;
using namespace zw::test;

namespace {

const double w2 = std::sqrt(2.0);

class KurvenTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("F", 0, 1);
        gerade("g", 0, 1, -1);  // y = -1
    }
};

TEST_F(KurvenTest, ParabolaFromFocusAndDirectrix) {
    // Code 174: polygon name, step count, focus, directrix, step along the axis.
    fuehreAus(Befehl::parabelPrep, {"par", "2", "F", "g"}, {0.5, 0, 0});
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(polygonListe.at("par").ecken,
              (std::vector<std::string>{"parP1", "parP2", "parP3", "parP4", "parP5"}));
    erwarteOrte(eckorte("par"), {{2, 1}, {w2, 0.5}, {0, 0}, {-w2, 0.5}, {-2, 1}});
    for (const auto& e : polygonListe.at("par").ecken) EXPECT_EQ(punktListe.at(e).vision, darstellung::verborgen);
    EXPECT_EQ(message.rfind("par mit Ecken", 0), 0u) << message;
}

TEST_F(KurvenTest, EveryParabolaPointIsAsFarFromTheFocusAsFromTheDirectrix) {
    genParabelPrep("par", "20", "F", "g", 0.37);
    ASSERT_TRUE(lok) << message;
    const auto orte = eckorte("par");
    ASSERT_EQ(orte.size(), 41u);
    for (const Vektor& p : orte) EXPECT_NEAR(p.x2, p.x1 * p.x1 / 4, 1e-9);
}

TEST_F(KurvenTest, VerticalDirectrixPutsTheLowerArmFirst) {
    punkt("H", 1, 0);
    gerade("v", 1, 0, -1);  // x = -1
    genParabelPrep("pv", "1", "H", "v", 1);
    ASSERT_TRUE(lok) << message;
    // x = y²/4; at x = 1 the arm with y = 2 comes first, the vertex in the middle.
    erwarteOrte(eckorte("pv"), {{1, 2}, {0, 0}, {1, -2}});
}

TEST_F(KurvenTest, ClusterOfFociGivesOneParabolaEach) {
    punkt("G", 5, 1);
    klumpen("innen", {"G"});
    // A cluster inside itself is searched once.
    lege(Klumpen("K", {"F", "innen", "K"}));
    genParabelPrep("par", "1", "K", "g", 1);
    ASSERT_TRUE(lok) << message;
    ASSERT_EQ(polygonListe.size(), 2u);
    ASSERT_TRUE(istPolygon("par"));
    for (const auto& [n, p] : polygonListe) {
        EXPECT_EQ(p.ecken.size(), 3u);
        EXPECT_EQ(p.ecken.front(), n + "P1");
    }
}

TEST_F(KurvenTest, ParabolaRefusals) {
    punkt("L", 3, -1);
    strecke("s", "F", "L");
    klumpen("M", {"F", "s"});
    klumpen("leer", {"g"});
    // A focus on the directrix and a step count without a value make nothing; a run goes on.
    erwarteNichtsGemachtOhneObjekte({
        {[] { genParabelPrep("p", "2", "L", "g", 1); },
         "Der Brennpunkt L liegt auf der Leitlinie g; so gibt es keine Parabel."},
        {[] { genParabelPrep("p", "zwei", "F", "g", 1); },
         "Die Schrittzahl zwei lässt sich nicht auswerten; es wurde nichts gezeichnet."},
        {[] { genParabelPrep("p", std::string(5000, 'z'), "F", "g", 1); },
         "Die Schrittzahl " + std::string(60, 'z') + "… lässt sich nicht auswerten; es wurde nichts gezeichnet."},
        {[] { genEllipsePrep("e", "zwei", "F", "L", 1); },
         "Die Schrittzahl zwei lässt sich nicht auswerten; es wurde nichts gezeichnet."},
    });
    erwarteAbweisungenOhneObjekte({
        {[] { genParabelPrep("p", "2", "s", "g", 1); }, "Der Brennpunkt s ist kein Punkt."},
        {[] { genParabelPrep("p", "2", "F", "s", 1); }, "Die Leitlinie s der Parabel ist keine Gerade."},
        {[] { genParabelPrep("p", "2", "M", "g", 1); }, "Im Klumpen M ist s kein Punkt, also kein Brennpunkt."},
        {[] { genParabelPrep("p", "0", "F", "g", 1); }, "Die Schrittzahl 0 muss mindestens 1 sein."},
        {[] { genParabelPrep("p", "-3", "F", "g", 1); }, "Die Schrittzahl -3 muss mindestens 1 sein."},
        {[] { genParabelPrep("p", "2", "F", "g", 0); },
         "Der Schrittabstand 0.0 der Parabel muss eine Zahl größer als 0 sein."},
        {[] { genParabelPrep("p", "2", "F", "g", -0.5); },
         "Der Schrittabstand -0.5 der Parabel muss eine Zahl größer als 0 sein."},
        {[] { genParabelPrep("p", "5000", "F", "g", 1); },
         "Diese Zeile ergäbe 10002 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

// Each point is as far from the focus as from the directrix. The points of a parabola far from the origin
// carry the rounding of coordinates of that size (2^-53 of it), magnified a few times where the auxiliary
// line cuts the circle flat; the crossings of absolute coordinates were off by the square of the size.
TEST_F(KurvenTest, FarFromTheOriginThePointsStayOnTheParabola) {
    struct Fall {
        double s, u, schritt;
        const char* anzahl;
    };
    const Fall faelle[] = {
        {1e6, 1, 0.5, "10"}, {1e7, 1, 0.5, "10"}, {1e12, 1, 0.5, "10"}, {0, 1, 1e8, "2"}, {1e150, 1e147, 1e147, "3"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.s);
        plattform = frischerZustand();
        // The focus u above (s, s), the directrix u below.
        punkt("F", f.s, f.s + f.u);
        gerade("g", 0, 1, f.s - f.u);
        genParabelPrep("par", f.anzahl, "F", "g", f.schritt);
        ASSERT_TRUE(lok) << message;
        const double weite = std::max(f.s, 1.0) + 10 * f.schritt;
        for (const Vektor& p : eckorte("par")) {
            const double dx = p.x1 - f.s, dy = p.x2 - f.s;
            EXPECT_NEAR(std::hypot(dx, dy - f.u), dy + f.u, 512 * std::ldexp(1.0, -53) * weite)
                << kurzText(p.x1) << ", " << kurzText(p.x2);
        }
    }
}

// The first parabola scaled by 1e154, and random parabolas of sizes 1e200 and 1e300 anywhere near their
// size and with any axis: each point is as far from the focus as from the directrix, within a few units
// of rounding of the figure's size.
TEST_F(KurvenTest, AtTheEdgeOfTheNumbersEveryPointStaysOnTheParabola) {
    plattform = frischerZustand();
    punkt("F", 0, 1e154);
    gerade("l", 0, 1, -1e154);
    fuehreAus(Befehl::parabelPrep, {"pa", "2", "F", "l"}, {5e153, 0, 0});
    ASSERT_TRUE(lok) << message;
    const auto orte = eckorte("pa");
    const std::vector<Vektor> soll{{2, 1}, {w2, 0.5}, {0, 0}, {-w2, 0.5}, {-2, 1}};
    ASSERT_EQ(orte.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(orte[i].x1 / 1e154, soll[i].x1, 1e-15) << i;
        EXPECT_NEAR(orte[i].x2 / 1e154, soll[i].x2, 1e-15) << i;
    }

    std::mt19937_64 zufall(46);
    std::uniform_real_distribution<double> eins(-1, 1);
    for (double groesse : {1e200, 1e300}) {
        for (int i = 0; i < 50; ++i) {
            SCOPED_TRACE(std::to_string(i) + " at " + kurzText(groesse));
            plattform = frischerZustand();
            const double winkel = 3.2 * eins(zufall);
            const Vektor n(std::cos(winkel), std::sin(winkel));
            const Vektor o(groesse * eins(zufall), groesse * eins(zufall));
            const double abstand = groesse * (0.6 + 0.4 * eins(zufall));
            const Vektor f = o + abstand * n;
            punkt("F", f.x1, f.x2);
            gerade("l", n.x1, n.x2, n.x1 * o.x1 + n.x2 * o.x2);
            genParabelPrep("par", "5", "F", "l", abstand * (0.3 + 0.2 * eins(zufall)));
            ASSERT_TRUE(lok) << message;
            const Gerade& g = geradenListe.at("l");
            const double laenge = std::hypot(g.a, g.b);
            for (const Vektor& p : eckorte("par")) {
                const double zumBrennpunkt = std::hypot(p.x1 - f.x1, p.x2 - f.x2);
                const double zurLeitlinie = std::fabs(g.a / laenge * p.x1 + g.b / laenge * p.x2 - g.c / laenge);
                EXPECT_NEAR(zumBrennpunkt / groesse, zurLeitlinie / groesse, 64 * std::ldexp(1.0, -53))
                    << kurzText(p.x1) << ", " << kurzText(p.x2);
            }
        }
    }
}

// Far beyond the vertex the auxiliary line cuts the circle so flat that the rounding of the circle's
// radius would move the points by more than the chord itself.
TEST_F(KurvenTest, StepsThatCutTooFlatAreRefused) {
    erwarteAbweisungenOhneObjekte({
        {[] { genParabelPrep("p", "2", "F", "g", 1e17); },
         "Die Parabel p lässt sich mit dem Schrittabstand 1e+17 nicht genau bilden: im Schritt 1 berührt die "
         "Hilfsgerade den Hilfskreis fast, so dass die Rundung seines Radius die Schnittpunkte verfälschen würde."},
        {[] { genParabelPrep("p", "3", "F", "g", 3e8); },
         "Die Parabel p lässt sich mit dem Schrittabstand 300000000.0 nicht genau bilden: im Schritt 2 berührt die "
         "Hilfsgerade den Hilfskreis fast, so dass die Rundung seines Radius die Schnittpunkte verfälschen würde."},
    });
}

class EllipseTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("F1", -3, 0);
        punkt("F2", 3, 0);
    }
};

TEST_F(EllipseTest, SumOfFocalDistancesIsTheMajorAxis) {
    // Foci (±3, 0); the vertex 2 beyond each focus makes the sum 10.
    fuehreAus(Befehl::ellipsePrep, {"ell", "5", "F1", "F2"}, {2, 0, 0});
    ASSERT_TRUE(lok) << message;
    const auto& ecken = polygonListe.at("ell").ecken;
    // Four crossing steps, both main vertices and the first vertex again as a point of its own.
    ASSERT_EQ(ecken.size(), 11u);
    EXPECT_NE(ecken.front(), ecken.back());
    const Punkt f1 = punktListe.at("F1"), f2 = punktListe.at("F2");
    for (const auto& e : ecken) EXPECT_NEAR(punktListe.at(e).dist(f1) + punktListe.at(e).dist(f2), 10, 1e-9) << e;
    erwarteOrt(ecken.front(), -5, 0);
    erwarteOrt(ecken[5], 5, 0);
    erwarteOrt(ecken.back(), -5, 0);
    // Along the lower side first, back along the upper side.
    for (int i = 1; i < 5; ++i) EXPECT_LT(ort(ecken[i]).x2, 0);
    for (int i = 6; i < 10; ++i) EXPECT_GT(ort(ecken[i]).x2, 0);
}

// The crossings of the two circles of every step lie on both within the rounding of coordinates of the
// ellipse's distance from the origin, however far that is; those of absolute coordinates were off by its
// square.
TEST_F(EllipseTest, FarFromTheOriginTheFocalDistancesStillAddUp) {
    const std::pair<double, double> lagen[] = {{1e6, 1}, {1e7, 1}, {1e12, 1}, {1e150, 1e147}};
    for (const auto& [s, u] : lagen) {
        SCOPED_TRACE(s);
        plattform = frischerZustand();
        punkt("F1", s - 3 * u, s);
        punkt("F2", s + 3 * u, s);
        genEllipsePrep("ell", "5", "F1", "F2", 2 * u);
        ASSERT_TRUE(lok) << message;
        const auto& ecken = polygonListe.at("ell").ecken;
        ASSERT_EQ(ecken.size(), 11u);
        const Vektor f1 = ort("F1"), f2 = ort("F2");
        for (const auto& e : ecken)
            EXPECT_NEAR((ort(e) - f1).norm() + (ort(e) - f2).norm(), 10 * u, 512 * std::ldexp(1.0, -53) * (s + 5 * u))
                << e;
    }
}

TEST_F(EllipseTest, StepsAndVertexDistance) {
    struct Fall {
        std::string anzahl;
        double fs;
        std::size_t ecken;
        double scheitel;  // x of the main vertex beyond F2
    };
    punkt("G1", -2, 0);
    punkt("G2", 2, 0);
    const Fall faelle[] = {
        {"4", 1, 9, 3},
        // With one step the only circle pair merely touches.
        {"1", 1, 3, 3},
        // Distances below 0.2 count as 0.2; the sign is dropped.
        {"2", 0, 5, 2.2},
        {"2", -1, 5, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl + " " + std::to_string(f.fs));
        polygonListe.clear();
        genEllipsePrep("e" + f.anzahl, f.anzahl, "G1", "G2", f.fs);
        ASSERT_TRUE(lok) << message;
        const std::string name = polygonListe.begin()->first;
        const auto orte = eckorte(name);
        ASSERT_EQ(orte.size(), f.ecken);
        EXPECT_NEAR(orte[f.ecken / 2].x1, f.scheitel, eps);
        EXPECT_NEAR(orte.front().x1, -f.scheitel, eps);
    }
}

TEST_F(EllipseTest, FourStepsCrossOnRadiiTwoThreeFour) {
    punkt("G1", -2, 0);
    punkt("G2", 2, 0);
    genEllipsePrep("e", "4", "G1", "G2", 1);
    ASSERT_TRUE(lok) << message;
    // Circles of radii (2, 4), (3, 3), (4, 2) about (-2, 0) and (2, 0).
    const double y1 = std::sqrt(4 - 0.5 * 0.5), y2 = std::sqrt(9 - 4.0);
    erwarteOrte(eckorte("e"), {{-3, 0}, {-1.5, -y1}, {0, -y2}, {1.5, -y1}, {3, 0}, {1.5, y1}, {0, y2}, {-1.5, y1}, {-3, 0}});
}

TEST_F(EllipseTest, EllipseRefusals) {
    punkt("F3", -3, 0);
    klumpen("K", {"F1", "F3"});
    erwarteAbweisungenOhneObjekte({
        {[] { genEllipsePrep("e", "0", "F1", "F2", 1); }, "Die Schrittzahl 0 muss mindestens 1 sein."},
        {[] { genEllipsePrep("e", "1/0", "F1", "F2", 1); }, "Die Schrittzahl 1/0 lässt sich nicht auswerten."},
        {[] { genEllipsePrep("e", "4", "F1", "F3", 1); },
         "Die Brennpunkte F1 und F3 fallen zusammen; so gibt es keine Ellipse."},
        // One bad focus of a cluster refuses the whole line before any ellipse is built.
        {[] { genEllipsePrep("e", "4", "K", "F3", 1); },
         "Die Brennpunkte F1 und F3 fallen zusammen; so gibt es keine Ellipse."},
        {[] { genEllipsePrep("e", "4", "F1", "g", 1); }, "Der zweite Brennpunkt g ist kein Punkt."},
        {[] { genEllipsePrep("e", "4", "F1", "F2", std::nan("")); },
         "Der Abstand von Brennpunkt und Hauptscheitel ist keine endliche Zahl."},
        {[] { genEllipsePrep("e", "2500", "K", "F2", 1); },
         "Diese Zeile ergäbe 10004 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

}  // namespace
