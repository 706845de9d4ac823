// The construction-file reader with a bounded run: a text is loaded as the load command loads a list
// file, its lines are read as sentences, it is saved and read back, and then it runs with small limits.
#include <algorithm>
#include <string>
#include <vector>

#include "gemeinsam.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

int ersteEndzeile() {
    for (int i = 1; i < programmZeilen; ++i)
        if (codeFeld[i].code == 99) return i;
    return programmZeilen - 1;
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
    ZW_PRUEFE(codeFeld[ende].code == 99, std::string("Endzeile fehlt nach dem Laden ") + wann);
}

// The descriptions of the first objects and the listings of every kind.
std::string beschreibung() {
    std::string text;
    int beschrieben = 0;
    for (const auto& [name, art] : index) {
        if (++beschrieben > 40) break;
        text += zeige(name);
    }
    text += allePunkteBeschreiben() + alleGeradenBeschreiben() + alleKreiseBeschreiben() +
            allePolygoneBeschreiben() + alleFormelnBeschreiben() + alleKlumpenBeschreiben() +
            alleFolgenBeschreiben() + alleAbbildungenBeschreiben();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text = fuzz::alsText(daten, groesse);
    fuzz::neuerZustand();
    // The load command takes only UTF-8 text.
    if (istUtf8(text)) {
        if (!ladeText(text)) {
            ZW_PRUEFE(!message.empty(), "Laden scheitert ohne Grund");
        } else {
            const int ende = ersteEndzeile();
            for (int i = 0; i <= ende; ++i) (void)codeFeld[i].code2Text();
            speichernUndLaden("vor dem Lauf");

            fuzz::kleineGrenzen(programState);
            const std::vector<CodeZeile> programm(codeFeld);
            zufallSaat(7);
            programmStarten();
            ZW_PRUEFE(!message.empty(), "Lauf endet ohne Meldung");
            const bool erstesLok = lok;
            const std::string ersteMeldung = message;
            const auto ersteObjekte = index;
            const std::string ersteBeschreibung = beschreibung();

            // A second run of the same program gives the same outcome: nothing of the first one remains.
            codeFeld = programm;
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
