#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/enums.h"

// Kind tests, name choice, name validity and temporary "#" names.
namespace zw {

// True exactly when index holds the name with that kind.
bool istPunkt(const std::string& name);
bool istGerade(const std::string& name);
bool istStrecke(const std::string& name);
bool istKreis(const std::string& name);
bool istPolygon(const std::string& name);
bool istDreieck(const std::string& name);
bool istKlumpen(const std::string& name);
bool istStrahl(const std::string& name);
bool istFormel(const std::string& name);
// A number sequence: the kind in index and its record in zahlfolgenListe.
bool istFolge(const std::string& name);
// The kind of a registered name; nothing for an unknown name.
std::optional<grafikArt> artVon(const std::string& name);

// The first free name of the kind's pool (not yet marked as used).
std::string empfohlenerName(grafikArt art);
// The same, skipping the names in ausser too: names the store does not hold yet but that are spoken
// for elsewhere (those the lines of a loaded list will define when it runs).
std::string empfohlenerName(grafikArt art, const std::set<std::string>& ausser);
// The first of anfang+"0", anfang+"1", ... that is not in use.
std::string nextFreeName(const std::string& anfang);
// Marks a name as used ("_" excepted).
void namenReservieren(const std::string& name);

bool nameErlaubt(const std::string& name);
// Whether a name has the form of a decimal number ("12", "3.0", ".5", "-1", "2e5"). The evaluator and
// the number fields read such a text as the number, so a number, formula or sequence of that name could
// never be reached by it and would stand in for the number wherever a name is looked up first.
bool liestSichAlsZahl(const std::string& name);
bool istIndiziert(const std::string& name);
// The name a new object of the kind finally gets; may bind a free temporary name.
std::string taufname(const std::string& name, grafikArt art);
// The same, where the names in ausser count as in use as well (an unlocked one may still be taken).
std::string taufname(const std::string& name, grafikArt art, const std::set<std::string>& ausser);
// The wanted name of a number, formula or sequence that a program line makes, or the recommended name of
// the kind where the wanted one is too long to be a name. Such a line keeps the other names it is given
// (a number or sequence of that name is replaced; a name it cannot bear is refused with its reason), but
// a name beyond the bound of names falls back as it does for every other kind, through the same test that
// makes nameErlaubt refuse it. A free temporary name is left for the registrar to bind.
std::string nameImLaengenrahmen(const std::string& name, grafikArt art);
// The name for a command that uses its wanted name unchanged: an object of the same kind under it is
// replaced, so that a line run again (in a loop, say) builds its object anew. A free temporary name is
// bound to the kind's recommended name, and a text that cannot be a name (empty, a bound temporary name,
// other characters) gives the recommended name. Nothing, with lok false and a German sentence, when an
// object of another kind holds the name; an unlocked one that nothing is built on may be taken over.
std::optional<std::string> ersetzenderName(const std::string& name, grafikArt art);

// The name of a cluster built from the object quelle under the wanted name kln: a cluster of that name is
// replaced; the name of an object of another kind, and the name of quelle itself, are refused. The name
// is marked as used at once, so that none of the objects made for the cluster can take it.
std::optional<std::string> klumpenName(const std::string& kln, const std::string& quelle);

// The name of an image: a name shorter than three characters gets a "*".
std::string stern(const std::string& name);
bool istKreuzfrei(const std::string& text);

bool istFreierTempName(const std::string& name);
std::string ohneKreuz(const std::string& wort);
std::string checkNamen(const std::string& tV, grafikArt typ);
std::string stripNamen(const std::string& name);
void freigabe(const std::string& tV);
void gibFrei(const std::string& tV);
void alletVsFreigeben();
std::string alletempVarsAnzeigen();
void alleTexteLoeschen();
void punktBetextung(const std::string& pn, const std::string& txt);

// Unlocking and name lookups.
void indiziere(const std::string& namen);
std::string punktName(double x, double y);
void sammleAlphaNamen(const std::string& n);
void sammleAlphaPunktNamen(const std::string& n);

}  // namespace zw
