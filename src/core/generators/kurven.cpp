// Parabola and ellipse polygons through points constructed from circles and lines.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "generators/pruefung.h"
#include "kernel/kernel.h"
#include "model/numerik.h"
#include "model/toleranzen.h"
#include "model/model.h"
#include "store/store.h"

namespace zw {

using figur::ganz;

namespace {

// The share of the foci's distance below which the distance from a focus to the main vertex is raised:
// foci 4 apart keep the old least distance of 0.2.
constexpr double kuerzesterScheitelabstand = 0.05;

// Whether the focus f lies on the directrix g: f and its foot on g are one position.
bool brennpunktAufLeitlinie(const Punkt& f, const Gerade& g) { return Punkt("", lotFussG(f.ort(), g)).dist(f) == 0; }

// The focus points named by fn: the point itself, or the points of a cluster and of the clusters in
// it. Nothing, with the refusal, when fn is neither or the cluster holds anything else.
std::optional<std::vector<std::string>> brennpunkte(const std::string& fn) {
    if (istPunkt(fn)) return std::vector<std::string>{fn};
    if (!istKlumpen(fn)) {
        ablehnen("Der Brennpunkt " + fn + " ist kein Punkt.");
        return std::nullopt;
    }
    std::set<std::string> besucht;
    std::vector<std::string> punkte, fremde;
    figur::punkteImKlumpen(fn, besucht, punkte, fremde);
    if (!lok) return std::nullopt;
    if (!fremde.empty()) {
        ablehnen("Im Klumpen " + fn + " ist " + fremde.front() + " kein Punkt, also kein Brennpunkt.");
        return std::nullopt;
    }
    if (punkte.empty()) {
        ablehnen("Der Klumpen " + fn + " enthält keinen Brennpunkt.");
        return std::nullopt;
    }
    return punkte;
}

// The step count m >= 1 of a curve, truncated toward zero.
std::optional<long long> schrittzahl(const std::string& anzahl) {
    // A count without a value makes nothing, and the program goes on; one the evaluator refused (a
    // division by 0) refuses the line.
    if (!wert(anzahl).first && lok) {
        nichtsGemacht("Die Schrittzahl " + zitat(anzahl) + " lässt sich nicht auswerten; es wurde nichts gezeichnet.");
        return std::nullopt;
    }
    const auto v = figur::zahlWert(anzahl, "Die Schrittzahl");
    if (!v) return std::nullopt;
    if (*v < 1) {
        ablehnen("Die Schrittzahl " + zitat(anzahl) + " muss mindestens 1 sein.");
        return std::nullopt;
    }
    // Larger values are refused by the bound on the objects of a line before they are used.
    return static_cast<long long>(std::min(*v, 1e12));
}

// Registers hidden points at the positions, named after the polygon, and the polygon over them.
void kurveRegistrieren(const std::string& basis, const std::vector<GVektor>& orte) {
    std::vector<std::string> ecken;
    for (std::size_t i = 0; i < orte.size(); ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string pn = taufname(basis + "P" + ganz(static_cast<long long>(i) + 1), grafikArt::punkt);
        einpunkten(Punkt(pn, orte[i], darstellung::verborgen));
        ecken.push_back(pn);
    }
    // A point may have fallen back on the polygon's name; the polygon then takes a name of its own.
    einpolygonen(Polygon(taufname(basis, grafikArt::polygon), ecken));
}

}  // namespace

Gerade geradeDurchinRichtung(const GVektor& pv, const GVektor& rv) {
    return Gerade("", rv.x2, -rv.x1, kreuzprodukt(pv, rv));
}

void genParabelPrep(const std::string& kn, const std::string& anzahl, const std::string& fn, const std::string& gn,
                    double dichte) {
    const auto foki = brennpunkte(fn);
    if (!foki) return;
    if (!istGerade(gn)) return ablehnen("Die Leitlinie " + gn + " der Parabel ist keine Gerade.");
    const auto m = schrittzahl(anzahl);
    if (!m) return;
    if (!(std::isfinite(dichte) && dichte > 0))
        return ablehnen("Der Schrittabstand " + kurzText(dichte) + " der Parabel muss eine Zahl größer als 0 sein.");
    // Per focus 2m + 1 points and the polygon.
    if (!figur::objektzahlErlaubt(static_cast<double>(foki->size()) * (2 * static_cast<double>(*m) + 2))) return;
    const Gerade g = geradenListe.at(gn);
    // A focus on the directrix gives no parabola, and the others go on; where none gives one, the line
    // made nothing and the program goes on.
    std::vector<std::string> gute;
    std::string aufLeitlinie;
    for (const std::string& f : *foki) {
        if (!weiterArbeiten(zellenArbeit(1, foki->size()))) return;
        if (!brennpunktAufLeitlinie(punktListe.at(f), g))
            gute.push_back(f);
        else if (aufLeitlinie.empty())
            aufLeitlinie = f;
    }
    if (gute.empty())
        return nichtsGemacht("Der Brennpunkt " + aufLeitlinie + " liegt auf der Leitlinie " + gn +
                             "; so gibt es keine Parabel.");
    for (const std::string& f : gute) {
        if (!weiterArbeiten(zellenArbeit(1, gute.size()))) return;
        genParabel(taufname(kn, grafikArt::polygon), punktListe.at(f), g, static_cast<int>(*m), dichte);
    }
}

void genParabel(const std::string& kn, const Punkt& f, const Gerade& g, int anz, double dichte) {
    if (punktListe.count(f.name) == 0) return ablehnen("Der Brennpunkt " + f.name + " ist kein Punkt.");
    if (anz < 1 || !(std::isfinite(dichte) && dichte > 0))
        return ablehnen("Eine Parabel braucht mindestens einen Schritt und einen Schrittabstand größer als 0.");
    const GVektor l = lotFussG(f.ort(), g);
    const GVektor a = differenz(f.ort(), l);
    if (brennpunktAufLeitlinie(f, g)) return ablehnen("Der Brennpunkt " + f.name + " liegt auf der Leitlinie; so gibt es keine Parabel.");
    // The lines of the steps run along the unit normal of the axis: with the axis vector itself their
    // coefficients would be products of two of the figure's sizes, beyond the finite numbers from 1e154.
    const auto einheit = a.normiert();
    if (!einheit) return ablehnen("Der Brennpunkt " + f.name + " liegt auf der Leitlinie; so gibt es keine Parabel.");
    const GVektor u = *einheit;
    const GVektor d = u.ortho();
    const GVektor s = l + skaliert(a, -1);
    const std::string basis = taufname(kn, grafikArt::polygon);

    std::vector<GVektor> ast1{s}, ast2;
    const Genau brennweitG = a.norm();
    const double brennweite = grob(brennweitG);
    for (int k = 1; k <= anz; ++k) {
        if (!weiterArbeiten()) return;
        // The line of step k cuts the circle of radius weg + brennweite/2 in a chord of half length
        // √(2·brennweite·weg). Where that chord is short beside the radius, the line almost touches the
        // circle, and the rounding of the radius would move the crossings along the line by many times
        // their own rounding.
        const double weg = k * dichte;
        if (!(weg + 0.5 * brennweite <= toleranz::flachsterSchnitt * std::sqrt(2 * brennweite) * std::sqrt(weg)))
            return ablehnen("Die Parabel " + basis + " lässt sich mit dem Schrittabstand " + kurzText(dichte) +
                            " nicht genau bilden: im Schritt " + ganz(k) +
                            " berührt die Hilfsgerade den Hilfskreis fast, so dass die Rundung seines Radius die "
                            "Schnittpunkte verfälschen würde.");
        const GVektor q = s + (Genau(static_cast<double>(k)) * dichte) * u;
        const Gerade h = geradeDurchinRichtung(q, d);
        const Kreis c("", f.name, differenz(q, l).norm());
        const std::vector<GVektor> x = geradeKreisSchnittVektorenFeldG(h, c);
        // Beyond the vertex the line always cuts the circle twice; where the numbers lose that (a step so
        // large that the crossings lie beyond the finite numbers, or so small that it is rounded away),
        // the parabola cannot be built, and nothing is registered.
        if (x.size() < 2 || !endlich(x[0]) || !endlich(x[1]))
            return ablehnen("Die Parabel " + basis + " lässt sich mit dem Schrittabstand " + kurzText(dichte) +
                            " nicht bilden: im Schritt " + ganz(k) +
                            " schneidet die Hilfsgerade den Hilfskreis nicht in zwei Punkten.");

        ast1.push_back(x[0]);
        ast2.push_back(x[1]);
    }
    std::vector<GVektor> orte(ast2.rbegin(), ast2.rend());
    orte.insert(orte.end(), ast1.begin(), ast1.end());
    kurveRegistrieren(basis, orte);
}

void genEllipsePrep(const std::string& kn, const std::string& anzahl, const std::string& f1n, const std::string& f2n,
                    double f_s) {
    const auto foki = brennpunkte(f1n);
    if (!foki) return;
    if (!istPunkt(f2n)) return ablehnen("Der zweite Brennpunkt " + f2n + " ist kein Punkt.");
    const auto m = schrittzahl(anzahl);
    if (!m) return;
    if (!std::isfinite(f_s)) return ablehnen("Der Abstand von Brennpunkt und Hauptscheitel ist keine endliche Zahl.");
    // Per ellipse at most 2m + 1 points and the polygon.
    if (!figur::objektzahlErlaubt(static_cast<double>(foki->size()) * (2 * static_cast<double>(*m) + 2))) return;
    const Punkt& f2 = punktListe.at(f2n);
    for (const std::string& f : *foki) {
        if (!weiterArbeiten(zellenArbeit(1, foki->size()))) return;
        if (punktListe.at(f).dist(f2) <= 0)
            return ablehnen("Die Brennpunkte " + f + " und " + f2n + " fallen zusammen; so gibt es keine Ellipse.");
    }
    for (const std::string& f : *foki) {
        if (!weiterArbeiten(zellenArbeit(1, foki->size()))) return;
        genEllipse(taufname(kn, grafikArt::polygon), static_cast<int>(*m), punktListe.at(f), f2, f_s);
    }
}

void genEllipse(const std::string& kn, int anz, const Punkt& f1, const Punkt& f2, double f_s) {
    if (punktListe.count(f1.name) == 0 || punktListe.count(f2.name) == 0)
        return ablehnen("Die Brennpunkte einer Ellipse müssen Punkte sein.");
    if (anz < 1 || !std::isfinite(f_s)) return ablehnen("Eine Ellipse braucht mindestens einen Schritt.");
    if (!(f1.dist(f2) > 0))
        return ablehnen("Die Brennpunkte " + f1.name + " und " + f2.name + " fallen zusammen; so gibt es keine Ellipse.");
    const GVektor p1 = f1.ort();
    const GVektor p2 = f2.ort();
    const GVektor achse = differenz(p2, p1);
    const Genau dd = achse.norm();
    // The distance from a focus to the nearer main vertex is at least a twentieth of the foci's distance,
    // so that the same ellipse comes out at every size.
    const Genau kuerzester = kuerzesterScheitelabstand * dd;
    const Genau b = std::fabs(f_s) > grob(kuerzester) ? Genau(std::fabs(f_s)) : kuerzester;
    const std::string basis = taufname(kn, grafikArt::polygon);
    const Genau delta = dd / static_cast<double>(anz);

    std::vector<GVektor> ast1, ast2;
    // The circles of the last step touch at the main vertex V2, which follows anyway: whether rounding
    // lets them cross there is no question of the ellipse, so that step is left out.
    for (int k = 1; k < anz; ++k) {
        if (!weiterArbeiten()) return;
        const Genau r1 = b + static_cast<double>(k) * delta;
        const Genau r2 = dd + malZweiHoch(b, 1) - r1;
        const auto [x, ok] = kreisKreisSchnittfeldG(Kreis("", f1.name, r1), Kreis("", f2.name, r2));
        if (!ok || x.size() != 2) continue;
        ast1.push_back(x[0]);
        ast2.push_back(x[1]);
    }
    const Genau anteil = b / dd;
    const GVektor v2 = p2 + anteil * achse;
    const GVektor v1 = p1 - anteil * achse;
    std::vector<GVektor> orte{v1};
    orte.insert(orte.end(), ast1.begin(), ast1.end());
    orte.push_back(v2);
    orte.insert(orte.end(), ast2.rbegin(), ast2.rend());
    orte.push_back(v1);
    kurveRegistrieren(basis, orte);
}

}  // namespace zw
