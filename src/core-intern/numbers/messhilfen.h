#pragma once

#include <string>

#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"

// What the distances (berechnungen.cpp) and the measures of one figure (figurmasse.cpp) share: a measure
// is shown rounded to the places the user chose, and two positions are apart by the same rule in both.
namespace zw {

inline std::string gerundet(double v) { return rund(v, dezimalen); }

// The distance of two positions in double-double.
inline Genau abstandVektoren(const GVektor& a, const GVektor& b) { return differenz(a, b).norm(); }

}  // namespace zw
