#pragma once

#include <string>
#include <utility>

// Numeric helpers with the system's general tolerance, blank removal for typed input, the power behind
// the formula operator "^" and the random position of a random point.
namespace zw {

// |x| < 1e-7 (strict); not a number is not zero.
bool istNull(double x);
// 0 when |x| < 1e-7, otherwise −1 for negative x and 1 for the rest (not a number included).
int vorzeichen(double x);
// x is a finite whole number.
bool istGanzzahl(double x);
// The text without any blank " "; tabs and line breaks stay.
std::string killSpaces(const std::string& s);
// x to the power m as a product of m factors applied one at a time (m >= 1).
double xHochm(double x, long long m);
// b to the power e by the five rules of the formula operator "^"; first: whether the power exists.
std::pair<bool, double> potenz(double basis, double exponent);
// A random position with coordinates k/30, k from −100 to 99.
std::pair<double, double> zufallspaar();

}  // namespace zw
