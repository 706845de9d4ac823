#pragma once

#include <cstddef>
#include <string>

// The bounds that hold for every run, whatever its program: the work a run may do, the objects and the
// bytes the store may hold, the length of a name and of a text of a program line. A run counts its work
// here (objects made, deleted and walked, positions processed, passes of a trace); the interpreter
// stops it once the budget is spent. Tests scale the settable bounds down; resetGrenzenState()
// restores the defaults.
namespace zw {

// A name longer than this many characters is no name: names are keys of several dictionaries and
// parts of every sentence about their object, and no drawing shows a longer label. A line that wants
// such a name gets a recommended one, as for any other name it cannot use.
inline constexpr std::size_t maxNamensLaenge = 200;
// A text of a program line that names objects or is evaluated (a formula, a list of names) longer than
// this many characters is refused where it is loaded, typed or built. A list of ten thousand names
// fits; evaluating or splitting a text costs some tens of times its length in memory, so the bound keeps
// one line's texts far below the store's bound. A comment, which nothing reads, and a number list, read
// piece by piece up to the member cap of a sequence, are bounded by the size of a construction file.
inline constexpr std::size_t maxZeilenTextLaenge = 100000;

// The work units of an object made or deleted: it changes five dictionaries and sets a sentence, some
// four times the cost of looking at an object, which is one unit like a point walked by a point
// algorithm, a position of a trace or a line run.
inline constexpr long long arbeitJeObjekt = 4;

struct GrenzenState {
    // Work units one run may spend, or one line executed outside a run: on this machine about half a
    // microsecond each, so a spent budget stops a run after some six seconds of work, while a program
    // of a million objects (the object bound) with its clusters and hulls, or a trace of 100000
    // positions over a construction of some fifteen objects, stays within it.
    long long arbeitsGrenze = 12'000'000;
    long long arbeit = 0;
    // True while a run or a line spends its budget: outside of them (listings, drawing) nothing is
    // refused for want of work.
    bool budgetAktiv = false;
    // Registered objects at which a run is stopped, and which a line whose result size is known
    // beforehand may not pass.
    std::size_t objektGrenze = 1'000'000;
    // Estimated bytes of the store (objects, names, texts, display data) at which a run is stopped.
    std::size_t speicherGrenze = std::size_t{768} << 20;
    // Bytes registered since the store was last measured; the run measures again once they reach a
    // quarter of the last measurement, and at least messAbstand, so that measuring costs less than the
    // growth it watches and the store passes its bound by a quarter at most.
    std::size_t seitMessung = 0;
    std::size_t messAbstand = std::size_t{32} << 20;
    std::size_t letzteMessung = 0;
};

inline GrenzenState grenzenState;

void resetGrenzenState();

// A new budget: a run starts with it, and so does a line executed outside a run. The budget holds
// while the guard lives.
void arbeitNeuBeginnen();
class BudgetWache {
public:
    BudgetWache();
    ~BudgetWache();
    BudgetWache(const BudgetWache&) = delete;
    BudgetWache& operator=(const BudgetWache&) = delete;

private:
    bool vorher_;
};


// Counts n units of work.
inline void arbeite(long long n) { grenzenState.arbeit += n; }

// Counts bytes that the store has taken on, for the next measurement of its size.
inline void speicherZuwachs(std::size_t bytes) { grenzenState.seitMessung += bytes; }

// Whether the budget of the running line or run is spent.
bool arbeitAufgebraucht();

// The sentence of a spent budget.
std::string arbeitsSatz();

// Whether one line that makes n more objects keeps the store at most at the object bound; otherwise
// lok false and a sentence naming the bound, so that the caller refuses the line before it makes any.
bool objekteReichen(double bestand, double n);

// Whether a text of a line is short enough; otherwise lok false and a sentence that begins with was
// ("Der Text"), shows the text's first characters and names its length and the bound.
bool zeilenTextErlaubt(const std::string& text, const std::string& was);

// Why a name is too long, empty when it is not.
std::string namensLaengenFehler(const std::string& name);

// Whether a name is short enough; otherwise lok false and the sentence of namensLaengenFehler.
bool namensLaengeErlaubt(const std::string& name);

}  // namespace zw
