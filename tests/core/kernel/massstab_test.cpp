#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "kernel/massstab.h"

namespace zw {
namespace {

constexpr double grosst = std::numeric_limits<double>::max();
constexpr double kleinstNormal = std::numeric_limits<double>::min();
constexpr double kleinst = std::numeric_limits<double>::denorm_min();
constexpr double inf = std::numeric_limits<double>::infinity();

// The same bits as ldexp, the sign of zero and NaN included.
bool gleicheBits(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The product with a power of two must give exactly what ldexp gives, also where the result leaves the
// normal numbers (rounded into the subnormals, overflowing) and where the power itself is none.
TEST(MassstabTest, MalZweiHochGibtDenWertVonLdexp) {
    const std::vector<double> werte{0.0, -0.0, 1.0, -1.5, 3.0, 0.1, 1.0 + 0x1p-52, 1e300, -1e-300, grosst, -grosst,
                                    kleinstNormal, kleinst, 3 * kleinst, inf, -inf,
                                    std::numeric_limits<double>::quiet_NaN()};
    const std::vector<int> exponenten{0, 1, -1, 52, -52, 1000, -1000, 1022, -1022, 1023, -1023, 1024, -1024,
                                      1074, -1074, 1075, -1075, 2000, -2000};
    for (double x : werte)
        for (int e : exponenten)
            EXPECT_TRUE(gleicheBits(malZweiHoch(x, e), std::ldexp(x, e))) << x << " * 2^" << e;
}

// The exponent read from the bits agrees with ilogb for normal numbers, and the subnormals still get theirs.
TEST(MassstabTest, MassstabIstDerExponentDesGroesstenBetrags) {
    // Up to three sizes; a zero does not change the largest.
    struct Fall {
        std::array<double, 3> groessen;
        int e;
    };
    const std::vector<Fall> faelle{
        {{1.0}, 0},
        {{1.999, -0.5}, 0},
        {{-2.0, 1.0}, 1},
        {{3.0, -100.0}, 6},
        {{0.75}, -1},
        {{grosst, 1.0}, 1023},
        {{kleinstNormal}, -1022},
        {{kleinst}, -1074},
        {{inf, 5.0, std::numeric_limits<double>::quiet_NaN()}, 2},
        {{0.0, -0.0}, 0},
        {{inf}, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(massstab({f.groessen[0], f.groessen[1], f.groessen[2]}), f.e) << f.groessen[0];
    }
}

}  // namespace
}  // namespace zw
