/*
 * Builds program lines, mostly from a stored code number, four texts and three numbers, and
 * compares the sentence code2Text makes of them with the exact text expected. Later tests go from
 * single lines to the whole table: they hold the codes with a sentence against the catalogue and
 * the interpreter, and check the placeholders in the templates. The last tests turn to
 * istZahlText, which decides whether a text is a number. The sentences also depend on the globals
 * dezimalen and zw::index, which some tests change, so a test must start from a fresh state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "program/katalog.h"
#include "support/fixture.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

// One row of the sentence table. The rows are filled by position, so the order of the fields must
// stay code, texts, numbers, sentence.
struct Fall {
    // A negative code stands for the switched-off form of the line: -4 reads as the sentence of 4
    // behind "Deaktiviert: ".
    int code;
    // The position decides the role. In {"P", "1.5", "b/2", ""} under code 10 the first text is
    // the point being made, the next two are its coordinates, and the fourth is not read.
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer;
    std::string satz;
};

// Goes through CodeZeile::gespeichert because a CodeZeile cannot be constructed from a bare int.
// That route also takes negative numbers and numbers that name no command, which the tests for the
// fallback sentence need.
std::string satzVon(int code, std::array<std::string, 4> ziel, std::array<double, 3> nummer = {0, 0, 0}) {
    return code2Text(CodeZeile::gespeichert(code, std::move(ziel), nummer));
}

// The trailing underscore keeps the constant apart from the library function nan, which the math
// header declares.
const double nan_ = std::numeric_limits<double>::quiet_NaN();
const double inf_ = std::numeric_limits<double>::infinity();

// GerundeteKoordinatenFolgenDenDezimalen ends with dezimalen at 0, while
// ZahlenJenseitsDesBereichsNachGroessenordnung expects two decimals again. The tests therefore
// need a starting state of their own and must not rely on what an earlier one left.
class SaetzeTest : public ZwTest {};

}  // namespace

// Lines as the user builds them, with the exact sentence each must read; switched-off lines included.
TEST_F(SaetzeTest, ZeilenLesenSichAlsIhrSatz) {
    // Rows with :N, :X, :Y, :Z show which text lands at which place, and rows with numbers such as
    // {9, 9, 9} show that the sentence ignores them. Under code 64 the third number chooses the
    // wording: 0 and -0.0 read as a number, while 1, 0.5 and NaN read as a function, since NaN is
    // unequal to 0 too. INT_MIN is there because its positive counterpart does not fit in an int,
    // so removing the sign by plain negation would overflow.
    const std::vector<Fall> faelle = {
        {4, {"", "3", "", ""}, {0, 0, 0}, "Wiederhole 3-mal:"},
        {-4, {"", "3", "", ""}, {0, 0, 0}, "Deaktiviert: Wiederhole 3-mal:"},
        {4, {"", "", "", ""}, {0, 0, 0}, "Wiederhole -mal:"},
        {5, {"", "", "", ""}, {0, 0, 0}, "Ende des Wiederhole-...-mal-Blocks. "},
        {7, {"", "a<b", "", ""}, {0, 0, 0}, "... bis die Bedingung a<b erfüllt ist ."},
        {72, {"", "c", "", ""}, {0, 0, 0}, "Führe die folgenden Schritte nur aus, wenn Bedingung c erfüllt ist."},
        {68, {"", "", "", ""}, {0, 0, 0}, ">> "},
        {68, {"", "Hallo Welt", "", ""}, {0, 0, 0}, ">> Hallo Welt"},
        {18, {"", "", "", ""}, {0, 0, 0}, "Leerer Befehl"},
        {100, {"", "", "", ""}, {0, 0, 0}, "Leerer Befehl"},
        {99, {"", "", "", ""}, {0, 0, 0}, "Programmende"},
        {101, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, "Markiere :N Spurpunkte von :Z, wenn :X die Linie :Y durchläuft."},
        {111, {"", "", "", ""}, {0, 0, 0},
         "   *** Unterbrechung der Ausführung durch Pseudo-Fehler ***. Zur Fortsetzung Button 'Weiter' drücken."},
        {230, {"a", "b", "c", "d"}, {0, 0, 0}, ""},
        {-230, {"a", "b", "c", "d"}, {0, 0, 0}, "Deaktiviert: "},
        {0, {"", "", "", ""}, {0, 0, 0}, "Diese Zeile beruht auf Irrtum"},
        {236, {"", "", "", ""}, {0, 0, 0}, "Diese Zeile beruht auf Irrtum"},
        {500, {"", "", "", ""}, {0, 0, 0}, "Diese Zeile beruht auf Irrtum"},
        {-600, {"", "", "", ""}, {0, 0, 0}, "Deaktiviert: Diese Zeile beruht auf Irrtum"},
        {INT_MIN, {"", "", "", ""}, {0, 0, 0}, "Deaktiviert: Diese Zeile beruht auf Irrtum"},
        {INT_MAX, {"", "", "", ""}, {0, 0, 0}, "Diese Zeile beruht auf Irrtum"},

        // Object management, display and colour
        {1, {"", "A, B;C", "", ""}, {0, 0, 0}, "Lösche A, B;C."},
        {2, {"B", "A", "", ""}, {0, 0, 0}, "A heiße von jetzt an B. "},
        {2, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, ":X heiße von jetzt an :N. "},
        {67, {"", "P", "", ""}, {0, 0, 0}, "Verschiebe das Koordinatensystem so, dass der Ursprungauf P fällt. "},
        {190, {"", "P", "", ""}, {0, 0, 0}, "Beschrifte die Position von Punkt P mit dem Text: ."},
        {190, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, "Beschrifte die Position von Punkt :X mit dem Text: :Y."},
        {181, {"x", "y", "z", "w"}, {5, 6, 7}, "Gib alle temporären Variablen frei."},
        {261, {"", "A,B", "", ""}, {0, 0, 0}, "Färbe Grafikobjekt(e) A,B rot."},
        {-260, {"", "A", "", ""}, {0, 0, 0}, "Deaktiviert: Färbe Grafikobjekt(e) A schwarz."},
        {264, {"", "K", "", ""}, {9, 9, 9}, "Färbe Grafikobjekt(e) K hellblau."},
        {116, {"", "#1", "", ""}, {3, 0, 0}, "Verbirg GeoObjekt(e) #1."},
        {118, {"", "A", "", ""}, {0, 0, 0}, "Zeige GeoObjekt(e) A mit Bezeichnung(en)."},

        // Points and lines
        {10, {"P", "1.5", "b/2", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (1.50; b/2)."},
        {10, {"P", "3", "-0.5", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (3.00; -0.50)."},
        {-10, {"P", "3", "-0.5", ""}, {7, 7, 7}, "Deaktiviert: P sei der Punkt mit den Koordinaten (3.00; -0.50)."},
        {10, {"P", " 3", "3,5", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten ( 3; 3,5)."},
        {10, {"P", "", "", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (; )."},
        // Number forms the point line does not read are shown as typed, never as a place it does not make.
        {10, {"P", "+3", "1e2", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (+3; 1e2)."},
        {10, {"P", "0x1.8p1", "-INF", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (0x1.8p1; -INF)."},
        {10, {"P", "-.5", "5.", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (-0.50; 5.00)."},
        {10, {"P", "--5", "1.2.3", ""}, {0, 0, 0}, "P sei der Punkt mit den Koordinaten (--5; 1.2.3)."},
        {10, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, ":N sei der Punkt mit den Koordinaten (:X; :Y)."},
        {9, {"S", "d1", "", ""}, {0, 0, 0}, "S sei der Schwerpunkt von d1. "},
        {11, {"M", "", "A", "B"}, {0, 0, 0}, "M sei der Mittelpunkt von  A und B ."},
        {20, {"g", "2", "-1", "0.5"}, {0, 0, 0}, "g sei die Gerade mit der Gleichung  2x + -1y = 0.5 ."},
        {21, {"g", "", "#1", "B"}, {0, 0, 0}, "g sei die Gerade durch die Punkte  #1 und B ."},
        {22, {":N", ":X", ":Y", ":Z"}, {0, 0, 0},
         ":N sei das zu :Y symmetrische Kreisbogenstück um :X durch :Y mit dem Mittelpunkswinkel :Z Grad ."},
        {26, {"w", "A", "S", "B"}, {0, 0, 0}, "w sei die Winkelhalbierende von Winkel( A,S,B) ."},
        {63, {"P", "5", "", ""}, {0, 0, 0}, "Erzeuge 5 Zufallspunkte, möglichst mit Namen P."},
        {70, {"S", "", "k", "g"}, {0, 0, 0}, "Ermittle (als S) die gemeinsamen Punkte von k und  g."},
        {221, {"p", "g", "1.23456", ""}, {0, 0, 0}, "p sei die Parallele zu  g im Abstand 1.23456 ."},

        // Triangles and circles
        {29, {"h", "d", "", ""}, {0, 0, 0}, "h sei das Höhenfußpunktdreieck zu Dreieck  d."},
        {37, {"u", "d", "x", "y"}, {0, 0, 0}, "Zeichne den Umkreis u zu Dreieck d"},
        {40, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, ":N sei der Kreis mit dem Mittelpunkt :X und dem Radius :Y ."},
        {42, {"k", "", "", ""}, {0, 0, 0}, "k sei der Kreis durch die Punkte  ."},
        {44, {":N", ":X", ":Y", ":Z"}, {0, 0, 0},
         ":N sei einer der beiden Kreise durch den Punkt :X, welche die Geraden :Y und :Z berühren."},
        {45, {"k", "A", "B", "g"}, {0, 0, 0}, "k sei der Kreis durch die Punkte A und  B, welcher die Gerade g berührt."},
        {-40, {"k", "M", "2", ""}, {0, 0, 0}, "Deaktiviert: k sei der Kreis mit dem Mittelpunkt M und dem Radius 2 ."},
        {248, {"f", "d", "", ""}, {0, 0, 0}, "f sei der Feuerbachsche Kreis für das Dreieck d ."},

        // Mappings and clusters
        {49, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, ":N sei die :Y-Grad Drehstreckung mit Zentrum :X und Streckfaktor :Z."},
        {53, {"d", "Z", "30.0", ""}, {0, 0, 0}, "d ist definiert als 30.0º-Drehung um Zentrum Z."},
        {56, {"v", "A", "B", ""}, {0, 0, 0}, "v ist definiert als Verschiebung  um den Vektor A -> B."},
        {57, {":N", ":X", ":Y", ":Z"}, {0, 0, 0},
         ":N ist definiert als Scherung mit Fixgerade durch :Z, die den Punkt :X in den Punkt :Y überführt."},
        {252, {":N", ":X", ":Y", ":Z"}, {0, 0, 0},
         ":N sei das Bild von :X bei Anwendung der Abbildung :Y mit anschließendem Tausch von :X und :N ."},
        {98, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, "Entferne aus Klumpen :Y die Zelle :Z."},
        {89, {"K", "", "", ""}, {0, 0, 0}, "Bilde den Klumpen K aus allen Spurpunkten. Bezeichne sie als "},
        {-92, {"K", "", "", ""}, {0, 0, 0}, "Deaktiviert: K sei der Klumpen aus allen definierten Kreisen."},
        {69, {"K", "", "", ""}, {0, 0, 0}, "K sei der Klumpen aus allen definierten Strahlen."},

        // Generators
        {12, {"T", "5", "s", "x"}, {0, 0, 0}, "T sei der Klumpen aus Zwischenpunkten TP0, TP1, ... für 5 gleich lange Teile von s."},
        {12, {"", "5", "s", ""}, {0, 0, 0}, " sei der Klumpen aus Zwischenpunkten P0, P1, ... für 5 gleich lange Teile von s."},
        {31, {"D", "F", "4", "P"}, {0, 0, 0}, "D sei das Stabdiagramm im 4x4-Quadrat mit Wurzel P mit den Werten aus Folge F."},
        {159, {"p", "Q", "x", "y"}, {0, 0, 0}, "Ändere Polygon p durch Verlängerungsstrecke zum Punkt Q"},
        {171, {"K", "a", "b", "c"}, {0, 0, 0},
         "Erzeuge den Klumpen K aus den Gliedern der Folgen a,b, c bestehend aus Kreisen mit Mittelpunkten (a,b) und Radien c."},
        {173, {"S", "50", "0.5", "M"}, {10, 0, 0},
         "Erzeuge das Polygon SPoly aus dem Klumpen S aus 50 Punkten auf der Spirale mit Windungsabstand 0.5, um Zentrum M und mit Winkelabstand 10.0 ."},
        {174, {":N", ":X", ":Y", ":Z"}, {0, 0, 0},
         "Erzeuge das Polygon :N aus :X Punkten auf der Parabel mit Brennpunkt :Y und Leitlinie :Z mit Dichte 0.0 ."},
        {175, {"e", "20", "F1", "F2"}, {0.00001, 0, 0},
         "Erzeuge e als Polygon aus 20 Punkten auf der Ellipse mit Brennpunkten F1 und F2 und dem Abstand 1e-05 zwischen Brennpunkt und Hauptscheitel."},
        {-81, {"p", "s", "6", ""}, {0, 0, 0}, "Deaktiviert: p sei das 6-Eck über der Strecke  s."},

        // Numbers and formulas
        {64, {"a", "2*b", "", ""}, {0, 0, 0}, "a sei die als 2*b definierte Zahl."},
        {64, {"a", "2*b", "", ""}, {0, 0, -0.0}, "a sei die als 2*b definierte Zahl."},
        {64, {"a", "2*b", "", ""}, {0, 0, 1}, "a sei die Funktion mit dem Wert 2*b ."},
        {64, {"a", "2*b", "", ""}, {0, 0, 0.5}, "a sei die Funktion mit dem Wert 2*b ."},
        {64, {"a", "2*b", "", ""}, {0, 0, nan_}, "a sei die Funktion mit dem Wert 2*b ."},
        {-78, {"z", "3", "", ""}, {0, 0, 0}, "Deaktiviert: Ersetze z durch die Summe aus 3 und z."},
        {79, {"z", "3", "", ""}, {0, 0, 0}, "Ersetze z durch das 3-fache von z."},
        {200, {"z", "3", "", ""}, {0, 0, 0}, "Ersetze z durch die Differenz von z und 3."},
        {235, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, ":N wird definiert als Betrag des Winkels (:X,:Y, :Z)  ."},
        {244, {"g", "F", "3", ""}, {0, 0, 0}, "g ist definiert als 3. Glied der Folge F ."},
        {245, {"c", "30.000", "", ""}, {0, 0, 0}, "c wird definiert als cos(30.000˚)."},
        {247, {"w", "2", "", ""}, {0, 0, 0}, "w wird definiert als als Wurzel aus 2."},

        // Sequences
        {140, {"f", "", "", ""}, {0, 0, 0}, "f sei die Zahlenfolge []."},
        {140, {"f", "1,2.5,3", "", ""}, {0, 0, 0}, "f sei die Zahlenfolge [1,2.5,3]."},
        {141, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, ":N sei die Zahl mit dem Wert des Folgenglieds  :X(:Y)."},
        {142, {":N", ":X", ":Y", ":Z"}, {0, 0, 0},
         ":N sei die :X-gliedrige arithmetische Folge mit Anfangsglied :Y und der Differenz :Z."},
        {143, {"f", "5", "1", "2"}, {0, 0, 0}, "f sei 5-gliedrige geometische Folge mit Anfangsglied 1 und dem Quotienten 2."},
        {157, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}, "Ersetze alle Glieder der Folge :N durch ihr :X - faches."},
        {-145, {"f", "", "", ""}, {0, 0, 0}, "Deaktiviert: Führe mit der Folge f eine Rotation nach links durch."},
        {153, {"f", "a", "b", ""}, {0, 0, 0}, "Erzeuge die Folge f durch Anfügen der Folge b an die Folge a."},
    };
    // The comparison is exact down to double and trailing blanks. Several rows share a code, so a
    // failure is told apart by the two sentences rather than by the code alone.
    for (const auto& f : faelle) {
        EXPECT_EQ(satzVon(f.code, f.ziel, f.nummer), f.satz) << "Code " << f.code;
    }
}

// The rounding belongs to the reading, not to the line: the same z is read after dezimalen has
// changed and must follow the new value.
TEST_F(SaetzeTest, GerundeteKoordinatenFolgenDenDezimalen) {
    // Built from the named command, unlike the calls of satzVon below, so both ways of making a
    // line meet the same rounding.
    const CodeZeile z(Befehl::punktX, {"P", "3", "-0.5", ""}, {0, 0, 0});
    dezimalen = 4;
    EXPECT_EQ(code2Text(z), "P sei der Punkt mit den Koordinaten (3.0000; -0.5000).");
    dezimalen = 3;
    // Three decimals round 1.23456 up to 1.235 and pad 1000 to 1000.000, without any grouping of
    // the thousands.
    EXPECT_EQ(satzVon(10, {"P", "1.23456", "1000", ""}), "P sei der Punkt mit den Koordinaten (1.235; 1000.000).");
    dezimalen = 2;
    // 0.125 is exactly representable in binary, so it lies exactly halfway between 0.12 and 0.13.
    // The expected 0.12 pins rounding to the even digit; rounding half up would give 0.13.
    EXPECT_EQ(satzVon(10, {"P", "0.125", "100", ""}), "P sei der Punkt mit den Koordinaten (0.12; 100.00).");
    dezimalen = 0;
    // The same tie rule without decimals: 2.5 becomes 2, not 3, and no decimal point is left
    // behind.
    EXPECT_EQ(satzVon(10, {"P", "3", "2.5", ""}), "P sei der Punkt mit den Koordinaten (3; 2).");
    // Neither a/2 nor z01 is a number as a whole, so both stay as typed whatever dezimalen says.
    EXPECT_EQ(satzVon(10, {"P", "a/2", "z01", ""}), "P sei der Punkt mit den Koordinaten (a/2; z01).");
}

// The display-mode lines choose by the whole part of their first number; a number without an
// alternative, without a whole part or too large reads as an impossible line.
TEST_F(SaetzeTest, ModuszeilenWaehlenNachDerGanzenZahl) {
    // Only the first of the three numbers varies here, since it alone chooses the wording; the
    // loop below sets the other two to 0.
    struct Modus {
        int code;
        double real1;
        std::string satz;
    };
    // Not the fallback for an unknown code: here the code has a sentence, but its number selects
    // none of the alternatives.
    const std::string fehler = "Diese Zeile ist nur bei Programmfehlern möglich";
    // The fraction is cut off towards zero, so 1.9 counts as 1 and -0.5 as 0, while -1 has no
    // alternative. The alternatives differ by code: 14 reads the same for 1 and 2, and 51 has none
    // for 0. The value 9223372036854775808.0 is 2^63, one more than the largest signed 64-bit
    // integer; converting it, NaN or an infinity to such an integer is undefined in C++, so these
    // must be caught before a conversion.
    const std::vector<Modus> faelle = {
        {8, 0, "Verbirg alle Strahlen."},
        {8, 1, "Verdecke die Bezeichnungen bei allen Strahlen."},
        {8, 2, "Zeige alle Strahlen mit Bezeichnungen."},
        {8, 1.9, "Verdecke die Bezeichnungen bei allen Strahlen."},
        {8, -0.5, "Verbirg alle Strahlen."},
        {8, 3, fehler},
        {8, -1, fehler},
        {14, 1, "Zeige alle Polygone."},
        {14, 2, "Zeige alle Polygone."},
        {14, 0, "Verbirg alle Polygone."},
        {15, 1, "Verdecke die Bezeichnungen bei allen Punkten."},
        {16, 2, "Zeige alle Geraden mit Bezeichnungen."},
        {17, 0, "Verbirg alle Strecken."},
        {19, 1, "Zeige alle Dreiecke."},
        {51, 0, fehler},
        {51, 1, "Verdecke die Bezeichnungen bei allen Objekten."},
        {51, 2, "Zeige alle Objekte mit Bezeichnungen."},
        {71, 2, "Zeige alle Kreise mit Bezeichnungen."},
        {71, nan_, fehler},
        {71, inf_, fehler},
        {71, -inf_, fehler},
        {71, 1e300, fehler},
        {71, 9223372036854775808.0, fehler},
        {-15, 7, "Deaktiviert: " + fehler},
    };
    for (const auto& f : faelle) {
        // The texts x, y, z and w are filled on purpose: none of them may show up in a sentence
        // that depends on the number alone.
        EXPECT_EQ(satzVon(f.code, {"x", "y", "z", "w"}, {f.real1, 0, 0}), f.satz) << f.code << " " << f.real1;
    }
}

// The whole part of the first number picks the colour word: 3 is grün, 4 hellblau, and 6.7 is cut
// to 6, braun. As in the display lines, -0.5 is cut to 0 and reads as schwarz instead of being
// refused.
TEST_F(SaetzeTest, FarbzeilenNennenDasFarbwortOderDieUnmoeglicheZeile) {
    const std::string fehler = "Diese Zeile ist nur bei Programmfehlern möglich";
    EXPECT_EQ(satzVon(183, {"", "", "", ""}, {3, 0, 0}), "Färbe alle Strecken grün");
    EXPECT_EQ(satzVon(188, {"", "", "", ""}, {0, 0, 0}), "Färbe alle Kreise schwarz");
    EXPECT_EQ(satzVon(185, {"", "", "", ""}, {6.7, 0, 0}), "Färbe alle Geraden braun");
    EXPECT_EQ(satzVon(184, {"", "", "", ""}, {4, 0, 0}), "Färbe alle Strahlen hellblau");
    EXPECT_EQ(satzVon(186, {"", "", "", ""}, {-0.5, 0, 0}), "Färbe alle Dreiecke schwarz");
    // Leaves the numbers out, so the zeros satzVon supplies by default select schwarz; the four
    // texts must leave no trace.
    EXPECT_EQ(satzVon(183, {":N", ":X", ":Y", ":Z"}), "Färbe alle Strecken schwarz");
    // 7 and -1 are the first whole numbers outside the colours 0 to 6. 1e19 and -1e19 are finite
    // but lie beyond a signed 64-bit integer, so they need the same guard as NaN and the
    // infinities.
    for (double unmoeglich : {7.0, -1.0, 100.0, nan_, inf_, -inf_, 1e19, -1e19}) {
        EXPECT_EQ(satzVon(187, {"", "", "", ""}, {unmoeglich, 0, 0}), fehler) << unmoeglich;
    }
    // The switched-off form puts its prefix before the error sentence as well, just as it does
    // before an ordinary one.
    EXPECT_EQ(satzVon(-187, {"", "", "", ""}, {9, 0, 0}), "Deaktiviert: " + fehler);
}

// One unchanged line is read four times while only the register entry of F changes. A sentence
// kept from an earlier reading would fail here.
TEST_F(SaetzeTest, UmkehrzeileFragtDasRegisterImAugenblick) {
    const CodeZeile z(Befehl::umkehren, {"", "F", "", ""}, {0, 0, 0});
    const std::string strecken = "Kehre in F die Richtungen aller Strecken um .";
    // F is not registered yet at this point; an unknown name gets the wording for segments, the
    // same as a polygon or a cluster.
    EXPECT_EQ(code2Text(z), strecken);
    // The qualification matters: C libraries may declare a global function index, and with the
    // using directive above the bare name could then be ambiguous.
    zw::index["F"] = grafikArt::folge;
    EXPECT_EQ(code2Text(z), "Kehre die Reihenfolge der Glieder in der Folge F um.");
    zw::index["F"] = grafikArt::polygon;
    EXPECT_EQ(code2Text(z), strecken);
    zw::index["F"] = grafikArt::klumpen;
    EXPECT_EQ(code2Text(z), strecken);
}

// Describing a line must be free of side effects, because the sentence can be asked for while an
// error message is still pending.
TEST_F(SaetzeTest, SatzAendertKeinenZustand) {
    // Both values differ from what a successful step would leave, so a description that reset lok
    // or cleared message would be noticed.
    lok = false;
    message = "vorher";
    zw::index["F"] = grafikArt::folge;
    for (int code = -300; code <= 300; ++code)
        code2Text(CodeZeile::gespeichert(code, {"F", "F", "F", "F"}, {1, 1, 1}));
    // The loop has read 601 numbers by now, switched-off forms and numbers without a command among
    // them.
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "vorher");
    // The one entry is F from above. A lookup that inserted a missing name, as operator[] of a map
    // does, would raise the count.
    EXPECT_EQ(zw::index.size(), 1u);
}

// The table holds exactly the codes of the catalogue and the blank line, and each of them reads as
// something other than the fallback; the formula line of kind komplex, which no menu entry writes, and
// every number that names no code fall back, up to well beyond the numbers the older files give a
// switched-off line (500 more than its code).
TEST_F(SaetzeTest, TabelleHaeltGenauDieCodesMitSatz) {
    // The blank line is added by hand because it has a sentence but is not among the commands in
    // alleBefehle.
    std::set<int> erwartet{leerCodeZeile.speicherNummer()};
    for (Befehl b : alleBefehle)
        if (b != Befehl::rechneFormel) erwartet.insert(zw::nummer(b));
    // Comparing whole sets catches both directions: a command that lacks a sentence and a sentence
    // whose code has no command.
    EXPECT_EQ(codesMitSatz(), erwartet);

    // Relies on alleBefehle being sorted by number, so that back() is the largest. If that were
    // 300, the loop would run to 2 * (300 + 500) = 1600.
    const int bis = 2 * (zw::nummer(alleBefehle.back()) + 500);
    for (int code = 0; code <= bis; ++code) {
        const CodeZeile z = CodeZeile::gespeichert(code, {"a", "b", "c", "d"}, {1, 0, 1});
        const std::string satz = code2Text(z);
        if (erwartet.count(code)) {
            // Only the fallback is ruled out here; the exact wording is the business of the tables
            // above.
            EXPECT_NE(satz, "Diese Zeile beruht auf Irrtum") << code;
        } else {
            // This branch also takes 236, which is a real command but was left out of erwartet.
            EXPECT_EQ(satz, "Diese Zeile beruht auf Irrtum") << code;
        }
        // Zero has no switched-off form, because -0 is 0 again, so there the sentence must come
        // back without the prefix.
        EXPECT_EQ(code2Text(CodeZeile::gespeichert(-code, z.ziel, z.nummer)),
                  code == 0 ? satz : "Deaktiviert: " + satz)
            << code;
    }
}

// Every code the interpreter executes reads as its own sentence or, where it has none, as the
// fallback; both forms also for its switched-off line.
TEST_F(SaetzeTest, JederAusgefuehrteCodeHatSatzOderRueckfall) {
    const auto ausgefuehrt = bekannteCodes();
    // With an empty list the loop below would check nothing, so the test stops here with the real
    // reason.
    ASSERT_FALSE(ausgefuehrt.empty());
    const auto mitSatz = codesMitSatz();
    // A set, because each command is read twice below, once per choice of numbers, and should
    // count once.
    std::set<int> ohneSatz;
    for (Befehl b : ausgefuehrt) {
        const int code = zw::nummer(b);
        // Two choices of numbers reach different wordings of the same code: under 64, a third
        // number of 0 gives the sentence for a number and 1 gives the one for a function.
        for (const auto& nummer : {std::array<double, 3>{0, 0, 0}, std::array<double, 3>{1, 2, 1}}) {
            const CodeZeile z(b, {"a", "b", "c", "d"}, nummer);
            const std::string satz = code2Text(z);
            if (mitSatz.count(code)) {
                EXPECT_NE(satz, irrtumsSatz) << code;
                // Code 230 has a sentence, but it is the empty text, as its row in the first table
                // shows. It therefore passes the comparison with the fallback and is exempt only
                // from this check.
                if (code != 230) {
                    EXPECT_FALSE(satz.empty()) << code;
                }
            } else {
                ohneSatz.insert(code);
                EXPECT_EQ(satz, irrtumsSatz) << code;
            }
            if (code != 0) {
                // The negative number has to go through gespeichert, since a line built from a
                // Befehl always starts from the command's own number.
                EXPECT_EQ(code2Text(CodeZeile::gespeichert(-code, z.ziel, z.nummer)), deaktiviertPraefix + satz)
                    << code;
            }
        }
    }
    // The formula line of kind komplex runs but describes itself only by the fallback.
    EXPECT_EQ(ohneSatz, (std::set<int>{236}));
}

// Every template uses only the placeholders the filler knows, with balanced braces; an unknown name
// would silently vanish from the sentence.
TEST_F(SaetzeTest, VorlagenNutzenNurBekanntePlatzhalter) {
    // The part after the colon belongs to the name. altn:rund and ob1:rund are allowed but
    // ob2:rund is not, so a new rounded operand has to be added to this set as well as to the
    // filler.
    const std::set<std::string> bekannt = {"neun", "altn", "ob1", "ob2", "altn:rund", "ob1:rund", "real1:zahl", "farbe"};
    std::vector<std::string> alle;
    // A command can have several templates; the slots it does not use hold a null pointer and must
    // be skipped before a string is made of them.
    for (const Befehlseintrag& e : befehlskatalog())
        for (const char* v : e.satz.vorlagen)
            if (v != nullptr) alle.push_back(v);
    for (const auto& v : alle) {
        std::size_t i = 0;
        // Steps from one placeholder to the next. In "{neun} sei {altn}" the first brace is at 0
        // and its end at 5, so the name is the 4 characters from 1, and the search goes on at 6.
        while ((i = v.find('{', i)) != std::string::npos) {
            const auto zu = v.find('}', i);
            // ASSERT rather than EXPECT: without a closing brace zu is npos, and the substr and
            // the step below would work with a meaningless position.
            ASSERT_NE(zu, std::string::npos) << v;
            EXPECT_TRUE(bekannt.count(v.substr(i + 1, zu - i - 1))) << v;
            // Catches a brace opened inside another. In "{a{b}" the first closing brace ends the
            // name "a{b", which still contains an opening one.
            EXPECT_EQ(v.substr(i + 1, zu - i - 1).find('{'), std::string::npos) << v;
            i = zu + 1;
        }
        EXPECT_EQ(v.find('}', i == std::string::npos ? v.size() : i), std::string::npos) << v;
    }
}

// Text that has been put into a sentence must not be searched for placeholders again. Otherwise
// the user's own {neun} would be replaced, here by the empty first text, and a set such as {A, B}
// would lose its content.
TEST_F(SaetzeTest, OperandenMitKlammernBleibenWieGespeichert) {
    EXPECT_EQ(satzVon(68, {"", "{neun} und {farbe}", "", ""}), ">> {neun} und {farbe}");
    EXPECT_EQ(satzVon(90, {"K", "{A, B}", "", ""}), "K sei der Klumpen mit der Zellenmenge {A, B}.");
}

// Needs no fixture, since istZahlText works on its arguments alone. It accepts more than the point
// line rounds: +3 and 1e2 are numbers here, yet the sentence of a point shows them as typed.
TEST(ZahlTextTest, ErkenntGanzeZahlTexte) {
    struct Z {
        std::string text;
        bool zahl;
    };
    // The text must be a number from its first to its last character, so a blank on either side or
    // a decimal comma refuses it. "1e" and "0x" lack the digits they announce, and "infinit" is
    // neither inf nor infinity. 1e999 still counts as a number although no double can hold it.
    const std::vector<Z> faelle = {{"3", true},      {"-0.5", true}, {"+3", true},      {"1e2", true},
                                   {"1E-2", true},   {".5", true},   {"0x1.8p1", true}, {"-0X10", true},
                                   {"inf", true},    {"-Infinity", true}, {"NaN", true}, {"1e999", true},
                                   {"", false},      {" 2", false},  {"2 ", false},     {"3,5", false},
                                   {"a/2", false},   {"1e", false},  {"--1", false},    {"0x", false},
                                   {"infinit", false}, {"#1", false}, {"1.2.3", false}};
    for (const auto& f : faelle) {
        double w = 0;
        EXPECT_EQ(istZahlText(f.text, w), f.zahl) << f.text;
    }
    double w = 0;
    ASSERT_TRUE(istZahlText("0x1.8p1", w));
    // 0x1.8 is 1 + 8/16 = 1.5, and p1 doubles it to 3, which is exact in binary and can be
    // compared without a tolerance.
    EXPECT_EQ(w, 3.0);
    ASSERT_TRUE(istZahlText("-Infinity", w));
    EXPECT_TRUE(std::isinf(w) && w < 0);
}

// Behind 0x only a hexadecimal number counts; the words inf and nan there are no number.
TEST(ZahlTextTest, HexadezimalNurMitZiffern) {
    // Each text fails for its own reason: a word after 0x, no digit at all in "0x." and "0xp3", a
    // foreign letter in "0x1.8q1", and a blank inside "0x 1".
    for (const std::string text : {"0xinf", "0xnan", "-0xINFINITY", "0x.", "0xp3", "0x1.8q1", "0x 1"}) {
        double w = 7;
        EXPECT_FALSE(istZahlText(text, w)) << text;
        // A refused text must leave the caller's variable alone; 7 is a value that none of these
        // texts could produce.
        EXPECT_EQ(w, 7) << text;
    }
    // The exponent after p is a power of two: 0XAp-1 is 10 / 2 = 5 and 0x1P+3 is 1 * 8 = 8. 0x.8
    // is 8/16 = 0.5, so a digit after the point is enough.
    for (const auto& [text, wert] : std::vector<std::pair<std::string, double>>{
             {"0x.8", 0.5}, {"0XAp-1", 5.0}, {"-0x10", -16.0}, {"+0x1P+3", 8.0}}) {
        double w = 0;
        EXPECT_TRUE(istZahlText(text, w)) << text;
        EXPECT_EQ(w, wert) << text;
    }
}

// A text beyond the range of a double reads as the value it tends to: a tiny one as zero (of its
// sign), a huge one as an infinity, whichever way the digits and the exponent are written.
TEST_F(SaetzeTest, ZahlenJenseitsDesBereichsNachGroessenordnung) {
    // Long enough to leave the range of a double through digits alone: "0.", the 400 zeros and "1"
    // make 1e-401, and "1" with the zeros and e-10 is still 1e390, far above the largest double of
    // about 1.8e308.
    const std::string nullen(400, '0');
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<std::string, double>> faelle = {
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0.0},
        {"0." + nullen + "1", 0.0},
        {"1" + nullen + "e-10", inf},
        {"0.0001e-400", 0.0},
        {"1e99999999999999999999999", inf},
        {"0x1p99999", inf},
        {"0x1p-99999", 0.0},
    };
    for (const auto& [text, wert] : faelle) {
        // Starts at 7 so that an expected 0.0 has to be written by the call and cannot be left
        // over from the initialisation.
        double w = 7;
        // Some of these texts have more than 400 characters; the first 20 are enough to recognise
        // the row in a failure message.
        ASSERT_TRUE(istZahlText(text, w)) << text.substr(0, 20);
        EXPECT_EQ(w, wert) << text.substr(0, 20);
    }
    double w = 7;
    ASSERT_TRUE(istZahlText("-1e-999", w));
    // -0.0 == 0.0 is true, so the comparison alone would not notice a lost sign; signbit does.
    EXPECT_TRUE(w == 0.0 && std::signbit(w));
    // Digits beyond the largest number are shown as typed, never as "inf".
    EXPECT_EQ(satzVon(10, {"P", "0." + nullen + "1", "1" + nullen, ""}),
              "P sei der Punkt mit den Koordinaten (0.00; 1" + nullen + ").");
}
