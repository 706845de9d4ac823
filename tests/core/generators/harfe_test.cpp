#include "figurtest.h"

using namespace zw;
using namespace zw::test;

namespace {

// Two segments from O: OA along the x axis, OB along the y axis.
class HarfeTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("O", 0, 0);
        punkt("A", 4, 0);
        punkt("B", 0, 4);
        strecke("a", "O", "A");
        strecke("b", "O", "B");
    }
    // The strings of a cluster, ordered by the parameter along the first carrier.
    std::vector<std::pair<Vektor, Vektor>> saiten(const std::string& kn) {
        std::vector<std::pair<Vektor, Vektor>> v;
        for (const auto& z : klumpenListe.at(kn).zelle)
            if (z != "a" && z != "b") v.push_back({ort(streckenListe.at(z).von), ort(streckenListe.at(z).bis)});
        std::sort(v.begin(), v.end(), [](const auto& p, const auto& q) { return p.first.x1 < q.first.x1; });
        return v;
    }
};

TEST_F(HarfeTest, StringsBetweenTwoSegments) {
    struct Fall {
        std::string anzahl;
        std::vector<double> t;  // the parameters of the strings
    };
    const Fall faelle[] = {
        {"5", {0, 0.25, 0.5, 0.75, 1}},
        // The fraction stays in the spacing: the last string falls short of the ends.
        {"4.5", {0, 1 / 3.5, 2 / 3.5, 3 / 3.5}},
        {"2", {0, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        frischerZustand();
        SetUp();
        const std::size_t punkte = punktListe.size();
        // Code 61: cluster name, count, first carrier, second carrier.
        fuehreAus(Befehl::harfe, {"h", f.anzahl, "a", "b"});
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(punktListe.size(), punkte + 2 * f.t.size());
        EXPECT_EQ(klumpenListe.at("h").zelle.size(), f.t.size() + 2);
        const auto s = saiten("h");
        ASSERT_EQ(s.size(), f.t.size());
        // From O + t·(A − O) to B + t·(O − B): the second carrier is walked from its end.
        for (std::size_t k = 0; k < s.size(); ++k) {
            EXPECT_NEAR(s[k].first.x1, 4 * f.t[k], eps);
            EXPECT_NEAR(s[k].first.x2, 0, eps);
            EXPECT_NEAR(s[k].second.x1, 0, eps);
            EXPECT_NEAR(s[k].second.x2, 4 - 4 * f.t[k], eps);
        }
        EXPECT_EQ(message.rfind("h mit Zellen", 0), 0u) << message;
    }
}

TEST_F(HarfeTest, UsedClusterNameGivesARecommendedOne) {
    punkt("h", 9, 9);
    genHarfe("h", "a", "b", "3");
    ASSERT_TRUE(lok) << message;
    EXPECT_TRUE(istPunkt("h"));
    ASSERT_EQ(klumpenListe.size(), 1u);
    EXPECT_EQ(klumpenListe.begin()->second.zelle.size(), 5u);
}

TEST_F(HarfeTest, Refusals) {
    kreis("k", "O", 1);
    erwarteAbweisungenOhneObjekte({
        {[] { genHarfe("h", "a", "k", "5"); }, " a und k müssen beides Strecken oder beides Kreise sein."},
        {[] { genHarfe("h", "a", "x", "5"); }, " a und x müssen beides Strecken oder beides Kreise sein."},
        {[] { genHarfe("h", "a", "b", "1"); }, "Die Anzahl der Saiten 1 muss mindestens 2 sein."},
        {[] { genHarfe("h", "a", "b", "1.9"); }, "Die Anzahl der Saiten 1.9 muss mindestens 2 sein."},
        {[] { genHarfe("h", "a", "b", "-5"); }, "Die Anzahl der Saiten -5 muss mindestens 2 sein."},
        {[] { genHarfe("h", "a", "b", "fünf"); }, "Die Anzahl der Saiten fünf lässt sich nicht auswerten."},
        {[] { genHarfe("h", "k", "k", "1"); }, "Die Anzahl der Saiten 1 muss mindestens 2 sein."},
        {[] { genHarfe1("h", "a", "k", "5"); }, "Beide Strecken a und k müssen existieren."},
        {[] { genHarfe2("h", "a", "k", "5"); }, "Beide Kreise a und k müssen existieren."},
        // Two points and a string per string, and the cluster.
        {[] { genHarfe("h", "a", "b", "3334"); },
         "Diese Zeile ergäbe 10003 Objekte; eine Zeile erzeugt höchstens 10000 Objekte."},
    });
}

TEST_F(HarfeTest, StringsBetweenTwoCircles) {
    kreis("k1", "O", 1);
    punkt("P", 5, 0);
    kreis("k2", "P", 2);
    genHarfe("h", "k1", "k2", "6");
    ASSERT_TRUE(lok) << message;
    const auto& zelle = klumpenListe.at("h").zelle;
    EXPECT_EQ(zelle.size(), 8u);
    int saiten = 0;
    for (const auto& z : zelle) {
        if (z == "k1" || z == "k2") continue;
        ++saiten;
        // Each string joins two points at the same angle about their centres.
        const Vektor v = ort(streckenListe.at(z).von), b = ort(streckenListe.at(z).bis);
        EXPECT_NEAR(v.norm(), 1, eps);
        EXPECT_NEAR((b - Vektor(5, 0)).norm(), 2, eps);
        EXPECT_NEAR(2 * v.x1, b.x1 - 5, eps);
        EXPECT_NEAR(2 * v.x2, b.x2, eps);
    }
    EXPECT_EQ(saiten, 6);
}

TEST_F(HarfeTest, FailedDivisionOfTheSecondCircleLeavesNoPointsOnTheFirst) {
    kreis("k1", "O", 1);
    // A circle whose centre has gone cannot be divided.
    lege(Kreis("k2", "fort", 1));
    Bestand b;
    genHarfe("h", "k1", "k2", "4");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(message.empty());
    b.unveraendert();
}

}  // namespace
