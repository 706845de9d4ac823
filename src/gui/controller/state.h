#pragma once

#include <functional>

// The controller's own module-level state: how the process ends when the user quits. Tests replace
// the hook so that quitting can be watched without ending the test program.
namespace zw {

struct ControllerState {
    std::function<void(int)> prozessEnde;
};

inline ControllerState controllerState;

// Ends the process at once with the given status (through the replaceable hook).
void prozessBeenden(int status);

void resetControllerState();

}  // namespace zw
