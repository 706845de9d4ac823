#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// The whole part of v (fraction dropped toward zero), or nothing when v is not finite or its whole
// part does not fit a 64-bit signed number.
std::optional<long long> ganzeZahl(double v);

// A whole decimal number read from the start of a text.
struct Ganzzahl {
    long long wert = 0;       // 0 when no digit was read
    std::size_t laenge = 0;   // the characters read, the sign included; 0 when no digit follows the sign
    bool ueberlauf = false;   // the digits wrote a number beyond the bound; wert is held at the bound
};

// Reads an optional sign and the decimal digits after it from the start of the text, up to the first
// other character. A number beyond grenze, or below −grenze − 1, is held there: a count or a line number
// typed with thirty digits stays a number its reader can compare.
Ganzzahl liesGanzzahl(std::string_view text, long long grenze = std::numeric_limits<long long>::max());

// The whole text as one whole decimal number (an optional sign and digits only) within −grenze − 1 …
// grenze; nothing for any other text.
std::optional<long long> ganzzahlText(std::string_view text,
                                      long long grenze = std::numeric_limits<long long>::max());
// The same, but a number beyond the bounds is held there as liesGanzzahl holds it: a count typed with
// thirty digits is "too many", not "no number".
std::optional<long long> gehalteneGanzzahl(std::string_view text, long long grenze);

// True when the whole text reads as one floating-point number: optional sign, digits with at most one
// point and an optional exponent, a hexadecimal number ("0x1.8p3"), or inf, infinity or nan in any
// case. Blanks, a decimal comma or any further character make it no number. A text beyond the range of
// a double counts as the infinity or the zero it tends to. The value goes into wert.
bool istZahlText(const std::string& text, double& wert);

// The second sentence for a sentence that quotes a number typed with a decimal comma ("1,5" standing
// apart from names in one of the texts): "\nEine Dezimalzahl wird mit Punkt geschrieben: 1.5 statt 1,5.";
// empty where the sentence quotes none. A comma between two numbers also parts a list, so only a
// sentence that names such a text gets it. The sentence is read once and each text once, however many
// such numbers either holds.
std::string kommaHinweis(std::string_view satz, const std::string* texte, std::size_t anzahl);

}  // namespace zw
