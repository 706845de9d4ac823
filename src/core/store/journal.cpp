#include "store/journal.h"

#include "model/state.h"

namespace zw {

void zeileBeginnen() {
    zeilenjournal.geaendert.clear();
    // Room for every part of the store, so that recording a change never asks for memory.
    zeilenjournal.geaendert.reserve(64);
    zeilenjournal.ersatznummer = ersatznummer;
    zeilenjournal.protokollLaenge = protokoll.size();
    speicherstand.journal = 0;
    zeilenjournal.aktiv = true;
}

void zeileFestschreiben() {
    zeilenjournal.aktiv = false;
    for (Rueckbuchbar* teil : zeilenjournal.geaendert) teil->festschreiben();
    zeilenjournal.geaendert.clear();
    speicherstand.journal = 0;
}

void zeileZuruecknehmen() {
    zeilenjournal.aktiv = false;
    for (Rueckbuchbar* teil : zeilenjournal.geaendert) teil->zuruecknehmen();
    zeilenjournal.geaendert.clear();
    speicherstand.journal = 0;
    ersatznummer = zeilenjournal.ersatznummer;
    // The log only grows.
    if (protokoll.size() > zeilenjournal.protokollLaenge) protokoll.resize(zeilenjournal.protokollLaenge);
}

}  // namespace zw
