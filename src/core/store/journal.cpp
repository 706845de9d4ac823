#include "store/journal.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "model/grenzen.h"
#include "model/state.h"

namespace zw {

void zeileBeginnen() {
    if (zeilenjournal.aktiv) {
        // A line inside the running one: the outer line's records stay, the inner one's follow them.
        Zeilenjournal::Aeussere a;
        a.geaendert = zeilenjournal.geaendert.size();
        a.abschnitte.reserve(a.geaendert);
        for (Rueckbuchbar* teil : zeilenjournal.geaendert) a.abschnitte.emplace_back(teil, teil->abschnittBeginnen());
        a.ersatznummer = zeilenjournal.ersatznummer;
        a.protokollLaenge = zeilenjournal.protokollLaenge;
        a.grund = std::move(zeilenjournal.grund);
        a.bestaetigung = std::move(zeilenjournal.bestaetigung);
        a.journalBytes = speicherstand.journal;
        a.ruecknahmeViertel = grenzenState.ruecknahmeViertel;
        zeilenjournal.aeussere.push_back(std::move(a));
        zeilenjournal.ersatznummer = ersatznummer;
        zeilenjournal.protokollLaenge = protokoll.size();
        zeilenjournal.grund.clear();
        zeilenjournal.bestaetigung.clear();
        return;
    }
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

namespace {

// The line around the inner one that ends goes on with what it had kept of itself.
void aeussereFortsetzen() {
    Zeilenjournal::Aeussere& a = zeilenjournal.aeussere.back();
    zeilenjournal.ersatznummer = a.ersatznummer;
    zeilenjournal.protokollLaenge = a.protokollLaenge;
    zeilenjournal.grund = std::move(a.grund);
    zeilenjournal.bestaetigung = std::move(a.bestaetigung);
    zeilenjournal.aeussere.pop_back();
}

}  // namespace

void zeileFestschreiben() {
    if (!zeilenjournal.aeussere.empty()) {
        // The inner line's records stay for the line around it, which may still be taken back whole; so
        // does the work of taking them back.
        for (auto [teil, vorher] : zeilenjournal.aeussere.back().abschnitte) teil->abschnittBeenden(vorher, false);
        aeussereFortsetzen();
        return;
    }
    zeilenjournal.aktiv = false;
    for (Rueckbuchbar* teil : zeilenjournal.geaendert) teil->festschreiben();
    zeilenjournal.geaendert.clear();
    speicherstand.journal = 0;
    grenzenState.ruecknahmeViertel = 0;
}

void zeileZuruecknehmen() {
    if (!zeilenjournal.aeussere.empty()) {
        Zeilenjournal::Aeussere& a = zeilenjournal.aeussere.back();
        // Only the inner line's taking back is work done now; the outer line's stays reserved.
        grenzenState.ruecknahmeViertel = std::max(0LL, grenzenState.ruecknahmeViertel - a.ruecknahmeViertel);
        arbeite(ruecknahmeArbeit());
        grenzenState.ruecknahmeViertel = a.ruecknahmeViertel;
        // Parts only the inner line changed are taken back whole; the others down to its first record.
        auto& geaendert = zeilenjournal.geaendert;
        for (std::size_t i = geaendert.size(); i-- > a.geaendert;) geaendert[i]->zuruecknehmen();
        geaendert.resize(a.geaendert);
        for (auto [teil, vorher] : a.abschnitte) teil->abschnittBeenden(vorher, true);
        speicherstand.journal = a.journalBytes;
        ersatznummer = zeilenjournal.ersatznummer;
        protokoll.kuerzen(zeilenjournal.protokollLaenge);
        aeussereFortsetzen();
        return;
    }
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
