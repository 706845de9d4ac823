#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <map>
#include <string>
#include <tuple>

// The pictures of marks and names the canvas keeps between passes.
namespace zw {

// A painter on an image paints as if the image's density were at least 1: for an image of fewer
// device pixels than view points (a canvas shown smaller than its view) the rest of the scale is
// set here, so that view points land where the image's density puts them.
inline void dichteAusgleichen(QPainter& m, double dichte) {
    if (dichte < 1) m.scale(dichte, dichte);
}

// How far the picture of a mark of this radius reaches from its centre pixel on each side (view
// points): the ring and room for smoothing.
inline int markenRand(double radius) { return int(radius) + 2; }

// Drawing aids kept between passes; they hold only pictures of marks and laid-out names, never
// objects, so a pass still shows the store as it is. Pictures are made for one pixel density.
class Bildvorrat {
public:
    // The device's pixels per view point and whether marks are smoothed; pictures made for another
    // density are dropped.
    void einstellen(double dichte, bool glatt);

    // The picture of a ring of this radius in this colour, centred in a square markenRand(radius)
    // from its centre pixel each side.
    const QImage& markenBild(double radius, QColor farbe);

    // The pictures of names are kept for one font size; called once a pass before the names are
    // sought, it drops them when the size changed or they grew large.
    void namenPruefen(const QFont& schrift);
    // The pictures of names kept, by name.
    std::map<std::string, QImage>& namen() { return namen_; }
    // Makes and keeps the picture of the name, to be placed at `wo` (where the name would stand).
    const QImage& namensBild(const std::string& name, const QFont& schrift,
                             std::map<std::string, QImage>::iterator wo);

private:
    std::map<std::tuple<int, QRgb, bool>, QImage> marken_;
    std::map<std::string, QImage> namen_;
    int namenGroesse_ = -1;
    double pixelDichte_ = 1;
    bool glatt_ = true;
    long long namenBytes_ = 0;
};

}  // namespace zw
