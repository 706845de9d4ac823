#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controller/bauer.h"
#include "controller/viewcontroller.h"
#include "mappings/klumpen.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahlform.h"
#include "model/zahltext.h"
#include "platform/platform.h"
#include "program/codezeile.h"
#include "program/katalog.h"
#include "program/state.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

// The kind under which a name (or the object a temporary name is bound to) is registered.
std::optional<grafikArt> artDerEingabe(const std::string& name) {
    auto it = zw::index.find(stripNamen(name));
    if (it == zw::index.end()) return std::nullopt;
    return it->second;
}

bool istEingabeFolge(const std::string& name) { return artDerEingabe(name) == grafikArt::folge; }

// The refusal of a command that works on a sequence named in the field feld (which holds name).
std::string keineFolge(const std::string& name, const char* feld, const char* rolle) {
    const std::string was = name.empty() || name == "*leer*" ? std::string("Das Feld ") + feld + " ist leer"
                                                             : zitat(name) + " ist keine Zahlenfolge";
    return was + ": In " + feld + " gehört der Name einer vorhandenen Zahlenfolge, " + rolle + ".";
}

// The count of random points as the points command reads it: optional sign and digits, else 1.
int zufallsAnzahl(const std::string& x) {
    const std::optional<long long> n = gehalteneGanzzahl(x, 1'000'000);
    if (!n) return 1;
    return *n < 0 ? 0 : static_cast<int>(*n);
}

std::string verbunden(const std::vector<std::string>& teile, const std::string& trenner) {
    std::string s;
    for (std::size_t i = 0; i < teile.size(); ++i) s += (i ? trenner : "") + teile[i];
    return s;
}

// The fields :N, :X, :Y, :Z in the places the code's layout gives them.
CodeZeile zeile(Befehl code, const std::string& n, const std::string& x = "", const std::string& y = "",
                const std::string& z = "") {
    return belegteZeile(code, n, x, y, z);
}

// Whether the line just handed to codeBearb() was taken into the list.
bool wurdeGespeichert(const ViewController& vc, const CodeZeile& z, int nrVorher) {
    if (aktuellerModus == eingabeArt::edit) {
        int n = ganzzahlWert(vc.nummerF);
        return n >= 1 && n < static_cast<int>(codeFeld.size()) && codeFeld[static_cast<std::size_t>(n)] == z;
    }
    return neueZeilenNr > nrVorher;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Calculations

namespace {
// Why a wanted name cannot name a number.
std::string formelNamensGrund(const std::string& wunsch) {
    return wunsch.empty() ? "Die Zahl braucht einen Namen." : zitat(wunsch) + " ist als Name der Zahl nicht verwendbar.";
}
}  // namespace

std::optional<std::string> formelNameWahl(const std::string& wunsch, bool frage, bool mitPiep) {
    if (istFreierTempName(wunsch) || istFormel(wunsch) || nameErlaubt(wunsch)) return wunsch;
    const std::string m = taufname(wunsch, grafikArt::formel);
    if (!frage) return m;
    const std::string grund = formelNamensGrund(wunsch);
    if (auswahl(grund + " Darf stattdessen der Name " + m + " verwendet werden?", "ok",
                "Nein, Eingabe abbrechen!") == "ok")
        return m;
    if (mitPiep) piep();
    return std::nullopt;
}

void baueRechnung(ViewController& vc, const Rechenplan& r) {
    const Werte w = liesWerte(vc, r.code);
    auto name = formelNameWahl(vc.liesName(), r.frage, r.piep);
    if (!name) {
        // The question named the reason; the hint keeps it with the way on.
        vc.hinweis(formelNamensGrund(vc.liesName()) + "\n" + vc.wieWeiter("Nach dem Berichtigen"));
        return;
    }
    CodeZeile z = zeile(r.code, *name, w.x, w.y, w.z);
    z.nummer[2] = rawValue(*katalogEintrag(r.code).formelArt);
    vc.codeBearb(z);
}

// Code 64: a number evaluated when the line runs, or a function kept as its text.
void formelAuswertung(ViewController& vc) {
    const std::string x = vc.liesXString();
    const std::string n = vc.liesName();
    std::string name = n;
    if (!istFormel(n)) {  // a formula of that name is defined anew
        auto [ok, m] = vc.liesName2(grafikArt::formel);
        if (!ok) return vc.nameAbgelehnt(nichtAusgefuehrtSatz);
        name = m;
    }
    formelSpeichern(vc, name, x);
}

void formelSpeichern(ViewController& vc, const std::string& fname, const std::string& formel) {
    const std::string a = auswahlAus3("Soll " + zitat(fname) + " als Zahl (jetzt ausgewertet) oder als Funktion "
                                      "(mit dem Formeltext " + zitat(formel) + ") gespeichert werden?",
                                      "Zahl", "Funktion", "Abbrechen");
    if (a != "Zahl" && a != "Funktion") return;
    const bool funktion = a == "Funktion";
    if (funktion && !istKreuzfrei(formel))
        vc.zeigeWarnung("Die Funktion " + zitat(fname) + " enthält einen temporären Namen (#); er wird erst bei "
                        "jeder Auswertung aufgelöst.",
                        0);
    CodeZeile z = zeile(Befehl::zahlOderFunktion, fname, formel);
    z.nummer[2] = funktion ? 1.0 : 0.0;
    vc.codeBearb(z);
}

// ---------------------------------------------------------------------------------------------------
// Objects

void loeschmal(ViewController& vc) {
    const std::string x = vc.liesXString();
    if (ungeprueft(Befehl::loeschen)) return vc.codeBearb(zeile(Befehl::loeschen, "", x));
    std::vector<std::string> namen = gehackterString2Stringfeld(x);
    std::vector<std::string> unbekannt, vorhanden;
    for (const auto& n : namen) (artDerEingabe(n) ? vorhanden : unbekannt).push_back(n);
    if (vorhanden.empty()) {
        vc.info("Es gibt kein Objekt mit dem Namen " + zitat(x) + ".");
        return;
    }
    if (!unbekannt.empty() &&
        auswahl("Zu " + zitat(verbunden(unbekannt, ", ")) + " gibt es kein Objekt. Sollen die übrigen Objekte "
                "gelöscht werden?",
                "Ja, löschen!", "Lieber doch nicht") != "Ja, löschen!")
        return;
    // The line holds only what exists, so it runs and is stored without a second question.
    vc.codeBearb(zeile(Befehl::loeschen, "", unbekannt.empty() ? x : verbunden(vorhanden, ",")));
}

void defKlon(ViewController& vc) {
    const std::string x = vc.liesXString();
    const std::string n = vc.liesName();
    if (!artDerEingabe(x) && !ungeprueft(Befehl::klon)) {
        piep();
        vc.hinweis(zitat(x) + " ist kein vorhandenes Objekt.\n" + vc.wieWeiter("Nach dem Berichtigen"));
        return;
    }
    const bool ersetzt = !n.empty() && n != "?" && !nameErlaubt(n) && !istIndiziert(n);
    vc.codeBearb(zeile(Befehl::klon, n, x));
    // After the line, whose listing empties the list field.
    if (ersetzt) vc.botschaft("Der Name " + zitat(n) + " ist nicht verwendbar; der Klon erhält einen empfohlenen Namen.");
}

void bereichereKlu(ViewController& vc) {
    const std::string n = vc.liesName();
    const std::string x = vc.liesXString();
    const auto art = artDerEingabe(n);
    if (art != grafikArt::klumpen && art != grafikArt::folge && !ungeprueft(Befehl::bereichern)) {
        vc.info(zitat(n) + " ist weder ein Klumpen noch eine Zahlenfolge.");
        return;
    }
    vc.codeBearb(zeile(Befehl::bereichern, n, x));
}

// Code 120: the cluster of the points on an object. The object may come into being only further up in
// a program still being written, so the user decides; the line fails with a sentence when it finds
// nothing to gather, and a name it may not use is replaced by a recommended one. Enter and Escape
// leave the input alone.
void klumpenAusPunktenAufLinie(ViewController& vc) {
    const std::string n = vc.liesName();
    const std::string x = vc.liesXString();
    const bool linieFehlt = zw::index.find(x) == zw::index.end() && !ungeprueft(Befehl::punktAufLinieKlumpen);
    if ((!nameErlaubt(n) || linieFehlt) &&
        auswahl("Der Klumpenname " + zitat(n) + " ist hier nicht erlaubt oder " + zitat(x) +
                    " ist keine geeignete Linie. Soll die Anweisung trotzdem (mit Absturzrisiko) erfolgen?",
                "ja, dennoch eingeben!", "Nein, Eingabe abbrechen!", 2) != "ja, dennoch eingeben!")
        return;
    vc.codeBearb(zeile(Befehl::punktAufLinieKlumpen, n, x));
}

void textAnPunkt(ViewController& vc) {
    const std::string x = vc.liesXString();
    // The text is taken as typed, blanks included.
    vc.codeBearb(zeile(Befehl::punktBetextung, "", x, vc.yWertFeld));
}

// ---------------------------------------------------------------------------------------------------
// Points, circles, polygons

void definiereKreis(ViewController& vc) {
    auto [ok, kn] = vc.liesName2(grafikArt::kreis);
    auto [zn, rd] = vc.liesXY();
    if (!ok) return vc.nameAbgelehnt(eingabeFehlerhaft);
    definiereKreis(vc, kn, zn, rd);
}

void definiereKreis(ViewController& vc, const std::string& kn, const std::string& zn, const std::string& rd) {
    vc.codeBearb(zeile(Befehl::kreis, kn, zn, rd));
}

void defSchnittpunkte(ViewController& vc) {
    // The two objects stand in :Y and :Z; :X has no place in the line and is not read, so an empty :X
    // is no reason for a warning.
    auto [ok, n] = vc.liesName3(grafikArt::punkt);
    const std::string y = vc.liesYString();
    const std::string z = vc.liesZString();
    if (!ok) {
        vc.fehlermeldung();
        return;
    }
    vc.codeBearb(zeile(Befehl::schnittpunkte, n, "", y, z));
}

void definiereNeck(ViewController& vc) {
    auto [ok, n] = vc.liesName2(grafikArt::polygon);
    const std::string y = vc.liesYString();
    const std::string x = vc.liesXString();
    if (!ok) return vc.nameAbgelehnt(eingabeFehlerhaft);
    vc.codeBearb(zeile(Befehl::neck, n, x, y));
}

void definiereZufallsP(ViewController& vc) {
    const std::string n = vc.liesName();
    const std::string x = vc.liesXString();
    const std::string neu = "Bei jeder Ausführung neu";
    const std::string fest = "Jetzt festlegen";
    const std::string a = auswahl("Sollen die Zufallspunkte bei jeder Ausführung neu gewählt oder jetzt einmal "
                                  "festgelegt werden?",
                                  neu, fest);
    if (a == neu) {
        vc.codeBearb(zeile(Befehl::zufallspunkte, n, x));
        return;
    }
    if (a != fest) return;
    // As many points as the count says (a text that is no whole number counts 1), but never more than
    // the list can hold; the first line the list does not take ends the series.
    int anzahl = zufallsAnzahl(x);
    anzahl = std::min(anzahl, programmZeilen - 2);
    for (int i = 1; i <= anzahl; ++i) {
        auto [px, py] = zufallspaar();
        const CodeZeile z = zeile(Befehl::punktX, n + std::to_string(i), kurzText(px), kurzText(py));
        const int vorher = neueZeilenNr;
        vc.codeBearb(z);
        if (!wurdeGespeichert(vc, z, vorher)) break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Mappings

void verschieb(ViewController& vc) {
    auto [ok, n] = vc.liesName2(grafikArt::abbildung);
    auto [x, y] = vc.liesXY();
    if (!ok) return vc.nameAbgelehnt("Der Name " + zitat(vc.liesName()) + " kann hier nicht verwendet werden.", false);
    const std::string fehler =
        ungeprueft(Befehl::verschiebung) ? "" : vc.eingabeKontrolle({x, y}, {grafikArt::punkt, grafikArt::punkt});
    if (!fehler.empty()) {
        vc.hinweis(fehler + " Eine Verschiebung braucht in :X und :Y zwei vorhandene Punkte.\n" +
                   vc.wieWeiter("Nach dem Berichtigen"));
        return;
    }
    vc.codeBearb(zeile(Befehl::verschiebung, n, x, y));
}

void schermal(ViewController& vc) {
    auto [ok, n] = vc.liesName2(grafikArt::abbildung);
    auto [x, y, z] = vc.liesXYZ();
    if (!ok) return vc.nameAbgelehnt(nichtAusgefuehrtSatz);
    if (!ungeprueft(Befehl::scherung) &&
        !vc.eingabeKontrolle({x, y, z}, {grafikArt::punkt, grafikArt::punkt, grafikArt::punkt}).empty()) {
        std::vector<std::string> keine;
        for (const std::string& p : {x, y, z})
            if (!istPunkt(p)) keine.push_back(p.empty() ? "das leere Feld" : zitat(p));
        vc.hinweis("Eine Scherung braucht in :X, :Y und :Z drei vorhandene Punkte (oder alle drei durch Kommas "
                   "getrennt in :X); " +
                   verbunden(keine, ", ") + (keine.size() == 1 ? " ist keiner." : " sind keine.") + "\n" +
                   vc.wieWeiter());
        piep();
        return;
    }
    vc.codeBearb(zeile(Befehl::scherung, n, x, y, z));
}

void abbOTausch(ViewController& vc) { abbildung(vc, false); }
void abbMTausch(ViewController& vc) { abbildung(vc, true); }

void abbildung(ViewController& vc, bool mitQTTausch) {
    auto [x, y] = vc.liesXY();
    const Befehl code = mitQTTausch ? Befehl::abbildenUndTauschen : Befehl::abbilden;
    const auto art = artDerEingabe(x);
    std::string n;
    if (!art || artDerEingabe(y) != grafikArt::abbildung) {
        // The objects may come into being only later in the program: the user decides, except in a part
        // the run skips, where the line is taken as a yes takes it.
        if (!ungeprueft(code) &&
            auswahl((art ? "" : zitat(x) + " ist kein vorhandenes Objekt. ") +
                        (artDerEingabe(y) == grafikArt::abbildung ? "" : zitat(y) + " ist keine Abbildung. ") +
                        "Soll die Anweisung trotzdem eingegeben werden?",
                    "ja, dennoch eingeben!", "Nein, Eingabe abbrechen!") != "ja, dennoch eingeben!")
            return;
        n = vc.liesName();
    } else {
        auto [ok, m] = vc.liesName2(*art);
        if (!ok) return vc.nameAbgelehnt(nichtAusgefuehrtSatz, false);
        n = m;
    }
    vc.codeBearb(zeile(code, n, x, y));
}

// ---------------------------------------------------------------------------------------------------
// Sequences

void genFlg(ViewController& vc) {
    auto [ok, n] = vc.liesName2(grafikArt::folge);
    const std::string x = vc.liesXString();
    if (!ok) return vc.nameAbgelehnt(nichtAusgefuehrtSatz, false);
    genFolge(vc, n, x);
}

void genFolge(ViewController& vc, const std::string& name, const std::string& gliedblock) {
    // The members stand in the line joined by commas, whichever separators were typed.
    vc.codeBearb(zeile(Befehl::folge, name, verbunden(gehackterString2Stringfeld(gliedblock), ",")));
}

void rotiere(ViewController& vc, double richtung) {
    vc.codeBearb(zeile(richtung < 0 ? Befehl::rotationLinks : Befehl::rotationRechts, vc.liesName()));
}

void teilfolge(ViewController& vc) {
    auto [n, x, y, z] = vc.liesNXYZ();
    if (!istEingabeFolge(x) && !ungeprueft(Befehl::teilfolge)) {
        vc.hinweis(keineFolge(x, ":X", "die Folge, aus der die Teilfolge genommen wird") + "\n" + vc.wieWeiter());
        piep();
        return;
    }
    vc.codeBearb(zeile(Befehl::teilfolge, n, x, y, z));
}

namespace {
// The commands that change a sequence in place need a sequence.
void folgeAendern(ViewController& vc, Befehl code, bool mitWert) {
    const std::string n = vc.liesName();
    const std::string x = mitWert ? vc.liesXString() : "";
    if (!istEingabeFolge(n) && !ungeprueft(code)) {
        vc.hinweis(keineFolge(n, ":N", "die Folge, die geändert wird") + "\n" + vc.wieWeiter());
        piep();
        return;
    }
    vc.codeBearb(zeile(code, n, x));
}
}  // namespace

void ohneErstes(ViewController& vc) { folgeAendern(vc, Befehl::folgeOhneErstes, false); }
void ohneLetztes(ViewController& vc) { folgeAendern(vc, Befehl::folgeOhneLetztes, false); }
void folgePlus(ViewController& vc) { folgeAendern(vc, Befehl::summenFolge2, true); }
void folgeMal(ViewController& vc) { folgeAendern(vc, Befehl::produktFolge2, true); }
void folgeMinus(ViewController& vc) { folgeAendern(vc, Befehl::differenzFolge2, true); }

}  // namespace zw
