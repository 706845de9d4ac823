#include "model/state.h"

namespace zw {

void resetModelState() { modelState = ModelState{}; }

void ablehnen(const std::string& satz) {
    lok = false;
    message = satz;
}

}  // namespace zw
