// Every change of the program list ends the point button's undo step and a run waiting at a halt line,
// whatever way it comes in; reading the list ends neither.
#include <gtest/gtest.h>

#include <functional>

#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Listenaenderung : public ControllerTest {
protected:
    // P1 to P6 with a halt at line 4, line 5 switched off, and a saved block. The point button then
    // moves P1: the list runs again and halts at line 4, and "back" is on offer; the window shows
    // Continue.
    void SetUp() override {
        ControllerTest::SetUp();
        programmMit(6);
        zeile(4, Befehl::halt);
        deaktiviereZeilen(5, 5);
        blockSichern(6, 6);
        ASSERT_TRUE(sichereKonstruktion("probe").first);
        ASSERT_TRUE(zeileErsetzenUndNeuLaufen(1, punktZeile("P1", "2", "2")));
        ASSERT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::ersetzt);
        ASSERT_EQ(haltzeile, 4);
        vc->konstruktionGeaendert();
        ASSERT_TRUE(vc->weiterSichtbar);
    }
};

struct Fall {
    const char* was;
    std::function<void(ViewController&, zw::test::TestPlattform&)> tun;
    bool aendert;  // the list changes; otherwise it is only read
};

TEST_F(Listenaenderung, JedeAenderungBeendetRueckschrittUndWarten) {
    const std::vector<Fall> faelle = {
        // A line that reads no store: at a halt, a command that does waits for the run.
        {"append a typed line", [](ViewController& v, auto&) { v.codeBearb(CodeZeile(Befehl::halt)); }, true},
        {"replace a re-edited line",
         [](ViewController& v, auto&) {
             waehleEditModus(v);
             v.nummerF = "2";
             editZeileB(v);
             v.xWertFeld = "7";
             DoIt(v);
         },
         true},
        {"replace by a typed line in edit mode",
         [](ViewController& v, auto&) {
             waehleEditModus(v);
             v.nummerF = "3";
             v.codeBearb(punktZeile("P3", "8", "8"));
         },
         true},
        {"insert a blank line",
         [](ViewController& v, auto&) {
             v.nummerF = "2";
             einfuegZeileB(v);
         },
         true},
        {"delete a line",
         [](ViewController& v, auto& p) {
             waehleEditModus(v);
             v.nummerF = "5";
             p.antworten = {"Ja, löschen!"};
             zeileLoeschB(v);
         },
         true},
        {"move a line",
         [](ViewController& v, auto&) {
             waehleEditModus(v);
             v.nummerF = "6,5";
             verschiebZeile(v);
         },
         true},
        {"switch a line off",
         [](ViewController& v, auto&) {
             v.nummerF = "6";
             deaktiviereZeile(v);
         },
         true},
        {"switch a line on",
         [](ViewController& v, auto&) {
             v.nummerF = "5";
             aktiviereZeile(v);
         },
         true},
        {"insert the block",
         [](ViewController& v, auto&) {
             waehleEditModus(v);
             v.nummerF = "5";
             blockEinfuegenB(v);
         },
         true},
        {"load a file",
         [](ViewController& v, auto& p) {
             v.namensFeld = "probe";
             p.antworten = {"Nur Laden"};
             laden(v);
         },
         true},
        {"new start",
         [](ViewController& v, auto& p) {
             p.antworten = {"Dennoch neu starten!"};
             neuStart(v);
         },
         true},
        {"list the whole program", [](ViewController& v, auto&) { listAllB(v); }, false},
        {"list lines by number",
         [](ViewController& v, auto&) {
             v.nummerF = "2-5";
             listAllAbB(v);
         },
         false},
        {"show the block", [](ViewController& v, auto&) { blockZeigenB(v); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        const Programmliste vorher = codeFeld;
        f.tun(*vc, *plattform);
        EXPECT_EQ(codeFeld != vorher, f.aendert);
        if (f.aendert) {
            EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
            EXPECT_EQ(haltzeile, 0);
            EXPECT_FALSE(vc->weiterSichtbar);
            // Continue does not carry on with the halt line and jump addresses of the old list.
            const std::size_t gefragt = plattform->gestellt.size();
            weiterB(*vc);
            ASSERT_EQ(plattform->gestellt.size(), gefragt + 1);
            EXPECT_EQ(letzteFrage(), "Die Anweisungsausführung befindet sich nicht im Wartezustand.");
        } else {
            EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::ersetzt);
            EXPECT_EQ(haltzeile, 4);
            EXPECT_TRUE(vc->weiterSichtbar);
            weiterB(*vc);
            EXPECT_TRUE(punktListe.count("P6"));
        }
    }
}

}  // namespace
