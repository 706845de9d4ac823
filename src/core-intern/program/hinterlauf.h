#pragma once

#include <optional>
#include <string>

#include "program/codezeile.h"

// How the list's service (listenaenderung.cpp) judges a line entered behind the list's run, and the word
// of a pass its refusals share with the drawing's reason (hinterlauf.cpp). Each only reads the list and its
// book, which the service alone writes.
namespace zw {

// Whether z, appended now, makes the list whole with what it changes in a run: the line that closes the
// last block open behind the list, or a trace outside every block.
bool machtListeGanz(const CodeZeile& z);
// Whether the count or condition a control line z reads in a run has a value on the store now; false
// with lok false and the reason in message (unless message already holds one) when it has none.
bool steuertextHatWert(const CodeZeile& z);
// The line that opens the outermost part a run skips where a line of the command b is appended behind
// the list's run, or 0 where the run reaches it.
int uebersprungenAb(const std::optional<Befehl>& b);
// Whether z, reached by the run behind the list's run, opens a part the run skips.
bool oeffnetUebersprungenenTeil(const CodeZeile& z);
// The pass of a loop or trace as a German ordinal: "2." for the second.
std::string durchgangText(long long durchgang);

}  // namespace zw
