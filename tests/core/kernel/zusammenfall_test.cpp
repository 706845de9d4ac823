#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "figuren.h"
#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

// Positions that are one by construction, made by the kernel's different routines, at every size and far
// from the origin: each is one with the same position made another way, lies on its figures far below
// anything a double shows, and a position a millionth of the figure beside it is another.
namespace {

// Where a figure drawn in units stands: every position is o + s·(its place in units).
struct Lage {
    double o, s;
};

const Lage lagen[] = {{0, 1e-6}, {0, 1e-3},  {0, 1},   {0, 1e3},   {0, 1e6},    {0, 1e12},  {1e9, 1e-6}, {1e9, 1e-3},
                      {1e9, 1},  {1e9, 1e3}, {1e12, 1e-6}, {1e12, 1e-3}, {1e12, 1}, {1e12, 1e6}, {1e12, 1e12}};

std::string text(const Lage& l) { return "Maßstab " + kurzText(l.s) + ", bei " + kurzText(l.o); }

// Runs a line as a program does: with the figure of its operands.
void fuehreAus(Befehl b, std::array<std::string, 4> ziel) {
    lok = true;
    CodeZeile(b, std::move(ziel), {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
}

// The decimal text of o + s·u exactly, for o a whole number, s a power of ten and u a place given to six
// decimals: typed so, a point far from the origin lies where a tiny figure has it, finer than a double.
std::string dezimal(double o, double s, double u) {
    const int k = static_cast<int>(std::lround(std::log10(s)));
    const long long m = std::llround(u * 1e6), basis = std::llround(o);
    long long zehn = 1;
    if (k >= 6) {
        for (int i = 0; i < k - 6; ++i) zehn *= 10;
        return std::to_string(basis + m * zehn);
    }
    const int n = 6 - k;
    for (int i = 0; i < n; ++i) zehn *= 10;
    // o + m / 10^n as a whole number and a rest in [0, 10^n).
    long long ganz = basis + (m >= 0 ? m / zehn : -((-m + zehn - 1) / zehn));
    long long rest = m - (ganz - basis) * zehn;
    const bool negativ = ganz < 0;
    if (negativ && rest > 0) {
        ganz = -ganz - 1;
        rest = zehn - rest;
    } else if (negativ) {
        ganz = -ganz;
    }
    std::string stellen = std::to_string(rest);
    stellen.insert(0, static_cast<std::size_t>(n) - stellen.size(), '0');
    return (negativ ? "-" : "") + std::to_string(ganz) + "." + stellen;
}

// A point typed at its place in units.
void punktBei(const Lage& l, const std::string& n, double x, double y) {
    fuehreAus(Befehl::punktX, {n, dezimal(l.o, l.s, x), dezimal(l.o, l.s, y), ""});
}

// The crossing points the intersection command makes of o1 and o2.
std::vector<std::string> kreuze(const std::string& wunsch, const std::string& o1, const std::string& o2) {
    const std::set<std::string> vorher = alleNamen();
    fuehreAus(Befehl::schnittpunkte, {wunsch, "", o1, o2});
    std::vector<std::string> neu;
    for (const std::string& n : neueNamen(vorher))
        if (istPunkt(n)) neu.push_back(n);
    return neu;
}

// ---- the distance of a position from a figure, worked out here from the values of its defining points --

// From the line through a and b (on the piece 0 ≤ t ≤ bis of a + t·(b − a)).
Genau abstandVomStueck(const GVektor& p, const GVektor& a, const GVektor& b, double bis) {
    const GVektor v = b - a, w = p - a;
    Genau t = (w * v) / (v * v);
    if (t < 0.0) t = 0.0;
    if (t > bis) t = bis;
    return (w - t * v).norm();
}

GVektor wert(const std::string& pn) { return punktListe.at(pn).ort(); }

Genau abstandVon(const GVektor& p, const std::string& figur) {
    if (istKreis(figur)) {
        const Kreis& k = kreisListe.at(figur);
        return absolut((p - wert(k.zentrum)).norm() - k.radiusG());
    }
    if (istStrecke(figur)) {
        const Strecke& s = streckenListe.at(figur);
        return abstandVomStueck(p, wert(s.von), wert(s.bis), 1);
    }
    if (istStrahl(figur)) {
        const Strahl& s = strahlListe.at(figur);
        return abstandVomStueck(p, wert(s.von), wert(s.durch), HUGE_VAL);
    }
    if (istPolygon(figur)) {
        const std::vector<std::string>& e = polygonListe.at(figur).ecken;
        Genau beste(HUGE_VAL);
        for (std::size_t i = 0; i + 1 < e.size(); ++i) {
            const Genau a = abstandVomStueck(p, wert(e[i]), wert(e[i + 1]), 1);
            if (a < beste) beste = a;
        }
        return beste;
    }
    // The lines of the table are drawn through two points named after them.
    return abstandVomStueck(p, wert(figur + "1"), wert(figur + "2"), HUGE_VAL);
}

// Far below the last place of a double at the figure's magnitude (some 2^-86 of it), far above what a
// few steps in double-double leave.
double genau(const Lage& l) { return 1e-26 * (std::fabs(l.o) + l.s); }

// ---- the table -------------------------------------------------------------------------------------

// The places in units: A, B, C, D, E, P, the centres M, N and the radii r, r2 (of the size 1 figure).
struct Einheit {
    double x, y;
};
constexpr Einheit A{-0.4, 0.1}, B{0.9, 0.45}, C{0.05, -0.7}, D{0.3, 0.85}, E{0.5, -0.6}, P{0.17, 0.31},
    M{0.25, 0.05}, N{0.7, 0.5};
constexpr double r = 0.6, r2 = 0.45;

void punkt(const Lage& l, const std::string& n, Einheit e) { punktBei(l, n, e.x, e.y); }

// The line g through the points g1 and g2.
void geradeDurch(const Lage& l, const std::string& g, Einheit e1, Einheit e2) {
    punkt(l, g + "1", e1);
    punkt(l, g + "2", e2);
    fuehreAus(Befehl::geradeDurch2Punkte, {g, "", g + "1", g + "2"});
}

void kreisUm(const Lage& l, const std::string& k, Einheit m, double radius) {
    punkt(l, k + "M", m);
    fuehreAus(Befehl::kreis, {k, k + "M", dezimal(0, l.s, radius), ""});
}

struct Fall {
    std::string was;
    // Builds the figures, makes the crossings one way and the other; both lists of points must name the
    // same positions.
    std::function<void(const Lage&)> figuren;
    std::function<std::vector<std::string>()> einerseits, andererseits;
    // The figures each crossing lies on.
    std::vector<std::string> auf;
    std::size_t anzahl;
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"Geraden durch einen getippten Punkt",
         [](const Lage& l) {
             punkt(l, "P", P);
             geradeDurch(l, "g", A, P);
             geradeDurch(l, "h", C, P);
         },
         [] { return kreuze("X", "g", "h"); }, [] { return std::vector<std::string>{"P"}; }, {"g", "h"}, 1},
        {"Strecken und ihre Trägergeraden",
         [](const Lage& l) {
             geradeDurch(l, "g", A, B);
             geradeDurch(l, "h", C, D);
             fuehreAus(Befehl::strecke, {"s", "g1", "g2", ""});
             fuehreAus(Befehl::strecke, {"u", "h1", "h2", ""});
         },
         [] { return kreuze("X", "s", "u"); }, [] { return kreuze("Y", "g", "h"); }, {"s", "u", "g", "h"}, 1},
        {"Strahl und Gerade, Strecke und Gerade",
         [](const Lage& l) {
             geradeDurch(l, "g", A, B);
             geradeDurch(l, "h", C, D);
             fuehreAus(Befehl::strahl, {"r", "g1", "g2", ""});
             fuehreAus(Befehl::strecke, {"u", "h1", "h2", ""});
         },
         [] { return kreuze("X", "r", "h"); }, [] { return kreuze("Y", "g", "u"); }, {"r", "h", "u", "g"}, 1},
        {"Polygonseiten und eine Strecke",
         [](const Lage& l) {
             punkt(l, "A", A);
             punkt(l, "B", B);
             punkt(l, "E", E);
             einpolygonen(Polygon("p", {"A", "B", "E", "A"}));
             geradeDurch(l, "h", C, D);
             fuehreAus(Befehl::strecke, {"u", "h1", "h2", ""});
             fuehreAus(Befehl::strecke, {"ab", "A", "B", ""});
             fuehreAus(Befehl::strecke, {"be", "B", "E", ""});
             fuehreAus(Befehl::strecke, {"ea", "E", "A", ""});
         },
         [] { return kreuze("X", "u", "p"); },
         [] {
             std::vector<std::string> n;
             for (const char* seite : {"ab", "be", "ea"})
                 for (const std::string& s : kreuze(std::string("Y") + seite, "u", seite)) n.push_back(s);
             return n;
         },
         {"u", "p", "h"}, 2},
        {"Gerade und Strahl durch einen Kreis",
         [](const Lage& l) {
             geradeDurch(l, "g", A, B);
             fuehreAus(Befehl::strahl, {"r", "g1", "g2", ""});
             kreisUm(l, "k", M, r);
         },
         [] { return kreuze("X", "k", "g"); }, [] { return kreuze("Y", "r", "k"); }, {"k", "g", "r"}, 2},
        {"Gerade und Strecke durch einen Kreis",
         [](const Lage& l) {
             geradeDurch(l, "g", A, B);
             fuehreAus(Befehl::strecke, {"s", "g1", "g2", ""});
             kreisUm(l, "k", M, r);
         },
         [] { return kreuze("X", "g", "k"); }, [] { return kreuze("Y", "s", "k"); }, {"k", "g", "s"}, 2},
        {"Dreiecksseiten durch einen Kreis",
         [](const Lage& l) {
             punkt(l, "A", A);
             punkt(l, "B", B);
             punkt(l, "E", E);
             eindrecken(Dreieck("d", "A", "B", "E"));
             einpolygonen(Polygon("p", {"A", "B", "E", "A"}));
             kreisUm(l, "k", M, r);
         },
         [] { return kreuze("X", "d", "k"); }, [] { return kreuze("Y", "k", "p"); }, {"k", "p"}, 6},
        {"Zwei Kreise und die Gerade durch ihre Kreuzungen",
         [](const Lage& l) {
             kreisUm(l, "k", M, r);
             kreisUm(l, "j", N, r2);
         },
         [] { return kreuze("X", "k", "j"); },
         [] {
             fuehreAus(Befehl::geradeDurch2Punkte, {"w", "", "X", "X2"});
             return kreuze("Y", "w", "j");
         },
         {"k", "j"}, 2},
    };
    return f;
}

class Zusammenfall : public ZwTest {};

TEST_F(Zusammenfall, JedeKreuzungIstDieselbeAufJedemWegUndLiegtAufIhrenFiguren) {
    for (const Lage& l : lagen) {
        for (const Fall& f : faelle()) {
            SCOPED_TRACE(f.was + ", " + text(l));
            plattform = frischerZustand();
            f.figuren(l);
            const std::vector<std::string> eins = f.einerseits();
            const std::vector<std::string> zwei = f.andererseits();
            ASSERT_EQ(eins.size(), f.anzahl) << message;
            ASSERT_EQ(zwei.size(), f.anzahl) << message;
            for (const std::string& x : eins) {
                // One with exactly one of the other way's points, by the program's judgement and by their
                // values.
                int gleich = 0;
                for (const std::string& y : zwei) {
                    if (punktListe.at(x).dist(punktListe.at(y)) != 0) continue;
                    ++gleich;
                    EXPECT_FALSE(verschieden(x, y));
                    EXPECT_LE(grob(differenz(wert(x), wert(y)).norm()), genau(l)) << x << " " << y;
                }
                EXPECT_EQ(gleich, 1) << x;
                for (const std::string& figur : f.auf)
                    EXPECT_LE(grob(abstandVon(wert(x), figur)), genau(l)) << x << " auf " << figur;
                // A position a millionth of the figure beside it is another position, and one a ten
                // thousandth beside it another named point.
                const GVektor v = wert(x);
                einpunkten(Punkt("Q", GVektor(v.x1, v.x2 + Genau(1e-6 * l.s))));
                einpunkten(Punkt("Q2", GVektor(v.x1 + Genau(1e-4 * l.s), v.x2)));
                EXPECT_GT(punktListe.at(x).dist(punktListe.at("Q")), 0) << x;
                EXPECT_TRUE(verschieden(x, "Q2")) << x;
            }
        }
    }
}

// The centres of a triangle far from the origin: worked out in doubles they would lie a unit of the last
// place of the offset (1e-4 at 1e12) from where they are, a hundred times the triangle's size at 1e-6.
TEST_F(Zusammenfall, DieZentrenEinesDreiecksBeiJederGroesseUndLage) {
    for (const Lage& l : lagen) {
        SCOPED_TRACE(text(l));
        plattform = frischerZustand();
        punkt(l, "A", A);
        punkt(l, "B", B);
        punkt(l, "C", C);
        const Dreieck d("d", "A", "B", "C");
        const GVektor a = wert("A"), b = wert("B"), c = wert("C");
        einpunkten(Punkt("U", d.umkreisMittelpunktG()));
        einpunkten(Punkt("H", d.hoehenSchnittpunktG()));
        einpunkten(Punkt("S", d.schwerpunktG()));
        const Punkt &u = punktListe.at("U"), &pa = punktListe.at("A"), &pb = punktListe.at("B"),
                    &pc = punktListe.at("C");
        // The circumcentre is as far from every corner, by Punkt::dist to its last places and by the values.
        const double ua = u.dist(pa), ub = u.dist(pb), uc = u.dist(pc);
        EXPECT_NEAR(ua, ub, 4 * std::ldexp(ua, -52));
        EXPECT_NEAR(ua, uc, 4 * std::ldexp(ua, -52));
        const Genau ga = (u.ort() - a).norm();
        EXPECT_LE(grob(absolut(ga - (u.ort() - b).norm())), genau(l));
        EXPECT_LE(grob(absolut(ga - (u.ort() - c).norm())), genau(l));
        // The orthocentre lies on the altitudes: H − A is perpendicular to B − C, H − B to C − A.
        const GVektor h = punktListe.at("H").ort();
        const double quadrat = genau(l) * l.s * 4;
        EXPECT_LE(grob(absolut((h - a) * (b - c))), quadrat);
        EXPECT_LE(grob(absolut((h - b) * (c - a))), quadrat);
        // The centroid is the mean of the corners; the Euler line holds: H − S = 2·(S − U).
        const GVektor s = punktListe.at("S").ort();
        EXPECT_LE(grob((Genau(3.0) * s - (a + b + c)).norm()), 4 * genau(l));
        EXPECT_LE(grob(((h - s) - Genau(2.0) * (s - u.ort())).norm()), 8 * genau(l));
        // The area and the sides, against the values of the corners.
        EXPECT_LE(grob(absolut(d.inhaltG() - mul_pwr2(absolut(kreuzprodukt(b - a, c - a)), 0.5))), genau(l) * l.s);
        const auto [ab, bc, ca] = d.seitenlaengenG();
        EXPECT_LE(grob(absolut(ab - (b - a).norm())), genau(l));
        EXPECT_LE(grob(absolut(bc - (c - b).norm())), genau(l));
        EXPECT_LE(grob(absolut(ca - (a - c).norm())), genau(l));
    }
}

// Fault of the compounding bound: a point rebuilt a thousand times by crossings of lines through it stays
// one with itself and two with a point 1e-6 away; so does one carried there and back along a ray by
// segments of given length.
TEST_F(Zusammenfall, EinTausendMalNeuGebauterPunktBleibtEiner) {
    for (const double o : {0.0, 1e12}) {
        SCOPED_TRACE("bei " + kurzText(o));
        plattform = frischerZustand();
        const Lage l{o, 1};
        punktBei(l, "L", -1, 0);
        punktBei(l, "R", 1, 0);
        fuehreAus(Befehl::geradeDurch2Punkte, {"ax", "", "L", "R"});
        // At 30°: the line through X and A crosses the axis in X again, exactly.
        punktBei(l, "A", 1.166, 0.5);
        punktBei(l, "X0", 0.3, 0);
        for (int i = 0; i < 1000; ++i) {
            const std::string x = "X" + std::to_string(i), g = "g" + std::to_string(i);
            fuehreAus(Befehl::geradeDurch2Punkte, {g, "", x, "A"});
            fuehreAus(Befehl::schnittpunkte, {"X" + std::to_string(i + 1), "", g, "ax"});
        }
        ASSERT_TRUE(istPunkt("X1000"));
        EXPECT_FALSE(verschieden("X0", "X1000"));
        EXPECT_EQ(punktListe.at("X0").dist(punktListe.at("X1000")), 0);
        punktBei(l, "Q", 0.3, 0.000001);
        EXPECT_GT(punktListe.at("X1000").dist(punktListe.at("Q")), 0);
        punktBei(l, "Q4", 0.3, 0.0001);
        EXPECT_TRUE(verschieden("X1000", "Q4"));
        punktBei(l, "F", 0.3, 0.01);
        fuehreAus(Befehl::geradeDurch2Punkte, {"f", "", "X1000", "F"});
        EXPECT_TRUE(istGerade("f"));

        // There and back along the ray by the length 1, from (0.3, 0.2) to (0.9, 1.0).
        punktBei(l, "S0", 0.3, 0.2);
        punktBei(l, "T", 0.9, 1.0);
        for (int i = 0; i < 1000; ++i) {
            const std::string n = std::to_string(i);
            fuehreAus(Befehl::strahl, {"hin" + n, "S" + n, "T", ""});
            fuehreAus(Befehl::streckeAufStrahl, {"sh" + n, "1", "hin" + n, "T" + n});
            fuehreAus(Befehl::strahl, {"her" + n, "T" + n, "S" + n, ""});
            fuehreAus(Befehl::streckeAufStrahl, {"sz" + n, "1", "her" + n, "S" + std::to_string(i + 1)});
        }
        ASSERT_TRUE(istPunkt("S1000"));
        EXPECT_FALSE(verschieden("S0", "S1000"));
        EXPECT_LE(grob(differenz(wert("S0"), wert("S1000")).norm()), genau(l) * 1000);
        EXPECT_FALSE(verschieden("T999", "T"));
        punktBei(l, "Q2", 0.3, 0.200001);
        EXPECT_GT(punktListe.at("S1000").dist(punktListe.at("Q2")), 0);
    }
}

}  // namespace
