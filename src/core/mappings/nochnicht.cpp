// Mappings that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "mappings/mappings.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void defGleichsinnigeAbb(S, S, S) { nochNichtVerfuegbar("defGleichsinnigeAbb"); }
void defGegensinnigeAbb(S, S, S) { nochNichtVerfuegbar("defGegensinnigeAbb"); }
std::string abbilden(S, S, S, bool) { nochNichtVerfuegbar("abbilden"); return {}; }
void bildePDekompKlumpen(S, S) { nochNichtVerfuegbar("bildePDekompKlumpen"); }
void bildeSDekompKlumpen(S, S) { nochNichtVerfuegbar("bildeSDekompKlumpen"); }
void bildeSpurklumpen(S, S) { nochNichtVerfuegbar("bildeSpurklumpen"); }
void genPunktAufLinieKlumpen(S, S) { nochNichtVerfuegbar("genPunktAufLinieKlumpen"); }

}  // namespace zw
