/*
 * Checks alleBeschreiben, which lists the stored objects of one kind as a header with their count
 * followed by one line per object. The header switches between singular and plural, the lines
 * follow the code points of the names, and a measuring formula has its measured sentence appended.
 * Listing is a pure read: lok, message and index have to come out as they went in, even when a
 * formula cannot be evaluated.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {
class ListenTest : public ZwTest {};
}  // namespace

TEST_F(ListenTest, LeererBestandNurKoepfe) {
    // Zero takes the plural, and the header stands between line breaks even when no object
    // follows.
    const std::vector<std::pair<grafikArt, std::string>> faelle = {
        {grafikArt::punkt, "\n0 Punkte:\n"},         {grafikArt::gerade, "\n0 Geraden:\n"},
        {grafikArt::strecke, "\n0 Strecken:\n"},     {grafikArt::strahl, "\n0 Strahlen:\n"},
        {grafikArt::kreis, "\n0 Kreise:\n"},         {grafikArt::dreieck, "\n0 Dreiecke:\n"},
        {grafikArt::polygon, "\n0 Polygone:\n"},     {grafikArt::formel, "\n0 Formeln:\n"},
        {grafikArt::abbildung, "\n0 Abbildungen:\n"}, {grafikArt::klumpen, "\n0 Klumpen:\n"},
        {grafikArt::folge, "\n0 Zahlenfolgen:\n"},
    };
    for (const auto& [art, kopf] : faelle) EXPECT_EQ(alleBeschreiben(art), kopf) << rawValue(art);
    EXPECT_TRUE(punktnamenliste().empty());
}

TEST_F(ListenTest, EinzahlUndMehrzahl) {
    lege(Punkt("A", 1, 2));
    lege(Dreieck("d", "A", "B", "C"));
    lege(Klumpen("K", {"A"}));
    lege(neueFormel("z", berechnung::zahl, "1", "", "", 1));
    lege(Gerade("g", 1, 2, 3));
    // B and C are never stored; the lines are written from the operand names, without looking the
    // points up.
    lege(Strecke("s", "A", "B"));
    lege(Strahl("r", "A", "B"));
    lege(Kreis("k", "A", 1));
    lege(Polygon("p", {"A", "B"}));
    lege(Abbildung("m", abbArt::spiegelung, "A", ""));

    // Most expected lines are taken from alsString, so this table fixes the headers and line
    // breaks rather than the wording of each object.
    const std::vector<std::pair<grafikArt, std::string>> faelle = {
        {grafikArt::punkt, "\n1 Punkt:\n" + punktListe.at("A").alsString() + "\n"},
        // One triangle: the header has no colon.
        {grafikArt::dreieck, "\n1 Dreieck\n" + dreieckListe.at("d").alsString() + "\n"},
        {grafikArt::klumpen, "\n1 Klumpen:\nK = {A}\n"},
        {grafikArt::formel, "\n1 Formel:\n" + formelListe.at("z").alsString() + "\n"},
        {grafikArt::gerade, "\n1 Gerade:\n" + geradenListe.at("g").alsString() + "\n"},
        {grafikArt::strecke, "\n1 Strecke:\n" + streckenListe.at("s").alsString() + "\n"},
        {grafikArt::strahl, "\n1 Strahl:\n" + strahlListe.at("r").alsString() + "\n"},
        {grafikArt::kreis, "\n1 Kreis:\n" + kreisListe.at("k").alsString() + "\n"},
        {grafikArt::polygon, "\n1 Polygon:\np mit Eckenfolge [A,B]\n"},
        {grafikArt::abbildung, "\n1 Abbildung:\n" + abbildungListe.at("m").alsString() + "\n"},
    };
    for (const auto& [art, text] : faelle) EXPECT_EQ(alleBeschreiben(art), text) << rawValue(art);

    lege(neueFormel("y", berechnung::zahl, "2", "", "", 2));
    lege(Dreieck("e", "A", "B", "C"));
    lege(Klumpen("L", {}));
    // Only the header is compared, and 12 is its length: two line breaks and the ten characters
    // between them.
    EXPECT_EQ(alleBeschreiben(grafikArt::formel).substr(0, 12), "\n2 Formeln:\n");
    EXPECT_EQ(alleBeschreiben(grafikArt::dreieck).substr(0, 13), "\n2 Dreiecke:\n");
    EXPECT_EQ(alleBeschreiben(grafikArt::klumpen), "\n2 Klumpen:\nK = {A}\nL = }\n");
}

TEST_F(ListenTest, NamenNachCodepunkten) {
    // Plain code point order, with no sense of numbers or alphabet: A10 precedes A2 because 1 is
    // less than 2, the underscore falls between upper and lower case, and Ä comes after all of
    // ASCII.
    for (const std::string n : {"B", "a", "A10", "A2", "_x", "*", "Ä"}) lege(Punkt(n, 0, 0));
    std::string erwartet = "\n7 Punkte:\n";
    for (const std::string n : {"*", "A10", "A2", "B", "_x", "a", "Ä"}) erwartet += punktListe.at(n).alsString() + "\n";
    EXPECT_EQ(alleBeschreiben(grafikArt::punkt), erwartet);
    EXPECT_EQ(alleBeschreiben(grafikArt::punkt), erwartet);
    EXPECT_EQ(punktnamenliste().size(), 7u);
}

TEST_F(ListenTest, ListenAendernKeinenZustand) {
    // X does not exist, so this formula cannot be evaluated; its failure must not reach lok or
    // message.
    lege(neueFormel("w", berechnung::xwert, "X"));
    lok = true;
    message = "alt";
    alleBeschreiben(grafikArt::formel);
    alleBeschreiben(grafikArt::punkt);
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "alt");
}

TEST_F(ListenTest, MessungenTragenIhrenWertUndLassenNichtsZurueck) {
    lege(Punkt("A", 0, 0));
    lege(Punkt("B", 3, 0));
    lege(Punkt("C", 3, 2));
    lege(Punkt("D", 0, 2));
    lege(Strecke("s", "A", "B"));
    // The corner list closes by repeating A. The rectangle measures 3 by 2, hence the area 6, and
    // its diagonal from A to C is the root of 13, shown as 3.61.
    lege(Polygon("p", {"A", "B", "C", "D", "A"}));
    lege(neueFormel("a", berechnung::abstand, "A", "C"));
    lege(neueFormel("f", berechnung::inhalt, "p"));
    lege(neueFormel("l", berechnung::laenge, "s"));
    lege(neueFormel("q", berechnung::laenge, "weg"));
    lege(neueFormel("z", berechnung::zahl, "1", "", "", 1));
    // The area of a polygon is summed from triangles and shown unrounded.
    const std::string inhalt = std::get<2>(calcInhaltC("p"));
    // Only the start is compared, since the unrounded sum may carry further digits. The second
    // argument 0 makes rfind match at the very beginning or not at all.
    ASSERT_EQ(inhalt.rfind("Der Inhalt des Polygons p beträgt 6.0", 0), 0u);
    // The qualifier is needed because the system headers can declare a global function called
    // index, which would make the bare name ambiguous here. The copy would expose helper objects
    // left behind by the area calculation.
    const auto objekte = zw::index;
    lok = true;
    message = "alt";
    EXPECT_EQ(alleBeschreiben(grafikArt::formel),
              "\n5 Formeln:\n"
              "a = Abstand von A zu C . Der Abstand beträgt 3.61.\n"
              "f = Inhalt von p . " + inhalt + "\n"
              "l = Länge von s . Die Strecke s hat die Länge 3.00.\n"
              "q = Länge von weg . Ein geometrisches Objekt namens weg ist nicht bekannt.\n"
              "z = Die Zahl 1 .\n");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "alt");
    EXPECT_EQ(zw::index, objekte);
}
