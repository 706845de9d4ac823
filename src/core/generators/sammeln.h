#pragma once

#include <string>
#include <vector>

#include "model/records.h"

// The positions of the points an object holds, gathered for the point algorithms without copying
// names: the names stay in the keys of punktListe, which the caller must leave alone meanwhile.
namespace zw::generatoren {

struct GesammeltePunkte {
    std::vector<const std::string*> namen;
    std::vector<Vektor> orte;  // orte[i] is the position of the point *namen[i]
    std::vector<const Punkt*> saetze;  // and saetze[i] its record, which holds the position's value
};

// The registered points among the names punktsammler takes from on, each name once, in ascending
// name order (the order of punktsammler's set).
GesammeltePunkte gesammeltePunkte(const std::string& on);

}  // namespace zw::generatoren
