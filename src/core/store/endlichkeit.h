#pragma once

#include <string>

#include "model/records.h"
#include "store/state.h"

// Points may lie anywhere within the finite numbers, and a construction on far points can run beyond
// them. No stored object carries a number beyond them: every registrar of a record with numbers asks
// here first, so that no caller can forget it.
namespace zw {

// Whether every number of the record is finite. Otherwise lok becomes false, message says which object
// was not registered and why, and the sentence is kept as the store's refusal of the current line.
bool endlichEintragbar(const Punkt& p);
bool endlichEintragbar(const Gerade& g);
bool endlichEintragbar(const Kreis& k);
bool endlichEintragbar(const Abbildung& a);
bool endlichEintragbar(const Formel& f);
bool endlichEintragbar(const Zahlfolge& f);
// The fixed parameters of the similarity mapping of the given name.
bool endlichEintragbar(const std::string& name, const KombiAbbEintrag& e);

}  // namespace zw
