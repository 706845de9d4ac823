// The crossings of a segment, a triangle or a polygon with a polygon are worked out on coordinates for
// the pairs of sides whose boxes meet. They give what the crossing side by side gave, with a short-lived
// segment registered for every pair: the same points, names, remarks and order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/zeilenarbeit.h"
#include "support/fixture.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

class Vieleckschnitt : public ZwTest {};

// The crossing of the segment sn with every side of pn, each side a short-lived segment of its own.
void seitenweiseStreckePolygon(const std::string& spn, const std::string& sn, const std::string& pn) {
    const Polygon p = polygonListe.at(pn);
    FreieNamen namen(spn);
    for (std::size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        const std::string seite = empfohlenerName(grafikArt::strecke);
        einstrecken(Strecke(seite, p.ecken[i], p.ecken[i + 1]));
        streckenSchnitt(namen.naechster(), sn, seite);
        loesche(seite);
    }
    message = "";
}

void seitenweisePolygonPolygon(const std::string& spn, const std::string& pn, const std::string& p2n) {
    const Polygon p = polygonListe.at(pn);
    FreieNamen namen(spn);
    for (std::size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        const std::string seite = empfohlenerName(grafikArt::strecke);
        einstrecken(Strecke(seite, p.ecken[i], p.ecken[i + 1]));
        seitenweiseStreckePolygon(namen.naechster(), seite, p2n);
        loesche(seite);
    }
    message = "";
}

// Every point of the store with its place and remark, by name.
std::map<std::string, std::tuple<double, double, std::string>> punkte() {
    std::map<std::string, std::tuple<double, double, std::string>> m;
    for (const auto& [n, p] : punktListe) m[n] = {p.x, p.y, p.rem};
    return m;
}

// Two random polygons p and q on a coarse grid (so that sides overlap, cross in corners and run
// parallel), a segment s and a triangle d; with belegt, the points a … z and g0 take the first segment
// names and the first wished names the crossings of "g" would get.
void figuren(std::uint64_t saat, bool belegt) {
    zufallSaat(saat);
    auto koordinate = [] { return std::to_string(static_cast<int>(zufallUnter(9))) + ".5"; };
    auto ecken = [&](const std::string& vorsilbe, int n) {
        std::string liste;
        for (int i = 0; i < n; ++i) {
            const std::string name = vorsilbe + std::to_string(i);
            genPunktX(name, zufallUnter(4) == 0 ? "4.5" : koordinate(), koordinate());
            liste += name + ",";
        }
        return liste + vorsilbe + "0";
    };
    genPolygon("p", ecken("P", 12));
    genPolygon("q", ecken("Q", 15));
    genPunktX("S1", koordinate(), koordinate());
    genPunktX("S2", koordinate(), koordinate());
    genStrecke("s", "S1", "S2");
    genDreieck("d", "P1,Q2,S1");
    if (belegt)
        for (const std::string n : {"a", "b", "c", "d0", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p0", "q0",
                                    "r", "s0", "t", "u", "v", "w", "x", "y", "z", "g0"})
            genPunktX(n, koordinate(), koordinate());
    ASSERT_TRUE(lok) << message;
}

TEST_F(Vieleckschnitt, GibtWasDerSchnittSeiteFuerSeiteGab) {
    struct Fall {
        const char* was;
        std::function<void()> neu, alt;
    };
    const std::vector<Fall> faelle = {
        {"Polygon mit Polygon", [] { polygonPolygonSchnitt("S", "p", "q"); },
         [] { seitenweisePolygonPolygon("S", "p", "q"); }},
        {"Polygon mit sich selbst", [] { polygonPolygonSchnitt("g", "q", "q"); },
         [] { seitenweisePolygonPolygon("g", "q", "q"); }},
        {"Strecke mit Polygon", [] { streckePolygonSchnitt("g", "s", "p"); },
         [] { seitenweiseStreckePolygon("g", "s", "p"); }},
    };
    int punkteGesamt = 0;
    for (const Fall& f : faelle)
        for (std::uint64_t saat = 1; saat <= 40; ++saat)
            for (bool belegt : {false, true}) {
                SCOPED_TRACE(std::string(f.was) + ", Saat " + std::to_string(saat) + (belegt ? ", Namen belegt" : ""));
                zw::test::frischerZustand();
                figuren(saat, belegt);
                f.alt();
                ASSERT_TRUE(lok) << message;
                const auto erwartet = punkte();
                const auto namenErwartet = verbrauchteNamen.size();
                zw::test::frischerZustand();
                figuren(saat, belegt);
                f.neu();
                ASSERT_TRUE(lok) << message;
                EXPECT_EQ(message, "");
                EXPECT_EQ(punkte(), erwartet);
                EXPECT_EQ(verbrauchteNamen.size(), namenErwartet);
                EXPECT_TRUE(streckenListe.count("a") == 0 || belegt);
                punkteGesamt += static_cast<int>(erwartet.size());
            }
    EXPECT_GT(punkteGesamt, 0);
}

// A triangle with a polygon names the points of each side after the corner opposite it, and crosses
// the side with the polygon's sides as a segment does.
TEST_F(Vieleckschnitt, DreieckMitPolygonWieSeineSeitenAlsStrecken) {
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE(saat);
        zw::test::frischerZustand();
        figuren(saat, false);
        dreieckPolygonSchnitt("T", "d", "q");
        ASSERT_TRUE(lok) << message;
        const auto neu = punkte();
        zw::test::frischerZustand();
        figuren(saat, false);
        const Dreieck d = dreieckListe.at("d");
        const std::string ecken[4] = {d.eck1, d.eck2, d.eck3, d.eck1};
        const std::string gegenueber[3] = {d.eck3, d.eck1, d.eck2};
        for (int i = 0; i < 3; ++i) {
            const std::string seite = empfohlenerName(grafikArt::strecke);
            einstrecken(Strecke(seite, ecken[i], ecken[i + 1]));
            seitenweiseStreckePolygon(taufname("T" + gegenueber[i], grafikArt::punkt), seite, "q");
            loesche(seite);
        }
        EXPECT_EQ(neu, punkte());
    }
}

}  // namespace
