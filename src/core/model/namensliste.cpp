#include "model/namensliste.h"

#include "model/state.h"
#include "model/utf8.h"

namespace zw {

namespace {

bool istTrennzeichen(const std::string& c) { return trennzeichen.count(c) != 0; }

}  // namespace

std::vector<std::string> gehackterString2Stringfeld(const std::string& s) {
    std::vector<std::string> teile;
    std::string stueck;
    for (const auto& c : zeichenListe(s)) {
        if (istTrennzeichen(c)) {
            if (!stueck.empty()) teile.push_back(stueck);
            stueck.clear();
        } else {
            stueck += c;
        }
    }
    teile.push_back(stueck);
    lok = !teile.empty();
    return teile;
}

}  // namespace zw
