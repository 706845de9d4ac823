#include <optional>
#include <utility>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/lagen.h"
#include "kernel/schnitte.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/store.h"

namespace zw {

using konstruktion::endlich;
using konstruktion::verweigere;
using konstruktion::zuGross;

namespace {

// Below this length the sum of the two unit leg vectors counts as cancelled: the legs point in
// opposite directions, the angle is a straight one.
using toleranz::gestreckt;

}  // namespace

std::optional<Gerade> genWinkelhalbierende0(const Punkt& p1, const Punkt& sch, const Punkt& p2) {
    const Vektor u = p1.ortsvektor() - sch.ortsvektor();
    const Vektor v = p2.ortsvektor() - sch.ortsvektor();
    lok = p1.dist(sch) > 0 && p2.dist(sch) > 0;
    if (!lok) return std::nullopt;
    const Vektor summe = *u.normiert() + *v.normiert();
    if (summe.norm() < gestreckt) {
        lok = false;
        return std::nullopt;
    }
    return geradeLaengs(sch.ortsvektor(), summe);
}

void genWinkelhalbierende(const std::string& whname, const std::string& p1name, const std::string& schname,
                          const std::string& p2name) {
    const std::string winkel = "(" + p1name + "," + schname + "," + p2name + ")";
    for (const std::string* n : {&p1name, &schname, &p2name})
        if (!istPunkt(*n))
            return verweigere("Eine Winkelhalbierende " + whname + " zu einem Winkel " + winkel +
                              " konnte nicht erzeugt werden: " + *n + " ist kein Punkt.");
    const Punkt a = punktListe.at(p1name);
    const Punkt s = punktListe.at(schname);
    const Punkt b = punktListe.at(p2name);
    if (!endlich(a.ortsvektor() - s.ortsvektor()) || !endlich(b.ortsvektor() - s.ortsvektor())) return zuGross();
    if (!(a.dist(s) > 0) || !(b.dist(s) > 0))
        return verweigere("Ein Schenkel des Winkels " + winkel + " hat keine Länge; der Winkel hat keine Winkelhalbierende.");
    std::optional<Gerade> g = genWinkelhalbierende0(a, s, b);
    if (!g)
        return verweigere("Der Winkel " + winkel +
                          " ist ein gestreckter Winkel; eine Winkelhalbierende wird dazu nicht erzeugt.");
    if (!endlich(*g)) return zuGross();
    g->name = taufname(whname, grafikArt::gerade);
    eingeraden(*g);
}

std::pair<std::optional<Gerade>, std::optional<Gerade>> genWinkelhalbierendeZweierGeradenX(const Gerade& g,
                                                                                          const Gerade& h) {
    const geradenLagen lage = geradenLage(g, h);
    if (lage == geradenLagen::identisch || lage == geradenLagen::punktfremd) return {};
    const Vektor s = geradeGeradeSchnitt(g, h);
    if (!endlich(s)) return {};
    auto r1 = g.rVektor().normiert();
    auto r2 = h.rVektor().normiert();
    if (!r1 || !r2) return {};
    return {geradeLaengs(s, *r1 + *r2), geradeLaengs(s, *r1 - *r2)};
}

std::string genWinkelhalbierendeZweierGeraden(const std::string& whn, const std::string& gn, const std::string& hn) {
    if (!istGerade(gn) || !istGerade(hn)) {
        verweigere("Unter mindestens einem der Namen " + gn + " und " + hn + " ist keine Gerade angemeldet.");
        return "";
    }
    const Gerade g = geradenListe.at(gn);
    const Gerade h = geradenListe.at(hn);
    const std::string parallel = "Die Geraden  " + gn + " und " + hn + " sind parallel.";
    auto [w1, w2] = genWinkelhalbierendeZweierGeradenX(g, h);
    if (h.istParallelZu(g) || !w1 || !w2) {
        verweigere(parallel);
        return "";
    }
    if (!endlich(*w1) || !endlich(*w2)) {
        zuGross();
        return "";
    }
    w1->name = taufname(whn, grafikArt::gerade);
    eingeraden(*w1);
    w2->name = taufname(whn + "2", grafikArt::gerade);
    eingeraden(*w2);
    message = "";
    return w2->name;
}

}  // namespace zw
