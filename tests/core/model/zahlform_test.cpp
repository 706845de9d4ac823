#include <gtest/gtest.h>

#include <limits>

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

TEST(Ganzzahl, GanzerTextIstEineZahlImBereich) {
    constexpr long long intGrenze = std::numeric_limits<int>::max();
    struct Fall { const char* text; long long grenze; std::optional<long long> wert; };
    const Fall faelle[] = {
        {"+12", intGrenze, 12},
        {"-3", intGrenze, -3},
        {"2147483647", intGrenze, 2147483647LL},
        {"-2147483648", intGrenze, -2147483648LL},
        {"2147483648", intGrenze, std::nullopt},
        {"12a", intGrenze, std::nullopt},
        {" 12", intGrenze, std::nullopt},
        {"+", intGrenze, std::nullopt},
        {"", intGrenze, std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(ganzzahlText(f.text, f.grenze), f.wert) << f.text;
}
