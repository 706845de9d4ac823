#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sstream>

#include "kernel/stuetzkreis.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/kreispunkte.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

using Menge = std::set<std::string>;

double abstand(const Vektor& a, const Vektor& b) { return std::hypot(a.x1 - b.x1, a.x2 - b.x2); }

// The smallest enclosing circle the slow way: every circle over two points as diameter and every
// circle through three, the smallest that holds all points.
std::pair<Vektor, double> langsamerKreis(const std::vector<Vektor>& p) {
    std::pair<Vektor, double> best{nullvec, std::numeric_limits<double>::infinity()};
    auto pruefe = [&](const Vektor& m, double r) {
        if (!(r < best.second)) return;
        for (const Vektor& q : p)
            if (abstand(q, m) > r * (1 + 1e-9) + 1e-12) return;
        best = {m, r};
    };
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            pruefe(0.5 * (p[i] + p[j]), abstand(p[i], p[j]) / 2);
            for (std::size_t k = j + 1; k < p.size(); ++k) {
                const Vektor b = p[j] - p[i], c = p[k] - p[i];
                const double d = 2 * (b.x1 * c.x2 - b.x2 * c.x1);
                if (std::fabs(d) < 1e-12) continue;
                const double b2 = b * b, c2 = c * c;
                const Vektor u((c.x2 * b2 - b.x2 * c2) / d, (b.x1 * c2 - c.x1 * b2) / d);
                pruefe(p[i] + u, u.norm());
            }
        }
    return best;
}

class MiniKreisTest : public ZwTest {
protected:
    // Encloses the object's points in the circle of that (free) name; the circle, if one was made.
    std::optional<Kreis> kreisUm(const std::string& kern, const std::string& name = "k") {
        lok = true;
        minimalEinhuellen(name, kern);
        auto k = kreisListe.find(name);
        if (k == kreisListe.end()) return std::nullopt;
        return k->second;
    }
    Vektor mitte(const Kreis& k) { return punktListe.at(k.zentrum).ortsvektor(); }
};

TEST_F(MiniKreisTest, SmallFigures) {
    struct Fall {
        const char* was;
        std::vector<std::pair<double, double>> ecken;
        double mx, my, r;
    };
    const Fall faelle[] = {
        {"segment", {{1, 1}, {5, 4}}, 3, 2.5, 2.5},
        {"short segment", {{0, 0.1}, {0, 0.2}}, 0, 0.15, 0.05},
        {"right triangle", {{0, 0}, {3, 0}, {0, 4}}, 1.5, 2, 2.5},
        {"obtuse triangle", {{0, 0}, {10, 0}, {4, 1}}, 5, 0, 5},
        {"acute triangle", {{0, 0}, {4, 0}, {1, 3}}, 2, 1, std::sqrt(5.0)},
        {"large acute triangle", {{0, 0}, {2000, 0}, {1000, 1500}}, 1000, 1500 - 3250.0 / 3, 3250.0 / 3},
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 1, std::sqrt(2.0)},
        {"one place", {{3, -2}, {3, -2}, {3, -2}}, 3, -2, 0},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Menge zelle;
        for (std::size_t i = 0; i < f.ecken.size(); ++i) {
            const std::string n = "P" + std::to_string(i);
            legePunkt(n, f.ecken[i].first, f.ecken[i].second);
            zelle.insert(n);
        }
        lege(Klumpen("K", zelle));
        const auto k = kreisUm("K");
        ASSERT_TRUE(k.has_value()) << f.was << ": " << message;
        EXPECT_TRUE(lok) << f.was;
        EXPECT_NEAR(mitte(*k).x1, f.mx, 1e-9) << f.was;
        EXPECT_NEAR(mitte(*k).x2, f.my, 1e-9) << f.was;
        EXPECT_NEAR(k->radius, f.r, 1e-9) << f.was;
        EXPECT_EQ(k->zentrum, "ZP") << f.was;
        EXPECT_EQ(k->startWinkel, 0);
        EXPECT_EQ(k->endWinkel, 360);
        EXPECT_EQ(message, "Der minimal einhüllende Kreis der Punkte aus K wurde konstruiert") << f.was;
    }
}

// Far out the squared distances of the search would run beyond the finite numbers and every point would
// count as inside the first one; tiny figures would have their squares vanish.
TEST_F(MiniKreisTest, FarAndTinyFigures) {
    struct Fall {
        const char* was;
        std::vector<std::pair<double, double>> ecken;
        double mx, my, r;
    };
    const Fall faelle[] = {
        {"three points near 1.7e200", {{1.5e200, -1.5e200}, {1.7e200, -1.7e200}, {1.7e200, 1.7e200}}, 1.7e200, 0, 1.7e200},
        {"acute triangle at 1e160", {{0, 0}, {4e160, 0}, {1e160, 3e160}}, 2e160, 1e160, std::sqrt(5.0) * 1e160},
        {"segment across the largest numbers", {{-1.7e308, 0}, {1.7e308, 0}}, 0, 0, 1.7e308},
        {"acute triangle at 1e-160", {{0, 0}, {4e-160, 0}, {1e-160, 3e-160}}, 2e-160, 1e-160, std::sqrt(5.0) * 1e-160},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Menge zelle;
        for (std::size_t i = 0; i < f.ecken.size(); ++i) {
            const std::string n = "P" + std::to_string(i);
            legePunkt(n, f.ecken[i].first, f.ecken[i].second);
            zelle.insert(n);
        }
        lege(Klumpen("K", zelle));
        const auto k = kreisUm("K");
        ASSERT_TRUE(k.has_value()) << f.was << ": " << message;
        // Ten digits: far beyond the rounding of the search, far below any wrong circle.
        const double genau = 1e-10 * f.r;
        EXPECT_NEAR(mitte(*k).x1, f.mx, genau) << f.was;
        EXPECT_NEAR(mitte(*k).x2, f.my, genau) << f.was;
        EXPECT_NEAR(k->radius, f.r, genau) << f.was;
    }
}

// A figure small beside its distance from the origin: a point counts as inside by the rounding of its
// coordinates, not by a share of them, so the circle is the triangle's own and holds every corner. The
// acute triangle's smallest circle is its circumcircle, which the circumcircle command makes too.
TEST_F(MiniKreisTest, SmallBesideLarge) {
    struct Fall {
        double o, s;
    };
    for (const Fall& f : {Fall{0, 1}, Fall{0, 1e-3}, Fall{1e6, 1}, Fall{3e11, 1}, Fall{1e12, 1}, Fall{1e12, 1e-2},
                          Fall{1e200, 1e188}}) {
        SetUp();
        SCOPED_TRACE(kurzText(f.o) + " / " + kurzText(f.s));
        const double ecken[3][2] = {{-0.5, 0}, {0.5, 0}, {0.1, 0.9}};
        const char* namen[3] = {"A", "B", "C"};
        std::vector<Vektor> orte;
        for (int i = 0; i < 3; ++i) {
            orte.emplace_back(f.o + f.s * ecken[i][0], f.o + f.s * ecken[i][1]);
            legePunkt(namen[i], orte.back().x1, orte.back().x2);
        }
        lege(Dreieck("d", "A", "B", "C"));
        const auto k = kreisUm("d", "mk");
        ASSERT_TRUE(k.has_value()) << message;
        lok = true;
        genUmkreis("uk", "d");
        ASSERT_TRUE(lok && istKreis("uk")) << message;
        // The corners carry the rounding of coordinates of size o: a few units of it.
        const double rundung = 16 * std::ldexp(1.0, -53) * std::max(f.o, f.s);
        EXPECT_NEAR(k->radius, kreisListe.at("uk").radius, rundung);
        EXPECT_GT(k->radius, 0.45 * f.s);
        for (const Vektor& v : orte) EXPECT_LE(abstand(v, mitte(*k)), k->radius + rundung);
    }
}

TEST_F(MiniKreisTest, EveryKindOfObject) {
    legePunkt("A", 0, 0);
    legePunkt("B", 4, 0);
    legePunkt("C", 0, 3);
    legePunkt("D", 10, 10);
    lege(Strecke("s", "A", "B"));
    lege(Dreieck("d", "A", "B", "C"));
    lege(Polygon("p", {"A", "B", "C", "A"}));
    lege(Strahl("r", "A", "D"));
    lege(Klumpen("I", {"C", "D"}));
    lege(Klumpen("O", {"I", "s", "O"}));
    struct Fall {
        const char* objekt;
        double r;
    };
    for (const Fall& f : {Fall{"s", 2}, Fall{"d", 2.5}, Fall{"p", 2.5}, Fall{"O", abstand({0, 0}, {10, 10}) / 2}}) {
        const auto k = kreisUm(f.objekt, std::string("k") + f.objekt);
        ASSERT_TRUE(k.has_value()) << f.objekt;
        EXPECT_NEAR(k->radius, f.r, 1e-12) << f.objekt;
    }
    // "ZP" is taken after the first run: later centres take recommended point names.
    EXPECT_TRUE(istPunkt("ZP"));
    EXPECT_EQ(punktListe.size(), 4u + 4u);
}

TEST_F(MiniKreisTest, WantedNameGoesThroughTaufname) {
    legePunkt("A", 0, 0);
    legePunkt("B", 2, 0);
    lege(Strecke("s", "A", "B"));
    lege(Gerade("k", 1, 0, 5));
    const std::string frei = empfohlenerName(grafikArt::kreis);
    lok = true;
    minimalEinhuellen("k", "s");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(istGerade("k"));
    ASSERT_TRUE(istKreis(frei)) << message;
    EXPECT_EQ(kreisListe.at(frei).zentrum, "ZP");
}

TEST_F(MiniKreisTest, Refusals) {
    legePunkt("A", 0, 0);
    legePunkt("B", 1, 1);
    legePunkt("U", std::numeric_limits<double>::infinity(), 0);
    lege(Strahl("r", "A", "B"));
    lege(Kreis("c", "A", 3));
    lege(Gerade("g", 1, 1, 1));
    lege(Klumpen("K", {"A", "K"}));
    lege(Klumpen("N", {"A", "U"}));
    auto satz = [](const std::string& k) {
        return "Das Objekt " + k + " enthält nicht mindestens zwei Punkte oder ist dem Programm nicht bekannt.";
    };
    const auto vorher = zw::index;
    erwarteAbweisungen({
        {[] { minimalEinhuellen("k", "r"); }, satz("r")},
        {[] { minimalEinhuellen("k", "c"); }, satz("c")},
        {[] { minimalEinhuellen("k", "A"); }, satz("A")},
        {[] { minimalEinhuellen("k", "g"); }, satz("g")},
        {[] { minimalEinhuellen("k", "nix"); }, satz("nix")},
        {[] { minimalEinhuellen("k", "K"); }, satz("K")},
        {[] { minimalEinhuellen("k", "N"); }, "Für die Punkte aus N lässt sich kein einhüllender Kreis berechnen."},
    });
    EXPECT_EQ(zw::index, vorher);
}

// Seeded random sets, some with points on one circle or on one line: the circle holds every point,
// is as small as the slow search finds, and rests on two opposite points or on three that surround
// its centre.
TEST_F(MiniKreisTest, RandomSetsAgainstTheSlowSearch) {
    std::mt19937 zufall(86);
    for (int runde = 0; runde < 60; ++runde) {
        const int n = 2 + runde % 20;
        const double skala = runde % 3 == 0 ? 1e-3 : (runde % 3 == 1 ? 1 : 1e4);
        std::uniform_real_distribution<double> gleich(-skala, skala);
        std::uniform_real_distribution<double> winkel(0, 2 * std::acos(-1.0));
        std::vector<Vektor> p;
        for (int i = 0; i < n; ++i) {
            switch (runde % 4) {
                case 0: p.emplace_back(gleich(zufall), gleich(zufall)); break;
                case 1: {
                    const double w = winkel(zufall);
                    p.emplace_back(skala * std::cos(w), skala * std::sin(w));
                    break;
                }
                case 2: {
                    const double t = gleich(zufall);
                    p.emplace_back(t, 2 * t + skala);
                    break;
                }
                default: p.emplace_back(std::round(gleich(zufall) / skala * 3), std::round(gleich(zufall) / skala * 3));
            }
        }
        const Kreisdaten k = kleinsterKreis(p);
        ASSERT_TRUE(k.gefunden);
        const auto [m, r] = langsamerKreis(p);
        const double toleranz = 1e-9 * std::max(1.0, r);
        EXPECT_NEAR(k.radius, r, toleranz) << "round " << runde;
        std::vector<Vektor> rand;
        for (const Vektor& q : p) {
            EXPECT_LE(abstand(q, k.zentrum), k.radius + toleranz) << "round " << runde;
            if (abstand(q, k.zentrum) >= k.radius - toleranz) rand.push_back(q);
        }
        bool getragen = false;
        for (std::size_t a = 0; a < rand.size(); ++a)
            for (std::size_t b = a + 1; b < rand.size(); ++b) {
                if (abstand(rand[a], rand[b]) >= 2 * k.radius - toleranz) getragen = true;
                for (std::size_t c = b + 1; c < rand.size(); ++c) {
                    // The centre lies in the triangle of the three (the triangle is not obtuse).
                    auto kr = [](const Vektor& o, const Vektor& x, const Vektor& y) {
                        return (x.x1 - o.x1) * (y.x2 - o.x2) - (x.x2 - o.x2) * (y.x1 - o.x1);
                    };
                    const double s1 = kr(rand[a], rand[b], k.zentrum), s2 = kr(rand[b], rand[c], k.zentrum),
                                 s3 = kr(rand[c], rand[a], k.zentrum);
                    const double e = toleranz * k.radius;
                    if ((s1 >= -e && s2 >= -e && s3 >= -e) || (s1 <= e && s2 <= e && s3 <= e)) getragen = true;
                }
            }
        EXPECT_TRUE(getragen || k.radius == 0) << "round " << runde;
    }
}

// n positions at equal angles round (mx, my), each at the radius r times a factor drawn between
// 1 − abweichung and 1 + abweichung.
std::vector<Vektor> aufKreis(int n, double mx, double my, double r, double abweichung) {
    const double pi = std::acos(-1.0);
    std::mt19937_64 zufall(65);
    std::uniform_real_distribution<double> faktor(1 - abweichung, 1 + abweichung);
    std::vector<Vektor> orte;
    for (int i = 0; i < n; ++i) {
        const double w = 2 * pi * i / n;
        const double ri = abweichung == 0 ? r : r * faktor(zufall);
        orte.emplace_back(mx + ri * std::cos(w), my + ri * std::sin(w));
    }
    return orte;
}

bool bitgleich(const Kreisdaten& a, const Kreisdaten& b) {
    return std::bit_cast<std::uint64_t>(a.zentrum.x1) == std::bit_cast<std::uint64_t>(b.zentrum.x1) &&
           std::bit_cast<std::uint64_t>(a.zentrum.x2) == std::bit_cast<std::uint64_t>(b.zentrum.x2) &&
           std::bit_cast<std::uint64_t>(a.radius) == std::bit_cast<std::uint64_t>(b.radius);
}

// The order the search visits the positions in is drawn from a secret of the process, so no input can
// choose it; the circle depends on the positions alone: the same positions, in any order and whatever
// the order of the search, give the same circle to the last bit, also where many of them lie on it or
// next to it by less than their rounding, so that a search in floating point would end with one of many
// circles through three of them.
TEST_F(MiniKreisTest, DieselbenOrteGebenInJederReihenfolgeDenselbenKreis) {
    const double pi = std::acos(-1.0);
    std::mt19937 zufall(86);
    std::uniform_real_distribution<double> gleich(-1, 1);
    struct Fall {
        const char* was;
        std::vector<Vektor> orte;
    };
    std::vector<Fall> faelle;
    faelle.push_back({"ein Quadrat", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}});
    std::vector<Vektor> vieleck, verschoben, kreis, gerade, zufaellig, doppelt, winzig;
    for (int i = 0; i < 12; ++i) vieleck.emplace_back(std::cos(2 * pi * i / 12), std::sin(2 * pi * i / 12));
    for (int i = 0; i < 7; ++i)
        verschoben.emplace_back(1e6 + 1e-3 * std::cos(2 * pi * i / 7), -3e5 + 1e-3 * std::sin(2 * pi * i / 7));
    for (int i = 0; i < 40; ++i) {
        const double w = pi * gleich(zufall);
        kreis.emplace_back(5 + 3 * std::cos(w), 7 + 3 * std::sin(w));
        kreis.emplace_back(5 + gleich(zufall), 7 + gleich(zufall));
    }
    for (int i = 0; i < 50; ++i) gerade.emplace_back(0.1 * i, 0.3 * i - 2);
    for (int i = 0; i < 300; ++i) zufaellig.emplace_back(gleich(zufall), gleich(zufall));
    for (int i = 0; i < 30; ++i) doppelt.emplace_back(i % 3, (i % 5) * 0.5);
    for (const Vektor& v : aufKreis(60, 0, 0, 1, 0)) winzig.push_back(1e-300 * v);
    winzig.emplace_back(0, 0);
    faelle.push_back({"ein regelmäßiges Zwölfeck", vieleck});
    faelle.push_back({"ein kleines Siebeneck fern vom Ursprung", verschoben});
    faelle.push_back({"vierzig Punkte auf einem Kreis und vierzig in ihm", kreis});
    faelle.push_back({"Punkte auf einer Geraden", gerade});
    faelle.push_back({"zufällige Punkte", zufaellig});
    faelle.push_back({"Punkte, die mehrfach vorkommen", doppelt});
    faelle.push_back({"9999 Punkte auf einem Kreis vom Radius 1e6, die Radien um 1e-9 verschieden",
                      aufKreis(9999, 12345.678, 0, 1e6, 1e-9)});
    faelle.push_back({"2000 Punkte auf einem Kreis, so genau, wie Zahlen es zulassen", aufKreis(2000, 3, -4, 7, 0)});
    faelle.push_back({"die 180 ganzzahligen Punkte eines Kreises, genau auf ihm", gitterKreis(1, 0, 0)});
    faelle.push_back({"dieselben weit vom Ursprung", gitterKreis(1, 1e12, -3e11)});
    faelle.push_back({"sechzig Punkte auf einem Kreis vom Radius 1e-300", winzig});
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Kreisdaten erster = kleinsterKreis(f.orte);
        ASSERT_TRUE(erster.gefunden);
        // The positions the circle is made of, by their places: the same in every order too.
        const auto stuetzen = [&f](const Kreisdaten& k) {
            std::vector<std::pair<double, double>> orte;
            for (int i = 0; i < k.stuetzenZahl; ++i) {
                const Vektor& v = f.orte[k.stuetzen[static_cast<std::size_t>(i)]];
                orte.emplace_back(v.x1, v.x2);
            }
            std::sort(orte.begin(), orte.end());
            return orte;
        };
        const auto ersteStuetzen = stuetzen(erster);
        ASSERT_GE(ersteStuetzen.size(), 1u);
        for (int runde = 0; runde < 24; ++runde) {
            std::shuffle(f.orte.begin(), f.orte.end(), zufall);
            const Kreisdaten k = kleinsterKreis(f.orte, zufall());
            ASSERT_TRUE(k.gefunden);
            EXPECT_EQ(stuetzen(k), ersteStuetzen) << "Runde " << runde;
            EXPECT_TRUE(bitgleich(k, erster)) << "Runde " << runde << ": " << kurzText(k.zentrum.x1) << " "
                                              << kurzText(k.zentrum.x2) << " " << kurzText(k.radius) << " statt "
                                              << kurzText(erster.zentrum.x1) << " " << kurzText(erster.zentrum.x2) << " "
                                              << kurzText(erster.radius);
        }
        // The circle holds every position to within the rounding of its coordinates.
        double groesse = 0;
        for (const Vektor& v : f.orte) groesse = std::max({groesse, std::fabs(v.x1), std::fabs(v.x2)});
        for (const Vektor& v : f.orte)
            EXPECT_LE(abstand(v, erster.zentrum), erster.radius + 16 * std::ldexp(1.0, -52) * groesse);
    }
}

// Processes draw their secrets apart, and each its own order; the circle of the same file is the same
// in every one of them, to the last bit.
TEST_F(MiniKreisTest, JederProzessMachtDenselbenKreis) {
    const std::vector<Vektor> orte = aufKreis(9999, 12345.678, 0, 1e6, 1e-9);
    std::string xs, ys;
    for (const Vektor& v : orte) {
        xs += (xs.empty() ? "" : ",") + kurzText(v.x1);
        ys += (ys.empty() ? "" : ",") + kurzText(v.x2);
    }
    for (int i = 1; i < programmZeilen; ++i) zeileErsetzen(i, CodeZeile(Befehl::endzeile, {"", "", "", ""}, {0, 0, 0}));
    zeileErsetzen(1, CodeZeile(Befehl::folge, {"xs", xs, "", ""}, {0, 0, 0}));
    zeileErsetzen(2, CodeZeile(Befehl::folge, {"ys", ys, "", ""}, {0, 0, 0}));
    zeileErsetzen(3, CodeZeile(Befehl::polyAusFolge, {"pk", "xs", "ys", ""}, {0, 0, 0}));
    zeileErsetzen(4, CodeZeile(Befehl::minimalEinhuellen, {"M", "pk", "", ""}, {0, 0, 0}));
    const std::string datei = plattform->dokumentenOrdner() + "/kreis.zrk";
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << codefeld2String();
    }
    std::set<std::string> kreise;
    for (int lauf = 0; lauf < 5; ++lauf) {
        const std::string befehl = std::string(ZW_BINARY_DIR) + "/zw-dump " + datei;
        FILE* rohr = popen(befehl.c_str(), "r");
        ASSERT_NE(rohr, nullptr);
        std::string ausgabe;
        char puffer[4096];
        while (std::fgets(puffer, sizeof puffer, rohr) != nullptr) ausgabe += puffer;
        ASSERT_EQ(pclose(rohr), 0) << ausgabe.substr(0, 2000);
        std::string kreis;
        std::istringstream zeilen(ausgabe);
        for (std::string zeile; std::getline(zeilen, zeile);)
            if (zeile.rfind("M\t", 0) == 0 || zeile.rfind("ZP\t", 0) == 0) kreis += zeile + "\n";
        ASSERT_NE(kreis.find("M\tKreis\tZP\t"), std::string::npos) << ausgabe.substr(0, 2000);
        kreise.insert(kreis);
    }
    EXPECT_EQ(kreise.size(), 1u) << [&] {
        std::string alle;
        for (const std::string& k : kreise) alle += k;
        return alle;
    }();
}

// The stages beyond the floating point run only for positions its bound of rounding leaves undecided
// (which the kernel's tests hold position by position): the search over 100,000 random points enters none
// of them, the search over the 180 whole-numbered points of a circle, which all lie on the circle they
// end with, enters them for those.
TEST_F(MiniKreisTest, DieGenauenStufenLaufenNurFuerPunkteAmKreis) {
    std::mt19937_64 zufall(79);
    std::uniform_real_distribution<double> gleich(-1, 1);
    std::vector<Vektor> zufaellig;
    for (int i = 0; i < 100000; ++i) zufaellig.emplace_back(gleich(zufall), gleich(zufall));
    const auto stufen = [] {
        const kern::Stufenzahlen z = kern::stufenzahlen();
        return z.ganzzahlig + z.doppelwort + z.exakt;
    };
    long long vorher = stufen();
    ASSERT_TRUE(kleinsterKreis(zufaellig, 5).gefunden);
    EXPECT_EQ(stufen() - vorher, 0);
    const std::vector<Vektor> gitter = gitterKreis(1, 1e12, -3e11);
    vorher = stufen();
    const Kreisdaten k = kleinsterKreis(gitter, 5);
    ASSERT_TRUE(k.gefunden);
    EXPECT_EQ(k.radius, 5525);
    EXPECT_EQ(k.zentrum.x1, 1e12);
    EXPECT_EQ(k.zentrum.x2, -3e11);
    EXPECT_GE(stufen() - vorher, 100);
}

// The search is work of the running line, charged as it goes: a budget too small for it stops it inside
// with the budget's sentence, and one large enough lets it end with the circle, having counted its work.
TEST_F(MiniKreisTest, DieSucheFragtDasBudget) {
    std::vector<Vektor> orte;
    for (int i = 0; i < 200000; ++i) orte.emplace_back(std::cos(0.001 * i) * (1 + i % 7), std::sin(0.001 * i) * (1 + i % 7));
    for (const long long grenze : {1000LL, 100000000LL}) {
        SCOPED_TRACE(grenze);
        lok = true;
        message.clear();
        arbeitNeuBeginnen();
        grenzenState.arbeitsGrenze = grenze;
        const Kreisdaten k = [&] {
            BudgetWache budget;
            return kleinsterKreis(orte);
        }();
        if (grenze == 1000) {
            EXPECT_FALSE(k.gefunden);
            EXPECT_FALSE(lok);
            EXPECT_EQ(message, arbeitsSatz());
            EXPECT_LE(grenzenState.arbeit, grenze + 2000);
        } else {
            ASSERT_TRUE(k.gefunden);
            EXPECT_TRUE(lok);
            EXPECT_NEAR(k.radius, 7, 1e-9);
            EXPECT_GT(grenzenState.arbeit, static_cast<long long>(orte.size()) / kreistestsJeEinheit);
        }
    }
}

}  // namespace
