// The comparison of golden outputs: rounding noise of another compiler passes, every real change fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vergleich.h"

using namespace zw::golden;

TEST(GoldenVergleich, ZahlenGleichHaeltDieGenannteToleranz) {
    struct Fall { double erwartet, ist; bool gleich; };
    const Fall faelle[] = {
        {6.0, 5.999999999999999, true},           // one unit in the last place
        {1.0, 1.0 + 0.5 * relativ, true},         // within ten significant digits
        {1.0, 1.0 + 2 * relativ, false},          // beyond them
        {1e6, 1e6 * (1 + 0.5 * relativ), true},   // relative, not absolute, for large numbers
        {1e6, 1e6 + 1e-3, false},
        {0.0, 2.4492935982947064e-16, true},      // the rounding left where 0 is meant
        {0.0, -0.0, true},
        {0.0, 0.5 * absolut, true},
        {0.0, 2 * absolut, false},                // the floor is small: a real small value still counts
        {1e-5, 2e-5, false},
        {2.5, -2.5, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(zahlenGleich(f.erwartet, f.ist), f.gleich) << f.erwartet << " " << f.ist;
}

TEST(GoldenVergleich, ZerlegtNurDezimalzahlenAlsZahlen) {
    struct Fall { const char* zeile; std::vector<std::string> zahlen; };
    const Fall faelle[] = {
        {"sechsE1\tPunkt\t5.999999999999999\t-0.5", {"5.999999999999999", "-0.5"}},
        {"D\tPunkt\t2.4492935982947064e-16\t1e-05", {"2.4492935982947064e-16", "1e-05"}},
        {"zeile\t8\tsechs sei das 6-Eck über (0.00; -3.25).", {"0.00", "-3.25"}},
        {"Der Radius ist 2.5.", {"2.5"}},
        // Names, whole numbers, versions, words and what a double cannot hold stay text.
        {"exit 0", {}},
        {"P1.5 x2.0 1.5x 1.5.3 v1e5 nan inf 1e999 90º 2.0º", {}},
        {"a-1.5 +2.0", {"1.5", "+2.0"}},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> zahlen;
        std::string wieder;
        for (const auto& s : zerlege(f.zeile)) {
            if (s.zahl) zahlen.emplace_back(s.text);
            wieder += s.text;
        }
        EXPECT_EQ(zahlen, f.zahlen) << f.zeile;
        EXPECT_EQ(wieder, f.zeile) << "the pieces cover the line";
    }
}

TEST(GoldenVergleich, ZeilenGleichBisAufRundung) {
    struct Fall { const char* erwartet; const char* ist; bool gleich; };
    const Fall faelle[] = {
        {"D\tPunkt\t2.4492935982947064e-16\t4.0", "D\tPunkt\t0.0\t4.0", true},
        {"sechsE1\tPunkt\t5.999999999999999\t3.4641016151377535", "sechsE1\tPunkt\t6.0\t3.464101615137754", true},
        {"p\tPunkt\t-0.0\t9.999999999999999e-05", "p\tPunkt\t0.0\t0.0001", true},
        {"Der Radius ist 2.5.", "Der Radius ist 2.5000000000000004.", true},
        // A wrong number.
        {"m\tKreis\tZP\t2.5\t0.0\t360.0", "m\tKreis\tZP\t2.5\t0.0\t180.0", false},
        {"D\tPunkt\t0.0\t4.0", "D\tPunkt\t0.001\t4.0", false},
        // Changed text, blanks included; whole numbers and names are text.
        {"message\tEnde der Anweisungsliste erreicht.", "message\tEnde der Anweisungsliste erreicht!", false},
        {"zeile\t4\td sei das Dreieck mit den Ecken  A,B,C.", "zeile\t4\td sei das Dreieck mit den Ecken A,B,C.", false},
        {"A\tPunkt\t1.0", "A\tPunkt\t1.0 ", false},
        {"exit 0", "exit 1", false},
        {"sechs\tPolygon\tA\tsechsE1", "sechs\tPolygon\tA\tsechsE2", false},
        {"zeile\t8\tsechs sei das 6-Eck", "zeile\t8\tsechs sei das 7-Eck", false},
        {"nnw\tFormel\t0\t1.0", "nnw\tFormel\t0\t1", false},
        {"x\tnan", "x\tinf", false},
        // A number too many or too few.
        {"s\tFolge\t1.0\t2.0", "s\tFolge\t1.0", false},
        {"s\tFolge\t1.0", "s\tFolge\t1.0\t2.0", false},
    };
    for (const auto& f : faelle) {
        const std::string grund = zeilenUnterschied(f.erwartet, f.ist);
        EXPECT_EQ(grund.empty(), f.gleich) << f.erwartet << " | " << f.ist << " | " << grund;
    }
}

TEST(GoldenVergleich, MeldetJedeAbweichendeZeileMitNummer) {
    const std::string referenz =
        "lok\ttrue\n"
        "D\tPunkt\t2.4492935982947064e-16\t4.0\n"
        "sechsE1\tPunkt\t5.999999999999999\t3.4641016151377535\n"
        "exit 0\n";
    // Another compiler: other last digits, no final line break.
    EXPECT_TRUE(unterschiede(referenz,
                             "lok\ttrue\nD\tPunkt\t0.0\t4.0\nsechsE1\tPunkt\t6.0\t3.464101615137754\nexit 0")
                    .empty());

    struct Fall { const char* ist; const char* meldung; };
    const Fall faelle[] = {
        {"lok\ttrue\nD\tPunkt\t0.0\t4.5\nsechsE1\tPunkt\t6.0\t3.4641016151377535\nexit 0\n",
         "Zeile 2: Zahl «4.5» statt «4.0»"},
        {"lok\tfalse\nD\tPunkt\t0.0\t4.0\nsechsE1\tPunkt\t6.0\t3.4641016151377535\nexit 0\n",
         "Zeile 1: Text «lok\tfalse» statt «lok\ttrue»"},
        {"lok\ttrue\nD\tPunkt\t0.0\t4.0\nsechsE1\tPunkt\t6.0\t3.4641016151377535\n", "Zeile 4 fehlt: «exit 0»"},
        {"lok\ttrue\nD\tPunkt\t0.0\t4.0\nsechsE1\tPunkt\t6.0\t3.4641016151377535\nexit 0\nE\tPunkt\t1.0\n",
         "Zeile 5 ist zusätzlich: «E\tPunkt\t1.0»"},
    };
    for (const auto& f : faelle) {
        const auto liste = unterschiede(referenz, f.ist);
        ASSERT_EQ(liste.size(), 1u) << f.ist;
        EXPECT_EQ(liste[0].substr(0, liste[0].find('\n')), f.meldung);
    }
    // A line lost in the middle shifts the rest: each shifted line is reported.
    EXPECT_EQ(unterschiede(referenz, "lok\ttrue\nsechsE1\tPunkt\t6.0\t3.4641016151377535\nexit 0\n").size(), 3u);
}
