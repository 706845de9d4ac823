#include "model/zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "model/grenzen.h"
#include "model/zahlform.h"

namespace zw {

std::string rund(double v, int n) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (n < 0) n = 0;
    if (n > 100) n = 100;
    char puffer[512];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, n);
    if (fehler != std::errc()) return "nan";
    return std::string(puffer, ende);
}

void kurzTextAnhaengen(std::string& ziel, double v) {
    if (std::isnan(v)) {
        ziel += "nan";
        return;
    }
    if (std::isinf(v)) {
        ziel += v < 0 ? "-inf" : "inf";
        return;
    }
    char puffer[64];
    const double betrag = std::fabs(v);
    const bool exponent = (betrag != 0.0 && betrag < 1e-4) || betrag > 18014398509481984.0;  // 2^54
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v,
                                        exponent ? std::chars_format::scientific : std::chars_format::fixed);
    if (fehler != std::errc()) {
        ziel += "nan";
        return;
    }
    ziel.append(puffer, ende);
    if (!exponent && std::find(puffer, ende, '.') == ende) ziel += ".0";
}

std::string kurzText(double v) {
    std::string text;
    kurzTextAnhaengen(text, v);
    return text;
}

std::string auswertbarerText(double v) {
    std::string kurz = kurzText(v);
    if (kurz.find_first_of("eE") == std::string::npos) return kurz;
    char puffer[400];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed);
    if (fehler != std::errc()) return kurz;
    std::string voll(puffer, ende);
    if (voll.find('.') == std::string::npos) voll += ".0";
    return voll;
}

namespace {

// Whether the text t, as the evaluator reads it (genauAusDezimal, the sign apart), gives v within a few
// units of its last place: far below the error a double-double value carries after any construction.
bool liestSichAls(const std::string& t, const Genau& v) {
    const bool negativ = !t.empty() && t[0] == '-';
    const std::optional<Genau> g = genauAusDezimal(std::string_view(t).substr(negativ ? 1 : 0));
    if (!g) return false;
    const Genau gelesen = negativ ? -*g : *g;
    return std::fabs(grob(gelesen - v)) <= 16 * genauEinheit * std::fabs(grob(v));
}

}  // namespace

std::string auswertbarerText(const Genau& v) {
    // The double's own text where it reads back as the value: the numbers a user typed.
    std::string kurz = auswertbarerText(grob(v));
    const double betrag = std::fabs(grob(v));
    // Near the ends of the doubles the low word holds no digits of its own.
    if (!endlich(v) || betrag == 0 || betrag < 1e-280 || betrag > 1e280 || liestSichAls(kurz, v)) return kurz;
    // 33 significant digits: some 110 bits, a few units of the value's last place.
    constexpr int stellen = 33;
    char ziffern[stellen + 8] = {};
    int exponent = 0;
    absolut(v).to_digits(ziffern, exponent, stellen);
    for (int i = 0; i < stellen; ++i)
        if (ziffern[i] < '0' || ziffern[i] > '9') return kurz;
    std::string ganz, bruch;
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) ganz += i < stellen ? ziffern[i] : '0';
        for (int i = exponent + 1; i < stellen; ++i) bruch += ziffern[i];
    } else {
        ganz = "0";
        bruch.assign(static_cast<std::size_t>(-exponent - 1), '0');
        bruch.append(ziffern, stellen);
    }
    while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
    std::string text = (grob(v) < 0 ? "-" : "") + ganz + "." + (bruch.empty() ? "0" : bruch);
    return liestSichAls(text, v) ? text : kurz;
}

namespace {

// The decimal order of magnitude of a well-formed number text: the power of ten of its first significant
// digit (0 for "5", 2 for "500", -1 for "0.5"), plus the exponent; the exponent is saturated, so any
// length of digits is safe. A text without a significant digit has the order -1 (it is zero).
long long groessenordnung(const std::string& text) {
    std::size_t i = 0;
    bool gefunden = false, nachKomma = false;
    long long ordnung = 0, stelle = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char z = text[i];
        if (z == '.') {
            nachKomma = true;
        } else if (nachKomma) {
            ++stelle;
            if (!gefunden && z != '0') {
                gefunden = true;
                ordnung = -stelle;
            }
        } else if (gefunden) {
            ++ordnung;
        } else if (z != '0') {
            gefunden = true;
        }
    }
    if (!gefunden) return -1;
    if (i == text.size()) return ordnung;
    return ordnung + liesGanzzahl(std::string_view(text).substr(i + 1), 1'000'000'000).wert;
}

}  // namespace

bool leseZahl(const std::string& text, double& wert) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto istZiffer = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    std::size_t start = 0;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '+') start = 1;
        ++i;
    }
    std::size_t ziffern = 0;
    while (istZiffer(i)) { ++i; ++ziffern; }
    if (i < n && text[i] == '.') {
        ++i;
        while (istZiffer(i)) { ++i; ++ziffern; }
    }
    if (ziffern == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (!istZiffer(i)) return false;
        while (istZiffer(i)) ++i;
    }
    if (i != n) return false;
    double ergebnis = 0;
    auto [ende, fehler] = std::from_chars(text.data() + start, text.data() + n, ergebnis);
    if (fehler == std::errc::result_out_of_range) {
        // Beyond the Doubles: a value too small reads as zero of its sign, one too large is no number
        // we can use. Which of the two it is follows from the place of the first significant digit and
        // the exponent, not from the exponent's sign alone ("1000…0e-1" with 400 digits is too large).
        if (groessenordnung(text) >= 0) return false;
        wert = text[0] == '-' ? -0.0 : 0.0;
        return true;
    }
    if (fehler != std::errc() || ende != text.data() + n || !std::isfinite(ergebnis)) return false;
    wert = ergebnis;
    return true;
}

bool leseZahlG(const std::string& text, Genau& wert) {
    double d = 0;
    if (!leseZahl(text, d)) return false;
    // The digits without sign and exponent, read in double-double; then the exponent.
    std::size_t anfang = text[0] == '+' || text[0] == '-' ? 1 : 0;
    std::size_t ende = text.find_first_of("eE", anfang);
    if (ende == std::string::npos) ende = text.size();
    std::optional<Genau> g = genauAusDezimal(std::string_view(text).substr(anfang, ende - anfang));
    if (!g) {
        wert = Genau(d);
        return true;
    }
    Genau v = *g;
    if (ende < text.size() && grob(v) != 0)
        v = zehnerpotenzMal(v, liesGanzzahl(std::string_view(text).substr(ende + 1), 100'000).wert);
    if (text[0] == '-') v = -v;
    // Where the double-double reading leaves the double's (beyond the doubles, or below the normal
    // numbers, where its low word has no digits left), the double's reading stands.
    wert = endlich(v) && grob(v) == d ? v : Genau(d);
    return true;
}

std::string gliederText(const std::vector<Genau>& glieder) {
    std::string s;
    gliederTextAnhaengen(s, glieder);
    return s;
}

void gliederTextAnhaengen(std::string& ziel, const std::vector<Genau>& glieder) {
    const std::size_t vorher = ziel.size();
    ziel.reserve(ziel.size() + 2 + 8 * glieder.size());
    ziel += '[';
    for (std::size_t i = 0; i < glieder.size(); ++i) {
        if (i > 0) ziel += ", ";
        kurzTextAnhaengen(ziel, grob(glieder[i]));
    }
    ziel += ']';
    arbeite(static_cast<long long>((ziel.size() - vorher) / zeichenJeGeschriebenerEinheit));
}

}  // namespace zw
