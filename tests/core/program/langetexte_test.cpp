// Long names and long texts in program lines and construction files: a name too long to be one falls back
// to a recommended name as every other unusable name does, and a comment or a number list is bounded by
// the file and the member cap of a sequence, not by the bound of the texts that are names or formulas.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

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
        programmNeuStart();
        for (std::size_t i = 0; i < zeilen.size(); ++i) zeileErsetzen(i + 1, zeilen[i]);
        auto [ok, grund] = sichereKonstruktion(name);
        ASSERT_TRUE(ok) << grund;
        programmNeuStart();
    }
};

// The names of the sequences whose members are these, in name order.
std::vector<std::string> folgenMit(const std::vector<double>& glieder) {
    std::vector<std::string> namen;
    for (const auto& [name, f] : zahlfolgenListe)
        if (std::vector<Genau>(glieder.begin(), glieder.end()) == f.glieder) namen.push_back(name);
    return namen;
}

// A program line whose wanted name is too long for a name makes its object under a recommended name, and
// the run goes on; a name of exactly the bound is kept. So do numbers, formulas, sequences (a split into
// two sequences keeps two) and the members of a cluster's image whose prefixed names would be too long.
TEST_F(LangeTexte, EinUeberlangerNameWeichtDemEmpfohlenenNamen) {
    const std::string lang(250, 'P');
    const std::string grenze(200, 'Q');
    punktZeile(1, lang, "1", "2");
    zeile(2, Befehl::zufallspunkte, {std::string(300, 'R'), "3", "", ""});
    punktZeile(3, grenze, "3", "4");
    zeile(4, Befehl::strecke, {std::string(201, 's'), grenze, "A", ""});
    zeile(5, Befehl::zahlOderFunktion, {std::string(201, 'z'), "5", "", ""});
    zeile(6, Befehl::zahlOderFunktion, {std::string(201, 'f'), "2*3", "", ""}, {0, 0, 1});
    zeile(7, Befehl::rechneWurzel, {std::string(201, 'w'), "49", "", ""});
    zeile(8, Befehl::folge, {std::string(201, 'F'), "1,2,3,4", "", ""});
    const std::string folge = "F" + grenze.substr(1);
    zeile(9, Befehl::folge, {folge, "1,2,3,4", "", ""});
    zeile(10, Befehl::arithFolge, {std::string(201, 'G'), "3", "10", "1"});
    zeile(11, Befehl::summenFolge, {std::string(201, 'S'), folge, "100", ""});
    zeile(12, Befehl::dekomponiere, {std::string(201, 'H'), std::string(201, 'I'), folge, ""});
    zeile(13, Befehl::dekomponiere, {"k", std::string(201, 'J'), folge, ""});
    zeile(14, Befehl::folgenglied, {std::string(201, 'g'), folge, "4", ""});
    zeile(15, Befehl::klumpen, {"K", "A," + grenze, "", ""});
    zeile(16, Befehl::verschiebung, {"v", "A", grenze, ""});
    zeile(17, Befehl::abbilden, {"Bild", "K", "v", ""});
    zeile(18, Befehl::abbilden, {std::string(300, 'N'), "K", "v", ""});
    aktualisiereZeilennummer();
    starte();
    ASSERT_TRUE(lok) << message;
    EXPECT_FALSE(istPunkt(lang));
    // The first point takes the first recommended point name.
    ASSERT_TRUE(istPunkt("A"));
    EXPECT_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(punktListe.at("A").y, 2);
    EXPECT_TRUE(istPunkt(grenze));
    ASSERT_EQ(streckenListe.size(), 1u);
    EXPECT_LE(streckenListe.begin()->first.size(), 200u);
    for (const auto& [name, art] : zw::index) EXPECT_LE(name.size(), 200u) << name.substr(0, 20);

    // Each number and formula under a name of its own, with the value its line gives.
    std::map<std::string, double> werte;
    for (const auto& [name, f] : formelListe) werte[f.x] = f.wert();
    EXPECT_EQ(werte["5"], 5);
    EXPECT_EQ(werte["2*3"], 6);
    EXPECT_EQ(werte["49"], 7);
    EXPECT_EQ(werte[auswertbarerText(4)], 4) << "the fourth member of the sequence";
    std::set<std::string> zahlNamen;
    for (const auto& [name, f] : formelListe) zahlNamen.insert(name);
    EXPECT_EQ(zahlNamen.size(), formelListe.size());

    // The sequences: the one of the bound's length keeps its name, each other one has its own.
    EXPECT_EQ(folgenMit({1, 2, 3, 4}).size(), 2u);
    EXPECT_TRUE(istFolge(folge));
    EXPECT_EQ(folgenMit({10, 11, 12}).size(), 1u);
    EXPECT_EQ(folgenMit({101, 102, 103, 104}).size(), 1u);
    // Both splits make both halves, the second under a name of its own beside the first.
    EXPECT_EQ(folgenMit({1, 3}).size(), 2u);
    EXPECT_EQ(folgenMit({2, 4}).size(), 2u);
    ASSERT_TRUE(istFolge("k"));
    EXPECT_EQ(zahlfolgenListe.at("k").glieder, (std::vector<Genau>{1, 3}));

    // The images of the cluster, both moved by v: under "Bild" A's image has its prefixed name and the
    // other member's a recommended one; under an overlong name the cluster and both members have
    // recommended names.
    ASSERT_EQ(klumpenListe.size(), 3u);
    ASSERT_TRUE(istKlumpen("Bild"));
    EXPECT_EQ(klumpenListe.at("Bild").zelle.count("BildA"), 1u);
    for (const auto& [name, k] : klumpenListe) {
        if (name == "K") continue;
        ASSERT_EQ(k.zelle.size(), 2u) << name;
        for (const std::string& b : k.zelle) {
            ASSERT_TRUE(istPunkt(b)) << b;
            const Punkt& p = punktListe.at(b);
            EXPECT_TRUE((p.x == 3 && p.y == 4) || (p.x == 5 && p.y == 6)) << b << " (" << p.x << ", " << p.y << ")";
        }
    }
}

// A later line that refers to the overlong name finds no object of that name, whatever the kind: the
// object bears its recommended name, and the later line is refused as for any unknown name.
TEST_F(LangeTexte, EineSpaetereZeileFindetDenUeberlangenNamenNicht) {
    const std::string lang(201, 'x');
    struct Fall {
        CodeZeile macht, nutzt;
        std::string satz;
    };
    const std::vector<Fall> faelle = {
        {punktZeile(lang, "1", "2"), CodeZeile(Befehl::strecke, {"s", lang, "B", ""}, {0, 0, 0}), ""},
        {CodeZeile(Befehl::zahlOderFunktion, {lang, "5", "", ""}, {0, 0, 0}),
         CodeZeile(Befehl::zahlOderFunktion, {"y", lang + "*2", "", ""}, {0, 0, 0}), "Der Text " + zitat(lang + "*2") + " lässt sich nicht als Zahl auswerten."},
        {CodeZeile(Befehl::folge, {lang, "1,2", "", ""}, {0, 0, 0}),
         CodeZeile(Befehl::summenFolge, {"c", lang, "1", ""}, {0, 0, 0}), ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.macht.code2Text().substr(0, 40));
        plattform = frischerZustand();
        programmNeuStart();
        punktZeile(1, "B", "0", "0");
        zeileErsetzen(2, f.macht);
        zeileErsetzen(3, f.nutzt);
        aktualisiereZeilennummer();
        starte();
        EXPECT_FALSE(lok);
        EXPECT_NE(message.find("Fehler in Zeile 3"), std::string::npos) << message.substr(0, 300);
        if (!f.satz.empty()) {
            EXPECT_NE(message.find(f.satz), std::string::npos) << message;
        }
        EXPECT_EQ(artVon(lang), std::nullopt);
    }
}

// A stored file with a comment of 150,000 characters and a number list of 25,000 members loads and runs.
TEST_F(LangeTexte, LangerKommentarUndLangeZahlenlisteLadenUndLaufen) {
    const std::string kommentar(150000, 'k');
    std::string liste;
    for (int i = 1; i <= 25000; ++i) liste += (i > 1 ? "," : "") + std::to_string(i);
    speichere("Lang", {CodeZeile(Befehl::kommentar, {"", kommentar, "", ""}, {0, 0, 0}),
                       CodeZeile(Befehl::folge, {"F", liste, "", ""}, {0, 0, 0}),
                       CodeZeile(Befehl::rechneKlumpendicke, {"n", "F", "", ""}, {0, 0, 0})});
    ASSERT_EQ(ladeKonstruktion("Lang"), Ladeausgang::geladen) << message;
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
        ASSERT_EQ(ladeKonstruktion("Voll"), Ladeausgang::geladen) << message;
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
