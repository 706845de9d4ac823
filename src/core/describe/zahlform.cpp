#include "describe/zahlform.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/zahltext.h"

namespace zw {

namespace {

std::string klein(std::string s) {
    for (auto& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

}  // namespace

std::optional<long long> ganzeZahl(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double ganz = std::trunc(v);
    // 2^63 is exact as a double; every double of smaller magnitude converts without overflow.
    if (ganz >= 9223372036854775808.0 || ganz < -9223372036854775808.0) return std::nullopt;
    return static_cast<long long>(ganz);
}

bool istZahlText(const std::string& text, double& wert) {
    if (leseZahl(text, wert)) return true;
    if (text.empty()) return false;
    std::size_t start = 0;
    bool negativ = false;
    if (text[0] == '+' || text[0] == '-') {
        negativ = text[0] == '-';
        start = 1;
    }
    const std::string rest = text.substr(start);
    const std::string wort = klein(rest);
    if (wort == "inf" || wort == "infinity") {
        wert = negativ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (wort == "nan") {
        wert = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // Exact-form decimals that leseZahl refuses only for their size ("1e999") count as infinities.
    double probe = 0;
    if (rest.size() > 0 && rest[0] != '+' && rest[0] != '-') {
        auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), probe,
                                              std::chars_format::general);
        if (ende == rest.data() + rest.size() && fehler == std::errc::result_out_of_range) {
            // Only a decimal form reaches here; it is a number beyond the range of a double.
            const bool klein_exponent = rest.find("e-") != std::string::npos || rest.find("E-") != std::string::npos;
            wert = klein_exponent ? (negativ ? -0.0 : 0.0)
                                  : (negativ ? -std::numeric_limits<double>::infinity()
                                             : std::numeric_limits<double>::infinity());
            return true;
        }
    }
    // Hexadecimal floating-point form: 0x, hex digits with at most one point, optional p-exponent.
    if (wort.size() > 2 && wort[0] == '0' && wort[1] == 'x') {
        const std::string hex = wort.substr(2);
        if (hex.empty() || hex[0] == '+' || hex[0] == '-') return false;
        auto [ende, fehler] = std::from_chars(hex.data(), hex.data() + hex.size(), probe, std::chars_format::hex);
        if (ende != hex.data() + hex.size()) return false;
        if (fehler == std::errc::result_out_of_range) {
            probe = std::numeric_limits<double>::infinity();
        } else if (fehler != std::errc()) {
            return false;
        }
        wert = negativ ? -probe : probe;
        return true;
    }
    return false;
}

}  // namespace zw
