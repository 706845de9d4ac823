#pragma once

#include <string>
#include <vector>

#include "zirkelwerk.h"

// Whether the store is whole: every name an object refers to names an object of the right kind, and
// every object is registered under its kind. Shared by the tests and the fuzz harnesses, which look at
// it after every line.
namespace zw::test {

namespace verweise {

using Fehler = std::vector<std::string>;

inline void punkt(Fehler& fehler, const std::string& wer, const std::string& n) {
    if (!istPunkt(n) || punktListe.count(n) == 0) fehler.push_back(wer + ": Punkt " + n + " fehlt");
}

// The names a record of each kind refers to, one overload per record type and no fallback: a kind
// without one does not compile, so no kind escapes the check.
inline void pruefe(Fehler&, const std::string&, const Punkt&) {}
inline void pruefe(Fehler&, const std::string&, const Gerade&) {}
inline void pruefe(Fehler& fehler, const std::string& n, const Strecke& s) {
    punkt(fehler, "Strecke " + n, s.von);
    punkt(fehler, "Strecke " + n, s.bis);
}
inline void pruefe(Fehler& fehler, const std::string& n, const Strahl& s) {
    punkt(fehler, "Strahl " + n, s.von);
    punkt(fehler, "Strahl " + n, s.durch);
}
inline void pruefe(Fehler& fehler, const std::string& n, const Kreis& k) { punkt(fehler, "Kreis " + n, k.zentrum); }
inline void pruefe(Fehler& fehler, const std::string& n, const Dreieck& d) {
    for (const std::string* e : {&d.eck1, &d.eck2, &d.eck3}) punkt(fehler, "Dreieck " + n, *e);
}
inline void pruefe(Fehler& fehler, const std::string& n, const Polygon& p) {
    for (const std::string& e : p.ecken) punkt(fehler, "Polygon " + n, e);
}
inline void pruefe(Fehler& fehler, const std::string& n, const Klumpen& k) {
    for (const std::string& z : k.zelle) {
        const auto art = artVon(z);
        if (!art || !recordVorhanden(*art, z)) fehler.push_back("Klumpen " + n + ": " + z + " fehlt");
    }
}
// Mappings mix names with numbers and formula texts in their fields and are left out; numbers and
// sequences name no objects.
inline void pruefe(Fehler&, const std::string&, const Abbildung&) {}
inline void pruefe(Fehler&, const std::string&, const Formel&) {}
inline void pruefe(Fehler&, const std::string&, const Zahlfolge&) {}

}  // namespace verweise

// One text per broken reference ("Strecke s: Punkt A fehlt"); empty when the store is whole.
inline std::vector<std::string> fehlendeVerweise() {
    std::vector<std::string> fehler;
    fuerJedeArt([&](const auto& zeile) {
        for (const auto& [n, r] : storeState.*zeile.liste) verweise::pruefe(fehler, n, r);
    });
    // Every record stands under its name in index with its own kind.
    fuerJedeArt([&](const auto& zeile) {
        for (const auto& [n, r] : storeState.*zeile.liste)
            if (artVon(n) != zeile.art) fehler.push_back(std::string(zeile.wort) + " " + n + " fehlt im Index");
    });
    // Every name in index is in use: a new object's name that is not in use names no object.
    for (const auto& [n, art] : zw::index)
        if (verbrauchteNamen.count(n) == 0) fehler.push_back(n + " steht im Index, ist aber nicht vergeben");
    return fehler;
}

// The broken references as one text, for a failure message.
inline std::string fehlendeVerweiseText() {
    std::string text;
    for (const std::string& f : fehlendeVerweise()) text += (text.empty() ? "" : "; ") + f;
    return text;
}

}  // namespace zw::test
