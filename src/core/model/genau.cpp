#include "model/genau.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace zw {

Genau wurzel(const Genau& g) {
    if (!(g.x[0] >= 0)) return Genau(std::numeric_limits<double>::quiet_NaN(), 0);
    if (g.x[0] == 0 || std::isinf(g.x[0])) return Genau(g.x[0], 0);
    return sqrt(g);
}

namespace {

// 10^k for k from 0 to 22, each exact in a double.
constexpr double zehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int exaktZehn = 22;
// Digits joined into one double before they join the double-double value: below 2^53, so exact.
constexpr int stueckZiffern = 15;

}  // namespace

std::optional<Genau> genauAusDezimal(std::string_view text) {
    int punkte = 0, ziffern = 0;
    for (char c : text) {
        if (c == '.') ++punkte;
        else if (c >= '0' && c <= '9') ++ziffern;
        else return std::nullopt;
    }
    if (punkte > 1 || ziffern == 0) return std::nullopt;
    // Zeros at the end of the digits after the point carry nothing: a number near the largest written
    // with ".0" would otherwise be joined ten times too large on the way.
    if (punkte == 1) {
        while (!text.empty() && text.back() == '0') text.remove_suffix(1);
        if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    }
    // The double nearest the text, as the library rounds it: nothing beyond the largest number, 0 below
    // half the smallest.
    const auto naechsterDouble = [&text]() -> std::optional<Genau> {
        double nah = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), nah);
        if (fehler == std::errc() && std::isfinite(nah)) return Genau(nah);
        return std::nullopt;
    };
    // The significant digits, in pieces of at most 15, each joined exactly while the value stays below
    // 2^106; the digits after the point count the power of ten to divide by.
    Genau wert(0.0);
    std::uint64_t stueck = 0;
    int imStueck = 0, nachPunkt = 0, bedeutend = 0;
    bool punkt = false;
    auto anfuegen = [&]() {
        if (imStueck == 0) return;
        wert = wert * zehnHoch[imStueck] + static_cast<double>(stueck);
        stueck = 0;
        imStueck = 0;
    };
    for (char c : text) {
        if (c == '.') {
            punkt = true;
            continue;
        }
        if (punkt) ++nachPunkt;
        const int ziffer = c - '0';
        if (bedeutend == 0 && ziffer == 0) continue;
        ++bedeutend;
        stueck = stueck * 10 + static_cast<std::uint64_t>(ziffer);
        if (++imStueck == stueckZiffern) anfuegen();
    }
    anfuegen();
    if (bedeutend == 0) return Genau(0.0);
    // Digits after the point of a number near the largest can carry the joined digits past it.
    if (!endlich(wert)) return naechsterDouble();
    // Trailing digits after the point carry nothing but their place.
    while (nachPunkt > exaktZehn) {
        wert /= zehnHoch[exaktZehn];
        nachPunkt -= exaktZehn;
    }
    if (nachPunkt > 0) wert /= zehnHoch[nachPunkt];
    if (!endlich(wert)) return naechsterDouble();
    // Near the smallest numbers the low word falls among the subnormals, and the divisions above lose
    // digits the double itself needs: there the double nearest the text is the value (a text written from
    // a subnormal number reads back as it).
    if (std::fabs(grob(wert)) < 0x1p-960) return naechsterDouble().value_or(Genau(0.0));
    return wert;
}

Genau zehnerpotenzMal(Genau g, long long e) {
    for (; e > exaktZehn && endlich(g) && grob(g) != 0; e -= exaktZehn) g *= zehnHoch[exaktZehn];
    for (; e < -exaktZehn && endlich(g) && grob(g) != 0; e += exaktZehn) g /= zehnHoch[exaktZehn];
    // A loop that stopped early left 0 or a value beyond the finite numbers, which no further power of
    // ten changes; its exponent may still lie outside the table.
    if (e > exaktZehn || e < -exaktZehn) return g;
    if (e > 0) g *= zehnHoch[e];
    if (e < 0) g /= zehnHoch[-e];
    return g;
}

namespace {

Genau differenz(const Genau& a, const Genau& b) {
    const Genau d = a - b;
    if (endlich(d)) return d;
    return Genau(grob(a) - grob(b));
}

}  // namespace

GVektor differenz(const GVektor& a, const GVektor& b) { return GVektor(differenz(a.x1, b.x1), differenz(a.x2, b.x2)); }

Genau GVektor::norm() const {
    const double g = groesste();
    if (!(g > 0) || !std::isfinite(g)) return g == 0 ? Genau(0.0) : Genau(g);
    // At a power of two near 1: the squares neither overflow nor underflow.
    const int e = std::ilogb(g);
    const Genau a = malZweiHoch(x1, -e), b = malZweiHoch(x2, -e);
    return malZweiHoch(wurzel(sqr(a) + sqr(b)), e);
}

std::optional<GVektor> GVektor::normiert() const {
    if (!endlich(*this)) return std::nullopt;
    const double g = groesste();
    if (!(g > 0)) return std::nullopt;
    // At a power of two near 1, exactly: a vector whose length lies beyond the largest number (the
    // difference of two far points) still has a direction.
    const GVektor v = skaliert(*this, -std::ilogb(g));
    const Genau n = v.norm();
    return GVektor(v.x1 / n, v.x2 / n);
}

}  // namespace zw
