#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/grenzen.h"

// Shared by the fuzz harnesses. A broken promise aborts, so that libFuzzer keeps the input and the
// replay of the corpus in the ordinary tests fails with the text on stderr.
namespace zw::fuzz {

[[noreturn]] void verletzt(const char* datei, int zeile, const std::string& was);

// The input as text.
inline std::string alsText(const std::uint8_t* daten, std::size_t groesse) {
    return std::string(reinterpret_cast<const char*>(daten), groesse);
}

// The pieces of s between the separators, at most hoechstens of them: the last takes the rest.
std::vector<std::string> teile(const std::string& s, char trenner, std::size_t hoechstens);

// The state of a fresh start: every folder's state reset, the random source seeded, and a scripted platform
// whose Documents folder is an empty temporary folder. The platform and its folder live as long as the
// process (making a folder for each input would cost more than most inputs).
void neuerZustand();

// Small limits for one run, so that an input costs milliseconds: a program may loop, but not for long.
template <class Zustand>
void kleineGrenzen(Zustand& z) {
    z.schrittGrenze = 2000;
    grenzenState.objektGrenze = 20000;
    grenzenState.arbeitsGrenze = 200000;
    grenzenState.speicherGrenze = std::size_t{64} << 20;
}

// Every number of every stored object is finite: point coordinates, line coefficients, radii, the values
// of mappings, numbers and similarity parameters, and sequence members. `wann` says where in the run.
void alleZahlenEndlich(const std::string& wann);

// The store is whole: every name an object refers to names an object (tests/support/verweise.h), and
// the bytes the store counts as it changes are the bytes it holds.
void storeGanz(const std::string& wann);

// No number text "inf" or "nan" stands in the text as a word of its own, unless the input itself holds
// such letters (a name may be spelt so).
void keineUnendlichenTexte(const std::string& text, const std::string& eingabe, const std::string& wann);

}  // namespace zw::fuzz

#define ZW_PRUEFE(bedingung, was)                                                   \
    do {                                                                            \
        if (!(bedingung)) ::zw::fuzz::verletzt(__FILE__, __LINE__, (was));          \
    } while (0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);
