#pragma once

#include <string>
#include <vector>

// The German description of one named object.
namespace zw {

// The description of the object registered under name, followed by its comment. Clears message
// first; an unknown name gets its own sentence and the beep. Describing a formula computes its value
// and may leave the sentence of a measurement in message.
std::string zeige(const std::string& name);

// Appends the description of x to the record and leaves message empty.
void insProtokoll(const std::string& x);
// Every distinct text of feld in the order of its first occurrence, each followed by ", ".
std::string stringFeld2String(const std::vector<std::string>& feld);

}  // namespace zw
