// The builders: every proposed code makes its line from the fields, and the builders of single commands.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bauertest.h"
#include "controller/bauer.h"
#include "controller/befehle.h"
#include "hilfe.h"
#include "support/objekte.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

using zw::test::Bauer;

// The codes whose builders belong to the controller's own commands (and code 10, its first builder).
const std::set<Befehl> controllerCodes = {Befehl::umbenennen,
                                          Befehl::wiederholStart,
                                          Befehl::bisBedingung,
                                          Befehl::punktX,
                                          Befehl::insProtokoll,
                                          Befehl::tauschen,
                                          Befehl::kommentar,
                                          Befehl::wenn,
                                          Befehl::solange,
                                          Befehl::plusN,
                                          Befehl::malN,
                                          Befehl::bildePDekompKlumpen,
                                          Befehl::bildeSDekompKlumpen,
                                          Befehl::spur,
                                          Befehl::genannteVerbergen,
                                          Befehl::genannteUnbezeichnet,
                                          Befehl::genannteSichtbar,
                                          Befehl::punktAufLinieKlumpen,
                                          Befehl::minusN};

// One row of the table: the texts of the five input fields, then the four texts and three numbers
// of the expected line. Rows that leave `nummer` out expect zeros.
struct Fall {
    Befehl code;
    std::string n, x, y, z, w;
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer{0, 0, 0};
};

// Field texts and the line each builder makes of them. The store holds the points a, b and c, the
// sequence f and the rotation d; "n" is free.
const std::vector<Fall>& faelle() {
    // Fields do not always keep their place. `mittelPunkt` leaves the second text empty,
    // `schnittpunkte` drops the "x" typed in :X, and `beraubeKlumpenUmZelle` moves "k" and "a" to
    // the last two texts. A fifth field goes into the first number: "15" becomes 15 for the
    // spiral, while "nix", which is no number, becomes 0 for the ellipse. `folge` turns "1;2, 3"
    // into "1,2,3".
    static const std::vector<Fall> t = {
        // Points.
        {Befehl::schwerPunktVonX, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::mittelPunkt, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {Befehl::distanzPunkte, "n", "5", "b", "", "", {"n", "5", "b", ""}},
        {Befehl::lotFusspunkt, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {Befehl::schnittpunkte, "n", "x", "b", "c", "", {"n", "", "b", "c"}},
        // Lines, segments, rays.
        {Befehl::geradeDurchGleichung, "n", "1", "2", "3", "", {"n", "1", "2", "3"}},
        {Befehl::geradeDurch2Punkte, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {Befehl::senkrechte, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::kreisTangenten, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {Befehl::mittelsenkrechte, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {Befehl::winkelhalbierende, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {Befehl::traegerGerade, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::winkelhalbierendeZweierGeraden, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {Befehl::eulergerade, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::strahl, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::streckeAufStrahl, "n", "2", "b", "c", "", {"n", "2", "b", "c"}},
        {Befehl::strecke, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::paralleleDurchPunkt, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::paralleleImAbstand, "n", "a", "1.5", "", "", {"n", "a", "1.5", ""}},
        // Triangles.
        {Befehl::hFPDreieck, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::dreieck, "n", "a,b,c", "", "", "", {"n", "a,b,c", "", ""}},
        {Befehl::mittendreieck, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::dreiecksWinkelhalbierende, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::dreiecksSchwerlinien, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::dreiecksMittelsenkrechten, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::dreiecksHoehen, "n", "a", "", "", "", {"n", "a", "", ""}},
        // Circles and arcs.
        {Befehl::markierBogen, "n", "a", "b", "30", "", {"n", "a", "b", "30"}},
        {Befehl::umkreis, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::inkreis, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::ankreise, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::kreis, "n", "a", "2", "", "", {"n", "a", "2", ""}},
        {Befehl::kreisDurch1, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::kreisDurch3, "n", "a,b,c", "", "", "", {"n", "a,b,c", "", ""}},
        {Befehl::fasskreis, "n", "a", "60", "", "", {"n", "a", "60", ""}},
        {Befehl::kreiseDurchPunktAnZweiGeraden, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {Befehl::kreisDurchZweiPunktAnGerade, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {Befehl::bogen, "n", "a", "b", "90", "", {"n", "a", "b", "90"}},
        {Befehl::minimalEinhuellen, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::thaleskreis, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::feuerbachkreis, "n", "a", "", "", "", {"n", "a", "", ""}},
        // Mappings.
        {Befehl::drehstreckung, "n", "a", "30", "2", "", {"n", "a", "30", "2"}},
        {Befehl::gleichsinnigeAbb, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::gegensinnigeAbb, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::drehung, "n", "a", "45", "", "", {"n", "a", "45", ""}},
        {Befehl::streckung, "n", "a", "2", "", "", {"n", "a", "2", ""}},
        {Befehl::spiegelung, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::verschiebung, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {Befehl::scherung, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {Befehl::stauchung, "n", "a", "0.5", "", "", {"n", "a", "0.5", ""}},
        {Befehl::abbilden, "n", "a", "d", "", "", {"n", "a", "d", ""}},
        {Befehl::abbildenUndTauschen, "n", "a", "d", "", "", {"n", "a", "d", ""}},
        // Polygons and generators.
        {Befehl::stabdiagramm, "n", "f", "4", "a", "", {"n", "f", "4", "a"}},
        {Befehl::harfe, "n", "12", "b", "c", "", {"n", "12", "b", "c"}},
        {Befehl::erzeugeSimplex, "n", "5", "b", "c", "", {"n", "5", "b", "c"}},
        {Befehl::polygon, "n", "a,b,c", "", "", "", {"n", "a,b,c", "", ""}},
        {Befehl::neck, "n", "a", "6", "", "", {"n", "a", "6", ""}},
        {Befehl::einhuellen, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::rechteckPrep, "n", "a", "2", "1", "", {"n", "a", "2", "1"}},
        {Befehl::gitternetzImViereck, "n", "a", "3", "4", "", {"n", "a", "3", "4"}},
        {Befehl::polyPlus, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::torte, "n", "f", "2", "a", "", {"n", "f", "2", "a"}},
        {Befehl::polyAusFolge, "n", "f", "f", "", "", {"n", "f", "f", ""}},
        {Befehl::fieberkurve, "n", "f", "a", "3", "", {"n", "f", "a", "3"}},
        {Befehl::fuGraph, "n", "f", "x^2", "", "", {"n", "f", "x^2", ""}},
        {Befehl::xPunktGraph, "n", "20", "x^2", "-1,1", "", {"n", "20", "x^2", "-1,1"}},
        {Befehl::punktserie, "n", "f", "f", "P", "", {"n", "f", "f", "P"}},
        {Befehl::kreisserie, "n", "f", "f", "1", "", {"n", "f", "f", "1"}},
        {Befehl::kreiseSerieKlumpen, "n", "6", "3", "a", "", {"n", "6", "3", "a"}},
        {Befehl::spiralPunktKlumpenPrep, "n", "30", "1", "a", "15", {"n", "30", "1", "a"}, {15, 0, 0}},
        {Befehl::parabelPrep, "n", "30", "a", "g", "0.5", {"n", "30", "a", "g"}, {0.5, 0, 0}},
        {Befehl::ellipsePrep, "n", "30", "a", "b", "nix", {"n", "30", "a", "b"}, {0, 0, 0}},
        // Clusters.
        {Befehl::strahlenKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::alphaKlumpen, "n", "P", "", "", "", {"n", "P", "", ""}},
        {Befehl::alphaPunktKlumpen, "n", "P", "", "", "", {"n", "P", "", ""}},
        {Befehl::bildeSpurklumpen, "n", "S", "", "", "", {"n", "S", "", ""}},
        {Befehl::klumpen, "n", "a,b", "", "", "", {"n", "a,b", "", ""}},
        {Befehl::punkteKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::kreiseKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::dreieckeKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::polygoneKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::streckenKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::geradenKlumpen, "n", "", "", "", "", {"n", "", "", ""}},
        {Befehl::bereichern, "f", "4", "", "", "", {"f", "4", "", ""}},
        {Befehl::beraubeKlumpenUmZelle, "k", "a", "", "", "", {"", "", "k", "a"}},
        // Sequences.
        {Befehl::folge, "n", "1;2, 3", "", "", "", {"n", "1,2,3", "", ""}},
        {Befehl::arithFolge, "n", "5", "1", "2", "", {"n", "5", "1", "2"}},
        {Befehl::geomFolge, "n", "5", "1", "2", "", {"n", "5", "1", "2"}},
        {Befehl::folgeAusPunktkoordinatenImKlumpen, "n", "k", "", "", "", {"n", "k", "", ""}},
        {Befehl::rotationLinks, "f", "", "", "", "", {"f", "", "", ""}},
        {Befehl::rotationRechts, "f", "", "", "", "", {"f", "", "", ""}},
        {Befehl::teilfolge, "n", "f", "1", "2", "", {"n", "f", "1", "2"}},
        {Befehl::riffle, "n", "f", "f", "", "", {"n", "f", "f", ""}},
        {Befehl::dekomponiere, "n", "m", "f", "", "", {"n", "m", "f", ""}},
        {Befehl::bildfolge, "n", "f", "x+1", "", "", {"n", "f", "x+1", ""}},
        {Befehl::summenFolge, "n", "f", "2", "", "", {"n", "f", "2", ""}},
        {Befehl::produktFolge, "n", "f", "2", "", "", {"n", "f", "2", ""}},
        {Befehl::appendFolge, "n", "f", "f", "", "", {"n", "f", "f", ""}},
        {Befehl::folgeOhneErstes, "f", "", "", "", "", {"f", "", "", ""}},
        {Befehl::folgeOhneLetztes, "f", "", "", "", "", {"f", "", "", ""}},
        {Befehl::summenFolge2, "f", "2", "", "", "", {"f", "2", "", ""}},
        {Befehl::produktFolge2, "f", "2", "", "", "", {"f", "2", "", ""}},
        {Befehl::differenzFolge2, "f", "2", "", "", "", {"f", "2", "", ""}},
        // Objects.
        {Befehl::loeschen, "", "a", "", "", "", {"", "a", "", ""}},
        {Befehl::umkehren, "", "f", "", "", "", {"", "f", "", ""}},
        {Befehl::klon, "n", "a", "", "", "", {"n", "a", "", ""}},
        {Befehl::gibFrei, "", "#1,#2", "", "", "", {"", "#1,#2", "", ""}},
        {Befehl::punktBetextung, "", "a", "Ecke A", "", "", {"", "a", "Ecke A", ""}},
        // Calculations: the kind's raw value in the third number.
        {Befehl::rechneInhalt, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 1}},
        {Befehl::rechneAbstand, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 2}},
        {Befehl::rechneDurchmesser, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 3}},
        {Befehl::rechneLaenge, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 4}},
        {Befehl::rechneWinkel, "n", "a", "b", "c", "", {"n", "a", "b", "c"}, {0, 0, 5}},
        {Befehl::rechneKleinergleich, "n", "1", "2", "", "", {"n", "1", "2", ""}, {0, 0, 7}},
        {Befehl::rechneIstTeilVon, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 8}},
        {Befehl::rechneAehnlichkeitsFaktor, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 9}},
        {Befehl::rechneKlumpendicke, "n", "f", "", "", "", {"n", "f", "", ""}, {0, 0, 10}},
        {Befehl::rechneXwert, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 11}},
        {Befehl::rechneYwert, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 12}},
        {Befehl::rechneGleich, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 13}},
        {Befehl::rechneFolgengliedWert, "n", "f", "2", "", "", {"n", "f", "2", ""}, {0, 0, 14}},
        {Befehl::rechneCos, "n", "60", "", "", "", {"n", "60", "", ""}, {0, 0, 245}},
        {Befehl::rechneSin, "n", "30", "", "", "", {"n", "30", "", ""}, {0, 0, 246}},
        {Befehl::rechneWurzel, "n", "2", "", "", "", {"n", "2", "", ""}, {0, 0, 247}},
        {Befehl::rechneAbs, "n", "-2", "", "", "", {"n", "-2", "", ""}, {0, 0, 257}},
        {Befehl::rechneMax, "n", "1", "2", "", "", {"n", "1", "2", ""}, {0, 0, 258}},
        {Befehl::rechneExp, "n", "1", "", "", "", {"n", "1", "", ""}, {0, 0, 259}},
    };
    return t;
}

// Feeds each row to its builder and compares the complete line, then walks the menu to make sure
// no proposed code lacks a row. A new menu entry with a code therefore needs a row in `faelle()`,
// unless it belongs to `controllerCodes` or asks a question.
TEST_F(Bauer, JederBauerMachtAusDenFeldernSeineZeile) {
    std::set<Befehl> gesehen;
    for (const auto& f : faelle()) {
        // Questions pile up over the loop, so they are cleared before each row; otherwise one
        // row's question would be blamed on the next.
        plattform->gestellt.clear();
        auto z = bauen(f.code, f.n, f.x, f.y, f.z, f.w);
        // The result is empty when a builder refuses, so this has to stop the test before `*z` is
        // read. The last question, if there was one, usually tells why.
        ASSERT_TRUE(z) << f.code << " " << (fragen().empty() ? "" : fragen().back());
        EXPECT_EQ(*z, CodeZeile(f.code, f.ziel, f.nummer)) << f.code;
        // The text after `<<` is evaluated only when the check fails, so `front()` is not called
        // on an empty list.
        EXPECT_TRUE(fragen().empty()) << f.code << ": " << fragen().front();
        gesehen.insert(f.code);
    }
    // Every proposed code outside the controller's own commands has its case above; the two that ask
    // have tests of their own.
    for (const auto& e : menueEintraege()) {
        // Entries without a code run an action and have no line to compare. The two codes excluded
        // by name put a question to the user, which the check for no questions above would reject.
        if (e.code && e.code != Befehl::zufallspunkte && e.code != Befehl::zahlOderFunktion &&
            !controllerCodes.count(*e.code)) {
            EXPECT_TRUE(gesehen.count(*e.code)) << *e.code;
        }
    }
}

// Checks that the builder exists, independently of what it produces, so a missing table entry is
// reported by its code.
TEST_F(Bauer, JederVorgeschlageneCodeHatSeinenBauer) {
    for (const auto& e : menueEintraege()) {
        if (e.code && !controllerCodes.count(*e.code)) {
            EXPECT_TRUE(bauerTabelle().count(*e.code)) << *e.code;
        }
    }
    // A code without a builder name yields an empty text instead of an error.
    EXPECT_EQ(bauerName(Befehl::punktX), "");  // the controller's
}

// Operands typed together in :X are spread over the places of the line when their number matches
// what the command takes.
TEST_F(Bauer, ZweiOperandenInXWerdenVerteilt) {
    // The two parts of :X fill both operands, and the "c" in :Y is dropped.
    EXPECT_EQ(*bauen(Befehl::geradeDurch2Punkte, "g", "a,b", "c"),
              CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "a", "b"}, {0, 0, 0}));
    // A semicolon separates as well as a comma, and three parts suit a command with three
    // operands.
    EXPECT_EQ(*bauen(Befehl::kreiseDurchPunktAnZweiGeraden, "k", "a;b;c"),
              CodeZeile(Befehl::kreiseDurchPunktAnZweiGeraden, {"k", "a", "b", "c"}, {0, 0, 0}));
    // Three parts are not spread over two operands.
    EXPECT_EQ(*bauen(Befehl::strecke, "s", "a,b,c", "b"),
              CodeZeile(Befehl::strecke, {"s", "a,b,c", "b", ""}, {0, 0, 0}));
    // Spreading works for calculations too, and the kind's raw value 2 still lands in the third
    // number.
    EXPECT_EQ(*bauen(Befehl::rechneAbstand, "d1", "a,b"),
              CodeZeile(Befehl::rechneAbstand, {"d1", "a", "b", ""}, {0, 0, 2}));
    // Blanks go; :Y of the text command keeps them.
    EXPECT_EQ(*bauen(Befehl::kreisDurch3, " k 1 ", "a, b, c"),
              CodeZeile(Befehl::kreisDurch3, {"k1", "a,b,c", "", ""}, {0, 0, 0}));
    // The leading, doubled and trailing blanks of the text all survive, whereas " k 1 " above
    // shrinks to "k1".
    EXPECT_EQ(*bauen(Befehl::punktBetextung, "", "a", "  zwei  Worte "),
              CodeZeile(Befehl::punktBetextung, {"", "a", "  zwei  Worte ", ""}, {0, 0, 0}));
}

// An empty :X is reported but does not make the builder refuse. The line comes back with `*leer*`
// in place of the missing operand.
TEST_F(Bauer, LeeresXWirdGemeldetUndAlsLeerEingetragen) {
    EXPECT_EQ(*bauen(Befehl::traegerGerade, "g", ""),
              CodeZeile(Befehl::traegerGerade, {"g", "*leer*", "", ""}, {0, 0, 0}));
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].info, "Das Eingabfeld :X darf hier nicht leer sein");
}


// The name a is held by a point. Builders differ in how they deal with that: some ask and beep on
// refusal, some ask silently, and some switch to the recommended name at once.
TEST_F(Bauer, RechnungBehaeltFormelnamenUndErsetztFigurennamen) {
    // The name of a figure would take over its index entry: the recommended number name is offered.
    const std::string empfohlen = taufname("a", grafikArt::formel);
    // Agrees to the question, so the line is built under the recommended name instead of a.
    plattform->antworten = {"ok"};
    EXPECT_EQ(*bauen(Befehl::rechneCos, "a", "60"),
              CodeZeile(Befehl::rechneCos, {empfohlen, "60", "", ""}, {0, 0, 245}));
    EXPECT_EQ(fragen().back(), "a ist als Name der Zahl nicht verwendbar. Darf stattdessen der Name " + empfohlen +
                                   " verwendet werden?");
    // Declining gives no line and one beep. The counter is not reset in this test, so the check
    // further down expects it to stay at 1.
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(Befehl::rechneCos, "a", "60"));
    EXPECT_EQ(plattform->piepser, 1);
    // A builder without a question takes the recommended name at once; one without a beep stays silent.
    plattform->gestellt.clear();
    // No answer is prepared for this call, and the check below confirms that none was needed.
    EXPECT_EQ(bauen(Befehl::rechneLaenge, "a", "b")->neun(), empfohlen);
    EXPECT_TRUE(fragen().empty());
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    // The empty name leads to a question here, which is declined. The beep count stays at 1, so
    // this builder refuses without a sound.
    EXPECT_FALSE(bauen(Befehl::rechneKlumpendicke, "", "f"));
    EXPECT_EQ(plattform->piepser, 1);
    // A number is computed anew under its own name; a free temporary name is left to the formula list.
    zw::test::formel("L", berechnung::zahl, "2");
    plattform->gestellt.clear();
    // L already names a number, so it may be defined again. Unlike the point's name a, it is kept
    // without a question.
    EXPECT_EQ(bauen(Befehl::rechneAbs, "L", "-3")->neun(), "L");
    EXPECT_EQ(bauen(Befehl::rechneInhalt, "#r", "a")->neun(), "#r");
    EXPECT_TRUE(fragen().empty());
}

// One command serves two kinds of formula. The answer decides, and the choice is stored in the
// third number: 0 for a number, 1 for a function.
TEST_F(Bauer, ZahlOderFunktion) {
    plattform->antworten = {"Zahl"};
    EXPECT_EQ(*bauen(Befehl::zahlOderFunktion, "z", "2*3"),
              CodeZeile(Befehl::zahlOderFunktion, {"z", "2*3", "", ""}, {0, 0, 0}));
    EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"Zahl", "Funktion", "Abbrechen"}));
    plattform->antworten = {"Funktion"};
    EXPECT_EQ(*bauen(Befehl::zahlOderFunktion, "h", "x^2"),
              CodeZeile(Befehl::zahlOderFunktion, {"h", "x^2", "", ""}, {0, 0, 1}));
    // Cancelling yields no line, as opposed to a line with some default kind.
    plattform->antworten = {"Abbrechen"};
    EXPECT_FALSE(bauen(Befehl::zahlOderFunktion, "z", "1"));
    // A function holding a temporary name is taken with a hint.
    plattform->gestellt.clear();
    plattform->antworten = {"Funktion"};
    // The temporary name #1 in the term does not block the function: the line is built with kind
    // 1, and the hint comes up as the last message.
    EXPECT_EQ(bauen(Befehl::zahlOderFunktion, "h", "#1+x")->real3(), 1);
    EXPECT_EQ(fragen().back(), "Hinweis");
    // An existing number is defined anew without the name check; a point's name is refused.
    zw::test::formel("L", berechnung::zahl, "2");
    plattform->gestellt.clear();
    plattform->antworten = {"Zahl"};
    EXPECT_EQ(bauen(Befehl::zahlOderFunktion, "L", "5")->altn(), "5");
    // The single question is the one about number or function. A second one would mean that the
    // name L had been objected to.
    EXPECT_EQ(plattform->gestellt.size(), 1u);
    // The counter runs on between calls, so it is set to 0 to attribute the next beep to the
    // refusal of a.
    plattform->piepser = 0;
    EXPECT_FALSE(bauen(Befehl::zahlOderFunktion, "a", "5"));
    EXPECT_EQ(plattform->piepser, 1);
}

// The builder checks its operands against the points in the store and refuses the line when one is
// missing. For the translation, the hint counts the wrong names.
TEST_F(Bauer, VerschiebungUndScherungBrauchenPunkte) {
    // The count of wrong names, what the command needs and the way on.
    const std::string weiter = " Eine Verschiebung braucht in :X und :Y zwei vorhandene Punkte.\n" +
                               wiederWaehlen(Befehl::verschiebung, "Nach dem Berichtigen");
    // a is a point and f a sequence, so one name is wrong.
    EXPECT_FALSE(bauen(Befehl::verschiebung, "v", "a", "f"));
    EXPECT_EQ(vc->hinweisF, "Die Eingaben enthalten Fehler (1)." + weiter);
    // x1 does not exist and f is a sequence, so both names are counted.
    EXPECT_FALSE(bauen(Befehl::verschiebung, "v", "x1", "f"));
    EXPECT_EQ(vc->hinweisF, "Die Eingaben enthalten Fehler (2)." + weiter);
    plattform->piepser = 0;
    // a and b are points, but d is the rotation, so the third operand alone is enough to refuse
    // the shear.
    EXPECT_FALSE(bauen(Befehl::scherung, "s", "a", "b", "d"));
    EXPECT_EQ(plattform->piepser, 1);
}

// These commands work on a sequence that must already exist. The first five take it from the name
// field, `teilfolge` from :X; given the point a instead, they beep once and build nothing.
TEST_F(Bauer, FolgenbefehleBrauchenEineFolge) {
    for (Befehl code : {Befehl::folgeOhneErstes, Befehl::folgeOhneLetztes, Befehl::summenFolge2,
                        Befehl::produktFolge2, Befehl::differenzFolge2}) {
        // Reset inside the loop, so that a beep from one code cannot stand in for a missing one
        // from the next.
        plattform->piepser = 0;
        EXPECT_FALSE(bauen(code, "a", "2")) << code;
        EXPECT_EQ(plattform->piepser, 1) << code;
    }
    plattform->piepser = 0;
    // Here the name t is free, and it is the source a that is no sequence.
    EXPECT_FALSE(bauen(Befehl::teilfolge, "t", "a", "1", "2"));
    EXPECT_EQ(plattform->piepser, 1);
    // Bound temporary names count as the sequence they stand for.
    tVerteiler["#f"] = "f";
    // The check looks through #f to the sequence f, but the line keeps #f as typed; the name is
    // not replaced by what it stands for.
    EXPECT_EQ(bauen(Befehl::folgeOhneErstes, "#f", "")->neun(), "#f");
}

TEST_F(Bauer, KlumpenBereichernKlonenLoeschen) {
    // a is a point, neither of the two kinds that can be enriched. The reason appears in
    // `info2Feld`.
    EXPECT_FALSE(bauen(Befehl::bereichern, "a", "b"));
    EXPECT_EQ(vc->info2Feld, "\n\n a ist weder ein Klumpen noch eine Zahlenfolge.");

    plattform->piepser = 0;
    EXPECT_FALSE(bauen(Befehl::klon, "k", "unbekannt"));
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_EQ(vc->hinweisF,
              "unbekannt ist kein vorhandenes Objekt.\n" + wiederWaehlen(Befehl::klon, "Nach dem Berichtigen"));
    // Emptied first, because the check below expects the message at the very start of the field.
    vc->listFeld.clear();
    // b is already a point, yet the line is built and still says b. The recommended name is
    // announced in the message, not written into the line.
    EXPECT_EQ(*bauen(Befehl::klon, "b", "a"), CodeZeile(Befehl::klon, {"b", "a", "", ""}, {0, 0, 0}));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves open what follows.
    EXPECT_EQ(vc->listFeld.rfind("Der Name b ist nicht verwendbar; der Klon erhält einen empfohlenen Namen.", 0), 0u);

    // Neither name exists, so there is nothing to delete and no question to ask; the message
    // quotes the whole input "u,v".
    EXPECT_FALSE(bauen(Befehl::loeschen, "", "u,v"));
    EXPECT_EQ(vc->info2Feld, "\n\n Es gibt kein Objekt mit dem Namen u,v.");
    plattform->antworten = {"Lieber doch nicht"};
    // With a known and u unknown, the user decides about the rest. Declining leaves the line
    // unbuilt.
    EXPECT_FALSE(bauen(Befehl::loeschen, "", "a,u"));
    EXPECT_EQ(fragen().back(), "Zu u gibt es kein Objekt. Sollen die übrigen Objekte gelöscht werden?");
    plattform->antworten = {"Ja, löschen!"};
    // The number of questions so far, so that the check below can tell whether agreeing led to
    // exactly one more.
    const auto gefragt = plattform->gestellt.size();
    // The unknown u is taken out of the line, which then deletes just a.
    EXPECT_EQ(bauen(Befehl::loeschen, "", "a,u")->altn(), "a");
    EXPECT_EQ(plattform->gestellt.size(), gefragt + 1) << "no second question";
}

// The image has the kind of its original, so the name is judged by that kind. With a point as
// original, the name b of another point is refused.
TEST_F(Bauer, BildUnterAbbildungPrueftDenNamenNachDerArtDesUrbilds) {
    // The image of a point must not take a point's name.
    EXPECT_FALSE(bauen(Befehl::abbilden, "b", "a", "d"));
    EXPECT_EQ(fragen().front(), "b ist bereits als Punkt vergeben.\n");
    // An unknown object or mapping is taken only when the user wants it.
    plattform->gestellt.clear();
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    // Both faults go into one question: q does not exist, and f is a sequence, not a mapping.
    EXPECT_FALSE(bauen(Befehl::abbildenUndTauschen, "b", "q", "f"));
    EXPECT_EQ(fragen().front(),
              "q ist kein vorhandenes Objekt. f ist keine Abbildung. Soll die Anweisung "
              "trotzdem eingegeben werden?");
    plattform->antworten = {"ja, dennoch eingeben!"};
    // d is a mapping this time, so q alone is in doubt. Once the user agrees, the texts are taken
    // as typed, including the unknown q.
    EXPECT_EQ(*bauen(Befehl::abbildenUndTauschen, "b", "q", "d"),
              CodeZeile(Befehl::abbildenUndTauschen, {"b", "q", "d", ""}, {0, 0, 0}));
}

// The builder asks when the cluster's name is unusable or the object is unknown, and then leaves
// the decision to the user instead of refusing by itself.
TEST_F(Bauer, PunkteAufLinieFragtBeiUnbekanntemObjektOderNamen) {
    // Any registered object passes, a point too; a name that is free and usable passes without a question.
    EXPECT_EQ(*bauen(Befehl::punktAufLinieKlumpen, " k 1", "a"),
              CodeZeile(Befehl::punktAufLinieKlumpen, {"k1", "a", "", ""}, {0, 0, 0}));
    // f is a sequence and passes too: what counts at this stage is that the object is registered,
    // not that points can lie on it.
    EXPECT_EQ(*bauen(Befehl::punktAufLinieKlumpen, "k", "f"),
              CodeZeile(Befehl::punktAufLinieKlumpen, {"k", "f", "", ""}, {0, 0, 0}));
    EXPECT_TRUE(fragen().empty());
    // The rows below cover a name taken by a point, an empty name, a name with a forbidden
    // character, an unknown object and an empty :X.
    struct Eingabe {
        std::string n, x;
    };
    // The object may come into being only further up in a program still being written: the user decides.
    // Enter and Escape choose "Nein", and so does closing the question without an answer.
    for (const auto& [n, x] : std::vector<Eingabe>{{"a", "b"}, {"", "a"}, {"k-1", "a"}, {"k", "q"}, {"k", ""}}) {
        // The three answers are refusal, closing the question without choosing, which gives an
        // empty text, and consent. The first two must have the same effect.
        for (const std::string antwort : {"Nein, Eingabe abbrechen!", "", "ja, dennoch eingeben!"}) {
            SCOPED_TRACE(n + " " + x + " " + antwort);
            plattform->gestellt.clear();
            // An empty :X is first met by the warning about the empty field.
            plattform->antworten = {antwort};
            // Answers are used up from the front. The warning about the empty field comes first
            // and takes "ok", which leaves `antwort` for the question that matters.
            if (x.empty()) plattform->antworten.push_front("ok");
            const auto z = bauen(Befehl::punktAufLinieKlumpen, n, x);
            // Must hold before `back()` is read: two entries for an empty :X, warning and
            // question, otherwise one.
            ASSERT_EQ(plattform->gestellt.size(), x.empty() ? 2u : 1u);
            const Frage& f = plattform->gestellt.back();
            // By the time the question is put, an empty :X has already been replaced by the
            // placeholder, so the message names `*leer*`.
            const std::string gelesen = x.empty() ? "*leer*" : x;
            // One text covers both possible reasons, so the same sentence is expected whichever of
            // the two is wrong.
            EXPECT_EQ(f.nachricht, "Der Klumpenname " + n + " ist hier nicht erlaubt oder " + gelesen +
                                       " ist keine geeignete Linie. Soll die Anweisung trotzdem (mit Absturzrisiko) "
                                       "erfolgen?");
            EXPECT_EQ(f.knoepfe, (std::vector<std::string>{"ja, dennoch eingeben!", "Nein, Eingabe abbrechen!"}));
            // The index into `knoepfe` of the choice made by Enter and Escape; 1 is the button
            // "Nein, Eingabe abbrechen!".
            EXPECT_EQ(f.sicher, 1);
            if (antwort == "ja, dennoch eingeben!") {
                ASSERT_TRUE(z);
                // Consent takes the input unchanged, even a name such as "k-1" that was objected
                // to.
                EXPECT_EQ(*z, CodeZeile(Befehl::punktAufLinieKlumpen, {n, gelesen, "", ""}, {0, 0, 0}));
            } else {
                EXPECT_FALSE(z);
            }
        }
    }
    EXPECT_EQ(bauerName(Befehl::punktAufLinieKlumpen), "klumpenAusPunktenAufLinie");
}

// A line written for an object that an earlier line makes runs safely: it gathers the points once the
// object is there, and fails with a sentence where nothing is to be gathered.
TEST_F(Bauer, PunkteAufLinieVorIhremObjektLaeuftSicher) {
    // g does not exist while the line is built, so the builder asks, and the line comes about only
    // through this consent.
    plattform->antworten = {"ja, dennoch eingeben!"};
    const auto z = bauen(Befehl::punktAufLinieKlumpen, "K", "g");
    ASSERT_TRUE(z);
    zeileErsetzen(1, CodeZeile(Befehl::punktX, {"a", "0", "0", ""}, {0, 0, 0}));
    zeileErsetzen(2, CodeZeile(Befehl::geradeDurchGleichung, {"g", "0", "1", "0"}, {0, 0, 0}));
    // The gathering line stands after the one that makes g. Once the run gets here, the object
    // missing at building time exists.
    zeileErsetzen(3, *z);
    // This line names an object that no line makes, so it fails on purpose. It stands last, after
    // K has been formed.
    zeileErsetzen(4, CodeZeile(Befehl::punktAufLinieKlumpen, {"L", "weg", "", ""}, {0, 0, 0}));
    aktualisiereZeilennummer();
    programmStarten();
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("Klumpenbildung ist gescheitert: Es gibt kein Objekt weg."), std::string::npos) << message;
    EXPECT_NE(message.find("Fehler in Zeile 4"), std::string::npos) << message;
    ASSERT_TRUE(istKlumpen("K"));
    EXPECT_TRUE(klumpenListe.at("K").zelle.count("a"));
}

// Two intersections can be named at once in the name field. The blank is dropped, and the "x" in
// :X plays no part in the line.
TEST_F(Bauer, SchnittpunkteMitZweiNamen) {
    EXPECT_EQ(*bauen(Befehl::schnittpunkte, "S1, S2", "x", "a", "b"),
              CodeZeile(Befehl::schnittpunkte, {"S1,S2", "", "a", "b"}, {0, 0, 0}));
    // S1 is free but a is a point; one unusable name is enough to refuse both.
    EXPECT_FALSE(bauen(Befehl::schnittpunkte, "S1,a", "x", "a", "b"));
}

// The answer decides between a line that draws new points at each run and fixed points whose
// coordinates are written into the program.
TEST_F(Bauer, ZufallspunkteNeuOderFest) {
    plattform->antworten = {"Bei jeder Ausführung neu"};
    // For points drawn anew, the line stores the count 3 and no coordinates.
    EXPECT_EQ(*bauen(Befehl::zufallspunkte, "R", "3"),
              CodeZeile(Befehl::zufallspunkte, {"R", "3", "", ""}, {0, 0, 0}));
    // An answer that matches neither choice builds nothing.
    plattform->antworten = {"Fehler"};
    EXPECT_FALSE(bauen(Befehl::zufallspunkte, "R", "3"));

    // Fixed once: one point line per point, executed and stored in direct mode.
    direktModus();
    plattform->antworten = {"Jetzt festlegen"};
    direkt(Befehl::zufallspunkte, "R", "3");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(codeFeld[i].befehl(), Befehl::punktX) << i;
        EXPECT_EQ(codeFeld[i].neun(), "R" + std::to_string(i));
        EXPECT_TRUE(istPunkt("R" + std::to_string(i)));
        double x = 0;
        // The first coordinate must read back as a plain number. An expression evaluated at each
        // run would let the point move.
        EXPECT_TRUE(leseZahl(codeFeld[i].altn(), x)) << codeFeld[i].altn();
    }
    EXPECT_EQ(codeFeld[4].befehl(), Befehl::endzeile);
}

// The count typed here has twenty digits, more than a 64-bit integer holds. It must neither
// overflow nor write beyond the program list.
TEST_F(Bauer, FesteZufallspunkteFuellenHoechstensDieListe) {
    direktModus();
    plattform->antworten = {"Jetzt festlegen"};
    direkt(Befehl::zufallspunkte, "R", "99999999999999999999");
    EXPECT_EQ(codeFeld[498].befehl(), Befehl::punktX);
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    EXPECT_EQ(letzteZeilenNummer(), 499);
}

// In direct mode the lines run: their layout is the one the interpreter reads.
TEST_F(Bauer, DirektGebauteZeilenLaufen) {
    direktModus();
    // Both end points come from :X, so the spread operands are tested in a run as well.
    direkt(Befehl::strecke, "s", "a,b");
    EXPECT_TRUE(istStrecke("s"));
    direkt(Befehl::geradeDurch2Punkte, "g", "a", "c");
    EXPECT_TRUE(istGerade("g"));
    direkt(Befehl::mittelPunkt, "m", "a", "b");
    // Stops here if m was not made, since `at` would throw on the next line.
    ASSERT_TRUE(istPunkt("m"));
    EXPECT_DOUBLE_EQ(punktListe.at("m").x, 0.5);
    // The circle is drawn around the midpoint m from the line before, so the order of these
    // commands matters.
    direkt(Befehl::kreis, "k", "m", "2");
    ASSERT_TRUE(istKreis("k"));
    EXPECT_DOUBLE_EQ(kreisListe.at("k").radius, 2);
    direkt(Befehl::drehung, "r", "a", "90");
    // The qualified name avoids a clash with the function `index` that POSIX declares.
    EXPECT_EQ(zw::index.count("r"), 1u);
    direkt(Befehl::rechneLaenge, "l", "s");
    ASSERT_TRUE(istFormel("l"));
    EXPECT_EQ(formelListe.at("l").art, berechnung::laenge);
    // The one command in this sequence that asks something, so its answer is prepared just before
    // it.
    plattform->antworten = {"Zahl"};
    direkt(Befehl::zahlOderFunktion, "z", "2*3");
    ASSERT_TRUE(istFormel("z"));
    EXPECT_EQ(codeFeld[7].befehl(), Befehl::zahlOderFunktion);
    EXPECT_EQ(neueZeilenNr, 8);
}

}  // namespace
