// Program lines of every command code, executed one by one on a small figure that has points near the
// origin and points far out, up to the largest numbers. Each line of the input is one program line:
//   kname|text1|text2|text3#r1#r2#r3      or      44:name|text1|text2|text3#r1#r2#r3
// the byte k, or the number before ':', picks the code among the known ones (control codes included;
// executed directly they do nothing), then the name and up to three operand texts, and after '#' up to
// three numbers. An input whose first line is "Kette" gets, beside the figure, the chain KT of clusters
// nested 20000 deep around the figure's cluster K, deeper than a walk that recursed once per level could
// go on the small stack the fuzz script gives it; such an input runs its first five lines. After every
// line no stored object may carry a number that is not finite, and the message shows no "inf" or "nan";
// after the last line every object is described and every kind listed.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "gemeinsam.h"
#include "zirkelwerk.h"

using namespace zw;
using zw::fuzz::teile;

namespace {

// The figure every input starts with: points near the origin, at 1e16, at 1e300 and at ±1.7e308, with
// lines, segments, a ray, circles, a triangle, a polygon, a cluster, numbers and a sequence on them.
void figur() {
    const struct {
        const char* name;
        double x, y;
    } punkte[] = {{"A", 0, 0},        {"B", 1, 0},          {"C", 0, 1},         {"D", 1e16, 1e16},
                  {"E", 1.1e16, 1e16}, {"F", 1e300, 0},      {"G", 1e300, 1e300}, {"H", -1.7e308, -1.7e308},
                  {"I", 1.7e308, 1.7e308}, {"J", 1.7e308, -1.7e308}};
    for (const auto& p : punkte) einpunkten(Punkt(p.name, p.x, p.y));
    genGeradeDurch2Punkte("g", "A", "B");
    genGeradeDurch2Punkte("h", "H", "I");
    eingeraden(Gerade("l", 1e300, 1, 0));
    genStrecke("s", "A", "C");
    genStrecke("t", "H", "I");
    genStrahl("r", "D", "E");
    genKreis("k", "A", 1);
    genKreis("m", "F", 1e300);
    eindrecken(Dreieck("d", "A", "B", "C"));
    eindrecken(Dreieck("e", "H", "J", "I"));
    genPolygon("p", "A,B,G,A");
    genKlumpen("K", "A,D,F,I,g");
    genZahl("z", "2");
    genZahl("u", "1000000");
    genFolge("f", "1,2,3");
    genFolge("v", "1,100000,10000000000");
    lok = true;
    message.clear();
}

// KT1 = {K}, KT2 = {KT1}, ..., KT = {KT19999}.
void kette() {
    constexpr int tiefe = 20000;
    std::string innen = "K";
    for (int i = 1; i < tiefe; ++i) {
        std::string name = "KT" + std::to_string(i);
        einklumpen(Klumpen(name, {innen}));
        innen = std::move(name);
    }
    einklumpen(Klumpen("KT", {innen}));
    lok = true;
    message.clear();
}

// Describes the objects after the lines: all of them in a small store, in a large one (the chain) a
// share spread over the names, so that an input stays within its time; and the listing of every kind,
// which describes each object once more.
void allesBeschreiben(const std::string& eingabe) {
    const std::size_t n = zw::index.size();
    const std::size_t schritt = n <= 500 ? 1 : n / 500;
    std::size_t i = 0;
    for (const auto& [name, art] : zw::index) {
        if (i++ % schritt != 0 && name != "KT") continue;
        const std::string text = zeige(name);
        fuzz::keineUnendlichenTexte(text, eingabe, "in der Beschreibung von " + name);
    }
    fuerJedeArt([&](const auto& zeile) {
        fuzz::keineUnendlichenTexte(alleBeschreiben(zeile.art), eingabe, "in der Liste der Art");
    });
}

void zeile(const std::string& text, const std::vector<Befehl>& codes, const std::string& eingabe) {
    if (text.empty()) return;
    Befehl code = codes[static_cast<unsigned char>(text[0]) % codes.size()];
    std::size_t rest = 1;
    if (const auto p = text.find(':'); std::isdigit(static_cast<unsigned char>(text[0])) && p != std::string::npos &&
                                       p <= 3 && text.find_first_not_of("0123456789") == p) {
        const int n = std::stoi(text.substr(0, p));
        const std::optional<Befehl> b = befehlAus(n);
        code = b && std::find(codes.begin(), codes.end(), *b) != codes.end() ? *b : codes[n % codes.size()];
        rest = p + 1;
    }
    const auto teile1 = teile(text.substr(rest), '#', 4);
    const auto t = teile(teile1[0], '|', 4);
    std::array<std::string, 4> ziel{};
    for (std::size_t i = 0; i < t.size(); ++i) ziel[i] = t[i];
    std::array<double, 3> nummer{0, 0, 0};
    for (std::size_t i = 1; i < teile1.size(); ++i) leseZahl(teile1[i], nummer[i - 1]);
    const CodeZeile z(code, ziel, nummer);
    const std::string wann = "nach der Zeile " + cz2String(z);
    try {
        z.codeAusfuehrung();
    } catch (...) {
        ZW_PRUEFE(false, "Ausnahme verlässt die Zeile " + cz2String(z));
    }
    fuzz::storeGanz(wann);
    fuzz::alleZahlenEndlich(wann);
    fuzz::keineUnendlichenTexte(message, eingabe, wann);
    // The sentence of the line is built from its texts and numbers.
    fuzz::keineUnendlichenTexte(z.code2Text(), eingabe, wann);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const std::vector<Befehl> codes = bekannteCodes();
    const std::string text = fuzz::alsText(daten, groesse);
    fuzz::neuerZustand();
    figur();
    std::string zeilen = text;
    // A line on the chain walks all of its levels, which under the sanitizers takes about a second: an
    // input with the chain runs fewer lines, so that it stays within the fuzzer's time for one input.
    std::size_t hoechstens = 16;
    if (text == "Kette" || text.rfind("Kette\n", 0) == 0) {
        kette();
        zeilen.erase(0, std::min<std::size_t>(zeilen.size(), 6));
        hoechstens = 5;
    }
    fuzz::alleZahlenEndlich("nach dem Aufbau");
    std::size_t schritte = 0;
    for (const auto& z : teile(zeilen, '\n', hoechstens)) {
        zeile(z, codes, text);
        if (++schritte >= hoechstens) break;
    }
    allesBeschreiben(text);
    return 0;
}
