#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

using Namen = std::vector<std::string>;
using Menge = std::set<std::string>;

struct Ort {
    const char* name;
    double x, y;
};

// Places the points and a cluster K of them.
void verklumpt(const std::vector<Ort>& orte) {
    Menge zelle;
    for (const Ort& o : orte) {
        legePunkt(o.name, o.x, o.y);
        zelle.insert(o.name);
    }
    lege(Klumpen("K", zelle));
}

Namen ecken(const std::string& polygon) {
    auto p = polygonListe.find(polygon);
    return p == polygonListe.end() ? Namen{} : p->second.ecken;
}

Vektor ort(const std::string& p) { return punktListe.at(p).ortsvektor(); }

double kreuz(const Vektor& o, const Vektor& a, const Vektor& b) {
    return (a.x1 - o.x1) * (b.x2 - o.x2) - (a.x2 - o.x2) * (b.x1 - o.x1);
}

class HuelleTest : public ZwTest {
protected:
    void huelle(const std::string& kern = "K") {
        lok = true;
        einhuellen("H", kern);
    }
};

TEST_F(HuelleTest, SmallFiguresWithTheirStart) {
    struct Fall {
        const char* was;
        std::vector<Ort> orte;
        Namen ecken;
    };
    const Fall faelle[] = {
        // Four corners equally far from the centre: the second name starts the walk; its side
        // counterclockwise is parallel to the test ray, so the listing begins one corner earlier.
        {"square and centre", {{"A", 0, 0}, {"B", 2, 0}, {"C", 2, 2}, {"D", 0, 2}, {"E", 1, 1}},
         {"A", "B", "C", "D", "A"}},
        // A is farthest; the side from A to B turns inward by less than 45 degrees.
        {"gentle side", {{"A", 4, 0}, {"B", 2, 3}, {"C", -2, 1}, {"D", -1, -2}}, {"A", "B", "C", "D", "A"}},
        // The side from A to B turns inward steeply: the listing begins at A's clockwise neighbour.
        {"steep side", {{"A", 4, 0}, {"B", 1, 2}, {"C", -2, 1}, {"D", -1, -2}}, {"D", "A", "B", "C", "D"}},
        // On one line: the two ends, the farther from the centroid first (a tie goes to the first).
        {"collinear", {{"A", 0, 0}, {"B", 1, 1}, {"C", 2, 2}, {"D", 3, 3}}, {"A", "D", "A"}},
        {"two points", {{"Q", 5, 1}, {"P", 0, 0}}, {"P", "Q", "P"}},
        // C lies where A lies but is no neighbour of A in name order; it must not become a corner.
        {"coincident apart", {{"A", 0, 0}, {"B", 4, 0}, {"C", 0, 0}, {"D", 0, 3}, {"E", 1e-7, 0}},
         {"A", "B", "D", "A"}},
        {"two names at one place", {{"A", 1, 1}, {"B", 1, 1}, {"C", 3, 1}}, {"A", "C", "A"}},
        // Each place twice, the second time apart from the first: the first name of each place is its corner.
        {"places repeated apart", {{"A", 0, 0}, {"B", 4, 0}, {"C", 0, 3}, {"D", 0, 0}, {"E", 4, 0}, {"F", 0, 3}, {"G", 1e-7, 0}},
         {"A", "B", "C", "A"}},
        // Each place a thousand times, interleaved, and a place inside as often: equal places side by
        // side in sorted order, one corner each, named by its first name.
        {"places a thousand times",
         [] {
             static std::vector<std::string> namen;
             for (int i = 0; i < 4000; ++i) namen.push_back("P" + std::to_string(10000 + i));
             std::vector<Ort> orte;
             const double stellen[4][2] = {{0, 0}, {4, 0}, {0, 3}, {1, 1}};
             for (int i = 0; i < 4000; ++i) orte.push_back({namen[i].c_str(), stellen[i % 4][0], stellen[i % 4][1]});
             return orte;
         }(),
         {"P10000", "P10001", "P10002", "P10000"}},
        // M and N lie on the side from A to B, X on the side from D to A.
        {"corners on sides", {{"A", 0, 0}, {"M", 1, 0}, {"N", 2, 0}, {"B", 3, 0}, {"C", 3, 3}, {"D", 0, 3},
                              {"X", 0, 1.5}},
         {"C", "D", "A", "B", "C"}},
    };
    for (const Fall& f : faelle) {
        SetUp();
        verklumpt(f.orte);
        huelle();
        EXPECT_TRUE(lok) << f.was << ": " << message;
        EXPECT_EQ(ecken("H"), f.ecken) << f.was;
    }
}

TEST_F(HuelleTest, ConfirmationAndName) {
    verklumpt({{"A", 0, 0}, {"B", 2, 0}, {"C", 2, 2}, {"D", 0, 2}});
    huelle();
    EXPECT_EQ(message, "H mit Ecken [\"A\", \"B\", \"C\", \"D\", \"A\"] wurde in die Polygonliste eingefügt.");
    // The wanted name is taken now: the next hull gets the first free polygon name.
    const std::string frei = empfohlenerName(grafikArt::polygon);
    huelle();
    EXPECT_TRUE(istPolygon(frei));
    EXPECT_EQ(ecken(frei), ecken("H"));
    // Nothing is made when an earlier step of the run has failed.
    const auto vorher = zw::index;
    lok = false;
    einhuellen("H2", "K");
    EXPECT_FALSE(lok);
    EXPECT_EQ(zw::index, vorher);
}

TEST_F(HuelleTest, Refusals) {
    legePunkt("A", 1, 1);
    // One place within the rounding of the coordinates; a figure of 1e-7 would have a hull of its own.
    legePunkt("B", 1, 1 + 5e-15);
    legePunkt("C", 1 - 5e-15, 1);
    legePunkt("Z", std::numeric_limits<double>::infinity(), 0);
    lege(Gerade("g", 1, 1, 1));
    lege(Kreis("k", "A", 2));
    lege(Klumpen("K", {"A", "B", "C"}));
    lege(Klumpen("L", {"A", "Z"}));
    lege(Klumpen("S", {"S"}));
    const auto vorher = zw::index;
    erwarteAbweisungen({
        {[] { einhuellen("H", "nix"); }, "Ohne Punkte gibt es keine Hülle."},
        {[] { einhuellen("H", "g"); }, "Ohne Punkte gibt es keine Hülle."},
        {[] { einhuellen("H", "S"); }, "Ohne Punkte gibt es keine Hülle."},
        {[] { einhuellen("H", "A"); }, "Ein einziger Punkt bedarf keiner Hülle"},
        {[] { einhuellen("H", "k"); }, "Ein einziger Punkt bedarf keiner Hülle"},
        {[] { einhuellen("H", "K"); }, "Die Punkte aus K liegen alle an einer Stelle und haben keine Hülle."},
        {[] { einhuellen("H", "L"); }, "Mit den Koordinaten der Punkte aus L lässt sich keine Hülle berechnen."},
    });
    EXPECT_EQ(zw::index, vorher);
}

// The hull works on positions alone: objects whose names a walk through the store would borrow stay
// untouched, even when their names are unlocked for redefinition.
TEST_F(HuelleTest, LeavesTheUsersObjectsAlone) {
    verklumpt({{"A", 0, 0}, {"B", 2, 0}, {"C", 1, 3}, {"D", 1, 1}});
    legePunkt("Sp", 7, 7);
    legePunkt("Rp", 8, 8);
    lege(Strecke("hStrecke", "Sp", "Rp"));
    lege(Strahl("hStrahl", "Sp", "Rp"));
    lege(Gerade("hGerade", 0, 1, 2));
    for (const char* n : {"Sp", "Rp", "hStrecke", "hStrahl", "hGerade"}) indiziere(n);
    const auto punkte = punktListe;
    const auto strecken = streckenListe;
    const auto geraden = geradenListe;
    auto index = zw::index;
    huelle();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(ecken("H"), Namen({"B", "C", "A", "B"}));
    EXPECT_EQ(punktListe.size(), punkte.size());
    EXPECT_EQ(punktListe.at("Sp").x, 7);
    EXPECT_EQ(streckenListe.size(), strecken.size());
    EXPECT_EQ(geradenListe.size(), geraden.size());
    index["H"] = grafikArt::polygon;
    EXPECT_EQ(zw::index, index);
}

// Figures whose sides bend by less than the hull used to tolerate, and grids full of collinear points.
TEST_F(HuelleTest, ToleranceFollowsTheFigure) {
    struct Fall {
        const char* was;
        double radius, mx, my;
    };
    for (const Fall& f : {Fall{"small", 0.01, 0, 0}, Fall{"far out", 1, 5e4, -5e4}, Fall{"large", 1e5, 0, 0}}) {
        SetUp();
        Menge zelle;
        for (int i = 0; i < 100; ++i) {
            const std::string n = "P" + std::to_string(100 + i);
            const double w = i * 2 * std::acos(-1.0) / 100;
            legePunkt(n, f.mx + f.radius * std::cos(w), f.my + f.radius * std::sin(w));
            zelle.insert(n);
        }
        lege(Klumpen("K", zelle));
        huelle();
        const Namen e = ecken("H");
        ASSERT_EQ(e.size(), 101u) << f.was;
        EXPECT_EQ(Menge(e.begin(), e.end()), zelle) << f.was;
    }

    SetUp();
    Menge zelle;
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 4; ++y) {
            const std::string n = "G" + std::to_string(x) + std::to_string(y);
            legePunkt(n, 0.1 * x, 0.1 * y);
            zelle.insert(n);
        }
    lege(Klumpen("K", zelle));
    huelle();
    const Namen e = ecken("H");
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(Menge(e.begin(), e.end()), Menge({"G00", "G60", "G64", "G04"}));
    EXPECT_EQ(e.front(), e.back());
}

// A figure at any scale has the hull it has at size 1, with the same corners in the same order: nine
// points of a square and its inside, a triangle with points on its sides and a thin sliver whose third
// corner sits a millionth of its length off the base, all far beyond the squares' range and far below it.
TEST_F(HuelleTest, EveryScaleGivesTheHullOfSizeOne) {
    const std::vector<std::vector<Vektor>> figuren{
        {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}},
        {{-1, -1}, {0, -1}, {1, -1}, {0.2, 0.1}, {0, 1}, {-0.5, 0}, {0.5, 0}, {0.1, -0.3}},
        {{0, 0}, {1, 0}, {0.5, 1e-6}, {0.3, 0}, {0.5, 1e-7}},
    };
    const std::vector<std::vector<std::size_t>> soll{{6, 0, 2, 8}, {2, 4, 0}, {0, 1, 2}};
    for (std::size_t f = 0; f < figuren.size(); ++f) {
        ASSERT_EQ(huellenEcken(figuren[f]), soll[f]) << f;
        // Powers of two near 1e-300, 1e-200, 1e-100, 1e100, 1e200 and 1e300: the scaled positions are
        // exact, so that ties between corners as far from the centroid fall as at size 1.
        for (const double s : {std::ldexp(1.0, -996), std::ldexp(1.0, -664), std::ldexp(1.0, -332), std::ldexp(1.0, 332),
                               std::ldexp(1.0, 664), std::ldexp(1.0, 996), -std::ldexp(1.0, 996)}) {
            std::vector<Vektor> orte;
            for (const Vektor& v : figuren[f]) orte.push_back(s * v);
            std::vector<std::size_t> h = huellenEcken(orte);
            // Mirrored through the origin, the hull starts at the image of the same corner.
            EXPECT_EQ(h, soll[f]) << f << " at " << s;
            // Far out and shifted by much more than its size, the figure keeps its corners as a set.
            for (Vektor& v : orte) v = v + Vektor(3 * s, -2 * s);
            h = huellenEcken(orte);
            std::sort(h.begin(), h.end());
            std::vector<std::size_t> menge = soll[f];
            std::sort(menge.begin(), menge.end());
            EXPECT_EQ(h, menge) << f << " at " << s << ", shifted";
        }
    }
    // The command takes points far out, and tiny ones, as it takes them at size 1.
    for (const double s : {1.0, 1e300, 1e-300}) {
        SetUp();
        verklumpt({{"A", 0, 0}, {"B", s, 0}, {"C", s, s}, {"D", 0, s}, {"E", s / 2, s / 2}});
        huelle();
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(ecken("H"), Namen({"A", "B", "C", "D", "A"})) << s;
    }
}

// Seeded random sets against a hull found the slow way: a point is a corner exactly when no triangle
// of three other points holds it.
TEST_F(HuelleTest, RandomSetsAgainstExtremePoints) {
    std::mt19937 zufall(17);
    for (int runde = 0; runde < 40; ++runde) {
        SetUp();
        const int n = 3 + runde % 25;
        std::uniform_real_distribution<double> koordinate(runde % 2 ? -1e3 : 0, runde % 2 ? 1e3 : 1);
        Menge zelle;
        std::vector<std::pair<std::string, Vektor>> punkte;
        for (int i = 0; i < n; ++i) {
            const std::string name = "P" + std::to_string(i);
            const Vektor v(koordinate(zufall), koordinate(zufall));
            legePunkt(name, v.x1, v.x2);
            zelle.insert(name);
            punkte.emplace_back(name, v);
        }
        lege(Klumpen("K", zelle));
        huelle();
        ASSERT_TRUE(lok) << message;
        const Namen e = ecken("H");
        ASSERT_GE(e.size(), 4u);
        ASSERT_EQ(e.front(), e.back());

        Menge extrem;
        for (const auto& [name, p] : punkte) {
            bool innen = false;
            for (std::size_t a = 0; a < punkte.size() && !innen; ++a)
                for (std::size_t b = a + 1; b < punkte.size() && !innen; ++b)
                    for (std::size_t c = b + 1; c < punkte.size() && !innen; ++c) {
                        const Vektor& pa = punkte[a].second;
                        const Vektor& pb = punkte[b].second;
                        const Vektor& pc = punkte[c].second;
                        if (punkte[a].first == name || punkte[b].first == name || punkte[c].first == name)
                            continue;
                        const double s1 = kreuz(pa, pb, p), s2 = kreuz(pb, pc, p), s3 = kreuz(pc, pa, p);
                        innen = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
                    }
            if (!innen) extrem.insert(name);
        }
        EXPECT_EQ(Menge(e.begin(), e.end()), extrem) << "round " << runde;

        // Counterclockwise, strictly convex at every corner, and every point inside or on it.
        for (std::size_t i = 0; i + 1 < e.size(); ++i) {
            const Vektor a = ort(e[i]), b = ort(e[i + 1]), c = ort(e[(i + 2) % (e.size() - 1)]);
            EXPECT_GT(kreuz(a, b, c), 0) << "round " << runde << " corner " << e[i + 1];
            for (const auto& [name, p] : punkte) EXPECT_GE(kreuz(a, b, p), -1e-9) << name;
        }
    }
}

// The convexity test of polygons compares the perimeter with the hull's; fine polygons with corners
// on their sides and many corners must pass, a single dent must fail, and the store stays as it was.
TEST_F(HuelleTest, ConvexityTestOfPolygons) {
    Namen ecken;
    for (int i = 0; i < 2000; ++i) {
        const std::string n = "E" + std::to_string(i);
        const double w = i * 2 * std::acos(-1.0) / 2000;
        legePunkt(n, 3 * std::cos(w), 3 * std::sin(w));
        ecken.push_back(n);
    }
    ecken.push_back(ecken.front());
    legePunkt("M", 3, 0);  // on the first corner
    legePunkt("D", 0, 2.9);
    const auto index = zw::index;
    const auto polygone = polygonListe;
    EXPECT_TRUE(Polygon("p", ecken).istKonvex());
    Namen mitDoppel = ecken;
    mitDoppel.insert(mitDoppel.begin() + 1, "M");
    EXPECT_TRUE(Polygon("p", mitDoppel).istKonvex());
    Namen mitDelle = ecken;
    mitDelle[500] = "D";
    EXPECT_FALSE(Polygon("p", mitDelle).istKonvex());
    EXPECT_EQ(zw::index, index);
    EXPECT_EQ(polygonListe.size(), polygone.size());
}

TEST_F(HuelleTest, SimplifyingKeepsOutlinesClosedAndChainsOpen) {
    legePunkt("A", 0, 0);
    legePunkt("M", 1, 0);
    legePunkt("B", 2, 0);
    legePunkt("C", 2, 2);
    legePunkt("N", 1, 2);
    legePunkt("D", 0, 2);
    // Where a chain turns back twice within 3e-200 of A, beside sides of 2.
    legePunkt("W", 3e-200, 0);
    legePunkt("V", 1e-200, 0);
    struct Fall {
        Namen vorher, nachher;
    };
    const Fall faelle[] = {
        {{"A", "B", "A"}, {"A", "B", "A"}},
        {{"A", "W", "V", "C"}, {"A", "W", "V", "C"}},
        {{"A", "V", "W", "C"}, {"A", "C"}},
        {{"M", "B", "C", "N", "D", "A", "M"}, {"B", "C", "D", "A", "B"}},
        {{"A", "M", "B", "C", "N", "D", "A"}, {"A", "B", "C", "D", "A"}},
        // An open chain keeps its ends; the corner where it turns back stays.
        {{"M", "B", "C", "N", "D"}, {"M", "B", "C", "D"}},
        {{"A", "B", "M"}, {"A", "B", "M"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(huelleVereinfachen(Polygon("p", f.vorher)).ecken, f.nachher);

    lege(Polygon("p", {"A", "M", "B", "C", "D", "A"}));
    polygonGlaetten("p");
    EXPECT_EQ(ecken("p"), Namen({"A", "B", "C", "D", "A"}));
}

// The same outlines and the same orthocentre at every size: the cross and dot products of the corners'
// differences, and the tolerance as a share of the size squared, vanish for corners of 1e-162 and
// overflow for corners of 1e155, where every corner, or none, went.
TEST_F(HuelleTest, SimplifyingAndTheOrthocentreAtEverySize) {
    struct Fall {
        Namen vorher, nachher;
    };
    const Fall faelle[] = {
        {{"M", "B", "C", "N", "D", "A", "M"}, {"B", "C", "D", "A", "B"}},
        {{"A", "K", "B", "C", "D", "A"}, {"A", "K", "B", "C", "D", "A"}},
        {{"M", "B", "C", "N", "D"}, {"M", "B", "C", "D"}},
        {{"A", "B", "M"}, {"A", "B", "M"}},
    };
    for (const double s : {1.0, 1e-3, 1e12, 1e-162, 1e-200, 1e-300, 1e160, 1e200, 1e300}) {
        SCOPED_TRACE(kurzText(s));
        plattform = frischerZustand();
        const std::pair<const char*, Vektor> orte[] = {{"A", {0, 0}}, {"M", {1, 0}}, {"B", {2, 0}}, {"C", {2, 2}},
                                                      {"N", {1, 2}}, {"D", {0, 2}}, {"K", {1, 0.01}}, {"E", {4, 0}},
                                                      {"F", {1, 3}}};
        for (const auto& [n, v] : orte) legePunkt(n, s * v.x1, s * v.x2);
        for (const Fall& f : faelle) EXPECT_EQ(huelleVereinfachen(Polygon("p", f.vorher)).ecken, f.nachher);
        const auto h = hoehenSchnittpunktVektorXX("A", "E", "F");
        ASSERT_TRUE(h.has_value());
        EXPECT_NEAR(h->x1 / s, 1, 1e-12);
        EXPECT_NEAR(h->x2 / s, 1, 1e-12);
        EXPECT_FALSE(hoehenSchnittpunktVektorXX("A", "E", "B").has_value());
    }
}

TEST_F(HuelleTest, SmallServices) {
    legePunkt("A", 0, 0);
    legePunkt("B", 4, 0);
    legePunkt("C", 1, 3);
    legePunkt("D", 2, 0);
    const auto h = hoehenSchnittpunktVektorXX("A", "B", "C");
    ASSERT_TRUE(h.has_value());
    EXPECT_NEAR(h->x1, 1, 1e-12);
    EXPECT_NEAR(h->x2, 1, 1e-12);
    EXPECT_FALSE(hoehenSchnittpunktVektorXX("A", "B", "D").has_value());
    EXPECT_FALSE(hoehenSchnittpunktVektorXX("A", "B", "nix").has_value());

    lege(Strecke("s", "A", "B"));
    lege(Kreis("k", "C", 2));
    lege(Kreis("n", "C", 0));
    EXPECT_EQ(punktPos(0.25, "s"), Vektor(1, 0));
    EXPECT_NEAR(punktPos(0.25, "k").x1, 1, 1e-12);
    EXPECT_NEAR(punktPos(0.25, "k").x2, 5, 1e-12);
    EXPECT_EQ(punktPos(0.25, "n"), nullvec);
    EXPECT_EQ(punktPos(0.25, "A"), nullvec);

    EXPECT_EQ(genHuellenPolygon({"A", "B", "C", "D", "nix"}), Namen({"A", "B", "C", "A"}));
    EXPECT_TRUE(genHuellenPolygon({"A", "nix"}).empty());
}

}  // namespace
