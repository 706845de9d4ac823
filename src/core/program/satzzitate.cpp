// A sentence quotes a typed text by its beginning (zitat()), whichever operation wrote it: the run of a
// line cuts what its message repeats of the line's long texts. A message can be long (the members of a
// long sequence, the reasons of a long list of names) and a line can hold a great many long pieces, so
// the message is read once for all of them: a whole text by a search that never goes back in the
// message, a piece of a list or a word of a formula by looking up the words the message has in a set
// keyed by the process's secret hash, which no text can be made to flood.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/geheimhash.h"
#include "model/grenzen.h"
#include "model/utf8.h"
#include "program/ausfuehrung.h"
#include "store/state.h"

namespace zw::ausfuehrung {

namespace {

// A character of a name or a number: a word of a sentence ends where none follows.
bool wortZeichen(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '_' || c == '*' ||
           c == '#' || c == '.' || u >= 0x80;
}

// What parts the pieces of a list in a text; a message also parts them by its line breaks.
bool stueckTrenner(char c) { return c == ',' || c == ';' || c == ' '; }
bool satzTrenner(char c) { return stueckTrenner(c) || static_cast<unsigned char>(c) < 0x20; }

// Whether a text has more characters than a quote shows.
bool langerText(std::string_view t) {
    if (t.size() <= zitatLaenge) return false;
    std::size_t zeichen = 0;
    for (const char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++zeichen > zitatLaenge) return true;
    return false;
}

// The texts of a line that a sentence may quote and that are longer than a quote: each text whole, and
// each piece of a list and each word of a formula. The name of an object the store holds stays whole,
// so that a confirmation names what it made.
struct LangeTeile {
    std::vector<std::string_view> ganze;
    GeheimeTextMenge<std::string_view> stuecke;
    // The long pieces and words looked up, each charged arbeitJeZitiertemStueck.
    std::size_t geprueft = 0;
};

LangeTeile langeTeile(const std::array<std::string, 4>& texte) {
    LangeTeile teile;
    // A text longer than a name can be names no object: only a shorter one is sought among the names.
    auto gilt = [&](std::string_view t) {
        if (!langerText(t)) return false;
        ++teile.geprueft;
        return t.size() > maxNamensLaenge || verbrauchteNamen.count(std::string(t)) == 0;
    };
    for (const std::string& text : texte) {
        if (text.size() <= zitatLaenge) continue;
        const std::string_view t = text;
        if (gilt(t)) teile.ganze.push_back(t);
        std::size_t stueck = 0, wort = 0;
        for (std::size_t i = 0; i <= t.size(); ++i) {
            const bool ende = i == t.size();
            // A piece that is one word (a long number of a list) is looked up once, as the piece.
            std::size_t stueckAnfang = t.size() + 1;
            if (ende || stueckTrenner(t[i])) {
                if (gilt(t.substr(stueck, i - stueck))) teile.stuecke.insert(t.substr(stueck, i - stueck));
                stueckAnfang = stueck;
                stueck = i + 1;
            }
            if (ende || !wortZeichen(t[i])) {
                if (wort != stueckAnfang && gilt(t.substr(wort, i - wort))) teile.stuecke.insert(t.substr(wort, i - wort));
                wort = i + 1;
            }
        }
    }
    std::sort(teile.ganze.begin(), teile.ganze.end(),
              [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    teile.ganze.erase(std::unique(teile.ganze.begin(), teile.ganze.end()), teile.ganze.end());
    return teile;
}

// Whether t, found in s at pos, stands there as a word of its own: no character of a word joins it on
// either side, apart from a full stop that ends the sentence (no digit follows it).
bool alleinStehend(std::string_view s, std::size_t pos, std::string_view t) {
    const std::size_t nach = pos + t.size();
    const bool vorn = pos == 0 || !wortZeichen(t.front()) || !wortZeichen(s[pos - 1]);
    const bool punkt = nach < s.size() && s[nach] == '.' && (nach + 1 == s.size() || s[nach + 1] < '0' || s[nach + 1] > '9');
    const bool hinten = nach == s.size() || !wortZeichen(t.back()) || !wortZeichen(s[nach]) || punkt;
    return vorn && hinten;
}

// Every place where the whole text t stands in satz as a word of its own, cut to kurz: one walk over
// satz that finds every place of t (Knuth, Morris and Pratt), so that however often a message repeats
// t, or begins it, no character of the message is compared more than twice.
// Returns how many places it cut.
std::size_t ganzenTextKuerzen(std::string& satz, std::string_view t, const std::string& kurz) {
    const std::string_view s = satz;
    const std::size_t m = t.size(), n = s.size();
    if (m == 0 || m > n) return 0;
    std::size_t geschnitten = 0;
    // rand[i]: the length of the longest proper beginning of t[0, i] that also ends it.
    std::vector<std::size_t> rand(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && t[i] != t[k]) k = rand[k - 1];
        if (t[i] == t[k]) ++k;
        rand[i] = k;
    }
    std::string aus;
    std::size_t kopiert = 0;  // satz is in aus up to here
    for (std::size_t i = 0, k = 0; i < n; ++i) {
        while (k > 0 && s[i] != t[k]) k = rand[k - 1];
        if (s[i] == t[k]) ++k;
        if (k < m) continue;
        const std::size_t pos = i + 1 - m;
        k = rand[m - 1];
        if (pos < kopiert || !alleinStehend(s, pos, t)) continue;
        aus.append(s.substr(kopiert, pos - kopiert));
        aus += kurz;
        kopiert = pos + m;
        ++geschnitten;
    }
    if (kopiert == 0) return 0;
    aus.append(s.substr(kopiert));
    satz.swap(aus);
    return geschnitten;
}

// Every piece or word of stuecke that satz repeats as a word of its own, cut to its beginning. A piece
// has no separator of a list, so it stands within one run of satz between separators: the run itself, the
// run before a closing full stop, or the run within the brackets, quotes and marks at its ends. A word is
// one of the run's words, or such a word before a closing full stop. The longer of two that both fit is
// cut.
// Returns how many long runs and words of satz it looked up, and how many of them it cut.
std::size_t stueckeKuerzen(std::string& satz, const GeheimeTextMenge<std::string_view>& stuecke) {
    const std::string_view s = satz;
    std::size_t gesucht = 0;
    auto treffer = [&](std::size_t a, std::size_t e) {
        if (e <= a + zitatLaenge) return false;
        ++gesucht;
        return stuecke.count(s.substr(a, e - a)) != 0;
    };
    std::string aus;
    aus.reserve(s.size());
    bool geaendert = false;
    auto kuerzen = [&](std::size_t a, std::size_t e) {
        aus += zitat(std::string(s.substr(a, e - a)));
        geaendert = true;
        ++gesucht;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (satzTrenner(s[i])) {
            aus += s[i++];
            continue;
        }
        std::size_t ende = i;
        while (ende < s.size() && !satzTrenner(s[ende])) ++ende;
        // The run [i, ende) and what stands alone in it, longest first.
        std::size_t ohnePunkt = ende;
        while (ohnePunkt > i && s[ohnePunkt - 1] == '.') --ohnePunkt;
        std::size_t innenAnfang = i, innenEnde = ende;
        while (innenAnfang < ende && !wortZeichen(s[innenAnfang])) ++innenAnfang;
        while (innenEnde > innenAnfang && (!wortZeichen(s[innenEnde - 1]) || s[innenEnde - 1] == '.')) --innenEnde;
        const std::array<std::pair<std::size_t, std::size_t>, 3> plaetze = {
            {{i, ende}, {i, ohnePunkt}, {innenAnfang, innenEnde}}};
        const auto platz = std::find_if(plaetze.begin(), plaetze.end(), [&](const auto& p) {
            return treffer(p.first, p.second);
        });
        if (platz != plaetze.end()) {
            aus.append(s.substr(i, platz->first - i));
            kuerzen(platz->first, platz->second);
            aus.append(s.substr(platz->second, ende - platz->second));
            i = ende;
            continue;
        }
        while (i < ende) {
            if (!wortZeichen(s[i])) {
                aus += s[i++];
                continue;
            }
            std::size_t wortEnde = i;
            while (wortEnde < ende && wortZeichen(s[wortEnde])) ++wortEnde;
            std::size_t wortOhnePunkt = wortEnde;
            while (wortOhnePunkt > i && s[wortOhnePunkt - 1] == '.') --wortOhnePunkt;
            if (treffer(i, wortEnde)) {
                kuerzen(i, wortEnde);
            } else if (wortOhnePunkt < wortEnde && treffer(i, wortOhnePunkt)) {
                kuerzen(i, wortOhnePunkt);
                aus.append(s.substr(wortOhnePunkt, wortEnde - wortOhnePunkt));
            } else {
                aus.append(s.substr(i, wortEnde - i));
            }
            i = wortEnde;
        }
    }
    if (geaendert) satz.swap(aus);
    return gesucht;
}

}  // namespace

void langeTexteKuerzen(std::string& satz, const std::array<std::string, 4>& texte) {
    // A line that says nothing has nothing to cut, and one without a text longer than a quote neither.
    if (satz.empty() ||
        std::none_of(texte.begin(), texte.end(), [](const std::string& t) { return t.size() > zitatLaenge; }))
        return;
    // The quoting is work of the line beyond reading its texts: each long piece looked up and cut, and
    // the message read once for each whole text and once for the pieces. A line whose budget it spends is
    // refused, and its message replaced: nothing is cut then.
    const LangeTeile teile = langeTeile(texte);
    // Each long piece is looked up among the names, and each that may be cut is taken into the set.
    arbeite(static_cast<long long>(teile.geprueft + teile.stuecke.size()) * arbeitJeZitiertemStueck +
            static_cast<long long>((teile.ganze.size() + 1) * satz.size()) / zeichenJeEinheit);
    if (arbeitAufgebraucht()) return;
    // Each place cut is charged besides, as a piece: its quote is written.
    for (const std::string_view t : teile.ganze)
        arbeite(static_cast<long long>(ganzenTextKuerzen(satz, t, zitat(std::string(t)))) * arbeitJeZitiertemStueck);
    if (!teile.stuecke.empty())
        arbeite(static_cast<long long>(stueckeKuerzen(satz, teile.stuecke)) * arbeitJeZitiertemStueck);
}

}  // namespace zw::ausfuehrung
