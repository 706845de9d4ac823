// Program lines and input fields, line ranges, listings, blocks and lookups.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "constructions/constructions.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "mappings/mappings.h"
#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Zeilen : public ZwTest {
protected:
    // The line as the controller rebuilds it from the fields that parameter() showed.
    CodeZeile hinUndZurueck(int nr, double w = 0) {
        auto f = parameter(nr);
        return codeRekonstruktion(codeFeld[nr], f[0], f[1], f[2], f[3], w);
    }
};

// Every code of the executor: its texts survive the way through the input fields.
TEST_F(Zeilen, TexteUeberlebenDenWegDurchDieFelder) {
    // Which texts each code uses (by position); a code missing here uses none.
    using B = Befehl;
    const std::map<Befehl, std::vector<int>> genutzt = [] {
        std::map<Befehl, std::vector<int>> m;
        auto setze = [&](std::initializer_list<Befehl> codes, std::vector<int> t) {
            for (Befehl c : codes) m[c] = t;
        };
        setze({B::loeschen, B::klumpenSamtInhaltLoeschen, B::wiederholStart, B::bisBedingung, B::insProtokoll,
               B::umkehren, B::verschiebeUrsprungAuf, B::kommentar, B::wenn, B::solange, B::solangeEnde,
               B::indiziere, B::genannteVerbergen, B::genannteUnbezeichnet, B::genannteSichtbar, B::gibFrei,
               B::faerbeSchwarz, B::faerbeRot, B::faerbeBlau, B::faerbeGruen, B::faerbeHellblau, B::faerbeOrange,
               B::faerbeBraun},
              {1});
        setze({B::umbenennen, B::schwerPunktVonX, B::traegerGerade, B::hFPDreieck, B::dreieck, B::mittendreieck,
               B::dreiecksWinkelhalbierende, B::dreiecksSchwerlinien, B::dreiecksMittelsenkrechten,
               B::dreiecksHoehen, B::umkreis, B::inkreis, B::ankreise, B::kreisDurch3, B::eulergerade,
               B::spiegelung, B::zufallspunkte, B::plusN, B::malN, B::polygon, B::klon, B::alphaKlumpen,
               B::alphaPunktKlumpen, B::einhuellen, B::minimalEinhuellen, B::bildePDekompKlumpen,
               B::bildeSDekompKlumpen, B::bildeSpurklumpen, B::klumpen, B::bereichern, B::punktAufLinieKlumpen,
               B::folge, B::folgeAusPunktkoordinatenImKlumpen, B::summenFolge2, B::produktFolge2,
               B::differenzFolge2, B::polyPlus, B::minusN, B::rechneCos, B::rechneSin, B::rechneWurzel,
               B::feuerbachkreis, B::rechneAbs, B::rechneExp, B::zahlOderFunktion, B::rechneInhalt,
               B::rechneDurchmesser, B::rechneLaenge, B::rechneKlumpendicke, B::rechneXwert, B::rechneYwert},
              {0, 1});
        setze({B::distanzPunkte, B::senkrechte, B::kreis, B::kreisDurch1, B::fasskreis, B::gleichsinnigeAbb,
               B::alleObjekteVereinheitlichen, B::gegensinnigeAbb, B::drehung, B::streckung, B::strahl,
               B::strecke, B::neck, B::thaleskreis, B::folgenglied, B::riffle, B::dekomponiere, B::bildfolge,
               B::summenFolge, B::produktFolge, B::appendFolge, B::polyAusFolge, B::fuGraph, B::stauchung,
               B::paralleleDurchPunkt, B::paralleleImAbstand, B::abbilden, B::abbildenUndTauschen, B::rechneMax,
               B::verschiebung, B::rechneAbstand, B::rechneKleinergleich, B::rechneIstTeilVon,
               B::rechneAehnlichkeitsFaktor, B::rechneGleich, B::rechneFolgengliedWert},
              {0, 1, 2});
        setze({B::geradeDurchGleichung, B::markierBogen, B::winkelhalbierende, B::stabdiagramm,
               B::kreiseDurchPunktAnZweiGeraden, B::kreisDurchZweiPunktAnGerade, B::bogen, B::drehstreckung,
               B::scherung, B::streckeAufStrahl, B::harfe, B::erzeugeSimplex, B::rechteckPrep, B::gitternetzImViereck,
               B::arithFolge, B::geomFolge, B::teilfolge, B::torte, B::fieberkurve, B::xPunktGraph,
               B::punktserie, B::kreisserie, B::kreiseSerieKlumpen, B::spiralPunktKlumpenPrep, B::parabelPrep,
               B::ellipsePrep, B::rechneWinkel, B::rechneFormel},
              {0, 1, 2, 3});
        setze({B::mittelPunkt, B::lotFusspunkt, B::geradeDurch2Punkte, B::kreisTangenten, B::mittelsenkrechte,
               B::winkelhalbierendeZweierGeraden, B::schnittpunkte},
              {0, 2, 3});
        setze({B::tauschen, B::punktBetextung}, {1, 2});
        setze({B::strahlenKlumpen, B::punkteKlumpen, B::kreiseKlumpen, B::dreieckeKlumpen, B::polygoneKlumpen,
               B::streckenKlumpen, B::geradenKlumpen, B::rotationLinks, B::rotationRechts, B::folgeOhneErstes,
               B::folgeOhneLetztes},
              {0});
        setze({B::beraubeKlumpenUmZelle}, {2, 3});
        return m;
    }();
    for (const auto& [code, texte] : genutzt) {
        CodeZeile z(code, {"", "", "", ""}, {0, 0, 0});
        for (int t : texte) z.ziel[t] = "t" + std::to_string(t);
        if (code == Befehl::punktX) continue;
        for (bool aus : {false, true}) {
            zeileErsetzen(5, z);
            if (aus) deaktiviereZeilen(5, 5);
            const CodeZeile neu = hinUndZurueck(5);
            EXPECT_EQ(neu.abgeschaltet(), aus) << code;
            EXPECT_EQ(neu.befehlAuchAbgeschaltet(), code);
            EXPECT_EQ(neu.ziel, z.ziel) << "code " << code;
        }
    }
}

TEST_F(Zeilen, ZahlenUeberlebenDenWegDurchDieFelder) {
    struct Fall {
        Befehl code;
        std::array<double, 3> nummer;
    };
    // R1 of the display, colour, arc, perpendicular and mapping codes, R3 of the number and formula codes.
    using B = Befehl;
    for (const Fall& f : {Fall{B::allePunkteVereinheitlichen, {1, 0, 0}},
                          Fall{B::alleStrahlenVereinheitlichen, {0, 0, 0}},
                          Fall{B::alleKreiseVereinheitlichen, {2, 0, 0}}, Fall{B::faerbeAlleStrecken, {3, 0, 0}},
                          Fall{B::faerbeAlleKreise, {6, 0, 0}},
                          Fall{B::markierBogen, {45, 0, 0}}, Fall{B::senkrechte, {1, 0, 0}},
                          Fall{B::alleObjekteVereinheitlichen, {1, 0, 0}}, Fall{B::drehung, {1, 0, 0}},
                          Fall{B::zahlOderFunktion, {0, 0, 1}}, Fall{B::rechneDurchmesser, {0, 0, 3}},
                          Fall{B::rechneCos, {0, 0, 245}}, Fall{B::rechneMax, {0, 0, 258}}}) {
        zeile(4, f.code, {"a", "b", "c", "d"}, f.nummer);
        EXPECT_EQ(hinUndZurueck(4).nummer, f.nummer) << f.code;
    }
    // Codes 173 to 175 carry R1 in :W.
    zeile(4, Befehl::parabelPrep, {"p", "10", "F", "g"}, {0.5, 0, 0});
    auto felder = parameter(4);
    EXPECT_EQ(felder[4], "0.5");
    EXPECT_EQ(codeRekonstruktion(codeFeld[4], felder[0], felder[1], felder[2], felder[3], 0.5),
              CodeZeile(Befehl::parabelPrep, {"p", "10", "F", "g"}, {0.5, 0, 0}));
}

TEST_F(Zeilen, BesondereRegeln) {
    // Code 53 gets the R1 of the line it rebuilds back; code 54 carries none and gets 0.
    zeile(1, Befehl::drehung, {"m", "Z", "90", ""}, {7, 0, 0});
    EXPECT_EQ(codeRekonstruktion(codeFeld[1], "m", "Z", "90", "", 0).nummer[0], 7);
    EXPECT_EQ(codeRekonstruktion(CodeZeile(Befehl::streckung, {"m", "Z", "2", ""}, {7, 0, 0}), "m", "Z", "2", "", 0)
                  .nummer[0],
              0);
    // Code 56 shows no :Z but takes Z3 from it.
    zeile(2, Befehl::verschiebung, {"v", "A", "B", "C"});
    EXPECT_EQ(parameter(2)[3], "");
    EXPECT_EQ(codeRekonstruktion(CodeZeile(Befehl::verschiebung), "v", "A", "B", "D", 0).ziel[3], "D");
    // Code 10: an empty coordinate comes back as "0".
    EXPECT_EQ(codeRekonstruktion(CodeZeile(Befehl::punktX), "P", "", "", "", 0).ziel,
              (std::array<std::string, 4>{"P", "0", "0", ""}));
    // Code 25 shows its points in :X and :Y and rebuilds them in Z2 and Z3.
    zeile(3, Befehl::mittelsenkrechte, {"m", "", "A", "B"});
    auto f = parameter(3);
    EXPECT_EQ(f[1], "A");
    EXPECT_EQ(f[2], "B");
    // The trace line: :W shows the count; the rebuilt count is w cut to a whole number.
    zeile(4, Befehl::spur, {"20", "S", "s", "P"}, {-1, 4, 0});
    f = parameter(4);
    EXPECT_EQ(f[4], "20");
    EXPECT_EQ(f[0], "");
    const CodeZeile spur = codeRekonstruktion(CodeZeile(Befehl::spur), f[0], f[1], f[2], f[3], 20.7);
    EXPECT_EQ(spur, CodeZeile(Befehl::spur, {"20", "S", "s", "P"}, {0, 0, 0}));
    // A count that is not finite makes no trace count at all.
    const double unendlich = std::numeric_limits<double>::infinity();
    EXPECT_EQ(codeRekonstruktion(CodeZeile(Befehl::spur), "", "S", "s", "P", unendlich).ziel[0], "");
    // Control lines come back without addresses and counters.
    zeile(5, Befehl::bisBedingung, {"", "x", "", ""}, {3, 30, 0});
    EXPECT_EQ(hinUndZurueck(5), CodeZeile(Befehl::bisBedingung, {"", "x", "", ""}, {0, 0, 0}));
    // A line of code 15 shows five empty fields.
    zeile(6, Befehl::allePunkteVereinheitlichen, {"", "", "", ""}, {1, 0, 0});
    EXPECT_EQ(parameter(6), (std::array<std::string, 5>{}));
}

TEST_F(Zeilen, LoeschenSchliesstDieLuecke) {
    for (int i = 1; i <= 6; ++i) punktZeile(i, "P" + std::to_string(i), "0", "0");
    zeileErsetzen(498, CodeZeile::gespeichert(100, {"", "", "", ""}, {0, 0, 0}));
    aktualisiereZeilennummer();
    zeilenLoeschen(3, 4);
    EXPECT_EQ(codeFeld[3].ziel[0], "P5");
    EXPECT_EQ(codeFeld[4].ziel[0], "P6");
    EXPECT_EQ(codeFeld[5], endZeile());
    EXPECT_EQ(codeFeld[498], endZeile());
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_EQ(neueZeilenNr, 5);
    const auto vorher = codeFeld;
    for (auto [von, bis] : {std::pair{0, 2}, std::pair{4, 3}, std::pair{2, 500}}) {
        zeilenLoeschen(von, bis);
        EXPECT_EQ(codeFeld, vorher);
    }
    // A range reaching past the program never lets the next line number fall below 1.
    zeilenLoeschen(1, 499);
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_EQ(codeFeld.size(), 500u);
}

TEST_F(Zeilen, ZeileErsetzenNurInnerhalbDerListe) {
    const CodeZeile z(Befehl::punktX, {"A", "1", "1", ""}, {0, 0, 0});
    for (int nr : {0, 499, 500, -1}) {
        lok = true;
        EXPECT_FALSE(zeileErsetzen(nr, z));
        EXPECT_FALSE(lok);
        EXPECT_FALSE(message.empty());
    }
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_TRUE(zeileErsetzen(498, z));
    EXPECT_EQ(codeFeld[498], z);
}

TEST_F(Zeilen, Zeilenbereiche) {
    for (int i = 1; i <= 20; ++i) zeileErsetzen(i, leerCodeZeile);
    aktualisiereZeilennummer();
    ASSERT_EQ(neueZeilenNr, 21);
    const std::vector<std::pair<std::string, std::pair<int, int>>> faelle = {
        {"3-7", {3, 7}},  {"-7", {1, 7}},      {"5", {5, 5}},    {"5-", {5, 20}},  {"-", {1, 20}},
        {"", {20, 20}},   {"0-5", {5, 5}},     {"12-99", {12, 20}}, {"3-5-7", {3, 20}}, {"9-3", {9, 3}},
        {"Zeile 4", {4, 4}}, {"99999999999999999999999-3", {1000000000, 3}},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(zeilenWahl(text), erwartet) << text;
    programmNeuStart();
    EXPECT_EQ(zeilenWahl("5"), (std::pair{0, 0}));
    EXPECT_EQ(zeilenWahl("3-7"), (std::pair{3, 0}));
}

TEST_F(Zeilen, Listings) {
    punktZeile(1, "A", "1", "2");
    gespeicherteZeile(2, -21, {"g", "", "A", "B"});
    gespeicherteZeile(7, 521, {"h", "", "A", "B"});
    const std::string erwartet =
        "1.  " + codeFeld[1].code2Text() + "\n2.  " + codeFeld[2].code2Text() + "\n(7.  " +
        CodeZeile(Befehl::geradeDurch2Punkte, {"h", "", "A", "B"}, {0, 0, 0}).code2Text() + ") - inaktiv\n";
    EXPECT_EQ(listing(1), erwartet);
    EXPECT_EQ(listing(8), "");
    EXPECT_EQ(listing(600), "");

    codeBlock = {codeFeld[1], codeFeld[2]};
    EXPECT_EQ(listingBlock(), "B 1.  " + codeFeld[1].code2Text() + "\nB 2.  " + codeFeld[2].code2Text() + "\n");
    const std::string zorps = zorpsListing();
    EXPECT_EQ(zorps.substr(0, 25), "0.   99 \n1.   10 \n2.   -2");
    EXPECT_NE(zorps.find("498.   99 \n"), std::string::npos);
    EXPECT_EQ(zorps.find("499."), std::string::npos);
}

TEST_F(Zeilen, BloeckeSichernUndEinfuegen) {
    for (int i = 1; i <= 4; ++i) punktZeile(i, "P" + std::to_string(i), "0", "0");
    blockSichern(1, 2);
    ASSERT_EQ(codeBlock.size(), 2u);
    blockEinfuegen(2);
    EXPECT_TRUE(lok);
    const char* namen[] = {"", "P1", "P2", "P1", "P2", "P3", "P4"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(codeFeld[i].ziel[0], namen[i]) << i;
    EXPECT_EQ(codeFeld[7], endZeile());
    EXPECT_EQ(letzteZeilenNummer(), 7);
    blockEinfuegen(0);  // at the start, and the block is not used up
    EXPECT_EQ(codeFeld[1].ziel[0], "P1");
    EXPECT_EQ(codeFeld[3].ziel[0], "P1");
    EXPECT_EQ(letzteZeilenNummer(), 9);

    // A range with end lines in it copies only the other lines, in their order.
    gespeicherteZeile(20, 100);
    blockSichern(8, 21);
    ASSERT_EQ(codeBlock.size(), 2u);
    EXPECT_EQ(codeBlock[0].ziel[0], "P4");
    EXPECT_EQ(codeBlock[1].speicherNummer(), 100);
}

TEST_F(Zeilen, EinBlockDerNichtPasstWirdAbgewiesen) {
    for (int i = 1; i <= 490; ++i) punktZeile(i, "P", "0", "0");
    blockSichern(1, 10);
    const auto vorher = codeFeld;
    lok = true;
    blockEinfuegen(5);
    EXPECT_FALSE(lok);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(codeFeld, vorher);
    blockSichern(1, 8);
    lok = true;
    blockEinfuegen(5);  // the end line at 491 moves by 8 onto line 499: just fits
    EXPECT_TRUE(lok);
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_EQ(letzteZeilenNummer(), 499);
    // Behind the end line or before the header: refused as well.
    for (int hinter : {499, -1}) {
        lok = true;
        blockEinfuegen(hinter);
        EXPECT_FALSE(lok) << hinter;
    }
}

TEST_F(Zeilen, Definitionszeilen) {
    punktZeile(1, "A", "1", "2");
    punktZeile(2, "B", "1", "2");
    gespeicherteZeile(3, -21, {"g", "", "A", "B"});
    zeile(4, Befehl::geradeDurch2Punkte, {"g", "", "A", "B"});
    zeile(5, Befehl::zahlOderFunktion, {"n", "2", "", ""});
    zeile(6, Befehl::lotFusspunkt, {"F", "", "A", "g"});
    gespeicherteZeile(7, -10, {"A", "5", "5", ""});
    aktualisiereZeilennummer();
    CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"B", "1", "3", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "A", "B"}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::zahlOderFunktion, {"n", "2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_EQ(editTest("g"), (std::pair<std::string, int>{"", 4}));
    EXPECT_EQ(editTest("A"), (std::pair<std::string, int>{"", 7}));
    EXPECT_EQ(editTest("n"), (std::pair<std::string, int>{"", 0}));
    EXPECT_EQ(editTest("X"),
              (std::pair<std::string, int>{
                  "Es konnte keine Definitionszeile für ein GeoObjekt mit Namen X gefunden werden.", 0}));
    gespeicherteZeile(4, 100);
    EXPECT_EQ(editTest("g").second, 3) << "a switched-off defining line counts";

    EXPECT_EQ(zeilenNummer("A"), 1);
    EXPECT_EQ(zeilenNummer("F"), 0);
    punktZeile(30, "A", "0", "0");  // behind the end line, too
    EXPECT_EQ(zeilenNummer("A"), 30);
}

// The names the lines give in their first text: every line that makes or changes the object named there
// (a number, a circle over a chord, a switched-off line among them), not the count of a trace nor a name a
// line only uses. Of those the store lacks, a new line behind the list takes none a switched-off line
// gives; what the lines that ran did with a name the store shows, and the recommended and temporary names
// are the run's to give.
TEST_F(Zeilen, NamenDerListe) {
    punktZeile(1, "A", "1", "2");
    zeile(2, Befehl::zahlOderFunktion, {"n", "2", "", ""});
    zeile(3, Befehl::thaleskreis, {"t", "A", "B", ""});
    gespeicherteZeile(4, -10, {"D", "5", "5", ""});
    zeile(5, Befehl::strecke, {"S1,S2", "A", "B", ""});
    zeile(6, Befehl::spur, {"10", "A", "k", "A"});
    zeile(7, Befehl::punktX, {"?", "0", "0", ""});
    aktualisiereZeilennummer();
    const std::set<std::string> erwartet = {"A", "n", "t", "D", "S1", "S2", "?"};
    EXPECT_EQ(listenNamen(), erwartet);
    EXPECT_EQ(vonDerListeVergeben("D"), 4);
    for (const char* n : {"A", "n", "t", "S2", "B", "10", "?"}) EXPECT_EQ(vonDerListeVergeben(n), 0) << n;

    struct Fall {
        CodeZeile z;
        std::pair<std::string, int> vergeben;
    };
    for (const Fall& f : {
             Fall{punktZeile("D", "0", "0"), {"D", 4}},
             Fall{CodeZeile(Befehl::umbenennen, {"X,D", "A,B", "", ""}, {0, 0, 0}), {"D", 4}},
             Fall{CodeZeile(Befehl::klon, {"t", "A", "", ""}, {0, 0, 0}), {"", 0}},
             Fall{CodeZeile(Befehl::zahlOderFunktion, {"n", "3", "", ""}, {0, 0, 0}), {"", 0}},
             Fall{punktZeile("?", "0", "0"), {"", 0}},
             Fall{punktZeile("#t", "0", "0"), {"", 0}},
             // A line that names no object of its own.
             Fall{CodeZeile(Befehl::loeschen, {"", "D", "", ""}, {0, 0, 0}), {"", 0}},
         }) {
        SCOPED_TRACE(cz2String(f.z));
        EXPECT_EQ(vonDerListeVergeben(f.z), f.vergeben);
    }
    // Held by the store: its own checks judge it.
    CodeZeile(Befehl::punktX, {"D", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_EQ(vonDerListeVergeben("D"), 0);
}

// The lines behind a switched-off line that gives D: a deletion, renaming or unlock of D outside every loop
// and branch frees it; one before it, inside a block, or of another name does not, and a second
// switched-off line gives it again.
TEST_F(Zeilen, EineAbgeschalteteZeileVergibtIhrenNamenBisEineSpaetereIhnFreigibt) {
    const CodeZeile loescheD(Befehl::loeschen, {"", "C,D", "", ""});
    const CodeZeile wiederD = [] {
        CodeZeile z = punktZeile("D", "1", "1");
        z.abschalten();
        return z;
    }();
    struct Fall {
        const char* was;
        std::vector<CodeZeile> vorher, nachher;  // around the switched-off line 1 + vorher.size()
        int zeile;                              // what vonDerListeVergeben("D") says, 0 for free
    };
    const std::vector<Fall> faelle = {
        {"nothing", {}, {}, 1},
        {"a deletion after it", {}, {loescheD}, 0},
        {"a deletion before it", {loescheD}, {}, 2},
        {"a renaming after it", {}, {CodeZeile(Befehl::umbenennen, {"E", "D", "", ""})}, 0},
        {"a renaming to it", {}, {CodeZeile(Befehl::umbenennen, {"D", "E", "", ""})}, 1},
        {"an unlock after it", {}, {CodeZeile(Befehl::indiziere, {"", "D", "", ""})}, 0},
        {"a deletion of another name", {}, {CodeZeile(Befehl::loeschen, {"", "C,DD", "", ""})}, 1},
        {"a deletion in a loop",
         {},
         {CodeZeile(Befehl::wiederholStart, {"", "2", "", ""}), loescheD, CodeZeile(Befehl::wiederholEnde)},
         1},
        {"a deletion behind a loop",
         {},
         {CodeZeile(Befehl::wiederholStart, {"", "2", "", ""}), CodeZeile(Befehl::wiederholEnde), loescheD},
         0},
        {"a deletion, then a second switched-off line", {}, {loescheD, wiederD}, 3},
        {"a switched-off deletion", {}, {[&] {
                                             CodeZeile z = loescheD;
                                             z.abschalten();
                                             return z;
                                         }()},
         1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        resetProgramState();
        int nr = 1;
        for (const CodeZeile& z : f.vorher) zeileErsetzen(nr++, z);
        zeileErsetzen(nr++, wiederD);
        for (const CodeZeile& z : f.nachher) zeileErsetzen(nr++, z);
        aktualisiereZeilennummer();
        EXPECT_EQ(vonDerListeVergeben("D"), f.zeile);
    }
}

TEST_F(Zeilen, Spurtest) {
    punktZeile(1, "S", "1", "1");
    zeile(2, Befehl::mittelPunkt, {"M", "", "S", "S"});
    CodeZeile(Befehl::punktX, {"S", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"P", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"T", "0", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "P", "T"}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::strecke, {"s", "P", "T", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"M", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    lok = true;
    EXPECT_EQ(spurtest("M", "g", "P, Q", "1"),
              "In Feld :N ist ein durch Koordinaten definierter Punkt anzugeben. "
              "Als 'Schiene' muss in Feld :X der Name eines definierten Kreises oder einer definierten Strecke stehen. "
              "Nur existierende Punkte :Y können eine Spur ziehen."
              "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein.");
    EXPECT_FALSE(lok);
    EXPECT_EQ(spurtest("S", "s", "P", "2.5"), "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein.");
    EXPECT_FALSE(lok);
    EXPECT_EQ(spurtest("S", "s", "P,T", "3"), "");
    EXPECT_TRUE(lok);
    // A count the run would refuse is refused here already.
    for (const char* zuViel : {"100001", "1e300"}) {
        lok = true;
        EXPECT_EQ(spurtest("S", "s", "P", zuViel), "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.")
            << zuViel;
        EXPECT_FALSE(lok) << zuViel;
    }
    EXPECT_EQ(spurtest("S", "s", "P", "100000"), "");
    EXPECT_TRUE(lok);
}

TEST_F(Zeilen, EntzerrenUndDreiEcken) {
    using P2 = std::pair<std::string, std::string>;
    EXPECT_EQ(entzerre2("P, k", "x"), (P2{"P", "k"}));
    EXPECT_EQ(entzerre2("P", "k"), (P2{"P", "k"}));
    EXPECT_EQ(entzerre2("P,k,Q", "y"), (P2{"P,k,Q", "y"}));
    EXPECT_EQ(entzerre3("A;B;C", "", ""), std::make_tuple(std::string("A"), std::string("B"), std::string("C")));
    EXPECT_EQ(entzerre3("A;B", "y", "z"), std::make_tuple(std::string("A;B"), std::string("y"), std::string("z")));
    EXPECT_TRUE(dnamentest("", "A,B,C"));
    EXPECT_FALSE(dnamentest("", "A,B"));
    EXPECT_FALSE(dnamentest("", "A,B,C D"));
}

}  // namespace
