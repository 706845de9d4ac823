#include "program/listenaenderung.h"

#include "model/state.h"
#include "program/lauf.h"
#include "program/zeilen.h"
#include "store/register.h"

namespace zw {

namespace {

// The first end line when it can take a command, else 0 with the refusal. neueZeilenNr follows it,
// whatever it said before.
int freieZeile() {
    const int ende = letzteZeilenNummer();
    neueZeilenNr = ende;
    if (ende >= 1 && ende <= programmZeilen - 2) return ende;
    lok = false;
    message = volleListe;
    return 0;
}

int speichern(int nr, const CodeZeile& z) {
    codeFeld[nr] = z;
    neueZeilenNr = nr + 1;
    return nr;
}

// The line at nr is still the one the change wrote: the same command defining the same name.
bool unveraendert(const Rueckschritt& r) {
    if (r.zeile < 1 || r.zeile > programmZeilen - 2) return false;
    const CodeZeile& jetzt = codeFeld[r.zeile];
    return jetzt.speicherNummer() == r.neu.speicherNummer() && jetzt.neun() == r.neu.neun();
}

}  // namespace

Anhang zeileAusfuehrenUndAnhaengen(const CodeZeile& z, bool mitRueckschritt) {
    const int nr = freieZeile();
    if (nr == 0) return Anhang::voll;
    message.clear();
    z.codeAusfuehrung();
    if (!lok) return Anhang::gescheitert;
    speichern(nr, z);
    programState.rueckschritt = {};
    if (mitRueckschritt) programState.rueckschritt = {Rueckschritt::Art::angehaengt, nr, z, endZeile()};
    return Anhang::gespeichert;
}

int zeileAnhaengen(const CodeZeile& z) {
    const int nr = freieZeile();
    if (nr == 0) return 0;
    programState.rueckschritt = {};
    return speichern(nr, z);
}

bool zeileErsetzen(int nr, const CodeZeile& z) {
    if (!zeileSchreiben(nr, z)) return false;
    programState.rueckschritt = {};
    return true;
}

bool zeileErsetzenUndNeuLaufen(int nr, const CodeZeile& z) {
    if (nr < 1 || nr > programmZeilen - 2) return zeileSchreiben(nr, z);
    const CodeZeile vorher = codeFeld[nr];
    codeFeld[nr] = z;
    programmStarten();
    // The run forgot any earlier step; this one is offered after it.
    programState.rueckschritt = {Rueckschritt::Art::ersetzt, nr, z, vorher};
    return true;
}

bool zeileEinfuegen(int nr, const CodeZeile& z) {
    if (nr < 1 || nr > neueZeilenNr + 1) {
        lok = false;
        message = "Zeile " + std::to_string(nr) + " liegt außerhalb der Anweisungsliste (Zeilen 1 bis " +
                  std::to_string(neueZeilenNr + 1) + ").";
        return false;
    }
    // Line 499 must stay an end line: the list takes another line only while there is room for it.
    if (neueZeilenNr + 1 > programmZeilen - 2) {
        lok = false;
        message = volleListe;
        return false;
    }
    neueZeilenNr += 1;
    for (int i = neueZeilenNr; i >= nr; --i) codeFeld[i + 1] = codeFeld[i];
    codeFeld[nr] = z;
    programState.rueckschritt = {};
    return true;
}

Rueckschritt::Art angebotenerRueckschritt() { return programState.rueckschritt.art; }

void rueckschrittVergessen() { programState.rueckschritt = {}; }

Rueckschritt zuruecknehmen() {
    const Rueckschritt r = programState.rueckschritt;
    programState.rueckschritt = {};
    if (!unveraendert(r)) return {};
    switch (r.art) {
        case Rueckschritt::Art::angehaengt:
            // Something appended since stands behind it: then the line is no longer the change to undo.
            if (r.zeile != neueZeilenNr - 1) return {};
            loesche(r.neu.neun());
            codeFeld[r.zeile] = endZeile();
            neueZeilenNr = r.zeile;
            return r;
        case Rueckschritt::Art::ersetzt:
            codeFeld[r.zeile] = r.vorher;
            programmStarten();
            return r;
        case Rueckschritt::Art::keiner: break;
    }
    return {};
}

}  // namespace zw
