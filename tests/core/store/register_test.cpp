// Registering objects, the dependency test, and emptying the lists.
#include <limits>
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

#include "abhaengigkeit.h"

using namespace zw;
using namespace zw::test;

// Shared by the tests of the registrars and of emptying the lists; those about dependencies run on
// AbhaengigkeitTest.
class RegisterTest : public ZwTest {};

TEST_F(RegisterTest, PunktEintragen) {
    // One call fills several lists that must agree: the record, its kind in the index, the used
    // name and the display attributes. It also leaves a sentence, which writes the coordinates as
    // 1.0 and 2.0.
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
    // A is taken, so the temporary name is given B, the next free one. Record and sentence carry
    // B, and #p is known to tVerteiler alone, not to the index.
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
    // The cases run in this order on one store and build on the points above. The blanks at the
    // end of the triangle's sentence and before r belong to the expected text, and the cluster
    // given as B, A reports its cells sorted.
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
        // A registrar that says nothing would leave this word standing and fail the comparison.
        message = "alt";
        f.eintragen();
        EXPECT_EQ(message, f.text);
        // A refused line must not keep it: the line run knows it for a confirmation.
        EXPECT_TRUE(istBestaetigung(message)) << message;
    }
    // No other object refers to s, so its deletion is confirmed. A still carries d, p, r, k, m and
    // K; the sentence for it is no confirmation, and the circle about A is still registered.
    loescheEinzel("s");
    EXPECT_TRUE(istBestaetigung(message)) << message;
    loescheEinzel("A");
    EXPECT_FALSE(istBestaetigung(message)) << message;
    EXPECT_EQ(zw::index.at("k"), grafikArt::kreis);
    // Unlike the point in the first test, the map and the cluster have no display attributes.
    EXPECT_EQ(attrListe.count("m"), 0u);
    EXPECT_EQ(attrListe.count("K"), 0u);
}

// A generator registers its many objects without a sentence each; a refusal still gives its reason, and
// once the generator is done the registrars confirm again.
TEST_F(RegisterTest, OhneBestaetigungSchweigtNurBeimGelingen) {
    message = "alt";
    {
        // Works through its lifetime: it needs a name, since an unnamed temporary would end with
        // this statement, and the closing brace lets the registrars speak again.
        const OhneBestaetigung still;
        punkt("A", 1, 2);
        // Both ends are the same point, and the segment is registered all the same, as the count
        // after the block shows.
        strecke("s", "A", "A");
        EXPECT_EQ(message, "alt");
        // An infinite coordinate is refused: lok turns false, the reason replaces the old message
        // despite the silence, and no record is made.
        einpunkten(Punkt("B", std::numeric_limits<double>::infinity(), 0));
        EXPECT_FALSE(lok);
        EXPECT_NE(message, "alt");
        EXPECT_EQ(punktListe.count("B"), 0u);
    }
    EXPECT_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(streckenListe.count("s"), 1u);
    punkt("C", 0, 1);
    EXPECT_EQ(message, "C = (0.0, 1.0) wurde in die Punktliste eingefügt.");
}

// Formula texts and number fields look a name up before they read a number, so a number, formula or
// sequence under a name of number form (or under the empty name) would take the place of that number.
TEST_F(RegisterTest, ZahlenFormelnUndFolgenTragenKeinenNamenInZahlform) {
    const std::string keineFormel = " ist selbst eine Zahl; er kann keine Zahl oder Formel bezeichnen.";
    const std::string keineFolge = " ist selbst eine Zahl; er kann keine Folge bezeichnen.";
    // Number form covers decimals, signs and exponents, as in 3.0, -2 and 1e3. The empty name and
    // the operator sign * are refused with sentences of their own.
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
    // A refusal must come before the first entry: neither a record nor a kind nor a used name may
    // remain.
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
    // Both names have reserved attributes waiting. The point takes them over, while the line
    // ignores them and gets its fixed set.
    resAttrListe["g"] = Attribut(7, 7, 5, farbe::rot);
    resAttrListe["A"] = Attribut(7, 7, 5, farbe::rot);
    gerade("g", 1, 0, 0);
    punkt("A", 0, 0);
    EXPECT_EQ(attrListe.at("g"), Attribut(2, 4, 2, farbe::schwarz));
    EXPECT_EQ(attrListe.at("A"), Attribut(7, 7, 5, farbe::rot));
}

TEST_F(RegisterTest, ZweiterPunktGleichenNamensErsetztDenErsten) {
    punkt("A", 0, 0);
    // Same name and same kind: the new record takes the place of the old one without the name
    // being unlocked first.
    punkt("A", 5, 5);
    EXPECT_EQ(punktListe.size(), 1u);
    EXPECT_EQ(punktListe.at("A").x, 5);
}

TEST_F(RegisterTest, EntsperrterNameEinerAnderenArtLaesstKeinenAltenSatzZurueck) {
    gerade("g", 1, 0, 0);
    // Unlocks the name, so that an object of another kind may take it over.
    indizierteNamen.insert("g");
    punkt("g", 1, 1);
    EXPECT_EQ(zw::index.at("g"), grafikArt::punkt);
    EXPECT_EQ(geradenListe.count("g"), 0u);
    EXPECT_EQ(punktListe.count("g"), 1u);

    // A combined map can have records in two lists, abbildungListe and kombiAbbListe; when the
    // cluster takes the name, both must go.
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
    // The index holds one kind per name and would look right even with a stale point, so the point
    // list is checked as well.
    EXPECT_EQ(zw::index.at("P"), grafikArt::folge);
    EXPECT_EQ(punktListe.count("P"), 0u);
    EXPECT_EQ(zahlfolgenListe.count("P"), 1u);
}

TEST_F(RegisterTest, KreisTraegtSeinenMittelpunktNichtAlsPhantomEin) {
    // No point Z exists. A lookup of the centre through operator[] would insert an entry for it,
    // and the index would then report an object that was never made.
    kreis("k", "Z", 1);
    EXPECT_EQ(zw::index.count("Z"), 0u);
}

TEST_F(AbhaengigkeitTest, ReihenfolgeDerEintraege) {
    // The answer is ordered by kind, triangle before polygon before circle, and the blank before
    // Kreis is part of the entry.
    dreieck("d", "A", "B", "C");
    kreis("k", "A", 1);
    EXPECT_EQ(istVerbandelt("A"), (std::vector<std::string>{"Dreieck d", " Kreis k"}));

    einpolygonen(Polygon("p", {"B", "C", "B"}));
    // A polygon is listed once for each time it names the point; p starts and ends in B and so
    // appears twice.
    EXPECT_EQ(istVerbandelt("B"), (std::vector<std::string>{"Dreieck d", "Polygon p", "Polygon p"}));

    einabbilden(Abbildung("m", abbArt::drehung, "C", "90"));
    klumpen("K", {"C"});
    texte["C"] = "Hier";
    // The text attached to a point comes first and is quoted in full; p names C once and is listed
    // once.
    EXPECT_EQ(istVerbandelt("C"),
              (std::vector<std::string>{"Text: Hier ", "Dreieck d", "Polygon p", " Abbildung m", "Klumpen K"}));
}

// Every kind that refers to names has its place in the list, whatever the order the objects were made in.
TEST_F(AbhaengigkeitTest, JedeArtAnIhrerStelle) {
    // Made in exactly the reverse of the order expected for A, so a list that merely followed the
    // making would fail. K names s before that segment exists.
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
    // Asked about a segment, the cluster comes before the map and the map's entry has no leading
    // blank, unlike in the list for a point.
    EXPECT_EQ(istVerbandelt("s"), (std::vector<std::string>{"Klumpen K", "Abbildung n"}));
}

TEST_F(AbhaengigkeitTest, StreckenAbbildungenUndUnbekannte) {
    strecke("s", "A", "B");
    // Dependence runs from the end points to the segment and not back: s needs A and B, but
    // nothing needs s yet.
    EXPECT_TRUE(istVerbandelt("s").empty());
    strecke("t", "B", "C");
    einabbilden(Abbildung("m", abbArt::kombiAbb, "s", "t"));
    EXPECT_EQ(istVerbandelt("s"), (std::vector<std::string>{"Abbildung m"}));
    klumpen("K", {"niemand"});
    // The search goes by the name alone, so a name that was never registered is still found in the
    // cluster that lists it.
    EXPECT_EQ(istVerbandelt("niemand"), (std::vector<std::string>{"Klumpen K"}));
    EXPECT_TRUE(istVerbandelt("sonst").empty());
}

TEST_F(AbhaengigkeitTest, GeradenUndKreiseEinerAbbildung) {
    gerade("g", 1, 0, 0);
    kreis("k", "A", 1);
    einabbilden(Abbildung("sp", abbArt::spiegelung, "k", ""));
    einabbilden(Abbildung("st", abbArt::stauchung, "g", "2"));
    // A map depends on the line or circle it is built on, here its first argument; each of the two
    // finds its own map and not the other's.
    EXPECT_EQ(istVerbandelt("g"), (std::vector<std::string>{"Abbildung st"}));
    EXPECT_EQ(istVerbandelt("k"), (std::vector<std::string>{"Abbildung sp"}));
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
    // No cell speaks against it, so an empty cluster counts as one of points. A single segment
    // among the cells is enough for a no, and so is a name that is no cluster.
    EXPECT_TRUE(istPunktKlumpen("M"));
    EXPECT_FALSE(istPunktKlumpen("A"));
}

TEST_F(RegisterTest, AlleListenLeeren) {
    punkt("A", 0, 0);
    // Replaces the attributes the registrar gave, so that the ones coming back at the end can be
    // told from the defaults.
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
    // Far above the start, to show below that emptying sets the counter back.
    ersatznummer = 120;
    // Copied before the lists are emptied, because afterwards both attribute lists are measured
    // against it.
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
    // The attributes are copied to resAttrListe and also stay in attrListe. Combined maps, texts,
    // comments and unlocked names survive as well, while the objects, numbers and temporary names
    // checked above are gone.
    EXPECT_EQ(resAttrListe, attr);
    EXPECT_EQ(attrListe, attr);
    EXPECT_EQ(kombiAbbListe.size(), 1u);
    EXPECT_EQ(texte.size(), 1u);
    EXPECT_EQ(kommentare.size(), 1u);
    EXPECT_EQ(indizierteNamen.size(), 1u);
    // With the recommended formula names used up, the next one must be built from the counter:
    // yy101 shows that it no longer stands at 120.
    for (const std::string& n : empfohleneFormelNamen) namenReservieren(n);
    EXPECT_EQ(empfohlenerName(grafikArt::formel), "yy101");

    // Made again by the run, the point takes its old attributes back.
    punkt("A", 0, 0);
    // The red set comes from resAttrListe, which a newly made point consults before the defaults.
    EXPECT_EQ(attrListe.at("A"), Attribut(1, 1, 1, farbe::rot));
}
