/*
 * Builds the bisector of an angle given by three points, and the pair of bisectors of two crossing
 * lines. Both rest on one idea: the sum of two unit vectors halves the angle between them. The
 * calculating functions return optional lines and register nothing; the named ones look up the
 * operands in the store, turn an empty or non-finite result into a refusal, and only then name and
 * register the lines.
 */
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

using konstruktion::einheit;
using konstruktion::endlich;
using konstruktion::halbeDifferenz;
using konstruktion::verweigere;
using konstruktion::zuGross;

namespace {

// Below this length the sum of the two unit leg vectors counts as cancelled: the legs point in
// opposite directions, the angle is a straight one.
using toleranz::gestreckt;

// The direction of a line in double-double, as its rVektor gives it: (b, −a), or (0, 1) for b = 0; of
// the equation near 1, which is the same direction.
GVektor richtung(const Gerade& g) {
    const GGleichung q = gleichungNahEins(g);
    // For b = 0 the line is vertical, hence (0, 1); the horizontal line y = 0 with a = 0, b = 1
    // gives (1, 0).
    return q.b != 0.0 ? GVektor(q.b, -q.a) : GVektor(Genau(0.0), Genau(1.0));
}

}  // namespace

std::optional<Gerade> genWinkelhalbierende0(const Punkt& p1, const Punkt& sch, const Punkt& p2) {
    // lok is overwritten, not merely cleared on failure: two legs with length set it to true even
    // if it was false before the call.
    lok = p1.dist(sch) > 0 && p2.dist(sch) > 0;
    if (!lok) return std::nullopt;
    // The legs' unit vectors from half their differences, which stay finite however far apart the points
    // lie; halving keeps the direction exactly.
    const std::optional<GVektor> u = einheit(halbeDifferenz(sch.ort(), p1.ort()));
    const std::optional<GVektor> v = einheit(halbeDifferenz(sch.ort(), p2.ort()));
    if (!u || !v) {
        lok = false;
        return std::nullopt;
    }
    // With the vertex at (0,0) and points (4,0) and (0,2) the units are (1,0) and (0,1); their sum
    // (1,1) gives the line y = x. Without the scaling to units the longer leg would pull the line
    // towards itself.
    const GVektor summe = *u + *v;
    if (grob(summe.norm()) < gestreckt) {
        lok = false;
        return std::nullopt;
    }
    return geradeLaengs(sch.ort(), summe);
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
    // Must come before the calculation, whose empty result is reported below as a straight angle.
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
    const GVektor s = geradeGeradeSchnittG(g, h);
    if (!endlich(s)) return {};
    const std::optional<GVektor> r1 = einheit(richtung(g));
    const std::optional<GVektor> r2 = einheit(richtung(h));
    if (!r1 || !r2) return {};
    // Sum and difference of unit vectors are perpendicular, as (1,1) and (1,−1) are for the two
    // axes. Reversing one direction merely swaps the two lines.
    return {geradeLaengs(s, *r1 + *r2), geradeLaengs(s, *r1 - *r2)};
}

// Returns the name of the second bisector, or "" after a refusal, with the reason in message.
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
    // Both lines are checked before either is registered, so a refusal never leaves a single
    // bisector behind.
    if (!endlich(*w1) || !endlich(*w2)) {
        zuGross();
        return "";
    }
    w1->name = taufname(whn, grafikArt::gerade);
    eingeraden(*w1);
    w2->name = taufname(whn + "2", grafikArt::gerade);
    eingeraden(*w2);
    // Success leaves no sentence, so a caller that wants one sets it afterwards.
    message = "";
    return w2->name;
}

}  // namespace zw
