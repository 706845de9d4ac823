#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kernel/stuetzkreis.h"
#include "model/zahltext.h"
#include "support/kreispunkte.h"

using namespace zw;
using zw::test::gitterKreis;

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

namespace {

// Positions on or near one circle, of one kind: circles are made of them, and positions tested against
// those circles.
struct Kreisfall {
    std::string was;
    std::vector<Vektor> orte;
};

std::vector<Kreisfall> kreisfaelle() {
    const double pi = std::acos(-1.0);
    std::vector<Kreisfall> f = {
        {"ganzzahlige Punkte eines Kreises", gitterKreis(1, 0, 0)},
        {"dieselben um 1e12 verschoben", gitterKreis(1, 1e12, 1e12)},
        {"dieselben mit 2^-600 multipliziert", gitterKreis(std::ldexp(1.0, -600), 0, 0)},
        {"dieselben mit 2^200 multipliziert", gitterKreis(std::ldexp(1.0, 200), 0, 0)},
    };
    Kreisfall einheit{"Punkte des Einheitskreises in Gleitkomma", {}}, gerade{"Punkte fast auf einer Geraden", {}},
        spanne{"ein Kreis vom Radius 1 um (2^40, 3)", {}};
    for (int i = 0; i < 120; ++i) {
        const double w = 2 * pi * i / 120;
        einheit.orte.emplace_back(std::cos(w), std::sin(w));
        gerade.orte.emplace_back(0.25 * i, 1e-13 * i * i);
        spanne.orte.emplace_back(std::ldexp(1.0, 40) + std::cos(w), 3 + std::sin(w));
    }
    f.push_back(einheit);
    f.push_back(gerade);
    f.push_back(spanne);
    return f;
}

// Circles through three and over two of a case's positions, drawn with a seed.
std::vector<kern::Stuetzkreis> kreiseAus(const std::vector<Vektor>& orte, std::mt19937_64& zufall) {
    std::uniform_int_distribution<std::size_t> welcher(0, orte.size() - 1);
    std::vector<kern::Stuetzkreis> kreise;
    for (int i = 0; i < 12; ++i) {
        const Vektor &a = orte[welcher(zufall)], &b = orte[welcher(zufall)], &c = orte[welcher(zufall)];
        if ((a.x1 == b.x1 && a.x2 == b.x2) || (a.x1 == c.x1 && a.x2 == c.x2) || (b.x1 == c.x1 && b.x2 == c.x2)) continue;
        kreise.emplace_back(a, b, c);
        kreise.emplace_back(a, b);
    }
    return kreise;
}

// The positions to test: the case's own, and each a unit of the last place off in every direction.
std::vector<Vektor> pruefOrte(const std::vector<Vektor>& orte) {
    std::vector<Vektor> p;
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    for (const Vektor& v : orte) {
        p.push_back(v);
        p.emplace_back(std::nextafter(v.x1, unendlich), v.x2);
        p.emplace_back(std::nextafter(v.x1, -unendlich), v.x2);
        p.emplace_back(v.x1, std::nextafter(v.x2, unendlich));
        p.emplace_back(v.x1, std::nextafter(v.x2, -unendlich));
    }
    return p;
}

long long stufen(const kern::Stufenzahlen& z) { return z.ganzzahlig + z.doppelwort + z.exakt; }

}  // namespace

// Circles of positions on one circle of every kind (whole numbers, far out, tiny, huge, in floating point,
// nearly on a line, of a wide span of binary places) and positions on them and a unit of the last place
// off them: every answer, whichever stage gives it, is the answer in whole numbers of as many words as
// needed.
TEST(Stuetzkreis, JedeStufeAntwortetWieDieGanzenZahlen) {
    std::mt19937_64 zufall(103);
    for (const Kreisfall& f : kreisfaelle()) {
        SCOPED_TRACE(f.was);
        const std::vector<Vektor> pruefen = pruefOrte(f.orte);
        int auf = 0;
        for (const kern::Stuetzkreis& k : kreiseAus(f.orte, zufall)) {
            kern::Seitenarbeit arbeit;
            for (const Vektor& p : pruefen) {
                const int soll = k.seiteInGanzenZahlen(p);
                ASSERT_EQ(k.seite(p, arbeit), soll) << kurzText(p.x1) << " " << kurzText(p.x2);
                ASSERT_EQ(k.draussen(p, arbeit), soll > 0);
                if (soll == 0) ++auf;
            }
        }
        EXPECT_GT(auf, 0);
    }
}

// The stages beyond the floating point run exactly for the positions its bound of rounding leaves
// undecided, and that bound decides every position off the circle by more than some 2^-40 of its size:
// positions on the circle and a unit of the last place off it go on, positions at 1 ± 2^-40 of the radius
// do not.
TEST(Stuetzkreis, DieGenauenStufenLaufenNurWoDieRundungNichtEntscheidet) {
    std::mt19937_64 zufall(104);
    for (const Kreisfall& f : kreisfaelle()) {
        SCOPED_TRACE(f.was);
        std::vector<Vektor> pruefen = pruefOrte(f.orte);
        for (const kern::Stuetzkreis& k : kreiseAus(f.orte, zufall)) {
            kern::Seitenarbeit arbeit;
            int weiter = 0;
            for (const Vektor& p : pruefen) {
                const long long vorher = stufen(kern::stufenzahlen());
                const int gerundet = k.seiteGerundet(p);
                const int seite = k.seite(p, arbeit);
                const long long stufenGelaufen = stufen(kern::stufenzahlen()) - vorher;
                if (gerundet != 0) {
                    EXPECT_EQ(stufenGelaufen, 0);
                    EXPECT_EQ(seite, gerundet);
                } else {
                    EXPECT_GT(stufenGelaufen, 0);
                    ++weiter;
                }
            }
            EXPECT_GT(weiter, 0);
        }
    }
    // Around the circle of a case, at radii 1 ± 2^-40 of it: the floating point decides.
    const kern::Stuetzkreis k(Vektor(5525, 0), Vektor(0, 5525), Vektor(-5525, 0));
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 360; ++i) {
        for (const double faktor : {1 - std::ldexp(1.0, -40), 1 + std::ldexp(1.0, -40)}) {
            const Vektor p(5525 * faktor * std::cos(i * pi / 180), 5525 * faktor * std::sin(i * pi / 180));
            EXPECT_EQ(k.seiteGerundet(p), faktor < 1 ? -1 : 1) << i;
        }
    }
}

// Circles of whole-numbered positions whose centre is a fraction of small terms (a half, a third of the
// unit) or of large ones: every position on them, asked many times so that the circle seeks its centre
// in lowest terms, and every whole-numbered position around them is answered as in whole numbers of as
// many words as needed.
TEST(Stuetzkreis, DerMittelpunktInKleinstenTermenAntwortetWieDieGanzenZahlen) {
    const double gross = std::ldexp(1.0, 40);
    struct Fall {
        const char* was;
        Vektor a, b, c;
    };
    const Fall faelle[] = {
        {"Mittelpunkt (3.5; 2.5)", {0, 0}, {7, 0}, {0, 5}},
        {"Mittelpunkt mit Dritteln", {0, 0}, {6, 3}, {1, -5}},
        {"weit draußen, Mittelpunkt ganz", {gross, gross}, {gross + 10, gross}, {gross, gross + 24}},
        {"Mittelpunkt mit großem Nenner", {0, 0}, {gross + 1, 3}, {5, gross + 7}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const kern::Stuetzkreis k(f.a, f.b, f.c);
        kern::Seitenarbeit arbeit;
        std::vector<Vektor> pruefen;
        for (int i = 0; i < 40; ++i) pruefen.insert(pruefen.end(), {f.a, f.b, f.c});
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -12; dy <= 12; ++dy) {
                pruefen.emplace_back(f.a.x1 + dx, f.a.x2 + dy);
                pruefen.emplace_back(f.b.x1 + dx, f.b.x2 + dy);
                pruefen.emplace_back(f.c.x1 + dx, f.c.x2 + dy);
            }
        const long long vorher = kern::stufenzahlen().ganzzahlig;
        for (const Vektor& p : pruefen) {
            const int soll = k.seiteInGanzenZahlen(p);
            ASSERT_EQ(k.seite(p, arbeit), soll) << kurzText(p.x1) << " " << kurzText(p.x2);
        }
        EXPECT_GE(kern::stufenzahlen().ganzzahlig - vorher, 100);
    }
}
