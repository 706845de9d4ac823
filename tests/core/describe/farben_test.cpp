/*
 * Checks how colours are set on stored objects and how they travel as numbers. Names go to
 * farbwechsel, whole kinds to faerbeAlle, and both change just the col part of an attribute entry
 * that already exists; neither may create one. Numbers outside 0 to 6 come out as schwarz, whether
 * decoded alone, handed to faerbeAlle or read from a tuple. The tests share the global maps and
 * expect attrListe to be empty at the start of each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {
class FarbenTest : public ZwTest {};
}  // namespace

TEST_F(FarbenTest, FarbnummernInBeideRichtungen) {
    // The numbers are what saved files carry: they must never move.
    const std::vector<farbe> folge = {farbe::schwarz, farbe::rot,    farbe::blau, farbe::gruen,
                                      farbe::hellblau, farbe::orange, farbe::braun};
    const std::vector<std::string> worte = {"schwarz", "rot", "blau", "grün", "hellblau", "orange", "braun"};
    ASSERT_EQ(farbenNachNummer.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(farbDecodierung(k), folge[k]) << k;
        EXPECT_EQ(farbCodierung(farbDecodierung(k)), k);
        EXPECT_EQ(rawValue(farbDecodierung(k)), worte[k]);
    }
    // The first number past the table, negative ones and both ends of long long must fall back to
    // schwarz instead of being used as an index.
    for (long long n : {7LL, -1LL, 100LL, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()}) {
        EXPECT_EQ(farbDecodierung(n), farbe::schwarz) << n;
    }
}

TEST_F(FarbenTest, FarbnummerEinerZeileOhneGanzenTeilIstSchwarz) {
    // The fraction is cut off towards zero, so 2.7 gives 2 and -0.5 gives 0. NaN, infinity and
    // 1e300 have no long long value, and converting them in C++ is undefined, so they have to be
    // caught before the cast.
    EXPECT_EQ(farbNummer(2.7), 2);
    EXPECT_EQ(farbNummer(-0.5), 0);
    EXPECT_EQ(farbNummer(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(farbNummer(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(farbNummer(1e300), 0);
    // 1e18 still fits into a long long, so here the range check of farbDecodierung also has to
    // hold.
    EXPECT_EQ(farbDecodierung(farbNummer(1e18)), farbe::schwarz);
}

TEST_F(FarbenTest, FarbwechselFaerbtBekannteUndMeldetUnbekannte) {
    lege(Punkt("A", 0, 0));
    // Values unlike the defaults show that the other three parts of the entry survive the change
    // of colour.
    attrListe["A"] = Attribut(6, 7, 3, farbe::blau);
    lok = false;
    message = "alt";
    // Names are handled one by one: A turns rot although B fails. The error comes back in the
    // returned pair, while the shared lok and message stay untouched.
    auto [ok, text] = farbwechsel("A,B", farbe::rot);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "\nKein geometrischesObjekt B bekannt.");
    EXPECT_EQ(attrListe.at("A"), Attribut(6, 7, 3, farbe::rot));
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "alt");
}

TEST_F(FarbenTest, FehlertexteUndLeereNamen) {
    lege(Punkt("A", 0, 0));
    struct Fall {
        std::string namen;
        bool ok;
        std::string text;
    };
    // Space, comma and semicolon all separate names. An empty text counts as one empty name, and
    // "A," as A followed by an empty name, which explains the double space in the message. Naming
    // A twice is no error.
    const std::vector<Fall> faelle = {
        {"X Y", false, "\nKein geometrischesObjekt X bekannt.\nKein geometrischesObjekt Y bekannt."},
        {"", false, "\nKein geometrischesObjekt  bekannt."},
        {"A,", false, "\nKein geometrischesObjekt  bekannt."},
        {"A", true, ""},
        {"A; A", true, ""},
    };
    for (const auto& f : faelle) {
        auto [ok, text] = farbwechsel(f.namen, farbe::gruen);
        EXPECT_EQ(ok, f.ok) << f.namen;
        EXPECT_EQ(text, f.text) << f.namen;
    }
    EXPECT_EQ(attrListe.at("A").col, farbe::gruen);
}

TEST_F(FarbenTest, KlumpenWirdNurObenAufgeloest) {
    lege(Punkt("A", 0, 0));
    lege(Strecke("s", "A", "B"));
    lege(Punkt("C", 0, 0));
    lege(Klumpen("K2", {"C"}));
    lege(Klumpen("K", {"A", "s", "K2", "weg"}));
    // K is opened one level deep: A and s are coloured, the inner K2 is passed over in silence so
    // that C stays schwarz, and the missing member is reported.
    auto [ok, text] = farbwechsel("K", farbe::orange);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "\nKein geometrischesObjekt weg bekannt.");
    EXPECT_EQ(attrListe.at("A").col, farbe::orange);
    EXPECT_EQ(attrListe.at("s").col, farbe::orange);
    EXPECT_EQ(attrListe.at("C").col, farbe::schwarz);
    EXPECT_FALSE(attrListe.count("K2"));

    // Within a list of several names K2 is not opened either: it raises no error, C keeps schwarz
    // and A turns braun.
    auto [ok2, text2] = farbwechsel("K2,A", farbe::braun);
    EXPECT_TRUE(ok2);
    EXPECT_EQ(attrListe.at("C").col, farbe::schwarz);
    EXPECT_EQ(attrListe.at("A").col, farbe::braun);
}

TEST_F(FarbenTest, ObjekteOhneEintragBleibenOhne) {
    lege(neueFormel("z", berechnung::zahl, "1", "", "", 1));
    lege(Abbildung("m", abbArt::spiegelung, "A", ""));
    // A write through operator[] would add an entry for z or m; comparing the whole map reveals
    // that.
    const auto vorher = attrListe;
    for (const std::string n : {"z", "m"}) {
        auto [ok, text] = farbwechsel(n, farbe::rot);
        EXPECT_TRUE(ok);
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(attrListe, vorher);
}

// A name whose record is gone is skipped: no message, and its old entry keeps its colour.
TEST_F(FarbenTest, VerwaisterNameWirdUebersprungen) {
    lege(Punkt("P", 0, 0));
    // Only the record goes; the index and attribute entries of P remain.
    punktListe.erase("P");
    auto [ok, text] = farbwechsel("P", farbe::rot);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, "");
    EXPECT_EQ(attrListe.at("P").col, farbe::schwarz);
    EXPECT_TRUE(punktListe.empty());
}

TEST_F(FarbenTest, AlleEinerArtFaerben) {
    lege(Gerade("g", 1, 0, 0));
    lege(Strahl("r", "A", "B"));
    lege(Kreis("k", "M", 1));
    lege(Strecke("s", "A", "B"));
    lege(Dreieck("d", "A", "B", "C"));
    lege(Polygon("p", {"A", "B", "C"}));
    // This circle has neither an index nor an attribute entry, so colouring all circles must not
    // give it one.
    kreisListe["ohne"] = Kreis("ohne", "M", 2);
    attrListe["g"] = Attribut(5, 6, 7, farbe::schwarz);

    faerbeAlle(grafikArt::gerade, 2);
    EXPECT_EQ(attrListe.at("g"), Attribut(5, 6, 7, farbe::blau));
    EXPECT_EQ(attrListe.at("r").col, farbe::schwarz);

    faerbeAlle(grafikArt::kreis, 6);
    EXPECT_EQ(attrListe.at("k").col, farbe::braun);
    EXPECT_FALSE(attrListe.count("ohne"));

    faerbeAlle(grafikArt::strahl, 1);
    faerbeAlle(grafikArt::strecke, 3);
    faerbeAlle(grafikArt::dreieck, 4);
    faerbeAlle(grafikArt::polygon, 5);
    EXPECT_EQ(attrListe.at("r").col, farbe::rot);
    EXPECT_EQ(attrListe.at("s").col, farbe::gruen);
    EXPECT_EQ(attrListe.at("d").col, farbe::hellblau);
    EXPECT_EQ(attrListe.at("p").col, farbe::orange);

    // p was orange and s gruen, so schwarz proves that an invalid number really resets the colour
    // and is not merely ignored.
    faerbeAlle(grafikArt::polygon, 9);
    EXPECT_EQ(attrListe.at("p").col, farbe::schwarz);
    faerbeAlle(grafikArt::strecke, -3);
    EXPECT_EQ(attrListe.at("s").col, farbe::schwarz);
}

TEST_F(FarbenTest, LeereArtAendertNichts) {
    lege(Punkt("A", 0, 0));
    lok = false;
    message = "alt";
    const auto vorher = attrListe;
    faerbeAlle(grafikArt::kreis, 1);
    EXPECT_EQ(attrListe, vorher);
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "alt");
}

TEST_F(FarbenTest, AttributlisteKodierenUndDekodieren) {
    EXPECT_TRUE(attrListeCodieren().empty());
    EXPECT_TRUE(attrListeDecodieren({}).empty());

    attrListe["A"] = Attribut(2, 4, 1, farbe::gruen);
    attrListe["g"] = Attribut(-3, 0, 2, farbe::braun);
    const auto kodiert = attrListeCodieren();
    ASSERT_EQ(kodiert.size(), 2u);
    EXPECT_EQ(kodiert[0], AttributTupel("A", 2, 4, 1, 3));
    EXPECT_EQ(kodiert[1], AttributTupel("g", -3, 0, 2, 6));
    EXPECT_EQ(attrListeDecodieren(kodiert), attrListe);

    // For a repeated name the last tuple wins: A ends as 0, 0, 5, and its colour number 9 becomes
    // schwarz, as does the -4 of B.
    const auto doppelt = attrListeDecodieren({{"A", 2, 4, 1, 3}, {"A", 0, 0, 5, 9}, {"B", 1, 1, 1, -4}});
    EXPECT_EQ(doppelt.at("A"), Attribut(0, 0, 5, farbe::schwarz));
    EXPECT_EQ(doppelt.at("B").col, farbe::schwarz);
    EXPECT_EQ(doppelt.size(), 2u);
}
