// The list as a whole: its first end line, and the run's cursor onto the end.
#include "program/zeilen.h"

#include <string>

#include "model/model.h"
#include "program/state.h"

namespace zw {

int letzteZeilenNummer() {
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].ist(Befehl::endzeile)) return i;
    return programmZeilen - 1;
}

void sprungZumEnde() {
    if (aktuelleZeilenNr < 0) aktuelleZeilenNr = 0;
    while (aktuelleZeilenNr < programmZeilen - 1 && !codeFeld[aktuelleZeilenNr].ist(Befehl::endzeile))
        aktuelleZeilenNr += 1;
}

}  // namespace zw
