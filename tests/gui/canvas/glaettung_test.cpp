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

// Bands are exact: however many there are, and wherever their edges cut through figures, marks and
// names, every pixel is the one the single band draws; at a density of 2 the edges fall between
// odd device rows, half-way through a view point.
TEST_F(GlaettungTest, BaenderErgebenDasselbeBild) {
    gemischteSzene();
    leinwand->rasterAendern();
    for (double dichte : {1.0, 2.0}) {
        leinwand->setzeStreifen(1);
        const QImage eines = bild(dichte);
        ASSERT_GT(zaehle(eines, eines.rect(), zwischengrau), 0) << dichte;
        for (int n : {2, 3, 7, 16}) {
            leinwand->setzeStreifen(n);
            ASSERT_EQ(leinwand->streifen(), n);
            const QImage mehrere = bild(dichte);
            int anders = 0;
            QPoint erstes;
            for (int y = 0; y < eines.height(); ++y)
                for (int x = 0; x < eines.width(); ++x)
                    if (eines.pixel(x, y) != mehrere.pixel(x, y) && anders++ == 0) erstes = QPoint(x, y);
            EXPECT_EQ(anders, 0) << n << " bands at density " << dichte << ", first at (" << erstes.x() << ", "
                                 << erstes.y() << ")";
        }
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
        xminL->clear();
        leinwand->setzeStreifen(n);
        bild();
        const auto& rahmenListe = leinwand->rahmenListe();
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
}

}  // namespace
