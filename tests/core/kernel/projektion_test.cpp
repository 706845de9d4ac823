#include <gtest/gtest.h>

#include <cmath>

#include "figuren.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class Projektion : public ZwTest {};

// Within 1e-12 of the unit of the figure's size.
void erwarte(Vektor v, double x, double y, const std::string& fall, double einheit = 1) {
    EXPECT_NEAR(v.x1, x, 1e-12 * einheit) << fall;
    EXPECT_NEAR(v.x2, y, 1e-12 * einheit) << fall;
}

TEST_F(Projektion, LotAufGerade) {
    erwarte(lotFusspunktVektorG(3, 4, Gerade("", 0, 1, 1)), 3, 1, "waagrecht");
    erwarte(lotFusspunktVektorG(3, 4, Gerade("", 1, 0, 2)), 2, 4, "senkrecht");
    erwarte(lotFusspunktVektor(Punkt("P", 2, 0), Gerade("", 1, -1, 0)), 1, 1, "schraeg");
    // a point of the line is its own foot
    erwarte(lotFusspunktVektorG(1, 1, Gerade("", 1, 1, 2)), 1, 1, "auf der Geraden");
}

TEST_F(Projektion, AufKreis) {
    kreis("k", 0, 0, 2);
    const Kreis& k = kreisListe.at("k");
    // Within a tenth of the radius 2 from the centre the foot is the top point.
    erwarte(lotFusspunktVektorK(0.15, 0, k), 0, 2, "nahe der Mitte");
    erwarte(lotFusspunktVektorK(0.25, 0, k), 2, 0, "ausserhalb der Mitte");
    erwarte(lotFusspunktVektorK(0, 0, k), 0, 2, "Mittelpunkt");
    erwarte(lotFusspunktVektorK(-3, -4, k), -1.2, -1.6, "von aussen");
    kreis("klein", 0, 0, 0.001);
    erwarte(lotFusspunktVektorK(0.0005, 0, kreisListe.at("klein")), 0.001, 0, "kleiner Kreis");
}

TEST_F(Projektion, AufStreckeUndStrahl) {
    strecke("s", 0, 0, 2, 0);
    const Strecke& s = streckenListe.at("s");
    erwarte(lotFusspunktVektorStrecke(5, 1, s), 1, 0, "Lot ausserhalb: Mitte");
    erwarte(lotFusspunktVektorStrecke(1.5, 3, s), 1.5, 0, "Lot innerhalb");
    erwarte(lotFusspunktVektorStrecke(2, 3, s), 2, 0, "Lot im Endpunkt");
    strecke("n", 1, 1, 1, 1);
    erwarte(lotFusspunktVektorStrecke(5, 5, streckenListe.at("n")), 1, 1, "ausgeartet: Mitte");

    strahl("r", 0, 0, 3, 0);
    const Strahl& r = strahlListe.at("r");
    erwarte(lotFusspunktVektorStrahl(-4, 2, r), 1, 0, "hinter dem Anfang");
    erwarte(lotFusspunktVektorStrahl(0, 5, r), 1, 0, "Lot im Anfang");
    erwarte(lotFusspunktVektorStrahl(2, 5, r), 2, 0, "vor dem Anfang");
    strahl("q", 1, 1, 1, 1);
    erwarte(lotFusspunktVektorStrahl(4, 4, strahlListe.at("q")), 1, 1, "ausgearteter Strahl: Anfang");
}

TEST_F(Projektion, AufDreieckUndPolygon) {
    dreieck("d", {{0, 0}, {4, 0}, {0, 4}});
    const Dreieck& d = dreieckListe.at("d");
    erwarte(lotFusspunktVektorDreieck(2, -1, d), 2, 0, "erste Seite");
    erwarte(lotFusspunktVektorDreieck(3, 3, d), 2, 2, "zweite Seite");
    // (1, 1) lies 1 from side AB and from side CA: the third side wins over the first
    erwarte(lotFusspunktVektorDreieck(1, 1, d), 0, 1, "gleich nah an erster und dritter");
    // (2, 2) lies on the second side, nearer than any other
    erwarte(lotFusspunktVektorDreieck(2, 2, d), 2, 2, "auf der zweiten");

    polygon("p", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const Polygon& p = polygonListe.at("p");
    erwarte(lotFusspunktVektorPolygon(3, 2, p), 4, 2, "naechste Seite");
    // the centre is equally near to every side: the earliest side wins
    erwarte(lotFusspunktVektorPolygon(2, 2, p), 2, 0, "Gleichstand");
    punkt("X", 1, 1);
    einpolygonen(Polygon("z", {"X", "X", "p1"}));
    erwarte(lotFusspunktVektorPolygon(3, 1, polygonListe.at("z")), 2.8, 0.4, "Seite aus gleichen Punkten übersprungen");
}

// The snaps onto a segment, a ray and a polygon, scaled by s, are the snaps of the figure at size 1 scaled
// by s: whether a foot lies between the ends and which side lies nearest are read from products of
// differences, which vanish at 1e-162 and overflow at 1e155.
TEST_F(Projektion, AufStreckeStrahlUndPolygonInJederGroesse) {
    struct Fall { const char* was; Vektor p, ort; };
    for (const double s : {1.0, 1e-3, 1e12, 1e-162, 1e-200, 1e-300, 1e160, 1e200, 1e300}) {
        SCOPED_TRACE("Größe " + kurzText(s));
        plattform = frischerZustand();
        strecke("s", 0, 0, 2 * s, 0);
        strahl("r", 0, 0, 3 * s, 0);
        polygon("p", {{0, 0}, {4 * s, 0}, {4 * s, 4 * s}, {0, 4 * s}});
        const Fall strecke[] = {{"außerhalb: Mitte", {5, 1}, {1, 0}}, {"innerhalb", {1.5, 3}, {1.5, 0}},
                                {"im Endpunkt", {2, 3}, {2, 0}},      {"vor dem Anfang", {-0.5, 1}, {1, 0}}};
        for (const Fall& f : strecke)
            erwarte(lotFusspunktVektorStrecke(s * f.p.x1, s * f.p.x2, streckenListe.at("s")), s * f.ort.x1, s * f.ort.x2,
                    std::string("Strecke ") + f.was, s);
        // The ray's other answer is one unit along it from the start, at every size.
        erwarte(lotFusspunktVektorStrahl(-4 * s, 2 * s, strahlListe.at("r")), 1, 0, "Strahl: hinter dem Anfang");
        erwarte(lotFusspunktVektorStrahl(2 * s, 5 * s, strahlListe.at("r")), 2 * s, 0, "Strahl: vor dem Anfang", s);
        const Fall vieleck[] = {{"rechte Seite", {3, 2}, {4, 2}}, {"obere Seite", {1, 3.5}, {1, 4}},
                                {"linke Seite", {0.5, 3}, {0, 3}}, {"Gleichstand", {2, 2}, {2, 0}}};
        for (const Fall& f : vieleck)
            erwarte(lotFusspunktVektorPolygon(s * f.p.x1, s * f.p.x2, polygonListe.at("p")), s * f.ort.x1, s * f.ort.x2,
                    std::string("Polygon ") + f.was, s);
    }
}

TEST_F(Projektion, FasskreisMittelpunkt) {
    Punkt a("A", 0, 0), b("B", 2, 0);
    erwarte(fasskreisMittelpunktVektor(a, b, 45), 1, 1, "45 Grad");
    erwarte(fasskreisMittelpunktVektor(a, b, 0), 1, 0, "Mitte");
    erwarte(fasskreisMittelpunktVektor(a, b, -45), 1, -1, "rechts");
    erwarte(fasskreisMittelpunktVektor(a, a, 30), 0, 0, "gleiche Punkte");
    EXPECT_TRUE(lok);
}

TEST_F(Projektion, FasskreisOhneEndlichenTangens) {
    Punkt a("A", 0, 0), b("B", 2, 0);
    for (double w : {90.0, -90.0, 270.0, double(NAN), double(INFINITY)}) {
        lok = true;
        message = "";
        Vektor v = fasskreisMittelpunktVektor(a, b, w);
        EXPECT_FALSE(lok) << w;
        EXPECT_EQ(message, "Zu diesem Winkel gibt es keinen Kreis über der Sehne von A nach B.") << w;
        EXPECT_EQ(v, nullvec) << w;
    }
}

TEST_F(Projektion, ExtremeWerte) {
    EXPECT_EQ(extremeWerte(), std::make_tuple(-1.0, 1.0, -1.0, 1.0));
    punkt("A", 0, 0);
    punkt("B", 4, 1);
    EXPECT_EQ(extremeWerte(), std::make_tuple(-1.0, 4.0, -2.5, 2.5));
    punkt("C", 0, 9);
    EXPECT_EQ(extremeWerte(), std::make_tuple(-3.5, 6.5, -1.0, 9.0));
}

}  // namespace
