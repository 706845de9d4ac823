#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class FerneKoordinaten : public ZwTest {};

// Points near the largest number: distances, midpoints and centres run beyond the finite numbers, and
// no construction may register such a result.
TEST_F(FerneKoordinaten, NichtsUnendlichesWirdEingetragen) {
    punkt("F1", 1e308, 1e308);
    punkt("F2", -1e308, -1e308);
    punkt("F3", 1e308, -1e308);
    punkt("O", 0, 0);
    kreis("k", "O", 1);
    gerade("g", 1, -1, 0);
    strecke("s", "F2", "F1");
    const std::size_t vorher = objektZahl();
    const std::string satz = "Die Konstruktion führt über die darstellbaren Zahlen hinaus; es wurde nichts erzeugt.";
    erwarteAbweisungen({
        {[] { kreisTangenten("t", "F1", "k"); }, satz},
        {[] { genWinkelhalbierende("w", "F2", "F1", "O"); }, satz},
        {[] { genLotFusspunkt("F", "F1", "g"); }, satz},
        {[] { genKreisDurch1("k1", "F1", "F2"); }, satz},
        {[] { genKreisDurch3("k3", "F1,O,F3"); }, satz},
        {[] { genFasskreis("fk", "s", "30"); }, satz},
        {[] { genBogen("b", "F2", "F1", "30"); }, satz},
        {[] { genMarkierBogen("m", "F2", "F1", "20"); }, satz},
        {[] { genThaleskreis("th", "F1", "F2"); }, satz},
    });
    EXPECT_EQ(objektZahl(), vorher);
    for (const auto& [n, p] : punktListe) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << n;
}

}  // namespace
