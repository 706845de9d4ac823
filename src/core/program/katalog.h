#pragma once

#include <array>

#include "program/befehlscodes.h"

// The catalogue of command codes: for each code, which of a line's four texts the input fields show
// and whether the line defines the name in its first text. The sentence of each code is in
// program/descriptions/saetze.cpp, the execution in the interpreter's table, both keyed by Befehl.
namespace zw {

// The four texts of a program line, CodeZeile::ziel[0..3]; keiner marks an input field left empty.
enum class Operand : int { keiner = -1, neun = 0, altn = 1, ob1 = 2, ob2 = 3 };

// Which of the line's numbers the carrier `temp` holds while the line is edited.
enum class Traeger { keiner, real1, real3 };

// Where the texts of a line appear in the input fields :N, :X, :Y, :Z (and what :W carries). It is also
// the plan of the command's builder: the fields it reads and where it puts each, so a line written by
// the builder comes back unchanged through editing, and a proposal names what the builder reads.
struct Feldbelegung {
    Operand n = Operand::keiner, x = Operand::keiner, y = Operand::keiner, z = Operand::keiner;
    Traeger traeger = Traeger::keiner;
    bool nullWennLeer = false;  // a point: an empty coordinate is rebuilt as "0"
    bool zNurZurueck = false;   // the translation: ob2 is rebuilt from :Z but not shown
    bool wIstR1 = false;        // spiral, parabola, ellipse: :W carries the first number
    bool wIstAnzahl = false;    // the trace: :W carries neun, the count of trace positions
    bool hatFelder = true;      // false: the line shows nothing in the fields and is not rebuilt from them
};

struct Befehlseintrag {
    Befehl befehl;
    Feldbelegung felder;
    bool definiertNamen;  // the line's neun names the object it makes
};

// One row per code of alleBefehle, in the same order.
const std::array<Befehlseintrag, alleBefehle.size()>& befehlskatalog();
// The row of a stored number (a switched-off line's negative number included); nullptr for a number
// that names no command.
const Befehlseintrag* katalogEintrag(int code);

}  // namespace zw
