/*
 * Replays a scene's recorded steps, either through QPainter calls or by writing pixels into a
 * buffer. Maler::male picks the route: on the banded one, maleBaender cuts the target rows into
 * strips, spieleBand fills each from the same read-only scene, and the joined buffer is copied to
 * the painter before spiele adds the steps from the first text on. On the direct route spiele
 * replays every step itself. Scene coordinates are view points, and multiplying by `dichte` gives
 * device pixels.
 */
#include "canvas/maler.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/bildvorrat.h"
#include "canvas/stil.h"
#include "canvas/szene.h"
#include "canvas/toleranzen.h"
#include "canvas/tusche.h"

namespace zw {

void spiele(QPainter& m, const Szene& szene, int von, int bis) {
    QPainterPath werk;
    QColor stiftFarbe;
    // The pen is rebuilt only when colour or width changes; -1 matches no real width, so the first
    // stroke sets one.
    double stiftBreite = -1;
    m.setBrush(Qt::NoBrush);
    for (int i = von; i < bis; ++i) {
        const Szene::Schritt& s = szene.schritte[size_t(i)];
        switch (s.art) {
            case Szene::Art::strich: {
                if (s.farbe != stiftFarbe || s.breite != stiftBreite) {
                    QPen stift(s.farbe);
                    stift.setWidthF(s.breite);
                    stift.setCapStyle(Qt::FlatCap);
                    stift.setJoinStyle(Qt::MiterJoin);
                    stift.setCosmetic(s.kosmetisch);
                    m.setPen(stift);
                    stiftFarbe = s.farbe;
                    stiftBreite = s.breite;
                }
                werk.clear();
                for (int k = s.von; k < s.bis; ++k) {
                    const QPainterPath::Element& e = szene.punkte[size_t(k)];
                    switch (e.type) {
                        case QPainterPath::MoveToElement: werk.moveTo(e.x, e.y); break;
                        case QPainterPath::LineToElement: werk.lineTo(e.x, e.y); break;
                        case QPainterPath::CurveToElement:
                            // A cubic takes three elements: this control point, the second one and
                            // the end point. With s.bis = 10, a curve at k = 7 is complete, while
                            // one at k = 8 is cut short and dropped.
                            if (k + 2 < s.bis) {
                                const auto& c2 = szene.punkte[size_t(k + 1)];
                                const auto& z = szene.punkte[size_t(k + 2)];
                                werk.cubicTo(e.x, e.y, c2.x, c2.y, z.x, z.y);
                            }
                            k += 2;
                            break;
                        case QPainterPath::CurveToDataElement: break;
                    }
                }
                m.drawPath(werk);
                break;
            }
            case Szene::Art::bild:
                m.drawImage(s.ort, *s.bild);
                break;
            case Szene::Art::text:
                m.setFont(szene.schrift);
                m.setPen(zeichenstil().schriftFarbe);
                // The text colour has replaced the stroke pen, so the remembered width is voided
                // to make the next stroke set its pen again.
                stiftBreite = -1;
                m.drawText(s.ort, s.text);
                break;
        }
    }
}

void spieleBand(const Szene& szene, QImage& stueck, int y0, double dichte) {
    constexpr double grad = Tusche::halbeDrehung / 180;
    const int zeilen = stueck.height();
    // The band in view points, to compare with the steps' hulls: y0 = 200 and 100 rows at density
    // 2 give 100 to 150.
    const QRectF fenster(0, y0 / dichte, stueck.width() / dichte, zeilen / dichte);
    Tusche tusche(stueck.bits(), stueck.bytesPerLine(), stueck.width(), y0, zeilen);
    std::optional<QPainter> maler;  // only for pictures
    for (int i = 0; i < szene.ersterText; ++i) {
        const Szene::Schritt& s = szene.schritte[size_t(i)];
        if (!fenster.intersects(s.huelle)) continue;
        if (s.art == Szene::Art::bild) {
            if (!maler) {
                maler.emplace(&stueck);
                dichteAusgleichen(*maler, dichte);
                // Shifts the whole picture's row y0 onto the band's first row. The painter and
                // `tusche` write to the same pixels, so scene order decides what covers what.
                maler->translate(0, -y0 / dichte);
            }
            maler->drawImage(s.ort, *s.bild);
            continue;
        }
        if (s.art != Szene::Art::strich) continue;
        tusche.farbe(s.farbe);
        // A hairline is one device pixel wide, any other pen scales with the device.
        const double w = s.kosmetisch ? 1.0 : s.breite * dichte;
        for (int k = s.bogenVon; k < s.bogenBis; ++k) {
            const Szene::Bogen& b = szene.boegen[size_t(k)];
            tusche.bogen(b.mitte * dichte, b.radius * dichte, b.start * grad, b.weite * grad, w);
        }
        for (int t = s.zugVon; t < s.zugBis; ++t) {
            const auto [anfang, ende] = szene.zuege[size_t(t)];
            // The pieces of the polyline that have a length; the first and last have open ends.
            int erstes = -1, letztes = -1;
            // Each k names the piece ending at point k. For points A, A, B, B, C from index 0,
            // erstes is 2 and letztes 4; if all points coincide, both stay -1 and the drawing loop
            // does not run.
            for (int k = anfang + 1; k < ende; ++k)
                if (szene.zugPunkte[size_t(k)] != szene.zugPunkte[size_t(k - 1)]) {
                    if (erstes < 0) erstes = k;
                    letztes = k;
                }
            QPointF richtung;
            bool hatRichtung = false;
            for (int k = erstes; k >= 0 && k <= letztes; ++k) {
                const QPointF a = szene.zugPunkte[size_t(k - 1)] * dichte;
                const QPointF b = szene.zugPunkte[size_t(k)] * dichte;
                const QPointF d = b - a;
                const double l = std::hypot(d.x(), d.y());
                // The negated test also skips a length that is not a number. `richtung` keeps the
                // last drawn direction, so the next join bridges the skipped piece.
                if (!(l > pixel::kuerzestesStueck)) continue;
                const QPointF u = d / l;
                tusche.strecke(a, b, w, k == erstes, k == letztes);
                if (hatRichtung && w > 1) tusche.gehrung(a, richtung, u, w);
                richtung = u;
                hatRichtung = true;
            }
        }
    }
}

void Maler::male(QPainter& m, const Szene& szene, const QRectF& bereich, bool glatt, int baender, int faeden,
                 double dichte) {
    m.save();
    // A painter that is shifted, or scaled alike in both directions (a widget showing the view
    // smaller), meets the bands' pixels one to one when `dichte` includes the scale.
    const QTransform& t = m.worldTransform();
    const bool raster = m.paintEngine() && m.paintEngine()->type() == QPaintEngine::Raster &&
                        (t.type() <= QTransform::TxTranslate || (t.type() == QTransform::TxScale && t.m11() == t.m22()));
    m.setRenderHint(QPainter::Antialiasing, glatt);
    m.setRenderHint(QPainter::TextAntialiasing, true);
    // Rounded outwards to whole view points, then cut to the canvas; an area wholly outside it
    // comes out empty and takes the direct route.
    const QRect ziel = bereich.toAlignedRect() & QRect(0, 0, leinwandSeite, leinwandSeite);
    if (raster && glatt && !ziel.isEmpty()) {
        maleBaender(m, szene, ziel, baender, faeden, dichte);
        spiele(m, szene, szene.ersterText, int(szene.schritte.size()));
    } else {
        m.fillRect(bereich, zeichenstil().papier);
        spiele(m, szene, 0, int(szene.schritte.size()));
    }
    m.restore();
}

void Maler::maleBaender(QPainter& m, const Szene& szene, const QRect& ziel, int anzahl, int faeden, double dichte) {
    const int seite = int(std::ceil(leinwandSeite * dichte));
    if (puffer_.width() != seite || puffer_.devicePixelRatio() != dichte) {
        puffer_ = QImage(seite, seite, QImage::Format_RGB32);
        puffer_.setDevicePixelRatio(dichte);
    }
    const int oben = std::clamp(int(std::floor(ziel.top() * dichte)), 0, seite);
    // QRect::bottom() is the last row inside, hence the + 1. Rows 10 to 20 at density 1.25 give
    // oben = 12 and unten = 27, so partly covered device rows are included.
    const int unten = std::clamp(int(std::ceil((ziel.bottom() + 1) * dichte)), oben, seite);
    const int zeilen = unten - oben;
    anzahl = std::clamp(anzahl, 1, std::max(1, zeilen));
    // Fetched once before the bands start, because the non-const bits() may detach the image; all
    // bands then share one block of memory.
    uchar* const basis = puffer_.bits();
    const qsizetype zeilenBytes = puffer_.bytesPerLine();
    const QColor papier = zeichenstil().papier;

    baender_.verteile(anzahl, faeden, [&](int i) {
        // One band's end is the next one's start, so rows are neither missed nor shared between
        // threads: 100 rows in 3 bands split at 33 and 66. The 64-bit product cannot overflow.
        const int y0 = oben + int(qint64(zeilen) * i / anzahl);
        const int y1 = oben + int(qint64(zeilen) * (i + 1) / anzahl);
        if (y1 <= y0) return;
        // The band's rows of the buffer, drawn in place; the picture's edge is the band's clip.
        QImage stueck(basis + y0 * zeilenBytes, seite, y1 - y0, zeilenBytes, QImage::Format_RGB32);
        stueck.setDevicePixelRatio(dichte);
        stueck.fill(papier);
        spieleBand(szene, stueck, y0, dichte);
    });

    // The source is in buffer pixels, the destination in view points. Its top is oben / dichte
    // rather than ziel.y(), so the rounded-out rows keep their place: row 12 at 1.25 lands at 9.6,
    // not 10.
    const QRectF quelle(ziel.x() * dichte, oben, ziel.width() * dichte, zeilen);
    m.drawImage(QRectF(ziel.x(), oben / dichte, ziel.width(), zeilen / dichte), puffer_, quelle);
}

}  // namespace zw
