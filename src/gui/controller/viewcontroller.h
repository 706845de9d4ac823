#pragma once

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controller/state.h"
#include "model/enums.h"
#include "program/codezeile.h"
#include "program/listenaenderung.h"

// The window controller without any window library: it holds the texts of the input and output
// fields and the state of the buttons, reads the fields, shows messages, proposes a command and hands
// the line of its builder on. The menu groups work on it: the builders (bauer.h), the control and
// object commands (steuerbefehle.h), the display commands (anzeigebefehle.h), the program list
// (listenbefehle.h), the files (dateibefehle.h), settings and help (einstellungsbefehle.h) and the
// program run (laufbefehle.h). The Qt window (Hauptfenster) copies its widgets into these fields before
// an action and shows them again afterwards, so the whole road of a command can be driven and read
// without widgets.
namespace zw {

// The choice dialogs: the title of the chosen option, "Fehler" when the dialog ended otherwise.
std::string auswahl(const std::string& text, const std::string& option1, const std::string& option2,
                    int sicher = 0);
// `sicher` names the harmless option (1 to 3), the one Enter and Escape choose; 0 leaves it to the
// options' titles (harmloserKnopf in platform/platform.h).
std::string auswahlAus3(const std::string& text, const std::string& option1, const std::string& option2,
                        const std::string& option3, int sicher = 0);
// Called before every question opens, so that the window can show the fields' new texts first.
void setzeVorJederFrage(std::function<void()> f);

class ViewController {
public:
    enum class Fokus { keiner, namensFeld, nummerF };

    // Input fields :N, :X, :Y, :Z, :W and the line-number field.
    std::string namensFeld;
    std::string xWertFeld;
    std::string yWertFeld;
    std::string zWertFeld;
    std::string wWertFeld;
    std::string nummerF;
    // Output fields: hint, list and info.
    std::string hinweisF;
    std::string listFeld;
    std::string info2Feld;

    std::optional<Befehl> codevorschlag;  // the code of the proposal shown, nothing before the first

    // Buttons and switches of the window.
    bool tuEsSichtbar = false;       // Do it of a proposal
    bool tusNichtSichtbar = false;   // cancel of a proposal
    bool doItSichtbar = false;       // commit of a re-edited line
    bool weiterSichtbar = false;     // Continue after a halt
    bool weiterAktiv = true;
    bool test2Aktiv = false;         // re-editing, enabled in edit mode
    bool editModeAn = false;
    bool directModeAn = true;
    int dezimalenWahlWert = 2;       // the decimals slider
    Fokus fokus = Fokus::keiner;     // the field that should take the keyboard next

    // The file overview: the path of the one chosen construction file, nothing when cancelled. The
    // window installs a file dialog; tests install a script.
    std::function<std::optional<std::string>()> dateiWahl;

    // Start-up: the program list holds its 500 end lines.
    ViewController();

    // Output channels.
    void zeigeWarnung(const std::string& text, int typ);
    void wasIstXHinweis();
    void eingabefehler();
    void fehlermeldung();
    // A wanted name that the name check refused, after the check's one alert: the hint says kopf, why
    // the name was refused and what to type instead, and how to try again; with a beep where mitPiep.
    void nameAbgelehnt(const std::string& kopf, bool mitPiep = true);
    void hinweis(const std::string& text);
    void clrHinweis();
    void botschaft(const std::string& text);
    void info(const std::string& text);
    // The program list in the list field: from line n on, or lines von to bis.
    void listAllAb(int n);
    void listVonBis(int von, int bis);

    // Input fields and name checks.
    std::string liesName() const;
    std::pair<bool, std::string> liesName2(grafikArt gArt);
    std::pair<bool, std::string> nameCheck(const std::string& nomen, grafikArt gArt);
    std::pair<bool, std::string> liesName3(grafikArt gArt);
    std::string liesXString();
    std::string liesYString() const;
    std::string liesZString() const;
    std::string liesWString() const;
    double liesWDouble() const;
    std::optional<int> liesXAnzahl();
    std::pair<std::string, std::string> liesXY();
    std::tuple<std::string, std::string, std::string> liesXYZ();
    std::tuple<std::string, std::string, std::string, std::string> liesNXYZ();
    std::tuple<std::string, std::string, std::string, std::string> liesXYZW();
    void paramFelderLeeren();
    void leereNXYZW();
    void fPutz();
    std::string eingabeKontrolle(const std::vector<std::string>& namen, const std::vector<grafikArt>& arten);

    // Proposal and Do it.
    void vorschlag(Befehl code);
    void tuEsA();
    void tusNichtA();
    // How to go on after a builder refused its input: Do it is hidden then, so the menu entry of the
    // proposal is chosen again (the fields keep what was typed) and Do it pressed. One sentence that
    // begins with wann ("Danach").
    std::string wieWeiter(const std::string& wann = "Danach") const;

    // Executing or inserting a line.
    void codeBearb(const CodeZeile& z);
    void einfueg(const CodeZeile& codez);
    // The construction was changed or built anew by the window (a stored or replaced line, a run, a
    // continued run): the info field, which spoke of the old one, is emptied, Continue shows while a
    // halt is pending, and the canvas's report of its own last action is no longer current.
    void konstruktionGeaendert();
    // The program was replaced (a new start, a load): besides the above, the line number and the line
    // shown for re-editing belonged to the old one.
    void konstruktionErsetzt();
    // The canvas's point button wrote, took back or put back program line zeile (gelaufen: and ran
    // the whole list again): the fields follow as after a line of the window's own. The list shows
    // the program up to that line, the line-number field (in direct mode) the line, the hint its
    // sentence, or after a run what the run ended with.
    void punktknopfGeaendert(int zeile, bool gelaufen);
    // Set by konstruktionGeaendert() and konstruktionErsetzt(); the window empties the canvas's
    // report and clears the flag.
    bool leinwandBerichtVeraltet = false;
    // A text holding "&" would split its line in the construction file: such a line is refused with
    // a question, and false comes back.
    bool textPruefen(const CodeZeile& z);

    // The line shown for re-editing (0 when none is shown); the commit writes there and nowhere else.
    int gezeigteZeile = 0;
    CodeZeile gezeigterInhalt;

private:
    // Whether a line of the command b (nothing: no command) waits for the run of the list instead of being
    // taken: while a loaded list has not run and can (no block open), and in direct mode while the drawing
    // is not the list's run and the line reads the store without closing an open block. Waiting, it ends a
    // waiting run, shows the alert and writes the way to the list's run into the hint.
    bool wartetAufLauf(const std::optional<Befehl>& b);
    // True while Do it runs the proposal's builder: a refusal then names the proposal's menu entry.
    bool imTuEs_ = false;
    // Why the name check refused the last wanted name, with what to do instead; empty after a pass.
    std::string namensGrund_;
    // While the drawing shows the list before a change, or no objects after they were deleted, the hint
    // ends with the sentence that says so, whatever else hinweis() writes there: it is added where it is
    // missing. In every other state the hint stays as it is.
    void zeichnungsHinweis();
    // A line just appended: its number in the line-number field, the list around it, its sentence, and
    // below it message where the line made nothing or mitMeldung asks for it.
    void eingetragen(const CodeZeile& cz, bool mitMeldung = false);
    // What every change of the construction does to the fields: the info field emptied, Continue
    // shown while a halt is pending.
    void neuerStand();
};

// The refusal of an empty :N where a command needs the name of the object it makes.
inline const std::string leeresNamensfeld =
    "Das Feld :N ist leer: Bitte dort den Namen des neuen Objekts eintragen (Buchstaben, Ziffern, _ oder *, "
    "etwa P1).";

// The beginnings of the hints of a Do it that stored nothing: the input stays for a correction, or seems
// to be wrong.
inline const std::string nichtAusgefuehrtSatz = "Nicht ausgeführt; die Felder behalten ihre Eingaben.";
inline const std::string eingabeFehlerhaft = "Die Eingabe ist anscheinend fehlerhaft.";

// What the hint says while the list was changed without a run (zeichnungAlt, program/listenaenderung.h).
inline const std::string zeichnungFolgt = std::string(zeichnungAlt) + " Sie folgt ihr nach 'Führe alle Anweisungen aus'.";
// What the hint says while the objects are deleted and the list holds lines.
inline const std::string zeichnungLeer =
    "Die Zeichnung ist leer: Alle Objekte sind gelöscht, die Anweisungsliste ist erhalten. Ihre Zeichnung kehrt "
    "nach 'Führe alle Anweisungen aus' zurück.";

// What the hint adds to the sentence of a drawing that follows the list after a run (those two) while the
// list holds a halt line.
inline const std::string zeichnungNachHalt =
    "Nach jedem Halt 'Weiter' drücken, bis das Ende der Anweisungsliste erreicht ist.";

// A field's text without its blanks.
std::string ohneBlanks(const std::string& s);
// Reads a field as the platform reads an integer: leading blanks, optional sign, digits; 0 otherwise.
int ganzzahlWert(const std::string& text);

// A refusal with, when it quotes a number in exponent form ("1e9") that stands in one of the typed
// texts, a second line saying that the formula evaluator reads no exponent form and how to write the
// number instead; otherwise the refusal unchanged.
std::string mitExponentHinweis(const std::string& meldung, const std::vector<std::string>& eingaben);

}  // namespace zw
