#pragma once

#include <cstddef>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "store/state.h"
#include "program/befehlscodes.h"
#include "program/codezeile.h"

namespace zw {

// The number of lines of the program list, line 0 (the header) included: the one name of its length.
// The last line is always an end line, so at most programmZeilen - 2 lines hold commands.
inline constexpr int programmZeilen = 500;

// The one step of undo that a change of the list can offer (the canvas's point button offers it):
// taking back the line it appended last, or putting back the line it replaced last.
struct Rueckschritt {
    enum class Art { keiner, angehaengt, ersetzt };
    Art art = Art::keiner;
    int zeile = 0;                 // the line appended or replaced
    CodeZeile neu = endZeile();    // the line the change wrote there
    CodeZeile vorher = endZeile(); // for a replaced line: the line as it was
};

// The construction program and the run-state that the interpreter, the structure check and the
// controller share. The list always holds programmZeilen lines; it starts as end lines only.
struct ProgramState {
    std::vector<CodeZeile> codeFeld = std::vector<CodeZeile>(programmZeilen, endZeile());
    int neueZeilenNr = 1;        // where the next entered command is stored
    int aktuelleZeilenNr = 0;    // the run cursor: the line executed last
    int haltzeile = 0;           // the halt line a run stopped on, 0 when none is pending
    int maxrep = 30;             // stop count of until and while loops
    std::vector<Vektor> scoutliste;           // positions still to be visited by the trace line
    std::vector<CodeZeile> codeBlock;         // the saved block of lines
    std::vector<CodeZeile> codeFeldSpiegel;   // scratch copy while a block is inserted
    std::vector<std::pair<Befehl, int>> stapel;  // open control lines (command, line) of the check
    std::string letzterDateiname = "Letztstand";      // core of the list file loaded or saved last
    long long schrittGrenze = 10'000'000;     // lines one run may execute before it is stopped
    long long ausgefuehrteZeilen = 0;         // lines the last run took up, a refused last one included
    bool imLauf = false;                      // true while the program list runs
    void (*nachJederZeile)() = nullptr;       // called after every line of a run when set (the fuzz
                                              // harnesses look at the store there)
    Rueckschritt rueckschritt;                // the undo step the last change offers
};

inline ProgramState programState;

inline std::vector<CodeZeile>& codeFeld = programState.codeFeld;
inline int& neueZeilenNr = programState.neueZeilenNr;
inline int& aktuelleZeilenNr = programState.aktuelleZeilenNr;
inline int& haltzeile = programState.haltzeile;
inline int& maxrep = programState.maxrep;
inline std::vector<Vektor>& scoutliste = programState.scoutliste;
inline std::vector<CodeZeile>& codeBlock = programState.codeBlock;
inline std::vector<CodeZeile>& codeFeldSpiegel = programState.codeFeldSpiegel;
inline std::vector<std::pair<Befehl, int>>& stapel = programState.stapel;
inline std::string& letzterDateiname = programState.letzterDateiname;

// The blank line that the insert-line action writes.
inline const CodeZeile leerCodeZeile = CodeZeile::leerzeile();

void resetProgramState();

}  // namespace zw
