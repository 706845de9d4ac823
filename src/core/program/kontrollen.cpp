// The checks of the list before and at the start of a run: the structure of its control lines, the jump
// addresses and counters a run follows, and the set-up of the trace.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "model/model.h"
#include "program/ausfuehrung.h"
#include "program/interpreter.h"
#include "program/katalog.h"
#include "program/state.h"

namespace zw {

namespace {

using ausfuehrung::ganzImBereich;
using ausfuehrung::spurAnzahlFalsch;
using ausfuehrung::spurpunktAnzahl;

// The stack of open control lines of the structure check: the opening line's command and number.
void einkellern(Befehl b, int zeile) { laufState.stapel.emplace_back(b, zeile); }
// The line on top, nothing when no block is open.
std::optional<std::pair<Befehl, int>> peek() {
    if (laufState.stapel.empty()) return std::nullopt;
    return laufState.stapel.back();
}
void auskellern() {
    if (!laufState.stapel.empty()) laufState.stapel.pop_back();
}
// Writes v as the jump address (nummer[0]) of line i.
void adressiere(const Laufgatter& lauf, int i, int v) { laufZahlSetzen(lauf, i, 0, v); }

}  // namespace

std::pair<bool, std::string> sprungzieleKontrolle() {
    for (int i = 1; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        const std::optional<Befehl> b = z.befehl();
        if (b == Befehl::endzeile) break;
        if (!b) continue;
        int k = 0;
        bool gut = true;
        if (const std::optional<int> ab = katalogEintrag(*b).steuer.kleinsteAdresse)
            gut = ganzImBereich(z.nummer[0], *ab, programmZeilen - 2, k);
        else if (*b == Befehl::spur)  // a pass count that is not whole would never reach 0
            gut = ganzImBereich(z.nummer[0], -1, 100000, k) && ganzImBereich(z.nummer[1], 0, programmZeilen - 1, k);
        if (!gut)
            return {false, "Ungültige Sprungadresse oder ungültiger Zähler in Zeile " + std::to_string(i) +
                               ". Bitte das Programm mit 'Ausführen' neu starten."};
    }
    return {true, ""};
}

std::pair<bool, std::string> strukturKontrolle(const Laufgatter& lauf) {
    bool erfolg = true;
    std::string text;
    laufState.stapel.clear();
    for (int i = 0; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        const std::optional<Befehl> b = z.befehl();
        if (!b) continue;
        const Steuerung& st = katalogEintrag(*b).steuer;
        if (st.rolle == Steuerrolle::anfang) {
            einkellern(*b, i);
            continue;
        }
        if (st.rolle != Steuerrolle::mitte && st.rolle != Steuerrolle::ende) continue;
        const auto offen = peek();
        // A closing line that closes no open block spoils the check; the lines after it are still linked.
        if (!offen || std::find(st.schliesst.begin(), st.schliesst.end(), offen->first) == st.schliesst.end()) {
            erfolg = false;
            continue;
        }
        const int s = offen->second;
        if (st.zurueck) adressiere(lauf, i, s + *st.zurueck);
        adressiere(lauf, s, i + st.vor);
        if (st.zaehler) laufZahlSetzen(lauf, i, 1, maxrep);
        auskellern();
        if (st.rolle == Steuerrolle::mitte) einkellern(*b, i);
    }
    if (peek()) {
        lok = false;
        erfolg = false;
        text = "Fehler bei einer Kontrollstruktur.";
    }
    return {erfolg, text};
}

std::pair<bool, std::string> spurEinrichtungKontrolle(const Laufgatter& lauf) {
    bool erfolg = true;
    std::string text, scout, anzahlText;
    int spurAnzahl = 0, spurZeile = 0, scoutZeile = 0;
    for (int i = 0; i < programmZeilen; ++i) {
        if (!codeFeld[i].ist(Befehl::spur)) continue;
        scout = codeFeld[i].ziel[1];
        anzahlText = codeFeld[i].ziel[0];
        spurZeile = i;
        spurAnzahl += 1;
        laufZahlSetzen(lauf, i, 0, -1);
    }
    if (!scout.empty()) {
        for (int i = 0; i < programmZeilen; ++i) {
            const CodeZeile& z = codeFeld[i];
            if (!z.ist(Befehl::punktX) || z.ziel[0] != scout) continue;
            scoutZeile = i;
            double x = 0, y = 0;
            erfolg = leseZahl(z.ziel[1], x) && leseZahl(z.ziel[2], y);
            if (erfolg) {
                laufZahlSetzen(lauf, i, 1, x);
                laufZahlSetzen(lauf, i, 2, y);
            } else {
                text = "Die Punktkoordinaten des Scouts bei Verfolgung müssen Zahlen sein (Zeile " +
                       std::to_string(i) + ")";
            }
        }
    }
    if (spurAnzahl > 0) erfolg = erfolg && spurAnzahl == 1 && !scout.empty();
    if (spurAnzahl > 0 && erfolg) {
        if (!spurpunktAnzahl(anzahlText)) return {false, spurAnzahlFalsch(anzahlText)};
        laufZahlSetzen(lauf, spurZeile, 0, -1);
        laufZahlSetzen(lauf, spurZeile, 1, scoutZeile);
    }
    if (!erfolg && text.empty()) text = "Fehlerhafte Einrichtung der Verfolgung.";
    return {erfolg, text};
}

}  // namespace zw
