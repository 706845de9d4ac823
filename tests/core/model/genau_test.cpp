#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/genau.h"
#include "model/zahltext.h"

namespace zw {
namespace {

// Powers of ten far beyond the table of exact ones: a value that becomes 0 or leaves the finite numbers
// on the way stays so, whatever is left of the exponent, and a finite one lands where a double would
// (the table of exact powers must not be read past its end).
TEST(Zehnerpotenz, WeitJenseitsDerTabelle) {
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        double wert;
        long long exponent;
        double soll;
    };
    const Fall faelle[] = {
        {0, 400, 0},           {0, -400, 0},          {0, 23, 0},         {1, 400, unendlich}, {-1, 401, -unendlich},
        {1, -400, 0},          {1, -23, 1e-23},       {1, 23, 1e23},      {1, 45, 1e45},       {3, -330, 0},
        {unendlich, -45, unendlich}, {5, 307, 5e307}, {1, 1000000, unendlich}, {1, -1000000, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wert) + "e" + std::to_string(f.exponent));
        const double ist = grob(zehnerpotenzMal(Genau(f.wert), f.exponent));
        if (std::isinf(f.soll)) {
            // Past the largest double the double-double product holds no number: the callers refuse it.
            EXPECT_FALSE(std::isfinite(ist));
        } else if (f.soll == 0) {
            EXPECT_EQ(ist, 0);
        } else {
            EXPECT_NEAR(ist, f.soll, std::fabs(f.soll) * 1e-15);
        }
    }
}

// A number written in full for a formula or a program line reads back as the same double, down among the
// subnormal numbers, where the steps in double-double lose the digits the double needs, and up to the
// largest, whose text ends in ".0".
TEST(Zehnerpotenz, EinVollAusgeschriebenerTextLiestSichAlsSeineZahl) {
    for (const double v : {6.736471794057243e-308, 2.2250738585072014e-308, 4.9406564584124654e-324, 1.5e-310,
                           1e-300, 3.0000000000000004e-293, 0.1, 123456.789, 2.0921955611466425e307,
                           1.7976931348623157e308}) {
        SCOPED_TRACE(v);
        const std::optional<Genau> g = genauAusDezimal(auswertbarerText(v));
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(grob(*g), v);
    }
    // Digits after the point of a number near the largest read as the double nearest it; beyond the largest
    // a text is no number.
    const std::optional<Genau> gross = genauAusDezimal("17976931348623157" + std::string(292, '0') + ".25");
    ASSERT_TRUE(gross.has_value());
    EXPECT_EQ(grob(*gross), 1.7976931348623157e308);
    EXPECT_FALSE(genauAusDezimal("2" + std::string(308, '0') + ".5").has_value());
    // Below half the smallest number a text is 0.
    const std::optional<Genau> null = genauAusDezimal("0." + std::string(330, '0') + "1");
    ASSERT_TRUE(null.has_value());
    EXPECT_EQ(grob(*null), 0);
}

}  // namespace
}  // namespace zw
