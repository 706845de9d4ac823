#include "canvas/polygrafik.h"


#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "generators/spur.h"
#include "kernel/projektion.h"
#include "describe/ansicht.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "platform/platform.h"
#include "program/interpreter.h"
#include "program/state.h"
#include "program/zeilen.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

const char* const titelBereit = "Punkt!";
const char* const titelUndo = "undo";
const char* const titelBack = "back";

// The last line that can hold a command; line 499 always stays an end line.
constexpr int letzteBefehlsZeile = 498;

QColor qFarbe(farbe f) {
    FarbKomponenten k = farbwahl(f);
    return QColor::fromRgbF(float(k.rot), float(k.gruen), float(k.blau), float(k.alpha));
}

// A view position in the window's own coordinates, whose y grows downwards.
QPointF ort(double x, double y) {
    BildPos b = bildPunktOben(x, y);
    return {b.x, b.y};
}

// A position given in view coordinates that grow upwards.
QPointF oben(double x, double y) { return {x, ansichtHoehe - y}; }

// A mark: the centre, then a full circle appended from 0 degrees, so its radius to the rightmost point
// shows as well.
void marke(QPainterPath& pfad, const QPointF& c, double r) {
    pfad.moveTo(c);
    pfad.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 360);
}

// The counter-clockwise sweep from start to end in degrees: 300 to 60 sweeps 120, 0 to 360 the whole.
double bogenWeite(int start, int ende) {
    double d = double(ende) - double(start);
    if (d == 0) return 0;
    double w = std::fmod(d, 360.0);
    if (w <= 0) w += 360;
    return w;
}

bool gezeichnet(darstellung v) { return v != darstellung::verborgen; }

// A mouse coordinate text as a number: a value that counts as zero becomes exactly 0, so "-0.00" never
// reaches a program line.
double mausWert(const std::string& text) {
    double v = 0;
    if (!leseZahl(text, v)) v = 0;
    if (istNull(v)) v = 0;
    return v;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Finds keys that are sought in ascending order, as when another dictionary is walked by name: a
// few steps on from the last place, a fresh search when the key lies further away.
template <typename Map>
class Laeufer {
public:
    explicit Laeufer(Map& m) : m_(m), it_(m.begin()) {}
    void vonVorn() { it_ = m_.begin(); }
    typename Map::iterator finde(const std::string& k) {
        for (int i = 0; i < 8 && it_ != m_.end() && it_->first < k; ++i) ++it_;
        if (it_ != m_.end() && it_->first < k) it_ = m_.lower_bound(k);
        if (it_ != m_.end() && it_->first == k) return it_;
        return m_.end();
    }
    // Where the key last sought is or would be.
    typename Map::iterator stelle() const { return it_; }

private:
    Map& m_;
    typename Map::iterator it_;
};

}  // namespace

PolyGrafik::PolyGrafik(QWidget* parent) : QWidget(parent) {
    setFixedSize(800, 800);
    setFocusPolicy(Qt::WheelFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The model changes only in answer to user input; a repaint after each input event keeps the
    // picture current without drawing while nothing happens.
    if (qApp) qApp->installEventFilter(this);
}

PolyGrafik::~PolyGrafik() {
    if (qApp) qApp->removeEventFilter(this);
}

bool PolyGrafik::eventFilter(QObject* ziel, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            if (ziel->isWidgetType()) update();
            break;
        default:
            break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Drawing pass

void PolyGrafik::paintEvent(QPaintEvent* e) {
    QPainter maler(this);
    zeichne(maler, QRectF(e->rect()));
}

void PolyGrafik::zeichne(QPainter& m, const QRectF& bereich) {
    m.save();
    // The pictures of marks and names are made for the pixel density of the device drawn on.
    const double dichte = m.device() ? m.device()->devicePixelRatioF() : 1.0;
    if (dichte != pixelDichte_) {
        marken_.clear();
        namen_.clear();
        namenBytes_ = 0;
        pixelDichte_ = dichte;
    }
    // Shapes are drawn aliased (crisp, and several times faster on large constructions); text keeps
    // its antialiasing.
    m.setRenderHint(QPainter::Antialiasing, false);
    m.setRenderHint(QPainter::TextAntialiasing, true);
    m.fillRect(bereich, Qt::white);

    // The colour chosen last stays in force for an object that has no colour of its own.
    QColor aktuell = Qt::black;
    auto strich = [&](const QPainterPath& pfad, double breite) {
        QPen stift(aktuell);
        stift.setWidthF(breite);
        stift.setCapStyle(Qt::FlatCap);
        stift.setJoinStyle(Qt::MiterJoin);
        // A one-point pen is the same as a hairline here (no scaling), and hairlines take the fast
        // line drawer.
        if (breite <= 1) stift.setCosmetic(true);
        m.setPen(stift);
        m.setBrush(Qt::NoBrush);
        m.drawPath(pfad);
    };
    auto attribut = [&](const std::string& name, double& breite) {
        breite = 1;
        auto a = attrListe.find(name);
        if (a == attrListe.end()) return;
        aktuell = qFarbe(a->second.col);
        breite = a->second.linienBreite;
    };
    auto punktOrt = [&](const std::string& name) -> const Punkt* {
        auto p = punktListe.find(name);
        return p == punktListe.end() ? nullptr : &p->second;
    };

    // Axis points, in view coordinates that grow upwards.
    const double s = spitz;
    BildPos a = bildPunkt(xmin, 0), b = bildPunkt(xmax, 0), c = bildPunkt(0, ymin), d = bildPunkt(0, ymax);

    // Rays, one path in the kind colour.
    {
        aktuell = qFarbe(aktFarbe().at(grafikArt::strahl));
        QPainterPath pfad;
        rahmenListe.clear();
        for (const auto& [name, strahl] : strahlListe) {
            if (!gezeichnet(strahl.vision)) continue;
            if (auto stueck = rahmenPunkteStrahl(strahl)) rahmenListe[name] = *stueck;
        }
        for (const auto& [name, stueck] : rahmenListe) {
            pfad.moveTo(ort(stueck.first.x1, stueck.first.x2));
            pfad.lineTo(ort(stueck.second.x1, stueck.second.x2));
        }
        strich(pfad, linienDicke + 1);
        rahmenListe.clear();
    }

    // Lines, one path each.
    for (const auto& [name, gerade] : geradenListe) {
        if (!gezeichnet(gerade.vision)) continue;
        if (auto stueck = rahmenPunkte(gerade)) rahmenListe[name] = *stueck;
    }
    for (const auto& [name, stueck] : rahmenListe) {
        double breite;
        attribut(name, breite);
        QPainterPath pfad;
        pfad.moveTo(ort(stueck.first.x1, stueck.first.x2));
        pfad.lineTo(ort(stueck.second.x1, stueck.second.x2));
        strich(pfad, breite);
    }

    // Circles and arcs, one path each.
    const double massstab = ansichtMassstab();
    for (const auto& [name, kreis] : kreisListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(kreis.vision)) continue;
        const Punkt* mp = punktOrt(kreis.zentrum);
        if (!mp) continue;
        double r = kreis.radius * massstab;
        if (!std::isfinite(r)) continue;
        QPainterPath pfad;
        QPointF mitte = ort(mp->x, mp->y);
        if (gezeichnet(mp->vision)) marke(pfad, mitte, 3);
        double w = kreis.startWinkel * pi / 180;
        pfad.moveTo(ort(mp->x + kreis.radius * std::cos(w), mp->y + kreis.radius * std::sin(w)));
        pfad.arcTo(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), kreis.startWinkel,
                   bogenWeite(kreis.startWinkel, kreis.endWinkel));
        strich(pfad, breite);
    }

    // Axes; the colour is chosen even when they are hidden.
    {
        aktuell = QColor::fromRgbF(0, 1, 0);
        if (achsenkreuzSichtbar) {
            QPainterPath pfad;
            pfad.moveTo(oben(a.x - s, a.y));
            pfad.lineTo(oben(b.x + s, a.y));
            pfad.moveTo(oben(c.x, c.y - s));
            pfad.lineTo(oben(d.x, d.y + s));
            pfad.moveTo(oben(d.x - s, d.y));
            pfad.lineTo(oben(d.x, d.y + s));
            pfad.lineTo(oben(d.x + s, d.y));
            pfad.moveTo(oben(b.x, a.y + s));
            pfad.lineTo(oben(b.x + s, a.y));
            pfad.lineTo(oben(b.x, a.y - s));
            strich(pfad, 1);
        }
    }

    // Points, trace points and grid points: many equal marks, each stamped from one picture of the
    // mark drawn once in its colour.
    auto stempel = [&](const QImage& bild, double radius, const QPointF& c) {
        const int rand = int(radius) + 2;
        const double x = std::round(c.x()), y = std::round(c.y());
        if (x < -rand || y < -rand || x > 800 + rand || y > 800 + rand) return;
        m.drawImage(QPoint(int(x) - rand, int(y) - rand), bild);
    };
    {
        aktuell = qFarbe(aktFarbe().at(grafikArt::punkt));
        const QImage& frei = markenBild(4, aktuell);
        const QImage& konstruiert = markenBild(2, aktuell);
        for (const auto& [name, p] : punktListe)
            if (gezeichnet(p.vision)) stempel(p.konstruiert ? konstruiert : frei, p.konstruiert ? 2 : 4, ort(p.x, p.y));
    }

    if (spurpunkteSichtbar) {
        aktuell = Qt::black;
        const QImage& bild = markenBild(1, aktuell);
        for (const Vektor& v : spurpunktVektoren) stempel(bild, 1, ort(v.x1, v.x2));
    }

    if (gitterpunkteSichtbar) {
        aktuell = QColor::fromRgbF(0.6f, 0.4f, 0.2f);
        const QImage& bild = markenBild(2, aktuell);
        for (const auto& [x, y] : gitternetz) stempel(bild, 2, ort(x, y));
    }

    // The path through the named points in order; a triangle or segment with a missing point is not
    // drawn at all, a polygon leaves the missing corner out.
    auto linienzug = [&](const auto& namen, bool ganzOderGarNicht) -> std::optional<QPainterPath> {
        QPainterPath pfad;
        bool erste = true;
        for (const std::string& n : namen) {
            const Punkt* p = punktOrt(n);
            if (!p) {
                if (ganzOderGarNicht) return std::nullopt;
                continue;
            }
            if (erste) pfad.moveTo(ort(p->x, p->y));
            else pfad.lineTo(ort(p->x, p->y));
            erste = false;
        }
        return pfad;
    };

    for (const auto& [name, dreieck] : dreieckListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(dreieck.vision)) continue;
        const std::array<std::string, 4> ecken{dreieck.eck1, dreieck.eck2, dreieck.eck3, dreieck.eck1};
        if (auto pfad = linienzug(ecken, true)) strich(*pfad, breite);
    }

    for (const auto& [name, strecke] : streckenListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(strecke.vision)) continue;
        const std::array<std::string, 2> enden{strecke.von, strecke.bis};
        if (auto pfad = linienzug(enden, true)) strich(*pfad, breite);
    }

    for (const auto& [name, polygon] : polygonListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(polygon.vision)) continue;
        strich(*linienzug(polygon.ecken, false), breite);
    }

    // Labels: the position is the lower-left corner of the text's box, so the baseline sits the
    // font's descent above it.
    QFont schrift(QStringLiteral("Palatino"));
    schrift.setStyleHint(QFont::Serif);
    schrift.setPixelSize(std::max(1, int(std::lround(fontsize))));
    m.setFont(schrift);
    m.setPen(Qt::black);
    QFontMetricsF masse(schrift);
    const double unterlaenge = masse.descent();
    const double zeilenAbstand = masse.lineSpacing();
    const double oberlaenge = masse.ascent();
    auto schreibe = [&](double vx, double vy, const std::string& text) {
        QStringList zeilen = q(text).split(QLatin1Char('\n'));
        double grund = ansichtHoehe - vy - unterlaenge - zeilenAbstand * (zeilen.size() - 1);
        for (const QString& zeile : zeilen) {
            m.drawText(QPointF(vx, grund), zeile);
            grund += zeilenAbstand;
        }
    };
    namenPruefen(schrift);
    Laeufer attribute(attrListe);
    Laeufer bilder(namen_);
    auto beschrifte = [&](const std::string& name, double x, double y, int dx, int dy) {
        auto attr = attribute.finde(name);
        auto bild = bilder.finde(name);
        BildPos p = beschriftungsStelle(x, y, attr == attrListe.end() ? nullptr : &attr->second, dx, dy);
        const double links = p.x;
        const double grund = ansichtHoehe - p.y - unterlaenge;
        if (links > 800 || grund < -zeilenAbstand || grund > 800 + zeilenAbstand) return;
        const QImage& gezeigt = bild != namen_.end() ? bild->second : namensBild(name, schrift, bilder.stelle());
        m.drawImage(QPointF(std::round(links), std::round(grund - oberlaenge)), gezeigt);
    };
    auto neueArt = [&] {
        attribute.vonVorn();
        bilder.vonVorn();
    };

    for (const auto& [name, p] : punktListe)
        if (p.vision == darstellung::vollsichtbar) beschrifte(name, p.x, p.y, 2, 2);
    for (const auto& [name, text] : texte) {
        const Punkt* p = punktOrt(name);
        if (!p) continue;
        BildPos o = bildPunkt(p->x, p->y);
        schreibe(o.x, o.y, text);
    }
    auto anBezStelle = [&](const std::string& name) {
        auto [x, y] = bezStelle(name);
        beschrifte(name, x, y, 2, 4);
    };
    neueArt();
    for (const auto& [name, g] : geradenListe)
        if (g.vision == darstellung::vollsichtbar && rahmenPunkte(g)) anBezStelle(name);
    neueArt();
    for (const auto& [name, st] : streckenListe)
        if (st.vision == darstellung::vollsichtbar) anBezStelle(name);
    neueArt();
    for (const auto& [name, st] : strahlListe)
        if (st.vision == darstellung::vollsichtbar) anBezStelle(name);
    neueArt();
    for (const auto& [name, k] : kreisListe)
        if (k.vision == darstellung::vollsichtbar) anBezStelle(name);

    m.restore();

    if (xminL) xminL->setText(q(rund(xmin, 1)));
    if (yminL) yminL->setText(q(rund(ymin, 1)));
    if (breiteL) breiteL->setText(q(rund(xmax - xmin, 1)));
}

const QImage& PolyGrafik::markenBild(double radius, QColor farbe) {
    const int r = int(radius);
    auto schluessel = std::make_pair(r, farbe.rgba());
    auto gefunden = marken_.find(schluessel);
    if (gefunden != marken_.end()) return gefunden->second;
    const int rand = r + 2;
    const int seite = int(std::ceil((2 * rand + 1) * pixelDichte_));
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelDichte_);
    bild.fill(Qt::transparent);
    {
        QPainter m(&bild);
        m.setRenderHint(QPainter::Antialiasing, false);
        QPainterPath pfad;
        marke(pfad, QPointF(rand, rand), r);
        QPen stift(farbe);
        stift.setWidthF(1);
        stift.setCapStyle(Qt::FlatCap);
        stift.setJoinStyle(Qt::MiterJoin);
        m.strokePath(pfad, stift);
    }
    return marken_.emplace(schluessel, std::move(bild)).first->second;
}

void PolyGrafik::namenPruefen(const QFont& schrift) {
    // The pictures of the names of one font size; dropped when the size changes or they grow large.
    constexpr long long hoechstens = 48LL << 20;
    if (schrift.pixelSize() != namenGroesse_ || namenBytes_ > hoechstens) {
        namen_.clear();
        namenBytes_ = 0;
        namenGroesse_ = schrift.pixelSize();
    }
}

const QImage& PolyGrafik::namensBild(const std::string& name, const QFont& schrift,
                                     std::map<std::string, QImage>::iterator wo) {
    QFontMetricsF masse(schrift);
    const QString text = q(name);
    const int breite = int(std::ceil(masse.horizontalAdvance(text))) + 2;
    const int hoehe = int(std::ceil(masse.ascent() + masse.descent())) + 1;
    QImage bild(int(std::ceil(std::max(1, breite) * pixelDichte_)), int(std::ceil(std::max(1, hoehe) * pixelDichte_)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelDichte_);
    bild.fill(Qt::transparent);
    {
        QPainter m(&bild);
        m.setFont(schrift);
        m.setPen(Qt::black);
        m.drawText(QPointF(0, masse.ascent()), text);
    }
    namenBytes_ += bild.sizeInBytes();
    return namen_.emplace_hint(wo, name, std::move(bild))->second;
}

// ---------------------------------------------------------------------------------------------------
// Input

void PolyGrafik::flagsChanged(Qt::KeyboardModifiers f) {
    t_Shift = f.testFlag(Qt::ShiftModifier);
    t_Alt = f.testFlag(Qt::AltModifier);
#ifdef Q_OS_MACOS
    // Qt reports the Command key as Control and the Control key as Meta there.
    t_Control = f.testFlag(Qt::MetaModifier);
    t_Command = f.testFlag(Qt::ControlModifier);
#else
    t_Control = f.testFlag(Qt::ControlModifier);
    t_Command = f.testFlag(Qt::MetaModifier);
#endif
}

void PolyGrafik::keyPressEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    e->ignore();
}

void PolyGrafik::keyReleaseEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    e->ignore();
}

void PolyGrafik::wheelEvent(QWheelEvent* e) {
    e->accept();
    flagsChanged(e->modifiers());
    // One notch of a wheel is one unit of delta. The X11 backend delivers Alt+wheel as a horizontal
    // delta; a touchpad sends events with no delta at all at the start and end of a gesture, which
    // must not zoom.
    QPoint delta = e->angleDelta();
    double d;
    if (delta.y() != 0)
        d = delta.y() / 120.0;
    else if (delta.x() != 0 && t_Alt)
        d = delta.x() / 120.0;
    else
        return;
    yValue = d;
    if (t_Control)
        horiShift(d);
    else if (t_Alt && !t_Command)
        vertiShift(d);
    else if (t_Command && t_Alt)
        linienBreite(d);
    else if (t_Command)
        fontSize(d);
    else
        zoom(d < 0 ? 0.1 : -0.1);
    klarSchiff();
}

void PolyGrafik::mousePressEvent(QMouseEvent* e) {
    // The left press is taken so that its drag events come here.
    e->accept();
    if (e->button() == Qt::RightButton) rightMouseDown();
}

void PolyGrafik::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    QPointF p(e->position().x(), ansichtHoehe - e->position().y());
    if (e->buttons() & Qt::LeftButton)
        mouseDragged(p);
    else if (e->buttons() & Qt::RightButton)
        rightMouseDragged(p);
}

void PolyGrafik::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void PolyGrafik::mouseDragged(const QPointF& p) {
    std::string x = originalX(p.x());
    std::string y = originalY(p.y());
    if (mausfeld) mausfeld->setText(q("(" + x + ", " + y + ")"));
    angebotBeenden();
}

void PolyGrafik::rightMouseDragged(const QPointF& p) {
    if (traegerFeld) traegerFeld->setText(q(punktName(originalXw(p.x()), originalYw(p.y()))));
    angebotBeenden();
}

void PolyGrafik::rightMouseDown() {
    angebotBeenden();
    leereTraeger();
    if (mausfeld) mausfeld->clear();
}

void PolyGrafik::angebotBeenden() {
    undoMoeglich = false;
    setzeTitel(titelBereit);
}

void PolyGrafik::setzeTitel(const char* titel) {
    if (punktButton) punktButton->setText(QString::fromUtf8(titel));
}

std::string PolyGrafik::traeger() const { return traegerFeld ? traegerFeld->text().toStdString() : std::string(); }

void PolyGrafik::leereTraeger() {
    if (traegerFeld) traegerFeld->clear();
}

void PolyGrafik::zeigeMaus(const std::string& text) {
    if (!mausfeld) return;
    QString t = q(text);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    mausfeld->setText(t);
}

// ---------------------------------------------------------------------------------------------------
// Operations of the scroll handler

void PolyGrafik::zoom(double wert) {
    if (wert == 0) return;
    if (wert > 0 && !(xmax - xmin > 0.4)) return;
    xmin += wert;
    xmax -= wert;
    ymin += wert;
    ymax -= wert;
    aktualisieren();
}

void PolyGrafik::horiShift(double st) {
    xmin += st;
    xmax += st;
}

void PolyGrafik::vertiShift(double st) {
    ymin += st;
    ymax += st;
}

void PolyGrafik::fontSize(double st) {
    if (st < 0 && fontsize < 48)
        fontsize += 1;
    else if (st > 0 && fontsize > 8)
        fontsize -= 1;
}

void PolyGrafik::linienBreite(double st) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    int& w = a->second.linienBreite;
    if (st > 0 && w > 1)
        w -= 1;
    else if (st < 0 && w < 48)
        w += 1;
}

void PolyGrafik::klarSchiff() {
    aktualisieren();
    undoMoeglich = false;
    if (mausfeld) mausfeld->clear();
    setzeTitel(titelBereit);
    update();
}

// ---------------------------------------------------------------------------------------------------
// View commands

void PolyGrafik::aktualisieren() { aktualisiereGitternetz(); }

void PolyGrafik::standardB() {
    xmin = -4;
    xmax = 4;
    ymin = -4;
    ymax = 4;
    aktualisieren();
    update();
}

void PolyGrafik::allePunkteFangB() {
    std::tie(xmin, xmax, ymin, ymax) = extremeWerte();
    aktualisieren();
    update();
}

void PolyGrafik::achsenAendern() {
    achsenkreuzSichtbar = !achsenkreuzSichtbar;
    update();
}

void PolyGrafik::rasterAendern() {
    // The flag first: the grid is built only while it is shown.
    gitterpunkteSichtbar = !gitterpunkteSichtbar;
    aktualisiereGitternetz();
    update();
}

void PolyGrafik::buchstabenPos(int dx, int dy) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    a->second.xVersatz += dx;
    a->second.yVersatz += dy;
    update();
}

void PolyGrafik::punktLinksB() { buchstabenPos(-2, 0); }
void PolyGrafik::punktRechtsB() { buchstabenPos(2, 0); }
void PolyGrafik::punktHochB() { buchstabenPos(0, 2); }
void PolyGrafik::punktTiefB() { buchstabenPos(0, -2); }

// ---------------------------------------------------------------------------------------------------
// Point placement by mouse

int PolyGrafik::endZeilenNummer2() { return letzteZeilenNummer(); }

void PolyGrafik::punktSetzen() {
    if (undoMoeglich) {
        QString titel = punktButton ? punktButton->text() : QString();
        if (titel == QLatin1String(titelUndo)) {
            int n = neueZeilenNr - 1;
            if (n >= 1 && n < int(codeFeld.size()) && codeFeld[n].code == 10 && codeFeld[n].neun() == letzterPunkt) {
                loesche(letzterPunkt);
                if (mausfeld) mausfeld->clear();
                neueZeilenNr -= 1;
                codeFeld[neueZeilenNr] = endZeile();
            }
        } else if (titel == QLatin1String(titelBack)) {
            if (backupCode && backupNr >= 1 && backupNr < int(codeFeld.size())) {
                codeFeld[backupNr] = *backupCode;
                zeigeMaus(backupCode->neun());
                neuLauf();
            }
            undoMoeglich = false;
        }
        undoMoeglich = false;
        setzeTitel(titelBereit);
        leereTraeger();
        update();
        return;
    }
    std::string t = traeger();
    if (istGerade(t) || istKreis(t) || istStrecke(t) || istDreieck(t) || istStrahl(t) || istPolygon(t)) {
        punktPlatzieren(t);
        leereTraeger();
    } else if (!istPunkt(t)) {
        punktFreiwahl();
    } else {
        punktVersetzen(t);
        leereTraeger();
    }
}

namespace {

// The line a new point line goes to, or 0 with a message when the list has no room for it.
int freieZeile(int ende) {
    if (ende >= 1 && ende <= letzteBefehlsZeile) return ende;
    lok = false;
    message = "Die Anweisungsliste ist voll: Für einen weiteren Punkt ist keine Zeile mehr frei.";
    return 0;
}

}  // namespace

// Runs a new point line and, when it succeeds, stores it at line nr with one step of undo; a line
// that fails is not stored and the user sees why.
void PolyGrafik::neuePunktzeile(int nr, const CodeZeile& zeile, const std::string& anzeige) {
    zeile.codeAusfuehrung();
    if (!lok) {
        zeigeMaus(message);
        piep();
        return;
    }
    codeFeld[nr] = zeile;
    neueZeilenNr = nr + 1;
    zeigeMaus(anzeige);
    letzterPunkt = zeile.ziel[0];
    undoMoeglich = true;
    setzeTitel(titelUndo);
    leereTraeger();
    update();
}

void PolyGrafik::punktFreiwahl() {
    int nr = freieZeile(endZeilenNummer2());
    if (nr == 0) {
        zeigeMaus(message);
        piep();
        return;
    }
    std::string name = taufname(traeger(), grafikArt::punkt);
    std::string x = auswertbarerText(mausWert(tempX));
    std::string y = auswertbarerText(mausWert(tempY));
    neuePunktzeile(nr, CodeZeile(10, {name, x, y, ""}, {0, 0, 0}), name + "(" + x + ";" + y + ")");
}

void PolyGrafik::punktPlatzieren(const std::string& o) {
    lok = true;
    double x = mausWert(tempX);
    double y = mausWert(tempY);
    std::optional<Vektor> fuss;
    auto art = index.find(o);
    if (art != index.end()) {
        switch (art->second) {
            case grafikArt::gerade:
                if (auto g = geradenListe.find(o); g != geradenListe.end()) fuss = lotFusspunktVektorG(x, y, g->second);
                break;
            case grafikArt::strecke:
                if (auto s = streckenListe.find(o); s != streckenListe.end())
                    fuss = lotFusspunktVektorStrecke(x, y, s->second);
                break;
            case grafikArt::kreis:
                if (auto k = kreisListe.find(o); k != kreisListe.end()) fuss = lotFusspunktVektorK(x, y, k->second);
                break;
            case grafikArt::polygon:
                if (auto p = polygonListe.find(o); p != polygonListe.end())
                    fuss = lotFusspunktVektorPolygon(x, y, p->second);
                break;
            case grafikArt::dreieck:
                if (auto d = dreieckListe.find(o); d != dreieckListe.end())
                    fuss = lotFusspunktVektorDreieck(x, y, d->second);
                break;
            case grafikArt::strahl:
                if (auto s = strahlListe.find(o); s != strahlListe.end())
                    fuss = lotFusspunktVektorStrahl(x, y, s->second);
                break;
            default:
                break;
        }
    }
    if (!fuss) {
        lok = false;
        return;
    }
    int nr = freieZeile(endZeilenNummer2());
    if (nr == 0) {
        zeigeMaus(message);
        piep();
        return;
    }
    std::string name = empfohlenerName(grafikArt::punkt);
    neuePunktzeile(nr, CodeZeile(10, {name, auswertbarerText(fuss->x1), auswertbarerText(fuss->x2), ""}, {0, 0, 0}),
                   name + " auf " + o);
}

void PolyGrafik::punktVersetzen(const std::string& pn) {
    std::string x = auswertbarerText(mausWert(tempX));
    std::string y = auswertbarerText(mausWert(tempY));
    CodeZeile zeile(10, {pn, x, y, ""}, {0, 0, 0});
    int n = zeilenNummer(pn);
    if (n < 1 || n > letzteBefehlsZeile) return;
    backupNr = n;
    backupCode = codeFeld[n];
    loesche(pn);
    codeFeld[n] = zeile;
    zeigeMaus(pn + "(" + x + ";" + y + ")");
    neuLauf();
    undoMoeglich = true;
    setzeTitel(titelBack);
    leereTraeger();
    update();
}

void PolyGrafik::neuLauf() {
    alleListenLeeren();
    aktuelleZeilenNr = 0;
    progAusfuehrung();
    if (!lok) {
        // The run stopped early: the objects after the failing line are missing, and the user sees why.
        zeigeMaus(message);
        piep();
    }
}

}  // namespace zw
