#include "numbers/formeln.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "kernel/kernel.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/formel.h"
#include "numbers/parser.h"
#include "store/register.h"
#include "store/state.h"
#include "store/namen.h"

namespace zw {

void genFormel(const std::string& fn, const std::string& formel) {
    Formel f(fn);
    f.art = berechnung::komplex;
    f.x = formel;
    einformeln(f);
}

void genZahl(const std::string& fn, const std::string& formel) {
    // The reason an inner formula gives for failing (an operand without a value, say) is kept.
    const std::string vorher = message;
    auto [ok, v] = parser0G(formel);
    if (!ok) {
        const std::string grund = message != vorher ? message : std::string();
        lok = false;
        message = "Der Text " + formel + " lässt sich nicht als Zahl auswerten" + (grund.empty() ? "." : ": " + grund);
        return;
    }
    // The number carries the figure of the numbers its text read.
    genZahl(fn, formel, v, zahlFigur());
}

void genZahl(const std::string& fn, const std::string& text, const Genau& wert, double figur) {
    Formel f(fn);
    f.art = berechnung::zahl;
    f.x = text;
    f.setzeZahl(wert);
    f.figur = figur;
    einformeln(f);
}

namespace {

// Adds (mal false) or multiplies (mal true) the formula z by the operand, a number text or the name of
// a formula; wertDesOperanden, where given, is the operand's double-double value, which its text (the
// nearest double written out) only approaches.
void rechneAufFormel(const std::string& z, const std::string& operand, bool mal,
                     const std::optional<Genau>& wertDesOperanden = std::nullopt) {
    Genau zahl;
    auto eintrag = formelListe.find(z);
    if (!istFormel(z) || eintrag == formelListe.end()) {
        lok = false;
        message = "Es gibt keine Zahl oder Formel namens " + z + ".";
        return;
    }
    if (!(leseZahlG(operand, zahl) || istFormel(operand))) {
        lok = false;
        message = operand + " ist weder eine Zahl noch der Name einer Zahl oder Formel.";
        return;
    }
    Formel f = eintrag->second;
    if (f.art == berechnung::komplex) {
        // A number typed in a form the evaluator does not read ("1e-5", "+2") would leave a formula that
        // can never be evaluated: it is written in a form it reads, as its double-double value.
        std::string text = operand;
        if (!istFormel(operand) && !parser0(operand).first) text = auswertbarerText(zahl);
        f.x = text + (mal ? "*(" : "+(") + f.x + ")";
    } else if (f.art == berechnung::zahl) {
        // The number's text read now; where it still gives the number's double, the number's own value,
        // of which the text written out holds only the nearest double.
        auto [aok, a] = wertG(f.x);
        if (aok && grob(a) == f.zahlwert) a = f.zahlG();
        // A number text is read as the number it is, in exponent form too; a name by the evaluator.
        auto [bok, b] = wertDesOperanden ? std::pair<bool, Genau>{true, *wertDesOperanden}
                        : istFormel(operand) ? wertG(operand)
                                             : std::pair<bool, Genau>{true, zahl};
        const Genau neu = mal ? b * a : b + a;
        // A number that cannot be read now, or a result beyond the doubles, leaves the number as it is.
        if (!aok || !bok || !endlich(neu)) {
            lok = false;
            message = "Mit der Zahl " + z + " und " + operand + " lässt sich kein endliches Ergebnis rechnen.";
            return;
        }
        f.x = formelZahlText(grob(neu));
        if (!wert(f.x).first) {
            lok = false;
            message = "Mit der Zahl " + z + " und " + operand + " lässt sich kein endliches Ergebnis rechnen.";
            return;
        }
        f.setzeZahl(neu);
        // The sum or product carries the figure of the operand read, besides the number's own.
        f.figur = std::max(f.figur, zahlFigur());
    } else {
        lok = false;
        message = "Zu " + z + " lässt sich nur bei einer Zahl oder einer zusammengesetzten Formel etwas hinzurechnen.";
        return;
    }
    einformeln(f);
}

}  // namespace

void plusN(const std::string& z, const std::string& summand) { rechneAufFormel(z, summand, false); }

void malN(const std::string& z, const std::string& faktor) { rechneAufFormel(z, faktor, true); }

void minusN(const std::string& z, const std::string& subtrahend) {
    auto [ok, v] = wertG(subtrahend);
    // A subtrahend without a value is refused rather than counted as some number.
    if (!ok || !endlich(v)) {
        lok = false;
        message = "Der Abzug " + subtrahend + " hat keinen Wert.";
        return;
    }
    // The subtrahend's text is its double-double value, which a composite formula reads back.
    rechneAufFormel(z, auswertbarerText(-v), false, -v);
}

}  // namespace zw
