/*
 * Checks the numeric ground rules: when a number counts as zero or as whole, what a power yields,
 * and which coordinates zufallspaar draws. The tables sit close to the bounds and include
 * infinities and NaN where these must be told apart. The zero tolerance carries over into potenz,
 * so its cases depend on the same bound as istNull.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "support/fixture.h"

using namespace zw;

namespace {
const double keineZahl = std::numeric_limits<double>::quiet_NaN();
const double unendlich = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Numerik, NulltestAnDerSchranke) {
    struct Fall { double x; bool null; };
    // The bound itself is outside: 9.9e-8 counts as zero, 1e-7 does not. NaN is not zero either.
    const Fall faelle[] = {
        {9.9e-8, true},  {-9.9e-8, true}, {1e-7, false}, {-1e-7, false}, {-5e-8, true},
        {-0.001, false}, {0, true},       {3, false},    {keineZahl, false}, {-unendlich, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istNull(f.x), f.null) << f.x;
}

TEST(Numerik, Ganzzahl) {
    struct Fall { double x; bool ganz; };
    // There is no tolerance here: 1e-300 counts as zero for istNull but is not whole. Infinities
    // are not whole, although rounding leaves them unchanged.
    const Fall faelle[] = {
        {3, true}, {-4, true}, {0, true}, {2.5, false}, {-0.5, false}, {4503599627370496.0, true},
        {1e300, true}, {unendlich, false}, {-unendlich, false}, {keineZahl, false}, {1e-300, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istGanzzahl(f.x), f.ganz) << f.x;
}

TEST(Numerik, PotenzNachDenFuenfRegeln) {
    struct Fall { double b, e; bool ok; double v; };
    // The order of the rules decides the near-zero bases: 1e-8 to the power 0.5 falls under rule 3
    // and gives 1e-4, while 1e-8 squared falls under rule 4 and gives exactly 0, not 1e-16.
    const Fall faelle[] = {
        // rule 1: exponent zero, any base
        {0, 0, true, 1}, {-3, 0, true, 1}, {5, 5e-8, true, 1}, {0, -9e-8, true, 1},
        // rule 2: whole exponent, base not zero
        {2, 3, true, 8}, {2, -2, true, 0.25}, {-2, 3, true, -8}, {1.1, 3, true, 1.3310000000000004},
        // rule 3: fractional exponent, positive base (also a tiny one)
        {4, 0.5, true, 2}, {1e-8, 0.5, true, 1e-4},
        // rule 4: base zero, positive exponent
        {0, 2, true, 0}, {0, 0.5, true, 0}, {1e-8, 2, true, 0},
        // rule 5: not ok
        {-8, 1.0 / 3.0, false, 0}, {0, -1, false, 0}, {5e-8, -2, false, 0},
    };
    for (const auto& f : faelle) {
        auto [ok, v] = potenz(f.b, f.e);
        EXPECT_EQ(ok, f.ok) << f.b << "^" << f.e;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(v, f.v) << f.b << "^" << f.e;
        }
    }
    // EXPECT_DOUBLE_EQ above lets a few last-place steps pass; these two comparisons demand the
    // exact double.
    EXPECT_EQ(potenz(1e-8, 0.5).second, std::pow(1e-8, 0.5));
    EXPECT_EQ(potenz(1.1, 3).second, 1.3310000000000004);
}

TEST(Numerik, PotenzMitRiesigemGanzemExponentenEndetSofort) {
    struct Fall { double b, e, v; };
    // 1e15 + 1 is still exact as a double and odd, so a negative base keeps its sign; 1e300 is
    // even. 9.3e18 lies just past the range of a 64-bit signed integer.
    const Fall faelle[] = {
        {2, 1e300, unendlich},       {-2, 1e300, unendlich},        {2, -1e300, 0},         {0.5, 1e300, 0},
        {1, 1e300, 1},         {-1, 1e300, 1},          {-1, 1e15 + 1, -1},     {-2, 1e15 + 1, -unendlich},
        {-0.5, 1e15 + 1, -0.0}, {3, 9.3e18, unendlich},        {-1, -9.3e18, 1},       {1.0000001, 1e12, unendlich},
        {-0.5, -(1e15 + 1), -unendlich},
    };
    auto start = std::chrono::steady_clock::now();
    for (const auto& f : faelle) {
        auto [ok, v] = potenz(f.b, f.e);
        EXPECT_TRUE(ok) << f.b << "^" << f.e;
        EXPECT_EQ(v, f.v) << f.b << "^" << f.e;
        // -0.0 == 0.0 holds, so the sign of (-0.5)^(1e15 + 1) needs its own check.
        EXPECT_EQ(std::signbit(v), std::signbit(f.v)) << f.b << "^" << f.e;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

class Zufall : public ZwTest {};

TEST_F(Zufall, ZufallspaarBleibtImRaster) {
    for (int i = 0; i < 2000; ++i) {
        auto [x, y] = zufallspaar();
        for (double v : {x, y}) {
            // The grid is k/30 with k from -100 to 99, so the top is 99/30 = 3.3 and the bottom
            // -100/30.
            EXPECT_LE(v, 3.3);
            EXPECT_GE(v, -3.3333333333333335);
            double k = v * 30;
            EXPECT_NEAR(k, std::round(k), 1e-9);
        }
    }
}
