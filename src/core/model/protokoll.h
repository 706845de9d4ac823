#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// The calculation log: a text that grows entry by entry over a whole run, up to the store's byte bound.
// One string would copy itself whenever it outgrows its buffer, holding the old and the new buffer at
// once, half again as much as the log itself at the bound; the log is kept in pieces instead, each a
// buffer of a mebibyte taken whole when the piece begins (or of one entry's size, when that is larger), so
// that growing it never copies what it already holds. Its bytes are those buffers, which depend on its
// length alone: a log taken back to an earlier length holds what it held then.
class Protokolltext {
public:
    Protokolltext() = default;
    Protokolltext& operator=(std::string_view text);

    // Appends text at the end; a text larger than a piece becomes a piece of its own, of its size.
    Protokolltext& operator+=(std::string_view text);

    // The characters held.
    std::size_t size() const { return laenge_; }
    bool empty() const { return laenge_ == 0; }
    // The bytes the pieces take from the allocator: what the log really holds (the list of the pieces,
    // some ten bytes a mebibyte, aside).
    std::size_t bytes() const { return bytes_; }
    void clear();
    // Back to its first laenge characters (a taken-back line's entries go).
    void kuerzen(std::size_t laenge);

    // The whole log as one text (for showing it).
    std::string text() const;
    bool operator==(std::string_view text) const;

private:
    // The size of a piece that further entries are appended to in place.
    static constexpr std::size_t stueck = std::size_t{1} << 20;
    void neuesTeil(std::string&& teil);

    std::vector<std::string> teile_;
    std::size_t laenge_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace zw
