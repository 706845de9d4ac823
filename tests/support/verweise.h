#pragma once

#include <string>
#include <vector>

#include "zirkelwerk.h"

// Whether the store is whole: every name an object refers to names an object of the right kind, and
// every object is registered under its kind. Shared by the tests and the fuzz harnesses, which look at
// it after every line.
namespace zw::test {

// One text per broken reference ("Strecke s: Punkt A fehlt"); empty when the store is whole. Mappings
// mix names with numbers and formula texts in their fields and are left out.
inline std::vector<std::string> fehlendeVerweise() {
    std::vector<std::string> fehler;
    auto punkt = [&](const std::string& wer, const std::string& n) {
        if (!istPunkt(n) || punktListe.count(n) == 0) fehler.push_back(wer + ": Punkt " + n + " fehlt");
    };
    for (const auto& [n, s] : streckenListe) {
        punkt("Strecke " + n, s.von);
        punkt("Strecke " + n, s.bis);
    }
    for (const auto& [n, s] : strahlListe) {
        punkt("Strahl " + n, s.von);
        punkt("Strahl " + n, s.durch);
    }
    for (const auto& [n, k] : kreisListe) punkt("Kreis " + n, k.zentrum);
    for (const auto& [n, d] : dreieckListe)
        for (const std::string* e : {&d.eck1, &d.eck2, &d.eck3}) punkt("Dreieck " + n, *e);
    for (const auto& [n, p] : polygonListe)
        for (const std::string& e : p.ecken) punkt("Polygon " + n, e);
    for (const auto& [n, k] : klumpenListe)
        for (const std::string& z : k.zelle) {
            const auto art = artVon(z);
            if (!art || !recordVorhanden(*art, z)) fehler.push_back("Klumpen " + n + ": " + z + " fehlt");
        }
    // Every record stands under its name in index with its own kind.
    fuerJedeArt([&](const auto& zeile) {
        for (const auto& [n, r] : storeState.*zeile.liste)
            if (artVon(n) != zeile.art) fehler.push_back(std::string(zeile.wort) + " " + n + " fehlt im Index");
    });
    return fehler;
}

// The broken references as one text, for a failure message.
inline std::string fehlendeVerweiseText() {
    std::string text;
    for (const std::string& f : fehlendeVerweise()) text += (text.empty() ? "" : "; ") + f;
    return text;
}

}  // namespace zw::test
