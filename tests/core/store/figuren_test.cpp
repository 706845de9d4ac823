#include <gtest/gtest.h>

#include <cmath>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

class Geraden : public ZwTest {};

TEST_F(Geraden, Listenzeile) {
    Gerade g("g", 0.5, 1, 2);
    EXPECT_EQ(g.vision, darstellung::vollsichtbar);
    EXPECT_EQ(g.idx, grafikArt::gerade);
    EXPECT_EQ(g.alsString(), "g:  0.50x + 1.00y = 2.00");
    g.vision = darstellung::verborgen;
    EXPECT_EQ(g.alsString(), "g(v):  0.50x + 1.00y = 2.00");
    g.vision = darstellung::unbezeichnet;
    EXPECT_EQ(g.alsString(), "g:  0.50x + 1.00y = 2.00");
    g.vision = darstellung::verborgen;
    g.rem = "Achse";
    EXPECT_EQ(g.alsString(), "g (Achse):  0.50x + 1.00y = 2.00");
    EXPECT_EQ(Gerade("h", 2, -1, 3).alsString(), "h:  2.00x + -1.00y = 3.00");
    EXPECT_EQ(Gerade("h", -0.0, 1, 1).alsString(), "h:  -0.00x + 1.00y = 1.00");
}

// Parallel when the sine of the angle between the lines is below 1e-6, whatever factor the equations
// carry: |a·b' − b·a'| over the lengths of both normals.
TEST_F(Geraden, ParallelAnDerSchranke1e6) {
    struct Fall { Gerade g, h; bool par; };
    // The sine of x + y = 0 and x + b·y = 0 is (b − 1) / (√2 · √(1 + b²)), about (b − 1) / 2.
    const Fall faelle[] = {
        {{"", 2, 4, 1}, {"", 1, 2, 5}, true},
        {{"", 1, 1, 0}, {"", 1, 1.0000001, 0}, true},
        {{"", 1, 1, 0}, {"", 1, 1.00001, 0}, false},
        {{"", 1, 1, 0}, {"", 1, 1.0000019, 0}, true},
        {{"", 1, 1, 0}, {"", 1, 1.0000021, 0}, false},
        {{"", 1, 0, 3}, {"", 1, 0, 3}, true},
        // Lines through two points near the horizontal (b = 1): the slopes differ by the sine.
        {{"", -0.5, 1, 0}, {"", -0.5000009, 1, 7}, true},
        {{"", -0.5, 1, 0}, {"", -0.5000013, 1, 7}, false},
        // Equations with small or large coefficients: two perpendicular lines, lines at 2° and nearly
        // parallel ones, by their angle alone.
        {{"", 0.0001, 0.0001, 0}, {"", 0.0001, -0.0001, 0}, false},
        {{"", 1e-4, 0, 0}, {"", 1e-4 * std::cos(2 * pi / 180), 1e-4 * std::sin(2 * pi / 180), 1e-8}, false},
        {{"", 1e-12, 2e-12, 5}, {"", 2e-12, 4.000001e-12, 0}, true},
        {{"", 6e11, 8e11, 1e24}, {"", 0.75, 1, 2e12}, true},
        {{"", 6e11, 8e11, 1e24}, {"", 0.75, 1.00001, 2e12}, false},
        {{"", 3e300, 4e300, 0}, {"", 3e-300, 4e-300, 0}, true},
        {{"", 3e300, 4e300, 0}, {"", -4e-300, 3e-300, 0}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.g.alsString() + " | " + f.h.alsString());
        EXPECT_EQ(f.g.istParallelZu(f.h), f.par) << f.h.b;
        EXPECT_EQ(f.h.istParallelZu(f.g), f.par) << f.h.b;
    }
}

TEST_F(Geraden, SenkrechteUndSchraegeGerade) {
    for (Gerade g : {Gerade("", 1, 0, 3), Gerade("", -1, 0, -3)}) {
        EXPECT_EQ(g.yWert(0), std::nullopt);
        EXPECT_EQ(g.xWert(-7), 3);
        EXPECT_EQ(g.xWert(12), 3);
        EXPECT_EQ(g.rVektor(), Vektor(0, 1));
        EXPECT_EQ(g.apktVektor(), Vektor(3, 0));
    }
    Gerade s("", 2, 4, 8);
    EXPECT_EQ(s.yWert(0), 2);
    EXPECT_EQ(s.xWert(0), 4);
    EXPECT_EQ(s.rVektor(), Vektor(4, -2));
    // The foot from the origin, 8 · (2, 4) / 20, not the point at x = 1.
    EXPECT_DOUBLE_EQ(s.apktVektor().x1, 0.8);
    EXPECT_DOUBLE_EQ(s.apktVektor().x2, 1.6);
    Gerade waag("", 0, 2, 4);
    EXPECT_EQ(waag.xWert(1), std::nullopt);
    // Only an exact 0 counts.
    Gerade fast("", 1, 1e-300, 1);
    EXPECT_TRUE(fast.yWert(0).has_value());
    EXPECT_EQ(fast.rVektor(), Vektor(1e-300, -1));
}

// A line and points that carry no figure: a point lies on the line within the error of their double-double
// values (2^-84 of their magnitude: 5.2e-26 at 1, 1.6e-14 at 3e11), at any size and distance from the
// origin; a point a double can tell from the line is off it.
TEST_F(Geraden, EnthaeltPunktInnerhalbDesFehlersDerWerte) {
    lege(Punkt("P", GVektor(Genau(1.0), Genau(1.0) + 4e-26)));
    legePunkt("Q", 1, 1 + 1e-13);
    legePunkt("R", 1, 1);
    lege(Punkt("F", GVektor(Genau(3e11), Genau(3e11) + 1e-15)));
    legePunkt("G", 3e11, 3e11 + 1e-3);
    lege(Strecke("s", "P", "Q"));
    Gerade g("g", 0, 1, 1);
    EXPECT_TRUE(g.enthaeltPunkt("P"));
    EXPECT_FALSE(g.enthaeltPunkt("Q"));
    EXPECT_TRUE(g.enthaeltPunkt("R"));
    EXPECT_FALSE(g.enthaeltPunkt("s"));
    EXPECT_FALSE(g.enthaeltPunkt("X"));
    EXPECT_EQ(punktListe.count("X"), 0u);
    // The same line with coefficients ten times as large takes the same points.
    EXPECT_TRUE(Gerade("G", 0, 10, 10).enthaeltPunkt("P"));
    EXPECT_FALSE(Gerade("G", 0, 10, 10).enthaeltPunkt("Q"));
    EXPECT_TRUE(Gerade("f", 0, 1, 3e11).enthaeltPunkt("F"));
    EXPECT_FALSE(Gerade("f", 0, 1, 3e11).enthaeltPunkt("G"));
}

// A point lies on a line within 1e-7 of the size of the figure the two were made from (from size 1 on,
// 1e-7 as written), or within the error the double-double values of the two carry.
TEST_F(Geraden, EnthaeltPunktNachDerFigurUndDemFehlerDerWerte) {
    struct Fall {
        double s;        // the line y = s, through a figure of size 5·s where it has one
        double abseits;  // the point's distance above the line, in double-double
        bool figur;
        bool drauf;
    };
    const Fall faelle[] = {
        {1, 0.5e-7, true, true},    {1, 2e-7, true, false},      {1e-6, 4e-13, true, true},
        {1e-6, 6e-13, true, false}, {1e12, 5e-8, true, true},    {1e12, 2e-7, true, false},
        {1e12, 2e-2, true, false},  {1, 4e-7, false, false},     {1, 1e-15, false, false},
        {1, 4e-26, false, true},    {1e12, 1e-17, false, true},  {1e12, 1e-12, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.s) + ": " + std::to_string(f.abseits) + (f.figur ? " in a figure" : ""));
        Gerade g("g", 0, 1, f.s);
        Punkt p("P", GVektor(Genau(0.3 * f.s), Genau(f.s) + f.abseits));
        const Figur figur{f.figur ? 5 * f.s : 0, true};
        g.figur = p.figur = figur;
        lege(p);
        EXPECT_EQ(g.enthaeltPunkt("P"), f.drauf);
        // The coefficients ten times as large take the same points.
        Gerade zehnfach("h", 0, 10, 10 * f.s);
        zehnfach.figur = figur;
        EXPECT_EQ(zehnfach.enthaeltPunkt("P"), f.drauf);
    }
    // An equation of 1e-200 and points of 1e-200: the products of the two leave the numbers, the
    // distance does not.
    for (const double s : {1e-200, 1e-150, 1.0, 1e150}) {
        SCOPED_TRACE(s);
        Gerade k("k", 1e-200, 1e-200, 0);
        k.figur = Figur{5 * s, true};
        Punkt a("A", s, s), b("B", s, -s);
        a.figur = b.figur = k.figur;
        lege(a);
        lege(b);
        EXPECT_FALSE(k.enthaeltPunkt("A"));
        EXPECT_TRUE(k.enthaeltPunkt("B"));
    }
}

class Strecken : public ZwTest {};

TEST_F(Strecken, MassUndTraegergerade) {
    legePunkt("A", 0, 0);
    legePunkt("B", 3, 4);
    Strecke s("s", "A", "B");
    EXPECT_EQ(s.laenge(), 5);
    EXPECT_EQ(s.vektor(), Vektor(3, 4));
    EXPECT_EQ(s.mittelpunkt(), Vektor(1.5, 2));
    EXPECT_EQ(s.aPunkt(), Vektor(0, 0));
    EXPECT_EQ(s.ePunkt(), Vektor(3, 4));
    auto [p, q] = s.endPunkte();
    EXPECT_EQ(p.name, "A");
    EXPECT_EQ(q.name, "B");
    auto g = s.traegerGerade();
    ASSERT_TRUE(g.has_value());
    EXPECT_DOUBLE_EQ(g->a, -4.0 / 3.0);
    EXPECT_EQ(g->b, 1);
    EXPECT_EQ(g->c, 0);
    EXPECT_EQ(g->name, "");
}

TEST_F(Strecken, Punkte2Gerade) {
    auto senk = punkte2Gerade(Punkt("p", 1, 1), Punkt("q", 1, 5));
    ASSERT_TRUE(senk);
    EXPECT_EQ(senk->a, 1);
    EXPECT_EQ(senk->b, 0);
    EXPECT_EQ(senk->c, 1);
    auto rechts = punkte2Gerade(Punkt("p", 0, 1), Punkt("q", 2, 1));
    ASSERT_TRUE(rechts);
    EXPECT_EQ(rechts->a, 0);
    EXPECT_TRUE(std::signbit(rechts->a));
    EXPECT_EQ(rechts->c, 1);
    auto links = punkte2Gerade(Punkt("p", 2, 1), Punkt("q", 0, 1));
    ASSERT_TRUE(links);
    EXPECT_FALSE(std::signbit(links->a));
    // Two points one position by the error of their values give no line; 1e-14 apart they give one.
    EXPECT_EQ(punkte2Gerade(Punkt("p", 1, 0), Punkt("q", GVektor(Genau(1.0) + 1e-27, Genau(0.0)))), std::nullopt);
    const auto nah = punkte2Gerade(Punkt("p", 1, 0), Punkt("q", 1 + 1e-14, 0));
    ASSERT_TRUE(nah);
    EXPECT_EQ(nah->a, 0);
    EXPECT_EQ(nah->b, 1);
    // Vertical when the x difference is below 1e-7 of the points' distance.
    auto steil = punkte2Gerade(Punkt("p", 2, 0), Punkt("q", 2 + 5e-8, 1));
    ASSERT_TRUE(steil);
    EXPECT_EQ(steil->b, 0);
    EXPECT_EQ(steil->c, 2);
    auto kurz = punkte2Gerade(Punkt("p", 3, -4), Punkt("q", 3 + 7.7e-10, -4 + 6.8e-5));
    ASSERT_TRUE(kurz);
    EXPECT_EQ(kurz->b, 1);
    auto klein = punkte2Gerade(Punkt("p", 3e-6, 0), Punkt("q", 3e-6 + 5e-14, 1e-6));
    ASSERT_TRUE(klein);
    EXPECT_EQ(klein->b, 0);
}

// Two typed end points are one position only within the error of their double-double values.
TEST_F(Strecken, KurzeStreckenInnerhalbDesFehlersDerWerte) {
    legePunkt("A", 1, 0);
    lege(Punkt("B", GVektor(Genau(1.0) + 5e-26, Genau(0.0))));
    legePunkt("C", 1 + 1e-13, 0);
    EXPECT_EQ(Strecke("s", "A", "B").laenge(), 0);
    EXPECT_EQ(Strecke("s", "A", "B").traegerGerade(), std::nullopt);
    EXPECT_TRUE(Strecke("t", "A", "C").traegerGerade().has_value());
}

TEST_F(Strecken, EnthaeltPunktNachDemUmweg) {
    legePunkt("A", -1, 0);
    legePunkt("B", 1, 0);
    Strecke s("s", "A", "B");
    struct Fall { double x, y; bool drauf; };
    const Fall faelle[] = {
        {-1, 0, true}, {1, 0, true}, {0, 0, true}, {1.5, 0, false}, {0, 1e-4, true}, {0, 1e-3, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(s.enthaeltPunkt(Punkt("X", f.x, f.y)), f.drauf) << f.x << "," << f.y;
}

// Below the drawing's unit the same segment and points at every size and place give the answers of size 1:
// the detour over the point is judged by 1e-7 of the segment's length, after the error of the values is
// taken off the point's distance across the segment, not added to the detour, which grows with the square
// of that distance. A floor on the detour let a point 0.1 % of a short segment off it count as on it at 1e6
// from the origin.
TEST_F(Strecken, EnthaeltPunktBeiJederGroesseUndLage) {
    struct Lage { double s, o; };
    struct Fall { double x, y; bool drauf; };
    const Fall faelle[] = {
        {-1, 0, true}, {1, 0, true}, {0, 0, true}, {0.25, 0, true}, {1.5, 0, false}, {-1.001, 0, false},
        {0, 1e-4, true}, {0.5, -1e-4, true}, {0, 1e-3, false}, {0.5, 2e-3, false},
    };
    for (const Lage l : {Lage{0.5, 0}, Lage{1e-3, 1e6}, Lage{0.5, 1e6}, Lage{1e-6, 0}, Lage{1e-6, 1},
                         Lage{1e-300, 0}, Lage{1e-300, 1e-298}}) {
        SCOPED_TRACE("Größe " + kurzText(l.s) + ", Abstand " + kurzText(l.o));
        legePunkt("A", l.o - l.s, l.o);
        legePunkt("B", l.o + l.s, l.o);
        const Strecke s("s", "A", "B");
        for (const auto& f : faelle)
            EXPECT_EQ(s.enthaeltPunkt(Punkt("X", l.o + l.s * f.x, l.o + l.s * f.y)), f.drauf) << f.x << "," << f.y;
        // The point 0.1 % of the segment's length off its middle.
        EXPECT_FALSE(s.enthaeltPunkt(Punkt("X", l.o, l.o + 0.002 * l.s)));
    }
}

// From the drawing's unit on, the detour is judged by 1e-7 as written, however long the segment: a point
// 0.02 off the middle of a segment of length 100 is off it, as is (0.3, 0.001) beside one of length 20.
TEST_F(Strecken, EnthaeltPunktVonDerEinheitAnNachDerZahlDerZeichnung) {
    // The point lies x + dx, y from the middle, added in double-double.
    struct Fall { double halb, o, x, dx, y; bool drauf; };
    const Fall faelle[] = {
        {50, 0, 0, 0, 0.02, false},    {50, 0, 0, 0, 1e-4, true},        {50, 1e6, 0, 0, 1e-4, true},
        {10, 0, 0.3, 0, 0.001, false}, {10, 0, 0.3, 0, 0.0001, true},    {10, 0, 10, 1e-7, 0, false},
        {1e12, 0, 0, 0, 100, true},    {1e12, 0, 0, 0, 1000, false},     {1e12, 0, 1e12, 0, 0, true},
        {1e12, 0, 1e12, 1e-6, 0, false},
        // At 1e300 the values carry 2^-84 of it, 5e275: a point nearer the segment is on it.
        {1e300, 0, 0, 0, 1e140, true}, {1e300, 0, 0, 0, 1e290, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kurzText(f.halb) + " at " + kurzText(f.o) + ": " + kurzText(f.x) + " + " + kurzText(f.dx) + ", " +
                     kurzText(f.y));
        legePunkt("A", f.o - f.halb, f.o);
        legePunkt("B", f.o + f.halb, f.o);
        const Punkt x("X", GVektor(Genau(f.o) + f.x + f.dx, Genau(f.o) + f.y));
        EXPECT_EQ(Strecke("s", "A", "B").enthaeltPunkt(x), f.drauf);
    }
}

TEST_F(Strecken, ListenzeileUndDarstellung) {
    EXPECT_EQ(Strecke("s", "A", "B").alsString(), "s von A zu B.");
    EXPECT_EQ(Strecke("s", "A", "B", darstellung::verborgen).alsString(), "s(v) von A zu B.");
    Strecke u("u", "A", "B", darstellung::unbezeichnet);
    EXPECT_EQ(u.vision, darstellung::unbezeichnet);
    EXPECT_EQ(u.alsString(), "u von A zu B.");
    EXPECT_EQ(u.idx, grafikArt::strecke);
}

class Strahlen : public ZwTest {};

TEST_F(Strahlen, RichtungTraegerUndEnthalten) {
    legePunkt("A", 0, 0);
    legePunkt("B", 2, 0);
    Strahl r("r", "A", "B");
    EXPECT_EQ(r.vision, darstellung::vollsichtbar);
    EXPECT_EQ(r.zentrum(), "A");
    EXPECT_EQ(r.richtung(), Vektor(1, 0));
    auto g = r.traegerGerade();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->a, 0);
    EXPECT_TRUE(std::signbit(g->a));
    EXPECT_EQ(g->b, 1);
    EXPECT_EQ(g->c, 0);
    struct Fall { double x, y; bool drauf; };
    // Within 1e-5 as written: the distance 2 from A to B lies beyond the drawing's unit.
    const Fall faelle[] = {{5, 0, true}, {-1, 0, false}, {0, 0, true}, {3, 9e-6, true}, {3, 2e-5, false},
                           {3, -0.99e-5, true}, {3, 1.01e-5, false}};
    for (const auto& f : faelle) {
        legePunkt("X", f.x, f.y);
        EXPECT_EQ(r.enthaeltPunkt("X"), f.drauf) << f.x << "," << f.y;
    }
    EXPECT_FALSE(r.enthaeltPunkt("Y"));
    EXPECT_EQ(punktListe.count("Y"), 0u);
}

TEST_F(Strahlen, HinterDemStartpunktExakt) {
    legePunkt("A", 0, 0);
    legePunkt("B", 0, 4);
    legePunkt("H", 0, -1e-9);
    Strahl r("r", "A", "B");
    EXPECT_FALSE(r.enthaeltPunkt("H"));
    EXPECT_TRUE(r.enthaeltPunkt("A"));
}

// A ray, like a segment, has a direction and a carrier when its points are two positions, however close.
TEST_F(Strahlen, KurzeUndZusammenfallendeStrahlen) {
    legePunkt("A", 1, 0);
    legePunkt("B", 1 + 2e-13, 0);
    lege(Punkt("C", GVektor(Genau(1.0) + 5e-26, Genau(0.0))));
    legePunkt("F", 7, -3);
    Strahl kurz("k", "A", "B");
    EXPECT_EQ(kurz.richtung(), Vektor(1, 0));
    EXPECT_TRUE(kurz.traegerGerade().has_value());
    EXPECT_TRUE(Strecke("s", "A", "B").traegerGerade().has_value());
    Strahl null("n", "A", "C");
    EXPECT_EQ(null.richtung(), nullvec);
    EXPECT_EQ(null.traegerGerade(), std::nullopt);
    EXPECT_TRUE(null.enthaeltPunkt("F"));
}

TEST_F(Strahlen, Listenzeile) {
    Strahl r("r", "A", "B");
    EXPECT_EQ(r.alsString(), "r von A durch B.");
    r.vision = darstellung::verborgen;
    EXPECT_EQ(r.alsString(), "r(v) von A durch B.");
    r.vision = darstellung::unbezeichnet;
    EXPECT_EQ(r.alsString(), "r von A durch B.");
}

class Kreise : public ZwTest {};

TEST_F(Kreise, ListenzeileOhneMarkeUndBogen) {
    Kreis k("k", "M", 2.5);
    EXPECT_EQ(k.startWinkel, 0);
    EXPECT_EQ(k.endWinkel, 360);
    EXPECT_EQ(k.vision, darstellung::vollsichtbar);
    EXPECT_EQ(k.alsString(), "k: um M mit Radius 2.50");
    k.vision = darstellung::verborgen;
    k.startWinkel = 10;
    k.endWinkel = 100;
    EXPECT_EQ(k.alsString(), "k: um M mit Radius 2.50");
}

TEST_F(Kreise, UmfangUndInhalt) {
    Kreis k("k", "M", 1);
    EXPECT_DOUBLE_EQ(k.umfang(), 6.283185307179586);
    k.endWinkel = 90;
    EXPECT_DOUBLE_EQ(k.umfang(), pi / 2);
    k.startWinkel = 90;
    k.endWinkel = 0;
    EXPECT_DOUBLE_EQ(k.umfang(), -pi / 2);
    Kreis z("z", "M", 2);
    EXPECT_DOUBLE_EQ(z.inhalt(), 4 * pi);
    z.endWinkel = 45;
    EXPECT_DOUBLE_EQ(z.inhalt(), 4 * pi);
}

TEST_F(Kreise, EnthaeltPunktAnDerSchranke1e7) {
    legePunkt("M", 0, 0);
    Kreis k("k", "M", 5);
    struct Fall { double x, y; bool drauf; };
    // Within 1e-7 as written: the radius 5 lies beyond the drawing's unit.
    const Fall faelle[] = {{3, 4, true}, {3, 4.0000001, true}, {0, 5.000001, false}, {-5, 0, true},
                           {0, 5.00000009, true}, {0, 5.00000011, false}, {0, 4.9999994, false}};
    for (const auto& f : faelle) {
        legePunkt("X", f.x, f.y);
        EXPECT_EQ(k.enthaeltPunkt("X"), f.drauf) << f.x << "," << f.y;
    }
    // A circle of radius 1e-6 judges by its own size: 5 % off is off.
    Kreis klein("kl", "M", 1e-6);
    legePunkt("X", 1.05e-6, 0);
    EXPECT_FALSE(klein.enthaeltPunkt("X"));
    legePunkt("X", 1e-6 + 5e-14, 0);
    EXPECT_TRUE(klein.enthaeltPunkt("X"));
    k.endWinkel = 90;
    legePunkt("X", -5, 0);
    EXPECT_TRUE(k.enthaeltPunkt("X"));
    EXPECT_FALSE(k.enthaeltPunkt("N"));
    EXPECT_EQ(punktListe.count("N"), 0u);
}

TEST_F(Kreise, Referenzpunkt) {
    legePunkt("M", 1, 2);
    EXPECT_EQ(Kreis("k", "M", 3).referenzPunktv(), Vektor(4, 2));
}

TEST(Abbildungen, SaetzeJeArt) {
    struct Fall { Abbildung a; const char* text; };
    const Fall faelle[] = {
        {{"d", abbArt::drehung, "Z", "45"}, "d ist die Drehung um Zentrum Z durch den Winkel 45º."},
        {{"s", abbArt::streckung, "Z", "2"}, "s ist die Zentrische Streckung mit Zentrum Z und Streckfaktor 2. "},
        {{"sp", abbArt::spiegelung, "g", ""}, "sp ist die Spiegelung an g. "},
        {{"v", abbArt::verschiebung, "P", "Q"}, "v ist die Verschiebung um den Pfeil vom Punkt P zum Punkt Q. "},
        {{"ds", abbArt::drehstreckung, "Z", "45", "2"},
         "ds ist die Drehstreckung mit Zentrum Z und Streckfaktor 2 um Winkel 45˚. "},
        {{"k1", abbArt::kombiAbb, "s", "t", "", 1},
         "k1 ist die gleichsinnige Ähnlichkeitsabbildung, die Strecke s in Strecke t überführt."},
        {{"k2", abbArt::kombiAbb, "s", "t", "", -1},
         "k2 ist die gegensinnige Ähnlichkeitsabbildung, die Strecke s in Strecke t überführt."},
        {{"k3", abbArt::kombiAbb, "s", "t", "", 0},
         "k3 ist die gegensinnige Ähnlichkeitsabbildung, die Strecke s in Strecke t überführt."},
        {{"sch", abbArt::scherung, "P", "Q", "F"}, "sch ist die Scherung mit Fixpunkt F, die P in Q überführt."},
        {{"st", abbArt::stauchung, "g", "frml0"}, "st ist die Stauchung gegen die Gerade g mit Faktor frml0."},
    };
    for (const auto& f : faelle) EXPECT_EQ(f.a.alsString(), f.text);
    // Two different degree characters.
    EXPECT_NE(faelle[0].a.alsString().find("\u00BA"), std::string::npos);
    EXPECT_NE(faelle[4].a.alsString().find("\u02DA"), std::string::npos);
    EXPECT_EQ(faelle[4].a.alsString().find("\u00BA"), std::string::npos);
}
