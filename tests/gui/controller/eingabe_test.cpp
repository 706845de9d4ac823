// Output channels, the readers of the input fields and the name check.
#include <gtest/gtest.h>

#include "hilfe.h"
#include "zirkelwerk.h"

using namespace zw;

using Ausgabe = ControllerTest;

// Drives the controller object directly, with no window: a test fills its text fields, calls an
// output method, a reader or the name check, and compares the result with the fields and with the
// questions the test platform recorded. Answers queued in antworten are handed out in order, one
// per question. Some outcomes also depend on global switches such as lok and strikteNamenWahl,
// which a test sets before the call. The suite names are aliases of the same fixture,
// ControllerTest.
TEST_F(Ausgabe, HinweisBis199ZeichenImHinweisfeldAb200ImListfeld) {
    std::string kurz;
    // In UTF-8 an ä takes two bytes, so this text is 398 bytes long; a limit counted in bytes
    // would already divert it to the list.
    for (int i = 0; i < 199; ++i) kurz += "ä";  // characters, not bytes, are counted
    vc->hinweis(kurz);
    EXPECT_EQ(vc->hinweisF, kurz);
    vc->hinweis(kurz + "ö");
    // The 200th character sends the whole text to the list, and the hint shown before stays as it
    // was until clrHinweis.
    EXPECT_EQ(vc->hinweisF, kurz);
    EXPECT_EQ(vc->listFeld, kurz + "ö\n");
    vc->clrHinweis();
    EXPECT_EQ(vc->hinweisF, "");
}

TEST_F(Ausgabe, BotschaftStelltNeuesVorAltes) {
    vc->botschaft("T");
    vc->botschaft("U");
    // Each message brings its own line break and goes in front: "T\n" becomes "U\nT\n".
    EXPECT_EQ(vc->listFeld, "U\nT\n");
}

TEST_F(Ausgabe, InfoNachErfolgInsFeldNachFehlerAlsFrage) {
    lok = true;
    vc->info("Text");
    EXPECT_EQ(vc->info2Feld, "\n\n Text");
    // lok picks the channel: while it is true the text goes to the info field, once it is false
    // the text becomes a question and the field keeps its old content.
    lok = false;
    vc->info("Anderes");
    EXPECT_EQ(vc->info2Feld, "\n\n Text");
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Anderes");
    EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"Schade", ""}));
}

TEST_F(Ausgabe, FehlermeldungPieptOhneFrageEingabefehlerFragtUndPiept) {
    vc->fehlermeldung();
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_TRUE(plattform->gestellt.empty());
    // Without a proposal the way on names no menu entry.
    EXPECT_EQ(vc->hinweisF, "Fehler bei der Parametereingabe.\nNach dem Berichtigen den Menüeintrag erneut wählen.");
    vc->eingabefehler();
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Hinweis");
    EXPECT_EQ(plattform->gestellt[0].info, "Die Eingabe ist anscheinend fehlerhaft");
    // The counter is cumulative: fehlermeldung made the first beep and eingabefehler the second.
    EXPECT_EQ(plattform->piepser, 2);
    vc->zeigeWarnung("W", 1);
    // The title stands in nachricht, as with "Hinweis" above; back() is needed because the earlier
    // question is still recorded.
    EXPECT_EQ(plattform->gestellt.back().nachricht, "Warnung");
}

TEST_F(Ausgabe, AuswahlGibtDenGewaehltenKnopfOderFehler) {
    // One answer per call below. The empty answer counts twice in different ways: it matches the
    // empty second button of the first call, but none of the three buttons of the last, which
    // therefore yields "Fehler".
    plattform->antworten = {"", "b", ""};
    EXPECT_EQ(auswahl("?", "a", ""), "");  // an empty second option is a button too
    EXPECT_EQ(auswahl("?", "a", "b"), "b");
    EXPECT_EQ(auswahlAus3("?", "a", "b", "c"), "Fehler");  // closed without a choice
    EXPECT_EQ(plattform->gestellt[2].knoepfe, (std::vector<std::string>{"a", "b", "c"}));
}

using Leser = ControllerTest;

TEST_F(Leser, NameOhneBlanksUndFelderVerteilt) {
    vc->namensFeld = "  P 1 ";
    EXPECT_EQ(vc->liesName(), "P1");

    struct Fall {
        std::string x, y, z;
        std::pair<std::string, std::string> xy;
        std::tuple<std::string, std::string, std::string> xyz;
    };
    // A reader splits X only when it holds exactly as many parts as the reader returns. "A,B" is
    // split by liesXY, which then ignores Y, and left whole by liesXYZ; "A,B,C" is the reverse.
    // Empty parts are dropped in the count, so "A,,B" has two, and a semicolon separates like a
    // comma. An unsplit text keeps its separators and loses only its blanks.
    const Fall faelle[] = {
        {"A,B", "C", "", {"A", "B"}, {"A,B", "C", ""}},
        {"A,B,C", "C", "", {"A,B,C", "C"}, {"A", "B", "C"}},
        {"A,,B", "Y", "", {"A", "B"}, {"A,,B", "Y", ""}},
        {"A; B", "Y", "Z", {"A", "B"}, {"A;B", "Y", "Z"}},
        {"P", " 1 ", "", {"P", "1"}, {"P", "1", ""}},
    };
    for (const auto& f : faelle) {
        vc->xWertFeld = f.x;
        vc->yWertFeld = f.y;
        vc->zWertFeld = f.z;
        EXPECT_EQ(vc->liesXY(), f.xy) << f.x;
        EXPECT_EQ(vc->liesXYZ(), f.xyz) << f.x;
    }
    // Several rows leave Z empty, and that passes without a question.
    EXPECT_TRUE(plattform->gestellt.empty());
}

TEST_F(Leser, LeeresXWarntUndLiefertPlatzhalter) {
    vc->yWertFeld = "Q";
    EXPECT_EQ(vc->liesXY(), (std::pair<std::string, std::string>{"*leer*", "Q"}));
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].info, "Das Eingabfeld :X darf hier nicht leer sein");
    // The test for emptiness sees the text before its blanks are removed, so a caller can get an
    // empty string without any question having been asked.
    vc->xWertFeld = "   ";  // blanks only is not empty
    EXPECT_EQ(vc->liesXString(), "");
    EXPECT_EQ(plattform->gestellt.size(), 1u);
}

TEST_F(Leser, AnzahlNurAusGanzenZahlen) {
    // Blanks are removed first, so " 4 0 " reads as 40. After that the whole text must be an
    // integer that fits an int: "12.0" and the fourteen nines give no value instead of a truncated
    // one.
    const std::pair<std::string, std::optional<int>> faelle[] = {
        {"12", 12}, {"-5", -5}, {" 4 0 ", 40}, {"12.0", std::nullopt}, {"zwoelf", std::nullopt},
        {"", std::nullopt}, {"99999999999999", std::nullopt}};
    for (const auto& [text, erwartet] : faelle) {
        vc->xWertFeld = text;
        EXPECT_EQ(vc->liesXAnzahl(), erwartet) << text;
    }
}

TEST_F(Leser, WZahlOderNameEinerZahl) {
    vc->wWertFeld = " 2.5 ";
    EXPECT_DOUBLE_EQ(vc->liesWDouble(), 2.5);
    vc->wWertFeld = "Unsinn";
    // A text that is neither a number nor the name of one gives 0, the same value as a typed 0.
    EXPECT_DOUBLE_EQ(vc->liesWDouble(), 0);
}

TEST_F(Leser, FPutzLeertFelderInfoUndHinweis) {
    vc->namensFeld = vc->xWertFeld = vc->yWertFeld = vc->zWertFeld = vc->wWertFeld = "a";
    vc->info2Feld = vc->hinweisF = "b";
    vc->listFeld = "bleibt";
    vc->fPutz();
    // The joined string is empty only if each of the five fields is.
    EXPECT_EQ(vc->namensFeld + vc->xWertFeld + vc->yWertFeld + vc->zWertFeld + vc->wWertFeld, "");
    EXPECT_EQ(vc->info2Feld + vc->hinweisF, "");
    EXPECT_EQ(vc->listFeld, "bleibt");
}

using NamenPruefung = ControllerTest;

TEST_F(NamenPruefung, BelegterNameStriktAbgelehntSonstErsatzAngeboten) {
    punkt("A", "1", "2");
    ASSERT_TRUE(istPunkt("A"));
    // Forgets whatever making the point may have asked, so that the count below covers nameCheck
    // alone.
    plattform->gestellt.clear();

    // Relies on the fixture starting with strikteNamenWahl on: the question offers no substitute,
    // only "ok".
    auto r = vc->nameCheck("A", grafikArt::punkt);
    EXPECT_FALSE(r.first);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "A ist bereits als Punkt vergeben.\n");
    EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"ok", ""}));

    strikteNamenWahl = false;
    // Fetched before the call, while the name is still free, to compare it with the one nameCheck
    // offers and returns.
    std::string ersatz = empfohlenerName(grafikArt::punkt);
    plattform->antworten = {"ok"};
    r = vc->nameCheck("A", grafikArt::punkt);
    EXPECT_EQ(r, (std::pair<bool, std::string>{true, ersatz}));
    EXPECT_EQ(letzteFrage(), "A ist bereits als Punkt vergeben.\nDarf stattdessen der Name " + ersatz +
                                 " verwendet werden?");
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(vc->nameCheck("A", grafikArt::punkt).first);
}

TEST_F(NamenPruefung, EntsperrteUndFremdeZeichenUndFragezeichenPassieren) {
    punkt("A", "1", "2");
    // An entry in indizierteNamen releases the name: A still exists as a point, yet the check
    // returns it unchanged.
    indizierteNamen.insert("A");
    plattform->gestellt.clear();
    EXPECT_EQ(vc->nameCheck("A", grafikArt::punkt), (std::pair<bool, std::string>{true, "A"}));
    EXPECT_EQ(vc->nameCheck("P-1", grafikArt::punkt), (std::pair<bool, std::string>{true, "P-1"}));
    EXPECT_EQ(vc->nameCheck("?", grafikArt::punkt), (std::pair<bool, std::string>{true, "?"}));
    EXPECT_TRUE(plattform->gestellt.empty());
}

TEST_F(NamenPruefung, LeererNameUndGebundenerTempNameAbgelehnt) {
    EXPECT_FALSE(vc->nameCheck("", grafikArt::punkt).first);
    // Without a proposal there is no Do it to press: the entry that asked is chosen again.
    EXPECT_EQ(letzteFrage(), leeresNamensfeld + "\nDanach den Menüeintrag erneut wählen.\n");

    tVerteiler["#t"] = "A";
    strikteNamenWahl = false;
    plattform->antworten = {"ok"};  // even accepting the substitute does not let a bound # name pass
    EXPECT_FALSE(vc->nameCheck("#t", grafikArt::punkt).first);
    // rfind with position 0 tests only the beginning, so the rest of the message may change
    // freely.
    EXPECT_EQ(plattform->gestellt.back().nachricht.rfind("#t ist kein verwendbarer neuer Name: Der temporäre Name "
                                                         "steht schon für A.",
                                                         0),
              0u);
}

TEST_F(NamenPruefung, ZweiNamenWerdenEinzelnGeprueft) {
    punkt("S2", "0", "0");
    plattform->gestellt.clear();
    vc->namensFeld = "S1,S2";
    // A name is taken across kinds: S2 is a point, and that blocks it for a segment too. One taken
    // part refuses the whole pair.
    EXPECT_FALSE(vc->liesName3(grafikArt::strecke).first);
    EXPECT_EQ(letzteFrage(), "S2 ist bereits als Punkt vergeben.\n");
    vc->namensFeld = "S1,S3";
    EXPECT_EQ(vc->liesName3(grafikArt::strecke), (std::pair<bool, std::string>{true, "S1,S3"}));
    vc->namensFeld = "S1,S3,S4";  // three parts: one name
    EXPECT_EQ(vc->liesName3(grafikArt::strecke).second, "S1,S3,S4");
}

TEST_F(NamenPruefung, ArtKontrolleZaehltFalscheNamen) {
    punkt("A", "0", "0");
    punkt("B", "1", "0");
    const std::vector<grafikArt> arten{grafikArt::punkt, grafikArt::strecke};
    // Names and kinds are matched by position: A is a point as asked, B is a point where a segment
    // is wanted, so one is wrong. The unknown X and Y below both count.
    EXPECT_EQ(vc->eingabeKontrolle({"A", "B"}, arten), "Die Eingaben enthalten Fehler (1).");
    EXPECT_EQ(vc->eingabeKontrolle({"X", "Y"}, arten), "Die Eingaben enthalten Fehler (2).");
    EXPECT_EQ(vc->eingabeKontrolle({"A"}, {grafikArt::punkt}), "");
    EXPECT_EQ(vc->eingabeKontrolle({}, {}), "");
}
