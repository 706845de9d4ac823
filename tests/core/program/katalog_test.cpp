// The command catalogue: one row per code, found by its stored number, and layouts that keep a line
// whole when it is edited through the input fields.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "program/interpreter.h"
#include "program/katalog.h"
#include "program/zeilen.h"
#include "program/state.h"
#include "store/state.h"
#include "support/fixture.h"

using namespace zw;

class Katalog : public ZwTest {};

TEST_F(Katalog, JederCodeHatGenauEineZeile) {
    const auto& katalog = befehlskatalog();
    for (std::size_t i = 0; i < alleBefehle.size(); ++i) {
        const Befehl b = alleBefehle[i];
        EXPECT_EQ(katalog[i].befehl, b) << nummer(b);
        EXPECT_EQ(&katalogEintrag(b), &katalog[i]) << nummer(b);
        EXPECT_EQ(befehlAus(nummer(b)), b) << nummer(b);
    }
    // The blank line, gaps between codes, switched-off forms and numbers no int can negate name no command.
    for (int n : {0, 100, 102, 267, 100000, -10, -99, 510, std::numeric_limits<int>::max(),
                  std::numeric_limits<int>::min()})
        EXPECT_EQ(befehlAus(n), std::nullopt) << n;
}

// The structure check links blocks by these columns alone: a closing line must close lines that open a
// block, and every opening line must have a line that closes it, or no program using it could run.
TEST_F(Katalog, SteuerzeilenSchliessenNurOeffnendeZeilen) {
    std::set<Befehl> geschlossen;
    for (const Befehlseintrag& e : befehlskatalog()) {
        const Steuerung& s = e.steuer;
        const bool schliesst = s.rolle == Steuerrolle::mitte || s.rolle == Steuerrolle::ende;
        EXPECT_EQ(s.schliesst[0].has_value(), schliesst) << nummer(e.befehl);
        for (const auto& offen : s.schliesst) {
            if (!offen) continue;
            const Steuerrolle r = katalogEintrag(*offen).steuer.rolle;
            EXPECT_TRUE(r == Steuerrolle::anfang || r == Steuerrolle::mitte) << nummer(e.befehl);
            geschlossen.insert(*offen);
        }
        // A line that is not linked has no address for the run to follow.
        if (s.rolle == Steuerrolle::keine || s.rolle == Steuerrolle::lauf) {
            EXPECT_FALSE(s.kleinsteAdresse) << nummer(e.befehl);
            EXPECT_FALSE(s.zurueck) << nummer(e.befehl);
        }
    }
    for (const Befehlseintrag& e : befehlskatalog())
        if (e.steuer.rolle == Steuerrolle::anfang || e.steuer.rolle == Steuerrolle::mitte) {
            EXPECT_TRUE(geschlossen.count(e.befehl)) << nummer(e.befehl);
        }
}

// A formula line keeps its kind in the third number while it is edited; a line that carries something
// else there would lose its kind.
TEST_F(Katalog, FormelzeilenTragenIhreArtInDerDrittenZahl) {
    int formelzeilen = 0;
    for (const Befehlseintrag& e : befehlskatalog()) {
        if (!e.formelArt) continue;
        ++formelzeilen;
        EXPECT_EQ(e.felder.traeger, Traeger::real3) << nummer(e.befehl);
        EXPECT_EQ(codeZeile2Formel(CodeZeile(e.befehl, {"f", "1", "", ""}, {0, 0, 0})).art, *e.formelArt)
            << nummer(e.befehl);
    }
    EXPECT_GT(formelzeilen, 0);
}

TEST_F(Katalog, BelegungenZeigenJedenTextHoechstensEinmal) {
    for (const Befehlseintrag& e : befehlskatalog()) {
        const Feldbelegung& f = e.felder;
        // Editing a line that defines a name must show the name, or the rebuilt line loses it.
        if (e.definiertNamen) {
            EXPECT_EQ(f.n, Operand::neun) << nummer(e.befehl);
        }
        if (!f.hatFelder) {
            EXPECT_FALSE(e.definiertNamen) << nummer(e.befehl);
            continue;
        }
        std::set<Operand> gezeigt;
        for (Operand o : {f.n, f.x, f.y, f.z})
            if (o != Operand::keiner) {
                EXPECT_TRUE(gezeigt.insert(o).second) << nummer(e.befehl);
            }
        // The count of trace positions travels in :W and in neun at once.
        if (f.wIstAnzahl) {
            EXPECT_EQ(gezeigt.count(Operand::neun), 0u) << nummer(e.befehl);
        }
    }
}

TEST_F(Katalog, DefinitionszeileWirdNurBeiNamengebendenCodesGefunden) {
    struct Fall {
        Befehl befehl;
        int erwarteteZeile;
    };
    // Line 1 makes P; line 2 names P in neun without defining it (only a defining line is found).
    for (const Fall& fall : {Fall{Befehl::punktX, 2}, Fall{Befehl::loeschen, 1}, Fall{Befehl::umkreis, 2},
                             Fall{Befehl::einhuellen, 2}, Fall{Befehl::kommentar, 1}}) {
        zeileErsetzen(1, CodeZeile(Befehl::punktX, {"P", "1", "2", ""}, {0, 0, 0}));
        zeileErsetzen(2, CodeZeile(fall.befehl, {"P", "Q", "R", ""}, {0, 0, 0}));
        aktualisiereZeilennummer();
        zw::index["P"] = grafikArt::punkt;
        EXPECT_EQ(editTest("P").second, fall.erwarteteZeile) << nummer(fall.befehl);
    }
}
