#pragma once

#include <cstddef>
#include <string>

// The size of the store in bytes and the bound on it.
namespace zw {

// The bytes a cluster of the given number of cells takes, with names of up to 15 characters.
double klumpenBytes(std::size_t zellen);

// The bytes of the store as its dictionaries and name sets keep them while they change, with the
// journal of the running line and the log: what the bound is held against.
std::size_t speicherBelegt();

// The same bytes worked out by walking every dictionary and name set of the store: what the running
// count must always equal (tests compare the two).
std::size_t speicherGezaehlt();

// Whether the store with message (and the given bytes of a text that is to become part of it) stays
// within its bound; otherwise lok false and a sentence naming the bound. A message counts against the
// bound as the log does: a line whose sentence grows with what it walks stops at the bound.
bool speicherReicht(std::size_t dazu = 0);

// Whether the store with message can take on the given bytes beforehand (a line whose result size is
// known before it runs); otherwise lok false and a sentence naming the bound, and the caller makes
// nothing.
bool speicherReichtFuer(double bytes);

// Whether the store holds more objects than its bound; then lok false and a sentence naming the bound.
bool objektGrenzeUeberschritten();

// Units of work that walk the store's dictionaries, scaled by speicherFaktor for the objects the store
// holds now.
long long speicherArbeit(long long einheiten);

// The work of one object made or deleted: its name goes into or out of the store's dictionaries and
// name sets, which take longer to change as they grow (arbeitJeObjekt through speicherArbeit).
long long objektArbeit();

// Charges n units of work done inside a line's own loop (one cell, corner, member or pair walked) and
// tells whether the line may go on. False once the work budget (its units or its CPU time) is spent or
// the store has passed its object or byte bound: lok is then false with the sentence of that bound, and
// the caller stops where it is and returns; the line is refused as a whole and taken back. Outside a run
// or a line nothing is refused.
bool weiterArbeiten(long long n = 1);

// The same for one object a loop is about to make: its name is tried in the store (the registrar
// charges the record itself).
bool weiterFuerNeuesObjekt();

}  // namespace zw
