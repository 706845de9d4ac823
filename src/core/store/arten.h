#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "store/state.h"

// The kind table of the store: one row per object kind. A row leads the kind to its dictionary and
// says how a new object of the kind is registered (its name, its display attributes, its confirmation),
// which names its record refers to, and the words that describe it. Registering, deleting, renaming,
// swapping, cloning, emptying the lists, display modes, colours, listings and the existence test visit
// the kinds through this table (mitListe(), mitZeile(), fuerJedeArt()) instead of a switch of their own,
// so a new kind is one row here, its record and one dictionary in StoreState.
//
// A higher layer's behaviour per kind (the sentence of an object, the place of its label, its centroid,
// its similarity test) is an overload set in that layer, one overload per record type, called from the
// lambda handed to mitListe(): the dictionary's type picks the overload. Where every kind must have its
// own overload there is no template fallback, so a kind without one does not compile; where most kinds
// share an answer, a template overload gives it.
namespace zw {

// How the registrar takes the wanted name of a new object.
enum class Namensregel {
    wieGegeben,  // the caller has chosen the name already
    geprueft,    // a free temporary name is bound to a recommended one (checkNamen)
    zahlName,    // as geprueft, then the rules of a number's name; the name of an object of another kind
                 // is refused
    folgenName,  // the rules of a number's name only
};

// Which display attributes a new object gets.
enum class Attributregel {
    keine,   // nothing of it is drawn with attributes of its own
    vorrat,  // those kept when the lists were last emptied, otherwise the defaults (attributZuweisen)
    linie,   // always the defaults of a line: offset (2, 4), width 2, black
};

// Where the name of an object stands in the drawing.
enum class Beschriftung {
    keine,        // no name is drawn
    amPunkt,      // beside the point
    anBezStelle,  // at the place bezStelle() gives
};

// How the intersection commands take an object of the kind.
enum class Schnitt {
    keiner,   // not at all: it has no figure to cross (points, numbers, mappings)
    figur,    // as a figure of its own, which every crossing takes
    glieder,  // member by member (a cluster), where a command walks the members
};

// Which names a record may depend on in one stage of the dependency test.
enum class Namenskreis {
    punkte,  // points
    alle,    // any name
    linien,  // the names a mapping may refer to as a figure (the rows with abbildungsLinie): segments,
             // lines, circles and mappings
};

// One way a record of the type R refers to other objects: the entries of the dependency test
// (istVerbandelt) for the names of the circle `namen`, listed at position `reihe` of the test.
template <typename R>
struct Verweis {
    int reihe = 0;  // 0: no reference
    Namenskreis namen = Namenskreis::punkte;
    const char* eintrag = "";  // the words of the entry before the dependant's name
    // How often the record refers to the name: one entry each time.
    std::size_t (*anzahl)(const R& r, const std::string& name) = nullptr;
    // The work of looking through one record beyond one unit; nullptr: none.
    std::size_t (*laenge)(const R& r) = nullptr;
};

template <typename R>
struct ArtZeile {
    using Satz = R;  // the record of the kind
    grafikArt art;
    Verzeichnis<R> StoreState::*liste;
    const char* artikel;    // the article of the kind's word in sentences: "Der"
    const char* wort;       // the kind's word in sentences: "Punkt"
    const char* einerKopf;  // the header of a listing of one object: "\n1 Punkt:\n"
    const char* mehrzahl;   // the word of a listing of any other count: "Punkte"
    std::size_t namenPool;  // the pool of recommended names (namenPool())
    Namensregel namen;
    Attributregel attribut;
    Beschriftung beschriftung = Beschriftung::keine;
    // The header of the window's listing of all objects of the kind, before the list or " Keine ".
    const char* listenKopf = "Definierte geometrische Objekte:\n ";
    // The colour of the kind where no object of it has one of its own (points and rays are drawn in
    // it); nothing for a kind without one.
    std::optional<farbe> grundfarbe = std::nullopt;
    // Whether a mapping may name an object of the kind as its segment, mirror line or circle: such a
    // name belongs to the names Namenskreis::linien of the dependency test.
    bool abbildungsLinie = false;
    Schnitt schnitt = Schnitt::keiner;
    // The sentence the registrar leaves in message; by default message stays as it is.
    void (*bestaetigung)(std::string& satz, const R& r) = [](std::string&, const R&) {};
    // What registering the record does beyond its own entries (work and bytes of its members, say); by
    // default nothing.
    void (*zusatz)(const R& r) = [](const R&) {};
    std::array<Verweis<R>, 2> verweise{};
};

// The record type of a row, for the generic lambdas that visit the rows.
template <typename Zeile>
using SatzDerZeile = typename std::decay_t<Zeile>::Satz;

// Whether the records of R carry a display mode of their own (hidden, without name, with name).
template <typename R>
inline constexpr bool mitModus = requires(const R& r) { r.vision; };

// The behaviour columns of the rows, in arten.cpp.
void bestaetigung(std::string& satz, const Punkt& p);
void bestaetigung(std::string& satz, const Gerade& g);
void bestaetigung(std::string& satz, const Strecke& s);
void bestaetigung(std::string& satz, const Strahl& s);
void bestaetigung(std::string& satz, const Kreis& k);
void bestaetigung(std::string& satz, const Dreieck& d);
void bestaetigung(std::string& satz, const Polygon& p);
void bestaetigung(std::string& satz, const Klumpen& k);
void bestaetigung(std::string& satz, const Abbildung& a);
void bestaetigung(std::string& satz, const Zahlfolge& f);
void zusatz(const Kreis& k);
void zusatz(const Polygon& p);
void zusatz(const Klumpen& k);

// The rows stand in the order in which the window lists the kinds.
inline constexpr std::tuple artTabelle{
    ArtZeile<Punkt>{
        .art = grafikArt::punkt, .liste = &StoreState::punktListe, .artikel = "Der", .wort = "Punkt",
        .einerKopf = "\n1 Punkt:\n", .mehrzahl = "Punkte", .namenPool = 0, .namen = Namensregel::geprueft,
        .attribut = Attributregel::vorrat, .beschriftung = Beschriftung::amPunkt, .grundfarbe = farbe::schwarz,
        .bestaetigung = bestaetigung},
    ArtZeile<Gerade>{
        .art = grafikArt::gerade, .liste = &StoreState::geradenListe, .artikel = "Die", .wort = "Gerade",
        .einerKopf = "\n1 Gerade:\n", .mehrzahl = "Geraden", .namenPool = 1, .namen = Namensregel::geprueft,
        .attribut = Attributregel::linie, .beschriftung = Beschriftung::anBezStelle, .grundfarbe = farbe::schwarz,
        .abbildungsLinie = true, .schnitt = Schnitt::figur, .bestaetigung = bestaetigung},
    ArtZeile<Strecke>{
        .art = grafikArt::strecke, .liste = &StoreState::streckenListe, .artikel = "Die", .wort = "Strecke",
        .einerKopf = "\n1 Strecke:\n", .mehrzahl = "Strecken", .namenPool = 1, .namen = Namensregel::geprueft,
        .attribut = Attributregel::vorrat, .beschriftung = Beschriftung::anBezStelle, .grundfarbe = farbe::schwarz,
        .abbildungsLinie = true, .schnitt = Schnitt::figur, .bestaetigung = bestaetigung,
        .verweise = {{{.reihe = 3, .namen = Namenskreis::punkte, .eintrag = "Strecke ",
                       .anzahl = [](const Strecke& s, const std::string& n) -> std::size_t {
                           return s.von == n || s.bis == n;
                       }}}}},
    ArtZeile<Strahl>{
        .art = grafikArt::strahl, .liste = &StoreState::strahlListe, .artikel = "Der", .wort = "Strahl",
        .einerKopf = "\n1 Strahl:\n", .mehrzahl = "Strahlen", .namenPool = 1, .namen = Namensregel::wieGegeben,
        .attribut = Attributregel::vorrat, .beschriftung = Beschriftung::anBezStelle, .grundfarbe = farbe::braun,
        .schnitt = Schnitt::figur, .bestaetigung = bestaetigung,
        .verweise = {{{.reihe = 4, .namen = Namenskreis::punkte, .eintrag = "Strahl ",
                       .anzahl = [](const Strahl& s, const std::string& n) -> std::size_t {
                           return s.von == n || s.durch == n;
                       }}}}},
    ArtZeile<Kreis>{
        .art = grafikArt::kreis, .liste = &StoreState::kreisListe, .artikel = "Der", .wort = "Kreis",
        .einerKopf = "\n1 Kreis:\n", .mehrzahl = "Kreise", .namenPool = 2, .namen = Namensregel::wieGegeben,
        .attribut = Attributregel::vorrat, .beschriftung = Beschriftung::anBezStelle, .grundfarbe = farbe::blau,
        .abbildungsLinie = true, .schnitt = Schnitt::figur, .bestaetigung = bestaetigung,
        .zusatz = zusatz,
        .verweise = {{{.reihe = 5, .namen = Namenskreis::punkte, .eintrag = " Kreis ",
                       .anzahl = [](const Kreis& k, const std::string& n) -> std::size_t {
                           return k.zentrum == n;
                       }}}}},
    ArtZeile<Dreieck>{
        .art = grafikArt::dreieck, .liste = &StoreState::dreieckListe, .artikel = "Das", .wort = "Dreieck",
        .einerKopf = "\n1 Dreieck\n", .mehrzahl = "Dreiecke", .namenPool = 4, .namen = Namensregel::wieGegeben,
        .attribut = Attributregel::vorrat, .grundfarbe = farbe::hellblau, .schnitt = Schnitt::figur,
        .bestaetigung = bestaetigung,
        .verweise = {{{.reihe = 1, .namen = Namenskreis::punkte, .eintrag = "Dreieck ",
                       .anzahl = [](const Dreieck& d, const std::string& n) -> std::size_t {
                           return d.eck1 == n || d.eck2 == n || d.eck3 == n;
                       }}}}},
    ArtZeile<Polygon>{
        .art = grafikArt::polygon, .liste = &StoreState::polygonListe, .artikel = "Das", .wort = "Polygon",
        .einerKopf = "\n1 Polygon:\n", .mehrzahl = "Polygone", .namenPool = 3, .namen = Namensregel::geprueft,
        .attribut = Attributregel::vorrat, .grundfarbe = farbe::rot, .schnitt = Schnitt::figur,
        .bestaetigung = bestaetigung, .zusatz = zusatz,
        .verweise = {{{.reihe = 2, .namen = Namenskreis::punkte, .eintrag = "Polygon ",
                       .anzahl = [](const Polygon& p, const std::string& n) -> std::size_t {
                           return static_cast<std::size_t>(std::count(p.ecken.begin(), p.ecken.end(), n));
                       },
                       .laenge = [](const Polygon& p) { return p.ecken.size(); }}}}},
    ArtZeile<Klumpen>{
        .art = grafikArt::klumpen, .liste = &StoreState::klumpenListe, .artikel = "Der", .wort = "Klumpen",
        .einerKopf = "\n1 Klumpen:\n", .mehrzahl = "Klumpen", .namenPool = 3, .namen = Namensregel::geprueft,
        .attribut = Attributregel::keine, .listenKopf = "Definierte geometrische Objekte\n ",
        .schnitt = Schnitt::glieder, .bestaetigung = bestaetigung,
        .zusatz = zusatz,
        .verweise = {{{.reihe = 7, .namen = Namenskreis::alle, .eintrag = "Klumpen ",
                       .anzahl = [](const Klumpen& k, const std::string& n) -> std::size_t {
                           return k.zelle.count(n);
                       }}}}},
    // A mapping names its centre, mirror point or segments in s1, s2 and fpn; reflections name their
    // mirror line or circle and compressions their line, which a mapping needs as much as the segments
    // of a similarity mapping.
    ArtZeile<Abbildung>{
        .art = grafikArt::abbildung, .liste = &StoreState::abbildungListe, .artikel = "Die", .wort = "Abbildung",
        .einerKopf = "\n1 Abbildung:\n", .mehrzahl = "Abbildungen", .namenPool = 6,
        .namen = Namensregel::wieGegeben, .attribut = Attributregel::keine,
        .listenKopf = "Definierte Abbildungen:\n ", .abbildungsLinie = true, .bestaetigung = bestaetigung,
        .verweise = {{{.reihe = 6, .namen = Namenskreis::punkte, .eintrag = " Abbildung ",
                       .anzahl = [](const Abbildung& a, const std::string& n) -> std::size_t {
                           return a.s1 == n || a.s2 == n || a.fpn == n;
                       }},
                      {.reihe = 8, .namen = Namenskreis::linien, .eintrag = "Abbildung ",
                       .anzahl = [](const Abbildung& a, const std::string& n) -> std::size_t {
                           return a.s1 == n || a.s2 == n;
                       }}}}},
    ArtZeile<Formel>{
        .art = grafikArt::formel, .liste = &StoreState::formelListe, .artikel = "Die", .wort = "Formel",
        .einerKopf = "\n1 Formel:\n", .mehrzahl = "Formeln", .namenPool = 5, .namen = Namensregel::zahlName,
        .attribut = Attributregel::keine, .listenKopf = "Definierte Formeln:\n "},
    ArtZeile<Zahlfolge>{
        .art = grafikArt::folge, .liste = &StoreState::zahlfolgenListe, .artikel = "Die", .wort = "Folge",
        .einerKopf = "\n1 Zahlenfolge:\n", .mehrzahl = "Zahlenfolgen", .namenPool = 5,
        .namen = Namensregel::folgenName, .attribut = Attributregel::keine,
        .listenKopf = "Definierte Zahlenfolgen:\n ", .bestaetigung = bestaetigung},
};

inline constexpr std::size_t anzahlArten = std::tuple_size_v<std::remove_const_t<decltype(artTabelle)>>;

// Every grafikArt has exactly one row: a kind without one would be led to another kind's dictionary.
constexpr bool jedeArtHatGenauEineZeile() {
    for (grafikArt art : alleGrafikArten) {
        const std::size_t zeilen =
            std::apply([&](const auto&... zeile) { return (std::size_t{zeile.art == art} + ...); }, artTabelle);
        if (zeilen != 1) return false;
    }
    return anzahlArten == alleGrafikArten.size();
}
static_assert(jedeArtHatGenauEineZeile(), "every grafikArt needs exactly one row in artTabelle");

// The row of the record type R.
template <typename R>
constexpr const ArtZeile<R>& artZeile() {
    return std::get<ArtZeile<R>>(artTabelle);
}

// Calls f with each row, in table order.
template <typename F>
void fuerJedeArt(F&& f) {
    std::apply([&](const auto&... zeile) { (f(zeile), ...); }, artTabelle);
}

// Calls f with the row of the kind art and returns what it returns. f is generic: it takes each row
// type, as a lambda with an auto& parameter does.
template <std::size_t I = 0, typename F>
decltype(auto) mitZeile(grafikArt art, F&& f) {
    const auto& zeile = std::get<I>(artTabelle);
    if constexpr (I + 1 == anzahlArten) {
        // Every kind has a row; the last one is left when no other was the kind.
        return std::forward<F>(f)(zeile);
    } else {
        if (zeile.art == art) return std::forward<F>(f)(zeile);
        return mitZeile<I + 1>(art, std::forward<F>(f));
    }
}

// Calls besuch with the dictionary of the kind art and returns what it returns. besuch is generic: it
// takes each dictionary type, as a lambda with an auto& parameter does.
template <typename Besuch>
decltype(auto) mitListe(grafikArt art, Besuch&& besuch) {
    return mitZeile(art, [&](const auto& zeile) -> decltype(auto) {
        return std::forward<Besuch>(besuch)(storeState.*zeile.liste);
    });
}

// The words of a kind in sentences, and whether its objects carry display attributes.
struct ArtWorte {
    const char* artikel;
    const char* wort;
    bool attribute;
};
ArtWorte artWorte(grafikArt art);

// The colour of the kind art where an object has none of its own; nothing for a kind without one.
std::optional<farbe> artFarbe(grafikArt art);

// How the intersection commands take an object of the kind art.
Schnitt artSchnitt(grafikArt art);

// Whether the dictionary of the kind art holds a record named n. The store can leave a name in index
// whose record is gone (the points of a cluster deleted with its contents); such a name counts as
// unknown for descriptions and is skipped by the display operations.
bool recordVorhanden(grafikArt art, const std::string& n);

// Removes the record stored under name from the dictionary of kind art.
void ausDictionaryEntfernen(const std::string& name, grafikArt art);

// The word of the kind of the object named, "Objekt" where the name has no kind.
std::string artWort(const std::string& name);

}  // namespace zw
