// What the output fields say after a command: the info field keeps no text that a later command made
// untrue, and a refused number in exponent form says how to write it instead.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "hilfe.h"
#include "support/menue.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

using Meldungen = ControllerTest;

TEST_F(Meldungen, LaufUndErfolgreicherBefehlErsetzenDenInfotext) {
    struct Fall {
        const char* name;
        std::function<void(ViewController&)> vorher;  // leaves a text in the info field
        std::function<void(ViewController&)> befehl;
        bool ersetzt;
    };
    auto tausch = [](ViewController& v, const std::string& x, const std::string& y) {
        v.vorschlag(Befehl::tauschen);
        v.xWertFeld = x;
        v.yWertFeld = y;
        v.tuEsA();
    };
    auto abgelehnterTausch = [tausch](ViewController& v) { tausch(v, "A", "Q"); };
    const std::vector<Fall> faelle = {
        {"Lauf nach dem Löschen aller Objekte",
         [this](ViewController& v) {
             plattform->antworten = {"ja, weg damit!"};
             waehleMenuepunkt(v, "loescheAlleObjekteB");
         },
         [](ViewController& v) { execB(v); }, true},
        {"Tausch nach abgelehntem Tausch", abgelehnterTausch,
         [tausch](ViewController& v) { tausch(v, "A", "B"); }, true},
        {"Punkt nach der Liste der Punkte", [](ViewController& v) { waehleMenuepunkt(v, "zeigePunkte"); },
         [](ViewController& v) { v.codeBearb(punktZeile("C", "3", "3")); }, true},
        {"Weiter nach einem Halt",
         [](ViewController& v) {
             v.codeBearb(CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0}));
             execB(v);
             waehleMenuepunkt(v, "zeigePunkte");
         },
         [](ViewController& v) { weiterB(v); }, true},
        {"Zeile im Editiermodus geschrieben",
         [this, abgelehnterTausch](ViewController& v) {
             waehleEditModus(v);
             abgelehnterTausch(v);
             v.nummerF = "1";
             plattform->antworten = {"Ja, überschreiben"};
         },
         [](ViewController& v) { v.codeBearb(punktZeile("C", "3", "3")); }, true},
        // A command that fails, and a run that is refused, change nothing the text is about.
        {"fehlgeschlagene Zeile", abgelehnterTausch,
         [this](ViewController& v) {
             plattform->antworten = {"Nein, besser nicht!"};
             v.codeBearb(punktZeile("C", "unsinn", "3"));
         },
         false},
        {"abgelehnter Lauf", abgelehnterTausch,
         [](ViewController& v) {
             zeileAnhaengen(CodeZeile(Befehl::bedingungEnde, {"", "", "", ""}, {0, 0, 0}));
             execB(v);
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        frisch();
        punkt("A", "1", "1");
        punkt("B", "2", "2");
        vc->xWertFeld = "1";
        f.vorher(*vc);
        const std::string vorher = vc->info2Feld;
        ASSERT_FALSE(vorher.empty());
        f.befehl(*vc);
        EXPECT_EQ(vc->info2Feld, f.ersetzt ? "" : vorher);
    }
    // The run after deleting all objects built them again.
    EXPECT_TRUE(punktListe.count("A") && punktListe.count("B"));
}

namespace {

// A typed text with a number of exponent form, the line that its refusal gets, the text that replaces
// the number when the user follows it ("" when there is none) and the value the text then has.
struct Exponentfall {
    std::string eingabe;
    std::string zahl;
    std::string zeile;
    std::string ersatz;
    double wert;
};

const std::vector<Exponentfall>& exponentfaelle() {
    static const std::vector<Exponentfall> t = {
        {"1e9", "1e9",
         "Zahlen in Exponentschreibweise wie 1e9 werden nicht gelesen: statt 1e9 bitte 1000000000 oder 10^9 "
         "schreiben.",
         "1000000000", 1e9},
        {"-2.5E-3", "2.5E-3",
         "Zahlen in Exponentschreibweise wie 2.5E-3 werden nicht gelesen: statt 2.5E-3 bitte 0.0025 oder "
         "2.5/10^3 schreiben.",
         "2.5/10^3", -2.5e-3},
        {"2*1e+3", "1e+3",
         "Zahlen in Exponentschreibweise wie 1e+3 werden nicht gelesen: statt 1e+3 bitte 1000 oder 10^3 "
         "schreiben.",
         "10^3", 2000},
        {"1e300", "1e300",
         "Zahlen in Exponentschreibweise wie 1e300 werden nicht gelesen: statt 1e300 bitte 10^300 schreiben.",
         "10^300", 1e300},
        {"1e400", "1e400",
         "Zahlen in Exponentschreibweise wie 1e400 werden nicht gelesen: 1e400 ist zu groß für eine Zahl.", "", 0},
    };
    return t;
}

}  // namespace

TEST_F(Meldungen, ExponentschreibweiseSagtWieDieZahlZuSchreibenIst) {
    for (const auto& f : exponentfaelle()) {
        SCOPED_TRACE(f.eingabe);
        // Each case on a list of its own: a name the list gives stays taken after its object is deleted.
        frisch();
        plattform->gestellt.clear();
        plattform->antworten = {"Nein, besser nicht!"};
        punkt("P", f.eingabe, "0");
        ASSERT_EQ(plattform->gestellt.size(), 1u);
        const std::string frage = plattform->gestellt[0].nachricht;
        const std::string meldung = frage.substr(0, frage.find('\n'));
        EXPECT_NE(meldung.find(f.eingabe), std::string::npos) << meldung;
        EXPECT_EQ(frage, meldung + "\n" + f.zeile +
                             "\nDie Anweisung kann aufgrund eines Fehlers nicht ausgeführt werden. Soll sie "
                             "dennoch gespeichert werden?");
        EXPECT_FALSE(punktListe.count("P"));
        if (f.ersatz.empty()) continue;
        // What the line tells works: the point is where the number says.
        std::string eingabe = f.eingabe;
        eingabe.replace(eingabe.find(f.zahl), f.zahl.size(), f.ersatz);
        punkt("P", eingabe, "0");
        ASSERT_TRUE(punktListe.count("P")) << eingabe;
        EXPECT_NEAR(punktListe.at("P").x, f.wert, std::fabs(f.wert) * 1e-12) << eingabe;
    }
}

TEST_F(Meldungen, ExponenthinweisNurWoDieAblehnungDieZahlNennt) {
    // A name that merely contains such letters and digits is no number, and a refusal that does not
    // quote the typed number gets no word on it.
    plattform->antworten = {"Nein, besser nicht!"};
    punkt("P", "a1e5", "0");
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht.find("Exponent"), std::string::npos);
    EXPECT_EQ(mitExponentHinweis("Es gibt keinen Punkt Q.", {"Q", "1e9"}), "Es gibt keinen Punkt Q.");
    // A run parameter reads exponent form: it is a number of the line, not a text for the evaluator.
    vc->xWertFeld = "1e9";
    execB(*vc);
    EXPECT_EQ(prms[0], 1e9);
}

TEST_F(Meldungen, ExponenthinweisBeiZahlWiederholungUndImLauf) {
    const std::string zeile = exponentfaelle()[0].zeile;
    plattform->antworten = {"Zahl", "Nein, besser nicht!"};
    befehl(Befehl::zahlOderFunktion, "f", "1e9");
    EXPECT_EQ(letzteFrage(), "Der Text 1e9 lässt sich nicht als Zahl auswerten.\n" + zeile +
                                 "\nDie Anweisung kann aufgrund eines Fehlers nicht ausgeführt werden. Soll sie "
                                 "dennoch gespeichert werden?");

    vc->vorschlag(Befehl::wiederholStart);
    vc->xWertFeld = "1e9";
    vc->tuEsA();
    EXPECT_EQ(vc->hinweisF, "Keine Wiederholung eingefügt: 1e9 hat keinen Zahlenwert.\n" + zeile + "\n" +
                                wiederWaehlen(Befehl::wiederholStart, "Nach dem Berichtigen"));

    // A line read from a file fails only in the run; its error names the line and then the same advice.
    zeileErsetzen(1, punktZeile("P", "1e9", "0"));
    aktualisiereZeilennummer();
    vc->xWertFeld = "1";
    execB(*vc);
    const std::string gezeigt = vc->hinweisF + vc->listFeld;
    EXPECT_NE(gezeigt.find(" Fehler in Zeile 1:   "), std::string::npos) << gezeigt;
    EXPECT_NE(gezeigt.find("\n" + zeile), std::string::npos) << gezeigt;
}
