#include "store/namensmenge.h"

#include "store/state.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace zw {

namespace {

// The members of each pool in text order; a member's place in this list is its bit.
const std::array<std::vector<std::string>, anzahlNamenPools>& poolListen() {
    static const std::array<std::vector<std::string>, anzahlNamenPools> listen = [] {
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
    std::array<std::uint32_t, anzahlNamenPools> stelle{};
};

// Names of no pool are not in the table.
const std::unordered_map<std::string, PoolPlatz>& poolsDerNamen() {
    static const std::unordered_map<std::string, PoolPlatz> tabelle = [] {
        std::unordered_map<std::string, PoolPlatz> t;
        const auto& listen = poolListen();
        for (std::size_t i = 0; i < anzahlNamenPools; ++i)
            for (std::size_t k = 0; k < listen[i].size(); ++k) {
                PoolPlatz& p = t[listen[i][k]];
                p.pools |= 1u << i;
                p.stelle[i] = static_cast<std::uint32_t>(k);
            }
        return t;
    }();
    return tabelle;
}

}  // namespace

NamensMenge::NamensMenge() {
    const auto& listen = poolListen();
    for (std::size_t i = 0; i < anzahlNamenPools; ++i) belegt_[i].assign((listen[i].size() + 63) / 64, 0);
}

NamensMenge::NamensMenge(std::initializer_list<std::string> namen) : NamensMenge() {
    for (const auto& n : namen) insert(n);
}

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

std::pair<NamensMenge::const_iterator, bool> NamensMenge::insert(const std::string& name) {
    auto ergebnis = namen_.insert(name);
    if (ergebnis.second) markieren(name, true);
    return ergebnis;
}

std::size_t NamensMenge::erase(const std::string& name) {
    if (namen_.erase(name) == 0) return 0;
    markieren(name, false);
    return 1;
}

void NamensMenge::clear() {
    for (auto& woerter : belegt_) std::fill(woerter.begin(), woerter.end(), 0);
    belegtAnzahl_.fill(0);
    namen_.clear();
}

std::size_t NamensMenge::freiePoolAnzahl(std::size_t pool) const {
    return poolListen()[pool].size() - belegtAnzahl_[pool];
}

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
