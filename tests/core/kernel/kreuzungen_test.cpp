#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figuren.h"
#include "support/endlich.h"
#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Lang = long double;

// ---- on a figure within rounding -------------------------------------------------------------------

// How far a position lies from a figure, and the size of the numbers that position was made from: its
// own coordinates and those of the figure. Worked out in long double, whose wider exponent takes the
// squares of 1e300 and whose longer mantissa adds no rounding worth counting to the double's.
struct Abweichung {
    Lang abstand = std::numeric_limits<Lang>::infinity();
    Lang groesse = 0;
};

Lang betrag(Vektor v) { return std::max(std::fabs(static_cast<Lang>(v.x1)), std::fabs(static_cast<Lang>(v.x2))); }

Lang laenge(Lang x, Lang y) { return std::sqrt(x * x + y * y); }

// The distance from p to the piece of the line through a and b with parameters from tVon to tBis.
Lang abstandZumStueck(Vektor p, Vektor a, Vektor b, Lang tVon, Lang tBis) {
    const Lang vx = static_cast<Lang>(b.x1) - a.x1, vy = static_cast<Lang>(b.x2) - a.x2;
    const Lang wx = static_cast<Lang>(p.x1) - a.x1, wy = static_cast<Lang>(p.x2) - a.x2;
    const Lang t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), tVon, tBis);
    return laenge(wx - t * vx, wy - t * vy);
}

Abweichung abweichung(Vektor p, const std::string& figur);

Abweichung seiten(Vektor p, const std::vector<std::string>& ecken) {
    Abweichung w{std::numeric_limits<Lang>::infinity(), betrag(p)};
    for (size_t i = 0; i + 1 < ecken.size(); ++i) {
        const Vektor a = pos(ecken[i]), b = pos(ecken[i + 1]);
        w.abstand = std::min(w.abstand, abstandZumStueck(p, a, b, 0, 1));
        w.groesse = std::max({w.groesse, betrag(a), betrag(b)});
    }
    return w;
}

Abweichung abweichung(Vektor p, const std::string& figur) {
    if (istKreis(figur)) {
        const Kreis& k = kreisListe.at(figur);
        const Vektor m = pos(k.zentrum);
        const Lang d = laenge(static_cast<Lang>(p.x1) - m.x1, static_cast<Lang>(p.x2) - m.x2);
        return {std::fabs(d - k.radius), std::max({betrag(p), betrag(m), static_cast<Lang>(k.radius)})};
    }
    if (istGerade(figur)) {
        const Gerade& g = geradenListe.at(figur);
        const Lang n = laenge(g.a, g.b);
        const Lang rest = static_cast<Lang>(g.a) * p.x1 + static_cast<Lang>(g.b) * p.x2 - g.c;
        return {std::fabs(rest) / n, std::max(betrag(p), std::fabs(static_cast<Lang>(g.c)) / n)};
    }
    if (istStrecke(figur)) {
        const Strecke& s = streckenListe.at(figur);
        return seiten(p, {s.von, s.bis});
    }
    if (istStrahl(figur)) {
        const Strahl& s = strahlListe.at(figur);
        const Vektor a = pos(s.von), b = pos(s.durch);
        return {abstandZumStueck(p, a, b, 0, std::numeric_limits<Lang>::infinity()),
                std::max({betrag(p), betrag(a), betrag(b)})};
    }
    if (istDreieck(figur)) {
        const Dreieck& d = dreieckListe.at(figur);
        return seiten(p, {d.eck1, d.eck2, d.eck3, d.eck1});
    }
    if (istPolygon(figur)) return seiten(p, polygonListe.at(figur).ecken);
    if (istKlumpen(figur)) {
        Abweichung beste;
        for (const std::string& m : klumpenListe.at(figur).zelle) {
            const Abweichung w = abweichung(p, m);
            if (w.abstand < beste.abstand) beste = w;
        }
        return beste;
    }
    return {};
}

// A crossing is made from the figures' numbers, each already rounded to 2^-53 of its size, in a dozen
// or so operations, each rounding once more to 2^-53 of the largest size they meet. 64 such units leave
// room for all of them together and still lie some eight orders below the errors the crossings made of
// differences of squares carried at 1e6, and a hundred orders below those at 1e150.
constexpr Lang rundungen = 64;
const Lang ulp = std::ldexp(Lang{1}, -53);

// The rounding is that of the largest number of both figures: a crossing of a small circle with a long
// segment carries the rounding of the segment's coordinates, on the circle as well.
::testing::AssertionResult liegtAufInnerhalbDerRundung(const std::string& pn, const std::string& figur,
                                                       const std::string& andere) {
    if (!istPunkt(pn)) return ::testing::AssertionFailure() << pn << " ist kein Punkt";
    Abweichung w = abweichung(pos(pn), figur);
    w.groesse = std::max(w.groesse, abweichung(pos(pn), andere).groesse);
    const Lang schranke = rundungen * ulp * w.groesse;
    if (w.abstand <= schranke) return ::testing::AssertionSuccess();
    std::ostringstream satz;
    satz.precision(6);
    satz << pn << " = (" << kurzText(punktListe.at(pn).x) << ", " << kurzText(punktListe.at(pn).y) << ") liegt "
         << w.abstand << " neben " << figur << "; erlaubt sind " << schranke << " = 64 · 2^-53 · " << w.groesse
         << " (die Rundung der größten beteiligten Zahl)";
    return ::testing::AssertionFailure() << satz.str();
}

// ---- the table -------------------------------------------------------------------------------------

struct Kreuzung {
    std::string was;
    std::function<void()> figuren;
    std::string o1, o2;
    // The number of crossings; -1 for a refusal with the sentence below.
    int anzahl;
    std::string abweisung = {};
};

void geradeDurch(const std::string& n, double x1, double y1, double x2, double y2) {
    punkt(n + "A", x1, y1);
    punkt(n + "B", x2, y2);
    genGeradeDurch2Punkte(n, n + "A", n + "B");
}

// A circle small against the segment, triangle or polygon it meets, at a scale and an offset. The figures
// are drawn in units of the long side's length: it starts at (−0.4, 0.1) and runs along u at 0.3 rad, n
// is its left normal; the circle's radius is q of that length. Every position is o + s·(its unit place).
struct KleinerKreis {
    double o, s, q;

    Vektor ort(double t, double d) const {
        const double ux = std::cos(0.3), uy = std::sin(0.3);
        return Vektor(o + s * (-0.4 + t * ux - d * uy), o + s * (0.1 + t * uy + d * ux));
    }
    void punktBei(const std::string& n, double t, double d) const {
        const Vektor v = ort(t, d);
        punkt(n, v.x1, v.x2);
    }
    // The circle about the place t along the side, d · q beside it.
    void kreisBei(double t, double d) const {
        punktBei("kM", t, d * q);
        kreis("k", "kM", q * s);
    }
    void seite() const {
        punktBei("sA", 0, 0);
        punktBei("sB", 1, 0);
        strecke("s", "sA", "sB");
    }
    void dreiseit() const {
        punktBei("dA", 0, 0);
        punktBei("dB", 1, 0);
        punktBei("dC", 0.6, 0.8);
        dreieck("d", "dA", "dB", "dC");
    }
    void vielseit() const {
        std::vector<std::string> ecken;
        const double orte[4][2] = {{0, 0}, {1, 0}, {1, 0.5}, {0.2, 0.5}};
        for (int i = 0; i < 4; ++i) {
            ecken.push_back("p" + std::to_string(i));
            punktBei(ecken.back(), orte[i][0], orte[i][1]);
        }
        ecken.push_back("p0");
        einpolygonen(Polygon("p", ecken));
    }
    std::string text() const {
        return ", r = " + kurzText(q) + " der Seite, Maßstab " + kurzText(s) + ", bei " + kurzText(o);
    }
};

// Each kind of side meets a small circle across its middle, beside it, and about one of its ends.
void kleineKreise(std::vector<Kreuzung>& faelle) {
    const double lagen[][2] = {{0, 1}, {0, 1e-3}, {0, 1e12}, {0, 1e200}, {1e6, 1}};
    for (const auto& [o, s] : lagen) {
        for (const double q : {1e-6, 1e-4, 1e-2}) {
            const KleinerKreis f{o, s, q};
            const std::string t = f.text();
            faelle.push_back(Kreuzung{"Strecke quer durch den Kreis" + t, [f] { f.seite(); f.kreisBei(0.37, 0.5); }, "s", "k", 2});
            faelle.push_back(Kreuzung{"Strecke am Kreis vorbei" + t, [f] { f.seite(); f.kreisBei(0.37, 1.15); }, "k", "s", 0});
            faelle.push_back(Kreuzung{"Strecke endet im Kreis" + t, [f] { f.seite(); f.kreisBei(1 + 0.3 * f.q, 0.2); }, "s", "k", 1});
            faelle.push_back(Kreuzung{"Dreiecksseite quer durch den Kreis" + t, [f] { f.dreiseit(); f.kreisBei(0.37, 0.5); }, "d", "k", 2});
            faelle.push_back(Kreuzung{"Dreiecksecke im Kreis" + t, [f] { f.dreiseit(); f.kreisBei(0.3 * f.q, 0.3); }, "k", "d", 2});
            faelle.push_back(Kreuzung{"Polygonseite quer durch den Kreis" + t, [f] { f.vielseit(); f.kreisBei(1 + 0.5 * f.q, 0.25 / f.q); }, "p", "k", 2});
            faelle.push_back(Kreuzung{"Polygonecke im Kreis" + t, [f] { f.vielseit(); f.kreisBei(1 - 0.3 * f.q, 0.2); }, "p", "k", 2});
            faelle.push_back(Kreuzung{"Polygonseite am Kreis vorbei" + t, [f] { f.vielseit(); f.kreisBei(0.5, -1.15); }, "k", "p", 0});
        }
    }
    // A size-1 figure far out: the coordinates' rounding is a hundredth of the radius.
    const KleinerKreis fern{1e12, 1, 1e-2};
    faelle.push_back(Kreuzung{"Strecke quer durch den Kreis" + fern.text(), [fern] { fern.seite(); fern.kreisBei(0.37, 0.5); }, "s", "k", 2});
    faelle.push_back(Kreuzung{"Strecke am Kreis vorbei" + fern.text(), [fern] { fern.seite(); fern.kreisBei(0.37, 1.15); }, "s", "k", 0});
}

// Figures that meet at a segment's end or a triangle's corner, at a scale and an offset. Each is made of
// three points A, B, C from a fixed sequence of places in the unit square (the same for every scale), at
// o + s·(its place); the line or the second figure is built through the end B itself, so that the
// crossing is B. A line through a point a millionth of the figure beyond B misses: that is far above
// the rounding of the coordinates at every scale and offset of the table.
struct AmEnde {
    double o, s;
    int nr;

    // The place of the figure's k-th point: a sequence of numbers spread over [0.05, 0.95).
    double stelle(int k) const {
        std::uint64_t x = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(7 * nr + k + 1);
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 32;
        return 0.05 + 0.9 * static_cast<double>(x % 1000003) / 1000003.0;
    }
    void punktBei(const std::string& n, double x, double y) const { punkt(n, o + s * x, o + s * y); }
    // A, B, C, and the segment s from A to B.
    void dreiPunkte() const {
        punktBei("A", stelle(0), stelle(1));
        punktBei("B", stelle(2), stelle(3));
        punktBei("C", stelle(4), stelle(5));
        genStrecke("s", "A", "B");
    }
    // The point at B + q·(B − A) + p·(C − B): beside B along the segment's carrier and towards C.
    void punktNeben(const std::string& n, double q, double p) const {
        const double ax = stelle(0), ay = stelle(1), bx = stelle(2), by = stelle(3), cx = stelle(4), cy = stelle(5);
        punktBei(n, bx + q * (bx - ax) + p * (cx - bx), by + q * (by - ay) + p * (cy - by));
    }
    std::string text() const { return " (Figur " + std::to_string(nr) + ", Maßstab " + kurzText(s) + ", bei " + kurzText(o) + ")"; }
};

void endenUndEcken(std::vector<Kreuzung>& faelle) {
    const double lagen[][2] = {{0, 1}, {0, 1e-3}, {0, 1e-6}, {0, 1e12}, {1e6, 1}, {0, 1e300}, {0, 1e-300}, {1e-300, 1e-300}};
    for (const auto& [o, s] : lagen) {
        for (int nr = 0; nr < 20; ++nr) {
            const AmEnde f{o, s, nr};
            const std::string t = f.text();
            faelle.push_back(Kreuzung{"Gerade durch das Ende einer Strecke" + t, [f] {
                                          f.dreiPunkte();
                                          genGeradeDurch2Punkte("g", "B", "C");
                                      },
                                      "s", "g", 1});
            faelle.push_back(Kreuzung{"Gerade knapp hinter dem Ende einer Strecke" + t, [f] {
                                          f.dreiPunkte();
                                          f.punktNeben("E", 1e-6, 0);
                                          f.punktNeben("F", 1e-6, 1);
                                          genGeradeDurch2Punkte("g", "E", "F");
                                      },
                                      "g", "s", 0});
            faelle.push_back(Kreuzung{"Strecken mit einem gemeinsamen Ende" + t, [f] {
                                          f.dreiPunkte();
                                          genStrecke("u", "B", "C");
                                      },
                                      "s", "u", 1});
            // Through the corner B and the middle of the opposite side: B on two sides, and the middle.
            faelle.push_back(Kreuzung{"Gerade durch eine Dreiecksecke" + t, [f] {
                                          f.dreiPunkte();
                                          eindrecken(Dreieck("d", "A", "B", "C"));
                                          genMittelPunkt("M", "C", "A");
                                          genGeradeDurch2Punkte("g", "B", "M");
                                      },
                                      "g", "d", 3});
            // The second triangle in the angle opposite B's: the two sides at B of each meet at B.
            faelle.push_back(Kreuzung{"Dreiecke mit einer gemeinsamen Ecke" + t, [f] {
                                          f.dreiPunkte();
                                          eindrecken(Dreieck("d", "A", "B", "C"));
                                          f.punktNeben("D", 0.6, -0.3);
                                          f.punktNeben("E", 0.3, -0.6);
                                          eindrecken(Dreieck("e", "B", "D", "E"));
                                      },
                                      "d", "e", 4});
        }
    }
}

const std::vector<Kreuzung>& kreuzungen() {
    static std::vector<Kreuzung> faelle = {
        // Lines and circles.
        {"Gerade durch (1, −3) und (1.0000001, 3), fast senkrecht, Kreis r = 5 um O",
         [] {
             geradeDurch("g", 1, -3, 1.0000001, 3);
             kreis("k", 0, 0, 5);
         },
         "k", "g", 2},
        {"Gerade durch (±1e155, 5e154), Kreis r = 1e155 um O",
         [] {
             geradeDurch("g", -1e155, 5e154, 1e155, 5e154);
             kreis("k", 0, 0, 1e155);
         },
         "g", "k", 2},
        {"y = 0 mit dem Kreis r = 1e300 um O", [] {
             gerade("g", 0, 1, 0);
             kreis("k", 0, 0, 1e300);
         },
         "k", "g", 2},
        {"y = 1e300 berührt den Kreis r = 1e300 um O", [] {
             gerade("g", 0, 1, 1e300);
             kreis("k", 0, 0, 1e300);
         },
         "k", "g", 1},
        {"x = 4 berührt den Kreis r = 3 um (1, 2)", [] {
             gerade("g", 1, 0, 4);
             kreis("k", 1, 2, 3);
         },
         "k", "g", 1},
        {"Gerade mit Steigung 3 durch (1e6, 1e6), Kreis r = 5 um (1e6 + 1, 1e6)",
         [] {
             geradeDurch("g", 1e6, 1e6, 1e6 + 1, 1e6 + 3);
             kreis("k", 1e6 + 1, 1e6, 5);
         },
         "k", "g", 2},
        {"fast senkrechte Gerade durch (1e7, 1e7), Kreis r = 4 um (1e7 + 2, 1e7 + 1)",
         [] {
             geradeDurch("g", 1e7, 1e7 - 3, 1e7 + 1e-6, 1e7 + 3);
             kreis("k", 1e7 + 2, 1e7 + 1, 4);
         },
         "k", "g", 2},
        {"Gerade unter 45° bei 1e200, Kreis r = 3e200 um (1e200, −1e200)",
         [] {
             gerade("g", 1, 1, 1e200);
             kreis("k", 1e200, -1e200, 3e200);
         },
         "k", "g", 2},
        // Coefficients of any size describe the same line; b below 1e-7 takes no special way.
        {"1e-8·x + 1e-8·y = 0 mit dem Kreis r = 3 um (1, 2)", [] {
             gerade("g", 1e-8, 1e-8, 0);
             kreis("k", 1, 2, 3);
         },
         "k", "g", 2},
        {"winzige Figuren: x − 3y = −3e-200 mit dem Kreis r = 4e-200 um O", [] {
             gerade("g", 1, -3, -3e-200);
             kreis("k", 0, 0, 4e-200);
         },
         "k", "g", 2},
        {"Kreuzung jenseits der größten Zahl: y = 0 mit dem Kreis r = 1e308 um (1e308, 0)", [] {
             gerade("g", 0, 1, 0);
             kreis("k", 1e308, 0, 1e308);
         },
         "k", "g", -1, "Ein Schnittpunkt läge außerhalb der darstellbaren Zahlen; es wurde kein Punkt erzeugt."},

        // Segments and circles.
        {"Strecke mit den Enden (1e155, 0) und (0, 1e155) auf dem Kreis r = 1e155 um O",
         [] {
             strecke("s", 1e155, 0, 0, 1e155);
             kreis("k", 0, 0, 1e155);
         },
         "s", "k", 2},
        {"Strecke von (−2e154, 5e153) nach (2e154, 5e153), Kreis r = 1e154 um O",
         [] {
             strecke("s", -2e154, 5e153, 2e154, 5e153);
             kreis("k", 0, 0, 1e154);
         },
         "k", "s", 2},
        {"fast senkrechte Strecke bei 1e7 von innen nach außen, Kreis r = 5 um (1e7, 1e7)",
         [] {
             strecke("s", 1e7 + 1, 1e7, 1e7 + 1.0000001, 1e7 + 6);
             kreis("k", 1e7, 1e7, 5);
         },
         "s", "k", 1},
        {"Strecke bei 1e300 durch den Kreis r = 1e299 um (1e300, 1e300)",
         [] {
             strecke("s", 0.5e300, 1e300, 1.5e300, 1e300);
             kreis("k", 1e300, 1e300, 1e299);
         },
         "s", "k", 2},
        {"Strecke von (−500, 0) nach (500, 0) durch den Kreis r = 0.3 um O",
         [] {
             strecke("s", -500, 0, 500, 0);
             kreis("k", 0, 0, 0.3);
         },
         "s", "k", 2},
        {"Strecke auf x = 1.15 von y = −1000 bis 1000 am Einheitskreis vorbei",
         [] {
             strecke("s", 1.15, -1000, 1.15, 1000);
             kreis("k", 0, 0, 1);
         },
         "s", "k", 0},

        // Rays and circles.
        {"Strahl von (−2e155, 5e154) durch (0, 5e154), Kreis r = 1e155 um O",
         [] {
             strahl("r", -2e155, 5e154, 0, 5e154);
             kreis("k", 0, 0, 1e155);
         },
         "r", "k", 2},
        {"Strahl von O durch (1, 0), Kreis r = 1e300 um O", [] {
             strahl("r", 0, 0, 1, 0);
             kreis("k", 0, 0, 1e300);
         },
         "k", "r", 1},
        {"Strahl, der auf dem Kreis r = 1e200 um (1e200, 0) beginnt, nach außen",
         [] {
             strahl("r", 2e200, 0, 3e200, 0);
             kreis("k", 1e200, 0, 1e200);
         },
         "r", "k", 1},
        {"fast senkrechter Strahl bei 1e6, Kreis r = 5 um (1e6, 1e6)",
         [] {
             strahl("r", 1e6 + 1, 1e6 - 10, 1e6 + 1.0000001, 1e6 - 4);
             kreis("k", 1e6, 1e6, 5);
         },
         "r", "k", 2},

        // Two circles.
        {"Kreise r = 1e155 um (0, 0) und (1e155, 0)", [] {
             kreis("a", 0, 0, 1e155);
             kreis("b", 1e155, 0, 1e155);
         },
         "a", "b", 2},
        {"Kreise r = 5 um (0, 0) und r = 4 um (6, 0.00000005): fast gleich hohe Mittelpunkte", [] {
             kreis("a", 0, 0, 5);
             kreis("b", 6, 0.00000005, 4);
         },
         "a", "b", 2},
        {"Kreise r = 5 um (0, 0) und r = 4 um (6, 0.0000001)", [] {
             kreis("a", 0, 0, 5);
             kreis("b", 6, 0.0000001, 4);
         },
         "a", "b", 2},
        {"Kreise r = 5 um (0, 0) und r = 4 um (6, 0.000001)", [] {
             kreis("a", 0, 0, 5);
             kreis("b", 6, 0.000001, 4);
         },
         "a", "b", 2},
        {"Kreise r = 5 und 4 um (1e6, 1e6) und (1e6 + 6, 1e6 + 2)", [] {
             kreis("a", 1e6, 1e6, 5);
             kreis("b", 1e6 + 6, 1e6 + 2, 4);
         },
         "a", "b", 2},
        {"Kreise r = 5 und 4 um (1e7, 1e7) und (1e7 + 6, 1e7 + 2)", [] {
             kreis("a", 1e7, 1e7, 5);
             kreis("b", 1e7 + 6, 1e7 + 2, 4);
         },
         "a", "b", 2},
        {"Kreise r = 3e150 und 2e150 um (1e150, 1e150) und (4e150, 2e150)", [] {
             kreis("a", 1e150, 1e150, 3e150);
             kreis("b", 4e150, 2e150, 2e150);
         },
         "b", "a", 2},
        {"Kreise r = 1e200 um (0, 0) und (1e200, 0)", [] {
             kreis("a", 0, 0, 1e200);
             kreis("b", 1e200, 0, 1e200);
         },
         "a", "b", 2},
        {"Kreise r = 3e200 und 2e200 um (1e200, 1e200) und (4e200, 2e200)", [] {
             kreis("a", 1e200, 1e200, 3e200);
             kreis("b", 4e200, 2e200, 2e200);
         },
         "b", "a", 2},
        {"Kreise r = 5e199 und 4e199 um (1e200, 1e200) und (1e200 + 6e199, 1e200 + 1e192): fast gleich hohe Mittelpunkte",
         [] {
             kreis("a", 1e200, 1e200, 5e199);
             kreis("b", 1e200 + 6e199, 1e200 + 1e192, 4e199);
         },
         "a", "b", 2},
        {"Kreise r = 1e200 um (±1e200, 0) berühren sich in O", [] {
             kreis("a", -1e200, 0, 1e200);
             kreis("b", 1e200, 0, 1e200);
         },
         "a", "b", 1},
        {"Kreise r = 1e200 und 3e200 um O berühren sich nicht", [] {
             kreis("a", 0, 0, 1e200);
             kreis("b", 0, 0, 3e200);
         },
         "a", "b", 0},
        {"Kreise r = 1e300 um (0, 0) und (1e300, 1e300)", [] {
             kreis("a", 0, 0, 1e300);
             kreis("b", 1e300, 1e300, 1e300);
         },
         "a", "b", 2},
        {"Kreise r = 1e300 um (±1e300, 0) berühren sich in O", [] {
             kreis("a", -1e300, 0, 1e300);
             kreis("b", 1e300, 0, 1e300);
         },
         "a", "b", 1},
        {"kleine Kreise r = 5e-8 und 4e-8 um O und (6e-8, 1e-15)", [] {
             kreis("a", 0, 0, 5e-8);
             kreis("b", 6e-8, 1e-15, 4e-8);
         },
         "a", "b", 2},

        // The forms of the command that cut side by side or member by member.
        {"Dreieck bei 1e155 mit dem Kreis r = 1e155 um O",
         [] {
             punkt("A", -1.5e155, -5e154);
             punkt("B", 1.5e155, -5e154);
             punkt("C", 0, 1.5e155);
             eindrecken(Dreieck("d", "A", "B", "C"));
             kreis("k", 0, 0, 1e155);
         },
         "d", "k", 6},
        {"Klumpen aus einem Kreis bei 1e7 mit einer fast senkrechten Geraden",
         [] {
             kreis("k", 1e7, 1e7, 5);
             klumpen("kl", {"k"});
             geradeDurch("g", 1e7 + 1, 1e7 - 3, 1e7 + 1.0000001, 1e7 + 3);
         },
         "kl", "g", 2},
    };
    static const bool ergaenzt = (kleineKreise(faelle), endenUndEcken(faelle), true);
    (void)ergaenzt;
    return faelle;
}

class Kreuzungen : public ZwTest {};

// Every row runs the intersection line as a program does and expects its number of crossings, each on
// both figures within rounding, or its refusal with nothing made.
TEST_F(Kreuzungen, JedeKreuzungLiegtAufBeidenFiguren) {
    for (const Kreuzung& f : kreuzungen()) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        f.figuren();
        const std::set<std::string> vorher = alleNamen();
        lok = true;
        message.clear();
        CodeZeile(Befehl::schnittpunkte, {"S", "", f.o1, f.o2}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_EQ(ersteNichtEndlicheZahl(), "");
        std::vector<std::string> neu;
        for (const std::string& n : neueNamen(vorher))
            if (istPunkt(n)) neu.push_back(n);
        if (f.anzahl < 0) {
            EXPECT_FALSE(lok);
            EXPECT_EQ(message, f.abweisung);
            EXPECT_EQ(alleNamen(), vorher);
            continue;
        }
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(static_cast<int>(neu.size()), f.anzahl) << message;
        for (const std::string& n : neu) {
            EXPECT_TRUE(liegtAufInnerhalbDerRundung(n, f.o1, f.o2));
            EXPECT_TRUE(liegtAufInnerhalbDerRundung(n, f.o2, f.o1));
        }
    }
}

}  // namespace
