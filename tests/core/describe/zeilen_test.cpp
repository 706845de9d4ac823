/*
 * Sets up a small stock of figures, runs single command lines on it and compares the global lists
 * with what each line should have changed. The figures are registered by name, a line is executed
 * through CodeZeile, and the outcome is read from the vision field of a figure, from its entry in
 * attrListe and from lok and message. All of this is shared global state, so the figures have to
 * exist before a line runs, and lok and message speak only for the line run last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;

// Display and colour lines run through the interpreter with the store's own registrars.
namespace {

class ZeilenTest : public ZwTest {
protected:
    // Clears lok and message before the line runs, so a check afterwards sees that one line. After
    // several calls in a row, a failure of an earlier one no longer shows.
    void fuehreAus(Befehl code, std::array<std::string, 4> ziel, std::array<double, 3> nummer = {0, 0, 0}) {
        lok = true;
        message = "";
        CodeZeile(code, std::move(ziel), nummer).codeAusfuehrung();
    }
    // The points come first because the later figures refer to them by name. The polygon closes
    // its ring by naming A again at the end, while the triangle names each corner once.
    void legeAn() {
        einpunkten(Punkt("A", 0, 0));
        einpunkten(Punkt("B", 1, 0));
        einpunkten(Punkt("C", 0, 1));
        einstrecken(Strecke("s", "A", "B"));
        einkreisen(Kreis("k", "A", 1));
        eingeraden(Gerade("g", 1, 0, 0));
        einpolygonen(Polygon("p", {"A", "B", "C", "A"}));
        eindrecken(Dreieck("d", "A", "B", "C"));
    }
};

}  // namespace

TEST_F(ZeilenTest, NeueFigurenBekommenIhrenAttributEintrag) {
    // The reserve entry has to be there before A is registered, since registering is what picks it
    // up. B, k and g have none and start from defaults, where a line has width 2 instead of 1.
    resAttrListe["A"] = Attribut(6, 0, 3, farbe::rot);
    legeAn();
    EXPECT_EQ(attrListe.at("A"), Attribut(6, 0, 3, farbe::rot));
    EXPECT_EQ(attrListe.at("B"), Attribut(2, 4, 1, farbe::schwarz));
    EXPECT_EQ(attrListe.at("k"), Attribut(2, 4, 1, farbe::schwarz));
    EXPECT_EQ(attrListe.at("g"), Attribut(2, 4, 2, farbe::schwarz));
}

// A run empties the lists and registers the figures again: each takes back the entry it had when the
// lists were emptied, except a line, which starts from its own default every time.
TEST_F(ZeilenTest, NeuerLaufGibtJederFigurIhrenEintragZurueck) {
    legeAn();
    einstrahlen(Strahl("r", "A", "B"));
    // Each entry differs from the defaults and from the others, so neither a fresh default nor a
    // swapped entry could pass. B is left out and must come back with the default.
    const std::vector<std::pair<std::string, Attribut>> gesetzt = {
        {"A", Attribut(6, 0, 3, farbe::rot)},    {"s", Attribut(1, 1, 4, farbe::blau)},
        {"k", Attribut(0, 9, 2, farbe::gruen)},  {"p", Attribut(5, 5, 1, farbe::orange)},
        {"d", Attribut(3, 2, 1, farbe::braun)},  {"r", Attribut(8, 8, 8, farbe::hellblau)},
        {"g", Attribut(7, 7, 7, farbe::rot)},
    };
    for (const auto& [name, a] : gesetzt) attrListe[name] = a;
    alleListenLeeren();
    legeAn();
    einstrahlen(Strahl("r", "A", "B"));
    for (const auto& [name, a] : gesetzt) {
        EXPECT_EQ(attrListe.at(name), name == "g" ? Attribut(2, 4, 2, farbe::schwarz) : a) << name;
    }
    EXPECT_EQ(attrListe.at("B"), Attribut(2, 4, 1, farbe::schwarz));
}

// The user's colours survive a mode line for a whole kind, and so does a line's width.
TEST_F(ZeilenTest, ModuszeileEinerArtBehaeltFarben) {
    legeAn();
    fuehreAus(Befehl::faerbeAlleKreise, {"", "", "", ""}, {1, 0, 0});
    // Width 5 is not the default 2 of a line, so a mode line that rebuilt the entry would show up
    // below.
    attrListe["g"].linienBreite = 5;
    // The first number picks the mode: 0 hides the circles, 1 in the next line makes the straight
    // lines unbezeichnet.
    fuehreAus(Befehl::alleKreiseVereinheitlichen, {"", "", "", ""}, {0, 0, 0});
    fuehreAus(Befehl::alleGeradenVereinheitlichen, {"", "", "", ""}, {1, 0, 0});
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
    EXPECT_EQ(kreisListe.at("k").vision, darstellung::verborgen);
    EXPECT_EQ(geradenListe.at("g").vision, darstellung::unbezeichnet);
    EXPECT_EQ(attrListe.at("k"), Attribut(2, 4, 1, farbe::rot));
    EXPECT_EQ(attrListe.at("g"), Attribut(2, 4, 5, farbe::schwarz));
}

// Each mode line of a kind reaches that kind alone; code 51 every kind but triangles and polygons.
TEST_F(ZeilenTest, ModuszeilenTreffenIhreArt) {
    const std::vector<std::pair<Befehl, std::vector<std::string>>> faelle = {
        {Befehl::alleStrahlenVereinheitlichen, {"r"}}, {Befehl::allePolygoneVereinheitlichen, {"p"}},
        {Befehl::allePunkteVereinheitlichen, {"A", "B", "C"}}, {Befehl::alleGeradenVereinheitlichen, {"g"}},
        {Befehl::alleStreckenVereinheitlichen, {"s"}}, {Befehl::alleDreieckeVereinheitlichen, {"d"}},
        {Befehl::alleKreiseVereinheitlichen, {"k"}},
        {Befehl::alleObjekteVereinheitlichen, {"A", "B", "C", "g", "s", "k", "r"}},
    };
    for (const auto& [code, getroffen] : faelle) {
        // Modes outlast a line. Without a fresh start r would still be unbezeichnet from the first
        // case when the second expects that of p alone.
        resetAll();
        legeAn();
        einstrahlen(Strahl("r", "A", "B"));
        fuehreAus(code, {"", "", "", ""}, {1, 0, 0});
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, "") << code;
        const std::vector<std::pair<std::string, darstellung>> modi = {
            {"A", punktListe.at("A").vision},  {"B", punktListe.at("B").vision},  {"C", punktListe.at("C").vision},
            {"g", geradenListe.at("g").vision}, {"s", streckenListe.at("s").vision}, {"k", kreisListe.at("k").vision},
            {"r", strahlListe.at("r").vision},  {"d", dreieckListe.at("d").vision},  {"p", polygonListe.at("p").vision},
        };
        for (const auto& [name, modus] : modi) {
            const bool soll = std::find(getroffen.begin(), getroffen.end(), name) != getroffen.end();
            // Checks both directions: for the polygon line p must have the mode and the other
            // eight figures must not.
            EXPECT_EQ(modus == darstellung::unbezeichnet, soll) << code << " " << name;
        }
    }
}

TEST_F(ZeilenTest, PolygonzeileLaesstMessageLeer) {
    legeAn();
    fuehreAus(Befehl::allePolygoneVereinheitlichen, {"", "", "", ""}, {1, 0, 0});
    EXPECT_EQ(message, "");
    EXPECT_EQ(polygonListe.at("p").vision, darstellung::unbezeichnet);
}

TEST_F(ZeilenTest, FarbzeilenMitUnmoeglichenNummernFaerbenSchwarz) {
    legeAn();
    // NaN, infinity and 1e300 fit in no int, so the range has to be checked before the number is
    // converted to one.
    for (double nr : {9.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                      1e300}) {
        // Blue first, so that black afterwards comes from the line under test and not from the
        // previous round.
        fuehreAus(Befehl::faerbeAlleStrecken, {"", "", "", ""}, {2, 0, 0});
        ASSERT_EQ(attrListe.at("s").col, farbe::blau);
        fuehreAus(Befehl::faerbeAlleStrecken, {"", "", "", ""}, {nr, 0, 0});
        EXPECT_EQ(attrListe.at("s").col, farbe::schwarz) << nr;
    }
}

// Each named colour line carries its colour in the code, in the order of the colour numbers; each
// colour line of a kind colours that kind alone.
TEST_F(ZeilenTest, FarbzeilenTreffenIhreFarbeUndIhreArt) {
    legeAn();
    einstrahlen(Strahl("r", "A", "B"));
    for (int k = 0; k < 7; ++k) {
        // Relies on the seven codes being consecutive from 260: k = 2 runs code 262 and expects
        // farbDecodierung(2).
        fuehreAus(*befehlAus(nummer(Befehl::faerbeSchwarz) + k), {"", "s", "", ""});
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, "");
        EXPECT_EQ(attrListe.at("s").col, farbDecodierung(k)) << 260 + k;
    }
    const std::vector<std::pair<Befehl, std::string>> arten = {
        {Befehl::faerbeAlleStrecken, "s"}, {Befehl::faerbeAlleStrahlen, "r"}, {Befehl::faerbeAlleGeraden, "g"},
        {Befehl::faerbeAlleDreiecke, "d"}, {Befehl::faerbeAllePolygone, "p"}, {Befehl::faerbeAlleKreise, "k"},
    };
    for (const auto& [code, name] : arten) {
        // Back to black before each line, otherwise the orange of the previous kind would count
        // against this one.
        for (const auto& [c, n] : arten) attrListe[n].col = farbe::schwarz;
        fuehreAus(code, {"", "", "", ""}, {5, 0, 0});
        for (const auto& [c, n] : arten) {
            EXPECT_EQ(attrListe.at(n).col, n == name ? farbe::orange : farbe::schwarz) << code << " " << n;
        }
        EXPECT_EQ(attrListe.at("A").col, farbe::schwarz) << code;
    }
}

TEST_F(ZeilenTest, GenannteFarbzeileMeldetUnbekannte) {
    legeAn();
    // One known and one unknown name in a comma list: A is coloured although the line as a whole
    // reports failure.
    fuehreAus(Befehl::faerbeGruen, {"", "A,X", "", ""});
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "\nKein geometrischesObjekt X bekannt.");
    EXPECT_EQ(attrListe.at("A").col, farbe::gruen);
}

TEST_F(ZeilenTest, TempNameAlsGanzerOperand) {
    legeAn();
    tVerteiler["#1"] = "A";
    fuehreAus(Befehl::genannteVerbergen, {"", "#1", "", ""});
    EXPECT_EQ(punktListe.at("A").vision, darstellung::verborgen);
    // A temporary name is replaced only when it is the whole operand. Within a list #1 is passed
    // over without a message, so A stays hidden and only B changes.
    fuehreAus(Befehl::genannteUnbezeichnet, {"", "#1,B", "", ""});
    EXPECT_EQ(punktListe.at("A").vision, darstellung::verborgen);
    EXPECT_EQ(punktListe.at("B").vision, darstellung::unbezeichnet);
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "");
}

TEST_F(ZeilenTest, ZeileNenntIhrenSatz) {
    // A plain number is written with two decimals, 1.5 as 1.50, while the expression b/2 stays as
    // typed.
    EXPECT_EQ(CodeZeile(Befehl::punktX, {"P", "1.5", "b/2", ""}, {0, 0, 0}).code2Text(),
              "P sei der Punkt mit den Koordinaten (1.50; b/2).");
    EXPECT_EQ(CodeZeile::gespeichert(-1, {"", "A", "", ""}, {0, 0, 0}).code2Text(), "Deaktiviert: Lösche A.");
}

TEST_F(ZeilenTest, ProtokollzeileNutztDieBeschreibung) {
    legeAn();
    fuehreAus(Befehl::insProtokoll, {"", "s", "", ""});
    EXPECT_NE(protokoll.text().find("s ist die Strecke zwischen A und B"), std::string::npos);
}
