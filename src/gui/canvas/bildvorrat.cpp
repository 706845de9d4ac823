/*
 * Draws rings and names once into transparent images and hands those out again until they are
 * dropped. einstellen comes first, since its density and smoothing shape the pictures made after
 * it. namenPruefen then runs before the caller searches namen() and passes the iterator of a miss
 * to namensBild. Returned references point into the maps and end with the next clear.
 */
#include "canvas/bildvorrat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "canvas/stil.h"
#include "canvas/szene.h"

namespace zw {

void Bildvorrat::einstellen(double dichte, bool glatt) {
    glatt_ = glatt;
    // Smoothing is part of a mark's key, so switching it drops nothing; the density is in no key,
    // so a change must empty both maps.
    if (dichte == pixelDichte_) return;
    marken_.clear();
    namen_.clear();
    namenBytes_ = 0;
    pixelDichte_ = dichte;
}

const QImage& Bildvorrat::markenBild(double radius, QColor farbe) {
    // Radii 5.2 and 5.9 share one picture, drawn with radius 5.
    const int r = int(radius);
    auto schluessel = std::make_tuple(r, farbe.rgba(), glatt_);
    auto gefunden = marken_.find(schluessel);
    if (gefunden != marken_.end()) return gefunden->second;
    const int rand = markenRand(radius);
    // Radius 5 gives a margin of 7 and 15 points a side, so 30 device pixels at density 2.
    const int seite = int(std::ceil((2 * rand + 1) * pixelDichte_));
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelDichte_);
    bild.fill(Qt::transparent);
    {
        QPainter m(&bild);
        dichteAusgleichen(m, pixelDichte_);
        m.setRenderHint(QPainter::Antialiasing, glatt_);
        QPainterPath pfad;
        marke(pfad, QPointF(rand, rand), r);
        QPen stift(farbe);
        stift.setWidthF(zeichenstil().markenStift);
        stift.setCapStyle(Qt::FlatCap);
        stift.setJoinStyle(Qt::MiterJoin);
        m.strokePath(pfad, stift);
    }
    return marken_.emplace(schluessel, std::move(bild)).first->second;
}

void Bildvorrat::namenPruefen(const QFont& schrift) {
    // The names' pictures may take this many bytes before they are all made anew.
    constexpr long long hoechstens = 48LL << 20;
    // Checked only here, so names added during a pass may exceed the limit until the next call.
    if (schrift.pixelSize() != namenGroesse_ || namenBytes_ > hoechstens) {
        namen_.clear();
        namenBytes_ = 0;
        namenGroesse_ = schrift.pixelSize();
    }
}

const QImage& Bildvorrat::namensBild(const std::string& name, const QFont& schrift,
                                     std::map<std::string, QImage>::iterator wo) {
    QFontMetricsF masse(schrift);
    const QString text = QString::fromStdString(name);
    // The text's advance and height, a pixel more each way for the smoothing of its edges.
    const int breite = int(std::ceil(masse.horizontalAdvance(text))) + 2;
    const int hoehe = int(std::ceil(masse.ascent() + masse.descent())) + 1;
    QImage bild(int(std::ceil(std::max(1, breite) * pixelDichte_)), int(std::ceil(std::max(1, hoehe) * pixelDichte_)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelDichte_);
    bild.fill(Qt::transparent);
    {
        QPainter m(&bild);
        dichteAusgleichen(m, pixelDichte_);
        m.setFont(schrift);
        m.setPen(zeichenstil().schriftFarbe);
        // The y given is the baseline; the ascent puts the text's top at the image's upper edge.
        m.drawText(QPointF(0, masse.ascent()), text);
    }
    namenBytes_ += bild.sizeInBytes();
    return namen_.emplace_hint(wo, name, std::move(bild))->second;
}

}  // namespace zw
