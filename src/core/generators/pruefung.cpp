#include "generators/pruefung.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "generators/figuren.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw::figur {

bool objektzahlErlaubt(double anzahl) {
    // Within the bound of a line, the store must still take them all.
    if (anzahl <= maxObjekteJeZeile) return platzFuer(anzahl, empfohleneNamensLaenge);
    const std::string grenze = ganz(maxObjekteJeZeile);
    if (std::isfinite(anzahl) && anzahl < 1e12)
        ablehnen("Diese Zeile ergäbe " + rund(anzahl, 0) + " Objekte; eine Zeile erzeugt höchstens " + grenze +
                 " Objekte.");
    else
        ablehnen("Diese Zeile ergäbe mehr als " + grenze + " Objekte; eine Zeile erzeugt höchstens " + grenze +
                 " Objekte.");
    return false;
}

std::optional<Genau> zahlWertG(const std::string& text, const std::string& was) {
    auto [ok, v] = wertG(text);
    if (!ok) {
        ablehnen(was + " " + zitat(text) + " lässt sich nicht auswerten.");
        return std::nullopt;
    }
    if (!endlich(v)) {
        ablehnen(was + " " + zitat(text) + " ist keine endliche Zahl.");
        return std::nullopt;
    }
    return v;
}

std::optional<double> zahlWert(const std::string& text, const std::string& was) {
    const auto v = zahlWertG(text, was);
    if (!v) return std::nullopt;
    return grob(*v);
}

std::string ganz(long long n) { return std::to_string(n); }

void punkteImKlumpen(const std::string& kn, std::set<std::string>& besucht, std::vector<std::string>& punkte,
                     std::vector<std::string>& fremde) {
    // The clusters being searched, innermost last, with the cells still to look at: on a stack of the
    // walk's own, since the user decides how deep clusters nest.
    using Zellen = std::set<std::string>::const_iterator;
    std::vector<std::pair<Zellen, Zellen>> offen;
    // Each cell's kind is looked up in the store; the search stops once the line may not go on.
    bool angehalten = false;
    auto oeffnen = [&](const std::string& name) {
        if (!besucht.insert(name).second) return;
        auto k = klumpenListe.find(name);
        if (k == klumpenListe.end()) return;
        if (!weiterArbeiten(klumpenArbeit(1 + 2 * static_cast<long long>(k->second.zelle.size()), k->second))) {
            angehalten = true;
            return;
        }
        offen.emplace_back(k->second.zelle.begin(), k->second.zelle.end());
    };
    oeffnen(kn);
    while (!offen.empty() && !angehalten) {
        auto& [naechste, ende] = offen.back();
        if (naechste == ende) {
            offen.pop_back();
            continue;
        }
        const std::string& z = *naechste++;
        if (istPunkt(z))
            punkte.push_back(z);
        else if (istKlumpen(z))
            oeffnen(z);
        else
            fremde.push_back(z);
    }
}

}  // namespace zw::figur
