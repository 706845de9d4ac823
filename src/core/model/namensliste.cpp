#include "model/namensliste.h"

#include "model/state.h"

namespace zw {

std::vector<std::string> gehackterString2Stringfeld(const std::string& s) {
    // A list of ten thousand names is split in every pass of a loop: the text is walked character by
    // character in place, and each piece is cut out whole, not built up from characters of its own.
    bool trenner[128] = {};
    bool laengere = false;
    for (const std::string& t : trennzeichen) {
        if (t.size() == 1 && static_cast<unsigned char>(t[0]) < 0x80)
            trenner[static_cast<unsigned char>(t[0])] = true;
        else
            laengere = true;
    }
    std::vector<std::string> teile;
    // A piece at most after each separator: the list is taken in one piece of memory.
    std::size_t hoechstens = 1;
    for (const char c : s) hoechstens += static_cast<unsigned char>(c) < 0x80 && trenner[static_cast<unsigned char>(c)];
    teile.reserve(hoechstens);
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool trennt =
            (j == i + 1 && c < 0x80) ? trenner[c] : laengere && trennzeichen.count(s.substr(i, j - i)) != 0;
        if (trennt) {
            if (i > anfang) teile.emplace_back(s, anfang, i - anfang);
            anfang = j;
        }
        i = j;
    }
    teile.emplace_back(s, anfang, s.size() - anfang);
    lok = !teile.empty();
    return teile;
}

}  // namespace zw
