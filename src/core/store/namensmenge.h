#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "store/journal.h"

// The set of names in use. It behaves as a std::set of names and keeps beside it, for each pool of
// recommended names, which pool members are taken, so that choosing a recommended name does not have
// to walk the whole pool each time. Like the dictionaries of the store it keeps its bytes and, while a
// line runs, the journal of the names the line added and took away (store/journal.h).
namespace zw {

constexpr std::size_t anzahlNamenPools = 7;

class NamensMenge final : public Rueckbuchbar {
public:
    using Menge = std::set<std::string>;
    using const_iterator = Menge::const_iterator;
    using iterator = const_iterator;
    using value_type = std::string;

    NamensMenge();
    NamensMenge(std::initializer_list<std::string> namen);
    // A copy stands beside the store: its bytes are not the store's, and it keeps no journal.
    NamensMenge(const NamensMenge& m);
    NamensMenge& operator=(const NamensMenge& m);
    NamensMenge& operator=(NamensMenge&& m);
    ~NamensMenge();

    std::pair<const_iterator, bool> insert(const std::string& name);
    std::size_t erase(const std::string& name);
    void clear();

    std::size_t count(const std::string& name) const { return namen_.count(name); }
    bool contains(const std::string& name) const { return namen_.count(name) != 0; }
    const_iterator find(const std::string& name) const { return namen_.find(name); }
    const_iterator lower_bound(const std::string& name) const { return namen_.lower_bound(name); }
    const_iterator begin() const { return namen_.begin(); }
    const_iterator end() const { return namen_.end(); }
    std::size_t size() const { return namen_.size(); }
    bool empty() const { return namen_.empty(); }

    const Menge& menge() const { return namen_; }
    operator const Menge&() const { return namen_; }
    bool operator==(const NamensMenge& andere) const { return namen_ == andere.namen_; }
    bool operator==(const Menge& andere) const { return namen_ == andere; }

    std::size_t bytes() const { return bytes_; }
    void zuruecknehmen() override;
    void festschreiben() override;
    std::size_t abschnittBeginnen() override;
    void abschnittBeenden(std::size_t vorher, bool zurueck) override;

    // How many members of pool number pool (see namenPoolNummer) are not in use.
    std::size_t freiePoolAnzahl(std::size_t pool) const;
    // The first member of the pool in text order that is not in use, or nullptr when all are.
    const std::string* ersterFreierPoolName(std::size_t pool) const;

private:
    void markieren(const std::string& name, bool belegt);
    bool journal() const { return imStore_ && zeilenjournal.aktiv; }
    void mehr(std::ptrdiff_t d);
    void neuGezaehlt();
    void ersetzen(Menge namen);
    static std::size_t namensBytes(const std::string& n) { return block(knotenKopf + sizeof(std::string)) + heap(n); }

    Menge namen_;
    // One bit per pool member, in the pool's text order: set while the member is in use.
    std::array<std::vector<std::uint64_t>, anzahlNamenPools> belegt_;
    std::array<std::size_t, anzahlNamenPools> belegtAnzahl_{};
    std::size_t bytes_ = 0;
    bool imStore_ = true;
    // The journal of the running line: names added (by address), names taken away (their nodes), and
    // the whole set where the line emptied it.
    enum class Art : std::uint8_t { neu, weg, ganz, nichts };
    // Sixteen bytes, as in the dictionaries.
    struct Schritt {
        const std::string* name;   // the name added (neu)
        std::uint32_t nr;          // the node or the set kept (weg, ganz)
        Art art;
    };
    static_assert(sizeof(Schritt) <= 16);
    void schritt(Art art, std::size_t nr, const std::string* name);
    // Takes back the records from the last down to record bis, and drops them.
    void zuruecknehmenBis(std::size_t bis);
    // Where the running line's records begin: behind those of the line around it, when it runs inside one.
    std::size_t abschnitt_ = 0;
    bool vergessen(const std::string* name);
    // Whether the running line's journal already lists this set.
    bool gemeldet_ = false;
    void platzImJournal();
    std::vector<Schritt> schritte_;
    std::vector<Menge::node_type> knoten_;
    std::vector<Menge> ganze_;
};

}  // namespace zw
