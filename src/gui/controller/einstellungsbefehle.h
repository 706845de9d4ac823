#pragma once

#include <string>

#include "program/codezeile.h"

// The commands of the settings and help menus: the decimals, the loop limit, the strict name choice
// and the help text. Each works on the fields of a ViewController; the menu rows and the decimals
// slider of the window call them.
namespace zw {

class ViewController;

// ---- Settings ----------------------------------------------------------------------------------------
// The decimals from the slider, or from a menu entry (which moves the slider too).
void dezimalenWahlB(ViewController& vc);
void dezWahl(ViewController& vc, int n);
void setzeRepMax(ViewController& vc);
void strikteWahlAktivieren(ViewController& vc);
void strikteWahlDeAktivieren(ViewController& vc);

// ---- Help --------------------------------------------------------------------------------------------
// The about text, followed by how the canvas and its point button are worked, since nothing else in
// the window says so; or, for the developer keyword in :N, the program lines.
void showhelp(ViewController& vc);

// How the canvas is worked: the wheel with its keys, the arrow keys, the view buttons and the point
// button.
extern const char* const bedienungstext;

// The address of a manual shipped with the program, named by the help command; empty while none is
// shipped, and then the help names no address that would lead nowhere.
inline constexpr const char* handbuchAdresse = "";

// The text form of a program line in the developer listing of the help command.
std::string zeilenTextform(const CodeZeile& z);

}  // namespace zw
