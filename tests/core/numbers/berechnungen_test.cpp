/*
 * Checks the measuring calculations (distance, angle, area, length, diameter, comparison,
 * coordinates, sequence members and elementary functions) against answers worked out by hand or by
 * brute force. Tests first put named objects into the shared lists and the index, then pass those
 * names or formula texts to the calculations. The variants ending in C hand back success, value
 * and German sentence together, while calcAbstand, calcLaenge and the like leave their outcome in
 * the globals lok and message. Sentences are compared character for character, so a changed blank
 * or number of decimals breaks a test. Several tests also count the lists afterwards, because
 * helper objects made during a calculation must be gone again.
 */
#include <cmath>
#include <random>

#include "support/objekte.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

// Shares one figure among the distance tests, laid out so that the distances come out as whole
// numbers or simple roots. MeasuredPairs counts the index, so an object added to this figure
// changes the numbers expected there.
class AbstandTest : public ZwTest {
protected:
    // The base set-up has to run first, because the objects are entered into the state it
    // prepares. Points come before the segments, rays and circles that refer to them by name.
    void SetUp() override {
        ZwTest::SetUp();
        punkt("O", 0, 0);
        punkt("E", 4, 0);
        punkt("P", 3, 4);
        punkt("Q", 6, 3);
        punkt("R", 2, 5);
        punkt("S", -3, 4);
        punkt("X1", 1, 0);
        // The three numbers a, b, c stand for the line ax + by = c: 0, -2, -6 gives -2y = -6, so y
        // = 3.
        gerade("h", 0, 1, 0);        // y = 0
        gerade("h3", 0, -2, -6);     // y = 3, other scale and sign
        gerade("v", 1, 0, 0);        // x = 0
        gerade("y5", 0, 1, 5);
        gerade("y2", 0, 1, 2);
        strecke("s", "O", "E");
        einstrahlen(Strahl("st", "O", "X1"));
        kreis("k", "O", 2);
        punkt("M10", 10, 0);
        kreis("k1", "O", 1);
        kreis("k2", "M10", 2);
        kreis("k3", "O", 3);
        punkt("M3", 3, 0);
        kreis("k4", "M3", 2);
        // Empties message after the construction, so that a text found there later comes from the
        // test's own calls.
        message.clear();
    }
};

TEST_F(AbstandTest, MeasuredPairs) {
    struct Fall {
        const char* a;
        const char* b;
        double d;
    };
    // The expected values follow from the figure. Q (6, 3) has its foot beyond the end E (4, 0) of
    // s, so the distance to E counts: the root of 2² + 3² = 13. S (-3, 4) lies behind the start of
    // the ray, which leaves the distance 5 to O. Circles are measured to their line, not their
    // disc: O is 2 away from k although it is its centre. k1 and k4 touch, as their centres are 3
    // = 1 + 2 apart, and k1 inside k3 leaves 3 - 1 = 2.
    const Fall faelle[] = {
        {"P", "h", 4},   {"h", "P", 4},   {"Q", "s", std::sqrt(13.0)}, {"s", "Q", std::sqrt(13.0)},
        {"R", "s", 5},   {"S", "st", 5},  {"st", "P", 4},  {"O", "k", 2},  {"E", "k", 2},
        {"k", "O", 2},   {"k1", "k2", 7}, {"k1", "k3", 2}, {"k1", "k4", 0}, {"y5", "k", 3},
        {"k", "y5", 3},  {"y2", "k", 0},  {"h", "h3", 3},  {"h3", "h", 3},  {"h", "v", 0},
        {"O", "P", 5},   {"h", "h", 0},
    };
    // Taken before the loop, so that a helper point left behind by any of the pairs shows up in
    // the count afterwards.
    const auto punkteVorher = punktListe.size();
    for (const auto& f : faelle) {
        auto [ok, d] = berechneAbstand(f.a, f.b);
        EXPECT_TRUE(ok) << f.a << " " << f.b;
        EXPECT_NEAR(grob(d), f.d, 1e-12) << f.a << " " << f.b;
    }
    // The temporary point of the parallel lines is gone again.
    EXPECT_EQ(punktListe.size(), punkteVorher);
    // The index holds one entry per object: the points, 5 lines, 1 segment, 1 ray and 5 circles. A
    // name left there after its object was removed would break the sum.
    EXPECT_EQ(zw::index.size(), punktListe.size() + 5 + 1 + 1 + 5);
}

TEST_F(AbstandTest, SentencesAndRefusals) {
    // The distance is the root of 13, about 3.606, which the sentence rounds to two decimals. The
    // sentence begins with a blank.
    auto [ok, d, text] = calcAbstandC("Q", "s");
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, " Der Abstand beträgt 3.61.");
    // This variant returns nothing that is used here; the refusal is read from lok and message.
    // The message names both operands although only one is unknown.
    calcAbstand("P", "nix");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Mindestens eines der geometrischen Objekte P, nix existiert nicht.");

    eindrecken(Dreieck("D", "O", "E", "P"));
    const std::string nurZugelassen =
        "Bei der Abstandsmessung sind bisher nur Geraden, Kreise und Punkte sowie Abstand Punkt-Klumpen, "
        "Punkt-Strecke und Punkt-Strahl zugelassen.";
    // Objects that exist but form an unsupported pair: point and triangle, segment and line, ray
    // and circle, segment and segment. They get the sentence about permitted pairs, not the one
    // about missing objects.
    for (auto [a, b] : {std::pair{"P", "D"}, std::pair{"s", "h"}, std::pair{"st", "k"}, std::pair{"s", "s"}}) {
        auto [ok2, d2, text2] = calcAbstandC(a, b);
        EXPECT_FALSE(ok2) << a << b;
        EXPECT_EQ(d2, 0);
        EXPECT_EQ(text2, nurZugelassen);
    }

    // A temporary name bound to a point measures that point.
    tVerteiler["#t"] = "P";
    // P is (3, 4), so its distance from O is 5. The name #u was never bound and must fail instead
    // of measuring something.
    EXPECT_EQ(berechneAbstand("#t", "O"), std::make_pair(true, Genau(5.0)));
    EXPECT_FALSE(berechneAbstand("#u", "O").first);
}

TEST_F(AbstandTest, PointToClusterIsTheNearestUsableCell) {
    // s is a segment and no object D0 is made in this test, so the cluster offers no cell to
    // measure and the call fails with 0.
    einklumpen(Klumpen("K", {"s", "D0"}));
    auto [ok, d] = berechneAbstand("P", "K");
    EXPECT_FALSE(ok);
    EXPECT_EQ(d, 0);

    punkt("F", 2000, 0);
    // O is an end of s, so the answer would be 0 if the segment counted. Getting 2000 shows that s
    // is passed over and F alone decides.
    einklumpen(Klumpen("F1", {"F", "s"}));
    EXPECT_EQ(berechneAbstand("O", "F1"), std::make_pair(true, Genau(2000.0)));  // far beyond 999
    einklumpen(Klumpen("K2", {"F", "h", "k"}));
    // From P the line h is 4 away, the circle k is 5 - 2 = 3 away and F is far off, so the nearest
    // cell gives 3. The cluster may also be the first operand.
    EXPECT_EQ(berechneAbstand("K2", "P"), std::make_pair(true, Genau(3.0)));
    einklumpen(Klumpen("K3", {"P", "h"}));
    EXPECT_EQ(berechneAbstand("P", "K3"), std::make_pair(true, Genau(0.0)));
}

// Both ends lie at (1, 1), so there is no direction to drop a perpendicular on. Segment and ray
// then count as that single point, and B (4, 5) is 5 away by the 3-4-5 triangle.
TEST_F(AbstandTest, DegenerateSegmentAndRay) {
    punkt("A1", 1, 1);
    punkt("A2", 1, 1);
    punkt("B", 4, 5);
    strecke("s0", "A1", "A2");
    einstrahlen(Strahl("r0", "A1", "A2"));
    EXPECT_EQ(berechneAbstand("B", "s0"), std::make_pair(true, Genau(5.0)));
    EXPECT_EQ(berechneAbstand("B", "r0"), std::make_pair(true, Genau(5.0)));
}

// Adds no figure of its own, so each test below makes the objects it needs and may reuse short
// names such as A or s.
class MessungTest : public ZwTest {};

TEST_F(MessungTest, Angle) {
    punkt("S", 0, 0);
    punkt("A", 1, 0);
    punkt("B", 0, 1);
    punkt("C", -1, 0);
    // N is only 5e-5 away from S. The angle calculation must treat the two as one position and
    // refuse, as it does for S itself.
    punkt("N", 0.00005, 0);
    gerade("g", 0, 1, 0);
    EXPECT_EQ(calcWinkelweiteC("A", "S", "B"),
              Ergebnis(true, 90.0, "Der Winkel (A,S,B) hat die Weite 90.0º."));
    // Swapping the legs gives 90 again and not 270: the angle is measured without a sense of
    // rotation and reaches 180 at most.
    EXPECT_EQ(std::get<1>(calcWinkelweiteC("B", "S", "A")), 90.0);
    EXPECT_EQ(std::get<1>(calcWinkelweiteC("A", "S", "C")), 180.0);
    EXPECT_EQ(std::get<1>(calcWinkelweiteC("A", "S", "A")), 0.0);

    const std::string verschieden = "Der Scheitelpunkt und die beiden Schenkelpunkte müssen paarweise verschieden sein.";
    EXPECT_EQ(calcWinkelweiteC("S", "S", "B"), Ergebnis(false, 0, verschieden));
    EXPECT_EQ(calcWinkelweiteC("N", "S", "B"), Ergebnis(false, 0, verschieden));
    // g exists but is a line, so it is refused with the same sentence as an unknown name.
    calcWinkelweite("A", "g", "B");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Mindestens eines der geometrischen Objekte A, g,  B  existiert nicht oder ist kein Punkt.");
}

TEST_F(MessungTest, AreaLengthDiameter) {
    punkt("A", 0, 0);
    punkt("B", 3, 0);
    punkt("C", 0, 4);
    eindrecken(Dreieck("d", "A", "B", "C"));
    // The triangle has the sides 3, 4 and 5: area 6, perimeter 12, and the longest side as its
    // diameter. The area is written in its shortest form, 6.0, while perimeter and diameter get a
    // fixed number of decimals.
    EXPECT_EQ(calcInhaltC("d"), Ergebnis(true, 6.0, "Der Inhalt des Dreiecks d beträgt 6.0."));
    EXPECT_EQ(calcLaengeC("d"), Ergebnis(true, 12.0, "Das Dreieck  d hat den Umfang 12.00."));
    EXPECT_EQ(calcDurchmesserC("d"), Ergebnis(true, 5.0, "Die längste Seite des Dreiecks d hat die Länge  5.00."));

    kreis("k", "A", 1);
    EXPECT_EQ(std::get<2>(calcInhaltC("k")), "Der Inhalt des Kreise k beträgt 3.141592653589793.");
    EXPECT_EQ(calcDurchmesserC("k"), Ergebnis(true, 2.0, "Der Kreis  k hat den Durchmesser 2.00."));
    Kreis bogen("b", "A", 2);
    // A quarter arc of radius 2 has the length 2 · 2π / 4 = π. The diameter checked below is still
    // that of the full circle, 4.
    bogen.endWinkel = 90;
    einkreisen(bogen);
    EXPECT_NEAR(grob(std::get<1>(calcLaengeC("b"))), M_PI, 1e-12);
    EXPECT_EQ(std::get<2>(calcLaengeC("b")), "Der Kreis  b hat den Umfang 3.14.");
    EXPECT_EQ(grob(std::get<1>(calcDurchmesserC("b"))), 4.0);

    punkt("E", 1, 0);
    punkt("F", 1, 1);
    punkt("G", 0, 1);
    // The first corner is repeated at the end to close the outline. Only then does the length of
    // the unit square include the fourth side and come to 4.
    einpolygonen(Polygon("q", {"A", "E", "F", "G", "A"}));
    EXPECT_EQ(calcLaengeC("q"), Ergebnis(true, 4.0, "Das Polygon q hat die Gesamtlänge 4.00."));
    EXPECT_EQ(std::get<2>(calcDurchmesserC("q")), "Das Polygon q hat den Durchmesser 1.41.");
    const auto punkteVorher = punktListe.size();
    auto [qok, qInhalt, qText] = calcInhaltC("q");
    EXPECT_TRUE(qok);
    EXPECT_NEAR(grob(qInhalt), 1.0, 1e-12);
    // The sentence is built from the returned value and not from a fixed 1.0, since the area is
    // only required to be within 1e-12 of 1.
    EXPECT_EQ(qText, "Der Inhalt des Polygons q beträgt " + kurzText(grob(qInhalt)) + ".");
    // H lies between F and G but far below the side that joins them, which dents the square. The
    // area calculation then reports success with the value 0 and a sentence saying why.
    punkt("H", 0.5, 0.2);
    einpolygonen(Polygon("nk", {"A", "E", "F", "H", "G", "A"}));
    EXPECT_EQ(calcInhaltC("nk"),
              Ergebnis(true, 0, "Für das nicht konvexe Polygon nk ist hier keine Inhalsberechnung vorgesehen"));
    // The convexity test and the area leave no temporary objects behind.
    EXPECT_EQ(punktListe.size(), punkteVorher + 1);
    // The test itself makes no cluster, so one found here could only come from the calculations.
    EXPECT_FALSE(klumpenListe.size());

    EXPECT_EQ(calcLaengeC("A"), Ergebnis(true, 0, "Der Punkt  A hat den Umfang 0.00."));
    EXPECT_EQ(calcDurchmesserC("A"), Ergebnis(true, 0, "Der Punkt A hat den Durchmesser 0."));
    folge("f", {1, 2, 3});
    EXPECT_EQ(calcLaengeC("f"), Ergebnis(true, 0, "Die Folge f hat 3 Glieder."));
    EXPECT_EQ(calcDurchmesserC("f"), Ergebnis(false, 0, "f hat keinen Durchmesser."));
    gerade("g", 0, 1, 0);
    // An unbounded line counts as a successful length request with the value 0, yet asking for its
    // diameter fails.
    EXPECT_EQ(calcLaengeC("g"), Ergebnis(true, 0, "Die beidseitig unbegrenzte Gerade g hat eine unendliche Länge."));
    EXPECT_FALSE(std::get<0>(calcDurchmesserC("g")));
    EXPECT_EQ(calcLaengeC("nix"), Ergebnis(false, 0, "Ein geometrisches Objekt namens nix ist nicht bekannt."));
    EXPECT_EQ(calcDurchmesserC("nix"), Ergebnis(false, 0, "Es gibt kein Objekt mit Namen nix."));
    EXPECT_EQ(calcInhaltC("g"), Ergebnis(false, 0, "Eine Inhaltsberechnung wird hier nur für Kreise, Dreiecke und konvexe Polygone angeboten."));

    strecke("s", "B", "C");
    // With no decimals the length appears as "5", without a point. The setting is read when the
    // sentence is made, so it has to be changed before the call.
    dezimalen = 0;
    calcLaenge("s");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Die Strecke s hat die Länge 5.");
}

// Length and diameter answer for every kind; a name the index still lists whose record is gone is
// unknown where the answer needs the record, and keeps its kind's answer where it does not.
TEST_F(MessungTest, LengthDiameterAndAreaOfEveryKind) {
    punkt("A", 0, 0);
    punkt("B", 3, 4);
    strecke("s", "A", "B");
    strahl("r", 0, 0, 1, 0);
    klumpen("K", {"A", "B"});
    zahl("z", 2);
    lege(Abbildung("abb", abbArt::drehung, "A", "90"));
    strecke("weg", "A", "B");
    kreis("wegK", "A", 1);
    polygon("wegP", {{0, 0}, {1, 0}, {0, 1}});
    dreieck("wegD", {{0, 0}, {1, 0}, {0, 1}});
    folge("wegF", {1, 2});
    gerade("wegG", 0, 1, 0);
    // Erasing straight from the lists leaves the names in the index, which produces the state
    // under test: a name with a known kind but no record.
    streckenListe.erase("weg");
    kreisListe.erase("wegK");
    polygonListe.erase("wegP");
    dreieckListe.erase("wegD");
    zahlfolgenListe.erase("wegF");
    geradenListe.erase("wegG");
    struct Fall {
        const char* name;
        Ergebnis laenge, durchmesser;
    };
    // Of the erased objects, only the sequence and the line still get a successful length: the
    // sequence as one with 0 members, the line as unbounded. For a segment, length and diameter
    // share the same sentence.
    const Fall faelle[] = {
        {"s", {true, 5, "Die Strecke s hat die Länge 5.00."}, {true, 5, "Die Strecke s hat die Länge 5.00."}},
        {"r", {true, 0, "Der Strahl r hat eine unendliche Länge."}, {false, 0, "r hat keinen Durchmesser."}},
        {"K", {true, 0, "Der Klumpen K hat keine Länge."}, {false, 0, "K hat keinen Durchmesser."}},
        {"z", {true, 0, "Die Formel z hat einen Wert, aber keine Länge."}, {false, 0, "z hat keinen Durchmesser."}},
        {"abb", {true, 0, "Die Abbildung abb hat einen Wert, aber keine Länge."},
         {false, 0, "abb hat keinen Durchmesser."}},
        {"weg", {false, 0, "Ein geometrisches Objekt namens weg ist nicht bekannt."},
         {false, 0, "Es gibt kein Objekt mit Namen weg."}},
        {"wegK", {false, 0, "Ein geometrisches Objekt namens wegK ist nicht bekannt."},
         {false, 0, "Es gibt kein Objekt mit Namen wegK."}},
        {"wegP", {false, 0, "Ein geometrisches Objekt namens wegP ist nicht bekannt."},
         {false, 0, "Es gibt kein Objekt mit Namen wegP."}},
        {"wegD", {false, 0, "Ein geometrisches Objekt namens wegD ist nicht bekannt."},
         {false, 0, "Es gibt kein Objekt mit Namen wegD."}},
        {"wegF", {true, 0, "Die Folge wegF hat 0 Glieder."}, {false, 0, "wegF hat keinen Durchmesser."}},
        {"wegG", {true, 0, "Die beidseitig unbegrenzte Gerade wegG hat eine unendliche Länge."},
         {false, 0, "wegG hat keinen Durchmesser."}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(calcLaengeC(f.name), f.laenge) << f.name;
        EXPECT_EQ(calcDurchmesserC(f.name), f.durchmesser) << f.name;
    }
    // Nor has a name whose record is gone an area.
    for (const char* name : {"wegK", "wegP", "wegD", "s", "K"})
        EXPECT_EQ(calcInhaltC(name),
                  Ergebnis(false, 0, "Eine Inhaltsberechnung wird hier nur für Kreise, Dreiecke und konvexe Polygone angeboten."))
            << name;
}

TEST_F(MessungTest, Comparisons) {
    punkt("A", 1, 1);
    // Equal points are one position, within the error of their double-double values.
    einpunkten(Punkt("B", GVektor(Genau(1.0), Genau(1.0) + 1e-26)));
    // C is 1e-4 above A, which is already enough to make them different points.
    punkt("C", 1, 1.0001);
    punkt("M", 2, 0);
    punkt("L", 0, 0);
    punkt("R", 4, 0);
    strecke("s", "L", "R");
    einklumpen(Klumpen("K", {"s"}));
    using P = std::pair<bool, double>;
    // The first part of the pair tells whether the operands could be compared at all, the second
    // holds the answer as 1 or 0. A false comparison is therefore still a success.
    EXPECT_EQ(calcXletY("2", "3"), P(true, 1.0));
    EXPECT_EQ(calcXletY("2", "2"), P(true, 1.0));
    EXPECT_EQ(calcXletY("3", "2"), P(true, 0.0));
    EXPECT_EQ(calcXletY("A", "2"), P(false, 0.0));
    EXPECT_EQ(calcXgleichY("A", "B"), P(true, 1.0));
    EXPECT_EQ(calcXgleichY("A", "C"), P(true, 0.0));
    EXPECT_EQ(calcXgleichY("0.1+0.2", "0.3"), P(true, 1.0));
    // A difference of 1e-6 separates two numbers, while the rounding error of 0.1+0.2 against 0.3
    // in the line above does not.
    EXPECT_EQ(calcXgleichY("1", "1.000001"), P(true, 0.0));
    EXPECT_EQ(calcXgleichY("A", "1"), P(false, 0.0));
    EXPECT_EQ(calcxIstTeilVonY("M", "s"), P(true, 1.0));
    EXPECT_EQ(calcxIstTeilVonY("A", "s"), P(true, 0.0));
    // M lies on s, and s is in K, but a cluster is not accepted as the containing object. The
    // result is a failure and not the answer 0.
    EXPECT_EQ(calcxIstTeilVonY("M", "K"), P(false, 0.0));
    EXPECT_EQ(calcxIstTeilVonY("M", "A"), P(false, 0.0));
}

TEST_F(MessungTest, CoordinatesAndMembers) {
    punkt("P", 2, -3.5);
    folge("f", {1.5, 2.5, 4.0});
    folge("e", {});
    EXPECT_EQ(calcXWert("P"), Ergebnis(true, 2.0, "Der x-Wert des Punktes P ist 2.00."));
    EXPECT_EQ(calcYWert("P"), Ergebnis(true, -3.5, "Der y-Wert des Punktes P ist -3.50."));
    // For a sequence the x-value means its first member and the y-value its last. An empty
    // sequence has neither and fails with an empty sentence.
    EXPECT_EQ(calcXWert("f"), Ergebnis(true, 1.5, "Das erste Glied der Folge f ist 1.50."));
    EXPECT_EQ(calcYWert("f"), Ergebnis(true, 4.0, "Das letzte Glied der Folge f ist 4.00."));
    EXPECT_EQ(calcXWert("e"), Ergebnis(false, 0, ""));
    EXPECT_EQ(calcYWert("e"), Ergebnis(false, 0, ""));
    EXPECT_EQ(calcXWert("nix"), Ergebnis(false, 0, "Fehler bei nix."));

    struct Fall {
        const char* fn;
        const char* nr;
        Ergebnis e;
    };
    // The index is a formula whose value is cut down to a whole number, counted from 1: 2.9 picks
    // member 2, and 1+2 picks member 3. The sentence repeats the index as typed. 0.5 is cut to 0
    // and reported as a faulty index, whereas a plain 0 gets the same sentence as 1/0, which has
    // no value.
    const Fall faelle[] = {
        {"f", "2", {true, 2.5, "Das 2. Glied von f hat den Wert 2.5."}},
        {"f", "2.9", {true, 2.5, "Das 2.9. Glied von f hat den Wert 2.5."}},
        {"f", "1+2", {true, 4.0, "Das 1+2. Glied von f hat den Wert 4.0."}},
        {"f", "4", {false, 0, "Fehlerhafter Index bei Folge f."}},
        {"f", "0.5", {false, 0, "Fehlerhafter Index bei Folge f."}},
        {"f", "-1", {false, 0, "Fehlerhafter Index bei Folge f."}},
        {"f", "0", {false, 0, "Fehler bei Angabe von Folge f oder Index 0."}},
        {"f", "1/0", {false, 0, "Fehler bei Angabe von Folge f oder Index 1/0."}},
        {"P", "1", {false, 0, "Fehler bei Angabe von Folge P oder Index 1."}},
    };
    for (const auto& f : faelle) EXPECT_EQ(calcFolgengliedC(f.fn, f.nr), f.e) << f.nr;
    calcFolgenglied("f", "3");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Das 3. Glied von f hat den Wert 4.0.");
    calcFolgenglied("f", "9");
    EXPECT_FALSE(lok);
}

TEST_F(MessungTest, ElementaryFunctions) {
    // Degrees are turned in double-double: cos 60° is 0.5 and cos 90° exactly 0, where the double of
    // π/2 would leave 6e-17.
    EXPECT_EQ(grob(std::get<1>(calcCos("60"))), 0.5);
    EXPECT_EQ(std::get<2>(calcCos("60")), "cos(60˚) = 0.50.");
    EXPECT_EQ(std::get<1>(calcCos("90")), 0.0);
    EXPECT_EQ(std::get<2>(calcCos("90")), "cos(90˚) = 0.00.");
    EXPECT_EQ(std::get<2>(calcSin("30")), "sin(30˚) = 0.50.");
    EXPECT_EQ(calcExp("0"), Ergebnis(true, 1.0, "exp(0) = 1.00."));
    EXPECT_EQ(calcAbs("-3"), Ergebnis(true, 3.0, "|-3| = 3.00."));
    {
        const auto [ok, w, text] = calcWurzel("2");
        EXPECT_TRUE(ok);
        EXPECT_EQ(text, "Wurzel(2) = 1.41.");
        EXPECT_EQ(grob(w), std::sqrt(2.0));
        // Squaring the nearest double to the root of 2 misses 2 by some 1e-16. The bound of 1e-30
        // therefore holds only if the low part of the double-double value is right too.
        EXPECT_LT(std::fabs(grob(w * w - 2.0)), 1e-30);
    }
    EXPECT_EQ(calcWurzel("-4"), Ergebnis(false, 0, "Der Radikand (-4 darf nicht negativ sein."));
    EXPECT_EQ(calcWurzel("q"), Ergebnis(false, 0, "Es gibt keine Formel q"));
    // The operands appear as evaluated values in their shortest form, so 1+2 reads 3.0, and the
    // result has two decimals.
    EXPECT_EQ(calcMax("2", "1+2"), Ergebnis(true, 3.0, "max(2.0, 3.0) = 3.00."));
    EXPECT_EQ(calcMax("q", "1"), Ergebnis(false, 0, "Es gibt keine Formel q."));
    EXPECT_FALSE(std::get<0>(calcMax("1", "q")));
    for (auto f : {calcCos, calcSin, calcExp, calcAbs}) EXPECT_EQ(f("q"), Ergebnis(false, 0, "Es gibt keine Formel q."));

    // Through a formula the negative root is a failure too.
    formel("w", berechnung::wurzel, "0-4");
    // Set to true first, so that the false found below must come from working out the formula.
    lok = true;
    EXPECT_EQ(formelListe.at("w").wert(), 0);
    EXPECT_FALSE(lok);
}

// The diameter of a polygon measures the pairs whose square comes near the largest one: it is still the
// largest double-double distance of two corners, to the last bit, at every size and place, also where
// the squares leave the normal numbers and where many pairs are equally far apart.
class DurchmesserTest : public ZwTest {};

TEST_F(DurchmesserTest, IstDieGroessteEntfernungZweierEckenInJederGroesse) {
    // The fixed seed gives the same corners on every run, which makes a failure repeatable.
    std::mt19937 zufall(51);
    std::uniform_real_distribution<double> eins(-1, 1);
    // Squares of lengths near 1e-300 vanish to 0 and near 1e-160 fall below the normal doubles,
    // while from 1e160 on they overflow. The sizes between them are ordinary cases.
    for (const double groesse : {1e-300, 1e-160, 1e-3, 1.0, 1e6, 1e150, 1e160, 1e300}) {
        // The offset is a multiple of the size. Only 1e12 at size 1e300 is left out, because 4e312
        // is no finite double.
        for (const double versatz : {0.0, 1e6, 1e12}) {
            // Far out only where the corners stay finite numbers.
            if (!std::isfinite(4 * versatz * groesse)) continue;
            for (const bool regelmaessig : {false, true}) {
                SCOPED_TRACE(std::to_string(groesse) + " bei " + std::to_string(versatz) +
                             (regelmaessig ? ", regelmäßig" : ""));
                // Each case makes a polygon q with its own corners, so the objects of the case
                // before must not remain.
                zw::test::frischerZustand();
                std::vector<std::pair<double, double>> ecken;
                for (int i = 0; i < 200; ++i) {
                    const double w = 2 * M_PI * i / 200;
                    // The regular case puts the corners on a circle, where corner i and corner i +
                    // 100 are opposite. That gives 100 pairs about equally far apart, which differ
                    // only in rounding.
                    const double x = regelmaessig ? std::cos(w) : eins(zufall), y = regelmaessig ? std::sin(w) : eins(zufall);
                    ecken.emplace_back(versatz * groesse + x * groesse, y * groesse);
                }
                polygon("q", ecken);
                Genau erwartet(0.0);
                // Compares all ordered pairs of corners, some 40,000, with the same double-double
                // distance and without any preselection. The points are looked up again by name,
                // so both sides work on the stored positions.
                for (const std::string& a : polygonListe.at("q").ecken)
                    for (const std::string& b : polygonListe.at("q").ecken)
                        erwartet = std::max(erwartet, abstandG(punktListe.at(a), punktListe.at(b)));
                const auto [ok, d, text] = calcDurchmesserC("q");
                EXPECT_TRUE(ok) << text;
                // Exact equality is intended: a tolerance would hide a preselection that drops the
                // true largest pair in favour of one that is almost as far apart.
                EXPECT_EQ(d, erwartet);
            }
        }
    }
}

}  // namespace
