#pragma once

#include <cstddef>
#include <string>

// The bounds that hold for every run, whatever its program: the work a run may do, the objects and the
// bytes the store may hold, the length of a name and of a text of a program line. Work is counted where
// it is done (objects made and deleted, members, corners and cells walked, positions processed, passes
// of a trace, a line run); a line that spends the budget or takes the store past a bound is refused and
// taken back, and the run stops there. Tests scale the settable bounds down; resetGrenzenState()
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
    // microsecond each, so a spent budget stops a run after some ten seconds of work, while a program
    // of a million objects (the object bound) with its clusters and hulls, or a trace of 100000
    // positions over a construction of some fifteen objects (some 190 units a pass), stays within it.
    long long arbeitsGrenze = 20'000'000;
    long long arbeit = 0;
    // True while a run or a line spends its budget: outside of them (listings, drawing) nothing is
    // refused for want of work.
    bool budgetAktiv = false;
    // Registered objects the store may hold: a line that passes them is refused, one whose result size
    // is known beforehand before it makes any.
    std::size_t objektGrenze = 1'000'000;
    // Bytes of the store (objects, names, texts, display data, the journal of the running line and the
    // log), as the store counts them while it changes, at which a line is refused.
    std::size_t speicherGrenze = std::size_t{768} << 20;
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

// Whether the budget of the running line or run is spent.
inline bool arbeitAufgebraucht() {
    return grenzenState.budgetAktiv && grenzenState.arbeit > grenzenState.arbeitsGrenze;
}

// The sentence of a spent budget.
std::string arbeitsSatz();

// Whether one line that makes n more objects keeps the store at most at the object bound; otherwise
// lok false and a sentence naming the bound, so that the caller refuses the line before it makes any.
bool objekteReichen(double bestand, double n);

// Whether a text of a line is short enough; otherwise lok false and a sentence that begins with was
// ("Der Text"), shows the text's first characters and names its length and the bound.
bool zeilenTextErlaubt(const std::string& text, const std::string& was);

// Whether a text has more characters than a name may have.
bool namensLaengeUeberschritten(const std::string& name);

// Why a name is too long, empty when it is not.
std::string namensLaengenFehler(const std::string& name);

// Whether a name is short enough; otherwise lok false and the sentence of namensLaengenFehler.
bool namensLaengeErlaubt(const std::string& name);

}  // namespace zw
