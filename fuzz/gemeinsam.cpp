#include "gemeinsam.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace zw::fuzz {

void verletzt(const char* datei, int zeile, const std::string& was) {
    std::fprintf(stderr, "%s:%d: verletzt: %s\n", datei, zeile, was.c_str());
    std::fflush(stderr);
    std::abort();
}

void neuerZustand() {
    static const auto plattform = std::make_shared<test::TestPlattform>();
    if (plattform->ordner.empty()) verletzt(__FILE__, __LINE__, "kein temporärer Dokumentenordner");
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(plattform->ordner, ec))
        std::filesystem::remove_all(e.path(), ec);
    plattform->piepser = 0;
    plattform->antworten.clear();
    plattform->gestellt.clear();
    resetAll();
    zufallSaat(12345);
    installierePlattform(plattform);
}

}  // namespace zw::fuzz
