// The definitions of the named mappings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {
class AbbildungsDefinitionTest : public ZwTest {};
}  // namespace

TEST_F(AbbildungsDefinitionTest, AbbildungsDefinitionen) {
    punkt("Z", 0, 0);
    punkt("P", 1, 0);
    punkt("Q", 0, 1);
    punkt("R", 2, 0);
    gerade("g", 1, 0, 0);
    kreis("k", "Z", 1);
    strecke("s", "Z", "P");

    defDrehstreckung("ds", "Z", "45", "2");
    EXPECT_EQ(message, "Die Abbildung ds wurde in die Abbildungsliste eingefügt.");
    const Abbildung& a = abbildungListe.at("ds");
    EXPECT_EQ(a.art, abbArt::drehstreckung);
    EXPECT_EQ(a.s2, "45");
    EXPECT_EQ(a.fpn, "2");

    defSpiegelung("sk", "k");
    EXPECT_EQ(abbildungListe.at("sk").s1, "k");
    defDrehung("ds", "Z", "30");
    EXPECT_EQ(abbildungListe.at("abb0").art, abbArt::drehung);
    defStreckung("st", "Z", "x");
    EXPECT_EQ(abbildungListe.at("st").s2, "x");
    defVerschiebung("v", "P", "Q");
    defScherung("sch", "P", "Q", "Z");
    EXPECT_EQ(abbildungListe.at("sch").fpn, "Z");
    defStauchung("sta", "g", "0.5");
    EXPECT_EQ(abbildungListe.at("sta").art, abbArt::stauchung);
    EXPECT_TRUE(lok);
}

TEST_F(AbbildungsDefinitionTest, AbbildungsDefinitionenVerweigernMitMeldung) {
    punkt("Z", 0, 0);
    punkt("P", 1, 0);
    punkt("R", 2, 0);
    gerade("g", 1, 0, 0);
    strecke("s", "Z", "P");
    const std::vector<std::function<void()>> faelle = {
        [] { defDrehung("m", "g", "90"); },       [] { defStreckung("m", "s", "2"); },
        [] { defSpiegelung("m", "s"); },           [] { defVerschiebung("m", "Z", "g"); },
        [] { defScherung("m", "Z", "P", "R"); },   [] { defDrehstreckung("m", "x", "1", "2"); },
        [] { defStauchung("m", "s", "2"); },
    };
    for (const auto& f : faelle) {
        lok = true;
        message = "";
        f();
        EXPECT_FALSE(lok);
        EXPECT_FALSE(message.empty());
    }
    EXPECT_TRUE(abbildungListe.empty());
    EXPECT_EQ(verbrauchteNamen.count("m"), 0u);
}
