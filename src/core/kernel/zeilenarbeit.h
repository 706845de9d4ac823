#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "model/state.h"

// What the loops of an operation ask of the bounds of a run. A line whose result count is known before
// it starts asks once, beforehand, whether the store can take that many objects, and makes nothing when
// it cannot; a loop whose length is not known charges its work as it goes and stops when the line may
// not go on (weiterArbeiten, store/groesse.h). And the numbered names a loop hands out.
namespace zw {

// About the length of a recommended name: what the objects get whose wished name is taken, as the
// objects of a construction on a cluster after the first.
inline constexpr std::size_t empfohleneNamensLaenge = 8;

// Whether the store can take n more objects whose names have about namensLaenge characters: within the
// object bound and the byte bound. Otherwise lok false and the sentence of the bound that would be
// passed; the caller makes nothing.
bool platzFuer(double n, std::size_t namensLaenge);

// A loop of an operation whose length a user controls, and the loops inside it (a construction on a
// cluster runs once for each cell, a crossing of polygons once for each pair of sides). Each charges its
// work as it goes and stops once the line may not go on; a loop around a call that stopped stops too,
// with the same reason. The outermost loop asks the bounds beforehand where it knows its result count;
// the calls made inside a loop ask nothing more.
class Arbeitsgang {
public:
    Arbeitsgang() {
        if (tiefe_++ == 0) angehalten_ = false;
    }
    ~Arbeitsgang() { --tiefe_; }
    Arbeitsgang(const Arbeitsgang&) = delete;
    Arbeitsgang& operator=(const Arbeitsgang&) = delete;

    // Charges n units of work (weiterArbeiten). False, with lok false and the reason in message, once
    // the line may not go on: the caller returns at once.
    bool weiter(long long n = 1);
    // Whether a loop runs now: a call made inside it asks nothing beforehand.
    static bool laeuft() { return tiefe_ > 0; }

private:
    static inline int tiefe_ = 0;
    static inline bool angehalten_ = false;
    static inline std::string grund_;
};

// A line that works step by step (a construction once for each cell of a cluster, a circle once for
// each radius) made nothing only where no step made something: a step that made nothing (leerlauf,
// model/state.h) lets the others go on, and the line stands when one of them made its object.
class Teilschritte {
public:
    // Before a step: it has made nothing yet.
    void vor() { leerlauf = false; }
    // After it.
    void nach() {
        if (!leerlauf) etwasGemacht_ = true;
    }
    // After the last step: whether one of them made something; the line then made something.
    bool ende() {
        if (etwasGemacht_) leerlauf = false;
        return etwasGemacht_;
    }

private:
    bool etwasGemacht_ = false;
};

// The names of points anfang0, anfang1, ... that are not in use, in order, as nextFreeName gives them;
// where such a name would be longer than a name may be, a recommended point name. Each search
// goes on from where the last one stopped: a loop that registers the names it gets only adds names, so
// the names below stay taken, and a loop of n names costs n lookups instead of n²/2. Each name tried is
// charged to the running line as a lookup in the store.
class FreieNamen {
public:
    explicit FreieNamen(std::string anfang) : anfang_(std::move(anfang)) {}
    // The next free name; one equal to auchBelegt counts as in use as well.
    std::string naechster(const std::string& auchBelegt = "");

private:
    std::string anfang_;
    long long nummer_ = 0;
};

}  // namespace zw
