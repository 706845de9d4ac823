#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "model/records.h"

// Numeric helpers with the system's general tolerance, blank removal for typed input, the power behind
// the formula operator "^" and the random position of a random point.
namespace zw {

// |x| < 1e-7 (strict); not a number is not zero.
bool istNull(double x);
// One unit of the last place (2^-52 of the magnitude) of the largest finite number among zahlen: the
// rounding that coordinates and lengths of that size carry. 0 when there is none.
double rundungVon(std::initializer_list<double> zahlen);
// The closeness below which a length counts as nothing in a figure of size groesse whose coordinates
// carry the rounding rundung: the share anteil of the figure's size, and never less than
// toleranz::rundungen units of that rounding.
double toleranzFuer(double anteil, double groesse, double rundung);
// The rounding of a position's own coordinates, the least it carries: one unit of the last place of the
// larger.
double eigeneRundung(double x, double y);

// The line at work and what it reads (see Figur). A line pays for reading its operands only where it
// needs them: where it judges a position worked out on the way, or registers a record that does not bring
// its own figure. The interpreter starts each line with a reader of its texts.
using FigurLeser = void (*)(Figurrahmen& rahmen, const void* kontext);
// While it lives, the line at work is the one given; the one before comes back after it. The rounding
// reported within it (rundungMelden) starts from that reported so far and is forgotten after it.
class FigurDerZeile {
public:
    // A line whose figure leser reads from kontext on first demand.
    FigurDerZeile(FigurLeser leser, const void* kontext);
    // A figure known now: a cell of a cluster beside the line's other operands.
    explicit FigurDerZeile(const Figurrahmen& figur);
    ~FigurDerZeile();
    FigurDerZeile(const FigurDerZeile&) = delete;
    FigurDerZeile& operator=(const FigurDerZeile&) = delete;

private:
    FigurLeser leser_;
    const void* kontext_;
    bool gelesen_;
    Figurrahmen figur_;
    double gemeldet_;
};
// The figure of the line at work, read on first demand; empty outside a line.
const Figurrahmen& zeilenFigur();
// A position or number the line worked out carries the rounding r: what the line makes carries at least
// the largest of these, besides the rounding of its operands.
void rundungMelden(double r);
// The rounding the line at work carries so far: its operands' and what it reported.
double zeilenRundung();
// What a record the line makes carries, where it brings nothing of its own: the box of the line's places
// and the line's rounding.
Figur figurFuerNeues();
// The figure a record carries, or, for a position worked out on the way and never registered, that of the
// line at work (its size and its rounding).
Figur figurVon(const Figur& getragen);
// The rounding of a crossing of two figures that carry r1 and r2 there and cross at the angle whose sine is
// sinus, the crossing lying at the magnitude betrag: moved across each other by their rounding, they move
// the crossing by that over the sine, and its own steps round at its magnitude over the sine too. Where
// the figures bend (a circle of radius radius), a flat cut moves the crossing by no more than the root of
// twice the radius times the rounding; 0 for a straight cut.
double schnittRundung(double r1, double r2, double sinus, double betrag, double radius = 0);
// Whether two positions abstand apart are one position: their distance is not above the share anteil of
// the size groesse of the figure they were made from (from size 1 on the share itself, as the drawing's
// numbers judge), or not above toleranz::einOrt times the rounding they carry together.
bool einOrt(double abstand, double anteil, double groesse, double rundung);
// Two positions worked out on the way with the coordinates koordinaten, as Punkt::dist judges them: by
// the figure and the rounding of the line at work, never finer than the rounding of their coordinates.
bool einOrt(double abstand, std::initializer_list<double> koordinaten);
// x is a finite whole number.
bool istGanzzahl(double x);
// b to the power e by the five rules of the formula operator "^"; first: whether the power exists.
std::pair<bool, double> potenz(double basis, double exponent);
// A random position with coordinates k/30, k from −100 to 99.
std::pair<double, double> zufallspaar();

}  // namespace zw
