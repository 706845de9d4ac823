/*
 * Carries out the line and block commands: the text of the line-number field becomes checked
 * positions, codeFeld or codeBlock is changed through the program functions, and the window is
 * brought back in step. Handlers that change the list directly call konstruktionGeaendert() before
 * they show a listing. Moving or deleting lines and saving or inserting a block depend on
 * aktuellerModus, which modusB() derives from the two mode switches. Re-editing takes two steps:
 * zeilenInhaltZeigen() fills the fields and remembers the line's number and content, and DoIt()
 * writes back only while that content still stands at that number.
 */
#include "controller/listenbefehle.h"

#include <algorithm>
#include <optional>
#include <string>

#include "controller/viewcontroller.h"
#include "mappings/mappings.h"
#include "model/utf8.h"
#include "model/zahlform.h"
#include "platform/platform.h"
#include "program/descriptions/saetze.h"
#include "program/program.h"

namespace zw {

// ---------------------------------------------------------------------------------------------------
// Input mode

void modusB(ViewController& vc) {
    // directModeAn is tested first, so it wins if both switches are on; with both off nothing
    // changes. Whoever wants edit mode has to clear directModeAn beforehand, as waehleEditModus()
    // does.
    if (vc.directModeAn) {
        aktuellerModus = eingabeArt::direct;
        vc.test2Aktiv = false;
        vc.doItSichtbar = false;
        // Forgetting the shown line makes a later DoIt() stop at its first check, which needs a
        // line number of at least 1.
        vc.gezeigteZeile = 0;
        vc.listAllAb(0);
        vc.editModeAn = false;
    } else if (vc.editModeAn) {
        vc.fPutz();
        aktuellerModus = eingabeArt::edit;
        vc.test2Aktiv = true;
        vc.directModeAn = false;
        vc.fokus = ViewController::Fokus::nummerF;
    }
}

void waehleDirektModus(ViewController& vc) {
    vc.directModeAn = true;
    vc.editModeAn = false;
    modusB(vc);
}

void waehleEditModus(ViewController& vc) {
    vc.editModeAn = true;
    vc.directModeAn = false;
    modusB(vc);
}

void editModeVerweis(const std::string& was) {
    auswahl(was + " ist nur im Editier-Modus möglich!", "ok", "");
}

// ---------------------------------------------------------------------------------------------------
// Lines

void einfuegZeileB(ViewController& vc) {
    long long n = ganzzahlWert(vc.nummerF);
    // The product reaches 1 exactly for n from 1 to neueZeilenNr. With neueZeilenNr 5, n = 5 gives
    // 1 * 5 and passes, while n = 6 and n = 0 both give 0 and are refused.
    if ((neueZeilenNr - n + 1) * n < 1) {
        vc.nummerF = "???";
        piep();
        return;
    }
    // The last line must stay an end line: the list takes a blank line only while there is room for it.
    if (!zeileEinfuegen(static_cast<int>(n), leerCodeZeile)) {
        piep();
        auswahl(message, "ok", "");
        return;
    }
    vc.konstruktionGeaendert();
    vc.listAllAb(0);
}

void verschiebZeile(ViewController& vc) {
    auto teile = gehackterString2Stringfeld(vc.nummerF);
    long long a = 0;
    long long b = 0;
    if (teile.size() == 2) {
        // An unreadable part becomes 0, which the check below refuses, so it ends in the same beep
        // as a typed zero.
        a = ganzzahlText(teile[0]).value_or(0);
        b = ganzzahlText(teile[1]).value_or(0);
    }
    bool gueltig = teile.size() == 2 && (a > 0) == (b > 0) && a != 0 && b != 0;
    if (!gueltig) {
        piep();
        return;
    }
    // Compared, not multiplied: a typed number of many digits would overflow the product.
    const long long neu = neueZeilenNr;
    if (a < 1 || a >= neu || b < 1 || b >= neu) return;
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Verschieben von Zeilen");
        return;
    }
    if (a == b || !zeileVerschieben(static_cast<int>(a), static_cast<int>(b))) return;
    vc.konstruktionGeaendert();
    // For 7 and 3 the listing is asked for from 3, the upper end of the stretch that the move can
    // renumber.
    vc.listAllAb(static_cast<int>(std::min(a, b)));
}

void zeileLoeschB(ViewController& vc) {
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Löschen von einzelnen Zeilen");
        return;
    }
    auto [von, bis] = zeilenWahl(vc.nummerF);
    if (von > bis) {
        vc.nummerF = "???";
        return;
    }
    std::string text = von == bis ? "Wirklich Zeile " + std::to_string(von) + " löschen?"
                                  : "Wirklich Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) +
                                        " löschen?";
    // The answer is compared with the button's own text, so the two literals have to change
    // together. Any other answer leaves the list as it is.
    if (auswahl(text, "Ja, löschen!", "Lieber doch nicht", 2) == "Ja, löschen!") {
        // Only a deletion that reports success counts as a change; the listing is renewed either
        // way.
        if (zeilenLoeschen(von, bis)) vc.konstruktionGeaendert();
        vc.listAllAb(0);
    }
}

void deaktiviereZeile(ViewController& vc) {
    auto [von, bis] = zeilenWahl(vc.nummerF);
    deaktiviereZeilen(von, bis);
    vc.konstruktionGeaendert();
    vc.listVonBis(von - 8, bis + 8);
    vc.hinweis(von < bis ? "Die Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) +
                               " sind deaktiviert."
                         : "Die Zeile " + std::to_string(von) + " ist deaktiviert.");
}

// The counterpart of deaktiviereZeile(), with the same window of context. Neither looks at
// aktuellerModus, so lines can be switched in direct mode too.
void aktiviereZeile(ViewController& vc) {
    auto [von, bis] = zeilenWahl(vc.nummerF);
    aktiviereZeilen(von, bis);
    vc.konstruktionGeaendert();
    vc.listVonBis(von - 8, bis + 8);
    vc.hinweis(von < bis ? "Die Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) +
                               " sind aktiviert."
                         : "Die Zeile " + std::to_string(von) + " ist aktiviert.");
}

// ---------------------------------------------------------------------------------------------------
// Listings

void listAllB(ViewController& vc) {
    // Lines count from 1, so an end line at index 1 means that no statement stands before it.
    if (codeFeld[1].ist(Befehl::endzeile)) {
        piep();
        vc.botschaft("Die Anweisungsliste ist leer.");
    } else {
        vc.listAllAb(1);
    }
}

void listAllAbB(ViewController& vc) {
    vc.clrHinweis();
    auto [von, bis] = zeilenWahl(vc.nummerF);
    vc.listVonBis(von, bis);
}

// ---------------------------------------------------------------------------------------------------
// Re-editing a line

void zeilenInhaltZeigen(ViewController& vc, int zn) {
    // Accepts 1 to size - 2, which leaves out the last entry: with 100 entries 98 is the highest
    // line shown. A number outside the range changes no field.
    if (zn < 1 || zn >= static_cast<int>(codeFeld.size()) - 1) return;
    vc.nummerF = std::to_string(zn);
    auto felder = parameter(zn);
    // The fields hold the texts whole; the sentence quotes them.
    std::string satz = code2TextGekuerzt(codeFeld[static_cast<std::size_t>(zn)]);
    // Has to run before the assignments below, so that the texts of the line are what remains in
    // the fields.
    vc.fPutz();
    vc.namensFeld = felder[0];
    vc.xWertFeld = felder[1];
    vc.yWertFeld = felder[2];
    vc.zWertFeld = felder[3];
    vc.wWertFeld = felder[4];
    vc.hinweis(std::to_string(zn) + ":  " + satz);
    vc.doItSichtbar = true;
    vc.gezeigteZeile = zn;
    // The number alone would not do: an insertion or deletion further up can put other code at zn,
    // and DoIt() notices that by comparing this content with the list.
    vc.gezeigterInhalt = codeFeld[static_cast<std::size_t>(zn)];
}

void editZeileB(ViewController& vc) {
    int n = ganzzahlWert(vc.nummerF);
    // The line has to lie below neueZeilenNr and also below programmZeilen - 1; any other number,
    // or direct mode, ends in a beep and fPutz().
    if (aktuellerModus == eingabeArt::edit && 0 < n && n < neueZeilenNr && n < programmZeilen - 1) {
        zeilenInhaltZeigen(vc, n);
        vc.fokus = ViewController::Fokus::namensFeld;
    } else {
        piep();
        vc.fPutz();
    }
}

void editNB(ViewController& vc) {
    std::string name = vc.liesXString();
    auto [text, zeile] = editTest(name);
    if (zeile != 0) {
        vc.nummerF = std::to_string(zeile);
        zeilenInhaltZeigen(vc, zeile);
    } else {
        // An object that a line of another name made (a point of a division, say) has no line of its own.
        vc.hinweis(!text.empty() ? text
                                 : "Keine Zeile der Anweisungsliste definiert ein Objekt namens " + zitat(name) +
                                       "; es entsteht in einer Zeile unter anderem Namen ('Ganze Anweisungsliste "
                                       "zeigen').");
        piep();
    }
}

// Writes the edited fields back to the line shown last. Every way out hides the button and sets
// gezeigteZeile to 0, so each commit needs the line to be shown anew, even after a refused one.
void DoIt(ViewController& vc) {
    if (!vc.editModeAn || vc.gezeigteZeile < 1) {
        vc.doItSichtbar = false;
        vc.gezeigteZeile = 0;
        return;
    }
    // The commit belongs to the line that was shown: its number, its code and its carried numbers.
    const int k = vc.gezeigteZeile;
    // The size test stands first because || stops there, before codeFeld would be indexed past its
    // end.
    if (k >= static_cast<int>(codeFeld.size()) || !(codeFeld[static_cast<std::size_t>(k)] == vc.gezeigterInhalt)) {
        auswahl("Die Zeile " + std::to_string(k) +
                    " hat sich verändert, seit sie zum Bearbeiten angezeigt wurde. Bitte die Zeile erneut "
                    "anzeigen lassen.",
                "ok", "");
        vc.doItSichtbar = false;
        vc.gezeigteZeile = 0;
        return;
    }
    std::string n = vc.liesName();
    std::string x = vc.liesXString();
    std::string y = vc.yWertFeld;
    std::string z = vc.liesZString();
    double w = vc.liesWDouble();
    // A reference into the controller, so gezeigterInhalt must stay unchanged until
    // codeRekonstruktion() has read it.
    const CodeZeile& alt = vc.gezeigterInhalt;
    // A comment keeps its blanks.
    if (alt.ist(Befehl::kommentar)) x = vc.xWertFeld;
    // The number no field shows is the shown line's, whatever line's fields were read since.
    CodeZeile zeile = codeRekonstruktion(alt, n, x, y, z, w);
    if (!vc.textPruefen(zeile)) {
        vc.doItSichtbar = false;
        vc.gezeigteZeile = 0;
        return;
    }
    // einfueg() is given only the line, not its number. The field may hold another number typed
    // since the line was shown, so k is put back first.
    vc.nummerF = std::to_string(k);
    vc.einfueg(zeile);
    vc.doItSichtbar = false;
    vc.gezeigteZeile = 0;
}

// ---------------------------------------------------------------------------------------------------
// Blocks

void blockSichernB(ViewController& vc) {
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Sichern eines Anweisungsblocks");
        return;
    }
    auto [von, bis] = zeilenWahl(vc.nummerF);
    if (von > bis) {
        vc.nummerF = "???";
        return;
    }
    std::string text = von == bis ? "Wirklich Anweisungsblock (Zeile " + std::to_string(von) + ") sichern?"
                                  : "Wirklich Anweisungsblock (Zeilen " + std::to_string(von) + " bis " +
                                        std::to_string(bis) + ") sichern?";
    text += "\n";
    // The warning about overwriting appears only if an earlier block exists, since blockSichern()
    // replaces it.
    if (!codeBlock.empty()) text += "Der bisher bereitgestellte Anweisungsblock wird dadurch überschrieben.";
    if (auswahl(text, "Ja, Anweisungsblock sichern!", "Lieber doch nicht") == "Ja, Anweisungsblock sichern!") {
        blockSichern(von, bis);
        listBlock(vc);
    }
}

void blockEinfuegenB(ViewController& vc) {
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Einfügen eines Anweisungsblocks");
        return;
    }
    int k = static_cast<int>(codeBlock.size());
    if (k == 0) return;
    int h = ganzzahlWert(vc.nummerF);
    int ende = letzteZeilenNummer();
    // The block goes in behind line h, so 0 puts it at the top; the number must stay below that of
    // the last line.
    if (h >= ende || h < 0) return;
    // The last line stays an end line: a block that does not fit is refused and changes nothing.
    lok = true;
    if (!blockEinfuegen(h)) {
        piep();
        auswahl(message, "ok", "");
        return;
    }
    vc.konstruktionGeaendert();
    vc.listAllAb(1);
    vc.hinweis("Die Zeilen " + std::to_string(h + 1) + " - " + std::to_string(h + k) +
               " wurden in die Anweisungsliste eingefügt.");
}

void blockZeigenB(ViewController& vc) { listBlock(vc); }

void listBlock(ViewController& vc) {
    // The result also stays in lok, the flag that laufMeldung() reads after a run, so showing the
    // block overwrites what a run left there.
    lok = !codeBlock.empty();
    if (!lok)
        vc.zeigeWarnung("Es wurde kein Anweisungsblock gesichert.", 1);
    else
        vc.info("Bereitgestellter AnweisungsBlock: \n\n" + listingBlock());
}

}  // namespace zw
