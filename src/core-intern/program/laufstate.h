#pragma once

// What a run of the list keeps for itself. Only the interpreter's files reach it: the gate below is what
// the control lines and the name correction of the mappings trust before they write into the list, so a
// caller that could open it could write a line's counter, the halt line or a scout's coordinates without
// a run, ending neither the undo offer nor a waiting run.
#include <utility>
#include <vector>

#include "model/records.h"
#include "program/befehlscodes.h"

namespace zw {

struct LaufState {
    bool imLauf = false;                         // true while progAusfuehrung() runs
    std::vector<Vektor> scoutliste;              // positions still to be visited by the trace line
    std::vector<std::pair<Befehl, int>> stapel;  // open control lines (command, line) of the check
    long long ausgefuehrteZeilen = 0;            // lines the last run took up, a refused last one included
    void (*nachJederZeile)() = nullptr;          // called after every line of a run when set (the fuzz
                                                 // harnesses look at the store there)
};

inline LaufState laufState;

inline std::vector<Vektor>& scoutliste = laufState.scoutliste;

void resetLaufState();

}  // namespace zw

namespace zw::ausfuehrung {

// True while progAusfuehrung() runs: only then do the control codes and the name correction of the
// mapping codes touch the program list (a line executed directly is not the line at the cursor).
inline bool& imLauf = laufState.imLauf;

}  // namespace zw::ausfuehrung
