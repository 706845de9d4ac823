// Every command code has what it needs: a sentence, and a way in from the window. The table below names
// the menu items that write their line at once; every other code is proposed by a menu item whose Do it
// reaches a builder, or is written by the program itself.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "controller/anzeigebefehle.h"
#include "controller/befehle.h"
#include "hilfe.h"
#include "program/befehlscodes.h"
#include "program/descriptions/saetze.h"
#include "support/menue.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

struct Sofort {
    const char* kennung;  // the object name of the menu item
    int code;             // the line it writes
    double nummer0;       // and its first number (the mode or the colour)
};

// The menu items that write a line without Do it.
const Sofort sofortEintraege[] = {
    {"haltB", 111, 0}, {"sonstB", 73, 0}, {"wennEndeB", 74, 0}, {"rekursionEnde", 5, 0},
    {"solangeStart", 6, 0}, {"whileDoEnde", 76, 0}, {"indizierB", 77, 0}, {"tempVTotalFreigabeB", 181, 0},
    {"verbergeAllePunkteB", 15, 0}, {"entschrifteAllePunkteB", 15, 1}, {"entbergeAllePunkteB", 15, 2},
    {"verbergeAlleGeradenB", 16, 0}, {"entschrifteAlleGeradenB", 16, 1}, {"entbergeAlleGeradenB", 16, 2},
    {"verbergeAlleStreckenB", 17, 0}, {"entschrifteAlleStreckenB", 17, 1}, {"entbergeAlleStreckenB", 17, 2},
    {"verbergeAlleStrahlenB", 8, 0}, {"entschrifteAlleStrahlenB", 8, 1}, {"entbergeAlleStrahlenB", 8, 2},
    {"verbergeAlleKreiseB", 71, 0}, {"entschrifteAlleKreiseB", 71, 1}, {"entbergeAlleKreiseB", 71, 2},
    {"verbergeAlleDreieckeB", 19, 0}, {"entbergeAlleDreieckeB", 19, 2},
    {"verbergeAllePolygoneB", 14, 0}, {"entbergeAllePolygoneB", 14, 2},
    {"entschrifteAlleObjekteB", 51, 1}, {"entbergeAlleObjekteB", 51, 2},
    {"objschwarz", 260, 0}, {"objrot", 261, 0}, {"objblau", 262, 0}, {"objgruen", 263, 0},
    {"objhellblau", 264, 0}, {"objorange", 265, 0}, {"objbraun", 266, 0},
    {"streckeschwarz", 183, 0}, {"streckerot", 183, 1}, {"streckeblau", 183, 2}, {"streckegruen", 183, 3},
    {"streckehellblau", 183, 4}, {"streckeorange", 183, 5}, {"streckebraun", 183, 6},
    {"strahlschwarz", 184, 0}, {"strahlbraun", 184, 6}, {"geradeschwarz", 185, 0}, {"geradebraun", 185, 6},
    {"dreieckschwarz", 186, 0}, {"dreieckbraun", 186, 6}, {"polygonschwarz", 187, 0}, {"polygonbraun", 187, 6},
    {"kreisschwarz", 188, 0}, {"kreisbraun", 188, 6},
};

// Codes no menu item writes: the program writes them itself, or they come only from stored programs.
const std::map<int, const char*> nurVomProgramm = {
    {3, "stored programs only"},
    {18, "the blank line that inserting makes in the list"},
    {67, "stored programs only"},
    {99, "the end line of the list"},
    {141, "stored programs only"},
    {230, "stored programs only"},
    {236, "a formula line without its own kind; it has no sentence"},
};

class Fensterkatalog : public ControllerTest {
protected:
    void editSlot() {
        aktuellerModus = eingabeArt::edit;
        codeFeld[1] = CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0});
        vc->nummerF = "1";
    }
};

TEST_F(Fensterkatalog, SofortEintraegeSchreibenIhreZeile) {
    test::punkt("P", 0, 0);
    for (const Sofort& s : sofortEintraege) {
        SCOPED_TRACE(s.kennung);
        const MenueEintrag* e = eintragMitKennung(s.kennung);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->code, 0);
        editSlot();
        vc->xWertFeld = "P";
        waehleMenuepunkt(*vc, s.kennung);
        EXPECT_EQ(codeFeld[1].code, s.code);
        EXPECT_EQ(codeFeld[1].nummer[0], s.nummer0);
    }
}

TEST_F(Fensterkatalog, JederCodeHatSatzUndWegInsProgramm) {
    std::set<int> erreicht;
    for (const auto& e : menueEintraege())
        if (e.code != 0) {
            erreicht.insert(e.code);
            EXPECT_TRUE(bauerTabelle().count(e.code)) << e.code;
        } else {
            EXPECT_TRUE(static_cast<bool>(e.aktion)) << e.kennung;
        }
    // The colour family has an item for every target and colour.
    for (const auto& z : farbZielNamen)
        for (const char* wort : farbWortNamen) EXPECT_NE(eintragMitKennung(std::string(z.name) + wort), nullptr);
    for (const Sofort& s : sofortEintraege) erreicht.insert(s.code);
    const std::set<int> saetze = codesMitSatz();
    for (Befehl b : alleBefehle) {
        const int code = nummer(b);
        const bool vomProgramm = nurVomProgramm.count(code) == 1;
        EXPECT_NE(erreicht.count(code) == 1, vomProgramm) << code;
        if (code != 236) {
            EXPECT_TRUE(saetze.count(code)) << code;
        }
    }
}

}  // namespace
