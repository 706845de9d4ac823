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
std::pair<bool, double> ausTripel(const Ergebnis& e) {
    if (!std::get<0>(e) && message.empty()) message = std::get<2>(e);
    return {std::get<0>(e), std::get<1>(e)};
}

// A comparison whose sides do not both have a value names them: the comparison itself gives no reason.
std::pair<bool, double> vergleich(std::pair<bool, double> e, const Formel& f) {
    if (!e.first && message.empty()) message = "Der Vergleich von " + f.x + " mit " + f.y + " lässt sich nicht auswerten.";
    return e;
}

// The calculation of the formula's kind; mitText picks the distance with its sentence.
std::pair<bool, double> rechne(const Formel& f, bool mitText) {
    switch (f.art) {
        case berechnung::zahl: return {true, f.zahlwert};
        case berechnung::inhalt: return ausTripel(calcInhaltC(f.x));
        case berechnung::abstand:
            return mitText ? ausTripel(calcAbstandC(f.x, f.y)) : berechneAbstand(f.x, f.y);
        case berechnung::durchmesser: return ausTripel(calcDurchmesserC(f.x));
        case berechnung::laenge: return ausTripel(calcLaengeC(f.x));
        case berechnung::winkel: return ausTripel(calcWinkelweiteC(f.x, f.y, f.z));
        case berechnung::komplex: return parser(f.x);
        case berechnung::kleinergleich: return vergleich(calcXletY(f.x, f.y), f);
        case berechnung::istTeilVon: return calcxIstTeilVonY(f.x, f.y);
        case berechnung::aehnlichkeitsFaktor: return {true, aehnlichkeitsTest(f.x, f.y).second};
        case berechnung::klumpendicke: return klumpenDicke(f.x);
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
    return {false, 0};
}

// The rounding of the point named name; 0 for none.
double punktRundungVon(const std::string& name) {
    auto p = punktListe.find(name);
    return p == punktListe.end() ? 0 : punktRundung(p->second);
}

// The rounding a number read from the object named name carries: a point's, the larger of the points of
// a segment, ray, triangle or polygon, a line's, a circle's centre's and radius's, a number's or
// sequence's.
double objektRundung(const std::string& name) {
    auto art = index.find(name);
    if (art == index.end()) return 0;
    switch (art->second) {
        case grafikArt::punkt: return punktRundungVon(name);
        case grafikArt::strecke:
            if (auto s = streckenListe.find(name); s != streckenListe.end())
                return std::max(punktRundungVon(s->second.von), punktRundungVon(s->second.bis));
            return 0;
        case grafikArt::strahl:
            if (auto s = strahlListe.find(name); s != strahlListe.end())
                return std::max(punktRundungVon(s->second.von), punktRundungVon(s->second.durch));
            return 0;
        case grafikArt::dreieck:
            if (auto d = dreieckListe.find(name); d != dreieckListe.end())
                return std::max({punktRundungVon(d->second.eck1), punktRundungVon(d->second.eck2), punktRundungVon(d->second.eck3)});
            return 0;
        case grafikArt::polygon: {
            auto p = polygonListe.find(name);
            if (p == polygonListe.end()) return 0;
            double r = 0;
            const long long jeEcke = speicherArbeit(arbeitJeNachschlagen);
            for (const std::string& e : p->second.ecken) {
                if (!weiterArbeiten(jeEcke)) break;
                r = std::max(r, punktRundungVon(e));
            }
            return r;
        }
        case grafikArt::gerade:
            if (auto g = geradenListe.find(name); g != geradenListe.end()) return g->second.figur.rundung;
            return 0;
        case grafikArt::kreis:
            if (auto k = kreisListe.find(name); k != kreisListe.end())
                return punktRundungVon(k->second.zentrum) + k->second.figur.rundung;
            return 0;
        case grafikArt::formel:
            if (auto f = formelListe.find(name); f != formelListe.end()) return f->second.rundung;
            return 0;
        case grafikArt::folge:
            if (auto f = zahlfolgenListe.find(name); f != zahlfolgenListe.end()) return f->second.rundung;
            return 0;
        default: return 0;
    }
}

// The angle at the vertex s between the legs to a and b moves by the rounding of the three positions over
// the legs' lengths, in degrees.
double winkelRundung(const std::string& a, const std::string& s, const std::string& b) {
    auto pa = punktListe.find(a), ps = punktListe.find(s), pb = punktListe.find(b);
    if (pa == punktListe.end() || ps == punktListe.end() || pb == punktListe.end()) return 0;
    const double rs = punktRundung(ps->second);
    double r = 0;
    for (const auto* p : {&pa->second, &pb->second}) {
        const double bein = std::hypot(p->x - ps->second.x, p->y - ps->second.y);
        if (bein > 0) r += (punktRundung(*p) + rs) / bein;
    }
    return std::isfinite(r) ? r * 180 / pi : 0;
}

// The rounding the value v of the formula f carries, worked out just now: that of the objects it was read
// from, or of its operand as the evaluator left it, carried through the calculation to first order.
double rundungDerRechnung(const Formel& f, double v) {
    const double gradMass = pi / 180;
    switch (f.art) {
        case berechnung::zahl: return f.rundung;
        case berechnung::komplex: return letzteRundung();
        case berechnung::xwert:
        case berechnung::ywert:
        case berechnung::folgenglied: return objektRundung(f.x);
        case berechnung::abstand: return objektRundung(f.x) + objektRundung(f.y);
        // A length runs along the figure's sides, each end carrying the rounding.
        case berechnung::laenge: {
            const auto art = artVon(f.x);
            const double seiten = art == grafikArt::dreieck   ? 3
                                  : art == grafikArt::polygon ? static_cast<double>(polygonListe.at(f.x).ecken.size())
                                  : art == grafikArt::kreis   ? pi
                                                              : 1;
            return 2 * seiten * objektRundung(f.x);
        }
        case berechnung::durchmesser: return 2 * objektRundung(f.x);
        // An area moves by its boundary times the rounding: some four times its root for a round figure.
        case berechnung::inhalt: return 4 * std::sqrt(std::fabs(v)) * objektRundung(f.x);
        case berechnung::winkel: return winkelRundung(f.x, f.y, f.z);
        case berechnung::cos:
        case berechnung::sin: return letzteRundung() * gradMass;
        case berechnung::exp: return letzteRundung() * std::fabs(v);
        case berechnung::wurzel: return v > 0 ? letzteRundung() / (2 * v) : std::sqrt(letzteRundung());
        case berechnung::abs: return letzteRundung();
        // The larger carries its own: the evaluator left that of y, and x is read again where it won.
        case berechnung::max: {
            const double ry = letzteRundung();
            const auto [ok, y] = wert(f.y);
            if (ok && y == v) return ry;
            return wert(f.x).first ? letzteRundung() : ry;
        }
        case berechnung::kleinergleich:
        case berechnung::istTeilVon:
        case berechnung::aehnlichkeitsFaktor:
        case berechnung::klumpendicke:
        case berechnung::gleich: return 0;
    }
    return 0;
}

// rechne with a result that is a finite number or a failure that says so; the rounding it carries is
// left for letzteRundung.
std::pair<bool, double> endlichGerechnet(const Formel& f, bool mitText) {
    auto erg = rechne(f, mitText);
    if (erg.first && !std::isfinite(erg.second)) {
        message = keineEndlicheZahl;
        return {false, 0};
    }
    const double r = erg.first ? rundungDerRechnung(f, erg.second) : 0;
    numbersState.rundung = std::isfinite(r) ? r : std::fabs(erg.second);
    return erg;
}

}  // namespace

double Formel::wert() const {
    // A stored number needs no calculation and cannot refer to anything.
    if (art == berechnung::zahl) {
        numbersState.rundung = rundung;
        return zahlwert;
    }
    FormelWache wache(name);
    if (!wache.frei()) {
        lok = false;
        return 0;
    }
    auto [ok, v] = endlichGerechnet(*this, true);
    if (!ok) {
        lok = false;
        return 0;
    }
    return v;
}

std::pair<bool, double> auswertungsErgebnis(const Formel& formula) {
    if (formula.art == berechnung::zahl) {
        numbersState.rundung = formula.rundung;
        return {true, formula.zahlwert};
    }
    auto& ergebnisse = numbersState.formelErgebnisse;
    if (auto e = ergebnisse.find(formula.name); e != ergebnisse.end()) {
        numbersState.rundung = e->second.rundung;
        return {e->second.ok, e->second.wert};
    }
    arbeite(berechnungsArbeit());
    FormelWache wache(formula.name);
    if (!wache.frei()) return {false, 0};
    auto erg = endlichGerechnet(formula, false);
    // The outermost evaluation has nobody left to share its result with.
    if (numbersState.formelnInAuswertung.size() > 1)
        ergebnisse[formula.name] = {erg.first, erg.second, numbersState.rundung};
    return erg;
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
