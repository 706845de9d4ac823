#include "program/state.h"

#include "program/interpreter.h"
#include "program/laufstate.h"

namespace zw {

void resetProgramState() { programState = ProgramState{}; }

void resetLaufState() { laufState = LaufState{}; }

long long ausgefuehrteZeilen() { return laufState.ausgefuehrteZeilen; }

}  // namespace zw
