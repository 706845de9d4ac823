/*
 * Clears the evaluator's shared state and builds the set of placeholder symbols, each stored as a
 * UTF-8 string. The set is built on the first request and then handed out by reference, so every
 * caller sees the same object.
 */
#include "numbers/state.h"

namespace zw {

// Drops the marks of formulas in evaluation together with the cached results, so no stale value
// outlives the reset.
void resetNumbersState() { numbersState = NumbersState{}; }

namespace {

// Has no four-byte form, so c must stay below 0x10000; the largest code point passed here is
// 0xFB02. For example, 0x20AC becomes the bytes E2 82 AC.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}  // namespace

const std::set<std::string>& tempKonstantenMenge() {
    static const std::set<std::string> menge = [] {
        std::set<std::string> m;
        for (char32_t c : {U'!', U'$', U';', U'=', U'?', U'[', U'{', U'}', U'@'}) m.insert(utf8(c));
        for (char32_t c : {0x00A3, 0x00A5, 0x00A7, 0x00A9, 0x00AC, 0x00AF, 0x00C1, 0x00C5, 0x00C6, 0x00C7,
                           0x00CC, 0x00CD, 0x00CF, 0x00D3, 0x00D8, 0x00D9, 0x00DB, 0x00E7, 0x00F7, 0x0131,
                           0x0152, 0x0153, 0x02C7, 0x02DA, 0x02DC, 0x03A9, 0x03C0, 0x2021, 0x2026, 0x2030,
                           0x2039, 0x20AC, 0x2122, 0x2202, 0x2206, 0x220F, 0x2211, 0x221A, 0x221E, 0x222B,
                           0x2248, 0x2264, 0x2265, 0x25CA, 0xF8FF, 0xFB01, 0xFB02})
            m.insert(utf8(c));
        // Both ends belong to a range: 0x1111 to 0x1119 gives 9 symbols. With 9 ASCII signs, 47
        // single code points and 81 from the ranges, the set holds 137.
        const std::pair<char32_t, char32_t> bereiche[] = {
            {0x1111, 0x1119}, {0x1120, 0x1129}, {0x1130, 0x1139}, {0x1140, 0x1146}, {0x1148, 0x1149},
            {0x1150, 0x1159}, {0x1161, 0x1162}, {0x1170, 0x1179}, {0x1180, 0x1189}, {0x1190, 0x1199},
            {0x1200, 0x1200},
        };
        for (auto [von, bis] : bereiche)
            for (char32_t c = von; c <= bis; ++c) m.insert(utf8(c));
        return m;
    }();
    return menge;
}

}  // namespace zw
