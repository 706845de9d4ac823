// Axis-parallel rectangles at anchor points, and nets of segments inside a quadrilateral.
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "generators/pruefung.h"
#include "kernel/kernel.h"
#include "mappings/klumpen.h"
#include "model/model.h"
#include "store/store.h"

namespace zw {

using figur::ganz;

namespace {

// Width and height of a rectangle, in double-double; nothing, with the refusal, when either is no finite
// number.
bool masse(const std::string& breit, const std::string& hoch, Genau& w, Genau& h) {
    // Width is read before height, so when both texts are bad the refusal concerns the width
    // alone. w and h are assigned only after both have been read, and a failure leaves the
    // caller's values untouched.
    const auto bw = figur::zahlWertG(breit, "Die Breite");
    if (!bw) return false;
    const auto hw = figur::zahlWertG(hoch, "Die Höhe");
    if (!hw) return false;
    w = *bw;
    h = *hw;
    return true;
}

// The number of segments between two opposite sides of a grid, at least 1.
std::optional<double> gitterzahl(const std::string& text) {
    const auto v = figur::zahlWert(text, "Die Anzahl der Gitterstrecken");
    if (!v) return std::nullopt;
    // The fraction is cut off before the comparison: 2.9 counts as 2 segments, while 0.9 becomes 0
    // and is refused.
    if (std::trunc(*v) < 1) {
        ablehnen("Die Anzahl der Gitterstrecken " + text + " muss mindestens 1 sein.");
        return std::nullopt;
    }
    return std::trunc(*v);
}

}  // namespace

// Resolves the anchor as a cluster first, then as a point, then as a pair of coordinates, and
// leaves the drawing to genRechteck, which needs a point's name and reads the size texts again.
void genRechteckPrep(const std::string& rname, const std::string& anker, const std::string& breit,
                     const std::string& hoch) {
    Genau w, h;
    if (!masse(breit, hoch, w, h)) return;
    if (istKlumpen(anker)) {
        // Cells that are no points carry no rectangle; the others do.
        const Klumpen& k = klumpenListe.at(anker);
        // The names are held in a vector of their own, and k is last read for jePunkt, before the
        // drawing loop adds to the store.
        const std::vector<std::string> punkte = k.punktZellen();
        // An anchor that carries no rectangle makes nothing, and the program goes on.
        if (punkte.empty())
            return nichtsGemacht("Der Klumpen " + anker + " enthält keinen Punkt, an dem ein Rechteck liegen könnte.");
        // Per point four corners and the polygon.
        if (!figur::objektzahlErlaubt(5.0 * static_cast<double>(punkte.size()))) return;
        // Checked for every point first, so that a refusal leaves no rectangles behind.
        const long long jePunkt = zellenArbeit(1, punkte.size(), zellenSpanne(k));
        for (const std::string& p : punkte) {
            if (!weiterArbeiten(jePunkt)) return;
            // Testing the corner opposite the anchor is enough, since the other two take each
            // coordinate from one of these. An anchor at x = 1e308 with a width of 1e308 would
            // need 2e308, more than a double's range holds.
            if (!endlich(punktListe.at(p).ort() + GVektor(w, h)))
                return ablehnen("Die Ecken des Rechtecks am Anker " + p + " liegen außerhalb des Zahlbereichs.");
        }
        for (const std::string& p : punkte) {
            if (!weiterArbeiten(jePunkt)) return;
            genRechteck(rname, p, breit, hoch);
        }
        return;
    }
    if (istPunkt(anker)) return genRechteck(rname, anker, breit, hoch);
    const std::vector<std::string> teile = gehackterString2Stringfeld(anker);
    if (teile.size() != 2)
        return nichtsGemacht("Der Anker " + anker +
                             " ist weder ein Punkt noch ein Klumpen noch ein Paar aus zwei Koordinaten; es wurde kein "
                             "Rechteck gezeichnet.");
    const auto x = figur::zahlWertG(teile[0], "Die x-Koordinate");
    if (!x) return;
    const auto y = figur::zahlWertG(teile[1], "Die y-Koordinate");
    if (!y) return;
    const GVektor u0(*x, *y);
    // Tested before the anchor point is stored, so a rectangle that is too large leaves no stray
    // point behind.
    if (!endlich(u0 + GVektor(w, h)))
        return ablehnen("Die Ecken des Rechtecks am Anker " + anker + " liegen außerhalb des Zahlbereichs.");
    // The pair gets a point of its own because genRechteck looks its anchor up by name in
    // punktListe.
    const std::string u = taufname(nextFreeName("U"), grafikArt::punkt);
    einpunkten(Punkt(u, u0));
    genRechteck(rname, u, breit, hoch);
}

// Can be called without genRechteckPrep and so checks size, anchor and range itself. It has no
// sign test of its own: from (0, 0), width -2 and height 1 lead to (-2, 0), (-2, 1) and (0, 1).
void genRechteck(const std::string& rname, const std::string& anker, const std::string& breit,
                 const std::string& hoch) {
    Genau w, h;
    if (!masse(breit, hoch, w, h)) return;
    if (!istPunkt(anker)) return ablehnen("Der Anker " + anker + " eines Rechtecks ist kein Punkt.");
    const GVektor a = punktListe.at(anker).ort();
    if (!endlich(a + GVektor(w, h)))
        return ablehnen("Die Ecken des Rechtecks am Anker " + anker + " liegen außerhalb des Zahlbereichs.");
    // Named before the corners, whose names are built from it.
    const std::string name = taufname(rname, grafikArt::polygon);
    // The corners follow the outline; another order would make the sides cross. Anchor (1, 2) with
    // width 3 and height 2 gives (1, 2), (4, 2), (4, 4), (1, 4).
    const GVektor orte[4] = {a, GVektor(a.x1 + w, a.x2), GVektor(a.x1 + w, a.x2 + h), GVektor(a.x1, a.x2 + h)};
    std::vector<std::string> ecken;
    for (const GVektor& o : orte) {
        if (!weiterFuerNeuesObjekt()) return;
        // Lives for one pass of the loop, so it covers the corner points but not the polygon
        // stored afterwards.
        const OhneBestaetigung still;
        const std::string en = taufname(nextFreeName(name + "R"), grafikArt::punkt);
        // The first corner is a new point at the anchor's place; the anchor itself does not become
        // part of the polygon.
        einpunkten(Punkt(en, o));
        ecken.push_back(en);
    }
    // Repeating the first name closes the outline, which makes five entries for four corners.
    ecken.push_back(ecken.front());
    einpolygonen(Polygon(name, ecken));
}

// The difference of two finite places can overflow: from -1e308 to 1e308 it is 2e308. The weighted
// sum then avoids it, and t = 0.5 gives -0.5e308 + 0.5e308 = 0.
GVektor zwischenG(const GVektor& a, const GVektor& b, const Genau& t) {
    const GVektor d = b - a;
    if (endlich(d)) return a + t * d;
    return (1.0 - t) * a + t * b;
}

// Only computes places and stores nothing. The n places split the stretch into n + 1 equal parts
// with both ends left out: n = 3 gives 1/4, 1/2 and 3/4.
std::pair<bool, std::vector<GVektor>> genZwPunktlineal(const std::string& vonP, const std::string& bisP, int n) {
    if (!istPunkt(vonP) || !istPunkt(bisP) || n <= 0) return {false, {}};
    const GVektor a = punktListe.at(vonP).ort();
    const GVektor b = punktListe.at(bisP).ort();
    std::vector<GVektor> orte;
    orte.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) orte.push_back(zwischenG(a, b, Genau(static_cast<double>(k)) / static_cast<double>(n + 1)));
    return {true, orte};
}

void genGitternetz(const std::string& name, const std::string& vname, const std::string& wzahl,
                   const std::string& szahl) {
    if (!nameErlaubt(name))
        return ablehnen("Der Name " + name + " ist für das Gitternetz nicht erlaubt oder schon vergeben.");
    if (!istViereck(vname)) return ablehnen("Ein Gitternetz braucht ein geschlossenes Viereck; " + vname + " ist keines.");
    const auto mw = gitterzahl(wzahl);
    if (!mw) return;
    const auto nw = gitterzahl(szahl);
    if (!nw) return;
    // Per segment two points and the segment, and the cluster.
    if (!figur::objektzahlErlaubt(3 * (*mw + *nw) + 1)) return;
    // Converted only after the object count has been accepted as a double, because a double
    // outside int's range has no defined conversion.
    const int m = static_cast<int>(*mw);
    const int n = static_cast<int>(*nw);
    const std::vector<std::string>& e = polygonListe.at(vname).ecken;
    // Both lists run in the same direction, l2 from e[3] to e[2], so that equal indices face each
    // other. With corners (0, 0), (1, 0), (1, 1), (0, 1) and m = 3, the first segment joins (0.25,
    // 0) and (0.25, 1); reversing one list would make the segments cross.
    const auto l1 = genZwPunktlineal(e[0], e[1], m);
    const auto l2 = genZwPunktlineal(e[3], e[2], m);
    const auto l3 = genZwPunktlineal(e[3], e[0], n);
    const auto l4 = genZwPunktlineal(e[2], e[1], n);
    if (!l1.first || !l2.first || !l3.first || !l4.first)
        return ablehnen("Eine Ecke des Vierecks " + vname + " ist kein Punkt.");

    std::set<std::string> zelle;
    // The k-th segment between two sides, from the point on the one to the point on the other.
    auto schar = [&](const std::vector<GVektor>& von, const std::vector<GVektor>& bis, const char* p, const char* q,
                     const char* s) {
        // von and bis are equally long, since each pair was computed with the same count.
        for (std::size_t k = 0; k < von.size(); ++k) {
            if (!weiterFuerNeuesObjekt()) return false;
            const OhneBestaetigung still;
            const std::string nr = ganz(static_cast<long long>(k) + 1);
            const std::string pn = taufname(vname + p + nr, grafikArt::punkt);
            einpunkten(Punkt(pn, von[k], darstellung::unbezeichnet));
            const std::string qn = taufname(vname + q + nr, grafikArt::punkt);
            einpunkten(Punkt(qn, bis[k], darstellung::unbezeichnet));
            const std::string sn = taufname(vname + s + nr, grafikArt::strecke);
            einstrecken(Strecke(sn, pn, qn, darstellung::unbezeichnet));
            // The names taufname returned are collected, not the wished ones, and zelle gathers
            // them across both calls.
            zelle.insert(pn);
            zelle.insert(qn);
            zelle.insert(sn);
        }
        return true;
    };
    // A stop in the first family keeps the second from starting, and either way no cluster is
    // stored.
    if (!schar(l1.second, l2.second, "P", "Q", "s") || !schar(l3.second, l4.second, "S", "T", "t")) return;
    einklumpen(Klumpen(taufname(name, grafikArt::klumpen), std::move(zelle)));
}

}  // namespace zw
