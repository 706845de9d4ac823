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

bool Gerade::enthaeltPunkt(const std::string& pn) const {
    if (!istPunkt(pn)) return false;
    Punkt p = punktNamens(pn);
    // The distance from the line is judged by the figure the line and the point were worked out from and
    // by the rounding the two carry, and never finer than the rounding of the residual's three terms,
    // which holds a point constructed on the line at any distance from the origin.
    const Figur fp = figurVon(p.figur), fg = figurVon(figur);
    const double groesse = std::max(fp.groesse, fg.groesse);
    const double rundung = std::max(fp.rundung, eigeneRundung(p.x, p.y)) + rundungBei(p.ortsvektor());
    // The equation divided by the length of its normal before it meets the coordinates: large
    // coefficients leave no product beyond the numbers, and tiny ones beside tiny coordinates no product
    // below them, which would put every point on the line.
    const double normale = std::hypot(a, b);
    const double ax = a / normale * p.x, by = b / normale * p.y, cn = c / normale;
    const double abstand = std::fabs(ax + by - cn);
    return einOrt(abstand, toleranz::aufGerade, groesse, rundung) ||
           abstand <= toleranz::rundungen * rundungVon({ax, by, cn});
}

double Gerade::rundungBei(const Vektor& x) const {
    if (!figur.getragen) return zeilenRundung() + eigeneRundung(x.x1, x.x2);
    const double weg = (x - bezug).norm();
    return figur.rundung + (std::isfinite(weg) ? drehung * weg : 0);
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
    // The three positions divided by a power of two that brings the largest coordinate near 1: exact, and
    // the squares below neither overflow for far figures nor underflow for tiny ones.
    double groesste = 0;
    for (double z : {pa.x, pa.y, pb.x, pb.y, pkt.x, pkt.y})
        if (std::isfinite(z)) groesste = std::max(groesste, std::fabs(z));
    const int e = groesste > 0 ? -std::ilogb(groesste) : 0;
    const Vektor a(std::ldexp(pa.x, e), std::ldexp(pa.y, e));
    const Vektor b(std::ldexp(pb.x, e), std::ldexp(pb.y, e));
    const Vektor p(std::ldexp(pkt.x, e), std::ldexp(pkt.y, e));
    const Vektor v = b - a, w = p - a;
    // The rounding the positions carry is taken off the point's distance across the segment and beyond
    // its ends before the detour is formed, not off the detour: the detour grows with the square of that
    // distance, and a floor on it would let a point far outside the rounding count as on a short
    // segment far from the origin.
    const double rundung = toleranz::rundungen * rundungVon({a.x1, a.x2, b.x1, b.x2, p.x1, p.x2});
    const double l = v.norm();
    if (!(l > 0)) return w.norm() <= rundung;
    const Vektor u = (1 / l) * v;
    const double quer = std::max(0.0, std::fabs(w.x1 * u.x2 - w.x2 * u.x1) - rundung);
    double laengs = w * u;
    if (laengs < 0) laengs = std::min(0.0, laengs + rundung);
    if (laengs > l) laengs = std::max(l, laengs - rundung);
    // The way from one end over the point to the other, less the segment's length: the two legs' excess
    // over their parts along the segment, and twice the way beyond an end.
    const double umweg = ueberschuss(laengs, quer) + ueberschuss(l - laengs, quer) +
                         2 * std::max({0.0, -laengs, laengs - l});
    return umweg < toleranz::aufStrecke * l;
}

std::optional<Gerade> Strecke::traegerGerade() const {
    auto [a, b] = endPunkte();
    if (a.dist(b) == 0) return std::nullopt;
    return punkte2Gerade(a, b);
}

std::string Strecke::alsString() const { return name + verborgenMarke(vision) + " von " + von + " zu " + bis + "."; }

bool Strecke::enthaeltVektor(const Vektor& v) const {
    std::string n = empfohlenerName(grafikArt::punkt);
    Punkt p(n, v.x1, v.x2);
    einpunkten(p);
    bool r = enthaeltPunkt(p);
    loesche(n);
    return r;
}

namespace {

// The line through p with the normal (a, b) of a unit direction, halved: every coefficient stays finite
// for any finite p, as |a·x + b·y| stays below the largest coordinate.
Gerade mitHalberNormale(const Vektor& p, const Vektor& e) {
    const double a = -0.5 * e.x2, b = 0.5 * e.x1;
    return Gerade("", a, b, a * p.x1 + b * p.x2);
}

}  // namespace

namespace {

// The line through p and q, which carries the figure of both.
std::optional<Gerade> geradeDurch(const Punkt& p, const Punkt& q) {
    const double abstand = p.dist(q);
    if (abstand == 0) return std::nullopt;
    if (std::fabs(p.x - q.x) < toleranz::senkrecht * abstand) return Gerade("", 1, 0, p.x);
    // Halves: the difference of two far points may lie beyond the finite numbers, theirs does not, and
    // halving is exact, so the slope is the same.
    const Vektor d(0.5 * q.x - 0.5 * p.x, 0.5 * q.y - 0.5 * p.y);
    double m = d.x2 / d.x1;
    Gerade g("", -m, 1, p.y - m * p.x);
    if (endlich(g)) return g;
    const std::optional<Vektor> e = d.normiert();
    if (!e) return std::nullopt;
    return mitHalberNormale(p.ortsvektor(), *e);
}

}  // namespace

std::optional<Gerade> punkte2Gerade(const Punkt& p, const Punkt& q) {
    std::optional<Gerade> g = geradeDurch(p, q);
    if (!g) return g;
    // The line carries the box of p and q and their rounding, known best between them: at their middle
    // the larger of the two, and its direction the two over their distance.
    const Figur fp = figurVon(p.figur), fq = figurVon(q.figur);
    const double rp = std::max(fp.rundung, eigeneRundung(p.x, p.y)), rq = std::max(fq.rundung, eigeneRundung(q.x, q.y));
    g->bezug = zwischen(p.ortsvektor(), q.ortsvektor(), 0.5);
    const double weite = std::hypot(q.x - p.x, q.y - p.y);
    const double schritt = toleranz::schrittRundungen * std::numeric_limits<double>::epsilon();
    g->figur = {std::max(std::fabs(q.x - p.x), std::fabs(q.y - p.y)), std::max(rp, rq) + schritt * g->bezug.norm(), true};
    g->drehung = (std::isfinite(weite) && weite > 0 ? (rp + rq) / weite : 0) + schritt;
    return g;
}

std::optional<Gerade> geradeLaengs(const Vektor& p, const Vektor& r) {
    const std::optional<Vektor> e = r.normiert();
    if (!e || !std::isfinite(p.x1) || !std::isfinite(p.x2)) return std::nullopt;
    if (istNull(e->x1)) return Gerade("", 1, 0, p.x1);
    const double m = e->x2 / e->x1;
    Gerade g("", -m, 1, p.x2 - m * p.x1);
    if (endlich(g)) return g;
    return mitHalberNormale(p, *e);
}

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
    const Vektor p = ortVon(pn), a = ortVon(von), d = ortVon(durch);
    const Vektor w = p - a;
    const Vektor r = richtung();
    // A ray of two coinciding points has no direction, and every point lies on it.
    if (r.x1 == 0 && r.x2 == 0) return true;
    // The distance from the carrier line, judged by the length from the start to the through-point; the
    // direction carries the rounding of both, which the way out to the point magnifies.
    const double laenge = (d - a).norm();
    const double rundung = rundungVon({p.x1, p.x2, a.x1, a.x2, d.x1, d.x2});
    const double weit = laenge > 0 ? 1 + w.norm() / laenge : 1;
    if (std::fabs(w.x1 * r.x2 - w.x2 * r.x1) >= toleranzFuer(toleranz::aufStrahl, laenge, weit * rundung))
        return false;
    return w * r >= -toleranz::rundungen * rundung;
}

std::string Strahl::alsString() const {
    return name + verborgenMarke(vision) + " von " + von + " durch " + durch + ".";
}

bool Strahl::enthaeltVektor(const Vektor& v) const {
    std::string n = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(n, v.x1, v.x2));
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
    const double d = std::hypot(p.x - m.x, p.y - m.y);
    return std::fabs(d - radius) < toleranzFuer(toleranz::aufKreis, radius, rundungVon({p.x, p.y, m.x, m.y, radius}));
}

Vektor Kreis::referenzPunktv() const { return ortVon(zentrum) + Vektor(radius, 0); }

double punktRundung(const Punkt& p) { return std::max(figurVon(p.figur).rundung, eigeneRundung(p.x, p.y)); }

double kreisRundung(const Kreis& k) {
    return punktRundung(punktNamens(k.zentrum)) + std::max(figurVon(k.figur).rundung, rundungVon({k.radius}));
}

bool radiusOhneLaenge(const Kreis& k, const Punkt& m) {
    const Figur fm = figurVon(m.figur), fk = figurVon(k.figur);
    const double rm = std::max(fm.rundung, eigeneRundung(m.x, m.y));
    return einOrt(k.radius, toleranz::abstandNull, std::max(fm.groesse, k.radius), 2 * rm + fk.rundung);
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
