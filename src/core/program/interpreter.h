#pragma once

#include <string>
#include <utility>
#include <vector>

#include "numbers/formel.h"
#include "program/befehlscodes.h"
#include "program/codezeile.h"

// The interpreter: the operation of each code in its catalogue row (katalog.cpp, with the control lines
// in steuerzeilen.cpp), the run of a line and of the list within their bounds (programmlauf.cpp) and the
// checks before a run (kontrollen.cpp). A run starts and continues through programmStarten() and
// programmFortsetzen() (program/lauf.h); the run loop and the checks are the interpreter's own
// (program/ausfuehrung.h).
namespace zw {

// The explicit empty action.
void null();

// The commands that codeAusfuehrung() knows (the end line included), ascending, and their number.
std::vector<Befehl> bekannteCodes();
int anzahlBekannterCodes();

// Formula lines: the Formel that a formula line (a catalogue row with a formelArt) describes; another
// line gives a formula of kind komplex.
Formel codeZeile2Formel(const CodeZeile& cz);

// The lines the last run took up, a refused last one included.
long long ausgefuehrteZeilen();

}  // namespace zw
