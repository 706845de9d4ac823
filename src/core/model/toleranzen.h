#pragma once

// The tolerances of the geometry, by name. A comparison with a tolerance uses one of these, so that
// two places that mean the same closeness cannot drift apart.
namespace zw::toleranz {

// A number counts as zero below this magnitude (istNull, the evaluator's intermediate results).
inline constexpr double null = 1e-7;
// A vector is a null vector when its squared length is below this (its length below 1e-4).
inline constexpr double nullvektorQuadrat = 1e-8;
// A cross product of two vectors below this magnitude is exactly 0: the vectors are parallel.
inline constexpr double kreuz = 1e-5;
// Two lines a·x + b·y = c are parallel when |a·b' − b·a'| is below this.
inline constexpr double parallel = 1e-6;
// Two points closer than this are one position (a distance below it is exactly 0).
inline constexpr double abstandNull = 1e-9;
// Two named points further apart than this are different points.
inline constexpr double verschieden = 1e-5;
// A ray needs its through-point further than this from its start to have a direction.
inline constexpr double richtung = 1e-7;
// A polygon is convex when its perimeter exceeds that of the hull of its corners by less than this.
inline constexpr double konvex = 1e-4;

}  // namespace zw::toleranz
