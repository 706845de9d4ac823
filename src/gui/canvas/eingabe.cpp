#include "canvas/polygrafik.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <tuple>

#include "describe/ansicht.h"
#include "kernel/projektion.h"
#include "model/state.h"
#include "store/namen.h"
#include "store/state.h"

// What the canvas does with the wheel, the mouse, its keys and its view buttons; the point button
// stands in punktknopf.cpp.
namespace zw {

namespace {

// The wheel: one notch is this much angle delta; a notch without keys narrows or widens the box by
// this much on every side, down to a box this wide at the narrowest.
constexpr double radRaste = 120.0;
constexpr double zoomSchritt = 0.1;
constexpr double engsteBox = 0.4;
// The bounds of the label size and of an object's line width that the wheel keeps to.
constexpr double kleinsteSchrift = 8;
constexpr double groessteSchrift = 48;
constexpr int breitesteLinie = 48;
// One press of a label button moves the name this many view points.
constexpr int namenSchritt = 2;
// One press of an arrow key moves the box by this share of its width.
constexpr double pfeilAnteil = 0.1;

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Keys, wheel and mouse

void PolyGrafik::flagsChanged(Qt::KeyboardModifiers f) {
    tasten_.shift = f.testFlag(Qt::ShiftModifier);
    tasten_.alt = f.testFlag(Qt::AltModifier);
#ifdef Q_OS_MACOS
    // Qt reports the Command key as Control and the Control key as Meta there.
    tasten_.control = f.testFlag(Qt::MetaModifier);
    tasten_.command = f.testFlag(Qt::ControlModifier);
#else
    tasten_.control = f.testFlag(Qt::ControlModifier);
    tasten_.command = f.testFlag(Qt::MetaModifier);
#endif
}

void PolyGrafik::keyPressEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    // The arrow keys move the view as the wheel does with Control or Alt held: window managers
    // commonly take Alt with the wheel for themselves, but leave a window its arrow keys. A step is a
    // share of the width, so it moves the picture alike at every zoom.
    const double schritt = (xmax - xmin) * pfeilAnteil;
    switch (e->key()) {
        case Qt::Key_Left: horiShift(-schritt); break;
        case Qt::Key_Right: horiShift(schritt); break;
        case Qt::Key_Up: vertiShift(schritt); break;
        case Qt::Key_Down: vertiShift(-schritt); break;
        default: e->ignore(); return;
    }
    e->accept();
    klarSchiff();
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
        d = delta.y() / radRaste;
    else if (delta.x() != 0 && tasten_.alt)
        d = delta.x() / radRaste;
    else
        return;
    yValue = d;
    const Tasten& t = tasten_;
    if (t.control)
        horiShift(d);
    else if (t.alt && !t.command)
        vertiShift(d);
    else if (t.command && t.alt)
        linienBreite(d);
    else if (t.command)
        fontSize(d);
    else
        zoom(d < 0 ? zoomSchritt : -zoomSchritt);
    klarSchiff();
}

void PolyGrafik::mousePressEvent(QMouseEvent* e) {
    // The left press is taken so that its drag events come here.
    e->accept();
    if (e->button() == Qt::RightButton) rightMouseDown();
}

void PolyGrafik::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    // The widget may show the view smaller: its pixels are scaled back into view points.
    const double k = massstab();
    QPointF p(e->position().x() / k, ansichtHoehe - e->position().y() / k);
    if (e->buttons() & Qt::LeftButton)
        mouseDragged(p);
    else if (e->buttons() & Qt::RightButton)
        rightMouseDragged(p);
}

void PolyGrafik::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void PolyGrafik::mouseDragged(const QPointF& p) {
    mausposition = {originalX(p.x()), originalY(p.y())};
    if (mausfeld) mausfeld->setText(q("(" + mausposition.x + ", " + mausposition.y + ")"));
    berichtet_ = false;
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

std::string PolyGrafik::traeger() const { return traegerFeld ? traegerFeld->text().toStdString() : std::string(); }

void PolyGrafik::leereTraeger() {
    if (traegerFeld) traegerFeld->clear();
}

// ---------------------------------------------------------------------------------------------------
// Operations of the scroll handler

void PolyGrafik::zoom(double wert) {
    if (wert == 0) return;
    if (wert > 0 && !(xmax - xmin > engsteBox)) return;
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
    if (st < 0 && fontsize < groessteSchrift)
        fontsize += 1;
    else if (st > 0 && fontsize > kleinsteSchrift)
        fontsize -= 1;
}

void PolyGrafik::linienBreite(double st) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    attrListe.aendern(a, [&](Attribut& attribut) {
        int& w = attribut.linienBreite;
        if (st > 0 && w > 1)
            w -= 1;
        else if (st < 0 && w < breitesteLinie)
            w += 1;
        return 0;
    });
}

void PolyGrafik::klarSchiff() {
    aktualisieren();
    if (mausfeld) mausfeld->clear();
    angebotBeenden();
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
    attrListe.aendern(a, [&](Attribut& attribut) {
        attribut.xVersatz += dx;
        attribut.yVersatz += dy;
        return 0;
    });
    update();
}

void PolyGrafik::punktLinksB() { buchstabenPos(-namenSchritt, 0); }
void PolyGrafik::punktRechtsB() { buchstabenPos(namenSchritt, 0); }
void PolyGrafik::punktHochB() { buchstabenPos(0, namenSchritt); }
void PolyGrafik::punktTiefB() { buchstabenPos(0, -namenSchritt); }

}  // namespace zw
