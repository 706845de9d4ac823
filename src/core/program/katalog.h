#pragma once

#include <array>
#include <optional>

#include "model/enums.h"
#include "program/befehlscodes.h"

// The catalogue of command codes, one row per code: which of a line's four texts the input fields show,
// whether the line defines the name in its first text, the operation the line runs, its sentence, the
// part it plays in the flow of a run, for a formula line the kind of its formula, whether it looks at
// every object, and what it has to do with the store. A new command is one row here (and, for the window,
// its menu row).
namespace zw {

struct Zeilenfelder;

// The operation a line runs, with the line's fields as the interpreter hands them over
// (program/ausfuehrung.h); only the interpreter calls it.
using Ausfuehrer = void (*)(const Zeilenfelder&);

// How the sentence of a line is chosen among the templates of its code.
enum class Satzwahl {
    fest,            // the one template
    nachModus,       // one template for each whole value 0, 1, 2 of the first number; nullptr: none
    dritteZahlNull,  // the first when the third number is 0, else the second
    altnIstFolge,    // the first when the second text names a number sequence, else the second
    keiner,          // no sentence: the line reads as a code without one
};

// The sentence templates of a code, plain text with the placeholders of program/descriptions/saetze.h.
// A row writes one template as a string literal; it has no default, so no row can leave it out.
struct Satz {
    Satzwahl wahl;
    std::array<const char*, 3> vorlagen;
    constexpr Satz(const char* vorlage) : wahl(Satzwahl::fest), vorlagen{vorlage, nullptr, nullptr} {}
    constexpr Satz(Satzwahl w, std::array<const char*, 3> v) : wahl(w), vorlagen(v) {}
};

// The four texts of a program line, CodeZeile::ziel[0..3]; keiner marks an input field left empty.
enum class Operand : int { keiner = -1, neun = 0, altn = 1, ob1 = 2, ob2 = 3 };

// Which of the line's numbers no input field shows: an edited line keeps it from the line it replaces.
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

// The part a line plays in the flow of a run.
enum class Steuerrolle {
    keine,   // an ordinary line
    anfang,  // opens a block: repeat, until, if, while
    mitte,   // closes the first part of a block and opens its second (else)
    ende,    // closes a block
    lauf,    // steers the run without a block: the trace, the halt
};

// What a control line does. Before a run the structure check links every block: its opening line and
// the line that closes it point at each other through their first numbers (the jump addresses), which
// the run then follows. Executed directly (not in a run), a control line does nothing.
struct Steuerung {
    Steuerrolle rolle = Steuerrolle::keine;
    // A middle or closing line: the lines whose block it closes (the end of an if closes its else too).
    std::array<std::optional<Befehl>, 2> schliesst{};
    // Where the check points the jumps, counted from the opening line s and the closing line i: the
    // closing line to s + zurueck (nothing: it keeps its number), the opening line to i + vor.
    std::optional<int> zurueck{};
    int vor = 0;
    bool zaehler = false;  // the closing line's counter (its second number) starts at maxrep
    // The lowest jump address the run accepts in the first number; nothing for a line without one.
    std::optional<int> kleinsteAdresse{};

    constexpr bool steuert() const { return rolle != Steuerrolle::keine; }
};

// What a line has to do with the store: the objects and numbers its texts name, the names in use where it
// gives one, every object of a kind. Its builder checks its fields against the store, and its line works
// on the store when it runs, at once or in a run of the list.
enum class Speicherzugriff {
    liest,     // reads the store (and may add to it or change it)
    gibtFrei,  // reads the store and frees the names its :X lists: they may be given again behind it
    keiner,    // reads nothing and changes nothing: what it does, at once and in a run, is the same on any
               // store (the end of a block, "else", the halt, a comment)
};

struct Befehlseintrag {
    Befehl befehl;
    Feldbelegung felder;
    bool definiertNamen;  // the line's neun names the object it makes
    Ausfuehrer ausfuehren;  // what the line does when it runs
    Satz satz;              // its German sentence
    Steuerung steuer{};
    // A formula line: the kind of the formula its texts make (the kind's raw value travels in its
    // third number). Nothing for every other line.
    std::optional<berechnung> formelArt{};
    // The line looks at every object of the store, or of one kind, whatever its fields name (a display
    // mode or colour of a whole kind, a cluster of all points, the names with a given beginning): it
    // costs a unit of work per registered object.
    bool siehtAlle = false;
    // What the line has to do with the store. Only a line that reads nothing can be entered at once on a
    // store that is not the list's run and stand behind the list as it stood there.
    Speicherzugriff speicher = Speicherzugriff::liest;

    constexpr bool liestSpeicher() const { return speicher != Speicherzugriff::keiner; }
};

// One row per code of alleBefehle, in the same order.
const std::array<Befehlseintrag, alleBefehle.size()>& befehlskatalog();
// The row of a command.
const Befehlseintrag& katalogEintrag(Befehl b);

}  // namespace zw
