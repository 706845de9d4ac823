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

// Charges n units of work done inside a line's own loop (one cell, corner, member or pair walked) and
// tells whether the line may go on. False once the work budget is spent or the store has passed its
// object or byte bound: lok is then false with the sentence of that bound, and the caller stops where
// it is and returns; the line is refused as a whole. Outside a run or a line nothing is refused.
bool weiterArbeiten(long long n = 1);

}  // namespace zw
