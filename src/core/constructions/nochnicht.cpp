// Constructions that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "constructions/constructions.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void genParalleleDurchPunkt(S, S, S) { nochNichtVerfuegbar("genParalleleDurchPunkt"); }
void genParalleleImAbstand(S, S, S) { nochNichtVerfuegbar("genParalleleImAbstand"); }
void genDreiecksWinkelhalbierende(S, S) { nochNichtVerfuegbar("genDreiecksWinkelhalbierende"); }
void genDreiecksHoehen(S, S) { nochNichtVerfuegbar("genDreiecksHoehen"); }
void genUmkreis(S, S) { nochNichtVerfuegbar("genUmkreis"); }
void genInkreis(S, S) { nochNichtVerfuegbar("genInkreis"); }
void genAnkreise(S, S) { nochNichtVerfuegbar("genAnkreise"); }
void genKreiseDurchPunktAnZweiGeraden(S, S, S, S) { nochNichtVerfuegbar("genKreiseDurchPunktAnZweiGeraden"); }
void genKreisDurchZweiPunktAnGerade(S, S, S, S) { nochNichtVerfuegbar("genKreisDurchZweiPunktAnGerade"); }

}  // namespace zw
