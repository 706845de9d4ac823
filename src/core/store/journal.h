#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// What a line changes in the store, kept while it runs so that a refused line can be taken back whole,
// and the bytes of the store, kept as it changes.
//
// Every dictionary and name set of the store (store/verzeichnis.h, store/namensmenge.h) records, while a
// line runs, each element it adds, erases or replaces (a replaced or changed value once per line, when
// the line first touches it) and the whole of itself when it is emptied. A line that ends refused,
// stopped by a bound or by an exception takes all of it back (zeileZuruecknehmen()); a line that
// succeeds drops the records (zeileFestschreiben()). The records name elements by address: a node of a
// tree keeps its address while the line lasts, an erased one in the journal.
namespace zw {

// ---- bytes

// The bytes the allocator takes for a request of n bytes: a header of 8 bytes, steps of 16, at least 32.
constexpr std::size_t block(std::size_t n) { return n == 0 ? 0 : std::max<std::size_t>(32, (n + 8 + 15) / 16 * 16); }
// The bytes a text holds outside its object: none while its characters fit inside.
inline std::size_t heap(const std::string& s) { return s.capacity() > 15 ? block(s.capacity() + 1) : 0; }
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
};
inline Zeilenjournal zeilenjournal;

// A line begins: from now on the store records what changes.
void zeileBeginnen();
// The line succeeded: its changes stay, the records go.
void zeileFestschreiben();
// The line was refused: the store is as it was when the line began.
void zeileZuruecknehmen();

}  // namespace zw
