#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "zirkelwerk.h"

namespace zw::test {

// What a run leaves behind, in short: its names with their kinds, the names in use and the size of the
// store. A refused line must leave it as the line found it.
struct Namensbestand {
    std::map<std::string, grafikArt> namen;
    std::set<std::string> verbraucht;
    std::size_t bytes = 0;
    bool operator==(const Namensbestand&) const = default;
};

inline Namensbestand namensbestand() { return {zw::index, verbrauchteNamen, speicherBelegt()}; }

}  // namespace zw::test
