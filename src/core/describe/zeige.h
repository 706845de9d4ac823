#pragma once

#include <string>
#include <vector>

#include "model/records.h"

// The German description of one named object.
namespace zw {

// The description of the object registered under name, followed by its comment. Clears message
// first; an unknown name gets its own sentence and the beep. Describing a formula computes its value;
// a measurement (area, diameter, length, angle) leaves its result sentence in message and its success
// in lok, and the description carries that sentence after its own.
std::string zeige(const std::string& name);

// The result sentence of a measurement (area, distance, diameter, length, angle) as the formula's
// calculation gives it now, with its value or the reason there is none; the empty text for every other
// kind of formula. Leaves lok and message as they were.
std::string messSatz(const Formel& f);

// Appends the description of x to the record and leaves message empty.
void insProtokoll(const std::string& x);
// Every distinct text of feld in the order of its first occurrence, each followed by ", ".
std::string stringFeld2String(const std::vector<std::string>& feld);

}  // namespace zw
