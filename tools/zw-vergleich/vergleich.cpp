/*
 * Compares two outputs line by line: the texts are cut at line breaks, lines with the same index
 * are paired, and each pair that is not byte for byte equal is cut into text and number pieces,
 * which are compared in step. Numbers pass within the tolerance, text only when identical. Lines
 * and pieces are views into the caller's strings, so those must outlive them; the returned
 * messages own their text.
 */
#include "vergleich.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zw::golden {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Letters, digits, "_" and the bytes of non-ASCII characters belong to a word; a number touching one is
// part of that word.
bool wortzeichen(char c) {
    // Where char is signed, bytes from 0x80 up are negative, so the cast is needed for the
    // comparison to hold.
    return ziffer(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::size_t ziffernAb(std::string_view z, std::size_t i) {
    while (i < z.size() && ziffer(z[i])) ++i;
    return i;
}

// The end of the decimal number that starts at anfang, or anfang when none starts there.
std::size_t zahlEnde(std::string_view z, std::size_t anfang) {
    // Keeps the caller, which moves on by one character after a failure, from finding a number
    // inside a rejected word: in "1.5.3" the "5" follows a point. In "a-1.5" the sign touches a
    // letter and stays text, but "1.5" follows the sign and counts.
    if (anfang > 0 && (wortzeichen(z[anfang - 1]) || z[anfang - 1] == '.')) return anfang;
    std::size_t i = anfang;
    if (i < z.size() && (z[i] == '-' || z[i] == '+')) ++i;
    const std::size_t ganz = ziffernAb(z, i);
    if (ganz == i) return anfang;
    i = ganz;
    bool dezimal = false;
    if (i + 1 < z.size() && z[i] == '.' && ziffer(z[i + 1])) {
        i = ziffernAb(z, i + 1);
        dezimal = true;
    }
    if (i < z.size() && (z[i] == 'e' || z[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < z.size() && (z[j] == '-' || z[j] == '+')) ++j;
        const std::size_t exponent = ziffernAb(z, j);
        // An "e" without digits is not consumed; as a letter it then makes the check below reject
        // the whole candidate.
        if (exponent > j) {
            i = exponent;
            dezimal = true;
        }
    }
    if (!dezimal) return anfang;
    // "1.5x" and "1.5.3" are words or versions, not numbers; a full stop after a number ends a sentence.
    if (i < z.size() && (wortzeichen(z[i]) || (z[i] == '.' && i + 1 < z.size() && ziffer(z[i + 1]))))
        return anfang;
    return i;
}

std::string inZeichen(std::string_view s) { return "«" + std::string(s) + "»"; }

}  // namespace

bool zahlenGleich(double erwartet, double ist) {
    const double groesste = std::max(std::fabs(erwartet), std::fabs(ist));
    // With both constants at 1e-10 the absolute bound rules up to magnitude 1 and the relative one
    // above: 1e6 allows a difference of about 1e-4.
    return std::fabs(erwartet - ist) <= std::max(relativ * groesste, absolut);
}

std::vector<Stueck> zerlege(std::string_view zeile) {
    std::vector<Stueck> stuecke;
    std::size_t textAnfang = 0;
    for (std::size_t i = 0; i < zeile.size();) {
        const std::size_t ende = zahlEnde(zeile, i);
        double wert = 0.0;
        // from_chars reads no leading "+"; a number beyond the range of a double stays text.
        const std::size_t ab = zeile[i] == '+' ? i + 1 : i;
        if (ende == i || std::from_chars(zeile.data() + ab, zeile.data() + ende, wert).ec != std::errc()) {
            ++i;
            continue;
        }
        // Text gathered since the last number goes first, so the pieces joined in order give the
        // line again and two text pieces never adjoin.
        if (i > textAnfang) stuecke.push_back({zeile.substr(textAnfang, i - textAnfang)});
        stuecke.push_back({zeile.substr(i, ende - i), true, wert});
        i = textAnfang = ende;
    }
    if (textAnfang < zeile.size()) stuecke.push_back({zeile.substr(textAnfang)});
    return stuecke;
}

std::string zeilenUnterschied(std::string_view erwartet, std::string_view ist) {
    if (erwartet == ist) return "";
    const auto e = zerlege(erwartet);
    const auto s = zerlege(ist);
    for (std::size_t k = 0; k < std::min(e.size(), s.size()); ++k) {
        if (e[k].zahl && s[k].zahl) {
            if (!zahlenGleich(e[k].wert, s[k].wert))
                return "Zahl " + inZeichen(s[k].text) + " statt " + inZeichen(e[k].text);
        } else if (e[k].zahl != s[k].zahl || e[k].text != s[k].text) {
            return "Text " + inZeichen(s[k].text) + " statt " + inZeichen(e[k].text);
        }
    }
    // All shared pieces agree here, so the longer line's first extra piece is named; for a lost
    // "\t2.0" that is the tab.
    if (e.size() > s.size()) return "es fehlt " + inZeichen(e[s.size()].text);
    if (s.size() > e.size()) return "zusätzlich " + inZeichen(s[e.size()].text);
    // Reached when the lines differ only in digits within the tolerance.
    return "";
}

namespace {

std::vector<std::string_view> zeilen(std::string_view text) {
    // Only one break is dropped, so further blank lines at the end still count.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::vector<std::string_view> aus;
    if (text.empty()) return aus;
    std::size_t anfang = 0;
    for (std::size_t umbruch; (umbruch = text.find('\n', anfang)) != std::string_view::npos;
         anfang = umbruch + 1)
        aus.push_back(text.substr(anfang, umbruch - anfang));
    aus.push_back(text.substr(anfang));
    return aus;
}

}  // namespace

std::vector<std::string> unterschiede(std::string_view erwartet, std::string_view ist) {
    const auto e = zeilen(erwartet);
    const auto s = zeilen(ist);
    std::vector<std::string> aus;
    // Pairing is by position, without realigning after a lost or added line.
    for (std::size_t k = 0; k < std::max(e.size(), s.size()); ++k) {
        const std::string nummer = "Zeile " + std::to_string(k + 1);
        if (k >= s.size()) {
            aus.push_back(nummer + " fehlt: " + inZeichen(e[k]));
        } else if (k >= e.size()) {
            aus.push_back(nummer + " ist zusätzlich: " + inZeichen(s[k]));
        } else if (const std::string grund = zeilenUnterschied(e[k], s[k]); !grund.empty()) {
            aus.push_back(nummer + ": " + grund + "\n  erwartet: " + inZeichen(e[k]) + "\n  erhalten: " +
                          inZeichen(s[k]));
        }
    }
    return aus;
}

}  // namespace zw::golden
