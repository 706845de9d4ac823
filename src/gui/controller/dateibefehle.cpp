/*
 * Carries out the file commands of the window: saving, loading, deleting and exporting a
 * construction, and ending the program. A command takes its name from the controller or uses a
 * fixed one, has it checked, asks the user, and only then calls the function that touches the
 * disk. The outcome goes to a dialog, to the hint, or to both. Loading also replaces the list in
 * memory, so it resets the controller's display state once the file has been read. Loading and
 * deleting get their name through the controller rather than a parameter, so a command that picks
 * the file itself fills the name field first.
 */
#include "controller/dateibefehle.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "controller/laufbefehle.h"
#include "controller/state.h"
#include "controller/viewcontroller.h"
#include "describe/describe.h"
#include "model/model.h"
#include "platform/platform.h"
#include "program/program.h"
#include "store/store.h"

namespace zw {

namespace {

// Shared by the two functions that write this save and by switchN(), which loads it again; a
// change here makes saves under the old name unreachable for switchN().
const std::string letztstand = "Letztstand";

// Tells the user about a refusal itself, so a caller that gets false just stops and adds at most a
// hint.
bool dateinamePruefen(const std::string& name) {
    if (dateinameErlaubt(name)) return true;
    piep();
    if (name.empty())
        auswahl("Bitte im Feld :N einen Namen für die Datei angeben.", "ok", "");
    else
        auswahl("Der Dateiname " + zitat(name) +
                    " ist nicht erlaubt: Dateinamen dürfen weder /, \\ oder .. noch Steuerzeichen enthalten "
                    "und nicht mit einem Punkt beginnen.",
                "ok", "");
    return false;
}

}  // namespace

// The number in front of a line is its index in codeFeld. End lines are skipped without
// renumbering and do not stop the loop: with an end line at 3, the text runs 1, 2, 4.
std::string konstruktionstext() {
    std::string text;
    for (int i = 1; i <= programmZeilen - 2; ++i) {
        const CodeZeile& z = codeFeld[static_cast<std::size_t>(i)];
        if (!z.ist(Befehl::endzeile)) text += std::to_string(i) + ".  " + z.code2Text() + "\n";
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Saving

void speichernB(ViewController& vc) { speichern(vc, vc.liesName()); }

void speichernAlt(ViewController& vc) { speichern(vc, letzterDateiname); }

void ueberschreibeAktuelles(ViewController& vc) {
    if (aktuellerListenName.empty()) {
        vc.info("Es wurde noch keine Liste geladen, die überschrieben werden könnte. Zum Speichern bitte "
                "\"Speichern unter\" wählen.");
        return;
    }
    // The field holds the list's name while speichern() asks, and gets the typed text back whether
    // the save succeeds, fails or is declined.
    std::string behalten = vc.namensFeld;
    vc.namensFeld = aktuellerListenName;
    speichern(vc, aktuellerListenName);
    vc.namensFeld = behalten;
}

void speichereLetztstandB(ViewController& vc) {
    std::string behalten = vc.namensFeld;
    vc.namensFeld = letztstand;
    speichern(vc, letztstand);
    vc.namensFeld = behalten;
}

void speichern(ViewController& vc, const std::string& nomen) {
    if (!dateinamePruefen(nomen)) {
        vc.hinweis("Nicht gespeichert.");
        return;
    }
    // For display only; sichereKonstruktion() gets the bare name.
    const std::string f = "Zir_" + zitat(nomen);
    // Whatever comes of it, the hint tells the save's outcome: a refusal's hint from before would read
    // as if it still stood.
    if (auswahl("Beim Speichern unter dem Namen " + f +
                    " wird eine eventuell existierende Datei dieses Namens überschrieben. Trotzdem speichern?",
                "Ja", "Lieber doch nicht.", 2) != "Ja") {
        vc.hinweis("Nicht gespeichert.");
        return;
    }
    auto [ok, fehler] = sichereKonstruktion(nomen);
    if (ok) {
        vc.hinweis("Die aktuelle Anweisungsliste wurde unter dem Namen " + f + " gespeichert.");
    } else {
        auswahl(fehler, "hab ich verstanden", "");
        vc.hinweis("Nicht gespeichert: " + fehler);
    }
}

// Asks nothing and shows nothing: the caller gets the result and decides, as beenden() does when
// it must not quit after a failed save.
std::pair<bool, std::string> letztstandSpeichern(ViewController& vc) { return sichereKonstruktion(letztstand); }

// ---------------------------------------------------------------------------------------------------
// Loading

void ladenB(ViewController& vc) { laden(vc); }

void laden(ViewController& vc) {
    std::string name = vc.liesName();
    if (!dateinamePruefen(name)) return;
    const std::string sofort = "Laden und sofort ausführen";
    const std::string nurLaden = "Nur Laden";
    std::string antwort = auswahlAus3(
        "Beim Laden wird die alte Konstruktionsdatei vollständig überschrieben und die neue sofort ausgeführt. "
        "Trotzdem Zir_" + zitat(name) + " laden?",
        sofort, nurLaden, "Lieber doch nicht.", 3);
    // Both loading answers go on from here and differ only after the file is read; any other
    // answer leaves everything as it was.
    if (antwort != sofort && antwort != nurLaden) return;
    // The file is read into the list only on trial: a file that does not read leaves the old program, its
    // objects and its display attributes as they were.
    // A load that fails says so in the hint too, in place of whatever stood there.
    switch (ladeKonstruktion(name)) {
        case Ladeausgang::geladen: break;
        case Ladeausgang::fehlt:
            auswahl(message, "Schade!", "");
            vc.hinweis("Nicht geladen: " + message);
            return;
        case Ladeausgang::zuGross:
            piep();
            auswahl(message, "ok", "");
            vc.hinweis("Nicht geladen: " + message);
            lok = false;
            return;
        case Ladeausgang::imLauf:
            vc.hinweis("Nicht geladen: " + message);
            return;
        case Ladeausgang::unzulaessig:
        case Ladeausgang::keineKonstruktion:
            piep();
            auswahl("Das ist keine korrekte Zirkelwerk-Datei!", "ok", "");
            vc.hinweis("Nicht geladen: Das ist keine korrekte Zirkelwerk-Datei!");
            lok = false;
            return;
    }
    vc.fPutz();
    // Set only after a successful load, because ueberschreibeAktuelles() saves to this name
    // without asking for another.
    aktuellerListenName = name;
    vc.weiterSichtbar = false;
    vc.gezeigteZeile = 0;
    vc.doItSichtbar = false;
    vc.konstruktionErsetzt();
    vc.listAllAb(0);
    // Set before the run, so that a message the run leaves is the one still standing at the end.
    message = "Die Konstruktionsliste " + zitat(name) + " wurde geladen.";
    if (antwort == sofort) {
        execB(vc);
        vc.nummerF.clear();
    } else if (neueZeilenNr > 1) {
        warteAufStart = true;
    }
    // A failed run's report stands above the list too; a long one the hint has put there already.
    if (!lok && vc.listFeld.rfind(message, 0) != 0) vc.botschaft(message);
}

void switchN(ViewController& vc) {
    // This one word in the name field turns the command into a printout of the attribute list on
    // standard output, ending with the number of entries; an empty list gives "[]" and then 0.
    if (vc.namensFeld == "vosh") {
        auto liste = attrListeCodieren();
        std::ostringstream aus;
        aus << "[";
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const auto& [name, dx, dy, breite, farbNr] = liste[i];
            aus << (i ? ", " : "") << "(\"" << name << "\", " << dx << ", " << dy << ", " << breite << ", "
                << farbNr << ")";
        }
        aus << "]\n" << liste.size() << "\n";
        std::cout << aus.str() << std::flush;
        // The live list is replaced by its own encoded and decoded form, so this branch does more
        // than print.
        attrListe = attrListeDecodieren(liste);
        return;
    }
    std::string behalten = vc.namensFeld;
    // After a successful load aktuellerListenName is this name too, although the field goes back
    // to the typed text.
    vc.namensFeld = letztstand;
    laden(vc);
    vc.namensFeld = behalten;
}

void zeigeFilesB(ViewController& vc) {
    if (!vc.dateiWahl) return;
    auto gewaehlt = vc.dateiWahl();
    if (!gewaehlt || gewaehlt->empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path pfad(*gewaehlt);
    // Both folders are brought to canonical form before the comparison, so that links or ".." in a
    // path do not make the same folder look different.
    fs::path ordner = fs::weakly_canonical(fs::path(dokumentenOrdner()), ec);
    fs::path dort = fs::weakly_canonical(pfad.parent_path(), ec);
    std::string datei = pfad.filename().string();
    const std::string vorsilbe = "Zir_";
    const std::string endung = ".zrk";
    std::string kern;
    // The size test comes first because it keeps the subtraction in the last comparison from
    // wrapping. It also demands a name between prefix and ending: "Zir_.zrk" has 8 characters and
    // is refused.
    bool passt = !ec && dort == ordner && datei.size() > vorsilbe.size() + endung.size() &&
                 datei.compare(0, vorsilbe.size(), vorsilbe) == 0 &&
                 datei.compare(datei.size() - endung.size(), endung.size(), endung) == 0;
    if (passt) {
        // For "Zir_Kreis.zrk", 13 characters long, this takes 13 - 4 - 4 = 5 characters from
        // position 4: "Kreis".
        kern = datei.substr(vorsilbe.size(), datei.size() - vorsilbe.size() - endung.size());
        passt = dateinameErlaubt(kern);
    }
    if (!passt) {
        piep();
        auswahl("Es können nur Zirkelwerk-Dateien (Zir_<Name>.zrk) aus dem Dokumenten-Ordner gewählt werden.",
                "ok", "");
        return;
    }
    // laden() and loeschen() find the chosen file through this field. It is not restored, so the
    // name stays there even if the user then picks neither.
    vc.namensFeld = kern;
    // The file by its name, as the overview showed it: the folder is always the Documents folder.
    std::string antwort = auswahlAus3("Was soll mit der gewählten Datei " + zitat(datei) + " geschehen?", "Laden",
                                      "Vom Datenträger Löschen", "Nichts dergleichen!.");
    if (antwort == "Laden")
        laden(vc);
    else if (antwort == "Vom Datenträger Löschen")
        loeschen(vc);
}

// ---------------------------------------------------------------------------------------------------
// Deleting, exporting and quitting

void loescheFileB(ViewController& vc) { loeschen(vc); }

void loeschen(ViewController& vc) {
    std::string n = vc.liesName();
    if (!dateinamePruefen(n)) return;
    if (auswahl("Wirklich die Datei Zir_" + zitat(n) + " von der Festplatte löschen?", "Lieber doch nicht.",
                "Ja. löschen") != "Ja. löschen")
        return;
    // Only the file is concerned here: aktuellerListenName stays, so a later
    // ueberschreibeAktuelles() can write the file anew.
    if (loescheFile(n)) {
        auswahl("Das File Zir_" + zitat(n) + " im Dokument-Ordner wurde gelöscht.", "ok", "");
        vc.fPutz();
    } else {
        auswahl("Ooops! Löschen hat nicht geklappt!\nEin Zirkelwerk-File Zir_" + zitat(n) +
                    " im Dokument-Ordner wurde anscheinend nicht gefunden.",
                "schade!", "");
    }
}

void exportB(ViewController& vc) {
    std::string n = vc.liesName();
    // A name that exportname() turns down is replaced without a message; the question below shows
    // the name actually used.
    std::string name = exportname(n) ? n : "ZirExport";
    if (!dateinamePruefen(name)) return;
    if (auswahl("Beim Speichern unter dem Namen " + zitat(name) +
                    " wird eine eventuell existierende Datei dieses Namens überschrieben. Trotzdem speichern?",
                "Ja", "Lieber doch nicht.", 2) != "Ja")
        return;
    auto [ok, fehler] = schreiben(name, konstruktionstext(), "txt");
    if (ok)
        auswahl("Die Konstruktionsbeschreibung wurde unter " + zitat(name) + " im Dokumentenorder gespeichert.", "ok",
                "");
    else
        auswahl(fehler, "hab ich verstanden", "");
}

void beenden(ViewController& vc) {
    const std::string ohne = "Ja, ohne Speichern beenden";
    const std::string nein = "Nein, noch nicht beenden";
    const std::string mit = "Ja, beenden und aktuelle Anweisungsliste als 'Letztstand' speichern";
    // Only an explicit yes ends the program: Enter and Escape answer no, a dismissed question keeps it open.
    std::string antwort = auswahlAus3("Wirklich beenden?", ohne, nein, mit, 2);
    if (antwort == ohne) {
        prozessBeenden(0);
    } else if (antwort == mit) {
        // Saved without a further question, since the chosen answer already agreed to it. On
        // failure the function returns before prozessBeenden(), so the list stays open.
        auto [ok, fehler] = letztstandSpeichern(vc);
        if (!ok) {
            auswahl(fehler + "\nZirkelwerk wird nicht beendet, damit nichts verloren geht.", "hab ich verstanden",
                    "");
            return;
        }
        prozessBeenden(0);
    }
}

}  // namespace zw
