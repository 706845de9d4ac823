#pragma once

#include <string>

namespace zw {

// Status and run-state globals shared by every subsystem.
struct ModelState {
    bool lok = true;
    std::string message;
    int dezimalen = 2;
};

inline ModelState modelState;

inline bool& lok = modelState.lok;
inline std::string& message = modelState.message;
inline int& dezimalen = modelState.dezimalen;

void resetModelState();

}  // namespace zw
