// Polygons from two sequences, graphs of functions over a sequence or an interval, line charts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "folgenfiguren.h"
#include "support/abweisung.h"

using namespace zw;
using namespace zw::test;

namespace {

class Graphen : public ZwTest {
protected:
    // The user's own number that a graph borrows as its variable.
    void SetUp() override {
        ZwTest::SetUp();
        zahl("x", 7);
        zahl("t", -3);
    }

    static void erwarteUnveraendert(const std::string& name, double wert) {
        ASSERT_TRUE(istFormel(name));
        const Formel& f = formelListe.at(name);
        EXPECT_EQ(f.art, berechnung::zahl) << name;
        EXPECT_EQ(f.zahlwert, wert) << name;
        EXPECT_EQ(f.x, kurzText(wert)) << name;
    }

    // The corners of polygon p: each hidden, at the given positions.
    static void erwarteGraph(const std::string& p, const std::vector<Lage>& soll) {
        const auto e = ecken(p);
        EXPECT_EQ(lagen(e), soll) << p;
        for (const auto& n : e) EXPECT_EQ(punktListe.at(n).vision, darstellung::verborgen) << n;
    }
};

TEST_F(Graphen, PolygonFromTwoSequences) {
    folge("xs", {0, 1, 2});
    folge("ys", {0, 1, 4});
    folge("kurz", {5, 6});
    genPolyAusFolge("q", "xs", "ys");
    EXPECT_TRUE(lok);
    EXPECT_EQ(ecken("q"), (std::vector<std::string>{"qP_0", "qP_1", "qP_2"}));
    erwarteGraph("q", {{0, 0}, {1, 1}, {2, 4}});
    EXPECT_EQ(message, "q mit Ecken [\"qP_0\", \"qP_1\", \"qP_2\"] wurde in die Polygonliste eingefügt.");

    genPolyAusFolge("r", "xs", "kurz");
    EXPECT_TRUE(lok);
    erwarteGraph("r", {{0, 5}, {1, 6}});
}

// The polygon and its corners keep their names: a point of a corner's name is that corner now, so that
// the line run again draws the polygon anew instead of a second one beside it.
TEST_F(Graphen, PolygonFromTwoSequencesReplacesPointsOfItsCornersNames) {
    punkt("qP_1", 9, 9);
    folge("xs", {0, 1, 2});
    genPolyAusFolge("q", "xs", "xs");
    EXPECT_TRUE(lok);
    EXPECT_EQ(lage("qP_1"), Lage(1, 1));
    EXPECT_EQ(ecken("q"), (std::vector<std::string>{"qP_0", "qP_1", "qP_2"}));
    genPolyAusFolge("q", "xs", "xs");
    EXPECT_TRUE(lok);
    EXPECT_EQ(polygonListe.size(), 1u);
    EXPECT_EQ(punktListe.size(), 3u);
}

TEST_F(Graphen, FunctionOverASequence) {
    genFormel("f", "x*x");
    folge("s", {0, 0.5, 1});
    genfuGraph("g", "s", "f");
    EXPECT_TRUE(lok);
    EXPECT_EQ(ecken("g"), (std::vector<std::string>{"gP0", "gP1", "gP2"}));
    erwarteGraph("g", {{0, 0}, {0.5, 0.25}, {1, 1}});
    erwarteUnveraendert("x", 7);
}

// A place where the function has no value gives no corner; the others are made, lok stays true, and the
// sentence after the polygon's confirmation names the gap. A function without any value gives the graph
// without corners, and the program goes on. The variable has its own value back in every case.
TEST_F(Graphen, APlaceWithoutValueGivesNoCorner) {
    genFormel("f", "1/x");
    genFormel("w", "x^0.5");
    genFormel("h", "1/t");
    folge("s", {-1, 0, 2});
    folge("nullen", {0, 0});
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    struct Fall {
        std::function<void()> aufruf;
        std::vector<Lage> soll;
        std::string luecke;      // the sentence after the confirmation
    };
    const Fall faelle[] = {
        {[] { genfuGraph("g", "s", "f"); }, {{-1, -1}, {2, 0.5}},
         " Die Funktion f hat an 1 Stelle keinen Wert, zuerst bei 0.0; dort hat der Graph keine Ecke."},
        {[] { genxPunktGraph("g", "4", "h,t", "-2,2"); }, {{-2, -0.5}, {-1, -1}, {1, 1}, {2, 0.5}},
         " Die Funktion h hat an 1 Stelle keinen Wert, zuerst bei 0.0; dort hat der Graph keine Ecke."},
        // The square root at the edge of its domain: one place left of it.
        {[] { genxPunktGraph("g", "5", "w,x", "-1,4"); }, {{0, 0}, {1, 1}, {2, r2}, {3, r3}, {4, 2}},
         " Die Funktion w hat an 1 Stelle keinen Wert, zuerst bei -1.0; dort hat der Graph keine Ecke."},
        {[] { genxPunktGraph("g", "3", "w,x", "-4,-1"); }, {},
         " Die Funktion w lässt sich an keiner der Stellen auswerten; der Graph hat keine Ecke."},
        {[] { genfuGraph("g", "nullen", "f"); }, {},
         " Die Funktion f lässt sich an keiner der Stellen auswerten; der Graph hat keine Ecke."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.luecke);
        lok = true;
        message.clear();
        f.aufruf();
        erwarteUnveraendert("x", 7);
        erwarteUnveraendert("t", -3);
        EXPECT_TRUE(lok) << message;
        ASSERT_TRUE(istPolygon("g"));
        erwarteLagen(lagen(ecken("g")), f.soll);
        EXPECT_EQ(message, "g mit Ecken [" + [] {
            std::string t;
            for (const auto& e : ecken("g")) t += (t.empty() ? "\"" : ", \"") + e + "\"";
            return t;
        }() + "] wurde in die Polygonliste eingefügt." + f.luecke);
        loesche("g");
        for (const auto& [n, art] : bestand())
            if (art == grafikArt::punkt && n.rfind("gP", 0) == 0) loesche(n);
    }
}

// A known limit: a gap that falls between two places is not seen. With 7 steps on [-2, 2] no place is 0,
// and the polygon joins the places on both sides of the pole as if the function had values between them.
TEST_F(Graphen, AGapBetweenThePlacesIsJoined) {
    genFormel("h", "1/t");
    genxPunktGraph("g", "7", "h,t", "-2,2");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message.find("keinen Wert"), std::string::npos) << message;
    const std::vector<Lage> l = lagen(ecken("g"));
    ASSERT_EQ(l.size(), 8u);
    EXPECT_NEAR(l[3].first, -2.0 / 7, 1e-12);
    EXPECT_NEAR(l[3].second, -3.5, 1e-12);
    EXPECT_NEAR(l[4].first, 2.0 / 7, 1e-12);
    EXPECT_NEAR(l[4].second, 3.5, 1e-12);
}

TEST_F(Graphen, FunctionOverASequenceRefusals) {
    genFormel("f", "x*x");
    folge("s", {1, 2});
    folge("leer", {});
    punkt("A", 0, 0);
    folge("riesig", std::vector<double>(10000, 1.0));
    const auto vorher = bestand();
    erwarteAbweisungen({
        {[] { genfuGraph("g", "A", "f"); }, "A ist keine Zahlenfolge."},
        {[] { genfuGraph("g", "s", "A"); }, "A ist keine Formel."},
        {[] { genfuGraph("A", "s", "f"); }, "Der Name A ist hier nicht zulässig."},
        {[] { genfuGraph("g", "leer", "f"); }, "Die Zahlenfolge leer hat keine Glieder."},
        {[] { genfuGraph("g", "riesig", "f"); },
         "Diese Zeile würde 10001 Objekte erzeugen; mehr als 10000 Objekte in einer Zeile sind nicht vorgesehen."},
    });
    EXPECT_EQ(bestand(), vorher);
    erwarteUnveraendert("x", 7);

    indiziere("x");
    lok = true;
    genfuGraph("x", "s", "f");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Der Name x ist hier nicht zulässig.");
    erwarteUnveraendert("x", 7);

    plattform = frischerZustand();
    genFormel("f", "2");
    folge("s", {1, 2});
    lok = true;
    genfuGraph("g", "s", "f");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Der Graph über einer Folge braucht eine Zahl namens x als Variable der Funktion.");
}

TEST_F(Graphen, FunctionOverAnInterval) {
    genFormel("f", "t*t");
    struct Fall {
        std::string schritte, intervall;
        std::vector<double> stellen;
    };
    const std::vector<Fall> faelle{
        {"4", "0, 1", {0, 0.25, 0.5, 0.75, 1}},
        {"2.5", "0;1", {0, 0.4, 0.8}},
        {"1", "-2 3", {-2, 3}},
    };
    int nr = 0;
    for (const Fall& fall : faelle) {
        const std::string name = "g" + std::to_string(nr++);
        genxPunktGraph(name, fall.schritte, "f,t", fall.intervall);
        ASSERT_TRUE(lok) << message;
        std::vector<Lage> soll;
        for (double s : fall.stellen) soll.emplace_back(s, s * s);
        erwarteLagen(lagen(ecken(name)), soll, 1e-15);
        for (const auto& e : ecken(name)) EXPECT_EQ(punktListe.at(e).vision, darstellung::verborgen);
        erwarteUnveraendert("t", -3);
    }
}

TEST_F(Graphen, TheSamplesOfAnIntervalEndExactlyAtItsEnd) {
    genFormel("f", "t");
    genxPunktGraph("g", "10", "f t", "0,1");
    ASSERT_TRUE(lok);
    const auto e = ecken("g");
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(lage(e.front()).first, 0.0);
    // Added up step by step, the ninth sample would be 0.7999999999999999.
    EXPECT_EQ(lage(e[8]).first, 0.8);
    EXPECT_EQ(lage(e.back()).first, 1.0);
    erwarteUnveraendert("t", -3);
}

TEST_F(Graphen, FunctionOverAnIntervalRefusals) {
    genFormel("f", "t*t");
    punkt("A", 0, 0);
    const auto vorher = bestand();
    erwarteAbweisungen({
        {[] { genxPunktGraph("g", "a+", "f,t", "0,1"); }, "Die Schrittzahl a+ ist keine Zahl."},
        {[] { genxPunktGraph("g", "0.5", "f,t", "0,1"); }, "Die Schrittzahl muss mindestens 1 sein."},
        {[] { genxPunktGraph("A", "4", "f,t", "0,1"); }, "Der Name A ist hier nicht zulässig."},
        {[] { genxPunktGraph("g", "4", "f", "0,1"); },
         "Anzugeben sind der Name der Funktion und der Name ihrer Variablen, getrennt durch Komma, Leerzeichen oder "
         "Semikolon."},
        {[] { genxPunktGraph("g", "4", "f,t", "0"); },
         "Anzugeben sind die beiden Enden des Intervalls, getrennt durch Komma, Leerzeichen oder Semikolon."},
        {[] { genxPunktGraph("g", "4", "A,t", "0,1"); }, "A ist keine Formel."},
        {[] { genxPunktGraph("g", "4", "f,A", "0,1"); }, "A ist keine Zahl, die als Variable dienen kann."},
        {[] { genxPunktGraph("g", "4", "f,t", "0,A"); }, "Das Intervallende A ist keine Zahl."},
        {[] { genxPunktGraph("g", "4", "f,t", "1,1"); },
         "Das Intervall muss von einer kleineren zu einer größeren Zahl reichen."},
        {[] { genxPunktGraph("g", "4", "f,t", "2,1"); },
         "Das Intervall muss von einer kleineren zu einer größeren Zahl reichen."},
        {[] { genxPunktGraph("g", "9999", "f,t", "0,1"); },
         "Diese Zeile würde 10001 Objekte erzeugen; mehr als 10000 Objekte in einer Zeile sind nicht vorgesehen."},
        {[] { genxPunktGraph("g", "10^400", "f,t", "0,1"); }, "Die Schrittzahl 10^400 ist keine Zahl."},
    });
    EXPECT_EQ(bestand(), vorher);
    erwarteUnveraendert("t", -3);
}

TEST_F(Graphen, LineChart) {
    punkt("W", 1, 5);
    folge("s", {3, -1, 4, 1});
    genFieberkurve("k", "s", "W", "8");
    EXPECT_TRUE(lok);
    EXPECT_EQ(ecken("k"), (std::vector<std::string>{"kP0", "kP1", "kP2", "kP3"}));
    erwarteGraph("k", {{1, 3}, {3, -1}, {5, 4}, {7, 1}});
}

TEST_F(Graphen, LineChartRefusals) {
    punkt("W", 1, 5);
    folge("s", {3, -1});
    folge("eins", {3});
    const auto vorher = bestand();
    erwarteAbweisungen({
        {[] { genFieberkurve("k", "W", "W", "8"); }, "W ist keine Zahlenfolge."},
        {[] { genFieberkurve("k", "s", "W", "0"); }, "Die Breite 0 muss eine Zahl größer als 0 sein."},
        {[] { genFieberkurve("k", "s", "W", "-2"); }, "Die Breite -2 muss eine Zahl größer als 0 sein."},
        {[] { genFieberkurve("k", "s", "W", "b+"); }, "Die Breite b+ muss eine Zahl größer als 0 sein."},
        {[] { genFieberkurve("k", "s", "s", "8"); }, "s ist kein Punkt."},
        {[] { genFieberkurve("W", "s", "W", "8"); }, "Der Name W ist hier nicht zulässig."},
    });
    EXPECT_EQ(bestand(), vorher);
}

// A sequence of fewer than two members draws no line chart, and the program goes on.
TEST_F(Graphen, LineChartOfOneMemberDrawsNothing) {
    punkt("W", 1, 5);
    folge("eins", {3});
    folge("leer", {});
    const auto vorher = bestand();
    for (const std::string f : {"eins", "leer"}) {
        lok = true;
        genFieberkurve("k", f, "W", "8");
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, "Eine Fieberkurve braucht eine Folge mit mindestens zwei Gliedern; " + f + " hat " +
                               (f == "eins" ? "1" : "0") + ". Es wurde nichts gezeichnet.");
        EXPECT_EQ(bestand(), vorher);
    }
}

}  // namespace

namespace {

// A chart or graph of the longest name a line may give makes names of its corners, circle and polygon
// that stay within the length of names, so that a later line can use every one of them.
TEST_F(Graphen, MadeNamesStayWithinTheLengthOfNames) {
    genFormel("f", "x*x");
    std::vector<double> glieder;
    for (int i = 1; i <= 12; ++i) glieder.push_back(i);
    folge("s", glieder);
    punkt("A", 0, 0);
    struct Fall {
        Befehl code;
        std::array<std::string, 3> felder;
    };
    const Fall faelle[] = {
        {Befehl::xPunktGraph, {"12", "f,x", "0,1"}}, {Befehl::fuGraph, {"s", "f", ""}},
        {Befehl::fieberkurve, {"s", "A", "8"}},      {Befehl::polyAusFolge, {"s", "s", ""}},
        {Befehl::torte, {"s", "1", "A"}},            {Befehl::stabdiagramm, {"s", "6", "A"}},
    };
    char zeichen = 'a';
    for (const Fall& f : faelle) {
        const std::string name(maxNamensLaenge - 1, zeichen++);
        SCOPED_TRACE(static_cast<int>(nummer(f.code)));
        const std::size_t vorher = zw::index.size();
        CodeZeile(f.code, {name, f.felder[0], f.felder[1], f.felder[2]}, {0, 0, 0}).codeAusfuehrung();
        ASSERT_TRUE(lok) << message;
        EXPECT_GT(zw::index.size(), vorher + 2);
        for (const auto& [n, art] : zw::index) EXPECT_LE(zeichenAnzahl(n), maxNamensLaenge) << n;
    }
}

}  // namespace
