#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <vector>

#include "model/records.h"
#include "model/toleranzen.h"

// The point algorithms on bare positions, without names and without the object store.
namespace zw {

// Positions closer than this share of the figure's size are one point for the hull.
using toleranz::huellenGleichOrt;

// The corners of the convex hull of the positions, as indices into orte, counterclockwise and not
// closed. Of positions within huellenGleichOrt of the figure's size (the larger side of the box round
// them, and at least the rounding of their coordinates) of each other only the first counts. Corners on a
// straight side are left out, with a tolerance relative to the size of the figure.
// The list starts at the position farthest from the centroid of the distinct positions (on a tie the
// second distinct position if it is among the farthest, otherwise the first of them), or at that
// corner's clockwise neighbour when the side leaving it counterclockwise turns inward by 45 degrees
// or more. Two distinct positions give both in input order; positions on one line give the two ends,
// the farthest first. Fewer than two distinct positions, or a position that is not finite, give an
// empty list.
std::vector<std::size_t> huellenEcken(const std::vector<Vektor>& orte);

struct Kreisdaten {
    Vektor zentrum;
    double radius = 0;
    bool gefunden = false;
    // The positions the circle is made of, by their places in the list given, in ascending order: one (a
    // circle of radius 0), two (the circle over both) or three (the circle through them). Chosen among
    // all on the circle by their values and places alone, the same whatever the order of the search.
    std::array<std::size_t, 3> stuetzen{};
    int stuetzenZahl = 0;
};

// The smallest circle that holds every position, in expected linear time whatever their order; the same
// positions give the same circle to the last bit, in any order. The positions tested are work of the
// running line: not found, with lok false and the bound's sentence, once the line may not go on. Not
// found either for an empty list or a position that is not finite.
// The positions are taken by value: the search reorders them, and a caller that needs them no longer
// hands them over without a copy.
Kreisdaten kleinsterKreis(std::vector<Vektor> orte);
// The same search in the order drawn from the given seed instead of the process's secret one.
Kreisdaten kleinsterKreis(std::vector<Vektor> orte, std::uint64_t reihenfolge);

}  // namespace zw
