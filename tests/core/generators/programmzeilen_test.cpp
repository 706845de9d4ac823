// The program lines of the sequence figures run the generators and build the figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folgenfiguren.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Programmzeilen : public ZwTest {
protected:
    // A sequence a, an anchor W, the number x and the function q = x*x.
    void grundlagen() {
        zeile(1, Befehl::folge, {"a", "1,2,3", "", ""});
        zeile(2, Befehl::punktX, {"W", "0", "0", ""});
        zeile(3, Befehl::zahlOderFunktion, {"x", "5", "", ""}, {0, 0, 0});
        zeile(4, Befehl::zahlOderFunktion, {"q", "x*x", "", ""}, {0, 0, 1});
    }
};

TEST_F(Programmzeilen, EachCodeBuildsItsFigure) {
    grundlagen();
    zeile(5, Befehl::stabdiagramm, {"b", "a", "6", "W"});
    zeile(6, Befehl::torte, {"t", "a", "1", "W"});
    zeile(7, Befehl::polyAusFolge, {"p", "a", "a", ""});
    zeile(8, Befehl::fieberkurve, {"k", "a", "W", "3"});
    zeile(9, Befehl::fuGraph, {"g", "a", "q", ""});
    zeile(10, Befehl::xPunktGraph, {"h", "4", "q,x", "0,1"});
    zeile(11, Befehl::punktserie, {"K", "a", "q", "P"});
    zeile(12, Befehl::kreisserie, {"C", "a", "a", "0.5"});
    aktualisiereZeilennummer();
    starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
    EXPECT_EQ(ecken("b").size(), 11u);
    EXPECT_EQ(zellen("t"), (std::set<std::string>{"tk", "tpoly"}));
    EXPECT_EQ(lagen(ecken("p")), (std::vector<Lage>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(lagen(ecken("k")), (std::vector<Lage>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(lagen(ecken("g")), (std::vector<Lage>{{1, 1}, {2, 4}, {3, 9}}));
    EXPECT_EQ(ecken("h").size(), 5u);
    EXPECT_EQ(lagen({"P0", "P1", "P2"}), (std::vector<Lage>{{1, 25}, {2, 25}, {3, 25}}));
    EXPECT_EQ(zellen("C"), (std::set<std::string>{"Ck0", "Ck1", "Ck2"}));
    EXPECT_EQ(formelListe.at("x").zahlwert, 5);
}

// A bar chart drawn again in a loop finds its name taken, and a line chart of one member has nothing to
// draw: both leave the run going on.
TEST_F(Programmzeilen, ChartsThatDrawNothingLetTheRunGoOn) {
    grundlagen();
    zeile(5, Befehl::folge, {"eins", "7", "", ""});
    zeile(6, Befehl::wiederholStart, {"", "2", "", ""});
    zeile(7, Befehl::stabdiagramm, {"b", "a", "6", "W"});
    zeile(8, Befehl::wiederholEnde);
    zeile(9, Befehl::fieberkurve, {"k", "eins", "W", "3"});
    zeile(10, Befehl::punktX, {"Z", "1", "1", ""});
    aktualisiereZeilennummer();
    starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(ecken("b").size(), 11u);
    EXPECT_FALSE(istPolygon("k"));
    EXPECT_TRUE(istPunkt("Z"));
}

// A graph with a place without a value is drawn through the other places, and the run goes on.
TEST_F(Programmzeilen, AGraphWithAPlaceWithoutValueLetsTheRunGoOn) {
    grundlagen();
    zeile(5, Befehl::folge, {"s", "-1,0,1", "", ""});
    zeile(6, Befehl::zahlOderFunktion, {"r", "1/x", "", ""}, {0, 0, 1});
    zeile(7, Befehl::fuGraph, {"g", "s", "r", ""});
    zeile(8, Befehl::punktX, {"Z", "1", "1", ""});
    aktualisiereZeilennummer();
    starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_TRUE(istPunkt("Z"));
    EXPECT_EQ(lagen(ecken("g")), (std::vector<Lage>{{-1, -1}, {1, 1}}));
    EXPECT_EQ(formelListe.at("x").zahlwert, 5);
}

}  // namespace
