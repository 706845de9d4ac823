#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"

namespace zw {

// A named finite number sequence; the user counts its members from 1.
struct Zahlfolge {
    std::string name;
    std::vector<double> glieder;
    grafikArt idx = grafikArt::folge;

    Zahlfolge() = default;
    Zahlfolge(std::string name_, std::vector<double> glieder_)
        : name(std::move(name_)), glieder(std::move(glieder_)) {}
};

}  // namespace zw
