#include <cmath>
#include <cstdlib>
#include <string>

#include "gui/canvas/leinwand_fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class GlaettungTest : public CanvasTest {
protected:
    // A grey between ink and paper: the three channels equal, clearly darker than white and lighter
    // than black.
    static bool zwischengrau(QColor c) {
        const int v = c.red();
        return c.green() == v && c.blue() == v && v > 30 && v < 225;
    }

    // Figures of every kind, slanted and round, in several widths and colours, reaching over the
    // whole height so that every band edge cuts through some of them.
    static void gemischteSzene() {
        punkt("A", -3.3, -2.9, darstellung::vollsichtbar);
        punkt("B", 2.7, -1.1, darstellung::vollsichtbar);
        punkt("C", 0.4, 3.2, darstellung::vollsichtbar, true);
        punkt("M", -0.6, 0.35);
        punkt("R", 1.3, -3.6, darstellung::verborgen);
        gerade("g1", 1, -2, 0.3, 1, farbe::schwarz);
        gerade("g2", 3, 1, 0.5, 2, farbe::rot);
        gerade("g3", -1, 5, 1.7, 5, farbe::blau);
        gerade("g4", 1, 0.02, -2.2, 3, farbe::gruen);  // nearly upright
        kreis("k1", "M", 2.9, 0, 360, farbe::blau);
        kreis("k2", "A", 1.7, 300, 60, farbe::orange);
        kreis("k3", "C", 0.8, 45, 270, farbe::schwarz);
        attrListe["k3"].linienBreite = 4;
        lege(Strahl("r", "B", "C"));
        lege(Strecke("s", "A", "B"), Attribut(2, 4, 3, farbe::hellblau));
        lege(Dreieck("d", "A", "B", "C"), Attribut(2, 4, 1, farbe::rot));
        lege(Polygon("p", {"A", "R", "B", "M", "A"}), Attribut(2, 4, 2, farbe::gruen));
        spurpunktVektoren = {{-1.5, 1.5}, {1.5, 1.5}};
        texte["M"] = "Mitte";
    }
};

TEST_F(GlaettungTest, SchraegeLinieUndKreisHabenZwischengrau) {
    achsenkreuzSichtbar = false;
    punkt("M", 0, 0, darstellung::verborgen);
    gerade("g", 1, -2, 0, 1, farbe::schwarz);  // y = x / 2
    kreis("k", "M", 2.5, 0, 360, farbe::schwarz);
    struct Fall {
        bool glatt;
        bool grauErwartet;
    };
    for (Fall f : {Fall{true, true}, Fall{false, false}}) {
        leinwand->setzeKantenglaettung(f.glatt);
        QImage img = bild();
        int stellenMitGrau = 0, stellen = 0;
        for (double x = -3; x <= 3; x += 0.75) {
            ++stellen;
            if (zaehle(img, um(x, x / 2, 3), zwischengrau) > 0) ++stellenMitGrau;
        }
        for (double w = 0.3; w < 6.28; w += 0.7) {
            ++stellen;
            if (zaehle(img, um(2.5 * std::cos(w), 2.5 * std::sin(w), 3), zwischengrau) > 0) ++stellenMitGrau;
        }
        if (f.grauErwartet) {
            EXPECT_EQ(stellenMitGrau, stellen) << "smooth: every place along line and circle shows grey";
        } else {
            EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), zwischengrau), 0) << "stepped: ink and paper only";
        }
        // Either way the figures are there, dark where they run.
        EXPECT_GT(zaehle(img, um(2, 1, 2), wie(Qt::black)), 0) << f.glatt;
        EXPECT_GT(zaehle(img, um(0, 2.5, 2), wie(Qt::black)), 0) << f.glatt;
    }
}

TEST_F(GlaettungTest, MarkenSindGeglaettet) {
    achsenkreuzSichtbar = false;
    punkt("F", 0, 0);
    EXPECT_GT(zaehle(bild(), um(0, 0, 6), zwischengrau), 0);
}

TEST_F(GlaettungTest, BaenderErgebenDasselbeBild) {
    gemischteSzene();
    leinwand->rasterAendern();
    leinwand->setzeStreifen(1);
    const QImage eines = bild();
    ASSERT_GT(zaehle(eines, QRect(0, 0, 800, 800), zwischengrau), 0);

    for (int n : {2, 3, 7, 16}) {
        leinwand->setzeStreifen(n);
        ASSERT_EQ(leinwand->streifen(), n);
        const QImage mehrere = bild();
        // Distance in rows to the nearest edge between two bands.
        auto randAbstand = [n](int y) {
            int best = 800;
            for (int i = 1; i < n; ++i) best = std::min(best, std::abs(y - 800 * i / n));
            return best;
        };
        int zuWeit = 0, fernVomRand = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 800; ++x) {
                const QRgb a = eines.pixel(x, y), b = mehrere.pixel(x, y);
                if (a == b) continue;
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                if (d > 1) ++zuWeit;
                if (randAbstand(y) > 2) ++fernVomRand;
            }
        EXPECT_EQ(zuWeit, 0) << n << " bands";
        EXPECT_EQ(fernVomRand, 0) << n << " bands";
    }
}

// What a pass leaves besides the picture is the same however many bands draw it: the clipped lines
// (rays are clipped for drawing only) and the read-outs of the box.
TEST_F(GlaettungTest, WirkungenDesDurchgangsUnabhaengigVonBaendern) {
    punkt("A", 0, 0, darstellung::verborgen);
    punkt("B", 1, 1, darstellung::verborgen);
    gerade("sichtbar", 1, -1, 0, 2, farbe::rot);
    gerade("verdeckt", 1, 1, 0, 2, farbe::rot);
    geradenListe["verdeckt"].vision = darstellung::verborgen;
    lege(Strahl("r", "A", "B"));
    for (int n : {1, 5}) {
        rahmenListe.clear();
        xminL->clear();
        leinwand->setzeStreifen(n);
        bild();
        ASSERT_EQ(rahmenListe.size(), 1u) << n;
        EXPECT_EQ(rahmenListe.begin()->first, "sichtbar");
        EXPECT_NEAR(rahmenListe.begin()->second.first.x1, -4, 1e-9);
        EXPECT_NEAR(rahmenListe.begin()->second.second.x1, 4, 1e-9);
        EXPECT_EQ(xminL->text(), "-4.0");
    }
}

// Figures reaching far beyond the view are drawn where they cross it, whatever their size.
TEST_F(GlaettungTest, FerneFigurenWerdenImBildGezeichnet) {
    achsenkreuzSichtbar = false;
    punkt("N", 0, 0, darstellung::verborgen);
    punkt("F", 1e12, 1e12, darstellung::verborgen);
    lege(Strecke("s", "N", "F"), Attribut(2, 4, 2, farbe::rot));
    punkt("U", -1e6, 0, darstellung::verborgen);
    kreis("riesig", "U", 1e6 - 2, 0, 360, farbe::blau);  // through (-2, 0), almost upright there
    kreis("winzig", "N", 1e-9, 0, 360, farbe::gruen);
    QImage img = bild();
    EXPECT_GT(zaehle(img, um(2, 2, 2), wie(Qt::red)), 0);
    EXPECT_GT(zaehle(img, um(-2, 0, 2), wie(Qt::blue)), 0);
    EXPECT_GT(zaehle(img, um(-2, 3, 2), wie(Qt::blue)), 0);
    EXPECT_EQ(zaehle(img, um(-1, 0, 3), wie(Qt::blue)), 0);
}

// Values that the caller may hand in are kept to what a pass can use.
TEST_F(GlaettungTest, StreifenzahlBleibtImRahmen) {
    for (auto [gesetzt, erwartet] : {std::pair{-3, -1}, {0, -1}, {1, 1}, {12, 12}, {100000, 64}}) {
        leinwand->setzeStreifen(gesetzt);
        if (erwartet < 0)
            EXPECT_GE(leinwand->streifen(), 1) << gesetzt;
        else
            EXPECT_EQ(leinwand->streifen(), erwartet) << gesetzt;
    }
    EXPECT_GE(leinwand->zeichenFaeden(), 1);
}

}  // namespace
