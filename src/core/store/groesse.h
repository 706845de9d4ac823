#pragma once

#include <cstddef>

// The size of the store in bytes, estimated from what it holds, and the bound on it.
namespace zw {

// The bytes a cluster takes for each of its cells: a node of its set around the name.
inline constexpr std::size_t bytesJeZelle = 112;
inline double klumpenBytes(std::size_t zellen) { return static_cast<double>(zellen * bytesJeZelle); }

// The estimated bytes of every object, name, text and display entry of the store, and of the log. It
// walks the whole store: callers measure seldom (speicherReicht).
std::size_t speicherSchaetzung();

// Whether the store stays within its bound: measured again once enough has been registered since the
// last measurement. Otherwise lok false and a sentence naming the bound.
bool speicherReicht();

// Whether the store can take on the given bytes beforehand (a line whose result size is known before it
// runs); otherwise lok false and a sentence naming the bound, and the caller makes nothing.
bool speicherReichtFuer(double bytes);

}  // namespace zw
