/*
 * Reports a broken internal condition, then ends the program.
 */
#include "model/stets.h"

#include <cstdio>
#include <cstdlib>

namespace zw {

void stetsVerletzt(const char* bedingung, const char* datei, int zeile) {
    std::fprintf(stderr, "Zirkelwerk: interner Fehler in %s:%d: %s gilt nicht.\n", datei, zeile, bedingung);
    // Flushed here because abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace zw
