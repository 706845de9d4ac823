#include <algorithm>

#include "support/fixture.h"
#include "support/objekte.h"
#include "generators/sammeln.h"

using namespace zw;
using namespace zw::test;

namespace {

using Namen = std::vector<std::string>;
using Menge = std::set<std::string>;

Namen sortiert(Namen n) {
    std::sort(n.begin(), n.end());
    return n;
}

// Points A..E, one of each figure kind over them, and clusters nested two deep.
class PunktlistenTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        legePunkt("A", 0, 0);
        legePunkt("B", 3, 4);
        legePunkt("C", 0, 4);
        legePunkt("D", 1, 1);
        legePunkt("E", 5, 5);
        lege(Strecke("s", "A", "B"));
        lege(Strahl("r", "C", "D"));
        lege(Kreis("k", "E", 2));
        lege(Dreieck("d", "A", "B", "C"));
        lege(Polygon("q", {"A", "B", "E", "C", "A"}));
        lege(Gerade("g", 0, 1, 0));
        lege(Klumpen("K", {"A", "s"}));
        lege(Klumpen("L", {"K", "D", "k", "r"}));
    }
};

TEST_F(PunktlistenTest, ObjectPointLists) {
    struct Fall {
        const char* objekt;
        Namen namen;  // in the order given, or sorted for clusters
    };
    const Fall faelle[] = {
        {"s", {"A", "B"}},
        {"d", {"A", "B", "C"}},
        {"q", {"A", "B", "E", "C", "A"}},
        {"A", {}},
        {"k", {}},
        {"r", {}},
        {"g", {}},
        {"nix", {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(objekt2Punktfeld(f.objekt), f.namen) << f.objekt;
    // A point that is also the end of a member segment is listed twice.
    EXPECT_EQ(sortiert(objekt2Punktfeld("K")), Namen({"A", "A", "B"}));
    // Nested clusters are opened; circles and rays add nothing.
    EXPECT_EQ(sortiert(objekt2Punktfeld("L")), Namen({"A", "A", "B", "D"}));
    EXPECT_EQ(sortiert(klumpen2Punktfeld("L")), Namen({"A", "A", "B", "D"}));
}

TEST_F(PunktlistenTest, CollectorTakesEveryKind) {
    struct Fall {
        const char* objekt;
        Menge namen;
    };
    const Fall faelle[] = {
        {"A", {"A"}},
        {"s", {"A", "B"}},
        {"r", {"C"}},
        {"k", {"E"}},
        {"d", {"A", "B", "C"}},
        {"q", {"A", "B", "C", "E"}},
        {"g", {}},
        {"nix", {}},
        {"L", {"A", "B", "C", "D", "E"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(punktsammler({}, f.objekt), f.namen) << f.objekt;
    EXPECT_EQ(punktsammler({"X"}, "s"), Menge({"A", "B", "X"}));
    // Member clusters stay closed in the set of a cluster; a ray gives both its points there.
    EXPECT_EQ(klumpen2PunktSet("L"), Menge({"C", "D", "E"}));
}

// The positions the hull and the circle work on are those of the collector's points, in name order,
// also when a cluster skips most points of the store, holds names that are no points, or nests.
TEST_F(PunktlistenTest, GatheredPositionsFollowTheCollector) {
    Menge zelle = {"nix", "s", "L", "A0"};
    for (int i = 0; i < 60; ++i) {
        const std::string n = "A" + std::to_string(i);
        legePunkt(n, i, -i);
        if (i % 3 == 0 || i > 50) zelle.insert(n);
        if (i == 20) zelle.insert("A20x");
    }
    lege(Strecke("t", "A7", "A8"));
    zelle.insert("t");
    lege(Klumpen("V", zelle));
    for (const char* objekt : {"V", "L", "K", "s", "d", "k", "r", "A", "g", "nix"}) {
        const Menge erwartet = punktsammler({}, objekt);
        const generatoren::GesammeltePunkte g = generatoren::gesammeltePunkte(objekt);
        ASSERT_EQ(g.namen.size(), g.orte.size());
        Namen namen;
        for (std::size_t i = 0; i < g.namen.size(); ++i) {
            namen.push_back(*g.namen[i]);
            EXPECT_EQ(g.orte[i], punktListe.at(*g.namen[i]).ortsvektor()) << objekt;
        }
        EXPECT_EQ(namen, Namen(erwartet.begin(), erwartet.end())) << objekt;
    }
}

TEST_F(PunktlistenTest, ClustersThatHoldThemselvesEnd) {
    lege(Klumpen("Z", {"Z", "A", "Y"}));
    lege(Klumpen("Y", {"Z", "B"}));
    EXPECT_EQ(sortiert(objekt2Punktfeld("Z")), Namen({"A", "B"}));
    EXPECT_EQ(punktsammler({}, "Y"), Menge({"A", "B"}));
    EXPECT_EQ(klumpen2PunktSet("Z"), Menge({"A"}));
}

// Names the index still lists whose record is gone add nothing, except a point, which is known by
// its name alone.
TEST_F(PunktlistenTest, NamesWhoseRecordIsGone) {
    lege(Strecke("t", "C", "E"));
    lege(Klumpen("M", {"A", "t", "q"}));
    lege(Klumpen("N", {"M", "B"}));
    legePunkt("P", 7, 7);
    lege(Klumpen("O", {"P", "s"}));
    streckenListe.erase("t");
    polygonListe.erase("q");
    klumpenListe.erase("M");
    punktListe.erase("P");
    for (const char* objekt : {"t", "q", "M"}) {
        EXPECT_EQ(objekt2Punktfeld(objekt), Namen{}) << objekt;
        EXPECT_EQ(punktsammler({}, objekt), Menge{}) << objekt;
    }
    EXPECT_EQ(objekt2Punktfeld("N"), Namen({"B"}));
    EXPECT_EQ(punktsammler({}, "N"), Menge({"B"}));
    EXPECT_EQ(punktsammler({}, "P"), Menge({"P"}));
    EXPECT_EQ(punktsammler({}, "O"), Menge({"A", "B", "P"}));
    EXPECT_EQ(sortiert(klumpen2Punktfeld("O")), Namen({"A", "B", "P"}));
}

TEST_F(PunktlistenTest, DistancesAndSmallHelpers) {
    EXPECT_DOUBLE_EQ(punktDifferenz("A", "B"), 5);
    EXPECT_EQ(punktDifferenz("A", "A"), 0);
    EXPECT_EQ(punktDifferenz("A", "s"), 0);
    EXPECT_EQ(punktDifferenz("nix", "B"), 0);

    legePunkt("A2", 0, 0);
    // B's value with an error far below the last place of a double: B itself. A typed point 1e-13 from
    // B is a figure of that size, and another point.
    lege(Punkt("B2", GVektor(Genau(3.0), Genau(4.0, 1e-30))));
    legePunkt("B3", 3, 4 + 1e-13);
    // Of coincident points the last stays; a name that is no point goes unless it comes last.
    EXPECT_EQ(ohneDoppelpunkteBisAufLetzten({"A", "B", "A2", "B2", "C"}), Namen({"A2", "B2", "C"}));
    EXPECT_EQ(ohneDoppelpunkteBisAufLetzten({"B", "B3"}), Namen({"B", "B3"}));
    EXPECT_EQ(ohneDoppelpunkteBisAufLetzten({"s", "A", "g"}), Namen({"g"}));
    EXPECT_EQ(ohneDoppelpunkteBisAufLetzten({"s"}), Namen({"s"}));
    EXPECT_EQ(stringFeld2Set({"B", "A", "B"}), Menge({"A", "B"}));

    EXPECT_FALSE(spurpunkteVorhanden());
    spurpunktVektoren.push_back({1, 2});
    EXPECT_TRUE(spurpunkteVorhanden());
    resetGeneratorsState();
    EXPECT_FALSE(spurpunkteVorhanden());
    EXPECT_TRUE(spurpunkteSichtbar);
}

}  // namespace
