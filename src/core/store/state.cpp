/*
 * Holds the one store object and the fixed pools of recommended names, and makes the dictionary
 * code for the value types of the store. The global references in state.h are bound to members of
 * that object, so a reset assigns into it. Each pool is built from letter and number ranges at its
 * first call and handed out by reference. A kind reaches its pool through a number, which picks
 * the set.
 */
#include "store/state.h"

#include <array>

#include <cstdio>

#include "store/arten.h"

namespace zw {

// Pairs with the extern template lines in state.h: a value type added there needs its line here,
// or other files fail to link.
template class Verzeichnis<Punkt>;
template class Verzeichnis<Gerade>;
template class Verzeichnis<Strecke>;
template class Verzeichnis<Strahl>;
template class Verzeichnis<Kreis>;
template class Verzeichnis<Dreieck>;
template class Verzeichnis<Polygon>;
template class Verzeichnis<Klumpen>;
template class Verzeichnis<Abbildung>;
template class Verzeichnis<Formel>;
template class Verzeichnis<Zahlfolge>;
template class Verzeichnis<grafikArt>;
template class Verzeichnis<std::string>;
template class Verzeichnis<Attribut>;
template class Verzeichnis<KombiAbbEintrag>;

StoreState::StoreState() = default;
StoreState& StoreState::operator=(StoreState&&) = default;
StoreState::~StoreState() = default;

StoreState storeState;

// Each dictionary takes its empty successor through ersetzen, so within a running line the old
// contents go to the journal and can be taken back.
void resetStoreState() { storeState = StoreState{}; }

namespace {

std::string zweiStellig(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return buf;
}

// Both ends are included: "k", 'a', 'z' gives "ka" to "kz".
void buchstaben(std::set<std::string>& m, const std::string& vor, char von, char bis) {
    for (char c = von; c <= bis; ++c) m.insert(vor + std::string(1, c));
}

// Two digits make text order agree with number order: "X02" sorts before "X10", whereas "g10"
// sorts before "g2".
void nummern(std::set<std::string>& m, const std::string& vor, int von, int bis, bool zweistellig) {
    for (int i = von; i <= bis; ++i) m.insert(vor + (zweistellig ? zweiStellig(i) : std::to_string(i)));
}

}  // namespace

// The letters stop at Y, so a bare "Z" is not in the pool, though "Z00" to "Z99" are.
const std::set<std::string>& empfohlenePunktNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        buchstaben(s, "", 'A', 'Y');
        for (const char* v : {"Z", "X", "Y", "P", "Q", "R", "S", "T", "U"}) nummern(s, v, 0, 99, true);
        return s;
    }();
    return m;
}

const std::set<std::string>& empfohleneGeradenNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        buchstaben(s, "", 'a', 'z');
        nummern(s, "g", 1, 99, false);
        nummern(s, "h", 1, 99, false);
        return s;
    }();
    return m;
}

const std::set<std::string>& empfohleneKreisNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        buchstaben(s, "k", 'a', 'z');
        nummern(s, "k", 0, 99, false);
        return s;
    }();
    return m;
}

// "ka" to "kz" are in the circle pool as well, so a name alone does not tell its kind.
const std::set<std::string>& empfohlenePolygonNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        buchstaben(s, "p", 'a', 'z');
        buchstaben(s, "k", 'a', 'z');
        buchstaben(s, "q", 'a', 'z');
        nummern(s, "po", 0, 99, true);
        nummern(s, "pl", 0, 99, true);
        nummern(s, "pg", 0, 99, true);
        return s;
    }();
    return m;
}

const std::set<std::string>& empfohleneDreieckNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        nummern(s, "d", 0, 99, true);
        return s;
    }();
    return m;
}

const std::set<std::string>& empfohleneFormelNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        nummern(s, "frml", 0, 9, false);
        return s;
    }();
    return m;
}

const std::set<std::string>& empfohleneAbbildungNamenMenge() {
    static const std::set<std::string> m = [] {
        std::set<std::string> s;
        nummern(s, "abb", 0, 9, false);
        return s;
    }();
    return m;
}

std::size_t namenPoolNummer(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) { return zeile.namenPool; });
}

// The order must match the numbers namenPoolNummer gives: 0 is points, 6 mappings. The subscript
// is unchecked.
const std::set<std::string>& namenPool(grafikArt art) {
    static const std::array<const std::set<std::string>*, anzahlNamenPools> pools{
        &empfohlenePunktNamen,   &empfohleneGeradenNamen, &empfohleneKreisNamen, &empfohlenePolygonNamen,
        &empfohleneDreieckNamen, &empfohleneFormelNamen,  &empfohleneAbbildungNamen,
    };
    return *pools[namenPoolNummer(art)];
}

}  // namespace zw
