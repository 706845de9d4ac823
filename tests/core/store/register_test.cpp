#include <map>
#include <string>
#include <vector>

#include "model/state.h"
#include "numbers/state.h"
#include "program/codezeile.h"
#include "program/state.h"
#include "store/store.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

class RegisterTest : public ZwTest {};

TEST_F(RegisterTest, PunktEintragen) {
    punkt("A", 1, 2);
    EXPECT_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(zw::index.at("A"), grafikArt::punkt);
    EXPECT_EQ(verbrauchteNamen.count("A"), 1u);
    EXPECT_EQ(message, "A = (1.0, 2.0) wurde in die Punktliste eingefügt.");
    EXPECT_EQ(attrListe.at("A"), Attribut(2, 4, 1, farbe::schwarz));
}

TEST_F(RegisterTest, PunktMitFreiemTempNamen) {
    punkt("A", 0, 0);
    punkt("#p", 3, 4);
    EXPECT_EQ(tVerteiler.at("#p"), "B");
    EXPECT_EQ(punktListe.at("B").name, "B");
    EXPECT_EQ(message, "B = (3.0, 4.0) wurde in die Punktliste eingefügt.");
    EXPECT_EQ(zw::index.count("#p"), 0u);
}

TEST_F(RegisterTest, BestaetigungenAllerRegistrare) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    punkt("C", 0, 1);
    struct Fall {
        std::function<void()> eintragen;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {[] { strecke("s", "A", "B"); }, "Die Strecke s wurde als Verbindung von A und B erzeugt."},
        {[] { dreieck("d", "A", "B", "C"); }, "Das Dreieck d mit den Ecken A, B, C wurde definiert. "},
        {[] { einpolygonen(Polygon("p", {"A", "B", "C", "A"})); },
         "p mit Ecken [\"A\", \"B\", \"C\", \"A\"] wurde in die Polygonliste eingefügt."},
        {[] { gerade("g", 1, -2, 0); }, "g mit Gleichung 1.0x + -2.0y = 0.0 wurde in die Geradenliste eingefügt."},
        {[] { einstrahlen(Strahl("r", "A", "B")); }, " r wurde als Strahl von A und B erzeugt."},
        {[] { kreis("k", "A", 0.5); }, "k mit Mittelpunkt A und Radius 0.5 wurde in die Kreisliste eingefügt."},
        {[] { einabbilden(Abbildung("m", abbArt::drehung, "A", "90")); },
         "Die Abbildung m wurde in die Abbildungsliste eingefügt."},
        {[] { klumpen("K", {"B", "A"}); }, "K mit Zellen [\"A\", \"B\"] wurde in die Klumpenliste eingefügt."},
    };
    for (const Fall& f : faelle) {
        message = "alt";
        f.eintragen();
        EXPECT_EQ(message, f.text);
    }
    EXPECT_EQ(zw::index.at("k"), grafikArt::kreis);
    EXPECT_EQ(attrListe.count("m"), 0u);
    EXPECT_EQ(attrListe.count("K"), 0u);
}

// Formula texts and number fields look a name up before they read a number, so a number, formula or
// sequence under a name of number form (or under the empty name) would take the place of that number.
TEST_F(RegisterTest, ZahlenFormelnUndFolgenTragenKeinenNamenInZahlform) {
    const std::string keineFormel = " ist selbst eine Zahl; er kann keine Zahl oder Formel bezeichnen.";
    const std::string keineFolge = " ist selbst eine Zahl; er kann keine Folge bezeichnen.";
    erwarteAbweisungen({
        {[] { einformeln(neueFormel("3.0", berechnung::komplex, "", "", "", 0)); }, "Der Name 3.0" + keineFormel},
        {[] { einformeln(neueFormel("12", berechnung::zahl, "5", "", "", 5)); }, "Der Name 12" + keineFormel},
        {[] { einformeln(neueFormel("-2", berechnung::max, "1", "1", "", 0)); }, "Der Name -2" + keineFormel},
        {[] { einformeln(neueFormel("", berechnung::zahl, "5", "", "", 5)); },
         "Eine Zahl oder Formel braucht einen Namen."},
        {[] { folge("7", {1, 2}); }, "Der Name 7" + keineFolge},
        {[] { folge("1e3", {1}); }, "Der Name 1e3" + keineFolge},
        {[] { folge("", {1}); }, "Eine Folge braucht einen Namen."},
        {[] { einformeln(neueFormel("*", berechnung::zahl, "2", "", "", 2)); },
         "Der Name * ist ein Rechenzeichen; er kann keine Zahl oder Formel bezeichnen."},
        {[] { folge("*", {1}); }, "Der Name * ist ein Rechenzeichen; er kann keine Folge bezeichnen."},
    });
    EXPECT_TRUE(formelListe.empty());
    EXPECT_TRUE(zahlfolgenListe.empty());
    EXPECT_TRUE(zw::index.empty());
    EXPECT_TRUE(verbrauchteNamen.empty());

    // Names that merely contain digits stay open to them.
    lok = true;
    einformeln(neueFormel("a12", berechnung::zahl, "5", "", "", 5));
    folge("f1", {1});
    EXPECT_TRUE(lok);
    EXPECT_TRUE(istFormel("a12"));
    EXPECT_TRUE(istFolge("f1"));
}

TEST_F(RegisterTest, GeradeBekommtFesteAttribute) {
    resAttrListe["g"] = Attribut(7, 7, 5, farbe::rot);
    resAttrListe["A"] = Attribut(7, 7, 5, farbe::rot);
    gerade("g", 1, 0, 0);
    punkt("A", 0, 0);
    EXPECT_EQ(attrListe.at("g"), Attribut(2, 4, 2, farbe::schwarz));
    EXPECT_EQ(attrListe.at("A"), Attribut(7, 7, 5, farbe::rot));
}

TEST_F(RegisterTest, ZweiterPunktGleichenNamensErsetztDenErsten) {
    punkt("A", 0, 0);
    punkt("A", 5, 5);
    EXPECT_EQ(punktListe.size(), 1u);
    EXPECT_EQ(punktListe.at("A").x, 5);
}

TEST_F(RegisterTest, EntsperrterNameEinerAnderenArtLaesstKeinenAltenSatzZurueck) {
    gerade("g", 1, 0, 0);
    indizierteNamen.insert("g");
    punkt("g", 1, 1);
    EXPECT_EQ(zw::index.at("g"), grafikArt::punkt);
    EXPECT_EQ(geradenListe.count("g"), 0u);
    EXPECT_EQ(punktListe.count("g"), 1u);

    einabbilden(Abbildung("m", abbArt::kombiAbb, "s1", "s2"));
    kombiAbbListe["m"] = KombiAbbEintrag();
    einklumpen(Klumpen("m", {}));
    EXPECT_EQ(abbildungListe.count("m"), 0u);
    EXPECT_EQ(kombiAbbListe.count("m"), 0u);
}

// A sequence takes an unlocked name of another kind over as every other kind does: the old record
// leaves its dictionary, so that the name has one record and the drawing no stale point.
TEST_F(RegisterTest, FolgeUnterEntsperrtemNamenLaesstKeinenAltenSatzZurueck) {
    punkt("P", 1, 1);
    indizierteNamen.insert("P");
    folge("P", {1, 2});
    EXPECT_EQ(zw::index.at("P"), grafikArt::folge);
    EXPECT_EQ(punktListe.count("P"), 0u);
    EXPECT_EQ(zahlfolgenListe.count("P"), 1u);
}

TEST_F(RegisterTest, KreisTraegtSeinenMittelpunktNichtAlsPhantomEin) {
    kreis("k", "Z", 1);
    EXPECT_EQ(zw::index.count("Z"), 0u);
}

class AbhaengigkeitTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 1, 0);
        punkt("C", 0, 1);
    }
};

TEST_F(AbhaengigkeitTest, ReihenfolgeDerEintraege) {
    dreieck("d", "A", "B", "C");
    kreis("k", "A", 1);
    EXPECT_EQ(istVerbandelt("A"), (std::vector<std::string>{"Dreieck d", " Kreis k"}));

    einpolygonen(Polygon("p", {"B", "C", "B"}));
    EXPECT_EQ(istVerbandelt("B"), (std::vector<std::string>{"Dreieck d", "Polygon p", "Polygon p"}));

    einabbilden(Abbildung("m", abbArt::drehung, "C", "90"));
    klumpen("K", {"C"});
    texte["C"] = "Hier";
    EXPECT_EQ(istVerbandelt("C"),
              (std::vector<std::string>{"Text: Hier ", "Dreieck d", "Polygon p", " Abbildung m", "Klumpen K"}));
}

// Every kind that refers to names has its place in the list, whatever the order the objects were made in.
TEST_F(AbhaengigkeitTest, JedeArtAnIhrerStelle) {
    klumpen("K", {"A", "s"});
    einabbilden(Abbildung("n", abbArt::kombiAbb, "s", "t"));
    einabbilden(Abbildung("m", abbArt::drehung, "A", "90"));
    kreis("k", "A", 1);
    einstrahlen(Strahl("r", "A", "B"));
    strecke("s", "A", "B");
    einpolygonen(Polygon("p", {"A", "B"}));
    dreieck("d", "A", "B", "C");
    texte["A"] = "T";
    EXPECT_EQ(istVerbandelt("A"), (std::vector<std::string>{"Text: T ", "Dreieck d", "Polygon p", "Strecke s",
                                                            "Strahl r", " Kreis k", " Abbildung m", "Klumpen K"}));
    EXPECT_EQ(istVerbandelt("s"), (std::vector<std::string>{"Klumpen K", "Abbildung n"}));
}

TEST_F(AbhaengigkeitTest, StreckenAbbildungenUndUnbekannte) {
    strecke("s", "A", "B");
    EXPECT_TRUE(istVerbandelt("s").empty());
    strecke("t", "B", "C");
    einabbilden(Abbildung("m", abbArt::kombiAbb, "s", "t"));
    EXPECT_EQ(istVerbandelt("s"), (std::vector<std::string>{"Abbildung m"}));
    klumpen("K", {"niemand"});
    EXPECT_EQ(istVerbandelt("niemand"), (std::vector<std::string>{"Klumpen K"}));
    EXPECT_TRUE(istVerbandelt("sonst").empty());
}

TEST_F(AbhaengigkeitTest, GeradenUndKreiseEinerAbbildung) {
    gerade("g", 1, 0, 0);
    kreis("k", "A", 1);
    einabbilden(Abbildung("sp", abbArt::spiegelung, "k", ""));
    einabbilden(Abbildung("st", abbArt::stauchung, "g", "2"));
    EXPECT_EQ(istVerbandelt("g"), (std::vector<std::string>{"Abbildung st"}));
    EXPECT_EQ(istVerbandelt("k"), (std::vector<std::string>{"Abbildung sp"}));
}

class LoeschTest : public AbhaengigkeitTest {};

TEST_F(LoeschTest, ListeMitLeeremRest) {
    loesche("A, B");
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_FALSE(istPunkt("B"));
    EXPECT_EQ(message, " Der Punkt B wurde gelöscht.");
    EXPECT_TRUE(lok);

    loesche("C,");
    EXPECT_FALSE(istPunkt("C"));
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es gibt kein Objekt ");

    lok = true;
    loesche("");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es gibt kein Objekt ");
}

// A delete line that refuses a name fails, says why for every refused name, and deletes none of its
// names, however the names after it fare.
TEST_F(LoeschTest, ListeBehaeltDieGruendeAbgelehnterNamen) {
    strecke("s", "A", "B");
    struct Fall {
        std::string namen, meldung;
    };
    const std::vector<Fall> faelle = {
        {"A, C", " Punkt A ist Bestandteil von Strecke s, "},
        {"x, y", "Es gibt kein Objekt x\nEs gibt kein Objekt y"},
        {"x, s, B", "Es gibt kein Objekt x"},
        {"s, A, x", "Es gibt kein Objekt x"},
    };
    const std::map<std::string, grafikArt> vorher = zw::index;
    for (const Fall& f : faelle) {
        message = "";
        CodeZeile(Befehl::loeschen, {"", f.namen, "", ""}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_FALSE(lok) << f.namen;
        EXPECT_EQ(message, f.meldung) << f.namen;
        EXPECT_EQ(zw::index, vorher) << f.namen;
    }
}

TEST_F(LoeschTest, VerweigertFuerJedeArtVonAbhaengigkeit) {
    punkt("D", 2, 2);
    punkt("E", 3, 3);
    punkt("F", 4, 4);
    punkt("G", 5, 5);
    punkt("H", 6, 6);
    strecke("s", "A", "B");
    kreis("k", "C", 1);
    texte["B"] = "T";
    klumpen("K", {"s"});
    gerade("g", 1, 0, 0);
    einabbilden(Abbildung("m", abbArt::stauchung, "g", "2"));
    dreieck("d", "D", "E", "F");
    einpolygonen(Polygon("p", {"E", "F"}));
    einstrahlen(Strahl("r", "F", "G"));
    einabbilden(Abbildung("v", abbArt::verschiebung, "G", "H"));
    strecke("t", "D", "H");
    einabbilden(Abbildung("w", abbArt::kombiAbb, "s", "t"));
    klumpen("L", {"w"});
    struct Fall {
        std::string name, text;
    };
    const std::vector<Fall> faelle = {
        {"A", " Punkt A ist Bestandteil von Strecke s, "},
        {"B", " Punkt B ist Bestandteil von Text: T , Strecke s, "},
        {"C", " Punkt C ist Bestandteil von  Kreis k, "},
        {"D", " Punkt D ist Bestandteil von Dreieck d, Strecke t, "},
        {"E", " Punkt E ist Bestandteil von Dreieck d, Polygon p, "},
        {"F", " Punkt F ist Bestandteil von Dreieck d, Polygon p, Strahl r, "},
        {"G", " Punkt G ist Bestandteil von Strahl r,  Abbildung v, "},
        {"s", " Strecke s ist Bestandteil von Klumpen K, Abbildung w, "},
        {"g", " Gerade g ist Bestandteil von Abbildung m, "},
        {"w", " Abbildung w ist Bestandteil von Klumpen L, "},
    };
    for (const Fall& f : faelle) {
        lok = true;
        loesche(f.name);
        EXPECT_FALSE(lok) << f.name;
        EXPECT_EQ(message, f.text);
        EXPECT_EQ(zw::index.count(f.name), 1u);
    }
}

TEST_F(LoeschTest, AlleArtenUndIhreMeldungen) {
    strecke("s", "A", "B");
    kreis("k", "C", 1);
    gerade("g", 1, 0, 0);
    einstrahlen(Strahl("r", "A", "C"));
    dreieck("d", "A", "B", "C");
    einpolygonen(Polygon("p", {"A", "B"}));
    klumpen("K", {"A"});
    einabbilden(Abbildung("m", abbArt::kombiAbb, "x", "y"));
    kombiAbbListe["m"] = KombiAbbEintrag();
    kommentare["g"] = "Kommentar";
    struct Fall {
        std::string name, text;
    };
    const std::vector<Fall> faelle = {
        {"s", " Strecke s wurde gelöscht."},  {"k", " Kreis k wurde gelöscht."},
        {"g", " Gerade g wurde gelöscht."},   {"r", " Strahl r wurde gelöscht."},
        {"d", " Dreieck d wurde gelöscht."},  {"p", " Polygon p wurde gelöscht."},
        {"K", " Der Klumpen K wurde gelöscht."}, {"m", " Die Abbildung m wurde gelöscht."},
        {"A", " Der Punkt A wurde gelöscht."},
    };
    for (const Fall& f : faelle) {
        loesche(f.name);
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message, f.text);
        EXPECT_EQ(zw::index.count(f.name), 0u);
        EXPECT_EQ(verbrauchteNamen.count(f.name), 0u);
    }
    EXPECT_TRUE(kombiAbbListe.empty());
    EXPECT_EQ(kommentare.count("g"), 0u);
    EXPECT_EQ(attrListe.count("s"), 1u);
}

TEST_F(LoeschTest, KommentarBleibtBeimPunkt) {
    kommentare["A"] = "Spur";
    loesche("A");
    EXPECT_EQ(kommentare.at("A"), "Spur");
}

TEST_F(LoeschTest, TempNamenUndFormeln) {
    tVerteiler["#t"] = "A";
    loesche("#t");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "#t ist ein temporärer Name und kann nicht gelöscht, sondern nur freigegeben werden. ");
    EXPECT_TRUE(istPunkt("A"));

    lok = true;
    namenReservieren("#t");
    loesche("A");
    EXPECT_TRUE(tVerteiler.empty());
    EXPECT_EQ(verbrauchteNamen.count("#t"), 0u);
    EXPECT_TRUE(istFreierTempName("#t"));

    zw::index["z"] = grafikArt::formel;
    namenReservieren("z");
    loesche("z");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, " Das Löschen von Formeln und Folgen ist nicht vorgesehen.");

    lok = true;
    namenReservieren("ohneArt");
    loesche("ohneArt");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Was ist das geometrische Objekt ohneArt?");
}

TEST_F(LoeschTest, LoeschenHebtDieEntsperrungAuf) {
    strecke("s", "A", "B");
    indizierteNamen.insert("A");
    loesche("A");
    EXPECT_FALSE(lok);
    EXPECT_EQ(indizierteNamen.count("A"), 0u);
}

TEST_F(LoeschTest, KlumpenSamtInhalt) {
    gerade("g", 1, 0, 0);
    klumpen("K", {"A", "B", "g"});
    klumpen("L", {"B"});
    tVerteiler["#a"] = "A";
    klumpenSamtInhaltLoeschen("K");
    EXPECT_FALSE(istKlumpen("K"));
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_EQ(zw::index.count("A"), 0u);
    EXPECT_TRUE(tVerteiler.empty());
    EXPECT_TRUE(istPunkt("B"));
    EXPECT_FALSE(istGerade("g"));
    EXPECT_EQ(message, " Gerade g wurde gelöscht.");

    message = "vorher";
    klumpenSamtInhaltLoeschen("A");
    EXPECT_EQ(message, "vorher");
}

TEST_F(LoeschTest, KlumpenDerSichSelbstEnthaelt) {
    klumpen("K", {"K", "A"});
    klumpenSamtInhaltLoeschen("K");
    EXPECT_FALSE(istKlumpen("K"));
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_TRUE(klumpenListe.empty());
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Klumpen K wurde gelöscht.");
}

TEST_F(LoeschTest, AuslistenOhnePruefung) {
    strecke("s", "A", "B");
    auslisten("A");
    EXPECT_EQ(message, "Punkt A wurde gelöscht.");
    EXPECT_EQ(punktListe.count("A"), 0u);
    auslisten("A");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es gibt kein Objekt A.");
}

class UmbenennTest : public AbhaengigkeitTest {};

TEST_F(UmbenennTest, MehrereNamenMitEinemFehler) {
    gerade("g", 1, 0, 0);
    gerade("h", 0, 1, 0);
    message = "";
    umbenennen("g,h", "k");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Anzahlen der alten und der neuen Namen müssen übereinstimmen.");
    EXPECT_TRUE(istGerade("g"));

    lok = true;
    umbenennen("g,x", "k,m");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Gerade g wurde in k umbenannt.Umbenennung von x zu m ist nicht erfolgt.");
    EXPECT_TRUE(istGerade("k"));
    EXPECT_EQ(geradenListe.at("k").name, "k");
    EXPECT_FALSE(istGerade("g"));
}

TEST_F(UmbenennTest, ErsteAblehnungWirdUeberschrieben) {
    gerade("a", 1, 0, 0);
    gerade("b", 0, 1, 0);
    message = "";
    umbenennen("a,b", "b,c");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Gerade b wurde in c umbenannt.");
    EXPECT_TRUE(istGerade("a"));
    EXPECT_TRUE(istGerade("c"));
}

TEST_F(UmbenennTest, AbgelehnteUmbenennungen) {
    strecke("s", "A", "B");
    indizierteNamen.insert("C");
    struct Fall {
        std::string alt, neu;
    };
    for (const Fall& f : std::vector<Fall>{{"A", "Q"}, {"C", "C"}, {"B", "C"}, {"C", "#q"}, {"C", "x y"}}) {
        message = "";
        lok = true;
        umbenennEinzel(f.alt, f.neu);
        EXPECT_FALSE(lok) << f.alt << " " << f.neu;
        EXPECT_EQ(message, "Umbenennung von " + f.alt + " zu " + f.neu + " ist nicht erfolgt.");
    }
    EXPECT_TRUE(istPunkt("C"));
    EXPECT_TRUE(tVerteiler.empty());
}

TEST_F(UmbenennTest, ZahlUndFolgeNichtInEinenNamenInZahlform) {
    einformeln(neueFormel("z", berechnung::zahl, "5", "", "", 5));
    folge("f", {1, 2});
    struct Fall {
        std::string alt, neu, grund;
    };
    const std::vector<Fall> faelle = {
        {"z", "12", "Der Name 12 ist selbst eine Zahl; er kann keine Zahl oder Formel bezeichnen."},
        {"f", "3", "Der Name 3 ist selbst eine Zahl; er kann keine Folge bezeichnen."},
        {"z", "*", "Der Name * ist ein Rechenzeichen; er kann keine Zahl oder Formel bezeichnen."},
    };
    for (const Fall& f : faelle) {
        message = "";
        lok = true;
        umbenennEinzel(f.alt, f.neu);
        EXPECT_FALSE(lok) << f.neu;
        EXPECT_EQ(message, "Umbenennung von " + f.alt + " zu " + f.neu + " ist nicht erfolgt: " + f.grund);
        EXPECT_EQ(zw::index.count(f.neu), 0u);
        EXPECT_EQ(verbrauchteNamen.count(f.neu), 0u);
    }
    EXPECT_TRUE(istFormel("z"));
    EXPECT_TRUE(istFolge("f"));
    // A point may bear such a name: no formula text or number field looks for points.
    lok = true;
    umbenennEinzel("C", "12");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(istPunkt("12"));
}

TEST_F(UmbenennTest, FreierPunktNimmtSeineAttributeMit) {
    attrListe["C"] = Attribut(1, 1, 3, farbe::rot);
    umbenennEinzel("C", "Q");
    EXPECT_EQ(message, "Der Punkt C wurde in Q umbenannt.");
    EXPECT_EQ(attrListe.at("Q"), Attribut(1, 1, 3, farbe::rot));
    EXPECT_EQ(attrListe.count("C"), 0u);
    EXPECT_EQ(punktListe.at("Q").name, "Q");
    EXPECT_EQ(verbrauchteNamen.count("C"), 0u);
}

TEST_F(UmbenennTest, KlumpenFormelFolgeUndAbbildung) {
    klumpen("K", {"A"});
    attrListe["K"] = Attribut();
    umbenennEinzel("K", "L");
    EXPECT_EQ(message, "Der Klumpen K wurde in L umbenannt.");
    EXPECT_EQ(klumpenListe.at("L").zelle, (std::set<std::string>{"A"}));
    EXPECT_EQ(attrListe.count("K"), 1u);

    zw::index["z1"] = grafikArt::formel;
    namenReservieren("z1");
    formelListe["z1"] = Formel("z1");
    umbenennEinzel("z1", "z2");
    EXPECT_EQ(message, "Die Formel z1 wurde in z2 umbenannt.");
    EXPECT_EQ(formelListe.at("z2").name, "z2");

    zw::index["f"] = grafikArt::folge;
    namenReservieren("f");
    zahlfolgenListe["f"] = Zahlfolge("f", {1, 2});
    umbenennEinzel("f", "f2");
    EXPECT_EQ(message, "Die Folge f wurde in f2 umbenannt.");
    EXPECT_EQ(zahlfolgenListe.at("f2").glieder, (std::vector<double>{1, 2}));

    einabbilden(Abbildung("m", abbArt::kombiAbb, "s", "t"));
    kombiAbbListe["m"] = KombiAbbEintrag(2, 3, Vektor(1, 1), Punkt(), Gerade(), 45);
    umbenennEinzel("m", "n");
    EXPECT_EQ(message, "Die Abbildung m wurde in n umbenannt.");
    EXPECT_EQ(kombiAbbListe.count("m"), 0u);
    EXPECT_EQ(kombiAbbListe.at("n").faktor, 3);
}

TEST_F(UmbenennTest, GeradeEinerAbbildungBleibt) {
    gerade("g", 1, 0, 0);
    defSpiegelung("sp", "g");
    umbenennEinzel("g", "h");
    EXPECT_FALSE(lok);
    EXPECT_TRUE(istGerade("g"));
}

class TauschTest : public AbhaengigkeitTest {};

TEST_F(TauschTest, UngleicheArtenUndZahlen) {
    gerade("g", 1, 0, 0);
    zw::index["z1"] = grafikArt::formel;
    zw::index["z2"] = grafikArt::formel;
    zw::index["f1"] = grafikArt::folge;
    zw::index["f2"] = grafikArt::folge;
    message = "vorher";
    const std::string ungleich = "Es können nur die Namen gleichartiger Objekte getauscht werden";
    struct Fall {
        std::string a, b, text;
    };
    const std::vector<Fall> faelle = {
        {"A", "g", ungleich},
        {"nix", "nix", ungleich},
        {"z1", "z2", "Namensvertauschung für Formeln ist nicht vorgesehen."},
        {"f1", "f2", "Namensvertauschung für Folgen ist nicht vorgesehen."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(tausche(f.a, f.b), std::make_pair(false, f.text));
    }
    EXPECT_EQ(message, "vorher");
    EXPECT_TRUE(lok);
    EXPECT_EQ(punktListe.at("A").x, 0);
}

TEST_F(TauschTest, PunkteBehaltenDarstellungUndBemerkung) {
    strecke("s", "A", "C");
    punktListe["A"].vision = darstellung::verborgen;
    punktListe["A"].rem = "frei";
    texte["A"] = "TA";
    EXPECT_EQ(tausche("A", "B"), std::make_pair(true, std::string()));
    EXPECT_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(punktListe.at("B").x, 0);
    EXPECT_EQ(punktListe.at("B").vision, darstellung::verborgen);
    EXPECT_EQ(punktListe.at("B").rem, "frei");
    EXPECT_EQ(punktListe.at("A").vision, darstellung::vollsichtbar);
    EXPECT_EQ(texte.at("A"), "TA");
    EXPECT_EQ(streckenListe.at("s").von, "A");
    EXPECT_EQ(message, "B = (0.0, 0.0) wurde in die Punktliste eingefügt.");
}

TEST_F(TauschTest, StreckenTauschenAlles) {
    strecke("s", "A", "B");
    strecke("t", "B", "C");
    streckenListe["t"].vision = darstellung::unbezeichnet;
    EXPECT_TRUE(tausche("s", "t").first);
    EXPECT_EQ(streckenListe.at("s").von, "B");
    EXPECT_EQ(streckenListe.at("s").vision, darstellung::unbezeichnet);
    EXPECT_EQ(streckenListe.at("t").von, "A");
    EXPECT_EQ(message, "Die Strecke s wurde als Verbindung von B und C erzeugt.");
}

TEST_F(TauschTest, AbbildungenNehmenIhreParameterMit) {
    einabbilden(Abbildung("m", abbArt::kombiAbb, "s", "t"));
    einabbilden(Abbildung("n", abbArt::drehung, "A", "90"));
    kombiAbbListe["m"] = KombiAbbEintrag(1, 2, Vektor(), Punkt(), Gerade(), 0);
    EXPECT_TRUE(tausche("m", "n").first);
    EXPECT_EQ(abbildungListe.at("n").art, abbArt::kombiAbb);
    EXPECT_EQ(kombiAbbListe.count("m"), 0u);
    EXPECT_EQ(kombiAbbListe.at("n").faktor, 2);
}

TEST_F(TauschTest, MitSichSelbst) {
    punktListe["A"].vision = darstellung::verborgen;
    EXPECT_TRUE(tausche("A", "A").first);
    EXPECT_EQ(punktListe.at("A").vision, darstellung::verborgen);
    EXPECT_EQ(punktListe.at("A").x, 0);
}

class KlonTest : public AbhaengigkeitTest {};

TEST_F(KlonTest, StreckeBekommtNeuePunkte) {
    strecke("s", "A", "B");
    EXPECT_EQ(erzeugeKlon("t", "s"), "Die Strecke t wurde als Verbindung von Ay und By erzeugt.");
    EXPECT_EQ(punktListe.at("Ay").x, 0);
    EXPECT_EQ(punktListe.at("By").x, 1);
    erzeugeKlon("u", "s");
    EXPECT_EQ(streckenListe.at("u").von, "D");
    EXPECT_EQ(streckenListe.at("u").bis, "E");
}

TEST_F(KlonTest, JedeArt) {
    punkt("D", 2, 2);
    punkt("E", 3, 3);
    kreis("k", "A", 2);
    kreisListe["k"].startWinkel = 30;
    kreisListe["k"].endWinkel = 90;
    gerade("g", 1, 2, 3);
    dreieck("d", "A", "B", "C");
    einpolygonen(Polygon("p", {"A", "B", "C", "A"}));
    einstrahlen(Strahl("r", "A", "B"));
    klumpen("K", {"A", "g"});
    zw::index["f"] = grafikArt::folge;
    namenReservieren("f");
    zahlfolgenListe["f"] = Zahlfolge("f", {1, 2, 3});

    erzeugeKlon("k2", "k");
    EXPECT_EQ(kreisListe.at("k2").zentrum, "F");
    EXPECT_EQ(kreisListe.at("k2").radius, 2);
    EXPECT_EQ(kreisListe.at("k2").startWinkel, 30);
    EXPECT_EQ(kreisListe.at("k2").endWinkel, 90);

    erzeugeKlon("h", "g");
    EXPECT_EQ(geradenListe.at("h").c, 3);

    erzeugeKlon("d2", "d");
    const Dreieck& d2 = dreieckListe.at("d2");
    EXPECT_EQ(d2.eck1, "G");
    EXPECT_EQ(d2.eck2, "H");
    EXPECT_EQ(d2.eck3, "I");
    EXPECT_EQ(punktListe.at("H").x, 1);
    EXPECT_EQ(d2.orientierung(), dreieckListe.at("d").orientierung());

    const std::size_t punkte = punktListe.size();
    erzeugeKlon("p2", "p");
    erzeugeKlon("r2", "r");
    erzeugeKlon("L", "K");
    EXPECT_EQ(punktListe.size(), punkte);
    EXPECT_EQ(polygonListe.at("p2").ecken, polygonListe.at("p").ecken);
    EXPECT_EQ(strahlListe.at("r2").durch, "B");
    EXPECT_EQ(klumpenListe.at("L").zelle, (std::set<std::string>{"A", "g"}));

    erzeugeKlon("f2", "f");
    zahlfolgenListe["f"].glieder.push_back(4);
    EXPECT_EQ(zahlfolgenListe.at("f2").glieder, (std::vector<double>{1, 2, 3}));

    punktListe["A"].vision = darstellung::verborgen;
    erzeugeKlon("A2", "A");
    EXPECT_EQ(punktListe.at("A2").vision, darstellung::vollsichtbar);
}

TEST_F(KlonTest, FormelnUndAbbildungenNicht) {
    zw::index["z"] = grafikArt::formel;
    formelListe["z"] = Formel("z");
    einabbilden(Abbildung("m", abbArt::drehung, "A", "90"));
    const std::string text =
        "Klonen sieht das Programm nur für Punkte, Strecken, Strahlen, Geraden, Dreiecke, Kreise und Folgen vor.";
    for (const char* quelle : {"z", "m"}) {
        lok = true;
        EXPECT_EQ(erzeugeKlon("#q", quelle), text);
        EXPECT_FALSE(lok);
    }
    EXPECT_EQ(tVerteiler.count("#q"), 1u);
}

TEST_F(KlonTest, TempNameWirdGebunden) {
    erzeugeKlon("#k", "A");
    EXPECT_EQ(tVerteiler.at("#k"), "D");
    EXPECT_TRUE(istPunkt("D"));
}

TEST_F(RegisterTest, PunktKlumpen) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    strecke("s", "A", "B");
    klumpen("K", {"A", "B"});
    klumpen("L", {"A", "s"});
    klumpen("M", {});
    EXPECT_TRUE(istPunktKlumpen("K"));
    EXPECT_FALSE(istPunktKlumpen("L"));
    EXPECT_TRUE(istPunktKlumpen("M"));
    EXPECT_FALSE(istPunktKlumpen("A"));
}

TEST_F(RegisterTest, AlleListenLeeren) {
    punkt("A", 0, 0);
    attrListe["A"] = Attribut(1, 1, 1, farbe::rot);
    kombiAbbListe["m"] = KombiAbbEintrag();
    texte["A"] = "T";
    kommentare["A"] = "K";
    indizierteNamen.insert("A");
    tVerteiler["#t"] = "A";
    formelListe["z"] = Formel("z");
    zahlfolgenListe["f"] = Zahlfolge("f", {1});
    tempWertliste["x"] = 1;
    spurpunktNamen.push_back("S");
    ersatznummer = 120;
    const auto attr = attrListe;

    alleListenLeeren();
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_TRUE(punktListe.empty());
    EXPECT_TRUE(verbrauchteNamen.empty());
    EXPECT_TRUE(formelListe.empty());
    EXPECT_TRUE(zahlfolgenListe.empty());
    EXPECT_TRUE(tempWertliste.empty());
    EXPECT_TRUE(spurpunktNamen.empty());
    EXPECT_TRUE(tVerteiler.empty());
    EXPECT_EQ(resAttrListe, attr);
    EXPECT_EQ(attrListe, attr);
    EXPECT_EQ(kombiAbbListe.size(), 1u);
    EXPECT_EQ(texte.size(), 1u);
    EXPECT_EQ(kommentare.size(), 1u);
    EXPECT_EQ(indizierteNamen.size(), 1u);
    for (const std::string& n : empfohleneFormelNamen) namenReservieren(n);
    EXPECT_EQ(empfohlenerName(grafikArt::formel), "yy101");

    // Made again by the run, the point takes its old attributes back.
    punkt("A", 0, 0);
    EXPECT_EQ(attrListe.at("A"), Attribut(1, 1, 1, farbe::rot));
}
