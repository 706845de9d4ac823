#pragma once

#include <QColor>
#include <QPointF>
#include <QtGlobal>

#include "canvas/toleranzen.h"

// The canvas's rasterizer: smooth strokes laid straight into the rows of one band of a picture.
namespace zw {

// Smooth strokes drawn straight into the rows of a band. Every pixel's share of a stroke is worked
// out from the figure alone (never from where the band ends), so a band shows exactly what the same
// rows of one whole picture show. A share is how much of the stroke lies within half a pixel of the
// pixel's centre, across the stroke and along it. Where two pieces of one polyline meet, the
// boundary between them is sharp: each pixel centre belongs to one piece only, so nothing is laid on
// twice along a circle cut into short pieces or at the corner of a polygon.
class Tusche {
public:
    static constexpr double halbeDrehung = 3.141592653589793;

    // Whole numbers at or below, at or above, for the pixel ranges: without a library call, and kept
    // far outside any picture where a figure runs off to the far distance (not a number counts as
    // far to the left).
    static int abwaerts(double v) {
        v = begrenzt(v);
        const int i = int(v);
        return i - (v < i);
    }
    static int aufwaerts(double v) {
        v = begrenzt(v);
        const int i = int(v);
        return i + (v > i);
    }
    static double begrenzt(double v) {
        if (!(v > -pixel::fern)) return -pixel::fern;
        return v < pixel::fern ? v : pixel::fern;
    }

    // The band: rows y0 .. y0 + zeilen of a picture `breite` pixels wide, of 32-bit opaque pixels.
    Tusche(unsigned char* bits, qsizetype zeilenBytes, int breite, int y0, int zeilen)
        : bits_(bits), zeilenBytes_(zeilenBytes), breite_(breite), y0_(y0), zeilen_(zeilen) {}

    void farbe(const QColor& f) {
        const QRgb c = f.rgba();
        farbe_ = c | 0xff000000u;
        alpha_ = qAlpha(c);
    }

    // A straight piece from a to b (pixels of the whole picture), w pixels wide. An open end (a
    // polyline's first or last) is a flat, smoothed cap; an inner end is the sharp boundary to the
    // neighbouring piece.
    void strecke(QPointF a, QPointF b, double w, bool offenAnfang, bool offenEnde);

    // A circular arc about c (pixels) of radius r, w pixels wide, from the angle `start` sweeping
    // `weite` counter-clockwise as seen on screen (radians; a whole turn or more is the full circle),
    // with flat, smoothed ends.
    void bogen(QPointF c, double r, double start, double weite, double w);

    // The mitred corner of a wide stroke at p, where a piece along u1 meets the next along u2: the
    // outer edges extended until they meet, cut back to a bevel where they would reach further than
    // the pen's width from the corner. It fills the gap outside both pieces; its sides along their
    // ends are sharp, so it meets them without overlap.
    void gehrung(QPointF p, QPointF u1, QPointF u2, double w);

private:
    // A convex polygon (three or four corners, either way round), filled; a soft edge fades over a
    // pixel, a sharp one takes the pixel centres on its inner side.
    void ecke(const QPointF* p, const bool* weich, int n);

    // Narrows [lo, hi] to the x with von < k*x + m < bis (kehr is 1/k, or 0 where k is about 0);
    // false when nothing is left.
    static bool enge(double k, double kehr, double m, double von, double bis, double& lo, double& hi);

    QRgb* reihe(int z) const { return reinterpret_cast<QRgb*>(bits_ + qsizetype(z) * zeilenBytes_); }

    // Lays the colour over the pixel, wholly or with the share given; both kept opaque.
    Q_ALWAYS_INLINE void lege(QRgb& ziel) {
        if (alpha_ == 255) ziel = farbe_;
        else lege(ziel, 1.0);
    }
    Q_ALWAYS_INLINE void lege(QRgb& ziel, double anteil) {
        const unsigned a = unsigned(anteil * alpha_ + 0.5);
        if (a == 0) return;
        if (a >= 255) {
            ziel = farbe_;
            return;
        }
        const unsigned b = 255 - a, c = farbe_, d = ziel;
        unsigned rb = (c & 0xff00ffu) * a + (d & 0xff00ffu) * b;
        rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
        unsigned ag = ((c >> 8) & 0xff00ffu) * a + ((d >> 8) & 0xff00ffu) * b;
        ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
        ziel = ag | rb;
    }

    unsigned char* bits_;
    qsizetype zeilenBytes_;
    int breite_, y0_, zeilen_;
    QRgb farbe_ = 0xff000000u;
    int alpha_ = 255;
};

}  // namespace zw
