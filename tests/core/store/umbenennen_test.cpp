// Renaming and swapping objects.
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

class UmbenennTest : public AbhaengigkeitTest {};

TEST_F(UmbenennTest, MehrereNamenMitEinemFehler) {
    gerade("g", 1, 0, 0);
    gerade("h", 0, 1, 0);
    message = "";
    // Two old names against one new one: the count is checked before any pair is carried out, so g
    // keeps its name.
    umbenennen("g,h", "k");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Anzahlen der alten und der neuen Namen müssen übereinstimmen.");
    EXPECT_TRUE(istGerade("g"));

    // lok is still false from the refused call and has to be set again, or the next check would
    // prove nothing.
    lok = true;
    // Called directly, the pairs stand on their own and run in order: g to k succeeds and stays in
    // force although x to m is refused after it.
    umbenennen("g,x", "k,m");
    EXPECT_FALSE(lok);
    // The refusal takes the place of the confirmation before it: the line that asked is taken back.
    EXPECT_EQ(message, "Umbenennung von x zu m ist nicht erfolgt: Es gibt kein Objekt x.");
    EXPECT_TRUE(istGerade("k"));
    // The name stands twice, as key of the list and inside the record; a rename has to change
    // both.
    EXPECT_EQ(geradenListe.at("k").name, "k");
    EXPECT_FALSE(istGerade("g"));
}

// A line whose first pair is refused keeps that reason, not the confirmation of the pair after it, and
// is taken back whole; two refused pairs give both reasons, one a line.
TEST_F(UmbenennTest, ErsteAblehnungBleibtDerGrundDerZeile) {
    gerade("a", 1, 0, 0);
    gerade("b", 0, 1, 0);
    message = "";
    // A code line gives the new names first and the old ones second, the reverse of umbenennen.
    // The pairs here are a to b, refused because b exists, and b to c, which would be possible
    // taken alone.
    CodeZeile(Befehl::umbenennen, {"b,c", "a,b", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Umbenennung von a zu b ist nicht erfolgt: Der Name b ist schon vergeben.");
    EXPECT_TRUE(istGerade("a"));
    EXPECT_TRUE(istGerade("b"));
    EXPECT_FALSE(istGerade("c"));

    // Here only a exists among the old names. The message is not emptied in between, so the exact
    // comparison also shows that nothing of the previous line's text is left in front.
    CodeZeile(Befehl::umbenennen, {"b,c,d", "a,x,y", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message,
              "Umbenennung von a zu b ist nicht erfolgt: Der Name b ist schon vergeben.\n"
              "Umbenennung von x zu c ist nicht erfolgt: Es gibt kein Objekt x.\n"
              "Umbenennung von y zu d ist nicht erfolgt: Es gibt kein Objekt y.");
}

TEST_F(UmbenennTest, AbgelehnteUmbenennungen) {
    // The segments set up the counts in the reasons: A belongs to s alone, D to t and v, B to s, t
    // and u. The text names the first segment and counts the rest, so B gives "Strecke s und 2
    // weiteren Objekten".
    strecke("s", "A", "B");
    zw::test::punkt("D", 2, 0);
    zw::test::punkt("E", 3, 0);
    strecke("t", "B", "D");
    strecke("u", "B", "E");
    strecke("v", "D", "E");
    indizierteNamen.insert("C");
    struct Fall {
        std::string alt, neu, grund;
    };
    // Order of the checks matters: B is part of three segments, yet B to C is refused for the
    // taken name, so that check comes before the one for dependent objects. Renaming C to itself
    // also counts as a taken name.
    for (const Fall& f : std::vector<Fall>{{"A", "Q", "A ist Bestandteil von Strecke s."},
                                           {"C", "C", "Der Name C ist schon vergeben."},
                                           {"B", "C", "Der Name C ist schon vergeben."},
                                           {"C", "#q", "Ein temporärer Name wie #q benennt kein Objekt."},
                                           {"C", "x y", "Der Name x y ist nicht zulässig."},
                                           {"Y", "Z", "Es gibt kein Objekt Y."},
                                           {"D", "Q", "D ist Bestandteil von Strecke t und einem weiteren Objekt."},
                                           {"B", "Q", "B ist Bestandteil von Strecke s und 2 weiteren Objekten."}}) {
        message = "";
        lok = true;
        umbenennEinzel(f.alt, f.neu);
        EXPECT_FALSE(lok) << f.alt << " " << f.neu;
        EXPECT_EQ(message, "Umbenennung von " + f.alt + " zu " + f.neu + " ist nicht erfolgt: " + f.grund);
    }
    EXPECT_TRUE(istPunkt("C"));
    // No refused rename may leave an entry in tVerteiler, even with C in indizierteNamen.
    EXPECT_TRUE(tVerteiler.empty());
}

TEST_F(UmbenennTest, ZahlUndFolgeNichtInEinenNamenInZahlform) {
    // A formula z of value 5 and a sequence f stand for the kinds that may not bear a name reading
    // as a number or an operator sign.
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
        // The refused name must not stay behind in the index or among the used names, where it
        // would look taken to a later object.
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
    // Values unlike a default entry would show if the attributes were created anew under Q instead
    // of moved.
    attrListe["C"] = Attribut(1, 1, 3, farbe::rot);
    umbenennEinzel("C", "Q");
    EXPECT_EQ(message, "Der Punkt C wurde in Q umbenannt.");
    EXPECT_EQ(attrListe.at("Q"), Attribut(1, 1, 3, farbe::rot));
    EXPECT_EQ(attrListe.count("C"), 0u);
    EXPECT_EQ(punktListe.at("Q").name, "Q");
    // The old name is given back with the rename, so C is free for another object.
    EXPECT_EQ(verbrauchteNamen.count("C"), 0u);
}

TEST_F(UmbenennTest, KlumpenFormelFolgeUndAbbildung) {
    klumpen("K", {"A"});
    attrListe["K"] = Attribut();
    umbenennEinzel("K", "L");
    EXPECT_EQ(message, "Der Klumpen K wurde in L umbenannt.");
    EXPECT_EQ(klumpenListe.at("L").zelle, (std::set<std::string>{"A"}));
    // Unlike a point's, the attribute entry of a cluster stays under the old name K.
    EXPECT_EQ(attrListe.count("K"), 1u);

    // The formula, and the sequence below, are entered by hand: index, reserved name and record
    // have to agree before the rename can find and move them.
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
    // The parameters of a combined mapping lie in a list of their own under the mapping's name, so
    // the rename has to move two entries. The second argument, 3, is the factor read back under n.
    kombiAbbListe["m"] = KombiAbbEintrag(2, 3, Vektor(1, 1), Punkt(), Gerade(), 45);
    umbenennEinzel("m", "n");
    EXPECT_EQ(message, "Die Abbildung m wurde in n umbenannt.");
    EXPECT_EQ(kombiAbbListe.count("m"), 0u);
    EXPECT_EQ(kombiAbbListe.at("n").faktor, 3);
}

// A rename and a swap move records, never copy them: the cells of a cluster, the corners of a polygon and
// the members of a sequence stay where they lie in memory, under the new name, and the store's bytes stay
// counted as they are.
TEST_F(UmbenennTest, UmbenennenUndTauschenBewegenDieDatensaetze) {
    klumpen("K", {"A", "B"});
    klumpen("L", {"C"});
    einpolygonen(Polygon("P", {"A", "B", "C", "A"}));
    einfolgen(Zahlfolge("f", {1, 2, 3}));
    // Addresses are taken before the rename. Moving a set or a vector hands over its nodes or
    // buffer, so the addresses stay; a copy would allocate new ones while the old still exist.
    const std::string* zelle = &*klumpenListe.at("K").zelle.begin();
    const std::string* ecke = polygonListe.at("P").ecken.data();
    const double* glied = zahlfolgenListe.at("f").glieder.data();
    // One call renames three kinds of object, so each kind's own path is covered.
    umbenennen("K,P,f", "KK,PP,ff");
    // Stops here on failure, since the lookups under the new names below would throw.
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(&*klumpenListe.at("KK").zelle.begin(), zelle);
    EXPECT_EQ(klumpenListe.at("KK").name, "KK");
    EXPECT_EQ(polygonListe.at("PP").ecken.data(), ecke);
    EXPECT_EQ(zahlfolgenListe.at("ff").glieder.data(), glied);
    EXPECT_EQ(speicherBelegt(), speicherGezaehlt());

    // The cells of the former K now change over to L, still at the same address, while each
    // record's inner name has to follow the key it ends up under.
    EXPECT_TRUE(tausche("KK", "L").first);
    EXPECT_EQ(&*klumpenListe.at("L").zelle.begin(), zelle);
    EXPECT_EQ(klumpenListe.at("L").zelle, (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(klumpenListe.at("L").name, "L");
    EXPECT_EQ(klumpenListe.at("KK").zelle, (std::set<std::string>{"C"}));
    EXPECT_EQ(klumpenListe.at("KK").name, "KK");
    // The confirmation left is the registrar's for the record now under the first name.
    EXPECT_EQ(message, "KK mit Zellen [\"C\"] wurde in die Klumpenliste eingefügt.");
    EXPECT_EQ(speicherBelegt(), speicherGezaehlt());
}

TEST_F(UmbenennTest, GeradeEinerAbbildungBleibt) {
    gerade("g", 1, 0, 0);
    // The reflection sp refers to its axis by the name g; renaming g would leave it pointing at
    // nothing, so the call is refused.
    defSpiegelung("sp", "g");
    umbenennEinzel("g", "h");
    EXPECT_FALSE(lok);
    EXPECT_TRUE(istGerade("g"));
}

class TauschTest : public AbhaengigkeitTest {};

TEST_F(TauschTest, UngleicheArtenUndZahlen) {
    gerade("g", 1, 0, 0);
    // These formulas and sequences exist in the index alone, with no record behind them: the
    // refusal depends on their kind, not on their contents.
    zw::index["z1"] = grafikArt::formel;
    zw::index["z2"] = grafikArt::formel;
    zw::index["f1"] = grafikArt::folge;
    zw::index["f2"] = grafikArt::folge;
    message = "vorher";
    const std::string ungleich = "Es können nur die Namen gleichartiger Objekte getauscht werden";
    struct Fall {
        std::string a, b, text;
    };
    // An unknown name given twice is refused with the same text as a point against a line: two
    // equal names do not pass as objects of one kind.
    const std::vector<Fall> faelle = {
        {"A", "g", ungleich},
        {"nix", "nix", ungleich},
        {"z1", "z2", "Namensvertauschung für Formeln ist nicht vorgesehen."},
        {"f1", "f2", "Namensvertauschung für Folgen ist nicht vorgesehen."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(tausche(f.a, f.b), std::make_pair(false, f.text));
    }
    // tausche hands its reason back in the pair. Unlike umbenennen, a refusal leaves message and
    // lok untouched.
    EXPECT_EQ(message, "vorher");
    EXPECT_TRUE(lok);
    EXPECT_EQ(punktListe.at("A").x, 0);
}

TEST_F(TauschTest, PunkteBehaltenDarstellungUndBemerkung) {
    strecke("s", "A", "C");
    punktListe["A"].vision = darstellung::verborgen;
    punktListe["A"].rem = "frei";
    texte["A"] = "TA";
    // The position, visibility and remark change places, but the text in texte stays with the
    // name. A goes from x = 0 to x = 1, and B takes over x = 0 with the hidden state and the
    // remark.
    EXPECT_EQ(tausche("A", "B"), std::make_pair(true, std::string()));
    EXPECT_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(punktListe.at("B").x, 0);
    EXPECT_EQ(punktListe.at("B").vision, darstellung::verborgen);
    EXPECT_EQ(punktListe.at("B").rem, "frei");
    EXPECT_EQ(punktListe.at("A").vision, darstellung::vollsichtbar);
    EXPECT_EQ(texte.at("A"), "TA");
    // Segment s keeps the name A as its start and so begins at the swapped position; references by
    // name are not rewritten.
    EXPECT_EQ(streckenListe.at("s").von, "A");
    // For points the confirmation left is the one for the second name, B.
    EXPECT_EQ(message, "B = (0.0, 0.0) wurde in die Punktliste eingefügt.");
}

TEST_F(TauschTest, StreckenTauschenAlles) {
    strecke("s", "A", "B");
    strecke("t", "B", "C");
    // Only t gets a visibility of its own, so finding it under s shows that it moved along with
    // the end points.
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
    // Only m has an entry here; n is a rotation without one. The swap must carry it to n and leave
    // none under m, not even an empty one.
    kombiAbbListe["m"] = KombiAbbEintrag(1, 2, Vektor(), Punkt(), Gerade(), 0);
    EXPECT_TRUE(tausche("m", "n").first);
    EXPECT_EQ(abbildungListe.at("n").art, abbArt::kombiAbb);
    EXPECT_EQ(kombiAbbListe.count("m"), 0u);
    EXPECT_EQ(kombiAbbListe.at("n").faktor, 2);
}

TEST_F(TauschTest, MitSichSelbst) {
    punktListe["A"].vision = darstellung::verborgen;
    // With both names the same, the record must survive being exchanged with itself, and the call
    // counts as a success.
    EXPECT_TRUE(tausche("A", "A").first);
    EXPECT_EQ(punktListe.at("A").vision, darstellung::verborgen);
    EXPECT_EQ(punktListe.at("A").x, 0);
}
