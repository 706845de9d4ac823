#pragma once

#include <string>
#include <utility>

#include "model/enums.h"

namespace zw {

// A named number or calculation.
struct Formel {
    std::string name;
    berechnung art = berechnung::komplex;
    std::string x;
    std::string y;
    std::string z;
    double zahlwert = 0;

    Formel() = default;
    explicit Formel(std::string name_) : name(std::move(name_)) {}
};

}  // namespace zw
