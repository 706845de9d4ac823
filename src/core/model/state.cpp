/*
 * Resets and sets the shared status.
 */
#include "model/state.h"

namespace zw {

// Assigns in place, so references such as lok stay valid.
void resetModelState() { modelState = ModelState{}; }

void ablehnen(const std::string& satz) {
    lok = false;
    message = satz;
}

void nichtsGemacht(const std::string& grund) {
    message = grund;
    leerlauf = true;
}

}  // namespace zw
