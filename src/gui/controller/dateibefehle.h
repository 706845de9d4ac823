#pragma once

#include <string>
#include <utility>

// The commands of the file menu: saving, loading, the file overview, deleting a file, exporting the
// construction description and quitting. Each works on the fields of a ViewController; the menu rows of
// the window call them.
namespace zw {

class ViewController;

// ---- Saving ------------------------------------------------------------------------------------------
void speichernB(ViewController& vc);
void speichernAlt(ViewController& vc);
void ueberschreibeAktuelles(ViewController& vc);
void speichereLetztstandB(ViewController& vc);
void speichern(ViewController& vc, const std::string& nomen);
// Writes the last state without asking; false (with the reason in the second text) when it failed.
std::pair<bool, std::string> letztstandSpeichern(ViewController& vc);

// ---- Loading -----------------------------------------------------------------------------------------
void ladenB(ViewController& vc);
void laden(ViewController& vc);
void switchN(ViewController& vc);
// The file overview: the window's file dialog (ViewController::dateiWahl) chooses a file to load or
// delete.
void zeigeFilesB(ViewController& vc);

// ---- Deleting, exporting and quitting ----------------------------------------------------------------
void loescheFileB(ViewController& vc);
void loeschen(ViewController& vc);
void exportB(ViewController& vc);
// The construction description that the export writes: the sentence of every line.
std::string konstruktionstext();
// Quits after asking; only an explicit yes ends the program.
void beenden(ViewController& vc);

}  // namespace zw
