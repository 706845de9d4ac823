/*
 * Checks when a point counts as lying on another object. The fixture registers points around the
 * triangle A, B, C together with one or more objects of each kind. istTeilVon then answers by name
 * for a pair of them, while enthaeltVektor asks a segment or ray about a bare position. The two
 * differ in their traces: the first leaves store and message alone, the second works through a
 * temporary point and leaves the sentence about its deletion.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

class PunktAuf : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        legePunkt("A", 0, 0);
        legePunkt("B", 4, 0);
        legePunkt("C", 0, 3);
        legePunkt("M", 2, 0);      // middle of AB
        legePunkt("I", 1, 1);      // inside the triangle ABC
        legePunkt("H", 0, 1.5);    // on CA, the closing side
        legePunkt("F", 6, 0);      // on the line AB beyond B
        legePunkt("K", 0, -3);     // on the circle about A
        lege(Gerade("g", 0, 1, 0));  // y = 0
        lege(Strecke("s", "A", "B"));
        lege(Strahl("r", "A", "B"));
        lege(Kreis("k", "A", 3));
        lege(Dreieck("d", "A", "B", "C"));
        // p returns to A and so has the side CA; q stops at C and lacks it; e has a single corner
        // and no side at all.
        lege(Polygon("p", {"A", "B", "C", "A"}));
        lege(Polygon("q", {"A", "B", "C"}));
        lege(Polygon("e", {"A"}));
        // These four names get a kind in the index but no record, which suffices for a test that
        // turns them away by kind.
        zw::index.insert_or_assign("frml0", grafikArt::formel);
        zw::index.insert_or_assign("abb0", grafikArt::abbildung);
        zw::index.insert_or_assign("ka", grafikArt::klumpen);
        zw::index.insert_or_assign("f", grafikArt::folge);
    }
};

TEST_F(PunktAuf, JedeArt) {
    struct Fall { const char* kn; const char* gn; bool drauf; };
    const Fall faelle[] = {
        {"M", "g", true},  {"F", "g", true},  {"I", "g", false},
        {"M", "s", true},  {"B", "s", true},  {"F", "s", false},
        {"F", "r", true},  {"A", "r", true},  {"C", "r", false},
        {"C", "k", true},  {"K", "k", true},  {"M", "k", false},
        {"A", "d", true},  {"M", "d", true},  {"H", "d", true},  {"I", "d", false}, {"F", "d", false},
        {"H", "p", true},  {"M", "p", true},  {"I", "p", false},
        {"H", "q", false}, {"C", "q", true},  {"A", "e", false},
        // The first name must be a point, the second a line-like object.
        {"g", "s", false}, {"s", "s", false}, {"X", "s", false},
        {"A", "A", false}, {"A", "frml0", false}, {"A", "abb0", false}, {"A", "ka", false}, {"A", "f", false},
        {"A", "X", false}, {"", "", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istTeilVon(f.kn, f.gn), f.drauf) << f.kn << " auf " << f.gn;
    // The unknown name was asked for on both sides and must not have been entered by the lookup.
    EXPECT_EQ(punktListe.count("X"), 0u);
    EXPECT_EQ(zw::index.count("X"), 0u);
}

// The sides of a triangle or polygon are tested as segments between their corners, not registered:
// the test leaves the store, the display data and the message as they were.
TEST_F(PunktAuf, SeitentestLaesstSpeicherUndMeldungStehen) {
    const auto kinds = zw::index;
    const auto namen = verbrauchteNamen;
    const auto attribute = attrListe;
    const int ersatz = ersatznummer;
    message = "vorher";
    EXPECT_FALSE(istTeilVon("I", "d"));
    EXPECT_TRUE(istTeilVon("H", "p"));
    EXPECT_EQ(message, "vorher");
    EXPECT_EQ(zw::index, kinds);
    EXPECT_EQ(verbrauchteNamen, namen);
    EXPECT_EQ(attrListe, attribute);
    EXPECT_EQ(ersatznummer, ersatz);
}

TEST_F(PunktAuf, LagetestMitTemporaeremPunkt) {
    // The name the temporary point will get, read beforehand because the deletion sentence quotes
    // it.
    const std::string name = empfohlenerName(grafikArt::punkt);
    const auto punkte = punktListe;
    const auto kinds = zw::index;
    const auto namen = verbrauchteNamen;
    struct Fall { Vektor v; bool strecke, strahl; };
    const Fall faelle[] = {
        {{2, 0}, true, true}, {{6, 0}, false, true}, {{-1, 0}, false, false}, {{2, 1e-3}, false, false},
    };
    for (const auto& f : faelle) {
        // Starts as false to show that the call leaves lok true, even where the answer is no.
        lok = false;
        EXPECT_EQ(streckenListe.at("s").enthaeltVektor(genau(f.v)), f.strecke) << f.v.x1 << "," << f.v.x2;
        // The sentence comes from removing the temporary point and is there whether or not the
        // position lies on the segment.
        EXPECT_EQ(message, " Der Punkt " + name + " wurde gelöscht.");
        EXPECT_TRUE(lok);
        EXPECT_EQ(strahlListe.at("r").enthaeltVektor(genau(f.v)), f.strahl) << f.v.x1 << "," << f.v.x2;
        EXPECT_EQ(punktListe.size(), punkte.size());
        EXPECT_EQ(zw::index, kinds);
        EXPECT_EQ(verbrauchteNamen, namen);
    }
    // The same name is on offer after eight calls, so none of them used it up.
    EXPECT_EQ(empfohlenerName(grafikArt::punkt), name);
}
