#include "numbers/state.h"

namespace zw {

void resetNumbersState() { numbersState = NumbersState{}; }

}  // namespace zw
