#pragma once

#include <string>
#include <utility>
#include <vector>

#include "numbers/formel.h"
#include "program/befehlscodes.h"
#include "program/codezeile.h"

// The interpreter: the operation of each code in its catalogue row (katalog.cpp, with the control lines
// in steuerzeilen.cpp), the run of a line and of the list within their bounds (programmlauf.cpp) and the
// checks before a run (kontrollen.cpp).
namespace zw {

// The explicit empty action.
void null();

// The commands that codeAusfuehrung() knows (the end line included), ascending, and their number.
std::vector<Befehl> bekannteCodes();
int anzahlBekannterCodes();

// Runs the program behind the cursor aktuelleZeilenNr until the end line, a failing line or a halt.
void progAusfuehrung();

// Formula lines: the Formel that a formula line (a catalogue row with a formelArt) describes; another
// line gives a formula of kind komplex.
Formel codeZeile2Formel(const CodeZeile& cz);

// Links loop and branch lines before a run: (success, text).
std::pair<bool, std::string> strukturKontrolle();
// Arms the single trace line and keeps the scout's typed coordinates: (success, text).
std::pair<bool, std::string> spurEinrichtungKontrolle();
// Checks that every jump address and counter that a run follows is a whole number inside the list
// (the lines a run reads, from line 1 to the first end line). (success, text); the text names the
// first bad line. progAusfuehrung() calls it itself before it starts.
std::pair<bool, std::string> sprungzieleKontrolle();

}  // namespace zw
