#pragma once

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <memory>

#include "canvas/polygrafik.h"
#include "generators/spur.h"
#include "describe/ansicht.h"
#include "program/listenaenderung.h"
#include "program/state.h"
#include "store/state.h"
#include "support/fixture.h"
#include "support/objekte.h"

// The canvas with its outlets connected, offscreen, and helpers to render it and to send it input.
namespace zw::test {

// One application for the whole test program: made before the first test and destroyed after the
// last one, while Qt's own globals (input devices, fonts) still live. Every widget of a test is
// destroyed in its TearDown, before that.
class QtUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_canvas";
        static char* argv[] = {name, nullptr};
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const qtUmgebung = ::testing::AddGlobalTestEnvironment(new QtUmgebung);

inline QApplication& anwendung() {
    (void)qtUmgebung;
    return *qApp;
}

class CanvasTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        anwendung();
        halter = std::make_unique<QWidget>();
        mausfeld = new QLineEdit(halter.get());
        traegerFeld = new QLineEdit(halter.get());
        xminL = new QLineEdit(halter.get());
        yminL = new QLineEdit(halter.get());
        breiteL = new QLineEdit(halter.get());
        knopf = new QPushButton(halter.get());
        leinwand = std::make_unique<PolyGrafik>();
        leinwand->mausfeld = mausfeld;
        leinwand->traegerFeld = traegerFeld;
        leinwand->xminL = xminL;
        leinwand->yminL = yminL;
        leinwand->breiteL = breiteL;
        leinwand->punktButton = knopf;
        knopf->setText("Punkt!");
    }
    void TearDown() override {
        leinwand.reset();
        halter.reset();
        ZwTest::TearDown();
    }

    // Objects are entered straight into the store, unlabelled; a line or circle with its own width and
    // colour.
    static void punkt(const std::string& n, double x, double y, darstellung v = darstellung::unbezeichnet,
                      bool konstruiert = false) {
        Punkt p(n, x, y, v);
        p.konstruiert = konstruiert;
        lege(p);
    }
    static void gerade(const std::string& n, double a, double b, double c, int breite, farbe f) {
        Gerade g(n, a, b, c);
        g.vision = darstellung::unbezeichnet;
        lege(g, Attribut(2, 4, breite, f));
    }
    static void kreis(const std::string& n, const std::string& m, double r, int von, int bis, farbe f) {
        Kreis k(n, m, r);
        k.startWinkel = von;
        k.endWinkel = bis;
        k.vision = darstellung::unbezeichnet;
        lege(k, Attribut(2, 4, 2, f));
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
        // Level lines a few rows from a band edge (rows 252 and 531.35; edges of 16 bands at 250, of 3
        // at 533), their width reaching over it.
        gerade("h1", 0, 1, 1.6, 5, farbe::rot);
        gerade("h2", 0, 1, -1.42, 7, farbe::blau);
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

    // One pass onto an image of the view, with `dichte` pixels per view point.
    QImage bild(double dichte = 1) {
        const int seite = int(std::lround(800 * dichte));
        QImage img(seite, seite, QImage::Format_ARGB32);
        img.setDevicePixelRatio(dichte);
        img.fill(Qt::magenta);
        QPainter maler(&img);
        leinwand->zeichne(maler, QRectF(0, 0, 800, 800));
        return img;
    }

    // Pixels of a window (in the window library's coordinates, y downwards) that satisfy a test.
    static int zaehle(const QImage& img, QRect fenster, const std::function<bool(QColor)>& test) {
        int n = 0;
        for (int y = fenster.top(); y <= fenster.bottom(); ++y)
            for (int x = fenster.left(); x <= fenster.right(); ++x)
                if (test(img.pixelColor(x, y))) ++n;
        return n;
    }
    // A pixel of the colour soll, also where antialiasing blends it with the white background: every
    // channel has moved the same share of the way from white towards soll, at least a third of it.
    static std::function<bool(QColor)> wie(QColor soll) {
        return [soll](QColor c) {
            int sc[3] = {soll.red(), soll.green(), soll.blue()};
            int ic[3] = {c.red(), c.green(), c.blue()};
            double lo = 2, hi = -1;
            for (int k = 0; k < 3; ++k) {
                if (sc[k] > 200) {
                    if (ic[k] < 200) return false;
                    continue;
                }
                double anteil = double(255 - ic[k]) / double(255 - sc[k]);
                lo = std::min(lo, anteil);
                hi = std::max(hi, anteil);
            }
            return lo >= 0.33 && hi - lo < 0.25;
        };
    }
    static std::function<bool(QColor)> nichtWeiss() {
        return [](QColor c) { return c != QColor(Qt::white); };
    }
    // The window of r view points around a world position.
    static QRect um(double x, double y, int r) {
        BildPos b = bildPunktOben(x, y);
        return QRect(int(std::lround(b.x)) - r, int(std::lround(b.y)) - r, 2 * r + 1, 2 * r + 1);
    }

    void rad(QPoint delta, Qt::KeyboardModifiers tasten) {
        QWheelEvent e(QPointF(400, 400), QPointF(400, 400), QPoint(), delta, Qt::NoButton, tasten,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(leinwand.get(), &e);
    }
    void maus(QEvent::Type art, QPointF ort, Qt::MouseButton knopfArt, Qt::MouseButtons gehalten) {
        QMouseEvent e(art, ort, ort, knopfArt, gehalten, Qt::NoModifier);
        QApplication::sendEvent(leinwand.get(), &e);
    }
    // A left drag that ends at the view position (x, y), y downwards.
    void linksZiehen(double x, double y) {
        maus(QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
        maus(QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton);
        maus(QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
    }
    void rechtsZiehen(double x, double y) {
        maus(QEvent::MouseButtonPress, {x, y}, Qt::RightButton, Qt::RightButton);
        maus(QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::RightButton);
        maus(QEvent::MouseButtonRelease, {x, y}, Qt::RightButton, Qt::NoButton);
    }
    static void box(double a, double b) {
        xmin = ymin = a;
        xmax = ymax = b;
    }
    static void erwarteBox(double a, double b) {
        EXPECT_NEAR(xmin, a, 1e-12);
        EXPECT_NEAR(ymin, a, 1e-12);
        EXPECT_NEAR(xmax, b, 1e-12);
        EXPECT_NEAR(ymax, b, 1e-12);
    }

    std::unique_ptr<PolyGrafik> leinwand;
    std::unique_ptr<QWidget> halter;
    QLineEdit *mausfeld = nullptr, *traegerFeld = nullptr, *xminL = nullptr, *yminL = nullptr, *breiteL = nullptr;
    QPushButton* knopf = nullptr;
};

}  // namespace zw::test
