#pragma once

#include <string>
#include <vector>

// Listings of all objects of one kind: a header with the count, then one line per object, by name.
namespace zw {

// The names of all points, unsorted.
std::vector<std::string> punktnamenliste();

std::string allePunkteBeschreiben();
std::string alleGeradenBeschreiben();
std::string alleStreckenBeschreiben();
std::string alleStrahlenBeschreiben();
std::string alleKreiseBeschreiben();
std::string alleDreieckeBeschreiben();
std::string allePolygoneBeschreiben();
std::string alleFormelnBeschreiben();
std::string alleAbbildungenBeschreiben();
std::string alleKlumpenBeschreiben();

}  // namespace zw
