// The generators for clones, triangles, polygons and clusters.
#include <gtest/gtest.h>

#include "constructions/constructions.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "mappings/mappings.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "support/programm.h"

using namespace zw;

namespace {

// Calls the generators with names and lists given as text, then reads what they made from the
// global object lists. The tests start from the points laid in SetUp, and within a test later
// calls build on objects made earlier, so their order matters. Success and failure show in the
// global lok; refusals go through one helper that also compares the index before and after.
class Generatoren : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        // A, B and C form a right triangle with the right angle at A and legs 4 and 3, which keeps
        // midpoints and feet easy to work out by hand. Pa lies inside it.
        for (auto [n, x, y] : {std::tuple{"A", "0", "0"}, {"B", "4", "0"}, {"C", "0", "3"}, {"Pa", "1", "1"}})
            CodeZeile(Befehl::punktX, {n, x, y, ""}, {0, 0, 0}).codeAusfuehrung();
    }
    Vektor ort(const std::string& n) {
        // EXPECT_NE does not end the function, so a missing point must return a default Vektor
        // instead of dereferencing end().
        auto it = punktListe.find(n);
        EXPECT_NE(it, punktListe.end()) << n;
        return it == punktListe.end() ? Vektor() : Vektor(it->second.x, it->second.y);
    }
    // Pass a name that is still free, so that the refusal can only come from arg.
    void erwarteAbgelehnt(void (*gen)(const std::string&, const std::string&), const std::string& name,
                          const std::string& arg) {
        const auto vorher = zw::index;
        // Reset on each call, since a false left by an earlier refusal would let the next check
        // pass unearned.
        lok = true;
        gen(name, arg);
        EXPECT_FALSE(lok) << arg;
        EXPECT_FALSE(message.empty()) << arg;
        EXPECT_EQ(zw::index, vorher) << arg;
    }
};

TEST_F(Generatoren, Dreieck) {
    lok = true;
    genDreieck("d", "A, B;C");
    ASSERT_TRUE(lok) << message;
    ASSERT_TRUE(istDreieck("d"));
    EXPECT_EQ(dreieckListe.at("d").eck1, "A");
    EXPECT_EQ(dreieckListe.at("d").eck3, "C");
    // Too few corners, too many, an unknown name, a repeated corner, and none at all.
    for (const char* ecken : {"A,B", "A,B,C,Pa", "A,B,X", "A,A,B", ""}) erwarteAbgelehnt(genDreieck, "e", ecken);
}

TEST_F(Generatoren, MittenUndHoehenfusspunktDreieck) {
    genDreieck("d", "A,B,C");
    lok = true;
    genMittendreieck("m", "d");
    ASSERT_TRUE(lok) << message;
    ASSERT_TRUE(istDreieck("m"));
    const Dreieck& m = dreieckListe.at("m");
    // Corner i is the midpoint of the side opposite corner i of d: for eck1 that is BC, ((4+0)/2,
    // (0+3)/2) = (2, 1.5).
    EXPECT_EQ(ort(m.eck1), Vektor(2, 1.5));
    EXPECT_EQ(ort(m.eck2), Vektor(0, 1.5));
    EXPECT_EQ(ort(m.eck3), Vektor(2, 0));

    lok = true;
    genHFPDreieck("h", "d");
    ASSERT_TRUE(lok) << message;
    const Dreieck& h = dreieckListe.at("h");
    // The right angle at A: the feet from B and C are A itself, the foot from A lies on BC.
    EXPECT_NEAR(ort(h.eck1).x1, 1.44, 1e-12);
    EXPECT_NEAR(ort(h.eck1).x2, 1.92, 1e-12);
    EXPECT_EQ(ort(h.eck2), Vektor(0, 0));
    EXPECT_EQ(ort(h.eck3), Vektor(0, 0));

    erwarteAbgelehnt(genMittendreieck, "x", "A");
    erwarteAbgelehnt(genHFPDreieck, "x", "gibtsnicht");
    genDreieck("flach", "A,B,Pa");
    CodeZeile(Befehl::punktX, {"A2", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    // A2 has its own name but lies on A, so the side from A to A2 has length 0 and no direction to
    // drop a perpendicular on.
    zw::test::lege(Dreieck("platt", "A", "A2", "B"), zw::test::ohneAttribut);
    lok = true;
    genHFPDreieck("x", "platt");
    EXPECT_FALSE(lok) << "two corners in one place have no altitude foot";
}

TEST_F(Generatoren, PolygonUndKlumpen) {
    lok = true;
    genPolygon("p", "A,B,C,A");
    ASSERT_TRUE(lok) << message;
    // The repeated A stays as a closing corner, whereas genDreieck refuses a repeated one.
    EXPECT_EQ(polygonListe.at("p").ecken, (std::vector<std::string>{"A", "B", "C", "A"}));
    // p exists but is a polygon, and a corner must be a point. A cluster does accept p as a cell
    // below.
    erwarteAbgelehnt(genPolygon, "q", "A,B,p");
    erwarteAbgelehnt(genPolygon, "q", "");

    lok = true;
    genKlumpen("k", "A p,B");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("k").zelle, (std::set<std::string>{"A", "B", "p"}));
    erwarteAbgelehnt(genKlumpen, "k2", "A,Nichts");
    erwarteAbgelehnt(genKlumpen, "k2", "");
}

// A polygon may begin with one corner, and a later line adds the next.
TEST_F(Generatoren, EinPolygonBeginntMitEinerEcke) {
    for (const CodeZeile& z : {CodeZeile(Befehl::punktX, {"S0", "0", "0", ""}, {0, 0, 0}),
                               CodeZeile(Befehl::punktX, {"S1", "1", "1", ""}, {0, 0, 0}),
                               CodeZeile(Befehl::polygon, {"kurve", "S0", "", ""}, {0, 0, 0})}) {
        z.codeAusfuehrung();
        ASSERT_TRUE(lok) << message;
    }
    EXPECT_EQ(polygonListe.at("kurve").ecken, (std::vector<std::string>{"S0"}));
    // The new corner goes to the end, after S0.
    CodeZeile(Befehl::polyPlus, {"kurve", "S1", "", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(polygonListe.at("kurve").ecken, (std::vector<std::string>{"S0", "S1"}));
}

TEST_F(Generatoren, KlumpenNachNamensanfang) {
    CodeZeile(Befehl::zahlOderFunktion, {"Pz", "1", "", ""}, {0, 0, 0}).codeAusfuehrung();
    lok = true;
    genAlphaKlumpen("k", "P");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("k").zelle, (std::set<std::string>{"Pa", "Pz"}));
    lok = true;
    // Pz also begins with P but is a number, so only Pa remains.
    genAlphaPunktKlumpen("kp", "P");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("kp").zelle, (std::set<std::string>{"Pa"}));
    // A cluster redefined under its own, unlocked name never holds itself; an empty result is refused.
    indizierteNamen.insert("k");
    lok = true;
    // At this moment k and kp begin with k; leaving out k itself gives {kp}.
    genAlphaKlumpen("k", "k");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("k").zelle, (std::set<std::string>{"kp"}));
    erwarteAbgelehnt(genAlphaKlumpen, "z", "Q");
    // Here a name does match, but no point does, which counts as empty too.
    erwarteAbgelehnt(genAlphaPunktKlumpen, "z", "Pz");
}

TEST_F(Generatoren, Klon) {
    lok = true;
    genKlon("A9", "A");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(ort("A9"), Vektor(0, 0));
    for (const char* name : {"", "?"}) {
        const std::size_t vorher = punktListe.size();
        lok = true;
        genKlon(name, "B");
        EXPECT_TRUE(lok) << message;
        // Counting points makes the check independent of the name the clone receives.
        EXPECT_EQ(punktListe.size(), vorher + 1) << name;
    }
    erwarteAbgelehnt(genKlon, "X", "Nichts");
}

}  // namespace
