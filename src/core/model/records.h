#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/genau.h"

// The value records of the figure objects, mappings, clusters, named numbers and number sequences. Records are plain values: to change a
// registered object, take its record from the kind's dictionary, change the copy and store it back.
// Figures store only the names of their points; every measurement looks the points up in punktListe
// at the moment it is asked, so a figure follows its points when they move.
namespace zw {

// ---------------------------------------------------------------------------------------------------
// Two-dimensional vectors: positions, directions, normals and differences.

struct Vektor {
    double x1 = 0;
    double x2 = 0;
    Vektor() = default;
    Vektor(double a, double b) : x1(a), x2(b) {}
    bool operator==(const Vektor&) const = default;

    double norm() const;
    // The unit vector; nothing for a length of 0 or a component that is not finite. No tolerance: any
    // positive length is divided out, also one beyond the largest number.
    std::optional<Vektor> normiert() const;
    // Null when the squared length is below 1e-8, that is the length below 1e-4.
    bool istNullvektor() const;
    // Turned by +90 degrees, counterclockwise.
    Vektor ortho() const;
    // Scalar cross product with this vector as first factor, snapped to exactly 0 below 1e-5 of the
    // product of the two lengths; one below the smallest number keeps its sign.
    double kreuz(const Vektor& v) const;
};

Vektor operator+(const Vektor& a, const Vektor& b);
Vektor operator-(const Vektor& a, const Vektor& b);
// Scaling: the number is always the left operand.
Vektor operator*(double s, const Vektor& a);
// Dot product.
double operator*(const Vektor& a, const Vektor& b);
// The sign (−1, 0 or 1) of the dot product a·b, read at a power of two of each factor: the sign the
// product has at the drawing's size, also where a·b itself would vanish below the smallest number or
// run beyond the largest (products of two differences of a figure of 1e-162 or 1e155). 0 where a factor
// is the null vector or the product is exactly 0, as a·b gives it at the drawing's size.
int skalarVorzeichen(const Vektor& a, const Vektor& b);
// The sign (−1, 0 or 1) of the product x·y, from the signs of the factors: a product of two tiny
// numbers keeps its sign where it would vanish, and one of two huge numbers where it would run to ±inf.
// 0 where a factor is 0 or not a number.
int produktVorzeichen(double x, double y);

// The unsigned angle between a and b in degrees (0 to 180); nothing when either is a null vector.
// Vectors whose cross product snaps to 0 count as parallel: 0 in the same, 180 in opposite direction.
std::optional<double> winkel(const Vektor& a, const Vektor& b);
// Whether the positions a, b and c lie on one line: the unsnapped cross product of b − a and c − a is
// below 1e-7 times the larger of their squared lengths (below 1e-7 for a figure of size 1).
bool kollinear(const Vektor& a, const Vektor& b, const Vektor& c);
// The mean of the positions, (1/n)·(sum of them); where that sum runs beyond the finite numbers, the
// sum of the positions each divided by n. The null vector for no positions.
Vektor mittelDerOrte(const std::vector<Vektor>& orte);
// The position a + t·(b − a) between a and b; where the difference b − a runs beyond the finite numbers,
// (1 − t)·a + t·b.
Vektor zwischen(const Vektor& a, const Vektor& b, double t);

// The vector with both components 0: the answer when there is no direction, and a start for sums.
inline const Vektor nullvec{0, 0};

// Points may lie anywhere within the finite numbers, so a computation on far-away points can run beyond
// them; a result that did is refused instead of being registered.
inline bool endlich(const Vektor& v) { return std::isfinite(v.x1) && std::isfinite(v.x2); }

// The doubles nearest a double-double position, and a position of doubles as double-double (exact).
inline Vektor grob(const GVektor& v) { return Vektor(grob(v.x1), grob(v.x2)); }
inline GVektor genau(const Vektor& v) { return GVektor(Genau(v.x1), Genau(v.x2)); }

// ---------------------------------------------------------------------------------------------------
// What a point, line or circle carries of the line that made it, by which its closeness to another
// position is judged: the size of the figure that line read. It is set where the record is registered
// and never saved: a file holds the lines, which make it anew.

struct Figur {
    // The larger side of the box round the places the making line read and the record's own position:
    // its operands' positions, and for an operand that has no position (a line) the size it carries. Only
    // that one step back: a point made from a point made from a large figure does not carry the large
    // figure.
    double groesse = 0;
    // Whether the record carries it. A position worked out on the way and never registered carries none
    // and is judged by the line at work.
    bool getragen = false;
};

// Gathers the figure of a line from the positions, places and figures it reads: the objects its
// operands name, each with the figure it was made from.
class Figurrahmen {
public:
    // A position.
    void nimm(double x, double y);
    // A place known only by its size: a line, which has no position.
    void nimmOrt(double groesse);
    // The figure an operand carries: the size of what it was made from.
    void nimm(const Figur& f);
    // Everything another frame gathered.
    void nimm(const Figurrahmen& r);
    // The size a judgement goes by: the box of the places and the sizes of the figures they carry.
    double groesse() const;
    // The box of the places alone: the size a record made by the line carries.
    double ort() const;
    // The middle of the box of the positions; the origin where there is none.
    Vektor mitte() const;
    bool ohnePosition() const { return leer_; }

private:
    double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    bool leer_ = true;
    double ort_ = 0, groesse_ = 0;
};

// ---------------------------------------------------------------------------------------------------

struct Punkt {
    std::string name;
    // The coordinates: the doubles nearest the position's double-double value (its high words).
    double x = 0;
    double y = 0;
    darstellung vision = darstellung::vollsichtbar;
    std::string rem;
    grafikArt idx = grafikArt::punkt;
    bool konstruiert = true;
    // The low words of the position's double-double value (genau.h). Whatever sets x or y sets these
    // with them (setzeOrt), so that the two words always belong to one value.
    double xs = 0;
    double ys = 0;
    // What the point carries of the line that made it; set where the point is registered.
    Figur figur;

    Punkt() = default;
    // A point at coordinates known as doubles: its double-double value is theirs.
    Punkt(std::string name_, double x_, double y_, darstellung vision_ = darstellung::vollsichtbar)
        : name(std::move(name_)), x(x_), y(y_), vision(vision_) {}
    // A point at a position worked out in double-double.
    Punkt(std::string name_, const GVektor& ort_, darstellung vision_ = darstellung::vollsichtbar)
        : name(std::move(name_)), vision(vision_) {
        setzeOrt(ort_);
    }

    // The position's double-double value.
    GVektor ort() const { return GVektor(ausWorten(x, xs), ausWorten(y, ys)); }
    void setzeOrt(const GVektor& v) {
        x = grob(v.x1);
        xs = fein(v.x1);
        y = grob(v.x2);
        ys = fein(v.x2);
    }

    // Euclidean distance; exactly 0 where the two are one position (einOrt): their double-double values
    // lie within the share abstandNull of the size of the figure the two were made from, or within the
    // error those values carry.
    double dist(const Punkt& p) const;
    // "A = (1.00,2.50)", with "(v)" for a point not fully visible and "(m. Text)" for one with a text.
    std::string alsString() const;
    Vektor ortsvektor() const;
    double xWert() const;
};

Vektor punkt2Vektor(const Punkt& p);
// The distance of the double-double values of p and q, in double-double; exactly 0 where Punkt::dist makes
// them one position.
Genau abstandG(const Punkt& p, const Punkt& q);
// True when either name is no registered point, otherwise when the points lie further apart than the
// share verschieden of the size of the figure they were made from, and than the error their values carry.
bool verschieden(const std::string& p1n, const std::string& p2n);
// The names without consecutive duplicates: each name is compared with its predecessor in the given
// list, and the first of a run is kept.
std::vector<std::string> ohneDoppelpunkte(const std::vector<std::string>& namen);

// ---------------------------------------------------------------------------------------------------
// A line a·x + b·y = c; a and b are never both 0. The coefficients are not normalised.

struct Gerade {
    std::string name;
    // The coefficients: the doubles nearest their double-double values.
    double a = 0;
    double b = 1;
    double c = 0;
    darstellung vision = darstellung::vollsichtbar;
    grafikArt idx = grafikArt::gerade;
    std::string rem;
    // The low words of the coefficients' double-double values, set with them (setzeGleichung).
    double as = 0;
    double bs = 0;
    double cs = 0;
    // What the line carries of the line that made it; set where the line is registered, and by
    // punkte2Gerade.
    Figur figur;

    Gerade() = default;
    // A line whose coefficients are known as doubles.
    Gerade(std::string name_, double a_, double b_, double c_)
        : name(std::move(name_)), a(a_), b(b_), c(c_) {}
    // A line whose coefficients were worked out in double-double.
    Gerade(std::string name_, const Genau& a_, const Genau& b_, const Genau& c_) : name(std::move(name_)) {
        setzeGleichung(a_, b_, c_);
    }

    Genau ga() const { return ausWorten(a, as); }
    Genau gb() const { return ausWorten(b, bs); }
    Genau gc() const { return ausWorten(c, cs); }
    void setzeGleichung(const Genau& a_, const Genau& b_, const Genau& c_) {
        a = grob(a_);
        as = fein(a_);
        b = grob(b_);
        bs = fein(b_);
        c = grob(c_);
        cs = fein(c_);
    }

    // The sine of the angle between the two lines below 1e-6: |a·g.b − b·g.a| over the lengths of both
    // normals (a, b); identical lines are parallel too.
    bool istParallelZu(const Gerade& g) const;
    std::optional<double> yWert(double x) const;
    std::optional<double> xWert(double y) const;
    Vektor rVektor() const;
    // The foot of the perpendicular from the origin, c·(a, b) / (a² + b²): the point of the line nearest
    // to the origin, and so, for a figure about the origin, where the figure is; (c / a, 0) for a
    // vertical line.
    Vektor apktVektor() const;
    // A second point of the line, weite along its unit direction from apktVektor() (along rVektor()
    // where weite is not positive): two points whose images give the image of the line.
    Vektor zweiterPunkt(double weite) const;
    bool enthaeltPunkt(const std::string& pn) const;
    std::string alsString() const;
    // The foot of the perpendicular from the origin in double-double (apktVektor).
    GVektor anker() const;
};

inline bool endlich(const Gerade& g) { return std::isfinite(g.a) && std::isfinite(g.b) && std::isfinite(g.c); }

// A line's equation in double-double, divided by the power of two that brings the larger of a and b near
// 1: the same line exactly, whose products with coordinates neither overflow nor underflow whatever factor
// the equation carries.
struct GGleichung {
    Genau a, b, c;
};
GGleichung gleichungNahEins(const Gerade& g);

// ---------------------------------------------------------------------------------------------------

struct Strecke {
    std::string name;
    std::string von;
    std::string bis;
    darstellung vision = darstellung::vollsichtbar;
    grafikArt idx = grafikArt::strecke;
    std::string rem;

    Strecke() = default;
    Strecke(std::string name_, std::string von_, std::string bis_,
            darstellung vision_ = darstellung::vollsichtbar)
        : name(std::move(name_)), von(std::move(von_)), bis(std::move(bis_)), vision(vision_) {}

    double laenge() const;
    Vektor vektor() const;
    std::pair<Punkt, Punkt> endPunkte() const;
    Vektor aPunkt() const;
    Vektor ePunkt() const;
    Vektor mittelpunkt() const;
    // Whether the detour from von over pkt to bis is longer than the segment by less than 1e-7 of its
    // length, once the rounding of the positions is taken off pkt's distance across and beyond it.
    bool enthaeltPunkt(const Punkt& pkt) const;
    std::optional<Gerade> traegerGerade() const;
    std::string alsString() const;
    // Whether the position v lies on the segment; passes through a short-lived registered point.
    bool enthaeltVektor(const GVektor& v) const;
};

// Whether pkt lies on the segment between the points a and b, as Strecke::enthaeltPunkt judges it: for
// the sides of a figure, whose corners are looked up once each.
bool liegtZwischen(const Punkt& a, const Punkt& b, const Punkt& pkt);

// The nameless line through p and q; nothing when they are less than 1e-9 apart.
std::optional<Gerade> punkte2Gerade(const Punkt& p, const Punkt& q);
// The nameless line through the position p along the direction r, written as punkte2Gerade writes the
// line through p and p + r/|r|, but with c = a·p.x + b·p.y from the direction itself, so that the
// direction stays exact however far p lies from the origin. Where that form leaves the finite numbers,
// the same line with a halved unit normal. Nothing when r has no direction. Worked out in double-double.
std::optional<Gerade> geradeLaengs(const GVektor& p, const GVektor& r);
std::optional<Gerade> geradeLaengs(const Vektor& p, const Vektor& r);

// ---------------------------------------------------------------------------------------------------

struct Strahl {
    std::string name;
    std::string von;
    std::string durch;
    darstellung vision = darstellung::vollsichtbar;
    grafikArt idx = grafikArt::strahl;
    std::string rem;

    Strahl() = default;
    Strahl(std::string name_, std::string von_, std::string durch_)
        : name(std::move(name_)), von(std::move(von_)), durch(std::move(durch_)) {}

    std::string zentrum() const;
    Vektor richtung() const;
    std::optional<Gerade> traegerGerade() const;
    bool enthaeltPunkt(const std::string& pn) const;
    std::string alsString() const;
    // Whether the position v lies on the ray; passes through a short-lived registered point.
    bool enthaeltVektor(const GVektor& v) const;
};

// ---------------------------------------------------------------------------------------------------
// A circle or, when the angles are not 0 and 360, the arc from startWinkel counterclockwise to endWinkel.

struct Kreis {
    std::string name;
    std::string zentrum;
    // The radius: the double nearest its double-double value.
    double radius = 0;
    darstellung vision = darstellung::vollsichtbar;
    int startWinkel = 0;
    int endWinkel = 360;
    grafikArt idx = grafikArt::kreis;
    // The low word of the radius's double-double value, set with it (setzeRadius).
    double rs = 0;
    // What the circle carries of the line that made it (its centre carries its own).
    Figur figur;

    Kreis() = default;
    Kreis(std::string name_, std::string zentrum_, double radius_)
        : name(std::move(name_)), zentrum(std::move(zentrum_)), radius(radius_) {}
    Kreis(std::string name_, std::string zentrum_, const Genau& radius_)
        : name(std::move(name_)), zentrum(std::move(zentrum_)) {
        setzeRadius(radius_);
    }

    Genau radiusG() const { return ausWorten(radius, rs); }
    void setzeRadius(const Genau& r) {
        radius = grob(r);
        rs = fein(r);
    }

    std::string alsString() const;
    double inhalt() const;
    double umfang() const;
    bool enthaeltPunkt(const std::string& pn) const;
    Vektor referenzPunktv() const;
};

// Whether the circle's radius is no length beside its centre m: as Punkt::dist judges the centre and a
// point of the circle, by the figure the centre was made from and the error their values carry.
bool radiusOhneLaenge(const Kreis& k, const Punkt& m);

// ---------------------------------------------------------------------------------------------------
// A closed n-gon stores n+1 names, the first repeated last; an open chain stores each point once.

struct Polygon {
    std::string name;
    std::vector<std::string> ecken;
    grafikArt idx = grafikArt::polygon;
    darstellung vision = darstellung::vollsichtbar;

    Polygon() = default;
    Polygon(std::string name_, std::vector<std::string> ecken_)
        : name(std::move(name_)), ecken(std::move(ecken_)) {}

    double laenge() const;
    // The perimeter in double-double.
    Genau laengeG() const;
    std::string alsString() const;
    Vektor schwerpunktVektor() const;
    // The mean of the corners in double-double.
    GVektor schwerpunktG() const;
    bool istNEck(int n) const;
    // Convexity by comparing the perimeter with that of the convex hull of the corners.
    bool istKonvex() const;
    // The area of a convex polygon, 0 for any other; in double-double, and the double nearest it.
    double inhalt() const;
    Genau inhaltG() const;
    // The area when the polygon is convex, none otherwise: one walk over the corners.
    std::optional<double> konvexerInhalt() const;
    std::optional<Genau> konvexerInhaltG() const;
};

bool istViereck(const std::string& name);
// Appends the point pun as a new last corner of the polygon pon; silently does nothing otherwise.
void polyPlus(const std::string& pon, const std::string& pun);

// ---------------------------------------------------------------------------------------------------

struct Dreieck {
    std::string name;
    std::string eck1;
    std::string eck2;
    std::string eck3;
    grafikArt idx = grafikArt::dreieck;
    darstellung vision = darstellung::vollsichtbar;

    Dreieck() = default;
    Dreieck(std::string name_, std::string e1, std::string e2, std::string e3)
        : name(std::move(name_)), eck1(std::move(e1)), eck2(std::move(e2)), eck3(std::move(e3)) {}

    std::tuple<std::string, std::string, std::string> eckenNamen() const;
    std::tuple<Punkt, Punkt, Punkt> eckPunkte() const;
    // (|AB|, |BC|, |CA|); each 0 where its corners are one position.
    std::tuple<double, double, double> seitenlaengen() const;
    std::tuple<Genau, Genau, Genau> seitenlaengenG() const;
    double inhalt() const;
    Genau inhaltG() const;
    double umfang() const;
    Genau umfangG() const;
    // −1 counterclockwise, +1 clockwise, 0 when the doubled area is below 1e-5.
    int orientierung() const;
    bool istEntartet() const;
    // The factor d : this when the sides correspond in corner order, otherwise 0.
    double istAehnlichZu(const Dreieck& d) const;
    Genau istAehnlichZuG(const Dreieck& d) const;
    std::string alsString() const;
    // The centres and the midpoints of the sides, worked out in double-double (G); the forms of doubles
    // give the doubles nearest them.
    Vektor schwerpunktVektor() const;
    GVektor schwerpunktG() const;
    Vektor hoehenSchnittpunktVektor() const;
    GVektor hoehenSchnittpunktG() const;
    Vektor umkreisMittelpunktVektor() const;
    GVektor umkreisMittelpunktG() const;
    std::vector<Vektor> seitenMittenVektoren() const;
    std::vector<GVektor> seitenMittenG() const;
    // The multi-line German report on the triangle.
    std::string beschreibung() const;
};

// The area of the triangle of three points, in double-double: half the cross product of two sides, 0
// where two of the points are one position.
double dreiecksInhalt(const Punkt& a, const Punkt& b, const Punkt& c);
Genau dreiecksInhaltG(const Punkt& a, const Punkt& b, const Punkt& c);
// The mean of the positions in double-double, as mittelDerOrte.
GVektor mittelDerOrteG(const std::vector<GVektor>& orte);

// ---------------------------------------------------------------------------------------------------

struct Abbildung {
    std::string name;
    abbArt art = abbArt::drehung;
    std::string s1;
    std::string s2;
    std::string fpn;
    double zahlwert = 0;

    Abbildung() = default;
    Abbildung(std::string name_, abbArt art_, std::string s1_, std::string s2_, std::string fpn_ = "",
              double zahlwert_ = 0)
        : name(std::move(name_)), art(art_), s1(std::move(s1_)), s2(std::move(s2_)), fpn(std::move(fpn_)),
          zahlwert(zahlwert_) {}

    std::string alsString() const;
};

// ---------------------------------------------------------------------------------------------------

// How many of the store's names lay from the least to the greatest cell of a cluster when they were
// last counted, and how many names the store had taken in by then (store/groesse.h, zellenSpanne). It
// belongs to the cells it was counted for: a copy of a cluster, whose cells may change apart from the
// original's, starts without one, and a change of the cells in the store forgets it.
struct Zellenspanne {
    std::size_t spanne = 0;
    std::size_t zellen = 0;
    std::uint64_t eingefuegt = 0;
    bool gezaehlt = false;

    Zellenspanne() = default;
    Zellenspanne(const Zellenspanne&) {}
    Zellenspanne& operator=(const Zellenspanne&) {
        gezaehlt = false;
        return *this;
    }
    Zellenspanne(Zellenspanne&&) noexcept {}
    Zellenspanne& operator=(Zellenspanne&&) noexcept {
        gezaehlt = false;
        return *this;
    }
};

// A named set of object names of any kind, its cells.
struct Klumpen {
    std::string name;
    std::set<std::string> zelle;
    grafikArt idx = grafikArt::klumpen;
    mutable Zellenspanne spanne;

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

// ---------------------------------------------------------------------------------------------------

// A named number or calculation. Apart from kind zahl, which keeps its number in zahlwert, a formula
// stores no result: its value is worked out afresh from the operand texts at every use.
struct Formel {
    std::string name;
    berechnung art = berechnung::komplex;
    std::string x;
    std::string y;
    std::string z;
    // The number of kind zahl: the double nearest its double-double value, and that value's low word.
    double zahlwert = 0;
    double zs = 0;
    // The size of the figure of the positions the number was read from (a measurement's operands, the
    // numbers a formula reads), which a position made from it is judged by; a typed number carries none.
    double figur = 0;

    Formel() = default;
    explicit Formel(std::string name_) : name(std::move(name_)) {}

    Genau zahlG() const { return ausWorten(zahlwert, zs); }
    void setzeZahl(const Genau& wert_) {
        zahlwert = grob(wert_);
        zs = fein(wert_);
    }
    // The current value by kind. On failure 0, and lok becomes false; on success lok is left alone.
    double wert() const;
    Genau wertG() const;
    // "<name> = " and the sentence of the kind, built from the stored operand texts.
    std::string alsString() const;
};

// ---------------------------------------------------------------------------------------------------

// A named finite number sequence; the user counts its members from 1.
struct Zahlfolge {
    std::string name;
    // The members, each with its double-double value: a member worked out from positions or from other
    // numbers carries its own, not the noisiest of the sequence.
    std::vector<Genau> glieder;
    grafikArt idx = grafikArt::folge;
    // The size of the figure of the positions its members were read from, as a number carries it.
    double figur = 0;

    Zahlfolge() = default;
    Zahlfolge(std::string name_, std::vector<Genau> glieder_)
        : name(std::move(name_)), glieder(std::move(glieder_)) {}

    int anzahl() const;
    // Member nr counted from 1; 0.0 past the end (and below 1).
    double glied(int nr) const;
    // Its double-double value.
    Genau gliedG(int nr) const;
    // Largest and smallest member; 0.0 for an empty sequence.
    double maxim() const;
    double mminim() const;
    // "f = [1.0, 2.5]"
    std::string alsString() const;
};

}  // namespace zw
