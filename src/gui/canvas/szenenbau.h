#pragma once

#include <map>
#include <string>
#include <utility>

#include "model/records.h"

// The scene of a pass, built from the object store and the view.
namespace zw {

struct Szene;
class Bildvorrat;

// Works out what a pass shows: every drawn object of the store in the visible box, the axes, trace and
// grid points and the labels, as steps of a draw list in the order they cover each other. It reads the
// store, the view and the display attributes and writes none of them; the pictures of marks and names
// come from (and are added to) the canvas's picture store.
class Szenenbau {
public:
    // Fills `szene` anew. The pictures in `bilder` must be set for the device (Bildvorrat::einstellen).
    void baue(Szene& szene, Bildvorrat& bilder);

    // The two visible ends (world) of each line drawn by the last pass, by name: the rays' ends are kept
    // here while they are laid into their path, and the lines' until the next pass, for the labels of
    // the pass and for readers outside it.
    const std::map<std::string, std::pair<Vektor, Vektor>>& rahmenListe() const { return rahmenListe_; }

private:
    std::map<std::string, std::pair<Vektor, Vektor>> rahmenListe_;
};

}  // namespace zw
