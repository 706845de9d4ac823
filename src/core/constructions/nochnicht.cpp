// Constructions that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "constructions/constructions.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void genDreiecksSchwerlinien(S, S) { nochNichtVerfuegbar("genDreiecksSchwerlinien"); }
void genDreiecksMittelsenkrechten(S, S) { nochNichtVerfuegbar("genDreiecksMittelsenkrechten"); }
void genMarkierBogen(S, S, S, S) { nochNichtVerfuegbar("genMarkierBogen"); }
void genKreisDurch1(S, S, S) { nochNichtVerfuegbar("genKreisDurch1"); }
void genKreisDurch3(S, S) { nochNichtVerfuegbar("genKreisDurch3"); }
void genFasskreis(S, S, S) { nochNichtVerfuegbar("genFasskreis"); }
void genBogen(S, S, S, S) { nochNichtVerfuegbar("genBogen"); }
void genThaleskreis(S, S, S) { nochNichtVerfuegbar("genThaleskreis"); }

}  // namespace zw
