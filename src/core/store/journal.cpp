#include "store/journal.h"

#include <string>
#include <string_view>
#include <utility>

#include "model/grenzen.h"
#include "model/state.h"

namespace zw {

void zeileBeginnen() {
    zeilenjournal.geaendert.clear();
    // Room for every part of the store, so that recording a change never asks for memory.
    zeilenjournal.geaendert.reserve(64);
    zeilenjournal.ersatznummer = ersatznummer;
    zeilenjournal.protokollLaenge = protokoll.size();
    speicherstand.journal = 0;
    grenzenState.ruecknahmeViertel = 0;
    zeilenjournal.grund.clear();
    zeilenjournal.bestaetigung.clear();
    zeilenjournal.aktiv = true;
}

void zeileFestschreiben() {
    zeilenjournal.aktiv = false;
    for (Rueckbuchbar* teil : zeilenjournal.geaendert) teil->festschreiben();
    zeilenjournal.geaendert.clear();
    speicherstand.journal = 0;
    grenzenState.ruecknahmeViertel = 0;
}

void zeileZuruecknehmen() {
    zeilenjournal.aktiv = false;
    // The taking back was reserved while the line ran; now it is work done.
    arbeite(ruecknahmeArbeit());
    grenzenState.ruecknahmeViertel = 0;
    for (Rueckbuchbar* teil : zeilenjournal.geaendert) teil->zuruecknehmen();
    zeilenjournal.geaendert.clear();
    speicherstand.journal = 0;
    ersatznummer = zeilenjournal.ersatznummer;
    // The log only grows.
    protokoll.kuerzen(zeilenjournal.protokollLaenge);
}

namespace {

// text without the confirmation it begins with, when something follows it.
std::string_view ohneBestaetigung(std::string_view text) {
    const std::string& b = zeilenjournal.bestaetigung;
    if (!b.empty() && text.size() > b.size() && text.substr(0, b.size()) == b) text.remove_prefix(b.size());
    return text;
}

}  // namespace

void grundFesthalten() {
    if (!zeilenjournal.aktiv) return;
    const std::string_view text = ohneBestaetigung(message);
    // The confirmation alone says nothing of the refusal: the next change looks again.
    if (text != zeilenjournal.bestaetigung) zeilenjournal.grund = text;
}

void zeilenGrundEinsetzen() {
    if (!zeilenjournal.grund.empty()) {
        message = std::move(zeilenjournal.grund);
        zeilenjournal.grund = std::string();
        return;
    }
    message.erase(0, message.size() - ohneBestaetigung(message).size());
}

}  // namespace zw
