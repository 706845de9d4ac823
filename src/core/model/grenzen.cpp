#include "model/grenzen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "model/state.h"
#include "model/utf8.h"
#include "model/zahlform.h"
#include "model/zahltext.h"

namespace zw {

namespace {

// The first characters of a long text, so that a sentence about it stays short.
std::string anfang(const std::string& text) {
    constexpr std::size_t zeichen = 20;
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < zeichen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++n;
    }
    return i < text.size() ? text.substr(0, i) + "…" : text;
}

double cpuSekunden() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The steady wall clock, some thirty nanoseconds to read where the CPU time takes a microsecond.
double wandSekunden() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Before the CPU clock is first read, the wall clock is looked at every so many questions, and the CPU
// clock is started only once the budget has run for this long (or its units have grown by uhrJeEinheiten).
constexpr int ersteFragen = 64;
constexpr double vorlauf = 0.01;

// A bound in seconds as a sentence names it: whole seconds without a point.
std::string sekundenText(double s) {
    if (std::optional<long long> ganz = ganzeZahl(s); ganz && static_cast<double>(*ganz) == s) return std::to_string(*ganz);
    return kurzText(s);
}

}  // namespace

void resetGrenzenState() { grenzenState = GrenzenState{}; }

void arbeitNeuBeginnen() {
    GrenzenState& g = grenzenState;
    g.arbeit = 0;
    g.schleifeGelaufen = false;
    // The CPU clock costs a microsecond to read, so a run or evaluation shorter than the lead (vorlauf)
    // never reads it: until then the wall clock, thirty nanoseconds to read, is looked at every few
    // questions. The lead counts as spent time: the wall clock runs at least as fast as the CPU time of
    // the one thread that works, so nothing escapes the bound.
    Budgetuhr& u = g.uhr;
    u.beginn = -1;
    u.wandBeginn = wandSekunden();
    u.abgelaufen = false;
    u.bisZumLesen = ersteFragen;
    u.lesenBeiArbeit = uhrJeEinheiten;
}

bool uhrLesen() {
    GrenzenState& g = grenzenState;
    Budgetuhr& u = g.uhr;
    double jetzt;
    if (u.beginn < 0) {
        const double gelaufen = std::max(0.0, wandSekunden() - u.wandBeginn);
        if (gelaufen < vorlauf && g.arbeit < u.lesenBeiArbeit) {
            u.bisZumLesen = ersteFragen;
            return false;
        }
        jetzt = cpuSekunden();
        u.beginn = jetzt - gelaufen;
        u.zuletzt = jetzt;
    } else {
        jetzt = cpuSekunden();
    }
    if (jetzt - u.beginn > g.zeitGrenze) {
        u.abgelaufen = true;
        return true;
    }
    // Some hundred to a thousand readings a second: fewer where the questions come fast, more where
    // each takes long.
    const double seit = jetzt - u.zuletzt;
    if (seit < 0.001 && u.fragenJeLesen < hoechsteFragenJeLesen)
        u.fragenJeLesen *= 2;
    else if (seit > 0.01 && u.fragenJeLesen > 1)
        u.fragenJeLesen /= 2;
    u.zuletzt = jetzt;
    u.bisZumLesen = u.fragenJeLesen;
    u.lesenBeiArbeit = g.arbeit + uhrJeEinheiten;
    return false;
}

BudgetWache::BudgetWache() : vorher_(grenzenState.budgetAktiv) { grenzenState.budgetAktiv = true; }
BudgetWache::~BudgetWache() { grenzenState.budgetAktiv = vorher_; }

std::string arbeitsSatz() {
    const GrenzenState& g = grenzenState;
    const std::string was =
        g.uhr.abgelaufen ? "Die erlaubte Rechenzeit von " + sekundenText(g.zeitGrenze) + " Sekunden"
                         : "Das Arbeitsbudget von " + std::to_string(g.arbeitsGrenze) +
                               " Schritten (angelegte, gelöschte und durchlaufene Objekte)";
    // Without a loop the line that spent it is all there is to name.
    if (!g.schleifeGelaufen) return was + " ist in dieser Anweisung aufgebraucht.";
    return was + " ist aufgebraucht. " + schleifenFrage;
}

bool objekteReichen(double bestand, double n) {
    const double grenze = static_cast<double>(grenzenState.objektGrenze);
    if (bestand + n <= grenze) return true;
    const std::string anzahl = std::isfinite(n) && n < 1e12 ? rund(n, 0) : "unabsehbar viele";
    ablehnen("Diese Zeile ergäbe " + anzahl + " Objekte mehr; mit den " + rund(bestand, 0) +
             " vorhandenen hätte die Konstruktion mehr als " + std::to_string(grenzenState.objektGrenze) +
             " Objekte.");
    return false;
}

bool zeilenTextErlaubt(const std::string& text, const std::string& was) {
    // Four bytes per character at most: a shorter text needs no count.
    if (text.size() <= maxZeilenTextLaenge) return true;
    const std::size_t n = zeichenAnzahl(text);
    if (n <= maxZeilenTextLaenge) return true;
    ablehnen(was + " " + anfang(text) + " ist " + std::to_string(n) + " Zeichen lang; ein Text einer Programmzeile hat höchstens " +
             std::to_string(maxZeilenTextLaenge) + " Zeichen.");
    return false;
}

bool namensLaengeUeberschritten(const std::string& name) {
    // Four bytes per character at most: a shorter text needs no count.
    return name.size() > maxNamensLaenge && zeichenAnzahl(name) > maxNamensLaenge;
}

std::string namensLaengenFehler(const std::string& name) {
    if (!namensLaengeUeberschritten(name)) return "";
    return "Der Name " + anfang(name) + " ist " + std::to_string(zeichenAnzahl(name)) +
           " Zeichen lang; ein Name hat höchstens " + std::to_string(maxNamensLaenge) + " Zeichen.";
}

}  // namespace zw
