#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "model/zahlform.h"

using namespace zw;

// The one reader behind counts, line numbers, list ranges and program codes: a huge digit run is held at
// the bound instead of wrapping, and a lone sign reads no number.
TEST(Ganzzahl, LiestVomAnfangUndHaeltAnDerGrenze) {
    constexpr long long groesste = std::numeric_limits<long long>::max();
    struct Fall { const char* text; long long grenze; long long wert; std::size_t laenge; bool ueberlauf; };
    const Fall faelle[] = {
        {"42", groesste, 42, 2, false},
        {"+7x", groesste, 7, 2, false},
        {"-12 Punkte", groesste, -12, 3, false},
        {"", groesste, 0, 0, false},
        {"-", groesste, 0, 0, false},
        {"+-5", groesste, 0, 0, false},
        {"abc", groesste, 0, 0, false},
        {"1000000000", 1'000'000'000, 1'000'000'000, 10, false},
        {"1000000001", 1'000'000'000, 1'000'000'000, 10, true},
        {"999999999999999999999999999999", 1'000'000'000, 1'000'000'000, 30, true},
        {"-1000000001", 1'000'000'000, -1'000'000'001, 11, false},
        {"-1000000002", 1'000'000'000, -1'000'000'001, 11, true},
        {"9223372036854775807", groesste, groesste, 19, false},
        {"9223372036854775808", groesste, groesste, 19, true},
        {"-9223372036854775808", groesste, std::numeric_limits<long long>::min(), 20, false},
    };
    for (const auto& f : faelle) {
        const Ganzzahl z = liesGanzzahl(f.text, f.grenze);
        EXPECT_EQ(z.wert, f.wert) << f.text;
        EXPECT_EQ(z.laenge, f.laenge) << f.text;
        EXPECT_EQ(z.ueberlauf, f.ueberlauf) << f.text;
    }
}

// A whole text: out of range it is no number to a reader that must refuse it, and the bound to a count
// that reads "too many".
TEST(Ganzzahl, GanzerTextImBereichOderGehalten) {
    constexpr long long intGrenze = std::numeric_limits<int>::max();
    const std::optional<long long> keine;
    struct Fall { const char* text; std::optional<long long> imBereich, gehalten; };
    const Fall faelle[] = {
        {"+12", 12, 12},
        {"-3", -3, -3},
        {"2147483647", 2147483647LL, 2147483647LL},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"2147483648", keine, 2147483647LL},
        {"-99999999999999999999", keine, -2147483648LL},
        {"12a", keine, keine},
        {" 12", keine, keine},
        {"+", keine, keine},
        {"", keine, keine},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ganzzahlText(f.text, intGrenze), f.imBereich) << f.text;
        EXPECT_EQ(gehalteneGanzzahl(f.text, intGrenze), f.gehalten) << f.text;
    }
}

// The decimal-comma hint goes with a sentence that quotes such a number of the texts as a number of its
// own: the first one the texts hold that the sentence has, and none for a list, a number inside a name or
// a sentence that holds the digits only as part of a longer number.
TEST(KommaHinweis, NenntDieErsteZitierteZahlMitKomma) {
    struct Fall {
        const char* satz;
        std::array<std::string, 4> texte;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {"Der Radius 1,5 ist keine Zahl.", {"k", "A", "1,5", ""}, "\nEine Dezimalzahl wird mit Punkt geschrieben: 1.5 statt 1,5."},
        {"Die Formel x+2,25 hat keinen Wert.", {"y", "x+2,25", "", ""}, "\nEine Dezimalzahl wird mit Punkt geschrieben: 2.25 statt 2,25."},
        // The first of the texts' numbers that the sentence quotes, not the first of the texts.
        {"Es gibt keinen Punkt 3,75.", {"", "1,5", "3,75", ""}, "\nEine Dezimalzahl wird mit Punkt geschrieben: 3.75 statt 3,75."},
        {"Es gibt keinen Punkt 3,75 und keinen 1,5.", {"", "1,5", "3,75", ""}, "\nEine Dezimalzahl wird mit Punkt geschrieben: 1.5 statt 1,5."},
        {"Die Punkte 1,2,3 gibt es nicht.", {"k3", "1,2,3", "", ""}, ""},
        {"Es gibt keinen Punkt a1,5.", {"", "a1,5", "", ""}, ""},
        {"Der Wert 11,55 passt nicht.", {"", "1,5", "", ""}, ""},
        {"Der Wert 1,5 passt nicht.", {"", "1,5x", "", ""}, ""},
        {"Nichts mit Komma.", {"", "1,5", "", ""}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.satz);
        EXPECT_EQ(kommaHinweis(f.satz, f.texte.data(), f.texte.size()), f.hinweis);
    }
}
