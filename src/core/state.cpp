#include "state.h"

#include "generators/spur.h"
#include "describe/ansicht.h"
#include "model/grenzen.h"
#include "model/state.h"
#include "numbers/state.h"
#include "program/lauf.h"
#include "program/laufstate.h"
#include "program/state.h"
#include "store/journal.h"
#include "store/state.h"

namespace zw {

void resetAll() {
    // Refused while a run holds its gate, and while a line runs (a platform callback inside it): the
    // run would go on reading a list and a cursor put back under it, and the line would take back or
    // keep its records of a store that is gone.
    if (imLaufVerweigert(zuruecksetzenImLauf)) return;
    if (zeilenjournal.aktiv) {
        lok = false;
        message = zuruecksetzenInZeile;
        return;
    }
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
