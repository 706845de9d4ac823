// The control lines: loops, branches, the halt and the trace. They move the run's cursor and keep their
// counters in the list.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/toleranzen.h"
#include "model/utf8.h"
#include "numbers/numbers.h"
#include "program/ausfuehrung.h"
#include "program/lauf.h"
#include "program/state.h"
#include "store/groesse.h"
#include "store/store.h"

namespace zw::ausfuehrung {

namespace {

void adressFehler() {
    lok = false;
    message = "Ungültige Sprungadresse oder ungültiger Zähler in Zeile " + std::to_string(aktuelleZeilenNr) +
              ". Bitte das Programm mit 'Ausführen' neu starten.";
}

// The cursor becomes k: line k + 1 runs next. k must leave a line to run.
void springe(const Laufgatter& lauf, double r, int lo) {
    int k = 0;
    if (ganzImBereich(r, lo, programmZeilen - 2, k))
        aktuelleZeileSetzen(lauf, k);
    else
        adressFehler();
}

// The value of a condition: true exactly when it is 1. A condition that cannot be evaluated stops the
// run with lok false: taking either branch would run lines on an answer nobody gave. The evaluator gives
// no reason of its own for most texts, so the error of the run names the condition.
std::optional<bool> bedingung(const std::string& t, const std::string& nachsatz = "") {
    auto [ok, v] = wert(t);
    if (ok) return v == 1;
    lok = false;
    if (message.empty()) message = "Die Bedingung " + t + " lässt sich nicht auswerten." + nachsatz;
    return std::nullopt;
}

// How often the line at the run's cursor has run since line 1, this time included.
long long durchgangDerZeile() {
    const auto nr = static_cast<std::size_t>(aktuelleZeilenNr);
    return nr < laufState.durchgaenge.size() ? laufState.durchgaenge[nr] : 0;
}

}  // namespace

void wiederholStart(const Felder& f) {  // 4
    if (f.lauf == nullptr) return;
    int e = 0;
    // The end line's counter is written: never into line 499, which stays an end line.
    if (!ganzImBereich(f.r1(), 1, programmZeilen - 2, e)) return adressFehler();
    // A count that cannot be evaluated would run the block no times without a word.
    auto [ok, n] = wert(f.altn);
    if (!ok) {
        lok = false;
        if (message.empty()) message = "Die Anzahl der Wiederholungen " + f.altn + " lässt sich nicht auswerten.";
        return;
    }
    aktuelleZeileSetzen(*f.lauf, e - 1);
    laufZahlSetzen(*f.lauf, e, 1, n);
}
void wiederholEnde(const Felder& f) {  // 5
    if (f.lauf == nullptr) return;
    if (f.r2() > toleranz::zaehlerRest) {
        laufZahlSetzen(*f.lauf, aktuelleZeilenNr, 1, f.r2() - 1);
        springe(*f.lauf, f.r1(), 0);
    }
}
void bisStart(const Felder& f) {  // 6
    if (f.lauf != nullptr) springe(*f.lauf, f.r1(), 0);
}
void bisBedingung(const Felder& f) {  // 7
    if (f.lauf == nullptr) return;
    // The run tests the condition before the first pass too, before the loop's own lines have run: one
    // that only they define has no value there yet.
    const std::optional<bool> erfuellt =
        bedingung(f.altn, durchgangDerZeile() == 1 ? " Ein Lauf prüft sie schon vor dem ersten Durchgang, bevor die "
                                                     "Zeilen der Wiederholung laufen."
                                                   : "");
    laufZahlSetzen(*f.lauf, aktuelleZeilenNr, 1, f.r2() - 1);
    if (erfuellt == false && f.r2() > 0) springe(*f.lauf, f.r1(), 0);
}
void wenn(const Felder& f) {  // 72
    if (f.lauf != nullptr && bedingung(f.altn) == false) springe(*f.lauf, f.r1(), 0);
}
void sonst(const Felder& f) {  // 73
    if (f.lauf != nullptr) springe(*f.lauf, f.r1() - 1, 0);
}
void solange(const Felder& f) {  // 75
    if (f.lauf != nullptr && bedingung(f.altn) == false) springe(*f.lauf, f.r1(), 0);
}
void solangeEnde(const Felder& f) {  // 76
    if (f.lauf == nullptr) return;
    laufZahlSetzen(*f.lauf, aktuelleZeilenNr, 1, f.r2() - 1);
    if (f.r2() > 1) springe(*f.lauf, f.r1(), 0);
}
void halt(const Felder& f) {  // 111
    if (f.lauf == nullptr) return;
    haltzeileSetzen(*f.lauf, aktuelleZeilenNr);
    lok = false;
}

std::optional<int> spurpunktAnzahl(const std::string& text) {
    double n = 0;
    if (leseZahl(text, n) && n >= 2 && n <= 100000 && n == std::trunc(n)) return static_cast<int>(n);
    return std::nullopt;
}

std::string spurAnzahlFalsch(const std::string& text) {
    if (text.empty()) return "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.";
    double n = 0;
    if (leseZahl(text, n) && n > 100000 && n == std::trunc(n))
        return "Die Anzahl der Spurpunkte " + zitat(text) + " ist zu groß; höchstens 100000 Spurpunkte sind möglich.";
    return "Die Anzahl der Spurpunkte " + zitat(text) + " ist keine ganze Zahl von 2 bis 100000.";
}

// The trace line: set-up, recording passes, and nothing once all passes are done.
void spur(const Felder& f) {  // 101
    if (f.lauf == nullptr) return;
    const Laufgatter& lauf = *f.lauf;
    const int hier = aktuelleZeilenNr;
    if (f.r1() < 0) {
        const std::optional<int> anzahl = spurpunktAnzahl(f.neun());
        if (!anzahl) {
            lok = false;
            message = spurAnzahlFalsch(f.neun());
            alleListenLeeren();
            return;
        }
        const double n = *anzahl;
        auto art = index.find(f.ob1);
        std::vector<GVektor> liste;
        // On failure the cursor stays on the trace line, so the error names it and nothing writes line 0.
        if (art != index.end() && art->second == grafikArt::strecke) {
            liste = streckenZerlegungSpur(f.ob1, n);
        } else if (art != index.end() && art->second == grafikArt::kreis) {
            liste = kreisZerlegungSpur(f.ob1, n);
        } else {
            lok = false;
            message = "Als Schiene der Spur muss " + f.ob1 + " eine Strecke oder ein Kreis sein.";
        }
        if (!lok && message.empty())
            message = "Die Schiene " + f.ob1 + " lässt sich nicht in " + rund(n, 0) + " Spurpunkte teilen.";
        // The store is emptied in every case; a failing set-up keeps the trace line unarmed.
        alleListenLeeren();
        if (!lok) return;
        // Every pass runs the list from line 1 again, with the parameters of the run.
        laufparameterEintragen();
        arbeite(static_cast<long long>(liste.size()));
        scoutliste = std::move(liste);
        laufZahlSetzen(lauf, hier, 0, n);
        aktuelleZeileSetzen(lauf, 0);
        return;
    }
    if (f.r1() > 0) {
        int s = 0;
        if (!ganzImBereich(f.r2(), 1, programmZeilen - 2, s) || !codeFeld[s].ist(Befehl::punktX)) {
            lok = false;
            message = "Der Scout der Spur muss durch eine Punktzeile mit Koordinaten definiert sein.";
            return;
        }
        CodeZeile kopie = codeFeld[s];
        if (!scoutliste.empty()) {
            // The scout is typed at the position's double-double value, not at the double nearest it:
            // what the pass constructs from it is what the rail's position gives.
            const GVektor p = scoutliste.back();
            scoutliste.pop_back();
            kopie.ziel[1] = auswertbarerText(p.x1);
            kopie.ziel[2] = auswertbarerText(p.x2);
        }
        laufZahlSetzen(lauf, hier, 0, f.r1() - 1);
        if (f.r1() == 1) {
            kopie.ziel[1] = auswertbarerText(kopie.nummer[1]);
            kopie.ziel[2] = auswertbarerText(kopie.nummer[2]);
        }
        laufTextSetzen(lauf, s, 1, kopie.ziel[1]);
        laufTextSetzen(lauf, s, 2, kopie.ziel[2]);
        // A name the index calls a point whose record is gone traces nothing either.
        auto p = istPunkt(f.ob2()) ? punktListe.find(f.ob2()) : punktListe.end();
        if (p != punktListe.end()) {
            spurpunktVektoren.push_back(p->second.ort());
            alleListenLeeren();
            laufparameterEintragen();
            aktuelleZeileSetzen(lauf, 0);
        } else {
            lok = false;
            if (message.empty()) message = "Nur existierende Punkte können eine Spur ziehen.";
        }
    }
}

}  // namespace zw::ausfuehrung
