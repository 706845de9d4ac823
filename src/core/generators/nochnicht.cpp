// Generators that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "generators/generators.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void minimalEinhuellen(S, S) { nochNichtVerfuegbar("minimalEinhuellen"); }
void genStabdiagramm(S, S, S, S) { nochNichtVerfuegbar("genStabdiagramm"); }
void genTorte(S, S, S, S) { nochNichtVerfuegbar("genTorte"); }
void genFieberkurve(S, S, S, S) { nochNichtVerfuegbar("genFieberkurve"); }
void genPolyAusFolge(S, S, S) { nochNichtVerfuegbar("genPolyAusFolge"); }
void genfuGraph(S, S, S) { nochNichtVerfuegbar("genfuGraph"); }
void genxPunktGraph(S, S, S, S) { nochNichtVerfuegbar("genxPunktGraph"); }
void genPunktserie(S, S, S, S) { nochNichtVerfuegbar("genPunktserie"); }
void genKreisserie(S, S, S, S) { nochNichtVerfuegbar("genKreisserie"); }

}  // namespace zw
