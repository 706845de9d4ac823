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

// During a budget's lead the wall clock is looked at every so many questions, and the CPU clock is read
// again only once the budget has run for this long (or its units have grown by uhrJeEinheiten).
constexpr int ersteFragen = 64;
constexpr double vorlauf = 0.01;

// A budget that begins within this much wall time of the last reading of the CPU clock takes that
// reading as its start: it counts at most this much CPU time that was not its own, and short runs and
// lines one after the other read the clock about once a millisecond instead of once each.
constexpr double naheLesung = 0.001;

// Reads the CPU clock and keeps the reading with the wall clock of its moment.
double cpuLesen(double wand) {
    GrenzenState& g = grenzenState;
    g.letzteCpuLesung = cpuSekunden();
    g.letzteCpuWand = wand;
    return g.letzteCpuLesung;
}

// A bound in seconds as a sentence names it: whole seconds without a point.
std::string sekundenText(double s) {
    if (std::optional<long long> ganz = ganzeZahl(s); ganz && static_cast<double>(*ganz) == s) return std::to_string(*ganz);
    return kurzText(s);
}

}  // namespace

void resetGrenzenState() { grenzenState = GrenzenState{}; }

void arbeitNeuBeginnen(Uhrstart start) {
    GrenzenState& g = grenzenState;
    g.arbeit = 0;
    g.speicherHoch = keinSpeicherstand;
    g.schleifeGelaufen = false;
    // Until the lead (vorlauf) has passed, the wall clock is looked at every few questions and the CPU
    // clock is not read again, so a short run or evaluation reads it once at most.
    Budgetuhr& u = g.uhr;
    const double wand = wandSekunden();
    if (start == Uhrstart::nachVorlauf)
        u.beginn = -1;
    else if (g.letzteCpuWand >= 0 && wand - g.letzteCpuWand < naheLesung)
        u.beginn = g.letzteCpuLesung;
    else
        u.beginn = cpuLesen(wand);
    u.imVorlauf = true;
    u.wandBeginn = wand;
    u.abgelaufen = false;
    u.bisZumLesen = ersteFragen;
    u.lesenBeiArbeit = uhrJeEinheiten;
}

bool uhrLesen() {
    GrenzenState& g = grenzenState;
    Budgetuhr& u = g.uhr;
    double jetzt;
    if (u.imVorlauf) {
        const double wand = wandSekunden();
        const double gelaufen = std::max(0.0, wand - u.wandBeginn);
        if (gelaufen < vorlauf && g.arbeit < u.lesenBeiArbeit) {
            u.bisZumLesen = ersteFragen;
            return false;
        }
        u.imVorlauf = false;
        jetzt = cpuLesen(wand);
        if (u.beginn < 0) u.beginn = jetzt - std::min(gelaufen, vorlauf);
        u.zuletzt = jetzt;
    } else {
        jetzt = cpuLesen(wandSekunden());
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
