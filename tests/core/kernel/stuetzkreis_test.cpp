#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/stuetzkreis.h"

using namespace zw;

namespace {

// The side of a position is decided exactly: a position on the circle is on it however far the figure
// lies from the origin and however small it is, and one a single unit of the last place off it is
// inside or outside.
TEST(Stuetzkreis, DieSeiteIstGenau) {
    // Whole-numbered points of x² + y² = 5525², exactly on that circle.
    const Vektor a(5525, 0), b(0, 5525), c(-5525, 0), auf(4420, 3315), auch(-3315, -4420);
    struct Fall {
        std::string was;
        double versatz, faktor;  // each coordinate v becomes faktor · v + versatz, exactly
    };
    const std::vector<Fall> faelle = {
        {"am Ursprung", 0, 1},
        {"um 1e12 verschoben", 1e12, 1},
        {"mit 2^-1000 multipliziert", 0, std::ldexp(1.0, -1000)},
        {"mit 2^400 multipliziert", 0, std::ldexp(1.0, 400)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto t = [&](const Vektor& v) { return Vektor(f.faktor * v.x1 + f.versatz, f.faktor * v.x2 + f.versatz); };
        const kern::Stuetzkreis drei(t(a), t(b), t(c));
        const kern::Stuetzkreis zwei(t(a), t(c));
        for (const kern::Stuetzkreis* k : {&drei, &zwei}) {
            kern::Seitenarbeit arbeit;
            EXPECT_EQ(k->seite(t(auf), arbeit), 0);
            EXPECT_EQ(k->seite(t(auch), arbeit), 0);
            EXPECT_EQ(k->seite(t(b), arbeit), 0);
            const Vektor p = t(auf);
            EXPECT_EQ(k->seite(Vektor(std::nextafter(p.x1, 0.0), p.x2), arbeit), -1);
            EXPECT_EQ(k->seite(Vektor(std::nextafter(p.x1, 1e300), p.x2), arbeit), 1);
            EXPECT_EQ(k->seite(t(Vektor(0, 0)), arbeit), -1);
            EXPECT_EQ(k->seite(t(Vektor(0, 5526)), arbeit), 1);
        }
    }
}

// Three positions on one line have no circle through them: the circle over the two farthest apart.
TEST(Stuetzkreis, DreiAufEinerGeradenSindDerKreisUeberDenAeussersten) {
    const kern::Stuetzkreis k(Vektor(1, 1), Vektor(3, 3), Vektor(-1, -1));
    kern::Seitenarbeit arbeit;
    EXPECT_EQ(k.stuetzen(), 2);
    EXPECT_EQ(k.seite(Vektor(3, 3), arbeit), 0);
    EXPECT_EQ(k.seite(Vektor(-1, -1), arbeit), 0);
    EXPECT_EQ(k.seite(Vektor(3, -1), arbeit), 0);
    EXPECT_EQ(k.seite(Vektor(3.5, 3), arbeit), 1);
}

}  // namespace
