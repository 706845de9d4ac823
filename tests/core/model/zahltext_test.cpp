#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "support/fixture.h"

using namespace zw;

TEST(Zahltext, RundSchreibtFesteDezimalen) {
    struct Fall { double v; int n; const char* text; };
    const Fall faelle[] = {
        {1.0 / 3.0, 2, "0.33"}, {-0.001, 2, "-0.00"}, {2.345, 2, "2.35"}, {12, 2, "12.00"},
        {2.5, 0, "2"},          {3.5, 0, "4"},         {12, 0, "12"},      {0.125, 2, "0.12"},
        {-1.5, 1, "-1.5"},      {1e20, 0, "100000000000000000000"},
    };
    for (const auto& f : faelle) EXPECT_EQ(rund(f.v, f.n), f.text) << f.v << " " << f.n;
}

TEST(Zahltext, RundIgnoriertDasGebietsschema) {
    const char* alt = std::setlocale(LC_NUMERIC, nullptr);
    std::string gemerkt = alt ? alt : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    EXPECT_EQ(rund(1.0, 2), "1.00");
    EXPECT_EQ(kurzText(0.5), "0.5");
    double w = 0;
    EXPECT_TRUE(leseZahl("2.5", w));
    EXPECT_EQ(w, 2.5);
    std::setlocale(LC_NUMERIC, gemerkt.c_str());
}

TEST(Zahltext, KurzTextLiestSichGleichZurueck) {
    struct Fall { double v; const char* text; };
    const Fall faelle[] = {
        {2.0, "2.0"},     {-0.5, "-0.5"},  {0.1, "0.1"},   {1e-05, "1e-05"},  {-0.0, "-0.0"},
        {0.0, "0.0"},     {0.0001, "0.0001"}, {1.0 / 3.0, "0.3333333333333333"},
        {9007199254740992.0, "9007199254740992.0"}, {1e16, "1e+16"}, {-2.5e-7, "-2.5e-07"},
        {123456.75, "123456.75"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(kurzText(f.v), f.text);
        double zurueck = 42;
        ASSERT_TRUE(leseZahl(kurzText(f.v), zurueck)) << f.text;
        EXPECT_EQ(zurueck, f.v);
    }
}

TEST(Zahltext, LeseZahlIstStreng) {
    struct Fall { const char* text; bool ok; double wert; };
    const Fall faelle[] = {
        {"2", true, 2},       {"-2.5", true, -2.5}, {"+3", true, 3},    {".5", true, 0.5},
        {"1.", true, 1},      {"1e3", true, 1000},  {"2E-2", true, 0.02},
        {"", false, 0},       {" 1", false, 0},     {"1 ", false, 0},   {"1,5", false, 0},
        {"inf", false, 0},    {"nan", false, 0},    {"-", false, 0},    {".", false, 0},
        {"1e", false, 0},     {"e5", false, 0},     {"0x10", false, 0}, {"1e999", false, 0},
        {"--1", false, 0},    {"1.2.3", false, 0},
    };
    for (const auto& f : faelle) {
        double w = -42;
        EXPECT_EQ(leseZahl(f.text, w), f.ok) << '"' << f.text << '"';
        if (f.ok) EXPECT_EQ(w, f.wert) << f.text;
        else EXPECT_EQ(w, -42) << "a failure must not write a value: " << f.text;
    }
}

TEST(Utf8, ZaehltCodepunkte) {
    EXPECT_EQ(zeichenAnzahl("Größe"), 5u);
    auto teile = zeichenListe("aß˚");
    ASSERT_EQ(teile.size(), 3u);
    EXPECT_EQ(teile[1], "ß");
    EXPECT_EQ(teile[2], "˚");
}
