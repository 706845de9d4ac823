#pragma once

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "zirkelwerk.h"

namespace zw {
// Readable failure output for program lines.
inline void PrintTo(const CodeZeile& z, std::ostream* os) { *os << cz2String(z); }
// A command in failure output and messages: its stored number.
inline std::ostream& operator<<(std::ostream& os, Befehl b) { return os << nummer(b); }
}  // namespace zw

// Program lines for tests that run or edit the program list.
namespace zw::test {

// Writes a line into the program list.
inline void zeile(int nr, Befehl b, std::array<std::string, 4> ziel = {"", "", "", ""},
                  std::array<double, 3> nummer = {0, 0, 0}) {
    zeileErsetzen(nr, CodeZeile(b, std::move(ziel), nummer));
}
// Writes a line with its number as a file stores it: switched off, blank, or naming no command.
inline void gespeicherteZeile(int nr, int speicherNummer, std::array<std::string, 4> ziel = {"", "", "", ""},
                              std::array<double, 3> nummer = {0, 0, 0}) {
    zeileErsetzen(nr, CodeZeile::gespeichert(speicherNummer, std::move(ziel), nummer));
}

// A point line at coordinates, as a value or written into line nr.
inline CodeZeile punktZeile(const std::string& name, const std::string& x, const std::string& y) {
    return CodeZeile(Befehl::punktX, {name, x, y, ""}, {0, 0, 0});
}
inline void punktZeile(int nr, const std::string& name, const std::string& x, const std::string& y) {
    zeileErsetzen(nr, punktZeile(name, x, y));
}

// Lines 1 to bis hold the point lines P1 (1, 0) ... , as a program of that length.
inline void programmMit(int bis) {
    for (int i = 1; i <= bis; ++i) punktZeile(i, "P" + std::to_string(i), std::to_string(i), "0");
    aktualisiereZeilennummer();
}

// Lines 1 to 5: a trace of `anzahl` positions of the scout S (typed at (2, 1)) along the segment s from
// A = (ax, 0) to B = (4, 0); the traced point is S itself.
inline void spurProgramm(const std::string& anzahl, const std::string& ax = "0") {
    punktZeile(1, "A", ax, "0");
    punktZeile(2, "B", "4", "0");
    zeile(3, Befehl::strecke, {"s", "A", "B", ""});
    punktZeile(4, "S", "2", "1");
    zeile(5, Befehl::spur, {anzahl, "S", "s", "S"});
}

// The run command as the controller gives it, without dialogs.
inline void starte() { programmStarten(); }

// Runs a program as written: lines "code text text … | n1 n2 n3" separated by ";", the texts in the order
// of the line's fields (a name first), "" an empty text, the texts taken as they stand.
inline void wieGeschrieben(const std::string& text) {
    std::vector<CodeZeile> programm(programmZeilen, endZeile());
    std::stringstream zeilenText(text);
    std::string zeile;
    int nr = 1;
    while (std::getline(zeilenText, zeile, ';')) {
        std::stringstream w(zeile);
        std::string wort;
        std::vector<std::string> t;
        std::array<double, 3> nummer{0, 0, 0};
        std::size_t n = 0;
        bool zahlen = false;
        while (w >> wort) {
            if (wort == "|") zahlen = true;
            else if (zahlen && n < 3) nummer[n++] = std::stod(wort);
            else t.push_back(wort == "\"\"" ? std::string() : wort);
        }
        if (t.empty()) continue;
        std::array<std::string, 4> ziel;
        for (std::size_t i = 1; i < t.size() && i <= 4; ++i) ziel[i - 1] = t[i];
        programm[static_cast<std::size_t>(nr++)] = CodeZeile(*befehlAus(std::stoi(t[0])), ziel, nummer);
    }
    listeEinsetzen(programm);
    programmStarten();
}

}  // namespace zw::test
