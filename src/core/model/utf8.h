#pragma once

#include <string>
#include <vector>

// Texts are UTF-8; where a length or a position counts characters, it counts code points.
namespace zw {

std::size_t zeichenAnzahl(const std::string& s);
// The text cut into its characters, each one a UTF-8 text of one code point.
std::vector<std::string> zeichenListe(const std::string& s);
// The first n characters of a text followed by "…", or the whole text when it has no more than n, so
// that a sentence naming a text stays short.
std::string textAnfang(const std::string& s, std::size_t n);
// A text as a sentence quotes it: at most 60 characters and "…", so that a sentence about a long list
// or formula shows where it begins and not the whole of it.
inline constexpr std::size_t zitatLaenge = 60;
std::string zitat(const std::string& s);

}  // namespace zw
