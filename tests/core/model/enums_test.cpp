/*
 * Pins the texts and numbers that stand for enum values and checks that reading them back gives
 * the same value. For the text-valued enums, rawValue writes and a reader per enum parses, giving
 * nullopt for an unknown text. The berechnung codes are swept over a whole range instead, because
 * they have gaps.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"

using namespace zw;

TEST(Aufzaehlungen, RohwerteMitBesonderheiten) {
    EXPECT_EQ(rawValue(grafikArt::folge), "Zahlfolge");
    EXPECT_EQ(rawValue(grafikArt::klumpen), "Klumpen");
    EXPECT_EQ(rawValue(abbArt::spiegelung), "spiegelung");
    EXPECT_EQ(rawValue(abbArt::kombiAbb), "KombiAbbildung");
    EXPECT_EQ(rawValue(farbe::gruen), "grün");
    EXPECT_EQ(rawValue(eingabeArt::direct), "Direkt");
    EXPECT_EQ(rawValue(eingabeArt::edit), "Editieren");
    EXPECT_EQ(grafikArtAusRaw("Zahlfolge"), grafikArt::folge);
    EXPECT_EQ(grafikArtAusRaw("folge"), std::nullopt);
    // Matching is by exact letters: the raw value is "spiegelung", so the capitalised form is
    // refused.
    EXPECT_EQ(abbArtAusRaw("Spiegelung"), std::nullopt);
    EXPECT_EQ(farbeAusRaw("grün"), farbe::gruen);
}

TEST(Aufzaehlungen, RohwerteJeAufzaehlungVerschiedenUndUmkehrbar) {
    std::set<std::string> gesehen;
    for (int i = 0; i <= static_cast<int>(grafikArt::folge); ++i) {
        auto a = static_cast<grafikArt>(i);
        // insert reports false for a text already seen, so two kinds sharing a raw value fail
        // here.
        EXPECT_TRUE(gesehen.insert(rawValue(a)).second);
        EXPECT_EQ(grafikArtAusRaw(rawValue(a)), a);
    }
    // A kind added before folge changes this count; one added after it is not visited by the loop.
    EXPECT_EQ(gesehen.size(), 11u);
    for (int i = 0; i <= static_cast<int>(abbArt::stauchung); ++i)
        EXPECT_EQ(abbArtAusRaw(rawValue(static_cast<abbArt>(i))), static_cast<abbArt>(i));
    for (int i = 0; i <= static_cast<int>(farbe::hellblau); ++i)
        EXPECT_EQ(farbeAusRaw(rawValue(static_cast<farbe>(i))), static_cast<farbe>(i));
    for (auto d : {darstellung::verborgen, darstellung::unbezeichnet, darstellung::vollsichtbar})
        EXPECT_EQ(darstellungAusRaw(rawValue(d)), d);
}

TEST(Aufzaehlungen, BerechnungsnummernMitLuecken) {
    EXPECT_EQ(rawValue(berechnung::folgenglied), 14);
    EXPECT_EQ(rawValue(berechnung::cos), 245);
    EXPECT_EQ(rawValue(berechnung::wurzel), 247);
    EXPECT_EQ(rawValue(berechnung::abs), 257);
    EXPECT_EQ(rawValue(berechnung::exp), 259);
    int anzahl = 0;
    for (int raw = -1; raw <= 300; ++raw) {
        auto b = berechnungAusRaw(raw);
        bool inLuecke = (raw >= 15 && raw <= 244) || (raw >= 248 && raw <= 256);
        if (inLuecke || raw < 0 || raw > 259) {
            EXPECT_FALSE(b.has_value()) << raw;
        }
        if (b) {
            ++anzahl;
            EXPECT_EQ(rawValue(*b), raw);
        }
    }
    // Accepted are 0 to 14, 245 to 247 and 257 to 259: 15 + 3 + 3 = 21. Without this count, a code
    // that stopped being accepted could pass the loop unnoticed.
    EXPECT_EQ(anzahl, 21);
}

TEST(Aufzaehlungen, Farbkomponenten) {
    struct Fall { farbe f; double r, g, b; };
    // The fractions equal 125/255 for braun, 200/255 for orange and 127/255 for hellblau.
    const Fall faelle[] = {
        {farbe::rot, 1, 0, 0},         {farbe::gruen, 0, 1, 0},
        {farbe::blau, 0, 0, 1},        {farbe::braun, 1, 0.49019607843137253, 0},
        {farbe::schwarz, 0, 0, 0},     {farbe::orange, 1, 0.7843137254901961, 0},
        {farbe::hellblau, 0, 0.4980392156862745, 1},
    };
    for (const auto& f : faelle) {
        FarbKomponenten k = farbwahl(f.f);
        EXPECT_EQ(k, (FarbKomponenten{f.r, f.g, f.b, 1})) << rawValue(f.f);
    }
}
