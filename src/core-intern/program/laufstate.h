#pragma once

// What a run of the list keeps for itself, and the gate that says whether one runs. Only the
// interpreter's files reach it: whatever writes the run's state into the list or the book takes the open
// gate, so a caller without it could not write a line's counter, the halt line or a scout's coordinates
// without a run, ending neither the undo offer nor a waiting run.
#include <utility>
#include <vector>

#include "model/records.h"
#include "program/befehlscodes.h"
#include "program/lauf.h"

namespace zw {

struct Laufprobe;

// The gate of a run, held by scope: open from the start of programmStarten() or programmFortsetzen()
// until it returns, its checks and the run loop included, and closed again on every way out. The run's
// writers (ausfuehrung.h) take the open gate as their first parameter, so nothing writes the run's state
// where no run holds it: only those two make a gate. A start or a continuation asked while a run holds
// the gate (from a platform callback inside a line) gets a gate that is not open, and is refused. The run
// loop hands the gate to the line at its cursor alone (Zeilenfelder::lauf): a line executed at once
// inside a run, by such a callback, does not get it, so it can neither halt, jump nor write a counter.
class Laufgatter {
public:
    Laufgatter(const Laufgatter&) = delete;
    Laufgatter& operator=(const Laufgatter&) = delete;
    ~Laufgatter();

    // This gate holds the run (false for one made while another held it).
    bool offen() const;
    // Whether a run goes on: a line executed at once inside it works within the run's budget, and every
    // public call that would change the list, the run's cursor or the whole store is refused.
    static bool laeuft();

private:
    friend bool programmStarten(const Laufparameter&);
    friend bool programmFortsetzen();
    // The interpreter's own tests (tests/core/program/intern) define it, to run the loop and write into
    // the lines as a run does, without the checks of a start.
    friend struct Laufprobe;

    Laufgatter();
    // Who holds the gate is kept in program/laufgatter.cpp alone, with internal linkage: no symbol
    // names it, so no file outside the core can take the gate by declaring the holder by hand.
};

// The run's cursor, the line executed last (read through aktuelleZeilenNr, program/state.h). It is kept
// beside the gate's holder and is the run's own: while a run holds the gate only its holder moves it, a
// line at a time or by a control line's jump. Both writers take nothing outside lines 0 to
// programmZeilen - 1 (false, the cursor unchanged).
bool aktuelleZeileSetzen(const Laufgatter& lauf, int nr);
// Outside a run: a new start, a load, the jump to the end line and a reset put the cursor. False, the
// cursor unchanged, while a run holds the gate.
bool aktuelleZeileSetzen(int nr);

struct LaufState {
    std::vector<GVektor> scoutliste;             // positions still to be visited by the trace line
    std::vector<std::pair<Befehl, int>> stapel;  // open control lines (command, line) of the check
    long long ausgefuehrteZeilen = 0;            // lines the last run took up, a refused last one included
    // How often each line has run since the run began at line 1, its continuations after halts
    // included: the pass of a loop or a trace in which a line runs, or fails.
    std::vector<long long> durchgaenge;
    void (*nachJederZeile)() = nullptr;          // called after every line of a run when set (the fuzz
                                                 // harnesses look at the store there)
};

inline LaufState laufState;

inline std::vector<GVektor>& scoutliste = laufState.scoutliste;

void resetLaufState();

}  // namespace zw
