#pragma once

#include <string>

#include "model/genau.h"

// The basic constructors behind program lines: points, segments, rays, lines, circles, the centroid,
// the origin shift and the reversal of orientation.
namespace zw {

void genPunktX(const std::string& pn, const std::string& x, const std::string& y);
void genZufallspunkte(const std::string& pn, const std::string& ns);
// The number a text gives the line constructors: a number as typed or the value of a stored formula, in
// double-double; 0 for anything else. The form of doubles gives the double nearest it.
Genau string2Genau(const std::string& inp);
double string2Double(const std::string& inp);

void genStrecke(const std::string& sn, const std::string& vonP, const std::string& bisP);
void genStreckeAufStrahl(const std::string& stren, const std::string& lang, const std::string& strahln,
                         const std::string& bisP);
void genStrahl(const std::string& sn, const std::string& vonP, const std::string& durchP);
void genGeradeDurch2Punkte(const std::string& gn, const std::string& p1n, const std::string& p2n);
void genTraegerGerade(const std::string& gn, const std::string& sn);
void genGeradeDurchGleichung(const std::string& gn, const std::string& aa, const std::string& bb,
                             const std::string& cc);

void verschiebeUrsprungAuf(const std::string& pn);

void revers(const std::string& name);

void genSchwerPunktVonX(const std::string& pn, const std::string& traeger);
void genKreis0(const std::string& kn, const std::string& zn, const std::string& radi);
// The circle about the point zn (or about every point of the cluster zn) with the radius's double-double
// value.
void genKreis(const std::string& kn, const std::string& zn, const Genau& radius);

// The most random points one command makes.
inline constexpr int maxZufallspunkte = 10000;

}  // namespace zw
