#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"

namespace zw {

// A named set of object names of any kind, its cells.
struct Klumpen {
    std::string name;
    std::set<std::string> zelle;
    grafikArt idx = grafikArt::klumpen;

    Klumpen() = default;
    Klumpen(std::string name_, std::set<std::string> zelle_) : name(std::move(name_)), zelle(std::move(zelle_)) {}

    // Number of cells.
    double dicke() const;
    // The cells that name points.
    std::vector<std::string> punktZellen() const;
    // "K = {A, B, g}" with the cells in character order; an empty cluster reads "K = }".
    std::string alsString() const;
    // True only for an empty cluster (no command uses it).
    bool rein() const;
    // Drops every cell without an index entry.
    void bereinigt();
    bool enthaelt(const std::string& n) const;
};

// The cell count of a cluster or the member count of a sequence; (false, 0) for anything else.
std::pair<bool, double> klumpenDicke(const std::string& kn);
// A cluster of all registered objects of the kind art.
void verklumpe(const std::string& wunschName, grafikArt art);
// Adds the objects named in zln to cluster kln, melting clusters in.
void bereichereKlumpenUmZelle(const std::string& kln, const std::string& zln);
// Removes the objects named in zln (or the cells of a named cluster) from cluster kln.
void beraubeKlumpenUmZelle(const std::string& kln, const std::string& zln);
void beraubeKlumpenUmZelle0(const std::string& kln, const std::string& zln);

// Splits a list of names at ",", " " and ";": leading and repeated separators give no piece, the
// last piece is always kept, even when empty ("A," gives A and ""; "" gives one empty name).
// Sets lok true.
std::vector<std::string> gehackterString2Stringfeld(const std::string& s);

}  // namespace zw
