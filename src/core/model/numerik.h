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
// rounding that a double of that size carries. 0 when there is none.
double rundungVon(std::initializer_list<double> zahlen);
// The closeness below which a length counts as nothing in a figure of size groesse whose coordinates
// carry the rounding rundung: the share anteil of the figure's size, and never less than
// toleranz::rundungen units of that rounding.
double toleranzFuer(double anteil, double groesse, double rundung);

// The line at work and what it reads (see Figur). A line pays for reading its operands only where it
// needs them: where it judges a position worked out on the way, or registers a record that does not bring
// its own figure. The interpreter starts each line with a reader of its texts.
using FigurLeser = void (*)(Figurrahmen& rahmen, const void* kontext);
// While it lives, the line at work is the one given; the one before comes back after it.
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
    double zahlFigur_;
};
// The line at work has read a number carrying the figure size groesse.
void zahlFigurGelesen(double groesse);
// The largest figure size of the numbers the line at work has read.
double zahlFigur();
// The figure of the line at work, read on first demand; empty outside a line.
const Figurrahmen& zeilenFigur();
// What a record the line makes carries, where it brings nothing of its own: the box of the line's places.
Figur figurFuerNeues();
// The figure a record carries, or, for a position worked out on the way and never registered, that of the
// line at work.
Figur figurVon(const Figur& getragen);

// The error a double-double value of the magnitude betrag may carry after the steps of its construction:
// toleranz::schattenEinheiten units of its last place, and where its low word lies among the subnormal
// numbers (below 2^-970) as many units of the smallest number. Far below anything a double shows at that
// magnitude, and far above what the constructions leave in it.
double schattenFehler(double betrag);
// Whether two positions whose double-double values lie abstand apart are one position: their distance is
// not above the share anteil of the size groesse of the figure they were made from (from size 1 on the
// share itself, as the drawing's numbers judge), or not above the error values of the magnitude betrag
// carry (schattenFehler).
bool einOrt(double abstand, double anteil, double groesse, double betrag);
// Two positions worked out on the way and never registered, judged as Punkt::dist judges two points: by
// the figure of the line at work and the error their values carry.
bool einOrt(const GVektor& p, const GVektor& q);
// The share anteil of a figure of size groesse as the drawing's numbers judge it: below the drawing's
// unit that share of the size, from the unit on the share as written.
double anteilDerFigur(double anteil, double groesse);
// x is a finite whole number.
bool istGanzzahl(double x);
// g is a finite whole number, its low word as well.
bool istGanzzahl(const Genau& g);
// b to the power e by the five rules of the formula operator "^"; first: whether the power exists.
std::pair<bool, Genau> potenz(const Genau& basis, const Genau& exponent);
std::pair<bool, double> potenz(double basis, double exponent);
// A random position with coordinates k/30, k from −100 to 99.
std::pair<double, double> zufallspaar();

}  // namespace zw
