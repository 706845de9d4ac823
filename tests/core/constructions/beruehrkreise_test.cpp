#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Beruehrkreise : public ZwTest {};

struct Koeff {
    double a, b, c;
};

std::set<std::string> namen() {
    std::set<std::string> n;
    for (const auto& [name, art] : zw::index) n.insert(name);
    return n;
}

std::vector<std::string> neue(const std::set<std::string>& vorher) {
    std::vector<std::string> n;
    for (const std::string& x : namen())
        if (vorher.count(x) == 0) n.push_back(x);
    return n;
}

double abstand(const Koeff& g, double x, double y) { return std::fabs(g.a * x + g.b * y - g.c) / std::hypot(g.a, g.b); }

// The circle passes through (px, py) and touches every line given.
void erwarteBeruehrung(const std::string& kn, double px, double py, const std::vector<Koeff>& linien,
                       double toleranz = 1e-9) {
    ASSERT_TRUE(istKreis(kn)) << kn;
    const Kreis& k = kreisListe.at(kn);
    const Punkt& m = punktListe.at(k.zentrum);
    EXPECT_NEAR(std::hypot(m.x - px, m.y - py), k.radius, toleranz) << kn;
    for (const Koeff& g : linien) EXPECT_NEAR(abstand(g, m.x, m.y), k.radius, toleranz) << kn;
}

struct Kreiswert {
    double x, y, r;
    bool operator<(const Kreiswert& o) const { return x < o.x || (x == o.x && y < o.y); }
};

std::vector<Kreiswert> kreiseVon(const std::vector<std::string>& namen) {
    std::vector<Kreiswert> k;
    for (const std::string& n : namen) {
        if (!istKreis(n)) continue;
        const Punkt& m = punktListe.at(kreisListe.at(n).zentrum);
        k.push_back({m.x, m.y, kreisListe.at(n).radius});
    }
    std::sort(k.begin(), k.end());
    return k;
}

void erwarteKreise(const std::vector<Kreiswert>& ist, std::vector<Kreiswert> soll, const std::string& fall) {
    std::sort(soll.begin(), soll.end());
    ASSERT_EQ(ist.size(), soll.size()) << fall;
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(ist[i].x, soll[i].x, 1e-9) << fall;
        EXPECT_NEAR(ist[i].y, soll[i].y, 1e-9) << fall;
        EXPECT_NEAR(ist[i].r, soll[i].r, 1e-9) << fall;
    }
}

// ---- circles through a point touching two lines ------------------------------------------------

struct ZweiGeradenFall {
    std::string name;
    Koeff g, h;
    double px, py;
    std::vector<Kreiswert> soll;  // empty: only through P and touching both
};

const double w2 = std::sqrt(2.0);

TEST_F(Beruehrkreise, SchneidendeGeraden) {
    const ZweiGeradenFall faelle[] = {
        {"Achsen", {0, 1, 0}, {1, 0, 0}, 1, 2, {{1, 1, 1}, {5, 5, 5}}},
        {"Achsen mit umgekehrten Vorzeichen", {0, -1, 0}, {-1, 0, 0}, 1, 2, {{1, 1, 1}, {5, 5, 5}}},
        {"P auf g", {0, 1, 0}, {1, 0, 0}, 3, 0, {{3, 3, 3}, {3, -3, 3}}},
        {"P auf h", {0, 1, 0}, {1, 0, 0}, 0, -2, {{2, -2, 2}, {-2, -2, 2}}},
        {"P auf der ersten Winkelhalbierenden", {0, 1, 0}, {1, 0, 0}, 2, 2,
         {{4 - 2 * w2, 4 - 2 * w2, 4 - 2 * w2}, {4 + 2 * w2, 4 + 2 * w2, 4 + 2 * w2}}},
        {"P auf der zweiten Winkelhalbierenden", {0, 1, 0}, {1, 0, 0}, 2, -2,
         {{4 - 2 * w2, -4 + 2 * w2, 4 - 2 * w2}, {4 + 2 * w2, -4 - 2 * w2, 4 + 2 * w2}}},
        {"allgemein", {-0.5, 1, 0}, {1, 1, 4}, 1, 3, {}},
        {"allgemein, P im stumpfen Winkel", {-0.5, 1, 0}, {3, 1, 4}, -2, 0.5, {}},
    };
    for (const ZweiGeradenFall& f : faelle) {
        plattform = frischerZustand();
        gerade("g", f.g.a, f.g.b, f.g.c);
        gerade("h", f.h.a, f.h.b, f.h.c);
        punkt("P", f.px, f.py);
        const auto vorher = namen();
        genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message.find("k2 mit Mittelpunkt "), 0u) << f.name << ": " << message;
        // the crossing point, two centres and two circles; no bisector, foot or auxiliary object
        const auto dazu = neue(vorher);
        EXPECT_EQ(dazu.size(), 5u) << f.name;
        EXPECT_EQ(std::count_if(dazu.begin(), dazu.end(), [](const std::string& n) { return istPunkt(n); }), 3)
            << f.name;
        erwarteBeruehrung("k", f.px, f.py, {f.g, f.h});
        erwarteBeruehrung("k2", f.px, f.py, {f.g, f.h});
        if (!f.soll.empty()) erwarteKreise(kreiseVon({"k", "k2"}), f.soll, f.name);
    }
}

// The second bisector's wished name belongs to another object: it is found under the name it got.
TEST_F(Beruehrkreise, ZweiteWinkelhalbierendeUnterAnderemNamen) {
    gerade("g", 0, 1, 0);
    gerade("h", 1, 0, 0);
    punkt("P", 1, 2);
    punkt(empfohlenerName(grafikArt::gerade) + "2", 7, 7);
    const auto vorher = namen();
    genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
    EXPECT_TRUE(lok);
    EXPECT_EQ(neue(vorher).size(), 5u);
    erwarteKreise(kreiseVon({"k", "k2"}), {{1, 1, 1}, {5, 5, 5}}, "");
}

// Lines in every position with P in general position, on either bisector and next to a line by
// rounding: the circles pass through P and touch both lines, and only the crossing point, the centres
// and the circles remain.
TEST_F(Beruehrkreise, SchneidendeGeradenVielerLagen) {
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> u(-5, 5);
    for (int i = 0; i < 200; ++i) {
        double a1 = u(zufall), b1 = u(zufall), c1 = u(zufall), a2 = u(zufall), b2 = u(zufall), c2 = u(zufall);
        if (i % 5 == 0) b1 = 0;
        if (i % 7 == 0) a2 = 0;
        const double det = a1 * b2 - a2 * b1;
        const double t = u(zufall), e = 1e-15 * u(zufall);
        if (std::fabs(det) < 0.05 || std::fabs(t) < 1e-3) continue;
        const double sx = (c1 * b2 - c2 * b1) / det, sy = (a1 * c2 - a2 * c1) / det;
        const double n1 = std::hypot(a1, b1), n2 = std::hypot(a2, b2);
        // unit directions of the lines, their sum and difference along the bisectors
        const double r1x = b1 / n1, r1y = -a1 / n1, r2x = b2 / n2, r2y = -a2 / n2;
        const double ux = r1x + r2x, uy = r1y + r2y, vx = r1x - r2x, vy = r1y - r2y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        double px = u(zufall), py = u(zufall);
        if (i % 4 == 0) px = sx + t * ux / lu, py = sy + t * uy / lu;
        if (i % 4 == 1) px = sx + t * vx / lv, py = sy + t * vy / lv;
        if (i % 4 == 2) px = sx + t * r1x + e * a1, py = sy + t * r1y + e * b1;
        plattform = frischerZustand();
        gerade("g", a1, b1, c1);
        gerade("h", a2, b2, c2);
        punkt("P", px, py);
        if (std::hypot(px - sx, py - sy) < 1e-6) continue;
        genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
        ASSERT_TRUE(lok) << i << ": " << message;
        const double toleranz = 1e-9 * (1 + std::hypot(sx, sy) + std::hypot(px, py));
        for (const char* k : {"k", "k2"}) {
            ASSERT_TRUE(istKreis(k)) << i;
            erwarteBeruehrung(k, px, py, {{a1, b1, c1}, {a2, b2, c2}},
                              toleranz * (1 + kreisListe.at(k).radius));
        }
        EXPECT_EQ(zw::index.size(), 8u) << i;
    }
}

// P next to a line only by rounding takes the general way; the circles still fit and nothing is read
// that was not constructed.
TEST_F(Beruehrkreise, PunktDichtNebenEinerGeraden) {
    const double abstaende[] = {1e-300, 1e-17, 1e-13, 1e-9};
    for (const double e : abstaende) {
        for (const double x : {3.0, -0.7, 123.25}) {
            plattform = frischerZustand();
            gerade("g", 0, 1, 0);
            gerade("h", 1, 1, 0);
            punkt("P", x, e);
            const auto vorher = namen();
            genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
            EXPECT_TRUE(lok) << x << " " << e;
            EXPECT_EQ(neue(vorher).size(), 5u) << x << " " << e;
            const double t = 1e-6 * (1 + std::fabs(x));
            erwarteBeruehrung("k", x, e, {{0, 1, 0}, {1, 1, 0}}, t);
            erwarteBeruehrung("k2", x, e, {{0, 1, 0}, {1, 1, 0}}, t);
        }
    }
    // Far from the origin, with lines at a small angle: the crossings of l with the auxiliary circle
    // are only rounding apart.
    plattform = frischerZustand();
    const Koeff g{-2.713249179982538, 2.0918993407716, -2.7622150195356974};
    const Koeff h{-4.230566224412267, 3.2404189675203749, 4.1577585430676312};
    gerade("g", g.a, g.b, g.c);
    gerade("h", h.a, h.b, h.c);
    punkt("P", -307.57453788738331, -400.25280442851107);
    genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
    EXPECT_TRUE(lok);
    for (const char* k : {"k", "k2"})
        erwarteBeruehrung(k, -307.57453788738331, -400.25280442851107, {g, h}, 1e-11 * (505 + kreisListe.at(k).radius));
}

TEST_F(Beruehrkreise, ParalleleGeraden) {
    const ZweiGeradenFall faelle[] = {
        {"im Streifen", {0, 1, 0}, {0, 1, 2}, 1, 1, {{0, 1, 1}, {2, 1, 1}}},
        {"h mit umgekehrten Vorzeichen", {0, 1, 0}, {0, -1, -2}, 1, 1, {{0, 1, 1}, {2, 1, 1}}},
        {"senkrecht und h skaliert", {1, 0, 0}, {2, 0, 4}, 1, 5, {{1, 4, 1}, {1, 6, 1}}},
        {"schräg", {-1, 1, 0}, {2, -2, 4}, 0, -1, {}},
        {"P auf g", {0, 1, 0}, {0, 1, 2}, 1, 0, {{1, 1, 1}}},
        {"P auf h", {0, 1, 0}, {0, -1, -2}, 1, 2, {{1, 1, 1}}},
    };
    for (const ZweiGeradenFall& f : faelle) {
        plattform = frischerZustand();
        gerade("g", f.g.a, f.g.b, f.g.c);
        gerade("h", f.h.a, f.h.b, f.h.c);
        punkt("P", f.px, f.py);
        const auto vorher = namen();
        genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
        EXPECT_TRUE(lok) << f.name;
        const size_t anzahl = f.soll.size() == 1 ? 1 : 2;
        // the centres and the circles; the mid-parallel and the auxiliary circle are gone
        EXPECT_EQ(neue(vorher).size(), 2 * anzahl) << f.name;
        erwarteBeruehrung("k", f.px, f.py, {f.g, f.h});
        if (anzahl == 2) {
            erwarteBeruehrung("k2", f.px, f.py, {f.g, f.h});
            EXPECT_EQ(message.find("k2 mit Mittelpunkt "), 0u) << f.name << ": " << message;
        } else {
            EXPECT_FALSE(istKreis("k2")) << f.name;
            EXPECT_EQ(message.find("k mit Mittelpunkt "), 0u) << f.name << ": " << message;
        }
        if (!f.soll.empty()) erwarteKreise(kreiseVon({"k", "k2"}), f.soll, f.name);
    }
}

// The auxiliary circle about P only touches or misses the mid-parallel by rounding when P lies next to
// a line: one circle then, and no crossing point is read that does not exist.
TEST_F(Beruehrkreise, PunktDichtAmRandDesStreifens) {
    for (const double e : {1e-300, 1e-17, 2e-16}) {
        for (const double y : {e, 2 - e}) {
            plattform = frischerZustand();
            gerade("g", 0, 1, 0);
            gerade("h", 0, 1, 2);
            punkt("P", 1, y);
            const auto vorher = namen();
            genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
            EXPECT_TRUE(lok) << y;
            const auto dazu = neue(vorher);
            const auto kreise = kreiseVon(dazu);
            ASSERT_FALSE(kreise.empty()) << y;
            // every new point is a centre
            EXPECT_EQ(dazu.size(), 2 * kreise.size()) << y;
            for (const std::string& n : dazu)
                if (istKreis(n)) erwarteBeruehrung(n, 1, y, {{0, 1, 0}, {0, 1, 2}}, 1e-6);
        }
    }
}

// The program lines of both commands reach the constructions.
TEST_F(Beruehrkreise, Programmzeilen) {
    gerade("g", 0, 1, 0);
    gerade("h", 0, 1, 2);
    punkt("P", 1, 1);
    punkt("Q", 1, -1);
    CodeZeile(Befehl::kreiseDurchPunktAnZweiGeraden, {"k", "P", "g", "h"}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    erwarteKreise(kreiseVon({"k", "k2"}), {{0, 1, 1}, {2, 1, 1}}, "44");
    CodeZeile(Befehl::kreisDurchZweiPunktAnGerade, {"m", "P", "Q", "g"}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Punkte P und Q dürfen nicht auf verschiedenen Seiten der Geraden g liegen.");
}

TEST_F(Beruehrkreise, WunschnameBelegt) {
    gerade("g", 0, 1, 0);
    gerade("h", 0, 1, 2);
    punkt("P", 1, 1);
    gerade("k", 1, 0, 0);
    const std::string frei = empfohlenerName(grafikArt::kreis);
    genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
    EXPECT_TRUE(istKreis(frei));
    EXPECT_TRUE(istKreis("k2"));
}

TEST_F(Beruehrkreise, ZweiGeradenVerweigert) {
    gerade("g", 0, 1, 0);
    gerade("h", 1, 0, 0);
    gerade("g2", 0, 2, 0);
    gerade("p", 0, 1, 2);
    gerade("q", 0, -1, -2);
    punkt("S", 0, 0);
    punkt("A", 1, 3);
    punkt("B", 1, -1);
    strecke("s", 0, 0, 1, 1);
    const auto vorher = namen();
    const std::string fehlt = "Der Punkt oder mindestens eine der beiden Geraden scheinen nicht zu existieren.";
    const std::string streifen = " beide berühren soll, darf der Punkt ";
    erwarteAbweisungen({
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "X", "g", "h"); }, fehlt},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "A", "s", "h"); }, fehlt},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "A", "g", "S"); }, fehlt},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "A", "g", "g2"); }, "Die Geraden dürfen nicht identisch sein."},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "S", "g", "h"); },
         "Der Punkt S darf nicht mit dem Schnittpunkt der Geraden zusammenfallen"},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "A", "g", "p"); },
         "Wenn der Kreis die Parallelen g und p" + streifen + "A nicht außerhalb des Parallelstreifens liegen."},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "A", "g", "q"); },
         "Wenn der Kreis die Parallelen g und q" + streifen + "A nicht außerhalb des Parallelstreifens liegen."},
        {[] { genKreiseDurchPunktAnZweiGeraden("k", "B", "q", "g"); },
         "Wenn der Kreis die Parallelen q und g" + streifen + "B nicht außerhalb des Parallelstreifens liegen."},
    });
    EXPECT_EQ(namen(), vorher);
}

// ---- circle through two points touching a line -------------------------------------------------

struct ZweiPunkteFall {
    std::string name;
    Koeff g;
    double px, py, qx, qy;
    size_t dazu;  // new objects: touching point, circle and centre, or centre and circle
};

// Through P and Q and touching g; of the two such circles the one whose touching point lies on the
// side of the feet of P and Q, seen from the crossing S of PQ and g, which is the smaller one.
TEST_F(Beruehrkreise, DurchZweiPunkteAnGerade) {
    const ZweiPunkteFall faelle[] = {
        {"PQ schneidet g", {0, 1, 0}, 1, 1, 3, 3, 3},
        {"PQ parallel zu g", {0, 1, 0}, 0, 2, 2, 2, 3},
        {"Q auf g", {0, 1, 0}, 1, 2, 3, 0, 2},
        {"P auf g", {0, 1, 0}, 3, 0, 1, 2, 2},
        {"schräge Gerade", {1, -2, -1}, 2, -1, 5, 1.5, 3},
        {"schräge Gerade, Punkte vertauscht", {1, -2, -1}, 5, 1.5, 2, -1, 3},
        {"PQ senkrecht zu g", {0, 1, 0}, 1, 1, 1, 3, 3},
    };
    for (const ZweiPunkteFall& f : faelle) {
        plattform = frischerZustand();
        gerade("g", f.g.a, f.g.b, f.g.c);
        punkt("P", f.px, f.py);
        punkt("Q", f.qx, f.qy);
        const auto vorher = namen();
        genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message.find("k mit Mittelpunkt "), 0u) << f.name << ": " << message;
        EXPECT_EQ(neue(vorher).size(), f.dazu) << f.name;
        erwarteBeruehrung("k", f.px, f.py, {f.g});
        erwarteBeruehrung("k", f.qx, f.qy, {f.g});
        const double r = kreisListe.at("k").radius;
        // the smaller circle: the touching points are S ± t along g with t² = |SP|·|SQ|, and a circle
        // touching g at T through P has the radius |PT|² / (2·dist(P, g))
        const Koeff& g = f.g;
        const double ca = f.qy - f.py, cb = f.px - f.qx, cc = ca * f.px + cb * f.py;
        const double det = g.a * cb - g.b * ca;
        if (std::fabs(det) < 1e-12 || abstand(g, f.px, f.py) == 0 || abstand(g, f.qx, f.qy) == 0) continue;
        const double sx = (g.c * cb - cc * g.b) / det, sy = (g.a * cc - ca * g.c) / det;
        const double t = std::sqrt(std::hypot(f.px - sx, f.py - sy) * std::hypot(f.qx - sx, f.qy - sy));
        const double dx = g.b / std::hypot(g.a, g.b), dy = -g.a / std::hypot(g.a, g.b);
        double kleinster = INFINITY;
        for (const double s : {t, -t}) {
            const double tx = sx + s * dx, ty = sy + s * dy;
            kleinster = std::min(kleinster, (std::pow(f.px - tx, 2) + std::pow(f.py - ty, 2)) /
                                                (2 * abstand(g, f.px, f.py)));
        }
        EXPECT_NEAR(r, kleinster, 1e-9) << f.name;
    }
}

// Lines in every position with PQ crossing g, parallel or perpendicular to it, and with Q or P on g:
// the circle passes through both points and touches g, and no auxiliary line remains.
TEST_F(Beruehrkreise, DurchZweiPunkteVielerLagen) {
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> u(-5, 5);
    for (int i = 0; i < 200; ++i) {
        double a = u(zufall), b = u(zufall);
        const double c = u(zufall);
        if (i % 5 == 0) b = 0;
        if (i % 7 == 0) a = 0;
        const double n = std::hypot(a, b);
        if (n < 0.1) continue;
        // F on g, d along g, (nx, ny) its unit normal
        const double fx = c * a / (n * n), fy = c * b / (n * n), dx = b / n, dy = -a / n, nx = a / n, ny = b / n;
        const double s1 = u(zufall), h1 = std::fabs(u(zufall)), s2 = u(zufall), h2 = std::fabs(u(zufall));
        double px = fx + s1 * dx + h1 * nx, py = fy + s1 * dy + h1 * ny;
        double qx = fx + s2 * dx + h2 * nx, qy = fy + s2 * dy + h2 * ny;
        if (i % 5 == 1) qx = px + s2 * dx, qy = py + s2 * dy;
        if (i % 5 == 2) qx = px + h2 * nx, qy = py + h2 * ny;
        if (i % 5 == 3) qx = fx + s2 * dx, qy = fy + s2 * dy;
        if (i % 5 == 4) px = fx + s2 * dx, py = fy + s2 * dy;
        if (std::hypot(px - qx, py - qy) < 1e-3) continue;
        plattform = frischerZustand();
        gerade("g", a, b, c);
        punkt("P", px, py);
        punkt("Q", qx, qy);
        genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g");
        ASSERT_TRUE(lok) << i << ": " << message;
        const double toleranz = 1e-9 * (1 + kreisListe.at("k").radius);
        erwarteBeruehrung("k", px, py, {{a, b, c}}, toleranz);
        erwarteBeruehrung("k", qx, qy, {{a, b, c}}, toleranz);
        EXPECT_EQ(geradenListe.size(), 1u) << i;
    }
}

TEST_F(Beruehrkreise, DurchZweiPunkteBekannteKreise) {
    struct Fall {
        double px, py, qx, qy, mx, my, r;
    };
    const double w6 = std::sqrt(6.0);
    const Fall faelle[] = {
        {1, 1, 3, 3, w6, 4 - w6, 4 - w6},
        {0, 2, 2, 2, 1, 1.25, 1.25},
        {1, 2, 3, 0, 3, 2, 2},
        {3, 0, 1, 2, 3, 2, 2},
    };
    for (const Fall& f : faelle) {
        plattform = frischerZustand();
        gerade("g", 0, 1, 0);
        punkt("P", f.px, f.py);
        punkt("Q", f.qx, f.qy);
        genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g");
        erwarteKreise(kreiseVon({"k"}), {{f.mx, f.my, f.r}}, std::to_string(f.px) + "," + std::to_string(f.py));
        EXPECT_TRUE(geradenListe.size() == 1) << "only g remains";
    }
}

TEST_F(Beruehrkreise, DurchZweiPunkteVerweigert) {
    gerade("g", 0, 1, 0);
    punkt("P", 1, 1);
    punkt("P2", 1, 1 + 5e-7);
    punkt("Q", 1, -1);
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("N", 1, 5e-5);
    punkt("F", 1, 0);
    punkt("U", 0, 1);
    punkt("V", 5e-5, 1);
    strecke("s", 0, 0, 1, 1);
    const auto vorher = namen();
    erwarteAbweisungen({
        {[] { genKreisDurchZweiPunktAnGerade("k", "P", "X", "g"); },
         "Die Punkte P und X sowie die Gerade g müssen existieren."},
        {[] { genKreisDurchZweiPunktAnGerade("k", "P", "Q", "s"); },
         "Die Punkte P und Q sowie die Gerade s müssen existieren."},
        {[] { genKreisDurchZweiPunktAnGerade("k", "P", "P", "g"); }, "Die Punkte P und P müssen verschieden sein"},
        {[] { genKreisDurchZweiPunktAnGerade("k", "P", "P2", "g"); }, "Die Punkte P und P2 müssen verschieden sein"},
        {[] { genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g"); },
         "Die Punkte P und Q dürfen nicht auf verschiedenen Seiten der Geraden g liegen."},
        {[] { genKreisDurchZweiPunktAnGerade("k", "A", "B", "g"); },
         "Die Punkte A und B dürfen nicht gleichzeitig auf der Geraden g liegen."},
        // too close for a perpendicular bisector beside their distance from g, with PQ parallel to g
        {[] { genKreisDurchZweiPunktAnGerade("k", "U", "V", "g"); }, "Die Punkte U und V liegen zu nahe beieinander."},
    });
    EXPECT_EQ(namen(), vorher);
}

}  // namespace

namespace {

// Lines AB and AC and a point P, all of size s at (o, o): the circles through P touching both lines are the
// figure's own at every offset, with radii 0.784·s and 0.208·s (as at the origin).
TEST_F(Beruehrkreise, KleineFigurWeitDraussen) {
    const auto kreiseBei = [this](double o, double s) {
        plattform = frischerZustand();
        punkt("A", o, o);
        punkt("B", o + s, o + 0.1 * s);
        punkt("C", o + 0.2 * s, o + 0.9 * s);
        punkt("P", o + 0.45 * s, o + 0.33 * s);
        genGeradeDurch2Punkte("g", "A", "B");
        genGeradeDurch2Punkte("h", "A", "C");
        lok = true;
        genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
        std::vector<double> r;
        if (lok)
            for (const char* k : {"k", "k2"})
                if (istKreis(k)) r.push_back(kreisListe.at(k).radius / s);
        std::sort(r.begin(), r.end());
        return r;
    };
    const std::vector<double> soll = kreiseBei(0, 1);
    ASSERT_EQ(soll.size(), 2u);
    EXPECT_NEAR(soll[0], 0.208, 5e-4);
    EXPECT_NEAR(soll[1], 0.784, 5e-4);
    const std::pair<double, double> lagen[] = {{0, 1e-3}, {1, 1}, {1e6, 1}, {3e11, 1}, {1e12, 1}, {1e12, 1e3}, {1e200, 1e190}};
    for (const auto& [o, s] : lagen) {
        SCOPED_TRACE(kurzText(o) + " / " + kurzText(s));
        const std::vector<double> r = kreiseBei(o, s);
        ASSERT_EQ(r.size(), 2u) << message;
        // The coordinates' rounding, in units of s, times what the construction makes of it.
        const double rundung = 64 * std::ldexp(1.0, -53) * std::max(o, s) / s;
        EXPECT_NEAR(r[0], soll[0], rundung);
        EXPECT_NEAR(r[1], soll[1], rundung);
        for (const char* k : {"k", "k2"})
            erwarteBeruehrung(k, o + 0.45 * s, o + 0.33 * s,
                              {{geradenListe.at("g").a, geradenListe.at("g").b, geradenListe.at("g").c},
                               {geradenListe.at("h").a, geradenListe.at("h").b, geradenListe.at("h").c}},
                              rundung * s);
    }
}

// The circle through P and Q touching the line AB, of the same figure: radius 0.2214·s at every offset.
TEST_F(Beruehrkreise, DurchZweiPunkteKleineFigurWeitDraussen) {
    const auto radiusBei = [this](double o, double s) {
        plattform = frischerZustand();
        punkt("A", o, o);
        punkt("B", o + s, o + 0.1 * s);
        punkt("P", o + 0.45 * s, o + 0.33 * s);
        punkt("Q", o + 0.6 * s, o + 0.5 * s);
        genGeradeDurch2Punkte("g", "A", "B");
        lok = true;
        genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g");
        return lok && istKreis("k") ? kreisListe.at("k").radius / s : -1.0;
    };
    const double soll = radiusBei(0, 1);
    EXPECT_NEAR(soll, 0.2214, 1e-4);
    const std::pair<double, double> lagen[] = {{0, 1e-3}, {1, 1e-3}, {1, 1}, {1e6, 1}, {3e11, 1}, {1e12, 1}, {1e12, 1e3}, {1e200, 1e190}};
    for (const auto& [o, s] : lagen) {
        SCOPED_TRACE(kurzText(o) + " / " + kurzText(s));
        EXPECT_NEAR(radiusBei(o, s), soll, 64 * std::ldexp(1.0, -53) * std::max(o, s) / s) << message;
    }
}

// The circles of both constructions far from the origin: every crossing they are built from lies on its
// figures within rounding, so the circles touch within the rounding of coordinates of that size. Each row
// places a figure of size u at (s, s).
TEST_F(Beruehrkreise, VerschobenBisZuGrossenKoordinaten) {
    const std::pair<double, double> lagen[] = {{0, 1},       {1e6, 1},       {1e7, 1},      {1e12, 1},
                                               {1e150, 1e147}, {1e300, 1e297}, {1e300, 1e300}};
    for (const auto& [s, u] : lagen) {
        SCOPED_TRACE(std::to_string(s) + " / " + std::to_string(u));
        // Coordinates of size s are rounded to 2^-53 of it, and the circles are made from a few dozen
        // operations on them; a circle that goes wrong misses by a share of u.
        const double rundung = 512 * std::ldexp(1.0, -53) * std::max(s + u, 1.0);
        // The axes through (s, s) and the point (s + u, s + 2u): circles about (s + u, s + u) and (s + 5u, s + 5u).
        plattform = frischerZustand();
        gerade("g", 0, 1, s);
        gerade("h", 1, 0, s);
        punkt("P", s + u, s + 2 * u);
        genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
        ASSERT_TRUE(lok) << message;
        for (const char* k : {"k", "k2"}) erwarteBeruehrung(k, s + u, s + 2 * u, {{0, 1, s}, {1, 0, s}}, rundung);
        EXPECT_NEAR(kreisListe.at("k").radius + kreisListe.at("k2").radius, 6 * u, rundung);
        // The line y = s and the points (s + u, s + u) and (s + 3u, s + 3u): radius (4 − √6)·u.
        plattform = frischerZustand();
        gerade("g", 0, 1, s);
        punkt("P", s + u, s + u);
        punkt("Q", s + 3 * u, s + 3 * u);
        genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g");
        ASSERT_TRUE(lok) << message;
        erwarteBeruehrung("k", s + u, s + u, {{0, 1, s}}, rundung);
        erwarteBeruehrung("k", s + 3 * u, s + 3 * u, {{0, 1, s}}, rundung);
        EXPECT_NEAR(kreisListe.at("k").radius, (4 - std::sqrt(6.0)) * u, rundung);
    }
}

}  // namespace

namespace {

// The angle P lies in, the strip and the sides of a line are read from the signs of residuals: a figure
// of size s whose equations carry a factor f gives the figure of size 1 scaled by s. The residuals of a
// figure of 1e-162 have a product that vanishes, those of an equation of 1e-200 at a point of 1e-200
// vanish themselves, and those of 1e200 at 1e200 overflow. The circles are those worked out by hand at
// size 1 (the axes and (1, 2) give the circles about (1, 1) and (5, 5)).
TEST_F(Beruehrkreise, SeitenUndWinkelBeiJederGroesseUndJedemFaktorDerGleichungen) {
    struct Fall {
        std::string name;
        Koeff g, h;  // h with a, b = 0, 0: the line through two points
        double px, py, qx, qy;
        std::vector<Kreiswert> soll;  // empty: refused
    };
    const double w6 = std::sqrt(6.0);
    const Fall faelle[] = {
        {"44 im ersten Winkel", {0, 1, 0}, {1, 0, 0}, 1, 2, 0, 0, {{1, 1, 1}, {5, 5, 5}}},
        {"44 im zweiten Winkel", {0, 1, 0}, {1, 0, 0}, -1, 2, 0, 0, {{-1, 1, 1}, {-5, 5, 5}}},
        {"44 im dritten Winkel, h umgekehrt", {0, 1, 0}, {-1, 0, 0}, -2, -1, 0, 0, {{-1, -1, 1}, {-5, -5, 5}}},
        {"44 zwischen Parallelen", {0, 1, 0}, {0, -1, -2}, 1, 1, 0, 0, {{0, 1, 1}, {2, 1, 1}}},
        {"44 zwischen gleich gerichteten Parallelen", {0, 1, 0}, {0, 1, 2}, 1, 1, 0, 0, {{0, 1, 1}, {2, 1, 1}}},
        {"44 außerhalb der Parallelen", {0, 1, 0}, {0, -1, -2}, 1, 3, 0, 0, {}},
        {"45 auf einer Seite", {0, 1, 0}, {0, 0, 0}, 1, 1, 3, 3, {{w6, 4 - w6, 4 - w6}}},
        {"45 unter der Geraden", {0, 1, 0}, {0, 0, 0}, 1, -1, 3, -3, {{w6, w6 - 4, 4 - w6}}},
        {"45 auf beiden Seiten", {0, 1, 0}, {0, 0, 0}, 1, 1, 1, -1, {}},
    };
    const double groessen[] = {1, 1e-3, 1e12, 1e-162, 1e-200, 1e-300, 1e160, 1e200, 1e300};
    for (const double s : groessen)
        for (const double f : {1.0, 1e-200, 1e200})
            for (const Fall& fall : faelle) {
                // c = f·s·c0 stays a normal number; lines through the origin (c0 = 0) hold at every size
                // and factor, where a·x itself would vanish or overflow.
                const bool mitC = fall.g.c != 0 || fall.h.c != 0;
                if (mitC && std::fabs(std::log10(f) + std::log10(s)) > 300) continue;
                SCOPED_TRACE(fall.name + ", Größe " + kurzText(s) + ", Faktor " + kurzText(f));
                plattform = frischerZustand();
                gerade("g", f * fall.g.a, f * fall.g.b, f * (s * fall.g.c));
                punkt("P", s * fall.px, s * fall.py);
                const bool zweiGeraden = fall.h.a != 0 || fall.h.b != 0;
                if (zweiGeraden) {
                    gerade("h", f * fall.h.a, f * fall.h.b, f * (s * fall.h.c));
                    genKreiseDurchPunktAnZweiGeraden("k", "P", "g", "h");
                } else {
                    punkt("Q", s * fall.qx, s * fall.qy);
                    genKreisDurchZweiPunktAnGerade("k", "P", "Q", "g");
                }
                ASSERT_EQ(lok, !fall.soll.empty()) << message;
                if (fall.soll.empty()) continue;
                std::vector<std::string> kreise{"k"};
                if (zweiGeraden) kreise.push_back("k2");
                std::vector<Kreiswert> ist = kreiseVon(kreise);
                for (Kreiswert& k : ist) k = {k.x / s, k.y / s, k.r / s};
                erwarteKreise(ist, fall.soll, fall.name);
            }
}

}  // namespace
