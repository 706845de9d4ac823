#pragma once

#include <string>
#include <utility>

#include "model/enums.h"

namespace zw {

// A named number or calculation. Apart from kind zahl, which keeps its number in zahlwert, a formula
// stores no result: its value is worked out afresh from the operand texts at every use.
struct Formel {
    std::string name;
    berechnung art = berechnung::komplex;
    std::string x;
    std::string y;
    std::string z;
    double zahlwert = 0;

    Formel() = default;
    explicit Formel(std::string name_) : name(std::move(name_)) {}

    // The current value by kind. On failure 0, and lok becomes false; on success lok is left alone.
    double wert() const;
    // "<name> = " and the sentence of the kind, built from the stored operand texts.
    std::string alsString() const;
};

// The template formula "null": kind komplex, empty operands, value 0.
inline const Formel nullzahl{"null"};

// The value of a formula with its success flag, as the calculation of its kind gives them (a failing
// calculation's value included). Touches neither lok nor message, except that a formula met again
// while its own value is being worked out fails with a German message.
std::pair<bool, double> auswertungsErgebnis(const Formel& formula);

// The stored text of a number formula read as a number (no command uses it).
std::pair<bool, double> calcZahl(const std::string& obn);

}  // namespace zw
