// The names a builder writes and the reasons it gives when it refuses the fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bauertest.h"
#include "controller/bauer.h"
#include "controller/befehle.h"
#include "hilfe.h"
#include "support/objekte.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

using zw::test::Bauer;

// A refused name shows the name check's one alert; the hint then gives the builder's first line, why the
// name was refused and what to type instead, and how to try again.
TEST_F(Bauer, AbgelehnterNameMeldetSichUeberDenKanalDesBauers) {
    struct Ablehnung {
        Befehl code;
        std::string x, y;
        std::string kopf;  // the first line of the hint
        int piepser;
        bool botschaft = false;
    };
    const std::string fehler = "Fehler bei der Parametereingabe.";
    const std::string fehlerhaft = "Die Eingabe ist anscheinend fehlerhaft.";
    const std::string nicht = "Nicht ausgeführt; die Felder behalten ihre Eingaben.";
    const std::string name = "Der Name a kann hier nicht verwendet werden.";
    const std::vector<Ablehnung> t = {
        {Befehl::geradeDurch2Punkte, "a", "b", fehler, 1},
        {Befehl::kreisDurch1, "a", "b", fehlerhaft, 1},
        {Befehl::drehung, "a", "45", nicht, 1},
        {Befehl::drehstreckung, "a", "30", name, 0},
        {Befehl::gegensinnigeAbb, "a", "b", name, 0},
        {Befehl::hFPDreieck, "a", "", fehler, 1, true},
        {Befehl::polygon, "a,b", "", nicht, 0},
        {Befehl::verschiebung, "a", "b", name, 0},
        {Befehl::scherung, "a", "b", nicht, 1},
        {Befehl::kreis, "a", "2", fehlerhaft, 1},
        {Befehl::neck, "a", "5", fehlerhaft, 1},
        {Befehl::schnittpunkte, "x", "a", fehler, 1},
    };
    for (const auto& a : t) {
        plattform->gestellt.clear();
        plattform->piepser = 0;
        vc->listFeld.clear();
        vc->vorschlag(a.code);
        // "a" is a point already: the name check refuses it under strict name choice.
        EXPECT_FALSE(bauen(a.code, "a", a.x, a.y, "c")) << a.code;
        ASSERT_EQ(plattform->gestellt.size(), 1u) << a.code;
        EXPECT_EQ(plattform->gestellt[0].nachricht, "a ist bereits als Punkt vergeben.\n") << a.code;
        EXPECT_EQ(vc->hinweisF, a.kopf + "\na ist bereits als Punkt vergeben: Bitte in :N einen anderen Namen "
                                         "eintragen.\n" + wiederWaehlen(a.code))
            << a.code;
        EXPECT_EQ(plattform->piepser, a.piepser) << a.code;
        EXPECT_EQ(vc->listFeld.rfind("Der Name a kann hier nicht verwendet werden.\n", 0) == 0, a.botschaft)
            << a.code;
        EXPECT_FALSE(vc->tuEsSichtbar);
    }
}

TEST_F(Bauer, LeererOderTemporaerGebundenerNameWirdAbgelehnt) {
    // The refusal says what is wrong and what to type; an empty name leaves no fragment behind.
    for (Befehl code : {Befehl::strecke, Befehl::abbilden}) {
        plattform->gestellt.clear();
        EXPECT_FALSE(bauen(code, "", "a", code == Befehl::abbilden ? "d" : "b")) << code;
        ASSERT_FALSE(fragen().empty()) << code;
        EXPECT_EQ(fragen().front(),
                  "Das Feld :N ist leer: Bitte dort den Namen des neuen Objekts eintragen (Buchstaben, Ziffern, _ "
                  "oder *, etwa P1).\n" +
                      wiederWaehlen(code) + "\n")
            << code;
    }
    tVerteiler["#t"] = "a";
    plattform->gestellt.clear();
    EXPECT_FALSE(bauen(Befehl::dreieck, "#t", "a,b,c"));
    EXPECT_EQ(fragen().front(), "#t ist kein verwendbarer neuer Name: Der temporäre Name steht schon für a. Bitte "
                                "einen anderen Namen wählen oder #t zuerst freigeben.\nDanach 'Dreiecke > Dreieck "
                                "(drei Eckpunkte)' erneut wählen und 'Tu es!' drücken.\n");
    // A free temporary name and "?" pass.
    EXPECT_EQ(bauen(Befehl::dreieck, "#u", "a,b,c")->neun(), "#u");
    EXPECT_EQ(bauen(Befehl::dreieck, "?", "a,b,c")->neun(), "?");
}

TEST_F(Bauer, AblehnungenNennenWasFalschIstUndWieEsZuSchreibenIst) {
    // Each case: the input as typed, and where its refusal shows (the question that offers to store the
    // failing line, or the hint field), beginning with the text given.
    const std::string koordinate = " Gemeint ist eine Zahl wie 2.5 oder eine Formel wie 2*a.";
    struct Ablehnung {
        const char* name;
        Befehl code;
        std::vector<std::string> felder;  // :N, :X, :Y, :Z
        bool laeuft;                      // direct mode: the line runs and its failure is asked about
        std::string text;
    };
    const std::vector<Ablehnung> faelle = {
        // Only the coordinate that fails is named, not the valid one beside it.
        {"y falsch", Befehl::punktX, {"P", "1", "zwei"}, true,
         "Die y-Koordinate zwei lässt sich nicht als Zahl auswerten." + koordinate},
        {"x falsch", Befehl::punktX, {"P", "zwei", "1"}, true,
         "Die x-Koordinate zwei lässt sich nicht als Zahl auswerten." + koordinate},
        {"beide falsch", Befehl::punktX, {"P", "zwei", "drei"}, true,
         "Die Koordinaten zwei und drei lassen sich nicht als Zahlen auswerten." + koordinate},
        {"Exponent", Befehl::punktX, {"P", "1", "2.5E-3"}, true,
         "Die y-Koordinate 2.5E-3 lässt sich nicht als Zahl auswerten." + koordinate +
             "\nZahlen in Exponentschreibweise wie 2.5E-3 werden nicht gelesen"},
        // Blanks are taken out of a field, so names typed with blanks between them run together.
        {"Dreieck mit Blanks", Befehl::dreieck, {"D", "a b c"}, true,
         "Ein Dreieck braucht genau drei Eckpunkte, durch Kommas getrennt wie A,B,C; hier steht nur einer: abc."},
        {"Dreieck mit zwei Ecken", Befehl::dreieck, {"D", "a,b"}, true,
         "Ein Dreieck braucht genau drei Eckpunkte, durch Kommas getrennt wie A,B,C; hier stehen 2: a, b."},
        {"Polygon mit Blanks", Befehl::polygon, {"p", "a b c"}, true, "Die Ecke abc des Polygons ist kein Punkt."},
        // Refusals of the builders that were a bare beep.
        {"Teilfolge ohne Folge", Befehl::teilfolge, {"t", "a", "1", "2"}, false,
         "a ist keine Zahlenfolge: In :X gehört der Name einer vorhandenen Zahlenfolge, die Folge, aus der die "
         "Teilfolge genommen wird."},
        {"Folge ändern ohne Folge", Befehl::folgeOhneErstes, {"a"}, false,
         "a ist keine Zahlenfolge: In :N gehört der Name einer vorhandenen Zahlenfolge, die Folge, die geändert "
         "wird."},
        {"Folge ändern, :N leer", Befehl::summenFolge2, {"", "2"}, false,
         "Das Feld :N ist leer: In :N gehört der Name einer vorhandenen Zahlenfolge, die Folge, die geändert wird."},
        {"Scherung ohne Punkt", Befehl::scherung, {"s", "a", "b", "d"}, false,
         "Eine Scherung braucht in :X, :Y und :Z drei vorhandene Punkte (oder alle drei durch Kommas getrennt in "
         ":X); d ist keiner."},
        {"Name leer, Meldung im Hinweis", Befehl::drehstreckung, {"", "a", "30"}, false,
         "Nicht ausgeführt; die Felder behalten ihre Eingaben.\nDas Feld :N ist leer: Bitte dort den Namen des "
         "neuen Objekts eintragen (Buchstaben, Ziffern, _ oder *, etwa P1)."},
    };
    for (const Ablehnung& f : faelle) {
        SCOPED_TRACE(f.name);
        plattform->gestellt.clear();
        vc->hinweisF.clear();
        std::vector<std::string> felder = f.felder;
        felder.resize(4);
        if (f.laeuft) {
            direktModus();
            fuellen(f.code, felder[0], felder[1], felder[2], felder[3], "");
            EXPECT_TRUE(codeFeld[1].ist(Befehl::endzeile)) << "stored";
            ASSERT_FALSE(fragen().empty());
            EXPECT_EQ(fragen().back().rfind(f.text, 0), 0u) << fragen().back();
            EXPECT_NE(fragen().back().find("Soll sie dennoch gespeichert werden?"), std::string::npos);
            aktuellerModus = eingabeArt::edit;
        } else {
            EXPECT_FALSE(bauen(f.code, felder[0], felder[1], felder[2], felder[3]));
            // A refusal in the hint says how to go on: Do it is hidden now.
            EXPECT_EQ(vc->hinweisF, f.text + "\n" + wiederWaehlen(f.code));
        }
    }
}

TEST_F(Bauer, BildkreiseDerKreisspiegelungHabenEinenMittelpunktNachIhremNamen) {
    // The centre of an inverted circle is no image of the source's centre Q (which would lie at 4/3):
    // it is named after its circle, as the centre of an inverted line's circle is.
    direktModus();
    fuellen(Befehl::punktX, "O", "0", "0", "", "");
    fuellen(Befehl::punktX, "Q", "3", "0", "", "");
    fuellen(Befehl::kreis, "ke", "O", "2", "", "");
    fuellen(Befehl::kreis, "kq", "Q", "1", "", "");
    fuellen(Befehl::geradeDurchGleichung, "gl", "1", "0", "1", "");
    fuellen(Befehl::spiegelung, "inv", "ke", "", "", "");
    fuellen(Befehl::abbilden, "kq2", "kq", "inv", "", "");
    fuellen(Befehl::abbilden, "gl2", "gl", "inv", "", "");
    auto pruefen = [] {
        const std::pair<const char*, double> bilder[] = {{"kq2", 1.5}, {"gl2", 2}};
        for (const auto& [kreis, x] : bilder) {
            ASSERT_TRUE(istKreis(kreis)) << kreis << ": " << message;
            const std::string m = kreisListe.at(kreis).zentrum;
            EXPECT_EQ(m, "M_" + std::string(kreis));
            EXPECT_NEAR(punktListe.at(m).x, x, 1e-12) << m;
        }
        EXPECT_FALSE(zw::index.count("Q*"));
    };
    pruefen();
    // A run of the whole list names them alike.
    execB(*vc);
    EXPECT_TRUE(lok) << message;
    pruefen();
}

TEST_F(Bauer, OhneStrikteNamenswahlDarfDerEmpfohleneNameEinspringen) {
    strikteNamenWahl = false;
    plattform->antworten = {"ok"};
    auto z = bauen(Befehl::strahl, "a", "a", "b");
    ASSERT_TRUE(z);
    EXPECT_NE(z->neun(), "a");
    EXPECT_EQ(z->neun(), taufname("a", grafikArt::strahl));
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(Befehl::strahl, "a", "a", "b"));
}

TEST_F(Bauer, UndZeichenInEinemFeldWirdAbgelehnt) {
    EXPECT_FALSE(bauen(Befehl::punktBetextung, "", "a", "Text & mehr"));
    EXPECT_FALSE(bauen(Befehl::dreieck, "d", "a,b&c"));
    EXPECT_FALSE(bauen(Befehl::rechneCos, "n", "2&3"));
    EXPECT_FALSE(bauen(Befehl::geradeDurch2Punkte, "n&m", "a",
                       "b"));  // not allowed, but only the line's execution would replace it
    EXPECT_NE(fragen().back().find("Das Zeichen & darf in keiner Eingabe vorkommen"), std::string::npos);
}


}  // namespace
