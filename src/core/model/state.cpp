#include "model/state.h"

namespace zw {

void resetModelState() { modelState = ModelState{}; }

}  // namespace zw
