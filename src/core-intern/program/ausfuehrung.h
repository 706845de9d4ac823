#pragma once

// What the parts of the interpreter share and nothing outside them needs: what a run writes into the
// list, the run loop and the checks before it, the fields of an executed line as the operations take
// them (the catalogue's rows name the operation of each code, program/katalog.cpp), and the operations of
// the control lines. It stands on the core's own include path alone, so a file outside the core cannot
// include it.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "program/befehlscodes.h"
#include "program/codezeile.h"
#include "program/laufstate.h"
#include "program/state.h"
#include "store/namen.h"

namespace zw {

// What a run and the checks before it write into the list without changing the program, so it ends
// neither the undo step nor a waiting run: the counters and jump addresses of the control lines, the
// trace's set-up and the positions of its scout, and the corrected name of a mapping. A run's writes
// reach lines 0 to programmZeilen - 2 (field 0 to 2 of the numbers, 0 to 3 of the texts) and no other.
// Each takes the open gate of the run (laufstate.h): where no run holds it, nothing can be written. The
// list's service defines them, as it alone writes the lines; they are declared here, in the
// interpreter's own header.
void laufZahlSetzen(const Laufgatter& lauf, int nr, int feld, double wert);
void laufTextSetzen(const Laufgatter& lauf, int nr, int feld, const std::string& text);
// The halt line a run waits at, 0 when none waits: the halt line sets it, a start and a continuation
// end it, as does every change of the list.
void haltzeileSetzen(const Laufgatter& lauf, int nr);
// A run ended, at the end line (liste), at a halt line or at a failing line (zeile). A run from the first
// line (vonAnfang) built the store from the list as it stands; a continued run carries on the drawing of
// the run it continues and leaves any other state (zeichnung() in program/listenaenderung.h).
void zeichnungNachLauf(const Laufgatter& lauf, bool vonAnfang, Zeichnungsstand stand, int zeile);

// Runs the program behind the cursor aktuelleZeilenNr until the end line, a failing line or a halt.
// Only programmStarten() and programmFortsetzen() call it, with the gate they hold: a run started
// elsewhere would skip the checks below and what a start and a continuation end.
void progAusfuehrung(const Laufgatter& lauf);

// Links loop and branch lines before a run: (success, text).
std::pair<bool, std::string> strukturKontrolle(const Laufgatter& lauf);
// Arms the single trace line and keeps the scout's typed coordinates: (success, text).
std::pair<bool, std::string> spurEinrichtungKontrolle(const Laufgatter& lauf);
// Checks that every jump address and counter that a run follows is a whole number inside the list
// (the lines a run reads, from line 1 to the first end line). (success, text); the text names the
// first bad line. progAusfuehrung() calls it itself before it starts.
std::pair<bool, std::string> sprungzieleKontrolle();

// The fields of the executed line in the form the operations take them: the operands altn and ob1
// with a bound temporary name replaced by the name of its object, the others as stored; and the run's
// gate for the line at the run's cursor alone, which an operation that writes the run's state asks for
// (nothing for a line executed at once, also inside a run).
struct Zeilenfelder {
    const CodeZeile& cz;
    std::string altn;
    std::string ob1;
    const Laufgatter* lauf = nullptr;
    const std::string& neun() const { return cz.neun(); }
    // The name of the number, formula or sequence the line makes: neun within the bound of names.
    std::string neuerName(grafikArt art) const { return nameImLaengenrahmen(cz.neun(), art); }
    const std::string& altnRoh() const { return cz.altn(); }
    const std::string& ob2() const { return cz.ob2(); }
    double r1() const { return cz.nummer[0]; }
    double r2() const { return cz.nummer[1]; }
    double r3() const { return cz.nummer[2]; }
};

}  // namespace zw

namespace zw::ausfuehrung {

using Felder = Zeilenfelder;

// A whole number inside [lo, hi], or nothing.
inline bool ganzImBereich(double r, int lo, int hi, int& aus) {
    if (!std::isfinite(r) || r != std::trunc(r) || r < lo || r > hi) return false;
    aus = static_cast<int>(r);
    return true;
}

// The number of trace positions a trace line's text asks for, read as a plain number text (exponent form
// included, as the scout's coordinates are read). A count that is not a whole number from 2 to 100000
// would never bring the trace to an end or would take more passes than anyone waits for: nothing then.
std::optional<int> spurpunktAnzahl(const std::string& text);
// Why the count text of a trace line is refused, naming the text as it stands in the line.
std::string spurAnzahlFalsch(const std::string& text);

// Cuts each text of a line, piece of a list or word of a formula longer than a quote that satz repeats
// whole, standing as a word of its own, to its beginning (zitat()), whichever operation wrote satz; the
// name of an object the store holds stays whole (satzzitate.cpp).
void langeTexteKuerzen(std::string& satz, const std::array<std::string, 4>& texte);

// The control lines (steuerzeilen.cpp). They move the run's cursor and write their counters into the
// list, so each asks for the run's gate first and does nothing without it (a line executed at once).
void wiederholStart(const Felder& f);
void wiederholEnde(const Felder& f);
void bisStart(const Felder& f);
void bisBedingung(const Felder& f);
void wenn(const Felder& f);
void sonst(const Felder& f);
void solange(const Felder& f);
void solangeEnde(const Felder& f);
void halt(const Felder& f);
// The trace line: set-up, recording passes, and nothing once all passes are done.
void spur(const Felder& f);

}  // namespace zw::ausfuehrung
