#pragma once

#include <string>

// The basic constructors behind program lines: mappings, points, segments, rays, lines, circles,
// derived points, the origin shift and the reversal of orientation.
namespace zw {

void defDrehung(const std::string& neuname, const std::string& zentrum, const std::string& wnkl);
void defStreckung(const std::string& neuname, const std::string& zentrum, const std::string& faktor);
void defSpiegelung(const std::string& neuname, const std::string& spiegel);
void defVerschiebung(const std::string& neuname, const std::string& vonPn, const std::string& bisPn);
void defScherung(const std::string& neuname, const std::string& vonPn, const std::string& zuPn,
                 const std::string& mitFixpunkt);
void defDrehstreckung(const std::string& neuname, const std::string& zentrum, const std::string& winkel,
                      const std::string& faktor);
void defStauchung(const std::string& neuname, const std::string& prallGerade, const std::string& faktor);

void genPunktX(const std::string& pn, const std::string& x, const std::string& y);
void genZufallspunkte(const std::string& pn, const std::string& ns);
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
void genEulergerade(const std::string& gn, const std::string& dn);
void genFeuerbachkreis(const std::string& kn, const std::string& dn);
void genKreis0(const std::string& kn, const std::string& zn, const std::string& radi);
void genKreis(const std::string& kn, const std::string& zn, double radius);

// The most random points one command makes.
inline constexpr int maxZufallspunkte = 10000;

}  // namespace zw
