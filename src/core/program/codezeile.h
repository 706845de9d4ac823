#pragma once

#include <array>
#include <string>
#include <utility>

namespace zw {

// One program line: a command code, four texts (the new object's name, then up to three operands) and
// three numbers. 99 is the end line, 100 the blank line, a negative code a switched-off line, a code of
// 500 or more the older form of a switched-off line.
struct CodeZeile {
    int code = 99;
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer{0, 0, 0};

    CodeZeile() = default;
    CodeZeile(int code_, std::array<std::string, 4> ziel_, std::array<double, 3> nummer_)
        : code(code_), ziel(std::move(ziel_)), nummer(nummer_) {}

    bool operator==(const CodeZeile&) const = default;

    // The name of the new object and the three operands, as stored.
    const std::string& neun() const { return ziel[0]; }
    const std::string& altn() const { return ziel[1]; }
    const std::string& ob1() const { return ziel[2]; }
    const std::string& ob2() const { return ziel[3]; }
    // The three numbers; for control lines the first is the jump address, the second the counter.
    double real1() const { return nummer[0]; }
    double real2() const { return nummer[1]; }
    double real3() const { return nummer[2]; }

    // Replaces the name of the new object; the rest of the line stays.
    void neuerName(const std::string& n) { ziel[0] = n; }

    // The German word of a small count for sentences: "Gibt-Es-Nicht" below 3, "Drei" … "Siebzehn",
    // and the whole part followed by "-" above 17. A non-finite z gives "Gibt-Es-Nicht".
    static std::string zahlText(double z);

    // The German sentence of the line (the command descriptions own it).
    std::string code2Text() const;

    // Executes the line: resolves temporary names, calls the operation of its code and removes the
    // scratch point "_" afterwards. Reports through lok and message.
    void codeAusfuehrung() const;
};

// The end line: code 99, four empty texts, numbers 0, 0, 0.
inline CodeZeile endZeile() { return CodeZeile(99, {"", "", "", ""}, {0, 0, 0}); }

}  // namespace zw
