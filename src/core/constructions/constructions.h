#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"

// The named ruler-and-compass constructions.
namespace zw {

// ---- auxiliary lines, midpoints, distances -----------------------------------------------------
void genGerade(const std::string& name, const std::string& pname1, const std::string& pname2);
double distanz(const std::string& o1n, const std::string& o2n);
// The same distance in double-double; distanz gives the double nearest it.
Genau distanzG(const std::string& o1n, const std::string& o2n);
void genMittelPunkt(const std::string& neuname, const std::string& altname1, const std::string& altname2);

// ---- perpendicular bisector and crossing of two lines ------------------------------------------
void genMittelsenkrechte(const std::string& neuname, const std::string& pname1, const std::string& pname2);
// pname is used unchanged; a name that is not allowed is refused, not replaced.
void geradenSchnitt(const std::string& pname, const std::string& gn, const std::string& hn);

// ---- named constructions -----------------------------------------------------------------------
void genLotFusspunkt(const std::string& pneuname, const std::string& pname, const std::string& gname);
void genSenkrechte(const std::string& neuname, const std::string& gname, const std::string& pname);
// The perpendicular to the line gname through the point pname, registered under neuname unchanged.
void genSenkrechteZuGerade(const std::string& neuname, const std::string& gname, const std::string& pname);
// Whether the name is registered as a line, a segment or a ray.
bool istLinear(const std::string& name);
void kreisTangenten(const std::string& neugn, const std::string& pn, const std::string& kname);
// The two touching points of the tangents from p (outside k) to k, not registered; the first has the
// smaller x, or the smaller y when p lies level with the centre.
std::pair<Punkt, Punkt> beruehrPunkte(const Punkt& p, const Kreis& k, const std::string& punktname1,
                                      const std::string& punktname2);
void genWinkelhalbierende(const std::string& whname, const std::string& p1name, const std::string& schname,
                          const std::string& p2name);
// The two bisectors of the lines gn and hn, named after whn; the name the second one got, or "" when
// they were refused.
std::string genWinkelhalbierendeZweierGeraden(const std::string& whn, const std::string& gn, const std::string& hn);
// The nameless bisector of the angle at sch, in double-double; nothing (and lok false) for a leg whose
// ends are one position (Punkt::dist) or a straight angle.
std::optional<Gerade> genWinkelhalbierende0(const Punkt& p1, const Punkt& sch, const Punkt& p2);
// The two nameless bisectors of crossing lines, along the sum and the difference of their unit
// directions; both absent for parallel or identical lines. Nothing is registered.
std::pair<std::optional<Gerade>, std::optional<Gerade>> genWinkelhalbierendeZweierGeradenX(const Gerade& g,
                                                                                          const Gerade& h);
void genParalleleDurchPunkt(const std::string& gNeuname, const std::string& gAltname,
                            const std::string& pAltname);
void genParalleleImAbstand(const std::string& gNeuname, const std::string& gAltname, const std::string& dist);
void genDreiecksWinkelhalbierende(const std::string& wn, const std::string& dn);
void genDreiecksSchwerlinien(const std::string& sn, const std::string& dn);
void genDreiecksMittelsenkrechten(const std::string& mn, const std::string& dn);
void genDreiecksHoehen(const std::string& hnn, const std::string& dn);
void genMarkierBogen(const std::string& neukreisname, const std::string& mpName, const std::string& pName,
                     const std::string& wi);
void genUmkreis(const std::string& ukn, const std::string& dn);
// The Euler line of the triangle dn with its points M_, S_ and H_<dn>; the nine-point circle with its
// centre M_<circle name>. A triangle whose points lie beyond the finite numbers makes nothing.
void genEulergerade(const std::string& gn, const std::string& dn);
void genFeuerbachkreis(const std::string& kn, const std::string& dn);
void genInkreis(const std::string& ikn, const std::string& dn);
void genAnkreise(const std::string& kn, const std::string& dn);
void genKreisDurch1(const std::string& neukreisname, const std::string& zName, const std::string& pName);
void genKreisDurch3(const std::string& neukreisname, const std::string& abcName);
// The circles through three names; a cluster at any place stands for each of its cells in turn.
void genDreiPunkteKreis(const std::string& neukreisname, const std::vector<std::string>& punktnamen);
// The circle through the positions a, b and c, worked out in double-double about a: the half sides
// (b − a)/2 and (c − a)/2 divided by 2^e, and the centre's way from a in that frame. The triangle's
// centres follow from it by exact steps.
struct Umkreis {
    GVektor a;
    int e = 0;
    GVektor mAB, mAC, vonA;
    // The centre and the radius.
    GVektor mitte() const { return a + skaliert(vonA, e); }
    Genau radius() const { return malZweiHoch(vonA.norm(), e); }
};
// Nothing when the three lie on one line, as far as double-double tells.
std::optional<Umkreis> umkreis(const GVektor& a, const GVektor& b, const GVektor& c);
// The circle through three named points, with its centre M_<circle name>.
void genKreisDurch3final(const std::string& neukreisname, const std::vector<std::string>& pnamen);
// The most circles one command makes through three points taken from clusters.
inline constexpr long long maxKreiseDurch3 = 10000;
void genFasskreis(const std::string& neukreisname, const std::string& sName, const std::string& wi);
void genKreiseDurchPunktAnZweiGeraden(const std::string& kn, const std::string& pn, const std::string& gn,
                                      const std::string& hn);
void genKreisDurchZweiPunktAnGerade(const std::string& kn, const std::string& pn, const std::string& qn,
                                    const std::string& gn);
void genBogen(const std::string& neukreisname, const std::string& mpName, const std::string& pName,
              const std::string& wi);
void genThaleskreis(const std::string& name, const std::string& von, const std::string& bis);

}  // namespace zw
