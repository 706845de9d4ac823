// Mappings that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "mappings/mappings.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

void bildePDekompKlumpen(S, S) { nochNichtVerfuegbar("bildePDekompKlumpen"); }
void bildeSDekompKlumpen(S, S) { nochNichtVerfuegbar("bildeSDekompKlumpen"); }
void bildeSpurklumpen(S, S) { nochNichtVerfuegbar("bildeSpurklumpen"); }
void genPunktAufLinieKlumpen(S, S) { nochNichtVerfuegbar("genPunktAufLinieKlumpen"); }

}  // namespace zw
