#pragma once

// The canvas's own bounds of closeness, by name. They decide only how a figure is laid into pixels
// (device pixels, or view points where said), never where an object lies: those bounds stand in
// model/toleranzen.h.
namespace zw::pixel {

// A straight piece shorter than this has no direction and draws nothing: far below what a pixel shows.
inline constexpr double kuerzestesStueck = 1e-9;
// A component of a unit direction, or a coefficient along a row, below this magnitude counts as 0, so
// no reciprocal is taken of it (its reciprocal would reach past every picture).
inline constexpr double richtungNull = 1e-12;
// An edge of a filled corner shorter than this bounds nothing; as fine as richtungNull.
inline constexpr double kanteNull = 1e-12;
// A filled corner whose doubled area is below this covers nothing.
inline constexpr double flaecheNull = 1e-9;
// Where two pieces meet with the cross product of their directions below this, the gap outside their
// corner is far below a pixel: no mitre is laid.
inline constexpr double gehrungGerade = 0.02;
// Two unit normals whose sum is shorter than this point in opposite directions: the path turns back,
// and its corner is cut to a bevel.
inline constexpr double umkehr = 1e-9;
// An arc whose sweep falls short of a whole turn by less than this (radians) is the full circle.
inline constexpr double vollerKreis = 1e-12;
// Positions are kept within this many pixels of the picture before they become whole numbers, so a
// figure running off to the far distance never overflows them.
inline constexpr double fern = 1e9;
// A cubic curve is cut into straight pieces that stay within this of it (view points): a twentieth of
// a point, below what smoothing shows.
inline constexpr double kurvenAbweichung = 0.05;
// ... and into no more pieces than this, however strongly it bends.
inline constexpr int kurvenStueckeHoechstens = 256;

}  // namespace zw::pixel
