#pragma once

#include <QImage>
#include <QRect>

#include "canvas/baender.h"

class QPainter;

// The painter that replays a scene: onto any painter as it is, or smooth in bands into a picture.
namespace zw {

struct Szene;

// Draws the steps [von, bis) of the scene straight onto the painter with its current hints.
void spiele(QPainter& m, const Szene& szene, int von, int bis);

// Draws the steps before the first text, smooth, into one band: the picture `stueck` holds the device
// rows y0 .. y0 + its height of the whole picture, at `dichte` device pixels per view point.
void spieleBand(const Szene& szene, QImage& stueck, int y0, double dichte);

// Puts a scene onto a painter. A smooth pass onto a raster device (an image or a widget) that is at
// most shifted, or scaled alike in both directions, draws the figures and pictures in bands, side by
// side, into a picture of its own and then the texts on top; any other pass draws straight onto the
// painter.
class Maler {
public:
    // One pass within `bereich` (view points) of the device, with `dichte` device pixels to one view
    // point (the device's density times the painter's scale): smooth or stepped, split into `baender`
    // bands drawn on up to `faeden` threads at once.
    void male(QPainter& m, const Szene& szene, const QRectF& bereich, bool glatt, int baender, int faeden,
              double dichte);

private:
    // Draws the steps before the first text into the rows of the buffer that hold the target, in bands,
    // and puts the target's part of it onto the painter.
    void maleBaender(QPainter& m, const Szene& szene, const QRect& ziel, int anzahl, int faeden, double dichte);

    QImage puffer_;  // the bands, side by side in one picture
    Baender baender_;
};

}  // namespace zw
