#include "mappings/klumpen.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/parser.h"
#include "program/state.h"
#include "store/state.h"

namespace zw {

// stand-in until mappings lands
[[gnu::weak]] std::vector<std::string> gehackterString2Stringfeld(const std::string& s) {
    lok = true;
    std::vector<std::string> teile;
    std::string stueck;
    for (char c : s) {
        if (c == ',' || c == ' ' || c == ';') {
            if (!stueck.empty()) teile.push_back(stueck);
            stueck.clear();
        } else {
            stueck += c;
        }
    }
    teile.push_back(stueck);
    return teile;
}

// stand-in until numbers lands: a number, or the name of a stored number
[[gnu::weak]] std::pair<bool, double> parser(const std::string& formel) {
    double v = 0;
    if (leseZahl(formel, v)) return {true, v};
    auto f = formelListe.find(formel);
    if (f != formelListe.end()) return {true, f->second.zahlwert};
    return {false, 0};
}

}  // namespace zw
