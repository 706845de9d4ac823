#include "controller/state.h"

#include <cstdio>
#include <cstdlib>

namespace zw {

namespace {
// Quitting ends at once: nothing else is saved and no orderly shutdown is gone through.
void sofortEnde(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}
}  // namespace

void prozessBeenden(int status) {
    if (controllerState.prozessEnde)
        controllerState.prozessEnde(status);
    else
        sofortEnde(status);
}

void resetControllerState() { controllerState = ControllerState{}; }

}  // namespace zw
