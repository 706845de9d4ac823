#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/endlich.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class FerneKoordinaten : public ZwTest {};

// Points near the largest number: distances, midpoints and centres run beyond the finite numbers, and
// no construction may register such a result. What lies within them is made: the legs of an angle, the
// middle and half the distance of two far points are worked out from halves, which stay finite.
TEST_F(FerneKoordinaten, NichtsUnendlichesWirdEingetragen) {
    punkt("F1", 1e308, 1e308);
    punkt("F2", -1e308, -1e308);
    punkt("F3", 1e308, -1e308);
    punkt("O", 0, 0);
    kreis("k", "O", 1);
    gerade("g", 1, -1, 0);
    strecke("s", "F2", "F1");
    const std::size_t vorher = objektZahl();
    const std::string satz = "Die Konstruktion führt über die darstellbaren Zahlen hinaus; es wurde nichts erzeugt.";
    erwarteAbweisungen({
        {[] { genKreisDurch1("k1", "F1", "F2"); }, satz},
        {[] { genFasskreis("fk", "s", "30"); }, satz},
        {[] { genBogen("b", "F2", "F1", "30"); }, satz},
        {[] { genMarkierBogen("m", "F2", "F1", "20"); }, satz},
    });
    EXPECT_EQ(objektZahl(), vorher);
    // Both legs at F1 point towards (−1, −1): the angle of 0° is halved by the line y = x.
    lok = true;
    genWinkelhalbierende("w", "F2", "F1", "O");
    ASSERT_TRUE(lok) << message;
    erwarteGerade("w", -1, 1, 0);
    // F1 lies on g: it is its own foot.
    genLotFusspunkt("F", "F1", "g");
    ASSERT_TRUE(lok) << message;
    erwartePunkt("F", 1e308, 1e308);
    // The diameter from F1 to F2 is longer than the largest number, its half is not.
    genThaleskreis("th", "F1", "F2");
    ASSERT_TRUE(lok) << message;
    erwartePunkt("Mth", 0, 0);
    EXPECT_DOUBLE_EQ(kreisListe.at("th").radius, std::sqrt(2.0) * 1e308);
    EXPECT_EQ(objektZahl(), vorher + 4);
    for (const auto& [n, p] : punktListe) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << n;
}

// ---- the table over far coordinates ----------------------------------------------------------------

// Equal up to the rounding of numbers of that size.
bool nah(double a, double b, double rel = 1e-9) {
    return std::fabs(a - b) <= rel * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Why the position (x, y) is not on the line n, empty when it is: the residue is compared with the size
// of the terms that make it.
std::string aufGerade(const std::string& n, double x, double y) {
    if (!istGerade(n)) return n + " ist keine Gerade";
    const Gerade& g = geradenListe.at(n);
    const double rest = g.a * x + g.b * y - g.c;
    const double groesse = std::fabs(g.a * x) + std::fabs(g.b * y) + std::fabs(g.c);
    if (std::fabs(rest) <= 1e-9 * std::max(groesse, 1e-300)) return "";
    return n + " geht nicht durch (" + kurzText(x) + ", " + kurzText(y) + ")";
}

// Why the line n does not have the normal (na, nb), empty when it has.
std::string mitNormale(const std::string& n, double na, double nb) {
    if (!istGerade(n)) return n + " ist keine Gerade";
    const Gerade& g = geradenListe.at(n);
    const double quer = g.a * nb - g.b * na;
    if (std::fabs(quer) <= 1e-9 * std::hypot(g.a, g.b) * std::hypot(na, nb)) return "";
    return n + " hat die Richtung nicht: " + kurzText(g.a) + "x + " + kurzText(g.b) + "y";
}

std::string beiPunkt(const std::string& n, double x, double y) {
    if (!istPunkt(n)) return n + " ist kein Punkt";
    const Punkt& p = punktListe.at(n);
    if (nah(p.x, x) && nah(p.y, y)) return "";
    return n + " liegt bei (" + kurzText(p.x) + ", " + kurzText(p.y) + ")";
}

double abstand(const Gerade& g, double x, double y) {
    const double s = std::max(std::fabs(g.a), std::fabs(g.b));
    return std::fabs(g.a / s * x + g.b / s * y - g.c / s) / std::hypot(g.a / s, g.b / s);
}

// Every circle whose name starts with `anfang` passes through (px, py) and has the distance of its
// radius from each of the lines: the defining property of a touching circle.
std::string beruehrkreise(const std::string& anfang, double px, double py, const std::vector<std::string>& geraden) {
    int gefunden = 0;
    for (const auto& [n, k] : kreisListe) {
        if (n.rfind(anfang, 0) != 0) continue;
        ++gefunden;
        const Punkt& m = punktListe.at(k.zentrum);
        if (!nah(std::hypot(m.x - px, m.y - py), k.radius, 1e-7)) return n + " geht nicht durch den Punkt";
        for (const std::string& g : geraden)
            if (!nah(abstand(geradenListe.at(g), m.x, m.y), k.radius, 1e-7)) return n + " berührt " + g + " nicht";
    }
    return gefunden > 0 ? "" : "kein Kreis " + anfang;
}

// Why the circle n does not have the centre (mx, my), the radius r and the points on it, empty when it has.
std::string kreisDurch(const std::string& n, double mx, double my, double r, const std::vector<std::string>& punkte) {
    if (!istKreis(n)) return n + " ist kein Kreis";
    const Kreis& k = kreisListe.at(n);
    const Punkt& m = punktListe.at(k.zentrum);
    if (!nah(m.x, mx) || !nah(m.y, my) || !nah(k.radius, r))
        return n + " hat den Mittelpunkt (" + kurzText(m.x) + ", " + kurzText(m.y) + ") und den Radius " +
               kurzText(k.radius);
    for (const std::string& p : punkte) {
        const Punkt& q = punktListe.at(p);
        // Halves: the distance of far points may lie beyond the finite numbers.
        if (!nah(2 * std::hypot(0.5 * q.x - 0.5 * m.x, 0.5 * q.y - 0.5 * m.y), k.radius)) return n + " geht nicht durch " + p;
    }
    return "";
}

struct FernerFall {
    const char* was;
    std::function<void()> figur;
    CodeZeile zeile;
    // Why the figure made is wrong; empty when it is right. Not called for a refusal.
    std::function<std::string()> pruefe;
    // Whether a refusal with a reason is as good as the figure: where the result itself lies beyond the
    // finite numbers.
    bool abweisungErlaubt = false;
};

CodeZeile zeile(Befehl b, std::array<std::string, 4> ziel, std::array<double, 3> zahlen = {0, 0, 0}) {
    return CodeZeile(b, std::move(ziel), zahlen);
}

constexpr double grenze = 1.7e308;

// Each row builds its figure, runs one program line and expects the correct figure, checked by its
// defining property, or, where the row allows it, a refusal with a reason. Never a number in the store
// that is not finite, never "inf" or "nan" in the message, and never a refusal that names a success.
TEST_F(FerneKoordinaten, TabelleDerKonstruktionen) {
    using B = Befehl;
    const auto ecken = [] {
        punkt("H", -grenze, -grenze);
        punkt("I", grenze, grenze);
        punkt("J", grenze, -grenze);
    };
    const auto dreieck154 = [] {
        punkt("A", -1e154, -1e154);
        punkt("B", 1e154, -1e154);
        punkt("C", 0.5e154, 1e154);
        eindrecken(Dreieck("d", "A", "B", "C"));
    };
    const std::vector<FernerFall> faelle = {
        {"Berührkreise durch P(1e300, 0) an zwei Geraden",
         [] {
             punkt("P", 1e300, 0);
             gerade("g", -1, 1, 0);
             gerade("h", 1, 1, 0);
         },
         zeile(B::kreiseDurchPunktAnZweiGeraden, {"k", "P", "g", "h"}),
         [] { return beruehrkreise("k", 1e300, 0, {"g", "h"}); }, true},
        {"Kreis durch O auf g und Q(0, 1e300), der g berührt",
         [] {
             punkt("O", 0, 0);
             punkt("Q", 0, 1e300);
             gerade("g", 0, 1, 0);
         },
         zeile(B::kreisDurchZweiPunktAnGerade, {"k", "O", "Q", "g"}),
         [] {
             const std::string f = beruehrkreise("k", 0, 1e300, {"g"});
             if (!f.empty()) return f;
             return nah(kreisListe.begin()->second.radius, 5e299) ? std::string() : std::string("Radius nicht 5e299");
         }},
        {"Parallele zu 1e300·x + y = 0 durch einen fernen Punkt",
         [] {
             punkt("G", 1e300, 1e300);
             gerade("l", 1e300, 1, 0);
         },
         zeile(B::paralleleDurchPunkt, {"p", "l", "G"}),
         [] {
             const std::string f = aufGerade("p", 1e300, 1e300);
             return f.empty() ? mitNormale("p", 1e300, 1) : f;
         }},
        {"Parallele im Abstand 1 zu 1e300·x + y = 0", [] { gerade("l", 1e300, 1, 0); },
         zeile(B::paralleleImAbstand, {"p", "l", "1"}),
         [] {
             const Gerade& p = geradenListe.at("p");
             if (!nah(abstand(p, 0, 0), 1)) return std::string("Abstand nicht 1");
             return mitNormale("p", 1e300, 1);
         }},
        {"Gerade durch zwei Punkte bei ±1.7e308", ecken, zeile(B::geradeDurch2Punkte, {"g", "", "H", "I"}),
         [] {
             const std::string f = aufGerade("g", -grenze, -grenze);
             return f.empty() ? aufGerade("g", grenze, grenze) : f;
         }},
        {"Trägergerade einer Strecke bei ±1.7e308",
         [=] {
             ecken();
             strecke("t", "H", "J");
         },
         zeile(B::traegerGerade, {"g", "t"}), [] { return mitNormale("g", 0, 1); }},
        {"Mittelsenkrechte bei ±1.7e308", ecken, zeile(B::mittelsenkrechte, {"m", "", "H", "I"}),
         [] {
             const std::string f = aufGerade("m", 0, 0);
             return f.empty() ? mitNormale("m", 1, 1) : f;
         }},
        {"Mittelpunkt bei ±1.7e308", ecken, zeile(B::mittelPunkt, {"M", "", "H", "J"}),
         [] { return beiPunkt("M", 0, -grenze); }},
        {"Schwerpunkt eines Dreiecks bei ±1.7e308",
         [=] {
             ecken();
             eindrecken(Dreieck("d", "H", "J", "I"));
         },
         zeile(B::schwerPunktVonX, {"S", "d"}), [] { return beiPunkt("S", grenze / 3, -grenze / 3); }},
        {"Mittendreieck bei ±1.7e308",
         [=] {
             ecken();
             eindrecken(Dreieck("d", "H", "J", "I"));
         },
         zeile(B::mittendreieck, {"md", "d"}),
         [] {
             for (const auto& [n, p] : punktListe)
                 if (n != "H" && n != "I" && n != "J" && !(nah(std::fabs(p.x), grenze) || nah(p.x, 0)))
                     return n + " ist keine Seitenmitte";
             return std::string();
         }},
        {"Ursprung nach ±1.7e308 verschieben", ecken, zeile(B::verschiebeUrsprungAuf, {"", "I"}), nullptr, true},
        {"Strecke auf einem Strahl bei ±1.7e308",
         [=] {
             ecken();
             einstrahlen(Strahl("r", "H", "I"));
         },
         zeile(B::streckeAufStrahl, {"s", "1" + std::string(308, '0'), "r", "E"}),
         [] {
             const double w = 1e308 / std::sqrt(2.0);
             return beiPunkt("E", -grenze + w, -grenze + w);
         }},
        {"Teilpunkte einer Strecke bei ±1.7e308",
         [=] {
             ecken();
             strecke("t", "H", "I");
         },
         zeile(B::distanzPunkte, {"K", "3", "t"}),
         [] {
             for (const auto& [n, p] : punktListe)
                 if (n != "H" && n != "I" && n != "J" && !(nah(p.x, 0) && nah(p.y, 0))) return n + " ist nicht die Mitte";
             return std::string();
         }},
        {"Saiten zwischen zwei Strecken bei ±1.7e308",
         [=] {
             ecken();
             strecke("t", "H", "J");
             strecke("u", "I", "J");
         },
         zeile(B::harfe, {"hf", "3", "t", "u"}),
         [] {
             for (const auto& [n, p] : punktListe)
                 if (!(std::fabs(p.x) <= grenze && std::fabs(p.y) <= grenze)) return n + " liegt außerhalb";
             return streckenListe.size() == 5 ? std::string() : std::string("nicht drei Saiten");
         }},
        {"Schnitt einer Geraden mit einem Kreis bei ±1.7e308",
         [=] {
             ecken();
             gerade("g", -1, 1, 0);
             punkt("Z", 1e308, 1e308);
             kreis("k", "Z", 1e307);
         },
         zeile(B::schnittpunkte, {"X", "", "g", "k"}),
         [] {
             for (const auto& [n, p] : punktListe) {
                 if (n.rfind("X", 0) != 0) continue;
                 if (!nah(std::hypot(p.x - 1e308, p.y - 1e308), 1e307)) return n + " liegt nicht auf dem Kreis";
                 const std::string f = aufGerade("g", p.x, p.y);
                 if (!f.empty()) return f;
             }
             return std::string();
         }},
        {"Winkelhalbierende des rechten Winkels bei S(1e17, 0)",
         [] {
             punkt("A", 1.1e17, 0);
             punkt("S", 1e17, 0);
             punkt("B", 1e17, 1e16);
         },
         zeile(B::winkelhalbierende, {"w", "A", "S", "B"}),
         [] {
             const std::string f = aufGerade("w", 1e17, 0);
             return f.empty() ? mitNormale("w", -1, 1) : f;
         }},
        {"Winkelhalbierende von 45° mit Schenkeln der Länge 1e300",
         [] {
             punkt("A", 1e300, 0);
             punkt("S", 0, 0);
             punkt("B", 1e300, 1e300);
         },
         zeile(B::winkelhalbierende, {"w", "A", "S", "B"}),
         [] { return mitNormale("w", -std::tan(std::acos(-1.0) / 8), 1); }},
        {"Senkrechte zur Strecke (0, 0)–(1, 1) durch (1e17, 1e17)",
         [] {
             strecke("s", 0, 0, 1, 1);
             punkt("P", 1e17, 1e17);
         },
         zeile(B::senkrechte, {"n", "s", "P"}),
         [] {
             const std::string f = aufGerade("n", 1e17, 1e17);
             return f.empty() ? mitNormale("n", 1, 1) : f;
         }},
        {"Lotfußpunkt auf eine ferne Gerade", [] {
             punkt("P", 0, 0);
             gerade("l", 1e300, 1, 1e300);
         },
         zeile(B::lotFusspunkt, {"F", "", "P", "l"}), [] { return beiPunkt("F", 1, 0); }},
        {"Eulergerade eines Dreiecks bei ±1e154",
         dreieck154,
         zeile(B::eulergerade, {"e", "d"}),
         [] {
             const Dreieck& d = dreieckListe.at("d");
             const Vektor s = d.schwerpunktVektor(), h = d.hoehenSchnittpunktVektor();
             const std::string f = aufGerade("e", s.x1, s.x2);
             return f.empty() ? aufGerade("e", h.x1, h.x2) : f;
         }},
        {"Feuerbachkreis eines Dreiecks bei ±1e154",
         dreieck154,
         zeile(B::feuerbachkreis, {"fk", "d"}),
         [] {
             const Kreis& k = kreisListe.at("fk");
             const Punkt& m = punktListe.at(k.zentrum);
             // Through the midpoint of AB, (0, −1e154).
             return nah(std::hypot(m.x, m.y + 1e154), k.radius) ? std::string() : std::string("nicht durch die Seitenmitte");
         }},
        {"Umkreis des Dreiecks (±1e200, −1e200), (0, 1e200)",
         [] {
             punkt("A", -1e200, -1e200);
             punkt("B", 1e200, -1e200);
             punkt("C", 0, 1e200);
             eindrecken(Dreieck("d", "A", "B", "C"));
         },
         zeile(B::umkreis, {"u", "d"}), [] { return kreisDurch("u", 0, -0.25e200, 1.25e200, {"A", "B", "C"}); }},
        {"Umkreis eines Dreiecks bei 1e160",
         [] {
             punkt("A", 1e160, 1e160);
             punkt("B", 3e160, 1e160);
             punkt("C", 1e160, 5e160);
             eindrecken(Dreieck("d", "A", "B", "C"));
         },
         zeile(B::umkreis, {"u", "d"}), [] { return kreisDurch("u", 2e160, 3e160, std::sqrt(5.0) * 1e160, {"A", "B", "C"}); }},
        {"Kreis durch drei Punkte bei 1e160",
         [] {
             punkt("A", -1e160, 2e160);
             punkt("B", 3e160, 2e160);
             punkt("C", 1e160, 4e160);
         },
         zeile(B::kreisDurch3, {"k", "A,B,C"}), [] { return kreisDurch("k", 1e160, 2e160, 2e160, {"A", "B", "C"}); }},
        {"Kreis durch (1e308, ±1e308) und O",
         [] {
             punkt("F1", 1e308, 1e308);
             punkt("F3", 1e308, -1e308);
             punkt("O", 0, 0);
         },
         zeile(B::kreisDurch3, {"k", "F1,O,F3"}), [] { return kreisDurch("k", 1e308, 0, 1e308, {"F1", "O", "F3"}); }},
        {"Tangenten von (2e160, 0) an den Kreis r = 1e160 um O",
         [] {
             punkt("P", 2e160, 0);
             kreis("k", 0, 0, 1e160);
         },
         zeile(B::kreisTangenten, {"t", "", "P", "k"}),
         [] {
             const double w = std::sqrt(3.0) / 2 * 1e160;
             std::string f = beiPunkt("Bt", 0.5e160, -w);
             if (f.empty()) f = beiPunkt("Bt2", 0.5e160, w);
             if (f.empty()) f = aufGerade("t", 2e160, 0);
             if (f.empty()) f = aufGerade("t", 0.5e160, -w);
             if (f.empty()) f = aufGerade("t2", 2e160, 0);
             return f.empty() ? aufGerade("t2", 0.5e160, w) : f;
         }},
        {"Tangente im Kreispunkt (6e159, 8e159) des Kreises r = 1e160 um O",
         [] {
             punkt("P", 6e159, 8e159);
             punkt("O", 0, 0);
             // The circle through P: a radius of doubles would miss P by its rounding, 1e144.
             genKreisDurch1("k", "O", "P");
         },
         zeile(B::kreisTangenten, {"t", "", "P", "k"}),
         [] {
             const std::string f = aufGerade("t", 6e159, 8e159);
             return f.empty() ? mitNormale("t", 6, 8) : f;
         }},
        {"Tangenten von (1e308, 1e308) an den Einheitskreis",
         [] {
             punkt("F1", 1e308, 1e308);
             kreis("k", 0, 0, 1);
         },
         zeile(B::kreisTangenten, {"t", "", "F1", "k"}),
         [] {
             // The touching points lie on the unit circle at right angles to the direction of F1.
             std::string f;
             for (const char* n : {"Bt", "Bt2"}) {
                 if (!istPunkt(n)) return std::string(n) + " fehlt";
                 const Punkt& b = punktListe.at(n);
                 if (!nah(std::hypot(b.x, b.y), 1) || !nah(b.x + b.y, 0)) return std::string(n) + " ist kein Berührpunkt";
             }
             return aufGerade("t", 1e308, 1e308);
         }},
        {"Parabel mit dem Schrittabstand 1e200",
         [] {
             punkt("F", 0, 1);
             gerade("g", 0, 1, -1);
         },
         zeile(B::parabelPrep, {"pa", "2", "F", "g"}, {1e200, 0, 0}), nullptr, true},
    };
    for (const FernerFall& f : faelle) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        f.figur();
        lok = true;
        message.clear();
        f.zeile.codeAusfuehrung();
        EXPECT_EQ(ersteNichtEndlicheZahl(), "");
        EXPECT_FALSE(zeigtUnendlich(message)) << message;
        if (lok) {
            ASSERT_TRUE(f.pruefe != nullptr) << "gebaut statt abgewiesen: " << message;
            EXPECT_EQ(f.pruefe(), "") << message;
        } else {
            EXPECT_TRUE(f.abweisungErlaubt) << message;
            EXPECT_FALSE(message.empty());
            EXPECT_EQ(message.find("wurde konstruiert"), std::string::npos) << message;
        }
    }
}

// The reasons of the refusals above name what could not be built.
TEST_F(FerneKoordinaten, AbweisungenNennenDasObjekt) {
    punkt("H", -grenze, -grenze);
    punkt("I", grenze, grenze);
    punkt("F", 0, 1);
    gerade("g", 0, 1, -1);
    punkt("P", 0, 1e308);
    punkt("Q", 0, 1.5e308);
    einstrahlen(Strahl("r", "P", "Q"));
    const std::size_t vorher = objektZahl();
    erwarteAbweisungen({
        {[] { genStreckeAufStrahl("s", "1" + std::string(308, '0'), "r", "E"); },
         "Der Endpunkt E der Strecke s läge außerhalb der darstellbaren Zahlen; es wurde nichts erzeugt."},
        {[] { verschiebeUrsprungAuf("I"); },
         "Der Ursprung kann nicht nach I verschoben werden: der Punkt H läge dann außerhalb der darstellbaren Zahlen."},
        {[] { genParabelPrep("pa", "2", "F", "g", 1e200); },
         "Die Parabel pa lässt sich mit dem Schrittabstand 1e+200 nicht genau bilden: im Schritt 1 berührt die "
         "Hilfsgerade den Hilfskreis fast, so dass die Rundung seines Radius die Schnittpunkte verfälschen würde."},
    });
    EXPECT_EQ(objektZahl(), vorher);
    EXPECT_EQ(punktListe.at("H").x, -grenze);
}

}  // namespace
