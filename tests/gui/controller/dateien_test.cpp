// Construction files, settings, help and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "controller/befehle.h"
#include "controller/state.h"
#include "hilfe.h"
#include "plattform_qt.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;
namespace fs = std::filesystem;

class Dateien : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        punkt("A", "1", "2");
        punkt("B", "3", "4");
    }
    fs::path datei(const std::string& name) const { return fs::path(plattform->ordner) / name; }
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison and not as an exception.
    std::string inhalt(const std::string& name) const {
        std::ifstream ein(datei(name));
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before a test loads it. This writes directly to disk, past the platform,
    // which lets tests plant damaged files.
    void schreibe(const std::string& name, const std::string& text) const { std::ofstream(datei(name)) << text; }
    // The assignment replaces the queued answers, so one left over from an earlier command cannot
    // answer this question.
    void speichereUnter(const std::string& name) {
        vc->namensFeld = name;
        plattform->antworten = {"Ja"};
        speichernB(*vc);
    }
    // The answer selects the path through laden: load and run at once, load only, or refuse.
    void lade(const std::string& name, const std::string& antwort) {
        vc->namensFeld = name;
        plattform->antworten = {antwort};
        laden(*vc);
    }
};

TEST_F(Dateien, SpeichernUndNurLadenRundreise) {
    // The blank is dropped from the typed name, so "mein Dreieck" becomes Zir_meinDreieck.zrk on
    // disk and meinDreieck as the remembered name.
    speichereUnter("mein Dreieck");
    EXPECT_EQ(plattform->gestellt.back().nachricht,
              "Beim Speichern unter dem Namen Zir_meinDreieck wird eine eventuell existierende Datei dieses Namens "
              "überschrieben. Trotzdem speichern?");
    EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"Ja", "Lieber doch nicht."}));
    EXPECT_EQ(vc->hinweisF, "Die aktuelle Anweisungsliste wurde unter dem Namen Zir_meinDreieck gespeichert.");
    EXPECT_EQ(letzterDateiname, "meinDreieck");
    ASSERT_TRUE(fs::exists(datei("Zir_meinDreieck.zrk")));
    EXPECT_EQ(inhalt("Zir_meinDreieck.zrk"), codefeld2String());
    EXPECT_EQ(codeFeld[0].nummer[0], 5);
    // A copy, because neuStart and the load that follows both change the global list.
    const auto gespeichert = codeFeld;

    plattform->antworten = {"Dennoch neu starten!"};
    neuStart(*vc);
    lade("mein Dreieck", "Nur Laden");
    EXPECT_EQ(plattform->gestellt.back().nachricht,
              "Beim Laden wird die alte Konstruktionsdatei vollständig überschrieben und die neue sofort ausgeführt. "
              "Trotzdem Zir_meinDreieck laden?");
    EXPECT_EQ(plattform->gestellt.back().knoepfe,
              (std::vector<std::string>{"Laden und sofort ausführen", "Nur Laden", "Lieber doch nicht."}));
    EXPECT_EQ(codeFeld, gespeichert);
    EXPECT_EQ(neueZeilenNr, 3);
    // After loading only, the lines are in codeFeld but nothing has been computed, hence the
    // waiting flag together with an empty punktListe.
    EXPECT_TRUE(warteAufStart);
    EXPECT_TRUE(punktListe.empty());
    EXPECT_EQ(aktuellerListenName, "meinDreieck");
    EXPECT_EQ(message, "Die Konstruktionsliste meinDreieck wurde geladen.");
    EXPECT_EQ(vc->listFeld, listing(1) + "\n");

    vc->codeBearb(punktZeile("C", "0", "0"));  // refused until the program runs
    EXPECT_EQ(codeFeld[3].befehl(), Befehl::endzeile);
    vc->xWertFeld = "1";
    // Running the loaded lines ends the waiting state and creates the points; the refused C is not
    // among the lines run.
    execB(*vc);
    EXPECT_FALSE(warteAufStart);
    EXPECT_TRUE(punktListe.count("A") && punktListe.count("B"));
}

TEST_F(Dateien, LadenUndSofortAusfuehrenAuchUeberEineVolleListe) {
    speichereUnter("zwei");
    for (int i = 3; i <= 10; ++i) punkt("P" + std::to_string(i), "0", std::to_string(i));
    ASSERT_EQ(neueZeilenNr, 11);
    // A line number left in the field from the old program; the load has to clear it, as checked
    // below.
    vc->nummerF = "7";
    vc->xWertFeld = "1";
    lade("zwei", "Laden und sofort ausführen");
    EXPECT_EQ(neueZeilenNr, 3);  // counted from the file, not added to the old program
    EXPECT_EQ(codeFeld[3].befehl(), Befehl::endzeile);
    EXPECT_TRUE(punktListe.count("A"));
    EXPECT_FALSE(punktListe.count("P3"));
    EXPECT_EQ(vc->nummerF, "");
    EXPECT_FALSE(warteAufStart);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
}

// A list loaded and run that fails: its report stands in the hint and, once, at the top of the list field,
// whether it is short or so long that the hint puts it there itself.
TEST_F(Dateien, DerBerichtEinesGeladenenLaufsStehtEinmalInDerListe) {
    // The length of the names controls the length of the report: with one character it stays under
    // 200 bytes, with 60 it reaches 200 or more. The assertion on bericht.size() makes sure that
    // both cases are really met.
    for (const std::size_t laenge : {1u, 60u}) {
        SCOPED_TRACE(laenge);
        frisch();
        punkt("A", "1", "2");
        // The segment ends at a point that does not exist, so the command fails when entered. This
        // answer stores it all the same, which gives the saved file a line that fails again when
        // run.
        plattform->antworten = {"Trotzdem in die Konstruktionsliste eintragen!"};
        befehl(Befehl::strecke, std::string(laenge, 's'), "A", std::string(laenge, 'Q'));
        ASSERT_EQ(neueZeilenNr, 3);
        speichereUnter("scheitert");
        vc->xWertFeld = "1";
        lade("scheitert", "Laden und sofort ausführen");
        ASSERT_FALSE(lok);
        // Copied at once, since message is a global that later commands overwrite.
        const std::string bericht = message;
        ASSERT_EQ(bericht.size() >= 200, laenge > 1) << bericht;
        // rfind with position 0 matches only at the very start, so this checks that the report
        // comes first. The search from position 1 below then finds a second copy, if there is one.
        EXPECT_EQ(vc->listFeld.rfind(bericht, 0), 0u) << vc->listFeld;
        EXPECT_EQ(vc->listFeld.find(bericht, 1), std::string::npos) << vc->listFeld;
    }
}

TEST_F(Dateien, NurLadenEinesLeerenProgrammsWartetNicht) {
    plattform->antworten = {"Dennoch neu starten!"};
    neuStart(*vc);
    speichereUnter("leer");
    lade("leer", "Nur Laden");
    EXPECT_EQ(aktuellerListenName, "leer");
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_FALSE(warteAufStart);
    punkt("C", "0", "0");
    EXPECT_EQ(codeFeld[1].neun(), "C");
}

TEST_F(Dateien, ErneutSpeichernUndUeberschreibenTreffenDenRichtigenNamen) {
    plattform->antworten = {"Ja"};
    // Before a save under a chosen name, the remembered name is Letztstand, so that is the file
    // written.
    speichernAlt(*vc);
    EXPECT_TRUE(fs::exists(datei("Zir_Letztstand.zrk")));
    speichereUnter("abc");
    plattform->antworten = {"Lieber doch nicht."};
    speichernAlt(*vc);
    // The refused question is enough to show which name would be used. The blank after Zir_abc
    // keeps a longer name from matching.
    EXPECT_EQ(letzteFrage().rfind("Beim Speichern unter dem Namen Zir_abc ", 0), 0u);

    lade("xyz", "Lieber doch nicht.");  // a refused load does not change the current list's name
    EXPECT_EQ(aktuellerListenName, "");
    // Before any load there is nothing to overwrite, and no name is asked for.
    const auto gefragt = plattform->gestellt.size();
    ueberschreibeAktuelles(*vc);
    EXPECT_EQ(plattform->gestellt.size(), gefragt);
    EXPECT_NE(vc->info2Feld.find("noch keine Liste geladen"), std::string::npos) << vc->info2Feld;
    lade("abc", "Nur Laden");
    // The name field now differs from the loaded list's name. The overwrite has to go to abc, the
    // loaded list, and leave the typed text alone.
    vc->namensFeld = "behalten";
    plattform->antworten = {"Ja"};
    // The file exists from the earlier save, so it is removed first; only then does finding it
    // again prove that the overwrite wrote it.
    fs::remove(datei("Zir_abc.zrk"));
    ueberschreibeAktuelles(*vc);
    EXPECT_TRUE(fs::exists(datei("Zir_abc.zrk")));
    EXPECT_EQ(vc->namensFeld, "behalten");
}

TEST_F(Dateien, KaputteDateiAendertNichts) {
    // A colour set by hand, so that a failed load which resets the attributes would be noticed.
    attrListe["A"].col = farbe::rot;
    const auto feld = codeFeld;
    const int nr = neueZeilenNr;
    const auto attribute = attrListe;
    // A record consists of a code, four targets and three numbers. The header record is complete,
    // but the one for X breaks off after two targets, so the reader has to reject the file before
    // it touches the current program.
    schreibe("Zir_kaputt.zrk", "&99&&&&&9.0&0.0&0.0&&10&X&1&");
    lade("kaputt", "Nur Laden");
    EXPECT_EQ(letzteFrage(), "Das ist keine korrekte Zirkelwerk-Datei!");
    EXPECT_EQ(codeFeld, feld);
    EXPECT_EQ(neueZeilenNr, nr);
    EXPECT_EQ(attrListe, attribute);
    EXPECT_TRUE(punktListe.count("A"));
    EXPECT_EQ(aktuellerListenName, "");
    EXPECT_FALSE(warteAufStart);

    lade("fehlt", "Nur Laden");
    EXPECT_EQ(letzteFrage(), "Suchen nach einer Datei Zir_fehlt war erfolglos.");
    EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"Schade!", ""}));
    EXPECT_EQ(codeFeld, feld);
}

TEST_F(Dateien, GetippteNamenVerlassenDenDokumentenordnerNie) {
    // The parent folder is where a name such as "../raus" would lead if it were joined to the
    // document folder unchecked.
    const fs::path aussen = fs::path(plattform->ordner).parent_path();
    for (const std::string name : {"../raus", "a/b", "..", ".versteckt", "a\\b", "tab\tname", ""}) {
        plattform->gestellt.clear();
        speichereUnter(name);
        lade(name, "Nur Laden");
        vc->namensFeld = name;
        plattform->antworten = {"Ja. löschen"};
        loeschen(*vc);
        // Saving, loading and deleting each give exactly one message. The single "ok" button
        // checked below shows that it is a notice and not the usual confirmation, so the queued
        // consent has nothing to confirm.
        ASSERT_EQ(plattform->gestellt.size(), 3u) << name;
        for (const auto& f : plattform->gestellt) {
            EXPECT_EQ(f.knoepfe, (std::vector<std::string>{"ok", ""})) << name;
            EXPECT_TRUE(f.nachricht.find("nicht erlaubt") != std::string::npos ||
                        f.nachricht.find("Namen für die Datei") != std::string::npos)
                << f.nachricht;
        }
    }
    // Export names beginning with "Zir" are taken as typed.
    for (const std::string name : {"Zir/../raus", "Zir\\x", "Zir..", "Zir\tx"}) {
        plattform->gestellt.clear();
        vc->namensFeld = name;
        plattform->antworten = {"Ja"};
        exportB(*vc);
        ASSERT_EQ(plattform->gestellt.size(), 1u) << name;
        EXPECT_NE(letzteFrage().find("nicht erlaubt"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(aussen / "Zir_.zrk"));
    EXPECT_FALSE(fs::exists(aussen / "raus.txt"));
    // A default-constructed directory_iterator is the end iterator, so equality means that the
    // document folder is empty.
    EXPECT_EQ(fs::directory_iterator(plattform->ordner), fs::directory_iterator());
}

TEST_F(Dateien, LoeschenFragtUndMeldet) {
    speichereUnter("weg");
    vc->namensFeld = "weg";
    plattform->antworten = {"Lieber doch nicht."};
    loeschen(*vc);
    EXPECT_EQ(letzteFrage(), "Wirklich die Datei Zir_weg von der Festplatte löschen?");
    // A refusal keeps both the file and the typed name; the second loeschen below relies on the
    // name still being in the field.
    EXPECT_TRUE(fs::exists(datei("Zir_weg.zrk")));
    plattform->antworten = {"Ja. löschen"};
    loeschen(*vc);
    EXPECT_FALSE(fs::exists(datei("Zir_weg.zrk")));
    EXPECT_EQ(letzteFrage(), "Das File Zir_weg im Dokument-Ordner wurde gelöscht.");
    EXPECT_EQ(vc->namensFeld, "");
    EXPECT_EQ(codeFeld[1].neun(), "A");

    // The successful deletion emptied the field, so the name is typed again to reach the case of a
    // file that is already gone.
    vc->namensFeld = "weg";
    plattform->antworten = {"Ja. löschen"};
    loeschen(*vc);
    EXPECT_EQ(letzteFrage(), "Ooops! Löschen hat nicht geklappt!\nEin Zirkelwerk-File Zir_weg im Dokument-Ordner "
                             "wurde anscheinend nicht gefunden.");
}

TEST_F(Dateien, ExportUnterEigenemOderVorgegebenemNamen) {
    // Pairs of typed name and expected file name: a name is used only if it begins with "Zir", and
    // the others, the empty one included, fall back to ZirExport.
    const std::pair<std::string, std::string> faelle[] = {
        {"", "ZirExport"}, {"ab", "ZirExport"}, {"Dreieck", "ZirExport"}, {"ZirDreieck", "ZirDreieck"}};
    for (const auto& [eingabe, name] : faelle) {
        vc->namensFeld = eingabe;
        plattform->antworten = {"Ja"};
        exportB(*vc);
        EXPECT_EQ(letzteFrage(), "Die Konstruktionsbeschreibung wurde unter " + name + " im Dokumentenorder gespeichert.");
        EXPECT_EQ(inhalt(name + ".txt"), konstruktionstext());
    }
    // Exporting leaves the remembered name alone, so a later speichernAlt does not aim at the
    // export file.
    EXPECT_EQ(letzterDateiname, "Letztstand");
}

TEST_F(Dateien, LetztstandLadenBehaeltDasNamensfeld) {
    plattform->antworten = {"Ja"};
    speichereLetztstandB(*vc);
    vc->namensFeld = "abc";
    plattform->antworten = {"Nur Laden"};
    // switchN asks for Zir_Letztstand although the field says abc; the field is neither used as
    // the file name nor changed.
    switchN(*vc);
    EXPECT_NE(plattform->gestellt.back().nachricht.find("Trotzdem Zir_Letztstand laden?"), std::string::npos);
    EXPECT_EQ(vc->namensFeld, "abc");
    EXPECT_EQ(aktuellerListenName, "Letztstand");
}

TEST_F(Dateien, VoshListetDieDarstellungsattributeStattZuLaden) {
    attrListe["B"].col = farbe::rot;
    const auto feld = codeFeld;
    const auto attribute = attrListe;
    vc->namensFeld = "vosh";
    // The list goes to standard output, so it is captured around the call; GetCapturedStdout ends
    // the capture and returns the text.
    testing::internal::CaptureStdout();
    switchN(*vc);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    // The two tuples differ, apart from the name, only in the last number: 0 for A and 1 for B,
    // whose colour was set to rot above.
    EXPECT_EQ(ausgabe, "[(\"A\", 2, 4, 1, 0), (\"B\", 2, 4, 1, 1)]\n2\n");
    EXPECT_TRUE(plattform->gestellt.empty());
    EXPECT_EQ(vc->namensFeld, "vosh");
    EXPECT_EQ(codeFeld, feld);
    EXPECT_EQ(attrListe.size(), attribute.size());
    EXPECT_EQ(attrListe.at("B").col, farbe::rot);
    // Compared as typed: with a blank it is a file name like any other, and the last state is asked for.
    vc->namensFeld = "vosh ";
    plattform->antworten = {"Lieber doch nicht."};
    switchN(*vc);
    EXPECT_NE(letzteFrage().find("Trotzdem Zir_Letztstand laden?"), std::string::npos);
    EXPECT_EQ(vc->namensFeld, "vosh ");
}

TEST_F(Dateien, UebersichtNimmtNurDateienDesDokumentenordners) {
    speichereUnter("abc");
    std::string gewaehlt = datei("Zir_abc.zrk").string();
    // The callback holds a reference to gewaehlt, so assigning another path below changes the
    // choice without installing a new callback.
    vc->dateiWahl = [&]() -> std::optional<std::string> { return gewaehlt; };
    // Two questions follow each other: the first answer chooses loading, the second refuses the
    // load that this starts.
    plattform->antworten = {"Laden", "Lieber doch nicht."};
    zeigeFilesB(*vc);
    EXPECT_EQ(vc->namensFeld, "abc");
    ASSERT_GE(plattform->gestellt.size(), 2u);
    // The question about loading came last, so the one about the chosen file is second from the
    // end.
    const auto& was = plattform->gestellt[plattform->gestellt.size() - 2];
    // The file by its name, not by an address of the folder.
    EXPECT_EQ(was.nachricht, "Was soll mit der gewählten Datei Zir_abc.zrk geschehen?");
    EXPECT_EQ(was.knoepfe, (std::vector<std::string>{"Laden", "Vom Datenträger Löschen", "Nichts dergleichen!."}));
    EXPECT_NE(letzteFrage().find("Trotzdem Zir_abc laden?"), std::string::npos);

    // The neighbouring folder's path begins with the full path of the document folder, so a check
    // that merely compared the beginnings of the two paths would accept it.
    const fs::path fremderOrdner = fs::path(plattform->ordner + "_fremd");
    fs::create_directories(fremderOrdner);
    // Each path breaks one rule: the right name in the wrong folder, the Zir_ prefix missing, and
    // the wrong extension.
    for (const std::string& fremd : std::vector<std::string>{(fremderOrdner / "Zir_abc.zrk").string(), datei("abc.zrk").string(),
                                    datei("Zir_abc.txt").string()}) {
        gewaehlt = fremd;
        vc->namensFeld = "";
        zeigeFilesB(*vc);
        EXPECT_EQ(letzteFrage(),
                  "Es können nur Zirkelwerk-Dateien (Zir_<Name>.zrk) aus dem Dokumenten-Ordner gewählt werden.");
        EXPECT_EQ(vc->namensFeld, "");
    }
    // This folder lies beside the document folder, so the test removes it itself. Only EXPECT
    // checks stand between its creation and this line, so a failed one does not skip the removal.
    fs::remove_all(fremderOrdner);
}

// The window's platform: questions answered with their first button, every write counted before it
// goes on to the platform's own atomic write.
class ZaehlendeQtPlattform : public QtPlattform {
public:
    void piep() override {}
    std::string frage(const Frage& f) override { return f.knoepfe.empty() ? std::string() : f.knoepfe.front(); }
    bool schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt) override {
        // Recorded before the write, so an attempt that fails is counted too.
        pfade.push_back(pfad);
        return QtPlattform::schreibeDateiAtomar(pfad, inhalt);
    }
    std::vector<std::string> pfade;
};

TEST_F(Dateien, DateibefehleSchreibenUeberDiePlattform) {
    // The test keeps its own shared pointer in order to read the recorded paths after the platform
    // has been installed.
    auto qt = std::make_shared<ZaehlendeQtPlattform>();
    // The same folder as the test platform's, because datei and inhalt still build their paths
    // from plattform->ordner.
    qt->setzeDokumentenOrdner(plattform->ordner);
    installierePlattform(qt);
    vc->namensFeld = "abc";
    speichernB(*vc);
    vc->namensFeld = "ZirText";
    exportB(*vc);
    speichereLetztstandB(*vc);
    EXPECT_TRUE(letztstandSpeichern(*vc).first);
    // Zir_Letztstand.zrk is expected twice, once for the button command and once for the direct
    // call. Four writes therefore leave three files.
    const std::vector<std::string> erwartet = {datei("Zir_abc.zrk").string(), datei("ZirText.txt").string(),
                                               datei("Zir_Letztstand.zrk").string(),
                                               datei("Zir_Letztstand.zrk").string()};
    EXPECT_EQ(qt->pfade, erwartet);
    EXPECT_EQ(inhalt("Zir_abc.zrk"), codefeld2String());
    EXPECT_EQ(inhalt("ZirText.txt"), konstruktionstext());
    // Nothing but the three files: no temporary file stays behind.
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(plattform->ordner)) dateien += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(dateien, 3);
}

// Fixture for quitting, with an empty program. The process end is replaced by a recorder, so the
// test run survives and ende holds the status of each attempt to quit.
class Beenden : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        controllerState.prozessEnde = [this](int status) { ende.push_back(status); };
    }
    std::vector<int> ende;
};

TEST_F(Beenden, NurEinAusdrueckichesJaBeendet) {
    // A spoken no, an empty answer and a text that is no option at all must each leave the program
    // running.
    for (const std::string antwort : {"Nein, noch nicht beenden", "", "Escape"}) {
        plattform->antworten = {antwort};
        beenden(*vc);
    }
    EXPECT_TRUE(ende.empty());
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Wirklich beenden?");
    EXPECT_EQ(plattform->gestellt[0].knoepfe,
              (std::vector<std::string>{"Ja, ohne Speichern beenden", "Nein, noch nicht beenden",
                                        "Ja, beenden und aktuelle Anweisungsliste als 'Letztstand' speichern"}));
    plattform->antworten = {"Ja, ohne Speichern beenden"};
    beenden(*vc);
    // Exactly one call with status 0; a second attempt to quit would make the list longer.
    EXPECT_EQ(ende, std::vector<int>{0});
    EXPECT_FALSE(fs::exists(fs::path(plattform->ordner) / "Zir_Letztstand.zrk"));
}

TEST_F(Beenden, MitSpeichernAuchBeiLeeremProgramm) {
    plattform->antworten = {"Ja, beenden und aktuelle Anweisungsliste als 'Letztstand' speichern"};
    beenden(*vc);
    EXPECT_EQ(ende, std::vector<int>{0});
    std::ifstream ein(fs::path(plattform->ordner) / "Zir_Letztstand.zrk");
    std::string text(std::istreambuf_iterator<char>(ein), {});
    // The header of a program without commands: the first number is 3.0, and the text must start
    // with this record.
    EXPECT_EQ(text.rfind("&99&&&&&3.0&0.0&0.0&", 0), 0u);
}

TEST_F(Beenden, GescheitertesSpeichernWirdGemeldetUndDasProgrammBleibt) {
    fs::create_directory(fs::path(plattform->ordner) / "Zir_Letztstand.zrk");  // nothing can be written there
    plattform->antworten = {"Ja, beenden und aktuelle Anweisungsliste als 'Letztstand' speichern"};
    beenden(*vc);
    // The save has to succeed before the process may end, or the work the user wanted to keep
    // would be lost.
    EXPECT_TRUE(ende.empty());
    EXPECT_NE(letzteFrage().find("Zirkelwerk wird nicht beendet"), std::string::npos);
}

using Einstellungen = ControllerTest;

TEST_F(Einstellungen, Wiederholungsgrenze) {
    vc->xWertFeld = "50";
    plattform->antworten = {"ja"};
    setzeRepMax(*vc);
    EXPECT_EQ(maxrep, 50);
    EXPECT_EQ(plattform->gestellt.back().nachricht,
              "Beim Starten von Zirkelwerk ist die Maximalzahl (aktuell 30) der Wiederholungen in einer "
              "Solange-Schleife auf 30 festgelegt. Soll sie wirklich auf 50 gesetzt werden ?");
    EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"ja", "lieber nicht"}));
    // The limit is already 50 and the field still says 50, so the question turns into "gesetzt
    // bleiben" and offers only one button with a text.
    plattform->antworten = {""};
    setzeRepMax(*vc);
    EXPECT_NE(letzteFrage().find("(aktuell 50)"), std::string::npos);
    EXPECT_NE(letzteFrage().find("auf 50 gesetzt bleiben ?"), std::string::npos);
    EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"ja", ""}));

    plattform->gestellt.clear();
    // Refused without a question: values below 2, one above 501, a fraction, a letter and a number
    // too large for an int.
    for (const char* x : {"1", "0", "-5", "502", "2.5", "a", "99999999999999"}) {
        vc->xWertFeld = x;
        setzeRepMax(*vc);
    }
    EXPECT_TRUE(plattform->gestellt.empty());
    // Both ends of the range, 2 and 501, are accepted, and blanks inside the input are dropped, so
    // " 4 0 " is read as 40. The refusals leave maxrep at 50.
    for (const char* x : {"2", "501", " 4 0 "}) {
        vc->xWertFeld = x;
        plattform->antworten = {"lieber nicht"};
        setzeRepMax(*vc);
    }
    EXPECT_EQ(plattform->gestellt.size(), 3u);
    EXPECT_NE(letzteFrage().find("auf 40 gesetzt"), std::string::npos);
    EXPECT_EQ(maxrep, 50);
}

TEST_F(Einstellungen, DezimalenUndStrikteNamenswahl) {
    // Each menu entry sets the decimals, and the slider follows it (downwards too).
    for (int n : {4, 0, 8, 3}) {
        menueAusfuehren(*vc, *eintragMitKennung("dez" + std::to_string(n) + "Wahl"));
        EXPECT_EQ(dezimalen, n);
        EXPECT_EQ(vc->dezimalenWahlWert, n);
    }
    // The other direction: the slider's value is set first, and the command carries it over into
    // dezimalen.
    vc->dezimalenWahlWert = 7;
    dezimalenWahlB(*vc);
    EXPECT_EQ(dezimalen, 7);
    strikteWahlDeAktivieren(*vc);
    EXPECT_FALSE(strikteNamenWahl);
    strikteWahlAktivieren(*vc);
    EXPECT_TRUE(strikteNamenWahl);
}

using Hilfe = ControllerTest;

TEST_F(Hilfe, InfotextHandbuchUndEntwicklerListe) {
    // The upper-case word gives the same help as an empty field, so the special word handled below
    // depends on case.
    for (const char* n : {"", "QANK"}) {
        vc->namensFeld = n;
        showhelp(*vc);
        // The about text, then how the canvas is worked, which nothing else in the window says: the
        // program, its version and author, the second way to move the view, the point button's steps.
        EXPECT_EQ(vc->listFeld, infotext + "\n\n" + bedienungstext);
        for (const std::string& teil :
             {"Zirkelwerk (aktuell " + version + ")", std::string("Autoren: die Zirkelwerk-Entwickler."),
              std::string("Alt + Mausrad"), std::string("Pfeiltasten"), std::string("rechten Maustaste ziehen"),
              std::string("linken Maustaste ziehen bestimmt den neuen Ort"), std::string("„undo“"),
              std::string("„back“")})
            EXPECT_NE(vc->listFeld.find(teil), std::string::npos) << teil;
        // No manual is shipped: the hint names no address that would lead nowhere.
        EXPECT_EQ(vc->hinweisF.find("://"), std::string::npos) << vc->hinweisF;
        EXPECT_EQ(letzteFrage(), "Info zum Programm steht im Fenster unten links (ggf. nach oben scrollen).");
    }
    // Blanks are ignored here, so this counts as "qank" and lists the code lines in info2Feld.
    // That differs from "vosh", which is compared as typed.
    vc->namensFeld = " q an k ";
    showhelp(*vc);
    const std::string ende = "CodeZeile(code: 99, ziel: [\"\", \"\", \"\", \"\"], nummer: [0.0, 0.0, 0.0]) \n";
    std::string erwartet = " 0: " + ende + " 1: " + ende;
    EXPECT_EQ(vc->info2Feld.rfind(erwartet, 0), 0u);
    std::string rest = vc->info2Feld.substr(erwartet.size());
    // Needed for the next check, because find_first_not_of also returns npos for an empty string.
    EXPECT_FALSE(rest.empty());
    EXPECT_EQ(rest.find_first_not_of("0123456789"), std::string::npos);

    punkt("A", "1", "2.5");
    CodeZeile mitZeichen = codeFeld[1];
    // A point uses the first three targets, so the fourth is free for a quote, a backslash and a
    // newline. Each must appear escaped in the listing; a raw newline would split the entry over
    // two lines.
    mitZeichen.ziel[3] = "a\"b\\c\nd";
    zeileErsetzen(1, mitZeichen);
    vc->namensFeld = "qank";
    showhelp(*vc);
    EXPECT_NE(vc->info2Feld.find(" 1: CodeZeile(code: 10, ziel: [\"A\", \"1\", \"2.5\", \"a\\\"b\\\\c\\nd\"], "
                                 "nummer: [0.0, 0.0, 0.0]) \n 2: "),
              std::string::npos);
}

// Loading and running at once empties the fields first: the run reads its parameters silently.
TEST_F(Dateien, LadenUndAusfuehrenFragtNichtNachLeeremFeld) {
    speichereUnter("zwei");
    // Writes the last state, so that the second case below has a file to load.
    plattform->antworten = {"Ja"};
    speichereLetztstandB(*vc);
    struct Fall {
        const char* wie;
        std::function<void()> laden;
    };
    const std::vector<Fall> faelle = {
        {"Laden (Name :N)", [&] { lade("zwei", "Laden und sofort ausführen"); }},
        {"Letztstand laden", [&] {
             vc->namensFeld.clear();
             plattform->antworten = {"Laden und sofort ausführen"};
             switchN(*vc);
         }},
    };
    for (const auto& fall : faelle) {
        // Empties the lists before each case, so that A and B can only come from the run under
        // test and not from the one before.
        alleListenLeeren();
        const std::size_t vorher = plattform->gestellt.size();
        vc->xWertFeld.clear();
        fall.laden();
        ASSERT_EQ(plattform->gestellt.size(), vorher + 1) << fall.wie << ": " << letzteFrage();  // only the load question
        EXPECT_TRUE(punktListe.count("A") && punktListe.count("B")) << fall.wie;
        EXPECT_FALSE(warteAufStart) << fall.wie;
    }
}

TEST_F(Dateien, VorhandeneDateiDieKeinTextIstIstKeineKorrekteDatei) {
    const auto feld = codeFeld;
    // The bytes FF and FE cannot occur in UTF-8 text. The file exists and starts with a normal
    // header, so the expected message is the one for a bad file, not the one for a missing file.
    schreibe("Zir_binaer.zrk", std::string("&99&&&&&3.0&0.0&0.0&\xff\xfe&10&A&1&2&"));
    lade("binaer", "Nur Laden");
    EXPECT_EQ(letzteFrage(), "Das ist keine korrekte Zirkelwerk-Datei!");
    EXPECT_EQ(codeFeld, feld);
}

// A file too large to be read is named with its size, not called broken or missing, and changes nothing.
TEST_F(Dateien, ZuGrosseDateiNenntIhreGroesse) {
    const auto feld = codeFeld;
    // resize_file needs an existing file, so a single byte is written first.
    schreibe("Zir_riesig.zrk", "&");
    fs::resize_file(datei("Zir_riesig.zrk"), maxDateiBytes + 1);  // sparse: nothing of it is written
    lade("riesig", "Nur Laden");
    // One byte over the limit is already shown as 65 MB: the size is rounded up, since "64 MB"
    // would contradict the limit named in the same sentence.
    EXPECT_EQ(letzteFrage(), "Die Datei Zir_riesig.zrk ist 65 MB groß; eine Zirkelwerk-Datei hat höchstens 64 MB.");
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_EQ(codeFeld, feld);
    EXPECT_EQ(aktuellerListenName, "");
}

// Questions whose first answer loses work name their harmless answer for Enter and Escape.
TEST_F(Dateien, FolgenschwereFragenHabenEineSichereStandardantwort) {
    struct Fall {
        const char* sicher;
        std::function<void()> frage;
    };
    const std::vector<Fall> faelle = {
        {"Nein, noch nicht beenden", [&] { beenden(*vc); }},
        {"Nicht neu starten!", [&] { neuStart(*vc); }},
        {"Lieber doch nicht.", [&] { vc->namensFeld = "x"; laden(*vc); }},
        {"Lieber doch nicht.", [&] { vc->namensFeld = "x"; speichernB(*vc); }},
    };
    // Replaces the real process end, so that the test run would survive if beenden did accept the
    // answer.
    controllerState.prozessEnde = [](int) {};
    for (const auto& fall : faelle) {
        plattform->antworten = {"Fehler"};  // answered by none of the options: nothing happens
        fall.frage();
        const Frage& f = plattform->gestellt.back();
        // The index is checked at both ends before it is used; a negative value cast to size_t
        // would become huge and read far outside knoepfe.
        ASSERT_GE(f.sicher, 0) << f.nachricht;
        ASSERT_LT(static_cast<std::size_t>(f.sicher), f.knoepfe.size());
        EXPECT_EQ(f.knoepfe[static_cast<std::size_t>(f.sicher)], fall.sicher) << f.nachricht;
    }
}
