#include "controller/laufbefehle.h"

#include <string>

#include "controller/viewcontroller.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "program/program.h"

namespace zw {

std::string laufMeldung() {
    // A run that failed stands at its failing line.
    if (lok || aktuelleZeilenNr < 1 || aktuelleZeilenNr >= static_cast<int>(codeFeld.size())) return message;
    const auto& ziel = codeFeld[static_cast<std::size_t>(aktuelleZeilenNr)].ziel;
    return mitExponentHinweis(message, {ziel.begin(), ziel.end()});
}

void execB(ViewController& vc) { ausfuehrung(vc); }

void ausfuehrung(ViewController& vc) {
    if (!programmStarten(parameterEinlesen(vc))) {
        auswahl(message, "ok", "");
        vc.listAllAb(1);
        return;
    }
    aktuellerModus = eingabeArt::direct;
    vc.directModeAn = true;
    vc.editModeAn = false;
    // Re-editing belongs to edit mode: the run leaves it, so its button goes off too.
    vc.test2Aktiv = false;
    vc.clrHinweis();
    vc.listFeld.clear();
    vc.konstruktionGeaendert();
    vc.listAllAb(1);
    vc.hinweis(laufMeldung());
}

Laufparameter parameterEinlesen(const ViewController& vc) {
    // Empty fields simply keep the previous values: a run (also the one right after loading, which
    // empties the fields) never asks for :X.
    auto [x, y, z] = entzerre3(ohneBlanks(vc.xWertFeld), vc.liesYString(), vc.liesZString());
    const std::string feldTexte[4] = {x, y, z, vc.liesWString()};
    Laufparameter p;
    for (std::size_t i = 0; i < 4; ++i) {
        double v = 0;
        if (leseZahl(feldTexte[i], v)) p[i] = v;
    }
    return p;
}

void weiterB(ViewController& vc) {
    if (!programmFortsetzen()) {
        auswahl("Die Anweisungsausführung befindet sich nicht im Wartezustand.", "ok", "");
        return;
    }
    vc.konstruktionGeaendert();
    // As a run from line 1 does: a report too long for the hint goes above the list, and the sentence of the
    // halt it went on from would still stand there.
    vc.clrHinweis();
    vc.hinweis(laufMeldung());
}

void letzteParamsB(ViewController& vc) {
    vc.xWertFeld = kurzText(prms[0]);
    vc.yWertFeld = kurzText(prms[1]);
    vc.zWertFeld = kurzText(prms[2]);
    vc.wWertFeld = kurzText(prms[3]);
    vc.namensFeld = aktuellerListenName;
}

void neuStartB(ViewController& vc) { neuStart(vc); }

void neuStart(ViewController& vc) {
    if (auswahl("Alle Anweisungen und Daten (außer einem ggf. eingetragenen Anwendungsblock) gehen beim "
                "Neustart verloren.",
                "Dennoch neu starten!", "Nicht neu starten!", 2) != "Dennoch neu starten!")
        return;
    // A halted run of the old program is not continued on the new one.
    programmNeuStart();
    vc.clrHinweis();
    vc.listFeld.clear();
    vc.paramFelderLeeren();
    vc.konstruktionErsetzt();
    vc.weiterAktiv = false;
}

}  // namespace zw
