// Program lines and input fields, line ranges, listings, blocks and lookups.
#include <gtest/gtest.h>

#include "constructions/constructions.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "mappings/mappings.h"
#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Zeilen : public ZwTest {
protected:
    // The line as the controller rebuilds it from the fields that parameter() showed.
    CodeZeile hinUndZurueck(int nr, double w = 0) {
        auto f = parameter(nr);
        return codeRekonstruktion(codeFeld[nr].code, f[0], f[1], f[2], f[3], w);
    }
};

// Every code of the executor: its texts survive the way through the input fields.
TEST_F(Zeilen, TexteUeberlebenDenWegDurchDieFelder) {
    // Which texts each code uses (by position); a code missing here uses none.
    const std::map<int, std::vector<int>> genutzt = [] {
        std::map<int, std::vector<int>> m;
        auto setze = [&](std::initializer_list<int> codes, std::vector<int> t) {
            for (int c : codes) m[c] = t;
        };
        setze({1, 3, 4, 7, 47, 66, 67, 68, 72, 75, 76, 77, 116, 117, 118, 180, 260, 261, 262, 263, 264, 265, 266},
              {1});
        setze({2, 9, 27, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 42, 48, 55, 63, 78, 79, 80, 82, 83, 84, 85, 86,
               87, 88, 89, 90, 97, 120, 140, 144, 156, 157, 158, 159, 200, 245, 246, 247, 248, 257, 259, 64, 231,
               233, 234, 240, 241, 242},
              {0, 1});
        setze({12, 23, 40, 41, 43, 50, 51, 52, 53, 54, 58, 60, 81, 105, 141, 148, 149, 150, 151, 152, 153, 161,
               163, 210, 220, 221, 251, 252, 258, 56, 232, 237, 238, 239, 243, 244},
              {0, 1, 2});
        setze({20, 22, 26, 31, 44, 45, 46, 49, 57, 59, 61, 62, 130, 131, 142, 143, 147, 160, 162, 164, 170, 171, 172,
               173, 174, 175, 235, 236},
              {0, 1, 2, 3});
        setze({11, 13, 21, 24, 25, 28, 70}, {0, 2, 3});
        setze({65, 190}, {1, 2});
        setze({69, 91, 92, 93, 94, 95, 96, 145, 146, 154, 155}, {0});
        setze({98}, {2, 3});
        return m;
    }();
    for (const auto& [code, texte] : genutzt) {
        CodeZeile z(code, {"", "", "", ""}, {0, 0, 0});
        for (int t : texte) z.ziel[t] = "t" + std::to_string(t);
        if (code == 10) continue;
        codeFeld[5] = z;
        for (int vorzeichen : {1, -1}) {
            codeFeld[5].code = vorzeichen * code;
            const CodeZeile neu = hinUndZurueck(5);
            EXPECT_EQ(neu.code, vorzeichen * code);
            EXPECT_EQ(neu.ziel, z.ziel) << "code " << code;
        }
    }
}

TEST_F(Zeilen, ZahlenUeberlebenDenWegDurchDieFelder) {
    struct Fall {
        int code;
        std::array<double, 3> nummer;
    };
    // R1 of the display, colour, arc, perpendicular and mapping codes, R3 of the number and formula codes.
    for (const Fall& f : {Fall{15, {1, 0, 0}}, Fall{8, {0, 0, 0}}, Fall{71, {2, 0, 0}}, Fall{183, {3, 0, 0}},
                          Fall{188, {6, 0, 0}}, Fall{22, {45, 0, 0}}, Fall{23, {1, 0, 0}}, Fall{51, {1, 0, 0}},
                          Fall{53, {1, 0, 0}}, Fall{64, {0, 0, 1}}, Fall{233, {0, 0, 3}}, Fall{245, {0, 0, 245}},
                          Fall{258, {0, 0, 258}}}) {
        zeile(4, f.code, {"a", "b", "c", "d"}, f.nummer);
        temp = 99;
        EXPECT_EQ(hinUndZurueck(4).nummer, f.nummer) << f.code;
    }
    // Codes 173 to 175 carry R1 in :W.
    zeile(4, 174, {"p", "10", "F", "g"}, {0.5, 0, 0});
    auto felder = parameter(4);
    EXPECT_EQ(felder[4], "0.5");
    EXPECT_EQ(codeRekonstruktion(174, felder[0], felder[1], felder[2], felder[3], 0.5),
              CodeZeile(174, {"p", "10", "F", "g"}, {0.5, 0, 0}));
}

TEST_F(Zeilen, BesondereRegeln) {
    // Code 54 gets R1 0 whatever temp holds; code 53 gets its R1 back.
    zeile(1, 53, {"m", "Z", "90", ""}, {7, 0, 0});
    parameter(1);
    EXPECT_EQ(codeRekonstruktion(54, "m", "Z", "2", "", 0).nummer[0], 0);
    EXPECT_EQ(codeRekonstruktion(53, "m", "Z", "90", "", 0).nummer[0], 7);
    // Code 56 shows no :Z but takes Z3 from it.
    zeile(2, 56, {"v", "A", "B", "C"});
    EXPECT_EQ(parameter(2)[3], "");
    EXPECT_EQ(codeRekonstruktion(56, "v", "A", "B", "D", 0).ziel[3], "D");
    // Code 10: an empty coordinate comes back as "0".
    EXPECT_EQ(codeRekonstruktion(10, "P", "", "", "", 0).ziel, (std::array<std::string, 4>{"P", "0", "0", ""}));
    // Code 25 shows its points in :X and :Y and rebuilds them in Z2 and Z3.
    zeile(3, 25, {"m", "", "A", "B"});
    auto f = parameter(3);
    EXPECT_EQ(f[1], "A");
    EXPECT_EQ(f[2], "B");
    // The trace line: :W shows the count; the rebuilt count is w cut to a whole number.
    zeile(4, 101, {"20", "S", "s", "P"}, {-1, 4, 0});
    f = parameter(4);
    EXPECT_EQ(f[4], "20");
    EXPECT_EQ(f[0], "");
    const CodeZeile spur = codeRekonstruktion(101, f[0], f[1], f[2], f[3], 20.7);
    EXPECT_EQ(spur, CodeZeile(101, {"20", "S", "s", "P"}, {0, 0, 0}));
    // A count that is not finite makes no trace count at all.
    EXPECT_EQ(codeRekonstruktion(101, "", "S", "s", "P", std::numeric_limits<double>::infinity()).ziel[0], "");
    // Control lines come back without addresses and counters.
    zeile(5, 7, {"", "x", "", ""}, {3, 30, 0});
    EXPECT_EQ(hinUndZurueck(5), CodeZeile(7, {"", "x", "", ""}, {0, 0, 0}));
    // A line of code 15 shows five empty fields.
    zeile(6, 15, {"", "", "", ""}, {1, 0, 0});
    EXPECT_EQ(parameter(6), (std::array<std::string, 5>{}));
}

TEST_F(Zeilen, LoeschenSchliesstDieLuecke) {
    for (int i = 1; i <= 6; ++i) punktZeile(i, "P" + std::to_string(i), "0", "0");
    codeFeld[498] = CodeZeile(100, {"", "", "", ""}, {0, 0, 0});
    neueZeilenNr = 7;
    zeilenLoeschen(3, 4);
    EXPECT_EQ(codeFeld[3].ziel[0], "P5");
    EXPECT_EQ(codeFeld[4].ziel[0], "P6");
    EXPECT_EQ(codeFeld[5], endZeile());
    EXPECT_EQ(codeFeld[498], endZeile());
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_EQ(neueZeilenNr, 5);
    const auto vorher = codeFeld;
    for (auto [von, bis] : {std::pair{0, 2}, std::pair{4, 3}, std::pair{2, 500}}) {
        zeilenLoeschen(von, bis);
        EXPECT_EQ(codeFeld, vorher);
    }
    // A range reaching past the program never lets the next line number fall below 1.
    zeilenLoeschen(1, 499);
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_EQ(codeFeld.size(), 500u);
}

TEST_F(Zeilen, ZeileSchreibenNurInnerhalbDerListe) {
    const CodeZeile z(10, {"A", "1", "1", ""}, {0, 0, 0});
    for (int nr : {0, 499, 500, -1}) {
        lok = true;
        EXPECT_FALSE(zeileSchreiben(nr, z));
        EXPECT_FALSE(lok);
        EXPECT_FALSE(message.empty());
    }
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_TRUE(zeileSchreiben(498, z));
    EXPECT_EQ(codeFeld[498], z);
}

TEST_F(Zeilen, Zeilenbereiche) {
    neueZeilenNr = 21;
    const std::vector<std::pair<std::string, std::pair<int, int>>> faelle = {
        {"3-7", {3, 7}},  {"-7", {1, 7}},      {"5", {5, 5}},    {"5-", {5, 20}},  {"-", {1, 20}},
        {"", {20, 20}},   {"0-5", {5, 5}},     {"12-99", {12, 20}}, {"3-5-7", {3, 20}}, {"9-3", {9, 3}},
        {"Zeile 4", {4, 4}}, {"99999999999999999999999-3", {1000000000, 3}},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(zeilenWahl(text), erwartet) << text;
    neueZeilenNr = 1;
    EXPECT_EQ(zeilenWahl("5"), (std::pair{0, 0}));
    EXPECT_EQ(zeilenWahl("3-7"), (std::pair{3, 0}));
}

TEST_F(Zeilen, Listings) {
    punktZeile(1, "A", "1", "2");
    zeile(2, -21, {"g", "", "A", "B"});
    zeile(7, 521, {"h", "", "A", "B"});
    const std::string erwartet = "1.  " + codeFeld[1].code2Text() + "\n2.  " + codeFeld[2].code2Text() + "\n(7.  " +
                                 CodeZeile(21, {"h", "", "A", "B"}, {0, 0, 0}).code2Text() + ") - inaktiv\n";
    EXPECT_EQ(listing(1), erwartet);
    codeFeld[499] = CodeZeile(100, {"", "", "", ""}, {0, 0, 0});
    EXPECT_EQ(listing(1), erwartet) << "line 499 is never listed";
    EXPECT_EQ(listing(8), "");
    EXPECT_EQ(listing(600), "");

    codeBlock = {codeFeld[1], codeFeld[2]};
    EXPECT_EQ(listingBlock(), "B 1.  " + codeFeld[1].code2Text() + "\nB 2.  " + codeFeld[2].code2Text() + "\n");
    const std::string zorps = zorpsListing();
    EXPECT_EQ(zorps.substr(0, 25), "0.   99 \n1.   10 \n2.   -2");
    EXPECT_NE(zorps.find("498.   99 \n"), std::string::npos);
    EXPECT_EQ(zorps.find("499."), std::string::npos);
}

TEST_F(Zeilen, BloeckeSichernUndEinfuegen) {
    for (int i = 1; i <= 4; ++i) punktZeile(i, "P" + std::to_string(i), "0", "0");
    blockSichern(1, 2);
    ASSERT_EQ(codeBlock.size(), 2u);
    blockEinfuegen(2);
    EXPECT_TRUE(lok);
    const char* namen[] = {"", "P1", "P2", "P1", "P2", "P3", "P4"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(codeFeld[i].ziel[0], namen[i]) << i;
    EXPECT_EQ(codeFeld[7], endZeile());
    EXPECT_EQ(letzteZeilenNummer(), 7);
    blockEinfuegen(0);  // at the start, and the block is not used up
    EXPECT_EQ(codeFeld[1].ziel[0], "P1");
    EXPECT_EQ(codeFeld[3].ziel[0], "P1");
    EXPECT_EQ(letzteZeilenNummer(), 9);

    // A range with end lines in it copies only the other lines, in their order.
    zeile(20, 100);
    blockSichern(8, 21);
    ASSERT_EQ(codeBlock.size(), 2u);
    EXPECT_EQ(codeBlock[0].ziel[0], "P4");
    EXPECT_EQ(codeBlock[1].code, 100);
}

TEST_F(Zeilen, EinBlockDerNichtPasstWirdAbgewiesen) {
    for (int i = 1; i <= 490; ++i) punktZeile(i, "P", "0", "0");
    blockSichern(1, 10);
    const auto vorher = codeFeld;
    lok = true;
    blockEinfuegen(5);
    EXPECT_FALSE(lok);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(codeFeld, vorher);
    blockSichern(1, 8);
    lok = true;
    blockEinfuegen(5);  // the end line at 491 moves by 8 onto line 499: just fits
    EXPECT_TRUE(lok);
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_EQ(letzteZeilenNummer(), 499);
    // Behind the end line or before the header: refused as well.
    for (int hinter : {499, -1}) {
        lok = true;
        blockEinfuegen(hinter);
        EXPECT_FALSE(lok) << hinter;
    }
}

TEST_F(Zeilen, Definitionszeilen) {
    punktZeile(1, "A", "1", "2");
    punktZeile(2, "B", "1", "2");
    zeile(3, -21, {"g", "", "A", "B"});
    zeile(4, 21, {"g", "", "A", "B"});
    zeile(5, 64, {"n", "2", "", ""});
    zeile(6, 13, {"F", "", "A", "g"});
    zeile(7, -10, {"A", "5", "5", ""});
    neueZeilenNr = 8;
    CodeZeile(10, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(10, {"B", "1", "3", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(21, {"g", "", "A", "B"}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(64, {"n", "2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_EQ(editTest("g"), (std::pair<std::string, int>{"", 4}));
    EXPECT_EQ(editTest("A"), (std::pair<std::string, int>{"", 7}));
    EXPECT_EQ(editTest("n"), (std::pair<std::string, int>{"", 0}));
    EXPECT_EQ(editTest("X"),
              (std::pair<std::string, int>{
                  "Es konnte keine Definitionszeile für ein GeoObjekt mit Namen X gefunden werden.", 0}));
    zeile(4, 100);
    EXPECT_EQ(editTest("g").second, 3) << "a switched-off defining line counts";

    EXPECT_EQ(zeilenNummer("A"), 1);
    EXPECT_EQ(zeilenNummer("F"), 0);
    punktZeile(30, "A", "0", "0");  // behind the end line, too
    EXPECT_EQ(zeilenNummer("A"), 30);
}

TEST_F(Zeilen, Spurtest) {
    punktZeile(1, "S", "1", "1");
    zeile(2, 11, {"M", "", "S", "S"});
    CodeZeile(10, {"S", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(10, {"P", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(10, {"T", "0", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(21, {"g", "", "P", "T"}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(60, {"s", "P", "T", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(10, {"M", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    lok = true;
    EXPECT_EQ(spurtest("M", "g", "P, Q", "1"),
              "In Feld :N ist ein durch Koordinaten definierter Punkt anzugeben. "
              "Als 'Schiene' muss in Feld :X der Name eines definierten Kreises oder einer definierten Strecke stehen. "
              "Nur existierende Punkte :Y können eine Spur ziehen."
              "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein.");
    EXPECT_FALSE(lok);
    EXPECT_EQ(spurtest("S", "s", "P", "2.5"), "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein.");
    EXPECT_FALSE(lok);
    EXPECT_EQ(spurtest("S", "s", "P,T", "3"), "");
    EXPECT_TRUE(lok);
    // A count the run would refuse is refused here already.
    for (const char* zuViel : {"100001", "1e300"}) {
        lok = true;
        EXPECT_EQ(spurtest("S", "s", "P", zuViel), "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.")
            << zuViel;
        EXPECT_FALSE(lok) << zuViel;
    }
    EXPECT_EQ(spurtest("S", "s", "P", "100000"), "");
    EXPECT_TRUE(lok);
}

TEST_F(Zeilen, EntzerrenUndDreiEcken) {
    using P2 = std::pair<std::string, std::string>;
    EXPECT_EQ(entzerre2("P, k", "x"), (P2{"P", "k"}));
    EXPECT_EQ(entzerre2("P", "k"), (P2{"P", "k"}));
    EXPECT_EQ(entzerre2("P,k,Q", "y"), (P2{"P,k,Q", "y"}));
    EXPECT_EQ(entzerre3("A;B;C", "", ""), std::make_tuple(std::string("A"), std::string("B"), std::string("C")));
    EXPECT_EQ(entzerre3("A;B", "y", "z"), std::make_tuple(std::string("A;B"), std::string("y"), std::string("z")));
    EXPECT_TRUE(dnamentest("", "A,B,C"));
    EXPECT_FALSE(dnamentest("", "A,B"));
    EXPECT_FALSE(dnamentest("", "A,B,C D"));
}

}  // namespace
