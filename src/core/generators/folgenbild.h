#pragma once

#include <string>
#include <vector>

#include "model/enums.h"
#include "numbers/formel.h"
#include "numbers/zahlfolge.h"

// What the generators that draw number sequences share: refusals, the bound on the objects of one
// line, name checks that never let a new object take the place of an existing one, and the loan of a
// user's number as the variable of a function.
namespace zw::folgenbild {

// The most objects one program line of these generators may create.
inline constexpr long long maxObjekte = 10000;

// The sequence registered under name, or nothing.
const Zahlfolge* folge(const std::string& name);

// True when a line may create anzahl objects, within the bound of a line and the bounds of the store;
// otherwise refuses with a sentence.
bool objektzahlErlaubt(long long anzahl);

// Refuses a name that a new object of these generators cannot take; false, so that a check can end
// with `return namensfehler(name)`.
bool namensfehler(const std::string& name);

// Whether a new object of the kind may take the name: nameErlaubt, and an unlocked name of another
// kind is not taken from under the objects that are built on it.
bool nameFrei(const std::string& name, grafikArt art);

// Binds a free temporary "#" name to the kind's recommended name and marks the final name as used,
// so that the names chosen for the parts of a figure cannot fall on it before it is registered.
std::string belege(const std::string& name, grafikArt art);

// True when every value is a finite number.
bool alleEndlich(const std::vector<Genau>& werte);

// Whether name is a registered number or formula that can stand as the variable of a function.
bool istVariable(const std::string& name);

// While it lives, the number name stands for the values given to setze(); when it ends, on every way
// out of the caller, the number gets its own record back.
class Leihwert {
public:
    // The name must pass istVariable.
    explicit Leihwert(const std::string& name);
    ~Leihwert();
    Leihwert(const Leihwert&) = delete;
    Leihwert& operator=(const Leihwert&) = delete;

    // The number takes the value v, with its double-double value.
    void setze(const Genau& v);

private:
    Formel original_;
};

// The value of the formula f as it stands, in double-double. False when it has no finite value; lok is
// then as it was before, so that the caller decides what the failure means.
bool funktionswert(const std::string& f, Genau& y);

}  // namespace zw::folgenbild
