#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generators/figuren.h"
#include "generators/grundfiguren.h"
#include "generators/punktalgorithmen.h"
#include "generators/spur.h"
#include "model/records.h"

// Point algorithms and the generators that turn one line into many objects.
namespace zw {

void genHarfe(const std::string& hn, const std::string& s1n, const std::string& s2n, const std::string& saitenz);
void erzeugeSimplex(const std::string& sn, const std::string& ezstr, const std::string& zn, const std::string& bn);
void genneck(const std::string& name, const std::string& sn, const std::string& anz);
// The convex hull of the points in the object kern (those punktsammler takes from it), registered as
// a closed polygon named by taufname of pn, its corners counterclockwise without corners on a side.
void einhuellen(const std::string& pn, const std::string& kern);
// The closed corner list of the hull of the named points (see huellenEcken); empty when they hold
// fewer than two distinct places.
std::vector<std::string> genHuellenPolygon(const std::vector<std::string>& punktNamenfeld);
// p without the corners that lie on the straight way between their neighbours; a closed outline
// stays closed, an open chain keeps its ends.
Polygon huelleVereinfachen(const Polygon& p);
// Registers the polygon pn again without such corners.
void polygonGlaetten(const std::string& pn);
// The orthocentre of the triangle of the three named points; nothing when they are on one line or
// one is no point.
std::optional<Vektor> hoehenSchnittpunktVektorXX(const std::string& apn, const std::string& bpn,
                                                 const std::string& cpn);
// The place at the share x of the way round the circle obn from angle 0, or along the segment obn
// from its von end; (0, 0) for anything else.
Vektor punktPos(double x, const std::string& obn);

// The smallest circle around the points in the object kern, about a new centre point "ZP".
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
// The circle series with the centres taken from two sequences only; no command line uses it.
void genKreisserie2(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& rf);
// The value of a number text, or member i (from 0) of the sequence of that name, with a flag that is
// false past the end of the sequence and for any other text.
std::pair<bool, Genau> ambiRueckgabeG(int i, const std::string& fn);
std::pair<bool, double> ambiRueckgabe(int i, const std::string& fn);
void genKreiseSerieKlumpen(const std::string& pn, const std::string& kn, const std::string& wieviel,
                           const std::string& durchm);
void genSpiralPunktKlumpenPrep(const std::string& kname, const std::string& anzahl2, const std::string& dick,
                               const std::string& zpn, double winkel);
void genParabelPrep(const std::string& kn, const std::string& anzahl, const std::string& fn,
                    const std::string& gn, double dichte);
void genEllipsePrep(const std::string& kn, const std::string& anzahl, const std::string& f1n,
                    const std::string& f2n, double f_s);
// The most positions a segment or circle is divided into (the counts a trace accepts), and the most
// points a division line creates on one object.
inline constexpr double maxZerlegungsPositionen = 100000;
inline constexpr double maxTeilpunkte = 10000;

// Divides the segment or circle won, or every member of the cluster won, into the count wieviel reads
// as (3 when it is no plain number), each into a cluster of its own named after klname.
void distanzPunkte(const std::string& klname, const std::string& wieviel, const std::string& won);
// The inner division points of the segment sn, and their cluster.
void streckenZerlegung(const std::string& sn, const std::string& klname, double anzahl);
// The division points of the circle kn from angle 0 on, and their cluster.
void kreisZerlegung2(const std::string& kn, const std::string& klname, double anzahl);
// The names of the points registered on the circle kn, anzahl of them equally spaced, in position order.
std::vector<std::string> kreisZerlegung(const std::string& kn, const std::string& pname, double anzahl);
// The names of the points in any object, duplicates possible: the ends of a segment, the corners of
// a triangle or polygon (a closed polygon repeats its first corner), the points in a cluster and in its
// members. A point, line, circle, ray or unknown name lists nothing. Every cell and corner walked is work
// of the line: a walk stopped by the bounds of the run lists nothing, with lok false and the reason.
std::vector<std::string> objekt2Punktfeld(const std::string& on);
// The point list of the cluster kln; each nested cluster is expanded once. Stopped as objekt2Punktfeld.
std::vector<std::string> klumpen2Punktfeld(const std::string& kln);
// The set of point names in on, added to m: a point itself, the ends of a segment, the start of a
// ray, the centre of a circle, the corners of a triangle or polygon, and everything in a cluster and
// its nested clusters.
std::set<std::string> punktsammler(std::set<std::string> m, const std::string& on);
// The distance of two named points (0 below 1e-9), 0 when either is no point.
double punktDifferenz(const std::string& pn, const std::string& qn);
bool spurpunkteVorhanden();
// The names without those whose point coincides with a later entry; a name that is no point counts
// as coinciding with every other.
std::vector<std::string> ohneDoppelpunkteBisAufLetzten(const std::vector<std::string>& qm);
std::set<std::string> stringFeld2Set(const std::vector<std::string>& feld);
// The point names of the members of the cluster kln; member clusters are not opened.
std::set<std::string> klumpen2PunktSet(const std::string& kln);
// The positions of anzahl equally spaced points (truncated toward zero; 2 to maxZerlegungsPositionen)
// along a segment from its bis end to its von end, or on a circle from angle 0 with growing angle.
// lok tells whether the count and the defining points were accepted. Worked out in double-double.
std::vector<GVektor> streckenZerlegungSpur(const std::string& sn, double anzahl);
std::vector<GVektor> kreisZerlegungSpur(const std::string& kn, double anzahl);

}  // namespace zw
