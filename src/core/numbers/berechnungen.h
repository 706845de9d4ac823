#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "model/genau.h"
#include "model/records.h"

// Measurements and small calculations. A function ending in C returns (flag, value, German sentence)
// and writes nothing global; its wrapper without the C sets lok to the flag and message to the
// sentence. The yes/no tests return (flag, 1.0 or 0.0).
namespace zw {

// The value in double-double: a measurement of positions is worked out from their double-double values.
using Ergebnis = std::tuple<bool, Genau, std::string>;

// Distances, worked out from the double-double values of the figures. Two points that are one position
// (Punkt::dist) are exactly 0 apart.
Ergebnis calcAbstandC(const std::string& ob1n, const std::string& ob2n);
void calcAbstand(const std::string& ob1n, const std::string& ob2n);
std::pair<bool, Genau> berechneAbstand(const std::string& ob1n, const std::string& ob2n);
Genau abstandPunktGerade(const std::string& pn, const std::string& gn);
Genau abstandPunktKreis(const std::string& pn, const std::string& kn);
std::pair<bool, Genau> abstandPunktKlumpen(const std::string& pn, const std::string& kn);
std::pair<bool, Genau> abstandPunktStrecke(const std::string& pn, const std::string& sn);
std::pair<bool, Genau> abstandPunktStrahl(const std::string& pn, const std::string& sn);
Genau abstandGeradeGerade(const std::string& g1n, const std::string& g2n);
Genau abstandGeradeKreis(const std::string& gn, const std::string& kn);
Genau abstandKreisKreis(const std::string& k1n, const std::string& k2n);
// The distance of two points in double-double: exactly 0 where they are one position (Punkt::dist).
Genau punktAbstandG(const Punkt& p, const Punkt& q);

// Angle, area, length, diameter
Ergebnis calcWinkelweiteC(const std::string& s1n, const std::string& schn, const std::string& s2n);
void calcWinkelweite(const std::string& s1n, const std::string& schn, const std::string& s2n);
Ergebnis calcInhaltC(const std::string& obn);
void calcInhalt(const std::string& obn);
Ergebnis calcLaengeC(const std::string& obn);
void calcLaenge(const std::string& obn);
Ergebnis calcDurchmesserC(const std::string& obn);
void calcDurchmesser(const std::string& obn);

// Comparisons: (flag, 1.0 for yes / 0.0 for no)
std::pair<bool, double> calcXletY(const std::string& x, const std::string& y);
std::pair<bool, double> calcXgleichY(const std::string& x, const std::string& y);
std::pair<bool, double> calcxIstTeilVonY(const std::string& x, const std::string& y);

// Coordinates and sequence members
Ergebnis calcXWert(const std::string& pn);
Ergebnis calcYWert(const std::string& pn);
Ergebnis calcFolgengliedC(const std::string& fn, const std::string& nr);
void calcFolgenglied(const std::string& fn, const std::string& nr);

// The unit vector (cos, sin) of an angle in degrees, in double-double: exactly (±1, 0) and (0, ±1) at the
// multiples of 90 degrees. Not a number for an angle that is not finite.
GVektor richtungGrad(const Genau& grad);
// The unit vector of the turn by the share anteil of a full turn (2π·anteil), exact at the quarter turns.
GVektor richtungUmlauf(const Genau& anteil);

// Elementary functions of numeric texts; angles in degrees, cos and sin exactly 0 and ±1 at the multiples
// of 90 degrees.
Ergebnis calcCos(const std::string& x);
Ergebnis calcSin(const std::string& x);
Ergebnis calcExp(const std::string& x);
Ergebnis calcWurzel(const std::string& x);
Ergebnis calcAbs(const std::string& x);
Ergebnis calcMax(const std::string& x, const std::string& y);

}  // namespace zw
