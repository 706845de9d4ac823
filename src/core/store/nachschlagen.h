#pragma once

#include <string>

#include "model/records.h"

// Lookups of the records the figures refer to by name. The store guarantees that every point a
// registered figure names is in punktListe; should that ever be broken, a figure measures with a
// point at the origin instead of reading past the dictionary or inserting an empty record.
namespace zw::modell {

Punkt punktNamens(const std::string& name);
Vektor ortVon(const std::string& name);
// "(v)" for a hidden figure, nothing for one that is drawn (with or without its name).
const char* verborgenMarke(darstellung vision);

}  // namespace zw::modell
