/*
 * Cuts and counts UTF-8 text by code points, finding each boundary from the byte patterns alone,
 * without decoding or validating.
 */
#include "model/utf8.h"

namespace zw {

namespace {
bool istFolgebyte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t zeichenAnzahl(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!istFolgebyte(c)) ++n;
    return n;
}

std::vector<std::string> zeichenListe(const std::string& s) {
    std::vector<std::string> teile;
    for (std::size_t i = 0; i < s.size();) {
        // The first byte is taken unchecked, so each round advances even on a stray continuation
        // byte.
        std::size_t j = i + 1;
        while (j < s.size() && istFolgebyte(static_cast<unsigned char>(s[j]))) ++j;
        teile.emplace_back(s, i, j - i);
        i = j;
    }
    return teile;
}

std::string textAnfang(const std::string& s, std::size_t n) {
    std::size_t i = 0, k = 0;
    while (i < s.size() && k < n) {
        ++i;
        while (i < s.size() && istFolgebyte(static_cast<unsigned char>(s[i]))) ++i;
        ++k;
    }
    // Bytes are left over only when the text has more than n characters; one of exactly n comes
    // back unmarked.
    return i < s.size() ? s.substr(0, i) + "…" : s;
}

std::string zitat(const std::string& s) { return textAnfang(s, zitatLaenge); }

}  // namespace zw
