/*
 * Exercises file access, questions, random numbers, the state reset and the choice of a harmless
 * button. Most tests talk to the fixture's platform, which takes scripted answers and records what
 * was asked; one builds the standard platform and points it at a temporary home folder. Tests that
 * count directory entries rely on a documents folder that starts empty.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/fixture.h"

using namespace zw;

class PlattformTest : public ZwTest {};

TEST_F(PlattformTest, SchreibtAtomarUndLiestGanz) {
    const std::string pfad = dokumentenOrdner() + "/Zir_probe.zrk";
    ASSERT_TRUE(schreibeDateiAtomar(pfad, "erste Fassung\näöü"));
    // This text is shorter than the first, so bytes left over from the old content would show in
    // the read below.
    ASSERT_TRUE(schreibeDateiAtomar(pfad, "zweite"));
    std::string inhalt;
    ASSERT_TRUE(leseDatei(pfad, inhalt));
    EXPECT_EQ(inhalt, "zweite");
    // No temporary file is left beside the target.
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dokumentenOrdner())) ++dateien;
    EXPECT_EQ(dateien, 1);
    EXPECT_TRUE(loescheDatei(pfad));
    EXPECT_FALSE(leseDatei(pfad, inhalt));
}

TEST_F(PlattformTest, SchreibenInFehlendenOrdnerScheitert) {
    EXPECT_FALSE(schreibeDateiAtomar(dokumentenOrdner() + "/gibtsnicht/x.txt", "x"));
}

TEST_F(PlattformTest, EinOrdnerIstKeineDatei) {
    namespace fs = std::filesystem;
    const std::string ordner = dokumentenOrdner() + "/Zir_ordner.zrk";
    fs::create_directory(ordner);
    // The inner folder makes the target non-empty, so a plain remove cannot clear it out of the
    // way for the new file.
    fs::create_directory(ordner + "/innen");
    std::string inhalt = "unverändert";
    EXPECT_FALSE(leseDatei(ordner, inhalt));
    // A failed read must not touch the caller's string.
    EXPECT_EQ(inhalt, "unverändert");
    // A write that cannot replace its target fails, leaves the target as it was and no temporary file.
    EXPECT_FALSE(schreibeDateiAtomar(ordner, "neu"));
    EXPECT_TRUE(fs::is_directory(ordner));
    int eintraege = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dokumentenOrdner())) ++eintraege;
    EXPECT_EQ(eintraege, 1);
}

TEST(StandardPlattformTest, DokumenteLiegenImHeimordnerUndWerdenAngelegt) {
    namespace fs = std::filesystem;
    std::string muster = (fs::temp_directory_path() / "zw-heim-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so muster holds the real folder name from here
    // on.
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const char* alt = std::getenv("HOME");
    // Copied because the setenv call below may invalidate the pointer that getenv returned.
    const std::string gemerkt = alt ? alt : "";
    ::setenv("HOME", muster.c_str(), 1);
    StandardPlattform standard;
    const std::string ordner = standard.dokumentenOrdner();
    // HOME is put back before the checks, and removed again if it was not set, so later tests in
    // this process see their old environment.
    if (alt) ::setenv("HOME", gemerkt.c_str(), 1);
    else ::unsetenv("HOME");
    EXPECT_EQ(ordner, muster + "/Documents");
    EXPECT_TRUE(fs::is_directory(ordner));
    // The standard platform answers with the first title, or with an empty string if there are no
    // titles.
    EXPECT_EQ(standard.frage({"Beenden?", "", {"Ja", "Nein"}}), "Ja");
    EXPECT_EQ(standard.frage({"Leer?", "", {}}), "");
    std::error_code ec;
    fs::remove_all(muster, ec);
}

TEST_F(PlattformTest, FragenWerdenAusDemSkriptBeantwortet) {
    plattform->antworten = {"Nein"};
    EXPECT_EQ(frage({"Beenden?", "", {"Ja", "Nein"}}), "Nein");
    // The script held one answer and is used up, so the first button is the reply.
    EXPECT_EQ(frage({"Noch einmal?", "", {"Ja", "Nein"}}), "Ja");
    ASSERT_EQ(plattform->gestellt.size(), 2u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Beenden?");
    piep();
    EXPECT_EQ(plattform->piepser, 1);
}

TEST_F(PlattformTest, ZufallBleibtUnterDerGrenze) {
    zufallSaat(7);
    for (int i = 0; i < 1000; ++i) EXPECT_LT(zufallUnter(200), 200u);
    zufallSaat(7);
    auto a = zufallUnter(1000000);
    // The same seed must give the same first draw.
    zufallSaat(7);
    EXPECT_EQ(zufallUnter(1000000), a);
}

TEST_F(PlattformTest, ResetStelltDieVorgabenHer) {
    // Each value is moved off its default first, so the reset has something to undo.
    lok = false;
    message = "x";
    dezimalen = 5;
    resetAll();
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
    EXPECT_EQ(dezimalen, 2);
}

TEST(HarmloserKnopf, EscapeWaehltDieAntwortDieNichtsAendert) {
    struct Fall {
        std::vector<std::string> knoepfe;
        // Index of the answer the question itself names as harmless, or -1 if it names none.
        int sicher;
        // Expected result: an index into knoepfe, or -1 if every answer acts.
        int harmlos;
    };
    const std::vector<Fall> faelle = {
        // The question names its harmless answer.
        {{"Dennoch neu starten!", "Nicht neu starten!"}, 1, 1},
        {{"Ja, ohne Speichern beenden", "Nein, noch nicht beenden", "Ja, beenden und speichern"}, 1, 1},
        // A declining title, wherever it stands.
        {{"ja, dennoch eingeben!", "Nein, Eingabe abbrechen!"}, -1, 1},
        {{"Nein, besser nicht!", "Trotzdem in die Konstruktionsliste eintragen!"}, -1, 0},
        {{"Lieber doch nicht.", "Ja. löschen"}, -1, 0},
        {{"ja", "lieber nicht"}, -1, 1},
        {{"Zahl", "Funktion", "Abbrechen"}, -1, 2},
        {{"Laden", "Vom Datenträger Löschen", "Nichts dergleichen!."}, -1, 2},
        // One answer: the alert's only button, also beside an empty title, which is no button.
        {{"ok", ""}, -1, 0},
        {{"Schade"}, -1, 0},
        // Every answer acts: none is harmless.
        {{"Bei jeder Ausführung neu", "Jetzt festlegen"}, -1, -1},
        // A word only inside another word does not decline ("Nichtigkeit", "Neinsager").
        {{"Nichtigkeit prüfen", "Neinsager fragen"}, -1, -1},
        // An empty title named as harmless is no button.
        {{"Ja", ""}, 1, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(harmloserKnopf(Frage{"?", "", f.knoepfe, f.sicher}), f.harmlos) << f.knoepfe.front();
    }
}
