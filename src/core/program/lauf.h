#pragma once

#include <array>
#include <optional>

#include "model/enums.h"

// Starting a run of the whole program list. Every way in uses it: the window's run command with the
// value fields, the canvas after its point button rewrote a line, and the tools.
namespace zw {

// The run parameters of one run, in the order of the value fields :X, :Y, :Z, :W. A parameter left
// empty keeps its value of the last run (prms, 1 before the first run).
using Laufparameter = std::array<std::optional<double>, 4>;

// The run parameters, in the order of the value fields :X, :Y, :Z, :W.
inline constexpr const char* laufparameterNamen[4] = {"nnx", "nny", "nnz", "nnw"};

// While a run holds its gate (a platform callback inside one of its lines), every public call that would
// change the list, the run's cursor or the whole store is refused with one of these sentences, and
// changes nothing: the run reads them line by line, and marks the drawing as the list's run at its end.
inline constexpr const char* listeImLauf = "Die Anweisungsliste lässt sich nicht ändern, während sie läuft.";
inline constexpr const char* ladenImLauf =
    "Eine Anweisungsliste lässt sich nicht laden, während die Anweisungsliste läuft.";
inline constexpr const char* objekteImLauf =
    "Die Objekte lassen sich nicht löschen, während die Anweisungsliste läuft.";
inline constexpr const char* zuruecksetzenImLauf =
    "Der Zustand lässt sich nicht zurücksetzen, während die Anweisungsliste läuft.";
inline constexpr const char* zeileImLauf =
    "Die Zeile des Laufs lässt sich nicht versetzen, während die Anweisungsliste läuft.";
// And while a line runs, for a reset from a callback inside it.
inline constexpr const char* zuruecksetzenInZeile =
    "Der Zustand lässt sich nicht zurücksetzen, während eine Anweisung ausgeführt wird.";
// True, with lok false and message satz, while a run holds the gate; false, changing nothing, otherwise.
bool imLaufVerweigert(const char* satz);

// Starts a run of the list from line 1. The structure check and the trace set-up come first: when
// either fails, the run is refused and changes nothing else but that a loaded list waits for its first
// run no longer (lok false, message the structure text, a "," and the trace text, false back). Otherwise
// the point texts, unlocked names, trace points and temporary names of the last run go, the store is
// emptied, each run parameter is kept in prms and registered as the formula nnx, nny, nnz or nnw, and
// the list runs until its end line, a failing line or a halt (lok, message, haltzeile as
// progAusfuehrung() leaves them). The one step of undo a change of the list offered is forgotten: the
// run built every object anew. The input mode is the caller's.
bool programmStarten(const Laufparameter& parameter = {});

// Continues a run that waits at a halt line: from that line on, with lok true first, until the end
// line, a failing line or the next halt. False, changing nothing, when no run waits; every change of
// the list ends the wait (program/listenaenderung.h).
bool programmFortsetzen();
// Ends a run that waits at a halt line without changing the list: Continue then refuses.
void wartendenLaufBeenden();

// What a run leaves goes, before a run and at a new start: the point texts, the unlocked names,
// message, the trace points, the wait for a first run after loading, the temporary names, and every
// object of the store (the display attributes stay). Refused inside a run (objekteImLauf).
void laufRueckstaendeLeeren();

// Deletes every object the runs made, and the trace points; the program list stays. The display
// attributes go first, so that emptying the lists keeps no reserve copy: a later run builds every
// object with the default attributes. The drawing then shows nothing of a list that holds lines.
// Refused inside a run (objekteImLauf), deleting nothing.
void alleObjekteLoeschen();
// Ends the traces drawn so far: the trace points go, and each point that drew one is hidden (its
// display attributes stay) and gets the comment that it is a trace point. A trace point deleted since
// is skipped, so that a later object of its name inherits no comment.
void spurenLoeschen();

// Registers the run parameters of the current run (prms) as nnx, nny, nnz and nnw; a run does it
// at its start, and each pass of a trace, which empties the store, again.
void laufparameterEintragen();

// Registers run parameter i (0 to 3) with the value v as a formula of kind art. Its text is written
// so that the evaluator reads it back as v (a field of 0.00001 gives "0.00001", never "1e-05").
void laufparameterEinformeln(int i, double v, berechnung art);

}  // namespace zw
