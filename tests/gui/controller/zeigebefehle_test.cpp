// The show commands: the listings of the store by kind, of the temporary and unlocked names and of one
// object, driven through the controller's menu entries.
#include <gtest/gtest.h>

#include <string>

#include "anzeige.h"
#include "controller/anzeigebefehle.h"
#include "support/menue.h"

using namespace zw;
using namespace zw::test;
using namespace zw::test::anzeige;

// ---------------------------------------------------------------------------------------------------
// Show commands

TEST_F(Anzeige, ArtlistenLeer) {
    frisch();
    const std::pair<const char*, const char*> faelle[] = {
        {"zeigePunkte", "Definierte geometrische Objekte:\n  Keine Punkte"},
        {"zeigeGeraden", "Definierte geometrische Objekte:\n  Keine Geraden"},
        {"zeigeStrecken", "Definierte geometrische Objekte:\n  Keine Strecken"},
        {"zeigeStrahlen", "Definierte geometrische Objekte:\n  Keine Strahlen"},
        {"zeigeKreise", "Definierte geometrische Objekte:\n  Keine Kreise"},
        {"zeigeDreiecke", "Definierte geometrische Objekte:\n  Keine Dreiecke"},
        {"zeigePolygone", "Definierte geometrische Objekte:\n  Keine Polygone"},
        {"zeigeKlumpen", "Definierte geometrische Objekte\n  Keine Klumpen"},
        {"zeigeAbbildungen", "Definierte Abbildungen:\n  Keine Abbildungen"},
        {"zeigeFormeln", "Definierte Formeln:\n  Keine Formeln"},
        {"zeigeZahlenfolgen", "Definierte Zahlenfolgen:\n  Keine Zahlenfolgen"},
        {"zeigetempVars", "Temporäre Namen:\n  Keine "},
        {"zeigeIndizierte", "\n\n Entsperrte geometrische Objekte:\n Keine"},
    };
    for (const auto& [aktion, text] : faelle) {
        SCOPED_TRACE(aktion);
        lok = false;  // shown as a listing all the same
        waehleMenuepunkt(*vc, aktion);
        EXPECT_EQ(vc->info2Feld, std::string("\n\n ") + text);
        EXPECT_TRUE(lok);
    }
    EXPECT_TRUE(plattform->gestellt.empty());

    allesZeigenB(*vc);
    EXPECT_EQ(vc->info2Feld,
              "\n\n Definierte geometrische Objekte\n\nPunkte: Keine\n\nGeraden: Keine\n\nStrecken: Keine\n"
              "\nStrahlen: Keine\n\nKreise: Keine\n\nDreiecke: Keine\n\nPolygone: Keine\n\nKlumpen: Keine\n"
              "\nAbbildungen: Keine\n\nFormeln: Keine\n\nZahlenfolgen: Keine\n");
}

TEST_F(Anzeige, ArtlistenEinerKleinenKonstruktion) {
    waehleMenuepunkt(*vc, "zeigePunkte");
    EXPECT_EQ(vc->info2Feld.rfind("\n\n Definierte geometrische Objekte:\n \n\n4 Punkte:\nA = (0.00,0.00)\nB ", 0), 0u)
        << vc->info2Feld;
    waehleMenuepunkt(*vc, "zeigeKreise");
    EXPECT_EQ(vc->info2Feld.rfind("\n\n Definierte geometrische Objekte:\n \n\n1 Kreis:\nk: um A mit Radius 1.00\n", 0), 0u)
        << vc->info2Feld;
    waehleMenuepunkt(*vc, "zeigeKlumpen");
    EXPECT_EQ(vc->info2Feld.rfind("\n\n Definierte geometrische Objekte\n \n\n1 Klumpen:\nK = {k, s}\n", 0), 0u)
        << vc->info2Feld;
    waehleMenuepunkt(*vc, "zeigeAbbildungen");
    EXPECT_EQ(vc->info2Feld, "\n\n Definierte Abbildungen:\n  Keine Abbildungen");

    allesZeigenB(*vc);
    const std::string& t = vc->info2Feld;
    EXPECT_EQ(t.rfind("\n\n Definierte geometrische Objekte\n\n4 Punkte:\n", 0), 0u) << t;
    // Every kind in its order, the empty ones by their empty text.
    std::size_t bisher = 0;
    for (const char* teil : {"\n4 Punkte:\n", "\n1 Gerade:\n", "\n1 Strecke:\n", "\n1 Strahl:\n", "\n1 Kreis:\n",
                             "\n1 Dreieck\n", "\n1 Polygon:\n", "\n1 Klumpen:\n", "\nAbbildungen: Keine\n",
                             "Formeln:", "\nZahlenfolgen: Keine\n"}) {
        const auto stelle = t.find(teil, bisher);
        ASSERT_NE(stelle, std::string::npos) << teil << " in " << t;
        bisher = stelle + 1;
    }
}

TEST_F(Anzeige, TemporaereUndEntsperrteNamen) {
    tVerteiler["#1"] = "A";
    tVerteiler["#2"] = "k";
    zeigetempVars(*vc);
    EXPECT_EQ(vc->info2Feld, "\n\n Temporäre Namen:\n \n (#1 : A)  (#2 : k) ");

    indizierteNamen = {"P2", "A", "g"};
    zeigeIndizierte(*vc);
    EXPECT_EQ(vc->info2Feld, "\n\n \n\n Entsperrte geometrische Objekte:\n A  P2  g  ");
}

TEST_F(Anzeige, EinObjektZeigen) {
    struct Fall {
        const char* x;
        std::string hinweis;
        int piepser;
    };
    CodeZeile(Befehl::punktX, {"E", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    tVerteiler["#1"] = "E";
    const Fall faelle[] = {
        {" E ", zeige("E"), 0},
        {"A", zeige("A"), 0},  // with all that hangs on it just under 100 characters
        {"#1", " #1 = E; " + zeige("E"), 0},
        {"   ", "Es gibt kein geometrisches Objekt mit dem Namen  ???.", 1},
        {"Gibts", "Es gibt kein geometrisches Objekt mit dem Namen  Gibts.", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        plattform->piepser = 0;
        vc->listFeld = "Liste";
        vc->xWertFeld = f.x;
        waehleMenuepunkt(*vc, "zeigeB");
        EXPECT_EQ(vc->hinweisF, f.hinweis);
        EXPECT_EQ(vc->listFeld, "Liste");
        EXPECT_EQ(plattform->piepser, f.piepser);
    }
    EXPECT_TRUE(plattform->gestellt.empty());

    // An empty field warns first, then "*leer*" is shown as a name not in use.
    vc->xWertFeld = "";
    zeigeB(*vc);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(vc->hinweisF, "Es gibt kein geometrisches Objekt mit dem Namen  *leer*.");

    // A description of 100 characters or more goes on top of the list field; the hint, which may hold a
    // refusal from before, says where it went.
    kommentare["B"] = std::string(90, 'x');
    vc->hinweisF = "vorher";
    vc->listFeld = "Liste";
    vc->xWertFeld = "B";
    zeigeB(*vc);
    EXPECT_EQ(vc->hinweisF, "Die Antwort zu B steht oben in der Liste.");
    EXPECT_EQ(vc->listFeld, zeige("B") + "\nListe");
    EXPECT_GE(zeichenAnzahl(zeige("B")), 100u);
}

TEST_F(Anzeige, MessungenZeigenIhrenWertWoImmerIhreBeschreibungSteht) {
    // Each measurement, made through the window: its description in the hint ("Objekt :X zeigen"), its
    // line in the listing of all formulas and its entry in the protocol all carry its value.
    struct Fall {
        Befehl code;
        const char* name;
        const char* x;
        std::string beschreibung;  // the description with the measurement's result sentence
        std::string zeile;         // its line in the listing of the formulas
    };
    // Areas are shown unrounded, as their calculation gives them.
    const std::string dreieckInhalt = std::get<2>(calcInhaltC("d"));
    const std::string polygonInhalt = std::get<2>(calcInhaltC("p"));
    const std::vector<Fall> faelle = {
        {Befehl::rechneLaenge, "ls", "s", "ls ist die Länge von s. Die Strecke s hat die Länge 3.00.",
         "ls = Länge von s . Die Strecke s hat die Länge 3.00."},
        {Befehl::rechneInhalt, "fd", "d", "fd ist der Inhalt von d. " + dreieckInhalt,
         "fd = Inhalt von d . " + dreieckInhalt},
        // The polygon's convexity test registers scratch objects; none of them stays.
        {Befehl::rechneInhalt, "fp", "p", "fp ist der Inhalt von p. " + polygonInhalt,
         "fp = Inhalt von p . " + polygonInhalt},
        {Befehl::rechneDurchmesser, "dk", "k", "dk ist der Durchmesser von k. Der Kreis  k hat den Durchmesser 2.00.",
         "dk = Durchmesser von k . Der Kreis  k hat den Durchmesser 2.00."},
        {Befehl::rechneWinkel, "wi", "B,A,C", "wi ist der Winkel B,A,C. Der Winkel (B,A,C) hat die Weite 90.0º.",
         "wi = Betrag des Winkels B,A,C. Der Winkel (B,A,C) hat die Weite 90.0º."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        befehl(f.code, f.name, f.x);
        ASSERT_TRUE(istFormel(f.name)) << message;
        const auto objekte = zw::index;

        vc->xWertFeld = f.name;
        waehleMenuepunkt(*vc, "zeigeB");
        EXPECT_EQ(vc->hinweisF, f.beschreibung);

        waehleMenuepunkt(*vc, "zeigeFormeln");
        EXPECT_NE(vc->info2Feld.find("\n" + f.zeile + "\n"), std::string::npos) << vc->info2Feld;
        EXPECT_TRUE(lok);
        EXPECT_EQ(zw::index, objekte);

        protokoll.clear();
        befehl(Befehl::insProtokoll, "", f.name);
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(protokoll.text(), "\n" + f.beschreibung);
    }
    EXPECT_TRUE(plattform->gestellt.empty());

    // A whole run logs them too, and a measurement without a value says why and does not stop it.
    befehl(Befehl::strecke, "t", "C", "D");
    befehl(Befehl::rechneLaenge, "lt", "t");
    befehl(Befehl::insProtokoll, "", "lt");
    befehl(Befehl::loeschen, "", "t");
    ASSERT_FALSE(zw::index.count("t")) << message;
    befehl(Befehl::insProtokoll, "", "lt");
    protokoll.clear();
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
    EXPECT_NE(protokoll.text().find("\nlt ist die Länge von t. Die Strecke t hat die Länge 3.00.\n"), std::string::npos)
        << protokoll.text();
    EXPECT_NE(protokoll.text().find("\nlt ist die Länge von t. Ein geometrisches Objekt namens t ist nicht bekannt."),
              std::string::npos)
        << protokoll.text();
}

