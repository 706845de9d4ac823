// What the output fields say after a command: the info field keeps no text that a later command made
// untrue.
#include <gtest/gtest.h>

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
    auto tausch = [](ViewController& vc, const std::string& x, const std::string& y) {
        vc.vorschlag(65);
        vc.xWertFeld = x;
        vc.yWertFeld = y;
        vc.tuEsA();
    };
    auto abgelehnterTausch = [tausch](ViewController& vc) { tausch(vc, "A", "Q"); };
    const std::vector<Fall> faelle = {
        {"Lauf nach dem Löschen aller Objekte",
         [this](ViewController& vc) {
             plattform->antworten = {"ja, weg damit!"};
             waehleMenuepunkt(vc, "loescheAlleObjekteB");
         },
         [](ViewController& vc) { vc.execB(); }, true},
        {"Tausch nach abgelehntem Tausch", abgelehnterTausch, [tausch](ViewController& vc) { tausch(vc, "A", "B"); },
         true},
        {"Punkt nach der Liste der Punkte", [](ViewController& vc) { waehleMenuepunkt(vc, "zeigePunkte"); },
         [](ViewController& vc) { vc.codeBearb(punktZeile("C", "3", "3")); }, true},
        {"Weiter nach einem Halt",
         [abgelehnterTausch](ViewController& vc) {
             vc.codeBearb(CodeZeile(111, {"", "", "", ""}, {0, 0, 0}));
             vc.execB();
             abgelehnterTausch(vc);
         },
         [](ViewController& vc) { vc.weiterB(); }, true},
        {"Zeile im Editiermodus geschrieben",
         [this, abgelehnterTausch](ViewController& vc) {
             vc.waehleEditModus();
             abgelehnterTausch(vc);
             vc.nummerF = "1";
             plattform->antworten = {"Ja, überschreiben"};
         },
         [](ViewController& vc) { vc.codeBearb(punktZeile("C", "3", "3")); }, true},
        // A command that fails, and a run that is refused, change nothing the text is about.
        {"fehlgeschlagene Zeile", abgelehnterTausch,
         [this](ViewController& vc) {
             plattform->antworten = {"Nein, besser nicht!"};
             vc.codeBearb(punktZeile("C", "unsinn", "3"));
         },
         false},
        {"abgelehnter Lauf", abgelehnterTausch,
         [](ViewController& vc) {
             codeFeld[static_cast<std::size_t>(neueZeilenNr)] = CodeZeile(74, {"", "", "", ""}, {0, 0, 0});
             ++neueZeilenNr;
             vc.execB();
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        plattform = frischerZustand();
        vc = std::make_unique<ViewController>();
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
