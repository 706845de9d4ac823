// Compiled once for each ZW_FALL by the tests laufgatter_*, with the core's internal headers on the
// include path, as the core's own files and the interpreter's tests have them: case 0 asks whether a run
// goes on and must compile; each other case writes the run's state without the gate that only a start
// or a continuation opens, and must fail for the reason its test names. So even a file that reaches the
// interpreter's header cannot set a halt line or run the loop outside a run.
#include "program/ausfuehrung.h"

void versuch() {
#if ZW_FALL == 0
    (void)zw::Laufgatter::laeuft();
#elif ZW_FALL == 1
    const zw::Laufgatter lauf;
    zw::haltzeileSetzen(lauf, 4);
#elif ZW_FALL == 2
    zw::haltzeileSetzen(4);
#elif ZW_FALL == 3
    zw::progAusfuehrung();
#endif
}
