#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "numbers/zahlfolge.h"
#include "store/state.h"

namespace zw {

// A formula worked out: whether it has a value, and the value.
struct Formelergebnis {
    bool ok = false;
    Genau wert;
};

// The state of the evaluator.
struct NumbersState {
    // Names of the formulas whose value is being worked out right now; a formula met again while it is
    // in here refers to itself, directly or through others.
    std::set<std::string> formelnInAuswertung;
    // The results of the formulas worked out during the current outermost evaluation. A formula that
    // several others refer to is worked out once, so stored chains f1 = f0+f0, f2 = f1+f1, ... cost
    // time linear in their length. Emptied whenever no evaluation runs.
    std::map<std::string, Formelergebnis> formelErgebnisse;
};

inline NumbersState numbersState;

void resetNumbersState();

// The placeholder symbols that the evaluator has free: 137 characters that can never be mistaken for
// a character of a formula text. This evaluator keeps its intermediate values on a stack of its own
// and never draws from them, so the set is always full; the help command's developer listing counts it.
const std::set<std::string>& tempKonstantenMenge();
inline const std::set<std::string>& tempKonstanten = tempKonstantenMenge();

}  // namespace zw
