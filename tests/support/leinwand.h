#pragma once

#include <QImage>
#include <QPainter>

#include "canvas/polygrafik.h"
#include "support/qtanwendung.h"

namespace zw::test {

// What the canvas draws of the current store, on an 800 × 800 white image.
inline QImage leinwandBild() {
    sichereQApp();
    PolyGrafik grafik;
    QImage bild(800, 800, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    grafik.zeichne(maler, QRectF(0, 0, 800, 800));
    return bild;
}

}  // namespace zw::test
