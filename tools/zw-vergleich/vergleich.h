#pragma once

#include <string>
#include <string_view>
#include <vector>

// The comparison of a golden output with its reference. Two outputs agree when they have the same lines
// and each line the same text, except that a decimal number (one with a point or an exponent, as the
// dump prints coordinates and values) may differ within the tolerance below. Compilers and fused
// multiply-add change the last digits of computed doubles; such a number is still the same result.
namespace zw::golden {

// Two decimal numbers agree when |a − b| ≤ max(relativ · max(|a|, |b|), absolut).
// Ten significant digits leave five to six orders of magnitude above the rounding of a double (about
// 1e-16 per operation, a few hundred operations on a construction's path), while a wrong formula, branch
// or constant moves a result far more.
inline constexpr double relativ = 1e-10;
// Near zero the relative bound shrinks to nothing, yet a result that should be 0 comes out as the rounding
// of the numbers it was computed from (2.4e-16 for a coordinate 4 turned by 90°). The floor lies ten
// times below the smallest distance the geometry tells apart (toleranz::abstandNull), so any difference
// the program could act on still counts.
inline constexpr double absolut = 1e-10;

bool zahlenGleich(double erwartet, double ist);

// One piece of a line: a decimal number or the text between numbers.
struct Stueck {
    std::string_view text;
    bool zahl = false;
    double wert = 0.0;
};

// The line in pieces. A decimal number has an optional sign, digits, and a point with digits, an
// exponent or both ("2.0", "-0.5", "1e-05", "2.4492935982947064e-16"); it stands apart from letters,
// digits, "_" and non-ASCII characters, so names ("sechsE1") and whole numbers ("6-Eck", "exit 0",
// "100000") stay text and compare exactly.
std::vector<Stueck> zerlege(std::string_view zeile);

// Why two lines do not agree (the first disagreement), or "" when they agree.
std::string zeilenUnterschied(std::string_view erwartet, std::string_view ist);

// Every disagreement of two whole outputs, one sentence each, in the order of the lines; empty when they
// agree. A final line break is no line of its own.
std::vector<std::string> unterschiede(std::string_view erwartet, std::string_view ist);

}  // namespace zw::golden
