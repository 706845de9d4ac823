#pragma once

// Every subsystem keeps its module-level state in one struct with default values; these functions
// put each one back to its defaults. resetAll() restores the whole program state at once.
namespace zw {

void resetModelState();
void resetStoreState();
void resetProgramState();
void resetDescriptionsState();
void resetKernelState();
void resetConstructionsState();
void resetNumbersState();
void resetMappingsState();
void resetGeneratorsState();
void resetDescribeState();
void resetCanvasState();
void resetControllerState();

void resetAll();

}  // namespace zw
