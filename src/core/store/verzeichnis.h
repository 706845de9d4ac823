#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/grenzen.h"
#include "model/records.h"
#include "store/journal.h"

// The dictionaries of the store. Each one keeps its size in bytes as it changes, so that the store's
// bound is watched without walking it, and, while a line runs, the journal of what the line changed,
// so that a refused line can be taken back whole (store/journal.h).
namespace zw {

// The bytes a record holds outside its object (its texts, corners, cells and members). Only a value
// that owns nothing (a kind, an attribute) holds none: every record type has its own overload, so a
// kind without one does not compile instead of escaping the byte bound.
template <typename R>
    requires std::is_trivially_copyable_v<R>
std::size_t aussen(const R&) {
    return 0;
}
inline std::size_t aussen(const std::string& s) { return heap(s); }
inline std::size_t aussen(const Punkt& p) { return heap(p.name) + heap(p.rem); }
inline std::size_t aussen(const Gerade& g) { return heap(g.name) + heap(g.rem); }
inline std::size_t aussen(const Strecke& s) { return heap(s.name) + heap(s.von) + heap(s.bis) + heap(s.rem); }
inline std::size_t aussen(const Strahl& s) { return heap(s.name) + heap(s.von) + heap(s.durch) + heap(s.rem); }
inline std::size_t aussen(const Kreis& k) { return heap(k.name) + heap(k.zentrum); }
inline std::size_t aussen(const Dreieck& d) { return heap(d.name) + heap(d.eck1) + heap(d.eck2) + heap(d.eck3); }
inline std::size_t aussen(const Abbildung& a) { return heap(a.name) + heap(a.s1) + heap(a.s2) + heap(a.fpn); }
inline std::size_t aussen(const Formel& f) { return heap(f.name) + heap(f.x) + heap(f.y) + heap(f.z); }
inline std::size_t aussen(const Zahlfolge& f) {
    return heap(f.name) + block(f.glieder.capacity() * sizeof(Genau));
}
inline std::size_t aussen(const Polygon& p) {
    std::size_t n = heap(p.name) + block(p.ecken.capacity() * sizeof(std::string));
    for (const std::string& e : p.ecken) n += heap(e);
    return n;
}
inline std::size_t aussen(const Klumpen& k) {
    std::size_t n = heap(k.name);
    for (const std::string& z : k.zelle) n += block(knotenKopf + sizeof(std::string)) + heap(z);
    return n;
}


// ---- a dictionary ---------------------------------------------------------------------------------------

// A dictionary from names to values of V. It reads like a std::map; every change goes through one of
// its changing members, which keep its bytes and, in a line, its journal. A record of the journal names
// its element by the element's address, which a node keeps while the line lasts: an erased node stays in
// the journal until the line ends.
template <typename V>
class Verzeichnis final : public Rueckbuchbar {
public:
    using Karte = std::map<std::string, V>;
    using key_type = std::string;
    using mapped_type = V;
    using value_type = typename Karte::value_type;
    using size_type = std::size_t;
    using const_iterator = typename Karte::const_iterator;
    using iterator = const_iterator;

    Verzeichnis() = default;
    Verzeichnis(std::initializer_list<value_type> werte) : karte_(werte), eingefuegt_(karte_.size()) { neuGezaehlt(); }
    // A copy stands beside the store: its bytes are not the store's, and it keeps no journal.
    Verzeichnis(const Verzeichnis& v) : Rueckbuchbar(), karte_(v.karte_), eingefuegt_(karte_.size()), imStore_(false) {}
    Verzeichnis& operator=(const Verzeichnis& v) {
        if (this != &v) ersetzen(Karte(v.karte_));
        return *this;
    }
    Verzeichnis& operator=(Verzeichnis&& v) {
        if (this != &v) {
            ersetzen(std::move(v.karte_));
            v.karte_.clear();
            v.neuGezaehlt();
        }
        return *this;
    }
    Verzeichnis& operator=(const Karte& k) {
        ersetzen(Karte(k));
        return *this;
    }
    ~Verzeichnis() {
        if (imStore_) speicherstand.store -= std::min(speicherstand.store, bytes_);
    }

    // ---- reading
    const_iterator begin() const { return karte_.begin(); }
    const_iterator end() const { return karte_.end(); }
    const_iterator find(const std::string& n) const { return karte_.find(n); }
    const_iterator lower_bound(const std::string& n) const { return karte_.lower_bound(n); }
    const_iterator upper_bound(const std::string& n) const { return karte_.upper_bound(n); }
    std::size_t count(const std::string& n) const { return karte_.count(n); }
    bool contains(const std::string& n) const { return karte_.count(n) != 0; }
    const V& at(const std::string& n) const { return karte_.at(n); }
    std::size_t size() const { return karte_.size(); }
    bool empty() const { return karte_.empty(); }
    operator const Karte&() const { return karte_; }
    // Templates for the same reason as setzeModus: not every kind of value can be compared.
    template <typename W = V>
    bool operator==(const Verzeichnis& v) const
        requires std::equality_comparable<W>
    {
        return karte_ == v.karte_;
    }
    template <typename W = V>
    bool operator==(const Karte& k) const
        requires std::equality_comparable<W>
    {
        return karte_ == k;
    }
    // The bytes the dictionary holds.
    std::size_t bytes() const { return bytes_; }
    // How many names it has taken in since it was made, counting those put back and those of a whole
    // dictionary put in its place: it only grows, so that a stretch of its names counted before bounds
    // the stretch now by the names taken in since.
    std::uint64_t eingefuegt() const { return eingefuegt_; }

    // ---- changing
    // Stores wert under n: a new element, or the value of the element n replaced. Every registration
    // passes here and through neuAblegen: both are flattened, so that the tree search compares names
    // in place instead of calling the string comparison once per node it passes.
    template <typename W>
    [[gnu::flatten]] const_iterator ablegen(const std::string& n, W&& wert) {
        platzImJournal();
        auto it = karte_.lower_bound(n);
        if (it != karte_.end() && it->first == n) {
            const std::size_t vorher = aussen(it->second);
            if (journal() && erstesMal(&*it)) {
                alte_.push_back(std::move(it->second));
                speicherstand.journal += sizeof(V) + vorher;
                schritt(Art::alt, &*it, alte_.size() - 1);
            }
            mehr(-static_cast<std::ptrdiff_t>(vorher));
            it->second = std::forward<W>(wert);
            mehr(static_cast<std::ptrdiff_t>(aussen(it->second)));
            return it;
        }
        return neuAblegen(it, n, std::forward<W>(wert));
    }
    // Stores wert under n, which the dictionary does not hold, at stelle, the place lower_bound(n)
    // gave: a caller that has looked the name up already does not search for it again.
    template <typename W>
    [[gnu::flatten]] const_iterator neuAblegen(const_iterator stelle, const std::string& n, W&& wert) {
        platzImJournal();
        auto it = karte_.emplace_hint(stelle, n, std::forward<W>(wert));
        ++eingefuegt_;
        mehr(static_cast<std::ptrdiff_t>(elementBytes(*it)));
        if (journal()) schritt(Art::neu, &*it, 0);
        return it;
    }
    // The names of std::map for the same changes.
    template <typename W>
    std::pair<const_iterator, bool> insert_or_assign(const std::string& n, W&& wert) {
        const bool neu = karte_.count(n) == 0;
        return {ablegen(n, std::forward<W>(wert)), neu};
    }
    template <typename W>
    std::pair<const_iterator, bool> try_emplace(const std::string& n, W&& wert) {
        auto it = karte_.find(n);
        if (it != karte_.end()) return {it, false};
        return {ablegen(n, std::forward<W>(wert)), true};
    }
    template <typename W>
    std::pair<const_iterator, bool> emplace(const std::string& n, W&& wert) {
        return try_emplace(n, std::forward<W>(wert));
    }
    std::pair<const_iterator, bool> insert(const value_type& e) { return try_emplace(e.first, e.second); }
    // Changes the value of an element in place with aendern(value), which returns the change of the
    // value's bytes outside its object. Within a line the value is copied into the journal the first
    // time the line changes it; undo, when given, takes such a change back instead, without a copy (a
    // corner appended to a polygon of ten thousand).
    template <typename F>
    void aendern(const_iterator it, F&& aenderung, std::function<void(V&)> undo = {}) {
        platzImJournal();
        V& wert = const_cast<V&>(it->second);
        if (journal()) {
            if (undo) {
                rueckgaben_.push_back(std::move(undo));
                speicherstand.journal += sizeof(std::function<void(V&)>);
                schritt(Art::rueckgabe, &*it, rueckgaben_.size() - 1);
            } else if (erstesMal(&*it)) {
                alte_.push_back(wert);
                speicherstand.journal += sizeof(V) + aussen(alte_.back());
                schritt(Art::alt, &*it, alte_.size() - 1);
            }
        }
        mehr(static_cast<std::ptrdiff_t>(aenderung(wert)));
        zellenGeaendert(wert);
    }
    // The display mode of an element, which changes none of its bytes.
    // A member template, so that an explicit instantiation for a kind without a display mode does
    // not instantiate it (older compilers ignore the constraint there).
    template <typename W = V>
    void setzeModus(const_iterator it, darstellung modus)
        requires requires(W& v) { v.vision; }
    {
        if (it->second.vision == modus) return;
        platzImJournal();
        if (journal()) schritt(Art::modus, &*it, static_cast<std::size_t>(it->second.vision));
        const_cast<V&>(it->second).vision = modus;
    }
    // Access for a change whose bytes do not matter (a test that builds a store by hand, a value of
    // fixed size); within a line the old value goes into the journal as with aendern().
    V& operator[](const std::string& n) {
        auto it = karte_.find(n);
        if (it == karte_.end()) return const_cast<V&>(ablegen(n, V{})->second);
        V* wert = nullptr;
        aendern(it, [&](V& v) {
            wert = &v;
            return 0;
        });
        return *wert;
    }
    std::size_t erase(const std::string& n) {
        auto it = karte_.find(n);
        if (it == karte_.end()) return 0;
        erase(const_iterator(it));
        return 1;
    }
    const_iterator erase(const_iterator it) {
        const std::size_t b = elementBytes(*it);
        mehr(-static_cast<std::ptrdiff_t>(b));
        if (!journal() || vergessen(&*it)) return karte_.erase(it);
        platzImJournal();
        // Room for the node before it is taken out, grown by doubling: a line that makes and deletes
        // many short-lived objects would otherwise move every kept node at each deletion.
        if (knoten_.size() == knoten_.capacity()) knoten_.reserve(std::max<std::size_t>(16, 2 * knoten_.size()));
        auto naechstes = std::next(it);
        knoten_.push_back(karte_.extract(it));
        speicherstand.journal += b;
        schritt(Art::weg, nullptr, knoten_.size() - 1);
        return naechstes;
    }
    void clear() { ersetzen(Karte{}); }
    // Gives the element at it the name neu, which the dictionary does not hold: its node is taken out,
    // renamed (its record's own name too) and put back, so that the value moves as it is, whatever it
    // holds (the cells of a cluster of a million points).
    const_iterator umbenennen(const_iterator it, const std::string& neu) {
        platzImJournal();
        // Only the names change their bytes: the value's others are not walked (a cluster's cells).
        const std::size_t vorher = namensBytes(*it);
        auto knoten = karte_.extract(it);
        std::string alt = std::move(knoten.key());
        knoten.key() = neu;
        namenSetzen(knoten.mapped(), neu);
        const auto neuesElement = karte_.insert(std::move(knoten)).position;
        ++eingefuegt_;
        mehr(static_cast<std::ptrdiff_t>(namensBytes(*neuesElement)) - static_cast<std::ptrdiff_t>(vorher));
        if (journal()) {
            speicherstand.journal += sizeof(std::string) + heap(alt);
            alteNamen_.push_back(std::move(alt));
            schritt(Art::umbenannt, &*neuesElement, alteNamen_.size() - 1);
        }
        return neuesElement;
    }
    // Exchanges the values of the elements at a and b, each keeping its name (and its record's name):
    // the values move, whatever they hold.
    void tauschen(const_iterator a, const_iterator b) {
        if (a == b) return;
        platzImJournal();
        wertTauschen(&*a, &*b);
        if (journal()) {
            // A value the line changes after this is another's: its first change is recorded anew.
            beruehrt_.erase(&*a);
            beruehrt_.erase(&*b);
            speicherstand.journal += sizeof(const value_type*);
            partner_.push_back(&*b);
            schritt(Art::getauscht, &*a, partner_.size() - 1);
        }
    }

    // ---- the journal
    void zuruecknehmen() override {
        zuruecknehmenBis(0);
        festschreiben();
    }
    std::size_t abschnittBeginnen() override {
        const std::size_t vorher = abschnitt_;
        abschnitt_ = schritte_.size();
        // The inner line records the first change of each value anew, so that it can take back its own.
        beruehrt_.clear();
        return vorher;
    }
    void abschnittBeenden(std::size_t vorher, bool zurueck) override {
        if (zurueck) {
            zuruecknehmenBis(abschnitt_);
            // A value whose record went is the outer line's to record again at its next change.
            beruehrt_.clear();
        }
        abschnitt_ = vorher;
    }
    void festschreiben() override {
        gemeldet_ = false;
        abschnitt_ = 0;
        schritte_.clear();
        alte_.clear();
        rueckgaben_.clear();
        knoten_.clear();
        alteNamen_.clear();
        partner_.clear();
        ganze_.clear();
        ganzeBytes_.clear();
        // A line that changed many elements leaves no large table behind for every later line to clear.
        if (beruehrt_.bucket_count() > 1024)
            std::unordered_set<const value_type*>().swap(beruehrt_);
        else
            beruehrt_.clear();
        if (schritte_.capacity() > 4096) std::vector<Schritt>().swap(schritte_);
    }

private:
    // Takes back the records from the last down to record bis, and drops them.
    void zuruecknehmenBis(std::size_t bis) {
        for (std::size_t i = schritte_.size(); i-- > bis;) {
            const Schritt* s = &schritte_[i];
            switch (s->art) {
                case Art::neu: {
                    auto it = karte_.find(s->element->first);
                    mehr(-static_cast<std::ptrdiff_t>(elementBytes(*it)));
                    karte_.erase(it);
                    break;
                }
                case Art::weg: {
                    auto ergebnis = karte_.insert(std::move(knoten_[s->nr]));
                    ++eingefuegt_;
                    mehr(static_cast<std::ptrdiff_t>(elementBytes(*ergebnis.position)));
                    break;
                }
                case Art::alt: {
                    V& wert = const_cast<V&>(s->element->second);
                    mehr(-static_cast<std::ptrdiff_t>(aussen(wert)));
                    wert = std::move(alte_[s->nr]);
                    mehr(static_cast<std::ptrdiff_t>(aussen(wert)));
                    break;
                }
                case Art::rueckgabe: {
                    V& wert = const_cast<V&>(s->element->second);
                    mehr(-static_cast<std::ptrdiff_t>(aussen(wert)));
                    rueckgaben_[s->nr](wert);
                    zellenGeaendert(wert);
                    mehr(static_cast<std::ptrdiff_t>(aussen(wert)));
                    break;
                }
                case Art::modus:
                    if constexpr (requires(V& v) { v.vision; })
                        const_cast<V&>(s->element->second).vision = static_cast<darstellung>(s->nr);
                    break;
                case Art::nichts:
                    break;
                case Art::umbenannt: {
                    auto it = karte_.find(s->element->first);
                    const std::size_t vorher = namensBytes(*it);
                    auto knoten = karte_.extract(it);
                    knoten.key() = std::move(alteNamen_[s->nr]);
                    namenSetzen(knoten.mapped(), knoten.key());
                    const auto zurueck = karte_.insert(std::move(knoten)).position;
                    ++eingefuegt_;
                    mehr(static_cast<std::ptrdiff_t>(namensBytes(*zurueck)) - static_cast<std::ptrdiff_t>(vorher));
                    break;
                }
                case Art::getauscht:
                    wertTauschen(s->element, partner_[s->nr]);
                    break;
                case Art::ganz:
                    mehr(-static_cast<std::ptrdiff_t>(bytes_));
                    karte_ = std::move(ganze_[s->nr]);
                    eingefuegt_ += karte_.size();
                    mehr(static_cast<std::ptrdiff_t>(ganzeBytes_[s->nr]));
                    break;
            }
        }
        schritte_.resize(bis);
    }

    enum class Art : std::uint8_t { neu, weg, alt, rueckgabe, modus, ganz, umbenannt, getauscht, nichts };
    // Sixteen bytes: a line that makes many objects writes one record for each. The kept values,
    // nodes and maps of one line cannot number 2^32 within the byte bound.
    struct Schritt {
        const value_type* element;     // the element changed (neu, alt, rueckgabe, modus, umbenannt, getauscht)
        std::uint32_t nr;              // the index of the value, node, map, old name or partner kept, or the old mode
        Art art;
    };
    static_assert(sizeof(Schritt) <= 16);

    static std::size_t elementBytes(const value_type& e) {
        return block(knotenKopf + sizeof(value_type)) + heap(e.first) + aussen(e.second);
    }
    bool journal() const { return imStore_ && zeilenjournal.aktiv; }
    void mehr(std::ptrdiff_t d) {
        bytes_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(bytes_) + d);
        if (imStore_)
            speicherstand.store = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(speicherstand.store) + d);
    }
    void neuGezaehlt() {
        std::size_t b = 0;
        for (const value_type& e : karte_) b += elementBytes(e);
        mehr(static_cast<std::ptrdiff_t>(b) - static_cast<std::ptrdiff_t>(bytes_));
    }
    // Room for one more record, taken before the change, so that a change is never left unrecorded for
    // want of memory.
    void platzImJournal() {
        if (!journal()) return;
        if (schritte_.size() == schritte_.capacity()) schritte_.reserve(std::max<std::size_t>(16, 2 * schritte_.size()));
    }
    void schritt(Art art, const value_type* element, std::size_t nr) {
        aenderungVermerkt();
        if (!gemeldet_) {
            zeilenjournal.geaendert.push_back(this);
            gemeldet_ = true;
        }
        schritte_.push_back({element, static_cast<std::uint32_t>(nr), art});
        speicherstand.journal += sizeof(Schritt);
        ruecknahmeVormerken(gesuchtUnter(art));
    }
    // The entries a record is sought among when it is taken back: an element made is sought and erased,
    // an erased node put back in its place; a value, an undo, a mode or the whole dictionary is taken
    // back through the address the record keeps.
    std::size_t gesuchtUnter(Art art) const {
        return art == Art::neu || art == Art::weg || art == Art::umbenannt ? karte_.size() : 0;
    }
    // A record's own name, where its value has one, follows the name it is kept under.
    static void namenSetzen(V& wert, const std::string& name) {
        if constexpr (requires(V& v, const std::string& n) { v.name = n; }) wert.name = name;
    }
    // The bytes of an element's names: its key and its record's own name.
    static std::size_t namensBytes(const value_type& e) {
        if constexpr (requires(const V& v) { heap(v.name); })
            return heap(e.first) + heap(e.second.name);
        else
            return heap(e.first);
    }
    // The values of two elements exchanged, each keeping its own name. The two hold together the bytes
    // they held before, each name staying where it was, so the dictionary's bytes stay as they are and
    // the values are not walked.
    static void wertTauschen(const value_type* a, const value_type* b) {
        V& x = const_cast<V&>(a->second);
        V& y = const_cast<V&>(b->second);
        using std::swap;
        swap(x, y);
        if constexpr (requires(V& v) { v.name; }) swap(x.name, y.name);
    }
    // An element that the line made a few records ago and now deletes needs no journal: taking the line
    // back would delete it anyway. Its records are cleared and the node is freed, so that a line that
    // makes and deletes many short-lived objects (the sides of a polygon it crosses) does not keep them
    // all. Only the last records are searched: an element made long before stays in the journal.
    bool vergessen(const value_type* e) {
        constexpr std::size_t fenster = 32;
        const std::size_t ende = schritte_.size();
        // Not into the records of a line around the running one: those are that line's to take back.
        const std::size_t anfang = std::max(abschnitt_, ende > fenster ? ende - fenster : 0);
        std::size_t neu = ende;
        for (std::size_t i = ende; i-- > anfang;)
            if (schritte_[i].art == Art::neu && schritte_[i].element == e) {
                neu = i;
                break;
            }
        if (neu == ende) return false;
        // An exchange with another element is that element's change too: it stays in the journal.
        for (std::size_t i = neu; i < ende; ++i)
            if (schritte_[i].art == Art::getauscht && (schritte_[i].element == e || partner_[schritte_[i].nr] == e))
                return false;
        for (std::size_t i = neu; i < ende; ++i)
            if (schritte_[i].element == e && schritte_[i].art != Art::nichts) {
                ruecknahmeStreichen(gesuchtUnter(schritte_[i].art));
                schritte_[i].art = Art::nichts;
            }
        while (!schritte_.empty() && schritte_.back().art == Art::nichts) {
            schritte_.pop_back();
            speicherstand.journal -= std::min(speicherstand.journal, sizeof(Schritt));
        }
        beruehrt_.erase(e);
        return true;
    }
    // Whether the line changes this element's value for the first time: later values are the line's own.
    bool erstesMal(const value_type* e) { return beruehrt_.insert(e).second; }
    void ersetzen(Karte neu) {
        if (journal()) {
            platzImJournal();
            ganzeBytes_.push_back(bytes_);
            speicherstand.journal += bytes_;
            ganze_.push_back(std::move(karte_));
            schritt(Art::ganz, nullptr, ganze_.size() - 1);
        }
        karte_ = std::move(neu);
        eingefuegt_ += karte_.size();
        neuGezaehlt();
    }
    // A cluster changed in place no longer has the cells its stretch was counted for.
    static void zellenGeaendert(V& wert) {
        if constexpr (std::is_same_v<V, Klumpen>) wert.spanne = Zellenspanne{};
    }

    Karte karte_;
    std::size_t bytes_ = 0;
    std::uint64_t eingefuegt_ = 0;
    std::vector<Schritt> schritte_;
    std::vector<V> alte_;
    std::vector<std::function<void(V&)>> rueckgaben_;
    std::vector<typename Karte::node_type> knoten_;
    std::vector<std::string> alteNamen_;
    std::vector<const value_type*> partner_;
    std::vector<Karte> ganze_;
    std::vector<std::size_t> ganzeBytes_;
    std::unordered_set<const value_type*> beruehrt_;
    bool imStore_ = true;
    // Whether the running line's journal already lists this dictionary.
    bool gemeldet_ = false;
    // Where the running line's records begin: behind those of the line around it, when it runs inside one.
    std::size_t abschnitt_ = 0;
};

}  // namespace zw
