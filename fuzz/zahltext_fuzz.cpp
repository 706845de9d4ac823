// The number texts. The input is read as a number text and compared with the C library's reading of
// the same grammar; its first eight bytes are also a Double whose short text must read back bit for bit
// and whose rounded texts must match the C library's "%.*f".
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gemeinsam.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (at least one digit), then optionally e or E, a sign and digits.
bool wohlgeformt(const std::string& t) {
    std::size_t i = 0, ziffern = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    for (; i < t.size() && ziffer(t[i]); ++i) ++ziffern;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && ziffer(t[i]); ++i) ++ziffern;
    if (ziffern == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size() || !ziffer(t[i])) return false;
        while (i < t.size() && ziffer(t[i])) ++i;
    }
    return i == t.size();
}

bool bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void pruefeLesen(const std::string& text) {
    const double vorher = 0.25;
    double w = vorher;
    const bool gelesen = leseZahl(text, w);
    if (!wohlgeformt(text)) {
        ZW_PRUEFE(!gelesen, "angenommen, obwohl keine Zahl: " + text);
        ZW_PRUEFE(bitgleich(w, vorher), "Ablehnung ändert den Wert: " + text);
        return;
    }
    const double c = std::strtod(text.c_str(), nullptr);
    if (std::isinf(c)) {
        ZW_PRUEFE(!gelesen, "zu große Zahl angenommen: " + text);
        ZW_PRUEFE(bitgleich(w, vorher), "Ablehnung ändert den Wert: " + text);
    } else {
        ZW_PRUEFE(gelesen, "Zahl abgelehnt: " + text);
        ZW_PRUEFE(bitgleich(w, c), "anders gelesen als von strtod: " + text + " -> " + kurzText(w));
    }
}

void pruefeSchreiben(double v, int n) {
    const std::string k = kurzText(v);
    std::string angehaengt = "x";
    kurzTextAnhaengen(angehaengt, v);
    ZW_PRUEFE(angehaengt == "x" + k, "Anhängen schreibt anders als kurzText: " + k);
    if (!std::isfinite(v)) {
        ZW_PRUEFE(k == (std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf"), "nicht endlich als " + k);
        return;
    }
    double w = 0;
    ZW_PRUEFE(leseZahl(k, w), "kurzer Text liest sich nicht: " + k);
    ZW_PRUEFE(bitgleich(w, v), "kurzer Text " + k + " liest sich als anderer Wert");
    ZW_PRUEFE(k.find_first_of(".e") != std::string::npos, "kurzer Text ohne Punkt und Exponent: " + k);

    const std::string r = rund(v, n);
    const int stellen = n < 0 ? 0 : n > 100 ? 100 : n;
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, v);
    ZW_PRUEFE(r == puffer, "rund(" + k + ", " + std::to_string(n) + ") = " + r + ", erwartet " + puffer);
    double g = 0;
    ZW_PRUEFE(leseZahl(r, g), "gerundeter Text liest sich nicht: " + r);

    // The texts written into stored formulas and program lines: the evaluator reads no exponent. A minus
    // before a number is that number's sign, so however small the number, its text reads back as it.
    for (const std::string& t : {auswertbarerText(v), formelZahlText(v)}) {
        ZW_PRUEFE(t.find_first_of("eE") == std::string::npos, "Text für die Auswertung mit Exponent: " + t);
        const auto [ok, gelesen] = parser0(t);
        ZW_PRUEFE(ok, "Text für die Auswertung liest sich nicht: " + t);
        ZW_PRUEFE(gelesen == v, "Text " + t + " liest sich als " + kurzText(gelesen) + " statt " + k);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::neuerZustand();
    const std::string text = fuzz::alsText(daten, groesse);
    pruefeLesen(text);
    if (groesse >= sizeof(double)) {
        double v = 0;
        std::memcpy(&v, daten, sizeof v);
        const int n = groesse > sizeof(double) ? static_cast<signed char>(daten[sizeof(double)]) : 2;
        pruefeSchreiben(v, n);
        // The same value once more through its own text, as a stored line does.
        pruefeLesen(kurzText(v));
        if (std::isfinite(v)) pruefeLesen(rund(v, n));
    }
    return 0;
}
