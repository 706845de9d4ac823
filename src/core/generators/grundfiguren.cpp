// The generators the interpreter calls for clones, triangles, polygons and clusters.
#include "generators/grundfiguren.h"

#include <set>
#include <utility>
#include <vector>

#include "kernel/massstab.h"
#include "model/model.h"
#include "store/store.h"

namespace zw {

namespace {

// The corners of a registered triangle, or nothing when a corner is missing.
bool eckenVon(const std::string& dname, Punkt& a, Punkt& b, Punkt& c) {
    auto d = dreieckListe.find(dname);
    if (!istDreieck(dname) || d == dreieckListe.end()) return false;
    auto pa = punktListe.find(d->second.eck1);
    auto pb = punktListe.find(d->second.eck2);
    auto pc = punktListe.find(d->second.eck3);
    if (pa == punktListe.end() || pb == punktListe.end() || pc == punktListe.end()) return false;
    a = pa->second;
    b = pb->second;
    c = pc->second;
    return true;
}

// Registers three new corner points under recommended names and the triangle through them.
void dreieckAusPositionen(const std::string& wunsch, const GVektor (&ecken)[3]) {
    const std::string name = taufname(wunsch, grafikArt::dreieck);
    std::string namen[3];
    for (int i = 0; i < 3; ++i) {
        namen[i] = empfohlenerName(grafikArt::punkt);
        einpunkten(Punkt(namen[i], ecken[i]));
    }
    eindrecken(Dreieck(name, namen[0], namen[1], namen[2]));
}

// A cluster of the names just collected in alphaNamen.
void klumpenAusAlphaNamen(const std::string& kln, const std::string& alpha) {
    // The collected names become the cells themselves: a set that may hold every name of the store is
    // neither copied nor kept beside the cluster.
    std::set<std::string> zelle;
    zelle.swap(alphaNamen);
    const std::string name = taufname(kln, grafikArt::klumpen);
    zelle.erase(name);
    if (zelle.empty()) return ablehnen("Es gibt kein Objekt, dessen Name mit " + alpha + " beginnt.");
    einklumpen(Klumpen(name, std::move(zelle)));
}

}  // namespace

void genKlon(const std::string& klonname, const std::string& originalname) {
    auto art = index.find(originalname);
    if (art == index.end()) return ablehnen("Es gibt kein Objekt " + originalname + ", das geklont werden könnte.");
    const std::string name = (klonname.empty() || klonname == "?") ? empfohlenerName(art->second)
                                                                    : taufname(klonname, art->second);
    message = erzeugeKlon(name, originalname);
}

void genDreieck(const std::string& neuname, const std::string& eckenfolge) {
    auto ecken = gehackterString2Stringfeld(eckenfolge);
    if (ecken.size() != 3) {
        // Blanks between names are taken out when a field is read, so "A B C" arrives as one name.
        std::string gelesen;
        for (std::size_t i = 0; i < ecken.size(); ++i) gelesen += (i ? ", " : "") + ecken[i];
        std::string befund = "hier steht keiner.";
        if (ecken.size() == 1) befund = "hier steht nur einer: " + gelesen + ".";
        if (ecken.size() > 1) befund = "hier stehen " + std::to_string(ecken.size()) + ": " + gelesen + ".";
        return ablehnen("Ein Dreieck braucht genau drei Eckpunkte, durch Kommas getrennt wie A,B,C; " + befund);
    }
    for (const auto& e : ecken)
        if (!istPunkt(e)) return ablehnen("Es gibt keinen Punkt " + e + ".");
    if (ecken[0] == ecken[1] || ecken[1] == ecken[2] || ecken[0] == ecken[2])
        return ablehnen("Die drei Ecken eines Dreiecks müssen verschiedene Punkte sein.");
    eindrecken(Dreieck(taufname(neuname, grafikArt::dreieck), ecken[0], ecken[1], ecken[2]));
}

void genHFPDreieck(const std::string& hfdName, const std::string& dname) {
    Punkt a, b, c;
    if (!eckenVon(dname, a, b, c)) return ablehnen("Es gibt kein Dreieck " + dname + ".");
    // The foot of the altitude from p onto the line through q and r, in double-double. Its parameter along
    // q → r is worked out on the differences divided by a power of two near the side's size, which is
    // exact: their products neither overflow nor underflow at any size.
    auto fuss = [](const Punkt& p, const Punkt& q, const Punkt& r, GVektor& f) {
        if (q.dist(r) == 0) return false;
        const GVektor qr = differenz(r.ort(), q.ort()), qp = differenz(p.ort(), q.ort());
        const int e = massstab({grob(qr.x1), grob(qr.x2)});
        const GVektor d = skaliert(qr, -e), w = skaliert(qp, -e);
        const Genau t = (w * d) / (d * d);
        f = q.ort() + t * qr;
        return true;
    };
    GVektor ecken[3];
    if (!fuss(a, b, c, ecken[0]) || !fuss(b, c, a, ecken[1]) || !fuss(c, a, b, ecken[2]))
        return ablehnen("Das Dreieck " + dname + " hat zusammenfallende Ecken und darum kein Höhenfußpunktdreieck.");
    dreieckAusPositionen(hfdName, ecken);
}

void genMittendreieck(const std::string& mdname, const std::string& dname) {
    Punkt a, b, c;
    if (!eckenVon(dname, a, b, c)) return ablehnen("Es gibt kein Dreieck " + dname + ".");
    // Halves first, exactly: the sum of two far coordinates may lie beyond the finite numbers.
    const auto mitte = [](const Punkt& p, const Punkt& q) { return skaliert(p.ort(), -1) + skaliert(q.ort(), -1); };
    const GVektor ecken[3] = {mitte(b, c), mitte(c, a), mitte(a, b)};
    dreieckAusPositionen(mdname, ecken);
}

void genPolygon(const std::string& name, const std::string& eckfolge) {
    auto ecken = gehackterString2Stringfeld(eckfolge);
    if (!ecken.empty() && ecken.back().empty()) ecken.pop_back();
    // A polygon may begin with one corner: a line that adds corners (159) goes on from it.
    if (ecken.empty()) return ablehnen("Ein Polygon braucht mindestens einen Eckpunkt, durch Kommas getrennt wie A,B,C.");
    // Each corner is looked up in the store; a long list stops once the line may not go on.
    const long long jeEcke = genannteArbeit(1, genannteSpanne(ecken));
    for (const auto& e : ecken) {
        if (!weiterArbeiten(jeEcke)) return;
        if (!istPunkt(e)) return ablehnen("Die Ecke " + zitat(e) + " des Polygons ist kein Punkt.");
    }
    einpolygonen(Polygon(taufname(name, grafikArt::polygon), ecken));
}

void genKlumpen(const std::string& name, const std::string& zellfolge) {
    auto namen = gehackterString2Stringfeld(zellfolge);
    std::set<std::string> zelle;
    // Each name is looked up in the store and put among the cells; a long list stops once the line may
    // not go on.
    const long long jeName = genannteArbeit(1, genannteSpanne(namen)) + 2;
    for (const auto& n : namen) {
        if (!weiterArbeiten(jeName)) return;
        if (n.empty()) continue;
        if (index.find(n) == index.end())
            return ablehnen("Es gibt kein Objekt " + n + "; der Klumpen wurde nicht gebildet.");
        zelle.insert(n);
    }
    if (zelle.empty()) return ablehnen("Ein Klumpen braucht mindestens ein Objekt.");
    einklumpen(Klumpen(taufname(name, grafikArt::klumpen), std::move(zelle)));
}

void genAlphaKlumpen(const std::string& kln, const std::string& alpha) {
    sammleAlphaNamen(alpha);
    // A walk stopped by the bounds of the run has left its reason.
    if (lok) klumpenAusAlphaNamen(kln, alpha);
}

void genAlphaPunktKlumpen(const std::string& kln, const std::string& alpha) {
    sammleAlphaPunktNamen(alpha);
    if (lok) klumpenAusAlphaNamen(kln, alpha);
}

}  // namespace zw
