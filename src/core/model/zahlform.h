#pragma once

#include <optional>
#include <string>

namespace zw {

// The whole part of v (fraction dropped toward zero), or nothing when v is not finite or its whole
// part does not fit a 64-bit signed number.
std::optional<long long> ganzeZahl(double v);

// True when the whole text reads as one floating-point number: optional sign, digits with at most one
// point and an optional exponent, a hexadecimal number ("0x1.8p3"), or inf, infinity or nan in any
// case. Blanks, a decimal comma or any further character make it no number. A text beyond the range of
// a double counts as the infinity or the zero it tends to. The value goes into wert.
bool istZahlText(const std::string& text, double& wert);

}  // namespace zw
