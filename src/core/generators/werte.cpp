// Whether coordinate texts can be used at all: a text that evaluates to no finite number cannot.
#include <cmath>

#include "generators/generators.h"
#include "kernel/schnitte.h"

namespace zw {

bool habenWerte(const std::vector<std::string>& z) {
    bool alle = !z.empty();
    for (const std::string& t : z) {
        const auto [ok, v] = wert(t);
        if (!ok || !std::isfinite(v)) alle = false;
    }
    return alle;
}

}  // namespace zw
