#pragma once

#include <string>

namespace zw {

// The generators that the interpreter calls for clones, triangles, polygons and clusters.
void genKlon(const std::string& klonname, const std::string& originalname);
void genDreieck(const std::string& neuname, const std::string& eckenfolge);
void genHFPDreieck(const std::string& hfdName, const std::string& dname);
void genMittendreieck(const std::string& mdname, const std::string& dname);
void genPolygon(const std::string& name, const std::string& eckfolge);
void genKlumpen(const std::string& name, const std::string& zellfolge);
void genAlphaKlumpen(const std::string& kln, const std::string& alpha);
void genAlphaPunktKlumpen(const std::string& kln, const std::string& alpha);

}  // namespace zw
