#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The menu commands of the window as data: one table of entries, grouped by kind. An entry either
// proposes a command code (its Do it then calls the builder of that code) or calls a named action of
// the controller at once.
namespace zw {

class ViewController;

// A builder reads the input fields of the controller, checks them and hands its line to codeBearb().
using Bauer = std::function<void(ViewController&)>;
// An action of a menu entry or button.
using Aktion = std::function<void(ViewController&)>;

struct MenueEintrag {
    const char* gruppe;  // the menu it stands in
    const char* titel;   // its German title
    int code;            // the proposed code, 0 for an entry that acts at once
    const char* aktion;  // the name of the proposing action or of the action
    const char* bauer;   // the builder that Do it calls (proposing entries only)
    const char* taste = nullptr;  // keyboard shortcut, in the notation of the window library
};

// Every menu entry, in menu order.
const std::vector<MenueEintrag>& menueEintraege();
// The names of the menus in their order.
const std::vector<std::string>& menueGruppen();
// The proposing entry of a code, nullptr for a code without a row.
const MenueEintrag* vorschlagsEintrag(int code);

// The builders by code. The Do-it dispatch calls the builder of the proposed code; a code whose
// builder is not registered yet answers with a beep and a hint. Builders register here.
std::map<int, Bauer>& bauerTabelle();
void registriereBauer(int code, Bauer b);

// The actions by name (the controller's own and those that other command groups register).
std::map<std::string, Aktion>& aktionsTabelle();
void registriereAktion(const std::string& name, Aktion a);

// The Do-it dispatch: calls the builder of a code that has a proposing entry; a code without a row
// calls nothing.
void bauerAufrufen(ViewController& vc, int code);

// Carries out a menu entry: proposes its code or calls its action; an action that does not exist yet
// beeps and says so in the hint field.
void menueAusfuehren(ViewController& vc, const MenueEintrag& e);
// Calls the action of that name, as menueAusfuehren does.
void aktionAusfuehren(ViewController& vc, const std::string& name);

// The first builder: a free point at the coordinates :X, :Y (code 10).
void definiereP(ViewController& vc);

}  // namespace zw
