#pragma once

#include <string>

#include "program/lauf.h"

// The program run of the window: running the whole list with the value fields as run parameters,
// continuing after a halt, the last run parameters, and the new start that empties list and store.
// Each works on the fields of a ViewController; the menu rows and the buttons of the window call them.
namespace zw {

class ViewController;

// Runs the whole list (the run command and its button): the structure check and the trace set-up
// first; a refused run changes nothing and says why.
void execB(ViewController& vc);
void ausfuehrung(ViewController& vc);
// The value fields :X, :Y, :Z, :W as the run parameters nnx, nny, nnz, nnw; an empty or unreadable
// field is left empty, so the run keeps the parameter's previous value.
Laufparameter parameterEinlesen(const ViewController& vc);
// The closing text of the last run for the hint field (lok and message as the run left them), with
// the note on exponent form when it failed on a line that holds such a number.
std::string laufMeldung();
// Continues a run halted by a halt line.
void weiterB(ViewController& vc);
// The last run parameters back in the value fields, the list's name in :N.
void letzteParamsB(ViewController& vc);
// Empties the program list and the store after asking (the saved block stays).
void neuStartB(ViewController& vc);
void neuStart(ViewController& vc);

}  // namespace zw
