// Whenever the drawing is not the list's run (after a change of the list that did not run it, at a halt,
// after a failing line, after deleting the objects, after a block entered at once), the window takes no
// command at once until the list has run, and says so; edit mode goes on editing. On the list's run, a
// name a line of the list gives is taken, whether the store holds its object or not.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "controller/steuerbefehle.h"
#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class ZeichnungUndListe : public ControllerTest {
protected:
    // The figure in small: A, B and C, the segment a = A,B and the point line D; run, so that
    // the drawing shows the list.
    void aufbauen() {
        frisch();
        for (const CodeZeile& z : {punktZeile("A", "0", "0"), punktZeile("B", "3", "0"), punktZeile("C", "1", "2"),
                                   CodeZeile(Befehl::strecke, {"a", "A", "B", ""}, {0, 0, 0}),
                                   punktZeile("D", "2", "2")}) {
            vc->codeBearb(z);
            ASSERT_TRUE(lok) << message;
        }
        blockSichern(5, 5);
    }
    // The segment q typed in direct mode; A,C names the point that the deletion takes from the list
    // while the drawing still shows it.
    void streckeQ(const std::string& ecken = "A,C") {
        waehleDirektModus(*vc);
        befehl(Befehl::strecke, "q", ecken);
    }
};

struct Aenderung {
    const char* was;
    std::function<void(ViewController&, TestPlattform&)> tun;
    std::function<void(ViewController&)> vorher = [](ViewController&) {};  // a change and its run before it
};

TEST_F(ZeichnungUndListe, NachEinerAenderungOhneLaufNimmtDerDirektmodusNichtsBisZumLauf) {
    auto editieren = [](ViewController& v, const char* nummer) {
        waehleEditModus(v);
        v.nummerF = nummer;
    };
    const std::vector<Aenderung> faelle = {
        {"delete",
         [&](ViewController& v, TestPlattform& p) {
             editieren(v, "3");
             p.antworten = {"Ja, löschen!"};
             zeileLoeschB(v);
         }},
        {"switch off",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "3");
             deaktiviereZeile(v);
         }},
        {"switch on",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "3");
             aktiviereZeile(v);
         },
         [&](ViewController& v) {
             editieren(v, "3");
             deaktiviereZeile(v);
             execB(v);
         }},
        {"replace",
         [&](ViewController& v, TestPlattform& p) {
             editieren(v, "3");
             editZeileB(v);
             v.xWertFeld = "-2";
             p.antworten = {"Ja, überschreiben"};
             DoIt(v);
         }},
        {"insert",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "2");
             einfuegZeileB(v);
         }},
        {"move",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "3,1");
             verschiebZeile(v);
         }},
        {"block insert",
         [&](ViewController& v, TestPlattform&) {
             editieren(v, "0");
             blockEinfuegenB(v);
         }},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.was);
        aufbauen();
        f.vorher(*vc);
        ASSERT_FALSE(zeichnungZeigtAeltereListe());
        const Programmliste vorher = codeFeld;
        f.tun(*vc, *plattform);
        ASSERT_NE(codeFeld, vorher);
        ASSERT_TRUE(zeichnungZeigtAeltereListe());
        EXPECT_NE(vc->hinweisF.find(zeichnungFolgt), std::string::npos) << vc->hinweisF;

        const Programmliste geaendert = codeFeld;
        const std::size_t fragen = plattform->gestellt.size();
        streckeQ();
        ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
        EXPECT_EQ(letzteFrage(), zuerstStarten);
        EXPECT_EQ(codeFeld, geaendert);
        EXPECT_FALSE(istStrecke("q"));
        EXPECT_EQ(vc->hinweisF,
                  "Nicht ausgeführt: " + std::string(zeichnungAlt) + "\nZuerst 'Führe alle Anweisungen aus' drücken; " +
                      wiederWaehlen(Befehl::strecke, "danach"));

        // After the run a command is taken and stored behind the list (A,C would now fail where C was
        // deleted, as it should).
        execB(*vc);
        ASSERT_TRUE(lok) << message;
        EXPECT_FALSE(zeichnungZeigtAeltereListe());
        streckeQ("A,B");
        EXPECT_TRUE(lok) << message;
        EXPECT_TRUE(istStrecke("q"));
        EXPECT_EQ(codeFeld[neueZeilenNr - 1].neun(), "q");
    }
}

// Edit mode goes on editing while the drawing shows the list before: a line written there runs nothing.
TEST_F(ZeichnungUndListe, DerEditiermodusEditiertWeiter) {
    aufbauen();
    waehleEditModus(*vc);
    vc->nummerF = "3";
    plattform->antworten = {"Ja, löschen!"};
    zeileLoeschB(*vc);
    ASSERT_TRUE(zeichnungZeigtAeltereListe());
    vc->nummerF = "2";
    plattform->antworten = {"Ja, überschreiben"};
    vc->codeBearb(punktZeile("B", "4", "4"));
    EXPECT_EQ(codeFeld[2], punktZeile("B", "4", "4"));
    EXPECT_DOUBLE_EQ(punktListe.at("B").x, 3);
    EXPECT_NE(vc->hinweisF.find(zeichnungAlt), std::string::npos) << vc->hinweisF;
}

// A change that changes no line (a range that names none) leaves the drawing as the list's.
TEST_F(ZeichnungUndListe, EinLeererBereichAendertNichts) {
    aufbauen();
    vc->nummerF = "4-2";
    deaktiviereZeile(*vc);
    EXPECT_FALSE(zeichnungZeigtAeltereListe());
    befehl(Befehl::strecke, "q", "A,C");
    EXPECT_TRUE(istStrecke("q"));
}

// After "Nur Laden" the hint asks for the run first, not for a correction.
TEST_F(ZeichnungUndListe, NachDemLadenOhneLaufSagtDerHinweisLaufZuerst) {
    aufbauen();
    ASSERT_TRUE(sichereKonstruktion("probe").first);
    plattform->antworten = {"Nur Laden"};
    vc->namensFeld = "probe";
    laden(*vc);
    ASSERT_TRUE(warteAufStart);
    const Programmliste geladen = codeFeld;
    streckeQ();
    EXPECT_EQ(letzteFrage(), zuerstStarten);
    EXPECT_EQ(codeFeld, geladen);
    EXPECT_EQ(vc->hinweisF,
              "Nicht ausgeführt: Die geladene Anweisungsliste ist noch nicht gelaufen.\nZuerst 'Führe alle "
              "Anweisungen aus' drücken; " +
                  wiederWaehlen(Befehl::strecke, "danach"));
    execB(*vc);
    streckeQ();
    EXPECT_TRUE(istStrecke("q"));
}

}  // namespace

// ---- the drawing is not the list's run ----------------------------------------------------------------

namespace {

class NichtDerListenlauf : public ControllerTest {
protected:
    // The list A = (1; 1), a halt, B = (3; 1) and the segment s = A,B, each entered at once.
    void haltliste() {
        frisch();
        for (const CodeZeile& z : {punktZeile("A", "1", "1"), CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0}),
                                   punktZeile("B", "3", "1"), CodeZeile(Befehl::strecke, {"s", "A", "B", ""}, {0, 0, 0})}) {
            vc->codeBearb(z);
            ASSERT_TRUE(lok) << message;
        }
    }
    // Writes z over line nr in edit mode and goes back to direct mode.
    void ersetzen(int nr, const CodeZeile& z) {
        waehleEditModus(*vc);
        vc->nummerF = std::to_string(nr);
        plattform->antworten = {"Ja, überschreiben"};
        vc->codeBearb(z);
        waehleDirektModus(*vc);
    }
};

struct Zustand {
    const char* was;
    std::function<void()> herstellen;
    std::string grund;  // the drawing's state in the hint
    std::string weg;    // the way on before "danach"
};

// The list of haltliste() halts: its run reaches the end only through 'Weiter'.
const std::string bisZumEndeWeiter =
    "'Führe alle Anweisungen aus' drücken und nach jedem Halt 'Weiter', bis das Ende der Anweisungsliste erreicht ist";

}  // namespace

// At a halt, after a run stopped at a failing line, after the objects were deleted and after a line
// stored without running, the store is not the list's run: a command entered at once, which would use or
// take a name the list gives otherwise, waits for the run. It stores nothing, and the hint says what the
// drawing shows and how to get to the list's run; after that run it is taken, and the list saved runs.
TEST_F(NichtDerListenlauf, EinBefehlWartetAufDenLaufDerListe) {
    const std::vector<Zustand> faelle = {
        {"at a halt", [this] { execB(*vc); },
         "Die Zeichnung zeigt den Lauf nur bis zum Halt in Zeile 2, nicht die ganze Anweisungsliste.",
         "Zuerst " + bisZumEndeWeiter},
        {"after a run stopped at an error",
         [this] {
             ersetzen(2, punktZeile("C", "QQ", "1"));
             execB(*vc);
         },
         "Die Zeichnung zeigt die Anweisungsliste nur bis vor Zeile 2, die sich nicht ausführen lässt.",
         "Zuerst Zeile 2 im Editier-Modus berichtigen und 'Führe alle Anweisungen aus' drücken"},
        {"after deleting all objects",
         [this] {
             bisZumEnde();
             plattform->antworten = {"ja, weg damit!"};
             loescheAlleObjekteB(*vc);
         },
         "Die Objekte sind gelöscht: Die Zeichnung zeigt die Anweisungsliste erst nach einem Lauf wieder.",
         "Zuerst " + bisZumEndeWeiter},
        {"after a failing line stored on request",
         [this] {
             bisZumEnde();
             plattform->antworten = {"Trotzdem in die Konstruktionsliste eintragen!"};
             befehl(Befehl::strecke, "t", "A", "Q");
         },
         "Die Zeichnung zeigt die Anweisungsliste nur bis vor Zeile 5, die sich nicht ausführen lässt.",
         "Zuerst Zeile 5 im Editier-Modus berichtigen und " + bisZumEndeWeiter},
    };
    // A point named as the segment of line 4 and one named as the point of line 3, both at (2; -2), and a
    // segment from A to the first.
    struct Befehlsfall {
        const char* was;
        Befehl code;
        std::function<void()> tun;
    };
    const std::vector<Befehlsfall> befehle = {
        {"point s", Befehl::punktX, [this] { punkt("s", "2", "-2"); }},
        {"point B", Befehl::punktX, [this] { punkt("B", "2", "-2"); }},
        {"segment u", Befehl::strecke, [this] { befehl(Befehl::strecke, "u", "A", "s"); }},
    };
    for (const Zustand& f : faelle) {
        for (const auto& [was, code, tun] : befehle) {
            SCOPED_TRACE(std::string(f.was) + ", " + was);
            haltliste();
            f.herstellen();
            ASSERT_FALSE(zeichnungZeigtListe());
            const Programmliste liste = codeFeld;
            std::set<std::string> vorher;
            for (const auto& [n, art] : zw::index) vorher.insert(n);
            const std::size_t fragen = plattform->gestellt.size();
            // The wait comes before the builder's checks, the name check among them: a name the store holds
            // there (s after a stored failing line, B) is judged on the list's run, not on this store.
            tun();
            ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
            EXPECT_EQ(codeFeld, liste);
            std::set<std::string> nachher;
            for (const auto& [n, art] : zw::index) nachher.insert(n);
            EXPECT_EQ(nachher, vorher);
            EXPECT_EQ(letzteFrage(), zuerstStarten);
            EXPECT_EQ(vc->hinweisF, "Nicht ausgeführt: " + f.grund + "\n" + f.weg + "; " + wiederWaehlen(code, "danach"));
            // The command ends a waiting run all the same.
            EXPECT_EQ(haltzeile, 0);
        }
        // The way the hint names leads to the list's run, where a command is taken (a failing line put
        // right first), and the list saved then runs.
        SCOPED_TRACE(f.was);
        haltliste();
        f.herstellen();
        if (zeichnung().stand == Zeichnungsstand::fehler) ersetzen(zeichnung().zeile, punktZeile("C", "2", "2"));
        bisZumEnde();
        ASSERT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
        punkt("D", "2", "-2");
        befehl(Befehl::strecke, "u", "A", "D");
        EXPECT_TRUE(istStrecke("u")) << message;
        EXPECT_EQ(codeFeld[neueZeilenNr - 1].neun(), "u");
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

// An unlock the list does not take unlocks nothing: refused in edit mode (a line number outside the
// list, an overwrite declined) or in direct mode (the drawing waits for a run). Redefining the point
// afterwards is refused as before the unlock, and the list saved runs. Written into the list, the
// unlock frees the name at once, in edit mode too.
TEST_F(NichtDerListenlauf, EinEntsperrenOhneZeileEntsperrtNichts) {
    struct Fall {
        const char* was;
        std::function<void()> entsperren;
        bool entsperrt;
    };
    auto imEditModus = [this](const char* nummer, const char* antwort) {
        return [=, this] {
            waehleEditModus(*vc);
            vc->nummerF = nummer;
            plattform->antworten = {antwort};
            vc->xWertFeld = "A";
            indizierB(*vc);
            waehleDirektModus(*vc);
        };
    };
    const std::vector<Fall> faelle = {
        {"edit mode, line outside the list", imEditModus("9", "Aha"), false},
        {"edit mode, overwrite declined", imEditModus("3", "Lieber nicht"), false},
        {"direct mode at a halt",
         [this] {
             execB(*vc);
             vc->xWertFeld = "A";
             indizierB(*vc);
             bisZumEnde();
         },
         false},
        {"edit mode, written", imEditModus("3", "Ja, überschreiben"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        haltliste();
        bisZumEnde();
        f.entsperren();
        EXPECT_EQ(istIndiziert("A"), f.entsperrt);
        if (f.entsperrt) continue;
        const Programmliste liste = codeFeld;
        punkt("A", "2", "-2");
        EXPECT_EQ(letzteFrage(), "A ist bereits als Punkt vergeben.\n");
        EXPECT_EQ(codeFeld, liste);
        EXPECT_DOUBLE_EQ(punktListe.at("A").x, 1);
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

// On the list's run, a name a switched-off line of the list gives is taken although the store holds no
// object of it: whether the builder checks the name (a point) or leaves it to the line (a clone, a
// renaming), nothing is stored, and the hint says why and how to go on. Without the strict name choice the
// name offered instead is none the list gives either.
TEST_F(NichtDerListenlauf, EinNameDerListeIstVergeben) {
    struct Fall {
        const char* was;
        std::function<void()> tun;
        std::string frage;
        std::string hinweis;
    };
    const std::string satz = "D ist bereits in Zeile 3 der Anweisungsliste vergeben, die abgeschaltet ist; darum zeigt "
                             "die Zeichnung kein Objekt dieses Namens";
    const std::vector<Fall> faelle = {
        {"point", [this] { punkt("D", "2", "-2"); }, satz + ".\n",
         "Fehler bei der Parametereingabe.\n" + satz + ": Bitte in :N einen anderen Namen eintragen.\n" +
             wiederWaehlen(Befehl::punktX)},
        {"clone", [this] { befehl(Befehl::klon, "D", "A"); }, satz + ".",
         "Nicht ausgeführt: " + satz + ".\n" + wiederWaehlen(Befehl::klon, "Mit einem anderen Namen")},
        {"renaming", [this] { befehl(Befehl::umbenennen, "D", "B"); }, satz + ".",
         "Nicht ausgeführt: " + satz + ".\n" + wiederWaehlen(Befehl::umbenennen, "Mit einem anderen Namen")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        frisch();
        for (const CodeZeile& z : {punktZeile("A", "1", "1"), punktZeile("B", "3", "1"), punktZeile("D", "2", "2")})
            vc->codeBearb(z);
        waehleEditModus(*vc);
        vc->nummerF = "3";
        deaktiviereZeile(*vc);
        waehleDirektModus(*vc);
        execB(*vc);
        ASSERT_TRUE(zeichnungZeigtListe());
        ASSERT_FALSE(istPunkt("D"));
        const Programmliste liste = codeFeld;
        f.tun();
        EXPECT_EQ(letzteFrage(), f.frage);
        EXPECT_EQ(vc->hinweisF, f.hinweis);
        EXPECT_EQ(codeFeld, liste);
        EXPECT_FALSE(zw::index.count("D"));
    }
    // Offered instead: not D, which the pool would give next.
    frisch();
    for (const CodeZeile& z : {punktZeile("A", "1", "1"), punktZeile("B", "3", "1"), punktZeile("C", "2", "2"),
                               punktZeile("D", "0", "2")})
        vc->codeBearb(z);
    waehleEditModus(*vc);
    vc->nummerF = "4";
    deaktiviereZeile(*vc);
    execB(*vc);
    ASSERT_FALSE(istPunkt("D"));
    strikteNamenWahl = false;
    plattform->antworten = {"ok"};
    punkt("A", "2", "-2");
    EXPECT_NE(letzteFrage().find("Darf stattdessen der Name E verwendet werden?"), std::string::npos) << letzteFrage();
    EXPECT_TRUE(istPunkt("E"));
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// Lines entered at once into a loop run once each. An inner block closed inside an open one runs nothing
// more. Once the last open block is closed, the list is whole and runs from line 1 at once: the drawing is
// its run, with the three further points of the passes, and a further command is taken at once. The lines
// of a block can be entered while the drawing waits for a run, so that a block opened before still closes.
TEST_F(NichtDerListenlauf, EinGeschlossenerBlockLaeuftSofort) {
    frisch();
    befehl(Befehl::wiederholStart, "", "2");
    befehl(Befehl::wiederholStart, "", "2");
    punkt("P", "0", "3");
    rekursionEnde(*vc);
    EXPECT_TRUE(zeichnungZeigtListe());
    EXPECT_EQ(punktListe.size(), 1u);
    EXPECT_EQ(vc->hinweisF, codeFeld[4].code2Text());
    rekursionEnde(*vc);
    EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    EXPECT_EQ(vc->hinweisF,
              codeFeld[5].code2Text() + "\nDie ganze Anweisungsliste ist mit dieser Zeile von Zeile 1 an gelaufen.");
    EXPECT_EQ(punktListe.size(), 4u);

    punkt("Q", "1", "3");
    EXPECT_TRUE(istPunkt("Q")) << letzteFrage();
    EXPECT_EQ(neueZeilenNr, 7);
    EXPECT_EQ(gespeichertLaeuft(), "");

    // A block opened before the objects were deleted closes, and the list can run again.
    frisch();
    punkt("A", "0", "0");
    befehl(Befehl::wiederholStart, "", "2");
    plattform->antworten = {"ja, weg damit!"};
    loescheAlleObjekteB(*vc);
    ASSERT_EQ(zeichnung().stand, Zeichnungsstand::geleert);
    rekursionEnde(*vc);
    EXPECT_TRUE(codeFeld[3].ist(Befehl::wiederholEnde));
    execB(*vc);
    EXPECT_TRUE(zeichnungZeigtListe()) << message;
}

// While the drawing shows the list before a change, the hint keeps saying so whatever the window writes
// there: after switching the mode either way, after a listing, after a sentence of its own.
TEST_F(ZeichnungUndListe, DerHinweisBleibtSolangeDieZeichnungAltIst) {
    const std::vector<std::pair<const char*, std::function<void(ViewController&)>>> faelle = {
        {"direct mode", [](ViewController& v) { waehleDirektModus(v); }},
        {"edit mode", [](ViewController& v) { waehleEditModus(v); }},
        {"listing", [](ViewController& v) { listAllB(v); }},
        {"show an object",
         [](ViewController& v) {
             v.xWertFeld = "A";
             zeigeB(v);
         }},
    };
    for (const auto& [was, tun] : faelle) {
        SCOPED_TRACE(was);
        aufbauen();
        waehleEditModus(*vc);
        vc->nummerF = "5";
        deaktiviereZeile(*vc);
        ASSERT_TRUE(zeichnungZeigtAeltereListe());
        tun(*vc);
        EXPECT_NE(vc->hinweisF.find(zeichnungFolgt), std::string::npos) << vc->hinweisF;
        EXPECT_EQ(vc->hinweisF.find(zeichnungFolgt), vc->hinweisF.rfind(zeichnungFolgt));
        // The run ends the state, and the sentence goes with the next text.
        execB(*vc);
        waehleDirektModus(*vc);
        EXPECT_EQ(vc->hinweisF.find(zeichnungAlt), std::string::npos) << vc->hinweisF;
    }
}
