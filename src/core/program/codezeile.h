#pragma once

#include <array>
#include <string>
#include <utility>

namespace zw {

// One program line: a command code, four texts (the new object's name, then up to three operands) and
// three numbers. 99 is the end line, 100 the blank line, a negative code a switched-off line.
struct CodeZeile {
    int code = 99;
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer{0, 0, 0};

    CodeZeile() = default;
    CodeZeile(int code_, std::array<std::string, 4> ziel_, std::array<double, 3> nummer_)
        : code(code_), ziel(std::move(ziel_)), nummer(nummer_) {}
};

}  // namespace zw
