#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "describe/ansicht.h"

// The draw list of one pass: what the canvas shows, as plain steps, before anything is drawn.
namespace zw {

// The canvas's view is a square of this many view points, fixed; the widget may show it smaller.
inline constexpr int leinwandSeite = 800;
static_assert(leinwandSeite == ansichtHoehe);

// What a pass draws, in order, worked out once on the GUI thread: figures as their path points with
// the pen (and, for smooth bands, as polylines and circular arcs), pictures (marks and names) by
// place, texts by baseline. Bands replay it, each drawing only the steps that reach into it. What
// bands read are plain numbers and colours and the canvas's own pictures, none of which changes or
// caches anything on use, so bands on several threads share the scene read-only; paths, fonts and
// texts are used on the GUI thread alone.
struct Szene {
    enum class Art : unsigned char { strich, bild, text };
    // What a step shows. Drawing goes by `Art` alone; this tells a reader of the list which part of
    // the picture a step is.
    enum class Inhalt : unsigned char {
        strahlen,  // all rays, one path
        gerade,
        kreis,     // a circle or arc, with its centre's mark when the centre is shown
        achsen,
        punkt,     // a point's mark
        spurpunkt,
        gitterpunkt,
        dreieck,
        strecke,
        polygon,
        name,      // the picture of an object's name
        text,      // a line of a point's text
    };
    struct Schritt {
        Art art = Art::strich;
        Inhalt inhalt = Inhalt::strahlen;
        bool kosmetisch = false;
        // The object drawn or named (its key in the store, valid until the store changes); none for
        // the rays' common path, the axes, trace and grid points.
        const std::string* objekt = nullptr;
        QColor farbe;
        double breite = 1;
        int von = 0, bis = 0;            // path points of a figure in `punkte`
        int zugVon = 0, zugBis = 0;      // its polylines in `zuege`
        int bogenVon = 0, bogenBis = 0;  // its arcs in `boegen`
        const QImage* bild = nullptr;
        QPointF ort;                     // top-left of a picture, start of a text's baseline
        QString text;
        QRectF huelle;                   // all the step may touch, view points
    };
    // A circular arc as the path's curves show it: centre and radius in view points, start and
    // counter-clockwise sweep in degrees.
    struct Bogen {
        QPointF mitte;
        double radius, start, weite;
    };

    std::vector<Schritt> schritte;
    std::vector<QPainterPath::Element> punkte;
    std::vector<QPointF> zugPunkte;
    std::vector<std::pair<int, int>> zuege;  // polylines as ranges of `zugPunkte`
    std::vector<Bogen> boegen;
    int ersterText = 0;  // steps from here on are drawn on the GUI thread
    QFont schrift;

    void leeren();
    // A figure drawn with the pen; where the path's curves are exactly the arcs given, smooth bands
    // draw the arcs themselves instead of the curves. An empty path is no step.
    void strich(Inhalt inhalt, const std::string* objekt, const QPainterPath& pfad, const QColor& farbe,
                double breite, const std::vector<Bogen>& alsBoegen = {});
    void bild(Inhalt inhalt, const std::string* objekt, const QImage& b, const QPointF& ort);
    void text(const std::string* objekt, const QPointF& grund, const QString& t);
    // Sets `ersterText` to the first text step (or the end of the list).
    void textAbschnitt();

private:
    // A cubic curve cut into pieces that stay within pixel::kurvenAbweichung of it.
    void kurve(QPointF p0, QPointF c1, QPointF c2, QPointF p3);
};

// A mark: the centre, then a full circle appended from 0 degrees, so its radius to the rightmost point
// shows as well.
void marke(QPainterPath& pfad, const QPointF& c, double r);

}  // namespace zw
