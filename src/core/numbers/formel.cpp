#include "numbers/formel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "kernel/kernel.h"
#include "model/grenzen.h"
#include "store/groesse.h"
#include "store/register.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/berechnungen.h"
#include "numbers/intern.h"
#include "numbers/parser.h"
#include "model/numerik.h"
#include "numbers/state.h"
#include "store/figur.h"
#include "store/state.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

FormelWache::FormelWache(const std::string& name) : name_(name) {
    auto& laufend = numbersState.formelnInAuswertung;
    if (laufend.empty()) numbersState.formelErgebnisse.clear();
    if (laufend.count(name)) {
        message = "Die Formel " + name + " verweist auf sich selbst.";
        return;
    }
    if (laufend.size() >= maxFormelTiefe) {
        message = "Die Formel " + name + " ist zu tief verschachtelt.";
        return;
    }
    laufend.insert(name);
    frei_ = true;
}

FormelWache::~FormelWache() {
    if (!frei_) return;
    numbersState.formelnInAuswertung.erase(name_);
    if (numbersState.formelnInAuswertung.empty()) numbersState.formelErgebnisse.clear();
}

namespace {

// A calculation that fails gives its own sentence as the reason, unless an inner evaluation gave one: it
// names the operand text that has no value, where the formula's name alone would not.
std::pair<bool, Genau> ausTripel(const Ergebnis& e) {
    if (!std::get<0>(e) && message.empty()) message = std::get<2>(e);
    return {std::get<0>(e), std::get<1>(e)};
}

// A comparison whose sides do not both have a value names them: the comparison itself gives no reason.
std::pair<bool, Genau> vergleich(std::pair<bool, double> e, const Formel& f) {
    if (!e.first && message.empty()) message = "Der Vergleich von " + f.x + " mit " + f.y + " lässt sich nicht auswerten.";
    return {e.first, Genau(e.second)};
}

std::pair<bool, Genau> ja(std::pair<bool, double> e) { return {e.first, Genau(e.second)}; }

// The calculation of the formula's kind; mitText picks the distance with its sentence.
std::pair<bool, Genau> rechne(const Formel& f, bool mitText) {
    switch (f.art) {
        case berechnung::zahl: return {true, f.zahlG()};
        case berechnung::inhalt: return ausTripel(calcInhaltC(f.x));
        case berechnung::abstand:
            return mitText ? ausTripel(calcAbstandC(f.x, f.y)) : berechneAbstand(f.x, f.y);
        case berechnung::durchmesser: return ausTripel(calcDurchmesserC(f.x));
        case berechnung::laenge: return ausTripel(calcLaengeC(f.x));
        case berechnung::winkel: return ausTripel(calcWinkelweiteC(f.x, f.y, f.z));
        case berechnung::komplex: return parserG(f.x);
        case berechnung::kleinergleich: return vergleich(calcXletY(f.x, f.y), f);
        case berechnung::istTeilVon: return ja(calcxIstTeilVonY(f.x, f.y));
        case berechnung::aehnlichkeitsFaktor: return {true, Genau(aehnlichkeitsTest(f.x, f.y).second)};
        case berechnung::klumpendicke: return ja(klumpenDicke(f.x));
        case berechnung::xwert: return ausTripel(calcXWert(f.x));
        case berechnung::ywert: return ausTripel(calcYWert(f.x));
        case berechnung::gleich: return vergleich(calcXgleichY(f.x, f.y), f);
        case berechnung::folgenglied: return ausTripel(calcFolgengliedC(f.x, f.y));
        case berechnung::cos: return ausTripel(calcCos(f.x));
        case berechnung::sin: return ausTripel(calcSin(f.x));
        case berechnung::wurzel: return ausTripel(calcWurzel(f.x));
        case berechnung::abs: return ausTripel(calcAbs(f.x));
        case berechnung::max: return ausTripel(calcMax(f.x, f.y));
        case berechnung::exp: return ausTripel(calcExp(f.x));
    }
    return {false, Genau(0.0)};
}

// The line at work reads the figure the formula's number comes from: a stored number's own; for a
// measurement the figure of the objects it measures, read as it is worked out, so that it follows them.
// A composed formula reads its names through the evaluator, which tells each of them.
void figurDerZahl(const Formel& f) {
    switch (f.art) {
        case berechnung::zahl: zahlFigurGelesen(f.figur); return;
        case berechnung::komplex:
        case berechnung::klumpendicke: return;
        default: break;
    }
    Figurrahmen rahmen;
    for (const std::string* t : {&f.x, &f.y, &f.z})
        if (!t->empty() && !figurDerTexte(rahmen, *t)) return;
    zahlFigurGelesen(rahmen.groesse());
}

// rechne with a result that is a finite number or a failure that says so.
std::pair<bool, Genau> endlichGerechnet(const Formel& f, bool mitText) {
    figurDerZahl(f);
    auto erg = rechne(f, mitText);
    if (erg.first && !endlich(erg.second)) {
        message = keineEndlicheZahl;
        return {false, Genau(0.0)};
    }
    return erg;
}

}  // namespace

Genau Formel::wertG() const {
    // A stored number needs no calculation and cannot refer to anything.
    if (art == berechnung::zahl) {
        zahlFigurGelesen(figur);
        return zahlG();
    }
    FormelWache wache(name);
    if (!wache.frei()) {
        lok = false;
        return Genau(0.0);
    }
    auto [ok, v] = endlichGerechnet(*this, true);
    if (!ok) {
        lok = false;
        return Genau(0.0);
    }
    return v;
}

double Formel::wert() const { return grob(wertG()); }

std::pair<bool, Genau> auswertungsErgebnisG(const Formel& formula) {
    if (formula.art == berechnung::zahl) {
        zahlFigurGelesen(formula.figur);
        return {true, formula.zahlG()};
    }
    auto& ergebnisse = numbersState.formelErgebnisse;
    // A result shared within one evaluation was read, with its figure, in the same line.
    if (auto e = ergebnisse.find(formula.name); e != ergebnisse.end()) return {e->second.ok, e->second.wert};
    arbeite(berechnungsArbeit());
    FormelWache wache(formula.name);
    if (!wache.frei()) return {false, Genau(0.0)};
    auto erg = endlichGerechnet(formula, false);
    // The outermost evaluation has nobody left to share its result with.
    if (numbersState.formelnInAuswertung.size() > 1) ergebnisse[formula.name] = {erg.first, erg.second};
    return erg;
}

std::pair<bool, double> auswertungsErgebnis(const Formel& formula) {
    const auto [ok, v] = auswertungsErgebnisG(formula);
    return {ok, grob(v)};
}

std::string Formel::alsString() const {
    std::string satz;
    switch (art) {
        case berechnung::zahl: satz = "Die Zahl " + x + " ."; break;
        case berechnung::inhalt: satz = "Inhalt von " + x + " ."; break;
        case berechnung::abstand: satz = "Abstand von " + x + " zu " + y + " ."; break;
        case berechnung::durchmesser: satz = "Durchmesser von " + x + " ."; break;
        case berechnung::laenge: satz = "Länge von " + x + " ."; break;
        case berechnung::winkel: satz = "Betrag des Winkels " + x + "," + y + "," + z + "."; break;
        case berechnung::komplex: satz = " " + x + " . "; break;
        case berechnung::kleinergleich: satz = x + " <= " + y; break;
        case berechnung::istTeilVon: satz = "Liegt der Punkt " + x + " auf " + y + " ?"; break;
        case berechnung::aehnlichkeitsFaktor: satz = "ist der Ähnlichkeitsfaktor von " + x + " zu " + y + " ."; break;
        case berechnung::klumpendicke: satz = "ist die Anzahl der Elemente im Klumpen " + x + "."; break;
        case berechnung::xwert: satz = "ist der x-Wert (1.Koordinate) von " + x + " . "; break;
        case berechnung::ywert: satz = "ist der y-Wert (2.Koordinate) von " + x + " . "; break;
        case berechnung::gleich: satz = x + " = " + y; break;
        case berechnung::folgenglied: satz = "ist das " + y + ". Glied der Folge " + x; break;
        case berechnung::cos: satz = "cos(" + x + ")"; break;
        case berechnung::sin: satz = "sin(" + x + ")"; break;
        case berechnung::wurzel: satz = "Wurzel aus " + x; break;
        case berechnung::abs: satz = "Betrag von " + x; break;
        case berechnung::max: satz = "Maximum von " + x + " und " + y; break;
        case berechnung::exp: satz = "exp(" + x + ")"; break;
    }
    return name + " = " + satz;
}

std::pair<bool, double> calcZahl(const std::string& obn) {
    if (istFormel(obn)) {
        auto f = formelListe.find(obn);
        if (f != formelListe.end() && f->second.art == berechnung::zahl) {
            message = "Die Zahl " + obn + " hat den Wert (" + f->second.x + ") .";
            double v = 0;
            if (!leseZahl(f->second.x, v)) v = 0;
            return {true, v};
        }
        lok = false;
        message = "Es ist keine Zahl namens > " + obn + " < definiert.";
        return {true, 0};
    }
    double v = 0;
    if (leseZahl(obn, v)) return {true, v};
    return {false, 0};
}

}  // namespace zw
