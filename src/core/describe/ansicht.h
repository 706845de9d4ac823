#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"
#include "model/state.h"

// The view of the canvas without any window library: the visible world box, the square of the view
// it is drawn into, the drawing settings of the canvas and the mapping between world and view.
//
// View positions here grow to the right and UPWARDS, from (lux, luy) = (30, 30) at the box's lower-left
// corner to (rox, roy) = (770, 770) at its upper-right corner. A window library that draws y downwards
// turns them with bildPunktOben(), never by flipping its painter (text would be mirrored).
namespace zw {

struct Attribut;

// A position in the view, in view points.
struct BildPos {
    double x = 0;
    double y = 0;
    bool operator==(const BildPos&) const = default;
};

struct AnsichtState {
    // The visible world box; square, with xmax > xmin and ymax > ymin.
    double xmin = -4;
    double xmax = 4;
    double ymin = -4;
    double ymax = 4;

    // The view square the box is mapped onto; the view itself is 800 x 800.
    double lux = 30;
    double luy = 30;
    double rox = 770;
    double roy = 770;

    double spitz = 4;        // arrow heads of the axes, view points
    double linienDicke = 2;  // rays are drawn one wider
    double fontsize = 14;    // label size, 8 .. 48
    bool achsenkreuzSichtbar = true;
    bool gitterpunkteSichtbar = false;
    std::vector<std::pair<double, double>> gitternetz;  // the grid points, built while the grid is shown
};

inline AnsichtState ansichtState;

inline double& xmin = ansichtState.xmin;
inline double& xmax = ansichtState.xmax;
inline double& ymin = ansichtState.ymin;
inline double& ymax = ansichtState.ymax;
inline double& lux = ansichtState.lux;
inline double& luy = ansichtState.luy;
inline double& rox = ansichtState.rox;
inline double& roy = ansichtState.roy;
inline double& spitz = ansichtState.spitz;
inline double& linienDicke = ansichtState.linienDicke;
inline double& fontsize = ansichtState.fontsize;
inline bool& achsenkreuzSichtbar = ansichtState.achsenkreuzSichtbar;
inline bool& gitterpunkteSichtbar = ansichtState.gitterpunkteSichtbar;
inline std::vector<std::pair<double, double>>& gitternetz = ansichtState.gitternetz;

// ansichtState = AnsichtState{}: the box -4 .. 4, the default drawing settings, no grid.
void resetCanvasState();

// The height of the view; a y that grows upwards becomes hoehe - y in a y-down window.
inline constexpr double ansichtHoehe = 800;

// World to view, y upwards, for the box links .. rechts, unten .. oben. Nothing is clamped.
BildPos bildPunkt(double x, double y, double links, double rechts, double unten, double oben);
// The same with the current box.
BildPos bildPunkt(double x, double y);
// World to view for a window whose y grows downwards (the view is ansichtHoehe high).
BildPos bildPunktOben(double x, double y);
// One world unit in view points (both scales agree because the box is square).
double ansichtMassstab();

// View to world. originalX/originalY give the value rounded to `dezimalen` decimals as text,
// originalXw/originalYw the value itself. yw grows upwards.
std::string originalX(double xw);
std::string originalY(double yw);
double originalXw(double xw);
double originalYw(double yw);

// The piece of a line inside the box: the first end from the left edge (or the level of the bottom or
// top edge), the second from the right edge. None for a line without points (a = b = 0) or with
// coefficients that are not finite: drawing such a line would divide by zero.
std::optional<std::pair<Vektor, Vektor>> rahmenPunkte(const Gerade& g);

// The piece of the ray from a through d inside the box; an end of the carrier line's piece that does
// not lie on the ray becomes a. None when a and d coincide (no direction).
std::optional<std::pair<Vektor, Vektor>> rahmenPunkteStrahl(const Vektor& a, const Vektor& d);

// The same for a stored ray, its points looked up in punktListe; none also when one is missing.
std::optional<std::pair<Vektor, Vektor>> rahmenPunkteStrahl(const Strahl& s);

// Where the name of a line, segment, circle or ray is written (world position): a line at the second
// end of its piece in the box, a segment or ray at the middle of its two points, a circle at its middle
// angle. (0, 0) for any other kind, an unregistered name, or an object whose position is missing.
std::pair<double, double> bezStelle(const std::string& zelln);

// Where the name of an object stands (view, y upwards: the lower-left corner of the text): the view
// position of its anchor (x, y) plus the label offset of its display attributes, or plus (dx, dy)
// when it has none, (2, 2) for points and (2, 4) for the other kinds.
BildPos beschriftungsStelle(const std::string& name, double x, double y, int dx, int dy);
// The same with the display attributes already at hand (none: nullptr).
BildPos beschriftungsStelle(double x, double y, const Attribut* attr, int dx, int dy);

// Rebuilds `gitternetz`: every whole-number position of the box (bounds cut towards zero), column by
// column. Built only while the grid is shown and only up to gitterGrenze positions per axis; a larger
// or unbounded box leaves the grid empty.
void aktualisiereGitternetz();
inline constexpr int gitterGrenze = 201;

}  // namespace zw
