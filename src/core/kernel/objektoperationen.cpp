// The centroid, the origin shift and the reversal: operations on objects already registered, of any kind.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kernel/konstruktoren.h"
#include "kernel/konstruktorhilfen.h"
#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "model/records.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

// Apart from the constructors (konstruktoren.cpp), which make objects from names and numbers: these take
// objects the store already holds and go by their kind, one overload per record type (the origin shift
// by every point), so a new kind meets them here together.
namespace zw {

// Origin shift.

void verschiebeUrsprungAuf(const std::string& pn) {
    const Punkt* u = istPunkt(pn) ? punktZeiger(pn) : nullptr;
    // A name that is no point moves nothing, and the program goes on.
    if (u == nullptr) return nichtsGemacht(pn + " ist kein Punkt; der Ursprung wurde nicht verschoben.");
    if (u->x == 0 && u->y == 0) return;
    const double ux = u->x;
    const double uy = u->y;
    // Every point moves by the origin's double-double value, the origin itself to exactly (0, 0).
    const GVektor ursprung = u->ort();
    // The points are moved all or none: one of them moved beyond the finite numbers refuses the shift. The
    // look at each point is paid for with the line, which looks at every object.
    Arbeitsgang gang;
    for (const auto& [name, p] : punktListe) {
        if (!gang.weiter(0)) return;
        if (!std::isfinite(p.x - ux) || !std::isfinite(p.y - uy))
            return ablehnen("Der Ursprung kann nicht nach " + pn + " verschoben werden: der Punkt " + name +
                            " läge dann außerhalb der darstellbaren Zahlen.");
    }
    // Each point is changed in place in name order, and its old record copied for taking the line back:
    // the copy and the entry of its address among the values the line has changed cost more than the
    // walk's lookups (a loop of shifts of 980,000 points measured some 650 to 800 ns a point, some 35
    // units of the median). In such a loop the journal takes memory the store has held before, which the
    // growth of the store does not charge again.
    constexpr long long journalJePunkt = 20;
    const long long jePunkt = zellenArbeit(2 * arbeitJeNachschlagen + 1, punktListe.size()) + journalJePunkt;
    for (auto it = punktListe.begin(); it != punktListe.end(); ++it) {
        if (!gang.weiter(jePunkt)) return;
        punktListe.aendern(it, [&](Punkt& p) {
            const std::size_t vorher = aussen(p);
            // The point keeps its figure: the shift moves it by the origin's value, exactly as far as the
            // values go.
            const Figur figur = p.figur;
            p = Punkt(p.name, p.ort() - ursprung, p.vision);
            p.figur = figur;
            return static_cast<std::ptrdiff_t>(aussen(p)) - static_cast<std::ptrdiff_t>(vorher);
        });
    }
}


// Reversal.

namespace {

// The reversed copy of an object, registered under its name: one overload per kind that has a
// direction of travel.
void gewendet(Gerade g) {
    g.setzeGleichung(-g.ga(), -g.gb(), -g.gc());
    eingeraden(std::move(g));
}

void gewendet(Strecke s) {
    std::swap(s.von, s.bis);
    einstrecken(std::move(s));
}

void gewendet(Dreieck d) {
    std::swap(d.eck2, d.eck3);
    eindrecken(std::move(d));
}

void gewendet(Polygon p) {
    std::reverse(p.ecken.begin(), p.ecken.end());
    einpolygonen(std::move(p));
}

// The other kinds are refused before they get here.
template <typename Satz>
void gewendet(const Satz&) {}

// Every object is turned once, however many clusters hold it: a member shared by two clusters of the
// walk, turned twice, would end as it began, and nested clusters that share members would multiply
// the walk. So besucht holds every name met, clusters included, and a cluster inside itself ends.
// A cluster's members are turned where the walk meets it, on a stack of the walk's own (the user
// decides how deep clusters nest); a cluster ends with the outcome of the last member turned in it.
void reversIn(const std::string& name) {
    const char* const nurLinien = "Zu wenden sind nur Strecken, Geraden, Dreiecke und Polygone.";
    std::set<std::string> besucht;
    // The clusters being turned, innermost last, each with a copy of its cells: the turned objects are
    // registered again while the walk runs.
    struct Offen {
        std::vector<std::string> zellen;
        std::size_t naechste = 0;
    };
    std::vector<Offen> offen;
    Arbeitsgang gang;
    // Turns n, or opens it when it is a cluster; false once the line may not go on.
    auto wenden = [&](const std::string& n) {
        if (!besucht.insert(n).second) return true;
        // The name's kind is looked up, and a turned object is registered anew in place of itself; the
        // name went into the names met, sought there from the root as a name tried is.
        if (!gang.weiter(objektArbeit() + namensversuchArbeit(1))) return false;
        const std::optional<grafikArt> art = artVon(n);
        if (art == grafikArt::klumpen) {
            auto it = klumpenListe.find(n);
            offen.emplace_back();
            if (it != klumpenListe.end()) offen.back().zellen.assign(it->second.zelle.begin(), it->second.zelle.end());
            return true;
        }
        lok = art == grafikArt::strecke || art == grafikArt::dreieck || art == grafikArt::polygon ||
              art == grafikArt::gerade;
        if (!lok) {
            message = nurLinien;
            return true;
        }
        mitListe(*art, [&](const auto& liste) {
            auto it = liste.find(n);
            if (it != liste.end()) gewendet(it->second);
        });
        return true;
    };
    if (!wenden(name)) return;
    while (!offen.empty()) {
        Offen& o = offen.back();
        if (o.naechste == o.zellen.size()) {
            offen.pop_back();
            if (!lok) message = nurLinien;
            if (!offen.empty() && !gang.weiter(0)) return;
            continue;
        }
        const std::string z = o.zellen[o.naechste++];
        const std::size_t tiefe = offen.size();
        if (!wenden(z)) return;
        // A cluster just opened asks when it ends, above.
        if (offen.size() == tiefe && !gang.weiter(0)) return;
    }
}

}  // namespace

void revers(const std::string& name) { reversIn(name); }

// Centroid.

namespace {

// The value of the point of that name; the origin where there is none.
GVektor punktNamensOrt(const std::string& name) {
    const Punkt* p = punktZeiger(name);
    return p != nullptr ? p->ort() : GVektor(Genau(0.0), Genau(0.0));
}

// What the centroid of one object is built for: the new point's name and the object's name.
struct Schwerpunktziel {
    const std::string& name;
    const std::string& traeger;
};

std::optional<Punkt> schwerpunktBei(const Schwerpunktziel& z, const GVektor& v) { return Punkt(z.name, v); }

std::string unbekannterTraeger(const std::string& traeger) {
    return "Es gibt kein geometrisches Objekt mit Namen " + traeger + ".";
}

// The centroid of an object of each kind as the new point, one overload per record type; nothing, with
// lok false and the reason, where it cannot be built.

// A point is its own centroid and keeps its display state.
std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Punkt& p) {
    Punkt kopie = p;
    kopie.name = z.name;
    return kopie;
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Strecke& s) {
    // Halves first, which is exact: the sum of two far ends may lie beyond the finite numbers.
    const GVektor a = punktNamensOrt(s.von), b = punktNamensOrt(s.bis);
    return schwerpunktBei(z, skaliert(a, -1) + skaliert(b, -1));
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Kreis& k) {
    const Punkt* m = punktZeiger(k.zentrum);
    if (m == nullptr) {
        ablehnen(unbekannterTraeger(z.traeger));
        return std::nullopt;
    }
    return schwerpunktBei(z, m->ort());
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Polygon& p) {
    return schwerpunktBei(z, p.schwerpunktG());
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Dreieck& d) {
    return schwerpunktBei(z, d.schwerpunktG());
}

// The mean of the cluster's points.
std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Klumpen& kl) {
    const std::vector<std::string> zellen = kl.punktZellen();
    if (zellen.empty()) {
        ablehnen("Der Klumpen " + z.traeger + " enthält keine  Punkte.");
        return std::nullopt;
    }
    // A cell whose point has gone counts with the null vector.
    std::vector<GVektor> orte;
    Arbeitsgang gang;
    // The cells come in name order, as the point list keeps its points: the walk goes along the list
    // from one cell's point to the next and seeks only a point that does not follow the last one, so a
    // cluster of many of the store's points reads the list once instead of looking each point up from
    // the root. Its lookups cost what a walk in name order costs, and the position read from each record
    // and kept for the mean as much again (bench/arbeit_bench measures a cluster of all points).
    const long long jeZelle = zellenArbeit(2 * arbeitJeNachschlagen, zellen.size(), zellenSpanne(kl));
    auto p = punktListe.begin();
    for (const std::string& zelle : zellen) {
        if (!gang.weiter(jeZelle)) return std::nullopt;
        if (p == punktListe.end() || p->first != zelle) p = punktListe.find(zelle);
        orte.push_back(p != punktListe.end() ? p->second.ort() : GVektor(Genau(0.0), Genau(0.0)));
        if (p != punktListe.end()) ++p;
    }
    return schwerpunktBei(z, mittelDerOrteG(orte));
}

// Lines, rays, numbers, sequences and mappings are refused before their dictionary is visited.
template <typename Satz>
std::optional<Punkt> schwerpunkt(const Schwerpunktziel&, const Satz&) {
    return std::nullopt;
}

}  // namespace

void genSchwerPunktVonX(const std::string& pn, const std::string& traeger) {
    const std::string name = taufname(pn, grafikArt::punkt);
    const std::optional<grafikArt> art = artVon(traeger);
    if (!art) return ablehnen(unbekannterTraeger(traeger));
    // The kinds without a centroid are refused by their kind alone, even where the record is gone.
    switch (*art) {
        case grafikArt::gerade: return ablehnen("Geraden haben keinen Schwerpunkt");
        case grafikArt::strahl: return ablehnen("Strahlen haben keinen Schwerpunkt");
        case grafikArt::formel:
        case grafikArt::abbildung:
        case grafikArt::folge: return ablehnen("Eine " + rawValue(*art) + " hat keinen Schwerpunkt.");
        default: break;
    }
    const Schwerpunktziel ziel{name, traeger};
    std::optional<Punkt> punkt = mitListe(*art, [&](const auto& liste) -> std::optional<Punkt> {
        auto it = liste.find(traeger);
        if (it == liste.end()) {
            ablehnen(unbekannterTraeger(traeger));
            return std::nullopt;
        }
        return schwerpunkt(ziel, it->second);
    });
    if (punkt) einpunkten(std::move(*punkt));
}

}  // namespace zw
