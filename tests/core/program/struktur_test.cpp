// The structure check and the trace set-up, as the start of a run meets them, and the small helpers of the
// same module.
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

class Struktur : public ZwTest {
protected:
    double A(int i) { return codeFeld[i].nummer[0]; }
    double C(int i) { return codeFeld[i].nummer[1]; }
};

TEST_F(Struktur, OhneSteuerzeilenGelingtAllesUndNichtsWirdGeschrieben) {
    punktZeile(1, "A", "1", "2");
    const auto vorher = codeFeld;
    EXPECT_TRUE(programmStarten());
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
    EXPECT_EQ(codeFeld, vorher);
}

TEST_F(Struktur, MaxrepWirdBeiJederKontrolleNeuGeschrieben) {
    // The halt stops each run before the loop counts a pass.
    zeile(1, Befehl::halt);
    zeile(2, Befehl::bisStart);
    zeile(3, Befehl::bisBedingung, {"", "1", "", ""});
    programmStarten();
    EXPECT_EQ(C(3), 30);
    maxrep = 50;
    programmStarten();
    EXPECT_EQ(C(3), 50);
}

TEST_F(Struktur, KreuzendeStrukturen) {
    zeile(1, Befehl::wiederholStart);
    zeile(2, Befehl::wenn);
    zeile(3, Befehl::wiederholEnde);
    zeile(4, Befehl::bedingungEnde);
    EXPECT_FALSE(programmStarten());
    EXPECT_EQ(message, "Fehler bei einer Kontrollstruktur.");
    EXPECT_FALSE(lok);
    EXPECT_EQ(A(2), 4);
    EXPECT_EQ(A(3), 0);
}

// The check has no text of its own for such a line; the start gives the general one.
TEST_F(Struktur, EinEndeOhneAnfangScheitertMitDemAllgemeinenText) {
    for (Befehl ende : {Befehl::wiederholEnde, Befehl::bisBedingung, Befehl::sonst, Befehl::bedingungEnde,
                        Befehl::solangeEnde}) {
        zw::test::frischerZustand();
        zeile(1, ende);
        zeile(2, Befehl::wiederholStart);  // a pair behind it is still linked
        zeile(3, Befehl::wiederholEnde);
        EXPECT_FALSE(programmStarten()) << ende;
        EXPECT_EQ(message, "Fehler bei einer Kontrollstruktur.") << ende;
        EXPECT_EQ(A(1), 0) << ende;
        EXPECT_EQ(A(2), 3);
    }
}

TEST_F(Struktur, AbgeschalteteStartzeileZaehltNichtUndHinterDerEndzeileWirdGepaart) {
    gespeicherteZeile(1, -4);
    zeile(2, Befehl::wiederholEnde);
    EXPECT_FALSE(programmStarten());
    zw::test::frischerZustand();
    zeile(1, Befehl::punktX, {"A", "0", "0", ""});
    zeile(5, Befehl::wiederholStart);  // behind the end line 2
    zeile(6, Befehl::wiederholEnde);
    EXPECT_TRUE(programmStarten()) << message;
    EXPECT_EQ(A(5), 6);
}

// ---- the trace set-up --------------------------------------------------------------------------------

TEST_F(Struktur, SpurEinrichtung) {
    punktZeile(1, "S", "1.5", "-2e1");
    zeile(2, Befehl::spur, {"5", "S", "s", "S"});
    // The run that follows fails at the trace line (s is no rail) and leaves what the set-up wrote.
    EXPECT_TRUE(programmStarten()) << message;
    EXPECT_EQ(A(2), -1);
    EXPECT_EQ(C(2), 1);
    EXPECT_EQ(C(1), 1.5);
    EXPECT_EQ(codeFeld[1].nummer[2], -20);
    // The later of two scout lines decides.
    punktZeile(3, "S", "4", "4");
    programmStarten();
    EXPECT_EQ(C(2), 3);
}

TEST_F(Struktur, SpurEinrichtungScheitert) {
    struct Fall {
        std::string x;
        std::string scout;
        int spuren;
        std::string text;
    };
    const std::string koordinaten = "Die Punktkoordinaten des Scouts bei Verfolgung müssen Zahlen sein (Zeile 1)";
    const std::string fehlerhaft = "Fehlerhafte Einrichtung der Verfolgung.";
    for (const Fall& f : {Fall{"1,5", "S", 1, koordinaten}, Fall{"2*3", "S", 1, koordinaten},
                          Fall{"1", "", 1, fehlerhaft}, Fall{"1", "S", 2, fehlerhaft}}) {
        zw::test::frischerZustand();
        punktZeile(1, "S", f.x, "0");
        for (int i = 0; i < f.spuren; ++i) zeile(2 + i, Befehl::spur, {"5", f.scout, "s", "S"});
        EXPECT_FALSE(programmStarten()) << f.x;
        EXPECT_EQ(message, f.text);
        for (int i = 0; i < f.spuren; ++i) EXPECT_EQ(A(2 + i), -1);
    }
    // A bad scout line followed by a good one: the later decides the coordinates, but a failure for
    // another reason still shows the coordinate message.
    zw::test::frischerZustand();
    punktZeile(1, "S", "2*3", "0");
    zeile(2, Befehl::spur, {"5", "S", "s", "S"});
    zeile(3, Befehl::spur, {"5", "S", "s", "S"});
    punktZeile(4, "S", "1", "0");
    EXPECT_FALSE(programmStarten());
    EXPECT_EQ(message, koordinaten);
}

TEST_F(Struktur, ScoutAusAndererZeileBestehtDieEinrichtung) {
    zeile(1, Befehl::mittelPunkt, {"S", "", "A", "B"});
    zeile(2, Befehl::spur, {"5", "S", "s", "S"});
    EXPECT_TRUE(programmStarten()) << message;
    EXPECT_EQ(C(2), 0);
}

TEST_F(Struktur, KorrXYUndSprungZumEnde) {
    CodeZeile(Befehl::punktX, {"P", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"Q", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "P", "Q"}, {0, 0, 0}).codeAusfuehrung();
    using Paar = std::pair<std::string, std::string>;
    EXPECT_EQ(korrXY("P", grafikArt::gerade, "g", grafikArt::punkt), (Paar{"g", "P"}));
    EXPECT_EQ(korrXY("g", grafikArt::gerade, "P", grafikArt::punkt), (Paar{"g", "P"}));
    EXPECT_EQ(korrXY("P", grafikArt::gerade, "Q", grafikArt::punkt), (Paar{"P", "Q"}));
    EXPECT_EQ(korrXY("X", grafikArt::gerade, "g", grafikArt::punkt), (Paar{"X", "g"}));

    punktZeile(1, "A", "0", "0");
    punktZeile(2, "B", "0", "0");
    sprungZumEnde();
    EXPECT_EQ(aktuelleZeilenNr, 3);
    // A list without an end line stops on the last line.
    for (int i = 1; i < programmZeilen; ++i) gespeicherteZeile(i, 100);
    sprungZumEnde();
    EXPECT_EQ(aktuelleZeilenNr, programmZeilen - 1);
}

TEST_F(Struktur, ZahlTextUndNeuerName) {
    EXPECT_EQ(CodeZeile::zahlText(2.9), "Gibt-Es-Nicht");
    EXPECT_EQ(CodeZeile::zahlText(3.7), "Drei");
    EXPECT_EQ(CodeZeile::zahlText(5), "Fünf");
    EXPECT_EQ(CodeZeile::zahlText(17), "Siebzehn");
    EXPECT_EQ(CodeZeile::zahlText(17.5), "17-");
    EXPECT_EQ(CodeZeile::zahlText(18), "18-");
    EXPECT_EQ(CodeZeile::zahlText(std::numeric_limits<double>::quiet_NaN()), "Gibt-Es-Nicht");
    EXPECT_EQ(CodeZeile::zahlText(std::numeric_limits<double>::infinity()), "Gibt-Es-Nicht");
    CodeZeile z(Befehl::kreis, {"k", "M", "2", "x"}, {1, 2, 3});
    z.neuerName("k2");
    EXPECT_EQ(z, CodeZeile(Befehl::kreis, {"k2", "M", "2", "x"}, {1, 2, 3}));
}

TEST_F(Struktur, NeustartLaesstDenBlockStehen) {
    punktZeile(1, "A", "0", "0");
    zeile(2, Befehl::halt);
    punktZeile(3, "B", "0", "0");
    aktualisiereZeilennummer();
    codeBlock = {CodeZeile::gespeichert(100, {"", "", "", ""}, {0, 0, 0})};
    programmStarten();
    ASSERT_EQ(haltzeile, 2);
    ASSERT_EQ(aktuelleZeilenNr, 2);
    programmNeuStart();
    ASSERT_EQ(codeFeld.size(), 500u);
    for (const auto& z : codeFeld) EXPECT_EQ(z, endZeile());
    EXPECT_EQ(aktuelleZeilenNr, 0);
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_EQ(codeBlock.size(), 1u);
    EXPECT_EQ(haltzeile, 0) << "a new start ends a waiting run";
}

}  // namespace
