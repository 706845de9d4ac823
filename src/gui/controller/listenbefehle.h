#pragma once

#include <string>

// The commands of the program list: the input mode, inserting, moving, deleting and switching lines
// off and on at the line-number field, the listings, re-editing a shown line, and the saved block.
// Each works on the fields of a ViewController; the menu rows and the buttons of the window call them.
namespace zw {

class ViewController;

// ---- Input mode --------------------------------------------------------------------------------------
// The mode radio buttons: each sets its own switch and calls modusB().
void modusB(ViewController& vc);
void waehleDirektModus(ViewController& vc);
void waehleEditModus(ViewController& vc);
// The refusal of a command that works in edit mode only.
void editModeVerweis(const std::string& was);

// ---- Lines -------------------------------------------------------------------------------------------
void einfuegZeileB(ViewController& vc);
void verschiebZeile(ViewController& vc);
void zeileLoeschB(ViewController& vc);
// The lines named in the line-number field switched off or on, with the listing around them.
void deaktiviereZeile(ViewController& vc);
void aktiviereZeile(ViewController& vc);

// ---- Listings ----------------------------------------------------------------------------------------
void listAllB(ViewController& vc);
void listAllAbB(ViewController& vc);

// ---- Re-editing a line -------------------------------------------------------------------------------
// Shows line zn in the fields; its commit (DoIt) writes there and nowhere else.
void zeilenInhaltZeigen(ViewController& vc, int zn);
void editZeileB(ViewController& vc);
void editNB(ViewController& vc);
void DoIt(ViewController& vc);

// ---- Blocks ------------------------------------------------------------------------------------------
void blockSichernB(ViewController& vc);
void blockEinfuegenB(ViewController& vc);
void blockZeigenB(ViewController& vc);
void listBlock(ViewController& vc);

}  // namespace zw
