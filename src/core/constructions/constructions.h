#pragma once

#include <string>

// The named ruler-and-compass constructions.
namespace zw {

// ---- auxiliary lines, midpoints, distances -----------------------------------------------------
void genGerade(const std::string& name, const std::string& pname1, const std::string& pname2);
double distanz(const std::string& o1n, const std::string& o2n);
void genMittelPunkt(const std::string& neuname, const std::string& altname1, const std::string& altname2);

// ---- perpendicular bisector and crossing of two lines ------------------------------------------
void genMittelsenkrechte(const std::string& neuname, const std::string& pname1, const std::string& pname2);
// pname is used unchanged; a name that is not allowed is refused, not replaced.
void geradenSchnitt(const std::string& pname, const std::string& gn, const std::string& hn);

}  // namespace zw
