#pragma once

#include <vector>

#include "controller/befehle.h"

// The commands that steer a program (halt, if, repeat, until, while, the log line, the comment) and
// the commands that act on existing objects and named numbers (unlock, decompose, plus, times, minus,
// rename, swap). Each one builds a single program line and hands it to codeBearb(), which runs it in
// direct mode and stores it, or writes it at the chosen line in edit mode. The lines that need no
// operand are built at once by their menu action; the others are builders that Do it calls.
namespace zw {

class ViewController;

// Built at once, without reading any field.
void haltB(ViewController& vc);          // halt
void sonstB(ViewController& vc);         // sonst
void wennEndeB(ViewController& vc);      // bedingungEnde
void rekursionEnde(ViewController& vc);  // wiederholEnde
void solangeStart(ViewController& vc);   // bisStart
void whileDoEnde(ViewController& vc);    // solangeEnde
// Unlocks the names of :X at once, then builds its line (indiziere).
void indizierB(ViewController& vc);
// Releases all temporary names by a program line (alletVsFreigeben).
void tempVTotalFreigabeB(ViewController& vc);

// Builders of the control lines.
void wennStart(ViewController& vc);       // wenn
void rekursStart(ViewController& vc);     // wiederholStart
void solangEnde(ViewController& vc);      // bisBedingung
void whileStart(ViewController& vc);      // solange
void anzeigeVonX(ViewController& vc);     // insProtokoll
void hinweisEinfueg(ViewController& vc);  // kommentar

// Builders of the object and number commands.
void p_dekomponier(ViewController& vc);  // bildePDekompKlumpen
void s_dekomponier(ViewController& vc);  // bildeSDekompKlumpen
void plusNButt(ViewController& vc);      // plusN
void malNButt(ViewController& vc);       // malN
void minusNButt(ViewController& vc);     // minusN
void umbenenn(ViewController& vc);       // umbenennen
void tauschXY(ViewController& vc);       // tauschen

}  // namespace zw
