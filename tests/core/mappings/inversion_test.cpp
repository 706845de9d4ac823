#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

constexpr double eps = 1e-9;

// Mirror circle k about C = (1, -1) with radius s = 2.
class Inversion : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("C", 1, -1);
        kreis("k", "C", 2);
        message.clear();
    }
    static std::pair<double, double> invers(double x, double y) {
        const double dx = x - 1, dy = y + 1, q = dx * dx + dy * dy;
        return {1 + 4 * dx / q, -1 + 4 * dy / q};
    }
    void erwarteLage(const std::string& n, double x, double y, double tol = eps) {
        ASSERT_TRUE(istPunkt(n)) << n;
        EXPECT_NEAR(punktListe.at(n).x, x, tol) << n;
        EXPECT_NEAR(punktListe.at(n).y, y, tol) << n;
    }
    // Every sample of the figure's image lies on the image circle kn.
    void erwarteAufKreis(const std::string& kn, double x, double y) {
        const Kreis& k = kreisListe.at(kn);
        const Punkt& m = punktListe.at(k.zentrum);
        auto [bx, by] = invers(x, y);
        EXPECT_NEAR(std::hypot(bx - m.x, by - m.y), k.radius, 1e-7) << kn << " (" << x << ", " << y << ")";
    }
};

TEST_F(Inversion, PointsOfSquareAndTriangle) {
    const std::vector<std::pair<double, double>> quellen{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {3, 0}, {0, 4}, {3, 3}};
    int i = 0;
    for (auto [x, y] : quellen) {
        const std::string n = "Q" + std::to_string(i++);
        punkt(n, x, y);
        const std::string b = punktAnKreisSpiegeln(n, "k", "");
        EXPECT_EQ(b, n + "*");
        auto [bx, by] = invers(x, y);
        erwarteLage(b, bx, by);
        EXPECT_EQ(message, "Der Punkt " + n + " wurde am Kreis k mit dem Ergebnis " + b + " gespiegelt.");
    }
    punkt("R", 3, -1);  // on the circle: a new point at the same place
    erwarteLage(punktAnKreisSpiegeln("R", "k", ""), 3, -1);
    // From the drawing's unit on, 4e-4 from the centre as written: 5e-4 from it is inverted, 3e-4 is not.
    punkt("N", 1.0005, -1);
    erwarteLage(punktAnKreisSpiegeln("N", "k", ""), 1 + 4 / 0.0005, -1, 1e-5);
    punkt("Z", 1.0003, -1);
    EXPECT_EQ(punktAnKreisSpiegeln("Z", "k", ""), "");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.");
    lok = true;
}

TEST_F(Inversion, LineNotThroughTheCentreBecomesACircleThroughIt) {
    punkt("O", 0, 0);
    kreis("e", "O", 2);
    gerade("g", 1, 0, 1);  // x = 1
    const std::string n = geradeAnKreisSpiegeln("g", "e", "bild");
    EXPECT_EQ(n, "bild");
    const Kreis& b = kreisListe.at("bild");
    EXPECT_NEAR(b.radius, 2, eps);
    erwarteLage(b.zentrum, 2, 0);

    gerade("h", 3, 4, 12);
    const std::string m = geradeAnKreisSpiegeln("h", "k", "");
    ASSERT_TRUE(istKreis(m));
    for (double x : {-4.0, 0.0, 4.0, 10.0}) erwarteAufKreis(m, x, (12 - 3 * x) / 4);
    // The image passes through the mirror centre.
    const Punkt& mm = punktListe.at(kreisListe.at(m).zentrum);
    EXPECT_NEAR(std::hypot(mm.x - 1, mm.y + 1), kreisListe.at(m).radius, 1e-9);
}

TEST_F(Inversion, LineThroughTheCentreIsItsOwnImage) {
    gerade("g", 1, 1, 0);  // through C
    // Within 4e-5 of the centre: from the drawing's unit on, the number as written.
    gerade("fast", 1, 0, 1.00003);
    const std::size_t objekte = zw::index.size();
    lok = true;
    EXPECT_EQ(geradeAnKreisSpiegeln("g", "k", ""), "g");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Beim Spiegeln am Kreis k ist die Gerade g ihr eigenes Bild.");
    EXPECT_EQ(geradeAnKreisSpiegeln("fast", "k", ""), "fast");
    EXPECT_EQ(zw::index.size(), objekte);
    gerade("weiter", 1, 0, 1.00005);
    EXPECT_TRUE(istKreis(geradeAnKreisSpiegeln("weiter", "k", "")));
}

TEST_F(Inversion, CircleThroughAroundAndConcentric) {
    punkt("O", 0, 0);
    kreis("e", "O", 2);
    // Through the centre: the line x = 2, and no sample point left behind.
    kreis("durch", 1, 0, 1);
    const std::size_t punkte = punktListe.size();
    const std::string l = kreisAnKreisSpiegeln("durch", "e", "");
    ASSERT_TRUE(istGerade(l));
    const Gerade& g = geradenListe.at(l);
    EXPECT_NEAR(g.a * 2 + g.b * 7 - g.c, 0, eps);
    EXPECT_NEAR(g.a * 2 + g.b * -3 - g.c, 0, eps);
    EXPECT_EQ(punktListe.size(), punkte);
    EXPECT_EQ(message, "Der Kreis durch wurde mit der Bildgeraden  " + l + " am Kreis e gespiegelt.");

    // Concentric circles of any radius: radius s²/r.
    for (double r : {1.0, 0.01, 0.0001, 7.0}) {
        kreis("c", "O", r);
        const std::string k = kreisAnKreisSpiegeln("c", "e", "");
        ASSERT_TRUE(istKreis(k)) << r << ": " << message;
        EXPECT_NEAR(kreisListe.at(k).radius, 4 / r, 4 / r * 1e-12) << r;
        erwarteLage(kreisListe.at(k).zentrum, 0, 0);
        EXPECT_EQ(message, "Der Kreis c wurde mit dem Bildkreis " + k + " am Kreis e gespiegelt.");
    }

    // Around the centre and off it: every image sample lies on the image circle.
    kreis("um", 2, 0, 3);
    kreis("weg", 5, 5, 1);
    for (const char* n : {"um", "weg"}) {
        const Kreis q = kreisListe.at(n);
        const Punkt& m = punktListe.at(q.zentrum);
        const std::string k = kreisAnKreisSpiegeln(n, "k", "");
        ASSERT_TRUE(istKreis(k)) << n;
        for (double w = 0; w < 6; w += 0.7) erwarteAufKreis(k, m.x + q.radius * std::cos(w), m.y + q.radius * std::sin(w));
    }
    // A circle inverted in itself keeps centre and radius.
    const std::string selbst = kreisAnKreisSpiegeln("k", "k", "");
    EXPECT_NEAR(kreisListe.at(selbst).radius, 2, eps);
    erwarteLage(kreisListe.at(selbst).zentrum, 1, -1);
}

// A circle through the mirror centre by construction (about N through C) becomes the line perpendicular
// to the line of centres, r² / (2s) from the mirror centre, at every size: the line's normal and its
// distance are right within a few units of rounding of the figure's size, and nothing non-finite
// reaches the store.
TEST_F(Inversion, ACircleThroughTheCentreBecomesTheRightLineAtEverySize) {
    for (double L : {1e-3, 1.0, 1e8, 1e15, 3e15, 1e16, 3e16, 1e20, 1e100, 1e300}) {
        SCOPED_TRACE(L);
        plattform = zw::test::frischerZustand();
        // Mirror circle about C with radius 1.3 L; the circle about N = C + L·(-0.6, 0.8) through C. Its
        // image is perpendicular to (-0.6, 0.8), so it rises with slope 0.75.
        const double cx = 0.25 * L, cy = -0.5 * L;
        punkt("C", cx, cy);
        kreis("k", "C", 1.3 * L);
        punkt("N", cx - 0.6 * L, cy + 0.8 * L);
        einkreisen(Kreis("c", "N", (punktListe.at("C").ort() - punktListe.at("N").ort()).norm()));
        lok = true;
        const std::string n = kreisAnKreisSpiegeln("c", "k", "");
        ASSERT_TRUE(lok) << message;
        ASSERT_TRUE(istGerade(n)) << message;
        const Gerade& g = geradenListe.at(n);
        ASSERT_TRUE(std::isfinite(g.a) && std::isfinite(g.b) && std::isfinite(g.c));
        const double laenge = std::hypot(g.a, g.b);
        const double richtung = g.a * -0.6 + g.b * 0.8 < 0 ? -1 : 1;
        EXPECT_NEAR(richtung * g.a / laenge, -0.6, 1e-15);
        EXPECT_NEAR(richtung * g.b / laenge, 0.8, 1e-15);
        // The distance from C along the normal, in units of L: 1.3² / 2.
        const double abstand = richtung * (g.c / laenge - (g.a / laenge) * cx - (g.b / laenge) * cy) / L;
        EXPECT_NEAR(abstand, 1.3 * 1.3 / 2, 1e-14);
        EXPECT_EQ(punktListe.size(), 2u);
    }
}

// Whether a circle passes through the mirror centre is judged by the circle's own size below the
// drawing's unit and by the number as written from it on: a circle of radius 1e-3 that misses the centre
// by a fifth of its radius inverts to a circle, one of radius 1000 that misses it by 1e-4 to a line, and
// one that misses it by 1e-3 (a millionth of its radius) to a circle.
TEST_F(Inversion, ThroughTheCentreIsJudgedByTheCirclesOwnSize) {
    punkt("O", 0, 0);
    kreis("klein", "O", 1e-3);
    kreis("c", 1.2e-3, 0, 1e-3);
    const std::string k = kreisAnKreisSpiegeln("c", "klein", "");
    ASSERT_TRUE(istKreis(k)) << message;
    const double a1 = 1e-6 / 2.2e-3, a2 = 1e-6 / 0.2e-3;
    EXPECT_NEAR(kreisListe.at(k).radius, (a2 - a1) / 2, 1e-15);
    erwarteLage(kreisListe.at(k).zentrum, (a1 + a2) / 2, 0, 1e-15);

    kreis("gross", "O", 1000);
    kreis("d", 1000.0001, 0, 1000);
    const std::string g = kreisAnKreisSpiegeln("d", "gross", "");
    ASSERT_TRUE(istGerade(g)) << message;
    EXPECT_NEAR(geradenListe.at(g).c / geradenListe.at(g).a, 500, 1e-2);
    kreis("e", 1000.001, 0, 1000);
    const std::string h = kreisAnKreisSpiegeln("e", "gross", "");
    ASSERT_TRUE(istKreis(h)) << message;
    // The ends of the diameter on the line of centres: 1e6 / (d + 1000) and 1e6 / (d − 1000) from O, d
    // the centre's distance as typed.
    const long double d = 1000.001;
    const long double b1 = 1e6L / (d + 1000), b2 = 1e6L / (d - 1000);
    EXPECT_NEAR(kreisListe.at(h).radius, static_cast<double>((b2 - b1) / 2), 1e-6);
}

TEST_F(Inversion, ImageCentresAreNamedAfterTheirCircleNotAfterASourcePoint) {
    // The centre of an image circle is no image of any point: the image of the source's centre Q lies
    // elsewhere and would be Q*. Line and circle images name their centre alike, after the circle.
    punkt("O", 0, 0);
    kreis("e", "O", 2);
    punkt("Q", 3, 0);
    kreis("c", "Q", 1);
    gerade("g", 1, 0, 1);  // x = 1
    gerade("h", 0, 1, 3);  // y = 3
    punkt("M_frei", 8, 8);
    struct Fall {
        std::function<std::string()> spiegeln;
        std::string kreis;
        std::string mitte;
        double x;
    };
    const std::vector<Fall> faelle = {
        // c goes to the circle over (4/4, 0) and (4/2, 0): centre 1.5, not the image 4/3 of Q.
        {[] { return kreisAnKreisSpiegeln("c", "e", "c2"); }, "c2", "M_c2", 1.5},
        {[] { return geradeAnKreisSpiegeln("g", "e", "g2"); }, "g2", "M_g2", 2},
        // A name that is taken gives way to a recommended point name.
        {[] { return kreisAnKreisSpiegeln("c", "e", "frei"); }, "frei", "", 1.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kreis);
        ASSERT_EQ(f.spiegeln(), f.kreis) << message;
        const std::string m = kreisListe.at(f.kreis).zentrum;
        if (!f.mitte.empty()) {
            EXPECT_EQ(m, f.mitte);
        }
        EXPECT_EQ(m.find('*'), std::string::npos) << m;
        EXPECT_NE(m, "Q*");
        erwarteLage(m, f.x, 0);
    }
    EXPECT_NEAR(punktListe.at("M_frei").x, 8, eps);
    EXPECT_FALSE(istPunkt("Q*"));
    // Without a wanted name the image circle gets a recommended one, and its centre that name too.
    const std::string hb = geradeAnKreisSpiegeln("h", "e", "");
    ASSERT_TRUE(istKreis(hb));
    EXPECT_EQ(kreisListe.at(hb).zentrum, "M_" + hb);
    erwarteLage("M_" + hb, 0, 2.0 / 3);
}

TEST_F(Inversion, RefusalsLeaveNothingBehind) {
    punkt("P", 1.0003, -1);
    punkt("M", 0, 0);
    gerade("g", 0, 1, 0);
    gerade("nix", 0, 0, 1);
    lege(Kreis("null", "M", 0));
    lege(Kreis("mitte", "C", 0));
    const auto vorher = zw::index;
    erwarteAbweisungen({
        {[] { punktAnKreisSpiegeln("P", "k", ""); }, "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten."},
        {[] { punktAnKreisSpiegeln("g", "k", ""); }, "Punkt g oder Kreis k ist unbekannt."},
        {[] { punktAnKreisSpiegeln("P", "weg", ""); }, "Punkt P oder Kreis weg ist unbekannt."},
        {[] { geradeAnKreisSpiegeln("P", "k", ""); }, "Gerade P oder Kreis k sind nicht bekannt"},
        {[] { geradeAnKreisSpiegeln("nix", "k", ""); }, "Die Gerade nix hat keine Richtung; es gibt kein Bild."},
        {[] { geradeAnKreisSpiegeln("g", "null", ""); }, "Der Kreis null hat keinen Radius; es gibt kein Bild."},
        {[] { kreisAnKreisSpiegeln("k", "g", ""); },
         "Spiegelung eines Kreises k am Kreis g konnte nicht durchgeführt werden."},
        {[] { kreisAnKreisSpiegeln("mitte", "k", ""); },
         "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten."},
    });
    EXPECT_EQ(zw::index, vorher);
    // A circle of radius 0 off the mirror centre inverts like its centre.
    const std::string p = kreisAnKreisSpiegeln("null", "k", "");
    ASSERT_TRUE(istKreis(p)) << message;
    EXPECT_EQ(kreisListe.at(p).radius, 0);
    erwarteLage(kreisListe.at(p).zentrum, -1, 1);
}

}  // namespace
