#include "numbers/formeln.h"

#include <cmath>
#include <utility>

#include "kernel/kernel.h"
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
    auto [ok, v] = parser0(formel);
    if (!ok) {
        const std::string grund = message != vorher ? message : std::string();
        lok = false;
        message = "Der Text " + formel + " lässt sich nicht als Zahl auswerten" + (grund.empty() ? "." : ": " + grund);
        return;
    }
    genZahl(fn, formel, v, letzteRundung());
}

void genZahl(const std::string& fn, const std::string& text, double wert, double rundung) {
    Formel f(fn);
    f.art = berechnung::zahl;
    f.x = text;
    f.zahlwert = wert;
    f.rundung = rundung;
    einformeln(f);
}

namespace {

// Adds (mal false) or multiplies (mal true) the formula z by the operand, a number text or the name of
// a formula.
void rechneAufFormel(const std::string& z, const std::string& operand, bool mal) {
    double zahl = 0;
    auto eintrag = formelListe.find(z);
    if (!istFormel(z) || eintrag == formelListe.end()) {
        lok = false;
        message = "Es gibt keine Zahl oder Formel namens " + z + ".";
        return;
    }
    if (!(leseZahl(operand, zahl) || istFormel(operand))) {
        lok = false;
        message = operand + " ist weder eine Zahl noch der Name einer Zahl oder Formel.";
        return;
    }
    Formel f = eintrag->second;
    if (f.art == berechnung::komplex) {
        // A number typed in a form the evaluator does not read ("1e-5", "+2") would leave a formula that
        // can never be evaluated: it is written in a form it reads.
        std::string text = operand;
        if (!istFormel(operand) && !parser0(operand).first) text = formelZahlText(zahl);
        f.x = text + (mal ? "*(" : "+(") + f.x + ")";
    } else if (f.art == berechnung::zahl) {
        auto [aok, a] = wert(f.x);
        // A number text is read as the number it is, in exponent form too; a name by the evaluator.
        auto [bok, b] = istFormel(operand) ? wert(operand) : std::pair<bool, double>{true, zahl};
        const double rb = istFormel(operand) ? letzteRundung() : 0;
        double neu = mal ? b * a : b + a;
        // The number keeps the rounding it carried, grown by the operand's.
        const double rundung = mal ? std::fabs(b) * f.rundung + std::fabs(a) * rb : f.rundung + rb;
        // A number that cannot be read now, or a result beyond the doubles, leaves the number as it is.
        if (!aok || !bok || !std::isfinite(neu)) {
            lok = false;
            message = "Mit der Zahl " + z + " und " + operand + " lässt sich kein endliches Ergebnis rechnen.";
            return;
        }
        f.x = formelZahlText(neu);
        auto [nok, nv] = wert(f.x);
        if (!nok) {
            lok = false;
            message = "Mit der Zahl " + z + " und " + operand + " lässt sich kein endliches Ergebnis rechnen.";
            return;
        }
        f.zahlwert = nv;
        f.rundung = std::isfinite(rundung) ? rundung : 0;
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
    auto [ok, v] = wert(subtrahend);
    // A subtrahend without a value is refused rather than counted as some number.
    if (!ok || !std::isfinite(v)) {
        lok = false;
        message = "Der Abzug " + subtrahend + " hat keinen Wert.";
        return;
    }
    plusN(z, formelZahlText(-v));
}

}  // namespace zw
