// Polygons through points taken from number sequences: a polygon from two sequences, the graph of a
// function over a sequence or over an interval, and a line chart.
#include <optional>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "generators/folgenbild.h"
#include "generators/generators.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "mappings/klumpen.h"
#include "model/grenzen.h"
#include "model/records.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "numbers/zahlfolge.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

using namespace folgenbild;

namespace {

const Zahlfolge* folgeOderAbgelehnt(const std::string& fn) {
    const Zahlfolge* f = folgenbild::folge(fn);
    if (f == nullptr) ablehnen(fn + " ist keine Zahlenfolge.");
    return f;
}

bool gliederEndlich(const Zahlfolge& f, long long n) {
    for (long long i = 0; i < n; ++i) {
        if (!endlich(f.glieder[static_cast<std::size_t>(i)])) {
            ablehnen("Die Zahlenfolge " + f.name + " enthält den Wert " +
                     kurzText(grob(f.glieder[static_cast<std::size_t>(i)])) + ", der keine endliche Zahl ist.");
            return false;
        }
    }
    return true;
}

// The places of a graph and the values the function has there.
struct Stuetzstellen {
    std::vector<GVektor> punkte;
    long long fehlend = 0;
    double ersteLuecke = 0;
};

// The function f at each place, with the number named variable standing for the place. The number
// has its own record back before the places are returned.
Stuetzstellen auswerten(const std::string& f, const std::string& variable, const std::vector<Genau>& stellen) {
    Stuetzstellen s;
    Leihwert leihe(variable);
    // At each place the number is registered anew before the function is worked out; the walk stops once
    // the line may not go on.
    for (const Genau& x : stellen) {
        if (!weiterArbeiten(2 * arbeitJeNachschlagen)) break;
        leihe.setze(x);
        Genau y;
        if (funktionswert(f, y)) {
            s.punkte.emplace_back(x, y);
        } else if (s.fehlend++ == 0) {
            s.ersteLuecke = grob(x);
        }
    }
    return s;
}

// The polygon through the places that have a value, its hidden corners named after it. A place without a
// value gives no corner, and the line goes on; the sentence names the gap, since the polygon joins the
// places on both sides of it as if the function had values between them. Where no place has a value,
// the graph is the polygon without corners, and the sentence says so.
void graphAnlegen(const std::string& pn, const std::string& f, const Stuetzstellen& s) {
    const std::string name = belege(pn, grafikArt::polygon);
    std::vector<std::string> ecken;
    FreieNamen namen(name + "P");
    for (const GVektor& p : s.punkte) {
        if (!weiterFuerNeuesObjekt()) return;
        const std::string ecke = namen.naechster();
        einpunkten(Punkt(ecke, p, darstellung::verborgen));
        ecken.push_back(ecke);
    }
    einpolygonen(Polygon(name, std::move(ecken)));
    if (s.punkte.empty())
        message += " Die Funktion " + f + " lässt sich an keiner der Stellen auswerten; der Graph hat keine Ecke.";
    else if (s.fehlend > 0)
        message += " Die Funktion " + f + " hat an " + std::to_string(s.fehlend) +
                   (s.fehlend == 1 ? " Stelle" : " Stellen") + " keinen Wert, zuerst bei " + kurzText(s.ersteLuecke) +
                   "; dort hat der Graph keine Ecke.";
}

}  // namespace

void genPolyAusFolge(const std::string& name, const std::string& xfn, const std::string& yfn) {
    lok = true;
    const Zahlfolge* xf = folgeOderAbgelehnt(xfn);
    if (xf == nullptr) return;
    const Zahlfolge* yf = folgeOderAbgelehnt(yfn);
    if (yf == nullptr) return;
    for (const Zahlfolge* f : {xf, yf}) {
        if (f->anzahl() == 0) {
            ablehnen("Die Zahlenfolge " + f->name + " hat keine Glieder.");
            return;
        }
    }
    const long long n = std::min(xf->anzahl(), yf->anzahl());
    if (!objektzahlErlaubt(n + 1) || !gliederEndlich(*xf, n) || !gliederEndlich(*yf, n)) return;

    // The polygon and its corners keep the names they are given, so that the line run again replaces
    // them; a name held by an object of another kind refuses the line before anything is made.
    const auto pname = ersetzenderName(name, grafikArt::polygon);
    if (!pname) return;
    auto eckname = [&](long long i) { return ersetzenderName(*pname + "P_" + std::to_string(i), grafikArt::punkt); };
    for (long long i = 0; i < n; ++i)
        if (!weiterFuerNeuesObjekt() || !eckname(i)) return;
    // The polygon's name is taken first, so that a corner that cannot have its composed name does not
    // fall on it.
    namenReservieren(*pname);
    std::vector<std::string> ecken;
    for (long long i = 0; i < n; ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        // Asked above already; a name that refuses now has left its reason as it did there.
        const std::optional<std::string> gefunden = eckname(i);
        if (!gefunden) return;
        const std::string ecke = *gefunden;
        const std::size_t k = static_cast<std::size_t>(i);
        einpunkten(Punkt(ecke, GVektor(xf->glieder[k], yf->glieder[k]), darstellung::verborgen));
        ecken.push_back(ecke);
    }
    einpolygonen(Polygon(*pname, std::move(ecken)));
}

void genfuGraph(const std::string& pn, const std::string& fn, const std::string& frmln) {
    lok = true;
    const Zahlfolge* f = folgeOderAbgelehnt(fn);
    if (f == nullptr) return;
    if (!istFormel(frmln)) {
        ablehnen(frmln + " ist keine Formel.");
        return;
    }
    if (!istVariable("x")) {
        ablehnen("Der Graph über einer Folge braucht eine Zahl namens x als Variable der Funktion.");
        return;
    }
    // The function and its variable keep their names while the graph is built.
    if (!nameFrei(pn, grafikArt::polygon) || pn == "x" || pn == frmln) {
        namensfehler(pn);
        return;
    }
    const long long n = f->anzahl();
    if (n == 0) {
        ablehnen("Die Zahlenfolge " + fn + " hat keine Glieder.");
        return;
    }
    if (!objektzahlErlaubt(n + 1) || !gliederEndlich(*f, n)) return;

    const Stuetzstellen s = auswerten(frmln, "x", f->glieder);
    // A walk stopped by the bounds of the run has left its reason.
    if (!lok) return;
    graphAnlegen(pn, frmln, s);
}

void genxPunktGraph(const std::string& pn, const std::string& anz, const std::string& fn, const std::string& in) {
    lok = true;
    const auto [nok, nGenau] = wertG(anz);
    const double n = grob(nGenau);
    const std::vector<std::string> grenzen = gehackterString2Stringfeld(in);
    const std::vector<std::string> namen = gehackterString2Stringfeld(fn);
    lok = true;
    if (!nok || !std::isfinite(n)) {
        ablehnen("Die Schrittzahl " + zitat(anz) + " ist keine Zahl.");
        return;
    }
    if (n < 1) {
        ablehnen("Die Schrittzahl muss mindestens 1 sein.");
        return;
    }
    if (!nameFrei(pn, grafikArt::polygon)) {
        namensfehler(pn);
        return;
    }
    if (namen.size() != 2) {
        ablehnen("Anzugeben sind der Name der Funktion und der Name ihrer Variablen, getrennt durch Komma, "
                 "Leerzeichen oder Semikolon.");
        return;
    }
    if (grenzen.size() != 2) {
        ablehnen("Anzugeben sind die beiden Enden des Intervalls, getrennt durch Komma, Leerzeichen oder "
                 "Semikolon.");
        return;
    }
    const std::string funktion = stripNamen(namen[0]);
    const std::string variable = namen[1];
    if (!istFormel(funktion)) {
        ablehnen(funktion + " ist keine Formel.");
        return;
    }
    if (!istVariable(variable)) {
        ablehnen(variable + " ist keine Zahl, die als Variable dienen kann.");
        return;
    }
    if (pn == funktion || pn == variable) {
        namensfehler(pn);
        return;
    }
    const auto [aok, a] = wertG(grenzen[0]);
    const auto [bok, b] = wertG(grenzen[1]);
    lok = true;
    for (const auto& [ok, v, text] : {std::tuple(aok, a, grenzen[0]), std::tuple(bok, b, grenzen[1])}) {
        if (!ok || !endlich(v)) {
            ablehnen("Das Intervallende " + zitat(text) + " ist keine Zahl.");
            return;
        }
    }
    if (!(b > a)) {
        ablehnen("Das Intervall muss von einer kleineren zu einer größeren Zahl reichen.");
        return;
    }
    // The step from the count as given, its fraction too.
    const Genau h = (b - a) / nGenau;
    if (!endlich(h)) {
        ablehnen("Das Intervall ist zu groß, um es in Schritte zu teilen.");
        return;
    }
    // A step count with a fraction takes as many whole steps as fit; the samples stop short of b.
    if (std::trunc(n) + 2 > static_cast<double>(maxObjekte)) {
        objektzahlErlaubt(static_cast<long long>(std::min(std::trunc(n) + 2, 1e15)));
        return;
    }
    const long long schritte = static_cast<long long>(std::trunc(n));
    const bool ganz = std::trunc(n) == n;
    std::vector<Genau> stellen;
    for (long long k = 0; k <= schritte; ++k)
        stellen.push_back(ganz && k == schritte ? b : a + static_cast<double>(k) * h);

    const Stuetzstellen s = auswerten(funktion, variable, stellen);
    // A walk stopped by the bounds of the run has left its reason.
    if (!lok) return;
    graphAnlegen(pn, funktion, s);
}

void genFieberkurve(const std::string& pn, const std::string& fn, const std::string& wurzeln,
                    const std::string& breite) {
    lok = true;
    const Zahlfolge* f = folgeOderAbgelehnt(fn);
    if (f == nullptr) return;
    const auto [wok, w] = wertG(breite);
    lok = true;
    if (!wok || !endlich(w) || !(w > 0.0)) {
        ablehnen("Die Breite " + zitat(breite) + " muss eine Zahl größer als 0 sein.");
        return;
    }
    if (!istPunkt(wurzeln)) {
        ablehnen(wurzeln + " ist kein Punkt.");
        return;
    }
    if (!nameFrei(pn, grafikArt::polygon)) {
        namensfehler(pn);
        return;
    }
    const long long n = f->anzahl();
    // A sequence of fewer than two members draws nothing, and the program goes on.
    if (n < 2) {
        nichtsGemacht("Eine Fieberkurve braucht eine Folge mit mindestens zwei Gliedern; " + fn + " hat " +
                      std::to_string(n) + ". Es wurde nichts gezeichnet.");
        return;
    }
    if (!objektzahlErlaubt(n + 1) || !gliederEndlich(*f, n)) return;

    const Genau x0 = punktListe.at(wurzeln).ort().x1;
    const Genau d = w / static_cast<double>(n);
    const std::string name = belege(pn, grafikArt::polygon);
    std::vector<std::string> ecken;
    FreieNamen namen(name + "P");
    for (long long i = 0; i < n; ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        const std::string ecke = namen.naechster();
        einpunkten(Punkt(ecke, GVektor(x0 + static_cast<double>(i) * d, f->glieder[static_cast<std::size_t>(i)]),
                         darstellung::verborgen));
        ecken.push_back(ecke);
    }
    einpolygonen(Polygon(name, std::move(ecken)));
}

}  // namespace zw
