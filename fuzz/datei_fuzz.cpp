// The construction-file reader with a bounded run: a text is loaded as the load command loads a list
// file, its lines are read as sentences, it is saved and read back, and then it runs with small limits.
#include <algorithm>
#include <string>
#include <vector>

#include "gemeinsam.h"
#include "program/laufstate.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

int ersteEndzeile() {
    for (int i = 1; i < programmZeilen; ++i)
        if (codeFeld[i].ist(Befehl::endzeile)) return i;
    return programmZeilen - 1;
}

// Well-formed UTF-8 by the table of valid byte sequences: the second byte's range depends on the first,
// which rules out overlong forms, surrogates and code points above U+10FFFF.
bool wohlgeformtesUtf8(const std::string& s) {
    auto in = [](unsigned char b, unsigned char von, unsigned char bis) { return b >= von && b <= bis; };
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t laenge = 0;
        unsigned char von = 0x80, bis = 0xBF;  // range of the second byte
        if (b0 < 0x80) laenge = 1;
        else if (in(b0, 0xC2, 0xDF)) laenge = 2;
        else if (b0 == 0xE0) laenge = 3, von = 0xA0;
        else if (in(b0, 0xE1, 0xEC) || in(b0, 0xEE, 0xEF)) laenge = 3;
        else if (b0 == 0xED) laenge = 3, bis = 0x9F;
        else if (b0 == 0xF0) laenge = 4, von = 0x90;
        else if (in(b0, 0xF1, 0xF3)) laenge = 4;
        else if (b0 == 0xF4) laenge = 4, bis = 0x8F;
        else return false;
        if (i + laenge > s.size()) return false;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? !in(b, von, bis) : !in(b, 0x80, 0xBF)) return false;
        }
        i += laenge;
    }
    return true;
}

// What the save command writes must load again as the same lines up to the first end line.
void speichernUndLaden(const char* wann) {
    const int ende = ersteEndzeile();
    const std::vector<CodeZeile> vorher(codeFeld.begin() + 1, codeFeld.begin() + ende);
    auto [gut, text] = programmText();
    if (!gut) {
        ZW_PRUEFE(!text.empty(), std::string("Ablehnung des Speicherns ohne Grund ") + wann);
        return;
    }
    ZW_PRUEFE(istUtf8(text), std::string("gespeicherter Text ist kein UTF-8 ") + wann);
    ZW_PRUEFE(ladeText(text), std::string("gespeicherter Text lädt nicht ") + wann + ": " + text);
    ZW_PRUEFE(std::equal(vorher.begin(), vorher.end(), codeFeld.begin() + 1),
              std::string("gespeicherte Zeilen lesen sich anders zurück ") + wann);
    ZW_PRUEFE(codeFeld[ende].ist(Befehl::endzeile), std::string("Endzeile fehlt nach dem Laden ") + wann);
}

// The description of every object and the listings of every kind: no more work than the listings,
// which describe each object once too.
std::string beschreibung() {
    std::string text;
    for (const auto& [name, art] : index) text += zeige(name);
    fuerJedeArt([&](const auto& zeile) { text += alleBeschreiben(zeile.art); });
    return text;
}

// A run stops at its bounds: past them by what one line does at most, never by more.
void grenzenGehalten() {
    const GrenzenState& g = grenzenState;
    ZW_PRUEFE(zw::index.size() <= g.objektGrenze, "Lauf über die Objektgrenze");
    ZW_PRUEFE(g.arbeit <= g.arbeitsGrenze + 4 * static_cast<long long>(g.objektGrenze) + 100000,
              "Lauf über das Arbeitsbudget: " + std::to_string(g.arbeit));
    ZW_PRUEFE(speicherBelegt() <= g.speicherGrenze, "Lauf über die Speichergrenze");
    ZW_PRUEFE(speicherBelegt() == speicherGezaehlt(), "Die laufend gezählte Größe des Speichers irrt sich");
}

// The lines of the running input since its store grew past what is looked at after every line.
std::size_t zeilenDesLaufs = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text = fuzz::alsText(daten, groesse);
    fuzz::neuerZustand();
    // The load command takes only well-formed UTF-8 text.
    ZW_PRUEFE(istUtf8(text) == wohlgeformtesUtf8(text), "UTF-8-Prüfung irrt sich");
    if (istUtf8(text)) {
        if (!ladeText(text)) {
            ZW_PRUEFE(!message.empty(), "Laden scheitert ohne Grund");
        } else {
            const int ende = ersteEndzeile();
            for (int i = 0; i <= ende; ++i) (void)codeFeld[i].code2Text();
            speichernUndLaden("vor dem Lauf");

            fuzz::kleineGrenzen(programState);
            const std::vector<CodeZeile> programm = codeFeld.zeilen();
            zufallSaat(7);
            // After every line of the run the store is whole. A small store is looked at whole after
            // each line; a larger one after a share of the lines that shrinks as it grows, so that a
            // long loop stays within the time an input may take; every store is looked at at the end.
            zeilenDesLaufs = 0;
            laufState.nachJederZeile = [] {
                const std::size_t n = zw::index.size();
                if (n <= 100 || (n <= 2000 && ++zeilenDesLaufs % (n / 100 + 1) == 0))
                    fuzz::storeGanz("nach der Zeile " + std::to_string(aktuelleZeilenNr));
            };
            try {
                programmStarten();
            } catch (...) {
                ZW_PRUEFE(false, "Ausnahme verlässt den Lauf");
            }
            fuzz::storeGanz("nach dem Lauf");
            ZW_PRUEFE(!message.empty(), "Lauf endet ohne Meldung");
            fuzz::alleZahlenEndlich("nach dem Lauf");
            fuzz::keineUnendlichenTexte(message, text, "nach dem Lauf");
            grenzenGehalten();
            const bool erstesLok = lok;
            const std::string ersteMeldung = message;
            const auto ersteObjekte = index;
            const std::string ersteBeschreibung = beschreibung();

            // A second run of the same program gives the same outcome: nothing of the first one remains.
            // Its lines are the first run's, already looked at.
            laufState.nachJederZeile = nullptr;
            listeEinsetzen(programm);
            zufallSaat(7);
            programmStarten();
            ZW_PRUEFE(lok == erstesLok && message == ersteMeldung,
                      "zweiter Lauf endet anders: " + ersteMeldung + " / " + message);
            ZW_PRUEFE(index == ersteObjekte, "zweiter Lauf hinterlässt andere Objekte");
            ZW_PRUEFE(beschreibung() == ersteBeschreibung, "zweiter Lauf hinterlässt andere Werte");
            speichernUndLaden("nach dem Lauf");
        }
    }
    return 0;
}
