#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// What a value takes from the allocator, as the store and the log count their bytes.
namespace zw {

// The bytes the allocator takes for a request of n bytes: a header of 8 bytes, steps of 16, at least 32.
constexpr std::size_t block(std::size_t n) { return n == 0 ? 0 : std::max<std::size_t>(32, (n + 8 + 15) / 16 * 16); }
// The bytes a text holds outside its object: none while its characters fit inside.
inline std::size_t heap(const std::string& s) { return s.capacity() > 15 ? block(s.capacity() + 1) : 0; }

}  // namespace zw
