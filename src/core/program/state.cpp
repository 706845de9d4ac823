#include "program/state.h"

namespace zw {

void resetProgramState() { programState = ProgramState{}; }

}  // namespace zw
