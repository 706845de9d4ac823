// Compiled once for each ZW_FALL by the tests programmliste_*: case 0 reads the program list as every
// reader does and must compile; each other case changes the list around its service and must not, so
// that a change which skips the service's bookkeeping (the undo offer, a waiting run) cannot be written.
#include "program/state.h"

void versuch() {
#if ZW_FALL == 0
    const std::size_t n = zw::codeFeld.size();
    const zw::CodeZeile kopie = zw::codeFeld[n - 1];
    for (const zw::CodeZeile& z : zw::codeFeld) (void)z;
    (void)kopie;
#elif ZW_FALL == 1
    zw::codeFeld[0] = zw::endZeile();
#elif ZW_FALL == 2
    zw::programState.codeFeld[0] = zw::endZeile();
#elif ZW_FALL == 3
    zw::programState.codeFeld = zw::Programmliste();
#elif ZW_FALL == 4
    zw::codeFeld.zeilen().push_back(zw::endZeile());
#elif ZW_FALL == 5
    zw::programState.codeFeld.zeilen()[0].ziel[0] = "A";
#endif
}
