#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"

namespace zw {

// A named finite number sequence; the user counts its members from 1.
struct Zahlfolge {
    std::string name;
    std::vector<double> glieder;
    grafikArt idx = grafikArt::folge;

    Zahlfolge() = default;
    Zahlfolge(std::string name_, std::vector<double> glieder_)
        : name(std::move(name_)), glieder(std::move(glieder_)) {}

    int anzahl() const;
    // Member nr counted from 1; 0.0 past the end (and below 1).
    double glied(int nr) const;
    // Largest and smallest member; 0.0 for an empty sequence.
    double maxim() const;
    double mminim() const;
    // "f = [1.0, 2.5]"
    std::string alsString() const;
};

// The members as "[1.0, 2.5]", each in the shortest exact number text; "[]" when empty.
std::string gliederText(const std::vector<double>& glieder);

// Stores f under its name (replacing a sequence of that name), marks the name as a sequence in index,
// reserves it and confirms in message. Checks no name and leaves lok alone.
void einfolgen(Zahlfolge f);
// Removes the sequence fn from zahlfolgenListe, from index and from the names in use.
void ausfolgen(const std::string& fn);
// "\n<n> Zahlenfolgen:\n" and one line per sequence, sorted by name.
std::string alleFolgenBeschreiben();
// 1 when fn evaluates as a number, else the member count of the sequence fn, else 0.
int anzahl(const std::string& fn);
// An unregistered sequence with the empty name and anzahl copies of wert (none for anzahl <= 0).
Zahlfolge konstanteFolge(double wert, int anzahl);

// The largest member count any operation builds; a longer wish is refused with a German message.
inline constexpr long long maxFolgenLaenge = 1000000;

}  // namespace zw
