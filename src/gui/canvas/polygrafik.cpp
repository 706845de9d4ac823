#include "canvas/polygrafik.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "canvas/baender.h"
#include "describe/ansicht.h"
#include "model/zahltext.h"

namespace zw {

PolyGrafik::PolyGrafik(QWidget* parent) : QWidget(parent) {
    setFixedSize(leinwandSeite, leinwandSeite);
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

void PolyGrafik::setzeSeite(int seite) {
    setFixedSize(seite, seite);
    update();
}

void PolyGrafik::paintEvent(QPaintEvent* e) {
    QPainter maler(this);
    const double k = massstab();
    maler.scale(k, k);
    zeichne(maler, QRectF(QRectF(e->rect()).topLeft() / k, QRectF(e->rect()).size() / k));
}

void PolyGrafik::zeichne(QPainter& m, const QRectF& bereich) {
    // The pictures of marks and names are made for the pixels that one view point covers on the
    // device drawn on: its density, times the scale of a widget that shows the view smaller.
    const QTransform& t = m.worldTransform();
    const double skala = t.type() == QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0 ? t.m11() : 1.0;
    const double dichte = (m.device() ? m.device()->devicePixelRatioF() : 1.0) * skala;
    bilder_.einstellen(dichte, glatt_);
    // The pass is first worked out, with the pictures it keeps for marks and names, and only then
    // drawn.
    bau_.baue(szene_, bilder_);
    maler_.male(m, szene_, bereich, glatt_, streifen(), zeichenFaeden(), dichte);

    if (xminL) xminL->setText(QString::fromStdString(rund(xmin, 1)));
    if (yminL) yminL->setText(QString::fromStdString(rund(ymin, 1)));
    if (breiteL) breiteL->setText(QString::fromStdString(rund(xmax - xmin, 1)));
}

void PolyGrafik::setzeKantenglaettung(bool an) {
    if (an == glatt_) return;
    glatt_ = an;
    update();
}

void PolyGrafik::setzeStreifen(int anzahl) { streifen_ = std::clamp(anzahl, 0, hoechstensBaender); }

int PolyGrafik::zeichenFaeden() const { return zw::zeichenFaeden(); }

int PolyGrafik::streifen() const {
    if (streifen_ > 0) return streifen_;
    const int faeden = zeichenFaeden();
    return faeden > 1 ? 2 * faeden : 1;
}

}  // namespace zw
