#pragma once

// The pieces the catalogue's rows are written with (program/katalog.cpp): the fields a line fills, the
// parts of the control lines in a run, the sentences that depend on a number, and what a row says of the
// store beyond its fields. Only the catalogue includes it; the names are short because the rows are long.
#include "program/katalog.h"

namespace zw::katalogbau {

constexpr auto k = Operand::keiner;
constexpr auto N = Operand::neun;
constexpr auto A = Operand::altn;
constexpr auto O1 = Operand::ob1;
constexpr auto O2 = Operand::ob2;

constexpr Feldbelegung mit(Feldbelegung b, Traeger t) {
    b.traeger = t;
    return b;
}

constexpr Feldbelegung keineFelder{k, k, k, k, Traeger::keiner, false, false, false, false, false};
constexpr Feldbelegung nurAltn{k, A, k, k};
constexpr Feldbelegung nurNeun{N, k, k, k};
constexpr Feldbelegung neunAltn{N, A, k, k};
constexpr Feldbelegung neunAltnOb1{N, A, O1, k};
constexpr Feldbelegung alleVier{N, A, O1, O2};
constexpr Feldbelegung neunOb1Ob2{N, O1, O2, k};
constexpr Feldbelegung altnOb1{k, A, O1, k};
// The formula lines keep the kind number they carry in the third number.
constexpr Feldbelegung neunAltnR3 = mit(neunAltn, Traeger::real3);
constexpr Feldbelegung neunAltnOb1R3 = mit(neunAltnOb1, Traeger::real3);
constexpr Feldbelegung alleVierR3 = mit(alleVier, Traeger::real3);
constexpr Feldbelegung neunAltnOb1R1 = mit(neunAltnOb1, Traeger::real1);
constexpr Feldbelegung alleVierR1 = mit(alleVier, Traeger::real1);
// The display modes and colours of whole kinds: only the first number, carried while editing.
constexpr Feldbelegung nurR1 = mit(Feldbelegung{}, Traeger::real1);
constexpr Feldbelegung verschiebungFelder{N, A, O1, O2, Traeger::keiner, false, true};
constexpr Feldbelegung punktFelder{N, A, O1, k, Traeger::keiner, true};
constexpr Feldbelegung alleVierWR1{N, A, O1, O2, Traeger::keiner, false, false, true};
constexpr Feldbelegung schnittFelder{N, k, O1, O2};
constexpr Feldbelegung beraubeFelder{O1, O2, k, k};
constexpr Feldbelegung spurFelder{k, A, O1, O2, Traeger::keiner, false, false, false, true};

// The control lines, with the jump addresses the structure check gives them (s the opening line, i the
// closing one): repeat s → i and its end i → s; until s → i − 1 and its end i → s; while s → i and its
// end i → s − 1; if s → its else or its end, else → the end.
using R = Steuerrolle;
constexpr Steuerung wiederholAnfang{.rolle = R::anfang, .kleinsteAdresse = 1};
constexpr Steuerung wiederholSchluss{.rolle = R::ende, .schliesst = {Befehl::wiederholStart}, .zurueck = 0,
                                     .kleinsteAdresse = 0};
constexpr Steuerung bisAnfang{.rolle = R::anfang, .kleinsteAdresse = 0};
constexpr Steuerung bisSchluss{.rolle = R::ende, .schliesst = {Befehl::bisStart}, .zurueck = 0, .vor = -1,
                               .zaehler = true, .kleinsteAdresse = 0};
constexpr Steuerung wennAnfang{.rolle = R::anfang, .kleinsteAdresse = 0};
constexpr Steuerung sonstMitte{.rolle = R::mitte, .schliesst = {Befehl::wenn}, .kleinsteAdresse = 1};
constexpr Steuerung wennSchluss{.rolle = R::ende, .schliesst = {Befehl::wenn, Befehl::sonst}};
constexpr Steuerung solangeAnfang{.rolle = R::anfang, .kleinsteAdresse = 0};
constexpr Steuerung solangeSchluss{.rolle = R::ende, .schliesst = {Befehl::solange}, .zurueck = -1,
                                   .zaehler = true, .kleinsteAdresse = 0};
constexpr Steuerung lenktLauf{.rolle = R::lauf};

// ---- sentences ---------------------------------------------------------------------------------------

// A display-mode line of a whole kind: the sentence for the first number 0, 1 and 2.
constexpr Satz modus(const char* null, const char* eins, const char* zwei) {
    return {Satzwahl::nachModus, {null, eins, zwei}};
}
constexpr Satz dritteZahlNull(const char* ja, const char* nein) { return {Satzwahl::dritteZahlNull, {ja, nein, nullptr}}; }
constexpr Satz altnIstFolge(const char* ja, const char* nein) { return {Satzwahl::altnIstFolge, {ja, nein, nullptr}}; }
// The formula line of kind komplex, which no menu entry writes, reads as the fallback.
constexpr Satz ohneSatz{Satzwahl::keiner, {}};

// ---- what a row says of the store ---------------------------------------------------------------------

// A line that looks at every object of the store, or of one kind.
constexpr Befehlseintrag alle(Befehlseintrag e) {
    e.siehtAlle = true;
    return e;
}

// A line that reads nothing of the store and changes nothing there: the end of a block, "else", the halt,
// a comment.
constexpr Befehlseintrag liestNichts(Befehlseintrag e) {
    e.speicher = Speicherzugriff::keiner;
    return e;
}

// A line that frees the names its :X lists: a deletion, a renaming, an unlock.
constexpr Befehlseintrag gibtFrei(Befehlseintrag e) {
    e.speicher = Speicherzugriff::gibtFrei;
    return e;
}

}  // namespace zw::katalogbau
