#pragma once

#include <array>
#include <optional>
#include <string>

// The shared vocabulary: object kinds, input modes, display modes, calculation kinds, mapping kinds and
// drawing colours, each case with its fixed raw value.
namespace zw {

// The object kinds, each with its raw text: the enum and its raw values are made from this one list, so
// the kind table of the store (store/arten.h) can check at compile time that every kind has its row.
#define ZW_GRAFIKARTEN(X)         \
    X(punkt, "Punkt")             \
    X(gerade, "Gerade")           \
    X(strecke, "Strecke")         \
    X(kreis, "Kreis")             \
    X(polygon, "Polygon")         \
    X(dreieck, "Dreieck")         \
    X(klumpen, "Klumpen")         \
    X(strahl, "Strahl")           \
    X(formel, "Formel")           \
    X(abbildung, "Abbildung")     \
    X(folge, "Zahlfolge")

#define ZW_GRAFIKART_WERT(name, roh) name,
enum class grafikArt { ZW_GRAFIKARTEN(ZW_GRAFIKART_WERT) };
#undef ZW_GRAFIKART_WERT
#define ZW_GRAFIKART_EINTRAG(name, roh) grafikArt::name,
inline constexpr std::array alleGrafikArten = {ZW_GRAFIKARTEN(ZW_GRAFIKART_EINTRAG)};
#undef ZW_GRAFIKART_EINTRAG
enum class eingabeArt { direct, edit };
enum class darstellung { verborgen, unbezeichnet, vollsichtbar };
enum class berechnung {
    zahl = 0, inhalt = 1, abstand = 2, durchmesser = 3, laenge = 4, winkel = 5, komplex = 6,
    kleinergleich = 7, istTeilVon = 8, aehnlichkeitsFaktor = 9, klumpendicke = 10, xwert = 11,
    ywert = 12, gleich = 13, folgenglied = 14, cos = 245, sin = 246, wurzel = 247, abs = 257,
    max = 258, exp = 259
};
enum class abbArt { drehung, streckung, spiegelung, verschiebung, drehstreckung, kombiAbb, scherung, stauchung };
enum class farbe { rot, gruen, blau, braun, schwarz, orange, hellblau };

std::string rawValue(grafikArt a);
std::string rawValue(eingabeArt a);
std::string rawValue(darstellung d);
int rawValue(berechnung b);
std::string rawValue(abbArt a);
std::string rawValue(farbe f);

std::optional<grafikArt> grafikArtAusRaw(const std::string& raw);
std::optional<darstellung> darstellungAusRaw(const std::string& raw);
std::optional<berechnung> berechnungAusRaw(int raw);
std::optional<abbArt> abbArtAusRaw(const std::string& raw);
std::optional<farbe> farbeAusRaw(const std::string& raw);

// A drawing colour as red, green and blue fractions of full intensity; the opacity is always 1.
struct FarbKomponenten {
    double rot = 0, gruen = 0, blau = 0, alpha = 1;
    bool operator==(const FarbKomponenten&) const = default;
};
FarbKomponenten farbwahl(farbe col);
// The colours by colour number, the number that colour lines and saved attribute lists carry; the
// colour word of a number is rawValue of its colour.
inline constexpr std::array<farbe, 7> farbenNachNummer = {farbe::schwarz,  farbe::rot,    farbe::blau, farbe::gruen,
                                                          farbe::hellblau, farbe::orange, farbe::braun};

}  // namespace zw
