#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

// The bounds that hold for every run, whatever its program: the work a run may do, the objects and the
// bytes the store may hold, the length of a name and of a text of a program line. Work is counted where
// it is done (objects made and deleted, members, corners and cells walked, positions processed, passes
// of a trace, a line run); a line that spends the budget or takes the store past a bound is refused and
// taken back, and the run stops there. Behind the units stands a bound in CPU time, asked where the units
// are. Tests scale the settable bounds down; resetGrenzenState() restores the defaults.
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

// What a kind of work costs in units, in proportion to its time. Each weight is the measured time of
// its piece of work over the time of a unit, the median of the per-command rows of the benchmark
// bench/arbeit_bench (BM_Gewicht measures each weight and prints what it should be; see there how to
// calibrate). A weight that no row of BM_Gewicht names says beside it from which weight or row of the
// benchmark it is set (tests/core/gewichte_test.cpp). A unit is some 20 to 30 ns on a current desktop
// machine.
//
// A line run: its texts checked and read, its operation called, its journal kept or taken back.
inline constexpr long long arbeitJeZeile = 3;
// The characters of a line's texts, read and split: one unit for this many.
inline constexpr long long zeichenJeEinheit = 16;
inline long long zeilenArbeit(std::size_t zeichen) {
    return arbeitJeZeile + static_cast<long long>(zeichen) / zeichenJeEinheit;
}
// An object made or deleted: its name goes into or out of five dictionaries and name sets, and a
// sentence is set. Its time hardly grows with the store: a new name mostly goes next to one just used.
inline constexpr long long arbeitJeObjekt = 25;
// A name tried by a search for a free numbered name: the name is written and looked up. Set from
// arbeitJeObjekt: a step of it, next to the name tried before.
inline constexpr long long arbeitJeNamensversuch = 12;
// Bytes the store grows by beyond the most it held before in the run (its objects, their names, cells,
// corners and members, the log and the journal of the line): one unit for this many. Memory taken for the
// first time is handed over by the system page by page, which costs more than most of the work done in
// it; memory given back and taken again costs nothing of the kind.
inline constexpr long long bytesJeEinheit = 4;
// An object looked at by a line that looks at every object.
inline constexpr long long arbeitJeGesehenemObjekt = 2;
// A corner of a polygon whose area or convexity is measured (the corners' names are sorted for the hull),
// and one whose length is.
inline constexpr long long arbeitJeFlaechenEcke = 8;
inline constexpr long long arbeitJeLaengenEcke = 1;
// The members of a sequence written as number texts (its confirmation, a listing), by the characters
// written: one unit for this many. A member of many digits takes longer to find its shortest text than
// a small whole number, and takes more characters.
inline constexpr long long zeichenJeGeschriebenerEinheit = 6;
// A member of a number list the user typed, its piece cut out and read as a number.
inline constexpr long long arbeitJeGelesenemGlied = 2;
// Members of a sequence walked by a loop that reads, copies or combines them: one unit for this many.
inline constexpr long long gliederJeEinheit = 4;
inline long long gliederArbeit(std::size_t glieder) {
    return static_cast<long long>(glieder) / gliederJeEinheit + 1;
}
// A cell of a cluster mapped: its image is computed, named and made.
inline constexpr long long arbeitJeBildzelle = 40;
// A side of a polygon crossed with a figure: a short-lived side is made, crossed and deleted.
inline constexpr long long arbeitJeSeitenpaar = 25;
// A pair of sides of two polygons whose boxes meet, crossed on their coordinates. Set from the row
// "70 Polygon von 9999 Ecken mit sich selbst" of BM_Befehl, whose work they are.
inline constexpr long long arbeitJeSeitenvergleich = 1;
// A name looked up in the store's dictionaries by a loop over cells, corners or the names of a list
// (charged through speicherArbeit below).
inline constexpr long long arbeitJeNachschlagen = 2;
// A construction on every cell of a cluster looks each cell's name up this many times: the walk tests
// its kind and reads its figure, and the construction, which takes the cell as a name of its own line,
// tests whether it is a cluster and looks up its kind and its record. Each is charged as arbeitJeNachschlagen.
inline constexpr long long nachschlagenJeZellkonstruktion = 6;
// A division looks each object it divides up this many times when it checks it and again when it
// divides it, the check having walked all the others between: its kind, its record, and its two ends or
// its centre with the centre's kind. Each is charged as arbeitJeNachschlagen.
inline constexpr long long nachschlagenJeTeilung = 4;
// A cell of a cluster copied for a walk that changes the store while it goes (the cluster may change
// under it): a node taken, the name copied into it and both freed again after the walk. Set from the
// row "3 Klumpen von 10000 Punkten samt Inhalt löschen" of BM_Befehl, whose pass copies them.
inline constexpr long long arbeitJeKopierterZelle = 4;
// A side of a triangle or polygon on which a point is sought: its end corner sought from the root of the
// store's tree, as a typed name is, and the point's detour over it measured (scaled by gesuchtViertel
// below).
inline constexpr long long arbeitJeSeitentest = 5;
// A member of a cluster crossed with a figure: its kinds and figures looked up, its points named and
// registered, its sentence written (charged through speicherArbeit below).
inline constexpr long long arbeitJeGliedschnitt = 75;
// Pairs of corners whose distance is measured (a diameter), once their places are looked up: one
// unit for this many.
inline constexpr long long eckenpaareJeEinheit = 16;
inline long long eckenpaarArbeit(std::size_t paare) {
    return static_cast<long long>(paare) / eckenpaareJeEinheit + 1;
}
// A position whose convex hull is worked out, beyond gathering it: its place is compared with the one
// before it and with an outline of the extreme positions, and sorted.
inline constexpr long long arbeitJeHuellenpunkt = 4;
// The search for the smallest enclosing circle: positions tested in floating point, one unit for this
// many (a position of its shuffled order, which is fetched from anywhere in memory, counts as so many
// tests); a test the floating point does not decide, worked out in whole numbers of four words or
// decided in double words, one unit each (some 20 and 15 ns), or answered by the centre in lowest terms,
// one unit for this many (some 9 ns); and one that these do not decide either, worked out in whole
// numbers of as many words as it needs, this many units and one more for so many products of 64-bit
// words it forms (a test of positions whose coordinates span a thousand binary places forms thousands).
// The tests and the shuffle are set from the row "86 kleinster Kreis um alle Punkte" of BM_Befehl, the
// tests in double words and whole numbers from "86 kleinster Kreis um Punkte auf einer Geraden", and the
// tests by the centre in lowest terms from "86 kleinster Kreis um 99990 Punkte genau auf einem Kreis".
inline constexpr long long kreistestsJeEinheit = 16;
inline constexpr long long kreistestsJeVertauschung = 5;
inline constexpr long long kreistestsKleineTermeJeEinheit = 2;
inline constexpr long long kreistestsDoppelwortJeEinheit = 1;
inline constexpr long long arbeitJeExaktemKreistest = 12;
inline constexpr long long wortprodukteJeEinheit = 32;
// A cell of a cluster and a corner of a polygon registered: the record is taken into the store, its
// bytes are counted, and its confirmation names every cell or corner.
inline constexpr long long arbeitJeRegistrierterZelle = 7;
inline constexpr long long arbeitJeRegistrierterEcke = 1;
// A cell named by the confirmation of a cluster registered again where it stands (a swap of two
// clusters' names): the cluster is not taken in again, only its cells found and written. Set from the
// row "65 Namen zweier großer Klumpen tauschen" of BM_Befehl.
inline constexpr long long arbeitJeBestaetigtemGlied = 1;
// An entry of the dependency test (an object built on a name, as "Strecke s") written, and taken into a
// listing's set of the entries it names. Set from the row "47 Protokoll eines Punktes, auf dem 200000
// Strecken enden" of BM_Befehl.
inline constexpr long long arbeitJeVerweiseintrag = 3;
// A text of a line longer than a quote, for each piece of a list or word of a formula in it: the piece is
// looked up among the names in use and in the set of pieces, each time the message repeats it too, and
// cut to its beginning. Set from the row "140 Folge aus 2000 langen Zahlen" of BM_Befehl.
inline constexpr long long arbeitJeZitiertemStueck = 8;
// A name of a list the user typed, or a corner of a polygon, looked up in the store: unlike the cells of
// a cluster, which are looked up in name order, each one is sought from the root of the tree, and in a
// large store most levels of the tree miss the caches. Scaled by gesuchtViertel.
inline constexpr long long arbeitJeGenanntemNamen = 8;
// Comparisons of two names in a sort or a search among names per unit: a string comparison through a
// pointer costs some 50 to 140 instructions, a unit of ordinary work some 145 (measured on the smallest
// circle of a polygon of 9,999 corners, whose names are gathered into a set, searched and sorted: the
// row "86 kleinster Kreis um ein Polygon von 9999 zufälligen Ecken" of BM_Befehl).
inline constexpr long long namensvergleicheJeEinheit = 2;
// A lookup from the root of the store's trees takes longer as they grow: past some thousand objects
// their lower levels no longer fit the caches, and each level a lookup reaches there is a miss, the
// deeper ones in slower caches and memory. The work that looks names up in the store's dictionaries is
// charged this many quarters of its units in a store of 2^k objects (k the index; above the last, the
// last): the time of such a lookup at that size over its time among a thousand objects, as the rows
// "Zelle eines Klumpens nachgeschlagen" of BM_Gewicht measure it at 10^3 to 10^6 objects.
inline constexpr std::array<long long, 22> speicherViertel = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                                                5, 6, 8, 10, 14, 21, 30, 38, 48, 61, 77};
// The entry of a table by the store's size for a store of this many objects: the number of levels of a
// tree of them, ceil(log2(objekte)), and above the table's last entry the last.
inline long long nachGroesse(const std::array<long long, 22>& tabelle, std::size_t objekte) {
    const std::size_t stufe = objekte < 2 ? 0 : static_cast<std::size_t>(std::bit_width(objekte - 1));
    return tabelle[std::min(stufe, tabelle.size() - 1)];
}
inline long long speicherFaktorViertel(std::size_t objekte) { return nachGroesse(speicherViertel, objekte); }
// A name sought from the root on its own, where the names before it lie anywhere else in the store (a
// name of a typed list, a corner of a polygon): past a hundred thousand objects nearly every level of
// the tree misses the caches and the table of the memory's pages as well, which a walk whose lookups
// follow each other in name order mostly finds there. Charged this many quarters of its units in a
// store of 2^k objects instead of speicherViertel: the rows "Name einer Liste" of BM_Gewicht measure
// the names of a list scattered over 10^3 to 10^6 objects.
inline constexpr std::array<long long, 22> gesuchtViertel = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                                               5, 6, 8, 10, 15, 29, 54, 72, 94, 122, 154};
inline long long gesuchtFaktorViertel(std::size_t objekte) { return nachGroesse(gesuchtViertel, objekte); }
// Work on names next to names just used (an object made or deleted, a numbered name tried) misses the
// caches far less than a lookup from the root; still, the more objects the store's dictionaries hold,
// the less of them stays in the caches. Charged this many eighths of its units in a store of 2^k
// objects (k the index; above the last, the last): making, clustering and deleting 10,000 random points
// a pass in a store of their own takes one and a half to two times per point what 200 a pass take. At a
// million objects the weight stays a little more than twice that among a thousand, on which the
// benchmark's rows that make objects in a full store were set (the rows "Objekt angelegt und gelöscht"
// of BM_Gewicht at 10^3 to 10^6 objects).
inline constexpr std::array<long long, 22> naheAchtel = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
                                                           9, 10, 11, 12, 12, 13, 14, 15, 16, 17, 18};
inline long long naheFaktorAchtel(std::size_t objekte) { return nachGroesse(naheAchtel, objekte); }
// An object of the store emptied at once (a trace empties it before each of its passes): its nodes are
// freed, and the pass after it makes the object again in the memory the freeing left scattered, which
// past the size of the nearest caches costs half as much again as making it into a store grown a line
// at a time. Charged this many units for each object in a store of 2^k objects (k the index; above the last,
// the last): traces over 100 to 500,000 random points, made in lines of 10,000, measured as the row
// "Zufallspunkt in jedem Durchgang einer Spur" of BM_Gewicht measures them over a hundred, a thousand
// and ten thousand points (a trace over more takes a budget of some 200 million units a run to measure,
// ZW_GRENZE).
inline constexpr std::array<long long, 22> leerenJeObjekt = {12, 12, 12, 12, 12, 12, 12, 12, 12, 23, 40,
                                                              46, 52, 65, 90, 100, 100, 100, 114, 144, 183, 231};
inline long long leerenArbeit(std::size_t objekte) {
    return nachGroesse(leerenJeObjekt, objekte) * static_cast<long long>(objekte);
}
// A walk in name order that looks a name up for each of its members (the cells of a cluster) misses the
// caches on fewer levels the closer its names lie: its lookups cost what a lookup from the root costs
// among this many times as many objects as lie between two of its names (the rows "Zelle eines
// Klumpens, dicht bei ihren Nachbarn, nachgeschlagen" of BM_Gewicht beside those of scattered names).
inline constexpr std::size_t zellenAbstandsFaktor = 8192;
// A list of typed names whose names lie close together in the store's name order is charged its lookups
// within the stretch of the store's trees between its least and its greatest name (store/groesse.h,
// genannteSpanne): the stretch is counted by a walk, which stops after this many names for each name of
// the list; a list spread wider is charged lookups from the root. Set from the row "1 Liste von 10000
// Namen löschen" of BM_Befehl, whose names lie close together.
inline constexpr std::size_t spanneJeName = 4;
// A record of the running line's journal taken back when the line is refused: an element the line made
// is sought from the root of its dictionary and erased, one it erased is put back in its place, a value
// it changed is restored. While the line runs, each record reserves what taking it back costs, so that a
// line stopped by the budget pays for its taking back within the budget: this many eighths of a lookup
// from the root of a tree of its dictionary's size (speicherViertel) for an element that is sought when
// it is taken back (taking back a line that made half a million circles in a store of half a million
// points takes some 200 ns a record), and of a lookup among a thousand objects for one taken back
// through the address its record keeps (a value, a mode, the whole dictionary). A fraction of the
// lookup of speicherViertel, measured by hand as above.
inline constexpr long long ruecknahmeAchtel = 5;
// A part of a formula evaluated (a number, a name, an operator, a bracket).
inline constexpr long long arbeitJeFormelteil = 3;
inline long long formelArbeit(std::size_t teile) { return static_cast<long long>(teile) * arbeitJeFormelteil; }
// A computed formula evaluated (a measurement, a comparison, a member of a sequence): it is guarded
// against evaluating itself and its result is kept for the evaluation around it; its operand, which may
// be any object of the store, is looked up by name from the root of the store's trees (charged besides,
// as arbeitJeNachschlagen through speicherArbeit); the measurement itself is charged where it walks.
inline constexpr long long arbeitJeBerechnung = 7;

// The clock of the running budget. Reading the CPU time costs a microsecond or more here, so it is read
// only every few milliseconds; what says when is a tick counter (the processor's time stamp counter,
// which takes some nanoseconds to read, or the steady clock where there is none), read every few
// questions whether the budget is spent, or once the units have grown by uhrJeEinheiten since the last
// reading of the CPU time. How many questions lie between two ticks follows the time they took: every
// question where one took long, up to hoechsteFragenJeTakt where they come fast. Work charged far below
// its cost thus runs past the time bound by a few questions and milliseconds at most, however long
// the cheap questions before it had let the ticks grow apart. Until a budget has run for a lead of some
// milliseconds by the ticks, the CPU clock is not read again.
struct Budgetuhr {
    double beginn = -1;             // CPU seconds when the budget began, below 0 while they are not known
    bool imVorlauf = true;          // the lead before the CPU clock is read again
    std::uint64_t taktBeginn = 0;   // the tick when the budget began
    std::uint64_t letzterTakt = 0;  // the tick at the last reading of the ticks
    std::uint64_t cpuAbTakt = 0;    // from this tick on the CPU clock is read again
    bool abgelaufen = false;
    int fragenJeTakt = 1;           // questions between two readings of the ticks
    int bisZumLesen = 1;            // questions left until the next one
    long long lesenBeiArbeit = 0;   // the units at which the CPU clock is read whatever the ticks say
};
inline constexpr long long uhrJeEinheiten = 1 << 17;
inline constexpr int hoechsteFragenJeTakt = 16;

inline constexpr std::size_t keinSpeicherstand = static_cast<std::size_t>(-1);

struct GrenzenState {
    // Work units one run may spend, or one line executed outside a run. Its size follows the one rule
    // the design page states for it (the budget's size), which the test of the largest sound programs
    // holds it to; how long a spent budget takes follows from the median unit the benchmark measures.
    long long arbeitsGrenze = 330'000'000;
    long long arbeit = 0;
    // What taking back the running line would cost, in quarters of a lookup among a thousand objects
    // (see ruecknahmeAchtel): held against the budget besides the units spent, and charged when the
    // line is taken back.
    long long ruecknahmeViertel = 0;
    // The most bytes the store has held in the running budget so far, as far as they were charged (see
    // bytesJeEinheit); keinSpeicherstand until the budget's first question.
    std::size_t speicherHoch = keinSpeicherstand;
    // CPU seconds a run, a line outside a run, a listing or a description may take, for the work the
    // units do not see or undercharge: far above what the largest sound program needs on a slow, busy
    // machine (990000 points and their cluster take 7 to 14 s), so that it never decides whether a sound
    // program runs, only that no work goes on without end.
    double zeitGrenze = 30;
    Budgetuhr uhr;
    // The last reading of the CPU clock, in seconds, and the tick at that moment (cpuGelesen false before
    // the first): a budget that begins soon after it takes it as its start.
    double letzteCpuLesung = 0;
    std::uint64_t letzteCpuTakt = 0;
    bool cpuGelesen = false;
    // True once a line of the running run has run a second time (in the next pass of a loop or of a
    // trace): only then may a spent budget hint at a loop without end.
    bool schleifeGelaufen = false;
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

// How the clock of a new budget starts. A run, a line outside a run, a listing and a description read
// the CPU clock at their start (sofort): they may work for seconds between two questions (a hull, or an
// area charged in full and then worked out) and on a busy machine wait for the processor besides, and
// only a reading at the start counts their CPU time and nothing else. A formula evaluated by itself
// outside them (a label, a value shown) asks at every formula it evaluates and mostly takes less time
// than a reading of the clock: its CPU clock is first read after the lead (nachVorlauf), and the lead
// counts as at most its own length of CPU time, since its questions come within a formula's work of
// each other and any longer wait was time the process did not run.
enum class Uhrstart { sofort, nachVorlauf };

// A new budget, its units and its clock: a run starts with it, and so does a line executed outside a
// run. The budget holds while the guard lives.
void arbeitNeuBeginnen(Uhrstart start = Uhrstart::sofort);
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

// The units that taking back the running line would cost, and the units spent with them.
inline long long ruecknahmeArbeit() { return grenzenState.ruecknahmeViertel * ruecknahmeAchtel / 32; }
inline long long verbrauchteArbeit() { return grenzenState.arbeit + ruecknahmeArbeit(); }
// A record of the running line's journal in a dictionary of this many entries is written, or dropped.
inline void ruecknahmeVormerken(std::size_t eintraege) { grenzenState.ruecknahmeViertel += speicherFaktorViertel(eintraege); }
inline void ruecknahmeStreichen(std::size_t eintraege) {
    grenzenState.ruecknahmeViertel = std::max(0LL, grenzenState.ruecknahmeViertel - speicherFaktorViertel(eintraege));
}

// Reads the ticks of the running budget, and its CPU clock where they say it is time; whether its time
// is up.
bool uhrLesen();

// Whether the budget of the running line or run is spent: its units, or its CPU time.
inline bool arbeitAufgebraucht() {
    GrenzenState& g = grenzenState;
    if (!g.budgetAktiv) return false;
    if (verbrauchteArbeit() > g.arbeitsGrenze || g.uhr.abgelaufen) return true;
    if (--g.uhr.bisZumLesen > 0 && g.arbeit < g.uhr.lesenBeiArbeit) return false;
    return uhrLesen();
}

// What a sentence about a spent bound asks where the run has gone through a loop.
inline const std::string schleifenFrage = "Ist eine Schleife ohne Ende programmiert?";

// The sentence of a spent budget, units or time: it asks whether a loop runs without end only where the
// run has gone through a loop.
std::string arbeitsSatz();

// What an evaluation outside a run (a listing, a description, a label) shows in place of a value it did
// not work out because its budget was spent.
inline const std::string nichtAusgewertet = "(nicht ausgewertet: zu viel Arbeit)";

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

}  // namespace zw
