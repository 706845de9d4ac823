#pragma once

// The tolerances of the geometry, by name. A comparison with a tolerance uses one of these, so that
// two places that mean the same closeness cannot drift apart. Stored constructions were drawn with
// these values: changing one moves or removes objects of files already saved, so each keeps its value
// even where a rounder one would serve as well.
namespace zw::toleranz {

// Closeness of numbers and points.

// A number counts as zero below this magnitude (istNull, the evaluator's intermediate results, a point
// on a circle's line, a vertical carrier): seven places sit well above the rounding of coordinates
// typed with a few decimals and below any difference a user draws on purpose.
inline constexpr double null = 1e-7;
// A vector is a null vector when its squared length is below this (its length below 1e-4), so that a
// direction taken from it is no noise of rounded coordinates.
inline constexpr double nullvektorQuadrat = 1e-8;
// A cross product of two vectors below this magnitude is exactly 0: the vectors are parallel. Coarser
// than null, since the product of two rounded coordinates carries twice their rounding.
inline constexpr double kreuz = 1e-5;
// Two lines a·x + b·y = c are parallel when |a·b' − b·a'| is below this: their crossing would lie
// further away than any drawing reaches.
inline constexpr double parallel = 1e-6;
// Two points closer than this are one position (a distance below it is exactly 0): a few units of the
// last place of coordinates of the drawing's size, so only rounding is swallowed.
inline constexpr double abstandNull = 1e-9;
// The square of abstandNull, for comparisons of squared lengths that spare the root. Written out, as
// 1e-9 · 1e-9 is not exactly this number.
inline constexpr double abstandNullQuadrat = 1e-18;
// Two named points further apart than this are different points; closer ones span no segment, ray or
// carrier line whose direction survives rounding of their coordinates.
inline constexpr double verschieden = 1e-5;
// A crossing of a segment's carrier line with a circle that lies no more than this many units of the last
// place of the segment's largest coordinate beyond one of its ends is that end: the ends carry the
// rounding of their coordinates, and the crossing the rounding of the few steps it is worked out in.
inline constexpr double endeRundungen = 8;
// Three positions lie on one line when one lies off the line through the others by less than this share
// of the figure's size: at size 1 the zero of istNull, and at every size far above the rounding of the
// cross product (a few units of the last place of the size squared).
inline constexpr double dreiPunkteKollinear = 1e-7;
// A ray needs its through-point further than this from its start to have a direction.
inline constexpr double richtung = 1e-7;
// A polygon is convex when its perimeter exceeds that of the hull of its corners by less than this.
inline constexpr double konvex = 1e-4;

// Lengths and angles of single constructions.

// A circle or arc whose radius is below this is only a point: no direction from the centre is left.
// As coarse as verschieden, since the radius is the distance of two named points.
inline constexpr double kleinsterRadius = 1e-5;
// A Thales circle needs its diameter's end points at least this far apart; coarser than verschieden,
// as a circle that small cannot be told from its centre on the canvas.
inline constexpr double thalesDurchmesser = 0.001;
// Below this length the sum of the two unit leg vectors of an angle counts as cancelled: the legs
// point in opposite directions, the angle is a straight one. As fine as null: the sum of unit vectors
// carries only their rounding.
inline constexpr double gestreckt = 1e-7;
// An angle in degrees within this of an odd multiple of 90 has no usable tangent: the arc's centre
// would lie some 10^10 chord lengths away.
inline constexpr double rechterWinkelGrad = 1e-9;
// A point whose squared distance from a circle's centre is below this (its distance below 0.1) gives
// no direction to drop its foot on the circle along; the foot is then the circle's top point.
inline constexpr double lotKreisQuadrat = 0.01;
// The two points a touching circle passes through must lie further apart than this.
inline constexpr double beruehrVerschieden = 1e-6;
// Where a line nearly touches a circle, its crossings carry the rounding of the coordinates (their last
// place) times the radius, taken to the square root. Two crossings of a touching-circle construction
// closer than this many times that are one, and a circle it builds may miss P or a line by as much.
inline constexpr double beruehrRauschen = 8;
// A curve point where an auxiliary line cuts an auxiliary circle carries the rounding of the circle's
// radius magnified by the radius over half the chord: the flatter the cut, the more. A parabola is not
// built with steps that cut flatter than this: at ten thousand the half chord of a parabola about the
// origin still keeps some eight digits (it loses 1e4² · 2.2e-16 of itself), far more than a drawing
// shows, while the steps of a parabola on the drawing cut at factors of a few dozen.
inline constexpr double flachsterSchnitt = 1e4;
// The regular polygon over a segment needs the segment longer than this; a little coarser than
// verschieden, as every corner is a rotation of the one before and carries its rounding on.
inline constexpr double neckSeite = 2e-5;
// A segment of a similarity map must be longer than this to give a direction (the length below which
// a vector is a null vector).
inline constexpr double kuerzesteStrecke = 0.0001;

// Mirroring at a circle.

// A point within this of the mirror centre has no image, and a circle passing this close to the centre
// becomes a line: the image would lie about r² / 0.0004 away, beyond every drawing.
inline constexpr double spiegelZentrum = 0.0004;
// A line passing within this of the mirror centre is its own image; otherwise its image is a circle
// through the centre of diameter r² / distance, which this bound keeps within the drawing's numbers.
inline constexpr double spiegelGerade = 4e-5;

// The point algorithms (hull, enclosing circle, orthocentre of generated triangles).

// Positions closer than this are one point for the hull, as two named points are one when they are
// not verschieden.
inline constexpr double huellenGleichOrt = verschieden;
// Three corners are on one line when twice their triangle's area is below this share of the figure's
// size squared: well above the rounding of the products, well below the bend between neighbouring
// points of 100,000 on a circle.
inline constexpr double relativeKollinearitaet = 1e-14;
// Two directions are parallel when the sine of their angle is below this.
inline constexpr double parallelSinus = 1e-9;
// A position counts as inside an enclosing circle when it lies at most this share of the radius outside
// it: a few thousand units of the last place, the rounding of the circle through three close points...
inline constexpr double relativeEnthaltenheit = 1e-12;
// ... and this many units of the last place of the largest coordinate besides: the rounding the positions
// carry and the differences the distances are taken of add, however far from the origin they lie.
inline constexpr double enthaltenRundungen = 8;
// Three corners have no orthocentre when twice their triangle's area is below this share of the
// product of two sides (at least 1): the sine of their angle is then below it.
inline constexpr double hoehenschnittKollinear = 1e-12;

// The program and the canvas.

// A repeat counter still counts while above this. Counters are whole numbers; the margin keeps a
// counter read back from a rounded text from running once more or once less.
inline constexpr double zaehlerRest = 0.1;
// The nearest point to a position is sought only within this distance: a position further from every
// point has none.
inline constexpr double fangAbstand = 1.0;

}  // namespace zw::toleranz
