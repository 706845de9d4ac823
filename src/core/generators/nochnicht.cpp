// Generators that are not built yet.
// Each fails with lok false and says so; building one means deleting its line here.
#include "generators/generators.h"
#include "model/state.h"

namespace zw {

using S = const std::string&;

}  // namespace zw
