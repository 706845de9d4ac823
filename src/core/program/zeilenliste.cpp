// The list as a whole: a new start, its first end line and the line a new command goes to, the cursor
// onto the end, and the origin of every point line moved.
#include "program/zeilen.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "program/state.h"
#include "store/store.h"

namespace zw {

void initCodes() {
    codeFeldSpiegel.clear();
    codeFeld.assign(programmZeilen, endZeile());
    aktuelleZeilenNr = 0;
    neueZeilenNr = 1;
    // No line of the old list is left to take back.
    programState.rueckschritt = {};
}

int letzteZeilenNummer() {
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].ist(Befehl::endzeile)) return i;
    return programmZeilen - 1;
}

// The last line of the list is always an end line: when every line before it holds a command, the list
// is full, and storing at the last line would leave the program without an end line. That is
// reported, not done.
void aktualisiereZeilennummer() {
    const int letzte = programmZeilen - 1;
    int i = letzteZeilenNummer();
    if (i >= letzte) {
        i = letzte;
        lok = false;
        message = "Die Konstruktionsliste ist voll: es kann keine weitere Anweisung eingetragen werden.";
    }
    neueZeilenNr = i;
}

void sprungZumEnde() {
    if (aktuelleZeilenNr < 0) aktuelleZeilenNr = 0;
    while (aktuelleZeilenNr < programmZeilen - 1 && !codeFeld[aktuelleZeilenNr].ist(Befehl::endzeile))
        aktuelleZeilenNr += 1;
}

// A point line whose coordinate is an expression or a name cannot be shifted by subtraction; then no
// line is changed at all, so the program never ends up half shifted.
void verschiebeUrsprungAufX(const std::string& pn) {
    auto gefunden = istPunkt(pn) ? punktListe.find(pn) : punktListe.end();
    const Punkt* u = gefunden != punktListe.end() ? &gefunden->second : nullptr;
    if (u == nullptr || istNull(u->x * u->x + u->y * u->y)) return;
    auto lies = [](const std::string& t, double& v) {
        if (t.empty()) {
            v = 0;
            return true;
        }
        return leseZahl(t, v);
    };
    std::vector<std::pair<std::size_t, std::pair<double, double>>> neu;
    for (std::size_t i = 0; i < codeFeld.size(); ++i) {
        const CodeZeile& z = codeFeld[i];
        if (!z.ist(Befehl::punktX)) continue;
        double x = 0, y = 0;
        if (!lies(z.ziel[1], x) || !lies(z.ziel[2], y)) {
            lok = false;
            message = "Die Koordinaten in Zeile " + std::to_string(i) +
                      " sind keine Zahlen; der Ursprung wurde nicht verschoben.";
            return;
        }
        neu.push_back({i, {x - u->x, y - u->y}});
    }
    for (const auto& [i, xy] : neu) {
        codeFeld[i].ziel[1] = auswertbarerText(xy.first);
        codeFeld[i].ziel[2] = auswertbarerText(xy.second);
    }
}

}  // namespace zw
