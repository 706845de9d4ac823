/*
 * Runs constructions from stored program lines instead of direct calls. The tests store lines with
 * zeile, bring the line number up to date, start the program and then read lok, message and the
 * object lists. Later lines use names made by earlier ones, so the order of the lines matters: d
 * has to exist before its medians and perpendicular bisectors are asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "pruefen.h"
#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class KonstruktionenImProgramm : public ZwTest {};

// Every construction as a stored program line: the run reaches each one with its fields in the right
// places and stops at none.
TEST_F(KonstruktionenImProgramm, EinLaufBautAlles) {
    int nr = 0;
    // The counter is captured by reference and raised before use, so the first line gets number 1
    // and the numbering has no gaps.
    const auto z = [&nr](Befehl code, std::array<std::string, 4> ziel) { zeile(++nr, code, std::move(ziel)); };
    z(Befehl::punktX, {"A", "0", "0", ""});
    z(Befehl::punktX, {"B", "4", "0", ""});
    z(Befehl::punktX, {"C", "0", "3", ""});
    z(Befehl::punktX, {"P", "5", "0", ""});
    z(Befehl::strecke, {"s", "A", "B", ""});
    z(Befehl::kreis, {"k", "A", "3", ""});
    z(Befehl::kreisTangenten, {"t", "", "P", "k"});
    z(Befehl::lotFusspunkt, {"F", "", "C", "s"});
    z(Befehl::senkrechte, {"n", "s", "C", ""});
    z(Befehl::winkelhalbierende, {"w", "B", "A", "C"});
    z(Befehl::winkelhalbierendeZweierGeraden, {"v", "", "w", "n"});
    z(Befehl::kreisDurch1, {"kd", "A", "P", ""});
    z(Befehl::kreisDurch3, {"kd3", "A,B,C", "", ""});
    z(Befehl::fasskreis, {"fk", "s", "90", ""});
    z(Befehl::markierBogen, {"mb", "A", "C", "40"});
    z(Befehl::thaleskreis, {"th", "A", "B", ""});
    z(Befehl::dreieck, {"d", "A,B,C", "", ""});
    z(Befehl::dreiecksSchwerlinien, {"sl", "d", "", ""});
    z(Befehl::dreiecksMittelsenkrechten, {"ms", "d", "", ""});
    aktualisiereZeilennummer();
    programmStarten();
    ASSERT_TRUE(lok) << message;
    // With r = 3 and P at distance 5, the touching points lie at x = 9 / 5 = 1.8 and y = ±2.4; the
    // lower one comes first.
    erwartePunkt("Bt", 1.8, -2.4);
    erwarteGerade("t2", 0.75, 1, 3.75);
    erwartePunkt("F", 0, 0);
    erwarteGerade("n", 1, 0, 0);
    erwarteGerade("w", -1, 1, 0);
    // Both names must exist, since two crossing lines have two bisectors; their coefficients are
    // not compared here.
    EXPECT_TRUE(istGerade("v") && istGerade("v2"));
    erwarteKreis("kd", "A", 5);
    erwartePunkt("M_kd3", 2, 1.5);
    erwarteKreis("kd3", "M_kd3", 2.5);
    erwartePunkt("M_fk", 2, 0);
    // C lies at 90 degrees from A at distance 3, so an arc of 40 degrees centred on it runs from
    // 70 to 110.
    erwarteKreis("mb", "A", 3, 70, 110);
    erwarteKreis("th", "Mth", 2, 0, 180);
    for (const char* n : {"slA", "slB", "slC"}) EXPECT_TRUE(istStrecke(n)) << n;
    erwartePunkt("Md", 2, 1.5);
}

// A refused construction stops the run at its line.
// A refusal stops the run; a line that makes nothing lets it go on and is told at its end.
TEST_F(KonstruktionenImProgramm, AbweisungHaeltDenLaufEineZeileOhneWirkungNicht) {
    zeile(1, Befehl::punktX, {"A", "0", "0", ""});
    zeile(2, Befehl::punktX, {"B", "1", "0", ""});
    zeile(3, Befehl::kreisDurch3, {"k", "A,B", "", ""});
    zeile(4, Befehl::punktX, {"C", "2", "2", ""});
    aktualisiereZeilennummer();
    programmStarten();
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("genau drei Namen"), std::string::npos) << message;
    EXPECT_FALSE(istPunkt("C"));

    zeile(3, Befehl::kreisDurch3, {"k", "A,B,A", "", ""});
    programmStarten();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.\nZeile 3 hat nichts bewirkt: Die Punkte A, B und A liegen auf "
                       "einer Geraden; durch sie geht kein Kreis.");
    EXPECT_TRUE(istPunkt("C"));
    EXPECT_FALSE(istKreis("k"));
}

}  // namespace
