// The generators place their points at the double-double values of their operands: the positions of one
// figure per generator, typed at the origin and 1e12 from it, against answers worked out here in long
// double on the figure before it was moved; a point series copies each member's own value; a trace
// types its scout at the rail's positions themselves.
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Lang = long double;
const Lang pi = 3.141592653589793238462643383279502884L;

class GeneratorDoppelgenau : public ZwTest {};

Genau dezimal(const std::string& text) { return *genauAusDezimal(text); }

// The figure of the rows below at the offset o: A (0, 0), B (1, 0.1), C (0.3, 0.9), D (0.8, 0.7),
// P (0.45, 0.33), each coordinate o more; the triangle d, the line g through A and B, the segment s from
// C to D, the circle k about P of radius 0.3, and the sequences fx, fy, fr of members o + 0.1, o + 0.5 and
// o + 0.2, o + 0.8 and the radii 0.1, 0.2. Texts "@v" are the coordinate o + v.
std::string mitVersatz(const std::string& text, double o) {
    std::string r;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '@') {
            r += text[i++];
            continue;
        }
        std::size_t ende = text.find_first_not_of("0123456789.", i + 1);
        if (ende == std::string::npos) ende = text.size();
        r += auswertbarerText(dezimal(text.substr(i + 1, ende - i - 1)) + o);
        i = ende;
    }
    return r;
}

const char* const figur =
    "10 A @0 @0; 10 B @1 @0.1; 10 C @0.3 @0.9; 10 D @0.8 @0.7; 10 P @0.45 @0.33; 30 d A,B,C; 21 g \"\" A B; "
    "60 s C D; 40 k P 0.3; 140 fx @0.1,@0.5; 140 fy @0.2,@0.8; 140 fr 0.1,0.2; ";

struct Ort {
    Lang x, y;
};

// The position of the point n less the offset, from its double-double value.
Ort relativ(const std::string& n, double o) {
    const GVektor v = punktListe.at(n).ort();
    const Genau x = v.x1 - o, y = v.x2 - o;
    return {static_cast<Lang>(grob(x)) + fein(x), static_cast<Lang>(grob(y)) + fein(y)};
}

Ort gedreht(Ort p, Ort z, Lang grad) {
    const Lang c = std::cos(grad * pi / 180), s = std::sin(grad * pi / 180);
    return {z.x + c * (p.x - z.x) - s * (p.y - z.y), z.y + s * (p.x - z.x) + c * (p.y - z.y)};
}

struct Fall {
    const char* was;
    const char* programm;
    // The name of the point measured, found after the run.
    std::function<std::string()> punkt;
    Ort soll;
};

std::function<std::string()> name(const char* n) {
    return [n] { return std::string(n); };
}

TEST_F(GeneratorDoppelgenau, JederGeneratorSetztSeinePunkteAufDieWerteSeinerOperanden) {
    const Ort a{0, 0}, b{1, 0.1L}, c{0.3L, 0.9L}, d{0.8L, 0.7L}, p{0.45L, 0.33L};
    // The regular pentagon on s: its centre on the left of C → D at half the side times cot 36 degrees.
    const Lang seite = std::hypot(d.x - c.x, d.y - c.y);
    const Lang h = seite / 2 / std::tan(36 * pi / 180);
    const Ort mitte{(c.x + d.x) / 2 - h * (d.y - c.y) / seite, (c.y + d.y) / 2 + h * (d.x - c.x) / seite};
    // The feet of the altitude from A onto BC.
    const Lang t = ((a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y)) /
                   ((c.x - b.x) * (c.x - b.x) + (c.y - b.y) * (c.y - b.y));
    // The triangle A, B, C is acute: its smallest enclosing circle is its circumcircle (A at the origin).
    const Lang zweiD = 2 * (b.x * c.y - b.y * c.x), bb = b.x * b.x + b.y * b.y, cc = c.x * c.x + c.y * c.y;
    const Ort umkreisMitte{(c.y * bb - b.y * cc) / zweiD, (b.x * cc - c.x * bb) / zweiD};
    const std::vector<Fall> faelle{
        {"12 Teilpunkte einer Strecke", "12 T 5 s", name("TP1"), {d.x + (c.x - d.x) / 4, d.y + (c.y - d.y) / 4}},
        {"12 Teilpunkte eines Kreises", "12 T 7 k", name("TP3"),
         {p.x + 0.3L * std::cos(6 * pi / 7), p.y + 0.3L * std::sin(6 * pi / 7)}},
        {"81 Fünfeck, Mitte", "81 n s 5", name("Mn"), mitte},
        {"81 Fünfeck, Ecke", "81 n s 5", name("nE2"), gedreht(d, mitte, 144)},
        {"62 Simplex", "62 S 5 B A", name("SP3"), gedreht(b, a, 144)},
        {"172 Kreisring", "172 K 6 0.5 P", name("M1"),
         {p.x + std::cos(pi / 2) / 3, p.y + std::sin(pi / 2) / 3}},
        {"173 Spirale", "173 S 20 0.1 P | 15", name("SP15"),
         {p.x + 0.1L * 75 / 360 * std::cos(75 * pi / 180), p.y + 0.1L * 75 / 360 * std::sin(75 * pi / 180)}},
        {"130 Rechteck", "130 R A 0.5 0.25", name("RR2"), {0.5L, 0.25L}},
        {"131 Gitternetz", "80 v A,B,D,C,A; 131 G v 3 4", name("vP1"), {b.x / 4, b.y / 4}},
        {"160 Tortendiagramm", "140 f 1,2,3; 160 t f 0.5 P", name("tp0"),
         {p.x + 0.5L + 0.5L * std::cos(pi / 3), p.y + 0.5L + 0.5L * std::sin(pi / 3)}},
        {"31 Stabdiagramm", "140 f 1,2,4; 31 sd f 1 P", name("sdP3"), {p.x + 1.0L / 3, p.y + 0.5L}},
        {"170 Punktserie", "170 S fx fy pt", name("pt1"), {0.5L, 0.8L}},
        {"171 Kreisserie", "171 K fx fy fr", name("MK_1"), {0.5L, 0.8L}},
        {"161 Polygon aus Folgen", "161 q fx fy", name("qP_0"), {0.1L, 0.2L}},
        {"162 Fieberkurve", "162 fk fy P 0.6", name("fkP1"), {p.x + 0.3L, 0.8L}},
        {"163 Graph über einer Folge", "64 x 0; 64 fu 2*x-x | 0 0 1; 163 gs fx fu", name("gsP0"), {0.1L, 0.1L}},
        {"164 Graph über einem Intervall", "64 x 0; 64 fu 2*x-x | 0 0 1; 164 gr 4 fu,x @0.1,@0.5", name("grP3"),
         {0.4L, 0.4L}},
        {"29 Höhenfußpunktdreieck", "29 e d", [] { return dreieckListe.at("e").eck1; },
         {b.x + t * (c.x - b.x), b.y + t * (c.y - b.y)}},
        {"32 Mittendreieck", "32 e d", [] { return dreieckListe.at("e").eck1; }, {(b.x + c.x) / 2, (b.y + c.y) / 2}},
        {"86 Minimalkreis", "90 K A,B,C; 86 M K", name("ZP"), umkreisMitte},
    };
    for (const double o : {0.0, 1e12}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.was) + " bei " + std::to_string(o));
            wieGeschrieben(mitVersatz(std::string(figur) + f.programm, o));
            ASSERT_TRUE(lok) << message;
            const std::string n = f.punkt();
            ASSERT_EQ(punktListe.count(n), 1u) << n;
            const Ort ist = relativ(n, o);
            EXPECT_LT(std::fabs(ist.x - f.soll.x), 1e-17L) << n << " x " << static_cast<double>(f.soll.x);
            EXPECT_LT(std::fabs(ist.y - f.soll.y), 1e-17L) << n << " y " << static_cast<double>(f.soll.y);
        }
    }
}

// The parabola's points are as far from the focus as from the directrix, the ellipse's have the sum of
// their distances from the foci, to the digits of a long double, at the origin and far from it.
TEST_F(GeneratorDoppelgenau, ParabelUndEllipseLiegenAufIhrenKurven) {
    for (const double o : {0.0, 1e12}) {
        SCOPED_TRACE(o);
        wieGeschrieben(mitVersatz(std::string(figur) + "174 pa 4 P g | 0.05; 175 el 6 A B | 0.2", o));
        ASSERT_TRUE(lok) << message;
        const Ort p = relativ("P", o), b = relativ("B", o);
        const Lang ab = std::hypot(b.x, b.y);
        // The distance 0.2 from a focus to its vertex is a number of the line, a double: 1.1e-17 more
        // than two tenths, twice over in the sum.
        const Lang summeSoll = ab + 2 * static_cast<Lang>(0.2);
        int gesehen = 0;
        for (const auto& [n, punkt] : punktListe) {
            const Ort x = relativ(n, o);
            if (n.rfind("paP", 0) == 0) {
                const Lang zumGeraden = std::fabs(b.x * x.y - b.y * x.x) / ab;
                EXPECT_LT(std::fabs(std::hypot(x.x - p.x, x.y - p.y) - zumGeraden), 1e-17L) << n;
                ++gesehen;
            } else if (n.rfind("elP", 0) == 0) {
                const Lang summe = std::hypot(x.x, x.y) + std::hypot(x.x - b.x, x.y - b.y);
                EXPECT_LT(std::fabs(summe - summeSoll), 1e-17L) << n;
                ++gesehen;
            }
        }
        EXPECT_EQ(gesehen, 9 + 13);
    }
}

// A cluster of a typed point and a crossing made 25 times over, turned into a sequence of coordinates,
// split into its x and y, and made into a point series: each copy is one with its original, and the copy
// of the typed point (0.1, 0.5) is two with (0.1, 0.51).
TEST_F(GeneratorDoppelgenau, EinePunktserieKopiertJedesGliedMitSeinemWert) {
    wieGeschrieben("10 L -1 0; 10 R 1 0; 21 ax \"\" L R; 10 X 0.3 0; 10 A 0.3 1; 4 \"\" 25; 21 g \"\" X A; "
                   "70 Y \"\" g ax; 1 \"\" g; 65 \"\" X Y; 1 \"\" Y; 5; 10 P 0.1 0.5; 10 N 0.1 0.51; 90 K P,X; "
                   "144 f K; 149 fx fy f; 170 S fx fy C; 243 q1 C0 P; 243 q2 C0 N; 243 q3 C1 X; 21 l \"\" C0 N");
    ASSERT_TRUE(lok) << message;
    for (const auto& [n, soll] : {std::pair{"q1", 1.0}, std::pair{"q2", 0.0}, std::pair{"q3", 1.0}}) {
        lok = true;
        EXPECT_EQ(formelListe.at(n).wert(), soll) << n;
    }
    // The copy is the typed point to the last bit of its value.
    const GVektor kopie = punktListe.at("C0").ort(), original = punktListe.at("P").ort();
    EXPECT_EQ(kopie.x1, original.x1);
    EXPECT_EQ(kopie.x2, original.x2);
    EXPECT_EQ(geradenListe.count("l"), 1u);
}

// Far from the origin a trace along a slanting segment types its scout at the rail's positions: the
// scout lies on the segment in every pass, to the error of its double-double value, where the doubles
// nearest the positions lie some 1e-5 off it. The traced point T carries that distance as its x.
TEST_F(GeneratorDoppelgenau, DieSpurSetztDenScoutAufDieOrteDerSchiene) {
    wieGeschrieben("10 A 1000000000000.1 1000000000000.3; 10 B 1000000000000.4 1000000000000.9; 60 s A B; "
                   "10 S 1000000000000.2 1000000000000.5; 232 f S s; 10 T f 0; 101 7 S s T");
    ASSERT_TRUE(lok) << message;
    ASSERT_EQ(spurpunktVektoren.size(), 7u);
    for (const GVektor& v : spurpunktVektoren) EXPECT_LT(std::fabs(grob(v.x1)), 1e-15) << grob(v.x1);
}

// The text of a double-double value reads back as that value, within a few units of its last place; a
// number a user typed keeps its short text.
TEST_F(GeneratorDoppelgenau, DerTextEinesWertesLiestSichAlsDerWert) {
    EXPECT_EQ(auswertbarerText(dezimal("2.5")), "2.5");
    EXPECT_EQ(auswertbarerText(dezimal("1000000000000.3")), "1000000000000.3");
    EXPECT_EQ(auswertbarerText(-dezimal("0.1")), "-0.1");
    std::mt19937_64 zufall(78);
    std::uniform_real_distribution<double> eins(-1, 1);
    for (int i = 0; i < 2000; ++i) {
        const Genau v = (Genau(eins(zufall)) / 3.0) * std::pow(10.0, static_cast<int>(eins(zufall) * 40));
        const std::string text = auswertbarerText(v);
        const bool negativ = text[0] == '-';
        Genau gelesen = dezimal(text.substr(negativ ? 1 : 0));
        if (negativ) gelesen = -gelesen;
        EXPECT_LT(std::fabs(grob(gelesen - v)), 16 * genauEinheit * std::fabs(grob(v))) << text;
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    }
}

}  // namespace
