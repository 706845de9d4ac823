/*
 * Tests the commands that build points, segments, rays, lines and circles, move the origin,
 * reverse objects and find centroids. A command takes its input as names and text, looks the names
 * up in the global index and lists, and answers through the globals message, lok and leerlauf,
 * which the tests read next to the stored records. Because these globals outlast a call, a test
 * that makes several calls sets lok back to true, and often clears message, before it checks the
 * next one. Four fixtures supply the starting points; their small coordinates let the expected
 * numbers be worked out by hand.
 */
#include <cmath>
#include <string>
#include <vector>

#include "model/state.h"
#include "numbers/state.h"
#include "program/state.h"
#include "store/store.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

// Adds nothing to the shared fixture but a common base, from which the three fixtures with
// prepared points derive.
class KonstruktorTest : public ZwTest {};

// Follows one name through the ways a point command settles it: free, taken, released for
// overwriting, and given as a placeholder.
TEST_F(KonstruktorTest, PunktNachKoordinaten) {
    genPunktX("A", "1.5", "-2");
    EXPECT_EQ(message, "A = (1.5, -2.0) wurde in die Punktliste eingefügt.");
    EXPECT_FALSE(punktListe.at("A").konstruiert);

    // A is taken now, so the new point goes to the free name B and the old record keeps its 1.5.
    genPunktX("A", "0", "0");
    EXPECT_EQ(punktListe.at("A").x, 1.5);
    EXPECT_EQ(punktListe.at("B").x, 0);

    // With A listed in indizierteNamen the same call replaces the record instead of moving on to a
    // free name.
    indizierteNamen.insert("A");
    genPunktX("A", "3", "3");
    EXPECT_EQ(punktListe.at("A").x, 3);

    // A name starting with # is a placeholder: the point gets a free name, here C after A and B,
    // and tVerteiler records which one it was.
    genPunktX("#p", "1", "1");
    EXPECT_EQ(tVerteiler.at("#p"), "C");

    // Coordinates may be formulas over registered names: with a = 2 the point becomes (2, 3).
    legeZahl("a", 2);
    genPunktX("D", "a", "a+1");
    EXPECT_EQ(punktListe.at("D").x, 2);
    EXPECT_EQ(punktListe.at("D").y, 3);
}

// P names a point and Q names nothing; neither yields a number, and the sentence turns plural when
// both coordinates fail.
TEST_F(KonstruktorTest, PunktOhneAuswertbareKoordinatenSagtEs) {
    punkt("P", 1, 1);
    const std::string wie = " Gemeint ist eine Zahl wie 2.5 oder eine Formel wie 2*a.";
    // Only a coordinate that fails is named; the valid 1 beside it is no part of the fault.
    genPunktX("X", "P", "1");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die x-Koordinate P lässt sich nicht als Zahl auswerten." + wie);
    genPunktX("X", "P", "Q");
    EXPECT_EQ(message, "Die Koordinaten P und Q lassen sich nicht als Zahlen auswerten." + wie);
    EXPECT_FALSE(istPunkt("X"));
}

// A coordinate formula that refers to itself: the message names that coordinate and the reason.
TEST_F(KonstruktorTest, SelbstbezueglicheKoordinateNenntFormelUndGrund) {
    // f refers to itself, so evaluating it can yield no value.
    formel("f", berechnung::komplex, "f+1");
    struct Fall {
        const char* x;
        const char* y;
        const char* erwartet;
    };
    for (const Fall& fall : {Fall{"f", "2", "Die x-Koordinate f lässt sich nicht auswerten: "},
                             Fall{"2", "f", "Die y-Koordinate f lässt sich nicht auswerten: "}}) {
        // A false left over from the previous case would satisfy the check on lok by itself, so it
        // is set back before the call.
        lok = true;
        message.clear();
        genPunktX("Q", fall.x, fall.y);
        EXPECT_FALSE(lok);
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test; the reason that follows is checked by a key phrase alone.
        EXPECT_EQ(message.rfind(fall.erwartet, 0), 0u) << message;
        EXPECT_NE(message.find("sich selbst"), std::string::npos) << message;
        EXPECT_FALSE(istPunkt("Q"));
    }
}

TEST_F(KonstruktorTest, Zufallspunkte) {
    // The count is appended to the name, so R and 3 give R1, R2 and R3.
    genZufallspunkte("R", "3");
    for (const char* n : {"R1", "R2", "R3"}) {
        ASSERT_TRUE(istPunkt(n)) << n;
        const Punkt& p = punktListe.at(n);
        EXPECT_TRUE(p.konstruiert);
        EXPECT_LE(p.x, 3.3);
        EXPECT_GE(p.x, -3.3333333333333335);
    }
    // The message left at the end speaks of the last point. Its coordinates are random, so the
    // check stops at the bracket.
    EXPECT_EQ(message.rfind("R3 = (", 0), 0u);

    // A count that is no whole number makes no point at all, rather than one point nobody asked for.
    for (const std::string anzahl : {"abc", "2.5", " 3", "1e1", "2*3", ""}) {
        // The points of the previous block would make the check for an empty point list fail, so
        // the lists are cleared first.
        alleListenLeeren();
        lok = true;
        genZufallspunkte("S", anzahl);
        EXPECT_FALSE(lok) << anzahl;
        EXPECT_EQ(message, "Die Anzahl der Zufallspunkte " + anzahl + " ist keine ganze Zahl.");
        EXPECT_TRUE(punktListe.empty()) << anzahl;
    }
}

// These counts are whole numbers but out of range: 1 to 10000 is allowed, and the refusal names
// the bound that was missed.
TEST_F(KonstruktorTest, ZufallspunkteMitUnsinnigerAnzahl) {
    struct Fall {
        std::string anzahl, text;
    };
    // The last count does not fit a 64-bit integer, yet it must be reported as too many and not as
    // something that is no whole number.
    for (const Fall& f : std::vector<Fall>{
             {"0", "Die Anzahl der Zufallspunkte muss mindestens 1 sein."},
             {"-3", "Die Anzahl der Zufallspunkte muss mindestens 1 sein."},
             {"10001", "Mehr als 10000 Zufallspunkte auf einmal sind nicht vorgesehen."},
             {"99999999999999999999999", "Mehr als 10000 Zufallspunkte auf einmal sind nicht vorgesehen."}}) {
        lok = true;
        genZufallspunkte("R", f.anzahl);
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, f.text);
    }
    EXPECT_TRUE(punktListe.empty());
}

// Text that is neither a plain number nor a known name gives 0, so a caller cannot tell it from a
// real zero. An expression such as 2*3 is not evaluated here, while the name of a formula gives
// its value.
TEST_F(KonstruktorTest, String2Double) {
    legeZahl("f", 7);
    const std::vector<std::pair<std::string, double>> faelle = {
        {"1.5", 1.5}, {"-2e3", -2000}, {"1,5", 0}, {"", 0}, {"2*3", 0}, {"f", 7}};
    for (const auto& [text, v] : faelle) EXPECT_EQ(string2Double(text), v) << text;
}

// Each entry is preceded by a line break, the first one too, and logging leaves message alone.
TEST_F(KonstruktorTest, Protokoll) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    insProtokoll("A");
    insProtokoll("B");
    EXPECT_EQ(message, "");
    EXPECT_EQ(protokoll.text(), "\n" + zeige("A") + "\n" + zeige("B"));
    // An unknown name is reported as a line in the protocol itself.
    insProtokoll("X");
    EXPECT_EQ(protokoll.text().substr(protokoll.text().rfind('\n')), "\nEs gibt kein geometrisches Objekt mit dem Namen  X.");
}

// A, D, B and C are the corners of a 3 by 4 rectangle with diagonal AB of length 5, which keeps
// lengths and directions along AB exact in short decimals. P lies off to the side.
class StreckenTest : public KonstruktorTest {
protected:
    void SetUp() override {
        KonstruktorTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 3, 4);
        punkt("C", 0, 4);
        punkt("D", 3, 0);
        punkt("P", 9, 9);
    }
};

TEST_F(StreckenTest, ZwischenZweiPunkten) {
    genStrecke("s", "A", "B");
    EXPECT_EQ(message, "Die Strecke s wurde als Verbindung von A und B erzeugt.");
    // s is taken, so the segment is stored under the free name a. A segment from a point to itself
    // is accepted, whereas rays and lines refuse coinciding points.
    genStrecke("s", "A", "A");
    EXPECT_EQ(streckenListe.at("a").bis, "A");

    const std::string fehlt = "Strecken gibt es nur zwischen existierenden Punkten (auch als Zellen von Klumpen).";
    genStrecke("t", "A", "X");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, fehlt);
    tVerteiler["#t"] = "s";
    genStrecke("#t", "A", "B");
    EXPECT_EQ(message, fehlt);
}

// Joining a cluster with a point makes one segment for each point in the cluster, numbered by the
// position of the cell.
TEST_F(StreckenTest, KlumpenUndPunkt) {
    gerade("g", 1, 0, 0);
    klumpen("K", {"A", "B", "g"});
    genStrecke("s", "K", "P");
    EXPECT_EQ(streckenListe.at("s1").von, "A");
    EXPECT_EQ(streckenListe.at("s2").von, "B");
    EXPECT_EQ(streckenListe.at("s2").bis, "P");

    strecke("Ab", "A", "B");
    // The cells stand in name order A, Ab, B. Ab is a segment and yields nothing but still uses up
    // its number, so the results are u1 and u3 with a gap at u2. The cluster's point is the start
    // even though P is given first.
    klumpen("L", {"A", "Ab", "B"});
    genStrecke("u", "P", "L");
    EXPECT_TRUE(istStrecke("u1"));
    EXPECT_FALSE(istStrecke("u2"));
    EXPECT_EQ(streckenListe.at("u3").von, "B");
}

// Every point of K is joined to every point of L. The first digit is the position in K, the second
// the position in L, and the segment runs from L to K: s12 starts at D, the second of L, and ends
// at A, the first of K.
TEST_F(StreckenTest, ZweiKlumpen) {
    klumpen("K", {"A", "B"});
    klumpen("L", {"C", "D"});
    genStrecke("s", "K", "L");
    const std::vector<std::tuple<std::string, std::string, std::string>> erwartet = {
        {"s11", "C", "A"}, {"s12", "D", "A"}, {"s21", "C", "B"}, {"s22", "D", "B"}};
    for (const auto& [n, von, bis] : erwartet) {
        ASSERT_TRUE(istStrecke(n)) << n;
        EXPECT_EQ(streckenListe.at(n).von, von);
        EXPECT_EQ(streckenListe.at(n).bis, bis);
    }
}

// Two polygons are joined corner by corner in stored order. The names come from the polygons and
// not from the s passed in, and the repeated closing corner counts as well, so pq4 joins A and D
// just as pq1 does.
TEST_F(StreckenTest, ZweiPolygone) {
    einpolygonen(Polygon("p", {"A", "B", "C", "A"}));
    einpolygonen(Polygon("q", {"D", "P", "C", "D"}));
    genStrecke("s", "p", "q");
    EXPECT_EQ(streckenListe.at("pq1").bis, "D");
    EXPECT_EQ(streckenListe.at("pq4").von, "A");
    EXPECT_EQ(streckenListe.at("pq4").bis, "D");

    // r lists three corner names against the four of p, so there is no pairing. The preset message
    // shows that the refusal writes its own text.
    einpolygonen(Polygon("r", {"A", "B", "C"}));
    message = "vorher";
    genStrecke("s", "p", "r");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Polygone p und r haben nicht gleich viele Ecken.");
}

// Rays need two different positions, not just two different names.
TEST_F(StreckenTest, Strahlen) {
    genStrahl("r", "A", "B");
    EXPECT_EQ(message, " r wurde als Strahl von A und B erzeugt.");
    // One position: within the rounding of the coordinates, here exactly A.
    punkt("N", 0, 0);
    genStrahl("t", "A", "N");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die den Strahl definierenden Punkte müssen verschieden sein.");

    lok = true;
    genStrahl("t", "A", "X");
    EXPECT_EQ(message, "Strahlen gibt es nur durch existierende Punkten (auch als Zellen von Klumpen).");

    // A point and a line make no ray, and a run goes on.
    lok = true;
    // leerlauf marks a command that had nothing to do, while lok stays true so that a run is not
    // stopped.
    gerade("g", 1, 0, 0);
    genStrahl("t", "A", "g");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(leerlauf);
    EXPECT_EQ(message, "Strahlen gibt es nur zwischen Punkten und Punkten von Klumpen; es wurde keiner gezeichnet.");

    lok = true;
    // With a cluster the rays are numbered like segments, but the order of the arguments is kept:
    // u1 starts at A and passes through B, while w1 starts at B.
    klumpen("K", {"B", "C"});
    genStrahl("u", "A", "K");
    EXPECT_EQ(strahlListe.at("u1").durch, "B");
    EXPECT_EQ(strahlListe.at("u2").durch, "C");
    genStrahl("w", "K", "A");
    EXPECT_EQ(strahlListe.at("w1").von, "B");
}

TEST_F(StreckenTest, GeradeDurchZweiPunkte) {
    genGeradeDurch2Punkte("g", "A", "D");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Die Gerade g wurde durch die Punkte A und D gelegt.");
    EXPECT_TRUE(istGerade("g"));

    // The texts are compared whole, so spaces and line breaks in them count. The faults of one
    // call are collected in one message: the bad name X- and the missing Q come together, and two
    // missing points are joined by "Und:".
    struct Fall {
        std::string gn, p1, p2, text;
    };
    const std::vector<Fall> faelle = {
        {"X-", "A", "Q", "Der Name  X- ist hier nicht zulässig. Er wir durch  a ersetzt. Es gibt  keinen Punkt Q.\n"},
        {"h", "", "", "Es gibt keine namenlosen Punkte."},
        {"h", "Q", "", "Es gibt keinen Punkt Q."},
        {"h", "", "Q", "Es gibt keine namenlosen Punkte. Und: Es gibt  keinen Punkt Q.\n"},
        {"h", "Q", "R", "Es gibt keinen Punkt Q. Und: Es gibt  keinen Punkt R.\n"},
        {"h", "A", "A", "Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen."},
    };
    for (const Fall& f : faelle) {
        lok = true;
        message = "";
        genGeradeDurch2Punkte(f.gn, f.p1, f.p2);
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, f.text) << f.gn << f.p1 << f.p2;
    }
    lok = true;
    // N has its own name but lies exactly on A, so comparing names is not enough to reject this
    // pair.
    punkt("N", 0, 0);
    genGeradeDurch2Punkte("h", "A", "N");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(istGerade("h"));
}

// A segment, a ray or a triangle can be extended to lines; the triangle gives three of them.
TEST_F(StreckenTest, TraegerGeraden) {
    strecke("s", "A", "B");
    genTraegerGerade("g", "s");
    EXPECT_EQ(message, "Die Strecke s wurde zur Geraden g ausgedehnt.");
    einstrahlen(Strahl("r", "A", "D"));
    genTraegerGerade("h", "r");
    EXPECT_EQ(message, "Der Strahl r wurde zur Geraden h ausgedehnt.");

    // Each line is named after the corner opposite its side: gA runs through D and C, gD through A
    // and C, gC through A and D.
    dreieck("D0", "A", "D", "C");
    genTraegerGerade("g", "D0");
    EXPECT_EQ(message, "Die Geraden durch die Seiten des Dreiecks D0 wurden eingezeichnet.");
    EXPECT_TRUE(istGerade("gA"));
    EXPECT_TRUE(geradenListe.at("gA").enthaeltPunkt("D"));
    EXPECT_TRUE(geradenListe.at("gA").enthaeltPunkt("C"));
    EXPECT_TRUE(geradenListe.at("gD").enthaeltPunkt("A"));
    EXPECT_TRUE(geradenListe.at("gC").enthaeltPunkt("D"));

    // A segment of length zero may exist, but it gives no direction, so the refusal comes when it
    // is to be extended.
    strecke("null", "A", "A");
    message = "";
    genTraegerGerade("n", "null");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen.");

    kreis("k", "A", 1);
    // An existing object of the wrong kind and a name that does not exist get different sentences.
    lok = true;
    genTraegerGerade("n", "k");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Keine definierte Strecke und kein Strahl hat den Namen k.");
    genTraegerGerade("n", "nix");
    EXPECT_EQ(message, "Kein definiertes Objekt hat den Namen nix.");
}

TEST_F(StreckenTest, GeradeAusGleichung) {
    genGeradeDurchGleichung("g", "0", "0", "5");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Koeffizienten a und b dürfen nicht beide verschwinden.");
    lok = true;
    // Tiny is not zero: only coefficients that both vanish exactly are refused, so no tolerance
    // may be applied here.
    genGeradeDurchGleichung("g", "1e-9", "0", "0");
    EXPECT_TRUE(istGerade("g"));
    // Each coefficient is read as the line shows it: a number in any form, a formula, an expression.
    legeZahl("c", 4);
    genGeradeDurchGleichung("h", "1e1", "2*3", "c");
    EXPECT_EQ(message, "h mit Gleichung 10.0x + 6.0y = 4.0 wurde in die Geradenliste eingefügt.");
    // The power is evaluated to the full double 1e17 and arrives unrounded in the record.
    genGeradeDurchGleichung("k", "10^17", "1", "0");
    EXPECT_EQ(geradenListe.at("k").a, 1e17);
    // A coefficient without a value is no 0: the line is refused and names it.
    for (const std::string text : {"abc", "", "1/0", "1e400"}) {
        lok = true;
        message = "";
        genGeradeDurchGleichung("m", "1", text, "0");
        // 1e400 lies beyond the largest double, about 1.8e308, and is refused like a division by
        // zero; the empty text is named as it stands, which leaves two spaces in the message.
        EXPECT_FALSE(lok) << text;
        EXPECT_EQ(message, "Der Koeffizient " + text + " lässt sich nicht auswerten.");
        EXPECT_FALSE(istGerade("m"));
    }
    // A coefficient whose formula fails gives the formula's own reason; no line is made.
    formel("f", berechnung::komplex, "f+1");
    lok = true;
    message = "";
    genGeradeDurchGleichung("i", "1", "f", "c");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(istGerade("i"));
    EXPECT_EQ(message, "Die Formel f verweist auf sich selbst.");
}

// Whether a and b both vanish is read from the coefficients themselves: a² + b² of coefficients of
// 1e-170 is 0 as well. Equations of any factor describe the line x + y = 1, whose foot from the origin
// is (0.5, 0.5).
TEST_F(StreckenTest, GeradeAusGleichungMitKoeffizientenJederGroesse) {
    // Squaring 1e160 or more overflows a double, and squaring 1e-162 or less gives 0. A plain a² +
    // b² anywhere between the input and the foot point would therefore break the outer factors.
    for (const double f : {1.0, 1e-3, 1e12, 1e-162, 1e-170, 1e-200, 1e-300, 1e160, 1e200, 1e300}) {
        SCOPED_TRACE(kurzText(f));
        lok = true;
        // The factor has to survive the way through text, since the command takes its coefficients
        // as strings.
        genGeradeDurchGleichung("g", auswertbarerText(f), auswertbarerText(f), auswertbarerText(f));
        ASSERT_TRUE(lok) << message;
        const Vektor fuss = lotFusspunktVektorG(0, 0, geradenListe.at("g"));
        EXPECT_NEAR(fuss.x1, 0.5, 1e-15);
        EXPECT_NEAR(fuss.x2, 0.5, 1e-15);
    }
    lok = true;
    // A negative zero counts as zero too.
    genGeradeDurchGleichung("h", "0", "-0", "1");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Koeffizienten a und b dürfen nicht beide verschwinden.");
}

// The length is laid off from the start of the ray. Its direction is (3, 4) / 5, so length 2 ends
// at (1.2, 1.6), where the new end point is created along with the segment.
TEST_F(StreckenTest, StreckeAufStrahl) {
    einstrahlen(Strahl("r", "A", "B"));
    genStreckeAufStrahl("s", "2", "r", "E");
    EXPECT_TRUE(lok);
    EXPECT_NEAR(punktListe.at("E").x, 1.2, 1e-12);
    EXPECT_NEAR(punktListe.at("E").y, 1.6, 1e-12);
    EXPECT_EQ(streckenListe.at("s").bis, "E");
    EXPECT_EQ(message, "Die Strecke s wurde als Verbindung von A und E erzeugt.");

    // The segment has to store the real name given to the end point, not the placeholder, or its
    // end could not be looked up in the point list.
    genStreckeAufStrahl("t", "1", "r", "#e");
    const std::string ende = tVerteiler.at("#e");
    EXPECT_TRUE(istPunkt(ende));
    EXPECT_EQ(streckenListe.at("t").bis, ende);
}

// Unlike the point command, this one refuses a taken name instead of choosing another, for the
// segment as well as for the end point.
TEST_F(StreckenTest, StreckeAufStrahlVerweigert) {
    einstrahlen(Strahl("r", "A", "B"));
    punkt("N", 0, 0);
    // Entering the ray directly gets round the check in genStrahl, so the command itself meets a
    // ray without a direction.
    einstrahlen(Strahl("null", "A", "N"));
    struct Fall {
        std::string s, l, r, e, text;
    };
    const std::vector<Fall> faelle = {
        {"s", "0", "r", "E", "Die Länge der Strecke muss positiv sein."},
        {"s", "-1", "r", "E", "Die Länge der Strecke muss positiv sein."},
        {"s", "zwei", "r", "E", "Die Länge zwei lässt sich nicht als Zahl auswerten."},
        {"s", "1", "A", "E", "Es gibt keinen Strahl A."},
        {"A", "1", "r", "E", "Der Name A ist hier nicht zulässig."},
        {"s", "1", "r", "B", "Der Name B ist hier nicht zulässig."},
        {"s", "1", "r", "s", "Die Strecke und ihr Endpunkt brauchen verschiedene Namen."},
        {"s", "1", "null", "E", "Die den Strahl null definierenden Punkte fallen zusammen."},
    };
    for (const Fall& f : faelle) {
        lok = true;
        genStreckeAufStrahl(f.s, f.l, f.r, f.e);
        EXPECT_FALSE(lok) << f.text;
        EXPECT_EQ(message, f.text);
    }
    // A refusal must come before anything is stored: neither a segment nor a lone end point may
    // remain.
    EXPECT_TRUE(streckenListe.empty());
    EXPECT_FALSE(istPunkt("E"));
}

// Moving the origin to a point subtracts its coordinates from the points: with A = (2, 3) as the
// new origin, B = (5, 7) becomes (3, 4).
TEST_F(KonstruktorTest, UrsprungVerschieben) {
    punkt("A", 2, 3);
    punkt("B", 5, 7);
    // A hidden point must still be hidden after the move, so only the coordinates may change.
    punktListe["B"].vision = darstellung::verborgen;
    genGeradeDurch2Punkte("g", "A", "B");
    const Gerade vorher = geradenListe.at("g");
    // Only the origin itself changes nothing; a point 1e-4 from it moves every point by that much.
    punkt("N", 0, 0);
    message = "unverändert";

    verschiebeUrsprungAuf("N");
    EXPECT_EQ(message, "unverändert");
    // A name that is no point moves nothing and says so; a run goes on.
    verschiebeUrsprungAuf("g");
    EXPECT_TRUE(leerlauf);
    EXPECT_EQ(message, "g ist kein Punkt; der Ursprung wurde nicht verschoben.");
    message = "unverändert";
    EXPECT_EQ(punktListe.at("A").x, 2);

    // The point that serves as the new origin moves as well and ends at (0, 0). Its old
    // coordinates must therefore be kept for the whole pass, or points handled after it would not
    // be shifted.
    verschiebeUrsprungAuf("A");
    EXPECT_EQ(punktListe.at("A").x, 0);
    EXPECT_EQ(punktListe.at("A").y, 0);
    EXPECT_EQ(punktListe.at("B").x, 3);
    EXPECT_EQ(punktListe.at("B").y, 4);
    EXPECT_EQ(punktListe.at("B").vision, darstellung::verborgen);
    // The move changes points only; the stored equation of a line keeps its old coefficient.
    EXPECT_EQ(geradenListe.at("g").c, vorher.c);
    EXPECT_EQ(message, "unverändert");
    EXPECT_TRUE(lok);
}

// This variant rewrites the coordinates in the program lines and leaves the registered points
// alone, so O itself stays at (1, 1).
TEST_F(KonstruktorTest, UrsprungImProgrammVerschieben) {
    punkt("O", 1, 1);
    zeileErsetzen(1, CodeZeile(Befehl::punktX, {"A", "2", "3.5", ""}, {0, 0, 0}));
    zeileErsetzen(2, CodeZeile::gespeichert(-10, {"B", "2", "2", ""}, {0, 0, 0}));
    zeileErsetzen(3, CodeZeile(Befehl::geradeDurchGleichung, {"g", "1", "2", "3"}, {0, 0, 0}));
    // An empty coordinate counts as 0 and becomes -1.0; 1.00001 - 1 leaves about 1e-05, small
    // enough that ordinary formatting could switch to an exponent.
    zeileErsetzen(4, CodeZeile(Befehl::punktX, {"C", "", "1.00001", ""}, {0, 0, 0}));
    verschiebeUrsprungAufX("O");
    EXPECT_EQ(codeFeld[1].ziel[1], "1.0");
    EXPECT_EQ(codeFeld[1].ziel[2], "2.5");
    EXPECT_EQ(codeFeld[2].ziel[1], "2");
    EXPECT_EQ(codeFeld[3].ziel[1], "1");
    EXPECT_EQ(codeFeld[4].ziel[1], "-1.0");
    // A small shifted coordinate is written out in full: the point line must still evaluate.
    EXPECT_EQ(codeFeld[4].ziel[2].find_first_of("eE"), std::string::npos) << codeFeld[4].ziel[2];
    EXPECT_NEAR(wert(codeFeld[4].ziel[2]).second, 1e-05, 1e-12);
    EXPECT_EQ(punktListe.at("O").x, 1);
}

TEST_F(KonstruktorTest, UrsprungImProgrammGanzOderGarNicht) {
    punkt("O", 1, 1);
    zeileErsetzen(1, CodeZeile(Befehl::punktX, {"A", "2", "3", ""}, {0, 0, 0}));
    zeileErsetzen(2, CodeZeile(Befehl::punktX, {"B", "a+1", "2", ""}, {0, 0, 0}));
    verschiebeUrsprungAufX("O");
    EXPECT_EQ(codeFeld[1].ziel[1], "2");
    EXPECT_EQ(codeFeld[2].ziel[1], "a+1");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Koordinaten in Zeile 2 sind keine Zahlen; der Ursprung wurde nicht verschoben.");
}

// Four corners of the unit square, enough for a closed polygon and for triangles with an
// orientation.
class WendeTest : public KonstruktorTest {
protected:
    void SetUp() override {
        KonstruktorTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 1, 0);
        punkt("C", 0, 1);
        punkt("D", 1, 1);
    }
};

TEST_F(WendeTest, JedeWendbareArt) {
    // Reversing swaps the ends, so doing it twice restores the segment.
    strecke("s", "A", "B");
    revers("s");
    EXPECT_EQ(streckenListe.at("s").von, "B");
    revers("s");
    EXPECT_EQ(streckenListe.at("s").von, "A");

    // Negating all three coefficients describes the same line x = 1 with the opposite direction. b
    // turns into -0, which compares equal to 0, so only the sign bit shows the change.
    gerade("g", 1, 0, 1);
    revers("g");
    const Gerade& g = geradenListe.at("g");
    EXPECT_EQ(g.a, -1);
    EXPECT_TRUE(std::signbit(g.b));
    EXPECT_EQ(g.c, -1);

    // The first corner stays and the other two change places, which flips the sign of the
    // orientation.
    dreieck("d", "A", "B", "C");
    const int o = dreieckListe.at("d").orientierung();
    revers("d");
    EXPECT_EQ(dreieckListe.at("d").eck2, "C");
    EXPECT_EQ(dreieckListe.at("d").orientierung(), -o);

    // The stored list begins and ends with A, so reversing the whole list keeps the polygon closed
    // and its starting corner in place.
    einpolygonen(Polygon("p", {"A", "B", "C", "D", "A"}));
    revers("p");
    EXPECT_EQ(polygonListe.at("p").ecken, (std::vector<std::string>{"A", "D", "C", "B", "A"}));
    EXPECT_TRUE(lok);
}

// A ray is refused although it has two defining points, and an unknown name gets the same sentence
// as an object of the wrong kind.
TEST_F(WendeTest, NichtWendbares) {
    kreis("k", "A", 1);
    einstrahlen(Strahl("r", "A", "B"));
    for (const char* n : {"k", "r", "A", "nix"}) {
        lok = true;
        revers(n);
        EXPECT_FALSE(lok) << n;
        EXPECT_EQ(message, "Zu wenden sind nur Strecken, Geraden, Dreiecke und Polygone.");
    }
}

// Reversing a cluster goes down through nested clusters: L reaches s and d through K, and t
// directly.
TEST_F(WendeTest, Klumpen) {
    strecke("s", "A", "B");
    dreieck("d", "A", "B", "C");
    strecke("t", "C", "D");
    klumpen("K", {"s", "d"});
    klumpen("L", {"K", "t"});
    revers("L");
    EXPECT_TRUE(lok);
    EXPECT_EQ(streckenListe.at("s").von, "B");
    EXPECT_EQ(dreieckListe.at("d").eck2, "C");
    EXPECT_EQ(streckenListe.at("t").von, "D");

    message = "vorher";
    klumpen("leer", {});
    // Set again after the cluster is built, so that the check covers revers alone: an empty
    // cluster is no failure and gives no message.
    message = "vorher";
    revers("leer");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "vorher");
}

// A member that several clusters of the walk hold is turned once, not once per way to it (twice would
// leave it as it was), and clusters nested deep with shared members are walked once each.
TEST_F(WendeTest, GemeinsameGliederWerdenEinmalGewendet) {
    strecke("s", "A", "B");
    klumpen("K", {"s"});
    klumpen("M", {"s"});
    klumpen("L", {"K", "M", "s"});
    revers("L");
    EXPECT_TRUE(lok);
    EXPECT_EQ(streckenListe.at("s").von, "B");

    // From K2 on, each cluster holds the two before it, so the ways down to s grow like Fibonacci
    // numbers: 1, 2, 3, 5 and about 4e12 for K60. A walk that entered shared clusters again would
    // not end in any useful time.
    klumpen("K0", {"s"});
    klumpen("K1", {"K0", "s"});
    for (int i = 2; i <= 60; ++i)
        klumpen("K" + std::to_string(i), {"K" + std::to_string(i - 1), "K" + std::to_string(i - 2)});
    revers("K60");
    EXPECT_EQ(streckenListe.at("s").von, "A");
}

TEST_F(WendeTest, KlumpenDerSichSelbstEnthaelt) {
    strecke("s", "A", "B");
    // K contains itself directly and again through L. The walk has to remember the clusters it has
    // entered, or it would never return.
    klumpen("K", {"K", "L", "s"});
    klumpen("L", {"K"});
    revers("K");
    EXPECT_EQ(streckenListe.at("s").von, "B");
}

// A right triangle whose centroids come out as simple fractions.
class SchwerpunktTest : public KonstruktorTest {
protected:
    void SetUp() override {
        KonstruktorTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 2, 0);
        punkt("C", 0, 4);
    }
};

TEST_F(SchwerpunktTest, JedeArt) {
    // The centroid of a point is a copy that takes over visibility and remark along with the
    // position.
    punktListe["A"].vision = darstellung::verborgen;
    punktListe["A"].rem = "r";
    genSchwerPunktVonX("S", "A");
    EXPECT_EQ(punktListe.at("S").vision, darstellung::verborgen);
    EXPECT_EQ(punktListe.at("S").rem, "r");

    strecke("s", "A", "B");
    genSchwerPunktVonX("M", "s");
    EXPECT_EQ(punktListe.at("M").x, 1);

    kreis("k", "B", 1);
    // An arc counts as its full circle: the result is the centre B, not the centroid of the
    // quarter.
    kreisListe["k"].endWinkel = 90;
    genSchwerPunktVonX("Z", "k");
    EXPECT_EQ(punktListe.at("Z").x, 2);

    dreieck("d", "A", "B", "C");
    genSchwerPunktVonX("T", "d");
    EXPECT_NEAR(punktListe.at("T").y, 4.0 / 3, 1e-12);

    gerade("g", 1, 0, 0);
    // The line g takes no part, neither in the sum nor in the divisor: (0 + 2) / 2 = 1.
    klumpen("K", {"A", "B", "g"});
    genSchwerPunktVonX("U", "K");
    EXPECT_EQ(punktListe.at("U").x, 1);
    EXPECT_EQ(punktListe.at("U").y, 0);
    EXPECT_TRUE(lok);
}

// The walk along the point list takes each cell's own point, whether the cells lie next to each other
// in name order or far apart, with other kinds and points between them, and a cell whose record is gone
// counts with the null vector.
TEST_F(SchwerpunktTest, KlumpenZellenEinzelnOderBenachbart) {
    punkt("A1", 10, 0);
    punkt("A2", 20, 0);
    punkt("Q", 3, 3);
    punkt("Z", 0, 9);
    gerade("Ag", 1, 0, 0);
    struct Fall {
        std::vector<std::string> zellen;
        double x, y;
    };
    const std::vector<Fall> faelle = {
            {{"A", "A1", "A2", "Ag", "B"}, 32.0 / 4, 0},
            {{"A2", "Z"}, 10, 4.5},
            {{"C", "Q", "Z"}, 1, 16.0 / 3},
            {{"B", "weg", "Z"}, 2.0 / 3, 3},
    };
    // weg stands in the index as a point but has no record. It adds nothing to the sum yet counts
    // in the divisor, so B, weg and Z give (2 / 3, 9 / 3).
    zw::index["weg"] = grafikArt::punkt;
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        const std::string k = "K" + std::to_string(i);
        const std::string s = "S" + std::to_string(i);
        // The set puts the cells in name order, the order in which the walk along the point list
        // relies on meeting them. In the first case Ag is skipped and 0 + 10 + 20 + 2 is divided
        // by 4.
        klumpen(k, std::set<std::string>(f.zellen.begin(), f.zellen.end()));
        lok = true;
        genSchwerPunktVonX(s, k);
        ASSERT_TRUE(lok) << k;
        EXPECT_DOUBLE_EQ(punktListe.at(s).x, f.x) << k;
        EXPECT_DOUBLE_EQ(punktListe.at(s).y, f.y) << k;
    }
}

TEST_F(SchwerpunktTest, Verweigerungen) {
    gerade("g", 1, 0, 0);
    einstrahlen(Strahl("r", "A", "B"));
    klumpen("K", {"A"});
    // The point A sits one level down in K. Only the direct cells of a cluster count, so L is
    // reported as having no points.
    klumpen("L", {"g", "K"});
    // The kind in the index decides these refusals, so no record is needed behind the two names.
    zw::index["f1"] = grafikArt::folge;
    zw::index["z"] = grafikArt::formel;
    einabbilden(Abbildung("m", abbArt::drehung, "A", "1"));
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"g", "Geraden haben keinen Schwerpunkt"},
        {"r", "Strahlen haben keinen Schwerpunkt"},
        {"f1", "Eine Zahlfolge hat keinen Schwerpunkt."},
        {"z", "Eine Formel hat keinen Schwerpunkt."},
        {"m", "Eine Abbildung hat keinen Schwerpunkt."},
        {"L", "Der Klumpen L enthält keine  Punkte."},
        {"nix", "Es gibt kein geometrisches Objekt mit Namen nix."},
    };
    const std::size_t punkte = punktListe.size();
    for (const auto& [traeger, text] : faelle) {
        lok = true;
        genSchwerPunktVonX("S", traeger);
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, text);
    }
    EXPECT_EQ(punktListe.size(), punkte);
    // The placeholder is given a name even when the command then fails.
    genSchwerPunktVonX("#s", "nix");
    EXPECT_EQ(tVerteiler.count("#s"), 1u);
}

TEST_F(SchwerpunktTest, PolygonUndFehlenderDatensatz) {
    // Summed over five names, x gives (0 + 4 + 4 + 0 + 0) / 5 = 1.6 and y gives (0 + 0 + 2 + 2 +
    // 0) / 5 = 0.8, not the middle (2, 1) of the rectangle.
    polygon("p", {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    genSchwerPunktVonX("S", "p");
    ASSERT_TRUE(lok);
    // The mean of the stored corner names, the repeated first corner counted twice.
    EXPECT_NEAR(punktListe.at("S").x, 1.6, 1e-12);
    EXPECT_NEAR(punktListe.at("S").y, 0.8, 1e-12);

    // Names the index still lists whose record (or whose circle's centre) is gone name no object.
    strecke("s", "A", "B");
    dreieck("d", "A", "B", "C");
    kreis("k", "B", 1);
    klumpen("K", {"A"});
    // Erasing from the lists directly leaves the index entries behind, which makes the lookup by
    // kind succeed and the lookup of the record fail.
    streckenListe.erase("s");
    dreieckListe.erase("d");
    klumpenListe.erase("K");
    kreis("ohneM", "B", 1);
    kreisListe["ohneM"].zentrum = "fehlt";
    const std::size_t punkte = punktListe.size();
    for (const std::string traeger : {"s", "d", "K", "ohneM"}) {
        lok = true;
        genSchwerPunktVonX("T", traeger);
        EXPECT_FALSE(lok) << traeger;
        EXPECT_EQ(message, "Es gibt kein geometrisches Objekt mit Namen " + traeger + ".");
    }
    EXPECT_EQ(punktListe.size(), punkte);
}

// The radius text may be a number, a formula or a sequence, and the centre may be a cluster of
// points.
TEST_F(SchwerpunktTest, KreiseAusRadiusText) {
    genKreis0("k", "A", "2");
    EXPECT_EQ(kreisListe.at("k").radius, 2);

    zw::index["f"] = grafikArt::folge;
    // A sequence draws one circle for each positive term: 3 gives q, -1 is skipped, and 5 gives a
    // second circle under the name k0.
    zahlfolgenListe["f"] = Zahlfolge("f", {3, -1, 5});
    genKreis0("q", "B", "f");
    EXPECT_EQ(kreisListe.at("q").radius, 3);
    EXPECT_EQ(kreisListe.at("k0").radius, 5);

    legeZahl("r", 1.5);
    genKreis0("w", "C", "r");
    EXPECT_EQ(kreisListe.at("w").radius, 1.5);

    klumpen("K", {"A", "B", "C"});
    genKreis0("u", "K", "1");
    int umK = 0;
    // The circles are counted by radius because no earlier one has radius 1, which spares the test
    // from fixing their names.
    for (const auto& [n, kr] : kreisListe)
        if (kr.radius == 1) ++umK;
    EXPECT_EQ(umK, 3);
    EXPECT_TRUE(lok);
}

// A radius or a centre that gives no circle makes nothing and says why; a run goes on.
TEST_F(SchwerpunktTest, KreiseOhneRadiusOderMittelpunktMachenNichtsUndSagenWarum) {
    const std::size_t vorher = kreisListe.size();
    lege(neueFormel("ohne", berechnung::komplex, "cos(2)"));
    // Neither term is positive: zero is no radius either.
    folge("neg", {-1, 0});
    const std::string keiner = "; es wurde kein Kreis gezeichnet.";
    // The commands are passed as functions so that the helper can run them one by one. Note that
    // 2*3 is refused as a radius although a line coefficient may be such an expression.
    erwarteNichtsGemacht({
        {[] { genKreis0("k", "A", "0"); }, "Der Radius eines Kreises muss positiv sein, 0.0 ist es nicht" + keiner},
        {[] { genKreis0("k", "A", "-1"); }, "Der Radius eines Kreises muss positiv sein, -1.0 ist es nicht" + keiner},
        {[] { genKreis0("k", "A", "2*3"); },
         "Der Radius 2*3 ist weder eine Zahl noch der Name einer Formel oder Folge" + keiner},
        {[] { genKreis0("k", "A", "abc"); },
         "Der Radius abc ist weder eine Zahl noch der Name einer Formel oder Folge" + keiner},
        {[] { genKreis0("k", "nix", "1"); }, "Es gibt keinen Punkt und keinen Klumpen aus Punkten nix" + keiner},
        {[] { genKreis0("k", "A", "ohne"); }, "Die Formel ohne hat keinen Wert" + keiner},
        {[] { genKreis0("k", "A", "neg"); }, "Die Folge neg enthält keinen positiven Radius" + keiner},
    });
    EXPECT_EQ(kreisListe.size(), vorher);

    // A formula that divides by zero gives no radius; the command fails with a sentence.
    lege(neueFormel("q", berechnung::komplex, "1/0"));
    lok = true;
    message = "";
    genKreis0("k", "A", "q");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Formel q lässt sich nicht auswerten.");
    EXPECT_EQ(kreisListe.size(), vorher);
}

// A bulk command over a cluster that holds no point makes nothing and says so.
TEST_F(StreckenTest, KlumpenOhnePunkteMachtNichtsUndSagtEs) {
    gerade("g", 1, 0, 0);
    klumpen("K", {"g"});
    klumpen("L", {"C", "D"});
    klumpen("M", {});
    einpunkten(Punkt("Z", 5, 5));
    const std::string keineInK = "Der Klumpen K enthält keine Punkte; es wurde nichts gezeichnet.";
    const std::string keineInM = "Der Klumpen M enthält keine Punkte; es wurde nichts gezeichnet.";
    // The cluster without points is named whether it comes first or second, and whether its
    // partner is a point or a filled cluster. K holds only a line and M nothing at all, with the
    // same result.
    erwarteNichtsGemacht({
        {[] { genStrecke("s", "K", "P"); }, keineInK},
        {[] { genStrecke("s", "P", "K"); }, keineInK},
        {[] { genStrecke("s", "K", "L"); }, keineInK},
        {[] { genStrecke("s", "L", "K"); }, keineInK},
        {[] { genStrahl("r", "P", "K"); }, keineInK},
        {[] { genStrahl("r", "K", "P"); }, keineInK},
        {[] { genStrahl("r", "K", "L"); }, keineInK},
        {[] { genStrahl("r", "L", "M"); }, keineInM},
        {[] { genKreis0("k", "M", "2"); }, "Der Klumpen M enthält keine Punkte; es wurde kein Kreis gezeichnet."},
    });
    EXPECT_TRUE(streckenListe.empty());
    EXPECT_TRUE(strahlListe.empty());
    EXPECT_TRUE(kreisListe.empty());
}

TEST_F(StreckenTest, TraegerGeradenEndenAnDerErstenEntartetenSeite) {
    punkt("E", 0, 4);
    // C and E coincide at (0, 4), so the side opposite A, the first to be extended, has no
    // direction. The command stops there, and gC and gE are not made although their sides have
    // distinct ends.
    dreieck("D1", "A", "C", "E");
    message = "";
    genTraegerGerade("g", "D1");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen.");
    for (const char* n : {"gA", "gC", "gE"}) EXPECT_FALSE(istGerade(n)) << n;
}
