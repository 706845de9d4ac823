#include <chrono>
#include <cmath>
#include <string>

#include "support/objekte.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class ParserTest : public ZwTest {};

struct Fall {
    const char* text;
    double wert;
};

TEST_F(ParserTest, OrderOfReductionAndBrackets) {
    const Fall faelle[] = {
        {"2+3*4", 14},        {"2^3^2", 64},      {"8:2/4", 16},        {"8/2:4", 1},
        {"2-3-4", -5},        {"2-3+4", 3},       {"2+3-4", 1},         {"2*3+4*5", 26},
        {"2+3*4^2", 50},      {"-2^2", -4},       {"-3-2", -5},         {"-(2+3)", -5},
        {"(-2)^2", 4},        {"2^(-1)", 0.5},    {"(1+2)*(3+4)", 21},  {"((2))", 2},
        {".5", 0.5},          {"5.", 5},          {"7", 7},             {"2*(3+(4-1)*2)", 18},
        {"10-2*3:6", 9},      {"4^0.5", 2},       {"0^3", 0},           {"2^0", 1},
        {"1/100000000*100000000", 0}, {"1/10000000*10000000", 1},
    };
    for (const auto& f : faelle) {
        auto [ok, v] = parser(f.text);
        EXPECT_TRUE(ok) << f.text;
        EXPECT_NEAR(v, f.wert, 1e-12) << f.text;
    }
    EXPECT_TRUE(lok);
}

// A minus typed before a number is that number's sign: the number is read as one, as a positive one is,
// and not zeroed as the tiny result of −1 · x would be. A tiny result of a real operation still is.
TEST_F(ParserTest, ASignedNumberIsOneNumber) {
    const Fall faelle[] = {
        {"-0.00000005", -5e-8},   {"0.00000005", 5e-8},       {"-0.00000021", -2.1e-7},
        {"(-0.00000005)", -5e-8}, {"2*(-0.00000005)", -1e-7}, {"-0.00000005+1", 1 - 5e-8},
        {"-0.000000000000000000000000000003", -3e-30},       {"-5", -5},
        {"-0.00000005*2", -1e-7}, {"-0.00000005/0.5", -1e-7},
        // Real operations on tiny numbers: their results are zeroed.
        {"0-0.00000005", 0},      {"0.00000005-0.0000001", 0}, {"-0.00000005*0.5", 0},
        {"-(0.00000005)", 0},     {"-0.0003^2", 0},            {"-0.5^2", -0.25},
    };
    for (const auto& f : faelle) {
        auto [ok, v] = parser(f.text);
        EXPECT_TRUE(ok) << f.text;
        EXPECT_EQ(v, f.wert) << f.text;
    }
    // A formula's value keeps the rule of a real operation: −1 times it.
    legeZahl("f", 5e-8);
    EXPECT_EQ(parser("-f"), std::make_pair(true, 0.0));
    // Point coordinates are read so, and a small figure typed about the origin keeps its negative ones.
    CodeZeile(Befehl::punktX, {"A", "-0.3", "-0.00000021", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"B", "-0.00000005", "3", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"C", "0.00000005", "-2", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(punktListe.at("A").y, -2.1e-7);
    EXPECT_EQ(punktListe.at("B").x, -5e-8);
    EXPECT_EQ(punktListe.at("C").x, 5e-8);
}

TEST_F(ParserTest, MalformedTextsAreRefusedWithZero) {
    const char* faelle[] = {"2*-3", "2^-1", "2 + 3", "2a", "()", "(2))", "((2)", "2(3)", "2\u22173",
                            "x_1", ".", "1.2.3", "", "3+", "-", "2+3*", "(2+)", ")2(", "(2)3", "f(2)",
                            "+2", "2..", "\u00e42"};
    for (const char* t : faelle) {
        auto [ok, v] = parser(t);
        EXPECT_FALSE(ok) << t;
        EXPECT_EQ(v, 0) << t;
    }
    EXPECT_TRUE(lok);
}

TEST_F(ParserTest, DivisionByNearlyZeroFailsAndClearsLok) {
    for (const char* t : {"1/0", "(1/0)", "1/0*2", "2*1/0", "3:0.00000001", "1/(2-2)"}) {
        lok = true;
        auto [ok, v] = parser(t);
        EXPECT_FALSE(ok) << t;
        EXPECT_EQ(v, 0) << t;  // never a made-up number such as -42
        EXPECT_FALSE(lok) << t;
    }
    lok = true;
    EXPECT_EQ(parser("1/0.0000002"), std::make_pair(true, 5000000.0));
    EXPECT_TRUE(lok);
}

// Which failure is met first decides what the evaluation leaves behind: the formulas of a text are
// evaluated before anything is reduced, brackets from the last "(" backwards, and inside a term "^"
// before "/" and ":". A division by zero clears lok; a refused exponent writes its message.
TEST_F(ParserTest, TheFirstFailureMetDecidesWhatIsLeftBehind) {
    formel("fs", berechnung::komplex, "fs+1");
    const std::string zuGross = "Der Exponent 10000000.0 ist zu groß.";
    const std::string selbst = "Die Formel fs verweist auf sich selbst.";
    struct Fehlerfall {
        const char* text;
        bool lokDanach;
        std::string messageDanach;
    };
    const Fehlerfall faelle[] = {
        {"1/0", false, ""},
        {"2^10000000", true, zuGross},
        {"(1/0)+(2^10000000)", true, zuGross},
        {"(2^10000000)+(1/0)", false, ""},
        {"((2^10000000)+1)*((1/0))", false, ""},
        {"1/0+2^10000000", true, zuGross},
        {"2^10000000/(1/0)", false, ""},
        {"1:0*(2^10000000)", true, zuGross},
        {"1/0+fs", true, selbst},
        {"(1/0)*fs", true, selbst},
        {"fs+(1", true, ""},
        {"1/0+2a", true, ""},
    };
    for (const auto& f : faelle) {
        lok = true;
        message.clear();
        auto [ok, v] = parser(f.text);
        EXPECT_FALSE(ok) << f.text;
        EXPECT_EQ(v, 0) << f.text;
        EXPECT_EQ(lok, f.lokDanach) << f.text;
        EXPECT_EQ(message, f.messageDanach) << f.text;
    }
}

TEST_F(ParserTest, ThePlaceholderSetIsFullAndCannotBeMistakenForAFormulaCharacter) {
    EXPECT_EQ(tempKonstanten.size(), 137u);
    for (const auto& z : tempKonstanten) {
        EXPECT_EQ(zeichenAnzahl(z), 1) << z;
        EXPECT_EQ(zeichenWert(z) == 7 || z.size() > 1, true) << z;
        EXPECT_EQ(z.find_first_of("0123456789.#()+-*/:^"), std::string::npos) << z;
    }
    for (int i = 0; i < 200; ++i) parser("(1+2)*(3/0)");
    EXPECT_EQ(tempKonstanten.size(), 137u);
    EXPECT_TRUE(tempWertliste.empty());
}

TEST_F(ParserTest, NamesOfNumbersAndFormulas) {
    formel("f", berechnung::komplex, "2*3");
    zahl("r", 1.5);
    formel("frml0", berechnung::komplex, "r*4");
    EXPECT_EQ(parser("f+1"), std::make_pair(true, 7.0));
    EXPECT_EQ(parser("(f)"), std::make_pair(true, 6.0));
    EXPECT_EQ(parser("f"), std::make_pair(true, 6.0));
    EXPECT_EQ(parser("-r^2"), std::make_pair(true, -2.25));
    EXPECT_EQ(parser("frml0-f"), std::make_pair(true, 0.0));

    // Temporary names bound to a formula.
    tVerteiler["#a"] = "frml0";
    EXPECT_EQ(parser("2*#a"), std::make_pair(true, 12.0));
    EXPECT_EQ(parser("#a*2"), std::make_pair(true, 12.0));
    EXPECT_FALSE(parser("#b*2").first);

    // The name of a point, or a formula that fails, makes the whole text fail.
    punkt("A", 1, 2);
    EXPECT_EQ(parser("A"), std::make_pair(false, 0.0));
    EXPECT_EQ(parser("A+1"), std::make_pair(false, 0.0));
    formel("kaputt", berechnung::komplex, "2*A");
    EXPECT_EQ(parser("kaputt+1"), std::make_pair(false, 0.0));
    EXPECT_FALSE(parser("kaputt").first);

    // A formula named "2" stands for its value wherever the token "2" appears. The registrars refuse
    // such a name, so only a store filled by hand holds one; the evaluator still looks names up first.
    lege(neueFormel("2", berechnung::komplex, "10"));
    EXPECT_EQ(parser("2+1"), std::make_pair(true, 11.0));
}

TEST_F(ParserTest, FormulasThatReferToThemselvesFail) {
    formel("f", berechnung::komplex, "f+1");
    auto [ok, v] = parser("f");
    EXPECT_FALSE(ok);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(message, "Die Formel f verweist auf sich selbst.");

    formel("g", berechnung::komplex, "2*h");
    formel("h", berechnung::cos, "g");
    EXPECT_FALSE(parser("g+1").first);
    lok = true;
    EXPECT_EQ(formelListe.at("h").wert(), 0);
    EXPECT_FALSE(lok);

    // The in-place arithmetic makes such a cycle with the formula as its own summand.
    formel("s", berechnung::komplex, "2");
    plusN("s", "s");
    EXPECT_EQ(formelListe.at("s").x, "s+(2)");
    message.clear();
    EXPECT_EQ(parser("s*3"), std::make_pair(false, 0.0));
    EXPECT_EQ(message, "Die Formel s verweist auf sich selbst.");

    // The guard is released again: a sound formula evaluated afterwards works.
    formel("k", berechnung::komplex, "3");
    EXPECT_EQ(parser("k*k"), std::make_pair(true, 9.0));
    EXPECT_TRUE(numbersState.formelnInAuswertung.empty());
}

TEST_F(ParserTest, LongChainsOfFormulas) {
    formel("f0", berechnung::komplex, "1");
    for (int i = 1; i < 600; ++i)
        formel("f" + std::to_string(i), berechnung::komplex, "f" + std::to_string(i - 1) + "+1");
    EXPECT_EQ(parser("f400"), std::make_pair(true, 401.0));
    EXPECT_EQ(parser("f599"), std::make_pair(false, 0.0));
    EXPECT_NE(message.find("ist zu tief verschachtelt."), std::string::npos);
    EXPECT_TRUE(numbersState.formelnInAuswertung.empty());
}

TEST_F(ParserTest, FailuresLeaveNothingBehindAndLongTextsStillWork) {
    for (int i = 0; i < 1000; ++i) {
        parser("(1+2)*(3/0)");
        parser("2+3*");
    }
    std::string summe = "1";
    for (int i = 0; i < 300; ++i) summe += "+1";
    EXPECT_EQ(parser(summe), std::make_pair(true, 301.0));
    EXPECT_TRUE(tempWertliste.empty());
}

TEST_F(ParserTest, HugeExponentsAreRefusedQuickly) {
    auto start = std::chrono::steady_clock::now();
    auto [ok, v] = parser("2^100000000000000000000");
    EXPECT_FALSE(ok);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(message, "Der Exponent 1e+20 ist zu groß.");
    EXPECT_FALSE(parser("1^(10^300)").first);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    EXPECT_EQ(parser("2^10"), std::make_pair(true, 1024.0));
    EXPECT_EQ(parser("2^(0-2)"), std::make_pair(true, 0.25));
    EXPECT_FALSE(parser("0^(-1)").first);
    EXPECT_FALSE(parser("(-8)^(1:3)").first);
}

TEST_F(ParserTest, TokenizerAndBracketCheck) {
    auto [ok, feld] = formel2Feld2("-3*(2-x)");
    EXPECT_TRUE(ok);
    EXPECT_EQ(feld, (std::vector<std::string>{"-1", "*", "3", "*", "(", "2", "-", "x", ")"}));
    std::tie(ok, feld) = formel2Feld2("(-x)");
    EXPECT_EQ(feld, (std::vector<std::string>{"(", "-1", "*", "x", ")"}));
    tVerteiler["#p"] = "abc";
    std::tie(ok, feld) = formel2Feld2("#p+a1");
    EXPECT_EQ(feld, (std::vector<std::string>{"abc", "+", "a1"}));

    EXPECT_EQ(klammerTest2({"(", "2", ")"}), std::make_pair(true, std::string()));
    EXPECT_EQ(klammerTest2({"(", ")"}), std::make_pair(false, std::string("Klammerfehler")));
    EXPECT_EQ(klammerTest2({")", "("}).first, false);
    EXPECT_EQ(klammerTest2({"(", "(", "2", ")"}).first, false);
}

// Each formula of the chain refers to the one before twice: worked out anew at every reference, the
// last one would take 2^120 steps.
TEST_F(ParserTest, AChainOfFormulasReferringTwiceToTheirPredecessorIsWorkedOutOnce) {
    zahl("f0", 1);
    for (int i = 1; i <= 120; ++i) {
        const std::string vor = "f" + std::to_string(i - 1);
        formel("f" + std::to_string(i), berechnung::komplex, vor + "+" + vor);
    }
    EXPECT_EQ(parser("f120"), std::make_pair(true, std::ldexp(1.0, 120)));
    EXPECT_EQ(parser("f3*f2"), std::make_pair(true, 32.0));
    // A later evaluation sees a changed formula: nothing is kept between evaluations.
    zahl("f0", 2);
    EXPECT_EQ(parser("f3"), std::make_pair(true, 16.0));
}

TEST_F(ParserTest, AResultThatIsNotFiniteIsRefusedWithAReason) {
    zahl("riesig", 1e308);
    formel("ueber", berechnung::komplex, "riesig*10");
    formel("eHoch", berechnung::exp, "1000");
    for (const char* text : {"2^2100", "2^1100*0", "0-2^1100", "riesig*riesig", "ueber", "ueber*0", "eHoch"}) {
        message.clear();
        auto [ok, v] = parser(text);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(v, 0) << text;
        EXPECT_EQ(message, "Die Rechnung ergibt keine endliche Zahl.") << text;
    }
    EXPECT_EQ(parser("2^1000*0"), std::make_pair(true, 0.0));
}

TEST_F(ParserTest, WholePowersAgreeWithTheGeneralPowerFunction) {
    // Results below 1e-7 read as 0 in the evaluator, so every case stays above that.
    const std::pair<double, double> faelle[] = {{1.0000001, 999999}, {1.5, 1000}, {-1.01, 701}, {0.999, 7001},
                                                {3, 600},           {-2, 1023},  {10, -6}};
    for (auto [b, e] : faelle) {
        auto [ok, v] = parser(kurzText(b < 0 ? -b : b).insert(0, b < 0 ? "(0-" : "(") + ")^" +
                              (e < 0 ? "(0-" + kurzText(-e) + ")" : kurzText(e)));
        ASSERT_TRUE(ok) << b << "^" << e;
        const double erwartet = std::pow(b, e);
        // Repeated squaring and the general power function both lose about n·eps on n factors.
        EXPECT_NEAR(v, erwartet, std::fabs(erwartet) * 1e-9) << b << "^" << e;
    }
}

}  // namespace
