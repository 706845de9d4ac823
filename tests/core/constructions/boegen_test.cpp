#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Boegen : public ZwTest {
protected:
    // The point P at the given direction (degrees) and distance from Z at the origin, each coordinate
    // rounded once from the exact direction, and 0 where the exact one is: at 45° both are the same
    // number, at 180° P lies straight left of Z, and P lies at its direction exactly.
    void figur(double richtung, double r = 1) {
        punkt("Z", 0, 0);
        const long double b = static_cast<long double>(richtung) * std::acos(-1.0L) / 180;
        const auto koordinate = [r](long double v) { return std::fabs(v) < 1e-15L ? 0.0 : static_cast<double>(r * v); };
        punkt("P", koordinate(std::cos(b)), koordinate(std::sin(b)));
    }
};

TEST_F(Boegen, BogenMitEndpunkt) {
    struct Fall {
        double richtung;
        std::string winkel;
        int start, ende;
        double endRichtung;
        std::string text;
    };
    const Fall faelle[] = {
        {0, "90", 0, 90, 90, "90.0"},
        {-90, "90", -90, 0, 0, "90.0"},
        // a start straight left of the centre begins the arc at 180
        {180, "30", 180, 210, 210, "30.0"},
        // the stored angles are truncated, the end point is exact
        {45.7, "30.9", 45, 76, 76.6, "30.9"},
        // clockwise
        {90, "-30", 90, 60, 60, "-30.0"},
        {90, "2*15", 90, 120, 120, "30.0"},
    };
    for (const Fall& f : faelle) {
        resetAll();
        figur(f.richtung);
        genBogen("k", "Z", "P", f.winkel);
        EXPECT_TRUE(lok) << message;
        erwarteKreis("k", "Z", 1, f.start, f.ende);
        const double e = f.endRichtung * pi / 180;
        erwartePunkt("P2", std::cos(e), std::sin(e));
        EXPECT_EQ(message, "Der " + f.text + "-Grad-Bogen zu Kreismittelpunkt Z startend mit P wurde konstruiert.");
        EXPECT_EQ(kreisListe.at("k").vision, darstellung::vollsichtbar);
    }
}

TEST_F(Boegen, BogenNamen) {
    figur(0);
    punkt("P2", 5, 5);
    std::string frei = empfohlenerName(grafikArt::punkt);
    genBogen("k", "Z", "P", "90");
    erwartePunkt(frei, 0, 1);
    erwartePunkt("P2", 5, 5);

    // the arc takes the wished name first, the end point gives way
    resetAll();
    figur(0);
    frei = empfohlenerName(grafikArt::punkt);
    genBogen("P2", "Z", "P", "90");
    EXPECT_TRUE(istKreis("P2"));
    erwartePunkt(frei, 0, 1);
}

TEST_F(Boegen, BogenAbgewiesen) {
    figur(0);
    // On the centre within the rounding of the coordinates.
    punkt("N", 0, 0);
    gerade("g", 0, 1, 0);
    zahl("riesig", 1e300);
    const std::size_t vorher = objektZahl();
    const std::string werte = "Der Bogen zu den gegebenen Werten konnte nicht erstellt werden.";
    erwarteAbweisungen({
        {[] { genBogen("k", "Z", "g", "30"); }, werte},
        {[] { genBogen("k", "X", "P", "30"); }, werte},
        {[] { genBogen("k", "Z", "P", "dreißig"); }, "Der Winkel dreißig des Bogens lässt sich nicht als Zahl auswerten."},
        {[] { genBogen("k", "Z", "P", "1e1"); }, "Der Winkel 1e1 des Bogens lässt sich nicht als Zahl auswerten."},
        {[] { genBogen("k", "Z", "N", "30"); }, "Der Kreisbogen ist zu einem Punkt entartet."},
        {[] { genBogen("k", "Z", "Z", "30"); }, "Der Kreisbogen ist zu einem Punkt entartet."},
        {[] { genBogen("k", "Z", "P", "riesig"); },
         "Der Winkel riesig eines Bogens muss eine Zahl zwischen -1000000 und 1000000 Grad sein."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

TEST_F(Boegen, Markierbogen) {
    struct Fall {
        double richtung;
        std::string breite;
        int start, ende;
        std::string text;
    };
    const Fall faelle[] = {
        // no width given: 20 degrees
        {90, "", 80, 100, "20.0"},
        {90, "2*3", 87, 93, "6.0"},
        {45, "50", 20, 70, "50.0"},
        {180, "20", 170, 190, "20.0"},
        {-90, "30", -105, -75, "30.0"},
    };
    for (const Fall& f : faelle) {
        resetAll();
        figur(f.richtung, 2);
        genMarkierBogen("m", "Z", "P", f.breite);
        EXPECT_TRUE(lok) << message;
        erwarteKreis("m", "Z", 2, f.start, f.ende);
        EXPECT_EQ(kreisListe.at("m").vision, darstellung::unbezeichnet);
        EXPECT_EQ(message, "Der " + f.text + "-Grad-Markierbogen zu Kreismittelpunkt Z durch P wurde konstruiert.");
        // no point is made
        EXPECT_EQ(punktListe.size(), 2u);
    }
}

TEST_F(Boegen, MarkierbogenAbgewiesen) {
    figur(0);
    punkt("N", 0, 0);
    zahl("riesig", -1e7);
    const std::size_t vorher = objektZahl();
    erwarteAbweisungen({
        {[] { genMarkierBogen("m", "Z", "X", "20"); },
         "Der Markierbogen zu den gegebenen Werten konnte nicht erstellt werden."},
        {[] { genMarkierBogen("m", "Z", "N", "20"); }, "Der Markierbogen ist zu einem Punkt entartet."},
        {[] { genMarkierBogen("m", "Z", "P", "riesig"); },
         "Der Winkel riesig eines Bogens muss eine Zahl zwischen -1000000 und 1000000 Grad sein."},
        // a width that is given but has no value is no reason to draw 20 degrees
        {[] { genMarkierBogen("m", "Z", "P", "breit"); },
         "Die Breite breit des Markierbogens lässt sich nicht als Zahl auswerten."},
        {[] { genMarkierBogen("m", "Z", "P", "1e1"); }, "Die Breite 1e1 des Markierbogens lässt sich nicht als Zahl auswerten."},
        {[] { genMarkierBogen("m", "Z", "P", "1/0"); }, "Die Breite 1/0 des Markierbogens lässt sich nicht als Zahl auswerten."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

TEST_F(Boegen, Thaleskreis) {
    struct Fall {
        double vx, vy, bx, by;
        double mx, my, r;
        int start, ende;
    };
    const Fall faelle[] = {
        {0, 0, 4, 0, 2, 0, 2, 0, 180},
        {0, 0, 0, 4, 0, 2, 2, 90, 270},
        // always the half on the left of the diameter from von to bis
        {4, 0, 0, 0, 2, 0, 2, 180, 360},
        {0, 4, 0, 0, 0, 2, 2, -90, 90},
        // exactly the smallest diameter
        {0, 0, 0.001, 0, 0.0005, 0, 0.0005, 0, 180},
    };
    for (const Fall& f : faelle) {
        resetAll();
        punkt("V", f.vx, f.vy);
        punkt("B", f.bx, f.by);
        genThaleskreis("k", "V", "B");
        EXPECT_TRUE(lok) << message;
        erwartePunkt("Mk", f.mx, f.my);
        erwarteKreis("k", "Mk", f.r, f.start, f.ende);
        EXPECT_EQ(punktListe.at("Mk").vision, darstellung::unbezeichnet);
        EXPECT_EQ(kreisListe.at("k").vision, darstellung::unbezeichnet);
        EXPECT_EQ(message.substr(0, 20), "k mit Mittelpunkt Mk");
    }
}

TEST_F(Boegen, ThaleskreisAbgewiesen) {
    punkt("V", 0, 0);
    punkt("B", 0, 0);
    gerade("g", 0, 1, 0);
    const std::size_t vorher = objektZahl();
    erwarteAbweisungen({
        {[] { genThaleskreis("k", "V", "B"); }, "Der Durchmesser für den Thaleskreis darf nicht den Wert 0 haben."},
        {[] { genThaleskreis("k", "V", "V"); }, "Der Durchmesser für den Thaleskreis darf nicht den Wert 0 haben."},
        {[] { genThaleskreis("k", "g", "B"); }, "g ist kein definierter Punkt.\n"},
        {[] { genThaleskreis("k", "V", "X"); }, "X ist kein definierter Punkt.\n"},
        {[] { genThaleskreis("k", "X", "Y"); }, "Y ist kein definierter Punkt.\n"},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

}  // namespace
