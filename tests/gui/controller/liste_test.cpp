// Program-list editing, listings, re-editing a line and blocks.
#include <gtest/gtest.h>

#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {
std::vector<std::string> namenDerZeilen(int bis) {
    std::vector<std::string> r;
    for (int i = 1; i <= bis; ++i) r.push_back(codeFeld[i].neun());
    return r;
}
}  // namespace

class Editieren : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        programmMit(6);
    }
    void editModus() { waehleEditModus(*vc); }
};

TEST_F(Editieren, ModuswechselLeertFelderUndListetBeimZurueckschalten) {
    vc->namensFeld = "A";
    vc->hinweisF = "h";
    editModus();
    EXPECT_EQ(aktuellerModus, eingabeArt::edit);
    EXPECT_TRUE(vc->test2Aktiv);
    EXPECT_FALSE(vc->directModeAn);
    EXPECT_EQ(vc->namensFeld, "");
    // The lines were written without a run: the emptied hint keeps saying so.
    EXPECT_EQ(vc->hinweisF, zeichnungFolgt);
    EXPECT_EQ(vc->fokus, ViewController::Fokus::nummerF);

    // Set by hand so that the switch back has a visible button to hide.
    vc->doItSichtbar = true;
    waehleDirektModus(*vc);
    EXPECT_EQ(aktuellerModus, eingabeArt::direct);
    EXPECT_FALSE(vc->test2Aktiv);
    EXPECT_FALSE(vc->doItSichtbar);
    EXPECT_FALSE(vc->editModeAn);
    EXPECT_EQ(vc->listFeld, listing(1) + "\n");
}

TEST_F(Editieren, LeerzeileEinfuegenInBeidenModi) {
    vc->nummerF = "2";
    einfuegZeileB(*vc);
    EXPECT_EQ(codeFeld[2], leerCodeZeile);
    EXPECT_EQ(codeFeld[3].neun(), "P2");
    EXPECT_EQ(codeFeld[7].neun(), "P6");
    EXPECT_EQ(neueZeilenNr, 8);

    // Position 8 holds the end line, which has to move on to 9 so that the list stays terminated.
    vc->nummerF = "8";  // = neueZeilenNr: appended
    einfuegZeileB(*vc);
    EXPECT_EQ(codeFeld[8], leerCodeZeile);
    EXPECT_EQ(codeFeld[9].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 9);

    for (const char* nr : {"0", "10", "x"}) {
        vc->nummerF = nr;
        einfuegZeileB(*vc);
        EXPECT_EQ(vc->nummerF, "???");
    }
    EXPECT_EQ(plattform->piepser, 3);
    EXPECT_EQ(neueZeilenNr, 9);
}

TEST_F(Editieren, LeerzeileInVolleListeWirdAbgelehnt) {
    // With 497 lines neueZeilenNr is 498, and insertion is already refused at that count. The end
    // line in slot 499 must survive, because a shift would otherwise push it out of its place.
    programmMit(497);
    vc->nummerF = "1";
    einfuegZeileB(*vc);
    EXPECT_EQ(neueZeilenNr, 498);
    EXPECT_EQ(codeFeld[1].neun(), "P1");
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    EXPECT_EQ(plattform->piepser, 1);
}

TEST_F(Editieren, VerschiebenRotiertZeilen) {
    editModus();
    vc->nummerF = "2,5";
    verschiebZeile(*vc);
    EXPECT_EQ(namenDerZeilen(6), (std::vector<std::string>{"P1", "P3", "P4", "P5", "P2", "P6"}));
    EXPECT_EQ(vc->listFeld.rfind("2.  ", 0), 0u);
    vc->nummerF = "5,2";
    verschiebZeile(*vc);
    EXPECT_EQ(namenDerZeilen(6), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", "P6"}));

    // A marker text shows that moving a line onto itself does not even rebuild the listing.
    vc->listFeld = "unberührt";
    vc->nummerF = "3,3";
    verschiebZeile(*vc);
    EXPECT_EQ(vc->listFeld, "unberührt");
    // A zero, a letter, a missing second number and a third number are input errors, and each
    // beeps once.
    for (const char* eingabe : {"0,4", "a,4", "4", "4,5,6"}) {
        vc->nummerF = eingabe;
        verschiebZeile(*vc);
    }
    EXPECT_EQ(plattform->piepser, 4);
    // Numbers far beyond the program, also those whose product would overflow, change nothing.
    for (const char* eingabe : {"-2,-3", "2,9", "4294967296,2", "2,4294967296", "9000000000000000000,3",
                                "-4294967296,-2"}) {
        // 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, while 9000000000000000000
        // times 3 exceeds a signed 64-bit value. The beep count stays at 4 afterwards, so these
        // inputs are ignored silently, unlike the malformed ones above.
        vc->nummerF = eingabe;
        verschiebZeile(*vc);
    }
    EXPECT_EQ(plattform->piepser, 4);
    EXPECT_EQ(namenDerZeilen(6), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", "P6"}));
}

// No editModus() here: in direct mode both commands answer with a message and leave the list as it
// was.
TEST_F(Editieren, VerschiebenUndLoeschenNurImEditModus) {
    vc->nummerF = "2,5";
    verschiebZeile(*vc);
    EXPECT_EQ(letzteFrage(), "Verschieben von Zeilen ist nur im Editier-Modus möglich!");
    vc->nummerF = "2";
    zeileLoeschB(*vc);
    EXPECT_EQ(letzteFrage(), "Löschen von einzelnen Zeilen ist nur im Editier-Modus möglich!");
    EXPECT_EQ(namenDerZeilen(6), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", "P6"}));
}

TEST_F(Editieren, LoeschenFragtMitDemBereich) {
    editModus();
    const std::pair<const char*, const char*> faelle[] = {
        {"3-5", "Wirklich Zeilen 3 bis 5 löschen?"}, {"4", "Wirklich Zeile 4 löschen?"},
        {"-", "Wirklich Zeilen 1 bis 6 löschen?"}};
    for (const auto& [eingabe, text] : faelle) {
        // The refusal is queued anew for each case, so the program keeps its six lines and
        // neueZeilenNr stays 7 throughout the loop.
        plattform->antworten = {"Lieber doch nicht"};
        vc->nummerF = eingabe;
        zeileLoeschB(*vc);
        EXPECT_EQ(letzteFrage(), text);
        EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"Ja, löschen!", "Lieber doch nicht"}));
    }
    EXPECT_EQ(neueZeilenNr, 7);
    vc->nummerF = "5-3";
    zeileLoeschB(*vc);
    EXPECT_EQ(vc->nummerF, "???");

    plattform->antworten = {"Ja, löschen!"};
    vc->nummerF = "3-4";
    zeileLoeschB(*vc);
    EXPECT_EQ(namenDerZeilen(4), (std::vector<std::string>{"P1", "P2", "P5", "P6"}));
    EXPECT_EQ(neueZeilenNr, 5);
    EXPECT_EQ(codeFeld[5].befehl(), Befehl::endzeile);
}

TEST_F(Editieren, AbUndEinschaltenVonZeilen) {
    deaktiviereZeilen(3, 3);
    vc->nummerF = "2-4";
    deaktiviereZeile(*vc);
    for (int i : {2, 3, 4}) EXPECT_EQ(codeFeld[i].speicherNummer(), -10) << i;
    EXPECT_EQ(codeFeld[5].befehl(), Befehl::punktX);
    EXPECT_EQ(vc->hinweisF, "Die Zeilen 2 bis 4 sind deaktiviert.\n" + zeichnungFolgt);
    EXPECT_NE(vc->listFeld.find("2.  Deaktiviert: "), std::string::npos);
    // The listing runs on past the switched-off range to the last line.
    EXPECT_NE(vc->listFeld.find("6.  "), std::string::npos);

    vc->nummerF = "3";
    aktiviereZeile(*vc);
    EXPECT_EQ(codeFeld[3], punktZeile("P3", "3", "0"));
    EXPECT_EQ(vc->hinweisF, "Die Zeile 3 ist aktiviert.\n" + zeichnungFolgt);
}

TEST_F(Editieren, AbschaltenReichtHoechstensBisZeile498) {
    // 498 point lines leave only slot 499 for the end line. A range reaching to 499 must stop at
    // 498, or the list would lose its terminator.
    programmMit(498);
    deaktiviereZeilen(490, 499);
    EXPECT_EQ(codeFeld[498].speicherNummer(), -10);
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    deaktiviereZeilen(5, 3);  // backwards: nothing changes
    EXPECT_EQ(codeFeld[4].befehl(), Befehl::punktX);
}

using Listen = ControllerTest;

TEST_F(Listen, BereicheInaktiveZeilenUndKonstruktionstext) {
    programmMit(5);
    deaktiviereZeilen(2, 2);
    zeileErsetzen(4, CodeZeile::gespeichert(512, codeFeld[4].ziel, codeFeld[4].nummer));
    vc->nummerF = "1-5";
    listAllAbB(*vc);
    EXPECT_NE(vc->listFeld.find("2.  Deaktiviert: "), std::string::npos);
    CodeZeile alt(Befehl::distanzPunkte, codeFeld[4].ziel, codeFeld[4].nummer);
    EXPECT_NE(vc->listFeld.find("(4.  " + alt.code2Text() + ") - inaktiv\n"), std::string::npos);

    // A backward range empties the list field instead of leaving the previous listing there.
    vc->nummerF = "5-3";
    listAllAbB(*vc);
    EXPECT_EQ(vc->listFeld, "");

    std::string text = konstruktionstext();
    EXPECT_EQ(text.rfind("1.  " + codeFeld[1].code2Text() + "\n2.  Deaktiviert: ", 0), 0u);
    // The end line in slot 6 does not appear in the text.
    EXPECT_EQ(text.find("6."), std::string::npos);
}

TEST_F(Listen, LeeresProgramm) {
    // The old text shows that the message is put in front of the list field and does not replace
    // it. On an empty program letzteZeilenNummer() still yields 1, not 0.
    vc->listFeld = "alt\n";
    listAllB(*vc);
    EXPECT_EQ(vc->listFeld, "Die Anweisungsliste ist leer.\nalt\n");
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_EQ(konstruktionstext(), "");
    EXPECT_EQ(letzteZeilenNummer(), 1);
}

class NeuBearbeiten : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        programmMit(5);
        zeileErsetzen(3, punktZeile("P", "1", "2"));
        waehleEditModus(*vc);
    }
};

TEST_F(NeuBearbeiten, ZeileZeigenAendernUndZurueckschreiben) {
    vc->nummerF = "3";
    editZeileB(*vc);
    EXPECT_EQ(vc->namensFeld, "P");
    EXPECT_EQ(vc->xWertFeld, "1");
    EXPECT_EQ(vc->yWertFeld, "2");
    // Line 3 was replaced without a run: the hint keeps saying so.
    EXPECT_EQ(vc->hinweisF, "3:  " + codeFeld[3].code2Text() + "\n" + zeichnungFolgt);
    EXPECT_TRUE(vc->doItSichtbar);
    EXPECT_EQ(vc->fokus, ViewController::Fokus::namensFeld);

    vc->xWertFeld = "4";
    // An emptied y field is written back as "0", not as an empty text.
    vc->yWertFeld = "";
    plattform->antworten = {"Ja, überschreiben"};
    DoIt(*vc);
    EXPECT_EQ(codeFeld[3], punktZeile("P", "4", "0"));
    EXPECT_NE(letzteFrage().find("Wirklich die Zeile \n"), std::string::npos);
    EXPECT_FALSE(vc->doItSichtbar);
}

TEST_F(NeuBearbeiten, UngueltigeNummerOderDirektModusPiepen) {
    // With five lines, 6 is the slot of the end line and cannot be edited. Input fields are
    // emptied even on failure, so no stale values remain; these three beeps and the one in direct
    // mode below make 4.
    for (const char* nr : {"0", "6", "x"}) {
        vc->nummerF = nr;
        vc->namensFeld = "bleibt nicht";
        editZeileB(*vc);
        EXPECT_EQ(vc->namensFeld, "") << nr;
        EXPECT_FALSE(vc->doItSichtbar);
    }
    waehleDirektModus(*vc);
    vc->nummerF = "3";
    editZeileB(*vc);
    EXPECT_FALSE(vc->doItSichtbar);
    EXPECT_EQ(plattform->piepser, 4);
}

TEST_F(NeuBearbeiten, CommitGiltDerGezeigtenZeileNichtDerNummerImFeld) {
    zeileErsetzen(4, CodeZeile(Befehl::drehung, {"d", "Z", "30", ""}, {7, 0, 0}));
    vc->nummerF = "3";
    editZeileB(*vc);
    vc->nummerF = "4";  // another line's number typed after showing line 3
    plattform->antworten = {"Ja, überschreiben"};
    DoIt(*vc);
    EXPECT_EQ(codeFeld[4], CodeZeile(Befehl::drehung, {"d", "Z", "30", ""}, {7, 0, 0}));
    EXPECT_EQ(codeFeld[3], punktZeile("P", "1", "2"));
    EXPECT_EQ(vc->nummerF, "3");
}

TEST_F(NeuBearbeiten, MitgetrageneZahlKommtAusDerGezeigtenZeile) {
    zeileErsetzen(4, CodeZeile(Befehl::drehung, {"d", "Z", "30", ""}, {7, 0, 0}));
    zeileErsetzen(2, CodeZeile(Befehl::drehung, {"e", "Z", "45", ""}, {9, 0, 0}));
    vc->nummerF = "4";
    editZeileB(*vc);
    parameter(2);  // another line shown meanwhile by the interpreter's tools
    vc->yWertFeld = "60";
    plattform->antworten = {"Ja, überschreiben"};
    DoIt(*vc);
    EXPECT_EQ(codeFeld[4].ob1(), "60");
    EXPECT_EQ(codeFeld[4].nummer[0], 7);
}

// Every line that carries a number while it is edited gets it back from the shown line.
TEST_F(NeuBearbeiten, JedeMitgetrageneZahlKommtAusDerGezeigtenZeile) {
    struct Fall {
        CodeZeile gezeigt, andere;
    };
    // Kind-wide display lines carry their first number, formula lines their third.
    const Fall faelle[] = {
        {CodeZeile(Befehl::allePunkteVereinheitlichen, {}, {1, 0, 0}),
         CodeZeile(Befehl::allePunkteVereinheitlichen, {}, {2, 0, 0})},
        {CodeZeile(Befehl::faerbeAlleKreise, {}, {3, 0, 0}), CodeZeile(Befehl::faerbeAlleKreise, {}, {5, 0, 0})},
        {CodeZeile(Befehl::rechneCos, {"c", "30", "", ""}, {0, 0, 245}),
         CodeZeile(Befehl::zahlOderFunktion, {"f", "x*x", "", ""}, {0, 0, 1})},
        {CodeZeile(Befehl::zahlOderFunktion, {"g", "2", "", ""}, {0, 0, 0}),
         CodeZeile(Befehl::zahlOderFunktion, {"f", "x*x", "", ""}, {0, 0, 1})},
    };
    for (const Fall& f : faelle) {
        zeileErsetzen(4, f.gezeigt);
        zeileErsetzen(2, f.andere);
        vc->nummerF = "4";
        editZeileB(*vc);
        parameter(2);
        plattform->antworten = {"Ja, überschreiben"};
        DoIt(*vc);
        EXPECT_EQ(codeFeld[4], f.gezeigt) << f.gezeigt.code2Text();
    }
}

TEST_F(NeuBearbeiten, VeraenderteZeileWirdNichtUeberschrieben) {
    vc->nummerF = "3";
    editZeileB(*vc);
    // Replaces the line between showing and committing. The fields now belong to outdated content,
    // so DoIt must keep the newer line and just hide the button.
    zeileErsetzen(3, punktZeile("R", "5", "5"));
    DoIt(*vc);
    EXPECT_EQ(codeFeld[3], punktZeile("R", "5", "5"));
    EXPECT_FALSE(vc->doItSichtbar);
}

TEST_F(NeuBearbeiten, AbgeschalteteZeileUndKommentarBehaltenIhreArt) {
    zeileErsetzen(2, CodeZeile::gespeichert(-10, {"Q", "1", "1", ""}, {0, 0, 0}));
    zeileErsetzen(4, CodeZeile(Befehl::kommentar, {"", "ein  Kommentar", "", ""}, {0, 0, 0}));
    vc->nummerF = "2";
    editZeileB(*vc);
    EXPECT_EQ(vc->hinweisF.rfind("2:  Deaktiviert: ", 0), 0u);
    plattform->antworten = {"Ja, überschreiben", "Ja, überschreiben"};
    DoIt(*vc);
    EXPECT_EQ(codeFeld[2].speicherNummer(), -10);

    vc->nummerF = "4";
    editZeileB(*vc);
    EXPECT_EQ(vc->xWertFeld, "ein  Kommentar");
    DoIt(*vc);
    EXPECT_EQ(codeFeld[4].altn(), "ein  Kommentar");
}

TEST_F(NeuBearbeiten, CommitImDirektModusVerbirgtNurDenKnopf) {
    vc->nummerF = "3";
    editZeileB(*vc);
    // Only the flag is cleared. waehleDirektModus would hide the button by itself, and the test
    // could then not tell whether DoIt does so.
    vc->editModeAn = false;
    vc->xWertFeld = "9";
    DoIt(*vc);
    EXPECT_EQ(codeFeld[3], punktZeile("P", "1", "2"));
    EXPECT_FALSE(vc->doItSichtbar);
}

TEST_F(NeuBearbeiten, DefinitionszeileNachName) {
    // The real objects come from running the program.
    waehleDirektModus(*vc);
    zeileErsetzen(5, punktZeile("P", "3", "3"));
    execB(*vc);
    vc->xWertFeld = "P";
    editNB(*vc);
    EXPECT_EQ(vc->nummerF, "5");
    EXPECT_EQ(vc->xWertFeld, "3");

    vc->xWertFeld = "Gibtsnicht";
    editNB(*vc);
    EXPECT_EQ(vc->hinweisF,
              "Es konnte keine Definitionszeile für ein GeoObjekt mit Namen Gibtsnicht gefunden werden.");
    EXPECT_GE(plattform->piepser, 1);
}

// Ten point lines in edit mode, so neueZeilenNr starts at 11.
class Bloecke : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        programmMit(10);
        waehleEditModus(*vc);
    }
};

TEST_F(Bloecke, SichernZeigenUndEinfuegen) {
    vc->nummerF = "3-5";
    plattform->antworten = {"Ja, Anweisungsblock sichern!"};
    blockSichernB(*vc);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Wirklich Anweisungsblock (Zeilen 3 bis 5) sichern?\n");
    EXPECT_EQ(codeBlock.size(), 3u);
    EXPECT_EQ(vc->info2Feld, "\n\n Bereitgestellter AnweisungsBlock: \n\n" + listingBlock());
    EXPECT_NE(vc->info2Feld.find("B 1.  "), std::string::npos);

    vc->nummerF = "4";
    // A block already exists, so the question now adds a warning about overwriting it. After the
    // refusal the three lines saved first must still be there.
    plattform->antworten = {"Lieber doch nicht"};
    blockSichernB(*vc);
    EXPECT_EQ(letzteFrage(), "Wirklich Anweisungsblock (Zeile 4) sichern?\nDer bisher bereitgestellte "
                             "Anweisungsblock wird dadurch überschrieben.");
    EXPECT_EQ(codeBlock.size(), 3u);

    vc->nummerF = "4";
    blockEinfuegenB(*vc);
    EXPECT_EQ(namenDerZeilen(13), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P3", "P4", "P5", "P5", "P6",
                                                            "P7", "P8", "P9", "P10"}));
    EXPECT_EQ(neueZeilenNr, 14);
    EXPECT_EQ(vc->hinweisF, "Die Zeilen 5 - 7 wurden in die Anweisungsliste eingefügt.\n" + zeichnungFolgt);

    vc->nummerF = "14";  // behind the end line: nothing
    blockEinfuegenB(*vc);
    EXPECT_EQ(neueZeilenNr, 14);
}

TEST_F(Bloecke, RueckwaertsLeerUndNurImEditModus) {
    // A backward range is rejected before any question is asked.
    vc->nummerF = "5-3";
    blockSichernB(*vc);
    EXPECT_EQ(vc->nummerF, "???");
    EXPECT_TRUE(plattform->gestellt.empty());

    // With no block saved, showing it ends in a warning and leaves lok false.
    blockZeigenB(*vc);
    EXPECT_FALSE(lok);
    EXPECT_EQ(plattform->gestellt.back().nachricht, "Warnung");
    EXPECT_EQ(plattform->gestellt.back().info, "Es wurde kein Anweisungsblock gesichert.");

    waehleDirektModus(*vc);
    vc->nummerF = "1-2";
    blockSichernB(*vc);
    EXPECT_EQ(letzteFrage(), "Sichern eines Anweisungsblocks ist nur im Editier-Modus möglich!");
    blockEinfuegenB(*vc);
    EXPECT_EQ(letzteFrage(), "Einfügen eines Anweisungsblocks ist nur im Editier-Modus möglich!");
}

TEST_F(Bloecke, ZuGrosserBlockAendertNichts) {
    // The saved block has ten lines; together with the 490 below that makes 500, more than fits
    // before the end line in slot 499. The insertion must be refused as a whole, not carried out
    // up to the limit.
    vc->nummerF = "1-10";
    plattform->antworten = {"Ja, Anweisungsblock sichern!"};
    blockSichernB(*vc);
    programmMit(490);
    auto vorher = codeFeld;
    vc->nummerF = "2";
    blockEinfuegenB(*vc);
    EXPECT_EQ(codeFeld, vorher);
    EXPECT_EQ(neueZeilenNr, 491);
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
}

TEST_F(Bloecke, BlockUeberlebtNeustart) {
    vc->nummerF = "1-2";
    // The first answer confirms saving the block, the second the restart.
    plattform->antworten = {"Ja, Anweisungsblock sichern!", "Dennoch neu starten!"};
    blockSichernB(*vc);
    neuStart(*vc);
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    waehleEditModus(*vc);
    // Number 0 puts the block in front of the first line, which is how it gets into an empty
    // program. Inserting a blank line, by contrast, rejects 0.
    vc->nummerF = "0";
    blockEinfuegenB(*vc);
    EXPECT_EQ(namenDerZeilen(2), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(neueZeilenNr, 3);
}
