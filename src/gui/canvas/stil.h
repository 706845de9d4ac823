#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The looks of the canvas that are no object's own, in one table.
namespace zw {

// How the canvas draws: the paper, the axes, the grid and trace, the marks of points, the widths that
// hold where an object has none of its own, and the labels. An object's colour and width come from its
// display attributes; everything else a pass draws takes its look from here.
struct Zeichenstil {
    QColor papier;
    // The colour in force before any object chose one; an object without a colour of its own is drawn
    // in the colour chosen last.
    QColor tinteAmAnfang;
    // The width of a line, circle, triangle, segment or polygon without display attributes.
    double breiteOhneAttribut;
    // Rays are drawn in their kind's colour, this much wider than the view's line width.
    double strahlZuschlag;

    QColor achsenFarbe;
    double achsenBreite;

    // Marks, by their radius in view points: free and constructed points, the centre of a circle whose
    // centre is shown, trace points, grid points. Every mark is drawn with the same pen.
    double freierPunktRadius;
    double konstruierterPunktRadius;
    double mittelpunktRadius;
    QColor spurFarbe;
    double spurRadius;
    QColor gitterFarbe;
    double gitterRadius;
    double markenStift;

    // Names and texts: the font's family and kind, its colour, and where a name stands from its anchor
    // (view points, right and up) when the object has no label offset of its own.
    QString schriftFamilie;
    QFont::StyleHint schriftArt;
    QColor schriftFarbe;
    int punktNamenDx, punktNamenDy;
    int namenDx, namenDy;

    // The font of names and texts at the label size given (in pixels, at least 1).
    QFont schrift(double groesse) const;
};

const Zeichenstil& zeichenstil();

}  // namespace zw
