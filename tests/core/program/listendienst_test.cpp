// The list's service: every function that changes the program list or its book, with what it ends (the
// undo step on offer, a run waiting at a halt line) and what it keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Art = Rueckschritt::Art;

// Lines 1 to 5: A (1, 1), B (2, 2), a halt, C (3, 3) and the segment s from A to B, and a saved block.
// The point button then moved A: the list ran again and waits at line 3, and putting A back is on
// offer. A point text marks the run: a new run clears it.
class Buchfuehrung : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punktZeile(1, "A", "1", "1");
        punktZeile(2, "B", "2", "2");
        zeile(3, Befehl::halt);
        punktZeile(4, "C", "3", "3");
        zeile(5, Befehl::strecke, {"s", "A", "B", ""});
        aktualisiereZeilennummer();
        blockSichern(4, 4);
        ASSERT_TRUE(zeileErsetzenUndNeuLaufen(1, punktZeile("A", "5", "5")));
        ASSERT_EQ(angebotenerRueckschritt(), Art::ersetzt);
        ASSERT_EQ(haltzeile, 3);
        ASSERT_EQ(neueZeilenNr, 6);
        texte["A"] = "Marke";
        angebot = programState.buch.rueckschritt();
    }

    Rueckschritt angebot;
};

// What becomes of the step on offer: it stays, it is gone, or the change offers its own.
enum class Angebot { bleibt, endet, neu };
// What becomes of the run waiting at line 3: it still waits, no run waits, or the list ran again and
// waits at its halt line anew.
enum class Warten { bleibt, endet, neu };

struct Fall {
    const char* was;
    std::function<void()> tun;
    Angebot angebot;
    Warten warten;
    Art art = Art::keiner;  // Angebot::neu: the step the change offers, and its line
    int zeile = 0;
};

TEST_F(Buchfuehrung, JedeAenderungBeendetAngebotUndWartenOderBehaeltSie) {
    const Fall faelle[] = {
        {"zeileAusfuehrenUndAnhaengen with a step",
         [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "0", "0"), true); }, Angebot::neu, Warten::endet,
         Art::angehaengt, 6},
        {"zeileAusfuehrenUndAnhaengen without a step",
         [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "0", "0"), false); }, Angebot::endet, Warten::endet},
        {"zeileAusfuehrenUndAnhaengen of a failing line, which is not stored",
         [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "x+", "0"), true); }, Angebot::bleibt, Warten::bleibt},
        {"zeileAnhaengen", [] { zeileAnhaengen(punktZeile("Q", "0", "0")); }, Angebot::endet, Warten::endet},
        {"zeileErsetzen", [] { zeileErsetzen(2, punktZeile("B", "0", "0")); }, Angebot::endet, Warten::endet},
        {"zeileErsetzen refused outside the list", [] { zeileErsetzen(499, punktZeile("B", "0", "0")); },
         Angebot::bleibt, Warten::bleibt},
        {"zeileErsetzenUndNeuLaufen", [] { zeileErsetzenUndNeuLaufen(4, punktZeile("C", "0", "0")); },
         Angebot::neu, Warten::neu, Art::ersetzt, 4},
        {"zeileErsetzenUndNeuLaufen refused outside the list",
         [] { zeileErsetzenUndNeuLaufen(0, punktZeile("C", "0", "0")); }, Angebot::bleibt, Warten::bleibt},
        {"zeileEinfuegen", [] { zeileEinfuegen(2, leerCodeZeile); }, Angebot::endet, Warten::endet},
        {"zeileEinfuegen refused outside the list", [] { zeileEinfuegen(0, leerCodeZeile); }, Angebot::bleibt,
         Warten::bleibt},
        {"zeilenLoeschen", [] { zeilenLoeschen(4, 4); }, Angebot::endet, Warten::endet},
        {"zeilenLoeschen of an empty range", [] { zeilenLoeschen(4, 3); }, Angebot::bleibt, Warten::bleibt},
        {"zeileVerschieben", [] { zeileVerschieben(4, 2); }, Angebot::endet, Warten::endet},
        {"zeileVerschieben refused behind the program", [] { zeileVerschieben(9, 2); }, Angebot::bleibt,
         Warten::bleibt},
        {"deaktiviereZeilen", [] { deaktiviereZeilen(4, 4); }, Angebot::endet, Warten::endet},
        {"aktiviereZeilen, also of a line that is on", [] { aktiviereZeilen(4, 4); }, Angebot::endet,
         Warten::endet},
        {"blockEinfuegen", [] { blockEinfuegen(5); }, Angebot::endet, Warten::endet},
        {"blockEinfuegen refused behind the end line", [] { blockEinfuegen(9); }, Angebot::bleibt,
         Warten::bleibt},
        {"blockEinfuegen of an empty block",
         [] {
             blockLeeren();
             blockEinfuegen(5);
         },
         Angebot::bleibt, Warten::bleibt},
        {"ladeText", [] { ladeText(programmText().second); }, Angebot::endet, Warten::endet},
        {"ladeText of a text that does not read", [] { ladeText("kein Programm"); }, Angebot::bleibt,
         Warten::bleibt},
        {"ladeKonstruktion",
         [] {
             sichereKonstruktion("probe");
             ladeKonstruktion("probe");
         },
         Angebot::endet, Warten::endet},
        {"ladeKonstruktion of a missing file", [] { ladeKonstruktion("fehlt"); }, Angebot::bleibt, Warten::bleibt},
        {"programmText, which counts the header", [] { programmText(); }, Angebot::bleibt, Warten::bleibt},
        {"sichereKonstruktion", [] { sichereKonstruktion("probe"); }, Angebot::bleibt, Warten::bleibt},
        {"programmNeuStart", [] { programmNeuStart(); }, Angebot::endet, Warten::endet},
        {"listeEinsetzen", [] { listeEinsetzen({endZeile(), punktZeile("A", "1", "1")}); }, Angebot::endet,
         Warten::endet},
        {"verschiebeUrsprungAufX", [] { verschiebeUrsprungAufX("B"); }, Angebot::endet, Warten::endet},
        {"verschiebeUrsprungAufX onto a missing point", [] { verschiebeUrsprungAufX("Q"); }, Angebot::bleibt,
         Warten::bleibt},
        {"aktualisiereZeilennummer", [] { aktualisiereZeilennummer(); }, Angebot::bleibt, Warten::bleibt},
        {"rueckschrittVergessen", [] { rueckschrittVergessen(); }, Angebot::endet, Warten::bleibt},
        {"zuruecknehmen, which puts A back and runs again", [] { zuruecknehmen(); }, Angebot::endet, Warten::neu},
        {"wartendenLaufBeenden", [] { wartendenLaufBeenden(); }, Angebot::bleibt, Warten::endet},
        {"programmStarten", [] { programmStarten(); }, Angebot::endet, Warten::neu},
        {"programmFortsetzen, which runs to the end line", [] { programmFortsetzen(); }, Angebot::bleibt,
         Warten::endet},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        f.tun();
        const Rueckschritt& r = programState.buch.rueckschritt();
        switch (f.angebot) {
            case Angebot::bleibt:
                EXPECT_EQ(r.art, angebot.art);
                EXPECT_EQ(r.zeile, angebot.zeile);
                EXPECT_EQ(r.neu, angebot.neu);
                EXPECT_EQ(r.vorher, angebot.vorher);
                break;
            case Angebot::endet: {
                EXPECT_EQ(r.art, Art::keiner);
                const Programmliste liste = codeFeld;
                EXPECT_EQ(zuruecknehmen().art, Art::keiner);
                EXPECT_EQ(codeFeld, liste);
                break;
            }
            case Angebot::neu:
                EXPECT_EQ(r.art, f.art);
                EXPECT_EQ(r.zeile, f.zeile);
                break;
        }
        switch (f.warten) {
            case Warten::bleibt:
                EXPECT_EQ(haltzeile, 3);
                EXPECT_EQ(texte.count("A"), 1u) << "the run that waits is still the old one";
                break;
            case Warten::endet:
                EXPECT_EQ(haltzeile, 0);
                EXPECT_FALSE(programmFortsetzen());
                break;
            case Warten::neu:
                EXPECT_EQ(haltzeile, 3);
                EXPECT_EQ(texte.count("A"), 0u) << "a new run cleared the point texts";
                break;
        }
    }
}

}  // namespace

