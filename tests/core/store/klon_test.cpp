// Cloning objects of every kind.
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

// None of these tests creates points A, B or C, though they build on them, so the base fixture has
// to supply them.
class KlonTest : public AbhaengigkeitTest {};

// The first clone names its new end points after the originals with a y added. With Ay and By
// taken, the second clone falls back on the next free point names, D and E.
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
    // The sequence is entered by hand in all three places: its kind in the index, its name among
    // the used ones and its value in the list.
    zw::index["f"] = grafikArt::folge;
    namenReservieren("f");
    zahlfolgenListe["f"] = Zahlfolge("f", {1, 2, 3});

    // The clones run in a fixed order because each takes the next free point names: the circle's
    // centre gets F, so the triangle's corners get G, H and I.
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

    // Polygon, ray and cluster clones refer to the original's points, so the number of points must
    // not change.
    const std::size_t punkte = punktListe.size();
    erzeugeKlon("p2", "p");
    erzeugeKlon("r2", "r");
    erzeugeKlon("L", "K");
    EXPECT_EQ(punktListe.size(), punkte);
    EXPECT_EQ(polygonListe.at("p2").ecken, polygonListe.at("p").ecken);
    EXPECT_EQ(strahlListe.at("r2").durch, "B");
    EXPECT_EQ(klumpenListe.at("L").zelle, (std::set<std::string>{"A", "g"}));

    erzeugeKlon("f2", "f");
    // Changing the original after cloning shows that the clone holds its own terms.
    zahlfolgenListe["f"].glieder.push_back(4);
    EXPECT_EQ(zahlfolgenListe.at("f2").glieder, (std::vector<Genau>{1, 2, 3}));

    // A hidden point yields a fully visible clone: the visibility is not carried over.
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
    // The refusal comes after the temporary name has been bound, and called directly like this the
    // binding stays.
    EXPECT_EQ(tVerteiler.count("#q"), 1u);
}

TEST_F(KlonTest, TempNameWirdGebunden) {
    erzeugeKlon("#k", "A");
    EXPECT_EQ(tVerteiler.at("#k"), "D");
    EXPECT_TRUE(istPunkt("D"));
}
