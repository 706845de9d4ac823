#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/records.h"

// Registration, dependencies, deletion, renaming, swapping, cloning and the reset of the lists. The
// dependency test and the deletions are in loeschen.cpp, cloning in klonen.cpp, the rest in register.cpp.
namespace zw {

// While one lives, the registrars leave message alone instead of confirming each object there. A
// generator that registers thousands of objects and then the one that gathers them (its cluster or
// polygon), whose confirmation is what the user reads, builds that one sentence alone. A refusal still
// writes its reason.
class OhneBestaetigung {
public:
    OhneBestaetigung();
    ~OhneBestaetigung();
    OhneBestaetigung(const OhneBestaetigung&) = delete;
    OhneBestaetigung& operator=(const OhneBestaetigung&) = delete;
};

void einpunkten(Punkt p);
void einstrecken(Strecke s);
void eindrecken(Dreieck d);
void einpolygonen(Polygon p);
void eingeraden(Gerade g);
void einstrahlen(Strahl s);
void einkreisen(Kreis k);
void einabbilden(Abbildung a);
void einklumpen(Klumpen k);
// Stores f under its name (replacing a sequence of that name), marks the name as a sequence in index,
// reserves it and confirms in message. The empty name, a name of number form and an operator are
// refused (lok false, a German message); any other name is the caller's choice.
void einfolgen(Zahlfolge f);
// Removes the sequence fn from zahlfolgenListe, from index and from the names in use.
void ausfolgen(const std::string& fn);

// The registrar of every named number and formula; refuses (lok false, a German message) the empty
// name, a name of number form, an operator and a name that belongs to an object of another kind.
void einformeln(Formel f);
// The cell count of a cluster or the member count of a sequence; (false, 0) for anything else.
std::pair<bool, double> klumpenDicke(const std::string& kn);
// Every stored object (and a point's text) that refers to the name, one German entry each.
std::vector<std::string> istVerbandelt(const std::string& name);

void loesche(const std::string& namen);
void loescheEinzel(const std::string& name);
void klumpenSamtInhaltLoeschen(const std::string& name);
void auslisten(const std::string& name);

// Whether text is, as a whole, one of the confirmations registering or deleting writes. A refused line
// must not keep one as its reason.
bool istBestaetigung(const std::string& text);

void umbenennen(const std::string& altname, const std::string& neuname);
void umbenennFeld(const std::vector<std::string>& altfeld, const std::vector<std::string>& neufeld);
void umbenennEinzel(const std::string& altname, const std::string& neuname);
void attributAnpassung(const std::string& alt, const std::string& neu);

// (success, refusal text); the text is empty on success.
std::pair<bool, std::string> tausche(const std::string& name1, const std::string& name2);

// Returns the message left when cloning is over.
std::string erzeugeKlon(const std::string& klonname, const std::string& originalname);

bool istPunktKlumpen(const std::string& name);
void alleListenLeeren();

}  // namespace zw
