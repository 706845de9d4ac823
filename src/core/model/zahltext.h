#pragma once

#include <string>
#include <vector>

#include "model/genau.h"

// The number texts of the whole system. Every number shown to the user, written into a program line
// or read from a typed or stored text goes through these helpers, so that the texts never depend on
// the locale and always read back as the same value.
namespace zw {

// v with exactly n decimals, as the format "%.<n>f" writes it: "." as separator, no grouping, ties to
// even from the exact binary value, and the sign of a negative value that rounds to zero kept ("-0.00").
std::string rund(double v, int n);

// The shortest text that reads back as the same Double, with ".0" for whole values ("2.0", "-0.5",
// "0.1", "-0.0") and exponent form below 1e-4 in magnitude and above 2^54 ("1e-05", "1e+17").
std::string kurzText(double v);
// Appends kurzText(v) to ziel without building a separate string.
void kurzTextAnhaengen(std::string& ziel, double v);
// The text of v wherever the formula evaluator reads it back (program lines, named numbers): kurzText,
// but written out in full where kurzText takes the exponent form ("0.00001", "10000000000000000.0"),
// because the evaluator reads no exponent.
std::string auswertbarerText(double v);
// The text of a double-double value that the evaluator reads back as that value, within a few units of
// its last place: the double's own text where that does (a number typed as "2.5"), otherwise its 33
// significant digits written out in full ("0.333333333333333333333333333333333").
std::string auswertbarerText(const Genau& v);

// Strict reading of a number text: optional sign, digits, optional point and digits, optional exponent.
// No blanks, no "inf" or "nan", nothing after the number. False leaves wert untouched.
bool leseZahl(const std::string& text, double& wert);
// The same text read in double-double: its decimal digits exactly up to 31 of them, its exponent applied
// by powers of ten in double-double. False for the texts leseZahl refuses and leaves wert untouched.
bool leseZahlG(const std::string& text, Genau& wert);

// The members as "[1.0, 2.5]", each in the shortest exact number text; "[]" when empty.
std::string gliederText(const std::vector<Genau>& glieder);
// Appends gliederText(glieder) to ziel: a sequence may have a million members, and its text is written
// once, in place, not built beside a sentence and copied into it.
void gliederTextAnhaengen(std::string& ziel, const std::vector<Genau>& glieder);

}  // namespace zw
