// Whether coordinate texts can be used at all: a text that evaluates to no finite number cannot.
#include "kernel/schnitte.h"
#include "model/state.h"

namespace zw {

bool habenWerte(const std::vector<std::string>& z) {
    // Only a question: a division by zero met on the way is the caller's to report, not a failure of
    // whatever command is asking.
    const bool lokVorher = lok;
    const std::string messageVorher = message;
    bool alle = !z.empty();
    for (const std::string& t : z) {
        const auto [ok, v] = wertG(t);
        if (!ok || !endlich(v)) alle = false;
    }
    lok = lokVorher;
    message = messageVorher;
    return alle;
}

}  // namespace zw
