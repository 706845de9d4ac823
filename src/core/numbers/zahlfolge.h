#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "model/zahltext.h"
#include "store/register.h"

namespace zw {

// 1 when fn evaluates as a number, else the member count of the sequence fn, else 0.
int anzahl(const std::string& fn);
// An unregistered sequence with the empty name and anzahl copies of wert (none for anzahl <= 0).
Zahlfolge konstanteFolge(double wert, int anzahl);

// The largest member count any operation builds; a longer wish is refused with a German message.
inline constexpr long long maxFolgenLaenge = 1000000;

}  // namespace zw
