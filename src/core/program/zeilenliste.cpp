// The list as a whole: its first end line, and the run's cursor onto the end.
#include "program/zeilen.h"

#include <algorithm>
#include <string>

#include "model/model.h"
#include "program/lauf.h"
#include "program/laufstate.h"
#include "program/state.h"

namespace zw {

int letzteZeilenNummer() {
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].ist(Befehl::endzeile)) return i;
    return programmZeilen - 1;
}

void sprungZumEnde() {
    // Refused inside a run (lok false, message why): the cursor is the run's own while it goes on.
    if (imLaufVerweigert(zeileImLauf)) return;
    // Line 0 is the header, never the end line.
    int nr = std::max(aktuelleZeilenNr, 1);
    while (nr < programmZeilen - 1 && !codeFeld[nr].ist(Befehl::endzeile)) nr += 1;
    aktuelleZeileSetzen(nr);
}

}  // namespace zw
