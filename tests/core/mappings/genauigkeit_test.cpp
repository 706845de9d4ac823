// The images of the mappings worked out in double-double: a point mapped there and back a thousand times
// is one position with itself and stays two with a point 1e-6 away; images far from the origin and at
// every size carry the digits of the figure, against answers worked out here in long double at the
// figure's own size; exact quarter turns stay exact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/objekte.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

double formelWert(const std::string& n) {
    lok = true;
    const double v = formelListe.at(n).wert();
    EXPECT_TRUE(lok) << n;
    return v;
}

// The figure every mapping below is defined on, about the drawing's unit: a centre, a line, a circle,
// two segments and the points of a shift and a shear.
const char* const figur =
    "10 Z 0.1 0.05; 10 G1 0.1 0.05; 10 G2 0.7 0.9; 21 g \"\" G1 G2; 40 k Z 0.7; 10 V1 0.1 0.05; "
    "10 V2 0.3 0.4; 10 S1 0 0; 10 S2 1 0.1; 10 S3 0.3 0.9; 10 A1 0 0; 10 A2 1 0.2; 10 B1 0.3 0.1; "
    "10 B2 0.5 1.3; 60 s1 A1 A2; 60 s2 B1 B2";

struct Hinundher {
    const char* was;
    // Defines the mapping d and its inverse e.
    const char* abbildungen;
};

const Hinundher hinUndHer[] = {
    {"rotation by 37 degrees and back", "53 d Z 37; 53 e Z -37"},
    {"rotation by a tenth of a degree and back", "53 d Z 0.1; 53 e Z -0.1"},
    {"stretch by 0.001 and by 1000", "54 d Z 0.001; 54 e Z 1000"},
    {"stretch by 3 and by 1/3", "54 d Z 3; 54 e Z 1/3"},
    {"rotation-stretch and its inverse", "49 d Z 37 3; 49 e Z -37 1/3"},
    {"reflection in a point, twice", "55 d Z; 55 e Z"},
    {"reflection in a line, twice", "55 d g; 55 e g"},
    {"inversion in a circle, twice", "55 d k; 55 e k"},
    {"translation and back", "56 d V1 V2; 56 e V2 V1"},
    {"shear and its inverse", "57 d S1 S2 S3; 57 e S2 S1 S3"},
    {"compression to a line and back", "210 d g 0.7; 210 e g 10/7"},
    {"direct similarity and its inverse", "50 d s1 s2; 50 e s2 s1"},
    {"opposite similarity and its inverse", "52 d s1 s2; 52 e s2 s1"},
};

using Genauigkeit = ZwTest;

// A point rebuilt by a mapping and its inverse in a loop of a thousand passes is the point it started
// from, and stays apart from one a millionth of the drawing's unit away: by the distance (232, 0 within a
// billionth of the figure) and by the comparison (243).
TEST_F(Genauigkeit, PunktHinUndHerTausendmal) {
    for (const Hinundher& f : hinUndHer) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        wieGeschrieben(std::string(figur) + "; " + f.abbildungen +
               "; 10 P 0.3 0.2; 4 \"\" 1000; 251 Y P d; 65 \"\" P Y; 1 \"\" Y; 251 Y P e; 65 \"\" P Y; 1 \"\" Y; 5; "
               "10 P0 0.3 0.2; 10 Q 0.3 0.200001; 232 eins P P0 | 0 0 1; 232 zwei P Q | 0 0 1; "
               "243 gleich P P0 | 0 0 1");
        ASSERT_TRUE(lok) << message;
        const Punkt& p = punktListe.at("P");
        const Punkt& p0 = punktListe.at("P0");
        // The double shown is the start's, and the value within some units of its last place.
        EXPECT_EQ(p.x, p0.x);
        EXPECT_EQ(p.y, p0.y);
        const GVektor d = p.ort() - p0.ort();
        EXPECT_LT(std::hypot(grob(d.x1), grob(d.x2)), 1e-26);
        EXPECT_EQ(formelWert("eins"), 0);
        EXPECT_NEAR(formelWert("zwei"), 1e-6, 1e-15);
        EXPECT_EQ(formelWert("gleich"), 1);
    }
}

// P0 stretched about O by 0.001 and back by 1000, a hundred times, is P0 exactly, and one position with a
// point 1e-6 above it by the comparison's share of 1e-5 of a figure of size 0.3, as the midpoint of two
// points 0.2 on either side is: the image is judged by its own figure, not by its tiny preimage's.
TEST_F(Genauigkeit, GestrecktUndZurueckWieDerMittelpunkt) {
    wieGeschrieben("10 O 0 0; 10 P0 0.3 0.2; 54 s O 0.001; 54 t O 1000; 4 \"\" 100; 251 Y P0 s; 65 \"\" P0 Y; 1 \"\" Y; "
           "251 Y P0 t; 65 \"\" P0 Y; 1 \"\" Y; 5; 10 Q 0.3 0.200001; 243 q P0 Q | 0 0 1; 10 A 0.2 0.2; "
           "10 B 0.4 0.2; 11 M \"\" A B; 243 qm M Q | 0 0 1");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(punktListe.at("P0").x, 0.3);
    EXPECT_EQ(punktListe.at("P0").y, 0.2);
    EXPECT_EQ(formelWert("qm"), 1);
    EXPECT_EQ(formelWert("q"), 1);
}

// ---- images at every size and far from the origin -------------------------------------------------------

using L = long double;

struct LPunkt {
    L x, y;
};

// The exact image at the figure's own size, in long double, by formulas of their own: a rotation by its
// angle in radians, the similarities as complex quotients of the segments, the shear by the signed
// distances from its fixed line, the inversion along the ray from the centre.
struct Abbild {
    const char* was;
    // Defines the mapping d on the figure.
    void (*definieren)();
    LPunkt (*bild)(LPunkt p);
};

constexpr LPunkt z{0.1, 0.05};

LPunkt drehStreck(LPunkt p, L grad, L f) {
    const L w = grad * 3.141592653589793238462643383279502884L / 180;
    const L dx = p.x - z.x, dy = p.y - z.y;
    return {z.x + f * (dx * std::cos(w) - dy * std::sin(w)), z.y + f * (dx * std::sin(w) + dy * std::cos(w))};
}

// The foot of p on the line through G1 = (0.1, 0.05) and G2 = (0.7, 0.9).
LPunkt fussAufG(LPunkt p) {
    const L ux = L(0.7) - L(0.1), uy = L(0.9) - L(0.05);
    const L t = ((p.x - L(0.1)) * ux + (p.y - L(0.05)) * uy) / (ux * ux + uy * uy);
    return {L(0.1) + t * ux, L(0.05) + t * uy};
}

// (a + ib)·(c + id) and (a + ib)/(c + id).
LPunkt mal(LPunkt a, LPunkt b) { return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x}; }
LPunkt durch(LPunkt a, LPunkt b) {
    const L n = b.x * b.x + b.y * b.y;
    return {(a.x * b.x + a.y * b.y) / n, (a.y * b.x - a.x * b.y) / n};
}

// The points of the figure at its own size (the doubles nearest the decimals, exact in long double).
const LPunkt a1{0, 0}, a2{1, 0.2}, b1{0.3, 0.1}, b2{0.5, 1.3}, s1{0, 0}, s2{1, 0.1}, s3{0.3, 0.9};

const Abbild abbilder[] = {
    {"rotation by 37 degrees", [] { defDrehung("d", "Z", "37"); }, [](LPunkt p) { return drehStreck(p, 37, 1); }},
    {"rotation by 90 degrees", [] { defDrehung("d", "Z", "90"); }, [](LPunkt p) { return drehStreck(p, 90, 1); }},
    {"stretch by 1.5", [] { defStreckung("d", "Z", "1.5"); }, [](LPunkt p) { return drehStreck(p, 0, 1.5L); }},
    {"rotation-stretch", [] { defDrehstreckung("d", "Z", "-123", "0.75"); },
     [](LPunkt p) { return drehStreck(p, -123, 0.75L); }},
    {"reflection in a point", [] { defSpiegelung("d", "Z"); },
     [](LPunkt p) { return LPunkt{2 * z.x - p.x, 2 * z.y - p.y}; }},
    {"reflection in a line", [] { defSpiegelung("d", "g"); },
     [](LPunkt p) {
         const LPunkt f = fussAufG(p);
         return LPunkt{2 * f.x - p.x, 2 * f.y - p.y};
     }},
    {"inversion in a circle", [] { defSpiegelung("d", "k"); },
     [](LPunkt p) {
         const L r = 0.75L, dx = p.x - z.x, dy = p.y - z.y, q = r * r / (dx * dx + dy * dy);
         return LPunkt{z.x + q * dx, z.y + q * dy};
     }},
    {"translation", [] { defVerschiebung("d", "V1", "V2"); },
     [](LPunkt p) { return LPunkt{p.x + (L(0.3) - L(0.1)), p.y + (L(0.4) - L(0.05))}; }},
    {"shear", [] { defScherung("d", "S1", "S2", "S3"); },
     [](LPunkt p) {
         // Moves along S2 − S1 in proportion to the signed distance from the line through S3 along it;
         // S1 goes to S2.
         const LPunkt u{s2.x - s1.x, s2.y - s1.y};
         const auto seite = [&](LPunkt x) { return u.x * (x.y - s3.y) - u.y * (x.x - s3.x); };
         const L k = seite(p) / seite(s1);
         return LPunkt{p.x + k * u.x, p.y + k * u.y};
     }},
    {"compression to a line", [] { defStauchung("d", "g", "0.75"); },
     [](LPunkt p) {
         const LPunkt f = fussAufG(p);
         return LPunkt{f.x + 0.75L * (p.x - f.x), f.y + 0.75L * (p.y - f.y)};
     }},
    {"direct similarity", [] { defGleichsinnigeAbb("d", "s1", "s2"); },
     [](LPunkt p) {
         // B1 + (B2 − B1)/(A2 − A1)·(p − A1).
         const LPunkt q = mal(durch({b2.x - b1.x, b2.y - b1.y}, {a2.x - a1.x, a2.y - a1.y}), {p.x - a1.x, p.y - a1.y});
         return LPunkt{b1.x + q.x, b1.y + q.y};
     }},
    {"opposite similarity", [] { defGegensinnigeAbb("d", "s1", "s2"); },
     [](LPunkt p) {
         // B1 + (B2 − B1)/conj(A2 − A1)·conj(p − A1).
         const LPunkt q =
             mal(durch({b2.x - b1.x, b2.y - b1.y}, {a2.x - a1.x, -(a2.y - a1.y)}), {p.x - a1.x, -(p.y - a1.y)});
         return LPunkt{b1.x + q.x, b1.y + q.y};
     }},
};

// The position o + s·v, in double-double.
GVektor lage(double s, double o, LPunkt v) {
    return GVektor(Genau(o) + Genau(s) * static_cast<double>(v.x), Genau(o) + Genau(s) * static_cast<double>(v.y));
}

// The figure scaled by s and moved to o: points, the line through two of them, the circle about Z of
// radius 0.75·s, two segments.
void verwandelt(double s, double o) {
    const struct {
        const char* name;
        LPunkt v;
    } punkte[] = {{"Z", z},   {"G1", {0.1, 0.05}}, {"G2", {0.7, 0.9}}, {"V1", {0.1, 0.05}}, {"V2", {0.3, 0.4}},
                  {"S1", s1}, {"S2", s2},          {"S3", s3},         {"A1", a1},          {"A2", a2},
                  {"B1", b1}, {"B2", b2}};
    for (const auto& q : punkte) einpunkten(Punkt(q.name, lage(s, o, q.v)));
    Gerade g = *punkte2Gerade(punktListe.at("G1"), punktListe.at("G2"));
    g.name = "g";
    eingeraden(g);
    einkreisen(Kreis("k", "Z", Genau(s) * 0.75));
    einstrecken(Strecke("s1", "A1", "A2"));
    einstrecken(Strecke("s2", "B1", "B2"));
}

// Every mapping at sizes 1e-6 to 1e12 and at offsets 0, 1e9 and 1e12 maps a point of its figure to the
// exact image scaled and moved alike, to far below the last place of a double at the offset: the value a
// far figure carries keeps the figure's digits. Where the offset leaves the figure fewer than six digits
// in a double, the column is left out, as the drawing has no such figure.
TEST_F(Genauigkeit, BilderBeiJederGroesseUndLage) {
    const double groessen[] = {1e-6, 1e-3, 1, 1e3, 1e6, 1e12};
    const double lagen[] = {0, 1e9, 1e12};
    const LPunkt quellen[] = {{0.3, 0.2}, {-0.45, 0.6}, {1.2, -0.35}};
    for (const Abbild& a : abbilder)
        for (double s : groessen)
            for (double o : lagen) {
                if (s < 1e6 * 2.2e-16 * o) continue;
                SCOPED_TRACE(std::string(a.was) + ", size " + kurzText(s) + ", offset " + kurzText(o));
                plattform = frischerZustand();
                verwandelt(s, o);
                lok = true;
                a.definieren();
                ASSERT_TRUE(lok) << message;
                for (const LPunkt& q : quellen) {
                    const auto b = punktAbbildung(Punkt("P", lage(s, o, q)), "d");
                    ASSERT_TRUE(b.has_value()) << message;
                    const LPunkt soll = a.bild(q);
                    // The image less the offset against the exact image scaled.
                    const GVektor relativ = b->ort() - GVektor(Genau(o), Genau(o));
                    const L dx = static_cast<L>(grob(relativ.x1)) + static_cast<L>(fein(relativ.x1)) - s * soll.x;
                    const L dy = static_cast<L>(grob(relativ.x2)) + static_cast<L>(fein(relativ.x2)) - s * soll.y;
                    const double fehler = static_cast<double>(std::hypot(dx, dy));
                    // The long double answer carries some 1e-18 of the figure; the double-double value some
                    // units of its last place at the offset, 2^-104 of it.
                    EXPECT_LT(fehler, 1e-16 * s + 1e-29 * o)
                        << "(" << static_cast<double>(q.x) << ", " << static_cast<double>(q.y) << ")";
                }
            }
}

// Quarter turns are exact: the cosine and sine of a multiple of 90 degrees are 0 and ±1, and a point
// turned about a far centre by 90 degrees four times is where it was, to its last bit.
TEST_F(Genauigkeit, ViertelDrehungenSindExakt) {
    for (double grad : {0.0, 90.0, 180.0, 270.0, 360.0, -90.0, -450.0, 3600.0}) {
        const Winkelwerte w = winkelwerte(Genau(grad));
        const int viertel = static_cast<int>(std::lround(grad / 90));
        const double c[] = {1, 0, -1, 0}, s[] = {0, 1, 0, -1};
        EXPECT_EQ(w.cos, Genau(c[((viertel % 4) + 4) % 4])) << grad;
        EXPECT_EQ(w.sin, Genau(s[((viertel % 4) + 4) % 4])) << grad;
    }
    const Winkelwerte w = winkelwerte(Genau(30.0));
    EXPECT_NEAR(grob(w.sin - Genau(0.5)), 0, 1e-31);
    EXPECT_NEAR(grob(w.cos - sqrt(Genau(3.0)) / 2.0), 0, 1e-31);
    const GVektor mitte(Genau(1e12) + Genau(0.1), Genau(-1e12) + Genau(0.7));
    const GVektor p0(Genau(1e12) + Genau(0.3), Genau(-1e12) + Genau(0.2));
    GVektor p = p0;
    for (int i = 0; i < 4; ++i) p = drehStreckBild(p, mitte, winkelwerte(Genau(90.0)), Genau(1.0));
    EXPECT_EQ(p.x1, p0.x1);
    EXPECT_EQ(p.x2, p0.x2);
}

}  // namespace
