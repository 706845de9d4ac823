#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

namespace {

// Switches LC_NUMERIC to a German locale for the lifetime of the object. When none is installed, one is
// compiled from the system's locale sources into a temporary folder (LOCPATH); without those sources
// there is no German locale to be had and the test is skipped.
class DeutschesGebietsschema {
public:
    DeutschesGebietsschema() {
        const char* alt = std::setlocale(LC_NUMERIC, nullptr);
        gemerkt_ = alt ? alt : "C";
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            aktiv_ = true;
            return;
        }
        namespace fs = std::filesystem;
        if (!fs::exists("/usr/share/i18n/locales/de_DE")) return;
        std::string muster = (fs::temp_directory_path() / "zw-locale-XXXXXX").string();
        if (!::mkdtemp(muster.data())) return;
        ordner_ = muster;
        const std::string befehl =
            "localedef -i de_DE -f UTF-8 '" + ordner_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(befehl.c_str()) != 0) return;
        ::setenv("LOCPATH", ordner_.c_str(), 1);
        aktiv_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~DeutschesGebietsschema() {
        std::setlocale(LC_NUMERIC, gemerkt_.c_str());
        if (!ordner_.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code ec;
            std::filesystem::remove_all(ordner_, ec);
        }
    }
    bool aktiv() const { return aktiv_; }

private:
    std::string gemerkt_;
    std::string ordner_;
    bool aktiv_ = false;
};

}  // namespace

TEST(Zahltext, RundIgnoriertDasGebietsschema) {
    DeutschesGebietsschema deutsch;
    if (!deutsch.aktiv()) GTEST_SKIP() << "no German locale and no locale sources to build one";
    // The locale really writes a decimal comma, so the texts below prove something.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 1.0);
    ASSERT_STREQ(probe, "1,00");

    EXPECT_EQ(rund(1.0, 2), "1.00");
    EXPECT_EQ(rund(-1234.5678, 3), "-1234.568");
    EXPECT_EQ(kurzText(0.5), "0.5");
    EXPECT_EQ(kurzText(1e-05), "1e-05");
    double w = 0;
    EXPECT_TRUE(leseZahl("2.5", w));
    EXPECT_EQ(w, 2.5);
    EXPECT_FALSE(leseZahl("2,5", w));
    EXPECT_EQ(w, 2.5);
}

TEST(Zahltext, KurzTextLiestSichGleichZurueck) {
    struct Fall { double v; const char* text; };
    const Fall faelle[] = {
        {2.0, "2.0"},     {-0.5, "-0.5"},  {0.1, "0.1"},   {1e-05, "1e-05"},  {-0.0, "-0.0"},
        {0.0, "0.0"},     {0.0001, "0.0001"}, {1.0 / 3.0, "0.3333333333333333"},
        {9007199254740992.0, "9007199254740992.0"}, {1e16, "10000000000000000.0"}, {1e17, "1e+17"}, {-2.5e-7, "-2.5e-07"},
        {123456.75, "123456.75"},
        // The bounds of the exponent form: 1e-4 and 2^54 in magnitude are still written out.
        {-0.0001, "-0.0001"}, {9.9e-05, "9.9e-05"}, {-9007199254740992.0, "-9007199254740992.0"},
        {-18014398509481984.0, "-18014398509481984.0"}, {18014398509481988.0, "1.8014398509481988e+16"}, {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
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
        // Beyond the Doubles: too small reads as a zero of its sign, too large fails, judged by the
        // whole magnitude and not by the sign of the exponent alone.
        {"1e-400", true, 0},  {"-1e-400", true, -0.0}, {"0.0000000001e-320", true, 0},
        {"-1e400", false, 0}, {"1e-99999999999999999999", true, 0}, {"1e99999999999999999999", false, 0},
    };
    for (const auto& f : faelle) {
        double w = -42;
        EXPECT_EQ(leseZahl(f.text, w), f.ok) << '"' << f.text << '"';
        if (f.ok) {
            EXPECT_EQ(w, f.wert) << f.text;
            EXPECT_EQ(std::signbit(w), std::signbit(f.wert)) << f.text;
        }
        if (!f.ok) {
            EXPECT_EQ(w, -42) << "a failure must not write a value: " << f.text;
        }
    }
}

TEST(Zahltext, LeseZahlMitVielenZiffernUeberDemBereich) {
    // 400 digits before the point: far too large, also with a negative exponent.
    struct Fall { std::string text; bool ok; double wert; };
    const Fall faelle[] = {
        {"1" + std::string(400, '0') + "e-1", false, 0},
        {"1" + std::string(400, '0') + "e-395", true, 1e5},
        {"0." + std::string(400, '0') + "1", true, 0},
        {"0." + std::string(400, '0') + "1e+399", true, 0.01},
    };
    for (const auto& f : faelle) {
        double w = -42;
        EXPECT_EQ(leseZahl(f.text, w), f.ok) << f.text.size();
        EXPECT_EQ(w, f.ok ? f.wert : -42) << f.text.size();
    }
}

TEST(Utf8, ZaehltCodepunkte) {
    EXPECT_EQ(zeichenAnzahl("Größe"), 5u);
    auto teile = zeichenListe("aß˚");
    ASSERT_EQ(teile.size(), 3u);
    EXPECT_EQ(teile[1], "ß");
    EXPECT_EQ(teile[2], "˚");
}
