#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "program/codezeile.h"

namespace zw {

// ---- the list as a whole (zeilenliste.cpp) --------------------------------------------------------

// The first end line from line 1 on: the line a new line is appended at, and the length of the
// program plus one. The last line when no end line stands before it.
int letzteZeilenNummer();
// Moves the cursor onto the first end line at or after it, from line 1 on (never past the last line).
// Refused inside a run (lok false, message zeileImLauf in program/lauf.h): the cursor is the run's own
// while it goes on.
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
// The names the lines of the list give in their first text (switched-off lines among them), whether or
// not the store holds their objects: one deleted or renamed since, or made by a line switched off or not
// yet run, is missing there.
std::set<std::string> listenNamen();
// Whether the list's run holds the name behind its last line, for a line appended there, where the store
// holds no object of it: the switched-off line that gives the name, or 0. The store shows what every line
// that ran has done with a name, a deletion, a renaming or an unlock among it, so a name it lacks is free
// behind the list, whoever gave it before. A switched-off line gives the name once it is switched on, and
// the new line's object would then fail or take another name; so the name stays given, unless a
// deletion, renaming or unlock after that line and outside every loop and branch frees it. 0 also for
// the recommended name "?" and a temporary "#" name, which the run gives a name of its own, and for a name
// the store holds, which is judged by the store.
int vonDerListeVergeben(const std::string& name);
// The first name the line z would give that the list gives so, with that line; {"", 0} when there is none.
std::pair<std::string, int> vonDerListeVergeben(const CodeZeile& z);
// The blocks the lines of the list leave open behind its last line, innermost last: the command and line
// of each opening line (or of its else), matched as the structure check before a run matches them; a
// middle or closing line that closes no open block is passed over, as the check goes on after it.
std::vector<std::pair<Befehl, int>> offeneBloecke();
// The line that opens the outermost block still open behind the list (its opening line, also where its
// else line is the open entry of offeneBloecke()), 0 when none is open.
int aeussererOffenerBlock();
// Whether the list holds a halt line before its end line: its run reaches the end line only through
// 'Weiter' after each halt, whatever the drawing shows now.
bool listeHaelt();
// Whether a line of the command b, appended behind the list, closes the innermost block open there (or
// begins its else). What such a line changes in a run, and what it reads there, the run of the whole list
// judges once the last block is closed.
bool schliesstOffenenBlock(const std::optional<Befehl>& b);
// Why the line z, appended behind the list, would keep the list from running, or empty: a line that
// closes a block (or begins its else) where no such block is open, a second trace, or a trace whose
// scout's point line does not type numbers as coordinates.
std::string anhangEinwand(const CodeZeile& z);
// Why a trace line with these fields could not run, or empty (lok false with a reason). Without
// mitSpeicher the rail and the tracing points are not looked up in the store: a line that no run reaches
// there may name objects that the lines before it, not run either, make.
std::string spurtest(const std::string& scout, const std::string& schiene, const std::string& spurer,
                     const std::string& anzahl, bool mitSpeicher = true);
bool dnamentest(const std::string& dname, const std::string& enamen);
std::pair<std::string, std::string> entzerre2(const std::string& s, const std::string& y);
std::tuple<std::string, std::string, std::string> entzerre3(const std::string& x, const std::string& y,
                                                            const std::string& z);
// (y, x) when x is of kind yart and y of kind xart, else (x, y): lets a builder accept a point and a
// line in either order.
std::pair<std::string, std::string> korrXY(const std::string& x, grafikArt xart, const std::string& y,
                                           grafikArt yart);

}  // namespace zw
