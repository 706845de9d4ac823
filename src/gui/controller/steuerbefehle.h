#pragma once

// The commands that steer a program (halt, if, repeat, until, while, the log line, the comment) and
// the commands that act on existing objects and named numbers (unlock, decompose, plus, times, minus,
// rename, swap). Each one builds a single program line and hands it to codeBearb(), which runs it in
// direct mode and stores it, or writes it at the chosen line in edit mode. The lines that need no
// operand are built at once by their menu action; the others are builders that Do it calls.
namespace zw {

class ViewController;

// Built at once, without reading any field.
void haltB(ViewController& vc);          // 111
void sonstB(ViewController& vc);         // 73
void wennEndeB(ViewController& vc);      // 74
void rekursionEnde(ViewController& vc);  // 5
void solangeStart(ViewController& vc);   // 6
void whileDoEnde(ViewController& vc);    // 76
// Unlocks the names of :X at once, then builds its line (77).
void indizierB(ViewController& vc);

// Builders of the control lines.
void wennStart(ViewController& vc);       // 72
void rekursStart(ViewController& vc);     // 4
void solangEnde(ViewController& vc);      // 7
void whileStart(ViewController& vc);      // 75
void anzeigeVonX(ViewController& vc);     // 47
void hinweisEinfueg(ViewController& vc);  // 68

// Builders of the object and number commands.
void p_dekomponier(ViewController& vc);  // 87
void s_dekomponier(ViewController& vc);  // 88
void plusNButt(ViewController& vc);      // 78
void malNButt(ViewController& vc);       // 79
void minusNButt(ViewController& vc);     // 200
void umbenenn(ViewController& vc);       // 2
void tauschXY(ViewController& vc);       // 65

// Enters the actions and builders above in the controller's tables.
void registriereSteuerBefehle();

}  // namespace zw
