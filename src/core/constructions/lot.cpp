#include <optional>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/projektion.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/store.h"

namespace zw {

using konstruktion::finde;
using konstruktion::fuerZellen;
using konstruktion::endlich;
using konstruktion::verweigere;
using konstruktion::zuGross;

namespace {

// Segments and rays whose two points lie closer than this have no usable carrier line.
constexpr double kuerzesteStuetze = toleranz::verschieden;

// The carrier line of the segment or ray name; nothing, with lok false and a sentence, when its two
// points (nearly) coincide.
std::optional<Gerade> traegerVon(const std::string& name, grafikArt art) {
    std::string von, bis;
    if (art == grafikArt::strecke) {
        const Strecke* s = finde(streckenListe, name);
        if (s != nullptr) von = s->von, bis = s->bis;
    } else {
        const Strahl* s = finde(strahlListe, name);
        if (s != nullptr) von = s->von, bis = s->durch;
    }
    const Punkt* a = finde(punktListe, von);
    const Punkt* b = finde(punktListe, bis);
    if (a == nullptr || b == nullptr || !(a->dist(*b) > kuerzesteStuetze)) {
        verweigere(art == grafikArt::strecke ? "Die Strecke darf nicht zum Punkt ausgeartet sein."
                                             : "Der Strahl darf nicht zum Punkt ausgeartet sein.");
        return std::nullopt;
    }
    return punkte2Gerade(*a, *b);
}

// The line through p perpendicular to g, registered under n exactly. The second point lies a whole
// unit from p along the normal of g, so the new line keeps its direction for any size of the
// coefficients.
bool senkrechteEintragen(const std::string& n, const Gerade& g, const Punkt& p) {
    auto v = g.rVektor().ortho().normiert();
    std::optional<Gerade> h;
    if (v) {
        const Vektor q = p.ortsvektor() + *v;
        h = punkte2Gerade(p, Punkt("temP", q.x1, q.x2));
    }
    if (!h) {
        verweigere("Die Gerade " + g.name + " hat keine Richtung; eine Senkrechte gibt es nicht.");
        return false;
    }
    if (!endlich(*h)) {
        zuGross();
        return false;
    }
    h->name = n;
    eingeraden(*h);
    return true;
}

}  // namespace

bool istLinear(const std::string& name) {
    auto it = index.find(name);
    if (it == index.end()) return false;
    return it->second == grafikArt::gerade || it->second == grafikArt::strecke || it->second == grafikArt::strahl;
}

void genLotFusspunkt(const std::string& pneuname, const std::string& pname, const std::string& gname) {
    if (istKlumpen(pname)) {
        fuerZellen(pname, istPunkt, [&](const std::string& z) { genLotFusspunkt(pneuname, z, gname); },
                   "Der Klumpen " + pname + " enthält keinen Punkt, von dem ein Lot gefällt werden könnte.");
        return;
    }
    if (istKlumpen(gname)) {
        fuerZellen(gname, istGerade, [&](const std::string& z) { genLotFusspunkt(pneuname, pname, z); },
                   "Der Klumpen " + gname + " enthält keine Gerade, auf die ein Lot gefällt werden könnte.");
        return;
    }
    const Punkt* pp = istPunkt(pname) ? finde(punktListe, pname) : nullptr;
    if (pp == nullptr)
        return verweigere(pname + " ist kein Punkt; von ihm kann kein Lot auf " + gname + " gefällt werden.");
    const Punkt p = *pp;
    auto art = index.find(gname);
    Vektor f;
    std::string auf;
    switch (art == index.end() ? grafikArt::formel : art->second) {
        case grafikArt::gerade:
            f = lotFusspunktVektor(p, geradenListe.at(gname));
            auf = "die Gerade ";
            break;
        case grafikArt::strecke:
        case grafikArt::strahl: {
            std::optional<Gerade> g = traegerVon(gname, art->second);
            if (!g) return;
            f = lotFusspunktVektor(p, *g);
            auf = art->second == grafikArt::strecke ? "die Strecke " : "den Strahl ";
            break;
        }
        case grafikArt::kreis:
            f = lotFusspunktVektorK(p.x, p.y, kreisListe.at(gname));
            auf = "den Kreis ";
            break;
        default:
            return verweigere("Auf " + gname +
                              " kann kein Lot gefällt werden: nötig ist eine Gerade, eine Strecke, ein Strahl oder "
                              "ein Kreis.");
    }
    if (!endlich(f)) return zuGross();
    const std::string n = taufname(pneuname, grafikArt::punkt);
    einpunkten(Punkt(n, f.x1, f.x2));
    message = n + " wurde als Lotfußpunkt von " + pname + " auf " + auf + gname + " definiert.";
}

void genSenkrechteZuGerade(const std::string& neuname, const std::string& gname, const std::string& pname) {
    const Gerade* g = istGerade(gname) ? finde(geradenListe, gname) : nullptr;
    const Punkt* p = istPunkt(pname) ? finde(punktListe, pname) : nullptr;
    if (g == nullptr || p == nullptr)
        return verweigere(neuname + " konnte nicht als Senkrechte zu " + gname + " durch " + pname + " erzeugt werden.");
    senkrechteEintragen(neuname, *g, *p);
}

void genSenkrechte(const std::string& neuname, const std::string& gname, const std::string& pname) {
    if (istKlumpen(gname)) {
        fuerZellen(gname, istLinear, [&](const std::string& z) { genSenkrechte(neuname, z, pname); },
                   "Der Klumpen " + gname +
                       " enthält keine Gerade, keine Strecke und keinen Strahl, zu denen eine Senkrechte "
                       "errichtet werden könnte.");
        return;
    }
    if (istKlumpen(pname)) {
        fuerZellen(pname, istPunkt, [&](const std::string& z) { genSenkrechte(neuname, gname, z); },
                   "Der Klumpen " + pname + " enthält keinen Punkt, durch den eine Senkrechte gehen könnte.");
        return;
    }
    const Punkt* p = istPunkt(pname) ? finde(punktListe, pname) : nullptr;
    if (!istLinear(gname) || p == nullptr)
        return verweigere(neuname + " konnte nicht als Senkrechte zu " + gname + " durch " + pname + " erzeugt werden.");
    const grafikArt art = index.at(gname);
    std::optional<Gerade> g;
    std::string zu;
    if (art == grafikArt::gerade) {
        g = geradenListe.at(gname);
        zu = "zur Geraden ";
    } else {
        // The carrier line is a plain value: no scratch object can meet an object of the user.
        g = traegerVon(gname, art);
        if (!g) return;
        zu = art == grafikArt::strecke ? "zur Strecke " : "zum Strahl ";
    }
    const std::string n = taufname(neuname, grafikArt::gerade);
    if (!senkrechteEintragen(n, *g, *p)) return;
    message = n + " wurde als Senkrechte " + zu + gname + " durch " + pname + " definiert.";
}

}  // namespace zw
