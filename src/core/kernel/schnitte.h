#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/records.h"

// Crossings of lines, circles, segments, rays, triangles and polygons, and the intersection command
// that creates the intersection points of any two named figures.
namespace zw {

// ---- evaluation of numeric input texts -------------------------------------------------------
// Success flag first, value second.
std::pair<bool, double> wert(const std::string& x);
// True when the list is not empty and every text evaluates to a finite number; lok and message stay.
bool habenWerte(const std::vector<std::string>& z);

// ---- line and circle arithmetic ----------------------------------------------------------------
double abstandPunktPunkt(const std::string& p1n, const std::string& p2n);
// Expects two lines that are not parallel.
Vektor geradeGeradeSchnitt(const Gerade& g, const Gerade& h);
std::vector<Vektor> geradeKreisSchnittVektorenFeld(const Gerade& g, const Kreis& k);
std::vector<std::string> geradeKreisSchnittfeld(const std::string& sname, const std::string& sname2,
                                                const Gerade& g, const Kreis& k);
std::pair<std::vector<Vektor>, bool> kreisKreisSchnittfeld(const Kreis& k1, const Kreis& k2);
std::vector<std::string> kreisSchnittFeld(const std::string& sname1, const std::string& sname2, const Kreis& k,
                                          const Kreis& h);

// ---- the intersection command ------------------------------------------------------------------
void genSchnittpunkte(const std::string& snamen, const std::string& o1, const std::string& o2);
void genKlumpenschnitt(const std::string& snamen, const std::string& o1, const std::string& o2);

// ---- segments ----------------------------------------------------------------------------------
double det(const Vektor& v, const Vektor& w);
void streckenSchnitt(const std::string& spn, const std::string& s1n, const std::string& s2n);
void streckenGeradenSchnitt(const std::string& spn, const std::string& gn, const std::string& sn);
void streckenKreisSchnitt(const std::string& spn, const std::string& sn, const std::string& kn);

// ---- triangles and polygons, side by side ------------------------------------------------------
void geradeDreieckSchnitt(const std::string& spn, const std::string& gn, const std::string& dn);
void streckeDreieckSchnitt(const std::string& spn, const std::string& sn, const std::string& dn);
void dreieckKreisSchnitt(const std::string& spn, const std::string& dn, const std::string& kn);
void dreieckDreieckSchnitt(const std::string& spn, const std::string& d1n, const std::string& d2n);
void streckePolygonSchnitt(const std::string& spn, const std::string& sn, const std::string& pn);
void polygonGeradeSchnitt(const std::string& spn, const std::string& pn, const std::string& gn);
void polygonKreisSchnitt(const std::string& spn, const std::string& pn, const std::string& kn);
void polygonPolygonSchnitt(const std::string& spn, const std::string& pn, const std::string& p2n);
void dreieckPolygonSchnitt(const std::string& spn, const std::string& dn, const std::string& p2n);

// ---- rays --------------------------------------------------------------------------------------
std::optional<Vektor> strahlGeradeSchnitt(const std::string& sn, const std::string& gn);
std::optional<Vektor> strahlStreckeSchnitt(const std::string& stran, const std::string& stren);
std::optional<Vektor> strahlStrahlSchnitt(const std::string& s1n, const std::string& s2n);
// Code 0: no crossing on the ray, 1: one (first vector), 3: two.
std::tuple<Vektor, Vektor, int> strahlKreisSchnitt(const std::string& sn, const std::string& kn);
void strahlDreieckSchnitt(const std::string& spn, const std::string& stran, const std::string& dn);
void strahlPolygonSchnitt(const std::string& spn, const std::string& stran, const std::string& pn);
void strahlSchnitt(const std::string& spn, const std::string& stn, const std::string& obn);

}  // namespace zw
