// After a change of the list that did not run it, the drawing shows the list before: the window takes
// no command at once until the list has run, and says so; edit mode goes on editing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class ZeichnungUndListe : public ControllerTest {
protected:
    // The figure in small: A, B and C, the segment a = A,B and the point line D; run, so that
    // the drawing shows the list.
    void aufbauen() {
        frisch();
        for (const CodeZeile& z : {punktZeile("A", "0", "0"), punktZeile("B", "3", "0"), punktZeile("C", "1", "2"),
                                   CodeZeile(Befehl::strecke, {"a", "A", "B", ""}, {0, 0, 0}),
                                   punktZeile("D", "2", "2")}) {
            vc->codeBearb(z);
            ASSERT_TRUE(lok) << message;
        }
        blockSichern(5, 5);
    }
    // The segment q typed in direct mode; A,C names the point that the deletion takes from the list
    // while the drawing still shows it.
    void streckeQ(const std::string& ecken = "A,C") {
        waehleDirektModus(*vc);
        befehl(Befehl::strecke, "q", ecken);
    }
};

struct Aenderung {
    const char* was;
    std::function<void(ViewController&, TestPlattform&)> tun;
    std::function<void(ViewController&)> vorher = [](ViewController&) {};  // a change and its run before it
};

TEST_F(ZeichnungUndListe, NachEinerAenderungOhneLaufNimmtDerDirektmodusNichtsBisZumLauf) {
    auto editieren = [](ViewController& v, const char* nummer) {
        waehleEditModus(v);
        v.nummerF = nummer;
    };
    const std::vector<Aenderung> faelle = {
        {"delete",
         [&](ViewController& v, TestPlattform& p) {
             editieren(v, "3");
             p.antworten = {"Ja, löschen!"};
             zeileLoeschB(v);
         }},
        {"switch off",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "3");
             deaktiviereZeile(v);
         }},
        {"switch on",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "3");
             aktiviereZeile(v);
         },
         [&](ViewController& v) {
             editieren(v, "3");
             deaktiviereZeile(v);
             execB(v);
         }},
        {"replace",
         [&](ViewController& v, TestPlattform& p) {
             editieren(v, "3");
             editZeileB(v);
             v.xWertFeld = "-2";
             p.antworten = {"Ja, überschreiben"};
             DoIt(v);
         }},
        {"insert",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "2");
             einfuegZeileB(v);
         }},
        {"move",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "3,1");
             verschiebZeile(v);
         }},
        {"block insert",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "0");
             blockEinfuegenB(v);
         }},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.was);
        aufbauen();
        f.vorher(*vc);
        ASSERT_FALSE(zeichnungZeigtAeltereListe());
        const Programmliste vorher = codeFeld;
        f.tun(*vc, *plattform);
        ASSERT_NE(codeFeld, vorher);
        ASSERT_TRUE(zeichnungZeigtAeltereListe());
        EXPECT_NE(vc->hinweisF.find(zeichnungFolgt), std::string::npos) << vc->hinweisF;

        const Programmliste geaendert = codeFeld;
        const std::size_t fragen = plattform->gestellt.size();
        streckeQ();
        ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
        EXPECT_EQ(letzteFrage(), zuerstStarten);
        EXPECT_EQ(codeFeld, geaendert);
        EXPECT_FALSE(istStrecke("q"));
        EXPECT_EQ(vc->hinweisF,
                  "Nicht ausgeführt: " + std::string(zeichnungAlt) + "\nZuerst 'Führe alle Anweisungen aus' drücken; " +
                      wiederWaehlen(Befehl::strecke, "danach"));

        // After the run a command is taken and stored behind the list (A,C would now fail where C was
        // deleted, as it should).
        execB(*vc);
        ASSERT_TRUE(lok) << message;
        EXPECT_FALSE(zeichnungZeigtAeltereListe());
        streckeQ("A,B");
        EXPECT_TRUE(lok) << message;
        EXPECT_TRUE(istStrecke("q"));
        EXPECT_EQ(codeFeld[neueZeilenNr - 1].neun(), "q");
    }
}

// Edit mode goes on editing while the drawing shows the list before: a line written there runs nothing.
TEST_F(ZeichnungUndListe, DerEditiermodusEditiertWeiter) {
    aufbauen();
    waehleEditModus(*vc);
    vc->nummerF = "3";
    plattform->antworten = {"Ja, löschen!"};
    zeileLoeschB(*vc);
    ASSERT_TRUE(zeichnungZeigtAeltereListe());
    vc->nummerF = "2";
    plattform->antworten = {"Ja, überschreiben"};
    vc->codeBearb(punktZeile("B", "4", "4"));
    EXPECT_EQ(codeFeld[2], punktZeile("B", "4", "4"));
    EXPECT_DOUBLE_EQ(punktListe.at("B").x, 3);
    EXPECT_NE(vc->hinweisF.find(zeichnungAlt), std::string::npos) << vc->hinweisF;
}

// A change that changes no line (a range that names none) leaves the drawing as the list's.
TEST_F(ZeichnungUndListe, EinLeererBereichAendertNichts) {
    aufbauen();
    vc->nummerF = "4-2";
    deaktiviereZeile(*vc);
    EXPECT_FALSE(zeichnungZeigtAeltereListe());
    befehl(Befehl::strecke, "q", "A,C");
    EXPECT_TRUE(istStrecke("q"));
}

// After "Nur Laden" the hint asks for the run first, not for a correction.
TEST_F(ZeichnungUndListe, NachDemLadenOhneLaufSagtDerHinweisLaufZuerst) {
    aufbauen();
    ASSERT_TRUE(sichereKonstruktion("probe").first);
    plattform->antworten = {"Nur Laden"};
    vc->namensFeld = "probe";
    laden(*vc);
    ASSERT_TRUE(warteAufStart);
    const Programmliste geladen = codeFeld;
    streckeQ();
    EXPECT_EQ(letzteFrage(), zuerstStarten);
    EXPECT_EQ(codeFeld, geladen);
    EXPECT_EQ(vc->hinweisF,
              "Nicht ausgeführt: Die geladene Anweisungsliste ist noch nicht gelaufen.\nZuerst 'Führe alle "
              "Anweisungen aus' drücken; " +
                  wiederWaehlen(Befehl::strecke, "danach"));
    execB(*vc);
    streckeQ();
    EXPECT_TRUE(istStrecke("q"));
}

}  // namespace
