#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/massstab.h"
#include "kernel/projektion.h"
#include "model/namensliste.h"
#include "kernel/schnitte.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/store.h"

namespace zw {

using konstruktion::endlich;
using konstruktion::finde;
using konstruktion::fuerZellen;
using konstruktion::verweigere;
using konstruktion::zellenVon;
using konstruktion::zuGross;

namespace {

// How many combinations the name gives, counted up to just beyond grenze: a cluster the sum over its
// cells, anything else and a cluster inside itself one. The clusters being counted stand on a stack of
// the walk's own, innermost last, since the user decides how deep clusters nest.
long long kombinationen(const std::string& name, long long grenze) {
    struct Offen {
        std::string name;
        std::vector<std::string> zellen;
        std::size_t naechste = 0;
        long long summe = 0;
    };
    std::vector<Offen> offen;
    std::set<std::string> pfad;
    // The count of the name last met, once it is known: at once for a name that is no cluster to open,
    // when the cluster is counted for one that is opened.
    long long ergebnis = 0;
    bool gezaehlt = false;
    auto zaehlen = [&](const std::string& n) {
        gezaehlt = !istKlumpen(n) || pfad.count(n) != 0;
        if (gezaehlt) {
            ergebnis = 1;
            return;
        }
        pfad.insert(n);
        const std::set<std::string> zellen = zellenVon(n);
        offen.push_back({n, {zellen.begin(), zellen.end()}, 0, 0});
    };
    zaehlen(name);
    while (!offen.empty()) {
        Offen& o = offen.back();
        if (!gezaehlt && o.naechste != o.zellen.size()) {
            zaehlen(o.zellen[o.naechste++]);
            continue;
        }
        if (gezaehlt) {
            o.summe += ergebnis;
            gezaehlt = false;
            if (o.summe <= grenze) continue;
        }
        // The cluster is counted, or its sum has passed the bound.
        ergebnis = o.summe;
        gezaehlt = true;
        pfad.erase(o.name);
        offen.pop_back();
    }
    return ergebnis;
}

// Takes the clusters among the first three names apart, the first cluster first, and builds a circle
// through each combination of points. The clusters being taken apart stand on a stack of the walk's
// own, since the user decides how deep clusters nest.
void dreiPunkteKreisZerlegen(const std::string& neukreisname, const std::vector<std::string>& punktnamen) {
    // The clusters being taken apart at each of the three places: a cluster met again at the same place
    // contains itself, directly or through other clusters.
    std::array<std::set<std::string>, 3> pfade;
    struct Offen {
        std::vector<std::string> namen;  // the names with this cluster at its place
        std::size_t stelle;
        std::vector<std::string> zellen;
        std::size_t naechste = 0;
    };
    std::vector<Offen> offen;
    auto zerlegen = [&](std::vector<std::string> namen) {
        for (std::size_t i = 0; i < namen.size() && i < 3; ++i) {
            const std::string& kn = namen[i];
            if (!istKlumpen(kn)) continue;
            if (pfade[i].count(kn) != 0)
                return verweigere("Der Klumpen " + kn +
                                  " enthält sich selbst, auch über andere Klumpen; er kann nicht in Punkte zerlegt "
                                  "werden.");
            pfade[i].insert(kn);
            const std::set<std::string> zellen = zellenVon(kn);
            offen.push_back({std::move(namen), i, {zellen.begin(), zellen.end()}, 0});
            return;
        }
        genKreisDurch3final(neukreisname, namen);
    };
    zerlegen(punktnamen);
    while (!offen.empty()) {
        Offen& o = offen.back();
        if (o.naechste == o.zellen.size()) {
            pfade[o.stelle].erase(o.namen[o.stelle]);
            offen.pop_back();
            continue;
        }
        std::vector<std::string> namen = o.namen;
        namen[o.stelle] = o.zellen[o.naechste++];
        zerlegen(std::move(namen));
    }
}

}  // namespace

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
    if (z == nullptr || p == nullptr)
        return verweigere("Ein Kreis um " + zName + " durch " + pName + " braucht zwei Punkte.");
    const double d = z->dist(*p);
    if (!endlich(d)) return zuGross();
    if (d == 0) return verweigere(zName + " und " + pName + " müssen verschieden sein.");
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
    long long anzahl = 1;
    for (std::size_t i = 0; i < punktnamen.size() && i < 3; ++i) {
        anzahl *= kombinationen(punktnamen[i], maxKreiseDurch3);
        if (anzahl > maxKreiseDurch3)
            return verweigere("Die Klumpen ergeben mehr als " + std::to_string(maxKreiseDurch3) +
                              " Kreise durch drei Punkte; so viele werden in einem Befehl nicht erzeugt.");
    }
    // A centre and a circle for each combination.
    if (anzahl > 1 && !platzFuer(2.0 * static_cast<double>(anzahl), empfohleneNamensLaenge)) return;
    dreiPunkteKreisZerlegen(neukreisname, punktnamen);
}

void genKreisDurch3final(const std::string& neukreisname, const std::vector<std::string>& pnamen) {
    std::vector<const Punkt*> p;
    for (const std::string& n : pnamen) p.push_back(istPunkt(n) ? finde(punktListe, n) : nullptr);
    if (p.size() != 3 || p[0] == nullptr || p[1] == nullptr || p[2] == nullptr)
        return verweigere(
            "Im Feld :X sind müssen die Zorp-Namen von drei existierenden Punkten angegeben werden.");
    const Vektor a = punkt2Vektor(*p[0]);
    const Vektor b = punkt2Vektor(*p[1]);
    const Vektor c = punkt2Vektor(*p[2]);
    const std::string keinKreis = "Die Punkte " + pnamen[0] + ", " + pnamen[1] + " und " + pnamen[2] +
                                  " liegen auf einer Geraden; durch sie geht kein Kreis.";
    if (kollinear(a, b, c)) return verweigere(keinKreis);
    // The centre is the crossing of the perpendicular bisectors of AB and AC, worked out about A on the
    // points divided by a power of two: the products of far coordinates would run beyond the finite
    // numbers, and those of coordinates near A's would lose its digits.
    const int e = massstab({a.x1, a.x2, b.x1, b.x2, c.x1, c.x2});
    const Vektor pa = skaliert(a, -e);
    const Vektor mAB = 0.5 * (skaliert(b, -e) - pa);
    const Vektor mAC = 0.5 * (skaliert(c, -e) - pa);
    const Vektor u = 2.0 * mAB.ortho();
    const Vektor v = 2.0 * mAC.ortho();
    const double det = u.x2 * v.x1 - u.x1 * v.x2;
    // Far points on one line pass the test above, whose products run beyond the finite numbers.
    if (det == 0) return verweigere(keinKreis);
    const double t = ((mAC.x2 - mAB.x2) * v.x1 - (mAC.x1 - mAB.x1) * v.x2) / det;
    const Vektor vonA = mAB + t * u;
    const Vektor m = skaliert(pa + vonA, e);
    const double r = malZweiHoch(vonA.norm(), e);
    if (!endlich(m) || !endlich(r)) return zuGross();
    const std::string k = taufname(neukreisname, grafikArt::kreis);
    const std::string mn = taufname("M_" + k, grafikArt::punkt);
    einpunkten(Punkt(mn, m.x1, m.x2));
    einkreisen(Kreis(k, mn, r));
}

void genFasskreis(const std::string& neukreisname, const std::string& sName, const std::string& wi) {
    double zahl = 0;
    if (!istStrecke(sName) || !(leseZahl(wi, zahl) || istFormel(wi)))
        return verweigere("Ein " + wi + "-Grad Fasskreisbogen über einer Sehne " + sName +
                          " konnte nicht erstellt werden.");
    const auto [ok, w] = wert(wi);
    if (!ok || !std::isfinite(w))
        return verweigere("Der Winkel " + wi + " des Fasskreisbogens lässt sich nicht als Zahl auswerten.");
    if (!(w > 0 && w < 180))
        return verweigere("Der Winkel eines Fasskreisbogens muss zwischen 0 und 180 Grad liegen; " + wi +
                          " liegt nicht dazwischen.");
    const Strecke& s = streckenListe.at(sName);
    const Punkt* a = finde(punktListe, s.von);
    const Punkt* b = finde(punktListe, s.bis);
    if (a == nullptr || b == nullptr || !(a->dist(*b) > 0))
        return verweigere("Die Sehne des Fasskreisbogens darf nicht zu einem Punkt ausgeartet sein.");
    const bool vorher = lok;
    lok = true;
    const Vektor m = fasskreisMittelpunktVektor(*a, *b, 90 - w);
    const double r = (m - a->ortsvektor()).norm();
    if (!lok) return;
    if (!endlich(m) || !endlich(r)) return zuGross();
    lok = vorher;
    const std::string k = taufname(neukreisname, grafikArt::kreis);
    const std::string mn = taufname("M_" + k, grafikArt::punkt);
    einpunkten(Punkt(mn, m.x1, m.x2));
    einkreisen(Kreis(k, mn, r));
    message = "Der " + kurzText(w) + "-Grad-Fasskreis über der Sehne " + sName + " wurde konstruiert.";
}

}  // namespace zw
