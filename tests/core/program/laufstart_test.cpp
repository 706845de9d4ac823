// Starting a run with run parameters, and the changes of the list that every way in shares: storing,
// replacing and inserting lines with the one step of undo.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

using Art = Rueckschritt::Art;

class Laufstart : public ZwTest {};

TEST_F(Laufstart, ParameterWerdenFormelnUndBleibenFuerDenNaechstenLauf) {
    punktZeile(1, "A", "nnx", "nny+nnw");
    struct Fall {
        Laufparameter eingabe;
        std::array<double, 4> erwartet;
    };
    // Each run starts from the values the one before left; an empty parameter keeps its value.
    for (const Fall& f : {Fall{{}, {1, 1, 1, 1}},
                          Fall{{3.0, 2.5, std::nullopt, -4.0}, {3, 2.5, 1, -4}},
                          Fall{{std::nullopt, 0.00001, 7.0, std::nullopt}, {3, 0.00001, 7, -4}}}) {
        ASSERT_TRUE(programmStarten(f.eingabe));
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(prms[i], f.erwartet[i]) << i;
            const Formel& p = formelListe.at(laufparameterNamen[i]);
            // A formula whose text the evaluator reads back as the value, as any typed formula.
            EXPECT_EQ(p.art, berechnung::komplex);
            const auto [gelesen, wert] = parser(p.x);
            EXPECT_TRUE(gelesen) << p.x;
            EXPECT_DOUBLE_EQ(wert, f.erwartet[i]) << p.x;
        }
        ASSERT_TRUE(istPunkt("A"));
        EXPECT_DOUBLE_EQ(punktListe.at("A").x, f.erwartet[0]);
        EXPECT_DOUBLE_EQ(punktListe.at("A").y, f.erwartet[1] + f.erwartet[3]);
    }
}

TEST_F(Laufstart, EinAbgelehnterLaufAendertNichts) {
    punktZeile(1, "A", "1", "1");
    ASSERT_TRUE(programmStarten({2.0}));
    texte["A"] = "Text";
    spurpunktVektoren.push_back({1, 1});
    zeile(2, Befehl::wiederholStart, {"", "3", "", ""});  // opened, never closed
    ASSERT_EQ(zeileAusfuehrenUndAnhaengen(punktZeile("Q", "1", "1"), true), Anhang::gespeichert);
    EXPECT_FALSE(programmStarten({5.0}));
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Fehler bei einer Kontrollstruktur.");
    EXPECT_EQ(prms[0], 2);
    EXPECT_EQ(texte.count("A"), 1u);
    EXPECT_EQ(spurpunktVektoren.size(), 1u);
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_EQ(angebotenerRueckschritt(), Art::angehaengt);
}

TEST_F(Laufstart, EinLaufRaeumtDieSpurenDesLetztenAufUndVergisstDenRueckschritt) {
    // The trace empties the store for each pass: the run parameters hold in every pass all the same.
    spurProgramm("3", "nnx");
    ASSERT_TRUE(programmStarten({-2.0}));
    ASSERT_TRUE(lok) << message;
    const auto spur = spurpunktVektoren;
    ASSERT_EQ(spur.size(), 3u);
    EXPECT_EQ(spur[1], Vektor(-2, 0));  // the first position from the rail's start A
    EXPECT_EQ(formelListe.at("nnx").x, "-2.0");
    const CodeZeile zeile4 = codeFeld[4];
    ASSERT_TRUE(zeileErsetzenUndNeuLaufen(4, zeile4));
    ASSERT_EQ(angebotenerRueckschritt(), Art::ersetzt);
    texte["A"] = "alt";
    warteAufStart = true;
    ASSERT_TRUE(programmStarten());
    EXPECT_EQ(spurpunktVektoren, spur);
    EXPECT_TRUE(texte.empty());
    EXPECT_FALSE(warteAufStart);
    EXPECT_EQ(angebotenerRueckschritt(), Art::keiner);
}

// ---- changes of the list --------------------------------------------------------------------------

class Listenaenderung : public ZwTest {};

TEST_F(Listenaenderung, AnhaengenLaeuftSpeichertUndLaesstSichEinmalZuruecknehmen) {
    for (int i = 1; i <= 8; ++i) zeileAnhaengen(punktZeile("A", "1", "1"));
    for (int i = 2; i <= 8; ++i) zeileErsetzen(i, endZeile());
    ASSERT_EQ(neueZeilenNr, 9);  // out of step: the line goes to the first end line all the same
    ASSERT_EQ(zeileAusfuehrenUndAnhaengen(punktZeile("P", "2", "3"), true), Anhang::gespeichert);
    EXPECT_EQ(codeFeld[2], punktZeile("P", "2", "3"));
    EXPECT_EQ(neueZeilenNr, 3);
    EXPECT_TRUE(istPunkt("P"));
    EXPECT_EQ(angebotenerRueckschritt(), Art::angehaengt);

    const Rueckschritt r = zuruecknehmen();
    EXPECT_EQ(r.art, Art::angehaengt);
    EXPECT_EQ(r.zeile, 2);
    EXPECT_TRUE(codeFeld[2].ist(Befehl::endzeile));
    EXPECT_EQ(neueZeilenNr, 2);
    EXPECT_FALSE(istPunkt("P"));
    EXPECT_EQ(codeFeld[1], punktZeile("A", "1", "1"));
    // Once only.
    EXPECT_EQ(angebotenerRueckschritt(), Art::keiner);
    EXPECT_EQ(zuruecknehmen().art, Art::keiner);
}

TEST_F(Listenaenderung, VolleListeUndScheiterndeZeileSpeichernNichts) {
    for (int i = 1; i <= 498; ++i) zeileErsetzen(i, leerCodeZeile);
    EXPECT_EQ(zeileAusfuehrenUndAnhaengen(punktZeile("P", "1", "1"), true), Anhang::voll);
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, volleListe);
    EXPECT_FALSE(istPunkt("P")) << "a refused line does not run";
    EXPECT_EQ(zeileAnhaengen(punktZeile("P", "1", "1")), 0);
    EXPECT_TRUE(codeFeld[499].ist(Befehl::endzeile));
    EXPECT_FALSE(zeileEinfuegen(1, leerCodeZeile));
    EXPECT_TRUE(codeFeld[499].ist(Befehl::endzeile));

    zw::test::frischerZustand();
    EXPECT_EQ(zeileAusfuehrenUndAnhaengen(punktZeile("P", "x+", "1"), true), Anhang::gescheitert);
    EXPECT_FALSE(lok);
    EXPECT_FALSE(message.empty());
    EXPECT_TRUE(codeFeld[1].ist(Befehl::endzeile));
    EXPECT_EQ(angebotenerRueckschritt(), Art::keiner);
    // Stored without running, as the window does when asked to keep a failing line.
    EXPECT_EQ(zeileAnhaengen(punktZeile("P", "x+", "1")), 1);
    EXPECT_EQ(neueZeilenNr, 2);
}

// Any other change of the list ends the offer, so an undo never takes back a line it did not write.
TEST_F(Listenaenderung, JedeAndereAenderungBeendetDasAngebot) {
    const std::function<void()> aenderungen[] = {
        [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "0", "0"), false); },
        [] { zeileAnhaengen(punktZeile("Q", "0", "0")); },
        [] { zeileErsetzen(1, punktZeile("Q", "0", "0")); },
        [] { zeileEinfuegen(1, leerCodeZeile); },
        [] { programmNeuStart(); },
        [] { listeEinsetzen({}); },
        [] { programmStarten(); },
    };
    for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
        zw::test::frischerZustand();
        ASSERT_EQ(zeileAusfuehrenUndAnhaengen(punktZeile("P", "1", "1"), true), Anhang::gespeichert);
        aenderungen[i]();
        EXPECT_EQ(angebotenerRueckschritt(), Art::keiner) << i;
        const auto liste = codeFeld;
        EXPECT_EQ(zuruecknehmen().art, Art::keiner) << i;
        EXPECT_EQ(codeFeld, liste) << i;
    }
}

// A change that does not run the list leaves the drawing of the list before it; a run from the first
// line, a load, a list put in place and a new start end that, and so does a replaced line run again.
TEST_F(Listenaenderung, EineAenderungOhneLaufLaesstDieZeichnungDerListeDavor) {
    struct Fall {
        const char* was;
        std::function<void()> tun;
        bool aelter;
        bool vonAelter = false;  // the drawing already shows an older list before the change
    };
    const std::vector<Fall> faelle = {
        {"replace", [] { zeileErsetzen(1, punktZeile("P1", "7", "7")); }, true},
        {"insert", [] { zeileEinfuegen(1, leerCodeZeile); }, true},
        {"delete", [] { zeilenLoeschen(2, 2); }, true},
        {"move", [] { zeileVerschieben(1, 3); }, true},
        {"switch off", [] { deaktiviereZeilen(2, 3); }, true},
        {"switch nothing", [] { deaktiviereZeilen(3, 2); }, false},
        {"insert the block",
         [] {
             blockSichern(1, 1);
             blockEinfuegen(3);
         },
         true},
        {"shift the origin", [] { verschiebeUrsprungAufX("P2"); }, true},
        {"append and run", [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "0", "0"), false); }, false},
        {"replace and run again", [] { zeileErsetzenUndNeuLaufen(1, punktZeile("P1", "7", "7")); }, false, true},
        {"a new start", [] { programmNeuStart(); }, false, true},
        {"load a text", [] { ladeText(codefeld2String()); }, false, true},
        {"put a list in place", [] { listeEinsetzen({endZeile(), punktZeile("A", "1", "1")}); }, false, true},
        {"append and run, after a change", [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "0", "0"), false); },
         true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        programmMit(3);
        ASSERT_TRUE(programmStarten());
        ASSERT_FALSE(zeichnungZeigtAeltereListe());
        if (f.vonAelter) {
            zeileErsetzen(2, punktZeile("P2", "8", "8"));
            ASSERT_TRUE(zeichnungZeigtAeltereListe());
        }
        f.tun();
        EXPECT_EQ(zeichnungZeigtAeltereListe(), f.aelter);
        if (!f.aelter) continue;
        // A run refused by its checks leaves it; a run ends it.
        zeileEinfuegen(1, CodeZeile(Befehl::wiederholStart, {"", "3", "", ""}, {0, 0, 0}));
        EXPECT_FALSE(programmStarten());
        EXPECT_TRUE(zeichnungZeigtAeltereListe());
        zeilenLoeschen(1, 1);
        ASSERT_TRUE(programmStarten());
        EXPECT_FALSE(zeichnungZeigtAeltereListe());
    }
}

// What the drawing shows of the list after each way of changing the store or the list: the list's run
// only after a run from line 1 to the end line (on after its halts) and after the lines run at once on it.
TEST_F(Listenaenderung, WasDieZeichnungVonDerListeZeigt) {
    using Z = Zeichnungsstand;
    const CodeZeile halt(Befehl::halt, {"", "", "", ""}, {0, 0, 0});
    const CodeZeile wiederhole(Befehl::wiederholStart, {"", "2", "", ""}, {0, 0, 0});
    const CodeZeile ende(Befehl::wiederholEnde, {"", "", "", ""}, {0, 0, 0});
    struct Fall {
        const char* was;
        std::function<void()> tun;
        Zeichnung danach;
    };
    const std::vector<Fall> faelle = {
        {"a run to the end", [] { programmStarten(); }, {Z::liste, 0}},
        {"a run that halts",
         [&] {
             zeileAnhaengen(halt);
             zeileAnhaengen(punktZeile("Q", "0", "0"));
             programmStarten();
         },
         {Z::halt, 4}},
        {"continued to the end",
         [&] {
             zeileAnhaengen(halt);
             programmStarten();
             programmFortsetzen();
         },
         {Z::liste, 0}},
        {"continued after the objects were deleted",
         [&] {
             zeileAnhaengen(halt);
             programmStarten();
             alleObjekteLoeschen();
             programmFortsetzen();
         },
         {Z::geleert, 0}},
        {"a run that fails",
         [] {
             punktZeile(2, "P2", "QQ", "0");
             programmStarten();
         },
         {Z::fehler, 2}},
        {"a line stored without running", [] { zeileAnhaengen(punktZeile("Q", "0", "0")); }, {Z::fehler, 4}},
        {"a line run and stored", [] { zeileAusfuehrenUndAnhaengen(punktZeile("Q", "0", "0"), false); }, {Z::liste, 0}},
        {"a loop closed at once, whose closing runs the list",
         [&] {
             zeileAusfuehrenUndAnhaengen(wiederhole, false);
             zeileAusfuehrenUndAnhaengen(ende, false);
         },
         {Z::liste, 0}},
        {"an inner loop closed inside an open one",
         [&] {
             zeileAusfuehrenUndAnhaengen(wiederhole, false);
             zeileAusfuehrenUndAnhaengen(wiederhole, false);
             zeileAusfuehrenUndAnhaengen(ende, false);
         },
         {Z::liste, 0}},
        {"a trace entered at once, which runs the list",
         [] {
             spurProgramm("3");
             zeileErsetzen(5, endZeile());
             programmStarten();
             zeileAusfuehrenUndAnhaengen(CodeZeile(Befehl::spur, {"3", "S", "s", "S"}, {0, 0, 0}), false);
         },
         {Z::liste, 0}},
        {"a run that fails in the second pass of a loop",
         [&] {
             zeileAnhaengen(wiederhole);
             zeileAnhaengen(CodeZeile(Befehl::strecke, {"s", "P1", "P2", ""}, {0, 0, 0}));
             zeileAnhaengen(CodeZeile(Befehl::loeschen, {"", "s,P1", "", ""}, {0, 0, 0}));
             zeileAnhaengen(ende);
             programmStarten();
         },
         {Z::fehler, 5, 2}},
        {"all objects deleted", [] { alleObjekteLoeschen(); }, {Z::geleert, 0}},
        {"all objects deleted, the list empty",
         [] {
             zeilenLoeschen(1, 3);
             alleObjekteLoeschen();
         },
         {Z::liste, 0}},
        {"a change after the objects were deleted",
         [] {
             alleObjekteLoeschen();
             zeileErsetzen(1, punktZeile("P1", "7", "7"));
         },
         {Z::geleert, 0}},
        {"a list loaded", [] { ladeText(codefeld2String()); }, {Z::geladen, 0}},
        {"an empty list loaded",
         [] {
             programmNeuStart();
             ladeText(codefeld2String());
         },
         {Z::liste, 0}},
        {"a new start after a halt",
         [&] {
             zeileAnhaengen(halt);
             programmStarten();
             programmNeuStart();
         },
         {Z::liste, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zw::test::frischerZustand();
        programmMit(3);
        ASSERT_TRUE(programmStarten());
        f.tun();
        EXPECT_EQ(zeichnung(), f.danach) << zeichnungsGrund();
        EXPECT_EQ(zeichnungZeigtListe(), f.danach.stand == Z::liste);
        EXPECT_EQ(zeichnungsGrund().empty(), f.danach.stand == Z::liste);
    }
}

TEST_F(Listenaenderung, ErsetzenMitNeulaufUndZurueck) {
    punktZeile(1, "A", "nnx", "1");
    punktZeile(2, "B", "2", "2");
    zeile(3, Befehl::strecke, {"s", "A", "B", ""});
    ASSERT_TRUE(programmStarten({3.0}));
    ASSERT_TRUE(lok) << message;

    ASSERT_TRUE(zeileErsetzenUndNeuLaufen(2, punktZeile("B", "-1", "0")));
    EXPECT_TRUE(lok) << message;
    // The re-run is a run with the last parameters: A still stands at nnx.
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 3);
    EXPECT_DOUBLE_EQ(punktListe.at("B").x, -1);
    EXPECT_TRUE(istStrecke("s"));
    EXPECT_EQ(angebotenerRueckschritt(), Art::ersetzt);

    const Rueckschritt r = zuruecknehmen();
    EXPECT_EQ(r.art, Art::ersetzt);
    EXPECT_EQ(r.vorher, punktZeile("B", "2", "2"));
    EXPECT_EQ(codeFeld[2], punktZeile("B", "2", "2"));
    EXPECT_DOUBLE_EQ(punktListe.at("B").x, 2);
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 3);
    EXPECT_EQ(angebotenerRueckschritt(), Art::keiner);

    // Outside the list nothing is written and nothing runs.
    const auto liste = codeFeld;
    EXPECT_FALSE(zeileErsetzenUndNeuLaufen(499, punktZeile("B", "0", "0")));
    EXPECT_FALSE(zeileErsetzenUndNeuLaufen(0, punktZeile("B", "0", "0")));
    EXPECT_EQ(codeFeld, liste);
}

TEST_F(Listenaenderung, EinfuegenSchiebtDieZeilenNachUnten) {
    programmMit(3);
    ASSERT_TRUE(zeileEinfuegen(2, leerCodeZeile));
    EXPECT_EQ(codeFeld[1].neun(), "P1");
    EXPECT_TRUE(codeFeld[2].istLeerzeile());
    EXPECT_EQ(codeFeld[3].neun(), "P2");
    EXPECT_EQ(codeFeld[4].neun(), "P3");
    EXPECT_TRUE(codeFeld[5].ist(Befehl::endzeile));
    EXPECT_EQ(neueZeilenNr, 5);
    ASSERT_TRUE(zeileEinfuegen(5, punktZeile("Z", "0", "0")));  // in place of the end line
    EXPECT_EQ(codeFeld[5].neun(), "Z");
    EXPECT_TRUE(codeFeld[6].ist(Befehl::endzeile));
    for (int nr : {0, 8}) {
        EXPECT_FALSE(zeileEinfuegen(nr, leerCodeZeile)) << nr;
        EXPECT_FALSE(lok);
    }
    EXPECT_EQ(neueZeilenNr, 6);
}

}  // namespace
