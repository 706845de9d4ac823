#include "describe/listen.h"

#include <type_traits>

#include "describe/zeige.h"
#include "model/eigenesbudget.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

std::vector<std::string> punktnamenliste() {
    std::vector<std::string> namen;
    namen.reserve(punktListe.size());
    for (const auto& [name, punkt] : punktListe) namen.push_back(name);
    return namen;
}

// A dictionary runs in the order of std::string, which for UTF-8 is the order of the code points.
std::string alleBeschreiben(grafikArt art) {
    // The whole listing has one budget: once it is spent, a measurement shows that it was not made.
    EigenesBudget budget;
    return mitZeile(art, [](const auto& zeile) {
        const auto& liste = storeState.*zeile.liste;
        std::string text = liste.size() == 1 ? std::string(zeile.einerKopf)
                                             : "\n" + std::to_string(liste.size()) + " " + zeile.mehrzahl + ":\n";
        for (const auto& [name, objekt] : liste) {
            text += objekt.alsString();
            // A measurement's line says what it measures; its value follows in its own sentence.
            if constexpr (std::is_same_v<std::decay_t<decltype(objekt)>, Formel>) {
                const std::string wert = messSatz(objekt);
                if (!wert.empty()) text += " " + wert;
            }
            text += "\n";
        }
        return text;
    });
}

}  // namespace zw
