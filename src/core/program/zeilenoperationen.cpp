// The operations of catalogue rows that are more than a call of one operation and need nothing of the
// run: numbers, swaps, sequences, clusters, polygons, colours, the kind-wide lines and the formula lines.
#include "program/zeilenoperationen.h"

#include <cmath>
#include <optional>
#include <string>

#include "describe/anzeige.h"
#include "describe/farben.h"
#include "generators/generators.h"
#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "model/model.h"
#include "model/stets.h"
#include "numbers/numbers.h"
#include "program/artbefehle.h"
#include "program/interpreter.h"
#include "store/store.h"

namespace zw::ausfuehrung {

void zahlOderFunktion(const Felder& f) {
    const std::string n = checkNamen(f.neuerName(grafikArt::formel), grafikArt::formel);
    if (f.r3() == 0)
        genZahl(n, f.altn);
    else
        genFormel(n, f.altn);
}

// A member that cannot be found makes no number, and the program goes on; the line says why. A member
// number the evaluator refused (a division by 0) refuses the line.
void folgenglied(const Felder& f) {
    auto [ok, v, satz] = calcFolgengliedC(f.altnRoh(), f.ob1);
    // The member keeps its own double-double value and the figure of the sequence.
    if (ok) return genZahl(f.neuerName(grafikArt::formel), auswertbarerText(grob(v)), v, zahlFigur());
    const std::string ohneWert = "Die Gliednummer " + f.ob1 + " lässt sich nicht als Zahl auswerten.";
    if (!lok) {
        if (message.empty()) message = ohneWert;
        return;
    }
    nichtsGemacht((wert(f.ob1).first ? satz : ohneWert) + " Die Zahl " + f.neun() + " wurde nicht angelegt.");
}

// A refused swap changes nothing, and the program goes on; the line says why.
void tauschen(const Felder& f) {
    auto [ok, grund] = tausche(f.altn, f.ob1);
    if (ok) return;
    if (!grund.empty() && grund.back() == '.') grund.pop_back();
    nichtsGemacht(grund + "; " + f.altn + " und " + f.ob1 + " behalten ihre Namen.");
}

// The two sequences of a split take two names. A name that falls back never takes the name the other
// sequence gets (neither is registered yet, so both could be given the same recommended name): it takes
// the first numbered name after it, and the second sequence does not replace the first.
void zerlegeFolge(const Felder& f) {
    std::string erste = f.neuerName(grafikArt::folge);
    std::string zweite = nameImLaengenrahmen(f.altn, grafikArt::folge);
    if (erste == zweite) {
        if (zweite != f.altn)
            zweite = nextFreeName(zweite);
        else if (erste != f.neun())
            erste = nextFreeName(erste);
    }
    dekomponiere(erste, zweite, f.ob1);
}

// A name that is neither gets nothing, and the program goes on.
void bereichern(const Felder& f) {
    if (istKlumpen(f.neun()))
        bereichereKlumpenUmZelle(f.neun(), f.altn);
    else if (istFolge(f.neun()))
        bereichereFolge(f.neun(), f.altn);
    else
        nichtsGemacht(f.neun() + " ist weder ein Klumpen noch eine Zahlenfolge; es wurde nichts angefügt.");
}

// The extension itself ignores names it cannot use, and the program goes on; the line says why nothing
// was added.
void polygonVerlaengern(const Felder& f) {
    const std::string p = stripNamen(f.neun());
    const std::string q = stripNamen(f.altn);
    if (!istPolygon(p) || !istPunkt(q))
        return nichtsGemacht((!istPolygon(p) ? p + " ist kein Polygon" : q + " ist kein Punkt") +
                             "; das Polygon wurde nicht verlängert.");
    polyPlus(p, q);
}

void faerbe(const Felder& f, farbe col) {
    auto [ok, text] = farbwechsel(f.altn, col);
    lok = ok;
    message = text;
}

namespace {

// Int(r) for colour numbers: a number that is not finite or far outside every colour gives -1.
int ganzOderMinusEins(double r) {
    if (!std::isfinite(r) || std::fabs(r) > 1e9) return -1;
    return static_cast<int>(r);
}

// A line runs by its code, so a kind-wide line has one.
grafikArt artDerZeile(const Felder& f) {
    const std::optional<Befehl> code = f.cz.befehl();
    ZW_STETS(code);
    return artDesBefehls(*code);
}

}  // namespace

void nichts(const Felder&) { null(); }

void ganzeArtDarstellen(const Felder& f) { alleVereinheitlichen(artDerZeile(f), f.r1()); }
void ganzeArtFaerben(const Felder& f) { faerbeAlle(artDerZeile(f), ganzOderMinusEins(f.r1())); }
void ganzeArtVerklumpen(const Felder& f) { verklumpe(f.neun(), artDerZeile(f)); }

void formelZeile(const Felder& f) {
    Formel formel = codeZeile2Formel(f.cz);
    formel.name = f.neuerName(grafikArt::formel);
    einformeln(formel);
}

}  // namespace zw::ausfuehrung
