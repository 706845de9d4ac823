// Generators that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "generators/generators.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void genHarfe(S, S, S, S) { nochNichtVerfuegbar("genHarfe"); }
void erzeugeSimplex(S, S, S, S) { nochNichtVerfuegbar("erzeugeSimplex"); }
void genneck(S, S, S) { nochNichtVerfuegbar("genneck"); }
void minimalEinhuellen(S, S) { nochNichtVerfuegbar("minimalEinhuellen"); }
void genRechteckPrep(S, S, S, S) { nochNichtVerfuegbar("genRechteckPrep"); }
void genGitternetz(S, S, S, S) { nochNichtVerfuegbar("genGitternetz"); }
void genStabdiagramm(S, S, S, S) { nochNichtVerfuegbar("genStabdiagramm"); }
void genTorte(S, S, S, S) { nochNichtVerfuegbar("genTorte"); }
void genFieberkurve(S, S, S, S) { nochNichtVerfuegbar("genFieberkurve"); }
void genPolyAusFolge(S, S, S) { nochNichtVerfuegbar("genPolyAusFolge"); }
void genfuGraph(S, S, S) { nochNichtVerfuegbar("genfuGraph"); }
void genxPunktGraph(S, S, S, S) { nochNichtVerfuegbar("genxPunktGraph"); }
void genPunktserie(S, S, S, S) { nochNichtVerfuegbar("genPunktserie"); }
void genKreisserie(S, S, S, S) { nochNichtVerfuegbar("genKreisserie"); }
void genKreiseSerieKlumpen(S, S, S, S) { nochNichtVerfuegbar("genKreiseSerieKlumpen"); }
void genSpiralPunktKlumpenPrep(S, S, S, S, double) { nochNichtVerfuegbar("genSpiralPunktKlumpenPrep"); }
void genParabelPrep(S, S, S, S, double) { nochNichtVerfuegbar("genParabelPrep"); }
void genEllipsePrep(S, S, S, S, double) { nochNichtVerfuegbar("genEllipsePrep"); }

}  // namespace zw
