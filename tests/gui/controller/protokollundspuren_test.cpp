// The protocol, deleting all objects, the traces and the trace line, driven through the controller's
// menu entries as the user drives them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "anzeige.h"
#include "controller/anzeigebefehle.h"
#include "generators/spur.h"
#include "support/leinwand.h"
#include "support/menue.h"

using namespace zw;
using namespace zw::test;
using namespace zw::test::anzeige;

// ---------------------------------------------------------------------------------------------------
// The protocol

TEST_F(Anzeige, ProtokollZeigen) {
    // With an empty log the call asks one alert whose second button text is empty, and that alert
    // stays in gestellt for the count at the end of the test.
    protokoll = "";
    protokollZeigenB(*vc);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Das Protokoll ist (noch oder wieder) leer!");
    EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"Aha", ""}));

    // After a failed command the protocol is still shown in the info field, not in a failure alert.
    protokoll = "A ist der Punkt (0, 0).\n";
    lok = false;
    protokollZeigenB(*vc);
    EXPECT_EQ(vc->info2Feld, "\n\n Protokollierte Werte:\nA ist der Punkt (0, 0).\n");
    // Still the one alert from the empty log: the second call raised none although lok was false.
    EXPECT_EQ(plattform->gestellt.size(), 1u);
}

// Deletion needs an explicit yes. The first two rows show that both the No text and the answer
// "Fehler" leave the log, the hint and the info field as they were; the last two show that a yes
// on an empty log changes only the hint, while a yes on a filled one also replaces the info text.
TEST_F(Anzeige, ProtokollLoeschen) {
    struct Fall {
        const char* protokollVorher;
        const char* antwort;
        const char* protokollNachher;
        const char* hinweis;
        const char* info;
    };
    const Fall faelle[] = {
        {"Wert 1\n", "Nein, lieber doch nicht", "Wert 1\n", "vorher", "Info"},
        {"Wert 1\n", "Fehler", "Wert 1\n", "vorher", "Info"},
        {"", "Ja, Löschen", "", "Das Protokoll enthielt keinen Eintrag. Löschen war also überflüssig.", "Info"},
        {"Wert 1\n", "Ja, Löschen", "", "Das Protokoll wurde gelöscht.", "\n\n "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.protokollVorher) + f.antwort);
        // The rounds share one fixture, so the questions of the round before must go or the count
        // of one below would fail.
        plattform->gestellt.clear();
        protokoll = f.protokollVorher;
        // Marker texts: a field the command leaves alone still holds them afterwards, which tells
        // "untouched" from "emptied".
        vc->hinweisF = "vorher";
        vc->info2Feld = "Info";
        lok = false;
        plattform->antworten = {f.antwort};
        waehleMenuepunkt(*vc, "loescheProtokollB");
        ASSERT_EQ(plattform->gestellt.size(), 1u) << "the question only, never a failure alert";
        EXPECT_EQ(plattform->gestellt[0].nachricht,
                  "Wirklich alle bisher eingetragenen Protokolldaten unwiderruflich löschen?");
        EXPECT_EQ(protokoll.text(), f.protokollNachher);
        EXPECT_EQ(vc->hinweisF, f.hinweis);
        EXPECT_EQ(vc->info2Feld, f.info);
    }
}

// ---------------------------------------------------------------------------------------------------
// Deleting all objects

TEST_F(Anzeige, AlleObjekteLoeschenBestaetigtZeigtErfolgUndLaufBautNeu) {
    // A copy, compared after the deletion to show that the objects go but the construction lines
    // stay.
    const CodeZeile erstes = codeFeld[1];
    // Something dark must be on the canvas first, otherwise the count of 0 after the deletion
    // would prove nothing.
    ASSERT_GT(zaehle(leinwandBild(), dunkel), 0);
    // Values that differ from the defaults, so that the run at the end can show that the rebuilt
    // objects did not inherit them.
    attrListe["s"].col = farbe::rot;
    attrListe["A"].xVersatz = 30;
    // The trace lists are filled by hand; no trace has to run for the deletion to have dots and
    // names to clear.
    spurpunktVektoren = {GVektor(1.0, 1.0)};
    spurpunktNamen = {"A"};
    protokoll = "Wert\n";
    indizierteNamen = {"B"};
    vc->namensFeld = "N";
    vc->xWertFeld = "X";
    vc->wWertFeld = "W";
    vc->hinweisF = "Hinweis";
    // An earlier command failed: its state must not turn the confirmation into a failure alert.
    lok = false;
    message = "alter Fehler";
    plattform->antworten = {"ja, weg damit!"};

    waehleMenuepunkt(*vc, "loescheAlleObjekteB");

    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht,
              "Wirklich alle erzeugten Objekte löschen? Dabei bleiben die Konstruktionsanweisungen erhalten.");
    EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"ja, weg damit!", "Lieber doch nicht."}));
    EXPECT_EQ(vc->info2Feld, "\n\n Alle Gebilde wurden gelöscht.");
    EXPECT_TRUE(lok);
    EXPECT_EQ(vc->hinweisF, zeichnungLeer);
    // The joined text is empty only if all three fields are.
    EXPECT_EQ(vc->namensFeld + vc->xWertFeld + vc->wWertFeld, "");
    EXPECT_TRUE(punktListe.empty() && geradenListe.empty() && streckenListe.empty() && strahlListe.empty() &&
                kreisListe.empty() && dreieckListe.empty() && polygonListe.empty() && klumpenListe.empty());
    // Qualified because the C library's strings.h may declare a global function index, which would
    // make the bare name ambiguous under the using directive.
    EXPECT_TRUE(zw::index.empty());
    EXPECT_TRUE(attrListe.empty());
    EXPECT_TRUE(resAttrListe.empty());
    EXPECT_TRUE(spurpunktVektoren.empty());
    EXPECT_TRUE(spurpunktNamen.empty());
    EXPECT_EQ(codeFeld[1], erstes);
    // The log and the unlocked names are not objects: both outlive the deletion.
    EXPECT_EQ(protokoll.text(), "Wert\n");
    EXPECT_EQ(indizierteNamen, (std::set<std::string>{"B"}));
    EXPECT_EQ(zaehle(leinwandBild(), dunkel), 0) << "no object and no trace dot is drawn";

    // The run rebuilds every object with the default attributes.
    execB(*vc);
    ASSERT_TRUE(streckenListe.count("s"));
    // The red set above is gone: the attributes were dropped with the object, and the run gave s
    // fresh ones. The offset of A likewise falls from 30 back to 2.
    EXPECT_EQ(attrListe.at("s"), Attribut(2, 4, 1, farbe::schwarz));
    EXPECT_EQ(attrListe.at("A").xVersatz, 2);
}

// Both the refusing button and "Fehler", which is neither button, keep the four points and the
// attributes; the program listing then appears in the list field.
TEST_F(Anzeige, AlleObjekteLoeschenAbgelehntListetDasProgramm) {
    for (const char* antwort : {"Lieber doch nicht.", "Fehler"}) {
        SCOPED_TRACE(antwort);
        plattform->antworten = {antwort};
        // Emptied in each round, so that the listing found below was written by this call and not
        // by the one before.
        vc->listFeld = "";
        loescheAlleObjekteB(*vc);
        EXPECT_EQ(punktListe.size(), 4u);
        EXPECT_EQ(attrListe.count("s"), 1u);
        EXPECT_EQ(vc->listFeld, listing(1) + "\n");
    }
}

// ---------------------------------------------------------------------------------------------------
// Traces

TEST_F(Anzeige, SpurenLoeschenVerbirgtSpurpunkteUndUebergehtVerschwundene) {
    // T1 and T2 stand for points gathered from trace positions, in a cluster; the point of T3 was
    // deleted with the cluster that held it, but its name stays in the list.
    CodeZeile(Befehl::punktX, {"T1", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"T2", "2", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::klumpen, {"TK", "T1,T2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    // T3 has no point and stands between the other two: a pass that stopped at the missing name
    // would leave T2 visible.
    spurpunktNamen = {"T1", "T3", "T2"};
    spurpunktVektoren = {GVektor(1.0, 1.0), GVektor(2.0, 1.0)};
    // An offset of its own for T1 shows that hiding a point changes its display mode and not its
    // attributes.
    attrListe["T1"].xVersatz = 25;
    const auto attributeVorher = attrListe;
    vc->hinweisF = "Hinweis";
    vc->info2Feld = "Info";

    // The second pass meets no dots but the same three names, and must end in the same state as
    // the first.
    for (int mal = 0; mal < 2; ++mal) {
        waehleMenuepunkt(*vc, "loescheSpurenB");
        EXPECT_TRUE(spurpunktVektoren.empty());
        EXPECT_EQ(*modusVon("T1"), darstellung::verborgen);
        EXPECT_EQ(*modusVon("T2"), darstellung::verborgen);
        EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);
        EXPECT_EQ(kommentare.at("T1"), "T1 ist ein Spurpunkt.");
        // Looked up with count, which inserts nothing; an entry for T3 here or in the point list
        // could only come from the command itself.
        EXPECT_EQ(kommentare.count("T3"), 0u);
        EXPECT_EQ(punktListe.count("T3"), 0u);
        EXPECT_EQ(attrListe, attributeVorher);
        EXPECT_EQ(klumpenListe.at("TK").zelle.size(), 2u);
        EXPECT_EQ(spurpunktNamen.size(), 3u);
        EXPECT_EQ(vc->hinweisF, "Hinweis");
        EXPECT_EQ(vc->info2Feld, "Info");
        EXPECT_TRUE(plattform->gestellt.empty());
    }
    // Compares the end of the description only. Were it shorter than the sentence, the unsigned
    // difference would wrap and substr would throw, so the test could not pass by accident.
    const std::string beschreibung = zeige("T2");
    EXPECT_EQ(beschreibung.substr(beschreibung.size() - std::string("T2 ist ein Spurpunkt.").size()),
              "T2 ist ein Spurpunkt.");
}

TEST_F(Anzeige, SpurbefehlWeistFalscheEingabenAbUndSchreibtKeineZeile) {
    struct Fall {
        const char *x, *y, *z, *w;
        const char* satz;
    };
    // Each row spoils one thing. The first three have usable names and a bad count (1, no number,
    // 200000); the last three have the valid count 5 and a wrong rail, a wrong moving point, or a
    // list "B,g" in which g is no point.
    const Fall faelle[] = {
        {"A", "s", "B", "1", "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein."},
        {"A", "s", "B", "x", "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein."},
        {"A", "s", "B", "200000", "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein."},
        {"A", "g", "B", "5",
         "Als 'Schiene' muss in Feld :X der Name eines definierten Kreises oder einer definierten Strecke stehen. "},
        {"s", "k", "B", "5", "In Feld :N ist ein durch Koordinaten definierter Punkt anzugeben. "},
        {"A", "k", "B,g", "5", "Nur existierende Punkte :Y können eine Spur ziehen."},
    };
    const auto& spur = eintragMitTitel("Spur eines Punktes");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.satz);
        plattform->gestellt.clear();
        menueAusfuehren(*vc, spur);
        EXPECT_EQ(vc->codevorschlag, Befehl::spur);
        vc->xWertFeld = f.x;
        vc->yWertFeld = f.y;
        vc->zWertFeld = f.z;
        vc->wWertFeld = f.w;
        vc->tuEsA();
        ASSERT_EQ(plattform->gestellt.size(), 1u);
        EXPECT_EQ(plattform->gestellt[0].nachricht, f.satz);
        EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"ok", ""}));
        EXPECT_FALSE(lok);
        // The slot for the next line still holds the end line, so the refused command wrote
        // nothing.
        EXPECT_EQ(neueZeile().befehl(), Befehl::endzeile);
    }
}

// In edit mode the trace line is stored at the chosen number without being run. The free slot is
// first made an empty line, so the command has a line to overwrite, and the end line must still
// follow directly after it.
TEST_F(Anzeige, SpurzeileImEditModusAnDerGewaehltenStelle) {
    zeileErsetzen(static_cast<std::size_t>(ersteFreieZeile()), leerCodeZeile);
    aktualisiereZeilennummer();
    waehleEditModus(*vc);
    vc->nummerF = std::to_string(ersteFreieZeile());
    plattform->antworten = {"Ja, überschreiben"};
    vc->vorschlag(Befehl::spur);
    vc->xWertFeld = "A";
    vc->yWertFeld = "k";
    vc->zWertFeld = "B";
    // The blank inside the number goes as well as the leading one: " 1 2" is stored as "12".
    vc->wWertFeld = " 1 2";
    vc->tuEsA();
    // The count from :W comes first in the stored line, followed by :X, :Y and :Z.
    EXPECT_EQ(neueZeile(), CodeZeile(Befehl::spur, {"12", "A", "k", "B"}, {0, 0, 0}));
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(ersteFreieZeile() + 1)].befehl(), Befehl::endzeile);
    EXPECT_TRUE(spurpunktVektoren.empty());
}

// The trace line runs, its dots are recorded, and deleting the traces removes them again.
TEST_F(Anzeige, SpurImLaufUndSpurenLoeschen) {
    // The scout S runs along the segment s; the midpoint M of S and C draws the trace.
    zeileAnhaengen(punktZeile("S", "1", "0"));
    zeileAnhaengen(CodeZeile(Befehl::mittelPunkt, {"M", "", "S", "C"}, {0, 0, 0}));
    execB(*vc);
    ASSERT_TRUE(punktListe.count("M")) << vc->hinweisF;
    vc->xWertFeld = "S";
    vc->yWertFeld = "s";
    vc->zWertFeld = "M";
    vc->wWertFeld = "5";
    // Here the proposal comes after the fields are filled; the line checked below shows that it
    // leaves their contents alone.
    vc->vorschlag(Befehl::spur);
    vc->tuEsA();
    ASSERT_EQ(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)],
              CodeZeile(Befehl::spur, {"5", "S", "s", "M"}, {0, 0, 0}));
    // A run reads :X as a parameter, so the name left over from the trace command is cleared
    // before execB.
    vc->xWertFeld = vc->yWertFeld = vc->zWertFeld = vc->wWertFeld = "";
    execB(*vc);
    // One dot for each of the 5 positions asked for in :W.
    EXPECT_EQ(spurpunktVektoren.size(), 5u) << vc->hinweisF;
    for (const auto& v : spurpunktVektoren) EXPECT_NEAR(grob(v.x2), 1, 1e-9);  // halfway between y = 0 and 2

    loescheSpurenB(*vc);
    EXPECT_TRUE(spurpunktVektoren.empty());
    // Deleting the traces removes the dots but not the point that drew them.
    EXPECT_TRUE(punktListe.count("M"));
}

