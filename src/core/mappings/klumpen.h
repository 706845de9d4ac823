#pragma once

#include <set>
#include <string>
#include <utility>

#include "model/enums.h"

namespace zw {

// A named set of object names of any kind, its cells.
struct Klumpen {
    std::string name;
    std::set<std::string> zelle;
    grafikArt idx = grafikArt::klumpen;

    Klumpen() = default;
    Klumpen(std::string name_, std::set<std::string> zelle_) : name(std::move(name_)), zelle(std::move(zelle_)) {}
};

}  // namespace zw
