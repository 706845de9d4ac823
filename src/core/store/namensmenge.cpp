/*
 * Keeps the names in use as a set and, beside it, a bitmap and a count for each name pool, so that
 * the first free member of a pool is found without searching the set. Insertion, removal and
 * replacement change the set, its marks and its byte count together. While a journal runs they
 * also leave records, which are taken back newest first or dropped by festschreiben. Sections,
 * begun and ended in pairs, let a nested line take back its own records alone.
 */
#include "store/namensmenge.h"

#include "model/grenzen.h"
#include "store/state.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace zw {

namespace {

// The members of each pool in text order; a member's place in this list is its bit.
const std::array<std::vector<std::string>, anzahlNamenPools>& poolListen() {
    static const std::array<std::vector<std::string>, anzahlNamenPools> listen = [] {
        // The position here is the pool number that callers pass in, so it must agree with
        // namenPoolNummer; another order would give one kind the names of another.
        const std::array<const std::set<std::string>*, anzahlNamenPools> pools{
            &empfohlenePunktNamenMenge(),   &empfohleneGeradenNamenMenge(), &empfohleneKreisNamenMenge(),
            &empfohlenePolygonNamenMenge(), &empfohleneDreieckNamenMenge(), &empfohleneFormelNamenMenge(),
            &empfohleneAbbildungNamenMenge(),
        };
        std::array<std::vector<std::string>, anzahlNamenPools> l;
        for (std::size_t i = 0; i < anzahlNamenPools; ++i) l[i].assign(pools[i]->begin(), pools[i]->end());
        return l;
    }();
    return listen;
}

// The pools that hold a name, as bits, and its place in each of them.
struct PoolPlatz {
    unsigned pools = 0;
    // A place counts only where the pool's bit is set; elsewhere it stays 0, which is also the
    // place of a first member.
    std::array<std::uint32_t, anzahlNamenPools> stelle{};
};

// Names of no pool are not in the table.
const std::unordered_map<std::string, PoolPlatz>& poolsDerNamen() {
    static const std::unordered_map<std::string, PoolPlatz> tabelle = [] {
        std::unordered_map<std::string, PoolPlatz> t;
        const auto& listen = poolListen();
        for (std::size_t i = 0; i < anzahlNamenPools; ++i)
            for (std::size_t k = 0; k < listen[i].size(); ++k) {
                // A name met in an earlier pool finds its entry again: one in pools 0 and 2 ends
                // with pools = 5 and a place for each.
                PoolPlatz& p = t[listen[i][k]];
                p.pools |= 1u << i;
                p.stelle[i] = static_cast<std::uint32_t>(k);
            }
        return t;
    }();
    return tabelle;
}

}  // namespace

// One bit per member, rounded up to whole words: 70 members need (70 + 63) / 64 = 2 words, an
// empty pool none.
NamensMenge::NamensMenge() {
    const auto& listen = poolListen();
    for (std::size_t i = 0; i < anzahlNamenPools; ++i) belegt_[i].assign((listen[i].size() + 63) / 64, 0);
}

// The delegated constructor has to size the words first, since insert marks bits in them.
NamensMenge::NamensMenge(std::initializer_list<std::string> namen) : NamensMenge() {
    for (const auto& n : namen) insert(n);
}

// The copy starts without journal records, and its bytes stay out of the store's total.
NamensMenge::NamensMenge(const NamensMenge& m)
    : Rueckbuchbar(), namen_(m.namen_), belegt_(m.belegt_), belegtAnzahl_(m.belegtAnzahl_), imStore_(false) {}

NamensMenge& NamensMenge::operator=(const NamensMenge& m) {
    if (this != &m) ersetzen(m.namen_);
    return *this;
}

NamensMenge& NamensMenge::operator=(NamensMenge&& m) {
    if (this != &m) {
        ersetzen(std::move(m.namen_));
        // Moving the set out leaves the pool marks and the byte count of m behind; this resets
        // them.
        m.ersetzen({});
    }
    return *this;
}

NamensMenge::~NamensMenge() {
    if (imStore_) speicherstand.store -= std::min(speicherstand.store, bytes_);
}

void NamensMenge::mehr(std::ptrdiff_t d) {
    bytes_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(bytes_) + d);
    if (imStore_) speicherstand.store = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(speicherstand.store) + d);
}

void NamensMenge::neuGezaehlt() {
    std::size_t b = 0;
    for (const std::string& n : namen_) b += namensBytes(n);
    mehr(static_cast<std::ptrdiff_t>(b) - static_cast<std::ptrdiff_t>(bytes_));
}

// Room for one more record, taken before the change, so that no change goes unrecorded for want of
// memory.
void NamensMenge::platzImJournal() {
    if (journal() && schritte_.size() == schritte_.capacity())
        schritte_.reserve(std::max<std::size_t>(16, 2 * schritte_.size()));
}

void NamensMenge::schritt(Art art, std::size_t nr, const std::string* name) {
    aenderungVermerkt();
    // Until festschreiben resets the flag, the set is reported to the line journal once, however
    // many changes follow.
    if (!gemeldet_) {
        zeilenjournal.geaendert.push_back(this);
        gemeldet_ = true;
    }
    schritte_.push_back({name, static_cast<std::uint32_t>(nr), art});
    speicherstand.journal += sizeof(Schritt);
    // A name added or taken away is sought in the set when it is taken back; the whole set is not.
    ruecknahmeVormerken(art == Art::ganz ? 0 : namen_.size());
}

// The set becomes namen, its pool marks with it; in a line the whole old set goes into the journal.
void NamensMenge::ersetzen(Menge namen) {
    if (journal()) {
        platzImJournal();
        // bytes_ still counts the old set here; neuGezaehlt moves it to the new one at the end.
        speicherstand.journal += bytes_;
        ganze_.push_back(std::move(namen_));
        schritt(Art::ganz, ganze_.size() - 1, nullptr);
    }
    namen_ = std::move(namen);
    for (auto& woerter : belegt_) std::fill(woerter.begin(), woerter.end(), 0);
    belegtAnzahl_.fill(0);
    for (const std::string& n : namen_) markieren(n, true);
    neuGezaehlt();
}

// Callers must pass real changes only: setting a bit twice does no harm, but the count would rise
// twice and falsify freiePoolAnzahl. That is why insert and erase return early when nothing
// changes. A member at place 70 is bit 6 of word 1.
void NamensMenge::markieren(const std::string& name, bool belegt) {
    const auto& tabelle = poolsDerNamen();
    auto it = tabelle.find(name);
    if (it == tabelle.end()) return;
    const PoolPlatz& p = it->second;
    for (std::size_t i = 0; i < anzahlNamenPools; ++i) {
        if ((p.pools & (1u << i)) == 0) continue;
        const std::uint64_t bit = std::uint64_t{1} << (p.stelle[i] % 64);
        std::uint64_t& wort = belegt_[i][p.stelle[i] / 64];
        if (belegt) {
            wort |= bit;
            ++belegtAnzahl_[i];
        } else {
            wort &= ~bit;
            --belegtAnzahl_[i];
        }
    }
}

// Flattened for the same reason as Verzeichnis::ablegen: every registration passes here.
[[gnu::flatten]] std::pair<NamensMenge::const_iterator, bool> NamensMenge::insert(const std::string& name) {
    platzImJournal();
    auto ergebnis = namen_.insert(name);
    if (!ergebnis.second) return ergebnis;
    markieren(name, true);
    mehr(static_cast<std::ptrdiff_t>(namensBytes(*ergebnis.first)));
    if (journal()) schritt(Art::neu, 0, &*ergebnis.first);
    return ergebnis;
}

std::size_t NamensMenge::erase(const std::string& name) {
    auto it = namen_.find(name);
    if (it == namen_.end()) return 0;
    markieren(name, false);
    const std::size_t b = namensBytes(*it);
    mehr(-static_cast<std::ptrdiff_t>(b));
    if (!journal() || vergessen(&*it)) {
        namen_.erase(it);
        return 1;
    }
    platzImJournal();
    if (knoten_.size() == knoten_.capacity()) knoten_.reserve(std::max<std::size_t>(16, 2 * knoten_.size()));
    // The node itself is kept, not a copy, so an earlier record that points to its string stays
    // valid and the name can be put back as it was.
    knoten_.push_back(namen_.extract(it));
    speicherstand.journal += b;
    schritt(Art::weg, knoten_.size() - 1, nullptr);
    return 1;
}

// A name that the line added a few records ago and now takes away needs no journal, as in the
// dictionaries (Verzeichnis::vergessen).
bool NamensMenge::vergessen(const std::string* name) {
    // Bounds the search in a long journal: with 40 records it covers 39 down to 8. An older
    // addition is not found, and its node goes to knoten_.
    constexpr std::size_t fenster = 32;
    const std::size_t ende = schritte_.size();
    // Not into the records of a line around the running one: those are that line's to take back.
    const std::size_t anfang = std::max(abschnitt_, ende > fenster ? ende - fenster : 0);
    for (std::size_t i = ende; i-- > anfang;) {
        if (schritte_[i].art != Art::neu || schritte_[i].name != name) continue;
        // A record with others after it is only blanked, so their positions hold. Add A, add B,
        // erase A leaves a blank below B; erasing B then drops both.
        schritte_[i].art = Art::nichts;
        ruecknahmeStreichen(namen_.size());
        while (!schritte_.empty() && schritte_.back().art == Art::nichts) {
            schritte_.pop_back();
            speicherstand.journal -= std::min(speicherstand.journal, sizeof(Schritt));
        }
        return true;
    }
    return false;
}

void NamensMenge::clear() { ersetzen({}); }

void NamensMenge::zuruecknehmen() {
    zuruecknehmenBis(0);
    festschreiben();
}

// The result must be handed back to abschnittBeenden. With 5 records present the section starts at
// 5, and taking it back leaves records 0 to 4 alone.
std::size_t NamensMenge::abschnittBeginnen() {
    const std::size_t vorher = abschnitt_;
    abschnitt_ = schritte_.size();
    return vorher;
}

// Without zurueck the records stay and fall to the enclosing section, which can still take them
// back.
void NamensMenge::abschnittBeenden(std::size_t vorher, bool zurueck) {
    if (zurueck) zuruecknehmenBis(abschnitt_);
    abschnitt_ = vorher;
}

void NamensMenge::zuruecknehmenBis(std::size_t bis) {
    for (std::size_t i = schritte_.size(); i-- > bis;) {
        const Schritt* s = &schritte_[i];
        switch (s->art) {
            case Art::neu: {
                // The name is sure to be found: going newest first, any later removal or
                // replacement has already been undone.
                auto it = namen_.find(*s->name);
                mehr(-static_cast<std::ptrdiff_t>(namensBytes(*it)));
                markieren(*it, false);
                namen_.erase(it);
                break;
            }
            case Art::weg: {
                // The emptied slot stays in knoten_ until festschreiben, so the numbers in other
                // records remain right.
                auto ergebnis = namen_.insert(std::move(knoten_[s->nr]));
                markieren(*ergebnis.position, true);
                mehr(static_cast<std::ptrdiff_t>(namensBytes(*ergebnis.position)));
                break;
            }
            case Art::nichts:
                break;
            case Art::ganz: {
                // Nothing the line added after emptying the set is left in it.
                namen_ = std::move(ganze_[s->nr]);
                for (auto& woerter : belegt_) std::fill(woerter.begin(), woerter.end(), 0);
                belegtAnzahl_.fill(0);
                for (const std::string& n : namen_) markieren(n, true);
                neuGezaehlt();
                break;
            }
        }
    }
    // This never lengthens the list, because vergessen drops no record below the start of the
    // section.
    schritte_.resize(bis);
}

void NamensMenge::festschreiben() {
    gemeldet_ = false;
    abschnitt_ = 0;
    schritte_.clear();
    knoten_.clear();
    ganze_.clear();
    // Clearing keeps the capacity; the swap gives back the memory after an unusually long line.
    if (schritte_.capacity() > 4096) std::vector<Schritt>().swap(schritte_);
}

std::size_t NamensMenge::freiePoolAnzahl(std::size_t pool) const {
    return poolListen()[pool].size() - belegtAnzahl_[pool];
}

// The trailing ones of a word give its first free place. With all 70 members taken, word 0 is full
// and word 1 yields 64 + 6 = 70, an unused bit past the list, hence the test against its size.
const std::string* NamensMenge::ersterFreierPoolName(std::size_t pool) const {
    const auto& liste = poolListen()[pool];
    const auto& woerter = belegt_[pool];
    for (std::size_t w = 0; w < woerter.size(); ++w) {
        if (woerter[w] == ~std::uint64_t{0}) continue;
        const std::size_t k = w * 64 + static_cast<std::size_t>(std::countr_one(woerter[w]));
        return k < liste.size() ? &liste[k] : nullptr;
    }
    return nullptr;
}

}  // namespace zw
