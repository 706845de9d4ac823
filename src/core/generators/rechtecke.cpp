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

// Width and height of a rectangle; nothing, with the refusal, when either is no finite number.
bool masse(const std::string& breit, const std::string& hoch, double& w, double& h) {
    const auto bw = figur::zahlWert(breit, "Die Breite");
    if (!bw) return false;
    const auto hw = figur::zahlWert(hoch, "Die Höhe");
    if (!hw) return false;
    w = *bw;
    h = *hw;
    return true;
}

// The number of segments between two opposite sides of a grid, at least 1.
std::optional<double> gitterzahl(const std::string& text) {
    const auto v = figur::zahlWert(text, "Die Anzahl der Gitterstrecken");
    if (!v) return std::nullopt;
    if (std::trunc(*v) < 1) {
        ablehnen("Die Anzahl der Gitterstrecken " + text + " muss mindestens 1 sein.");
        return std::nullopt;
    }
    return std::trunc(*v);
}

}  // namespace

void genRechteckPrep(const std::string& rname, const std::string& anker, const std::string& breit,
                     const std::string& hoch) {
    double w = 0, h = 0;
    if (!masse(breit, hoch, w, h)) return;
    if (istKlumpen(anker)) {
        // Cells that are no points carry no rectangle; the others do.
        const Klumpen& k = klumpenListe.at(anker);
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
            if (!std::isfinite(punktListe.at(p).x + w) || !std::isfinite(punktListe.at(p).y + h))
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
    const auto x = figur::zahlWert(teile[0], "Die x-Koordinate");
    if (!x) return;
    const auto y = figur::zahlWert(teile[1], "Die y-Koordinate");
    if (!y) return;
    if (!std::isfinite(*x + w) || !std::isfinite(*y + h))
        return ablehnen("Die Ecken des Rechtecks am Anker " + anker + " liegen außerhalb des Zahlbereichs.");
    const std::string u = taufname(nextFreeName("U"), grafikArt::punkt);
    einpunkten(Punkt(u, *x, *y));
    genRechteck(rname, u, breit, hoch);
}

void genRechteck(const std::string& rname, const std::string& anker, const std::string& breit,
                 const std::string& hoch) {
    double w = 0, h = 0;
    if (!masse(breit, hoch, w, h)) return;
    if (!istPunkt(anker)) return ablehnen("Der Anker " + anker + " eines Rechtecks ist kein Punkt.");
    const double x = punktListe.at(anker).x;
    const double y = punktListe.at(anker).y;
    if (!std::isfinite(x + w) || !std::isfinite(y + h))
        return ablehnen("Die Ecken des Rechtecks am Anker " + anker + " liegen außerhalb des Zahlbereichs.");
    const std::string name = taufname(rname, grafikArt::polygon);
    const Vektor orte[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    std::vector<std::string> ecken;
    for (const Vektor& o : orte) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string en = taufname(nextFreeName(name + "R"), grafikArt::punkt);
        einpunkten(Punkt(en, o.x1, o.x2));
        ecken.push_back(en);
    }
    ecken.push_back(ecken.front());
    einpolygonen(Polygon(name, ecken));
}

std::pair<bool, std::vector<Vektor>> genZwPunktlineal(const std::string& vonP, const std::string& bisP, int n) {
    if (!istPunkt(vonP) || !istPunkt(bisP) || n <= 0) return {false, {}};
    const Vektor a = punktListe.at(vonP).ortsvektor();
    const Vektor b = punktListe.at(bisP).ortsvektor();
    const double q = 1.0 / (n + 1);
    std::vector<Vektor> orte;
    orte.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) orte.push_back(zwischen(a, b, k * q));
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
    const int m = static_cast<int>(*mw);
    const int n = static_cast<int>(*nw);
    const std::vector<std::string>& e = polygonListe.at(vname).ecken;
    const auto l1 = genZwPunktlineal(e[0], e[1], m);
    const auto l2 = genZwPunktlineal(e[3], e[2], m);
    const auto l3 = genZwPunktlineal(e[3], e[0], n);
    const auto l4 = genZwPunktlineal(e[2], e[1], n);
    if (!l1.first || !l2.first || !l3.first || !l4.first)
        return ablehnen("Eine Ecke des Vierecks " + vname + " ist kein Punkt.");

    std::set<std::string> zelle;
    // The k-th segment between two sides, from the point on the one to the point on the other.
    auto schar = [&](const std::vector<Vektor>& von, const std::vector<Vektor>& bis, const char* p, const char* q,
                     const char* s) {
        for (std::size_t k = 0; k < von.size(); ++k) {
            if (!weiterFuerNeuesObjekt()) return false;
            const OhneBestaetigung still;
            const std::string nr = ganz(static_cast<long long>(k) + 1);
            const std::string pn = taufname(vname + p + nr, grafikArt::punkt);
            einpunkten(Punkt(pn, von[k].x1, von[k].x2, darstellung::unbezeichnet));
            const std::string qn = taufname(vname + q + nr, grafikArt::punkt);
            einpunkten(Punkt(qn, bis[k].x1, bis[k].x2, darstellung::unbezeichnet));
            const std::string sn = taufname(vname + s + nr, grafikArt::strecke);
            einstrecken(Strecke(sn, pn, qn, darstellung::unbezeichnet));
            zelle.insert(pn);
            zelle.insert(qn);
            zelle.insert(sn);
        }
        return true;
    };
    if (!schar(l1.second, l2.second, "P", "Q", "s") || !schar(l3.second, l4.second, "S", "T", "t")) return;
    einklumpen(Klumpen(taufname(name, grafikArt::klumpen), std::move(zelle)));
}

}  // namespace zw
