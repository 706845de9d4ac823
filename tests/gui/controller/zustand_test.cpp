// The controller's own state: the input mode, the strict name choice, the name of the list loaded last
// and the about text.
#include <gtest/gtest.h>

#include "controller/state.h"
#include "hilfe.h"

using namespace zw;

using ControllerZustand = ControllerTest;

TEST_F(ControllerZustand, StartwerteUndZuruecksetzen) {
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(aktuellerModus, eingabeArt::direct);
        EXPECT_TRUE(strikteNamenWahl);
        EXPECT_EQ(aktuellerListenName, "");
        aktuellerModus = eingabeArt::edit;
        strikteNamenWahl = false;
        aktuellerListenName = "alt";
        resetControllerState();
    }
    // The names stay bound to the state.
    aktuellerModus = eingabeArt::edit;
    EXPECT_EQ(controllerState.aktuellerModus, eingabeArt::edit);
}

TEST_F(ControllerZustand, InfotextAusVersionUndDreiAbsaetzen) {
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
