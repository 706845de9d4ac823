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

// The questions of a new budget before its clock is read first.
constexpr int ersteFragen = 4096;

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
    // The CPU clock is first read after some thousand questions or uhrJeEinheiten units, so a short run
    // or evaluation never reads it. The time before that reading is taken from the wall clock, which
    // runs at least as fast as the CPU time of the one thread that works: nothing escapes the bound.
    Budgetuhr& u = g.uhr;
    u.beginn = -1;
    u.wandBeginn = wandSekunden();
    u.abgelaufen = false;
    u.bisZumLesen = std::min(u.fragenJeLesen, ersteFragen);
    u.lesenBeiArbeit = uhrJeEinheiten;
}

bool uhrLesen() {
    GrenzenState& g = grenzenState;
    Budgetuhr& u = g.uhr;
    const double jetzt = cpuSekunden();
    if (u.beginn < 0) {
        u.beginn = jetzt - std::max(0.0, wandSekunden() - u.wandBeginn);
        u.zuletzt = jetzt;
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
