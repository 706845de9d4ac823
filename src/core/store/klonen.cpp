#include "store/register.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "model/state.h"
#include "store/arten.h"
#include "store/namen.h"
#include "store/state.h"

// Cloning: a copy of an object under a new name, each kind by its own rule.
namespace zw {

namespace {

// A copy of the point q under the name n: at the same position, with what q carries of its making.
Punkt kopie(const Punkt& q, const std::string& n) {
    Punkt p(n, q.ort());
    p.figur = q.figur;
    return p;
}

// A copy of the point quelle under a name near wunsch.
std::string punktKopie(const std::string& wunsch, const std::string& quelle) {
    const Punkt& q = punktListe.at(quelle);
    const std::string n = taufname(wunsch, grafikArt::punkt);
    einpunkten(kopie(q, n));
    return n;
}

// The clone of each kind: segments, circles and triangles get copies of their points, the others
// share them.
void klone(const Punkt& q, const std::string& name) { einpunkten(kopie(q, name)); }
void klone(const Gerade& q, const std::string& name) {
    Gerade g(name, q.ga(), q.gb(), q.gc());
    g.figur = q.figur;
    eingeraden(std::move(g));
}
void klone(const Strecke& q, const std::string& name) {
    const std::string v = punktKopie(q.von + "y", q.von);
    const std::string b = punktKopie(q.bis + "y", q.bis);
    einstrecken(Strecke(name, v, b));
}
void klone(const Kreis& q, const std::string& name) {
    const std::string z = punktKopie("?", q.zentrum);
    // An arc is cloned as an arc.
    Kreis k(name, z, q.radius);
    k.figur = q.figur;
    k.startWinkel = q.startWinkel;
    k.endWinkel = q.endWinkel;
    einkreisen(std::move(k));
}
void klone(const Polygon& q, const std::string& name) { einpolygonen(Polygon(name, q.ecken)); }
void klone(const Dreieck& q, const std::string& name) {
    const std::string e1 = punktKopie(empfohlenerName(grafikArt::punkt), q.eck1);
    const std::string e2 = punktKopie(empfohlenerName(grafikArt::punkt), q.eck2);
    const std::string e3 = punktKopie(empfohlenerName(grafikArt::punkt), q.eck3);
    eindrecken(Dreieck(name, e1, e2, e3));
}
void klone(const Klumpen& q, const std::string& name) { einklumpen(Klumpen(name, q.zelle)); }
void klone(const Strahl& q, const std::string& name) { einstrahlen(Strahl(name, q.von, q.durch)); }
void klone(const Zahlfolge& q, const std::string& name) { einfolgen(Zahlfolge(name, q.glieder)); }
// Formulas and mappings have no clone: they are refused before a record is looked at. Every kind has
// either its klone() or its place here, so a kind without either does not compile.
template <typename Satz>
inline constexpr bool ohneKlon = false;
template <>
inline constexpr bool ohneKlon<Formel> = true;
template <>
inline constexpr bool ohneKlon<Abbildung> = true;

template <typename Satz>
concept klonbar = requires(const Satz& q) { klone(q, std::string()); };

constexpr bool jedeArtKlonbarOderOhneKlon() {
    return std::apply(
        [](const auto&... zeile) {
            return ((klonbar<SatzDerZeile<decltype(zeile)>> != ohneKlon<SatzDerZeile<decltype(zeile)>>) && ...);
        },
        artTabelle);
}
static_assert(jedeArtKlonbarOderOhneKlon(), "every kind needs its klone() or its place in ohneKlon");

// Whether the points a clone copies are there, one overload per kind whose clone copies points.
bool kopiertePunkteDa(const Strecke& q) { return punktListe.count(q.von) != 0 && punktListe.count(q.bis) != 0; }
bool kopiertePunkteDa(const Kreis& q) { return punktListe.count(q.zentrum) != 0; }
bool kopiertePunkteDa(const Dreieck& q) {
    return punktListe.count(q.eck1) != 0 && punktListe.count(q.eck2) != 0 && punktListe.count(q.eck3) != 0;
}
template <typename Satz>
bool kopiertePunkteDa(const Satz&) {
    return true;
}

}  // namespace

std::string erzeugeKlon(const std::string& klonname, const std::string& originalname) {
    auto it = index.find(originalname);
    if (it == index.end()) {
        lok = false;
        message = "Es gibt kein Objekt " + originalname;
        return message;
    }
    const grafikArt art = it->second;
    // The source and the points it is built on must be there to be copied; a kind without a clone is
    // refused below, whatever its record.
    const bool vollstaendig = mitListe(art, [&](const auto& liste) {
        if constexpr (ohneKlon<typename std::decay_t<decltype(liste)>::mapped_type>) {
            return true;
        } else {
            auto q = liste.find(originalname);
            return q != liste.end() && kopiertePunkteDa(q->second);
        }
    });
    if (!vollstaendig) {
        lok = false;
        message = "Es gibt kein Objekt " + originalname;
        return message;
    }
    const std::string name = taufname(klonname, art);
    message = "";
    // Each clone is built whole before it is registered, and the points a clone copies go to a dictionary of
    // their own: the source is read where the store keeps it, not copied first.
    mitListe(art, [&](auto& liste) {
        if constexpr (ohneKlon<typename std::decay_t<decltype(liste)>::mapped_type>) {
            lok = false;
            message = "Klonen sieht das Programm nur für Punkte, Strecken, Strahlen, Geraden, Dreiecke, Kreise "
                      "und Folgen vor.";
        } else {
            klone(liste.at(originalname), name);
        }
    });
    return message;
}

}  // namespace zw
