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
// A position worked out from the figures it lies on stays within this many units of the last place of
// the largest coordinate involved from them: a few steps of arithmetic, each rounding once, on
// coordinates that carry their own rounding. Every test of closeness allows at least this much, so that
// what was constructed on a figure is found on it at every size and every distance from the origin.
inline constexpr double rundungen = 64;
// Two points are one position when their distance is below a share of the size of the figure they were
// worked out from (Figur): abstandNull for a distance, verschieden for two named points and their
// comparison, aufGerade for a point on a line. Below the drawing's unit the share is of the figure's size,
// so that a tiny figure keeps its answers; from the unit on it is the number as written, so that a large
// figure is never judged more coarsely than the drawing's numbers judge.
inline constexpr double abstandNull = 1e-9;
// ... or when their double-double values (genau.h) lie within this many units of the last place of such
// a value at the figure's magnitude: the error the constructions really leave in a position. A long
// chain of steps, a loop that rebuilds a point a million times or a sum of a million typed numbers,
// leaves some thousands of units at most (measured in the differential tests of the constructions); 2^20
// units are 2^-84 of the magnitude, 2^32 times below the last place of a double, so no two positions
// that a double can tell apart are ever one by it.
inline constexpr double schattenEinheiten = 1048576;
// A vector is a null vector when its squared length is below this (its length below 1e-4). Only where
// a vector stands alone, without the figure it comes from; a figure judges its own vectors by einOrt.
inline constexpr double nullvektorQuadrat = 1e-8;
// Two vectors are parallel when their cross product is below this share of the product of their
// lengths (the sine of their angle below it): the cross product is then exactly 0.
inline constexpr double kreuz = 1e-5;
// Two lines a·x + b·y = c are parallel when the sine of their angle, |a·b' − b·a'| over the lengths of
// both normals (a, b), is below this: their crossing would lie further away than any drawing reaches. For
// lines through two points drawn near the horizontal (b = 1) it is the old |a·b' − b·a'|, and neither an
// equation's factor nor the figure's size changes it.
inline constexpr double parallel = 1e-6;
// Two named points closer than this share of their figure's size are not different (verschieden(), the
// comparison of 243); the hull takes it as a share of its own figure (huellenGleichOrt).
inline constexpr double verschieden = 1e-5;
// A point lies on a line when its distance from it is below this share of the size of the figure the
// two were worked out from, or within the error the values of its residual carry.
inline constexpr double aufGerade = 1e-7;
// Three positions lie on one line when one lies off the line through the others by less than this share
// of the figure's size: at size 1 the zero of istNull, and at every size far above the rounding of the
// cross product (a few units of the last place of the size squared).
inline constexpr double dreiPunkteKollinear = 1e-7;
// A line through two points is vertical when their x coordinates differ by less than this share of
// their distance: its slope would exceed ten million.
inline constexpr double senkrecht = 1e-7;
// A point lies on a segment when the way from one end over it to the other is longer than the segment
// by less than this share of the segment's length (at the middle some 2e-4 of the length off it).
inline constexpr double aufStrecke = 1e-7;
// A point lies on a ray when its distance from the carrier line is below this share of the distance
// from the start to the through-point, and it is not behind the start.
inline constexpr double aufStrahl = 1e-5;
// A point lies on a circle when its distance from the centre differs from the radius by less than this
// share of the radius.
inline constexpr double aufKreis = 1e-7;
// Two concentric circles are one circle when their radii differ by less than this share of the larger
// radius: at the drawing's size the distance below which two points are one position, so that each point
// of the one lies where the other's point in its direction lies.
inline constexpr double gleicherRadius = 1e-9;
// A polygon is convex when its perimeter exceeds that of the hull of its corners by less than this share
// of the hull's perimeter.
inline constexpr double konvex = 1e-4;

// Lengths and angles of single constructions.

// Below this length the sum of the two unit leg vectors of an angle counts as cancelled: the legs
// point in opposite directions, the angle is a straight one. As fine as null: the sum of unit vectors
// carries only their rounding.
inline constexpr double gestreckt = 1e-7;
// An angle in degrees within this of an odd multiple of 90 has no usable tangent: the arc's centre
// would lie some 10^10 chord lengths away.
inline constexpr double rechterWinkelGrad = 1e-9;
// A point whose squared distance from a circle's centre is below this share of the squared radius (its
// distance below a tenth of the radius) gives no direction to drop its foot on the circle along; the
// foot is then the circle's top point.
inline constexpr double lotKreisQuadrat = 0.01;
// The two points a touching circle passes through must lie further apart than this share of their larger
// distance from the line it touches.
inline constexpr double beruehrVerschieden = 1e-6;
// A point through which a circle touching a line passes lies on that line when its distance from it is
// below this share of the distance of the two points; the two points lie on one side of the line when
// the product of their distances from it exceeds this share of their distance squared.
inline constexpr double beruehrAufGerade = 1e-7;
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
// A length shorter than this share of the figure's size gives no direction beside it: a leg of an
// angle beside the other leg, the centroid's distance from the circumcentre beside a triangle's longest
// side, the distance of two points a touching circle passes through beside their distance from the line
// (at the drawing's size the null vector's 1e-4).
inline constexpr double kuerzesteStrecke = 0.0001;

// Mirroring at a circle.

// A point closer to the mirror centre than this share of the mirror's radius has no image, and a circle
// passing this close to the centre becomes a line: the image would lie some 2,500 radii away, beyond
// every drawing.
inline constexpr double spiegelZentrum = 0.0004;
// A line passing closer to the mirror centre than this share of the mirror's radius is its own image;
// otherwise its image is a circle through the centre of diameter r² / distance, at most 25,000 radii.
inline constexpr double spiegelGerade = 4e-5;

// The point algorithms (hull, enclosing circle, orthocentre of generated triangles).

// Positions closer than this share of the figure's size (the larger side of the box round them) are one
// point for the hull: at size 1 two named points that are not verschieden.
inline constexpr double huellenGleichOrt = verschieden;
// Three corners are on one line when twice their triangle's area is below this share of the figure's
// size squared: well above the rounding of the products, well below the bend between neighbouring
// points of 100,000 on a circle.
inline constexpr double relativeKollinearitaet = 1e-14;
// Two directions are parallel when the sine of their angle is below this.
inline constexpr double parallelSinus = 1e-9;
// Three corners have no orthocentre when twice their triangle's area is below this share of the
// product of two sides: the sine of their angle is then below it.
inline constexpr double hoehenschnittKollinear = 1e-12;

// The program and the canvas.

// A repeat counter still counts while above this. Counters are whole numbers; the margin keeps a
// counter read back from a rounded text from running once more or once less.
inline constexpr double zaehlerRest = 0.1;
// The nearest point to a position is sought only within this distance: a position further from every
// point has none.
inline constexpr double fangAbstand = 1.0;

}  // namespace zw::toleranz
