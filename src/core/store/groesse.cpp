#include "store/groesse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/grenzen.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

namespace {

template <typename V>
std::size_t gezaehlt(const Verzeichnis<V>& v) {
    std::size_t n = 0;
    for (const auto& e : v) n += block(knotenKopf + sizeof(e)) + heap(e.first) + aussen(e.second);
    return n;
}

std::size_t gezaehlt(const NamensMenge& m) {
    std::size_t n = 0;
    for (const std::string& name : m) n += block(knotenKopf + sizeof(std::string)) + heap(name);
    return n;
}

std::string speicherSatz() {
    return "Die Konstruktion belegt mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
           " MB Speicher; der Lauf wird angehalten.";
}

}  // namespace

double klumpenBytes(std::size_t zellen) {
    return static_cast<double>(zellen) * static_cast<double>(block(knotenKopf + sizeof(std::string)));
}

std::size_t speicherBelegt() { return speicherstand.store + speicherstand.journal + protokoll.bytes(); }

std::size_t speicherGezaehlt() {
    std::size_t n = 0;
    fuerJedeArt([&](const auto& zeile) { n += gezaehlt(storeState.*zeile.liste); });
    n += gezaehlt(index) + gezaehlt(verbrauchteNamen) + gezaehlt(indizierteNamen) + gezaehlt(tVerteiler) +
         gezaehlt(texte) + gezaehlt(kommentare) + gezaehlt(attrListe) + gezaehlt(resAttrListe) +
         gezaehlt(kombiAbbListe);
    return n + speicherstand.journal + protokoll.bytes();
}

bool speicherReicht(std::size_t dazu) {
    if (speicherBelegt() + message.size() + dazu <= grenzenState.speicherGrenze) return true;
    lok = false;
    message = speicherSatz();
    return false;
}

bool speicherReichtFuer(double bytes) {
    if (static_cast<double>(speicherBelegt() + message.size()) + bytes <= static_cast<double>(grenzenState.speicherGrenze))
        return true;
    lok = false;
    message = "Diese Zeile ergäbe ein Objekt von etwa " + std::to_string(static_cast<long long>(bytes) >> 20) +
              " MB; die Konstruktion belegte damit mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
              " MB Speicher.";
    return false;
}

bool objektGrenzeUeberschritten() {
    if (index.size() <= grenzenState.objektGrenze) return false;
    lok = false;
    message = "Die Konstruktion hat mehr als " + std::to_string(grenzenState.objektGrenze) +
              " Objekte; der Lauf wird angehalten.";
    return true;
}

long long nachschlagArbeit(long long einheiten, std::size_t eintraege) {
    return (einheiten * speicherFaktorViertel(eintraege) + 3) / 4;
}

long long speicherArbeit(long long einheiten) { return nachschlagArbeit(einheiten, index.size()); }

long long gesuchtArbeit(long long einheiten, std::size_t eintraege) {
    return (einheiten * gesuchtFaktorViertel(eintraege) + 3) / 4;
}

long long formelNachschlagArbeit(long long einheiten) {
    return nachschlagArbeit(einheiten, formelListe.size() + zahlfolgenListe.size());
}

long long berechnungsArbeit() { return arbeitJeBerechnung + speicherArbeit(arbeitJeNachschlagen); }

long long zellenArbeit(long long einheiten, std::size_t namen, std::size_t spanne) {
    const std::size_t n = index.size();
    spanne = std::min(n, spanne);
    const std::size_t abstand = (spanne + std::max<std::size_t>(namen, 1) - 1) / std::max<std::size_t>(namen, 1);
    return nachschlagArbeit(einheiten, std::min(spanne, abstand * zellenAbstandsFaktor));
}

long long zellenArbeit(long long einheiten, std::size_t namen) { return zellenArbeit(einheiten, namen, index.size()); }

namespace {

// Work on names next to names just used, scaled for the store's size (naheAchtel).
long long naheArbeit(long long einheiten) { return einheiten * naheFaktorAchtel(index.size()) / 8; }

}  // namespace

long long objektArbeit() { return naheArbeit(arbeitJeObjekt); }

long long genannteArbeit(long long nachschlagen, std::size_t spanne) {
    return gesuchtArbeit(arbeitJeGenanntemNamen, spanne) +
           naheArbeit((nachschlagen - 1) * arbeitJeGenanntemNamen);
}

namespace {

// How many of the store's names lie from kleinster to groesster, counted by a walk of the index that
// charges its way there and each name it passes, and stops after namen × spanneJeName names: the
// store's size is given for a stretch wider than that.
std::size_t spanneZaehlen(const std::string& kleinster, const std::string& groesster, std::size_t namen) {
    arbeite(gesuchtArbeit(arbeitJeGenanntemNamen, index.size()));
    const std::size_t hoechstens = namen * spanneJeName;
    std::size_t spanne = 0;
    for (auto it = index.lower_bound(kleinster); it != index.end() && it->first <= groesster; ++it)
        if (++spanne > hoechstens) break;
    arbeite(static_cast<long long>(std::min(spanne, hoechstens)) * arbeitJeGesehenemObjekt);
    return spanne > hoechstens ? index.size() : spanne;
}

}  // namespace

std::size_t genannteSpanne(const std::vector<std::string>& namen) {
    if (namen.empty()) return 0;
    const auto [kleinster, groesster] = std::minmax_element(namen.begin(), namen.end());
    return spanneZaehlen(*kleinster, *groesster, namen.size());
}

std::size_t zellenSpanne(const Klumpen& k) {
    const std::size_t n = index.size();
    if (k.zelle.empty()) return 0;
    // Cells that are half the store's names or more lie at most two names apart whatever their stretch:
    // counting it would cost a walk of the store and change the charge by no more than a level of the
    // trees.
    if (2 * k.zelle.size() >= n) return n;
    const std::uint64_t jetzt = index.eingefuegt();
    Zellenspanne& s = k.spanne;
    if (s.gezaehlt && s.zellen == k.zelle.size() && s.eingefuegt <= jetzt) {
        // Each name taken in since widens the stretch by one at most. Once as many have come as the
        // stretch had, counting it again costs less than what the wider bound would charge.
        const std::uint64_t dazu = jetzt - s.eingefuegt;
        if (s.spanne >= n || dazu <= std::max(s.spanne, s.zellen)) return std::min<std::uint64_t>(n, s.spanne + dazu);
    }
    s.spanne = spanneZaehlen(*k.zelle.begin(), *k.zelle.rbegin(), k.zelle.size());
    s.zellen = k.zelle.size();
    s.eingefuegt = jetzt;
    s.gezaehlt = true;
    return s.spanne;
}

long long klumpenArbeit(long long einheiten, const Klumpen& k) {
    return zellenArbeit(einheiten, k.zelle.size(), zellenSpanne(k));
}

long long klumpenArbeit(long long einheiten, const std::string& kn, std::size_t namen) {
    auto it = klumpenListe.find(kn);
    return zellenArbeit(einheiten, namen, it != klumpenListe.end() ? zellenSpanne(it->second) : index.size());
}

long long namensversuchArbeit(long long versuche) { return naheArbeit(versuche * arbeitJeNamensversuch); }

namespace {

// The bytes whose growth is charged: the store, the journal and the log.
std::size_t wachsendeBytes() {
    // The log takes its buffers a mebibyte at a time and writes them as it grows: what costs is the
    // characters written, not the buffer taken. The attributes outlive the runs (a name keeps its colour
    // when the program runs again), so a run that finds them made would be charged less than the same
    // run on a fresh store; they are left out, and what a name's attribute costs is charged with its
    // object.
    const std::size_t attribute = storeState.attrListe.bytes() + storeState.resAttrListe.bytes();
    return speicherstand.store - std::min(speicherstand.store, attribute) + speicherstand.journal + protokoll.size();
}

}  // namespace

void kopieAnrechnen(double bytes) {
    speicherWachstumAnrechnen();
    std::size_t& hoch = grenzenState.speicherHoch;
    if (hoch == keinSpeicherstand || bytes <= 0) return;
    const double mit = static_cast<double>(wachsendeBytes()) + bytes;
    if (mit <= static_cast<double>(hoch)) return;
    const double einheiten = std::floor((mit - static_cast<double>(hoch)) / static_cast<double>(bytesJeEinheit));
    arbeite(static_cast<long long>(einheiten));
    hoch += static_cast<std::size_t>(einheiten) * static_cast<std::size_t>(bytesJeEinheit);
}

void speicherWachstumAnrechnen() {
    std::size_t& hoch = grenzenState.speicherHoch;
    const std::size_t belegt = wachsendeBytes();
    if (hoch == keinSpeicherstand) {
        hoch = belegt;
        return;
    }
    if (belegt <= hoch) return;
    const std::size_t einheiten = (belegt - hoch) / static_cast<std::size_t>(bytesJeEinheit);
    arbeite(static_cast<long long>(einheiten));
    hoch += einheiten * static_cast<std::size_t>(bytesJeEinheit);
}

bool weiterArbeiten(long long n) {
    arbeite(n);
    speicherWachstumAnrechnen();
    if (!grenzenState.budgetAktiv) return true;
    if (arbeitAufgebraucht()) {
        lok = false;
        message = arbeitsSatz();
        return false;
    }
    return !objektGrenzeUeberschritten() && speicherReicht();
}

bool weiterFuerNeuesObjekt() { return weiterArbeiten(arbeitJeNamensversuch); }

}  // namespace zw
