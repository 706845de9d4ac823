#include <QKeyEvent>
#include <QElapsedTimer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/fenster_fixture.h"
#include "describe/listen.h"

#include "gui/canvas/leinwand_fixture.h"

using namespace zw;

namespace {

using namespace zw::test;

// ---------------------------------------------------------------------------------------------------
// Drawing pass

TEST_F(CanvasTest, LeereLeinwandZeigtAchsenMitPfeilspitzen) {
    QImage img = bild();
    const auto gruen = wie(QColor(0, 255, 0));
    EXPECT_GT(zaehle(img, QRect(100, 398, 10, 5), gruen), 0);   // x axis at world y = 0
    EXPECT_GT(zaehle(img, QRect(398, 600, 5, 10), gruen), 0);   // y axis
    EXPECT_GT(zaehle(img, QRect(771, 395, 4, 11), gruen), 0);   // right arrow head, beyond the box
    EXPECT_GT(zaehle(img, QRect(395, 25, 11, 4), gruen), 0);    // upper arrow head
    EXPECT_GT(zaehle(img, QRect(26, 398, 2, 5), gruen), 0);     // the axis starts 4 left of the box
    EXPECT_EQ(zaehle(img, QRect(20, 398, 5, 5), gruen), 0);
    EXPECT_EQ(zaehle(img, QRect(20, 385, 15, 12), gruen), 0);   // no head on the left
    EXPECT_EQ(zaehle(img, QRect(20, 404, 15, 12), gruen), 0);
    EXPECT_EQ(zaehle(img, QRect(200, 200, 100, 100), nichtWeiss()), 0);
    EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), wie(Qt::magenta)), 0);  // the background covers all

    achsenkreuzSichtbar = false;
    img = bild();
    EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), gruen), 0);
}

TEST_F(CanvasTest, AchseAusserhalbDesRahmens) {
    box(0.2, 8.2);  // x = 0 lies left of the box: the y axis sits in the margin
    QImage img = bild();
    BildPos y0 = bildPunktOben(0, 5);
    EXPECT_LT(y0.x, 30);
    EXPECT_GT(y0.x, 0);
    EXPECT_GT(zaehle(img, QRect(int(y0.x) - 2, 300, 5, 20), wie(QColor(0, 255, 0))), 0);
}

TEST_F(CanvasTest, PunktmarkenNachArt) {
    achsenkreuzSichtbar = false;
    punkt("F", -2, 0);                                   // free: radius 4
    punkt("K", 2, 0, darstellung::unbezeichnet, true);   // constructed: radius 2
    punkt("V", 0, 2, darstellung::verborgen);
    QImage img = bild();
    const auto schwarz = wie(Qt::black);
    BildPos f = bildPunktOben(-2, 0), k = bildPunktOben(2, 0);
    EXPECT_GT(zaehle(img, QRect(int(f.x) + 3, int(f.y) - 1, 3, 3), schwarz), 0);  // ring at radius 4
    EXPECT_EQ(zaehle(img, QRect(int(k.x) + 4, int(k.y) - 4, 3, 9), schwarz), 0);  // nothing at 4 for K
    EXPECT_GT(zaehle(img, QRect(int(k.x) + 1, int(k.y) - 1, 3, 3), schwarz), 0);  // its ring at 2
    EXPECT_EQ(zaehle(img, um(0, 2, 6), nichtWeiss()), 0);                          // hidden
    EXPECT_EQ(zaehle(img, QRect(int(f.x) - 1, int(f.y) - 12, 3, 6), nichtWeiss()), 0);  // not filled above
}

TEST_F(CanvasTest, GeradeInFarbeUndBreite) {
    achsenkreuzSichtbar = false;
    gerade("g", 0, 1, 1, 5, farbe::rot);     // y = 1
    gerade("null", 0, 0, 1, 3, farbe::blau); // no points: skipped, never a crash
    QImage img = bild();
    BildPos p = bildPunktOben(-3, 1);
    const auto rot = wie(Qt::red);
    EXPECT_GE(zaehle(img, QRect(int(p.x), int(p.y) - 1, 1, 3), rot), 3);
    EXPECT_EQ(zaehle(img, QRect(int(p.x), int(p.y) - 6, 1, 2), rot), 0);   // 5 wide, not more
    EXPECT_GT(zaehle(img, QRect(765, int(p.y) - 1, 5, 3), rot), 0);       // up to the box edge
    EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), wie(Qt::blue)), 0);
}

TEST_F(CanvasTest, StrahlInArtfarbeNurVorDemStart) {
    achsenkreuzSichtbar = false;
    punkt("A", 0, 0, darstellung::verborgen);
    punkt("B", 1, 0, darstellung::verborgen);
    punkt("C", 3, 3, darstellung::verborgen);
    Strahl r("r", "A", "B");
    r.vision = darstellung::unbezeichnet;
    lege(r, Attribut(2, 4, 9, farbe::rot));          // ignored: rays take the kind colour and width
    lege(Strahl("leer", "C", "C"), ohneAttribut);   // no direction: skipped
    QImage img = bild();
    const auto braun = wie(QColor(255, 125, 0));
    EXPECT_GT(zaehle(img, um(2, 0, 1), braun), 0);
    EXPECT_EQ(zaehle(img, um(-2, 0, 4), nichtWeiss()), 0);
    EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), wie(Qt::red)), 0);
    EXPECT_EQ(zaehle(img, QRect(500, 390, 20, 7), braun), 0);  // width 3, not 9
}

TEST_F(CanvasTest, KreisBogenUndMittelpunktmarke) {
    achsenkreuzSichtbar = false;
    punkt("M", 0, 0, darstellung::verborgen);
    kreis("k", "M", 2, 0, 360, farbe::blau);
    QImage img = bild();
    const auto blau = wie(Qt::blue);
    for (auto [x, y] : {std::pair{2.0, 0.0}, {0.0, 2.0}, {-2.0, 0.0}, {0.0, -2.0}})
        EXPECT_GT(zaehle(img, um(x, y, 2), blau), 0) << x << "," << y;
    EXPECT_EQ(zaehle(img, um(0, 0, 5), nichtWeiss()), 0);  // hidden centre: no mark

    // An arc from 300 to 60 degrees runs counter-clockwise through 0.
    kreisListe["k"].startWinkel = 300;
    kreisListe["k"].endWinkel = 60;
    punktListe["M"].vision = darstellung::unbezeichnet;
    img = bild();
    EXPECT_GT(zaehle(img, um(2, 0, 2), blau), 0);
    EXPECT_EQ(zaehle(img, um(-2, 0, 4), blau), 0);
    EXPECT_EQ(zaehle(img, um(0, 2, 4), blau), 0);
    EXPECT_GT(zaehle(img, um(0, 0, 4), blau), 0);  // the centre mark, in the circle's colour

    kreisListe["k"].vision = darstellung::verborgen;
    img = bild();
    EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), blau), 0);
}

TEST_F(CanvasTest, DreieckStreckeUndPolygon) {
    achsenkreuzSichtbar = false;
    punkt("A", -3, -3, darstellung::verborgen);
    punkt("B", 3, -3, darstellung::verborgen);
    punkt("C", 3, 3, darstellung::verborgen);
    lege(Polygon("offen", {"A", "B", "kein", "C"}), Attribut(2, 4, 2, farbe::gruen));
    QImage img = bild();
    const auto gruen = wie(Qt::green);
    EXPECT_GT(zaehle(img, um(0, -3, 2), gruen), 0);
    EXPECT_GT(zaehle(img, um(3, 0, 2), gruen), 0);
    EXPECT_EQ(zaehle(img, um(0, 0, 3), gruen), 0);  // open: no closing side

    polygonListe["offen"].ecken.push_back("A");
    img = bild();
    EXPECT_GT(zaehle(img, um(0, 0, 2), gruen), 0);  // closed by the repeated first corner

    polygonListe.clear();
    lege(Dreieck("d", "A", "B", "C"), Attribut(2, 4, 2, farbe::orange));
    lege(Strecke("s", "A", "C", darstellung::unbezeichnet), Attribut(2, 4, 2, farbe::hellblau));
    lege(Strecke("t", "C", "B", darstellung::verborgen), ohneAttribut);
    img = bild();
    EXPECT_GT(zaehle(img, um(0, -3, 2), wie(QColor(255, 200, 0))), 0);
    EXPECT_GT(zaehle(img, um(-1, -1, 2), wie(QColor(0, 127, 255))), 0);  // segments lie on top
}

TEST_F(CanvasTest, SpurUndGitterpunkte) {
    achsenkreuzSichtbar = false;
    spurpunktVektoren = {{-2.5, -2.5}};
    leinwand->rasterAendern();
    QImage img = bild();
    EXPECT_GT(zaehle(img, um(-2.5, -2.5, 2), wie(Qt::black)), 0);
    EXPECT_GT(zaehle(img, um(1, 1, 3), wie(QColor(153, 102, 51))), 0);
    EXPECT_EQ(gitternetz.size(), 81u);

    spurpunkteSichtbar = false;
    leinwand->rasterAendern();
    img = bild();
    EXPECT_EQ(zaehle(img, QRect(0, 0, 800, 800), nichtWeiss()), 0);
    EXPECT_TRUE(gitternetz.empty());
}

TEST_F(CanvasTest, AuslesungenNachJedemDurchgang) {
    bild();
    EXPECT_EQ(xminL->text(), "-4.0");
    EXPECT_EQ(yminL->text(), "-4.0");
    EXPECT_EQ(breiteL->text(), "8.0");
    leinwand->zoom(0.1);
    bild();
    EXPECT_EQ(xminL->text(), "-3.9");
    EXPECT_EQ(breiteL->text(), "7.8");
}

// Everything a pass reads, in a form that can be compared: the store's names, attributes, texts and
// listings, the display mode of every drawn object, the trace, the grid and the view.
struct Gelesenes {
    std::map<std::string, grafikArt> arten;
    NamensMenge namen;
    std::set<std::string> entsperrt;
    std::map<std::string, Attribut> attribute;
    std::map<std::string, std::string> texte;
    std::map<std::string, std::string> tVerteiler;
    std::vector<std::string> listen;
    std::map<std::string, darstellung> sichtbarkeit;
    std::vector<Vektor> spur;  // the doubles drawn
    std::vector<std::pair<double, double>> gitter;
    std::vector<double> ansicht;
    bool lok = true;
    std::string message;
    bool operator==(const Gelesenes&) const = default;

    static Gelesenes jetzt() {
        Gelesenes g;
        g.arten = zw::index;
        g.namen = verbrauchteNamen;
        g.entsperrt = indizierteNamen;
        g.attribute = attrListe;
        g.texte = zw::texte;
        g.tVerteiler = zw::tVerteiler;
        g.spur.clear();
        for (const GVektor& v : spurpunktVektoren) g.spur.push_back(grob(v));
        g.gitter = gitternetz;
        g.ansicht = {xmin, xmax, ymin, ymax, spitz, linienDicke, fontsize};
        g.lok = zw::lok;
        g.message = zw::message;
        for (grafikArt art : {grafikArt::punkt, grafikArt::gerade, grafikArt::strecke, grafikArt::strahl,
                              grafikArt::kreis, grafikArt::dreieck, grafikArt::polygon})
            g.listen.push_back(alleBeschreiben(art));
        auto sicht = [&](const auto& liste) {
            for (const auto& [name, objekt] : liste) g.sichtbarkeit[name] = objekt.vision;
        };
        sicht(punktListe);
        sicht(geradenListe);
        sicht(streckenListe);
        sicht(strahlListe);
        sicht(kreisListe);
        sicht(dreieckListe);
        sicht(polygonListe);
        return g;
    }
};

// A pass only reads: drawing every kind, labels, texts, trace and grid, stepped or smooth in any
// number of bands, leaves the store and the view as they were. (The segment t and the point N have
// no display attributes and must not gain an entry by being drawn.)
TEST_F(CanvasTest, EinDurchgangSchreibtNichts) {
    gemischteSzene();
    geradenListe["g1"].vision = kreisListe["k1"].vision = darstellung::vollsichtbar;
    strahlListe["r"].vision = streckenListe["s"].vision = darstellung::vollsichtbar;
    lege(Strecke("t", "C", "M"), ohneAttribut);
    lege(Punkt("N", 1, -1), ohneAttribut);
    leinwand->rasterAendern();
    ASSERT_FALSE(gitternetz.empty());
    zw::message = "vorher";
    const Gelesenes vorher = Gelesenes::jetzt();
    struct Fall {
        bool glatt;
        int baender;
    };
    for (Fall f : {Fall{false, 1}, Fall{true, 1}, Fall{true, 7}}) {
        leinwand->setzeKantenglaettung(f.glatt);
        leinwand->setzeStreifen(f.baender);
        bild();
        bild(2);
        EXPECT_TRUE(Gelesenes::jetzt() == vorher) << f.glatt << " " << f.baender;
    }
}

// ---------------------------------------------------------------------------------------------------
// Input

TEST_F(CanvasTest, RadOhneTastenZoomt) {
    rad({0, -120}, Qt::NoModifier);
    erwarteBox(-3.9, 3.9);
    EXPECT_EQ(leinwand->yValue, -1);
    rad({0, 120}, Qt::NoModifier);
    rad({0, 120}, Qt::NoModifier);
    erwarteBox(-4.1, 4.1);
    rad({0, 0}, Qt::NoModifier);  // a touchpad event without delta changes nothing
    erwarteBox(-4.1, 4.1);
    rad({120, 0}, Qt::NoModifier);  // a sideways swipe neither
    erwarteBox(-4.1, 4.1);
}

TEST_F(CanvasTest, ZoomGrenzen) {
    box(-0.2, 0.2);  // width 0.4: no further narrowing
    leinwand->zoom(0.1);
    erwarteBox(-0.2, 0.2);
    box(-0.25, 0.25);
    leinwand->zoom(0.1);
    erwarteBox(-0.15, 0.15);
    leinwand->zoom(-0.1);
    erwarteBox(-0.25, 0.25);
    leinwand->zoom(0);
    erwarteBox(-0.25, 0.25);
}

TEST_F(CanvasTest, RadMitTastenVerschiebtUndAendertSchriftUndBreite) {
    rad({0, 120}, Qt::ControlModifier);
    EXPECT_EQ(xmin, -3);
    EXPECT_EQ(xmax, 5);
    EXPECT_EQ(ymin, -4);
    rad({0, -240}, Qt::ControlModifier | Qt::AltModifier);  // Control wins over Alt
    EXPECT_EQ(xmin, -5);
    EXPECT_EQ(ymin, -4);
    // Alt+wheel arrives as a horizontal delta from X11.
    rad({120, 0}, Qt::AltModifier);
    EXPECT_EQ(ymin, -3);
    EXPECT_EQ(ymax, 5);
    EXPECT_EQ(xmin, -5);
    rad({0, -60}, Qt::AltModifier);
    EXPECT_EQ(ymin, -3.5);

    rad({0, -120}, Qt::MetaModifier);
    EXPECT_EQ(fontsize, 15);
    rad({0, 900}, Qt::MetaModifier | Qt::ShiftModifier);
    EXPECT_EQ(fontsize, 14);

    gerade("g", 1, 1, 0, 2, farbe::schwarz);
    traegerFeld->setText("g");
    rad({0, -120}, Qt::MetaModifier | Qt::AltModifier);
    EXPECT_EQ(attrListe["g"].linienBreite, 3);
    rad({0, 120}, Qt::MetaModifier | Qt::AltModifier);
    rad({0, 120}, Qt::MetaModifier | Qt::AltModifier);
    rad({0, 120}, Qt::MetaModifier | Qt::AltModifier);
    EXPECT_EQ(attrListe["g"].linienBreite, 1);
    EXPECT_EQ(attrListe["g"].xVersatz, 2);
    traegerFeld->setText("niemand");
    rad({0, 120}, Qt::MetaModifier | Qt::AltModifier);
    EXPECT_EQ(attrListe.count("niemand"), 0u);
}

TEST_F(CanvasTest, SchriftUndBreiteBleibenInDenGrenzen) {
    fontsize = 48;
    leinwand->fontSize(-1);
    EXPECT_EQ(fontsize, 48);
    fontsize = 8;
    leinwand->fontSize(1);
    EXPECT_EQ(fontsize, 8);
    fontsize = 14;
    leinwand->fontSize(-7.5);
    EXPECT_EQ(fontsize, 15);

    gerade("g", 1, 1, 0, 48, farbe::schwarz);
    traegerFeld->setText("g");
    leinwand->linienBreite(-1);
    EXPECT_EQ(attrListe["g"].linienBreite, 48);
}

TEST_F(CanvasTest, JedesRadereignisRaeumtAuf) {
    leinwand->punktSetzen();
    ASSERT_EQ(knopf->text(), "undo");
    mausfeld->setText("A(1.0;2.0)");
    gitterpunkteSichtbar = true;
    rad({0, 120}, Qt::ControlModifier);
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_TRUE(mausfeld->text().isEmpty());
    // The grid follows the shifted box at once.
    ASSERT_FALSE(gitternetz.empty());
    EXPECT_EQ(gitternetz.front(), std::make_pair(-3.0, -4.0));
}

// The arrow keys move the view as Control or Alt with the wheel do, by a tenth of the width at every
// zoom, and clean up as every wheel event; other keys go on to the window.
TEST_F(CanvasTest, PfeiltastenVerschiebenDieAnsicht) {
    struct Fall {
        Qt::Key taste;
        double dx, dy;
    };
    const Fall faelle[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
    for (double breite : {8.0, 0.5}) {
        for (const Fall& f : faelle) {
            box(-breite / 2, breite / 2);
            leinwand->punktSetzen();
            ASSERT_EQ(knopf->text(), "undo");
            mausfeld->setText("A(1.0;2.0)");
            QKeyEvent e(QEvent::KeyPress, f.taste, Qt::NoModifier);
            QApplication::sendEvent(leinwand.get(), &e);
            EXPECT_TRUE(e.isAccepted());
            const double schritt = breite / 10;
            EXPECT_NEAR(xmin, -breite / 2 + f.dx * schritt, 1e-12) << f.taste;
            EXPECT_NEAR(xmax, breite / 2 + f.dx * schritt, 1e-12) << f.taste;
            EXPECT_NEAR(ymin, -breite / 2 + f.dy * schritt, 1e-12) << f.taste;
            EXPECT_NEAR(ymax, breite / 2 + f.dy * schritt, 1e-12) << f.taste;
            EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
            EXPECT_EQ(knopf->text(), "Punkt!");
            EXPECT_TRUE(mausfeld->text().isEmpty());
        }
    }
    box(-4, 4);
    for (Qt::Key andere : {Qt::Key_A, Qt::Key_Return, Qt::Key_PageUp}) {
        QKeyEvent e(QEvent::KeyPress, andere, Qt::NoModifier);
        QApplication::sendEvent(leinwand.get(), &e);
        EXPECT_FALSE(e.isAccepted()) << andere;
        erwarteBox(-4, 4);
    }
}

// A canvas made smaller for a small screen shows the same view: the mouse reads the same world
// positions at the scaled places, and a pass draws what the full view drawn at that scale shows.
TEST_F(CanvasTest, KleinereLeinwandZeigtDieselbeAnsicht) {
    leinwand->setzeSeite(400);
    EXPECT_EQ(leinwand->size(), QSize(400, 400));
    linksZiehen(200, 200);
    EXPECT_EQ(mausfeld->text(), "(0.00, 0.00)");
    linksZiehen(385, 15);  // the upper-right corner of the box, (770, 30) at full size
    EXPECT_EQ(mausfeld->text(), "(4.00, 4.00)");
    punkt("A", 1, 1);
    BildPos nahe = bildPunktOben(1.1, 1.05);
    rechtsZiehen(nahe.x / 2, nahe.y / 2);
    EXPECT_EQ(traegerFeld->text(), "A");

    achsenkreuzSichtbar = false;
    gerade("g", 0, 1, 1, 6, farbe::rot);  // y = 1, six view points wide
    punkt("P", 2, -2, darstellung::vollsichtbar);
    const QImage klein = leinwand->grab().toImage();
    ASSERT_EQ(klein.size(), QSize(400, 400));
    const BildPos p = bildPunktOben(-3, 1);
    const int x = int(p.x / 2);
    const int zeile = int(std::floor(p.y / 2));
    const auto rot = wie(Qt::red);
    EXPECT_GE(zaehle(klein, QRect(x, zeile - 1, 1, 3), rot), 3);  // three pixels wide at half the size
    EXPECT_EQ(zaehle(klein, QRect(x, zeile - 4, 1, 2), rot), 0);
    EXPECT_GT(zaehle(klein, QRect(380, zeile - 1, 4, 3), rot), 0);  // up to the box's edge at 385
    EXPECT_EQ(zaehle(klein, QRect(388, 0, 12, 400), rot), 0);       // and not into the margin
    // The point's mark and name where the scale puts them, nothing where the full view has them.
    const BildPos q = bildPunktOben(2, -2);
    const QRect marke(int(q.x / 2) - 3, int(q.y / 2) - 3, 7, 7);
    EXPECT_GT(zaehle(klein, marke, wie(Qt::black)), 0);
    EXPECT_GT(zaehle(klein, marke.translated(4, -10), wie(Qt::black)), 0);
    EXPECT_EQ(zaehle(klein, QRect(int(q.x) - 8, int(q.y) - 20, 30, 30).intersected(klein.rect()), nichtWeiss()), 0);
}

TEST_F(CanvasTest, LinksZiehenLiestDieWeltpositionAus) {
    ASSERT_TRUE(zeileErsetzenUndNeuLaufen(1, CodeZeile(Befehl::kommentar, {"", "Punkt", "", ""}, {0, 0, 0})));
    leinwand->knopfNachStand();
    ASSERT_EQ(knopf->text(), "back");
    linksZiehen(400, 400);
    EXPECT_EQ(mausfeld->text(), "(0.00, 0.00)");
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
    EXPECT_EQ(knopf->text(), "Punkt!");
    linksZiehen(770, 30);  // the upper-right corner of the box
    EXPECT_EQ(mausfeld->text(), "(4.00, 4.00)");
    EXPECT_EQ(leinwand->mausposition.x, "4.00");
    EXPECT_EQ(leinwand->mausposition.y, "4.00");
    linksZiehen(30, 770);
    EXPECT_EQ(leinwand->mausposition.y, "-4.00");
}

TEST_F(CanvasTest, RechtsZiehenWaehltDenNaechstenPunkt) {
    punkt("A", 1, 1);
    punkt("B", 1.5, 1);
    mausfeld->setText("alt");
    BildPos nahe = bildPunktOben(1.1, 1.05);
    rechtsZiehen(nahe.x, nahe.y);
    EXPECT_EQ(traegerFeld->text(), "A");
    EXPECT_TRUE(mausfeld->text().isEmpty());  // the right press emptied it

    maus(QEvent::MouseButtonPress, {400, 400}, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(traegerFeld->text().isEmpty());
    maus(QEvent::MouseButtonRelease, {400, 400}, Qt::RightButton, Qt::NoButton);

    BildPos fern = bildPunktOben(-3, -3);
    rechtsZiehen(fern.x, fern.y);
    EXPECT_FALSE(traegerFeld->text().isEmpty());
    EXPECT_NE(traegerFeld->text(), "A");
    EXPECT_NE(traegerFeld->text(), "B");
}

// ---------------------------------------------------------------------------------------------------
// View commands

TEST_F(CanvasTest, StandardansichtUndEinpassen) {
    box(10, 30);
    leinwand->standardB();
    erwarteBox(-4, 4);

    leinwand->allePunkteFangB();
    erwarteBox(-1, 1);
    punkt("P", 3, 0.5);
    gitterpunkteSichtbar = true;
    leinwand->allePunkteFangB();
    EXPECT_EQ(xmin, -1);
    EXPECT_EQ(xmax, 3);
    EXPECT_EQ(ymin, -2);
    EXPECT_EQ(ymax, 2);
    EXPECT_EQ(gitternetz.size(), 25u);
}

TEST_F(CanvasTest, AchsenUndRasterSchalter) {
    leinwand->achsenAendern();
    EXPECT_FALSE(achsenkreuzSichtbar);
    leinwand->achsenAendern();
    EXPECT_TRUE(achsenkreuzSichtbar);
    leinwand->rasterAendern();
    EXPECT_TRUE(gitterpunkteSichtbar);
    EXPECT_EQ(gitternetz.size(), 81u);
    leinwand->rasterAendern();
    EXPECT_FALSE(gitterpunkteSichtbar);
}

TEST_F(CanvasTest, BeschriftungVerschieben) {
    punkt("A", 0, 0);
    traegerFeld->setText("A");
    leinwand->punktHochB();
    EXPECT_EQ(attrListe["A"], Attribut(2, 6, 1, farbe::schwarz));
    leinwand->punktLinksB();
    leinwand->punktLinksB();
    leinwand->punktTiefB();
    leinwand->punktRechtsB();
    EXPECT_EQ(attrListe["A"], Attribut(0, 4, 1, farbe::schwarz));
    traegerFeld->clear();
    auto vorher = attrListe;
    leinwand->punktHochB();
    EXPECT_EQ(attrListe, vorher);
}

// ---------------------------------------------------------------------------------------------------
// Idle when nothing changes

// Counts the passes of one widget and waits for them without assuming how fast a loaded machine is:
// a pass that is due is awaited for up to several seconds, and "idle" means a quiet stretch.
struct Durchgaenge : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
    // Handles events until the test holds; false when it still fails after grenze ms.
    static bool bis(const std::function<bool()>& test, int grenze = 10000) {
        QElapsedTimer t;
        t.start();
        while (!test()) {
            if (t.elapsed() > grenze) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // Handles events until no pass has come for stille ms; false when the passes never stop.
    bool ruhig(int stille = 300, int grenze = 10000) {
        QElapsedTimer t, seitLetztem;
        t.start();
        seitLetztem.start();
        int gesehen = n;
        while (seitLetztem.elapsed() < stille) {
            if (t.elapsed() > grenze) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (n != gesehen) {
                gesehen = n;
                seitLetztem.restart();
            }
        }
        return true;
    }
};

TEST_F(CanvasTest, KeinDauerndesNeuzeichnen) {
    Durchgaenge zaehler;
    leinwand->installEventFilter(&zaehler);
    leinwand->show();
    ASSERT_TRUE(Durchgaenge::bis([&] { return zaehler.n > 0; })) << "the canvas was never drawn";
    ASSERT_TRUE(zaehler.ruhig()) << "the canvas repaints although nothing changed";

    // A view command draws once more, then the canvas is quiet again.
    int vorher = zaehler.n;
    leinwand->standardB();
    EXPECT_TRUE(Durchgaenge::bis([&] { return zaehler.n > vorher; }));
    EXPECT_TRUE(zaehler.ruhig());

    // A click on another control of the window (a command that may have changed the store) is
    // followed by one new pass.
    vorher = zaehler.n;
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(knopf, &los);
    EXPECT_TRUE(Durchgaenge::bis([&] { return zaehler.n > vorher; }));
    EXPECT_TRUE(zaehler.ruhig());
    leinwand->hide();
    leinwand->removeEventFilter(&zaehler);
}

// In the whole window, with its read-out fields written on every pass, the canvas is quiet as well.
class CanvasImFenster : public FensterTest {
protected:
    void SetUp() override {
        anwendung();
        FensterTest::SetUp();
    }
};

TEST_F(CanvasImFenster, KeinDauerndesNeuzeichnenImFenster) {
    Durchgaenge zaehler;
    grafik->installEventFilter(&zaehler);
    fenster->show();
    ASSERT_TRUE(Durchgaenge::bis([&] { return zaehler.n > 0; })) << "the canvas was never drawn";
    EXPECT_TRUE(zaehler.ruhig()) << "the canvas repaints although nothing changed";

    int vorher = zaehler.n;
    grafik->rasterAendern();
    EXPECT_TRUE(Durchgaenge::bis([&] { return zaehler.n > vorher; }));
    EXPECT_TRUE(zaehler.ruhig());
    grafik->removeEventFilter(&zaehler);
    fenster->hide();
}

}  // namespace
