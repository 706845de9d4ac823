#include "model/zahltext.h"

#include <charconv>
#include <cmath>
#include <system_error>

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

std::string kurzText(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char puffer[64];
    const double betrag = std::fabs(v);
    const bool exponent = (betrag != 0.0 && betrag < 1e-4) || betrag > 9007199254740992.0;
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v,
                                        exponent ? std::chars_format::scientific : std::chars_format::fixed);
    if (fehler != std::errc()) return "nan";
    std::string text(puffer, ende);
    if (!exponent && text.find('.') == std::string::npos) text += ".0";
    return text;
}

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
        // Underflow reads as zero of the right sign; overflow is no number we can use.
        if (text.find_first_of("eE") != std::string::npos) {
            auto e = text.find_first_of("eE");
            if (e + 1 < n && text[e + 1] == '-') {
                wert = text[0] == '-' ? -0.0 : 0.0;
                return true;
            }
        }
        return false;
    }
    if (fehler != std::errc() || ende != text.data() + n || !std::isfinite(ergebnis)) return false;
    wert = ergebnis;
    return true;
}

}  // namespace zw
