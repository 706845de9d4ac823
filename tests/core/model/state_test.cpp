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
    EXPECT_TRUE(strikteNamenWahl);
    EXPECT_EQ(ersatznummer, 100);
    EXPECT_EQ(protokoll, "");
    EXPECT_EQ(maximaleZeilenNummer, 500);
    EXPECT_EQ(listnummerKopf, 1);
    EXPECT_EQ(aktuellerModus, eingabeArt::direct);
    EXPECT_FALSE(warteAufStart);
    EXPECT_EQ(aktuellerListenName, "");
    EXPECT_EQ(prms, (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(trennzeichen, (std::set<std::string>{",", " ", ";"}));
    EXPECT_TRUE(alphaNamen.empty());
    EXPECT_TRUE(spurpunktNamen.empty());
    EXPECT_TRUE(gitternetz.empty());
    EXPECT_EQ(version, "V 1.08, 2020 - 2022");
}

TEST_F(ModellZustand, InfotextAusVersionUndDreiAbsaetzen) {
    const std::string anfang = "Das Programm Zirkelwerk (aktuell V 1.08, 2020 - 2022) ";
    ASSERT_EQ(infotext.substr(0, anfang.size()), anfang);
    const std::string zweiter =
        "\n Die Objekte dieses Programms sind Punkte, Geraden, Strecken, Dreiecke, Kreise und Polygone sowie "
        "sogenannte Klumpen, die aus einer Zusammenfassung einiger der vorgenannten Objekte bestehen. Alle "
        "Objekte werden unter einem individuellen Namen verwaltet.";
    const std::string dritter =
        "\n  Die Objekte können geschnitten, abgebildet, zeichnerisch dargestellt und hinsichtlich ihrer "
        "Eigenschaften abgefragt werden. ";
    auto pos = infotext.find(zweiter);
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(infotext.substr(pos + zweiter.size()), dritter);
    // The first paragraph is one piece of text without line breaks of its own.
    EXPECT_EQ(infotext.substr(0, pos).find('\n'), std::string::npos);
}

TEST_F(ModellZustand, ZuruecksetzenStelltAllesHerUndDieNamenBleibenGebunden) {
    lok = false;
    message = "x";
    dezimalen = 5;
    ersatznummer = 120;
    prms[2] = 7;
    aktuellerModus = eingabeArt::edit;
    spurpunktNamen.push_back("S");
    gitternetz.emplace_back(1, 2);
    resetAll();
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
    EXPECT_EQ(dezimalen, 2);
    EXPECT_EQ(ersatznummer, 100);
    EXPECT_EQ(prms, (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(aktuellerModus, eingabeArt::direct);
    EXPECT_TRUE(spurpunktNamen.empty());
    EXPECT_TRUE(gitternetz.empty());
    dezimalen = 3;
    EXPECT_EQ(modelState.dezimalen, 3);
}
