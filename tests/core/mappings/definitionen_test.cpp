// The definitions of the named mappings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {
class AbbildungsDefinitionTest : public ZwTest {};
}  // namespace

// All definitions share one drawing, so names accumulate from call to call; the second "ds" below
// depends on the first still being there.
TEST_F(AbbildungsDefinitionTest, AbbildungsDefinitionen) {
    punkt("Z", 0, 0);
    punkt("P", 1, 0);
    punkt("Q", 0, 1);
    punkt("R", 2, 0);
    gerade("g", 1, 0, 0);
    kreis("k", "Z", 1);
    strecke("s", "Z", "P");

    // Angle and factor are passed as text and stored as text: "45" lands in s2 and "2" in fpn.
    defDrehstreckung("ds", "Z", "45", "2");
    EXPECT_EQ(message, "Die Abbildung ds wurde in die Abbildungsliste eingefügt.");
    const Abbildung& a = abbildungListe.at("ds");
    EXPECT_EQ(a.art, abbArt::drehstreckung);
    EXPECT_EQ(a.s2, "45");
    EXPECT_EQ(a.fpn, "2");

    defSpiegelung("sk", "k");
    EXPECT_EQ(abbildungListe.at("sk").s1, "k");
    // "ds" is already taken by the rotation-stretch, so this rotation is neither refused nor lost:
    // it is stored under the generated name abb0.
    defDrehung("ds", "Z", "30");
    EXPECT_EQ(abbildungListe.at("abb0").art, abbArt::drehung);
    // The factor "x" is not a number, yet the definition is accepted and keeps the text as given.
    defStreckung("st", "Z", "x");
    EXPECT_EQ(abbildungListe.at("st").s2, "x");
    defVerschiebung("v", "P", "Q");
    // P, Q and Z must not be collinear: Z = (0, 0) lies off the line x + y = 1 through P and Q.
    // The third point's name goes into fpn.
    defScherung("sch", "P", "Q", "Z");
    EXPECT_EQ(abbildungListe.at("sch").fpn, "Z");
    defStauchung("sta", "g", "0.5");
    EXPECT_EQ(abbildungListe.at("sta").art, abbArt::stauchung);
    EXPECT_TRUE(lok);
}

// Operands of the wrong kind define nothing and are no refusal: a run goes on, and the line says why.
TEST_F(AbbildungsDefinitionTest, AbbildungsDefinitionenOhneWirkungSagenWarum) {
    // Z, P and R all lie on y = 0, which the collinear shear case below needs.
    punkt("Z", 0, 0);
    punkt("P", 1, 0);
    punkt("R", 2, 0);
    gerade("g", 1, 0, 0);
    strecke("s", "Z", "P");
    const std::string nicht = "; die Abbildung wurde nicht definiert.";
    erwarteNichtsGemacht({
        {[] { defDrehung("m", "g", "90"); }, "Das Drehzentrum g ist kein Punkt" + nicht},
        {[] { defStreckung("m", "s", "2"); }, "Das Streckzentrum s ist kein Punkt" + nicht},
        {[] { defSpiegelung("m", "s"); }, "An s wird nicht gespiegelt, nur an Punkten, Geraden und Kreisen" + nicht},
        {[] { defVerschiebung("m", "Z", "g"); }, "Eine Verschiebung braucht zwei Punkte, und Z und g sind es nicht beide" + nicht},
        {[] { defScherung("m", "Z", "P", "R"); },
         "Die Punkte Z, P und R liegen auf einer Geraden und bestimmen keine Scherung" + nicht},
        {[] { defScherung("m", "Z", "g", "R"); }, "Eine Scherung braucht drei Punkte, und Z, g und R sind es nicht alle" + nicht},
        {[] { defDrehstreckung("m", "x", "1", "2"); }, "Das Zentrum x ist kein Punkt" + nicht},
        {[] { defStauchung("m", "s", "2"); }, "s ist keine Gerade" + nicht},
    });
    // Every case tries the same name "m", so a single entry left by any of them would show here.
    EXPECT_TRUE(abbildungListe.empty());
    // The failed attempts must not use up the name either.
    EXPECT_EQ(verbrauchteNamen.count("m"), 0u);
}
