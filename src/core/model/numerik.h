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
// The figure of the line at work (see Figur): the objects its operands name, each with the figure it
// was made from. A judgement of one position goes by it besides the figures of the points it compares,
// so that a position worked out on the way (a foot, a crossing, a centre) is judged by the figure it
// comes from, not by its own coordinates. Empty outside a line.
const Figur& zeilenFigur();
// The figure a record carries, or, for a position worked out on the way and never registered, the
// figure of the line at work.
const Figur& figurVon(const Figur& getragen);
// While it lives, the figure of the line at work is the one given; the one before comes back after it.
class FigurDerZeile {
public:
    explicit FigurDerZeile(const Figur& figur);
    ~FigurDerZeile();
    FigurDerZeile(const FigurDerZeile&) = delete;
    FigurDerZeile& operator=(const FigurDerZeile&) = delete;

private:
    Figur vorher_;
};
// Whether two positions abstand apart are one position in the figure figur, with coordinates of the
// magnitudes of koordinaten: their distance is not above the share anteil of the figure's size, nor
// above toleranz::einOrt units of the last place of the figure's magnitude and of the coordinates.
bool einOrt(double abstand, double anteil, const Figur& figur, std::initializer_list<double> koordinaten);
// One position as Punkt::dist judges it: the share toleranz::abstandNull of the figure of the line at
// work.
bool einOrt(double abstand, std::initializer_list<double> koordinaten);
// x is a finite whole number.
bool istGanzzahl(double x);
// b to the power e by the five rules of the formula operator "^"; first: whether the power exists.
std::pair<bool, double> potenz(double basis, double exponent);
// A random position with coordinates k/30, k from −100 to 99.
std::pair<double, double> zufallspaar();

}  // namespace zw
