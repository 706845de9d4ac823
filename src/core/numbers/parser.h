#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/genau.h"

// The formula evaluator: decimal numbers and names of formulas joined by + - * / : ^, grouped by
// brackets, with a unary minus at the start or directly after "(". Every pair is (flag, value).
//
// Grouping follows a fixed order of operator passes, not the school rules: inside a bracket-free term
// every "^" is reduced (leftmost first), then every "/", then ":", "*", "-" and "+". So "2^3^2" is 64,
// "8:2/4" is 16, "-2^2" is -4 (the unary minus is a factor -1 joined by "*"). Every intermediate
// result below 1e-7 in magnitude becomes exactly 0. Every value is worked out in double-double, from the
// decimal texts as typed and the double-double values of the formulas named; the functions without G
// give the double nearest it.
namespace zw {

// Characters of number tokens: "0" to "9" and ".".
inline const std::set<std::string> ziffern{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."};

// The value of a formula name (its calculation) or of a formula text.
std::pair<bool, Genau> parserG(const std::string& formel);
std::pair<bool, double> parser(const std::string& formel);
// The value of a formula text; a text that is just a formula name is a one-token expression.
std::pair<bool, Genau> parser0G(const std::string& formel);
std::pair<bool, double> parser0(const std::string& formel);

// The tokenizer: acceptance flag and tokens (bound temporary names already resolved).
std::pair<bool, std::vector<std::string>> formel2Feld2(const std::string& urFormel);
// Class of one character: 1 digit or ".", 2 letter or "#", 4 operator, 5 "(", 6 ")", 7 anything else.
int zeichenWert(const std::string& c);
// Bracket check of a token list: (true, "") or (false, "Klammerfehler").
std::pair<bool, std::string> klammerTest2(const std::vector<std::string>& q);

// Base to the power exponent with the system's rules: exponent 0 gives 1, whole exponents multiply,
// fractional exponents need a positive base, a zero base needs a positive exponent. Whole exponents
// above maxExponent in magnitude are refused (flag false) instead of counted out.
std::pair<bool, Genau> potenzBegrenzt(const Genau& basis, const Genau& exponent);
std::pair<bool, double> potenzBegrenzt(double basis, double exponent);

// v as a number text that this evaluator reads back as v: the default number text where that has no
// exponent ("5.0", "-0.5"), otherwise the shortest fixed-point text ("0.00001", "250000000000000000000").
// Texts written into stored formulas use it, since the evaluator reads no exponents.
std::string formelZahlText(double v);
inline constexpr double maxExponent = 1000000;

// Why a calculation whose result overflows, or is no number at all, is refused.
inline constexpr const char* keineEndlicheZahl = "Die Rechnung ergibt keine endliche Zahl.";

}  // namespace zw
