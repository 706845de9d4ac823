// Generators that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "generators/generators.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void genHarfe(S, S, S, S) { nochNichtVerfuegbar("genHarfe"); }
void erzeugeSimplex(S, S, S, S) { nochNichtVerfuegbar("erzeugeSimplex"); }
void genneck(S, S, S) { nochNichtVerfuegbar("genneck"); }
void genRechteckPrep(S, S, S, S) { nochNichtVerfuegbar("genRechteckPrep"); }
void genGitternetz(S, S, S, S) { nochNichtVerfuegbar("genGitternetz"); }
void genKreiseSerieKlumpen(S, S, S, S) { nochNichtVerfuegbar("genKreiseSerieKlumpen"); }
void genSpiralPunktKlumpenPrep(S, S, S, S, double) { nochNichtVerfuegbar("genSpiralPunktKlumpenPrep"); }
void genParabelPrep(S, S, S, S, double) { nochNichtVerfuegbar("genParabelPrep"); }
void genEllipsePrep(S, S, S, S, double) { nochNichtVerfuegbar("genEllipsePrep"); }

}  // namespace zw
