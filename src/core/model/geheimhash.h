#pragma once

// A hash that nobody outside the process can aim at. A table keyed by what a user typed (the pieces of
// a long list, the numbers a message quotes, the places of a hull) must not let the user choose keys
// that all land in one slot: with a fixed, public hash such keys can be computed beforehand, and every
// insertion then walks all the keys before it. This hash is SipHash with a key of 128 bits drawn once
// per process from the platform's random source, so the slots of a key are unknown before the process
// runs and differ from one process to the next.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zw {

// The process's secret key, drawn at its first use.
struct GeheimSchluessel {
    std::uint64_t k0 = 0, k1 = 0;
};
const GeheimSchluessel& geheimSchluessel();

// SipHash of the bytes with c rounds per block and d at the end, under the given key. The process's
// hashes are SipHash-1-3 under its secret key; other round numbers serve the comparison with the
// published values of the function.
std::uint64_t sipHash(const GeheimSchluessel& schluessel, const void* daten, std::size_t laenge, int c, int d);

// The hash of a text, and of two 64-bit words (a pair of coordinates), under the process's key.
std::uint64_t geheimerHash(std::string_view text);
std::uint64_t geheimerHash(std::uint64_t a, std::uint64_t b);

// For the unordered containers: texts and views of texts hash alike, so a set of views can be asked
// with either.
struct GeheimerTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return static_cast<std::size_t>(geheimerHash(t)); }
};

// A set of texts (or of views into texts that outlive it) keyed by the secret hash.
template <class Text>
using GeheimeTextMenge = std::unordered_set<Text, GeheimerTextHash, std::equal_to<>>;

}  // namespace zw
