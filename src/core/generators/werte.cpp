// Whether coordinate texts can be used at all.
#include "generators/generators.h"
#include "kernel/schnitte.h"

namespace zw {

bool habenWerte(const std::vector<std::string>& z) {
    bool alle = !z.empty();
    for (const std::string& t : z)
        if (!wert(t).first) alle = false;
    return alle;
}

}  // namespace zw
