// The gate of a run and the run's cursor. Both live here with internal linkage: a file outside the core
// that names them by hand finds no symbol, so neither the gate nor the cursor is taken but through the
// functions below, which refuse what a run would not survive.
#include <string>

#include "model/state.h"
#include "program/lauf.h"
#include "program/laufstate.h"
#include "program/state.h"

namespace zw {

namespace {

const Laufgatter* gehalten = nullptr;
int laufzeile = 0;

bool inDerListe(int nr) { return nr >= 0 && nr <= programmZeilen - 1; }

}  // namespace

Laufgatter::Laufgatter() {
    if (gehalten == nullptr) gehalten = this;
}

Laufgatter::~Laufgatter() {
    if (offen()) gehalten = nullptr;
}

bool Laufgatter::offen() const { return gehalten == this; }

bool Laufgatter::laeuft() { return gehalten != nullptr; }

const int& aktuelleZeile() { return laufzeile; }

bool aktuelleZeileSetzen(const Laufgatter& lauf, int nr) {
    if (!lauf.offen() || !inDerListe(nr)) return false;
    laufzeile = nr;
    return true;
}

bool aktuelleZeileSetzen(int nr) {
    if (Laufgatter::laeuft() || !inDerListe(nr)) return false;
    laufzeile = nr;
    return true;
}

bool imLaufVerweigert(const char* satz) {
    if (!Laufgatter::laeuft()) return false;
    lok = false;
    message = satz;
    return true;
}

}  // namespace zw
