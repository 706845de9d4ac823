// Compiled once for each ZW_FALL by the tests programmliste_schreiben_*, with every core header a window
// file may include (oeffentlich.h, which tests/CMakeLists.txt writes): case 0 reads the program list and
// the list's book as every reader does and must compile; each other case writes around the list's
// service and must fail for the reason its test names, so that a change which skips the service's
// bookkeeping (the undo offer, a waiting run) cannot be written from the window, nor can a run be opened
// without its start (the gate the run's writes trust, the run loop without the checks before it).
#include "oeffentlich.h"
// The interpreter's own header is on the core's include path alone.
#if ZW_FALL == 19
#include "program/ausfuehrung.h"
#endif

void versuch() {
#if ZW_FALL == 0
    const std::size_t n = zw::codeFeld.size();
    const zw::CodeZeile kopie = zw::codeFeld[n - 1];
    for (const zw::CodeZeile& z : zw::codeFeld) (void)z;
    const int lesen = zw::neueZeilenNr + zw::haltzeile + zw::programState.buch.rueckschritt().zeile;
    const zw::Programmliste liste = zw::codeFeld;
    (void)kopie;
    (void)lesen;
    (void)liste;
    (void)zw::zuruecknehmen();
#elif ZW_FALL == 1
    zw::codeFeld[0] = zw::endZeile();
#elif ZW_FALL == 2
    zw::programState.codeFeld[0] = zw::endZeile();
#elif ZW_FALL == 3
    zw::programState.codeFeld = zw::Programmliste();
#elif ZW_FALL == 4
    zw::codeFeld.zeilen().push_back(zw::endZeile());
#elif ZW_FALL == 5
    zw::programState.codeFeld.zeilen()[0].ziel[0].clear();
#elif ZW_FALL == 6
    zw::laufTextSetzen(1, 0, "A");
#elif ZW_FALL == 7
    zw::laufZahlSetzen(1, 0, 2);
#elif ZW_FALL == 8
    zw::kopfzeileZaehlen();
#elif ZW_FALL == 9
    zw::programState.buch.rueckschritt_ = {zw::Rueckschritt::Art::ersetzt, 1, zw::endZeile(), zw::endZeile()};
    (void)zw::zuruecknehmen();
#elif ZW_FALL == 10
    zw::programState.buch.rueckschritt() = {zw::Rueckschritt::Art::ersetzt, 1, zw::endZeile(), zw::endZeile()};
    (void)zw::zuruecknehmen();
#elif ZW_FALL == 11
    zw::neueZeilenNr = 3;
#elif ZW_FALL == 12
    zw::haltzeile = 4;
#elif ZW_FALL == 13
    zw::haltzeileSetzen(4);
#elif ZW_FALL == 14
    zw::programState.buch = zw::Listenbuch();
#elif ZW_FALL == 15
    const zw::ProgramState kopie = zw::programState;
    (void)kopie;
#elif ZW_FALL == 16
    zw::programState = zw::ProgramState();
#elif ZW_FALL == 17
    zw::programState.imLauf = true;
#elif ZW_FALL == 18
    zw::progAusfuehrung();
#elif ZW_FALL == 20
    zw::laufState.scoutliste.clear();
#elif ZW_FALL == 21
    // The run's cursor before the list: the run would read before its first line.
    zw::aktuelleZeilenNr = -3;
#endif
}
