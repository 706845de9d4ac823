#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "program/befehlscodes.h"

namespace zw {

// One program line: a command, four texts (the new object's name, then up to three operands) and
// three numbers. The line keeps its command as the number a construction file stores: the command's
// number, negated for a switched-off line (older files store it 500 more instead); the end line is
// the command endzeile, the blank line stores 100. A file may hold any other number; such a line names
// no command, does nothing when it runs and reads as a line in error.
struct CodeZeile {
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer{0, 0, 0};

    // The end line.
    CodeZeile() = default;
    explicit CodeZeile(Befehl b, std::array<std::string, 4> ziel_ = {}, std::array<double, 3> nummer_ = {0, 0, 0})
        : ziel(std::move(ziel_)), nummer(nummer_), code(zw::nummer(b)) {}
    // A line with the number as a construction file stores it, whatever the number names.
    static CodeZeile gespeichert(int speicherNummer, std::array<std::string, 4> ziel_ = {},
                                 std::array<double, 3> nummer_ = {0, 0, 0});
    // The blank line that the insert-line action writes: no command, it reads like the empty command.
    static CodeZeile leerzeile() { return gespeichert(leerzeilenNummer); }

    bool operator==(const CodeZeile&) const = default;

    // The number a construction file stores for the line.
    int speicherNummer() const { return code; }
    // The command the line runs: nothing for a switched-off line, the blank line and a number that
    // names no command.
    std::optional<Befehl> befehl() const { return befehlAus(code); }
    bool ist(Befehl b) const { return code == zw::nummer(b); }
    // The command of the line, whether it is switched on or off (negated).
    std::optional<Befehl> befehlAuchAbgeschaltet() const;
    bool abgeschaltet() const { return code < 0; }
    // Switches the line off (its number negated) or on again.
    void abschalten();
    void einschalten();
    // The blank line, switched on or off.
    bool istLeerzeile() const { return code == leerzeilenNummer || code == -leerzeilenNummer; }
    // A line that an older file stores switched off (its number 500 more), and that line switched on.
    bool inAlterFormAbgeschaltet() const { return code >= alteAbschaltung; }
    CodeZeile ausAlterFormEingeschaltet() const { return gespeichert(code - alteAbschaltung, ziel, nummer); }

    // The name of the new object and the three operands, as stored.
    const std::string& neun() const { return ziel[0]; }
    const std::string& altn() const { return ziel[1]; }
    const std::string& ob1() const { return ziel[2]; }
    const std::string& ob2() const { return ziel[3]; }
    // The three numbers; for control lines the first is the jump address, the second the counter.
    double real1() const { return nummer[0]; }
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

private:
    static constexpr int leerzeilenNummer = 100;
    static constexpr int alteAbschaltung = 500;

    int code = zw::nummer(Befehl::endzeile);
};

// The end line: four empty texts, numbers 0, 0, 0.
inline CodeZeile endZeile() { return CodeZeile(Befehl::endzeile); }

}  // namespace zw
