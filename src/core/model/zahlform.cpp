#include "model/zahlform.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/geheimhash.h"
#include "model/zahltext.h"

namespace zw {

namespace {

std::string klein(std::string s) {
    for (auto& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istHexZiffer(char c) { return istZiffer(c) || (c >= 'a' && c <= 'f'); }

// For a number text that the reader found out of range: true when it is too large (overflow), false
// when it is too small (underflow). Decided by the power of the first non-zero digit plus the
// exponent; mantissa digits in base 10, or in base 16 for a hexadecimal text (exponent p, base 2).
bool ueberlaeuft(const std::string& zahl, bool hexadezimal) {
    const std::size_t e = zahl.find_first_of(hexadezimal ? "pP" : "eE");
    const std::string mantisse = zahl.substr(0, e);
    const std::size_t punkt = mantisse.find('.');
    const std::string ganz = mantisse.substr(0, punkt);
    const std::string bruch = punkt == std::string::npos ? "" : mantisse.substr(punkt + 1);
    long long stelle = 0;  // power of the base at the first non-zero digit
    const std::size_t vorn = ganz.find_first_not_of('0');
    if (vorn != std::string::npos) {
        stelle = static_cast<long long>(ganz.size() - vorn) - 1;
    } else {
        const std::size_t nachPunkt = bruch.find_first_not_of('0');
        if (nachPunkt == std::string::npos) return false;  // zero itself
        stelle = -static_cast<long long>(nachPunkt) - 1;
    }
    long long exponent = 0;
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool minus = i < zahl.size() && zahl[i] == '-';
        if (i < zahl.size() && (zahl[i] == '+' || zahl[i] == '-')) ++i;
        // Saturated: far beyond every double either way, and no overflow of the count itself.
        for (; i < zahl.size() && istZiffer(zahl[i]); ++i) {
            if (exponent < 1000000000LL) exponent = exponent * 10 + (zahl[i] - '0');
        }
        if (minus) exponent = -exponent;
    }
    // A hexadecimal digit is four binary places; its exponent counts binary places.
    return hexadezimal ? stelle * 4 + exponent >= 0 : stelle + exponent >= 0;
}

}  // namespace

Ganzzahl liesGanzzahl(std::string_view text, long long grenze) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;
    const std::size_t start = i;
    const unsigned long long hoechstens = static_cast<unsigned long long>(grenze) + (negativ ? 1 : 0);
    unsigned long long betrag = 0;
    bool ueberlauf = false;
    for (; i < text.size() && istZiffer(text[i]); ++i) {
        const auto ziffer = static_cast<unsigned long long>(text[i] - '0');
        if (ziffer > hoechstens || betrag > (hoechstens - ziffer) / 10) {
            betrag = hoechstens;
            ueberlauf = true;
        } else {
            betrag = betrag * 10 + ziffer;
        }
    }
    if (i == start) return {};
    // Unsigned arithmetic wraps, so the negation reaches −grenze − 1 without an overflow.
    const long long wert = negativ ? static_cast<long long>(0ULL - betrag) : static_cast<long long>(betrag);
    return {wert, i, ueberlauf};
}

std::optional<long long> ganzzahlText(std::string_view text, long long grenze) {
    const Ganzzahl z = liesGanzzahl(text, grenze);
    if (z.laenge == 0 || z.laenge != text.size() || z.ueberlauf) return std::nullopt;
    return z.wert;
}

std::optional<long long> gehalteneGanzzahl(std::string_view text, long long grenze) {
    const Ganzzahl z = liesGanzzahl(text, grenze);
    if (z.laenge == 0 || z.laenge != text.size()) return std::nullopt;
    return z.wert;
}

std::optional<long long> ganzeZahl(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double ganz = std::trunc(v);
    // 2^63 is exact as a double; every double of smaller magnitude converts without overflow.
    if (ganz >= 9223372036854775808.0 || ganz < -9223372036854775808.0) return std::nullopt;
    return static_cast<long long>(ganz);
}

bool istZahlText(const std::string& text, double& wert) {
    if (text.empty()) return false;
    std::size_t start = 0;
    bool negativ = false;
    if (text[0] == '+' || text[0] == '-') {
        negativ = text[0] == '-';
        start = 1;
    }
    const std::string rest = text.substr(start);
    const std::string wort = klein(rest);
    const double unendlich = std::numeric_limits<double>::infinity();
    if (wort == "inf" || wort == "infinity") {
        wert = negativ ? -unendlich : unendlich;
        return true;
    }
    if (wort == "nan") {
        wert = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    double probe = 0;
    // Hexadecimal floating-point form: 0x, hex digits with at most one point, optional p-exponent. The
    // reader would also take the words inf and nan behind the 0x, which are no hexadecimal number.
    if (wort.size() > 2 && wort[0] == '0' && wort[1] == 'x') {
        const std::string hex = wort.substr(2);
        if (!istHexZiffer(hex[0]) && hex[0] != '.') return false;
        auto [ende, fehler] = std::from_chars(hex.data(), hex.data() + hex.size(), probe, std::chars_format::hex);
        if (ende != hex.data() + hex.size()) return false;
        if (fehler == std::errc::result_out_of_range) {
            probe = ueberlaeuft(hex, true) ? unendlich : 0.0;
        } else if (fehler != std::errc()) {
            return false;
        }
        wert = negativ ? -probe : probe;
        return true;
    }
    // A decimal beyond the range of a double counts as the infinity or the zero it tends to.
    if (!rest.empty() && (istZiffer(rest[0]) || rest[0] == '.')) {
        auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), probe,
                                              std::chars_format::general);
        if (ende == rest.data() + rest.size() && fehler == std::errc::result_out_of_range) {
            probe = ueberlaeuft(rest, false) ? unendlich : 0.0;
            wert = negativ ? -probe : probe;
            return true;
        }
    }
    return leseZahl(text, wert);
}

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Part of a name or of a longer number: a digit, letter, "_", "." or any character beyond ASCII.
bool imWort(char c) {
    const auto u = static_cast<unsigned char>(c);
    return ziffer(c) || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '_' || c == '.' || u >= 0x80;
}

}  // namespace

std::string kommaHinweis(std::string_view satz, const std::string* texte, std::size_t anzahl) {
    auto zwischenZiffern = [&](std::size_t k) {
        return k > 0 && k + 1 < satz.size() && ziffer(satz[k - 1]) && ziffer(satz[k + 1]);
    };
    // Most sentences hold no digit, comma and digit in a row: a look at their commas ends it.
    std::size_t k = satz.find(',');
    while (k != std::string_view::npos && !zwischenZiffern(k)) k = satz.find(',', k + 1);
    if (k == std::string_view::npos) return "";
    // The numbers with a comma the sentence holds, each with all the digits on either side of its comma,
    // in a set that numbers chosen to share a hash cannot flood.
    GeheimeTextMenge<std::string_view> imSatz;
    for (; k != std::string_view::npos; k = satz.find(',', k + 1)) {
        if (!zwischenZiffern(k)) continue;
        std::size_t a = k - 1;
        while (a > 0 && ziffer(satz[a - 1])) --a;
        std::size_t e = k + 1;
        while (e < satz.size() && ziffer(satz[e])) ++e;
        imSatz.insert(satz.substr(a, e - a));
    }
    for (std::size_t feld = 0; feld < anzahl; ++feld) {
        const std::string_view t = texte[feld];
        const std::size_t n = t.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!ziffer(t[i]) || (i > 0 && imWort(t[i - 1]))) continue;
            std::size_t j = i;
            while (j < n && ziffer(t[j])) ++j;
            if (j + 1 >= n || t[j] != ',' || !ziffer(t[j + 1])) {
                i = j;
                continue;
            }
            std::size_t e = j + 1;
            while (e < n && ziffer(t[e])) ++e;
            // "1,5,7" is a list of numbers; "1,5x" or "1,5.2" no number with a comma either.
            if ((e < n && (t[e] == ',' || imWort(t[e]))) || imSatz.count(t.substr(i, e - i)) == 0) {
                i = e;
                continue;
            }
            const std::string mitKomma(t.substr(i, e - i));
            std::string mitPunkt = mitKomma;
            mitPunkt[j - i] = '.';
            return "\nEine Dezimalzahl wird mit Punkt geschrieben: " + mitPunkt + " statt " + mitKomma + ".";
        }
    }
    return "";
}

}  // namespace zw
