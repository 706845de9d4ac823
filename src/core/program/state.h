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

class Listendienst;

// What the store, and so the drawing, shows of the list. Only the list's run is a store that a command
// may run on at once and be appended behind the list: in every other state such a command could use or
// take a name otherwise than the list does there, and fail, or name its object otherwise, at the next run.
enum class Zeichnungsstand {
    liste,         // what a run builds from line 1 to the end line (continued after its halts), and the
                   // lines entered at once since, each run on that store
    aeltereListe,  // the list was changed without a run: the store shows the list before
    halt,          // the last run stopped at a halt line: the lines after it have not run
    fehler,        // the last run stopped at a line that failed, or a line was stored without running
    geleert,       // the objects were deleted while the list holds lines
    geladen,       // a list was loaded and has not run
};

struct Zeichnung {
    Zeichnungsstand stand = Zeichnungsstand::liste;
    int zeile = 0;            // halt, fehler: the halt line, the line that failed (0: none ran)
    long long durchgang = 0;  // fehler: the later pass of a loop or trace in which that line failed,
                              // counted as the times the run reached it (0: the first)
    bool operator==(const Zeichnung&) const = default;
};

// A line refused because the run of the whole list with it failed (the line that closes the last open
// block, a trace outside every block), with where that run failed: stored after all on request, the list
// fails there.
struct AbgelehnterLauf {
    int zeile = 0;                // where the line would have stood; 0: the last entry refused none so
    CodeZeile neu = endZeile();   // the line refused
    Zeichnung fehler;             // where the run with it failed
};

// The program list: always programmZeilen lines, its last an end line. Every reader reads it through
// this type; only the list's service (program/listenaenderung.cpp, the one place that defines
// Listendienst) writes its lines, so a change cannot skip what each change ends (the undo step on offer,
// a run waiting at a halt line). Otherwise only resetProgramState() replaces it, with the whole state.
class Programmliste {
public:
    using const_iterator = std::vector<CodeZeile>::const_iterator;

    Programmliste() = default;
    Programmliste(const Programmliste&) = default;

    const CodeZeile& operator[](std::size_t i) const { return zeilen_[i]; }
    std::size_t size() const { return zeilen_.size(); }
    bool empty() const { return zeilen_.empty(); }
    const_iterator begin() const { return zeilen_.begin(); }
    const_iterator end() const { return zeilen_.end(); }
    const std::vector<CodeZeile>& zeilen() const { return zeilen_; }
    bool operator==(const Programmliste&) const = default;

private:
    friend class Listendienst;
    friend struct ProgramState;
    Programmliste& operator=(const Programmliste&) = default;
    Programmliste& operator=(Programmliste&&) = default;

    std::vector<CodeZeile> zeilen_ = std::vector<CodeZeile>(programmZeilen, endZeile());
};

// What the list's service keeps beside the lines and trusts when it reads it back: the line the next
// command goes to, the halt line a run waits at, the one step of undo on offer, and what the drawing
// shows of the list. Everyone reads it;
// only the service writes it, as it alone writes the lines, so the step it takes back is always the one
// its change offered, and Continue never carries on from a halt line of another list.
class Listenbuch {
public:
    Listenbuch() = default;
    Listenbuch(const Listenbuch&) = default;

    const int& neueZeilenNr() const { return neueZeilenNr_; }
    const int& haltzeile() const { return haltzeile_; }
    const Rueckschritt& rueckschritt() const { return rueckschritt_; }
    // What the store and the drawing show of the list.
    const Zeichnung& zeichnung() const { return zeichnung_; }
    // The opening lines and else lines entered at once on the list's run whose part a run skips there
    // (a false condition, a true one for the else, a count without a pass); they count only while the
    // drawing is the list's run and they stand open behind the list.
    const std::vector<int>& uebersprungen() const { return uebersprungen_; }
    // The line the last entry at once refused because the run of the whole list with it failed.
    const AbgelehnterLauf& abgelehnterLauf() const { return abgelehnterLauf_; }

private:
    friend class Listendienst;
    friend struct ProgramState;
    Listenbuch& operator=(const Listenbuch&) = default;
    Listenbuch& operator=(Listenbuch&&) = default;

    int neueZeilenNr_ = 1;      // where the next entered command is stored
    int haltzeile_ = 0;         // the halt line a run stopped on, 0 when none is pending
    Rueckschritt rueckschritt_;  // the undo step the last change offers
    Zeichnung zeichnung_;
    std::vector<int> uebersprungen_;
    AbgelehnterLauf abgelehnterLauf_;
};

// The construction program and what the interpreter, the list's service and the controller share of a
// run: its bounds. What a run keeps for itself (whether one runs, its cursor, the trace's scout
// positions, the open control lines of the check) stands in the interpreter's own state, which no file
// outside the core reaches, so that no caller can open the gate the run's writes into the list trust. The list always
// holds programmZeilen lines; it starts as end lines only. A state is neither copied nor assigned but by
// resetProgramState(), so no old list comes back with the undo step and halt line of its time.
struct ProgramState {
    ProgramState() = default;

    Programmliste codeFeld;
    Listenbuch buch;
    int maxrep = 30;             // stop count of until and while loops
    std::vector<CodeZeile> codeBlock;         // the saved block of lines
    std::string letzterDateiname = "Letztstand";      // core of the list file loaded or saved last
    long long schrittGrenze = 10'000'000;     // lines one run may execute before it is stopped

private:
    friend void resetProgramState();
    ProgramState(const ProgramState&) = default;
    ProgramState& operator=(const ProgramState&) = default;
    ProgramState& operator=(ProgramState&&) = default;
};

inline ProgramState programState;

inline const Programmliste& codeFeld = programState.codeFeld;
inline const int& neueZeilenNr = programState.buch.neueZeilenNr();
// The run's cursor, the line executed last, read only: the run keeps it for itself (laufstate.h), so
// that nothing but the run moves it while the run goes on.
const int& aktuelleZeile();
inline const int& aktuelleZeilenNr = aktuelleZeile();
inline const int& haltzeile = programState.buch.haltzeile();
inline int& maxrep = programState.maxrep;
inline std::vector<CodeZeile>& codeBlock = programState.codeBlock;
inline std::string& letzterDateiname = programState.letzterDateiname;

// The blank line that the insert-line action writes.
inline const CodeZeile leerCodeZeile = CodeZeile::leerzeile();

// Puts the program, its book and the run's cursor back to their defaults. Refused while a run holds the
// gate (lok false and message why, nothing changed): the run reads the list and its cursor.
void resetProgramState();

}  // namespace zw
