/*
 * Each overload puts the numbers of one record through a finiteness test and, when one fails,
 * builds the sentence for that object and returns the false of the shared refusal. Nothing here
 * enters an object anywhere, so a caller has to ask before it stores the record and give up on
 * false. A record that passes leaves lok, message and the kept refusal as they were.
 */
#include "store/endlichkeit.h"

#include <cmath>
#include <initializer_list>

#include "model/state.h"

namespace zw {

namespace {

// NaN fails here just as the infinities do.
bool endlich(std::initializer_list<double> werte) {
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    return true;
}

// The result is false in every case, so an overload can refuse and return in one expression.
bool verweigern(const std::string& satz) {
    ablehnen(satz);
    storeState.verweigerteEintragung = satz;
    return false;
}

// The evaluator's sentence for a result beyond the finite numbers, before the name of the object.
const std::string keineZahl = "Die Rechnung ergibt keine endliche Zahl. ";

}  // namespace

bool endlichEintragbar(const Punkt& p) {
    if (endlich({p.x, p.y, p.xs, p.ys})) return true;
    return verweigern("Der Punkt " + p.name + " läge außerhalb der darstellbaren Zahlen; er wurde nicht eingetragen.");
}

bool endlichEintragbar(const Gerade& g) {
    // The line's anchor, its point nearest the origin, lies |c| / |(a, b)| from it: a line with finite
    // coefficients whose normal is too short for c (x = 1 / 5e-324) lies beyond every finite position.
    if (endlich({g.a, g.b, g.c, g.as, g.bs, g.cs})) {
        const double groesste = std::fmax(std::fabs(g.a), std::fabs(g.b));
        // A normal of length zero passes: the quotient below would divide by zero and refuse it.
        if (!(groesste > 0)) return true;
        // Scaling by 2^-e brings the larger component into [1, 2), so hypot cannot overflow; c
        // takes the same factor, which leaves the quotient unchanged. For a = 5e-324, b = 0, c =
        // 1, e is -1074: a becomes 1, c becomes infinite, and the line is refused.
        const int e = std::ilogb(groesste);
        if (std::isfinite(std::ldexp(g.c, -e) / std::hypot(std::ldexp(g.a, -e), std::ldexp(g.b, -e)))) return true;
        return verweigern("Die Gerade " + g.name + " läge außerhalb der darstellbaren Zahlen; sie wurde nicht eingetragen.");
    }
    return verweigern("Die Gerade " + g.name +
                      " hätte Koeffizienten außerhalb der darstellbaren Zahlen; sie wurde nicht eingetragen.");
}

bool endlichEintragbar(const Kreis& k) {
    if (endlich({k.radius, k.rs})) return true;
    return verweigern("Der Kreis " + k.name +
                      " hätte einen Radius außerhalb der darstellbaren Zahlen; er wurde nicht eingetragen.");
}

bool endlichEintragbar(const Abbildung& a) {
    if (endlich({a.zahlwert})) return true;
    return verweigern(keineZahl + "Die Abbildung " + a.name + " wurde nicht eingetragen.");
}

bool endlichEintragbar(const Formel& f) {
    if (endlich({f.zahlwert, f.zs})) return true;
    return verweigern(keineZahl + "Die Zahl " + f.name + " wurde nicht eingetragen.");
}

// The place in the sentence counts from 1: a failure at i = 2 is reported as "3. Glied". An empty
// sequence passes.
bool endlichEintragbar(const Zahlfolge& f) {
    for (std::size_t i = 0; i < f.glieder.size(); ++i)
        if (!endlich(f.glieder[i]))
            return verweigern(keineZahl + "Die Folge " + f.name + " wurde nicht eingetragen: ihr " +
                              std::to_string(i + 1) + ". Glied wäre keine endliche Zahl.");
    return true;
}

bool endlichEintragbar(const std::string& name, const KombiAbbEintrag& e) {
    const Punkt& z = e.zentrum;
    const Gerade& g = e.achse;
    if (endlich({e.faktor, e.verschiebung.x1, e.verschiebung.x2, z.x, z.y, g.a, g.b, g.c, e.winkel, e.faktorS,
                 e.verschiebungS.x1, e.verschiebungS.x2, z.xs, z.ys, g.as, g.bs, g.cs, e.winkelS}))
        return true;
    return verweigern(keineZahl + "Die Abbildung " + name + " wurde nicht eingetragen.");
}

}  // namespace zw
