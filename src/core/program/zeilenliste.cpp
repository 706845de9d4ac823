// The list as a whole: its first end line and the line a new command goes to, and the cursor onto the
// end.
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

// The last line of the list is always an end line: when every line before it holds a command, the list
// is full, and storing at the last line would leave the program without an end line. That is
// reported, not done.
void aktualisiereZeilennummer() {
    const int letzte = programmZeilen - 1;
    int i = letzteZeilenNummer();
    if (i >= letzte) {
        i = letzte;
        lok = false;
        message = "Die Konstruktionsliste ist voll: es kann keine weitere Anweisung eingetragen werden.";
    }
    neueZeilenNr = i;
}

void sprungZumEnde() {
    if (aktuelleZeilenNr < 0) aktuelleZeilenNr = 0;
    while (aktuelleZeilenNr < programmZeilen - 1 && !codeFeld[aktuelleZeilenNr].ist(Befehl::endzeile))
        aktuelleZeilenNr += 1;
}

}  // namespace zw
