#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Shared by the fuzz harnesses. A broken promise aborts, so that libFuzzer keeps the input and the
// replay of the corpus in the ordinary tests fails with the text on stderr.
namespace zw::fuzz {

[[noreturn]] void verletzt(const char* datei, int zeile, const std::string& was);

// The input as text.
inline std::string alsText(const std::uint8_t* daten, std::size_t groesse) {
    return std::string(reinterpret_cast<const char*>(daten), groesse);
}

}  // namespace zw::fuzz

#define ZW_PRUEFE(bedingung, was)                                                   \
    do {                                                                            \
        if (!(bedingung)) ::zw::fuzz::verletzt(__FILE__, __LINE__, (was));          \
    } while (0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);
