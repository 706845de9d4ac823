/*
 * Checks how display modes are set for a whole kind, for named objects and for a single name, and
 * how attributes are restored. A numeric code is decoded to a mode, which is then written into the
 * stored records, while colours, widths and offsets live in attrListe and stay apart from it. The
 * tests fill the lists, set modes and read them back in one fixed order of kinds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

class AnzeigeTest : public ZwTest {
protected:
    // B and C are named as ends and corners but not stored here, so the objects exist in their
    // lists without those points.
    void legeVonJederArt() {
        lege(Punkt("A", 0, 0));
        lege(Gerade("g", 1, 0, 0));
        lege(Strecke("s", "A", "B"));
        lege(Strahl("r", "A", "B"));
        lege(Kreis("k", "A", 1));
        lege(Dreieck("d", "A", "B", "C"));
        lege(Polygon("p", {"A", "B", "C"}));
    }
    // The order is point, line, segment, ray, circle, triangle, polygon, and the expected vectors
    // depend on it. Because at throws for a missing name, an object lost on the way fails the
    // test.
    std::vector<darstellung> modi() {
        return {punktListe.at("A").vision,  geradenListe.at("g").vision, streckenListe.at("s").vision,
                strahlListe.at("r").vision, kreisListe.at("k").vision,   dreieckListe.at("d").vision,
                polygonListe.at("p").vision};
    }
};

constexpr auto V = darstellung::verborgen;
constexpr auto U = darstellung::unbezeichnet;
constexpr auto S = darstellung::vollsichtbar;

}  // namespace

TEST_F(AnzeigeTest, VisionDecodeNimmtDieGanzeZahl) {
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is dropped before the comparison, so 0.9 and -0.5 both become 0 and hide the
    // object, while 1.99 counts as 1. Any other value, including -1, NaN and the infinities, shows
    // the object in full. The huge values lie outside the range of common integer types and must
    // not reach an unchecked conversion.
    const std::vector<std::pair<double, darstellung>> faelle = {
        {0, V}, {0.9, V}, {-0.5, V}, {1, U}, {1.99, U}, {2, S}, {2.5, S}, {3, S}, {-1, S},
        {std::numeric_limits<double>::quiet_NaN(), S}, {inf, S}, {-inf, S}, {1e300, S}, {-1e19, S}};
    for (const auto& [c, modus] : faelle) EXPECT_EQ(visionDecode(c), modus) << c;
}

TEST_F(AnzeigeTest, AlleObjekteLaesstDreieckeUndPolygone) {
    legeVonJederArt();
    alleObjekteVereinheitlichen(0);
    // Code 0 hides the first five kinds; the triangle and the polygon keep their full display.
    EXPECT_EQ(modi(), (std::vector<darstellung>{V, V, V, V, V, S, S}));
    EXPECT_EQ(message, "");
}

TEST_F(AnzeigeTest, JedeArtFuerSich) {
    struct Fall {
        grafikArt art;
        double code;
        std::vector<darstellung> erwartet;
    };
    const std::vector<Fall> faelle = {
        {grafikArt::punkt, 1, {U, S, S, S, S, S, S}},
        {grafikArt::gerade, 0, {S, V, S, S, S, S, S}},
        {grafikArt::strecke, 1.5, {S, S, U, S, S, S, S}},
        {grafikArt::strahl, 0, {S, S, S, V, S, S, S}},
        {grafikArt::kreis, -0.5, {S, S, S, S, V, S, S}},
        {grafikArt::dreieck, 1, {S, S, S, S, S, U, S}},
        {grafikArt::polygon, 1, {S, S, S, S, S, S, U}},
        // Clusters have no display mode of their own: their cells keep theirs.
        {grafikArt::klumpen, 0, {S, S, S, S, S, S, S}},
    };
    for (const auto& f : faelle) {
        resetAll();
        legeVonJederArt();
        // The triangle's mode is set explicitly so that each case starts from full display for the
        // seven kinds.
        for (auto d = dreieckListe.begin(); d != dreieckListe.end(); ++d) dreieckListe.setzeModus(d, S);
        lege(Klumpen("K", {"A", "g"}));
        // An old text is left in place to show that the call empties the message, even for
        // clusters, where no mode changes.
        message = "alt";
        alleVereinheitlichen(f.art, f.code);
        EXPECT_EQ(modi(), f.erwartet);
        EXPECT_EQ(message, "");
    }
    alleVereinheitlichen(grafikArt::polygon, 2);
    EXPECT_EQ(polygonListe.at("p").vision, S);
}

// A kind-wide mode line changes only the mode: colours, widths and offsets set by the user stay,
// also for lines, and the rest of each record is untouched.
TEST_F(AnzeigeTest, ArtweiterModusBehaeltAttribute) {
    legeVonJederArt();
    // The reserve entry differs from the current one, so a mode change that also restored
    // attributes from the reserve would be noticed.
    resAttrListe["k"] = Attribut(9, 9, 9, farbe::gruen);
    attrListe["k"] = Attribut(2, 4, 1, farbe::rot);
    attrListe["g"] = Attribut(1, 1, 5, farbe::blau);
    attrListe["p"] = Attribut(3, 3, 3, farbe::orange);
    // This has to be a copy; a reference would follow the changes and compare equal to itself.
    const auto vorher = attrListe;
    // The namespace is written out because some C libraries declare a global function called
    // index.
    const auto indexVorher = zw::index;
    alleVereinheitlichen(grafikArt::kreis, 0);
    alleVereinheitlichen(grafikArt::gerade, 1);
    alleVereinheitlichen(grafikArt::polygon, 1);
    alleObjekteVereinheitlichen(2);
    EXPECT_EQ(attrListe, vorher);
    EXPECT_EQ(zw::index, indexVorher);
    EXPECT_EQ(kreisListe.at("k").zentrum, "A");
    EXPECT_EQ(kreisListe.at("k").radius, 1);
    EXPECT_EQ(polygonListe.at("p").ecken, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(AnzeigeTest, LeereArtLeertNurDieMessage) {
    message = "alt";
    alleVereinheitlichen(grafikArt::polygon, 0);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(polygonListe.empty());
}

TEST_F(AnzeigeTest, GenannteObjekteAusListen) {
    legeVonJederArt();
    lege(Kreis("k1", "A", 2));
    lege(Punkt("B", 1, 1));
    message = "alt";
    // Comma and semicolon both separate names, and blanks around them are ignored. Names are
    // matched whole, so k1 is hidden while k stays visible.
    alleGenanntenVereinheitlichen("A, g;k1", V);
    EXPECT_EQ(punktListe.at("A").vision, V);
    EXPECT_EQ(geradenListe.at("g").vision, V);
    EXPECT_EQ(kreisListe.at("k1").vision, V);
    EXPECT_EQ(kreisListe.at("k").vision, S);
    EXPECT_EQ(message, "");

    // The empty piece between the two commas is skipped and does not end the list, so B is still
    // reached.
    alleGenanntenVereinheitlichen("A,,B", U);
    EXPECT_EQ(punktListe.at("A").vision, U);
    EXPECT_EQ(punktListe.at("B").vision, U);

    const auto punkteVorher = punktListe.size();
    alleGenanntenVereinheitlichen("", V);
    EXPECT_EQ(punktListe.at("B").vision, U);
    EXPECT_EQ(punktListe.size(), punkteVorher);
}

TEST_F(AnzeigeTest, GenannterKlumpenNurObenAufgeloest) {
    lege(Punkt("A", 0, 0));
    lege(Punkt("C", 0, 0));
    lege(Strecke("s1", "A", "C"));
    lege(Klumpen("K2", {"C"}));
    lege(Klumpen("K", {"A", "s1", "K2"}));
    alleGenanntenVereinheitlichen("K", V);
    EXPECT_EQ(punktListe.at("A").vision, V);
    EXPECT_EQ(streckenListe.at("s1").vision, V);
    // C belongs to the inner cluster K2, and only one level is opened, so it keeps its mode.
    EXPECT_EQ(punktListe.at("C").vision, S);

    // Storing both objects again brings back full display. In the list "K,A" the cluster is one
    // name among several and is not opened: A changes through its own name, while s1 stays as it
    // was.
    lege(Punkt("A", 0, 0));
    lege(Strecke("s1", "A", "C"));
    alleGenanntenVereinheitlichen("K,A", U);
    EXPECT_EQ(punktListe.at("A").vision, U);
    EXPECT_EQ(streckenListe.at("s1").vision, S);
}

TEST_F(AnzeigeTest, NamenOhneModusAendernNichts) {
    lege(neueFormel("z", berechnung::zahl, "1", "", "", 1));
    lege(Abbildung("m", abbArt::spiegelung, "A", ""));
    lege(Zahlfolge("f", {1}));
    lege(Punkt("A", 0, 0));
    message = "alt";
    // A formula, a mapping, a number sequence and an unknown name have no mode to set; they are
    // passed over without a message.
    alleGenanntenVereinheitlichen("z,m,f,Q", V);
    EXPECT_EQ(punktListe.at("A").vision, S);
    EXPECT_EQ(message, "");
}

// A name whose record is gone must not come back as an empty record with a mode.
TEST_F(AnzeigeTest, VerwaisterNameWirdUebersprungen) {
    lege(Punkt("P", 0, 0));
    lege(Strecke("t", "P", "Q"));
    // The records are taken straight out of their lists to leave names without records. Writing a
    // mode through operator[] of a map would create them anew, which the empty lists rule out.
    punktListe.erase("P");
    streckenListe.erase("t");
    alleGenanntenVereinheitlichen("P,t", V);
    abgleichen("P", U);
    EXPECT_TRUE(punktListe.empty());
    EXPECT_TRUE(streckenListe.empty());
}

TEST_F(AnzeigeTest, GenannteBehaltenIhreAttribute) {
    lege(Kreis("k", "M", 1));
    attrListe["k"] = Attribut(2, 4, 1, farbe::rot);
    for (auto modus : {V, U, S}) {
        alleGenanntenVereinheitlichen("k", modus);
        EXPECT_EQ(kreisListe.at("k").vision, modus);
        EXPECT_EQ(attrListe.at("k"), Attribut(2, 4, 1, farbe::rot));
    }
}

TEST_F(AnzeigeTest, AttributZuweisenAusReserveOderVorgabe) {
    resAttrListe["A"] = Attribut(6, 0, 3, farbe::rot);
    attrListe["A"] = Attribut(2, 4, 1, farbe::blau);
    attrListe["B"] = Attribut(7, 7, 7, farbe::gruen);
    // A reserve entry wins over the current attributes, so A becomes red. B has no reserve and
    // loses its own values to the default 2, 4, 1 in black; C gets a new entry with the same
    // default.
    attributZuweisen("A");
    attributZuweisen("B");
    attributZuweisen("C");
    EXPECT_EQ(attrListe.at("A"), Attribut(6, 0, 3, farbe::rot));
    EXPECT_EQ(attrListe.at("B"), Attribut(2, 4, 1, farbe::schwarz));
    EXPECT_EQ(attrListe.at("C"), Attribut(2, 4, 1, farbe::schwarz));
    // Looking for B and C must not add empty reserve entries, since these would replace the
    // default on the next call.
    EXPECT_EQ(resAttrListe.size(), 1u);
}
