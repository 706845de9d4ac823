#pragma once

// What the parts of the interpreter share and nothing outside them needs: the fields of an executed
// line as the operations take them, the executor table, and the operations of the control lines.
#include <array>
#include <cmath>
#include <string>

#include "program/befehlscodes.h"
#include "program/codezeile.h"
#include "program/state.h"

namespace zw::ausfuehrung {

// True while progAusfuehrung() runs: only then do the control codes and the name correction of the
// mapping codes touch the program list (a line executed directly is not the line at the cursor).
inline bool& imLauf = programState.imLauf;

// The fields of the executed line in the form the operations take them: the operands altn and ob1
// with a bound temporary name replaced by the name of its object, the others as stored.
struct Felder {
    const CodeZeile& cz;
    std::string altn;
    std::string ob1;
    const std::string& neun() const { return cz.neun(); }
    const std::string& altnRoh() const { return cz.altn(); }
    const std::string& ob2() const { return cz.ob2(); }
    double r1() const { return cz.nummer[0]; }
    double r2() const { return cz.nummer[1]; }
    double r3() const { return cz.nummer[2]; }
};

using Aktion = void (*)(const Felder&);

inline constexpr int hoechsterCode = nummer(alleBefehle.back());

// The operation of every command code, at the code's number (befehlstabelle.cpp); nullptr where a
// number names no operation.
const std::array<Aktion, hoechsterCode + 1>& befehlsTabelle();

// A whole number inside [lo, hi], or nothing.
inline bool ganzImBereich(double r, int lo, int hi, int& aus) {
    if (!std::isfinite(r) || r != std::trunc(r) || r < lo || r > hi) return false;
    aus = static_cast<int>(r);
    return true;
}

inline constexpr const char* spurAnzahlFalsch =
    "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.";

// The control lines (steuerzeilen.cpp). They move the run's cursor and write their counters into the
// list, so a control line executed outside a run does nothing.
void wiederholStart(const Felder& f);
void wiederholEnde(const Felder& f);
void bisStart(const Felder& f);
void bisBedingung(const Felder& f);
void wenn(const Felder& f);
void sonst(const Felder& f);
void solange(const Felder& f);
void solangeEnde(const Felder& f);
void halt(const Felder& f);
// The trace line: set-up, recording passes, and nothing once all passes are done.
void spur(const Felder& f);

}  // namespace zw::ausfuehrung
