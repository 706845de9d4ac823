#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "controller/bauer.h"
#include "controller/befehle.h"
#include "hilfe.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

// The codes whose builders belong to the controller's own commands (and code 10, its first builder).
const std::set<int> controllerCodes = {2, 4, 7, 10, 47, 65, 68, 72, 75, 78, 79, 87, 88, 101, 116, 117, 118, 120, 200};

struct Fall {
    int code;
    std::string n, x, y, z, w;
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer{0, 0, 0};
};

// Field texts and the line each builder makes of them. The store holds the points a, b and c, the
// sequence f and the rotation d; "n" is free.
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> t = {
        // Points.
        {9, "n", "a", "", "", "", {"n", "a", "", ""}},
        {11, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {12, "n", "5", "b", "", "", {"n", "5", "b", ""}},
        {13, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {70, "n", "x", "b", "c", "", {"n", "", "b", "c"}},
        // Lines, segments, rays.
        {20, "n", "1", "2", "3", "", {"n", "1", "2", "3"}},
        {21, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {23, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {24, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {25, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {26, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {27, "n", "a", "", "", "", {"n", "a", "", ""}},
        {28, "n", "a", "b", "", "", {"n", "", "a", "b"}},
        {48, "n", "a", "", "", "", {"n", "a", "", ""}},
        {58, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {59, "n", "2", "b", "c", "", {"n", "2", "b", "c"}},
        {60, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {220, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {221, "n", "a", "1.5", "", "", {"n", "a", "1.5", ""}},
        // Triangles.
        {29, "n", "a", "", "", "", {"n", "a", "", ""}},
        {30, "n", "a,b,c", "", "", "", {"n", "a,b,c", "", ""}},
        {32, "n", "a", "", "", "", {"n", "a", "", ""}},
        {33, "n", "a", "", "", "", {"n", "a", "", ""}},
        {34, "n", "a", "", "", "", {"n", "a", "", ""}},
        {35, "n", "a", "", "", "", {"n", "a", "", ""}},
        {36, "n", "a", "", "", "", {"n", "a", "", ""}},
        // Circles and arcs.
        {22, "n", "a", "b", "30", "", {"n", "a", "b", "30"}},
        {37, "n", "a", "", "", "", {"n", "a", "", ""}},
        {38, "n", "a", "", "", "", {"n", "a", "", ""}},
        {39, "n", "a", "", "", "", {"n", "a", "", ""}},
        {40, "n", "a", "2", "", "", {"n", "a", "2", ""}},
        {41, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {42, "n", "a,b,c", "", "", "", {"n", "a,b,c", "", ""}},
        {43, "n", "a", "60", "", "", {"n", "a", "60", ""}},
        {44, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {45, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {46, "n", "a", "b", "90", "", {"n", "a", "b", "90"}},
        {86, "n", "a", "", "", "", {"n", "a", "", ""}},
        {105, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {248, "n", "a", "", "", "", {"n", "a", "", ""}},
        // Mappings.
        {49, "n", "a", "30", "2", "", {"n", "a", "30", "2"}},
        {50, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {52, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {53, "n", "a", "45", "", "", {"n", "a", "45", ""}},
        {54, "n", "a", "2", "", "", {"n", "a", "2", ""}},
        {55, "n", "a", "", "", "", {"n", "a", "", ""}},
        {56, "n", "a", "b", "", "", {"n", "a", "b", ""}},
        {57, "n", "a", "b", "c", "", {"n", "a", "b", "c"}},
        {210, "n", "a", "0.5", "", "", {"n", "a", "0.5", ""}},
        {251, "n", "a", "d", "", "", {"n", "a", "d", ""}},
        {252, "n", "a", "d", "", "", {"n", "a", "d", ""}},
        // Polygons and generators.
        {31, "n", "f", "4", "a", "", {"n", "f", "4", "a"}},
        {61, "n", "12", "b", "c", "", {"n", "12", "b", "c"}},
        {62, "n", "5", "b", "c", "", {"n", "5", "b", "c"}},
        {80, "n", "a,b,c", "", "", "", {"n", "a,b,c", "", ""}},
        {81, "n", "a", "6", "", "", {"n", "a", "6", ""}},
        {85, "n", "a", "", "", "", {"n", "a", "", ""}},
        {130, "n", "a", "2", "1", "", {"n", "a", "2", "1"}},
        {131, "n", "a", "3", "4", "", {"n", "a", "3", "4"}},
        {159, "n", "a", "", "", "", {"n", "a", "", ""}},
        {160, "n", "f", "2", "a", "", {"n", "f", "2", "a"}},
        {161, "n", "f", "f", "", "", {"n", "f", "f", ""}},
        {162, "n", "f", "a", "3", "", {"n", "f", "a", "3"}},
        {163, "n", "f", "x^2", "", "", {"n", "f", "x^2", ""}},
        {164, "n", "20", "x^2", "-1,1", "", {"n", "20", "x^2", "-1,1"}},
        {170, "n", "f", "f", "P", "", {"n", "f", "f", "P"}},
        {171, "n", "f", "f", "1", "", {"n", "f", "f", "1"}},
        {172, "n", "6", "3", "a", "", {"n", "6", "3", "a"}},
        {173, "n", "30", "1", "a", "15", {"n", "30", "1", "a"}, {15, 0, 0}},
        {174, "n", "30", "a", "g", "0.5", {"n", "30", "a", "g"}, {0.5, 0, 0}},
        {175, "n", "30", "a", "b", "nix", {"n", "30", "a", "b"}, {0, 0, 0}},
        // Clusters.
        {69, "n", "", "", "", "", {"n", "", "", ""}},
        {83, "n", "P", "", "", "", {"n", "P", "", ""}},
        {84, "n", "P", "", "", "", {"n", "P", "", ""}},
        {89, "n", "S", "", "", "", {"n", "S", "", ""}},
        {90, "n", "a,b", "", "", "", {"n", "a,b", "", ""}},
        {91, "n", "", "", "", "", {"n", "", "", ""}},
        {92, "n", "", "", "", "", {"n", "", "", ""}},
        {93, "n", "", "", "", "", {"n", "", "", ""}},
        {94, "n", "", "", "", "", {"n", "", "", ""}},
        {95, "n", "", "", "", "", {"n", "", "", ""}},
        {96, "n", "", "", "", "", {"n", "", "", ""}},
        {97, "f", "4", "", "", "", {"f", "4", "", ""}},
        {98, "k", "a", "", "", "", {"", "", "k", "a"}},
        // Sequences.
        {140, "n", "1;2, 3", "", "", "", {"n", "1,2,3", "", ""}},
        {142, "n", "5", "1", "2", "", {"n", "5", "1", "2"}},
        {143, "n", "5", "1", "2", "", {"n", "5", "1", "2"}},
        {144, "n", "k", "", "", "", {"n", "k", "", ""}},
        {145, "f", "", "", "", "", {"f", "", "", ""}},
        {146, "f", "", "", "", "", {"f", "", "", ""}},
        {147, "n", "f", "1", "2", "", {"n", "f", "1", "2"}},
        {148, "n", "f", "f", "", "", {"n", "f", "f", ""}},
        {149, "n", "m", "f", "", "", {"n", "m", "f", ""}},
        {150, "n", "f", "x+1", "", "", {"n", "f", "x+1", ""}},
        {151, "n", "f", "2", "", "", {"n", "f", "2", ""}},
        {152, "n", "f", "2", "", "", {"n", "f", "2", ""}},
        {153, "n", "f", "f", "", "", {"n", "f", "f", ""}},
        {154, "f", "", "", "", "", {"f", "", "", ""}},
        {155, "f", "", "", "", "", {"f", "", "", ""}},
        {156, "f", "2", "", "", "", {"f", "2", "", ""}},
        {157, "f", "2", "", "", "", {"f", "2", "", ""}},
        {158, "f", "2", "", "", "", {"f", "2", "", ""}},
        // Objects.
        {1, "", "a", "", "", "", {"", "a", "", ""}},
        {66, "", "f", "", "", "", {"", "f", "", ""}},
        {82, "n", "a", "", "", "", {"n", "a", "", ""}},
        {180, "", "#1,#2", "", "", "", {"", "#1,#2", "", ""}},
        {190, "", "a", "Ecke A", "", "", {"", "a", "Ecke A", ""}},
        // Calculations: the kind's raw value in the third number.
        {231, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 1}},
        {232, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 2}},
        {233, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 3}},
        {234, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 4}},
        {235, "n", "a", "b", "c", "", {"n", "a", "b", "c"}, {0, 0, 5}},
        {237, "n", "1", "2", "", "", {"n", "1", "2", ""}, {0, 0, 7}},
        {238, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 8}},
        {239, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 9}},
        {240, "n", "f", "", "", "", {"n", "f", "", ""}, {0, 0, 10}},
        {241, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 11}},
        {242, "n", "a", "", "", "", {"n", "a", "", ""}, {0, 0, 12}},
        {243, "n", "a", "b", "", "", {"n", "a", "b", ""}, {0, 0, 13}},
        {244, "n", "f", "2", "", "", {"n", "f", "2", ""}, {0, 0, 14}},
        {245, "n", "60", "", "", "", {"n", "60", "", ""}, {0, 0, 245}},
        {246, "n", "30", "", "", "", {"n", "30", "", ""}, {0, 0, 246}},
        {247, "n", "2", "", "", "", {"n", "2", "", ""}, {0, 0, 247}},
        {257, "n", "-2", "", "", "", {"n", "-2", "", ""}, {0, 0, 257}},
        {258, "n", "1", "2", "", "", {"n", "1", "2", ""}, {0, 0, 258}},
        {259, "n", "1", "", "", "", {"n", "1", "", ""}, {0, 0, 259}},
    };
    return t;
}

// Builders in edit mode: the line goes into line 1 (an empty slot before the end line) unexecuted, so
// what a builder hands on can be read back from the list.
class Bauer : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        registriereAlleBauer();  // other tests may take builders out of the shared table
        genPunktX("a", "0", "0");
        genPunktX("b", "1", "0");
        genPunktX("c", "0", "1");
        zw::genFolge("f", "1,2,3");
        defDrehung("d", "a", "90");
        ASSERT_TRUE(istPunkt("a") && istPunkt("c"));
        ASSERT_EQ(zw::index.at("f"), grafikArt::folge);
        ASSERT_EQ(zw::index.at("d"), grafikArt::abbildung);
        aktuellerModus = eingabeArt::edit;
        leer();
        plattform->gestellt.clear();
    }

    static CodeZeile frei() { return CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0}); }
    void leer() {
        codeFeld[1] = frei();
        vc->nummerF = "1";
    }

    // Proposes the code, fills the five fields, presses Do it; the line written, or nothing.
    std::optional<CodeZeile> bauen(int code, const std::string& n, const std::string& x, const std::string& y = "",
                                   const std::string& z = "", const std::string& w = "") {
        leer();
        fuellen(code, n, x, y, z, w);
        if (codeFeld[1] == frei()) return std::nullopt;
        return codeFeld[1];
    }
    // The same road in direct mode, on the list as it stands.
    void direkt(int code, const std::string& n, const std::string& x, const std::string& y = "") {
        aktuellerModus = eingabeArt::direct;
        fuellen(code, n, x, y, "", "");
    }
    void fuellen(int code, const std::string& n, const std::string& x, const std::string& y, const std::string& z,
                 const std::string& w) {
        vc->vorschlag(code);
        vc->namensFeld = n;
        vc->xWertFeld = x;
        vc->yWertFeld = y;
        vc->zWertFeld = z;
        vc->wWertFeld = w;
        vc->tuEsA();
    }
    // Direct mode on an empty list.
    void direktModus() {
        aktuellerModus = eingabeArt::direct;
        codeFeld[1] = endZeile();
        aktualisiereZeilennummer();
    }
    std::vector<std::string> fragen() const {
        std::vector<std::string> r;
        for (const auto& f : plattform->gestellt) r.push_back(f.nachricht);
        return r;
    }
};

TEST_F(Bauer, JederBauerMachtAusDenFeldernSeineZeile) {
    std::set<int> gesehen;
    for (const auto& f : faelle()) {
        plattform->gestellt.clear();
        auto z = bauen(f.code, f.n, f.x, f.y, f.z, f.w);
        ASSERT_TRUE(z) << f.code << " " << (fragen().empty() ? "" : fragen().back());
        EXPECT_EQ(*z, CodeZeile(f.code, f.ziel, f.nummer)) << f.code;
        EXPECT_TRUE(fragen().empty()) << f.code << ": " << fragen().front();
        gesehen.insert(f.code);
    }
    // Every proposed code outside the controller's own commands has its case above; the two that ask
    // have tests of their own.
    for (const auto& e : menueEintraege()) {
        if (e.code != 0 && e.code != 63 && e.code != 64 && !controllerCodes.count(e.code)) {
            EXPECT_TRUE(gesehen.count(e.code)) << e.code;
        }
    }
}

TEST_F(Bauer, JederVorgeschlageneCodeHatSeinenBauer) {
    for (const auto& e : menueEintraege()) {
        if (e.code != 0 && !controllerCodes.count(e.code)) {
            EXPECT_TRUE(bauerTabelle().count(e.code)) << e.code;
        }
    }
    EXPECT_EQ(bauerName(10), "");  // the controller's
}

TEST_F(Bauer, ZweiOperandenInXWerdenVerteilt) {
    EXPECT_EQ(*bauen(21, "g", "a,b", "c"), CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "a", "b"}, {0, 0, 0}));
    EXPECT_EQ(*bauen(44, "k", "a;b;c"), CodeZeile(Befehl::kreiseDurchPunktAnZweiGeraden, {"k", "a", "b", "c"}, {0, 0, 0}));
    // Three parts are not spread over two operands.
    EXPECT_EQ(*bauen(60, "s", "a,b,c", "b"), CodeZeile(Befehl::strecke, {"s", "a,b,c", "b", ""}, {0, 0, 0}));
    EXPECT_EQ(*bauen(232, "d1", "a,b"), CodeZeile(Befehl::rechneAbstand, {"d1", "a", "b", ""}, {0, 0, 2}));
    // Blanks go; :Y of the text command keeps them.
    EXPECT_EQ(*bauen(42, " k 1 ", "a, b, c"), CodeZeile(Befehl::kreisDurch3, {"k1", "a,b,c", "", ""}, {0, 0, 0}));
    EXPECT_EQ(*bauen(190, "", "a", "  zwei  Worte "), CodeZeile(Befehl::punktBetextung, {"", "a", "  zwei  Worte ", ""}, {0, 0, 0}));
}

TEST_F(Bauer, LeeresXWirdGemeldetUndAlsLeerEingetragen) {
    EXPECT_EQ(*bauen(27, "g", ""), CodeZeile(Befehl::traegerGerade, {"g", "*leer*", "", ""}, {0, 0, 0}));
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].info, "Das Eingabfeld :X darf hier nicht leer sein");
}

TEST_F(Bauer, AbgelehnterNameMeldetSichUeberDenKanalDesBauers) {
    struct Ablehnung {
        int code;
        std::string x, y;
        std::string hinweis;       // the hint field afterwards ("" = unchanged template)
        int piepser;
        std::string alarmTitel;    // title of an alert after the name check's ("" = none)
        bool botschaft = false;
    };
    const std::vector<Ablehnung> t = {
        {21, "a", "b", "Fehler bei der Parametereingabe.", 1, ""},
        {41, "a", "b", "", 1, "Hinweis"},
        {53, "a", "45", "", 1, ""},
        {49, "a", "30", "Der Name a kann hier nicht verwendet werden.", 0, ""},
        {52, "a", "b", "", 0, "Warnung"},
        {29, "a", "", "Fehler bei der Parametereingabe.", 1, "", true},
        {80, "a,b", "", "", 0, ""},
        {56, "a", "b", "Der Name a kann hier nicht verwendet werden.", 0, ""},
        {57, "a", "b", "", 1, ""},
        {40, "a", "2", "", 1, "Hinweis"},
        {81, "a", "5", "", 1, "Hinweis"},
        {70, "x", "a", "Fehler bei der Parametereingabe.", 1, ""},
    };
    for (const auto& a : t) {
        plattform->gestellt.clear();
        plattform->piepser = 0;
        vc->listFeld.clear();
        vc->vorschlag(a.code);
        const std::string vorlage = vc->hinweisF;
        // "a" is a point already: the name check refuses it under strict name choice.
        EXPECT_FALSE(bauen(a.code, "a", a.x, a.y, "c")) << a.code;
        ASSERT_GE(plattform->gestellt.size(), 1u) << a.code;
        EXPECT_EQ(plattform->gestellt[0].nachricht, "a ist bereits als Punkt vergeben.\n") << a.code;
        EXPECT_EQ(vc->hinweisF, a.hinweis.empty() ? vorlage : a.hinweis) << a.code;
        EXPECT_EQ(plattform->piepser, a.piepser) << a.code;
        if (a.alarmTitel.empty()) {
            EXPECT_EQ(plattform->gestellt.size(), 1u) << a.code;
        } else {
            ASSERT_EQ(plattform->gestellt.size(), 2u) << a.code;
            EXPECT_EQ(plattform->gestellt[1].nachricht, a.alarmTitel) << a.code;
        }
        EXPECT_EQ(vc->listFeld.rfind("Der Name a kann hier nicht verwendet werden.\n", 0) == 0, a.botschaft)
            << a.code;
        EXPECT_FALSE(vc->tuEsSichtbar);
    }
}

TEST_F(Bauer, LeererOderTemporaerGebundenerNameWirdAbgelehnt) {
    EXPECT_FALSE(bauen(60, "", "a", "b"));
    EXPECT_EQ(fragen().front(), " ist kein verwendbarer neuer Name.\n");
    tVerteiler["#t"] = "a";
    plattform->gestellt.clear();
    EXPECT_FALSE(bauen(30, "#t", "a,b,c"));
    EXPECT_EQ(fragen().front(), "#t ist kein verwendbarer neuer Name.\n");
    // A free temporary name and "?" pass.
    EXPECT_EQ(bauen(30, "#u", "a,b,c")->neun(), "#u");
    EXPECT_EQ(bauen(30, "?", "a,b,c")->neun(), "?");
}

TEST_F(Bauer, OhneStrikteNamenswahlDarfDerEmpfohleneNameEinspringen) {
    strikteNamenWahl = false;
    plattform->antworten = {"ok"};
    auto z = bauen(58, "a", "a", "b");
    ASSERT_TRUE(z);
    EXPECT_NE(z->neun(), "a");
    EXPECT_EQ(z->neun(), taufname("a", grafikArt::strahl));
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(58, "a", "a", "b"));
}

TEST_F(Bauer, UndZeichenInEinemFeldWirdAbgelehnt) {
    EXPECT_FALSE(bauen(190, "", "a", "Text & mehr"));
    EXPECT_FALSE(bauen(30, "d", "a,b&c"));
    EXPECT_FALSE(bauen(245, "n", "2&3"));
    EXPECT_FALSE(bauen(21, "n&m", "a", "b"));  // not allowed, but only the line's execution would replace it
    EXPECT_NE(fragen().back().find("Das Zeichen & darf in keiner Eingabe vorkommen"), std::string::npos);
}

TEST_F(Bauer, RechnungBehaeltFormelnamenUndErsetztFigurennamen) {
    // The name of a figure would take over its index entry: the recommended number name is offered.
    const std::string empfohlen = taufname("a", grafikArt::formel);
    plattform->antworten = {"ok"};
    EXPECT_EQ(*bauen(245, "a", "60"), CodeZeile(Befehl::rechneCos, {empfohlen, "60", "", ""}, {0, 0, 245}));
    EXPECT_EQ(fragen().back(), "a ist als Name der Zahl nicht verwendbar. Darf stattdessen der Name " + empfohlen +
                                   " verwendet werden?");
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(245, "a", "60"));
    EXPECT_EQ(plattform->piepser, 1);
    // A builder without a question takes the recommended name at once; one without a beep stays silent.
    plattform->gestellt.clear();
    EXPECT_EQ(bauen(234, "a", "b")->neun(), empfohlen);
    EXPECT_TRUE(fragen().empty());
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(240, "", "f"));
    EXPECT_EQ(plattform->piepser, 1);
    // A number is computed anew under its own name; a free temporary name is left to the formula list.
    zw::test::formel("L", berechnung::zahl, "2");
    plattform->gestellt.clear();
    EXPECT_EQ(bauen(257, "L", "-3")->neun(), "L");
    EXPECT_EQ(bauen(231, "#r", "a")->neun(), "#r");
    EXPECT_TRUE(fragen().empty());
}

TEST_F(Bauer, ZahlOderFunktion) {
    plattform->antworten = {"Zahl"};
    EXPECT_EQ(*bauen(64, "z", "2*3"), CodeZeile(Befehl::zahlOderFunktion, {"z", "2*3", "", ""}, {0, 0, 0}));
    EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"Zahl", "Funktion", "Abbrechen"}));
    plattform->antworten = {"Funktion"};
    EXPECT_EQ(*bauen(64, "h", "x^2"), CodeZeile(Befehl::zahlOderFunktion, {"h", "x^2", "", ""}, {0, 0, 1}));
    plattform->antworten = {"Abbrechen"};
    EXPECT_FALSE(bauen(64, "z", "1"));
    // A function holding a temporary name is taken with a hint.
    plattform->gestellt.clear();
    plattform->antworten = {"Funktion"};
    EXPECT_EQ(bauen(64, "h", "#1+x")->real3(), 1);
    EXPECT_EQ(fragen().back(), "Hinweis");
    // An existing number is defined anew without the name check; a point's name is refused.
    zw::test::formel("L", berechnung::zahl, "2");
    plattform->gestellt.clear();
    plattform->antworten = {"Zahl"};
    EXPECT_EQ(bauen(64, "L", "5")->altn(), "5");
    EXPECT_EQ(plattform->gestellt.size(), 1u);
    plattform->piepser = 0;
    EXPECT_FALSE(bauen(64, "a", "5"));
    EXPECT_EQ(plattform->piepser, 1);
}

TEST_F(Bauer, VerschiebungUndScherungBrauchenPunkte) {
    EXPECT_FALSE(bauen(56, "v", "a", "f"));
    EXPECT_EQ(vc->hinweisF, "Die Eingaben enthalten Fehler (1).");
    EXPECT_FALSE(bauen(56, "v", "x1", "f"));
    EXPECT_EQ(vc->hinweisF, "Die Eingaben enthalten Fehler (2).");
    plattform->piepser = 0;
    EXPECT_FALSE(bauen(57, "s", "a", "b", "d"));
    EXPECT_EQ(plattform->piepser, 1);
}

TEST_F(Bauer, FolgenbefehleBrauchenEineFolge) {
    for (int code : {154, 155, 156, 157, 158}) {
        plattform->piepser = 0;
        EXPECT_FALSE(bauen(code, "a", "2")) << code;
        EXPECT_EQ(plattform->piepser, 1) << code;
    }
    plattform->piepser = 0;
    EXPECT_FALSE(bauen(147, "t", "a", "1", "2"));
    EXPECT_EQ(plattform->piepser, 1);
    // Bound temporary names count as the sequence they stand for.
    tVerteiler["#f"] = "f";
    EXPECT_EQ(bauen(154, "#f", "")->neun(), "#f");
}

TEST_F(Bauer, KlumpenBereichernKlonenLoeschen) {
    EXPECT_FALSE(bauen(97, "a", "b"));
    EXPECT_EQ(vc->info2Feld, "\n\n a ist weder ein Klumpen noch eine Zahlenfolge.");

    plattform->piepser = 0;
    EXPECT_FALSE(bauen(82, "k", "unbekannt"));
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_EQ(vc->hinweisF, "unbekannt ist kein vorhandenes Objekt.");
    vc->listFeld.clear();
    EXPECT_EQ(*bauen(82, "b", "a"), CodeZeile(Befehl::klon, {"b", "a", "", ""}, {0, 0, 0}));
    EXPECT_EQ(vc->listFeld.rfind("Der Name b ist nicht verwendbar; der Klon erhält einen empfohlenen Namen.", 0), 0u);

    EXPECT_FALSE(bauen(1, "", "u,v"));
    EXPECT_EQ(vc->info2Feld, "\n\n Es gibt kein Objekt mit dem Namen u,v.");
    plattform->antworten = {"Lieber doch nicht"};
    EXPECT_FALSE(bauen(1, "", "a,u"));
    EXPECT_EQ(fragen().back(), "Zu u gibt es kein Objekt. Sollen die übrigen Objekte gelöscht werden?");
    plattform->antworten = {"Ja, löschen!"};
    const auto gefragt = plattform->gestellt.size();
    EXPECT_EQ(bauen(1, "", "a,u")->altn(), "a");
    EXPECT_EQ(plattform->gestellt.size(), gefragt + 1) << "no second question";
}

TEST_F(Bauer, BildUnterAbbildungPrueftDenNamenNachDerArtDesUrbilds) {
    // The image of a point must not take a point's name.
    EXPECT_FALSE(bauen(251, "b", "a", "d"));
    EXPECT_EQ(fragen().front(), "b ist bereits als Punkt vergeben.\n");
    // An unknown object or mapping is taken only when the user wants it.
    plattform->gestellt.clear();
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(252, "b", "q", "f"));
    EXPECT_EQ(fragen().front(), "q ist kein vorhandenes Objekt. f ist keine Abbildung. Soll die Anweisung "
                                "trotzdem eingegeben werden?");
    plattform->antworten = {"ja, dennoch eingeben!"};
    EXPECT_EQ(*bauen(252, "b", "q", "d"), CodeZeile(Befehl::abbildenUndTauschen, {"b", "q", "d", ""}, {0, 0, 0}));
}

TEST_F(Bauer, PunkteAufLinieFragtBeiUnbekanntemObjektOderNamen) {
    // Any registered object passes, a point too; a name that is free and usable passes without a question.
    EXPECT_EQ(*bauen(120, " k 1", "a"), CodeZeile(Befehl::punktAufLinieKlumpen, {"k1", "a", "", ""}, {0, 0, 0}));
    EXPECT_EQ(*bauen(120, "k", "f"), CodeZeile(Befehl::punktAufLinieKlumpen, {"k", "f", "", ""}, {0, 0, 0}));
    EXPECT_TRUE(fragen().empty());
    struct Fall {
        std::string n, x;
    };
    // The object may come into being only further up in a program still being written: the user decides.
    // Enter and Escape choose "Nein", and so does closing the question without an answer.
    for (const auto& [n, x] : std::vector<Fall>{{"a", "b"}, {"", "a"}, {"k-1", "a"}, {"k", "q"}, {"k", ""}}) {
        for (const std::string antwort : {"Nein, Eingabe abbrechen!", "", "ja, dennoch eingeben!"}) {
            SCOPED_TRACE(n + " " + x + " " + antwort);
            plattform->gestellt.clear();
            // An empty :X is first met by the warning about the empty field.
            plattform->antworten = {antwort};
            if (x.empty()) plattform->antworten.push_front("ok");
            const auto z = bauen(120, n, x);
            ASSERT_EQ(plattform->gestellt.size(), x.empty() ? 2u : 1u);
            const Frage& f = plattform->gestellt.back();
            const std::string gelesen = x.empty() ? "*leer*" : x;
            EXPECT_EQ(f.nachricht, "Der Klumpenname " + n + " ist hier nicht erlaubt oder " + gelesen +
                                       " ist keine geeignete Linie. Soll die Anweisung trotzdem (mit Absturzrisiko) "
                                       "erfolgen?");
            EXPECT_EQ(f.knoepfe, (std::vector<std::string>{"ja, dennoch eingeben!", "Nein, Eingabe abbrechen!"}));
            EXPECT_EQ(f.sicher, 1);
            if (antwort == "ja, dennoch eingeben!") {
                ASSERT_TRUE(z);
                EXPECT_EQ(*z, CodeZeile(Befehl::punktAufLinieKlumpen, {n, gelesen, "", ""}, {0, 0, 0}));
            } else {
                EXPECT_FALSE(z);
            }
        }
    }
    EXPECT_EQ(bauerName(120), "klumpenAusPunktenAufLinie");
}

// A line written for an object that an earlier line makes runs safely: it gathers the points once the
// object is there, and fails with a sentence where nothing is to be gathered.
TEST_F(Bauer, PunkteAufLinieVorIhremObjektLaeuftSicher) {
    plattform->antworten = {"ja, dennoch eingeben!"};
    const auto z = bauen(120, "K", "g");
    ASSERT_TRUE(z);
    codeFeld[1] = CodeZeile(Befehl::punktX, {"a", "0", "0", ""}, {0, 0, 0});
    codeFeld[2] = CodeZeile(Befehl::geradeDurchGleichung, {"g", "0", "1", "0"}, {0, 0, 0});
    codeFeld[3] = *z;
    codeFeld[4] = CodeZeile(Befehl::punktAufLinieKlumpen, {"L", "weg", "", ""}, {0, 0, 0});
    neueZeilenNr = 5;
    programmStarten();
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("Klumpenbildung ist gescheitert."), std::string::npos) << message;
    EXPECT_NE(message.find("Fehler in Zeile 4"), std::string::npos) << message;
    ASSERT_TRUE(istKlumpen("K"));
    EXPECT_TRUE(klumpenListe.at("K").zelle.count("a"));
}

TEST_F(Bauer, SchnittpunkteMitZweiNamen) {
    EXPECT_EQ(*bauen(70, "S1, S2", "x", "a", "b"), CodeZeile(Befehl::schnittpunkte, {"S1,S2", "", "a", "b"}, {0, 0, 0}));
    EXPECT_FALSE(bauen(70, "S1,a", "x", "a", "b"));
}

TEST_F(Bauer, ZufallspunkteNeuOderFest) {
    plattform->antworten = {"Bei jeder Ausführung neu"};
    EXPECT_EQ(*bauen(63, "R", "3"), CodeZeile(Befehl::zufallspunkte, {"R", "3", "", ""}, {0, 0, 0}));
    plattform->antworten = {"Fehler"};
    EXPECT_FALSE(bauen(63, "R", "3"));

    // Fixed once: one point line per point, executed and stored in direct mode.
    direktModus();
    plattform->antworten = {"Jetzt festlegen"};
    direkt(63, "R", "3");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(codeFeld[i].befehl(), Befehl::punktX) << i;
        EXPECT_EQ(codeFeld[i].neun(), "R" + std::to_string(i));
        EXPECT_TRUE(istPunkt("R" + std::to_string(i)));
        double x = 0;
        EXPECT_TRUE(leseZahl(codeFeld[i].altn(), x)) << codeFeld[i].altn();
    }
    EXPECT_EQ(codeFeld[4].befehl(), Befehl::endzeile);
}

TEST_F(Bauer, FesteZufallspunkteFuellenHoechstensDieListe) {
    direktModus();
    plattform->antworten = {"Jetzt festlegen"};
    direkt(63, "R", "99999999999999999999");
    EXPECT_EQ(codeFeld[498].befehl(), Befehl::punktX);
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    EXPECT_EQ(vc->endZeilenNummer(), 499);
}

// In direct mode the lines run: their layout is the one the interpreter reads.
TEST_F(Bauer, DirektGebauteZeilenLaufen) {
    direktModus();
    direkt(60, "s", "a,b");
    EXPECT_TRUE(istStrecke("s"));
    direkt(21, "g", "a", "c");
    EXPECT_TRUE(istGerade("g"));
    direkt(11, "m", "a", "b");
    ASSERT_TRUE(istPunkt("m"));
    EXPECT_DOUBLE_EQ(punktListe.at("m").x, 0.5);
    direkt(40, "k", "m", "2");
    ASSERT_TRUE(istKreis("k"));
    EXPECT_DOUBLE_EQ(kreisListe.at("k").radius, 2);
    direkt(53, "r", "a", "90");
    EXPECT_EQ(zw::index.count("r"), 1u);
    direkt(234, "l", "s");
    ASSERT_TRUE(istFormel("l"));
    EXPECT_EQ(formelListe.at("l").art, berechnung::laenge);
    plattform->antworten = {"Zahl"};
    direkt(64, "z", "2*3");
    ASSERT_TRUE(istFormel("z"));
    EXPECT_EQ(codeFeld[7].befehl(), Befehl::zahlOderFunktion);
    EXPECT_EQ(neueZeilenNr, 8);
}

}  // namespace
