/*
 * Gives each fuzz input the same starting state and checks the store and its texts afterwards; a
 * failed check ends in one function that prints the reason and aborts the process.
 */
#include "gemeinsam.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "support/endlich.h"
#include "support/testplattform.h"
#include "support/verweise.h"
#include "zirkelwerk.h"

namespace zw::fuzz {

void verletzt(const char* datei, int zeile, const std::string& was) {
    std::fprintf(stderr, "%s:%d: verletzt: %s\n", datei, zeile, was.c_str());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

std::vector<std::string> teile(const std::string& s, char trenner, std::size_t hoechstens) {
    std::vector<std::string> aus;
    std::size_t start = 0;
    // Leaves room for the last piece: "x|y|z" with a limit of 2 gives "x" and "y|z". The result
    // always holds at least one piece, even for empty text, so callers may read element 0.
    while (aus.size() + 1 < hoechstens) {
        const auto p = s.find(trenner, start);
        if (p == std::string::npos) break;
        aus.push_back(s.substr(start, p - start));
        start = p + 1;
    }
    aus.push_back(s.substr(start));
    return aus;
}

void neuerZustand() {
    static const auto plattform = std::make_shared<test::TestPlattform>();
    if (plattform->ordner.empty()) verletzt(__FILE__, __LINE__, "kein temporärer Dokumentenordner");
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(plattform->ordner, ec))
        std::filesystem::remove_all(e.path(), ec);
    // The platform object is reused, so what the previous input left in it is cleared here.
    plattform->piepser = 0;
    plattform->antworten.clear();
    plattform->gestellt.clear();
    resetAll();
    // A fixed seed lets a saved input replay with the same random numbers.
    zufallSaat(12345);
    installierePlattform(plattform);
}

void alleZahlenEndlich(const std::string& wann) {
    const std::string objekt = test::ersteNichtEndlicheZahl();
    ZW_PRUEFE(objekt.empty(), objekt + " hat eine Zahl, die nicht endlich ist, " + wann);
}

void storeGanz(const std::string& wann) {
    // ZW_PRUEFE evaluates its text only on failure, so a whole store never pays for building the
    // list.
    ZW_PRUEFE(test::fehlendeVerweise().empty(), test::fehlendeVerweiseText() + " " + wann);
    ZW_PRUEFE(speicherBelegt() == speicherGezaehlt(), "Die laufend gezählte Größe des Speichers irrt sich " + wann);
}

void keineUnendlichenTexte(const std::string& text, const std::string& eingabe, const std::string& wann) {
    // A name spelt so would show the letters without any such number behind them.
    if (eingabe.find("inf") != std::string::npos || eingabe.find("nan") != std::string::npos) return;
    ZW_PRUEFE(!test::zeigtUnendlich(text), "\"inf\" oder \"nan\" im Text " + wann + ": " + text);
}

}  // namespace zw::fuzz
