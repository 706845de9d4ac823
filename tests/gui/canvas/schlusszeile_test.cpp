// The line that makes the list whole (the end of its last open block) is judged by the run of the whole
// list in every state of the drawing, entered through the window as the user enters it, with the point
// button among the ways there: the closing line of a loop that fails only on its second pass is refused,
// or stored on request with the failing line and pass named; the closing line of a loop that runs is
// taken, and the hint says that the whole list ran. Wherever a line was taken, the list saved runs.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "controller/dateibefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "controller/steuerbefehle.h"
#include "gui/canvas/leinwand_fixture.h"
#include "gui/controller/hilfe.h"
#include "gui/fenster_fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Schlusszeile : public FensterTest {
protected:
    void SetUp() override {
        anwendung();
        FensterTest::SetUp();
    }

    // A command as the user gives it: its proposal, the fields, Do it.
    void befehl(Befehl code, const std::string& n, const std::string& x, const std::string& y = "") {
        fenster->handle([&](ViewController& v) {
            v.vorschlag(code);
            v.namensFeld = n;
            v.xWertFeld = x;
            v.yWertFeld = y;
            v.zWertFeld.clear();
            v.wWertFeld.clear();
            v.tuEsA();
        });
    }
    void punkt(const std::string& n, const std::string& x, const std::string& y) { befehl(Befehl::punktX, n, x, y); }
    void aktion(void (*a)(ViewController&)) { fenster->handle([a](ViewController& v) { a(v); }); }
    void laden(const char* antwort) {
        ASSERT_TRUE(sichereKonstruktion("offen").first);
        plattform->antworten = {antwort, "ok"};
        fenster->handle([](ViewController& v) {
            v.namensFeld = "offen";
            zw::laden(v);
        });
    }
    void punktKnopf(const std::string& traeger, const std::string& x, const std::string& y) {
        feld<QLineEdit>("traegerFeld")->setText(QString::fromStdString(traeger));
        grafik->mausposition = {x, y};
        feld<QPushButton>("punktButton")->click();
    }
    std::string hinweis() { return feld<QLabel>("hinweisF")->text().toStdString(); }
    std::string letzteFrage() const {
        return plattform->gestellt.empty() ? std::string() : plattform->gestellt.back().nachricht;
    }
    // What the list saved now does when it is loaded and run from line 1 (lauffehler()): empty when it
    // runs; the state of the case is gone afterwards.
    std::string gespeichertLaeuft() {
        const auto [gut, text] = programmText();
        return gut ? lauffehler(text) : text;
    }
};

// A state of the drawing, brought about after the loop's body was entered at once on the list's run.
struct Zustand {
    const char* was;
    std::function<void()> herstellen;
    bool listenlauf;  // the drawing is still the list's run
};

}  // namespace

// Two loops, each entered at once on the list's run and left open: A = (0; 0), B = (4; 0), "Wiederhole
// 2-mal", the segment s = A,B, then "Lösche s,A", which makes the second pass fail in line 4, or "Lösche
// s", with which the loop runs. In every state the closing line runs the whole list: the first is refused
// (the dialog and the hint name line 4 and the second pass) and builds the list's run up to the loop with
// its lines once behind it; stored on request, the drawing and the way on name line 4 and the pass, and
// the list saved fails there. The second is taken, the hint says below its sentence that the whole list
// ran, and the list saved runs.
TEST_F(Schlusszeile, InJedemZustandUrteiltDerLaufDerGanzenListe) {
    const std::vector<Zustand> zustaende = {
        {"the list's run", [] {}, true},
        {"after deleting all objects",
         [this] {
             plattform->antworten = {"ja, weg damit!"};
             aktion(loescheAlleObjekteB);
         },
         false},
        {"after loading with 'Laden und sofort ausführen'", [this] { laden("Laden und sofort ausführen"); },
         false},
        {"after 'Nur Laden'", [this] { laden("Nur Laden"); }, false},
        {"after 'Nur Laden' and a refused run",
         [this] {
             laden("Nur Laden");
             plattform->antworten = {"ok"};
             aktion(execB);
         },
         false},
        {"after an edit",
         [this] {
             fenster->handle([](ViewController& v) {
                 waehleEditModus(v);
                 v.nummerF = "2";
             });
             plattform->antworten = {"Ja, überschreiben"};
             fenster->handle([](ViewController& v) { v.codeBearb(punktZeile("B", "5", "0")); });
             fenster->handle([](ViewController& v) { waehleDirektModus(v); });
         },
         false},
        {"after a point moved by the button, whose run was refused",
         [this] { punktKnopf("B", "5", "0"); }, false},
        {"after a refused unlock",
         [this] {
             fenster->handle([](ViewController& v) {
                 waehleEditModus(v);
                 v.nummerF = "9";
                 v.xWertFeld = "A";
             });
             plattform->antworten = {"Aha"};
             aktion(indizierB);
             fenster->handle([](ViewController& v) { waehleDirektModus(v); });
         },
         true},
    };
    for (const Zustand& zustand : zustaende) {
        for (const bool scheitert : {true, false}) {
            SCOPED_TRACE(std::string(zustand.was) + (scheitert ? ", the loop that fails" : ", the loop that runs"));
            TearDown();
            SetUp();
            punkt("A", "0", "0");
            punkt("B", "4", "0");
            befehl(Befehl::wiederholStart, "", "2");
            befehl(Befehl::strecke, "s", "A", "B");
            befehl(Befehl::loeschen, "", scheitert ? "s,A" : "s");
            ASSERT_EQ(neueZeilenNr, 6) << letzteFrage();
            zustand.herstellen();
            ASSERT_EQ(zeichnungZeigtListe(), zustand.listenlauf) << zeichnungsGrund();
            ASSERT_EQ(neueZeilenNr, 6);
            const Programmliste offen = codeFeld;
            const std::size_t fragen = plattform->gestellt.size();

            plattform->antworten = {"Nein, besser nicht!"};
            aktion(rekursionEnde);
            if (!scheitert) {
                EXPECT_EQ(plattform->gestellt.size(), fragen) << letzteFrage();
                ASSERT_TRUE(codeFeld[6].ist(Befehl::wiederholEnde));
                EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
                EXPECT_FALSE(warteAufStart);
                EXPECT_EQ(hinweis(), codeFeld[6].code2Text() +
                                         "\nDie ganze Anweisungsliste ist mit dieser Zeile von Zeile 1 an gelaufen.");
                EXPECT_TRUE(istPunkt("B"));
                EXPECT_EQ(gespeichertLaeuft(), "");
                continue;
            }
            const std::string satz = "Die Zeile wurde nicht eingetragen: Ein Lauf der Anweisungsliste von Zeile 1 an "
                                     "scheitert mit ihr im 2. Durchgang in Zeile 4.";
            ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
            EXPECT_EQ(letzteFrage().rfind(satz + "\nFehler in Zeile 4:", 0), 0u) << letzteFrage();
            EXPECT_EQ(codeFeld, offen);
            EXPECT_EQ(hinweis(), satz);
            // The drawing is the list's run with the loop's lines once behind it: B stays, A and s are gone,
            // and a line entered now goes into the loop at once.
            EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
            EXPECT_TRUE(istPunkt("B"));
            EXPECT_FALSE(istPunkt("A") || istStrecke("s"));

            plattform->antworten = {"Trotzdem in die Konstruktionsliste eintragen!"};
            aktion(rekursionEnde);
            ASSERT_TRUE(codeFeld[6].ist(Befehl::wiederholEnde));
            EXPECT_EQ(zeichnung(), (Zeichnung{Zeichnungsstand::fehler, 4, 2}));
            const std::string grund =
                "Die Zeichnung zeigt die Anweisungsliste nur bis vor Zeile 4, die sich im 2. Durchgang nicht ausführen "
                "lässt.";
            EXPECT_EQ(hinweis(), codeFeld[6].code2Text() + "\n" + grund +
                                     "\nZuerst Zeile 4 im Editier-Modus berichtigen und 'Führe alle Anweisungen aus' "
                                     "drücken.");
            // The next command waits, and names the same line and pass.
            punkt("C", "1", "1");
            EXPECT_EQ(hinweis().rfind("Nicht ausgeführt: " + grund + "\nZuerst Zeile 4 im Editier-Modus", 0), 0u)
                << hinweis();
            EXPECT_NE(gespeichertLaeuft().find("Fehler in Zeile 4:"), std::string::npos);
        }
    }
}

// At a halt no line that reads the store is entered at once, so a loop opened there is a "Wiederhole ...
// bis" with lines that read nothing. Its closing line, whose condition the builder does not check on that
// store, runs the whole list on through the halt: a condition that only the loop would define is refused
// with the sentence that the run tests it before the first pass; a condition the list defines before is
// taken, and the hint counts the halt.
TEST_F(Schlusszeile, AmHaltUrteiltDerLaufDerGanzenListeUeberDenHaltHinweg) {
    for (const bool scheitert : {true, false}) {
        SCOPED_TRACE(scheitert ? "a condition without a value" : "a condition the list defines");
        TearDown();
        SetUp();
        punkt("A", "0", "0");
        plattform->antworten = {"Zahl"};
        befehl(Befehl::zahlOderFunktion, "c", "1");
        aktion(haltB);
        ASSERT_EQ(neueZeilenNr, 4);
        aktion(execB);
        ASSERT_EQ(zeichnung().stand, Zeichnungsstand::halt);
        aktion(solangeStart);
        befehl(Befehl::kommentar, "", "Durchgang");
        ASSERT_EQ(neueZeilenNr, 6) << letzteFrage();
        const Programmliste offen = codeFeld;
        plattform->antworten = {"Nein, besser nicht!"};
        befehl(Befehl::bisBedingung, "", scheitert ? "fertig" : "c");
        if (scheitert) {
            EXPECT_EQ(letzteFrage().rfind("Die Zeile wurde nicht eingetragen: Ein Lauf der Anweisungsliste von Zeile 1 "
                                          "an scheitert mit ihr in Zeile 6.\nFehler in Zeile 6:",
                                          0),
                      0u)
                << letzteFrage();
            EXPECT_NE(letzteFrage().find("Die Bedingung fertig lässt sich nicht auswerten. Ein Lauf prüft sie schon vor "
                                         "dem ersten Durchgang, bevor die Zeilen der Wiederholung laufen."),
                      std::string::npos)
                << letzteFrage();
            EXPECT_EQ(codeFeld, offen);
            continue;
        }
        ASSERT_TRUE(codeFeld[6].ist(Befehl::bisBedingung)) << letzteFrage();
        EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
        EXPECT_EQ(hinweis(), codeFeld[6].code2Text() +
                                 "\nDie ganze Anweisungsliste ist mit dieser Zeile von Zeile 1 an gelaufen, über einen "
                                 "Halt hinweg.");
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

// "Nur Laden" of a list whose loop is still open: a run cannot start, so the list waits for none. A command
// that reads the store is refused with the way that works, closing the loop, in the alert as in the hint;
// the point button says the same. The closing line runs the whole list, the command is taken afterwards,
// and the list saved runs.
TEST_F(Schlusszeile, NurLadenEinerUnfertigenListeUndIhreSchlusszeile) {
    punkt("A", "0", "0");
    punkt("B", "4", "0");
    befehl(Befehl::wiederholStart, "", "2");
    befehl(Befehl::strecke, "s", "A", "B");
    befehl(Befehl::loeschen, "", "s");
    laden("Nur Laden");
    ASSERT_TRUE(punktListe.empty());
    const Programmliste geladen = codeFeld;
    const std::string grund = "Die geladene Anweisungsliste ist noch nicht gelaufen.";
    const std::string weg = "Zuerst den offenen Block ab Zeile 3 schließen";

    punkt("P", "1", "1");
    EXPECT_EQ(letzteFrage(), grund + " " + weg + ".");
    EXPECT_EQ(hinweis(), "Nicht ausgeführt: " + grund + "\n" + weg + "; " + wiederWaehlen(Befehl::punktX, "danach"));
    EXPECT_EQ(codeFeld, geladen);
    punktKnopf("", "1", "1");
    EXPECT_EQ(letzteFrage(), grund + " " + weg + ".");
    EXPECT_EQ(feld<QLineEdit>("mausfeld")->text().toStdString(), grund + " " + weg + ".");
    EXPECT_EQ(codeFeld, geladen);

    aktion(rekursionEnde);
    ASSERT_TRUE(codeFeld[6].ist(Befehl::wiederholEnde)) << letzteFrage();
    EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    EXPECT_FALSE(warteAufStart);
    punkt("P", "1", "1");
    EXPECT_TRUE(istPunkt("P")) << letzteFrage();
    EXPECT_EQ(neueZeilenNr, 8);
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// A point placed by the button in a part the run skips is only entered: the status line and the window's
// hint say so below what was placed, as for a line typed there.
TEST_F(Schlusszeile, DerKnopfSagtImUebersprungenenTeilNurEingetragen) {
    plattform->antworten = {"Zahl"};
    befehl(Befehl::zahlOderFunktion, "c", "0");
    befehl(Befehl::wenn, "", "c");
    ASSERT_EQ(neueZeilenNr, 3) << letzteFrage();
    punktKnopf("P", "1", "2");
    ASSERT_EQ(neueZeilenNr, 4);
    EXPECT_FALSE(istPunkt("P"));
    const std::string nur =
        "Nur eingetragen, nicht ausgeführt: Ein Lauf der Anweisungsliste überspringt diese Zeile wie den ganzen Teil "
        "ab Zeile 2.";
    EXPECT_EQ(feld<QLineEdit>("mausfeld")->text().toStdString(), "P(1.0;2.0). " + nur);
    EXPECT_EQ(hinweis(), codeFeld[3].code2Text() + "\n" + nur);
}
