#pragma once

#include <string>
#include <utility>
#include <vector>

#include "numbers/zahlfolge.h"

// Services of other folders that the store calls. Their owners declare them in their own headers;
// the weak definitions in standins.cpp serve until those land.
namespace zw {

// The value of a numeric input text: (success, value).
std::pair<bool, double> wert(const std::string& x);
// True when the list is not empty and every text evaluates.
bool habenWerte(const std::vector<std::string>& z);
// The German description of a named object.
std::string zeige(const std::string& name);
// Gives a newly registered object its display attributes.
void attributZuweisen(const std::string& name);
// Splits a list of names at ",", " " and ";".
std::vector<std::string> gehackterString2Stringfeld(const std::string& s);
// Registers a number sequence.
void einfolgen(Zahlfolge f);

}  // namespace zw
