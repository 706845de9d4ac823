// Long names and long texts in program lines and construction files: a name too long to be one falls back
// to a recommended name as every other unusable name does, and a comment or a number list is bounded by
// the file and the member cap of a sequence, not by the bound of the texts that are names or formulas.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class LangeTexte : public ZwTest {
protected:
    // Saves the lines 1 ... as the file "Zir_<name>.zrk" in the Documents folder, the way the save
    // command writes it.
    void speichere(const std::string& name, const std::vector<CodeZeile>& zeilen) {
        initCodes();
        for (std::size_t i = 0; i < zeilen.size(); ++i) codeFeld[i + 1] = zeilen[i];
        auto [ok, grund] = sichereKonstruktion(name);
        ASSERT_TRUE(ok) << grund;
        initCodes();
    }
};

// A program line whose wanted name is too long for a name makes its object under a recommended name, and
// the run goes on; a name of exactly the bound is kept.
TEST_F(LangeTexte, EinUeberlangerNameWeichtDemEmpfohlenenNamen) {
    const std::string lang(250, 'P');
    const std::string grenze(200, 'Q');
    punktZeile(1, lang, "1", "2");
    zeile(2, Befehl::zufallspunkte, {std::string(300, 'R'), "3", "", ""});
    punktZeile(3, grenze, "3", "4");
    zeile(4, Befehl::strecke, {std::string(201, 's'), grenze, "A", ""});
    neueZeilenNr = 5;
    starte();
    ASSERT_TRUE(lok) << message;
    EXPECT_FALSE(istPunkt(lang));
    // The first point takes the first recommended point name.
    ASSERT_TRUE(istPunkt("A"));
    EXPECT_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(punktListe.at("A").y, 2);
    EXPECT_EQ(punktListe.size(), 5u);
    EXPECT_TRUE(istPunkt(grenze));
    ASSERT_EQ(streckenListe.size(), 1u);
    EXPECT_LE(streckenListe.begin()->first.size(), 200u);
    for (const auto& [name, art] : zw::index) EXPECT_LE(name.size(), 200u) << name.substr(0, 20);
}

// A stored file with a comment of 150,000 characters and a number list of 25,000 members loads and runs.
TEST_F(LangeTexte, LangerKommentarUndLangeZahlenlisteLadenUndLaufen) {
    const std::string kommentar(150000, 'k');
    std::string liste;
    for (int i = 1; i <= 25000; ++i) liste += (i > 1 ? "," : "") + std::to_string(i);
    speichere("Lang", {CodeZeile(Befehl::kommentar, {"", kommentar, "", ""}, {0, 0, 0}),
                       CodeZeile(Befehl::folge, {"F", liste, "", ""}, {0, 0, 0}),
                       CodeZeile(Befehl::rechneKlumpendicke, {"n", "F", "", ""}, {0, 0, 0})});
    ASSERT_TRUE(ladeKonstruktion("Lang")) << message;
    EXPECT_EQ(codeFeld[1].ziel[1], kommentar);
    EXPECT_EQ(codeFeld[2].ziel[1], liste);
    starte();
    ASSERT_TRUE(lok) << message.substr(0, 200);
    ASSERT_TRUE(istFolge("F"));
    EXPECT_EQ(zahlfolgenListe.at("F").glieder.size(), 25000u);
    EXPECT_EQ(zahlfolgenListe.at("F").glieder.back(), 25000);
    EXPECT_EQ(formelListe.at("n").wert(), 25000);
}

// The member cap of a sequence is what bounds a number list from a file: a list of 1,000,000 members
// runs, one more member is refused with the cap's sentence.
TEST_F(LangeTexte, DieGliedergrenzeIstVonEinerDateiAusErreichbar) {
    std::string liste = "1";
    for (int i = 1; i < 1000000; ++i) liste += ",1";
    for (const std::string& text : {liste, liste + ",2"}) {
        speichere("Voll", {CodeZeile(Befehl::folge, {"F", text, "", ""}, {0, 0, 0})});
        ASSERT_TRUE(ladeKonstruktion("Voll")) << message;
        starte();
        if (text == liste) {
            ASSERT_TRUE(lok) << message.substr(0, 200);
            EXPECT_EQ(zahlfolgenListe.at("F").glieder.size(), 1000000u);
        } else {
            EXPECT_FALSE(lok);
            EXPECT_NE(message.find("Die Zahlenliste von F hat mehr als 1000000 Glieder"), std::string::npos)
                << message.substr(0, 200);
            EXPECT_FALSE(istFolge("F"));
        }
    }
}

}  // namespace
