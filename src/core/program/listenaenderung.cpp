#include "program/listenaenderung.h"

#include <algorithm>

#include "model/state.h"
#include "program/interpreter.h"
#include "program/lauf.h"
#include "program/textform.h"
#include "program/zeilen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// What every change of the list ends: the undo step offered before it, and a run waiting at a halt
// line, which Continue would carry on with the halt line, jump addresses and trace of the old list.
void listeGeaendert() {
    programState.rueckschritt = {};
    haltzeile = 0;
}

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

// Writes a line at nr, which lies in 1 to programmZeilen - 2 (the last line stays an end line); false
// with the refusal otherwise.
bool zeileSchreiben(int nr, const CodeZeile& cz) {
    if (nr < 1 || nr > programmZeilen - 2) {
        lok = false;
        message = "Zeile " + std::to_string(nr) + " liegt außerhalb der Anweisungsliste (Zeilen 1 bis " +
                  std::to_string(programmZeilen - 2) + ").";
        return false;
    }
    codeFeld[nr] = cz;
    return true;
}

// The line at nr is still the one the change wrote: the same command defining the same name.
bool unveraendert(const Rueckschritt& r) {
    if (r.zeile < 1 || r.zeile > programmZeilen - 2) return false;
    const CodeZeile& jetzt = codeFeld[r.zeile];
    return jetzt.speicherNummer() == r.neu.speicherNummer() && jetzt.neun() == r.neu.neun();
}

void schalten(int von, int bis, bool an) {
    listeGeaendert();
    for (int i = std::max(1, von); i <= std::min(bis, programmZeilen - 2); ++i) {
        if (an)
            codeFeld[i].einschalten();
        else
            codeFeld[i].abschalten();
    }
}

}  // namespace

Anhang zeileAusfuehrenUndAnhaengen(const CodeZeile& z, bool mitRueckschritt) {
    const int nr = freieZeile();
    if (nr == 0) return Anhang::voll;
    message.clear();
    z.codeAusfuehrung();
    if (!lok) return Anhang::gescheitert;
    speichern(nr, z);
    listeGeaendert();
    if (mitRueckschritt) programState.rueckschritt = {Rueckschritt::Art::angehaengt, nr, z, endZeile()};
    return Anhang::gespeichert;
}

int zeileAnhaengen(const CodeZeile& z) {
    const int nr = freieZeile();
    if (nr == 0) return 0;
    listeGeaendert();
    return speichern(nr, z);
}

bool zeileErsetzen(int nr, const CodeZeile& z) {
    if (!zeileSchreiben(nr, z)) return false;
    listeGeaendert();
    return true;
}

bool zeileErsetzenUndNeuLaufen(int nr, const CodeZeile& z) {
    if (nr < 1 || nr > programmZeilen - 2) return zeileSchreiben(nr, z);
    const CodeZeile vorher = codeFeld[nr];
    codeFeld[nr] = z;
    listeGeaendert();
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
    // The last line must stay an end line: the list takes another line only while there is room for it.
    if (neueZeilenNr + 1 > programmZeilen - 2) {
        lok = false;
        message = volleListe;
        return false;
    }
    neueZeilenNr += 1;
    for (int i = neueZeilenNr; i >= nr; --i) codeFeld[i + 1] = codeFeld[i];
    codeFeld[nr] = z;
    listeGeaendert();
    return true;
}

bool zeilenLoeschen(int von, int bis) {
    const int letzte = programmZeilen - 1;
    if (von < 1 || von > bis || bis > letzte) return false;
    const int k = bis - von + 1;
    for (int i = von; i <= letzte - k; ++i) codeFeld[i] = codeFeld[i + k];
    for (int i = programmZeilen - k; i <= letzte; ++i) codeFeld[i] = endZeile();
    neueZeilenNr = std::max(1, neueZeilenNr - k);
    listeGeaendert();
    return true;
}

bool zeileVerschieben(int von, int nach) {
    if (von < 1 || von >= neueZeilenNr || nach < 1 || nach >= neueZeilenNr) return false;
    const CodeZeile z = codeFeld[von];
    for (int i = von; i < nach; ++i) codeFeld[i] = codeFeld[i + 1];
    for (int i = von; i > nach; --i) codeFeld[i] = codeFeld[i - 1];
    codeFeld[nach] = z;
    listeGeaendert();
    return true;
}

void deaktiviereZeilen(int von, int bis) { schalten(von, bis, false); }

void aktiviereZeilen(int von, int bis) { schalten(von, bis, true); }

bool blockEinfuegen(int hinterNr) {
    const int e = letzteZeilenNummer();
    const int laenge = static_cast<int>(codeBlock.size());
    if (laenge == 0) return true;
    if (hinterNr < 0 || hinterNr >= e) {
        lok = false;
        message = "Der Block kann nur hinter einer Zeile von 0 bis " + std::to_string(e - 1) + " eingefügt werden.";
        return false;
    }
    // The moved end line must still lie inside the list, so that the last line stays an end line.
    if (e + laenge > programmZeilen - 1) {
        lok = false;
        message = vollerBlock;
        return false;
    }
    codeFeldSpiegel.assign(codeFeld.begin() + hinterNr + 1, codeFeld.begin() + e + 1);
    for (int k = 0; k < laenge; ++k) codeFeld[hinterNr + 1 + k] = codeBlock[k];
    for (int k = 0; k < static_cast<int>(codeFeldSpiegel.size()); ++k)
        codeFeld[hinterNr + 1 + laenge + k] = codeFeldSpiegel[k];
    neueZeilenNr += laenge;
    listeGeaendert();
    return true;
}

bool ladeText(const std::string& text) {
    // The text is read into a copy; only a text that reads replaces the list.
    string2Codefeld(text);
    if (!lok) return false;
    attrListe.clear();
    alleListenLeeren();
    listeGeaendert();
    return true;
}

void programmNeuStart() {
    laufRueckstaendeLeeren();
    initCodes();
    listeGeaendert();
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
            listeGeaendert();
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
