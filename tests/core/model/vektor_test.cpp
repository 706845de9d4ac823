#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "support/fixture.h"

using namespace zw;

TEST(Vektoren, Rechenarten) {
    EXPECT_EQ(Vektor(1, 2) + Vektor(3, -5), Vektor(4, -3));
    EXPECT_EQ(Vektor(1, 2) - Vektor(3, -5), Vektor(-2, 7));
    EXPECT_EQ(5 * Vektor(1, -2), Vektor(5, -10));
    EXPECT_EQ(Vektor(1, 2) * Vektor(3, 4), 11);
    EXPECT_EQ(Vektor(3, 4).norm(), 5);
    EXPECT_EQ(Vektor(2, 3).ortho(), Vektor(-3, 2));
    EXPECT_EQ(nullvec, Vektor(0, 0));
    EXPECT_EQ(Vektor(), nullvec);
}

TEST(Vektoren, Einheitsvektor) {
    EXPECT_EQ(Vektor(3, 4).normiert(), Vektor(0.6, 0.8));
    EXPECT_EQ(Vektor(0, 0).normiert(), std::nullopt);
    // No tolerance here: a vector that counts as null still has a direction.
    EXPECT_EQ(Vektor(1e-5, 0).normiert(), Vektor(1, 0));
    EXPECT_TRUE(Vektor(1e-5, 0).istNullvektor());
}

TEST(Vektoren, NullvektorAnDerSchranke) {
    struct Fall { Vektor v; bool null; };
    const Fall faelle[] = {
        {{1e-4, 0}, false}, {{9.9e-5, 0}, true}, {{0, -1.01e-4}, false}, {{7e-5, 7e-5}, true}, {{0, 0}, true},
    };
    for (const auto& f : faelle) EXPECT_EQ(f.v.istNullvektor(), f.null) << f.v.x1 << "," << f.v.x2;
}

TEST(Vektoren, KreuzproduktRastetUnter1e5AufNull) {
    struct Fall { Vektor u, v; double k; };
    const Fall faelle[] = {
        {{1, 0}, {0, 1}, 1},    {{1, 0}, {0, -1}, -1},       {{1, 0}, {1, 9e-6}, 0},
        {{1, 0}, {1, 1.1e-5}, 1.1e-5}, {{1, 0}, {1, -9.9e-6}, 0}, {{2, 3}, {4, 5}, -2},
    };
    for (const auto& f : faelle) EXPECT_EQ(f.u.kreuz(f.v), f.k) << f.v.x2;
}

TEST(Vektoren, Winkel) {
    struct Fall { Vektor a, b; std::optional<double> w; };
    const Fall faelle[] = {
        {{1, 0}, {0, 1}, 90},       {{1, 0}, {2, 0}, 0},       {{1, 0}, {-1, 0}, 180},
        {{1, 0}, {-1, 5e-6}, 180},  {{0, 0}, {1, 0}, std::nullopt}, {{1, 0}, {9.9e-5, 0}, std::nullopt},
        {{-3, 0}, {5, 0}, 180},
        // Judged by the legs' own lengths: a right angle of tiny legs is one, a leg beside one ten
        // thousand times as long is none.
        {{1e-3, 0}, {0, 1e-3}, 90}, {{1e-9, 0}, {0, 2e-9}, 90}, {{1e-9, 0}, {-1e-9, 5e-15}, 180},
        {{1e6, 0}, {0, 99}, std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(winkel(f.a, f.b), f.w) << f.a.x1 << "," << f.a.x2 << " / " << f.b.x1 << "," << f.b.x2;
        EXPECT_EQ(winkel(f.b, f.a), f.w);
    }
    ASSERT_TRUE(winkel(Vektor(1, 0), Vektor(1, 1)).has_value());
    EXPECT_NEAR(*winkel(Vektor(1, 0), Vektor(1, 1)), 45, 1e-12);
    EXPECT_NEAR(*winkel(Vektor(1, 0), Vektor(-1, 1)), 135, 1e-12);
}

// An angle and the sign of a cross product are the same for the legs scaled by any size: at 1e-300 their
// products would fall below the smallest number, at 1e300 beyond the largest. The angle between (1, 0)
// and (0.5, 0.8) is atan(1.6), 57.99°.
TEST(Vektoren, WinkelUndKreuzproduktInJederGroesse) {
    struct Fall { Vektor a, b; std::optional<double> w; int vorzeichen; };
    const double w1 = std::atan(1.6) * 180 / pi;
    const Fall formen[] = {
        {{1, 0}, {0.5, 0.8}, w1, 1}, {{0.5, 0.8}, {1, 0}, w1, -1}, {{1, 0}, {0, -1}, 90, -1},
        {{1, 0}, {1, 9e-6}, 0, 0},   {{1, 0}, {-1, 9e-6}, 180, 0}, {{1, 0}, {9.9e-5, 0}, std::nullopt, 0},
    };
    for (const double s : {1.0, 1e-6, 1e12, 1e-300, 1e300, 1e-308, 1e307}) {
        for (const Fall& f : formen) {
            const Vektor a = s * f.a, b = s * f.b;
            SCOPED_TRACE("Größe " + kurzText(s) + ": (" + kurzText(f.b.x1) + ", " + kurzText(f.b.x2) + ")");
            const std::optional<double> w = winkel(a, b);
            ASSERT_EQ(w.has_value(), f.w.has_value());
            if (w) {
                EXPECT_NEAR(*w, *f.w, 1e-12);
            }
            const double k = a.kreuz(b);
            EXPECT_EQ(k > 0 ? 1 : k < 0 ? -1 : 0, f.vorzeichen);
        }
    }
}

TEST(Vektoren, WinkelBleibtBeiLangenFastParallelenVektorenEineZahl) {
    auto w = winkel(Vektor(1e8, 1), Vektor(1e8, 1.0000001));
    ASSERT_TRUE(w.has_value());
    EXPECT_FALSE(std::isnan(*w));
    EXPECT_NEAR(*w, 0, 1e-6);
}

TEST(Vektoren, Kollinear) {
    struct Fall { Vektor a, b, c; bool kol; };
    const Fall faelle[] = {
        {{0, 0}, {1, 1}, {2, 2}, true},
        {{0, 0}, {1, 0}, {0, 1e-6}, false},
        {{0, 0}, {1, 0}, {0, 5e-8}, true},
        {{0, 0}, {1, 0}, {0, 1e-7}, false},
        {{1, 1}, {1, 1}, {5, -3}, true},
    };
    for (const auto& f : faelle) EXPECT_EQ(kollinear(f.a, f.b, f.c), f.kol) << f.c.x2;
}

// A figure is on one line or not by its own shape: the same triples, scaled by s and moved to (o, o),
// answer the same at every size.
TEST(Vektoren, KollinearInJederGroesse) {
    struct Fall { Vektor a, b, c; bool kol; };
    const Fall formen[] = {
        {{0, 0}, {1, 1}, {2, 2}, true},
        {{0, 0}, {0.6, 0.8}, {-1.2, -1.6}, true},
        {{0, 0}, {1, 0}, {0, 1e-6}, false},
        {{0, 0}, {1, 0}, {0, 5e-8}, true},
        {{0, 0}, {1, 0}, {0.5, 3e-8}, true},
        {{0, 0}, {1, 0}, {0.5, 3e-7}, false},
        {{0, 0}, {1, 0}, {3, 1e-7}, true},
        {{0, 0}, {1, 0}, {3, 1e-5}, false},
        {{0, 0}, {0.3, 0.7}, {0.31, 0.7}, false},
        {{0, 0}, {4, 0}, {0, 3}, false},
        {{1, 1}, {1, 1}, {5, -3}, true},
        {{2, 3}, {2, 3}, {2, 3}, true},
    };
    const std::pair<double, double> lagen[] = {{0, 1e-3}, {0, 1},   {0, 1e12},     {0, 1e200},
                                               {0, 1e-200}, {1, 1e-3}, {1e15, 1e12}, {1e203, 1e200}};
    for (const auto& [o, s] : lagen)
        for (const Fall& f : formen) {
            const auto lage = [o = o, s = s](const Vektor& v) { return Vektor(o + s * v.x1, o + s * v.x2); };
            EXPECT_EQ(kollinear(lage(f.a), lage(f.b), lage(f.c)), f.kol)
                << o << " / " << s << ": (" << f.b.x1 << ", " << f.b.x2 << "), (" << f.c.x1 << ", " << f.c.x2 << ")";
        }
    // Small beside large: a short pair beside a far point is one place at the size of the three, and a
    // far point off the line by a share of that size is off it, however small the others' coordinates.
    const Fall gemischt[] = {
        {{0, 0}, {1e-3, 0}, {1e12, 1e6}, true},
        {{0, 0}, {1e12, 0}, {1e-3, 1e-3}, true},
        {{0, 0}, {1e12, 0}, {5e11, 1e4}, true},
        {{0, 0}, {1e12, 0}, {5e11, 1e6}, false},
        {{1e-200, 0}, {0, 1e-200}, {1e200, -1e200}, true},
        {{0, 0}, {1e200, 0}, {1e-200, 1e192}, true},
        {{0, 0}, {1e200, 0}, {1e-200, 1e194}, false},
        {{1e-200, 1e-200}, {2e-200, 1e-200}, {1e-200, 2e-200}, false},
    };
    for (const Fall& f : gemischt)
        EXPECT_EQ(kollinear(f.a, f.b, f.c), f.kol) << f.b.x1 << " / " << f.c.x1 << ", " << f.c.x2;
}

// The sign of a dot product and of a product of two numbers, each factor scaled by its own size: the
// sign the factors have at the drawing's size, also where the product itself would vanish below the
// smallest number (two differences of 1e-162) or run beyond the largest (1e155). The answer is worked out
// here in long double, whose exponents reach far past both ends of the Doubles.
TEST(Vektoren, VorzeichenEinesProduktsInJederGroesse) {
    const auto vorzeichen = [](long double x) { return (x > 0) - (x < 0); };
    const Vektor formen[][2] = {
        {{1, 0}, {2, 0}},        {{1, 0}, {-3, 0}},        {{0.6, 0.8}, {-0.8, 0.61}}, {{1, 0}, {1e-5, 1}},
        {{1, 0}, {-1e-5, 1}},    {{0.3, -0.7}, {-0.6, 1.4}}, {{0.3, -0.7}, {0.3, -0.7}}, {{0, 0}, {1, 1}},
        {{1, 1e-9}, {-2e-9, 1}}, {{4, 1}, {1, -3.999}},    {{0, -2}, {3, 0}},
    };
    const double groessen[] = {1, 1e-3, 1e12, 1e-162, 1e-200, 1e-300, 1e160, 1e200, 1e300};
    for (const double s : groessen)
        for (const double t : groessen)
            for (const auto& f : formen) {
                const Vektor a = s * f[0], b = t * f[1];
                const long double skalar = static_cast<long double>(a.x1) * b.x1 + static_cast<long double>(a.x2) * b.x2;
                SCOPED_TRACE(kurzText(s) + " · (" + kurzText(f[0].x1) + ", " + kurzText(f[0].x2) + "), " + kurzText(t) +
                             " · (" + kurzText(f[1].x1) + ", " + kurzText(f[1].x2) + ")");
                EXPECT_EQ(skalarVorzeichen(a, b), vorzeichen(skalar));
                EXPECT_EQ(skalarVorzeichen(a, b), vorzeichen(static_cast<long double>(f[0] * f[1])));
                EXPECT_EQ(produktVorzeichen(a.x1, b.x2), vorzeichen(static_cast<long double>(a.x1) * b.x2));
            }
}
