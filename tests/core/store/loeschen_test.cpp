// Deleting objects: lists of names, refusals for every kind of dependency, clusters with their content.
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

class LoeschTest : public AbhaengigkeitTest {};

TEST_F(LoeschTest, ListeMitLeeremRest) {
    // Each deletion overwrites message, so after a list only the sentence of the last name is
    // left.
    loesche("A, B");
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_FALSE(istPunkt("B"));
    EXPECT_EQ(message, " Der Punkt B wurde gelöscht.");
    EXPECT_TRUE(lok);

    // The trailing comma yields a second, empty name. C is already gone when that one fails, and
    // it stays gone, because loesche itself takes nothing back.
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
    // In the first case C alone could be deleted, yet only A's reason is reported. In the third,
    // deleting s would free B, and in the fourth A goes after s, but the unknown x makes the whole
    // line fail and the sentences of the successful names are dropped.
    const std::vector<Fall> faelle = {
        {"A, C", " Punkt A ist Bestandteil von Strecke s."},
        {"x, y", "Es gibt kein Objekt x\nEs gibt kein Objekt y"},
        {"x, s, B", "Es gibt kein Objekt x"},
        {"s, A, x", "Es gibt kein Objekt x"},
    };
    const std::map<std::string, grafikArt> vorher = zw::index;
    for (const Fall& f : faelle) {
        message = "";
        // The deletion runs as a code line and not through loesche, because it is the line that
        // takes back names already deleted. That is why one snapshot of the index serves all
        // cases.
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
    // A combined mapping holds the two objects it is made of, so s is now held twice, by cluster K
    // and by w.
    einabbilden(Abbildung("w", abbArt::kombiAbb, "s", "t"));
    klumpen("L", {"w"});
    struct Fall {
        std::string name, text;
    };
    // Holders are listed by kind and not by age: the text at B comes before segment s, which was
    // made earlier. The comparison is exact, so the space after the text and the double space
    // before Kreis and the point's Abbildung count too.
    const std::vector<Fall> faelle = {
        {"A", " Punkt A ist Bestandteil von Strecke s."},
        {"B", " Punkt B ist Bestandteil von Text: T , Strecke s."},
        {"C", " Punkt C ist Bestandteil von  Kreis k."},
        {"D", " Punkt D ist Bestandteil von Dreieck d, Strecke t."},
        {"E", " Punkt E ist Bestandteil von Dreieck d, Polygon p."},
        {"F", " Punkt F ist Bestandteil von Dreieck d, Polygon p, Strahl r."},
        {"G", " Punkt G ist Bestandteil von Strahl r,  Abbildung v."},
        {"s", " Strecke s ist Bestandteil von Klumpen K, Abbildung w."},
        {"g", " Gerade g ist Bestandteil von Abbildung m."},
        {"w", " Abbildung w ist Bestandteil von Klumpen L."},
    };
    for (const Fall& f : faelle) {
        // Setting lok again lets each case show that its own refusal turned it false.
        lok = true;
        loesche(f.name);
        EXPECT_FALSE(lok) << f.name;
        EXPECT_EQ(message, f.text);
        EXPECT_EQ(zw::index.count(f.name), 1u);
    }
}

// A refusal names the first ten entries of the objects built on the name, each as the dependency test
// gives it, and counts the others, so that an object that thousands are made of has a sentence of one
// line; a list that names it again repeats the sentence, one a line.
TEST_F(LoeschTest, VerweigertNenntZehnAbhaengigeUndZaehltDieUebrigen) {
    texte["A"] = "T";
    for (int i = 1; i <= 12; ++i) strecke("s" + std::to_string(i), "A", "B");
    kreis("k", "A", 1);
    // Segments are listed in text order, so s10, s11 and s12 stand between s1 and s2.
    const std::string anfang = " Punkt A ist Bestandteil von Text: T , Strecke s1, ";
    struct Fall {
        std::string vorher;  // deleted before
        std::string namen, text;
    };
    // The store is shared and shrinks from case to case. At first A has 14 holders: the text,
    // twelve segments and the circle. Ten are named, s6 being the tenth, and 4 are counted.
    // Without s7, s8 and s9 there are 11, so 1 is counted. Without s10 as well exactly ten are
    // left, so the circle is named and the count disappears.
    const std::vector<Fall> faelle = {
        {"", "A",
         anfang + "Strecke s10, Strecke s11, Strecke s12, Strecke s2, Strecke s3, Strecke s4, Strecke s5, Strecke s6 und 4 weitere."},
        {"", "A, A",
         anfang + "Strecke s10, Strecke s11, Strecke s12, Strecke s2, Strecke s3, Strecke s4, Strecke s5, Strecke s6 und 4 weitere.\n" +
             anfang + "Strecke s10, Strecke s11, Strecke s12, Strecke s2, Strecke s3, Strecke s4, Strecke s5, Strecke s6 und 4 weitere."},
        {"s7, s8, s9", "A",
         anfang + "Strecke s10, Strecke s11, Strecke s12, Strecke s2, Strecke s3, Strecke s4, Strecke s5, Strecke s6 und 1 weitere."},
        {"s10", "A",
         anfang + "Strecke s11, Strecke s12, Strecke s2, Strecke s3, Strecke s4, Strecke s5, Strecke s6,  Kreis k."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorher + " / " + f.namen);
        if (!f.vorher.empty()) {
            loesche(f.vorher);
            // lok is still false from the refusal of the case before, so this holds only because a
            // successful deletion sets it to true.
            ASSERT_TRUE(lok) << message;
        }
        loesche(f.namen);
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, f.text);
        EXPECT_TRUE(istPunkt("A"));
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
    // The parts x and y do not exist; einabbilden enters the mapping regardless, which is enough
    // for deleting it.
    einabbilden(Abbildung("m", abbArt::kombiAbb, "x", "y"));
    kombiAbbListe["m"] = KombiAbbEintrag();
    kommentare["g"] = "Kommentar";
    struct Fall {
        std::string name, text;
    };
    // A comes last because the segment, ray, triangle, polygon and cluster are built on it; any of
    // them still present would refuse it.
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
    // Deleting m also removes its entry among the combined mappings, and deleting g its comment.
    // The attributes of s outlive the segment.
    EXPECT_TRUE(kombiAbbListe.empty());
    EXPECT_EQ(kommentare.count("g"), 0u);
    EXPECT_EQ(attrListe.count("s"), 1u);
}

// Unlike the comment of the line g in the test above, a point's comment survives the deletion.
TEST_F(LoeschTest, KommentarBleibtBeimPunkt) {
    kommentare["A"] = "Spur";
    loesche("A");
    EXPECT_EQ(kommentare.at("A"), "Spur");
}

TEST_F(LoeschTest, TempNamenUndFormeln) {
    tVerteiler["#t"] = "A";
    // A temporary name is refused even though it is bound to a deletable point; the point is not
    // touched.
    loesche("#t");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "#t ist ein temporärer Name und kann nicht gelöscht, sondern nur freigegeben werden. ");
    EXPECT_TRUE(istPunkt("A"));

    lok = true;
    // Deleting A must release each trace of the temporary name bound to it, the binding as well as
    // the reservation, so that #t can be bound anew.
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
    // A name that is in use but has no kind in the index gets a question as its message, and the
    // call does not count as refused.
    namenReservieren("ohneArt");
    loesche("ohneArt");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Was ist das geometrische Objekt ohneArt?");
}

// The segment holds A, so the deletion is refused, yet the unlocking of A is lost all the same.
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
    // The members are handled in text order: A goes, B stays because L holds it, and g goes last
    // and leaves its sentence in message. The temporary name bound to A goes with it. Called
    // outside a code line, the deletions stand although one member was kept.
    klumpenSamtInhaltLoeschen("K");
    EXPECT_FALSE(istKlumpen("K"));
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_EQ(zw::index.count("A"), 0u);
    EXPECT_TRUE(tVerteiler.empty());
    EXPECT_TRUE(istPunkt("B"));
    EXPECT_FALSE(istGerade("g"));
    EXPECT_EQ(message, " Gerade g wurde gelöscht.");

    // A name that is no cluster deletes nothing, and the line says so without refusing.
    lok = true;
    klumpenSamtInhaltLoeschen("A");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(leerlauf);
    EXPECT_EQ(message, "A ist kein Klumpen; es wurde nichts gelöscht.");
}

TEST_F(LoeschTest, KlumpenDerSichSelbstEnthaelt) {
    // A cluster that lists itself must neither count as its own holder, which would refuse the
    // deletion, nor send the deletion round in circles.
    klumpen("K", {"K", "A"});
    klumpenSamtInhaltLoeschen("K");
    EXPECT_FALSE(istKlumpen("K"));
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_TRUE(klumpenListe.empty());
    EXPECT_TRUE(lok);
    // This sentence has the form auslisten gives, without the leading space and the article that
    // loesche writes for a cluster.
    EXPECT_EQ(message, "Klumpen K wurde gelöscht.");
}

// A member that something else holds refuses the line with its reason, though a member after it could
// be deleted; the line is taken back whole.
TEST_F(LoeschTest, KlumpenSamtInhaltMitGeteiltemKlumpenNenntDenGrund) {
    klumpen("K0", {"A"});
    klumpen("K1", {"K0"});
    // K0 sorts before K1, so it is tried while K1 still holds it. K2 holds it too but is not
    // named, since it is the cluster being deleted.
    klumpen("K2", {"K1", "K0"});
    const std::map<std::string, grafikArt> vorher = zw::index;
    message = "";
    CodeZeile(Befehl::klumpenSamtInhaltLoeschen, {"", "K2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, " Klumpen K0 ist Bestandteil von Klumpen K1.");
    EXPECT_EQ(zw::index, vorher);
    EXPECT_TRUE(istKlumpen("K1"));
}

// A cluster that another cluster holds is not deleted with its content either: the holder would name it.
TEST_F(LoeschTest, KlumpenSamtInhaltDenEinAndererHaelt) {
    klumpen("K", {"A"});
    klumpen("L", {"K"});
    // No code line is around this call to take anything back, so A still being there shows that
    // the holder is checked before any member is deleted.
    klumpenSamtInhaltLoeschen("K");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, " Klumpen K ist Bestandteil von Klumpen L.");
    EXPECT_TRUE(istKlumpen("K"));
    EXPECT_TRUE(istPunkt("A"));
}

// auslisten removes the point although segment s still names it; checking for holders is left to
// the caller. A second call finds nothing and is refused.
TEST_F(LoeschTest, AuslistenOhnePruefung) {
    strecke("s", "A", "B");
    auslisten("A");
    EXPECT_EQ(message, "Punkt A wurde gelöscht.");
    EXPECT_EQ(punktListe.count("A"), 0u);
    auslisten("A");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es gibt kein Objekt A.");
}
