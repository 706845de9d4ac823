/*
 * Fixes the values the global model state starts with and checks that resetAll brings changed ones
 * back. The global names and modelState must refer to the same storage.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "support/fixture.h"

using namespace zw;

// pi is a constant of the compiled program, the double nearest the circle number, not a setting.
static_assert(pi == std::numbers::pi);

class ModellZustand : public ZwTest {};

TEST_F(ModellZustand, StartwerteVorDemErstenBefehl) {
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
    EXPECT_EQ(dezimalen, 2);
    EXPECT_EQ(ersatznummer, 100);
    EXPECT_EQ(protokoll.text(), "");
    EXPECT_FALSE(warteAufStart);
    EXPECT_EQ(prms, (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(trennzeichen, (std::set<std::string>{",", " ", ";"}));
    EXPECT_TRUE(alphaNamen.empty());
    EXPECT_TRUE(spurpunktNamen.empty());
    EXPECT_EQ(version, "V 1.08, 2020 - 2022");
}

TEST_F(ModellZustand, ZuruecksetzenStelltAllesHerUndDieNamenBleibenGebunden) {
    // Each field is first moved off its start value; otherwise the checks after resetAll would
    // pass even if it did nothing.
    lok = false;
    message = "x";
    dezimalen = 5;
    ersatznummer = 120;
    prms[2] = 7;
    spurpunktNamen.push_back("S");
    resetAll();
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
    EXPECT_EQ(dezimalen, 2);
    EXPECT_EQ(ersatznummer, 100);
    EXPECT_EQ(prms, (std::vector<double>{1, 1, 1, 1}));
    EXPECT_TRUE(spurpunktNamen.empty());
    // Written through the global name and read through modelState: a name left bound to a copy
    // would still show 2 here.
    dezimalen = 3;
    EXPECT_EQ(modelState.dezimalen, 3);
}
