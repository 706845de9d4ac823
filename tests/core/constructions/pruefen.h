#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zirkelwerk.h"

// Checks of constructed objects by name, with the name in every failure line.
namespace zw::test {

inline constexpr double genau = 1e-9;

inline void erwartePunkt(const std::string& n, double x, double y, double tol = genau) {
    ASSERT_TRUE(istPunkt(n)) << n << " ist kein Punkt";
    EXPECT_NEAR(punktListe.at(n).x, x, tol) << n;
    EXPECT_NEAR(punktListe.at(n).y, y, tol) << n;
}

// The stored coefficients themselves, not only the same line.
inline void erwarteGerade(const std::string& n, double a, double b, double c, double tol = genau) {
    ASSERT_TRUE(istGerade(n)) << n << " ist keine Gerade";
    const Gerade& g = geradenListe.at(n);
    EXPECT_NEAR(g.a, a, tol) << n;
    EXPECT_NEAR(g.b, b, tol) << n;
    EXPECT_NEAR(g.c, c, tol) << n;
}

inline void erwarteKreis(const std::string& n, const std::string& zentrum, double r, int start = 0, int ende = 360) {
    ASSERT_TRUE(istKreis(n)) << n << " ist kein Kreis";
    const Kreis& k = kreisListe.at(n);
    EXPECT_EQ(k.zentrum, zentrum) << n;
    EXPECT_NEAR(k.radius, r, genau) << n;
    EXPECT_EQ(k.startWinkel, start) << n;
    EXPECT_EQ(k.endWinkel, ende) << n;
}

// The number of registered names of all kinds: unchanged means nothing was created or left behind.
inline std::size_t objektZahl() { return index.size(); }

}  // namespace zw::test
