#include "state.h"

namespace zw {

// A subsystem without state of its own keeps these empty defaults; one with state defines the
// function itself, and that definition replaces the weak one at link time.
[[gnu::weak]] void resetModelState() {}
[[gnu::weak]] void resetStoreState() {}
[[gnu::weak]] void resetProgramState() {}
[[gnu::weak]] void resetDescriptionsState() {}
[[gnu::weak]] void resetKernelState() {}
[[gnu::weak]] void resetConstructionsState() {}
[[gnu::weak]] void resetNumbersState() {}
[[gnu::weak]] void resetMappingsState() {}
[[gnu::weak]] void resetGeneratorsState() {}
[[gnu::weak]] void resetDescribeState() {}
[[gnu::weak]] void resetCanvasState() {}
[[gnu::weak]] void resetControllerState() {}

void resetAll() {
    resetModelState();
    resetStoreState();
    resetProgramState();
    resetDescriptionsState();
    resetKernelState();
    resetConstructionsState();
    resetNumbersState();
    resetMappingsState();
    resetGeneratorsState();
    resetDescribeState();
    resetCanvasState();
    resetControllerState();
}

}  // namespace zw
