/*
 * Declares free functions in namespace zw, so that their callers compile against one fixed
 * signature whichever definition the linker picks. Nearly all arguments are strings, counts and
 * lengths included, so the compiler cannot notice two of them swapped; the order of the parameters
 * is the contract. The void functions report nothing back, and a call that reaches an empty weak
 * body returns like any other, so a caller cannot tell from the call alone whether something was
 * built. Change a signature here and in standins.cpp together, or the weak body no longer belongs
 * to the declared function.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/records.h"

// The display and colour operations come from the descriptions of objects.
#include "describe/describe.h"

// Operations of other folders that the interpreter calls and that their owners have not declared yet.
// The weak definitions in standins.cpp do nothing; the owners' definitions replace them.
namespace zw {

// constructions
void genLotFusspunkt(const std::string& pneuname, const std::string& pname, const std::string& gname);
// Takes gname before pname, while genLotFusspunkt above takes pname before gname. Both orders
// compile for either function, so check the order at each call.
void genSenkrechte(const std::string& neuname, const std::string& gname, const std::string& pname);
void kreisTangenten(const std::string& neugn, const std::string& pn, const std::string& kname);
// schname stands between the two p names, not before or after them.
void genWinkelhalbierende(const std::string& whname, const std::string& p1name, const std::string& schname,
                          const std::string& p2name);
void genWinkelhalbierendeZweierGeraden(const std::string& whn, const std::string& gn, const std::string& hn);
void genParalleleDurchPunkt(const std::string& gNeuname, const std::string& gAltname,
                            const std::string& pAltname);
// dist is text like the two names before it, so a caller that holds a number has to format it
// first.
void genParalleleImAbstand(const std::string& gNeuname, const std::string& gAltname, const std::string& dist);
void genDreiecksWinkelhalbierende(const std::string& wn, const std::string& dn);
void genDreiecksSchwerlinien(const std::string& sn, const std::string& dn);
void genDreiecksMittelsenkrechten(const std::string& mn, const std::string& dn);
void genDreiecksHoehen(const std::string& hnn, const std::string& dn);
void genMarkierBogen(const std::string& neukreisname, const std::string& mpName, const std::string& pName,
                     const std::string& wi);
void genUmkreis(const std::string& ukn, const std::string& dn);
void genInkreis(const std::string& ikn, const std::string& dn);
void genAnkreise(const std::string& kn, const std::string& dn);
void genKreisDurch1(const std::string& neukreisname, const std::string& zName, const std::string& pName);
// All of abcName arrives in one string, unlike genKreisDurch1, which takes its two names as
// separate arguments.
void genKreisDurch3(const std::string& neukreisname, const std::string& abcName);
void genFasskreis(const std::string& neukreisname, const std::string& sName, const std::string& wi);
void genKreiseDurchPunktAnZweiGeraden(const std::string& kn, const std::string& pn, const std::string& gn,
                                      const std::string& hn);
void genKreisDurchZweiPunktAnGerade(const std::string& kn, const std::string& pn, const std::string& qn,
                                    const std::string& gn);
void genBogen(const std::string& neukreisname, const std::string& mpName, const std::string& pName,
              const std::string& wi);
void genThaleskreis(const std::string& name, const std::string& von, const std::string& bis);

// mappings
void defGleichsinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
void defGegensinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
// The result comes back by value. A string literal passed by mistake for mitTausch still compiles,
// because a pointer converts to bool; a std::string there does not.
std::string abbilden(const std::string& bildname, const std::string& quellname, const std::string& abbName,
                     bool mitTausch);
void bildePDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSpurklumpen(const std::string& kn, const std::string& pn);
void genPunktAufLinieKlumpen(const std::string& kname, const std::string& lname);

// generators
void distanzPunkte(const std::string& klname, const std::string& wieviel, const std::string& won);
void genHarfe(const std::string& hn, const std::string& s1n, const std::string& s2n, const std::string& saitenz);
void erzeugeSimplex(const std::string& sn, const std::string& ezstr, const std::string& zn, const std::string& bn);
void genneck(const std::string& name, const std::string& sn, const std::string& anz);
// Has no weak body in standins.cpp, so a program that calls it links only where another file
// defines it. The same holds for the two functions at the end that return positions.
void einhuellen(const std::string& pn, const std::string& kern);
void minimalEinhuellen(const std::string& kn, const std::string& kern);
void genRechteckPrep(const std::string& rname, const std::string& anker, const std::string& breit,
                     const std::string& hoch);
void genGitternetz(const std::string& name, const std::string& vname, const std::string& wzahl,
                   const std::string& szahl);
void genStabdiagramm(const std::string& poln, const std::string& fn, const std::string& qs,
                     const std::string& wurzeln);
void genTorte(const std::string& tn, const std::string& fn, const std::string& rn, const std::string& wn);
// wurzeln is the third argument here but the fourth in genStabdiagramm, so arguments copied from
// one call to the other end up in the wrong place without an error.
void genFieberkurve(const std::string& pn, const std::string& fn, const std::string& wurzeln,
                    const std::string& breite);
void genPolyAusFolge(const std::string& name, const std::string& xfn, const std::string& yfn);
void genfuGraph(const std::string& pn, const std::string& fn, const std::string& frmln);
void genxPunktGraph(const std::string& pn, const std::string& anz, const std::string& fn, const std::string& in);
void genPunktserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& pn);
void genKreisserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& rf);
// pn comes first and kn second, whereas genKreisserie starts with kn.
void genKreiseSerieKlumpen(const std::string& pn, const std::string& kn, const std::string& wieviel,
                           const std::string& durchm);
// The count anzahl2 is passed as text but winkel as a double, so only the last argument is checked
// by its type.
void genSpiralPunktKlumpenPrep(const std::string& kname, const std::string& anzahl2, const std::string& dick,
                               const std::string& zpn, double winkel);
void genParabelPrep(const std::string& kn, const std::string& anzahl, const std::string& fn,
                    const std::string& gn, double dichte);
void genEllipsePrep(const std::string& kn, const std::string& anzahl, const std::string& f1n,
                    const std::string& f2n, double f_s);
// The positions of anzahl equally spaced points along a segment (both ends included) or on a circle.
std::vector<Vektor> streckenZerlegungSpur(const std::string& sn, double anzahl);
// Equal spacing closes on itself here: 5 points on a circle leave 5 equal arcs, while 5 points on
// a segment with both ends included leave 4 equal parts. The count is a double in both functions,
// so an integer argument converts silently.
std::vector<Vektor> kreisZerlegungSpur(const std::string& kn, double anzahl);

}  // namespace zw
