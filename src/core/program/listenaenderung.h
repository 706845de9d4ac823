#pragma once

#include <string>

#include "program/codezeile.h"
#include "program/state.h"

// Storing, replacing and inserting program lines, for every way in: the window's line entry and its
// editing of the list, and the canvas's point button. A change can offer one step of undo
// (programState.rueckschritt); every other change of the list through here forgets that step, so it
// never takes back more or other than the change that offered it.
namespace zw {

// The refusal of a new line when the list is full.
inline const std::string volleListe =
    "Die Anweisungsliste ist voll: Es können höchstens 498 Anweisungen gespeichert werden.";

enum class Anhang {
    gespeichert,  // the line ran and stands at its new place
    voll,         // the list has no free line; the line did not run
    gescheitert,  // the line ran and failed; it was not stored
};

// Runs z and, when it succeeds, stores it at the first end line and sets neueZeilenNr behind it. A
// full list (no end line before line 499) refuses before the line runs: lok false, message volleListe.
// A failing line is not stored; lok and message stay as the line left them. With mitRueckschritt the
// stored line can be taken back once (zuruecknehmen()).
Anhang zeileAusfuehrenUndAnhaengen(const CodeZeile& z, bool mitRueckschritt);
// Stores z at the first end line without running it and sets neueZeilenNr behind it: the line number,
// or 0 with lok false and message volleListe when the list is full.
int zeileAnhaengen(const CodeZeile& z);
// Replaces line nr (1 to 498) by z; false with lok false and a message when nr lies outside.
bool zeileErsetzen(int nr, const CodeZeile& z);
// Replaces line nr by z and runs the whole list again with the last run parameters (programmStarten);
// the old line can be put back once, which runs the list again too. False, changing nothing, when nr
// lies outside; otherwise true, whatever the run did (lok and message say it).
bool zeileErsetzenUndNeuLaufen(int nr, const CodeZeile& z);
// Inserts z as line nr (1 to neueZeilenNr + 1); the lines from nr on move down by one. False with lok
// false and a message when nr lies outside or the list has no room left.
bool zeileEinfuegen(int nr, const CodeZeile& z);

// The undo step on offer.
Rueckschritt::Art angebotenerRueckschritt();
void rueckschrittVergessen();
// Takes the step on offer back and forgets it. An appended line goes (with the objects it made) while
// it is still the last line of the list and still defines the same name with the same command; a
// replaced line comes back while its line still holds a line of the same command and name, and the
// list runs again. The step taken back, or one of Art keiner when nothing changed.
Rueckschritt zuruecknehmen();

}  // namespace zw
