/*
 * Assigns into spurState in place, so references bound to its members stay valid.
 */
#include "generators/spur.h"

namespace zw {

void resetGeneratorsState() { spurState = SpurState{}; }

}  // namespace zw
