/*
 * Translates the enums to their raw values and back, and colours to their components. For the text
 * enums one table of pairs serves both directions: finde goes from case to text, suche from text
 * to case, so the two cannot drift apart. The calculation kinds have no table of pairs, because
 * their raw value is the number of the enumerator itself.
 */
#include "model/enums.h"

#include <array>
#include <utility>

namespace zw {

namespace {

// Texts are compared exactly, capitals included, and the first matching row wins; an unknown text
// gives nothing.
template <typename E, typename R, std::size_t N>
std::optional<E> suche(const std::array<std::pair<E, R>, N>& tabelle, const R& raw) {
    for (const auto& [e, r] : tabelle)
        if (r == raw) return e;
    return std::nullopt;
}

// A case without a row yields an empty value instead of an error, so a forgotten row shows only
// when the program runs.
template <typename E, typename R, std::size_t N>
R finde(const std::array<std::pair<E, R>, N>& tabelle, E e) {
    for (const auto& [k, r] : tabelle)
        if (k == e) return r;
    return R{};
}

#define ZW_GRAFIKART_ROH(name, roh) {grafikArt::name, roh},
// Rows and size both come from ZW_GRAFIKARTEN: X(folge, "Zahlfolge") becomes {grafikArt::folge,
// "Zahlfolge"}. A new kind needs no change here.
const std::array<std::pair<grafikArt, std::string>, alleGrafikArten.size()> grafikArten{{ZW_GRAFIKARTEN(ZW_GRAFIKART_ROH)}};
#undef ZW_GRAFIKART_ROH
// From here on the sizes are written by hand, so a new case needs both its row and a larger count.
// A count beyond the rows would compile and fill up with textless pairs of the first case.
const std::array<std::pair<eingabeArt, std::string>, 2> eingabeArten{{
    {eingabeArt::direct, "Direkt"}, {eingabeArt::edit, "Editieren"},
}};
const std::array<std::pair<darstellung, std::string>, 3> darstellungen{{
    {darstellung::verborgen, "verborgen"},
    {darstellung::unbezeichnet, "unbezeichnet"},
    {darstellung::vollsichtbar, "vollsichtbar"},
}};
const std::array<std::pair<abbArt, std::string>, 8> abbArten{{
    {abbArt::drehung, "Drehung"},           {abbArt::streckung, "Streckung"},
    {abbArt::spiegelung, "spiegelung"},     {abbArt::verschiebung, "Verschiebung"},
    {abbArt::drehstreckung, "Drehstreckung"}, {abbArt::kombiAbb, "KombiAbbildung"},
    {abbArt::scherung, "Scherung"},         {abbArt::stauchung, "Stauchung"},
}};
const std::array<std::pair<farbe, std::string>, 7> farbWerte{{
    {farbe::rot, "rot"},     {farbe::gruen, "grün"},       {farbe::blau, "blau"},
    {farbe::braun, "braun"}, {farbe::schwarz, "schwarz"},  {farbe::orange, "orange"},
    {farbe::hellblau, "hellblau"},
}};
// Lists the valid numbers, which have gaps: 0 to 14, 245 to 247 and 257 to 259. A bare cast would
// accept 15, whereas berechnungAusRaw(15) finds no entry and returns nothing.
const std::array<berechnung, 21> berechnungen{
    berechnung::zahl,     berechnung::inhalt,     berechnung::abstand,  berechnung::durchmesser,
    berechnung::laenge,   berechnung::winkel,     berechnung::komplex,  berechnung::kleinergleich,
    berechnung::istTeilVon, berechnung::aehnlichkeitsFaktor, berechnung::klumpendicke,
    berechnung::xwert,    berechnung::ywert,      berechnung::gleich,   berechnung::folgenglied,
    berechnung::cos,      berechnung::sin,        berechnung::wurzel,   berechnung::abs,
    berechnung::max,      berechnung::exp,
};

}  // namespace

std::string rawValue(grafikArt a) { return finde(grafikArten, a); }
std::string rawValue(eingabeArt a) { return finde(eingabeArten, a); }
std::string rawValue(darstellung d) { return finde(darstellungen, d); }
int rawValue(berechnung b) { return static_cast<int>(b); }
std::string rawValue(abbArt a) { return finde(abbArten, a); }
std::string rawValue(farbe f) { return finde(farbWerte, f); }

std::optional<grafikArt> grafikArtAusRaw(const std::string& raw) { return suche(grafikArten, raw); }
std::optional<darstellung> darstellungAusRaw(const std::string& raw) { return suche(darstellungen, raw); }
std::optional<abbArt> abbArtAusRaw(const std::string& raw) { return suche(abbArten, raw); }
std::optional<farbe> farbeAusRaw(const std::string& raw) { return suche(farbWerte, raw); }
std::optional<berechnung> berechnungAusRaw(int raw) {
    for (auto b : berechnungen)
        if (static_cast<int>(b) == raw) return b;
    return std::nullopt;
}

FarbKomponenten farbwahl(farbe col) {
    switch (col) {
        case farbe::rot: return {1, 0, 0, 1};
        case farbe::gruen: return {0, 1, 0, 1};
        case farbe::blau: return {0, 0, 1, 1};
        case farbe::braun: return {1, 125.0 / 255.0, 0, 1};
        case farbe::schwarz: return {0, 0, 0, 1};
        case farbe::orange: return {1, 200.0 / 255.0, 0, 1};
        case farbe::hellblau: return {0, 127.0 / 255.0, 1, 1};
    }
    // Reached only by a value outside the named colours, which is drawn black.
    return {0, 0, 0, 1};
}

}  // namespace zw
