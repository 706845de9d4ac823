// Bar and pie charts of a number sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "folgenfiguren.h"
#include "support/abweisung.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Diagramme : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("A", 0, 0);
    }

    // The bar chart b of the sequence: its corners after the anchor and before the anchor again.
    static std::vector<Lage> balken(const std::string& b) {
        auto e = ecken(b);
        EXPECT_GE(e.size(), 2u);
        EXPECT_EQ(e.front(), "A");
        EXPECT_EQ(e.back(), "A");
        return lagen({e.begin() + 1, e.end() - 1});
    }
};

TEST_F(Diagramme, BarChartFillsTheSquareOverTheAnchor) {
    struct Fall {
        std::vector<double> glieder;
        std::string seite;
        std::vector<Lage> ecken;
    };
    const std::vector<Fall> faelle{
        {{1, 2, 3}, "6", {{0, 2}, {2, 2}, {2, 0}, {2, 4}, {4, 4}, {4, 0}, {4, 6}, {6, 6}, {6, 0}}},
        {{1, 2, 4}, "6", {{0, 1.5}, {2, 1.5}, {2, 0}, {2, 3}, {4, 3}, {4, 0}, {4, 6}, {6, 6}, {6, 0}}},
        {{1, 2, 4}, "-6", {{0, 1.5}, {2, 1.5}, {2, 0}, {2, 3}, {4, 3}, {4, 0}, {4, 6}, {6, 6}, {6, 0}}},
        // Without a positive member the bars hang below the base line.
        {{-1, -2, -4}, "6", {{0, -1.5}, {2, -1.5}, {2, 0}, {2, -3}, {4, -3}, {4, 0}, {4, -6}, {6, -6}, {6, 0}}},
        {{0, -2}, "4", {{0, 0}, {2, 0}, {2, 0}, {2, -4}, {4, -4}, {4, 0}}},
        {{2, -1}, "4e0", {{0, 4}, {2, 4}, {2, 0}, {2, -2}, {4, -2}, {4, 0}}},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        const std::string name = "b" + std::to_string(nr), folgenname = "f" + std::to_string(nr++);
        folge(folgenname, f.glieder);
        lok = true;
        genStabdiagramm(name, folgenname, f.seite, "A");
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(balken(name), f.ecken) << name;
        EXPECT_EQ(ecken(name)[1], name + "P0");
        for (const auto& e : ecken(name))
            if (e != "A") {
                EXPECT_EQ(punktListe.at(e).vision, darstellung::unbezeichnet) << e;
            }
        EXPECT_EQ(message.rfind(name + " mit Ecken [\"A\", \"" + name + "P0\"", 0), 0u) << message;
    }
}

TEST_F(Diagramme, BarChartRefusals) {
    folge("viele", std::vector<double>(3334, 1.0));
    const auto vorher = bestand();
    // Only the bound of the objects one line may make stops the line, as it stops any line.
    erwarteAbweisungen({
        {[] { genStabdiagramm("b", "viele", "6", "A"); },
         "Diese Zeile würde 10003 Objekte erzeugen; mehr als 10000 Objekte in einer Zeile sind nicht vorgesehen."},
    });
    EXPECT_EQ(bestand(), vorher);
}

// Operands that make no chart draw nothing, and the program goes on: a formula name, an expression or 0
// as side, a sequence of one member or of zeros or whose members lie too far apart, an anchor or a
// sequence that is something else. The hint says why.
TEST_F(Diagramme, BarChartWithoutAChartDrawsNothingAndTheProgramGoesOn) {
    folge("f", {1, 2, 3});
    folge("eins", {5});
    folge("nullen", {0, 0, 0});
    lege(Zahlfolge("weit", {1e-300, -1e300}));
    zahl("sechs", 6);
    const std::string lang(5000, '7');
    const auto vorher = bestand();
    struct Fall {
        std::string folge, seite, anker, grund;
    };
    const std::vector<Fall> faelle{
        {"f", "sechs", "A", "Die Seitenlänge sechs ist keine Zahl"},
        {"f", "2*3", "A", "Die Seitenlänge 2*3 ist keine Zahl"},
        {"f", "6x" + lang, "A", "Die Seitenlänge 6x" + std::string(58, '7') + "… ist keine Zahl"},
        {"eins", "6", "A", "Ein Stabdiagramm braucht eine Folge mit mindestens 2 Gliedern; eins hat 1"},
        {"f", "6", "f", "f ist kein Punkt"},
        {"A", "6", "A", "A ist keine Zahlenfolge"},
        {"sechs", "6", "A", "sechs ist keine Zahlenfolge"},
        {"f", "0", "A", "Die Seitenlänge ist 0; sie muss von 0 verschieden sein"},
        {"f", "-0", "A", "Die Seitenlänge ist 0; sie muss von 0 verschieden sein"},
        {"nullen", "6", "A", "Alle Glieder von nullen sind 0; ein Stabdiagramm braucht ein Glied ungleich 0"},
        {"weit", "6", "A", "Die Glieder von weit liegen zu weit auseinander für ein Stabdiagramm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        lok = true;
        CodeZeile(Befehl::stabdiagramm, {"b", f.folge, f.seite, f.anker}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, f.grund + "; das Stabdiagramm wurde nicht gezeichnet.");
        EXPECT_EQ(bestand(), vorher);
    }
}

// A program goes on past a chart it cannot draw.
TEST_F(Diagramme, ARunGoesOnPastABarChartOfSideZeroOrOfZeros) {
    for (const std::string werte : {"1,2", "0,0,0"}) {
        SCOPED_TRACE(werte);
        zw::test::frischerZustand();
        punktZeile(1, "A", "0", "0");
        zeile(2, Befehl::folge, {"q", werte, "", ""});
        zeile(3, Befehl::stabdiagramm, {"S", "q", werte == "1,2" ? "0" : "6", "A"});
        punktZeile(4, "P", "1", "1");
        ASSERT_TRUE(programmStarten());
        EXPECT_TRUE(lok) << message;
        // The end of the run tells why line 3 drew nothing.
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.\nZeile 3 hat nichts bewirkt: " +
                               std::string(werte == "1,2" ? "Die Seitenlänge ist 0; sie muss von 0 verschieden sein"
                                                          : "Alle Glieder von q sind 0; ein Stabdiagramm braucht ein "
                                                            "Glied ungleich 0") +
                               "; das Stabdiagramm wurde nicht gezeichnet.");
        EXPECT_TRUE(istPunkt("P"));
        EXPECT_FALSE(istPolygon("S"));
    }
}

// A chart under a name it cannot have draws nothing, and the program goes on: a loop that draws the
// chart again finds its name taken. An unlocked anchor name would turn the anchor into the chart that
// starts at it.
TEST_F(Diagramme, BarChartUnderANameItCannotHaveDrawsNothing) {
    folge("f", {1, 2, 3});
    genStabdiagramm("b", "f", "6", "A");
    ASSERT_TRUE(istPolygon("b"));
    const auto vorher = bestand();
    for (const std::string name : {"b", "A", "f"}) {
        if (name == "A") indiziere("A");
        lok = true;
        genStabdiagramm(name, "f", "6", "A");
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, "Der Name " + name + " ist hier nicht zulässig; das Stabdiagramm wurde nicht gezeichnet.");
        EXPECT_EQ(bestand(), vorher);
    }
    EXPECT_TRUE(istPunkt("A"));
}

TEST_F(Diagramme, PieChart) {
    struct Fall {
        std::vector<double> glieder;
        std::string radius;
        std::vector<double> winkelInGrad;
    };
    const std::vector<Fall> faelle{
        {{1, 2, 3}, "1", {60, 180, 360}},
        {{1, 1, 2}, "1", {90, 180, 360}},
        {{-1, 1, 2}, "-1", {90, 180, 360}},
        {{0, 3, 1, 0}, "2", {0, 270, 360, 360}},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        const std::string t = "t" + std::to_string(nr), fn = "f" + std::to_string(nr++);
        folge(fn, f.glieder);
        lok = true;
        genTorte(t, fn, f.radius, "A");
        ASSERT_TRUE(lok) << message;
        const double r = std::fabs(std::stod(f.radius));
        const std::string z = t + "Z";
        EXPECT_EQ(lage(z), Lage(r, r));
        EXPECT_EQ(kreisListe.at(t + "k").zentrum, z);
        EXPECT_EQ(kreisListe.at(t + "k").radius, r);
        EXPECT_EQ(zellen(t), (std::set<std::string>{t + "k", t + "poly"}));
        EXPECT_EQ(message.rfind(t + " mit Zellen", 0), 0u) << message;

        std::vector<std::string> speichen{z};
        std::vector<Lage> rand;
        for (std::size_t i = 0; i < f.glieder.size(); ++i) {
            const std::string p = t + "p" + std::to_string(i);
            speichen.push_back(p);
            speichen.push_back(z);
            const double w = f.winkelInGrad[i] * pi / 180;
            rand.emplace_back(r + r * std::cos(w), r + r * std::sin(w));
            EXPECT_EQ(punktListe.at(p).vision, darstellung::unbezeichnet);
        }
        EXPECT_EQ(ecken(t + "poly"), speichen);
        std::vector<std::string> randnamen;
        for (std::size_t i = 1; i < speichen.size(); i += 2) randnamen.push_back(speichen[i]);
        erwarteLagen(lagen(randnamen), rand);
    }
}

TEST_F(Diagramme, PieChartRefusals) {
    folge("f", {1, 2, 3});
    folge("zwei", {1, 2});
    folge("nullen", {0, 0, 0});
    punkt("qk", 3, 3);
    folge("viele", std::vector<double>(9997, 1.0));
    lege(Zahlfolge("gross", {1e308, 1e308, 1e308}));
    const auto vorher = bestand();
    erwarteAbweisungen({
        {[] { genTorte("A", "f", "1", "A"); }, "Der Name A ist hier nicht zulässig."},
        {[] { genTorte("t", "A", "1", "A"); }, "A ist keine Zahlenfolge."},
        {[] { genTorte("t", "f", "1", "f"); }, "f ist kein Punkt."},
        {[] { genTorte("t", "zwei", "1", "A"); },
         "Ein Tortendiagramm braucht eine Folge mit mindestens 3 Gliedern; zwei hat 2."},
        {[] { genTorte("t", "f", "r", "A"); }, "Der Radius r ist keine Zahl."},
        {[] { genTorte("t", "f", "1e308", "A"); }, "Der Radius 1e308 ist zu groß für ein Tortendiagramm."},
        {[] { genTorte("t", "nullen", "1", "A"); },
         "Alle Glieder von nullen sind 0; ein Tortendiagramm braucht ein Glied ungleich 0."},
        {[] { genTorte("t", "gross", "1", "A"); },
         "Die Summe der Glieder von gross ist zu groß für ein Tortendiagramm."},
        {[] { genTorte("t", "viele", "1", "A"); },
         "Diese Zeile würde 10001 Objekte erzeugen; mehr als 10000 Objekte in einer Zeile sind nicht vorgesehen."},
        // The rim circle qk would replace the point of that name.
        {[] { genTorte("q", "f", "1", "A"); },
         "Der Name qk gehört schon zu einem Objekt der Art Punkt; er kann kein Objekt der Art Kreis bezeichnen."},
    });
    EXPECT_EQ(bestand(), vorher);
    EXPECT_EQ(lage("qk"), Lage(3, 3));
    // A pie of radius 0 is drawn as its centre, as a circle of radius 0 is.
    genTorte("t", "f", "0.0", "A");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(kreisListe.at("tk").radius, 0);
}

TEST_F(Diagramme, PieChartCentreLeavesAPointOfItsNameAlone) {
    punkt("tZ", 5, 5);
    folge("f", {1, 1, 2});
    genTorte("t", "f", "1", "A");
    EXPECT_TRUE(lok);
    EXPECT_EQ(lage("tZ"), Lage(5, 5));
    const std::string z = kreisListe.at("tk").zentrum;
    EXPECT_NE(z, "tZ");
    EXPECT_NE(z, "t");
    EXPECT_EQ(lage(z), Lage(1, 1));
    EXPECT_EQ(ecken("tpoly").front(), z);
}

}  // namespace
