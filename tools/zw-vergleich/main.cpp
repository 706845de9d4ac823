// zw-vergleich ERWARTET IST: compares a golden output with its reference, decimal numbers within the
// tolerance of vergleich.h and all other text exactly. "-" for IST reads the output from standard input.
// Exit status 0 when they agree, 1 with the disagreements on standard output, 2 when a file is unreadable.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "vergleich.h"

namespace {

bool lies(const std::string& pfad, std::string& inhalt) {
    std::ostringstream puffer;
    if (pfad == "-") {
        puffer << std::cin.rdbuf();
    } else {
        std::ifstream ein(pfad, std::ios::binary);
        if (!ein) return false;
        puffer << ein.rdbuf();
    }
    inhalt = puffer.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: zw-vergleich ERWARTET IST (IST \"-\": von der Standardeingabe)\n";
        return 2;
    }
    std::string erwartet, ist;
    for (auto [pfad, ziel] : {std::pair{argv[1], &erwartet}, std::pair{argv[2], &ist}}) {
        if (!lies(pfad, *ziel)) {
            std::cerr << "zw-vergleich: Die Datei " << pfad << " kann nicht gelesen werden.\n";
            return 2;
        }
    }
    const auto liste = zw::golden::unterschiede(erwartet, ist);
    // The first disagreements locate a fault; a shifted line would otherwise repeat itself to the end.
    constexpr std::size_t gezeigt = 10;
    for (std::size_t k = 0; k < liste.size() && k < gezeigt; ++k) std::cout << liste[k] << "\n";
    if (liste.size() > gezeigt) std::cout << "… und " << liste.size() - gezeigt << " weitere Unterschiede\n";
    return liste.empty() ? 0 : 1;
}
