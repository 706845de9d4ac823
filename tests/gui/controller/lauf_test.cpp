// Running the program, continuing after a halt, the last parameters and the new start.
#include <gtest/gtest.h>

#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {
// Drives short program lists through the controller's run, continue, restart and last-parameter
// actions and checks what they leave behind. Most tests write the list with programm(), fill the
// parameter fields, call execB, then read the window's fields and the global stores such as
// punktListe, formelListe and haltzeile. Those stores outlive a single call, so one test can run,
// halt, continue or run again on the same data; the fixture resets them before each test.
// Questions are answered from plattform->antworten, which has to be filled before the action that
// asks.
const CodeZeile haltZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0});

void programm(const std::vector<CodeZeile>& zeilen) {
    // Old lines are overwritten with end lines first, so a list shorter than the previous one
    // leaves no remainder behind it. The last slot is not touched.
    for (std::size_t i = 1; i + 1 < codeFeld.size(); ++i) zeileErsetzen(i, endZeile());
    for (std::size_t i = 0; i < zeilen.size(); ++i) zeileErsetzen(i + 1, zeilen[i]);
    aktualisiereZeilennummer();
}

// Gives -999 for an unknown name, so a missing formula shows as a wrong value in the comparison
// instead of an exception.
double formelWert(const std::string& name) {
    auto it = formelListe.find(name);
    return it == formelListe.end() ? -999 : it->second.zahlwert;
}
}  // namespace

using Lauf = ControllerTest;

TEST_F(Lauf, NormalesEndeListetUndMeldet) {
    programm({punktZeile("A", "1", "1"), punktZeile("B", "2", "2")});
    // Starting in edit mode gives the later check its weight: the run itself has to switch back to
    // direct mode.
    aktuellerModus = eingabeArt::edit;
    vc->xWertFeld = "1";
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
    EXPECT_EQ(vc->listFeld, listing(1) + "\n");
    EXPECT_EQ(aktuellerModus, eingabeArt::direct);
    EXPECT_TRUE(vc->directModeAn);
    EXPECT_TRUE(punktListe.count("A") && punktListe.count("B"));
    EXPECT_FALSE(vc->weiterSichtbar);
}

TEST_F(Lauf, HaltUndWeiter) {
    std::vector<CodeZeile> zeilen;
    for (int i = 1; i <= 6; ++i) zeilen.push_back(punktZeile("P" + std::to_string(i), std::to_string(i), "0"));
    zeilen.push_back(haltZeile);
    zeilen.push_back(punktZeile("Q", "0", "1"));
    programm(zeilen);
    vc->xWertFeld = "1";
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Programmstopp durch Anweisung in Zeile 7 - weiter mit 'Weiter'.");
    EXPECT_TRUE(vc->weiterSichtbar);
    EXPECT_EQ(haltzeile, 7);
    EXPECT_TRUE(punktListe.count("P6"));
    EXPECT_FALSE(punktListe.count("Q"));

    weiterB(*vc);
    EXPECT_TRUE(punktListe.count("Q"));
    EXPECT_TRUE(punktListe.count("P1"));  // nothing was emptied
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
    EXPECT_FALSE(vc->weiterSichtbar);

    // The list has reached its end, so a further continue finds no halt and only reports that.
    weiterB(*vc);
    EXPECT_EQ(letzteFrage(), "Die Anweisungsausführung befindet sich nicht im Wartezustand.");
}

TEST_F(Lauf, EinBefehlNachDemHaltBeendetDasWarten) {
    programm({haltZeile, punktZeile("Q", "0", "1")});
    vc->xWertFeld = "1";
    execB(*vc);
    ASSERT_EQ(haltzeile, 1);
    vc->codeBearb(punktZeile("R", "2", "2"));
    weiterB(*vc);
    EXPECT_EQ(letzteFrage(), "Die Anweisungsausführung befindet sich nicht im Wartezustand.");
    EXPECT_FALSE(punktListe.count("Q"));
}

TEST_F(Lauf, NeustartUndLadenSetzenDenHaltZurueck) {
    programm({haltZeile, punktZeile("Q", "0", "1")});
    vc->xWertFeld = "1";
    execB(*vc);
    plattform->antworten = {"Dennoch neu starten!"};
    neuStart(*vc);
    EXPECT_EQ(haltzeile, 0);
    EXPECT_FALSE(vc->weiterSichtbar);
    weiterB(*vc);
    EXPECT_EQ(letzteFrage(), "Die Anweisungsausführung befindet sich nicht im Wartezustand.");
}

TEST_F(Lauf, ParameterWerdenZuBenanntenZahlen) {
    vc->xWertFeld = "3";
    vc->yWertFeld = "2.5";
    // On the fresh state an empty field and the unreadable text "x" both end as 1.
    vc->zWertFeld = "";
    vc->wWertFeld = "x";
    execB(*vc);
    EXPECT_DOUBLE_EQ(formelWert("nnx"), 3);
    EXPECT_DOUBLE_EQ(formelWert("nny"), 2.5);
    EXPECT_DOUBLE_EQ(formelWert("nnz"), 1);
    EXPECT_DOUBLE_EQ(formelWert("nnw"), 1);
    EXPECT_EQ(formelListe.at("nny").x, "2.5");
    EXPECT_EQ(prms, (std::vector<double>{3, 2.5, 1, 1}));

    aktuellerListenName = "abc";
    // Emptied first, so the values checked below can only come from the stored parameters; the
    // whole number 3 returns as "3.0".
    vc->paramFelderLeeren();
    letzteParamsB(*vc);
    EXPECT_EQ(vc->xWertFeld, "3.0");
    EXPECT_EQ(vc->yWertFeld, "2.5");
    EXPECT_EQ(vc->zWertFeld, "1.0");
    EXPECT_EQ(vc->wWertFeld, "1.0");
    EXPECT_EQ(vc->namensFeld, "abc");

    // Empty fields keep the previous values without a question; a program line can use the numbers.
    programm({punktZeile("A", "nnx", "nny")});
    vc->paramFelderLeeren();
    const auto gefragt = plattform->gestellt.size();
    execB(*vc);
    EXPECT_EQ(plattform->gestellt.size(), gefragt);
    ASSERT_TRUE(punktListe.count("A"));
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 3);
    EXPECT_DOUBLE_EQ(punktListe.at("A").y, 2.5);
}

// A small field value is registered as a text the evaluator reads, so a line using it still runs.
TEST_F(Lauf, KleinerParameterBleibtAuswertbar) {
    programm({punktZeile("A", "nnx", "nny")});
    // Exponent notation such as 1e-05 would fail the text check below, which expects the digits as
    // typed.
    vc->xWertFeld = "0.00001";
    vc->yWertFeld = "-0.0000025";
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
    EXPECT_EQ(formelListe.at("nnx").x, "0.00001");
    ASSERT_TRUE(punktListe.count("A"));
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 0.00001);
    EXPECT_DOUBLE_EQ(punktListe.at("A").y, -0.0000025);
}

TEST_F(Lauf, AbgelehnterLaufLeertNichts) {
    programm({punktZeile("A", "1", "1")});
    vc->xWertFeld = "1";
    execB(*vc);
    ASSERT_TRUE(punktListe.count("A"));
    // Planted by hand under a name the first run made, so that even a partial emptying by the
    // refused run would show.
    texte["A"] = "Text";
    indizierteNamen.insert("A");
    warteAufStart = true;
    programm({punktZeile("A", "1", "1"), CodeZeile(Befehl::wiederholStart, {"", "3", "", ""}, {0, 0, 0})});
    execB(*vc);
    EXPECT_EQ(letzteFrage(), "Fehler bei einer Kontrollstruktur.");
    EXPECT_TRUE(punktListe.count("A"));
    EXPECT_EQ(texte.at("A"), "Text");
    EXPECT_TRUE(indizierteNamen.count("A"));
    // Only the wait of a loaded list for its first run ends: that run was asked for, and the list is
    // mended by lines the wait would refuse.
    EXPECT_FALSE(warteAufStart);
    EXPECT_EQ(vc->listFeld, listing(1) + "\n");

    programm({CodeZeile(Befehl::bedingungEnde, {"", "", "", ""}, {0, 0, 0})});
    execB(*vc);
    // A closing line that closes nothing is a fault of the structure too, and says so.
    EXPECT_EQ(letzteFrage(), "Fehler bei einer Kontrollstruktur.");
}

TEST_F(Lauf, FehlerInEinerZeileStopptOhneWeiter) {
    programm({punktZeile("A", "1", "1"), punktZeile("B", "unsinn", "1"), punktZeile("C", "1", "1")});
    vc->xWertFeld = "1";
    execB(*vc);
    EXPECT_NE(vc->hinweisF.find(" Fehler in Zeile 2:   "), std::string::npos);
    EXPECT_TRUE(punktListe.count("A"));
    EXPECT_FALSE(punktListe.count("C"));
    EXPECT_FALSE(vc->weiterSichtbar);
}

TEST_F(Lauf, NeustartNurNachZustimmung) {
    programm({punktZeile("A", "1", "1")});
    vc->xWertFeld = "1";
    execB(*vc);
    vc->namensFeld = "N";
    plattform->antworten = {"Nicht neu starten!"};
    neuStart(*vc);
    EXPECT_EQ(codeFeld[1].neun(), "A");
    EXPECT_EQ(letzteFrage(), "Alle Anweisungen und Daten (außer einem ggf. eingetragenen Anwendungsblock) gehen "
                             "beim Neustart verloren.");
    plattform->antworten = {"Dennoch neu starten!"};
    // Attributes and maxrep get recognisable values here because the restart must keep them while
    // it clears points, lines and fields.
    attrListe["A"].col = farbe::rot;
    maxrep = 50;
    // A line number of the old program must not stay in the line field.
    vc->nummerF = "44";
    neuStart(*vc);
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_TRUE(punktListe.empty());
    // Joining the fields checks them together: the sum is empty only if each one is, and a
    // leftover text appears in the failure output.
    EXPECT_EQ(vc->namensFeld + vc->xWertFeld + vc->listFeld + vc->info2Feld + vc->hinweisF + vc->nummerF, "");
    EXPECT_EQ(attrListe.at("A").col, farbe::rot);
    EXPECT_EQ(maxrep, 50);
}
