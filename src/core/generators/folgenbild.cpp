/*
 * Checks and lookups that run before a chart is built, plus the evaluation of a function at
 * changing places. The checks read the shared register, and a caller runs them before belege
 * reserves a name. Leihwert and funktionswert work as a pair: setze registers the number with a
 * new value, then funktionswert works out the formula that refers to it.
 */
#include "generators/folgenbild.h"

#include <cmath>

#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/state.h"
#include "numbers/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw::folgenbild {

// The pointer leads into zahlfolgenListe itself, so it holds only while that entry stays.
const Zahlfolge* folge(const std::string& name) {
    auto art = index.find(name);
    if (art == index.end() || art->second != grafikArt::folge) return nullptr;
    auto f = zahlfolgenListe.find(name);
    return f != zahlfolgenListe.end() ? &f->second : nullptr;
}

// 10000 objects still go on to the store's own check; 10001 are refused here.
bool objektzahlErlaubt(long long anzahl) {
    // Within the bound of a line, the store must still take them all.
    if (anzahl <= maxObjekte) return platzFuer(static_cast<double>(anzahl), empfohleneNamensLaenge);
    ablehnen("Diese Zeile würde " + std::to_string(anzahl) + " Objekte erzeugen; mehr als " +
             std::to_string(maxObjekte) + " Objekte in einer Zeile sind nicht vorgesehen.");
    return false;
}

bool namensfehler(const std::string& name) {
    ablehnen("Der Name " + name + " ist hier nicht zulässig.");
    return false;
}

bool nameFrei(const std::string& name, grafikArt art) {
    if (!nameErlaubt(name)) return false;
    auto alt = index.find(name);
    // A name of the same kind passes without the istVerbandelt check, so a chart can be drawn
    // again under its name.
    return alt == index.end() || alt->second == art || istVerbandelt(name).empty();
}

// The result can differ from the name passed in; name the parts after the result.
std::string belege(const std::string& name, grafikArt art) {
    const std::string n = checkNamen(name, art);
    namenReservieren(n);
    return n;
}

bool alleEndlich(const std::vector<Genau>& werte) {
    for (const Genau& v : werte)
        if (!endlich(v)) return false;
    return true;
}

bool istVariable(const std::string& name) { return istFormel(name) && formelListe.count(name) != 0; }

Leihwert::Leihwert(const std::string& name) : original_(formelListe.at(name)) {}

Leihwert::~Leihwert() { einformeln(original_); }

// Each value starts from a copy of the saved record, so nothing of the previous value carries
// over.
void Leihwert::setze(const Genau& v) {
    Formel f = original_;
    f.setzeZahl(v);
    einformeln(std::move(f));
}

bool funktionswert(const std::string& f, Genau& y) {
    const bool vorher = lok;
    // Set first, so that a false lok left from before does not count as a failure of this formula.
    lok = true;
    const auto [ok, v] = wertG(f);
    const bool gut = ok && lok && endlich(v);
    lok = vorher;
    // On failure y keeps its old value.
    if (gut) y = v;
    return gut;
}

}  // namespace zw::folgenbild
