/*
 * Ends the process at the first failed check, naming its place.
 */
#include "pruefen.h"

#include <cstdio>
#include <cstdlib>

namespace zw::fuzz {

void verletzt(const char* datei, int zeile, const std::string& was) {
    std::fprintf(stderr, "%s:%d: verletzt: %s\n", datei, zeile, was.c_str());
    // abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace zw::fuzz
