#include "model/state.h"

namespace zw {

void resetModelState() { modelState = ModelState{}; }

void nochNichtVerfuegbar(const std::string& befehl) {
    lok = false;
    message = "Der Befehl \"" + befehl + "\" ist noch nicht verfügbar.";
}

}  // namespace zw
