#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "program/codezeile.h"

namespace zw {

// Program lines and input fields: the five field texts :N, :X, :Y, :Z, :W of line n, and the line alt
// built back from them (its stored number kept, so a switched-off line stays switched off, and the
// number no field shows taken from alt; a line whose number names no command keeps nothing else).
std::array<std::string, 5> parameter(int n);
CodeZeile codeRekonstruktion(const CodeZeile& alt, const std::string& n, const std::string& x,
                             const std::string& y, const std::string& z, double w);

// Moves the origin of every point line onto the point pn: the typed coordinates of each point line
// lose the coordinates of pn. A line whose coordinates are no plain numbers refuses the whole shift.
void verschiebeUrsprungAufX(const std::string& pn);
// Sets neueZeilenNr to the first end line; a full list (no end line before the last line) is refused
// with a German message.
void aktualisiereZeilennummer();
// Line ranges, listings and blocks.
std::pair<int, int> zeilenWahl(const std::string& s);
std::string listing(int abNr);
// The entry of line i in a listing: its number and sentence, in brackets and marked inactive for a
// line an older file stores switched off.
std::string listenzeile(int i, const CodeZeile& z);
std::string listingBlock();
std::string zorpsListing();
void blockSichern(int von, int bis);
// The first end line from line 1 on: the line a new line is appended at, and the length of the
// program plus one. The last line when no end line stands before it.
int letzteZeilenNummer();
std::pair<std::string, int> editTest(const std::string& targetn);
int zeilenNummer(const std::string& pn);
std::string spurtest(const std::string& scout, const std::string& schiene, const std::string& spurer,
                     const std::string& anzahl);
bool dnamentest(const std::string& dname, const std::string& enamen);
std::pair<std::string, std::string> entzerre2(const std::string& s, const std::string& y);
std::tuple<std::string, std::string, std::string> entzerre3(const std::string& x, const std::string& y,
                                                            const std::string& z);

}  // namespace zw
