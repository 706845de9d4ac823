#include "store/namensmenge.h"

#include "store/state.h"

#include <unordered_map>

namespace zw {

namespace {

const std::array<const std::set<std::string>*, anzahlNamenPools>& allePools() {
    static const std::array<const std::set<std::string>*, anzahlNamenPools> pools{
        &empfohlenePunktNamenMenge(),   &empfohleneGeradenNamenMenge(), &empfohleneKreisNamenMenge(),
        &empfohlenePolygonNamenMenge(), &empfohleneDreieckNamenMenge(), &empfohleneFormelNamenMenge(),
        &empfohleneAbbildungNamenMenge(),
    };
    return pools;
}

// For each pool name the pools that hold it, as bits; names of no pool are not in the table.
const std::unordered_map<std::string, unsigned>& poolsDerNamen() {
    static const std::unordered_map<std::string, unsigned> tabelle = [] {
        std::unordered_map<std::string, unsigned> t;
        const auto& pools = allePools();
        for (std::size_t i = 0; i < anzahlNamenPools; ++i)
            for (const auto& n : *pools[i]) t[n] |= 1u << i;
        return t;
    }();
    return tabelle;
}

unsigned poolsVon(const std::string& name) {
    const auto& tabelle = poolsDerNamen();
    auto it = tabelle.find(name);
    return it == tabelle.end() ? 0u : it->second;
}

}  // namespace

NamensMenge::NamensMenge() {
    const auto& pools = allePools();
    for (std::size_t i = 0; i < anzahlNamenPools; ++i) frei_[i] = *pools[i];
}

NamensMenge::NamensMenge(std::initializer_list<std::string> namen) : NamensMenge() {
    for (const auto& n : namen) insert(n);
}

std::pair<NamensMenge::const_iterator, bool> NamensMenge::insert(const std::string& name) {
    auto ergebnis = namen_.insert(name);
    if (ergebnis.second) {
        const unsigned bits = poolsVon(name);
        for (std::size_t i = 0; bits != 0 && i < anzahlNamenPools; ++i)
            if (bits & (1u << i)) frei_[i].erase(name);
    }
    return ergebnis;
}

std::size_t NamensMenge::erase(const std::string& name) {
    if (namen_.erase(name) == 0) return 0;
    const unsigned bits = poolsVon(name);
    for (std::size_t i = 0; bits != 0 && i < anzahlNamenPools; ++i)
        if (bits & (1u << i)) frei_[i].insert(name);
    return 1;
}

void NamensMenge::clear() {
    // Only the names in use go back to their pools, so emptying a short list stays cheap.
    for (const auto& name : namen_) {
        const unsigned bits = poolsVon(name);
        for (std::size_t i = 0; bits != 0 && i < anzahlNamenPools; ++i)
            if (bits & (1u << i)) frei_[i].insert(name);
    }
    namen_.clear();
}

}  // namespace zw
