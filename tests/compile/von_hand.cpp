// Compiled and linked against the core once for each ZW_FALL by the tests von_hand_*, with zirkelwerk.h
// alone, as a window file or a tool is. Any file may declare a function of the core by hand: case 0
// declares a public one, which must link. Every other case declares one of the writers of the run's
// state as a plain function, without the run's gate, and calls it; that must compile, as any declaration
// does, and find no definition. Each writer takes the open gate, which only a start or a continuation
// makes, so no hand declaration without it reaches one, and none with it can be called without a gate.
// Case 9 names the gate's holder by the name the linker would know a static member of the gate by: with
// it, a file would hold the gate without copying a class. The holder has internal linkage, so the name
// finds nothing.
#include "zirkelwerk.h"

#if ZW_FALL == 9
extern "C" const void* _ZN2zw10Laufgatter9gehalten_E;
#endif

namespace zw {
#if ZW_FALL == 0
bool programmFortsetzen();
#elif ZW_FALL == 1
void haltzeileSetzen(int nr);
#elif ZW_FALL == 2
void laufZahlSetzen(int nr, int feld, double wert);
#elif ZW_FALL == 3
void laufTextSetzen(int nr, int feld, const std::string& text);
#elif ZW_FALL == 4
void zeichnungNachLauf(bool vonAnfang, Zeichnungsstand stand, int zeile);
#elif ZW_FALL == 5
void progAusfuehrung();
#elif ZW_FALL == 6
void zeichnungGeleert();
#elif ZW_FALL == 7
std::pair<bool, std::string> strukturKontrolle();
#elif ZW_FALL == 8
std::pair<bool, std::string> spurEinrichtungKontrolle();
#endif
}  // namespace zw

int main() {
#if ZW_FALL == 0
    return zw::programmFortsetzen() ? 1 : 0;
#elif ZW_FALL == 1
    // The halt line of a run that never ran: Continue would be accepted.
    zw::haltzeileSetzen(4);
#elif ZW_FALL == 2
    zw::laufZahlSetzen(1, 0, 2);
#elif ZW_FALL == 3
    // A point line rewritten while the undo step that appended it stays on offer.
    zw::laufTextSetzen(1, 1, "7");
#elif ZW_FALL == 4
    // The book would say the store is the list's run.
    zw::zeichnungNachLauf(true, zw::Zeichnungsstand::liste, 0);
#elif ZW_FALL == 5
    zw::progAusfuehrung();
#elif ZW_FALL == 6
    zw::zeichnungGeleert();
#elif ZW_FALL == 7
    (void)zw::strukturKontrolle();
#elif ZW_FALL == 8
    (void)zw::spurEinrichtungKontrolle();
#elif ZW_FALL == 9
    // Any address would do: a run then counts as going on, and its start is refused.
    static const int halter = 0;
    _ZN2zw10Laufgatter9gehalten_E = &halter;
#endif
    return 0;
}
