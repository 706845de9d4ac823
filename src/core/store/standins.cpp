// Stand-ins for services of other folders that the store calls. Each is weak: the owner's definition
// replaces it at link time. Every one does the least its callers in the store need.
#include "store/standins.h"

namespace zw {

// stand-in until generators lands
[[gnu::weak]] bool habenWerte(const std::vector<std::string>& z) {
    bool alle = !z.empty();
    for (const std::string& t : z)
        if (!wert(t).first) alle = false;
    return alle;
}

}  // namespace zw
