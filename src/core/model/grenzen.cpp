#include "model/grenzen.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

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

// The steady wall clock, some tens of nanoseconds to read where the CPU time takes a microsecond.
double wandSekunden() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::uint64_t wandNanosekunden() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// During a budget's lead the CPU clock is not read again, until the budget has run for this long by the
// ticks (or its units have grown by uhrJeEinheiten). After it, the CPU clock is read once this much time
// has passed by the ticks since the last reading.
constexpr double vorlauf = 0.01;
constexpr double cpuAbstand = 0.002;

// A question whose ticks lie this far from the last reading of the ticks took long: from then on the ticks
// are read at every question. Where the questions between two readings took less than the second, the
// ticks are read after twice as many questions, up to hoechsteFragenJeTakt.
constexpr double langeFrage = 0.0005;
constexpr double schnelleFragen = 0.00005;

// A budget that begins within this much time by the ticks of the last reading of the CPU clock takes that
// reading as its start: it counts at most this much CPU time that was not its own, and short runs and
// lines one after the other read the clock about once a millisecond instead of once each.
constexpr double naheLesung = 0.001;

// The ticks that say when to read the CPU clock: the processor's time stamp counter, which runs at a
// fixed rate with the wall time and takes some nanoseconds to read, or the steady clock in nanoseconds.
// Like the wall clock, they never run slower than the CPU time of the working thread.
struct Taktquelle {
    bool zaehler = false;  // the processor's counter, not the steady clock
    // Ticks a second: where the counter's rate is not known beforehand, it is measured against the
    // steady clock over the first readings of the CPU clock (eichen()). Until then it is taken for a
    // counter of 1 GHz, slower than the counters of the processors that have one, so that the CPU clock
    // is read more often rather than less.
    double jeSekunde = 1e9;
    bool geeicht = true;
    std::uint64_t eichTakt = 0;
    double eichWand = -1;
    // The times above in ticks.
    std::uint64_t vorlauf = 0, cpuAbstand = 0, langeFrage = 0, schnelleFragen = 0, naheLesung = 0;

    void umrechnen() {
        auto takte = [&](double sekunden) { return static_cast<std::uint64_t>(sekunden * jeSekunde); };
        vorlauf = takte(::zw::vorlauf);
        cpuAbstand = takte(::zw::cpuAbstand);
        langeFrage = takte(::zw::langeFrage);
        schnelleFragen = takte(::zw::schnelleFragen);
        naheLesung = takte(::zw::naheLesung);
    }
};

Taktquelle taktquelleBestimmen() {
    Taktquelle q;
#if defined(__x86_64__) || defined(__i386__)
    q.zaehler = true;
    q.geeicht = false;
#elif defined(__aarch64__)
    std::uint64_t frequenz = 0;
    asm volatile("mrs %0, cntfrq_el0" : "=r"(frequenz));
    if (frequenz > 0) {
        q.zaehler = true;
        q.jeSekunde = static_cast<double>(frequenz);
    }
#endif
    q.umrechnen();
    return q;
}

Taktquelle taktquelle = taktquelleBestimmen();

std::uint64_t takt() {
    if (!taktquelle.zaehler) return wandNanosekunden();
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#elif defined(__aarch64__)
    std::uint64_t t = 0;
    asm volatile("mrs %0, cntvct_el0" : "=r"(t));
    return t;
#else
    return wandNanosekunden();
#endif
}

// Measures the counter's rate against the steady clock, at a reading of the CPU clock (some hundred a
// second): once 20 ms of wall time lie between two of them. A rate no counter of a working processor has
// leaves the counter for the steady clock.
void eichen(std::uint64_t t) {
    Taktquelle& q = taktquelle;
    if (q.geeicht) return;
    const double wand = wandSekunden();
    if (q.eichWand < 0) {
        q.eichTakt = t;
        q.eichWand = wand;
        return;
    }
    const double sekunden = wand - q.eichWand;
    if (sekunden < 0.02) return;
    const double rate = static_cast<double>(t - q.eichTakt) / sekunden;
    q.geeicht = true;
    if (t > q.eichTakt && rate >= 1e7 && rate <= 1e11)
        q.jeSekunde = rate;
    else
        q.zaehler = false;
    q.umrechnen();
}

// Ticks from a to b, and a great many where the counter went back (another core's counter, a process
// moved).
std::uint64_t takteZwischen(std::uint64_t a, std::uint64_t b) { return b >= a ? b - a : UINT64_MAX / 2; }

// Reads the CPU clock and keeps the reading with the tick of its moment.
double cpuLesen(std::uint64_t t) {
    GrenzenState& g = grenzenState;
    eichen(t);
    g.letzteCpuLesung = cpuSekunden();
    g.letzteCpuTakt = t;
    g.cpuGelesen = true;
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
    // Until the lead (vorlauf) has passed, only the ticks are read and the CPU clock is not, so a short
    // run or evaluation reads it once at most.
    Budgetuhr& u = g.uhr;
    const std::uint64_t t = takt();
    if (start == Uhrstart::nachVorlauf)
        u.beginn = -1;
    else if (g.cpuGelesen && takteZwischen(g.letzteCpuTakt, t) < taktquelle.naheLesung)
        u.beginn = g.letzteCpuLesung;
    else
        u.beginn = cpuLesen(t);
    u.imVorlauf = true;
    u.taktBeginn = t;
    u.letzterTakt = t;
    u.cpuAbTakt = t + taktquelle.vorlauf;
    u.abgelaufen = false;
    u.fragenJeTakt = 1;
    u.bisZumLesen = 1;
    u.lesenBeiArbeit = uhrJeEinheiten;
}

bool uhrLesen() {
    GrenzenState& g = grenzenState;
    Budgetuhr& u = g.uhr;
    const std::uint64_t t = takt();
    // Every question when one took long, fewer when they come fast.
    const bool zurueck = t < u.letzterTakt;
    const std::uint64_t seit = takteZwischen(u.letzterTakt, t);
    u.letzterTakt = t;
    if (seit > taktquelle.langeFrage)
        u.fragenJeTakt = 1;
    else if (seit < taktquelle.schnelleFragen && u.fragenJeTakt < hoechsteFragenJeTakt)
        u.fragenJeTakt *= 2;
    u.bisZumLesen = u.fragenJeTakt;
    // Where the counter went back, the CPU clock is read: the ticks no longer tell how long it has been.
    if (!zurueck && t < u.cpuAbTakt && g.arbeit < u.lesenBeiArbeit) return false;
    const double jetzt = cpuLesen(t);
    if (u.imVorlauf) {
        u.imVorlauf = false;
        // A clock started after its lead counts the lead as at most its own length of CPU time.
        const double gelaufen = static_cast<double>(takteZwischen(u.taktBeginn, t)) / taktquelle.jeSekunde;
        if (u.beginn < 0) u.beginn = jetzt - std::min(gelaufen, vorlauf);
    }
    if (jetzt - u.beginn > g.zeitGrenze) {
        u.abgelaufen = true;
        return true;
    }
    u.cpuAbTakt = t + taktquelle.cpuAbstand;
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
