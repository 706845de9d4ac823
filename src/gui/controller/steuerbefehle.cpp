#include "controller/steuerbefehle.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "controller/befehle.h"
#include "controller/viewcontroller.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/zahlform.h"
#include "numbers/numbers.h"
#include "platform/platform.h"
#include "program/program.h"
#include "store/store.h"

namespace zw {

namespace {

// The jump addresses and counters of control lines are written by the structure check before every
// run, so a new line carries placeholders.
CodeZeile zeile(Befehl code, const std::string& n = "", const std::string& x = "", const std::string& y = "") {
    return CodeZeile(code, {n, x, y, ""}, {0, 0, 0});
}

void sofort(ViewController& vc, Befehl code) { vc.codeBearb(zeile(code)); }

bool registriert(const std::string& name) { return zw::index.find(name) != zw::index.end(); }

const char* const keineBedingung = "Fehler: :X muss eine definierte Bedingung sein.";

// Why a repeat count cannot start a loop, or nothing for a count that can: the value cut toward zero
// must be a whole number above 1 that an Int holds.
std::string wiederholungsEinwand(const std::string& x) {
    const auto [ok, v] = wert(x);
    if (!ok) return "Keine Wiederholung eingefügt: " + zitat(x) + " hat keinen Zahlenwert.";
    if (!std::isfinite(v) || std::trunc(v) > INT_MAX)
        return "Keine Wiederholung eingefügt: Die Anzahl " + zitat(x) + " ist zu groß.";
    if (std::trunc(v) <= 1)
        return "Keine Wiederholung eingefügt: Die Anzahl " + zitat(x) + " ergibt weniger als zwei Durchläufe.";
    return "";
}

void dekomponiere(ViewController& vc, Befehl code) {
    const std::string x = vc.liesXString();
    const std::string n = vc.liesName();
    const bool figur = dreieckListe.count(x) != 0 || polygonListe.count(x) != 0 || ungeprueft(code);
    if (figur && nameErlaubt(n)) {
        vc.codeBearb(zeile(code, n, x));
        return;
    }
    vc.hinweis(zitat(n) + " kein hier erlaubter Name oder kein Dreieck (bzw.Polygon) " + zitat(x) + " vorhanden.\n" +
               vc.wieWeiter("Nach dem Berichtigen"));
    piep();
}

// The arithmetic on a named number: :N must name a formula, :X a number or a formula. A product
// accepts only a positive number, as its refusal says.
void rechneAufZahl(ViewController& vc, Befehl code) {
    const std::string n = vc.liesName();
    const std::string x = vc.liesXString();
    double zahl = 0;
    const bool istZahl = leseZahl(x, zahl);
    const bool frei = ungeprueft(code);
    bool gut = (frei || istFormel(n)) && (istZahl || frei || istFormel(x));
    if (code == Befehl::malN && istZahl && !(zahl > 0)) gut = false;
    if (gut) {
        vc.codeBearb(zeile(code, n, x));
        return;
    }
    if (code == Befehl::malN)
        vc.zeigeWarnung("Fehler: :N muss eine definierte Formel, :X eine positive Zahl sein.", 0);
    else
        vc.zeigeWarnung("Fehler: :N muss eine definierte Formel, :X eine Zahl oder definierte Formel sein.", 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lines built at once

void haltB(ViewController& vc) { sofort(vc, Befehl::halt); }
void sonstB(ViewController& vc) { sofort(vc, Befehl::sonst); }
void wennEndeB(ViewController& vc) { sofort(vc, Befehl::bedingungEnde); }
void rekursionEnde(ViewController& vc) { sofort(vc, Befehl::wiederholEnde); }
void solangeStart(ViewController& vc) { sofort(vc, Befehl::bisStart); }
void whileDoEnde(ViewController& vc) { sofort(vc, Befehl::solangeEnde); }

void tempVTotalFreigabeB(ViewController& vc) { vc.codeBearb(CodeZeile(Befehl::alletVsFreigeben)); }

void indizierB(ViewController& vc) {
    const std::string x = vc.liesXString();
    // The names are free at once, also in edit mode, where the line is only written into the list.
    const NamensMenge vorher = indizierteNamen;
    const bool laeuftNicht = ungeprueft(Befehl::indiziere);
    indiziere(x);
    if (x.empty()) {
        vc.hinweis("Kein entsperrbares Objekt bei " + zitat(x) +
                   "\nBitte in :X die Namen der Objekte eintragen, die neu definiert werden sollen, und den "
                   "Menüeintrag erneut wählen.");
        piep();
        return;
    }
    const Programmliste liste = codeFeld;
    vc.codeBearb(zeile(Befehl::indiziere, "", x));
    // A line the list does not take unlocks nothing: a name left unlocked beside the list would let a
    // command redefine an object that the list's run does not free, and the run name it otherwise. Nor
    // does a line stored in a part the run skips, which does not run.
    if (codeFeld != liste && !laeuftNicht) return;
    std::vector<std::string> neu;
    for (const std::string& n : indizierteNamen)
        if (vorher.count(n) == 0) neu.push_back(n);
    for (const std::string& n : neu) indizierteNamen.erase(n);
}

// ---------------------------------------------------------------------------------------------------
// Control lines

void wennStart(ViewController& vc) {
    const std::string x = vc.liesXString();
    // The condition may be defined only further up in a program still being written.
    if (!istFormel(x) && !ungeprueft(Befehl::wenn) &&
        auswahl("Es ist keine Formel oder Bedingung mit dem Namen " + zitat(x) + " bekannt. Soll die Anweisung trotzdem "
                "erfolgen?",
                "ja, dennoch eingeben!", "Nein, Eingabe abbrechen!") != "ja, dennoch eingeben!")
        return;
    vc.codeBearb(CodeZeile(Befehl::wenn, {"", x, "", ""}, {999, 0, -1}));
}

void rekursStart(ViewController& vc) {
    const std::string x = vc.liesXString();
    if (const std::string einwand = ungeprueft(Befehl::wiederholStart) ? "" : wiederholungsEinwand(x);
        !einwand.empty()) {
        // Written in place, whatever its length: the count to correct, how numbers are written, the way on.
        std::string satz = mitExponentHinweis(einwand, {x});
        satz += kommaHinweis(satz, &x, 1);
        vc.hinweisF = satz + "\n" + vc.wieWeiter("Nach dem Berichtigen");
        piep();
        return;
    }
    vc.codeBearb(zeile(Befehl::wiederholStart, "", x));
}

void solangEnde(ViewController& vc) {
    const std::string x = vc.liesXString();
    if (!istFormel(x) && !ungeprueft(Befehl::bisBedingung)) {
        vc.zeigeWarnung(keineBedingung, 1);
        return;
    }
    vc.codeBearb(zeile(Befehl::bisBedingung, "", x));
}

void whileStart(ViewController& vc) {
    const std::string x = vc.liesXString();
    if (!istFormel(x) && !ungeprueft(Befehl::solange)) {
        vc.hinweis(std::string(keineBedingung) + "\n" + vc.wieWeiter("Nach dem Berichtigen"));
        return;
    }
    vc.codeBearb(zeile(Befehl::solange, "", x));
}

void anzeigeVonX(ViewController& vc) {
    const std::string x = vc.liesXString();
    // A temporary name is bound only while the program runs.
    if (!registriert(x) && !x.empty() && x[0] != '#' && !ungeprueft(Befehl::insProtokoll)) {
        vc.zeigeWarnung("Dem Programm ist kein Objekt " + zitat(x) + " bekannt", 0);
        return;
    }
    vc.codeBearb(zeile(Befehl::insProtokoll, "", x));
}

void hinweisEinfueg(ViewController& vc) {
    // A comment is kept as typed, blanks included, and may be empty.
    vc.codeBearb(zeile(Befehl::kommentar, "", vc.xWertFeld));
}

// ---------------------------------------------------------------------------------------------------
// Objects and numbers

void p_dekomponier(ViewController& vc) { dekomponiere(vc, Befehl::bildePDekompKlumpen); }
void s_dekomponier(ViewController& vc) { dekomponiere(vc, Befehl::bildeSDekompKlumpen); }

void plusNButt(ViewController& vc) { rechneAufZahl(vc, Befehl::plusN); }
void malNButt(ViewController& vc) { rechneAufZahl(vc, Befehl::malN); }
void minusNButt(ViewController& vc) { rechneAufZahl(vc, Befehl::minusN); }

void umbenenn(ViewController& vc) {
    const std::string x = vc.liesXString();
    const std::string n = vc.liesName();
    // Whether the old names exist and the new ones are free is decided when the line runs.
    vc.codeBearb(zeile(Befehl::umbenennen, n, x));
}

void tauschXY(ViewController& vc) {
    const auto [x, y] = vc.liesXY();
    const auto ix = zw::index.find(x);
    const auto iy = zw::index.find(y);
    if (!ungeprueft(Befehl::tauschen) && (ix == zw::index.end() || iy == zw::index.end() || ix->second != iy->second)) {
        vc.info("Der Namenstausch kann so nicht ausgeführt weerden.");
        vc.hinweis("Nicht getauscht: " + zitat(x) + " und " + zitat(y) +
                   " müssen vorhandene Objekte derselben Art sein.\n" + vc.wieWeiter("Nach dem Berichtigen"));
        return;
    }
    vc.codeBearb(zeile(Befehl::tauschen, "", x, y));
}

}  // namespace zw
