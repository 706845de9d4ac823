#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "verfuegbar.h"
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
        ZW_UEBERSPRINGEN_OHNE_GRUNDLAGE();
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
    ZW_UEBERSPRINGEN_OHNE_GRUNDLAGE();
    EXPECT_TRUE(lok);
    EXPECT_EQ(neue(vorher).size(), 5u);
    erwarteKreise(kreiseVon({"k", "k2"}), {{1, 1, 1}, {5, 5, 5}}, "");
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
            ZW_UEBERSPRINGEN_OHNE_GRUNDLAGE();
            EXPECT_TRUE(lok) << x << " " << e;
            EXPECT_EQ(neue(vorher).size(), 5u) << x << " " << e;
            const double t = 1e-6 * (1 + std::fabs(x));
            erwarteBeruehrung("k", x, e, {{0, 1, 0}, {1, 1, 0}}, t);
            erwarteBeruehrung("k2", x, e, {{0, 1, 0}, {1, 1, 0}}, t);
        }
    }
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
    CodeZeile(44, {"k", "P", "g", "h"}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    erwarteKreise(kreiseVon({"k", "k2"}), {{0, 1, 1}, {2, 1, 1}}, "44");
    CodeZeile(45, {"m", "P", "Q", "g"}, {0, 0, 0}).codeAusfuehrung();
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
        ZW_UEBERSPRINGEN_OHNE_GRUNDLAGE();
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
        ZW_UEBERSPRINGEN_OHNE_GRUNDLAGE();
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
        // too close for a perpendicular bisector, with a point on g and with PQ parallel to g
        {[] { genKreisDurchZweiPunktAnGerade("k", "N", "F", "g"); }, "Die Punkte N und F liegen zu nahe beieinander."},
        {[] { genKreisDurchZweiPunktAnGerade("k", "U", "V", "g"); }, "Die Punkte U und V liegen zu nahe beieinander."},
    });
    EXPECT_EQ(namen(), vorher);
}

}  // namespace
