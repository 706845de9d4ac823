#include "describe/ansicht.h"

#include <cmath>

#include "model/state.h"
#include "model/zahltext.h"
#include "model/numerik.h"
#include "model/toleranzen.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

void resetCanvasState() { ansichtState = AnsichtState{}; }

BildPos bildPunkt(double x, double y, double links, double rechts, double unten, double oben) {
    return {lux + (rox - lux) / (rechts - links) * (x - links), luy + (roy - luy) / (oben - unten) * (y - unten)};
}

BildPos bildPunkt(double x, double y) { return bildPunkt(x, y, xmin, xmax, ymin, ymax); }

BildPos bildPunktOben(double x, double y) {
    BildPos p = bildPunkt(x, y);
    return {p.x, ansichtHoehe - p.y};
}

double ansichtMassstab() { return (rox - lux) / (xmax - xmin); }

double originalXw(double xw) { return xmin + (xw - lux) * (xmax - xmin) / (rox - lux); }
double originalYw(double yw) { return ymin + (yw - luy) * (ymax - ymin) / (roy - luy); }

std::string originalX(double xw) { return rund(originalXw(xw), dezimalen); }
std::string originalY(double yw) { return rund(originalYw(yw), dezimalen); }

namespace {

// The end of an oblique line's piece, sought from the edge x = rand.
Vektor randPunkt(const Gerade& g, double rand) {
    double y = (g.c - g.a * rand) / g.b;
    if (y < ymin) return {(g.c - g.b * ymin) / g.a, ymin};
    if (y > ymax) return {(g.c - g.b * ymax) / g.a, ymax};
    return {rand, y};
}

bool aufStrahl(const Vektor& a, const Vektor& u, const Vektor& p) {
    double vx = p.x1 - a.x1;
    double vy = p.x2 - a.x2;
    double kreuz = u.x1 * vy - u.x2 * vx;
    double skalar = u.x1 * vx + u.x2 * vy;
    // p lies on the carrier line by its making: only the side of the start is asked, within rounding.
    const double rundung = toleranz::rundungen * rundungVon({a.x1, a.x2, p.x1, p.x2});
    return std::fabs(kreuz) < toleranz::kreuz * std::hypot(vx, vy) + rundung && skalar >= -rundung;
}

}  // namespace

std::optional<std::pair<Vektor, Vektor>> rahmenPunkte(const Gerade& g) {
    if (!std::isfinite(g.a) || !std::isfinite(g.b) || !std::isfinite(g.c)) return std::nullopt;
    if (g.a == 0 && g.b == 0) return std::nullopt;
    if (g.b == 0) return std::pair{Vektor(g.c / g.a, ymin), Vektor(g.c / g.a, ymax)};
    if (g.a == 0) return std::pair{Vektor(xmin, g.c / g.b), Vektor(xmax, g.c / g.b)};
    return std::pair{randPunkt(g, xmin), randPunkt(g, xmax)};
}

std::optional<std::pair<Vektor, Vektor>> rahmenPunkteStrahl(const Vektor& a, const Vektor& d) {
    double dx = d.x1 - a.x1;
    double dy = d.x2 - a.x2;
    double laenge = std::hypot(dx, dy);
    // A start and a point through it that the drawing's doubles cannot tell apart give no direction to draw.
    if (!(laenge > toleranz::rundungen * rundungVon({a.x1, a.x2, d.x1, d.x2}))) return std::nullopt;
    // The carrier line as two points make it: vertical when their x hardly differ, else with b = 1.
    Gerade traeger;
    if (std::fabs(dx) < toleranz::senkrecht * laenge) {
        traeger = Gerade("", 1, 0, a.x1);
    } else {
        double m = (a.x2 - d.x2) / (a.x1 - d.x1);
        traeger = Gerade("", -m, 1, a.x2 - m * a.x1);
    }
    auto stueck = rahmenPunkte(traeger);
    if (!stueck) return std::nullopt;
    Vektor u(dx / laenge, dy / laenge);
    auto [p1, p2] = *stueck;
    if (!aufStrahl(a, u, p1)) p1 = a;
    if (!aufStrahl(a, u, p2)) p2 = a;
    return std::pair{p1, p2};
}

std::optional<std::pair<Vektor, Vektor>> rahmenPunkteStrahl(const Strahl& s) {
    auto a = punktListe.find(s.von);
    auto d = punktListe.find(s.durch);
    if (a == punktListe.end() || d == punktListe.end()) return std::nullopt;
    // Points that are one position by the figure they were made from give no direction.
    if (!(a->second.dist(d->second) > 0)) return std::nullopt;
    return rahmenPunkteStrahl(Vektor(a->second.x, a->second.y), Vektor(d->second.x, d->second.y));
}

namespace {

std::optional<Vektor> mitte(const std::string& p, const std::string& q) {
    auto a = punktListe.find(p);
    auto b = punktListe.find(q);
    if (a == punktListe.end() || b == punktListe.end()) return std::nullopt;
    return Vektor(0.5 * (a->second.x + b->second.x), 0.5 * (a->second.y + b->second.y));
}

// Where the label of an object of each kind sits, one overload per record type; a kind whose label
// has no place of its own (points, polygons, numbers, ...) takes the template and has none.
std::optional<Vektor> bezOrt(const Gerade& g) {
    if (auto stueck = rahmenPunkte(g)) return stueck->second;
    return std::nullopt;
}

std::optional<Vektor> bezOrt(const Strecke& s) { return mitte(s.von, s.bis); }

std::optional<Vektor> bezOrt(const Strahl& s) { return mitte(s.von, s.durch); }

std::optional<Vektor> bezOrt(const Kreis& k) {
    auto m = punktListe.find(k.zentrum);
    if (m == punktListe.end()) return std::nullopt;
    double w = (k.startWinkel + k.endWinkel) / 2.0 * pi / 180;
    double cx = std::cos(w), cy = std::sin(w);
    double n = std::hypot(cx, cy);
    return Vektor(m->second.x + k.radius * cx / n, m->second.y + k.radius * cy / n);
}

template <typename Satz>
std::optional<Vektor> bezOrt(const Satz&) {
    return std::nullopt;
}

}  // namespace

std::pair<double, double> bezStelle(const std::string& zelln) {
    auto art = index.find(zelln);
    if (art == index.end()) return {0, 0};
    std::optional<Vektor> ort = mitListe(art->second, [&](const auto& liste) -> std::optional<Vektor> {
        auto it = liste.find(zelln);
        if (it == liste.end()) return std::nullopt;
        return bezOrt(it->second);
    });
    if (!ort) return {0, 0};
    return {ort->x1, ort->x2};
}

BildPos beschriftungsStelle(double x, double y, const Attribut* attr, int dx, int dy) {
    if (attr) {
        dx = attr->xVersatz;
        dy = attr->yVersatz;
    }
    BildPos p = bildPunkt(x, y);
    return {p.x + dx, p.y + dy};
}

BildPos beschriftungsStelle(const std::string& name, double x, double y, int dx, int dy) {
    auto a = attrListe.find(name);
    return beschriftungsStelle(x, y, a == attrListe.end() ? nullptr : &a->second, dx, dy);
}

void aktualisiereGitternetz() {
    gitternetz.clear();
    if (!gitterpunkteSichtbar) return;
    if (!(xmin < xmax) || !(ymin < ymax)) return;
    double i0 = std::trunc(xmin), i1 = std::trunc(xmax);
    double j0 = std::trunc(ymin), j1 = std::trunc(ymax);
    if (!std::isfinite(i0) || !std::isfinite(i1) || !std::isfinite(j0) || !std::isfinite(j1)) return;
    if (i1 - i0 + 1 > gitterGrenze || j1 - j0 + 1 > gitterGrenze) return;
    gitternetz.reserve(static_cast<std::size_t>((i1 - i0 + 1) * (j1 - j0 + 1)));
    for (double i = i0; i <= i1; i += 1)
        for (double j = j0; j <= j1; j += 1) gitternetz.emplace_back(i, j);
}

}  // namespace zw
