#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "canvas/bildvorrat.h"
#include "canvas/stil.h"
#include "canvas/szene.h"
#include "canvas/szenenbau.h"
#include "store/arten.h"
#include "gui/canvas/leinwand_fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

using Inhalt = Szene::Inhalt;

// The draw list a pass builds from the store, read without drawing a pixel.
class SzeneTest : public CanvasTest {
protected:
    const Szene& bauen() {
        vorrat.einstellen(1, true);
        bau.baue(szene, vorrat);
        return szene;
    }
    // The steps that show this object.
    std::vector<const Szene::Schritt*> von(const std::string& objekt) const {
        std::vector<const Szene::Schritt*> s;
        for (const Szene::Schritt& k : szene.schritte)
            if (k.objekt && *k.objekt == objekt) s.push_back(&k);
        return s;
    }
    // The one figure step of the object.
    const Szene::Schritt& figur(const std::string& objekt) const {
        for (const Szene::Schritt* s : von(objekt))
            if (s->art == Szene::Art::strich) return *s;
        ADD_FAILURE() << "no figure of " << objekt;
        static const Szene::Schritt keiner;
        return keiner;
    }
    static QColor farbeVon(farbe f) {
        FarbKomponenten k = farbwahl(f);
        return QColor::fromRgbF(float(k.rot), float(k.gruen), float(k.blau), float(k.alpha));
    }

    Szene szene;
    Bildvorrat vorrat;
    Szenenbau bau;
};

// What covers what: the steps come in the order of the kinds, and the names and texts last, the texts
// among the names of points and those of the other kinds; the bands draw up to the first text.
TEST_F(SzeneTest, SchichtenInDerReihenfolgeDesZudeckens) {
    punkt("A", -2, -2, darstellung::vollsichtbar);
    punkt("B", 2, -2, darstellung::vollsichtbar);
    punkt("C", 2, 2, darstellung::vollsichtbar, true);
    gerade("g", 1, -1, 0, 2, farbe::rot);
    geradenListe["g"].vision = darstellung::vollsichtbar;
    kreis("k", "A", 1, 0, 360, farbe::blau);
    kreisListe["k"].vision = darstellung::vollsichtbar;
    lege(Strahl("r", "C", "B"));
    lege(Strecke("s", "A", "C"));
    lege(Dreieck("d", "A", "B", "C"));
    lege(Polygon("p", {"A", "B", "C"}));
    spurpunktVektoren = {{1, 0}};
    leinwand->rasterAendern();
    texte["B"] = "zwei\nZeilen";

    bauen();
    // Consecutive steps of the same kind and object as one.
    std::vector<std::pair<Inhalt, std::string>> folge;
    for (const Szene::Schritt& s : szene.schritte) {
        std::pair<Inhalt, std::string> e{s.inhalt, s.objekt ? *s.objekt : ""};
        if (folge.empty() || folge.back() != e) folge.push_back(e);
    }
    const std::vector<std::pair<Inhalt, std::string>> erwartet{
        {Inhalt::strahlen, ""},     {Inhalt::gerade, "g"},  {Inhalt::kreis, "k"},     {Inhalt::achsen, ""},
        {Inhalt::punkt, "A"},       {Inhalt::punkt, "B"},   {Inhalt::punkt, "C"},     {Inhalt::spurpunkt, ""},
        {Inhalt::gitterpunkt, ""},  {Inhalt::dreieck, "d"}, {Inhalt::strecke, "s"},   {Inhalt::polygon, "p"},
        {Inhalt::name, "A"},        {Inhalt::name, "B"},    {Inhalt::name, "C"},      {Inhalt::text, "B"},
        {Inhalt::name, "g"},        {Inhalt::name, "s"},    {Inhalt::name, "r"},      {Inhalt::name, "k"},
    };
    EXPECT_EQ(folge, erwartet);

    ASSERT_LT(szene.ersterText, int(szene.schritte.size()));
    EXPECT_EQ(szene.schritte[size_t(szene.ersterText)].art, Szene::Art::text);
    for (int i = 0; i < szene.ersterText; ++i) EXPECT_NE(szene.schritte[size_t(i)].art, Szene::Art::text) << i;
    // A text of two lines is two steps, the first line above the second.
    std::vector<const Szene::Schritt*> zeilen;
    for (const Szene::Schritt* s : von("B"))
        if (s->inhalt == Inhalt::text) zeilen.push_back(s);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0]->text, "zwei");
    EXPECT_LT(zeilen[0]->ort.y(), zeilen[1]->ort.y());
}

// An object's own colour and width, where it has them; otherwise width 1 and the colour chosen last by
// whatever came before it in the pass, even a hidden circle or the trace and grid colours.
TEST_F(SzeneTest, FarbeUndBreiteAusAttributOderVomVorgaenger) {
    const Zeichenstil& stil = zeichenstil();
    struct Fall {
        const char* was;
        void (*aufbau)();
        const char* objekt;
        QColor farbe;
        double breite;
    };
    const Fall faelle[] = {
        {"own attributes", [] { gerade("g", 1, 1, 0, 5, farbe::rot); }, "g", farbeVon(farbe::rot), 5},
        {"line after line",
         [] {
             gerade("a", 1, 1, 0, 3, farbe::blau);
             lege(Gerade("b", 1, -1, 0), ohneAttribut);
             geradenListe["b"].vision = darstellung::unbezeichnet;
         },
         "b", farbeVon(farbe::blau), 1},
        {"first line after the rays",
         [] {
             lege(Gerade("b", 1, -1, 0), ohneAttribut);
             geradenListe["b"].vision = darstellung::unbezeichnet;
         },
         "b", farbeVon(artFarbe(grafikArt::strahl).value()), 1},
        {"circle after a hidden circle",
         [] {
             punkt("M", 0, 0, darstellung::verborgen);
             kreis("k1", "M", 1, 0, 360, farbe::rot);
             kreisListe["k1"].vision = darstellung::verborgen;
             lege(Kreis("k2", "M", 2), ohneAttribut);
             kreisListe["k2"].vision = darstellung::unbezeichnet;
         },
         "k2", farbeVon(farbe::rot), 1},
        {"segment after a triangle",
         [] {
             punkt("A", 0, 0);
             punkt("B", 1, 0);
             punkt("C", 0, 1);
             lege(Dreieck("d", "A", "B", "C"), Attribut(2, 4, 4, farbe::orange));
             lege(Strecke("s", "A", "B"), ohneAttribut);
         },
         "s", farbeVon(farbe::orange), 1},
        {"polygon after the grid",
         [] {
             punkt("A", 0, 0);
             punkt("B", 1, 0);
             punkt("C", 0, 1);
             gitterpunkteSichtbar = true;
             aktualisiereGitternetz();
             lege(Polygon("p", {"A", "B", "C"}), ohneAttribut);
         },
         "p", stil.gitterFarbe, 1},
    };
    for (const Fall& f : faelle) {
        plattform = zw::test::frischerZustand();
        f.aufbau();
        bauen();
        const Szene::Schritt& s = figur(f.objekt);
        EXPECT_EQ(s.farbe.rgba(), f.farbe.rgba()) << f.was;
        EXPECT_EQ(s.breite, f.breite) << f.was;
    }
}

// Rays share one path in their kind's colour, one wider than the view's line width, whatever their
// own attributes say; the ray's ends are not kept past the pass, the lines' are.
TEST_F(SzeneTest, StrahlenGemeinsamUndLinienBisZumRahmen) {
    punkt("A", 0, 0, darstellung::verborgen);
    punkt("B", 1, 0, darstellung::verborgen);
    punkt("C", 0, 1, darstellung::verborgen);
    lege(Strahl("r1", "A", "B"), Attribut(2, 4, 9, farbe::rot));
    lege(Strahl("r2", "A", "C"));
    gerade("g", 0, 1, 1, 2, farbe::blau);  // y = 1
    bauen();

    std::vector<const Szene::Schritt*> strahlen;
    for (const Szene::Schritt& s : szene.schritte)
        if (s.inhalt == Inhalt::strahlen) strahlen.push_back(&s);
    ASSERT_EQ(strahlen.size(), 1u);
    EXPECT_EQ(strahlen[0]->farbe.rgba(), farbeVon(artFarbe(grafikArt::strahl).value()).rgba());
    EXPECT_EQ(strahlen[0]->breite, linienDicke + 1);
    EXPECT_EQ(strahlen[0]->zugBis - strahlen[0]->zugVon, 2);

    const Szene::Schritt& g = figur("g");
    ASSERT_EQ(g.bis - g.von, 2);
    const BildPos links = bildPunktOben(-4, 1), rechts = bildPunktOben(4, 1);
    const QPainterPath::Element &a = szene.punkte[size_t(g.von)], &b = szene.punkte[size_t(g.von + 1)];
    EXPECT_NEAR(a.x, links.x, 1e-9);
    EXPECT_NEAR(a.y, links.y, 1e-9);
    EXPECT_NEAR(b.x, rechts.x, 1e-9);
    EXPECT_NEAR(b.y, rechts.y, 1e-9);
    ASSERT_EQ(bau.rahmenListe().size(), 1u);
    EXPECT_EQ(bau.rahmenListe().begin()->first, "g");
}

// A circle or arc goes to the bands as the arcs it is: the centre's mark when the centre is shown, then
// the arc from its start angle, counter-clockwise; a radius below zero only as cut pieces of its path,
// and an arc that ends where it starts not at all.
TEST_F(SzeneTest, KreiseAlsBoegen) {
    enum class Soll { boegen, stuecke, nichts };
    struct Fall {
        int von, bis;
        bool mitteSichtbar;
        double radius;
        Soll soll;
        double start, weite;  // of the circle's arc, degrees
    };
    const Fall faelle[] = {
        {0, 360, true, 2, Soll::boegen, 0, 360},      {300, 60, false, 1.5, Soll::boegen, 300, 120},
        {60, 300, false, 1.5, Soll::boegen, 60, 240}, {0, 360, true, -1, Soll::stuecke, 0, 0},
        {90, 90, false, 1, Soll::nichts, 0, 0},
    };
    const double massstab = ansichtMassstab();
    const BildPos m = bildPunktOben(0, 0);
    for (const Fall& f : faelle) {
        plattform = zw::test::frischerZustand();
        punkt("M", 0, 0, f.mitteSichtbar ? darstellung::unbezeichnet : darstellung::verborgen);
        kreis("k", "M", f.radius, f.von, f.bis, farbe::blau);
        bauen();
        const std::string fall = std::to_string(f.von) + " to " + std::to_string(f.bis);
        if (f.soll == Soll::nichts) {
            EXPECT_TRUE(von("k").empty()) << fall;
            continue;
        }
        const Szene::Schritt& s = figur("k");
        std::vector<Szene::Bogen> soll;
        if (f.soll == Soll::boegen && f.mitteSichtbar)
            soll.push_back({{m.x, m.y}, zeichenstil().mittelpunktRadius, 0, 360});
        if (f.soll == Soll::boegen) soll.push_back({{m.x, m.y}, f.radius * massstab, f.start, f.weite});
        ASSERT_EQ(s.bogenBis - s.bogenVon, int(soll.size())) << fall << ", radius " << f.radius;
        for (size_t i = 0; i < soll.size(); ++i) {
            const Szene::Bogen& b = szene.boegen[size_t(s.bogenVon) + i];
            EXPECT_NEAR(b.mitte.x(), soll[i].mitte.x(), 1e-9) << fall;
            EXPECT_NEAR(b.mitte.y(), soll[i].mitte.y(), 1e-9) << fall;
            EXPECT_NEAR(b.radius, soll[i].radius, 1e-9) << fall << ", arc " << i;
            EXPECT_EQ(b.start, soll[i].start) << fall << ", arc " << i;
            EXPECT_EQ(b.weite, soll[i].weite) << fall << ", arc " << i;
        }
        if (f.soll == Soll::stuecke) {
            EXPECT_GT(s.zugBis, s.zugVon) << fall << ": drawn as pieces";
        }
    }
}

// Bands draw only the steps whose hull reaches into them, so a hull must hold all a step may colour:
// a picture's rectangle; every point of a figure's path (its curves' control points hold its arcs)
// with a pen width around it, as far as a mitred corner reaches, and a pixel of smoothing.
TEST_F(SzeneTest, HuelleHaeltAllesWasDerSchrittFaerbt) {
    gemischteSzene();
    leinwand->rasterAendern();
    bauen();
    ASSERT_GT(szene.ersterText, 0);
    for (int i = 0; i < szene.ersterText; ++i) {
        const Szene::Schritt& s = szene.schritte[size_t(i)];
        QRectF reicht;
        if (s.art == Szene::Art::bild) {
            reicht = QRectF(s.ort, s.bild->deviceIndependentSize());
        } else {
            ASSERT_LT(s.von, s.bis) << i;
            double x0 = szene.punkte[size_t(s.von)].x, x1 = x0, y0 = szene.punkte[size_t(s.von)].y, y1 = y0;
            for (int k = s.von; k < s.bis; ++k) {
                x0 = std::min(x0, szene.punkte[size_t(k)].x);
                x1 = std::max(x1, szene.punkte[size_t(k)].x);
                y0 = std::min(y0, szene.punkte[size_t(k)].y);
                y1 = std::max(y1, szene.punkte[size_t(k)].y);
            }
            const double rand = s.breite + 1;
            reicht = QRectF(QPointF(x0, y0), QPointF(x1, y1)).adjusted(-rand, -rand, rand, rand);
        }
        EXPECT_TRUE(s.huelle.contains(reicht))
            << "step " << i << " of " << (s.objekt ? *s.objekt : std::string("-")) << ": hull " << s.huelle.top()
            << ".." << s.huelle.bottom() << " x " << s.huelle.left() << ".." << s.huelle.right() << ", reaches "
            << reicht.top() << ".." << reicht.bottom() << " x " << reicht.left() << ".." << reicht.right();
    }
}

// A mark is left out only when it lies wholly outside the view, its picture's margin included.
TEST_F(SzeneTest, MarkenAmRandDerAnsicht) {
    const double rand = markenRand(zeichenstil().freierPunktRadius);
    // View positions (y downwards) of a free point's centre, and whether its mark is in the list.
    struct Fall {
        double x, y;
        bool drin;
    };
    const double massstab = ansichtMassstab();
    for (Fall f : {Fall{400, 400, true}, Fall{800 + rand, 400, true}, Fall{801 + rand, 400, false},
                   Fall{-rand, 400, true}, Fall{-rand - 1, 400, false}, Fall{400, -rand - 1, false},
                   Fall{400, 800 + rand, true}}) {
        plattform = zw::test::frischerZustand();
        punkt("P", xmin + (f.x - lux) / massstab, ymin + (800 - f.y - luy) / massstab, darstellung::unbezeichnet);
        bauen();
        const auto schritte = von("P");
        EXPECT_EQ(schritte.size(), f.drin ? 1u : 0u) << f.x << ", " << f.y;
        if (f.drin && !schritte.empty()) {
            EXPECT_EQ(schritte[0]->inhalt, Inhalt::punkt);
            EXPECT_EQ(schritte[0]->ort, QPointF(std::round(f.x) - rand, std::round(f.y) - rand));
        }
    }
}

}  // namespace
