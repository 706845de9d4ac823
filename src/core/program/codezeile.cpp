// The program line record: its stored number, switching it off and on, and the words of small counts.
// Running a line (codeAusfuehrung()) stands with the run in programmlauf.cpp, its sentence (code2Text())
// with the sentences in descriptions/saetze.cpp.
#include "program/codezeile.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "model/zahltext.h"

namespace zw {

CodeZeile CodeZeile::gespeichert(int speicherNummer, std::array<std::string, 4> ziel_,
                                 std::array<double, 3> nummer_) {
    CodeZeile z(Befehl::endzeile, std::move(ziel_), nummer_);
    z.code = speicherNummer;
    return z;
}

std::optional<Befehl> CodeZeile::befehlAuchAbgeschaltet() const {
    // The most negative int has no positive counterpart and names no command.
    return code == std::numeric_limits<int>::min() ? std::nullopt : befehlAus(std::abs(code));
}

void CodeZeile::abschalten() {
    if (code > 0) code = -code;
}

void CodeZeile::einschalten() {
    if (code < 0 && code != std::numeric_limits<int>::min()) code = -code;
}

std::string CodeZeile::zahlText(double z) {
    static const char* const worte[] = {"Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn",
                                        "Elf", "Zwölf", "Dreizehn", "Vierzehn", "Fünfzehn", "Sechzehn",
                                        "Siebzehn"};
    if (!std::isfinite(z) || z < 3) return "Gibt-Es-Nicht";
    if (z <= 17) return worte[static_cast<int>(std::trunc(z)) - 3];
    const double ganz = std::trunc(z);
    if (ganz > 9e18) return rund(ganz, 0) + "-";
    return std::to_string(static_cast<long long>(ganz)) + "-";
}

}  // namespace zw
