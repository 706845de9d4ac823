#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/bloecke.h"
#include "model/state.h"

// What a line changes in the store, kept while it runs so that a refused line can be taken back whole,
// and the bytes of the store, kept as it changes.
//
// Every dictionary and name set of the store (store/verzeichnis.h, store/namensmenge.h) records, while a
// line runs, each element it adds, erases or replaces (a replaced or changed value once per line, when
// the line first touches it) and the whole of itself when it is emptied. A line that ends refused,
// stopped by a bound or by an exception takes all of it back (zeileZuruecknehmen()); a line that
// succeeds drops the records (zeileFestschreiben()). The records name elements by address: a node of a
// tree keeps its address while the line lasts, an erased one in the journal.
//
// A line can run inside another (a platform callback inside a line executes one at once): the inner line
// records behind the outer's records and takes back or keeps only its own, so the outer line's journal
// stays whole, and taking the outer line back takes back what the inner one kept.
namespace zw {

// ---- bytes

// A node of a tree (a map or a set): its colour and three links ahead of the element.
constexpr std::size_t knotenKopf = 32;

// The bytes of the store's dictionaries and name sets, and of the journal of the running line, kept as
// they change.
struct Speicherstand {
    std::size_t store = 0;
    std::size_t journal = 0;
};
inline Speicherstand speicherstand;

// ---- the journal

// A part of the store that can take back what the running line changed in it, or keep it.
class Rueckbuchbar {
public:
    virtual void zuruecknehmen() = 0;
    virtual void festschreiben() = 0;
    // A line begins inside the running one: its records begin behind those there are. Returns where the
    // records of the line around it began, for the end of the inner line.
    virtual std::size_t abschnittBeginnen() = 0;
    // The inner line ends: refused, its records taken back (zurueck), or kept for the line around it;
    // the records of the line around it begin at vorher again.
    virtual void abschnittBeenden(std::size_t vorher, bool zurueck) = 0;

protected:
    ~Rueckbuchbar() = default;
};

struct Zeilenjournal {
    // True while a line runs that is taken back when it is refused.
    bool aktiv = false;
    // The parts that the line has changed so far, each once.
    std::vector<Rueckbuchbar*> geaendert;
    // What the line finds of the state beside the dictionaries.
    int ersatznummer = 0;
    std::size_t protokollLaenge = 0;
    // Why the line was refused, in the words of the step that refused: kept as soon as a later step of
    // the refused line changes the store, whose confirmation would take the place of the reason.
    std::string grund;
    // The last confirmation that registering, deleting or renaming wrote into message in this line: a
    // reason appended to it by a later step does not keep it.
    std::string bestaetigung;
    // For each line around the running one, what it had when the inner line began.
    struct Aeussere {
        std::size_t geaendert = 0;                                // parts it had changed
        std::vector<std::pair<Rueckbuchbar*, std::size_t>> abschnitte;  // where each one's records began
        int ersatznummer = 0;
        std::size_t protokollLaenge = 0;
        std::string grund;
        std::string bestaetigung;
        std::size_t journalBytes = 0;
        long long ruecknahmeViertel = 0;
    };
    std::vector<Aeussere> aeussere;
};
inline Zeilenjournal zeilenjournal;

// The running line changes the store: once the line is refused, its reason is kept.
void grundFesthalten();
inline void aenderungVermerkt() {
    if (!lok && zeilenjournal.grund.empty()) grundFesthalten();
}
// message is a confirmation of the store (registering, deleting, renaming).
inline void bestaetigungMerken() {
    if (zeilenjournal.aktiv) zeilenjournal.bestaetigung = message;
}
// message becomes the message of a refused line: the reason kept, else message without the
// confirmation of an earlier step before it (cut in place: a long message is not copied).
void zeilenGrundEinsetzen();

// A line begins: from now on the store records what changes. Inside a running line, the inner line's
// records follow the outer's, which it neither empties nor keeps.
void zeileBeginnen();
// The line succeeded: its changes stay, the records go.
void zeileFestschreiben();
// The line was refused: the store is as it was when the line began.
void zeileZuruecknehmen();

}  // namespace zw
