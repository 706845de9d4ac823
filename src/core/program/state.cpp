#include "program/state.h"

#include "program/interpreter.h"
#include "program/lauf.h"
#include "program/laufstate.h"

namespace zw {

void resetProgramState() {
    // A run reads its list and its cursor line by line.
    if (imLaufVerweigert(zuruecksetzenImLauf)) return;
    programState = ProgramState{};
    aktuelleZeileSetzen(0);
}

void resetLaufState() {
    // The run's own state: the scout positions, the counts of its passes.
    if (imLaufVerweigert(zuruecksetzenImLauf)) return;
    laufState = LaufState{};
}

long long ausgefuehrteZeilen() { return laufState.ausgefuehrteZeilen; }

}  // namespace zw
