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
    Befehl code;          // the line it writes
    double nummer0;       // and its first number (the mode or the colour)
};

// The menu items that write a line without Do it.
const Sofort sofortEintraege[] = {
    {"haltB", Befehl::halt, 0}, {"sonstB", Befehl::sonst, 0}, {"wennEndeB", Befehl::bedingungEnde, 0},
    {"rekursionEnde", Befehl::wiederholEnde, 0}, {"solangeStart", Befehl::bisStart, 0},
    {"whileDoEnde", Befehl::solangeEnde, 0}, {"indizierB", Befehl::indiziere, 0},
    {"tempVTotalFreigabeB", Befehl::alletVsFreigeben, 0},
    {"verbergeAllePunkteB", Befehl::allePunkteVereinheitlichen, 0},
    {"entschrifteAllePunkteB", Befehl::allePunkteVereinheitlichen, 1},
    {"entbergeAllePunkteB", Befehl::allePunkteVereinheitlichen, 2},
    {"verbergeAlleGeradenB", Befehl::alleGeradenVereinheitlichen, 0},
    {"entschrifteAlleGeradenB", Befehl::alleGeradenVereinheitlichen, 1},
    {"entbergeAlleGeradenB", Befehl::alleGeradenVereinheitlichen, 2},
    {"verbergeAlleStreckenB", Befehl::alleStreckenVereinheitlichen, 0},
    {"entschrifteAlleStreckenB", Befehl::alleStreckenVereinheitlichen, 1},
    {"entbergeAlleStreckenB", Befehl::alleStreckenVereinheitlichen, 2},
    {"verbergeAlleStrahlenB", Befehl::alleStrahlenVereinheitlichen, 0},
    {"entschrifteAlleStrahlenB", Befehl::alleStrahlenVereinheitlichen, 1},
    {"entbergeAlleStrahlenB", Befehl::alleStrahlenVereinheitlichen, 2},
    {"verbergeAlleKreiseB", Befehl::alleKreiseVereinheitlichen, 0},
    {"entschrifteAlleKreiseB", Befehl::alleKreiseVereinheitlichen, 1},
    {"entbergeAlleKreiseB", Befehl::alleKreiseVereinheitlichen, 2},
    {"verbergeAlleDreieckeB", Befehl::alleDreieckeVereinheitlichen, 0},
    {"entbergeAlleDreieckeB", Befehl::alleDreieckeVereinheitlichen, 2},
    {"verbergeAllePolygoneB", Befehl::allePolygoneVereinheitlichen, 0},
    {"entbergeAllePolygoneB", Befehl::allePolygoneVereinheitlichen, 2},
    {"entschrifteAlleObjekteB", Befehl::alleObjekteVereinheitlichen, 1},
    {"entbergeAlleObjekteB", Befehl::alleObjekteVereinheitlichen, 2}, {"objschwarz", Befehl::faerbeSchwarz, 0},
    {"objrot", Befehl::faerbeRot, 0}, {"objblau", Befehl::faerbeBlau, 0}, {"objgruen", Befehl::faerbeGruen, 0},
    {"objhellblau", Befehl::faerbeHellblau, 0}, {"objorange", Befehl::faerbeOrange, 0},
    {"objbraun", Befehl::faerbeBraun, 0}, {"streckeschwarz", Befehl::faerbeAlleStrecken, 0},
    {"streckerot", Befehl::faerbeAlleStrecken, 1}, {"streckeblau", Befehl::faerbeAlleStrecken, 2},
    {"streckegruen", Befehl::faerbeAlleStrecken, 3}, {"streckehellblau", Befehl::faerbeAlleStrecken, 4},
    {"streckeorange", Befehl::faerbeAlleStrecken, 5}, {"streckebraun", Befehl::faerbeAlleStrecken, 6},
    {"strahlschwarz", Befehl::faerbeAlleStrahlen, 0}, {"strahlbraun", Befehl::faerbeAlleStrahlen, 6},
    {"geradeschwarz", Befehl::faerbeAlleGeraden, 0}, {"geradebraun", Befehl::faerbeAlleGeraden, 6},
    {"dreieckschwarz", Befehl::faerbeAlleDreiecke, 0}, {"dreieckbraun", Befehl::faerbeAlleDreiecke, 6},
    {"polygonschwarz", Befehl::faerbeAllePolygone, 0}, {"polygonbraun", Befehl::faerbeAllePolygone, 6},
    {"kreisschwarz", Befehl::faerbeAlleKreise, 0}, {"kreisbraun", Befehl::faerbeAlleKreise, 6},
};

// Codes no menu item writes: the program writes them itself, or they come only from stored programs.
const std::map<Befehl, const char*> nurVomProgramm = {
    {Befehl::klumpenSamtInhaltLoeschen, "stored programs only"},
    {Befehl::leererBefehl, "the blank line that inserting makes in the list"},
    {Befehl::verschiebeUrsprungAuf, "stored programs only"},
    {Befehl::endzeile, "the end line of the list"},
    {Befehl::folgenglied, "stored programs only"},
    {Befehl::ohneText, "stored programs only"},
    {Befehl::rechneFormel, "a formula line without its own kind; it has no sentence"},
};

class Fensterkatalog : public ControllerTest {
protected:
    void editSlot() {
        aktuellerModus = eingabeArt::edit;
        zeileErsetzen(1, CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0}));
        vc->nummerF = "1";
    }
};

TEST_F(Fensterkatalog, SofortEintraegeSchreibenIhreZeile) {
    test::punkt("P", 0, 0);
    for (const Sofort& s : sofortEintraege) {
        SCOPED_TRACE(s.kennung);
        const MenueEintrag* e = eintragMitKennung(s.kennung);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->code);
        editSlot();
        vc->xWertFeld = "P";
        waehleMenuepunkt(*vc, s.kennung);
        EXPECT_EQ(codeFeld[1].befehl(), s.code);
        EXPECT_EQ(codeFeld[1].nummer[0], s.nummer0);
    }
}

TEST_F(Fensterkatalog, JederCodeHatSatzUndWegInsProgramm) {
    std::set<Befehl> vorgeschlagen;
    for (const auto& e : menueEintraege())
        if (e.code) {
            vorgeschlagen.insert(*e.code);
            EXPECT_TRUE(bauerTabelle().count(*e.code)) << nummer(*e.code);
        } else {
            EXPECT_TRUE(static_cast<bool>(e.aktion)) << e.kennung;
        }
    // The colour family has an item for every target and colour.
    for (const auto& z : farbZiele())
        for (const char* wort : farbWortNamen) EXPECT_NE(eintragMitKennung(z.name + wort), nullptr);
    std::set<Befehl> sofort;
    for (const Sofort& s : sofortEintraege) sofort.insert(s.code);
    const std::set<int> saetze = codesMitSatz();
    for (Befehl b : alleBefehle) {
        const int code = nummer(b);
        const bool vomProgramm = nurVomProgramm.count(b) == 1;
        EXPECT_NE(vorgeschlagen.count(b) == 1 || sofort.count(b) == 1, vomProgramm) << code;
        // A code is proposed exactly when no item writes it at once and the program does not write it itself.
        EXPECT_EQ(vorgeschlagen.count(b) == 1, !vomProgramm && sofort.count(b) == 0) << code;
        if (b != Befehl::rechneFormel) {
            EXPECT_TRUE(saetze.count(code)) << code;
        }
    }
}

}  // namespace
