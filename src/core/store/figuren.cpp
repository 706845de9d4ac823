#include <algorithm>
#include <cmath>
#include <limits>

#include "model/toleranzen.h"
#include "store/nachschlagen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

using modell::ortVon;
using modell::punktNamens;
using modell::verborgenMarke;

// ---------------------------------------------------------------------------------------------------
// Gerade

namespace {

// The normal (a, b) divided by a power of two that brings its larger component near 1: exact, and the
// products of two normals neither overflow nor underflow, whatever factor an equation carries.
Vektor normaleNahEins(const Gerade& g) {
    const double groesste = std::max(std::fabs(g.a), std::fabs(g.b));
    if (!(groesste > 0) || !std::isfinite(groesste)) return Vektor(g.a, g.b);
    const int e = std::ilogb(groesste);
    return Vektor(std::ldexp(g.a, -e), std::ldexp(g.b, -e));
}

}  // namespace

bool Gerade::istParallelZu(const Gerade& g) const {
    // The sine of the angle between the normals: an equation's factor and the figure's size cancel out.
    const Vektor n = normaleNahEins(*this), m = normaleNahEins(g);
    const double sinus = std::fabs(n.x1 * m.x2 - n.x2 * m.x1) / (n.norm() * m.norm());
    // A normal without length (no line at all) has no angle and is parallel to everything, as its raw
    // cross product 0 made it.
    return !(sinus >= toleranz::parallel);
}

std::optional<double> Gerade::yWert(double x) const {
    if (b == 0) return std::nullopt;
    return (c - a * x) / b;
}

std::optional<double> Gerade::xWert(double y) const {
    if (a == 0) return std::nullopt;
    return (c - b * y) / a;
}

Vektor Gerade::rVektor() const { return b != 0 ? Vektor(b, -a) : Vektor(0, 1); }

Vektor Gerade::apktVektor() const {
    // The foot from the origin lies where a figure about the origin is, at any size; a point at x = 1
    // would lie a whole unit away from a figure of 1e-9 and carry the rounding of that unit.
    const double laenge = std::hypot(a, b);
    const double k = c / laenge;
    return Vektor(k * (a / laenge), k * (b / laenge));
}

Vektor Gerade::zweiterPunkt(double weite) const {
    const Vektor p = apktVektor();
    if (const std::optional<Vektor> e = rVektor().normiert(); e && weite > 0 && std::isfinite(weite))
        return p + weite * *e;
    return p + rVektor();
}

GGleichung gleichungNahEins(const Gerade& g) {
    const double groesste = std::max(std::fabs(g.a), std::fabs(g.b));
    if (!(groesste > 0) || !std::isfinite(groesste)) return {g.ga(), g.gb(), g.gc()};
    const int e = -std::ilogb(groesste);
    return {malZweiHoch(g.ga(), e), malZweiHoch(g.gb(), e), malZweiHoch(g.gc(), e)};
}

GVektor Gerade::anker() const {
    const GGleichung q = gleichungNahEins(*this);
    const GVektor n(q.a, q.b);
    const Genau k = q.c / (n * n);
    return k * n;
}

bool Gerade::enthaeltPunkt(const std::string& pn) const {
    if (!istPunkt(pn)) return false;
    const Punkt p = punktNamens(pn);
    // The distance of the point's value from the line's, judged by the figure the line and the point
    // were worked out from and by the error their values carry at its magnitude: the point's, and the
    // line's anchor's, from which the residual's terms are formed.
    const Figur fp = figurVon(p.figur), fg = figurVon(figur);
    const double groesse = std::max(fp.groesse, fg.groesse);
    const GGleichung q = gleichungNahEins(*this);
    const Genau normale = GVektor(q.a, q.b).norm();
    const GVektor x = p.ort();
    const double abstand = std::fabs(grob((q.a * x.x1 + q.b * x.x2 - q.c) / normale));
    const double betrag =
        std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(grob(q.c / normale))}) + groesse;
    return einOrt(abstand, toleranz::aufGerade, groesse, betrag);
}

std::string Gerade::alsString() const {
    std::string gleichung = rund(a, dezimalen) + "x + " + rund(b, dezimalen) + "y = " + rund(c, dezimalen);
    if (!rem.empty()) return name + " (" + rem + "):  " + gleichung;
    return name + verborgenMarke(vision) + ":  " + gleichung;
}

// ---------------------------------------------------------------------------------------------------
// Strecke

double Strecke::laenge() const { return punktNamens(von).dist(punktNamens(bis)); }

Vektor Strecke::vektor() const { return ePunkt() - aPunkt(); }

std::pair<Punkt, Punkt> Strecke::endPunkte() const { return {punktNamens(von), punktNamens(bis)}; }

Vektor Strecke::aPunkt() const { return ortVon(von); }

Vektor Strecke::ePunkt() const { return ortVon(bis); }

Vektor Strecke::mittelpunkt() const { return 0.5 * (aPunkt() + ePunkt()); }

namespace {

// √(s² + h²) − |s| without the difference of two close numbers, which would lose the digits of a short
// leg beside a long one.
double ueberschuss(double s, double h) {
    const double quadrat = h * h;
    return quadrat == 0 ? 0 : quadrat / (std::hypot(s, h) + std::fabs(s));
}

}  // namespace

bool Strecke::enthaeltPunkt(const Punkt& pkt) const {
    auto [a, b] = endPunkte();
    return liegtZwischen(a, b, pkt);
}

bool liegtZwischen(const Punkt& pa, const Punkt& pb, const Punkt& pkt) {
    // The three values divided by a power of two that brings the largest coordinate near 1: exact, and
    // the squares below neither overflow for far figures nor underflow for tiny ones.
    double groesste = 0;
    for (double z : {pa.x, pa.y, pb.x, pb.y, pkt.x, pkt.y})
        if (std::isfinite(z)) groesste = std::max(groesste, std::fabs(z));
    const int e = groesste > 0 ? -std::ilogb(groesste) : 0;
    const GVektor a = skaliert(pa.ort(), e), b = skaliert(pb.ort(), e), p = skaliert(pkt.ort(), e);
    const GVektor v = b - a, w = p - a;
    const double l = grob(v.norm());
    // The error the three values carry at the figure's magnitude, in the frame; it is taken off the
    // point's distance across the segment and beyond its ends before the detour is formed, not off the
    // detour, which grows with the square of that distance.
    const double figur = std::max({figurVon(pa.figur).groesse, figurVon(pb.figur).groesse, figurVon(pkt.figur).groesse});
    const double fehler = std::ldexp(schattenFehler(groesste + figur), e);
    if (!(l > 0)) return grob(w.norm()) <= fehler;
    const double quer = std::max(0.0, std::fabs(grob(kreuzprodukt(w, v))) / l - fehler);
    // The way along the segment from its start and beyond its end, each from the values themselves, so
    // that a point at an end far from the origin lies there to the last digit of its value.
    double vorn = grob(w * v) / l, hinten = grob((p - b) * v) / l;
    if (vorn < 0) vorn = std::min(0.0, vorn + fehler);
    if (hinten > 0) hinten = std::max(0.0, hinten - fehler);
    // The way from one end over the point to the other, less the segment's length: the two legs' excess
    // over their parts along the segment, and twice the way beyond an end.
    const double umweg = ueberschuss(vorn, quer) + ueberschuss(hinten, quer) + 2 * std::max({0.0, -vorn, hinten});
    // From the drawing's unit on the number as written, below it that share of the segment's length.
    return std::ldexp(umweg, -e) < anteilDerFigur(toleranz::aufStrecke, std::ldexp(l, -e));
}

std::optional<Gerade> Strecke::traegerGerade() const {
    auto [a, b] = endPunkte();
    if (a.dist(b) == 0) return std::nullopt;
    return punkte2Gerade(a, b);
}

std::string Strecke::alsString() const { return name + verborgenMarke(vision) + " von " + von + " zu " + bis + "."; }

bool Strecke::enthaeltVektor(const GVektor& v) const {
    std::string n = empfohlenerName(grafikArt::punkt);
    Punkt p(n, v);
    einpunkten(p);
    bool r = enthaeltPunkt(p);
    loesche(n);
    return r;
}

namespace {

// The line through p with the normal (a, b) of a unit direction, halved: every coefficient stays finite
// for any finite p, as |a·x + b·y| stays below the largest coordinate.
Gerade mitHalberNormale(const GVektor& p, const GVektor& e) {
    const Genau a = -mul_pwr2(e.x2, 0.5), b = mul_pwr2(e.x1, 0.5);
    return Gerade("", a, b, a * p.x1 + b * p.x2);
}

// The line through p and q, worked out from their values.
std::optional<Gerade> geradeDurch(const Punkt& p, const Punkt& q) {
    const double abstand = p.dist(q);
    if (abstand == 0) return std::nullopt;
    const GVektor pp = p.ort(), qq = q.ort();
    // Halves: the difference of two far points may lie beyond the finite numbers, theirs does not, and
    // halving is exact, so the slope is the same.
    const GVektor d(mul_pwr2(qq.x1, 0.5) - mul_pwr2(pp.x1, 0.5), mul_pwr2(qq.x2, 0.5) - mul_pwr2(pp.x2, 0.5));
    if (2 * std::fabs(grob(d.x1)) < toleranz::senkrecht * abstand) return Gerade("", Genau(1.0), Genau(0.0), pp.x1);
    const Genau m = d.x2 / d.x1;
    Gerade g("", -m, Genau(1.0), pp.x2 - m * pp.x1);
    if (endlich(g)) return g;
    const std::optional<GVektor> r = d.normiert();
    if (!r) return std::nullopt;
    return mitHalberNormale(pp, *r);
}

}  // namespace

std::optional<Gerade> punkte2Gerade(const Punkt& p, const Punkt& q) {
    std::optional<Gerade> g = geradeDurch(p, q);
    // The line carries the box of p and q.
    if (g) g->figur = {std::max(std::fabs(q.x - p.x), std::fabs(q.y - p.y)), true};
    return g;
}

std::optional<Gerade> geradeLaengs(const GVektor& p, const GVektor& r) {
    const std::optional<GVektor> e = r.normiert();
    if (!e || !endlich(p)) return std::nullopt;
    if (istNull(grob(e->x1))) return Gerade("", Genau(1.0), Genau(0.0), p.x1);
    const Genau m = e->x2 / e->x1;
    Gerade g("", -m, Genau(1.0), p.x2 - m * p.x1);
    if (endlich(g)) return g;
    return mitHalberNormale(p, *e);
}

std::optional<Gerade> geradeLaengs(const Vektor& p, const Vektor& r) { return geradeLaengs(genau(p), genau(r)); }

// ---------------------------------------------------------------------------------------------------
// Strahl

std::string Strahl::zentrum() const { return von; }

Vektor Strahl::richtung() const {
    Punkt a = punktNamens(von), d = punktNamens(durch);
    if (a.dist(d) == 0) return nullvec;
    // Halves: the difference of two far points may lie beyond the finite numbers, theirs does not.
    return (0.5 * d.ortsvektor() - 0.5 * a.ortsvektor()).normiert().value_or(nullvec);
}

std::optional<Gerade> Strahl::traegerGerade() const {
    Punkt a = punktNamens(von), d = punktNamens(durch);
    if (!(a.dist(d) > 0)) return std::nullopt;
    return punkte2Gerade(a, d);
}

bool Strahl::enthaeltPunkt(const std::string& pn) const {
    if (!istPunkt(pn)) return false;
    const Punkt pp = punktNamens(pn), pa = punktNamens(von), pd = punktNamens(durch);
    // A ray of two coinciding points has no direction, and every point lies on it.
    if (pa.dist(pd) == 0) return true;
    // The three values divided by a power of two that brings the largest coordinate near 1: exact, and
    // the products below neither overflow for far figures nor underflow for tiny ones, where a point far
    // behind the start would come out as no way behind it.
    const double groesste = std::max({std::fabs(pp.x), std::fabs(pp.y), std::fabs(pa.x), std::fabs(pa.y),
                                      std::fabs(pd.x), std::fabs(pd.y)});
    const int e = groesste > 0 && std::isfinite(groesste) ? -std::ilogb(groesste) : 0;
    const GVektor a = skaliert(pa.ort(), e), w = skaliert(pp.ort(), e) - a, v = skaliert(pd.ort(), e) - a;
    const double laenge = grob(v.norm());
    if (!(laenge > 0)) return true;
    // The distance from the carrier line, judged by the length from the start to the through-point as
    // the drawing's numbers judge it, or within the error the three values carry; not behind the start
    // by more than that error.
    const double figur = std::max({figurVon(pp.figur).groesse, figurVon(pa.figur).groesse, figurVon(pd.figur).groesse});
    const double betrag = groesste + figur;
    const double quer = std::ldexp(std::fabs(grob(kreuzprodukt(w, v))) / laenge, -e);
    if (!einOrt(quer, toleranz::aufStrahl, std::ldexp(laenge, -e), betrag)) return false;
    return grob(w * v) / laenge >= -std::ldexp(schattenFehler(betrag), e);
}

std::string Strahl::alsString() const {
    return name + verborgenMarke(vision) + " von " + von + " durch " + durch + ".";
}

bool Strahl::enthaeltVektor(const GVektor& v) const {
    std::string n = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(n, v));
    bool r = enthaeltPunkt(n);
    loesche(n);
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Kreis

std::string Kreis::alsString() const { return name + ": um " + zentrum + " mit Radius " + rund(radius, dezimalen); }

double Kreis::inhalt() const { return pi * radius * radius; }

double Kreis::umfang() const { return 2 * radius * pi * static_cast<double>(endWinkel - startWinkel) / 360; }

bool Kreis::enthaeltPunkt(const std::string& pn) const {
    if (!istPunkt(pn)) return false;
    const Punkt p = punktNamens(pn), m = punktNamens(zentrum);
    // The point's distance from the centre against the radius, as the drawing's numbers judge it (below
    // the unit that share of the radius), or within the error their values carry.
    const double d = grob((p.ort() - m.ort()).norm() - radiusG());
    const double umfeld = std::max({figurVon(p.figur).groesse, figurVon(m.figur).groesse, figurVon(figur).groesse});
    const double betrag = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(m.x), std::fabs(m.y), radius}) + umfeld;
    return einOrt(std::fabs(d), toleranz::aufKreis, radius, betrag);
}

Vektor Kreis::referenzPunktv() const { return ortVon(zentrum) + Vektor(radius, 0); }

bool radiusOhneLaenge(const Kreis& k, const Punkt& m) {
    const Figur fm = figurVon(m.figur), fk = figurVon(k.figur);
    const double groesse = std::max({fm.groesse, fk.groesse, k.radius});
    return einOrt(std::fabs(k.radius), toleranz::abstandNull, groesse,
                  std::max(std::fabs(m.x), std::fabs(m.y)) + groesse);
}

// ---------------------------------------------------------------------------------------------------
// Abbildung

std::string Abbildung::alsString() const {
    std::string satz;
    switch (art) {
        case abbArt::drehung: satz = "Drehung um Zentrum " + s1 + " durch den Winkel " + s2 + "º."; break;
        case abbArt::streckung:
            satz = "Zentrische Streckung mit Zentrum " + s1 + " und Streckfaktor " + s2 + ". ";
            break;
        case abbArt::spiegelung: satz = "Spiegelung an " + s1 + ". "; break;
        case abbArt::verschiebung:
            satz = "Verschiebung um den Pfeil vom Punkt " + s1 + " zum Punkt " + s2 + ". ";
            break;
        case abbArt::drehstreckung:
            satz = "Drehstreckung mit Zentrum " + s1 + " und Streckfaktor " + fpn + " um Winkel " + s2 + "˚. ";
            break;
        case abbArt::kombiAbb:
            satz = std::string(zahlwert > 0 ? "gleich" : "gegen") +
                   "sinnige Ähnlichkeitsabbildung, die Strecke " + s1 + " in Strecke " + s2 + " überführt.";
            break;
        case abbArt::scherung: satz = "Scherung mit Fixpunkt " + fpn + ", die " + s1 + " in " + s2 + " überführt."; break;
        case abbArt::stauchung: satz = "Stauchung gegen die Gerade " + s1 + " mit Faktor " + s2 + "."; break;
    }
    return name + " ist die " + satz;
}

}  // namespace zw
