// The measurements and numbers of formulas work on the double-double values of positions and numbers:
// the examples that the rounding bound of doubles answered wrongly, and measurements of figures far from
// the origin against answers worked out here in long double on the figure before it was moved.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Lang = long double;

class Doppelgenau : public ZwTest {};

// The value of the formula n: its double-double value, and lok after working it out.
Genau wertVon(const std::string& n) {
    lok = true;
    return formelListe.at(n).wertG();
}

Lang lang(const Genau& g) { return static_cast<Lang>(grob(g)) + static_cast<Lang>(fein(g)); }

// The decimal text as the evaluator reads it, in double-double.
Genau dezimal(const std::string& text) { return *genauAusDezimal(text); }

// X is made again 25 times as the crossing of the line through it and A with the axis: it stays (0.3, 0)
// to the last bit of its value, and a point 0.01 above it is 0.01 from it.
TEST_F(Doppelgenau, EinPunktDerImmerWiederGeschnittenWirdBleibtErSelbst) {
    wieGeschrieben("10 L -1 0; 10 R 1 0; 21 ax \"\" L R; 10 X 0.3 0; 10 A 0.3 1; 4 \"\" 25; 21 g \"\" X A; "
                   "70 Y \"\" g ax; 1 \"\" g; 65 \"\" X Y; 1 \"\" Y; 5; 10 Q 0.3 0.01; 243 q X Q | 0 0 1; "
                   "232 dd X Q | 0 0 1; 60 sg X Q; 234 len sg | 0 0 1; 21 l \"\" X Q");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(grob(wertVon("q")), 0.0);
    for (const char* n : {"dd", "len"}) {
        const Genau d = wertVon(n);
        EXPECT_TRUE(lok) << n;
        EXPECT_EQ(grob(d), 0.01) << n;
        EXPECT_LT(std::fabs(grob(d - dezimal("0.01"))), 1e-30) << n;
    }
    EXPECT_EQ(geradenListe.count("l"), 1u);
}

// x is 0.1 added up ten thousand times: 1000 in its double-double value, where the double sum lies
// 1.6e-10 away. The point at (x, 1) is the point (1000, 1), and no line passes through the two.
TEST_F(Doppelgenau, EineSummeVonZahlenGibtDenPunktDenSieMeint) {
    wieGeschrieben("64 x 0; 4 \"\" 10000; 78 x 0.1; 5; 10 Px x 1; 10 T 1000 1; 243 q Px T | 0 0 1; "
                   "232 d Px T | 0 0 1");
    ASSERT_TRUE(lok) << message;
    EXPECT_LT(std::fabs(grob(formelListe.at("x").zahlG() - 1000.0)), 1e-24);
    EXPECT_EQ(grob(wertVon("q")), 1.0);
    EXPECT_EQ(grob(wertVon("d")), 0.0);
    wieGeschrieben("64 x 0; 4 \"\" 10000; 78 x 0.1; 5; 10 Px x 1; 10 T 1000 1; 21 l \"\" Px T");
    EXPECT_FALSE(lok);
    // A run names the line that fails, then its reason.
    EXPECT_EQ(message.rfind(" Fehler in Zeile 7:", 0), 0u) << message;
    EXPECT_TRUE(message.ends_with("\n Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen.")) << message;
    EXPECT_EQ(geradenListe.count("l"), 0u);
}

// One figure, typed at the offset o, measured by every calculation that reads positions: the answers
// are those of the figure at the origin, worked out here in long double, to the last digits a long
// double has. At 1e12 the doubles of the figure lie 6e-5 from its typed places.
struct Messung {
    const char* was;
    const char* programm;
    Lang soll;
};

TEST_F(Doppelgenau, MessungenAmUrsprungUndWeitDraussen) {
    const Lang pi = 3.141592653589793238462643383279502884L;
    const Lang ab = std::hypot(1.0L, 0.1L);
    // A (0, 0), B (1, 0.1), C (0.3, 0.9), D (0.8, 0.7), P (0.45, 0.33), Q (0.6, 0.5).
    const auto kreuz = [](Lang ux, Lang uy, Lang vx, Lang vy) { return ux * vy - uy * vx; };
    const Lang pg = std::fabs(kreuz(1, 0.1L, 0.45L, 0.33L)) / ab;
    const Lang pq = std::hypot(0.15L, 0.17L);
    const Lang winkelBAC = std::atan2(std::fabs(kreuz(1, 0.1L, 0.3L, 0.9L)), 1 * 0.3L + 0.1L * 0.9L) * 180 / pi;
    const Lang seiteBC = std::hypot(0.7L, 0.8L), seiteCA = std::hypot(0.3L, 0.9L);
    const Lang dreieck = std::fabs(kreuz(1, 0.1L, 0.3L, 0.9L)) / 2;
    // The convex quadrilateral A, B, D, C.
    const Lang viereck = (std::fabs(kreuz(1, 0.1L, 0.8L, 0.7L)) + std::fabs(kreuz(0.8L, 0.7L, 0.3L, 0.9L))) / 2;
    const Lang umfangViereck = ab + std::hypot(0.2L, 0.6L) + std::hypot(0.5L, 0.2L) + seiteCA;
    // The foot of E (1.4, 0.3) on the segment s from C to D lies beyond D: the distance to D.
    const Lang es = std::hypot(0.6L, 0.4L);
    const std::vector<Messung> faelle{
        {"Punkt und Punkt", "232 f P Q", pq},
        {"Punkt und Gerade", "232 f P g", pg},
        {"Gerade und Punkt", "232 f g P", pg},
        {"Punkt und Strecke, Lot außerhalb", "232 f E s", es},
        {"Punkt und Strecke, Lot innerhalb", "232 f Q s",
         std::fabs(kreuz(0.5L, -0.2L, 0.3L, -0.4L)) / std::hypot(0.5L, -0.2L)},
        {"Punkt und Strahl", "232 f Q r", std::fabs(kreuz(0.8L, 0.7L, 0.6L, 0.5L)) / std::hypot(0.8L, 0.7L)},
        {"Punkt und Kreis", "232 f Q k", 0.3L - pq},
        {"Punkt und Klumpen", "90 K C,D,k; 232 f Q K", 0.3L - pq},
        {"Kreis und Kreis", "40 k2 D 0.1; 232 f k k2", std::hypot(0.35L, 0.37L) - 0.4L},
        {"Gerade und Kreis", "40 k2 C 0.2; 232 f g k2", std::fabs(kreuz(1, 0.1L, 0.3L, 0.9L)) / ab - 0.2L},
        {"Winkel", "235 f B A C", winkelBAC},
        {"Inhalt des Dreiecks", "231 f d", dreieck},
        {"Inhalt des Kreises", "231 f k", pi * 0.09L},
        {"Inhalt des Vierecks", "80 p A,B,D,C,A; 231 f p", viereck},
        {"Länge der Strecke", "234 f s", std::hypot(0.5L, 0.2L)},
        {"Umfang des Dreiecks", "234 f d", ab + seiteBC + seiteCA},
        {"Umfang des Kreises", "234 f k", 0.6L * pi},
        {"Länge des Polygons", "80 p A,B,D,C,A; 234 f p", umfangViereck},
        {"Durchmesser des Dreiecks", "233 f d", seiteBC},
        {"Durchmesser des Kreises", "233 f k", 0.6L},
        {"Durchmesser des Polygons", "80 p A,B,D,C,A; 233 f p", std::hypot(0.8L, 0.7L)},
    };
    for (const double o : {0.0, 1e12}) {
        const auto text = [o](double v) { return auswertbarerText(dezimal(auswertbarerText(v)) + o); };
        const std::string figur = "10 A " + text(0) + " " + text(0) + "; 10 B " + text(1) + " " + text(0.1) +
                                  "; 10 C " + text(0.3) + " " + text(0.9) + "; 10 D " + text(0.8) + " " + text(0.7) +
                                  "; 10 P " + text(0.45) + " " + text(0.33) + "; 10 Q " + text(0.6) + " " + text(0.5) +
                                  "; 10 E " + text(1.4) + " " + text(0.3) +
                                  "; 30 d A,B,C; 21 g \"\" A B; 60 s C D; 58 r A D; 40 k P 0.3; ";
        for (const Messung& m : faelle) {
            SCOPED_TRACE(std::string(m.was) + " bei " + std::to_string(o));
            wieGeschrieben(figur + m.programm);
            ASSERT_TRUE(lok) << message;
            const Genau v = wertVon("f");
            ASSERT_TRUE(lok) << message;
            EXPECT_LT(std::fabs(lang(v) - m.soll), 1e-17L * std::fabs(m.soll)) << static_cast<double>(m.soll);
        }
    }
}

// A coordinate, a member and a number are their own double-double values, not the doubles nearest them.
TEST_F(Doppelgenau, KoordinatenUndGliederSindIhreWerte) {
    wieGeschrieben("10 P 1000000000000.1 0.3; 241 f P; 242 h P; 140 z 0.1,0.7,1000000000000.3; 244 m z 3; "
                   "241 e z; 242 l z");
    ASSERT_TRUE(lok) << message;
    const std::pair<const char*, const char*> faelle[] = {
        {"f", "1000000000000.1"}, {"h", "0.3"}, {"m", "1000000000000.3"}, {"e", "0.1"}, {"l", "1000000000000.3"}};
    for (const auto& [name, text] : faelle) {
        const Genau v = wertVon(name);
        EXPECT_TRUE(lok) << name;
        EXPECT_LT(std::fabs(grob(v - dezimal(text))), 1e-30 * std::fabs(grob(v))) << name;
    }
}

// The elementary functions in double-double, the angles in degrees; whole quarter turns give exactly 0
// and ±1, also after many turns.
TEST_F(Doppelgenau, ElementareFunktionen) {
    const Lang pi = 3.141592653589793238462643383279502884L;
    const struct {
        std::string text;
        Ergebnis (*f)(const std::string&);
        Lang soll;
    } faelle[] = {
        {"60", calcCos, 0.5L},
        {"30", calcSin, 0.5L},
        {"45", calcCos, std::sqrt(2.0L) / 2},
        {"1", calcSin, std::sin(pi / 180)},
        // 1e12 degrees are 280 degrees beyond a whole number of turns.
        {"1000000000060", calcCos, std::cos(340 * pi / 180)},
        {"-1000000000060", calcSin, -std::sin(340 * pi / 180)},
        {"2", calcWurzel, std::sqrt(2.0L)},
        {"1", calcExp, std::exp(1.0L)},
        {"-0.5", calcExp, std::exp(-0.5L)},
        {"-2.5", calcAbs, 2.5L},
    };
    for (const auto& f : faelle) {
        const auto [ok, v, satz] = f.f(f.text);
        EXPECT_TRUE(ok) << f.text;
        EXPECT_LT(std::fabs(lang(v) - f.soll), 1e-18L) << f.text << ": " << satz;
    }
    // 1e12 + 170 degrees are 450 beyond whole turns, 1e12 + 80 exactly 360.
    for (const char* grad : {"90", "270", "-90", "450", "1000000000170", "36000000000000090"}) {
        EXPECT_EQ(std::get<1>(calcCos(grad)), 0.0) << grad;
        EXPECT_EQ(std::fabs(grob(std::get<1>(calcSin(grad)))), 1.0) << grad;
    }
    for (const char* grad : {"0", "180", "-180", "360", "1000000000080.0"}) {
        EXPECT_EQ(std::get<1>(calcSin(grad)), 0.0) << grad;
    }
    EXPECT_EQ(std::get<1>(calcCos("180")), -1.0);
    // The 0 of a quarter turn has no sign to show.
    const struct {
        Ergebnis (*f)(const std::string&);
        const char* grad;
        const char* satz;
    } nullen[] = {{calcCos, "90", "cos(90˚) = 0.00."},
                  {calcCos, "-90", "cos(-90˚) = 0.00."},
                  {calcSin, "180", "sin(180˚) = 0.00."},
                  {calcSin, "-180", "sin(-180˚) = 0.00."},
                  {calcCos, "270", "cos(270˚) = 0.00."}};
    for (const auto& n : nullen) EXPECT_EQ(std::get<2>(n.f(n.grad)), n.satz);
    // The larger of two numbers that differ in their double-double values only.
    EXPECT_EQ(std::get<1>(calcMax("0.1", "0.1000000000000000000001")), dezimal("0.1000000000000000000001"));
    // The number rule: two numbers within 1e-7 are one.
    EXPECT_EQ(calcXgleichY("0.1+0.2", "0.3"), std::make_pair(true, 1.0));
    EXPECT_EQ(calcXletY("1000000000000.1", "1000000000000.1000000001"), std::make_pair(true, 1.0));
    EXPECT_EQ(calcXletY("1000000000000.1000000001", "1000000000000.1"), std::make_pair(true, 0.0));
}

// The unit vectors of the turns and the degrees, as the generators place their points: exact at the
// quarter turns, and within a few units of the last place of a double-double value elsewhere.
TEST_F(Doppelgenau, RichtungenDerWinkel) {
    const Lang pi = 3.141592653589793238462643383279502884L;
    for (int n : {1, 3, 4, 6, 7, 8, 12, 50}) {
        for (int k = -2 * n; k <= 2 * n; ++k) {
            const GVektor e = richtungUmlauf(Genau(static_cast<double>(k)) / static_cast<double>(n));
            const Lang w = 2 * pi * k / n;
            EXPECT_LT(std::fabs(lang(e.x1) - std::cos(w)), 1e-18L) << k << "/" << n;
            EXPECT_LT(std::fabs(lang(e.x2) - std::sin(w)), 1e-18L) << k << "/" << n;
            if ((4 * k) % n == 0) {
                EXPECT_EQ(std::fabs(grob(e.x1)) + std::fabs(grob(e.x2)), 1.0) << k << "/" << n;
                EXPECT_EQ(fein(e.x1), 0.0);
                EXPECT_EQ(fein(e.x2), 0.0);
            }
        }
    }
    const GVektor nan = richtungGrad(Genau(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(endlich(nan));
}

}  // namespace
