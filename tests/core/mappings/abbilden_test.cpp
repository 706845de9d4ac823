#include <cmath>
#include <functional>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/programm.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

constexpr double eps = 1e-9;
using Lage = std::pair<double, double>;

// Sources: the corners of the unit square (shifted off the mirror centre) and of a 3-4-5 triangle.
const std::vector<Lage> quellen{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {3, 0}, {0, 4}, {-3, -4}, {0.5, 2.5}};

class Abbilden : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("Z", 1, 1);
        punkt("O", 0, 0);
        punkt("Va", 1, 1);
        punkt("Vb", 2, 3);
        punkt("Ss", 0, 1);
        punkt("Ss1", 1, 1);
        punkt("Sf", 0, 0);
        punkt("C", -1, 0.5);
        gerade("g", 1, 0, 1);   // x = 1
        gerade("h", 0, 2, 0);   // y = 0, with a scale of its own
        gerade("d", 3, 4, 5);   // 3x + 4y = 5
        kreis("k", "C", 2);
        lege(Abbildung("dreh", abbArt::drehstreckung, "Z", "90", "2"));
        lege(Abbildung("rot", abbArt::drehung, "Z", "90"));
        lege(Abbildung("streck", abbArt::streckung, "Z", "-2"));
        lege(Abbildung("spP", abbArt::spiegelung, "Z", ""));
        lege(Abbildung("spG", abbArt::spiegelung, "d", ""));
        lege(Abbildung("spK", abbArt::spiegelung, "k", ""));
        lege(Abbildung("versch", abbArt::verschiebung, "Va", "Vb"));
        lege(Abbildung("scher", abbArt::scherung, "Ss", "Ss1", "Sf"));
        lege(Abbildung("stauch", abbArt::stauchung, "h", "0.5"));
        message.clear();
    }
};

TEST_F(Abbilden, EveryKindAgainstItsClosedForm) {
    struct Fall {
        const char* abb;
        std::function<Lage(double, double)> bild;
    };
    const std::vector<Fall> faelle{
        {"dreh", [](double x, double y) { return Lage{1 - 2 * (y - 1), 1 + 2 * (x - 1)}; }},
        {"rot", [](double x, double y) { return Lage{1 - (y - 1), 1 + (x - 1)}; }},
        {"streck", [](double x, double y) { return Lage{1 - 2 * (x - 1), 1 - 2 * (y - 1)}; }},
        {"spP", [](double x, double y) { return Lage{2 - x, 2 - y}; }},
        {"spG", [](double x, double y) {
             const double t = (5 - 3 * x - 4 * y) / 25;
             return Lage{x + 6 * t, y + 8 * t};
         }},
        {"spK", [](double x, double y) {
             const double dx = x + 1, dy = y - 0.5, q = dx * dx + dy * dy;
             return Lage{-1 + 4 * dx / q, 0.5 + 4 * dy / q};
         }},
        {"versch", [](double x, double y) { return Lage{x + 1, y + 2}; }},
        {"scher", [](double x, double y) { return Lage{x + y, y}; }},
        {"stauch", [](double x, double y) { return Lage{x, y / 2}; }},
    };
    for (const auto& f : faelle)
        for (const auto& [x, y] : quellen) {
            lok = true;
            auto b = punktAbbildung(Punkt("P", x, y), f.abb);
            ASSERT_TRUE(b.has_value()) << f.abb << " " << message;
            const Lage soll = f.bild(x, y);
            EXPECT_NEAR(b->x, soll.first, eps) << f.abb << " (" << x << ", " << y << ")";
            EXPECT_NEAR(b->y, soll.second, eps) << f.abb << " (" << x << ", " << y << ")";
            EXPECT_TRUE(lok);
        }
}

TEST_F(Abbilden, ShearHandsBackTheGivenImageAndTheFixedPoints) {
    auto s = punktAbbildung(punktListe.at("Ss"), "scher");
    EXPECT_EQ(s->name, "Ss1");
    punkt("F", 5, 0);
    EXPECT_EQ(punktAbbildung(punktListe.at("F"), "scher")->name, "F");
}

TEST_F(Abbilden, AngleFromAFormulaIsReadAtEveryApplication) {
    legeZahl("w", 90);
    lege(Abbildung("fw", abbArt::drehung, "O", "w"));
    EXPECT_NEAR(punktAbbildung(Punkt("P", 1, 0), "fw")->y, 1, eps);
    formelListe["w"].zahlwert = -90;
    EXPECT_NEAR(punktAbbildung(Punkt("P", 1, 0), "fw")->y, -1, eps);
}

TEST_F(Abbilden, SimilarityTakesTheFirstSegmentOntoTheSecond) {
    struct Fall {
        Lage p1, q1, p2, q2;
    };
    const Fall faelle[] = {
        {{0, 0}, {1, 0}, {2, 0}, {2, 2}},     // turned by 90 degrees
        {{2, 0}, {2, 2}, {0, 0}, {1, 0}},     // by -90
        {{0, 0}, {1, 0}, {3, 0}, {1, 0}},     // exactly opposite
        {{0, 0}, {1, 0}, {5, 5}, {7, 5}},     // parallel
        {{0, 0}, {3, 4}, {1, 1}, {1, 1.005}}, // 3-4-5 onto a short one
        {{1, 1}, {1.001, 1}, {0, 0}, {-3, 4}},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        const std::string s1 = "s" + std::to_string(nr), s2 = "t" + std::to_string(nr);
        ++nr;
        strecke(s1, f.p1.first, f.p1.second, f.q1.first, f.q1.second);
        strecke(s2, f.p2.first, f.p2.second, f.q2.first, f.q2.second);
        ASSERT_TRUE(kombiAbbGeeignet(s1, s2));
        defGleichsinnigeAbb("G" + s1, s1, s2);
        defGegensinnigeAbb("U" + s1, s1, s2);
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(abbildungListe.at("G" + s1).zahlwert, 1);
        EXPECT_EQ(abbildungListe.at("U" + s1).zahlwert, -1);
        // A third point off s1 keeps its turning sense under the direct and loses it under the other.
        const Vektor u(f.q1.first - f.p1.first, f.q1.second - f.p1.second);
        const Punkt r("R", f.p1.first - u.x2, f.p1.second + u.x1);
        for (const std::string& abb : {"G" + s1, "U" + s1}) {
            auto p = punktAbbildung(Punkt("P", f.p1.first, f.p1.second), abb);
            auto q = punktAbbildung(Punkt("Q", f.q1.first, f.q1.second), abb);
            auto rb = punktAbbildung(r, abb);
            EXPECT_NEAR(p->x, f.p2.first, 1e-9) << abb;
            EXPECT_NEAR(p->y, f.p2.second, 1e-9) << abb;
            EXPECT_NEAR(q->x, f.q2.first, 1e-9) << abb;
            EXPECT_NEAR(q->y, f.q2.second, 1e-9) << abb;
            const Vektor v = q->ortsvektor() - p->ortsvektor(), w = rb->ortsvektor() - p->ortsvektor();
            const double sinn = v.x1 * w.x2 - v.x2 * w.x1;
            EXPECT_EQ(sinn > 0, abb[0] == 'G') << abb;
        }
    }
    const KombiAbbEintrag& e = kombiAbbListe.at("Gs0");
    EXPECT_NEAR(e.faktor, 2, eps);
    EXPECT_NEAR(e.winkel, 90, eps);
    EXPECT_EQ(e.zentrum.name, "t0A");
    EXPECT_NEAR(kombiAbbListe.at("Gs1").winkel, -90, eps);
    EXPECT_NEAR(std::abs(kombiAbbListe.at("Gs2").winkel), 180, eps);
    const Gerade& achse = kombiAbbListe.at("Us0").achse;  // x − y = 2
    EXPECT_NEAR(achse.a * 2 + achse.b * 0 - achse.c, 0, eps);
    EXPECT_NEAR(achse.a * 1 + achse.b * -1 - achse.c, 0, eps);
}

TEST_F(Abbilden, SimilarityDefinitionIsCheckedWhenItsLineRuns) {
    strecke("s", 0, 0, 1, 0);
    strecke("kurz", 0, 0, 0, 0);
    const std::size_t vorher = abbildungListe.size();
    erwarteAbweisungen({
        {[] { defGleichsinnigeAbb("A1", "s", "fehlt"); },
         "Die Ähnlichkeitsabbildung A1 braucht zwei Strecken, deren Endpunkte verschieden sind; s und fehlt sind das nicht."},
        {[] { defGegensinnigeAbb("A2", "kurz", "s"); },
         "Die Ähnlichkeitsabbildung A2 braucht zwei Strecken, deren Endpunkte verschieden sind; kurz und s sind das nicht."},
        {[] { defGleichsinnigeAbb("A3", "s", "Z"); },
         "Die Ähnlichkeitsabbildung A3 braucht zwei Strecken, deren Endpunkte verschieden sind; s und Z sind das nicht."},
    });
    EXPECT_EQ(abbildungListe.size(), vorher);
}

TEST_F(Abbilden, TriangleTests) {
    dreieck("D", {{0, 0}, {3, 0}, {0, 4}});
    dreieck("E", {{1, 1}, {-2, 1}, {1, 5}});  // the same sides, reversed sense
    dreieck("F", {{0, 0}, {0, 4}, {3, 0}});
    EXPECT_TRUE(sindKongruentX("D", "E"));
    EXPECT_FALSE(sindKongruentX("D", "F"));   // the same sides in another order
    EXPECT_FALSE(sindOrientierungsgleich("D", "E"));
    EXPECT_FALSE(sindKongruentX("D", "g"));
    EXPECT_TRUE(sindOrientierungsgleich("D", "D"));
    EXPECT_FALSE(sindOrientierungsgleich("D", "F"));
    EXPECT_FALSE(sindOrientierungsgleich("D", "unbekannt"));
}

// ---- figures --------------------------------------------------------------------------------------

TEST_F(Abbilden, SegmentImagesAreNamedAfterTheirSources) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    strecke("s", "A", "B");
    const std::string n = abbilden("", "s", "versch", false);
    ASSERT_TRUE(istStrecke(n));
    EXPECT_EQ(streckenListe.at(n).von, "A*");
    EXPECT_EQ(streckenListe.at(n).bis, "B*");
    EXPECT_NEAR(punktListe.at("B*").x, 2, eps);
    EXPECT_NEAR(punktListe.at("B*").y, 2, eps);
    EXPECT_TRUE(lok);
    // Second time the starred names are taken.
    const std::string m = abbilden("", "s", "versch", false);
    EXPECT_NE(streckenListe.at(m).von, "A*");
    EXPECT_TRUE(istPunkt(streckenListe.at(m).von));
}

TEST_F(Abbilden, ImagesOfEveryFigureKind) {
    dreieck("T", {{0, 0}, {3, 0}, {0, 4}});
    polygon("Q", {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    strahl("r", 1, 0, 2, 0);
    kreis("b", 2, 0, 1);
    auto bogen = kreisListe.at("b");
    bogen.startWinkel = 30;
    bogen.endWinkel = 120;
    kreisListe["b"] = bogen;

    const std::string t = abbilden("Tb", "T", "dreh", false);
    EXPECT_EQ(t, "Tb");
    const Dreieck& tb = dreieckListe.at("Tb");
    // Corner names of three characters take recommended names; the positions follow the rotation.
    EXPECT_NEAR(punktListe.at(tb.eck2).x, 1 - 2 * (0 - 1), eps);
    EXPECT_NEAR(punktListe.at(tb.eck2).y, 1 + 2 * (3 - 1), eps);

    const std::string q = abbilden("", "Q", "spP", false);
    const auto& ecken = polygonListe.at(q).ecken;
    ASSERT_EQ(ecken.size(), 5u);
    EXPECT_EQ(ecken.front(), ecken.back());  // still closed, no second point at the first corner
    EXPECT_EQ(ecken[0], "Q0*");
    EXPECT_NEAR(punktListe.at("Q2*").x, 0, eps);

    const std::string s = abbilden("", "r", "stauch", false);
    EXPECT_EQ(strahlListe.at(s).von, "rA*");
    EXPECT_EQ(strahlListe.at(s).durch, "rB*");

    const std::string k = abbilden("", "b", "streck", false);
    const Kreis& kb = kreisListe.at(k);
    EXPECT_NEAR(kb.radius, 2, eps);
    EXPECT_EQ(kb.startWinkel, 0);
    EXPECT_EQ(kb.endWinkel, 360);
    EXPECT_EQ(kb.zentrum, "bM*");
    EXPECT_NEAR(punktListe.at("bM*").x, -1, eps);

    const std::size_t punkte = punktListe.size();
    const std::string l = abbilden("gb", "g", "rot", false);  // x = 1 about (1, 1) becomes y = 1
    const Gerade& gb = geradenListe.at(l);
    EXPECT_NEAR(gb.a * 7 + gb.b * 1 - gb.c, 0, eps);
    EXPECT_NEAR(gb.a * -2 + gb.b * 1 - gb.c, 0, eps);
    EXPECT_EQ(punktListe.size(), punkte);  // the reference points of a line are never registered
}

TEST_F(Abbilden, ClusterMembersAreMappedIndependently) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    strecke("s", "A", "B");
    formel("n", berechnung::zahl, "1", "", "", 1);
    klumpen("K", {"A", "B", "s", "n"});
    klumpen("M", {"K", "Z"});
    const std::string n = abbilden("L", "K", "versch", false);
    EXPECT_EQ(n, "L");
    EXPECT_EQ(klumpenListe.at("L").zelle, (std::set<std::string>{"LA", "LB", "Ls"}));
    EXPECT_EQ(streckenListe.at("Ls").von, "A*");
    EXPECT_NEAR(punktListe.at("LA").x, punktListe.at("A*").x, eps);
    // A nested cluster is left out; its members count only where they are members themselves.
    const std::string m = abbilden("N", "M", "versch", false);
    EXPECT_EQ(klumpenListe.at(m).zelle, (std::set<std::string>{"NZ"}));
}

TEST_F(Abbilden, SwapGivesTheImageTheSourceName) {
    punkt("A", 0, 0);
    punkt("B", 5, 5);
    strecke("s", "A", "B");
    const std::string n = abbilden("Bild", "A", "versch", true);
    EXPECT_EQ(n, "Bild");
    EXPECT_NEAR(punktListe.at("A").x, 1, eps);
    EXPECT_NEAR(punktListe.at("A").y, 2, eps);
    EXPECT_NEAR(punktListe.at("Bild").x, 0, eps);
    EXPECT_EQ(streckenListe.at("s").von, "A");  // the segment now starts at the image

    const std::string p = abbilden("", "B", "versch", false);
    EXPECT_EQ(p, "D");  // a point image is named like any new point, not starred
    EXPECT_TRUE(istPunkt(p));
}

TEST_F(Abbilden, RefusalsCreateNothing) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    strecke("s", "A", "B");
    polygon("P", {{1, 0}, {2, 2}, {-1, 0.5}});  // the last corner on the centre of k
    klumpen("J", {"A", "P"});
    klumpen("K", {"A", "k"});
    klumpen("L", {"A", "weg"});
    formel("n", berechnung::zahl, "1", "", "", 1);
    lege(Abbildung("kaputt", abbArt::drehung, "Z", "abc"));
    lege(Abbildung("leer", abbArt::spiegelung, "n", ""));
    const auto vorher = zw::index;
    const std::string scheren = "Beim Scheren gehen Kreise in kein von Zirkelwerk verwaltetes Objekt über.";
    auto anwenden = [](const char* q, const char* a) {
        return [q, a] { EXPECT_EQ(abbilden("", q, a, false), "Panne"); };
    };
    erwarteAbweisungen({
        {anwenden("A", "fehlt"), "Die Abbildung fehlt ist unbekannt."},
        {anwenden("s", "kaputt"), "Der Winkel abc ist weder eine Zahl noch eine auswertbare Formel."},
        {anwenden("A", "leer"), "Die Abbildung leer spiegelt an n, das weder ein Punkt noch eine Gerade noch ein Kreis ist."},
        {anwenden("P", "spK"), "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten."},
        {anwenden("J", "spK"), "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten."},
        {anwenden("C", "spK"), "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten."},
    });
    // A source without an image makes nothing, says why and lets a run go on.
    erwarteNichtsGemacht({
        {anwenden("weg", "versch"), "Das Objekt weg ist unbekannt; es wurde nichts abgebildet."},
        {anwenden("n", "versch"), "n ist weder Punkt noch Figur noch Klumpen; es wurde nichts abgebildet."},
        {anwenden("k", "scher"), scheren},
        {anwenden("k", "stauch"), scheren},
    });
    EXPECT_EQ(zw::index, vorher);
}

// The members of a cluster that have no image (a circle under a shear, a name without an object) are
// left out, and the others are mapped.
TEST_F(Abbilden, ClusterMembersWithoutAnImageAreLeftOut) {
    punkt("A", 0, 0);
    klumpen("K", {"A", "k"});
    klumpen("L", {"A", "weg"});
    lok = true;
    EXPECT_EQ(abbilden("KS", "K", "scher", false), "KS");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("KS").zelle, (std::set<std::string>{"KSA"}));
    EXPECT_EQ(abbilden("LV", "L", "versch", false), "LV");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("LV").zelle, (std::set<std::string>{"LVA"}));
}

// Names the index still lists whose record is gone: as source, as cluster member and as mirror they
// name no object, and nothing is created.
TEST_F(Abbilden, NamesWhoseRecordIsGone) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    punkt("M", 3, 3);
    strecke("s", "A", "B");
    strecke("t", "A", "B");
    klumpen("K", {"A", "t"});
    klumpen("J", {"B"});
    gerade("spiegel", 1, 0, 2);
    lege(Abbildung("spM", abbArt::spiegelung, "M", ""));
    lege(Abbildung("spS", abbArt::spiegelung, "spiegel", ""));
    streckenListe.erase("s");
    streckenListe.erase("t");
    klumpenListe.erase("J");
    punktListe.erase("M");
    geradenListe.erase("spiegel");
    const auto vorher = zw::index;
    auto anwenden = [](const char* q, const char* a) {
        return [q, a] { EXPECT_EQ(abbilden("", q, a, false), "Panne"); };
    };
    erwarteNichtsGemacht({
        {anwenden("s", "versch"), "Das Objekt s ist unbekannt; es wurde nichts abgebildet."},
        {anwenden("J", "versch"), "Das Objekt J ist unbekannt; es wurde nichts abgebildet."},
    });
    erwarteAbweisungen({
        {anwenden("A", "spM"), "Die Abbildung spM spiegelt an M, das weder ein Punkt noch eine Gerade noch ein Kreis ist."},
        {anwenden("A", "spS"),
         "Die Abbildung spS spiegelt an spiegel, das weder ein Punkt noch eine Gerade noch ein Kreis ist."},
    });
    EXPECT_EQ(zw::index, vorher);
    // A member whose record is gone is left out of the image cluster.
    lok = true;
    EXPECT_EQ(abbilden("KV", "K", "versch", false), "KV");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(klumpenListe.at("KV").zelle, (std::set<std::string>{"KVA"}));
}

TEST_F(Abbilden, WantedImageNames) {
    punkt("A", 0, 0);
    EXPECT_EQ(abbilden("Frei", "A", "versch", false), "Frei");
    EXPECT_EQ(abbilden("Frei", "A", "versch", false), "B");  // in use: the recommended name
    const std::string t = abbilden("#1", "A", "versch", false);
    EXPECT_EQ(tVerteiler.at("#1"), t);
    EXPECT_TRUE(istPunkt(t));
}

TEST_F(Abbilden, SimilarityRedefinedUnderAnUnlockedName) {
    strecke("s", 0, 0, 1, 0);
    strecke("t", 2, 0, 2, 2);
    strecke("u", 0, 0, 0, 3);
    defGleichsinnigeAbb("S", "s", "t");
    indiziere("S");
    defGleichsinnigeAbb("S", "s", "u");
    EXPECT_EQ(abbildungListe.at("S").s2, "u");
    EXPECT_NEAR(kombiAbbListe.at("S").faktor, 3, eps);
    EXPECT_NEAR(punktAbbildung(Punkt("P", 1, 0), "S")->y, 3, eps);
}

TEST_F(Abbilden, CompressionOfASegmentIsFine) {
    punkt("A", 0, 4);
    punkt("B", 2, 2);
    strecke("s", "A", "B");
    const std::string n = abbilden("", "s", "stauch", false);
    EXPECT_TRUE(istStrecke(n));
    EXPECT_NEAR(punktListe.at("A*").y, 2, eps);
}

// ---- lines and circles under the reflection in a circle ----------------------------------------------

// A line a·x + b·y = c, or a circle about (a, b) with radius c.
struct Linie {
    bool kreis;
    double a, b, c;
};

// The point of the figure at parameter t: along a line, round a circle (t an angle).
Lage punktAuf(const Linie& f, double t) {
    if (f.kreis) return {f.a + f.c * std::cos(t), f.b + f.c * std::sin(t)};
    const double n = std::hypot(f.a, f.b);
    const double fx = f.a * f.c / (n * n), fy = f.b * f.c / (n * n);
    return {fx - f.b / n * t, fy + f.a / n * t};
}

// How far (x, y) lies from the registered line or circle n.
double abstandVon(const std::string& n, double x, double y) {
    if (istGerade(n)) {
        const Gerade& g = geradenListe.at(n);
        return std::abs(g.a * x + g.b * y - g.c) / std::hypot(g.a, g.b);
    }
    const Kreis& k = kreisListe.at(n);
    const Punkt& m = punktListe.at(k.zentrum);
    return std::abs(std::hypot(x - m.x, y - m.y) - k.radius);
}

// The image of a line or circle under the reflection in a circle is the true one, whether the line or
// circle is mapped alone or as a member of a cluster: the images of points of the figure lie on it.
TEST_F(ZwTest, InversionGivesLinesAndCirclesTheirTrueImages) {
    struct Fall {
        const char* was;
        Lage mitte;
        double radius;
        Linie quelle;
        grafikArt bildArt;
    };
    const Fall faelle[] = {
        {"line x = 1", {0, 0}, 2, {false, 1, 0, 1}, grafikArt::kreis},
        {"circle about (3, 0)", {0, 0}, 2, {true, 3, 0, 1}, grafikArt::kreis},
        {"line through the centre", {0, 0}, 2, {false, 1, -1, 0}, grafikArt::gerade},
        {"circle through the centre", {0, 0}, 2, {true, 1, 0, 1}, grafikArt::gerade},
        {"slanted line", {1, -1}, 3, {false, 3, 4, 12}, grafikArt::kreis},
        {"concentric circle", {1, -1}, 3, {true, 1, -1, 0.5}, grafikArt::kreis},
        {"circle round the centre", {1, -1}, 3, {true, 2, 0, 4}, grafikArt::kreis},
        {"circle of radius 0", {0, 0}, 2, {true, 4, 0, 0}, grafikArt::kreis},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        kreis("s", f.mitte.first, f.mitte.second, f.radius);
        lege(Abbildung("inv", abbArt::spiegelung, "s", ""));
        if (f.quelle.kreis) {
            kreis("q", f.quelle.a, f.quelle.b, f.quelle.c);
        } else {
            gerade("q", f.quelle.a, f.quelle.b, f.quelle.c);
        }
        klumpen("K", {"q"});
        lok = true;
        const std::string bild = abbilden("", "q", "inv", false);
        ASSERT_TRUE(lok) << message;
        abbilden("L", "K", "inv", false);
        ASSERT_TRUE(lok) << message;
        for (const std::string& n : {bild, std::string("Lq")}) {
            ASSERT_EQ(artVon(n), f.bildArt) << n;
            for (double t : {-1.3, 0.7, 2.9}) {
                const auto [x, y] = punktAuf(f.quelle, t);
                auto b = punktAbbildung(Punkt("P", x, y), "inv");
                ASSERT_TRUE(b.has_value()) << message;
                EXPECT_NEAR(abstandVon(n, b->x, b->y), 0, 1e-9 * std::max(1.0, std::hypot(b->x, b->y)))
                    << n << " t = " << t;
            }
        }
    }
}

TEST_F(ZwTest, InversionOfTheClassroomLineAndCircle) {
    kreis("s", 0, 0, 2);
    lege(Abbildung("inv", abbArt::spiegelung, "s", ""));
    gerade("g", 1, 0, 1);
    kreis("k", 3, 0, 1);
    auto bogen = kreisListe.at("k");
    bogen.startWinkel = 30;
    bogen.endWinkel = 120;
    kreisListe["k"] = bogen;
    const std::string g = abbilden("gb", "g", "inv", false);
    const std::string k = abbilden("", "k", "inv", false);
    ASSERT_TRUE(istKreis(g) && istKreis(k)) << message;
    EXPECT_EQ(g, "gb");
    const Punkt& gm = punktListe.at(kreisListe.at(g).zentrum);
    EXPECT_NEAR(gm.x, 2, eps);
    EXPECT_NEAR(gm.y, 0, eps);
    EXPECT_NEAR(kreisListe.at(g).radius, 2, eps);
    // The arc is inverted as its full circle.
    const Kreis& kb = kreisListe.at(k);
    EXPECT_NEAR(punktListe.at(kb.zentrum).x, 1.5, eps);
    EXPECT_NEAR(kb.radius, 0.5, eps);
    EXPECT_EQ(kb.startWinkel, 0);
    EXPECT_EQ(kb.endWinkel, 360);
}

// A program that maps a line through the mirror centre goes on; a point on the centre still has no
// image, and a line whose image is of another kind cannot swap names with it.
TEST_F(ZwTest, InversionLinesInAProgram) {
    zeile(1, Befehl::punktX, {"O", "0", "0", ""});
    zeile(2, Befehl::kreis, {"s", "O", "2", ""});
    zeile(3, Befehl::spiegelung, {"inv", "s", "", ""});
    zeile(4, Befehl::geradeDurchGleichung, {"g", "1", "1", "0"});
    zeile(5, Befehl::abbilden, {"gb", "g", "inv", ""});
    zeile(6, Befehl::geradeDurchGleichung, {"h", "1", "0", "1"});
    zeile(7, Befehl::abbilden, {"hb", "h", "inv", ""});
    aktualisiereZeilennummer();
    starte();
    ASSERT_TRUE(lok) << message;
    EXPECT_TRUE(istGerade("gb"));
    EXPECT_TRUE(istKreis("hb"));

    erwarteAbweisungen({
        {[] { abbilden("", "O", "inv", false); }, "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten."},
        {[] { abbilden("hc", "h", "inv", true); },
         "Das Bild hc wurde nicht angelegt, denn die Namen ließen sich nicht tauschen: Es können nur die Namen "
         "gleichartiger Objekte getauscht werden"},
    });
    EXPECT_TRUE(istGerade("h"));
    EXPECT_FALSE(istKreis("hc"));
}

// The images of a cluster's members never take the name of a member, whatever the image is called.
TEST_F(ZwTest, ClusterImageLeavesItsSourcesWhereTheyAre) {
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("V1", 0, 0);
    punkt("V2", 1, 0);
    lege(Abbildung("tr", abbArt::verschiebung, "V1", "V2"));
    klumpen("K", {"A", "B"});
    indiziere("A");
    for (const std::string wunsch : {"#1", "", "L"}) {
        SCOPED_TRACE("image name \"" + wunsch + "\"");
        lok = true;
        const std::string n = abbilden(wunsch, "K", "tr", false);
        ASSERT_TRUE(lok) << message;
        EXPECT_NEAR(punktListe.at("A").x, 0, eps);
        EXPECT_NEAR(punktListe.at("B").x, 2, eps);
        const std::set<std::string>& bilder = klumpenListe.at(n).zelle;
        ASSERT_EQ(bilder.size(), 2u);
        std::set<double> xs;
        for (const std::string& b : bilder) {
            EXPECT_TRUE(b != "A" && b != "B" && b != "K") << b;
            xs.insert(punktListe.at(b).x);
        }
        EXPECT_EQ(xs, (std::set<double>{1, 3}));
    }
    EXPECT_TRUE(istPunkt("LA"));
    // A prefix that makes a member's name stands back too: "A" followed by "A" would be AA, a member.
    punkt("AA", 5, 5);
    klumpen("M", {"A", "AA"});
    indiziere("AA");
    const std::string m = abbilden("A", "M", "tr", false);
    EXPECT_NEAR(punktListe.at("AA").x, 5, eps);
    EXPECT_EQ(klumpenListe.at(m).zelle.count("AA"), 0u);
    EXPECT_EQ(klumpenListe.at(m).zelle.count("AAA"), 1u);
}

// An image named like its own unlocked source would take the source's place: it gets a recommended name
// and the source stays, for a point moved and for a line and a circle inverted in a circle.
TEST_F(ZwTest, ImageNamedLikeItsSourceLeavesTheSource) {
    punkt("O", 0, 0);
    punkt("V1", 0, 0);
    punkt("V2", 1, 0);
    lege(Abbildung("tr", abbArt::verschiebung, "V1", "V2"));
    kreis("s", "O", 2);
    lege(Abbildung("inv", abbArt::spiegelung, "s", ""));
    punkt("A", 0, 1);
    gerade("g", 1, 0, 1);
    kreis("k", 3, 0, 1);
    struct Fall {
        std::string quelle, abbildung;
    };
    for (const Fall& f : {Fall{"A", "tr"}, Fall{"g", "inv"}, Fall{"k", "inv"}}) {
        SCOPED_TRACE(f.quelle + " under " + f.abbildung);
        indiziere(f.quelle);
        const grafikArt art = zw::index.at(f.quelle);
        lok = true;
        const std::string n = abbilden(f.quelle, f.quelle, f.abbildung, false);
        ASSERT_TRUE(lok) << message;
        EXPECT_NE(n, f.quelle);
        EXPECT_EQ(zw::index.at(f.quelle), art);
    }
    EXPECT_NEAR(punktListe.at("A").x, 0, eps);
    EXPECT_NEAR(kreisListe.at("k").radius, 1, eps);
}

using AbbildenZeilen = ZwTest;

TEST_F(AbbildenZeilen, ImageAndImageWithSwap) {
    zeile(1, Befehl::punktX, {"Z", "0", "0", ""});
    zeile(2, Befehl::punktX, {"P", "1", "0", ""});
    zeile(3, Befehl::drehung, {"d", "Z", "90", ""});
    zeile(4, Befehl::abbilden, {"B", "P", "d", ""});
    zeile(5, Befehl::abbildenUndTauschen, {"C", "P", "d", ""});
    zeile(6, Befehl::abbilden, {"", "P", "fehlt", ""});
    aktualisiereZeilennummer();
    starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message.find("Die Abbildung fehlt ist unbekannt.") != std::string::npos, true) << message;
    EXPECT_NEAR(punktListe.at("B").x, 0, eps);
    EXPECT_NEAR(punktListe.at("B").y, 1, eps);
    // After the swap the image bears the source's name and the source the image's.
    EXPECT_NEAR(punktListe.at("P").x, 0, eps);
    EXPECT_NEAR(punktListe.at("P").y, 1, eps);
    EXPECT_NEAR(punktListe.at("C").x, 1, eps);
    EXPECT_NEAR(punktListe.at("C").y, 0, eps);
}

TEST_F(AbbildenZeilen, TrennePunkteSplitsByKind) {
    EXPECT_EQ(trennePunkte({}), (std::pair<std::set<std::string>, std::set<std::string>>{}));
    einpunkten(Punkt("A", 0, 0));
    eingeraden(Gerade("g", 0, 1, 0));
    auto [p, r] = trennePunkte({"A", "g", "x"});
    EXPECT_EQ(p, (std::set<std::string>{"A"}));
    EXPECT_EQ(r, (std::set<std::string>{"g", "x"}));
}

}  // namespace
