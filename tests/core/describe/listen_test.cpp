#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {
class ListenTest : public ZwTest {};
}  // namespace

TEST_F(ListenTest, LeererBestandNurKoepfe) {
    EXPECT_EQ(allePunkteBeschreiben(), "\n0 Punkte:\n");
    EXPECT_EQ(alleGeradenBeschreiben(), "\n0 Geraden:\n");
    EXPECT_EQ(alleStreckenBeschreiben(), "\n0 Strecken:\n");
    EXPECT_EQ(alleStrahlenBeschreiben(), "\n0 Strahlen:\n");
    EXPECT_EQ(alleKreiseBeschreiben(), "\n0 Kreise:\n");
    EXPECT_EQ(alleDreieckeBeschreiben(), "\n0 Dreiecke:\n");
    EXPECT_EQ(allePolygoneBeschreiben(), "\n0 Polygone:\n");
    EXPECT_EQ(alleFormelnBeschreiben(), "\n0 Formeln:\n");
    EXPECT_EQ(alleAbbildungenBeschreiben(), "\n0 Abbildungen:\n");
    EXPECT_EQ(alleKlumpenBeschreiben(), "\n0 Klumpen:\n");
    EXPECT_TRUE(punktnamenliste().empty());
}

TEST_F(ListenTest, EinzahlUndMehrzahl) {
    lege(Punkt("A", 1, 2));
    lege(Dreieck("d", "A", "B", "C"));
    lege(Klumpen("K", {"A"}));
    lege(neueFormel("z", berechnung::zahl, "1", "", "", 1));
    lege(Gerade("g", 1, 2, 3));
    lege(Strecke("s", "A", "B"));
    lege(Strahl("r", "A", "B"));
    lege(Kreis("k", "A", 1));
    lege(Polygon("p", {"A", "B"}));
    lege(Abbildung("m", abbArt::spiegelung, "A", ""));

    EXPECT_EQ(allePunkteBeschreiben(), "\n1 Punkt:\n" + punktListe.at("A").alsString() + "\n");
    EXPECT_EQ(alleDreieckeBeschreiben(), "\n1 Dreieck\n" + dreieckListe.at("d").alsString() + "\n");
    EXPECT_EQ(alleKlumpenBeschreiben(), "\n1 Klumpen:\nK = {A}\n");
    EXPECT_EQ(alleFormelnBeschreiben(), "\n1 Formel:\n" + formelListe.at("z").alsString() + "\n");
    EXPECT_EQ(alleGeradenBeschreiben(), "\n1 Gerade:\n" + geradenListe.at("g").alsString() + "\n");
    EXPECT_EQ(alleStreckenBeschreiben(), "\n1 Strecke:\n" + streckenListe.at("s").alsString() + "\n");
    EXPECT_EQ(alleStrahlenBeschreiben(), "\n1 Strahl:\n" + strahlListe.at("r").alsString() + "\n");
    EXPECT_EQ(alleKreiseBeschreiben(), "\n1 Kreis:\n" + kreisListe.at("k").alsString() + "\n");
    EXPECT_EQ(allePolygoneBeschreiben(), "\n1 Polygon:\np mit Eckenfolge [A,B]\n");
    EXPECT_EQ(alleAbbildungenBeschreiben(), "\n1 Abbildung:\n" + abbildungListe.at("m").alsString() + "\n");

    lege(neueFormel("y", berechnung::zahl, "2", "", "", 2));
    lege(Dreieck("e", "A", "B", "C"));
    lege(Klumpen("L", {}));
    EXPECT_EQ(alleFormelnBeschreiben().substr(0, 12), "\n2 Formeln:\n");
    EXPECT_EQ(alleDreieckeBeschreiben().substr(0, 13), "\n2 Dreiecke:\n");
    EXPECT_EQ(alleKlumpenBeschreiben(), "\n2 Klumpen:\nK = {A}\nL = }\n");
}

TEST_F(ListenTest, NamenNachCodepunkten) {
    for (const std::string n : {"B", "a", "A10", "A2", "_x", "*", "Ä"}) lege(Punkt(n, 0, 0));
    std::string erwartet = "\n7 Punkte:\n";
    for (const std::string n : {"*", "A10", "A2", "B", "_x", "a", "Ä"}) erwartet += punktListe.at(n).alsString() + "\n";
    EXPECT_EQ(allePunkteBeschreiben(), erwartet);
    EXPECT_EQ(allePunkteBeschreiben(), erwartet);
    EXPECT_EQ(punktnamenliste().size(), 7u);
}

TEST_F(ListenTest, ListenAendernKeinenZustand) {
    lege(neueFormel("w", berechnung::xwert, "X"));
    lok = true;
    message = "alt";
    alleFormelnBeschreiben();
    allePunkteBeschreiben();
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "alt");
}
