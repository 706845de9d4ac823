#pragma once

#include <string>

#include "mappings/klumpen.h"
#include "model/records.h"

// Mappings of the plane, the images of figures under them, and clusters built from figures.
namespace zw {

// The image of p under a rotation about z by the angle text ws (degrees, counter-clockwise) combined
// with a central stretch by the factor text faktor; named through taufname of tn. Registers nothing.
Punkt punktDrehung(const Punkt& p, const Punkt& z, const std::string& ws, const std::string& tn,
                   const std::string& faktor);

void defGleichsinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
void defGegensinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
std::string abbilden(const std::string& bildname, const std::string& quellname, const std::string& abbName,
                     bool mitTausch);
void bildePDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSpurklumpen(const std::string& kn, const std::string& pn);
void genPunktAufLinieKlumpen(const std::string& kname, const std::string& lname);

}  // namespace zw
