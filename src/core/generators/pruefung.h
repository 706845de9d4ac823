#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/records.h"

// The checks that the figure generators share: refusals, the bound on the objects of one line, the
// reading of count texts and the points gathered from a cluster.
namespace zw::figur {

// Whether one line may create this many objects, within the bound of a line and the bounds of the store;
// otherwise lok false and a sentence naming the bound.
// Callers count in Double before any conversion, so an absurd count cannot overflow on the way.
bool objektzahlErlaubt(double anzahl);

// The value of a number or formula text by wert. Nothing, with lok false and a sentence that names
// was ("Die Anzahl der Kreise", ...), when the text does not evaluate or its value is not finite.
std::optional<double> zahlWert(const std::string& text, const std::string& was);
// The same value in double-double, for the sizes a figure is built from.
std::optional<Genau> zahlWertG(const std::string& text, const std::string& was);

// A whole number written in decimal, for names and sentences.
std::string ganz(long long n);

// The point cells of a cluster, clusters inside it searched too, each cluster visited once. The
// names that are neither points nor clusters go to fremde. A search stopped by the bounds of the run
// leaves lok false with its reason.
void punkteImKlumpen(const std::string& kn, std::set<std::string>& besucht, std::vector<std::string>& punkte,
                     std::vector<std::string>& fremde);

}  // namespace zw::figur
