#include "state.h"

#include "generators/spur.h"
#include "describe/ansicht.h"
#include "model/grenzen.h"
#include "model/state.h"
#include "numbers/state.h"
#include "program/laufstate.h"
#include "program/state.h"
#include "store/state.h"

namespace zw {

void resetAll() {
    resetModelState();
    resetGrenzenState();
    resetStoreState();
    resetProgramState();
    resetLaufState();
    resetNumbersState();
    resetGeneratorsState();
    resetCanvasState();
}

}  // namespace zw
