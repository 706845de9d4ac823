#pragma once

#include <initializer_list>
#include <string>
#include <utility>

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
// Whether two points abstand apart, with coordinates of the magnitudes of koordinaten, are one
// position: their distance within toleranz::einOrt units of the last place of the largest coordinate.
bool einOrt(double abstand, std::initializer_list<double> koordinaten);
// x is a finite whole number.
bool istGanzzahl(double x);
// b to the power e by the five rules of the formula operator "^"; first: whether the power exists.
std::pair<bool, double> potenz(double basis, double exponent);
// A random position with coordinates k/30, k from −100 to 99.
std::pair<double, double> zufallspaar();

}  // namespace zw
