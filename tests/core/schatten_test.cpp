// One position by the error a position really carries: programs whose points are rebuilt step by step,
// in loops and far from the origin, answered as the drawing's numbers answer them, against answers worked
// out here in long double or by the theorem that makes two points one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using zw::test::wieGeschrieben;

namespace {

class Schatten : public ZwTest {};

double zahl(const std::string& name) {
    const auto [ok, v] = wert(name);
    EXPECT_TRUE(ok) << name;
    return v;
}

const Punkt& punkt(const std::string& name) { return punktListe.at(name); }

std::string zahlText(double v) { return auswertbarerText(v); }

// A point rebuilt 25 times as the crossing of the line through it and a point above it with the axis, the
// points compared, measured and joined with a point 0.01 above it.
std::string wiederaufbau(const std::string& a) {
    return "10 L -1 0; 10 R 1 0; 21 ax \"\" L R; 10 X 0.3 0; 10 A " + a +
           "; 4 \"\" 25; 21 g \"\" X A; 70 Y \"\" g ax; 1 \"\" g; 65 \"\" X Y; 1 \"\" Y; 5; 10 Q 0.3 0.01; "
           "243 q X Q | 0 0 1; 232 dd X Q | 0 0 1; 60 sg X Q; 234 len sg | 0 0 1; 21 l \"\" X Q";
}

}  // namespace

// The crossing rebuilt in a loop is where it was typed in every pass; the rounding a bound would have
// carried grows by a factor of three or more each pass, while the error of the value does not.
TEST_F(Schatten, EinInEinerSchleifeNeuGebauterPunktBleibtEinerUndZweiMitSeinemNachbarn) {
    for (const char* a : {"0.3 1", "1.166 0.5", "0.38748866 0.01"}) {
        SCOPED_TRACE(a);
        wieGeschrieben(wiederaufbau(a));
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(punkt("X").x, 0.3);
        EXPECT_EQ(punkt("X").y, 0);
        EXPECT_EQ(zahl("q"), 0);
        EXPECT_NEAR(zahl("dd"), 0.01, 1e-15);
        EXPECT_NEAR(zahl("len"), 0.01, 1e-15);
        ASSERT_TRUE(istGerade("l"));
        const Gerade& l = geradenListe.at("l");
        EXPECT_EQ(l.b, 0);
        EXPECT_DOUBLE_EQ(l.c / l.a, 0.3);
    }
}

// Twenty crossings written out, the line through each and A (30° off the axis) crossed with the axis.
TEST_F(Schatten, ZwanzigKreuzungenHintereinanderBleibenDerGetippteOrt) {
    std::string p = "10 L -1 0; 10 R 1 0; 21 ax \"\" L R; 10 X0 0.3 0; 10 A 1.166 0.5";
    for (int i = 1; i <= 20; ++i) {
        const std::string n = std::to_string(i), v = std::to_string(i - 1);
        p += "; 21 g" + n + " \"\" X" + v + " A; 70 X" + n + " \"\" g" + n + " ax";
    }
    wieGeschrieben(p + "; 21 h \"\" X20 A");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(punkt("X20").x, 0.3);
    EXPECT_EQ(punkt("X20").y, 0);
    EXPECT_TRUE(istGerade("h"));
}

// Fifteen ordinary crossings in a chain, each line through the last crossing and a typed point crossed
// with a line through two typed points at angles from 20° to 160°: the last crossing, worked out here in
// long double, and points 6e-5 to 7e-4 from it are two positions.
TEST_F(Schatten, FuenfzehnKreuzungenUndIhreNachbarnSindZweiOrte) {
    std::string p = "10 X0 0.1 0.2";
    long double x = 0.1L, y = 0.2L;
    for (int i = 1; i <= 15; ++i) {
        const std::string n = std::to_string(i), v = std::to_string(i - 1);
        // T lies off the last crossing, U and V give a line at 20° + 10°·i across the way to T.
        const double tx = 0.5 + 0.05 * i, ty = -0.3 + 0.07 * i;
        const double w = (20.0 + 10.0 * (i - 1)) * M_PI / 180;
        const double ux = 0.2 * i - 1, uy = 0.1, vx = ux + std::cos(w), vy = uy + std::sin(w);
        p += "; 10 T" + n + " " + zahlText(tx) + " " + zahlText(ty) + "; 10 U" + n + " " + zahlText(ux) + " " +
             zahlText(uy) + "; 10 V" + n + " " + zahlText(vx) + " " + zahlText(vy) + "; 21 g" + n + " \"\" X" + v +
             " T" + n + "; 21 h" + n + " \"\" U" + n + " V" + n + "; 70 X" + n + " \"\" g" + n + " h" + n;
        // The same crossing by Cramer's rule in long double, from the doubles the texts give.
        const long double a1 = ty - y, b1 = x - tx, c1 = a1 * x + b1 * y;
        const long double a2 = vy - uy, b2 = ux - vx, c2 = a2 * ux + b2 * uy;
        const long double d = a1 * b2 - a2 * b1;
        x = (c1 * b2 - c2 * b1) / d;
        y = (a1 * c2 - a2 * c1) / d;
    }
    wieGeschrieben(p);
    ASSERT_TRUE(lok) << message;
    const Punkt& x15 = punkt("X15");
    EXPECT_NEAR(x15.x, static_cast<double>(x), 1e-12);
    EXPECT_NEAR(x15.y, static_cast<double>(y), 1e-12);
    for (const double abseits : {6e-5, 1e-4, 7e-4}) {
        SCOPED_TRACE(abseits);
        einpunkten(Punkt("N", x15.x + abseits, x15.y));
        EXPECT_TRUE(verschieden("X15", "N"));
        EXPECT_GT(x15.dist(punkt("N")), 0);
    }
}

// Far from the origin, where a coordinate carries 1e-4 of rounding, the crossing of two lines that is a
// typed point is that point and is two with a point 0.56 away; the circles through that point touching
// both lines are those of the same figure at the origin.
TEST_F(Schatten, FernVomUrsprungIstDieKreuzungDerGetippteOrt) {
    // The radii of the circles through P touching the lines A + t·(B − A) and A + t·(C − A), at the
    // origin in long double: the centre lies on the bisector of the angle that holds P, at t along its
    // unit direction u, and r = t·sin(α/2) = |M − P| solves t²(1 − s²) − 2t·u·(P − A) + |P − A|² = 0.
    const long double bx = 1, by = 0.1L, cx = 0.2L, cy = 0.9L, px = 0.45L, py = 0.33L;
    const long double lb = std::hypot(bx, by), lc = std::hypot(cx, cy);
    long double ux = bx / lb + cx / lc, uy = by / lb + cy / lc;
    const long double lu = std::hypot(ux, uy);
    ux /= lu;
    uy /= lu;
    const long double s = std::fabs(ux * by / lb - uy * bx / lb);
    const long double qa = 1 - s * s, qb = -2 * (ux * px + uy * py), qc = px * px + py * py;
    const long double wurzelD = std::sqrt(qb * qb - 4 * qa * qc);
    const std::vector<long double> radien{s * (-qb - wurzelD) / (2 * qa), s * (-qb + wurzelD) / (2 * qa)};
    EXPECT_NEAR(static_cast<double>(radien[0]), 0.2077, 1e-4);
    EXPECT_NEAR(static_cast<double>(radien[1]), 0.7843, 1e-4);
    for (const std::string& o : {std::string("0"), std::string("10000000000"), std::string("1000000000000")}) {
        SCOPED_TRACE(o);
        auto bei = [&](long double v) { return zahlText(static_cast<double>(std::stold(o) + v)); };
        wieGeschrieben("10 A " + bei(0) + " " + bei(0) + "; 10 B " + bei(bx) + " " + bei(by) + "; 10 C " + bei(cx) +
                       " " + bei(cy) + "; 10 Pp " + bei(px) + " " + bei(py) +
                       "; 21 g \"\" A B; 21 hh \"\" A C; 70 X \"\" g hh; 243 q X Pp | 0 0 1; 44 kt Pp g hh");
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(zahl("q"), 0);
        std::vector<double> r;
        for (const auto& [name, k] : kreisListe) r.push_back(k.radius);
        std::sort(r.begin(), r.end());
        ASSERT_EQ(r.size(), 2u);
        // The typed coordinates at 1e12 keep four digits after the point: the radii keep some three.
        const double genau = o == "0" ? 1e-12 : 2e-3;
        EXPECT_NEAR(r[0], static_cast<double>(radien[0]), genau);
        EXPECT_NEAR(r[1], static_cast<double>(radien[1]), genau);
    }
}

// Far from the origin a point 1e-3 from a crossing, where the coordinates carry 1e-4, is not the
// crossing.
TEST_F(Schatten, FernVomUrsprungIstEinPunktNebenDerKreuzungNichtDieKreuzung) {
    wieGeschrieben("10 A 1000000000000 1000000000000; 10 B 1000000000001 1000000000000.5; "
                   "10 C 1000000000000.25 1000000000001; 21 g \"\" A B; 21 h \"\" A C; 70 X \"\" g h; "
                   "10 N 1000000000000.001 1000000000000; 243 q X N | 0 0 1; 243 e X A | 0 0 1");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(zahl("q"), 0);
    EXPECT_EQ(zahl("e"), 1);
}

// A number summed ten thousand times keeps the value of its sum: (x, 1) and (1000, 1) are one position,
// and no line goes through them.
TEST_F(Schatten, EineSummeVonZehntausendZahlenIstIhrWert) {
    wieGeschrieben("64 x 0; 4 \"\" 10000; 78 x 0.1; 5; 10 Px x 1; 10 T 1000 1; 243 q Px T | 0 0 1; 21 l \"\" Px T");
    EXPECT_EQ(zahl("q"), 1);
    EXPECT_FALSE(istGerade("l"));
}

// P0 stretched about O by 0.001 and back by 1000, a hundred times, is P0; it is one with a point 1e-6
// above it, as the midpoint of (0.2, 0.2) and (0.4, 0.2) is: by 1e-5 of a figure of the drawing's size,
// not of its tiny preimage.
TEST_F(Schatten, EinPunktWirdNachSeinerEigenenGroesseBeurteilt) {
    std::string p = "10 O 0 0; 54 ab O 0.001; 54 auf O 1000; 10 P0 0.3 0.2";
    for (int i = 1; i <= 200; ++i)
        p += "; 251 P" + std::to_string(i) + " P" + std::to_string(i - 1) + (i % 2 == 1 ? " ab" : " auf");
    wieGeschrieben(p + "; 10 Q 0.3 0.200001; 243 q P200 Q | 0 0 1; 10 M1 0.2 0.2; 10 M2 0.4 0.2; 11 M \"\" M1 M2; "
                       "243 m M Q | 0 0 1");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(punkt("P200").x, 0.3);
    EXPECT_EQ(punkt("P200").y, 0.2);
    EXPECT_EQ(zahl("m"), 1);
    EXPECT_EQ(zahl("q"), 1);
}

// A line whose anchor lies beyond the finite numbers is refused as a point there would be.
TEST_F(Schatten, EineGeradeJenseitsDerEndlichenZahlenWirdAbgelehnt) {
    const std::string kleinste = "0." + std::string(323, '0') + "5";
    for (const std::string& a : {kleinste, std::string("0.") + std::string(310, '0') + "1"}) {
        CodeZeile(Befehl::geradeDurchGleichung, {"g", a, "0", "1"}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, "Die Gerade g läge außerhalb der darstellbaren Zahlen; sie wurde nicht eingetragen.");
        EXPECT_FALSE(istGerade("g"));
    }
    // A tiny normal whose anchor is finite makes its line.
    CodeZeile(Befehl::geradeDurchGleichung, {"g", std::string("0.") + std::string(300, '0') + "1", "0",
                                             std::string("0.") + std::string(290, '0') + "1"},
              {0, 0, 0})
        .codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    EXPECT_TRUE(istGerade("g"));
}
