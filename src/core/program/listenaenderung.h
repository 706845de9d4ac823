#pragma once

#include <string>
#include <vector>

#include "program/codezeile.h"
#include "program/state.h"
#include "program/textform.h"

// Every change of the program list, for every way in: the window's line entry and its editing of the
// list (deleting, moving, switching, blocks, loading, a new start), and the canvas's point button. A
// change can offer one step of undo (programState.buch.rueckschritt()); every change through here ends
// the step on offer before, so it never takes back more or other than the change that offered it, and
// ends a run that waits at a halt line, whose halt line, jump addresses and trace belong to the list
// before the change. Reading the list (the listings) ends neither. The service alone writes the list's
// book (Listenbuch): where the next command goes, the halt line and the undo step; what the run writes
// into lines and the halt line it stops at go through the interpreter's own header
// (program/ausfuehrung.h). While a run holds its gate (a platform callback inside one of its lines),
// every change here is refused: lok false, message listeImLauf or ladenImLauf (program/lauf.h), false or
// nothing back, nothing changed.
namespace zw {

// The refusal of a new line when the list is full.
inline const std::string volleListe = "Die Anweisungsliste ist voll: Es können höchstens " +
                                      std::to_string(programmZeilen - 2) + " Anweisungen gespeichert werden.";
// The refusal of a saved block that does not fit behind the lines of the list.
inline const std::string vollerBlock =
    "Der Anweisungsblock passt nicht mehr in die Anweisungsliste: Es können höchstens " +
    std::to_string(programmZeilen - 2) + " Anweisungen gespeichert werden.";

enum class Anhang {
    gespeichert,  // the line ran and stands at its new place
    gelaufen,     // the line made the list whole, the whole list ran with it, and it stands at its new place
    voll,         // the list has no free line; the line did not run
    gescheitert,  // the line failed, run or judged before it ran; it was not stored
};

// Runs z and, when it succeeds, stores it at the first end line and sets neueZeilenNr behind it. A
// full list (no end line before the last line) refuses before the line runs: lok false, message
// volleListe. A failing line is not stored; lok and message stay as the line left them. A line that
// would keep the list from running there fails before it runs, with the reason (anhangEinwand() in
// program/zeilen.h), and so does a control line whose count or condition has no value on the store: run
// at once it does nothing, and the next run reads that text on this store. With mitRueckschritt the
// stored line can be taken back once (zuruecknehmen()).
// Behind the list's run, a line in a part the run skips there (the if part of a condition that does not
// hold, the else part of one that does, the body of a loop without a pass: decided on the store when its
// opening line was entered) is stored without running, with its reason in message and leerlauf true:
// the lines entered after it are then judged on the store the run leaves there. On any other store a
// control line's count or condition is not judged at once.
// A line that makes the list whole with what it changes in a run (the line that closes the last open
// block, a trace outside every block) is judged by the run of the whole list, whatever the drawing
// shows: the list runs from line 1, on through its halts. A run that ends is the list's drawing (gelaufen,
// message says that the whole list ran and through how many halts). When it fails, the line is not stored
// (gescheitert, message the run's error below the sentence that names the failing line and its pass),
// and the store is the list's run up to the block with the block's lines run at once behind it, as if
// they had been entered there; the undo step on offer stays.
Anhang zeileAusfuehrenUndAnhaengen(const CodeZeile& z, bool mitRueckschritt);
// Whether a line of the command b appended now lands in a part that the run skips there: nothing of the
// store judges it, neither at once nor in the run.
bool hinterListeUebersprungen(Befehl b);
// Stores z at the first end line without running it and sets neueZeilenNr behind it: the line number,
// or 0 with lok false and message volleListe when the list is full. The drawing then says that a run
// fails at the line, or, for a line the run of the whole list has just refused, where that run failed.
int zeileAnhaengen(const CodeZeile& z);
// Replaces line nr (1 to programmZeilen - 2) by z; false with lok false and a message when nr lies
// outside. The last line always stays an end line.
bool zeileErsetzen(int nr, const CodeZeile& z);
// Replaces line nr by z and runs the whole list again with the last run parameters (programmStarten);
// the old line can be put back once, which runs the list again too. False, changing nothing, when nr
// lies outside; otherwise true, whatever the run did (lok and message say it).
bool zeileErsetzenUndNeuLaufen(int nr, const CodeZeile& z);
// Inserts z as line nr (1 to neueZeilenNr + 1); the lines from nr on move down by one. False with lok
// false and a message when nr lies outside or the list has no room left.
bool zeileEinfuegen(int nr, const CodeZeile& z);
// Deletes the lines von to bis and closes the gap; the last line stays an end line. False, changing
// nothing, for a range that is empty or reaches outside lines 1 to programmZeilen - 1.
bool zeilenLoeschen(int von, int bis);
// Moves line von to place nach; the lines between move one place towards von. Both lie in 1 to
// neueZeilenNr - 1; false, changing nothing, otherwise.
bool zeileVerschieben(int von, int nach);
// Switches the lines von to bis off or on, as far as they lie in 1 to programmZeilen - 2.
void deaktiviereZeilen(int von, int bis);
void aktiviereZeilen(int von, int bis);
// Inserts the saved block behind line hinterNr (0 to the line before the end line) and moves
// neueZeilenNr behind it. An empty block changes nothing (true); a place outside or a block that does
// not fit is refused (lok false, message vollerBlock or the allowed places, false) and changes nothing.
bool blockEinfuegen(int hinterNr);
// Reads the text of a construction file into the list on trial: a text that does not read leaves the
// old list, its objects and display attributes as they were (lok false, message why, false). A text
// that reads replaces the list and empties the store and the display attributes.
bool ladeText(const std::string& text);
// The load command: reads "Zir_<name>.zrk" into the list on trial (ladeText()): it empties the object
// lists and replaces the program, the name becomes letzterDateiname and the run cursor goes to the first
// end line. On any failure nothing changes, lok is false and message says why.
Ladeausgang ladeKonstruktion(const std::string& name);
// The text of the list as the save commands write it: the header count set to the first end line + 2.
// False with a German message in the text when a line holds "&" (it would not read back).
std::pair<bool, std::string> programmText();
// The save command: sets the header count and writes "Zir_<name>.zrk". (success, German text).
std::pair<bool, std::string> sichereKonstruktion(const std::string& name);
// A new start: the list holds end lines only, and what the last run left goes (laufRueckstaendeLeeren);
// the saved block stays.
void programmNeuStart();

// Sets neueZeilenNr to the first end line, as every change that appends does; a full list (no end line
// before the last line) is refused with a German message. Ends nothing: the program stays as it is.
void aktualisiereZeilennummer();

// Puts a whole list in place, line 0 (the header) on, as a harness or a tool builds one: missing lines
// become end lines, lines past the list are dropped, the last line is an end line, and the next command
// goes to the first end line. The store is the harness's: the list counts as drawn.
void listeEinsetzen(std::vector<CodeZeile> zeilen);
// Moves the origin of every point line onto the point pn: the typed coordinates of each point line
// lose the coordinates of pn. A line whose coordinates are no plain numbers refuses the whole shift
// (lok false, message why) and changes nothing; so does a point pn that is missing or at the origin.
void verschiebeUrsprungAufX(const std::string& pn);

// What the store, and so the drawing, shows of the list (Zeichnungsstand in program/state.h). A run
// from the first line builds the list's run, or stops at a halt or at a failing line; a continued run
// carries on the run it continues. A change that does not run the list (a replaced, inserted, deleted,
// moved or switched line, an inserted block, a shifted origin) leaves the store of the last run; a line
// stored without running, a line entered at once that sets up a trace,
// deleting all objects and loading each leave a store that is not the list's run either. A load that
// runs, a new start and a list put in place by a harness end every such state.
Zeichnung zeichnung();
// The drawing is the list's run: a command may run on the store at once and be appended.
bool zeichnungZeigtListe();
// The list was changed without running since the last run.
bool zeichnungZeigtAeltereListe();
// Why the drawing is not the list's run, in one German sentence; empty when it is.
std::string zeichnungsGrund();
std::string zeichnungsGrund(const Zeichnung& z);
// The line the last entry at once refused because the run of the whole list with it failed (zeile 0 when
// it refused none), with where that run failed.
AbgelehnterLauf abgelehnterLauf();
// The way from the drawing z to the list's run, a German clause beginning with "Zuerst": the run, on
// after each halt where the list holds one, or the failing line corrected first; while a block is open,
// which keeps the list from running, closing it, since its last closing line runs the list.
std::string wegZumLauf(const Zeichnung& z);

// The sentence of a drawing that shows the list before a change.
inline constexpr const char* zeichnungAlt =
    "Die Zeichnung zeigt den letzten Lauf, nicht die geänderte Anweisungsliste.";
// The refusal of a command while the drawing is not the list's run, or while a loaded list waits for its
// first run.
inline constexpr const char* zuerstStarten =
    "Zuerst einmal die Programmausführung ('Führe alle Anweisungen aus') starten";

// The undo step on offer.
Rueckschritt::Art angebotenerRueckschritt();
void rueckschrittVergessen();
// Takes the step on offer back and forgets it. An appended line goes (with the objects it made) while
// it is still the last line of the list and still defines the same name with the same command; a
// replaced line comes back while its line still holds a line of the same command and name, and the
// list runs again. The step taken back, or one of Art keiner when nothing changed.
Rueckschritt zuruecknehmen();

}  // namespace zw
