#pragma once

#include <string>
#include <utility>

#include "model/records.h"

namespace zw {

// The value of a formula with its success flag, as the calculation of its kind gives them (a failing
// calculation's value included). Touches neither lok nor message, except that a formula met again
// while its own value is being worked out fails with a German message.
std::pair<bool, Genau> auswertungsErgebnisG(const Formel& formula);
std::pair<bool, double> auswertungsErgebnis(const Formel& formula);

// The stored text of a number formula read as a number (no command uses it).
std::pair<bool, double> calcZahl(const std::string& obn);

}  // namespace zw
