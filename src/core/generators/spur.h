#pragma once

#include <vector>

#include "model/records.h"

// The positions recorded while points are traced along a rail, each with its double-double value, and
// whether the canvas shows them.
namespace zw {

struct SpurState {
    std::vector<GVektor> spurpunktVektoren;
    bool spurpunkteSichtbar = true;
};

inline SpurState spurState;

inline std::vector<GVektor>& spurpunktVektoren = spurState.spurpunktVektoren;
inline bool& spurpunkteSichtbar = spurState.spurpunkteSichtbar;

// spurState = SpurState{}: no positions, shown.
void resetGeneratorsState();

}  // namespace zw
