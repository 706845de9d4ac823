// The sentences the window shows of its own: each quotes a text the user typed by its beginning, each
// refusal says why and how to go on, and a command that answers replaces the hint a refusal left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "controller/befehle.h"
#include "controller/steuerbefehle.h"
#include "hilfe.h"
#include "support/menue.h"
#include "support/objekte.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

using Fenstersaetze = ControllerTest;

// Where a sentence of the window stands.
enum class Ort { hinweis, frage, liste };

// Every sentence the window shows quotes a long typed text with its first 60 characters and "…".
TEST_F(Fenstersaetze, JederSatzZitiertEinenLangenTextMitSeinemAnfang) {
    const std::string lang(150, 'x');
    struct Fall {
        const char* was;
        std::function<void(ViewController&, TestPlattform&)> tun;
        Ort ort;
        std::string anfang;  // the sentence begins so
    };
    const std::vector<Fall> faelle = {
        {"Objekt :X zeigen, no such object",
         [&](ViewController& v, TestPlattform&) {
             v.xWertFeld = lang;
             waehleMenuepunkt(v, "zeigeB");
         },
         Ort::liste, "Es gibt kein geometrisches Objekt mit dem Namen  "},
        {"Objekt :X zeigen, the hint that points to the answer",
         [&](ViewController& v, TestPlattform&) {
             v.xWertFeld = lang;
             waehleMenuepunkt(v, "zeigeB");
         },
         Ort::hinweis, "Die Antwort zu "},
        {"Definitionszeile von :X bearbeiten, no such object",
         [&](ViewController& v, TestPlattform&) {
             v.xWertFeld = lang;
             waehleMenuepunkt(v, "editNB");
         },
         Ort::hinweis, "Es konnte keine Definitionszeile für ein GeoObjekt mit Namen "},
        {"the load question",
         [&](ViewController& v, TestPlattform& p) {
             v.namensFeld = lang;
             p.antworten = {"Lieber doch nicht."};
             waehleMenuepunkt(v, "ladenB");
         },
         Ort::frage, "Beim Laden wird die alte Konstruktionsdatei"},
        {"the failed load",
         [&](ViewController& v, TestPlattform& p) {
             v.namensFeld = lang;
             p.antworten = {"Nur Laden", "Schade!"};
             waehleMenuepunkt(v, "ladenB");
         },
         Ort::hinweis, "Nicht geladen: Suchen nach einer Datei Zir_"},
        {"the save question",
         [&](ViewController& v, TestPlattform& p) {
             v.namensFeld = lang;
             p.antworten = {"Lieber doch nicht."};
             waehleMenuepunkt(v, "speichernB");
         },
         Ort::frage, "Beim Speichern unter dem Namen Zir_"},
        {"the save confirmation",
         [&](ViewController& v, TestPlattform& p) {
             v.namensFeld = lang;
             p.antworten = {"Ja"};
             waehleMenuepunkt(v, "speichernB");
         },
         Ort::hinweis, "Die aktuelle Anweisungsliste wurde unter dem Namen Zir_"},
        {"a stored line's sentence",
         [&](ViewController& v, TestPlattform&) { v.codeBearb(CodeZeile(Befehl::kommentar, {"", lang, "", ""}, {0, 0, 0})); },
         Ort::hinweis, ">> "},
        {"a line shown for re-editing",
         [&](ViewController& v, TestPlattform&) {
             v.codeBearb(CodeZeile(Befehl::kommentar, {"", lang, "", ""}, {0, 0, 0}));
             waehleEditModus(v);
             v.nummerF = "1";
             waehleMenuepunkt(v, "editZeileB");
         },
         Ort::hinweis, "1:  >> "},
        {"the question before a line is overwritten",
         [&](ViewController& v, TestPlattform& p) {
             v.codeBearb(CodeZeile(Befehl::kommentar, {"", lang, "", ""}, {0, 0, 0}));
             waehleEditModus(v);
             v.nummerF = "1";
             p.antworten = {"Lieber nicht"};
             v.codeBearb(CodeZeile(Befehl::kommentar, {"", lang, "", ""}, {0, 0, 0}));
         },
         Ort::frage, "Wirklich die Zeile \n>> "},
        {"the file deletion question",
         [&](ViewController& v, TestPlattform& p) {
             v.namensFeld = lang;
             p.antworten = {"Lieber doch nicht."};
             waehleMenuepunkt(v, "loescheFileB");
         },
         Ort::frage, "Wirklich die Datei Zir_"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        frisch();
        f.tun(*vc, *plattform);
        std::string satz;
        switch (f.ort) {
            case Ort::hinweis: satz = vc->hinweisF; break;
            case Ort::frage:
                for (const auto& g : plattform->gestellt)
                    if (g.nachricht.rfind(f.anfang, 0) == 0) satz = g.nachricht;
                break;
            case Ort::liste: satz = vc->listFeld; break;
        }
        EXPECT_EQ(satz.rfind(f.anfang, 0), 0u) << satz;
        EXPECT_NE(satz.find(zitat(lang)), std::string::npos) << satz;
        EXPECT_EQ(satz.find(lang.substr(0, zitatLaenge + 1)), std::string::npos) << satz;
    }
}

// A circle under a taken name: one alert, the hint with the reason and the way on, and that way leads on.
TEST_F(Fenstersaetze, EinKreisUnterVergebenemNamenSagtWarumUndWieWeiter) {
    punkt("A", "1", "1");
    plattform->gestellt.clear();
    plattform->piepser = 0;
    befehl(Befehl::kreis, "A", "A", "2");
    EXPECT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_EQ(vc->hinweisF, "Die Eingabe ist anscheinend fehlerhaft.\nA ist bereits als Punkt vergeben: Bitte in :N "
                            "einen anderen Namen eintragen.\n" +
                                wiederWaehlen(Befehl::kreis));
    const int nr = neueZeilenNr;
    menueAusfuehren(*vc, *vorschlagsEintrag(Befehl::kreis));
    EXPECT_EQ(vc->xWertFeld, "A");
    vc->namensFeld = "k";
    vc->tuEsA();
    ASSERT_EQ(neueZeilenNr, nr + 1);
    EXPECT_TRUE(istKreis("k"));
}

// A command that answers in the hint replaces what a refusal left there: the description of an object, a
// save, a load that fails.
TEST_F(Fenstersaetze, EineAntwortErsetztDenHinweisEinerAblehnung) {
    punkt("A", "1", "1");
    const auto ablehnen = [this] {
        // A circle under a taken name: refused, the hint saying why.
        befehl(Befehl::kreis, "A", "A", "2");
        ASSERT_NE(vc->hinweisF.find("A ist bereits als Punkt vergeben"), std::string::npos) << vc->hinweisF;
    };
    struct Fall {
        const char* was;
        std::function<void()> tun;
        std::string hinweis;
    };
    const std::vector<Fall> faelle = {
        {"Objekt :X zeigen",
         [this] {
             vc->xWertFeld = "A";
             waehleMenuepunkt(*vc, "zeigeB");
         },
         zeige("A")},
        {"a long description",
         [this] {
             kommentare["A"] = std::string(120, 'k');
             vc->xWertFeld = "A";
             waehleMenuepunkt(*vc, "zeigeB");
             kommentare.erase("A");
         },
         "Die Antwort zu A steht oben in der Liste."},
        {"a save",
         [this] {
             vc->namensFeld = "gut";
             plattform->antworten = {"Ja"};
             waehleMenuepunkt(*vc, "speichernB");
         },
         "Die aktuelle Anweisungsliste wurde unter dem Namen Zir_gut gespeichert."},
        {"a save declined",
         [this] {
             vc->namensFeld = "gut";
             plattform->antworten = {"Lieber doch nicht."};
             waehleMenuepunkt(*vc, "speichernB");
         },
         "Nicht gespeichert."},
        {"a load of a missing file",
         [this] {
             vc->namensFeld = "fehlt";
             plattform->antworten = {"Nur Laden", "Schade!"};
             waehleMenuepunkt(*vc, "ladenB");
         },
         "Nicht geladen: Suchen nach einer Datei Zir_fehlt war erfolglos."},
        // The commands that answer in the info field leave no refusal above their answer.
        {"Entsperrte Namen zeigen", [this] { waehleMenuepunkt(*vc, "zeigeIndizierte"); }, ""},
        {"Temporäre Namen zeigen", [this] { waehleMenuepunkt(*vc, "zeigetempVars"); }, ""},
        {"Alles zeigen", [this] { waehleMenuepunkt(*vc, "allesZeigenB"); }, ""},
        {"Protokoll zeigen",
         [this] {
             protokoll = "A = (1; 1)\n";
             waehleMenuepunkt(*vc, "protokollZeigenB");
         },
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ablehnen();
        f.tun();
        EXPECT_EQ(vc->hinweisF, f.hinweis);
    }
    // A proposal's sentence stays while its Do it waits.
    vc->vorschlag(Befehl::kreis);
    const std::string vorschlag = vc->hinweisF;
    waehleMenuepunkt(*vc, "zeigeIndizierte");
    EXPECT_EQ(vc->hinweisF, vorschlag);
    EXPECT_NE(vc->info2Feld.find("Entsperrte geometrische Objekte:"), std::string::npos);
}

// After "Alle Objekte löschen" the hint says that the drawing is empty and how the list's drawing comes
// back, and keeps saying so until the run brings it back; with a list of no lines there is nothing to
// bring back.
TEST_F(Fenstersaetze, NachDemLoeschenAllerObjekteSagtDerHinweisWieDieZeichnungWiederkommt) {
    punkt("A", "1", "1");
    plattform->antworten = {"ja, weg damit!"};
    waehleMenuepunkt(*vc, "loescheAlleObjekteB");
    ASSERT_TRUE(punktListe.empty());
    EXPECT_EQ(vc->hinweisF, zeichnungLeer);
    EXPECT_EQ(vc->info2Feld, "\n\n Alle Gebilde wurden gelöscht.");
    waehleMenuepunkt(*vc, "listAllB");
    EXPECT_EQ(vc->hinweisF, zeichnungLeer);
    execB(*vc);
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");

    frisch();
    test::punkt("P", 1, 1);
    plattform->antworten = {"ja, weg damit!"};
    waehleMenuepunkt(*vc, "loescheAlleObjekteB");
    EXPECT_TRUE(punktListe.empty());
    EXPECT_EQ(vc->hinweisF, "Die Zeichnung ist leer: Alle Objekte sind gelöscht, und die Anweisungsliste hat keine Zeilen.");
}

// A list that halts comes back whole only through 'Weiter' after each halt: after "Alle Objekte löschen" or
// a change without a run, the hint says so, and a command that waits names 'Weiter' in its way to the run.
TEST_F(Fenstersaetze, DerWegZumLaufEinerHaltendenListeNenntWeiter) {
    const std::string weg = "Zuerst 'Führe alle Anweisungen aus' drücken und nach jedem Halt 'Weiter', bis das Ende "
                            "der Anweisungsliste erreicht ist; danach 'Punkte > Punkt (Koordinaten)' erneut wählen "
                            "und 'Tu es!' drücken.";
    struct Fall {
        const char* was;
        std::function<void()> herstellen;
        std::string satz;
    };
    const std::vector<Fall> faelle = {
        {"all objects deleted",
         [this] {
             plattform->antworten = {"ja, weg damit!"};
             waehleMenuepunkt(*vc, "loescheAlleObjekteB");
         },
         zeichnungLeer},
        {"a line switched off",
         [this] {
             waehleEditModus(*vc);
             vc->nummerF = "3";
             deaktiviereZeile(*vc);
             waehleDirektModus(*vc);
         },
         zeichnungFolgt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        frisch();
        punkt("A", "1", "1");
        haltB(*vc);
        punkt("B", "2", "1");
        bisZumEnde();
        ASSERT_TRUE(zeichnungZeigtListe());
        f.herstellen();
        EXPECT_EQ(vc->hinweisF.substr(vc->hinweisF.find(f.satz)), f.satz + " " + zeichnungNachHalt) << vc->hinweisF;
        punkt("C", "3", "1");
        EXPECT_EQ(vc->hinweisF.substr(vc->hinweisF.find('\n') + 1, weg.size()), weg) << vc->hinweisF;
        bisZumEnde();
        EXPECT_EQ(vc->hinweisF.find(zeichnungNachHalt), std::string::npos) << vc->hinweisF;
    }
}

// A direct command that makes nothing is stored as the run would run it, and its hint says why below its
// sentence; a run of the list says it at its end.
TEST_F(Fenstersaetze, EinBefehlOhneWirkungSagtWarum) {
    punkt("A", "0", "0");
    struct Fall {
        Befehl code;
        std::vector<std::string> felder;  // :N, :X, :Y, :Z
        std::string grund;
    };
    const std::vector<Fall> faelle = {
        {Befehl::stabdiagramm, {"S", "f", "0", "A"},
         "Die Seitenlänge ist 0; sie muss von 0 verschieden sein; das Stabdiagramm wurde nicht gezeichnet."},
        {Befehl::kreis, {"c", "A", "0"}, "Der Radius eines Kreises muss positiv sein, 0.0 ist es nicht; es wurde kein "
                                         "Kreis gezeichnet."},
        {Befehl::drehung, {"r", "f", "90"}, "Das Drehzentrum f ist kein Punkt; die Abbildung wurde nicht definiert."},
        // Sentence and reason together longer than a hint takes: they stand in the hint all the same.
        {Befehl::rechteckPrep, {"R", "Q", "2", "3"},
         "Der Anker Q ist weder ein Punkt noch ein Klumpen noch ein Paar aus zwei Koordinaten; es wurde kein "
         "Rechteck gezeichnet."},
    };
    befehl(Befehl::folge, "f", "1,2");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(nummer(f.code));
        std::vector<std::string> felder = f.felder;
        felder.resize(4);
        const int nr = neueZeilenNr;
        plattform->gestellt.clear();
        befehl(f.code, felder[0], felder[1], felder[2], felder[3]);
        ASSERT_EQ(neueZeilenNr, nr + 1);
        EXPECT_TRUE(plattform->gestellt.empty());
        EXPECT_EQ(vc->hinweisF, codeFeld[nr].code2Text() + "\n" + f.grund);
        EXPECT_EQ(zw::index.count(felder[0]), 0u);
    }
    // The run's end, too long for the hint, stands on top of the list.
    vc->xWertFeld = "";
    execB(*vc);
    const std::string gezeigt = vc->hinweisF + vc->listFeld;
    EXPECT_EQ(gezeigt.rfind("Ende der Anweisungsliste erreicht.\nZeile 3 hat nichts bewirkt: " + faelle[0].grund +
                                "\nNoch 3 weitere Male hat eine Zeile nichts bewirkt.",
                            0),
              0u)
        << gezeigt;
}

// An object that no line of its own name defines (a point of a division, say) has no line to re-edit: the
// hint says so and where to look.
TEST_F(Fenstersaetze, EinObjektOhneEigeneZeileSagtWarumKeineGezeigtWird) {
    punkt("A", "0", "0");
    punkt("B", "4", "0");
    befehl(Befehl::strecke, "s", "A", "B");
    befehl(Befehl::distanzPunkte, "K", "4", "s");
    ASSERT_TRUE(istPunkt("KP1")) << message;
    vc->xWertFeld = "KP1";
    waehleMenuepunkt(*vc, "editNB");
    EXPECT_EQ(vc->hinweisF, "Keine Zeile der Anweisungsliste definiert ein Objekt namens " + vc->xWertFeld +
                                "; es entsteht in einer Zeile unter anderem Namen ('Ganze Anweisungsliste zeigen').");
}

}  // namespace

namespace {
// A run continued after a halt that fails with a report too long for the hint: the report stands on top
// of the list field, and the hint no longer says that the run waits at the halt.
TEST_F(Fenstersaetze, EinLangerBerichtNachWeiterLaesstDenHaltSatzNichtStehen) {
    punkt("A", "1", "1");
    haltB(*vc);
    plattform->antworten = {"Trotzdem in die Konstruktionsliste eintragen!"};
    befehl(Befehl::strecke, std::string(60, 's'), "A", std::string(60, 'Q'));
    execB(*vc);
    ASSERT_EQ(haltzeile, 2);
    const std::string halt = vc->hinweisF;
    weiterB(*vc);
    ASSERT_FALSE(lok);
    EXPECT_EQ(vc->listFeld.rfind(" Fehler in Zeile 3", 0), 0u) << vc->listFeld;
    EXPECT_EQ(vc->hinweisF.find(halt), std::string::npos) << vc->hinweisF;
}
}  // namespace
