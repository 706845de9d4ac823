#include <optional>
#include <type_traits>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/projektion.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/store.h"

namespace zw {

using konstruktion::finde;
using konstruktion::fuerZellen;
using konstruktion::endlich;
using konstruktion::verweigere;
using konstruktion::zuGross;

namespace {

// The line through the points named von and bis; nothing, with lok false and the sentence entartet,
// when they are one position (Punkt::dist gives 0): closer points give no direction that survives the
// rounding of their coordinates.
std::optional<Gerade> traegerDurch(const std::string& von, const std::string& bis, const char* entartet) {
    const Punkt* a = finde(punktListe, von);
    const Punkt* b = finde(punktListe, bis);
    if (a == nullptr || b == nullptr || !(a->dist(*b) > 0)) {
        verweigere(entartet);
        return std::nullopt;
    }
    return punkte2Gerade(*a, *b);
}

// The carrier line of a record of each line-like kind, one overload per record type; nothing, with lok
// false and a sentence, where a segment or ray has no usable one.
std::optional<Gerade> traeger(const Gerade& g) { return g; }

std::optional<Gerade> traeger(const Strecke& s) {
    return traegerDurch(s.von, s.bis, "Die Strecke darf nicht zum Punkt ausgeartet sein.");
}

std::optional<Gerade> traeger(const Strahl& s) {
    return traegerDurch(s.von, s.durch, "Der Strahl darf nicht zum Punkt ausgeartet sein.");
}

// How the sentences of a perpendicular name the object it stands on.
const char* senkrechteZu(const Gerade&) { return "zur Geraden "; }
const char* senkrechteZu(const Strecke&) { return "zur Strecke "; }
const char* senkrechteZu(const Strahl&) { return "zum Strahl "; }
const char* figurWort(const Gerade&) { return "Die Gerade "; }
const char* figurWort(const Strecke&) { return "Die Strecke "; }
const char* figurWort(const Strahl&) { return "Der Strahl "; }

// The foot of the perpendicular from p on a record of each kind one can be dropped on, in double-double;
// nothing, with lok false and a sentence, where it has no usable carrier line.
std::optional<GVektor> fusspunkt(const Punkt& p, const Gerade& g) { return lotFussG(p.ort(), g); }

// The foot needs only the carrier line: a segment a few millionths long still has its foot.
std::optional<GVektor> fusspunkt(const Punkt& p, const Strecke& s) {
    std::optional<Gerade> g = traegerDurch(s.von, s.bis, "Die Strecke darf nicht zum Punkt ausgeartet sein.");
    if (!g) return std::nullopt;
    return lotFussG(p.ort(), *g);
}

std::optional<GVektor> fusspunkt(const Punkt& p, const Strahl& s) {
    std::optional<Gerade> g = traeger(s);
    if (!g) return std::nullopt;
    return lotFussG(p.ort(), *g);
}

std::optional<GVektor> fusspunkt(const Punkt& p, const Kreis& k) { return lotFussKG(p.ort(), k); }

// How the sentence of a foot names the object it lies on.
const char* lotAuf(const Gerade&) { return "die Gerade "; }
const char* lotAuf(const Strecke&) { return "die Strecke "; }
const char* lotAuf(const Strahl&) { return "den Strahl "; }
const char* lotAuf(const Kreis&) { return "den Kreis "; }

// Lines, segments and rays; points, circles, figures, clusters, numbers, mappings and sequences have no
// traeger().
template <typename Satz>
concept linienartig = requires(const Satz& s) { traeger(s); };

// Lines, segments, rays and circles.
template <typename Satz>
concept lotfaehig = requires(const Punkt& p, const Satz& s) { fusspunkt(p, s); };

template <typename Liste>
using SatzVon = typename std::decay_t<Liste>::mapped_type;

// The line through p perpendicular to g, registered under n exactly; `von` names the figure g stands
// for in a refusal. The line is built from p and the normal of g (the direction of g turned a quarter
// turn: (a, b), or (−1, 0) for b = 0), in double-double, so it keeps its direction for any size of the
// coefficients and at any distance from the origin.
bool senkrechteEintragen(const std::string& n, const Gerade& g, const Punkt& p, const std::string& von) {
    const GGleichung q = gleichungNahEins(g);
    const GVektor normale = q.b != 0.0 ? GVektor(q.a, q.b) : GVektor(Genau(-1.0), Genau(0.0));
    std::optional<Gerade> h = geradeLaengs(p.ort(), normale);
    if (!h) {
        verweigere(von + " hat keine Richtung, zu der eine Senkrechte errichtet werden könnte.");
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
    if (!konstruktion::zellenPaareReichen(pname, istPunkt, gname, istGerade, 1, empfohleneNamensLaenge)) return;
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
    // Names the foot cannot use make nothing, and the program goes on.
    if (pp == nullptr)
        return nichtsGemacht(pname + " ist kein Punkt; von ihm wurde kein Lot auf " + gname + " gefällt.");
    const Punkt p = *pp;
    auto art = index.find(gname);
    const char* auf = nullptr;
    std::optional<GVektor> fuss;
    if (art != index.end()) {
        mitListe(art->second, [&](const auto& liste) {
            if constexpr (lotfaehig<SatzVon<decltype(liste)>>) {
                const auto* satz = finde(liste, gname);
                if (satz == nullptr) return;
                auf = lotAuf(*satz);
                fuss = fusspunkt(p, *satz);
            }
        });
    }
    // Unknown names, names whose record is gone and the kinds without a foot.
    if (auf == nullptr)
        return nichtsGemacht("Auf " + gname +
                             " wurde kein Lot gefällt: nötig ist eine Gerade, eine Strecke, ein Strahl oder ein "
                             "Kreis.");
    if (!fuss) return;
    const GVektor f = *fuss;
    if (!endlich(f)) return zuGross();
    const std::string n = taufname(pneuname, grafikArt::punkt);
    einpunkten(Punkt(n, f));
    message = n + " wurde als Lotfußpunkt von " + pname + " auf " + std::string(auf) + gname + " definiert.";
}

void genSenkrechteZuGerade(const std::string& neuname, const std::string& gname, const std::string& pname) {
    const Gerade* g = istGerade(gname) ? finde(geradenListe, gname) : nullptr;
    const Punkt* p = istPunkt(pname) ? finde(punktListe, pname) : nullptr;
    if (g == nullptr || p == nullptr)
        return verweigere(neuname + " konnte nicht als Senkrechte zu " + gname + " durch " + pname + " erzeugt werden.");
    senkrechteEintragen(neuname, *g, *p, "Die Gerade " + gname);
}

void genSenkrechte(const std::string& neuname, const std::string& gname, const std::string& pname) {
    if (!konstruktion::zellenPaareReichen(gname, istLinear, pname, istPunkt, 1, empfohleneNamensLaenge)) return;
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
    const char* zu = nullptr;
    const char* wort = nullptr;
    std::optional<Gerade> g;
    mitListe(index.at(gname), [&](const auto& liste) {
        if constexpr (linienartig<SatzVon<decltype(liste)>>) {
            const auto* satz = finde(liste, gname);
            if (satz == nullptr) return;
            zu = senkrechteZu(*satz);
            wort = figurWort(*satz);
            // The carrier line is a plain value: no scratch object can meet an object of the user.
            g = traeger(*satz);
        }
    });
    if (zu == nullptr)
        return verweigere(neuname + " konnte nicht als Senkrechte zu " + gname + " durch " + pname + " erzeugt werden.");
    if (!g) return;
    const std::string n = taufname(neuname, grafikArt::gerade);
    if (!senkrechteEintragen(n, *g, *p, wort + gname)) return;
    message = n + " wurde als Senkrechte " + std::string(zu) + gname + " durch " + pname + " definiert.";
}

}  // namespace zw
