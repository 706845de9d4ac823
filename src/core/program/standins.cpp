// Weak stand-ins for the operations of other folders that the interpreter calls. Each does the least
// that the interpreter relies on (most do nothing); the owner's definition replaces it at link time.
#include "program/standins.h"


// Gives the operations declared in standins.h a default at link time: a strong definition with the
// same name and parameter types wins without a duplicate-symbol error, and where none is linked
// the call lands here and simply returns. A definition whose parameter types differ is another
// overload, so calls to the declared form would still reach the empty body. The attribute stays
// out of the header, because a weak declaration there would make the owners' definitions weak too,
// and the linker could then keep either one.
#define ZW_SCHWACH [[gnu::weak]]
using S = const std::string&;

namespace zw {

// ---- stand-ins until constructions lands ----------------------------------------------------------
ZW_SCHWACH void genLotFusspunkt(S, S, S) {}
ZW_SCHWACH void genSenkrechte(S, S, S) {}
ZW_SCHWACH void kreisTangenten(S, S, S) {}
ZW_SCHWACH void genWinkelhalbierende(S, S, S, S) {}
ZW_SCHWACH void genWinkelhalbierendeZweierGeraden(S, S, S) {}
ZW_SCHWACH void genParalleleDurchPunkt(S, S, S) {}
ZW_SCHWACH void genParalleleImAbstand(S, S, S) {}
ZW_SCHWACH void genDreiecksWinkelhalbierende(S, S) {}
ZW_SCHWACH void genDreiecksSchwerlinien(S, S) {}
ZW_SCHWACH void genDreiecksMittelsenkrechten(S, S) {}
ZW_SCHWACH void genDreiecksHoehen(S, S) {}
ZW_SCHWACH void genMarkierBogen(S, S, S, S) {}
ZW_SCHWACH void genUmkreis(S, S) {}
ZW_SCHWACH void genInkreis(S, S) {}
ZW_SCHWACH void genAnkreise(S, S) {}
ZW_SCHWACH void genKreisDurch1(S, S, S) {}
ZW_SCHWACH void genKreisDurch3(S, S) {}
ZW_SCHWACH void genFasskreis(S, S, S) {}
ZW_SCHWACH void genKreiseDurchPunktAnZweiGeraden(S, S, S, S) {}
ZW_SCHWACH void genKreisDurchZweiPunktAnGerade(S, S, S, S) {}
ZW_SCHWACH void genBogen(S, S, S, S) {}
ZW_SCHWACH void genThaleskreis(S, S, S) {}

// ---- stand-ins until mappings lands ---------------------------------------------------------------
ZW_SCHWACH void defGleichsinnigeAbb(S, S, S) {}
ZW_SCHWACH void defGegensinnigeAbb(S, S, S) {}
// The one definition here with a result. It needs its return statement, since running off the end
// of a non-void function is undefined behaviour.
ZW_SCHWACH std::string abbilden(S, S, S, bool) { return ""; }
ZW_SCHWACH void bildePDekompKlumpen(S, S) {}
ZW_SCHWACH void bildeSDekompKlumpen(S, S) {}
ZW_SCHWACH void bildeSpurklumpen(S, S) {}
ZW_SCHWACH void genPunktAufLinieKlumpen(S, S) {}

// ---- stand-ins until generators lands -------------------------------------------------------------
ZW_SCHWACH void distanzPunkte(S, S, S) {}
ZW_SCHWACH void genHarfe(S, S, S, S) {}
ZW_SCHWACH void erzeugeSimplex(S, S, S, S) {}
ZW_SCHWACH void genneck(S, S, S) {}
ZW_SCHWACH void minimalEinhuellen(S, S) {}
ZW_SCHWACH void genRechteckPrep(S, S, S, S) {}
ZW_SCHWACH void genGitternetz(S, S, S, S) {}
ZW_SCHWACH void genStabdiagramm(S, S, S, S) {}
ZW_SCHWACH void genTorte(S, S, S, S) {}
ZW_SCHWACH void genFieberkurve(S, S, S, S) {}
ZW_SCHWACH void genPolyAusFolge(S, S, S) {}
ZW_SCHWACH void genfuGraph(S, S, S) {}
ZW_SCHWACH void genxPunktGraph(S, S, S, S) {}
ZW_SCHWACH void genPunktserie(S, S, S, S) {}
ZW_SCHWACH void genKreisserie(S, S, S, S) {}
ZW_SCHWACH void genKreiseSerieKlumpen(S, S, S, S) {}
// The trailing double belongs to the signature: a definition that took it as text would stand
// beside this one instead of replacing it.
ZW_SCHWACH void genSpiralPunktKlumpenPrep(S, S, S, S, double) {}
ZW_SCHWACH void genParabelPrep(S, S, S, S, double) {}
ZW_SCHWACH void genEllipsePrep(S, S, S, S, double) {}

}  // namespace zw

