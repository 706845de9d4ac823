#include <gtest/gtest.h>

#include <string>

#include "controller/bauer.h"
#include "hilfe.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

// A user builds a triangle through the menu commands and asks for its medians and perpendicular
// bisectors; the figures appear, the lines are stored, and a new run of the program makes them again.
class DreieckslinienImMenue : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        punkt("A", "0", "0");
        punkt("B", "4", "0");
        punkt("C", "0", "3");
        befehl(Befehl::dreieck, "d", "A,B,C");
        ASSERT_TRUE(istDreieck("d"));
    }
};

TEST_F(DreieckslinienImMenue, SeitenhalbierendeUndMittelsenkrechten) {
    const int ersteZeile = neueZeilenNr;
    befehl(Befehl::dreiecksSchwerlinien, "s", "d");
    befehl(Befehl::dreiecksMittelsenkrechten, "m", "d");
    for (const char* n : {"sA", "sB", "sC"}) EXPECT_TRUE(istStrecke(n)) << n;
    for (const char* n : {"MA", "MB", "MC", "Md"}) EXPECT_TRUE(istPunkt(n)) << n;
    for (const char* n : {"mA", "mB", "mC"}) EXPECT_TRUE(istGerade(n)) << n;
    EXPECT_DOUBLE_EQ(punktListe.at("Md").x, 2);
    EXPECT_DOUBLE_EQ(punktListe.at("Md").y, 1.5);
    // both lines were stored without a question
    EXPECT_EQ(codeFeld[ersteZeile].befehl(), Befehl::dreiecksSchwerlinien);
    EXPECT_EQ(codeFeld[ersteZeile + 1].befehl(), Befehl::dreiecksMittelsenkrechten);
    EXPECT_TRUE(plattform->gestellt.empty()) << letzteFrage();

    programmStarten();
    EXPECT_TRUE(lok) << message;
    EXPECT_TRUE(istStrecke("sA"));
    EXPECT_TRUE(istPunkt("Md"));
}

TEST_F(DreieckslinienImMenue, KeinDreieck) {
    befehl(Befehl::dreiecksSchwerlinien, "s", "A");
    EXPECT_FALSE(istStrecke("sA"));
    // the failed command is not stored without asking
    ASSERT_FALSE(plattform->gestellt.empty());
    EXPECT_NE(letzteFrage().find("Die Schwerlinien in einem Dreieck A konnten nicht ermittelt werden."),
              std::string::npos)
        << letzteFrage();
}

}  // namespace
