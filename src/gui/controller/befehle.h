#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "program/befehlscodes.h"

// The menu commands of the window as data: one table of entries, grouped by kind. An entry either
// proposes a command code (its Do it then calls the builder of that code) or calls a named action of
// the controller at once.
namespace zw {

class ViewController;

// A builder reads the input fields of the controller, checks them and hands its line to codeBearb().
using Bauer = std::function<void(ViewController&)>;
// An action of a menu entry or button: a member of the controller or a free function of a command group.
using Aktion = std::function<void(ViewController&)>;

// How Do it builds the line of a proposed code: the builder, which reads the fields and hands the line
// of the code it is given to codeBearb(), and its name ("" for a builder without one).
struct Bauweise {
    const char* name = "";
    std::function<void(ViewController&, Befehl)> bauen;
};

// One row of the menu table. An entry that proposes a code carries its builder, so that a command of
// the window is one row.
struct MenueEintrag {
    const char* gruppe;            // the menu it stands in
    const char* titel;             // its German title
    std::optional<Befehl> code;    // the proposed code, nothing for an entry that acts at once
    Aktion aktion;                 // what an entry that acts at once does
    const char* kennung = "";      // the object name of its menu item in the window
    const char* taste = nullptr;   // keyboard shortcut, in the notation of the window library
    const char* unter = nullptr;   // the submenus inside its menu, separated by "/"; nullptr: none
    Bauweise bauweise{};           // a proposing entry: how Do it builds the line of its code
};

// Every menu entry, in menu order.
const std::vector<MenueEintrag>& menueEintraege();
// The names of the menus in their order.
const std::vector<std::string>& menueGruppen();
// The proposing entry of a code, nullptr for a code without a row.
const MenueEintrag* vorschlagsEintrag(Befehl code);
// The way to an entry as the menu bar shows it: "Linien > Strecke(n)", submenus between.
std::string menueWeg(const MenueEintrag& e);
// The entry whose menu item carries that object name, nullptr for none.
const MenueEintrag* eintragMitKennung(const std::string& kennung);

// One row of the builder table: the builder that Do it calls for a proposed code.
struct BauerZeile {
    Befehl code;
    Bauer bauer;
};
// The builder of every proposing menu entry, in menu order; a code proposed twice stands in two rows.
const std::vector<BauerZeile>& bauerZeilen();
// The builders by code, made once from those rows and never changed afterwards.
const std::map<Befehl, Bauer>& bauerTabelle();

// The Do-it dispatch: calls the builder of a code that has a proposing entry.
void bauerAufrufen(ViewController& vc, Befehl code);

// Carries out a menu entry: proposes its code or calls its action.
void menueAusfuehren(ViewController& vc, const MenueEintrag& e);

// Whether a line of the command code, entered now in direct mode, lands in a part of a block that the
// list's run skips. Such a line is stored as typed without running, and no run judges it there, so a
// builder does not check its operands against the store: an object that an earlier line of the same
// part makes is missing from it, since that line did not run either. A name the store holds under
// another kind is still refused. Nor does it check a line that closes an open block while the drawing is
// not the list's run (the condition of an until loop): the store is not the one the run reads it on, and
// the run of the whole list judges it once the last block is closed.
bool ungeprueft(Befehl code);

// The first builder: a free point at the coordinates :X, :Y (punktX).
void definiereP(ViewController& vc);

}  // namespace zw
