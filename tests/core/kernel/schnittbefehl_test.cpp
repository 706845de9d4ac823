#include <gtest/gtest.h>

#include "figuren.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class Schnittbefehl : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        kreis("k", 0, 0, 1);
        gerade("g", 0, 1, 0);
    }
};

TEST_F(Schnittbefehl, WunschnamenDerKreuzungVonGeradeUndKreis) {
    genSchnittpunkte("S", "k", "g");
    EXPECT_TRUE(istPunkt("S") && istPunkt("S2"));
    genSchnittpunkte("P,Q", "g", "k");
    EXPECT_TRUE(istPunkt("P") && istPunkt("Q"));
    EXPECT_FALSE(istPunkt("P2"));
}

TEST_F(Schnittbefehl, UnbrauchbareWunschnamen) {
    struct Fall {
        std::string wunsch;
        std::vector<std::string> dabei, nicht;
    };
    const Fall faelle[] = {
        // a leading blank keeps the text whole: " S" and " S2" are no names, both points get recommended ones
        {" S", {}, {" S", " S2"}},
        // "S," gives S and an empty wish, which takes a recommended name
        {"T,", {"T"}, {}},
        // the empty text: a recommended name first, then the name "2"
        {"", {"2"}, {}},
    };
    for (const Fall& f : faelle) {
        const std::set<std::string> vorher = alleNamen();
        genSchnittpunkte(f.wunsch, "k", "g");
        const std::vector<std::string> liste = neueNamen(vorher);
        const std::set<std::string> neu(liste.begin(), liste.end());
        EXPECT_EQ(neu.size(), 2u) << f.wunsch;
        for (const std::string& n : f.dabei) EXPECT_TRUE(neu.count(n)) << f.wunsch << ": " << n;
        for (const std::string& n : f.nicht) EXPECT_FALSE(neu.count(n)) << f.wunsch << ": " << n;
    }
}

TEST_F(Schnittbefehl, KlumpenGliedFuerGliedInNamensordnung) {
    gerade("g1", 0, 1, 0);
    kreis("k2", 1, 0, 1);
    klumpen("kl", {"k2", "g1"});
    genSchnittpunkte("S", "kl", "k");
    for (const char* n : {"Sg1", "Sg12", "Sk2", "Sk22"}) EXPECT_TRUE(istPunkt(n)) << n;
    // the last member's report remains
    EXPECT_EQ(message.rfind("Die Kreise schneiden sich in den Punkten Sk2 = ", 0), 0u) << message;
    EXPECT_TRUE(lok);
}

TEST_F(Schnittbefehl, KlumpenMitPunktGehtWeiter) {
    punkt("P", 5, 5);
    gerade("h", 1, 0, 0);
    klumpen("kl", {"P", "h"});
    genSchnittpunkte("S", "kl", "k");
    // "P" comes before "h" in character order: P is refused, h still gets its points, and its report
    // is the last word
    EXPECT_TRUE(istPunkt("Sh") && istPunkt("Sh2"));
    EXPECT_FALSE(istPunkt("SP"));
    EXPECT_TRUE(lok);
    EXPECT_EQ(message.rfind("Die Gerade h schneidet den Kreis k", 0), 0u) << message;
}

// A point member is passed over whatever its name; the line fails only when no member can be cut.
TEST_F(Schnittbefehl, KlumpenErfolgHaengtNichtAnDenNamenDerGlieder) {
    for (const char* punktName : {"A", "zz"}) {
        resetAll();
        kreis("k", 0, 0, 1);
        gerade("h", 1, 0, 0);
        punkt(punktName, 5, 5);
        klumpen("kl", {punktName, "h"});
        genSchnittpunkte("S", "kl", "k");
        EXPECT_TRUE(lok) << punktName << ": " << message;
        EXPECT_TRUE(istPunkt("Sh")) << punktName;
    }
    resetAll();
    kreis("k", 0, 0, 1);
    punkt("A", 5, 5);
    zahl("n", 2);
    klumpen("kl", {"A", "n"});
    // Nothing to cut: the line makes nothing and a run goes on.
    genSchnittpunkte("S", "kl", "k");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(leerlauf);
    EXPECT_EQ(message, "Kein Glied des Klumpens kl lässt sich mit k schneiden.");
}

TEST_F(Schnittbefehl, KlumpenDerSichSelbstEnthaelt) {
    klumpen("kl", {"g", "kl"});
    std::set<std::string> vorher = alleNamen();
    genSchnittpunkte("S", "kl", "k");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message,
              "Der Klumpen kl enthält sich selbst (auch über andere Klumpen) und kann nicht Glied für Glied geschnitten "
              "werden.");
    EXPECT_EQ(alleNamen(), vorher);
}

TEST_F(Schnittbefehl, KlumpenDerSichUeberEinenAnderenEnthaelt) {
    klumpen("a", {"g", "b"});
    klumpen("b", {"a"});
    klumpen("oben", {"a"});
    std::set<std::string> vorher = alleNamen();
    genSchnittpunkte("S", "oben", "k");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message.rfind("Der Klumpen a enthält sich selbst", 0), 0u) << message;
    EXPECT_EQ(alleNamen(), vorher);
}

TEST_F(Schnittbefehl, GemeinsamerUnterklumpenIstKeineSchleife) {
    gerade("h", 1, 0, 0);
    klumpen("innen", {"h"});
    klumpen("a", {"innen"});
    klumpen("b", {"innen"});
    klumpen("oben", {"a", "b"});
    genSchnittpunkte("S", "oben", "k");
    EXPECT_TRUE(lok);
    // The shared cluster is crossed once, under the names of the first way to it.
    for (const char* n : {"Sainnenh", "Sainnenh2"}) EXPECT_TRUE(istPunkt(n)) << n;
    for (const char* n : {"Sbinnenh", "Sbinnenh2"}) EXPECT_FALSE(istPunkt(n)) << n;
}

TEST_F(Schnittbefehl, BeruehrpunktAlsUnterstrichWirdBeschriebenUndEntfernt) {
    gerade("t", 0, 1, 1);
    genSchnittpunkte("_", "k", "t");
    EXPECT_EQ(message, "Die Gerade t berührt den Kreis k im Punkte _ = (0.00,1.00).");
    EXPECT_FALSE(istPunkt("_"));
    EXPECT_EQ(punktListe.count("_"), 0u);
}

TEST_F(Schnittbefehl, KreiseMitUnterstrichLassenNichtsZurueck) {
    kreis("h", 1, 0, 1);
    std::set<std::string> vorher = alleNamen();
    genSchnittpunkte("_", "k", "h");
    EXPECT_EQ(message, "Die Kreise schneiden sich in den Punkten _ und _ .");
    EXPECT_EQ(alleNamen(), vorher);
}

TEST_F(Schnittbefehl, StreckeKreisMitUnterstrichLaesstNichtsZurueck) {
    strecke("s", -2, 0, 2, 0);
    std::set<std::string> vorher = alleNamen();
    genSchnittpunkte("_", "s", "k");
    EXPECT_EQ(alleNamen(), vorher);
    EXPECT_TRUE(lok);
}

TEST_F(Schnittbefehl, FremdesObjektNamensUnterstrichBleibtAngemeldet) {
    // "_" is an allowed name for any kind; clearing the scratch point must not orphan a line of that name
    gerade("_", 1, 0, 3);
    gerade("h", 1, 0, 0);
    genSchnittpunkte("S", "k", "h");
    EXPECT_TRUE(istPunkt("S") && istPunkt("S2"));
    EXPECT_TRUE(istGerade("_"));
}

TEST_F(Schnittbefehl, ProgrammzeileMitCode70) {
    // the first figure comes through a bound temporary name, the second as stored
    tVerteiler["#1"] = "k";
    CodeZeile z(Befehl::schnittpunkte, {"S", "", "#1", "g"}, {0, 0, 0});
    lok = true;
    z.codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(pos("S"), Vektor(-1, 0));
    EXPECT_EQ(pos("S2"), Vektor(1, 0));
    // A point and a line have no crossing: nothing is made, and a run goes on.
    CodeZeile punktUndGerade(Befehl::schnittpunkte, {"T", "", "kM", "g"}, {0, 0, 0});
    punktUndGerade.codeAusfuehrung();
    EXPECT_TRUE(lok);
    EXPECT_TRUE(leerlauf);
    EXPECT_FALSE(istPunkt("T"));
}

}  // namespace
