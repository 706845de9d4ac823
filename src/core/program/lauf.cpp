#include "program/lauf.h"

#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/formel.h"
#include "generators/spur.h"
#include "program/ausfuehrung.h"
#include "program/interpreter.h"
#include "program/laufstate.h"
#include "program/listenaenderung.h"
#include "program/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// What a run leaves, emptied for a start (which holds the gate) or a new start.
void rueckstaendeLeeren() {
    alleTexteLoeschen();
    indizierteNamen.clear();
    message.clear();
    spurpunktVektoren.clear();
    warteAufStart = false;
    alleListenLeeren();
}

}  // namespace

bool programmStarten(const Laufparameter& parameter) {
    const Laufgatter lauf;
    if (!lauf.offen()) return false;
    // Both checks come first: a refused run leaves the texts, unlocked names, traces and temporary
    // names of the last run as they were. A loaded list waits for its first run no longer: that run was
    // asked for, and a list its checks refuse is mended by lines that the wait would refuse.
    auto [strukturGut, strukturText] = strukturKontrolle(lauf);
    auto [spurGut, spurText] = spurEinrichtungKontrolle(lauf);
    if (!strukturGut || !spurGut) {
        warteAufStart = false;
        lok = false;
        // A closing line that closes no block fails the structure check without a text of its own.
        if (!strukturGut && strukturText.empty()) strukturText = "Fehler bei einer Kontrollstruktur.";
        // The two texts joined by a comma; one left empty by its check needs none.
        message = strukturText.empty() || spurText.empty() ? strukturText + spurText : strukturText + "," + spurText;
        return false;
    }
    rueckstaendeLeeren();
    prms.resize(4, 1);
    for (std::size_t i = 0; i < 4; ++i)
        if (parameter[i]) prms[i] = *parameter[i];
    laufparameterEintragen();
    rueckschrittVergessen();
    lok = true;
    aktuelleZeileSetzen(lauf, 0);
    haltzeileSetzen(lauf, 0);
    progAusfuehrung(lauf);
    return true;
}

bool programmFortsetzen() {
    const Laufgatter lauf;
    if (!lauf.offen() || haltzeile < 1) return false;
    lok = true;
    aktuelleZeileSetzen(lauf, haltzeile);
    haltzeileSetzen(lauf, 0);
    progAusfuehrung(lauf);
    return true;
}

void spurenLoeschen() {
    spurpunktVektoren.clear();
    for (const auto& n : spurpunktNamen) {
        // A trace point deleted since (with the cluster that held it) leaves its name behind; such a
        // name is skipped, and gets no comment that a later object of that name would inherit.
        auto p = punktListe.find(n);
        if (p == punktListe.end()) continue;
        kommentare.ablegen(n, n + " ist ein Spurpunkt.");
        // Only the mode changes: the point keeps its display attributes.
        punktListe.setzeModus(p, darstellung::verborgen);
    }
}

void laufRueckstaendeLeeren() {
    // Refused inside a run (lok false, message why, nothing emptied): the run would end with its drawing
    // marked as the list's run over an emptied store.
    if (imLaufVerweigert(objekteImLauf)) return;
    rueckstaendeLeeren();
}

void laufparameterEintragen() {
    prms.resize(4, 1);
    // The value fields hold numbers typed as text: each parameter is the formula of that text, the
    // same kind as a number typed into any other formula field.
    for (int i = 0; i < 4; ++i) laufparameterEinformeln(i, prms[static_cast<std::size_t>(i)], berechnung::komplex);
}

void laufparameterEinformeln(int i, double v, berechnung art) {
    if (i < 0 || i >= 4) return;
    Formel f(laufparameterNamen[i]);
    f.art = art;
    f.x = auswertbarerText(v);
    f.zahlwert = v;
    einformeln(f);
}

}  // namespace zw
