#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/massstab.h"
#include "kernel/zeilenarbeit.h"
#include "kernel/projektion.h"
#include "model/namensliste.h"
#include "kernel/schnitte.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/groesse.h"
#include "store/store.h"

namespace zw {

using konstruktion::endlich;
using konstruktion::finde;
using konstruktion::fuerZellen;
using konstruktion::verweigere;
using konstruktion::zuGross;

namespace {

// What one place of the three stands for, in the order the walk meets it: the names that are no
// cluster, and the clusters met again inside themselves, each of which refuses its combinations.
struct Blatt {
    std::string name;
    bool zyklus = false;
};

// The leaves of the name at one place, walked once, depth first in the order of each cluster's cells: a
// name that is no cluster is its own leaf. At most grenze + 1 are gathered: more refuse the line anyway.
// The clusters being walked stand on a stack of the walk's own, since the user decides how deep clusters
// nest; the walk registers nothing, so it reads the cells where the store keeps them. Every name looked
// at is charged as a lookup in the store and asks whether the line may go on; false when it may not.
bool blaetter(const std::string& name, std::size_t grenze, Arbeitsgang& gang, std::vector<Blatt>& aus) {
    struct Offen {
        const std::string* name;
        std::set<std::string>::const_iterator naechste, ende;
    };
    std::vector<Offen> offen;
    // The clusters on the stack: a cluster met again among them contains itself.
    std::set<const std::string*> pfad;
    auto nimm = [&](const std::string& n) {
        if (!gang.weiter(speicherArbeit(1))) return false;
        if (!istKlumpen(n)) {
            aus.push_back({n, false});
            return true;
        }
        // A cluster whose record is gone holds nothing.
        auto k = klumpenListe.find(n);
        if (k == klumpenListe.end()) return true;
        if (pfad.count(&k->first) != 0) {
            aus.push_back({n, true});
        } else {
            pfad.insert(&k->first);
            offen.push_back({&k->first, k->second.zelle.begin(), k->second.zelle.end()});
        }
        return true;
    };
    if (!nimm(name)) return false;
    while (!offen.empty() && aus.size() <= grenze) {
        Offen& o = offen.back();
        if (o.naechste == o.ende) {
            pfad.erase(o.name);
            offen.pop_back();
            continue;
        }
        if (!nimm(*o.naechste++)) return false;
    }
    return true;
}

// The circle through each combination of the leaves of the places, the first place varying slowest. A
// cluster that contains itself refuses where the walk of the combinations meets it, once for each
// combination of the places before it.
void dreiPunkteKreisZerlegen(const std::string& neukreisname, const std::vector<std::string>& punktnamen,
                             const std::vector<std::vector<Blatt>>& stellen, Arbeitsgang& gang) {
    std::vector<std::string> namen = punktnamen;
    const std::size_t n = stellen.size();
    if (n == 0) return genKreisDurch3final(neukreisname, namen);
    // The leaf each place takes now, and the place whose leaf is taken next.
    std::vector<std::size_t> nr(n, 0);
    std::size_t stelle = 0;
    // Three points on one line give no circle, and the other combinations go on.
    Teilschritte schritte;
    while (true) {
        if (stelle == n) {
            if (!gang.weiter(speicherArbeit(6))) return;
            // Each circle is judged by its own three points beside the line's figure.
            Figurrahmen rahmen = zeilenFigur();
            for (const std::string& p : namen) figurLesen(rahmen, p);
            const FigurDerZeile figur(rahmen);
            schritte.vor();
            genKreisDurch3final(neukreisname, namen);
            schritte.nach();
            stelle = n - 1;
            ++nr[stelle];
            continue;
        }
        if (nr[stelle] == stellen[stelle].size()) {
            // This place is done: the place before takes its next leaf.
            if (stelle == 0) {
                schritte.ende();
                return;
            }
            --stelle;
            ++nr[stelle];
            continue;
        }
        const Blatt& b = stellen[stelle][nr[stelle]];
        if (b.zyklus) {
            if (!gang.weiter()) return;
            verweigere("Der Klumpen " + b.name +
                       " enthält sich selbst, auch über andere Klumpen; er kann nicht in Punkte zerlegt werden.");
            ++nr[stelle];
            continue;
        }
        namen[stelle] = b.name;
        if (++stelle < n) nr[stelle] = 0;
    }
}

// The cotangent of w degrees, 0 < w < 180, in double-double; exactly 0 at a right angle.
Genau cotGrad(const Genau& w) {
    if (w == 90.0) return Genau(0.0);
    Genau s, c;
    sincos(w * Genau::_pi / 180.0, s, c);
    return c / s;
}

}  // namespace

std::optional<Umkreis> umkreis(const GVektor& a, const GVektor& b, const GVektor& c) {
    // The centre is the crossing of the perpendicular bisectors of AB and AC, worked out about A on half
    // the sides divided by a power of two: exact, and the products of far or tiny sides neither run beyond
    // the finite numbers nor below them, while A's own digits stay out of the products.
    const GVektor hb = konstruktion::halbeDifferenz(a, b), hc = konstruktion::halbeDifferenz(a, c);
    Umkreis u;
    u.a = a;
    u.e = massstab({grob(hb.x1), grob(hb.x2), grob(hc.x1), grob(hc.x2)});
    u.mAB = skaliert(hb, -u.e);
    u.mAC = skaliert(hc, -u.e);
    const GVektor v = u.mAB.ortho(), w = u.mAC.ortho();
    const Genau det = v.x2 * w.x1 - v.x1 * w.x2;
    if (grob(det) == 0 || !endlich(det)) return std::nullopt;
    const Genau t = ((u.mAC.x2 - u.mAB.x2) * w.x1 - (u.mAC.x1 - u.mAB.x1) * w.x2) / det;
    u.vonA = u.mAB + t * v;
    return u;
}

void genKreisDurch1(const std::string& neukreisname, const std::string& zName, const std::string& pName) {
    if (!konstruktion::zellenPaareReichen(zName, istPunkt, pName, istPunkt, 1, empfohleneNamensLaenge)) return;
    if (istKlumpen(zName)) {
        fuerZellen(zName, istPunkt, [&](const std::string& z) { genKreisDurch1(neukreisname, z, pName); },
                   "Der Klumpen " + zName + " enthält keinen Punkt, der Mittelpunkt eines Kreises sein könnte.");
        return;
    }
    if (istKlumpen(pName)) {
        fuerZellen(pName, istPunkt, [&](const std::string& p) { genKreisDurch1(neukreisname, zName, p); },
                   "Der Klumpen " + pName + " enthält keinen Punkt, durch den ein Kreis gehen könnte.");
        return;
    }
    const Punkt* z = istPunkt(zName) ? finde(punktListe, zName) : nullptr;
    const Punkt* p = istPunkt(pName) ? finde(punktListe, pName) : nullptr;
    // Names that are no points, and a point on the centre, make no circle, and the program goes on.
    if (z == nullptr || p == nullptr)
        return nichtsGemacht("Ein Kreis um " + zName + " durch " + pName + " braucht zwei Punkte; es wurde keiner gezeichnet.");
    const Genau d = konstruktion::abstandG(*z, *p);
    if (!endlich(d)) return zuGross();
    if (d == 0.0) return nichtsGemacht(zName + " und " + pName + " müssen verschieden sein.");
    const std::string k = taufname(neukreisname, grafikArt::kreis);
    einkreisen(Kreis(k, zName, d));
    message = "Kreis " + k + " um " + zName + " durch " + pName + ".";
}

void genKreisDurch3(const std::string& neukreisname, const std::string& abcName) {
    const std::vector<std::string> namen = gehackterString2Stringfeld(abcName);
    if (namen.size() != 3)
        return verweigere("Für einen Kreis durch drei Punkte müssen genau drei Namen angegeben werden, durch "
                          "Kommas getrennt wie A,B,C, nicht " + abcName + ".");
    genDreiPunkteKreis(neukreisname, namen);
}

void genDreiPunkteKreis(const std::string& neukreisname, const std::vector<std::string>& punktnamen) {
    // Each place is walked once: its leaves stand for it in every combination.
    Arbeitsgang gang;
    std::vector<std::vector<Blatt>> stellen;
    long long anzahl = 1;
    for (std::size_t i = 0; i < punktnamen.size() && i < 3; ++i) {
        stellen.emplace_back();
        if (!blaetter(punktnamen[i], maxKreiseDurch3, gang, stellen.back())) return;
        anzahl *= static_cast<long long>(stellen.back().size());
        if (anzahl > maxKreiseDurch3)
            return verweigere("Die Klumpen ergeben mehr als " + std::to_string(maxKreiseDurch3) +
                              " Kreise durch drei Punkte; so viele werden in einem Befehl nicht erzeugt.");
    }
    // A centre and a circle for each combination.
    if (anzahl > 1 && !platzFuer(2.0 * static_cast<double>(anzahl), empfohleneNamensLaenge)) return;
    dreiPunkteKreisZerlegen(neukreisname, punktnamen, stellen, gang);
}

void genKreisDurch3final(const std::string& neukreisname, const std::vector<std::string>& pnamen) {
    std::vector<const Punkt*> p;
    for (const std::string& n : pnamen) p.push_back(istPunkt(n) ? finde(punktListe, n) : nullptr);
    if (p.size() != 3 || p[0] == nullptr || p[1] == nullptr || p[2] == nullptr)
        return verweigere(
            "Im Feld :X sind müssen die Zorp-Namen von drei existierenden Punkten angegeben werden.");
    const std::string keinKreis = "Die Punkte " + pnamen[0] + ", " + pnamen[1] + " und " + pnamen[2] +
                                  " liegen auf einer Geraden; durch sie geht kein Kreis.";
    // Collinear points make no circle, and the program goes on.
    if (konstruktion::kollinearG(p[0]->ort(), p[1]->ort(), p[2]->ort())) return nichtsGemacht(keinKreis);
    // Far points on one line pass the test above, whose products run beyond the finite numbers.
    const std::optional<Umkreis> u = umkreis(p[0]->ort(), p[1]->ort(), p[2]->ort());
    if (!u) return nichtsGemacht(keinKreis);
    const GVektor m = u->mitte();
    const Genau r = u->radius();
    if (!endlich(m) || !endlich(r)) return zuGross();
    const std::string k = taufname(neukreisname, grafikArt::kreis);
    const std::string mn = taufname("M_" + k, grafikArt::punkt);
    einpunkten(Punkt(mn, m));
    einkreisen(Kreis(k, mn, r));
}

void genFasskreis(const std::string& neukreisname, const std::string& sName, const std::string& wi) {
    double zahl = 0;
    if (!istStrecke(sName) || !(leseZahl(wi, zahl) || istFormel(wi)))
        return verweigere("Ein " + wi + "-Grad Fasskreisbogen über einer Sehne " + sName +
                          " konnte nicht erstellt werden.");
    const auto [ok, wg] = wertG(wi);
    const double w = grob(wg);
    if (!ok || !endlich(wg))
        return verweigere("Der Winkel " + wi + " des Fasskreisbogens lässt sich nicht als Zahl auswerten.");
    if (!(w > 0 && w < 180))
        return verweigere("Der Winkel eines Fasskreisbogens muss zwischen 0 und 180 Grad liegen; " + wi +
                          " liegt nicht dazwischen.");
    const Strecke& s = streckenListe.at(sName);
    const Punkt* a = finde(punktListe, s.von);
    const Punkt* b = finde(punktListe, s.bis);
    if (a == nullptr || b == nullptr || !(a->dist(*b) > 0))
        return verweigere("Die Sehne des Fasskreisbogens darf nicht zu einem Punkt ausgeartet sein.");
    // The centre lies on the perpendicular bisector of the chord AB, |AB|/2 · tan(90° − w) from its middle
    // along the chord turned a quarter turn to the left: the half chord turned, times cot w. Every point
    // of the circle on the left of the chord from A to B sees it under w. Worked out from half the chord,
    // which stays finite for any finite ends.
    const GVektor halb = konstruktion::halbeDifferenz(a->ort(), b->ort());
    const GVektor weg = cotGrad(wg) * halb.ortho();
    const GVektor m = konstruktion::mitte(a->ort(), b->ort()) + weg;
    const Genau r = (halb + weg).norm();
    if (!endlich(m) || !endlich(r)) return zuGross();
    const std::string k = taufname(neukreisname, grafikArt::kreis);
    const std::string mn = taufname("M_" + k, grafikArt::punkt);
    einpunkten(Punkt(mn, m));
    einkreisen(Kreis(k, mn, r));
    message = "Der " + kurzText(w) + "-Grad-Fasskreis über der Sehne " + sName + " wurde konstruiert.";
}

}  // namespace zw
