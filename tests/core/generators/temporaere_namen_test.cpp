// A free temporary "#" name for the figure of a sequence generator stands for the recommended name, and
// the parts of the figure are named after that name, never after the "#" name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "folgenfiguren.h"

using namespace zw;
using namespace zw::test;

namespace {

class TemporaereNamen : public ZwTest {};

TEST_F(TemporaereNamen, PartsAreNamedAfterTheBoundName) {
    struct Fall {
        std::string was;
        std::function<void()> aufruf;
        grafikArt art;
    };
    const std::vector<Fall> faelle{
        {"Punktserie", [] { genPunktserie("#1", "f", "1", "P"); }, grafikArt::klumpen},
        {"Kreisserie", [] { genKreisserie("#1", "f", "1", "1"); }, grafikArt::klumpen},
        {"Polygon", [] { genPolyAusFolge("#1", "f", "f"); }, grafikArt::polygon},
        {"Graph", [] { genfuGraph("#1", "f", "q"); }, grafikArt::polygon},
        {"Intervallgraph", [] { genxPunktGraph("#1", "2", "q,x", "0,1"); }, grafikArt::polygon},
        {"Fieberkurve", [] { genFieberkurve("#1", "f", "A", "3"); }, grafikArt::polygon},
        {"Stabdiagramm", [] { genStabdiagramm("#1", "f", "3", "A"); }, grafikArt::polygon},
        {"Tortendiagramm", [] { genTorte("#1", "f", "3", "A"); }, grafikArt::klumpen},
    };
    for (const Fall& f : faelle) {
        plattform = frischerZustand();
        folge("f", {1, 2, 3});
        zahl("x", 0);
        genFormel("q", "x*x");
        punkt("A", 0, 0);
        lok = true;
        f.aufruf();
        ASSERT_TRUE(lok) << f.was << ": " << message;
        const std::string name = stripNamen("#1");
        EXPECT_NE(name, "#1") << f.was;
        ASSERT_TRUE(zw::index.count(name)) << f.was;
        EXPECT_EQ(zw::index.at(name), f.art) << f.was;
        for (const auto& [n, art] : zw::index) EXPECT_NE(n.front(), '#') << f.was << ": " << n;
        // No part of the figure took a temporary name of its own.
        EXPECT_EQ(tVerteiler.size(), 1u) << f.was << ": " << alletempVarsAnzeigen();
    }
}

}  // namespace
