#pragma once

#include <array>
#include <ostream>
#include <string>

#include "generators/spur.h"
#include "program/standins.h"
#include "zirkelwerk.h"

namespace zw {
// Readable failure output for program lines.
inline void PrintTo(const CodeZeile& z, std::ostream* os) { *os << cz2String(z); }
}  // namespace zw

namespace zw::test {

// Writes a line into the program list.
inline void zeile(int nr, int code, std::array<std::string, 4> ziel = {"", "", "", ""},
                  std::array<double, 3> nummer = {0, 0, 0}) {
    codeFeld[nr] = CodeZeile(code, std::move(ziel), nummer);
}

// A point line at coordinates.
inline void punktZeile(int nr, const std::string& name, const std::string& x, const std::string& y) {
    zeile(nr, 10, {name, x, y, ""});
}

// The run command as the controller gives it, without dialogs.
inline void starte() { programmStarten(); }

}  // namespace zw::test
