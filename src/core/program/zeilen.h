#pragma once

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "model/enums.h"
#include "program/codezeile.h"

namespace zw {

// ---- the list as a whole (zeilenliste.cpp) --------------------------------------------------------

// The first end line from line 1 on: the line a new line is appended at, and the length of the
// program plus one. The last line when no end line stands before it.
int letzteZeilenNummer();
// Moves the cursor onto the first end line at or after it (never past the last line).
void sprungZumEnde();

// ---- program lines and input fields (zeilenfelder.cpp) --------------------------------------------

// The five field texts :N, :X, :Y, :Z, :W of line n, and the line alt built back from them (its stored
// number kept, so a switched-off line stays switched off, and the number no field shows taken from
// alt; a line whose number names no command keeps nothing else).
std::array<std::string, 5> parameter(int n);
CodeZeile codeRekonstruktion(const CodeZeile& alt, const std::string& n, const std::string& x,
                             const std::string& y, const std::string& z, double w);

// ---- line ranges and the saved block (zeilenbereiche.cpp) -----------------------------------------

std::pair<int, int> zeilenWahl(const std::string& s);
// Empties the saved block.
void blockLeeren();
void blockSichern(int von, int bis);

// ---- listings (listings.cpp) ----------------------------------------------------------------------

std::string listing(int abNr);
// The entry of line i in a listing: its number and sentence, in brackets and marked inactive for a
// line an older file stores switched off.
std::string listenzeile(int i, const CodeZeile& z);
std::string listingBlock();
std::string zorpsListing();

// ---- lookups and the fields of builders (zeilensuche.cpp) -----------------------------------------

std::pair<std::string, int> editTest(const std::string& targetn);
int zeilenNummer(const std::string& pn);
// The names the lines of the list define (switched-off lines among them), whether or not a run has made
// their objects yet: after a load without a run, or at a halt, the store does not know them all.
std::set<std::string> listenNamen();
std::string spurtest(const std::string& scout, const std::string& schiene, const std::string& spurer,
                     const std::string& anzahl);
bool dnamentest(const std::string& dname, const std::string& enamen);
std::pair<std::string, std::string> entzerre2(const std::string& s, const std::string& y);
std::tuple<std::string, std::string, std::string> entzerre3(const std::string& x, const std::string& y,
                                                            const std::string& z);
// (y, x) when x is of kind yart and y of kind xart, else (x, y): lets a builder accept a point and a
// line in either order.
std::pair<std::string, std::string> korrXY(const std::string& x, grafikArt xart, const std::string& y,
                                           grafikArt yart);

}  // namespace zw
