/*
 * Carries out the settings and help commands on the fields of a ViewController and on program-wide
 * values such as dezimalen, maxrep and strikteNamenWahl. The main window copies its widgets into
 * the controller before a command and shows the fields again afterwards, so the code here touches
 * no widget. The settings take a number or a switch and store it, clamped or checked for range
 * where it is a number. Help fills the list field or, for the developer keyword, lists the program
 * lines in the info field through zeilenTextform.
 */
#include "controller/einstellungsbefehle.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "controller/viewcontroller.h"
#include "model/model.h"
#include "numbers/numbers.h"
#include "program/program.h"

namespace zw {

std::string zeilenTextform(const CodeZeile& z) {
    // Quotes and escapes a text so that a quote mark or line break inside it can't end the string
    // or split the listing's line. The loop variable is unsigned because the bytes of an umlaut in
    // UTF-8 would be negative in a signed char and land in the control character branch; here they
    // pass through unchanged.
    auto zitat = [](const std::string& s) {
        std::string r = "\"";
        for (unsigned char c : s) {
            switch (c) {
                case '"': r += "\\\""; break;
                case '\\': r += "\\\\"; break;
                case '\n': r += "\\n"; break;
                case '\r': r += "\\r"; break;
                case '\t': r += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char buf[12];
                        std::snprintf(buf, sizeof buf, "\\u{%x}", c);
                        r += buf;
                    } else {
                        r += static_cast<char>(c);
                    }
            }
        }
        return r + "\"";
    };
    std::string s = "CodeZeile(code: " + std::to_string(z.speicherNummer()) + ", ziel: [";
    // The separator goes before every element but the first: the names A and B give ["A", "B"], an
    // empty list gives [].
    for (std::size_t i = 0; i < z.ziel.size(); ++i) s += (i ? ", " : "") + zitat(z.ziel[i]);
    s += "], nummer: [";
    for (std::size_t i = 0; i < z.nummer.size(); ++i) s += (i ? ", " : "") + kurzText(z.nummer[i]);
    return s + "])";
}

// ---------------------------------------------------------------------------------------------------
// Settings

void dezimalenWahlB(ViewController& vc) { dezimalen = std::clamp(vc.dezimalenWahlWert, 0, 8); }

// A value outside 0 to 8 is pulled to the nearer end, so 12 stores 8 in both dezimalen and the
// slider's field.
void dezWahl(ViewController& vc, int n) {
    dezimalen = std::clamp(n, 0, 8);
    vc.dezimalenWahlWert = dezimalen;  // the slider shows the choice of the menu
}

void setzeRepMax(ViewController& vc) {
    // Without a number n becomes 0, which the range check below rejects, so the command ends with
    // no question and maxrep unchanged. The limits 2 and 501 are themselves accepted.
    int n = vc.liesXAnzahl().value_or(0);
    if (n < 2 || n > 501) return;
    bool gleich = n == maxrep;
    std::string text = "Beim Starten von Zirkelwerk ist die Maximalzahl (aktuell " + std::to_string(maxrep) +
                       ") der Wiederholungen in einer Solange-Schleife auf 30 festgelegt. Soll sie wirklich auf " +
                       std::to_string(n) + " gesetzt " + (gleich ? "bleiben ?" : "werden ?");
    // Only the answer "ja" stores the number. If it equals the current limit, the question offers
    // no refusal text, since either answer leaves maxrep as it is.
    if (auswahl(text, "ja", gleich ? "" : "lieber nicht") == "ja") maxrep = n;
}

void strikteWahlAktivieren(ViewController& vc) { strikteNamenWahl = true; }

void strikteWahlDeAktivieren(ViewController& vc) { strikteNamenWahl = false; }

// ---------------------------------------------------------------------------------------------------
// Help

const char* const bedienungstext =
    "Bedienung der Zeichenfläche\n"
    "• Mausrad: die Ansicht vergrößern oder verkleinern.\n"
    "• Verschieben: Strg + Mausrad nach links oder rechts, Alt + Mausrad nach oben oder unten. Die "
    "Pfeiltasten verschieben die Ansicht ebenso, nachdem die Zeichenfläche mit der linken Maustaste "
    "angeklickt wurde; das geht auch dort, wo die Fensterverwaltung Alt + Mausrad für sich nimmt.\n"
    "• Super-Taste + Mausrad: die Namen kleiner oder größer schreiben; Super-Taste + Alt + Mausrad: die "
    "Linie des Objekts, dessen Name im Feld links vom Knopf „Punkt!“ steht, dünner oder dicker zeichnen.\n"
    "• Die Knöpfe ◀ ▶ ▲ ▼ rücken den Namen dieses Objekts in Pfeilrichtung; „Standard“, „Alle Punkte“, "
    "„Achsen“ und „Raster“ ändern die Ansicht.\n"
    "\n"
    "Der Knopf „Punkt!“\n"
    "• Mit der rechten Maustaste ziehen wählt einen Punkt: Der Name des nächsten Punkts (oder ein freier "
    "Name für einen neuen) erscheint im Feld links vom Knopf. Dort kann auch der Name einer Geraden, "
    "Strecke, eines Strahls, Kreises, Dreiecks oder Polygons stehen.\n"
    "• Mit der linken Maustaste ziehen bestimmt den neuen Ort; seine Koordinaten stehen unter der "
    "Zeichenfläche.\n"
    "• Ein Druck auf „Punkt!“ handelt: Der gewählte Punkt wird an den neuen Ort versetzt (wenn er mit "
    "seinen Koordinaten festgelegt wurde); steht eine Linie im Feld, entsteht auf ihr ein neuer Punkt, "
    "dem neuen Ort am nächsten; sonst entsteht am neuen Ort ein neuer Punkt. Jeder Schritt wird als "
    "Anweisung in die Anweisungsliste geschrieben.\n"
    "• Gleich danach heißt der Knopf „undo“ (nach einem neuen Punkt) oder „back“ (nach dem Versetzen): "
    "Ein Druck darauf nimmt den Schritt zurück.";

void showhelp(ViewController& vc) {
    std::string t = vc.liesName();
    if (t != "qank") {
        // Filled before the message opens, because the window refreshes its fields ahead of a
        // question and the message points to this text.
        vc.listFeld = infotext + "\n\n" + bedienungstext;
        // Tests the first character, not the pointer, so an empty address gives no hint.
        if (*handbuchAdresse)
            vc.hinweis(std::string("Ausführliches Handbuch (mit ca. 40 Seiten) unter ") + handbuchAdresse);
        auswahl("Info zum Programm steht im Fenster unten links (ggf. nach oben scrollen).", "ok", "");
        return;
    }
    int e = letzteZeilenNummer();
    std::string s;
    // The last line number is included; a negative one would give no lines.
    for (int i = 0; i <= e; ++i)
        s += " " + std::to_string(i) + ": " + zeilenTextform(codeFeld[static_cast<std::size_t>(i)]) + " \n";
    // The count of tempKonstanten stands alone after the last program line, since each of those
    // ends with a line break.
    vc.info2Feld = s + std::to_string(tempKonstanten.size());
}

}  // namespace zw
