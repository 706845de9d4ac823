/*
 * Checks how the visible box xmin to xmax and ymin to ymax is turned into picture positions,
 * clipped lines and rays, label places and grid points. The box and the display switches are
 * shared state that the functions read when called, so the tests change them directly and call
 * again. Grid points are kept in gitternetz and change only when aktualisiereGitternetz runs.
 */
#include <cmath>
#include <limits>

#include "generators/spur.h"
#include "describe/ansicht.h"
#include "store/state.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

class AnsichtTest : public ZwTest {
protected:
    // This member hides the free helper of the same name inside the tests, so points made here are
    // stored with ohneAttribut.
    static void punkt(const std::string& n, double x, double y) {
        lege(Punkt(n, x, y), ohneAttribut);
    }
    // The presence check must come first, since reading an empty optional is undefined. The two
    // ends are compared in order, so a swapped pair fails.
    static void erwarte(const std::optional<std::pair<Vektor, Vektor>>& ist, Vektor p, Vektor q) {
        ASSERT_TRUE(ist.has_value());
        EXPECT_NEAR(ist->first.x1, p.x1, 1e-12);
        EXPECT_NEAR(ist->first.x2, p.x2, 1e-12);
        EXPECT_NEAR(ist->second.x1, q.x1, 1e-12);
        EXPECT_NEAR(ist->second.x2, q.x2, 1e-12);
    }
};

TEST_F(AnsichtTest, StartwerteUndReset) {
    EXPECT_EQ(xmin, -4);
    EXPECT_EQ(ymax, 4);
    EXPECT_EQ(fontsize, 14);
    EXPECT_TRUE(achsenkreuzSichtbar);
    EXPECT_FALSE(gitterpunkteSichtbar);
    EXPECT_TRUE(spurpunkteSichtbar);
    EXPECT_TRUE(spurpunktVektoren.empty());
    EXPECT_TRUE(gitternetz.empty());
    // Plain values and filled lists are both changed, so that the reset has to restore the first
    // and empty the second.
    xmin = 7;
    fontsize = 30;
    spurpunktVektoren.push_back({1, 1});
    gitternetz.emplace_back(1, 2);
    resetAll();
    EXPECT_EQ(xmin, -4);
    EXPECT_EQ(fontsize, 14);
    EXPECT_TRUE(spurpunktVektoren.empty());
    EXPECT_TRUE(gitternetz.empty());
}

TEST_F(AnsichtTest, WeltAufBildUndZurueck) {
    struct Fall { double x, y, bx, by; };
    // The box of 8 units covers 740 pixels, with a margin of 30 on each side of an 800 pixel
    // picture. For x = 1 this gives 30 + 5 * 92.5 = 492.5. Points outside the box are not clipped:
    // x = -5 gives -62.5.
    for (Fall f : {Fall{-4, -4, 30, 30}, Fall{4, 4, 770, 770}, Fall{0, 0, 400, 400}, Fall{1, -2, 492.5, 215},
                   Fall{-5, 0, -62.5, 400}}) {
        EXPECT_EQ(bildPunkt(f.x, f.y, xmin, xmax, ymin, ymax), (BildPos{f.bx, f.by})) << f.x << "," << f.y;
        // The window library's y grows downwards.
        EXPECT_EQ(bildPunktOben(f.x, f.y), (BildPos{f.bx, 800 - f.by}));
        EXPECT_DOUBLE_EQ(originalXw(f.bx), f.x);
        EXPECT_DOUBLE_EQ(originalYw(f.by), f.y);
    }
    EXPECT_DOUBLE_EQ(ansichtMassstab(), 92.5);
    // Another box: 0 .. 2 on both axes.
    EXPECT_EQ(bildPunkt(1, 2, 0, 2, 0, 2), (BildPos{400, 770}));
}

TEST_F(AnsichtTest, AuslesungenRunden) {
    struct Fall { double xw; std::string text; };
    // Pixel 0 lies in the margin, 30 / 92.5 = 0.324 units left of -4, hence -4.32. Pixel 399.99 is
    // just left of zero, and the rounded text keeps the minus sign.
    for (Fall f : {Fall{400, "0.00"}, Fall{770, "4.00"}, Fall{0, "-4.32"}, Fall{399.99, "-0.00"}})
        EXPECT_EQ(originalX(f.xw), f.text);
    EXPECT_EQ(originalY(30), "-4.00");
    EXPECT_EQ(originalXw(400), 0.0);

    // The number of decimals is read at the time of the call; with 0 the text has no decimal point
    // either.
    dezimalen = 0;
    EXPECT_EQ(originalY(400), "0");
}

TEST_F(AnsichtTest, GeradeImRahmen) {
    struct Fall { double a, b, c; Vektor p, q; };
    // The ends come back from left to right, or from bottom to top for a vertical line. For y = x
    // + 6 the left edge is met at y = 2 and the top at x = -2. A slanted line that misses the box
    // still has a result, with both ends equal: y = x + 100 reaches y = 4 at x = -96. Vertical and
    // horizontal lines outside the box keep their full length.
    for (Fall f : {
             Fall{1, 0, 1, {1, -4}, {1, 4}},          // vertical
             Fall{0, 1, 2, {-4, 2}, {4, 2}},          // horizontal
             Fall{-1, 1, 0, {-4, -4}, {4, 4}},        // diagonal through the corners
             Fall{-1, 1, 100, {-96, 4}, {-96, 4}},    // misses the box above: no length
             Fall{-1, 1, 6, {-4, 2}, {-2, 4}},        // leaves through the top
             Fall{1, 1, -6, {-4, -2}, {-2, -4}},      // leaves through the bottom
             Fall{1, 1, 6, {2, 4}, {4, 2}},           // enters through the top
             Fall{-1, 1, -6, {2, -4}, {4, -2}},       // enters through the bottom
             Fall{2, 0, 20, {10, -4}, {10, 4}},       // vertical, outside the box
             Fall{0, 2, -20, {-4, -10}, {4, -10}},    // horizontal, below the box
             Fall{-1, 1, -100, {96, -4}, {96, -4}},   // misses the box below: no length
             Fall{4, 1, 0, {-1, 4}, {1, -4}},         // steep, falling: from the top to the bottom
             Fall{-4, 1, 0, {-1, -4}, {1, 4}},        // steep, rising: from the bottom to the top
         })
        erwarte(rahmenPunkte(Gerade("g", f.a, f.b, f.c)), f.p, f.q);

    // The same line now ends at the corners of the new box, so the limits must be read afresh on
    // each call.
    xmin = 0, xmax = 2, ymin = 0, ymax = 2;
    erwarte(rahmenPunkte(Gerade("g", -1, 1, 0)), {0, 0}, {2, 2});
}

// An empty result is kept for coefficients that describe no drawable line: a and b both zero, or a
// value that is infinite or not a number. Callers must tell this apart from a line beside the box,
// which yields a piece without length.
TEST_F(AnsichtTest, GeradeOhnePunkteHatKeinStueck) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(rahmenPunkte(Gerade("g", 0, 0, 1)).has_value());
    EXPECT_FALSE(rahmenPunkte(Gerade("g", 0, 0, 0)).has_value());
    EXPECT_FALSE(rahmenPunkte(Gerade("g", inf, 1, 0)).has_value());
    EXPECT_FALSE(rahmenPunkte(Gerade("g", 1, 1, std::nan(""))).has_value());
}

TEST_F(AnsichtTest, StrahlImRahmenInJederRichtung) {
    // The second vector is another point on the ray and not a direction: from (1, 0) through (1,
    // 1) the ray goes straight up. The results p and q are ordered from left to right or bottom to
    // top, so the start of a ray going left is the second end. A ray leading away from the box
    // yields its start twice.
    struct Fall { Vektor a, d, p, q; };
    for (Fall f : {
             Fall{{0, 0}, {1, 0}, {0, 0}, {4, 0}},        // to the right
             Fall{{0, 0}, {-1, 0}, {-4, 0}, {0, 0}},      // to the left
             Fall{{1, 0}, {1, 1}, {1, 0}, {1, 4}},        // up
             Fall{{1, 0}, {1, -3}, {1, -4}, {1, 0}},      // down
             Fall{{0, 0}, {1, 1}, {0, 0}, {4, 4}},        // up and right
             Fall{{0, 0}, {-1, -1}, {-4, -4}, {0, 0}},    // down and left
             Fall{{0, 0}, {-1, 1}, {-4, 4}, {0, 0}},      // up and left
             Fall{{0, 0}, {1, -1}, {0, 0}, {4, -4}},      // down and right
             Fall{{-10, -10}, {-9, -9}, {-4, -4}, {4, 4}},  // from outside, diagonally through the box
             Fall{{2, 2}, {2, 2.5}, {2, 2}, {2, 4}},      // vertical through points with equal x
             Fall{{-10, 0}, {-9, 0}, {-4, 0}, {4, 0}},    // from outside through the box
             Fall{{10, 0}, {11, 0}, {10, 0}, {10, 0}},    // away from the box
             Fall{{0, 10}, {0, 11}, {0, 10}, {0, 10}},    // away from the box, upwards
         })
        erwarte(rahmenPunkteStrahl(f.a, f.d), f.p, f.q);
}

TEST_F(AnsichtTest, StrahlOhneRichtungOderPunkteHatKeinStueck) {
    EXPECT_FALSE(rahmenPunkteStrahl(Vektor{1, 1}, Vektor{1, 1}).has_value());
    punkt("A", 0, 0);
    punkt("B", 0, 0);
    punkt("C", 2, 0);
    // A and B differ in name but share a position, so the ray has no direction. The next check
    // covers an end point that is not stored.
    EXPECT_FALSE(rahmenPunkteStrahl(Strahl("s", "A", "B")).has_value());
    EXPECT_FALSE(rahmenPunkteStrahl(Strahl("s", "A", "fehlt")).has_value());
    erwarte(rahmenPunkteStrahl(Strahl("s", "A", "C")), {0, 0}, {4, 0});
}

TEST_F(AnsichtTest, Beschriftungsstellen) {
    punkt("A", 0, 0);
    punkt("B", 2, 2);
    punkt("M", 1, 1);
    lege(Gerade("g", 1, 0, 1), ohneAttribut);
    lege(Gerade("leer", 0, 0, 1), ohneAttribut);
    lege(Strecke("s", "A", "B"), ohneAttribut);
    lege(Strahl("r", "A", "B"), ohneAttribut);
    // Only the quarter from 0 to 90 degrees is drawn, so the label belongs at its middle, 45
    // degrees: 1 + 2 * cos 45° = 1 + √2 on both axes.
    Kreis viertel("k", "M", 2);
    viertel.startWinkel = 0;
    viertel.endWinkel = 90;
    lege(viertel, ohneAttribut);
    lege(Kreis("v", "M", 2), ohneAttribut);
    lege(Polygon("p", {"A", "B", "M", "A"}), ohneAttribut);

    auto nahe = [](std::pair<double, double> ist, double x, double y) {
        EXPECT_NEAR(ist.first, x, 1e-9);
        EXPECT_NEAR(ist.second, y, 1e-9);
    };
    nahe(bezStelle("g"), 1, 4);
    nahe(bezStelle("s"), 1, 1);
    // The label sits midway between A and B. The middle of the visible piece, which runs on to (4,
    // 4), would be (2, 2).
    nahe(bezStelle("r"), 1, 1);
    nahe(bezStelle("k"), 1 + std::sqrt(2.0), 1 + std::sqrt(2.0));
    // For a full circle the middle of 0 to 360 is 180 degrees, the leftmost point: 1 - 2 = -1.
    nahe(bezStelle("v"), -1, 1);
    nahe(bezStelle("A"), 0, 0);
    nahe(bezStelle("p"), 0, 0);
    // An unknown name, like a line without points, falls back to the origin instead of failing.
    nahe(bezStelle("unbekannt"), 0, 0);
    nahe(bezStelle("leer"), 0, 0);
}

TEST_F(AnsichtTest, BeschriftungsstelleMitVersatz) {
    // Without display attributes the given default offset holds.
    EXPECT_EQ(beschriftungsStelle("A", 0, 0, 2, 2), (BildPos{402, 402}));
    // Offsets are added in pixels after the conversion: 492.5 + 2 and 770 + 4.
    EXPECT_EQ(beschriftungsStelle("g", 1, 4, 2, 4), (BildPos{494.5, 774}));
    // With them their offset, which the nudge buttons change.
    attrListe["A"] = Attribut(2, 4, 1, farbe::schwarz);
    EXPECT_EQ(beschriftungsStelle("A", 0, 0, 2, 2), (BildPos{402, 404}));
    attrListe["A"].yVersatz += 2;
    EXPECT_EQ(beschriftungsStelle("A", 0, 0, 2, 2), (BildPos{402, 406}));
    // The corner (-4, -4) lies at pixel 30, so an offset of -30 puts the label at 0; y uses the
    // raised offset, 30 + 6 = 36.
    attrListe["A"].xVersatz = -30;
    EXPECT_EQ(beschriftungsStelle("A", -4, -4, 2, 2), (BildPos{0, 36}));
}

TEST_F(AnsichtTest, GitterNurWennSichtbarSpaltenweise) {
    aktualisiereGitternetz();
    EXPECT_TRUE(gitternetz.empty());

    gitterpunkteSichtbar = true;
    aktualisiereGitternetz();
    // Nine whole numbers from -4 to 4 on each axis give 81 points. The y value runs fastest, so
    // index 9 starts the next column.
    ASSERT_EQ(gitternetz.size(), 81u);
    EXPECT_EQ(gitternetz[0], std::make_pair(-4.0, -4.0));
    EXPECT_EQ(gitternetz[1], std::make_pair(-4.0, -3.0));
    EXPECT_EQ(gitternetz[9], std::make_pair(-3.0, -4.0));
    EXPECT_EQ(gitternetz.back(), std::make_pair(4.0, 4.0));

    struct Fall { double lo, hi; std::size_t anzahl; };
    // Limits are cut towards zero: -4.7 becomes -4, and -0.5 to 0.5 leaves the single point 0.
    // Rounding down would give -1 and 0, hence four points. The range -100 to 100 is still filled.
    for (Fall f : {Fall{-4.7, 4.7, 81}, Fall{0.5, 1.5, 4}, Fall{-0.5, 0.5, 1}, Fall{-100, 100, 201 * 201}}) {
        xmin = ymin = f.lo;
        xmax = ymax = f.hi;
        aktualisiereGitternetz();
        EXPECT_EQ(gitternetz.size(), f.anzahl) << f.lo;
    }
    xmin = ymin = 0.5;
    xmax = ymax = 1.5;
    aktualisiereGitternetz();
    EXPECT_EQ(gitternetz, (std::vector<std::pair<double, double>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST_F(AnsichtTest, GitterBleibtBeiRiesigemOderKaputtemRahmenLeer) {
    gitterpunkteSichtbar = true;
    struct Fall { double lo, hi; };
    for (Fall f : {Fall{-101, 101}, Fall{-1e300, 1e300}, Fall{3, 3}, Fall{std::nan(""), 1}}) {
        xmin = ymin = f.lo;
        xmax = ymax = f.hi;
        // Old entries are put in first, so an empty list proves that a rejected box also clears
        // the former grid.
        gitternetz.assign(3, {9, 9});
        aktualisiereGitternetz();
        EXPECT_TRUE(gitternetz.empty()) << f.lo << " .. " << f.hi;
    }
}

}  // namespace
