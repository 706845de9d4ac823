// The interpreter's own defences, which no run started through programmStarten() reaches: the run loop
// alone, without the checks before it, refuses jump addresses and a continue line outside the list, a
// trace line run without its set-up refuses its count, a scout line edited after a finished trace keeps
// its texts, a failed trace forgets the positions still to visit, and the undo step refuses a line a run
// wrote behind its back. The structure check itself leaves the counters of counted loops to the run.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "program/ausfuehrung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "support/programm.h"

// The gate a start or a continuation holds, for the loop and the writes a run makes without them.
struct zw::Laufprobe {
    static Laufgatter gatter() { return Laufgatter(); }
};

using namespace zw;
using namespace zw::test;

namespace {

class Interpreter : public ZwTest {
protected:
    // The run loop alone from line 1, as a start would call it after its checks.
    void laufschleife() {
        const Laufgatter lauf = Laufprobe::gatter();
        lok = true;
        aktuelleZeileSetzen(lauf, 0);
        progAusfuehrung(lauf);
    }
};

TEST_F(Interpreter, UngueltigeSprungadressenWerdenVorDemLaufAbgewiesen) {
    struct Fall {
        Befehl code;
        double adresse;
    };
    using B = Befehl;
    for (const Fall& f : {Fall{B::wiederholStart, 0}, Fall{B::wiederholStart, 600}, Fall{B::wiederholStart, 499},
                          Fall{B::sonst, std::numeric_limits<double>::quiet_NaN()}, Fall{B::sonst, 499},
                          Fall{B::wiederholEnde, -3}, Fall{B::wenn, 2.5}, Fall{B::solangeEnde, 499},
                          Fall{B::bisStart, 1e12}, Fall{B::spur, 0.5}, Fall{B::spur, -2}}) {
        zw::test::frischerZustand();
        punktZeile(1, "A", "0", "0");
        zeile(2, f.code, {"", "1", "", ""}, {f.adresse, 3, 0});
        laufschleife();
        EXPECT_FALSE(lok) << f.code << " " << f.adresse;
        EXPECT_NE(message.find("Zeile 2"), std::string::npos) << message;
        EXPECT_FALSE(istPunkt("A")) << "nothing runs";
    }
    // The cursor takes no line outside the list, and a continuation from the last line, which leaves no
    // line to run, is refused.
    zw::test::frischerZustand();
    {
        const Laufgatter lauf = Laufprobe::gatter();
        for (int nr : {-3, programmZeilen, 600}) EXPECT_FALSE(aktuelleZeileSetzen(lauf, nr)) << nr;
        EXPECT_EQ(aktuelleZeilenNr, 0);
        ASSERT_TRUE(aktuelleZeileSetzen(lauf, programmZeilen - 1));
        progAusfuehrung(lauf);
    }
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("außerhalb der Liste"), std::string::npos) << message;
}

TEST_F(Interpreter, EineSpurzeileOhneEinrichtungWeistIhreAnzahlSelbstAb) {
    spurProgramm("1");
    {
        const Laufgatter lauf = Laufprobe::gatter();
        laufZahlSetzen(lauf, 5, 0, -1);
        laufZahlSetzen(lauf, 5, 1, 4);
    }
    laufschleife();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, " Fehler in Zeile 5:   " + codeFeld[5].code2Text() +
                           "\n Die Anzahl der Spurpunkte 1 ist keine ganze Zahl von 2 bis 100000.");
    EXPECT_EQ(codeFeld[5].nummer[0], -1);
    EXPECT_FALSE(istPunkt("A"));
}

TEST_F(Interpreter, EinFehlerMittenInDerSpurStelltDenScoutZurueck) {
    spurProgramm("4");
    // Q is never a point: the first recording pass has moved the scout and then fails.
    zeile(5, Befehl::spur, {"4", "S", "s", "Q"});
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(codeFeld[4].ziel[1], "2.0");
    EXPECT_EQ(codeFeld[4].ziel[2], "1.0");
    EXPECT_TRUE(scoutliste.empty());
}

TEST_F(Interpreter, EinFehlerNachBeendeterSpurLaesstEineGeaenderteScoutzeileStehen) {
    spurProgramm("3");
    zw::test::starte();
    ASSERT_TRUE(lok) << message;
    // The scout line is edited afterwards (editing writes its numbers as 0), and a new line fails; the
    // run loop alone runs the list again, without the checks.
    zeileErsetzen(4, CodeZeile(Befehl::punktX, {"S", "5", "5", ""}, {0, 0, 0}));
    punktZeile(6, "F", "x+", "0");
    laufschleife();
    EXPECT_FALSE(lok);
    EXPECT_EQ(codeFeld[4].ziel[1], "5");
    EXPECT_EQ(codeFeld[4].ziel[2], "5");
}

// A step still on offer whose line was changed behind its back (as a run renames a mapping in its line)
// changes nothing.
TEST_F(Interpreter, EinRueckschrittNimmtKeineVomLaufGeschriebeneZeileZurueck) {
    ASSERT_EQ(zeileAusfuehrenUndAnhaengen(punktZeile("P", "1", "1"), true), Anhang::gespeichert);
    laufTextSetzen(Laufprobe::gatter(), 1, 0, "R");
    ASSERT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::angehaengt);
    EXPECT_EQ(zuruecknehmen().art, Rueckschritt::Art::keiner);
    EXPECT_EQ(codeFeld[1], punktZeile("R", "1", "1"));
}

TEST_F(Interpreter, PaareBekommenIhreAdressenUndZaehler) {
    struct Fall {
        std::vector<Befehl> codes;  // lines 1, 2, …
        std::vector<std::pair<int, double>> adressen;
        std::vector<std::pair<int, double>> zaehler;
    };
    using B = Befehl;
    const B P = B::punktX;
    const Fall faelle[] = {
        {{B::wiederholStart, P, B::wiederholEnde},
         {{1, 3}, {3, 1}},
         {{3, 77}}},  // the start line loads the counter of line 3 at run time
        {{B::bisStart, P, B::bisBedingung}, {{1, 2}, {3, 1}}, {{3, 30}}},
        {{B::wenn, P, B::sonst, P, B::bedingungEnde}, {{1, 3}, {3, 5}, {5, 77}}, {}},  // line 5 keeps its old address
        {{B::wenn, P, B::bedingungEnde}, {{1, 3}}, {}},
        {{B::solange, P, B::solangeEnde}, {{1, 3}, {3, 0}}, {{3, 30}}},
        {{B::wiederholStart, B::wenn, B::bedingungEnde, B::wiederholEnde}, {{2, 3}, {1, 4}, {4, 1}}, {}},
    };
    for (const Fall& f : faelle) {
        zw::test::frischerZustand();
        for (std::size_t i = 0; i < f.codes.size(); ++i) {
            if (f.codes[i] == P)
                punktZeile(static_cast<int>(i) + 1, "P", "0", "0");
            else
                zeile(static_cast<int>(i) + 1, f.codes[i], {"", "3", "", ""}, {77, 77, 0});
        }
        auto [gut, text] = strukturKontrolle(Laufprobe::gatter());
        EXPECT_TRUE(gut);
        EXPECT_EQ(text, "");
        // The jump address is a line's first number, the counter its second.
        for (auto [i, a] : f.adressen) EXPECT_EQ(codeFeld[i].nummer[0], a) << "line " << i;
        for (auto [i, c] : f.zaehler) EXPECT_EQ(codeFeld[i].nummer[1], c) << "line " << i;
    }
}

}  // namespace
