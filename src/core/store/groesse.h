#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/records.h"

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

// Units of work that look names up in a dictionary of the given number of entries, scaled by the
// quarters of speicherViertel for its size.
long long nachschlagArbeit(long long einheiten, std::size_t eintraege);

// Units of work that look names up in the store's dictionaries, scaled for the objects the store holds
// now.
long long speicherArbeit(long long einheiten);

// Units of work that seek names from the root of a dictionary of the given number of entries, each apart
// from the name sought before it (a typed name, a corner of a polygon), scaled by gesuchtViertel.
long long gesuchtArbeit(long long einheiten, std::size_t eintraege);

// Units of work that look up the formulas a formula names. Their paths through the store's trees are as
// many as the formulas and sequences, which in a store of a million points stay in the caches where they
// are few: scaled for their number, not the store's.
long long formelNachschlagArbeit(long long einheiten);

// Units of work of a computed formula evaluated (arbeitJeBerechnung), its operand looked up from the
// root of the store's trees.
long long berechnungsArbeit();

// Units of work of a walk in name order that looks up, for each of the given number of names (the
// cells of a cluster, the objects of a kind), a name in the store's dictionaries, the names lying within
// a stretch of spanne of the store's names (zellenSpanne). A lookup of a name next to the one before
// finds the upper levels of the trees in the caches; the farther apart the names lie, the more levels
// miss. The names lie the stretch over their number apart on the average, and a lookup costs what a
// lookup from the root costs among zellenAbstandsFaktor times that many objects, and at most what it
// costs among the stretch's names, the paths above which stay in the caches.
long long zellenArbeit(long long einheiten, std::size_t namen, std::size_t spanne);
// The same for names whose stretch is the whole store (the objects of a kind).
long long zellenArbeit(long long einheiten, std::size_t namen);

// How many of the store's names lie from the least to the greatest cell of k, at most: counted as
// genannteSpanne counts a typed list's stretch, and kept with the cluster, so that a loop that walks the
// same cluster again and again counts it once. Names the store takes in later widen the stretch by at
// most their number, which is added, until they are as many as the stretch counted: then it is counted
// again. A cluster spread wider than spanneJeName names a cell is given the store's size.
std::size_t zellenSpanne(const Klumpen& k);

// zellenArbeit for a walk through all cells of k.
long long klumpenArbeit(long long einheiten, const Klumpen& k);
// zellenArbeit for a walk through namen of the cells of the cluster kn (a copy of them, or those of
// one kind); the store's size is taken for the stretch where kn names no cluster.
long long klumpenArbeit(long long einheiten, const std::string& kn, std::size_t namen);

// The work of one object made or deleted: its name goes into or out of the store's dictionaries and
// name sets (arbeitJeObjekt).
long long objektArbeit();

// How many of the store's names lie from the least to the greatest name of a list the user typed. The
// list's names are sought one after another from the root of the store's trees, but below the first their
// paths part only within that stretch of the trees, and the paths above it stay in the caches: each
// further lookup costs what one costs in a tree of that many names. Charges one lookup from the root (the
// way to the stretch) and a walk of the index in name order over the stretch, each name passed as an
// object seen; a walk that would pass more than spanneJeName names for each name of the list stops there,
// and the store's size is given.
std::size_t genannteSpanne(const std::vector<std::string>& namen);

// The work of a name of a list whose genannteSpanne is spanne, sought in nachschlagen of the store's
// dictionaries: the first lookup within the stretch (from the root where the list spreads over the
// store); the entries of the same name in the other dictionaries were made with it and lie next to the
// first in memory, so that each further lookup misses the caches as little as work next to a name just
// used.
long long genannteArbeit(long long nachschlagen, std::size_t spanne);

// The work of versuche numbered names tried (arbeitJeNamensversuch): the next number's name lies next
// to the one tried before, and the trees' paths to it are in the caches, as an object's are.
long long namensversuchArbeit(long long versuche);

// Charges the bytes the store has grown by beyond the most it held before in the running budget
// (bytesJeEinheit); the budget's first question only takes note of the bytes it finds.
void speicherWachstumAnrechnen();

// Charges a copy of the given bytes taken beside the store for the running line (the cells of a cluster
// copied for a walk that changes the store while it goes): where the store and the copy together pass the
// most the run has held, the memory is taken for the first time and charged as the store's growth is;
// a copy taken again in the memory a copy before it gave back costs nothing of the kind.
void kopieAnrechnen(double bytes);

// Charges n units of work done inside a line's own loop (one cell, corner, member or pair walked) and
// tells whether the line may go on. False once the work budget (its units or its CPU time) is spent or
// the store has passed its object or byte bound (the store's growth charged first): lok is then false with the sentence of that bound, and
// the caller stops where it is and returns; the line is refused as a whole and taken back. Outside a run
// or a line nothing is refused.
bool weiterArbeiten(long long n = 1);

// The same for one object a loop is about to make: its name is tried in the store (the registrar
// charges the record itself).
bool weiterFuerNeuesObjekt();

}  // namespace zw
