#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>

#include <climits>
#include <cmath>
#include <vector>

#include "canvas/stil.h"
#include "gui/canvas/leinwand_fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

// A paint device that draws nothing and records what text goes where: names arrive as pictures of
// the name, texts as text items. So the labels are checked by their boxes, never by their pixels.
class Aufnahme : public QPaintEngine {
public:
    Aufnahme() : QPaintEngine(QPaintEngine::AllFeatures) {}
    struct Text {
        QPointF grundlinie;
        QString text;
    };
    std::vector<QRectF> bilder;
    std::vector<Text> texte;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { bilder.push_back(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        bilder.push_back(r);
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override { texte.push_back({p, t.text()}); }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
};

class AufnahmeGeraet : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable Aufnahme motor;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight: return 800;
            case PdmWidthMM:
            case PdmHeightMM: return 212;
            case PdmNumColors: return INT_MAX;
            case PdmDepth: return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 0;
        }
    }
};

class BeschriftungTest : public zw::test::CanvasTest {
protected:
    // One pass onto the recording device.
    Aufnahme& aufnehmen() {
        geraet = std::make_unique<AufnahmeGeraet>();
        QPainter maler(geraet.get());
        leinwand->zeichne(maler, QRectF(0, 0, 800, 800));
        return geraet->motor;
    }
    // The name boxes: pictures taller than any point mark.
    static std::vector<QRectF> namen(const Aufnahme& a) {
        std::vector<QRectF> n;
        for (const QRectF& r : a.bilder)
            if (r.height() > 16) n.push_back(r);
        return n;
    }
    // Whether a name box has its lower-left corner at the label position p (view, y upwards): its left
    // edge at p.x, and the foot of its text (the baseline plus the font's descent) at p.y, both up to
    // the rounding to whole view points.
    static bool steht(const std::vector<QRectF>& boxen, BildPos p) {
        QFontMetricsF masse(zeichenstil().schrift(fontsize));
        const double fuss = masse.ascent() + masse.descent();
        for (const QRectF& r : boxen)
            if (std::fabs(r.left() - p.x) <= 0.51 && std::fabs(r.top() + fuss - (800 - p.y)) <= 0.51) return true;
        return false;
    }
    static void strecke(const std::string& n, const std::string& a, const std::string& b, darstellung v) {
        lege(Strecke(n, a, b, v));
    }
    std::unique_ptr<AufnahmeGeraet> geraet;
};

TEST_F(BeschriftungTest, NurVollsichtbareTragenIhrenNamen) {
    fontsize = 20;
    punkt("A", -2, -2, darstellung::vollsichtbar);
    punkt("B", 2, -2, darstellung::vollsichtbar);
    punkt("C", 2, 2, darstellung::unbezeichnet);
    punkt("V", -2, 2, darstellung::verborgen);
    attrListe.erase("B");                              // without attributes: (2, 2) from the point
    strecke("s", "A", "B", darstellung::vollsichtbar);  // at its midpoint (0, -2)
    strecke("t", "B", "C", darstellung::unbezeichnet);
    gerade("g", 1, 0, 1, 1, farbe::schwarz);           // x = 1: at (1, 4)
    geradenListe["g"].vision = darstellung::vollsichtbar;
    gerade("leer", 0, 0, 1, 1, farbe::schwarz);        // no points: no name either
    geradenListe["leer"].vision = darstellung::vollsichtbar;
    kreis("k", "A", 1, 0, 360, farbe::blau);            // full circle: at its leftmost point (-3, -2)
    kreisListe["k"].vision = darstellung::vollsichtbar;
    Strahl r("r", "C", "V");
    r.vision = darstellung::vollsichtbar;
    lege(r, ohneAttribut);  // at the midpoint (0, 2); no attributes: (2, 4)
    Dreieck d("d", "A", "B", "C");
    d.vision = darstellung::vollsichtbar;
    lege(d);
    Polygon p("p", {"A", "B", "C", "A"});
    p.vision = darstellung::vollsichtbar;
    lege(p);

    auto boxen = namen(aufnehmen());
    struct Fall { const char* name; double x, y; int dx, dy; };
    for (Fall f : {Fall{"A", -2, -2, 2, 4}, Fall{"B", 2, -2, 2, 2}, Fall{"s", 0, -2, 2, 4}, Fall{"g", 1, 4, 2, 4},
                   Fall{"k", -3, -2, 2, 4}, Fall{"r", 0, 2, 2, 4}}) {
        BildPos b = bildPunkt(f.x, f.y);
        EXPECT_TRUE(steht(boxen, {b.x + f.dx, b.y + f.dy})) << f.name;
    }
    // C and t are drawn without a name, V not at all, and triangles and polygons never carry one.
    EXPECT_EQ(boxen.size(), 6u);
}

TEST_F(BeschriftungTest, VersatzUndSchriftgroesse) {
    fontsize = 20;
    punkt("A", 0, 0, darstellung::vollsichtbar);
    traegerFeld->setText("A");
    leinwand->punktHochB();  // (2, 4) becomes (2, 6)
    auto boxen = namen(aufnehmen());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(steht(boxen, {402, 406}));
    const double hoehe = boxen[0].height();

    fontsize = 30;  // larger names on the next pass, at the same place
    boxen = namen(aufnehmen());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_GT(boxen[0].height(), hoehe);
    EXPECT_TRUE(steht(boxen, {402, 406}));
}

TEST_F(BeschriftungTest, TexteStehenAmPunktWieSichtbarErAuchIst) {
    punkt("A", -1, 1, darstellung::unbezeichnet);
    punkt("V", 2, -1, darstellung::verborgen);
    texte["A"] = "am A";
    texte["V"] = "am V";
    texte["weg"] = "ohne Punkt";  // its point does not exist: not drawn
    const auto& aufnahme = aufnehmen();
    ASSERT_EQ(aufnahme.texte.size(), 2u);
    for (const auto& t : aufnahme.texte) {
        const bool anA = t.text == "am A";
        EXPECT_TRUE(anA || t.text == "am V") << t.text.toStdString();
        BildPos p = bildPunktOben(anA ? -1 : 2, anA ? 1 : -1);
        EXPECT_NEAR(t.grundlinie.x(), p.x, 0.5);       // no offset
        EXPECT_LT(t.grundlinie.y(), p.y);               // the baseline sits a little above the point
        EXPECT_GT(t.grundlinie.y(), p.y - fontsize);
    }
    EXPECT_TRUE(namen(aufnahme).empty());
}

}  // namespace
