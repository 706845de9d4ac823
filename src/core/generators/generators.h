#pragma once

#include <string>
#include <vector>

#include "generators/figuren.h"
#include "generators/spur.h"
#include "model/records.h"

// Point algorithms and the generators that turn one line into many objects.
namespace zw {

// True when the list is not empty and every text evaluates.
bool habenWerte(const std::vector<std::string>& z);

void distanzPunkte(const std::string& klname, const std::string& wieviel, const std::string& won);
void genHarfe(const std::string& hn, const std::string& s1n, const std::string& s2n, const std::string& saitenz);
void erzeugeSimplex(const std::string& sn, const std::string& ezstr, const std::string& zn, const std::string& bn);
void genneck(const std::string& name, const std::string& sn, const std::string& anz);
// The convex hull of the points in the object kern, registered as the closed polygon pn.
void einhuellen(const std::string& pn, const std::string& kern);
void minimalEinhuellen(const std::string& kn, const std::string& kern);
void genRechteckPrep(const std::string& rname, const std::string& anker, const std::string& breit,
                     const std::string& hoch);
void genGitternetz(const std::string& name, const std::string& vname, const std::string& wzahl,
                   const std::string& szahl);
void genStabdiagramm(const std::string& poln, const std::string& fn, const std::string& qs,
                     const std::string& wurzeln);
void genTorte(const std::string& tn, const std::string& fn, const std::string& rn, const std::string& wn);
void genFieberkurve(const std::string& pn, const std::string& fn, const std::string& wurzeln,
                    const std::string& breite);
void genPolyAusFolge(const std::string& name, const std::string& xfn, const std::string& yfn);
void genfuGraph(const std::string& pn, const std::string& fn, const std::string& frmln);
void genxPunktGraph(const std::string& pn, const std::string& anz, const std::string& fn, const std::string& in);
void genPunktserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& pn);
void genKreisserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& rf);
void genKreiseSerieKlumpen(const std::string& pn, const std::string& kn, const std::string& wieviel,
                           const std::string& durchm);
void genSpiralPunktKlumpenPrep(const std::string& kname, const std::string& anzahl2, const std::string& dick,
                               const std::string& zpn, double winkel);
void genParabelPrep(const std::string& kn, const std::string& anzahl, const std::string& fn,
                    const std::string& gn, double dichte);
void genEllipsePrep(const std::string& kn, const std::string& anzahl, const std::string& f1n,
                    const std::string& f2n, double f_s);
// The names of the points registered on the circle kn, anzahl of them equally spaced, in position order.
std::vector<std::string> kreisZerlegung(const std::string& kn, const std::string& pname, double anzahl);
// The names of the points in any object, duplicates possible.
std::vector<std::string> objekt2Punktfeld(const std::string& on);
// The positions of anzahl equally spaced points along a segment (both ends included) or on a circle.
std::vector<Vektor> streckenZerlegungSpur(const std::string& sn, double anzahl);
std::vector<Vektor> kreisZerlegungSpur(const std::string& kn, double anzahl);

}  // namespace zw
