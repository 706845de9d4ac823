#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/zahlform.h"
#include "model/enums.h"
#include "store/state.h"

// Colour numbers and the colours of named objects and of whole kinds. A colour travels as a number
// 0 to 6 in program lines and in the encoded attribute list; every other number means black.
namespace zw {

// The colour number of a colour.
int farbCodierung(farbe color);
// The colour of a colour number; every number other than 1 to 6 gives black.
farbe farbDecodierung(long long n);

// The colour number that a colour line carries in its first number; a number without a whole part
// (not finite, out of range) or one beyond int counts as black.
int farbNummer(double real1);

// Calls tue for each name in objekte: the cells of the cluster of that name, walked where they stand (tue
// must leave the cluster's cells alone), or else the names of the list. Each name is work of the running
// line, charged for nachschlagen lookups in the store: a cell is looked up next to the one before it
// (arbeitJeNachschlagen), a typed name from the root (arbeitJeGenanntemNamen). False, with lok false and
// the bound's sentence, once the line may not go on.
bool jedesGenannte(const std::string& objekte, long long nachschlagen, const std::function<void(const std::string&)>& tue);

// Gives the colour col to the objects named in name (a list of names, or the name of a cluster, whose
// cells are taken). (true, "") when every name is registered; otherwise false and one sentence per
// unknown name. Writes neither lok nor message.
std::pair<bool, std::string> farbwechsel(const std::string& name, farbe col);

// The colour of farbNr for every object of the kind art that has an attribute entry. Each object is
// work of the running line: lok false with the bound's sentence once the line may not go on.
void faerbeAlle(grafikArt art, int farbNr);

// One attribute entry with its colour as number: name, dx, dy, width, colour number.
using AttributTupel = std::tuple<std::string, int, int, int, int>;
// The whole attribute table as a list of tuples, one per entry.
std::vector<AttributTupel> attrListeCodieren();
// The attribute table of an encoded list; a later tuple of the same name replaces an earlier one.
std::map<std::string, Attribut> attrListeDecodieren(const std::vector<AttributTupel>& quelle);

}  // namespace zw
