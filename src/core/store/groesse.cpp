#include "store/groesse.h"

#include <algorithm>
#include <string>

#include "model/grenzen.h"
#include "model/state.h"
#include "store/state.h"

namespace zw {

namespace {

// A node of a dictionary or a set: its links and colour, around the key and the value.
constexpr std::size_t knoten = 48;

// A text in its object, and its characters on the heap when they do not fit inside.
std::size_t text(const std::string& s) { return sizeof(std::string) + (s.size() > 15 ? s.size() + 1 : 0); }

std::size_t inhalt(const Polygon& p) {
    std::size_t n = p.ecken.capacity() * sizeof(std::string);
    for (const std::string& e : p.ecken) n += text(e) - sizeof(std::string);
    return n;
}
std::size_t inhalt(const Klumpen& k) {
    std::size_t n = 0;
    for (const std::string& z : k.zelle) n += knoten + text(z);
    return n;
}
std::size_t inhalt(const Zahlfolge& f) { return f.glieder.capacity() * sizeof(double); }
std::size_t inhalt(const Formel& f) { return text(f.x) + text(f.y) + text(f.z); }
template <typename Satz>
std::size_t inhalt(const Satz&) {
    return 0;
}

template <typename Liste>
std::size_t liste(const Liste& l) {
    std::size_t n = 0;
    for (const auto& [name, satz] : l) n += knoten + text(name) + sizeof(satz) + inhalt(satz);
    return n;
}

std::size_t textListe(const std::map<std::string, std::string>& l) {
    std::size_t n = 0;
    for (const auto& [a, b] : l) n += knoten + text(a) + text(b);
    return n;
}

std::string speicherSatz() {
    return "Die Konstruktion belegt mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
           " MB Speicher; der Lauf wird angehalten.";
}

}  // namespace

std::size_t speicherSchaetzung() {
    std::size_t n = liste(punktListe) + liste(geradenListe) + liste(streckenListe) + liste(strahlListe) +
                    liste(kreisListe) + liste(dreieckListe) + liste(polygonListe) + liste(klumpenListe) +
                    liste(abbildungListe) + liste(formelListe) + liste(zahlfolgenListe) + liste(index) +
                    liste(attrListe) + liste(resAttrListe) + liste(kombiAbbListe) + textListe(tVerteiler) +
                    textListe(texte) + textListe(kommentare) + protokoll.size();
    for (const std::string& name : verbrauchteNamen) n += knoten + text(name);
    return n;
}

bool speicherReicht() {
    if (grenzenState.seitMessung < std::max(grenzenState.messAbstand, grenzenState.letzteMessung / 4)) return true;
    const std::size_t s = speicherSchaetzung();
    grenzenState.letzteMessung = s;
    grenzenState.seitMessung = 0;
    if (s <= grenzenState.speicherGrenze) return true;
    lok = false;
    message = speicherSatz();
    return false;
}

bool speicherReichtFuer(double bytes) {
    const double grenze = static_cast<double>(grenzenState.speicherGrenze);
    auto passt = [&] {
        return static_cast<double>(grenzenState.letzteMessung + grenzenState.seitMessung) + bytes <= grenze;
    };
    if (passt()) return true;
    // The last measurement and the growth since are an upper estimate; deletions may have made room.
    grenzenState.letzteMessung = speicherSchaetzung();
    grenzenState.seitMessung = 0;
    if (passt()) return true;
    lok = false;
    message = "Diese Zeile ergäbe ein Objekt von etwa " + std::to_string(static_cast<long long>(bytes) >> 20) +
              " MB; die Konstruktion belegte damit mehr als " + std::to_string(grenzenState.speicherGrenze >> 20) +
              " MB Speicher.";
    return false;
}

bool weiterArbeiten(long long n) {
    arbeite(n);
    if (!grenzenState.budgetAktiv) return true;
    if (arbeitAufgebraucht()) {
        lok = false;
        message = arbeitsSatz();
        return false;
    }
    if (index.size() > grenzenState.objektGrenze) {
        lok = false;
        message = "Die Konstruktion hat mehr als " + std::to_string(grenzenState.objektGrenze) +
                  " Objekte; der Lauf wird angehalten.";
        return false;
    }
    return grenzenState.seitMessung < grenzenState.messAbstand || speicherReicht();
}

}  // namespace zw
