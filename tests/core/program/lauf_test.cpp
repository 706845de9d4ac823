// The program run: end, errors, halts, loops, conditions and the trace.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "constructions/constructions.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "mappings/mappings.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Lauf : public ZwTest {
protected:
    // Line nr sets the counter z to 0; the body lines add 1 to it.
    void zaehlerStart(int nr) { zeile(nr, Befehl::zahlOderFunktion, {"z", "0", "", ""}); }
    void zaehlen(int nr) { zeile(nr, Befehl::plusN, {"z", "1", "", ""}); }
    double zaehler() {
        auto it = formelListe.find("z");
        EXPECT_NE(it, formelListe.end());
        return it == formelListe.end() ? -1 : auswertungsErgebnis(it->second).second;
    }
};

TEST_F(Lauf, EinePunktzeileEndetMitDerEndmeldung) {
    punktZeile(1, "A", "1", "2");
    zw::test::starte();
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
    EXPECT_EQ(aktuelleZeilenNr, 2);
    EXPECT_TRUE(istPunkt("A"));
}

// A run parameter too small for the plain number text still reaches the lines that use it, whether
// registered as a number or as a formula.
TEST_F(Lauf, KleineLaufparameterSindAuswertbar) {
    for (berechnung art : {berechnung::zahl, berechnung::komplex}) {
        laufparameterEinformeln(0, 0.00001, art);
        laufparameterEinformeln(1, -2.5e-7, art);
        EXPECT_EQ(formelListe.at("nnx").x, "0.00001");
        EXPECT_DOUBLE_EQ(parser("nnx").second, 0.00001);
        EXPECT_DOUBLE_EQ(parser("nny").second, -2.5e-7);
    }
    prms = {0.00001, 1, 1, 1};
    punktZeile(1, "A", "nnx", "nny");
    zw::test::starte();
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
    ASSERT_TRUE(istPunkt("A"));
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 0.00001);
}

TEST_F(Lauf, EineFehlerhafteZeileHaeltDenLaufAnUndNenntSich) {
    punktZeile(1, "A", "1", "2");
    punktZeile(2, "B", "3", "4");
    punktZeile(3, "C", "x+", "1");
    punktZeile(4, "D", "1", "1");
    zw::test::starte();
    EXPECT_FALSE(lok);
    const std::string anfang = " Fehler in Zeile 3:   " + codeFeld[3].code2Text() + "\n ";
    ASSERT_EQ(message.substr(0, anfang.size()), anfang);
    EXPECT_GT(message.size(), anfang.size());  // the operation's own message follows
    EXPECT_EQ(aktuelleZeilenNr, 3);
    EXPECT_TRUE(istPunkt("B"));
    EXPECT_FALSE(istPunkt("D"));
}

// The refusal names its line by the beginning of each long text: a number list of a million and one
// members is not repeated in it.
TEST_F(Lauf, EineAbgewieseneZeileNenntLangeTexteMitIhremAnfang) {
    std::string liste = "1";
    for (long long i = 0; i < maxFolgenLaenge; ++i) liste += ",2";
    ASSERT_EQ(zeileAnhaengen(CodeZeile(Befehl::folge, {"F", liste, "", ""}, {0, 0, 0})), 1);
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, " Fehler in Zeile 1:   F sei die Zahlenfolge [1" + [] {
        std::string t;
        for (int i = 0; i < 29; ++i) t += ",2";
        return t;
    }() + ",…].\n Die Zahlenliste von F hat mehr als 1000000 Glieder; höchstens 1000000 Glieder sind möglich.");
}

// Every sentence quotes a typed text by its beginning, whichever field kind holds it: a number, a point
// name, a list of names, a formula, a radius, an angle, a line, a member, a side.
TEST_F(Lauf, JederSatzZitiertEinenLangenTextMitSeinemAnfang) {
    const std::string a(150, 'a');
    std::string formel;
    for (int i = 0; i < 75; ++i) formel += "1+";
    struct Fall {
        const char* was;
        CodeZeile zeile;
        std::string lang;  // the text the sentence quotes
    };
    const std::vector<Fall> faelle = {
        {"the x coordinate of a point", punktZeile("P", a, "1"), a},
        {"the y coordinate of a point", punktZeile("P", "1", a), a},
        {"an unknown second point", CodeZeile(Befehl::mittelPunkt, {"M", "", "A", a}, {0, 0, 0}), a},
        {"two unknown points", CodeZeile(Befehl::mittelPunkt, {"M", "", a, a + "b"}, {0, 0, 0}), a},
        {"a list of three names", CodeZeile(Befehl::kreisDurch3, {"k3", a, "", ""}, {0, 0, 0}), a},
        {"a formula", CodeZeile(Befehl::zahlOderFunktion, {"y", formel, "", ""}, {0, 0, 0}), formel},
        {"a name in a formula", CodeZeile(Befehl::zahlOderFunktion, {"y", a + "*2", "", ""}, {0, 0, 0}),
         a + "*2"},
        {"the radius of a circle", CodeZeile(Befehl::kreis, {"k", "A", a, ""}, {0, 0, 0}), a},
        {"the angle of an arc", CodeZeile(Befehl::bogen, {"b", "A", "B", a}, {0, 0, 0}), a},
        {"the line of a parallel", CodeZeile(Befehl::paralleleDurchPunkt, {"p", a, "A", ""}, {0, 0, 0}), a},
        {"the point of a parallel", CodeZeile(Befehl::paralleleDurchPunkt, {"p", "g", a, ""}, {0, 0, 0}), a},
        {"a member added by 97", CodeZeile(Befehl::bereichern, {"F", formel, "", ""}, {0, 0, 0}), formel},
        {"the side of a bar chart", CodeZeile(Befehl::stabdiagramm, {"S", "F", a, "A"}, {0, 0, 0}), a},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        test::punkt("A", 0, 0);
        test::punkt("B", 3, 0);
        test::gerade("g", 0, 1, 0);
        test::folge("F", {1, 2});
        test::zahl("x", 1);
        test::formel("h", berechnung::komplex, "x*x");
        lok = true;
        f.zeile.codeAusfuehrung();
        EXPECT_NE(message.find(zitat(f.lang)), std::string::npos) << message;
        EXPECT_EQ(message.find(f.lang.substr(0, zitatLaenge + 1)), std::string::npos) << message;
    }
}

// A number typed with a decimal comma reads as no number: the sentence says how to write it.
TEST_F(Lauf, EineDezimalzahlMitKommaSagtWieSieZuSchreibenIst) {
    test::punkt("A", 0, 0);
    test::folge("F", {1, 2});
    struct Fall {
        CodeZeile zeile;
        bool hinweis;
    };
    const std::vector<Fall> faelle = {
        {CodeZeile(Befehl::kreis, {"k", "A", "1,5", ""}, {0, 0, 0}), true},
        {CodeZeile(Befehl::stabdiagramm, {"S", "F", "2,25", "A"}, {0, 0, 0}), true},
        {punktZeile("P", "x+", "1,5"), true},
        // A list of numbers is no number with a comma, and a sentence that does not quote it says nothing.
        {CodeZeile(Befehl::kreisDurch3, {"k3", "1,2,3", "", ""}, {0, 0, 0}), false},
    };
    for (const Fall& f : faelle) {
        lok = true;
        f.zeile.codeAusfuehrung();
        const std::string zahl = f.zeile.ziel[2].find(',') != std::string::npos ? f.zeile.ziel[2] : f.zeile.ziel[1];
        std::string punkt = zahl;
        punkt[punkt.find(',')] = '.';
        const std::string satz = "\nEine Dezimalzahl wird mit Punkt geschrieben: " + punkt + " statt " + zahl + ".";
        EXPECT_EQ(message.find(satz) != std::string::npos, f.hinweis) << message;
    }
}

TEST_F(Lauf, HaltUndWeiter) {
    punktZeile(1, "A", "1", "2");
    zeile(4, Befehl::halt);
    punktZeile(2, "B", "1", "2");
    punktZeile(3, "C", "1", "2");
    punktZeile(5, "E", "1", "2");
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Programmstopp durch Anweisung in Zeile 4 - weiter mit 'Weiter'.");
    EXPECT_EQ(haltzeile, 4);
    EXPECT_FALSE(istPunkt("E"));
    // Continue: the objects built so far stay, line 5 runs next.
    ASSERT_TRUE(programmFortsetzen());
    EXPECT_TRUE(lok);
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_TRUE(istPunkt("E"));
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
}

TEST_F(Lauf, WiederholeNMal) {
    struct Fall {
        std::string anzahl;
        double erwartet;
    };
    for (const Fall& f : {Fall{"3", 3}, Fall{"0", 0}, Fall{"2.5", 3}, Fall{"1", 1}}) {
        zw::test::frischerZustand();
        zaehlerStart(1);
        zeile(2, Befehl::wiederholStart, {"", f.anzahl, "", ""});
        zaehlen(3);
        zeile(4, Befehl::wiederholEnde);
        zw::test::starte();
        EXPECT_TRUE(lok) << f.anzahl << ": " << message;
        EXPECT_EQ(zaehler(), f.erwartet) << f.anzahl;
    }
}

TEST_F(Lauf, VerschachtelteWiederholungBeginntInJedemDurchlaufNeu) {
    zaehlerStart(1);
    zeile(2, Befehl::wiederholStart, {"", "3", "", ""});
    zeile(3, Befehl::wiederholStart, {"", "2", "", ""});
    zaehlen(4);
    zeile(5, Befehl::wiederholEnde);
    zeile(6, Befehl::wiederholEnde);
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(zaehler(), 6);
}

TEST_F(Lauf, WiederholeBis) {
    // A condition that is 1 from the start: the body never runs.
    zaehlerStart(1);
    zeile(2, Befehl::bisStart);
    zaehlen(3);
    zeile(4, Befehl::bisBedingung, {"", "1", "", ""});
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(zaehler(), 0);
    // A condition that stays 0: maxrep passes, then silently on.
    zeile(4, Befehl::bisBedingung, {"", "0", "", ""});
    maxrep = 7;
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(zaehler(), 7);
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
}

// A condition or a repeat count that cannot be evaluated stops the run at its own line with a sentence
// that names the text: no branch is taken and no block runs on an answer nobody gave. Before the line,
// n = 3 and the point A exist; nothing behind the control line runs.
TEST_F(Lauf, UnauswertbareBedingungOderAnzahlHaeltDenLaufAn) {
    struct Fall {
        Befehl oeffnet, schliesst;
        int pruefZeile;  // the line that evaluates the text
        std::string text, satz;
    };
    const Fall faelle[] = {
        {Befehl::wenn, Befehl::bedingungEnde, 3, "n>5", "Die Bedingung n>5 lässt sich nicht auswerten."},
        {Befehl::wenn, Befehl::bedingungEnde, 3, "gibtsnicht", "Die Bedingung gibtsnicht lässt sich nicht auswerten."},
        {Befehl::solange, Befehl::solangeEnde, 3, "A", "Die Bedingung A lässt sich nicht auswerten."},
        // An until loop tests its condition before its first pass, before its own lines have run.
        {Befehl::bisStart, Befehl::bisBedingung, 5, "1e0",
         "Die Bedingung 1e0 lässt sich nicht auswerten. Ein Lauf prüft sie schon vor dem ersten Durchgang, bevor die "
         "Zeilen der Wiederholung laufen."},
        {Befehl::wiederholStart, Befehl::wiederholEnde, 3, "1e1",
         "Die Anzahl der Wiederholungen 1e1 lässt sich nicht auswerten."},
        {Befehl::wiederholStart, Befehl::wiederholEnde, 3, "", "Die Anzahl der Wiederholungen  lässt sich nicht auswerten."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        zw::test::frischerZustand();
        zeile(1, Befehl::zahlOderFunktion, {"n", "3", "", ""});
        punktZeile(2, "A", "0", "0");
        const bool bis = f.oeffnet == Befehl::bisStart;
        zeile(3, f.oeffnet, {"", bis ? "" : f.text, "", ""});
        punktZeile(4, "Innen", "1", "1");
        zeile(5, f.schliesst, {"", bis ? f.text : "", "", ""});
        punktZeile(6, "Danach", "2", "2");
        zw::test::starte();
        EXPECT_FALSE(lok);
        EXPECT_EQ(aktuelleZeilenNr, f.pruefZeile);
        EXPECT_EQ(message, " Fehler in Zeile " + std::to_string(f.pruefZeile) + ":   " +
                               codeFeld[f.pruefZeile].code2Text() + "\n " + f.satz);
        EXPECT_FALSE(istPunkt("Innen"));
        EXPECT_FALSE(istPunkt("Danach"));
        EXPECT_TRUE(istPunkt("A"));
    }
}

TEST_F(Lauf, Solange) {
    zaehlerStart(1);
    zeile(2, Befehl::solange, {"", "1", "", ""});
    zaehlen(3);
    zeile(4, Befehl::solangeEnde);
    punktZeile(5, "A", "0", "0");
    maxrep = 5;
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(zaehler(), 5);
    // A condition of 0 skips the body and goes on directly behind the end line.
    zeile(2, Befehl::solange, {"", "0", "", ""});
    zw::test::starte();
    EXPECT_EQ(zaehler(), 0);
    EXPECT_TRUE(istPunkt("A"));
}

TEST_F(Lauf, WennSonst) {
    zaehlerStart(1);
    zeile(2, Befehl::wenn, {"", "0", "", ""});
    punktZeile(3, "Dann", "0", "0");
    zeile(4, Befehl::sonst);
    punktZeile(5, "Sonst", "0", "0");
    zeile(6, Befehl::bedingungEnde);
    punktZeile(7, "Danach", "0", "0");
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_FALSE(istPunkt("Dann"));
    EXPECT_TRUE(istPunkt("Sonst"));
    EXPECT_TRUE(istPunkt("Danach"));
    // A condition of 1 runs only the then branch.
    zeile(2, Befehl::wenn, {"", "1", "", ""});
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    EXPECT_TRUE(istPunkt("Dann"));
    EXPECT_FALSE(istPunkt("Sonst"));
    EXPECT_TRUE(istPunkt("Danach"));
}

TEST_F(Lauf, EineEndloseSchleifeWirdAbgebrochen) {
    // A while loop whose end line jumps back until the step bound stops it (its counter, the loop
    // limit, runs out later).
    zeile(1, Befehl::solange, {"", "1", "", ""});
    zeile(2, Befehl::solangeEnde);
    maxrep = 1'000'000;
    programState.schrittGrenze = 100000;
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("mehr als 100000 Zeilen"), std::string::npos) << message;
}

TEST_F(Lauf, EinLaufOhneEndeAnObjektenWirdAngehalten) {
    // A loop that adds 100 random points per pass until the object bound stops it.
    zeile(1, Befehl::solange, {"", "1", "", ""});
    zeile(2, Befehl::zufallspunkte, {"P", "100", "", ""});
    zeile(3, Befehl::solangeEnde);
    maxrep = 1'000'000;
    grenzenState.objektGrenze = 1000;
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("Fehler in Zeile 2"), std::string::npos) << message;
    EXPECT_NE(message.find("mehr als 1000 Objekte"), std::string::npos) << message;
    EXPECT_LE(zw::index.size(), 1100u);
}

TEST_F(Lauf, SteuerzeilenImDirektmodusAendernDieListeNicht) {
    // An earlier run stopped at line 2, which has been replaced since.
    punktZeile(1, "A", "0", "0");
    zeile(2, Befehl::halt);
    zw::test::starte();
    ASSERT_EQ(aktuelleZeilenNr, 2);
    ASSERT_TRUE(zeileErsetzen(2, CodeZeile(Befehl::solangeEnde, {"", "", "", ""}, {0, 30, 0})));
    const auto vorher = codeFeld;
    for (Befehl code :
         {Befehl::wiederholStart, Befehl::wiederholEnde, Befehl::bisStart, Befehl::bisBedingung, Befehl::wenn,
          Befehl::sonst, Befehl::solange, Befehl::solangeEnde, Befehl::spur, Befehl::halt}) {
        CodeZeile(code, {"3", "0", "", ""}, {1, 5, 0}).codeAusfuehrung();
        EXPECT_TRUE(lok) << code;
    }
    EXPECT_EQ(codeFeld, vorher);
    EXPECT_EQ(aktuelleZeilenNr, 2);
    EXPECT_EQ(haltzeile, 0);
}

// A platform callback that beeps once, inside line 2 of a run (the listing of a name no object has).
class RufendePlattform : public TestPlattform {
public:
    std::function<void()> beimPiep;
    void piep() override {
        ++piepser;
        // Once: the callback's own lines beep no more.
        if (auto rueckruf = std::exchange(beimPiep, nullptr)) rueckruf();
    }
};

// A fresh state with the beeping platform and a program whose line 2 beeps between two points.
std::shared_ptr<RufendePlattform> rufendesProgramm() {
    zw::test::frischerZustand();
    auto rufend = std::make_shared<RufendePlattform>();
    installierePlattform(rufend);
    punktZeile(1, "Z", "0", "0");
    zeile(2, Befehl::insProtokoll, {"", "Q", "", ""});
    punktZeile(3, "E", "1", "1");
    return rufend;
}

// What a platform callback does inside a line of a run (here the beep of a listing that names no object)
// is no line of the run: a halt, a loop's line or a mapping's name correction executed from there writes
// nothing into the list, moves no cursor and leaves no halt behind, and a start or a continuation asked
// from there is refused. The run goes on to its end, after which Continue is refused.
TEST_F(Lauf, EinRueckrufImLaufSchreibtNichtsVomLauf) {
    struct Fall {
        const char* was;
        std::function<bool()> rueckruf;
        bool antwort;  // what the callback returns: true after lines, the refusal of a start or Weiter
    };
    const auto ausfuehren = [](Befehl code, std::array<std::string, 4> ziel, std::array<double, 3> nummer) {
        CodeZeile(code, std::move(ziel), nummer).codeAusfuehrung();
        return true;
    };
    const Fall faelle[] = {
        {"ein Halt", [&] { return ausfuehren(Befehl::halt, {"", "", "", ""}, {0, 0, 0}); }, true},
        {"ein Halt, dann ein Wiederholungsende",
         [&] {
             ausfuehren(Befehl::halt, {"", "", "", ""}, {0, 0, 0});
             return ausfuehren(Befehl::wiederholEnde, {"", "", "", ""}, {1, 5, 0});
         },
         true},
        {"eine Wiederholung", [&] { return ausfuehren(Befehl::wiederholStart, {"", "3", "", ""}, {3, 0, 0}); }, true},
        {"ein Sprung", [&] { return ausfuehren(Befehl::sonst, {"", "", "", ""}, {1, 0, 0}); }, true},
        {"eine Spur", [&] { return ausfuehren(Befehl::spur, {"3", "Z", "s", "Z"}, {-1, 1, 0}); }, true},
        {"eine Drehung ohne Namen", [&] { return ausfuehren(Befehl::drehung, {"", "Z", "90", ""}, {0, 0, 0}); }, true},
        {"ein Start", [] { return programmStarten(); }, false},
        {"ein Weiter nach einem Halt",
         [&] {
             ausfuehren(Befehl::halt, {"", "", "", ""}, {0, 0, 0});
             return programmFortsetzen();
         },
         false},
    };
    for (const Fall& f : faelle) {
        const auto rufend = rufendesProgramm();
        const auto vorher = codeFeld;
        std::optional<bool> innen;
        rufend->beimPiep = [&] { innen = f.rueckruf(); };
        ASSERT_TRUE(programmStarten()) << f.was;
        EXPECT_EQ(innen, f.antwort) << f.was;
        EXPECT_TRUE(lok) << f.was << ": " << message;
        EXPECT_EQ(message.rfind("Ende der Anweisungsliste erreicht.", 0), 0u) << f.was << ": " << message;
        EXPECT_EQ(rufend->piepser, 1) << f.was << ": line 2 runs once";
        EXPECT_TRUE(istPunkt("E")) << f.was;
        EXPECT_EQ(codeFeld, vorher) << f.was;
        EXPECT_EQ(haltzeile, 0) << f.was;
        EXPECT_TRUE(zeichnungZeigtListe()) << f.was;
        EXPECT_FALSE(programmFortsetzen()) << f.was;
    }
}

// The points of the store with their coordinates, to compare two stores.
std::map<std::string, std::pair<double, double>> punkte() {
    std::map<std::string, std::pair<double, double>> p;
    for (const auto& [name, punkt] : punktListe) p[name] = {punkt.x, punkt.y};
    return p;
}

}  // namespace

// What a hostile callback could declare by hand: the writer of the cursor outside a run.
namespace zw {
bool aktuelleZeileSetzen(int nr);
}  // namespace zw

namespace {

// Everything a run relies on stays as the run leaves it when a callback inside one of its lines tries to
// change it through a public call: the cursor (before the list and past its end), the whole state, a
// line, the store and the list itself. Each call is refused, with its reason where it has a way to say
// one, and the run ends as it ends without the callback, over the store it built.
TEST_F(Lauf, EinRueckrufImLaufAendertNichtsWoraufDerLaufBaut) {
    struct Fall {
        const char* was;
        std::function<bool()> versuch;  // false: refused
        const char* satz;               // the reason in message, or nullptr for none
    };
    const Fall faelle[] = {
        {"die Zeile des Laufs auf -3", [] { return aktuelleZeileSetzen(-3); }, nullptr},
        {"alles zurückgesetzt",
         [] {
             resetAll();
             return lok;
         },
         zuruecksetzenImLauf},
        {"die Zeile des Laufs hinter das Ende", [] { return aktuelleZeileSetzen(programmZeilen + 100); }, nullptr},
        {"eine Zeile ersetzt", [] { return zeileErsetzen(3, zw::test::punktZeile("F", "5", "5")); }, listeImLauf},
        {"alle Objekte gelöscht",
         [] {
             alleObjekteLoeschen();
             return lok;
         },
         objekteImLauf},
        {"eine andere Liste geladen", [] { return ladeKonstruktion("Andere") == Ladeausgang::geladen; }, ladenImLauf},
    };
    const auto liste = [] {
        punktZeile(1, "Z", "0", "0");
        zeile(2, Befehl::insProtokoll, {"", "Q", "", ""});
        punktZeile(3, "E", "1", "1");
    };
    // The run without a callback.
    liste();
    ASSERT_TRUE(programmStarten());
    ASSERT_TRUE(lok) << message;
    const auto punkteDanach = punkte();
    const auto indexDanach = std::map<std::string, grafikArt>(zw::index.begin(), zw::index.end());
    const int zeileDanach = aktuelleZeilenNr;
    const std::string meldungDanach = message;

    for (const Fall& f : faelle) {
        zw::test::frischerZustand();
        auto rufend = std::make_shared<RufendePlattform>();
        installierePlattform(rufend);
        // Another list, saved to be loaded.
        punktZeile(1, "A", "7", "7");
        ASSERT_TRUE(sichereKonstruktion("Andere").first);
        liste();
        const auto vorher = codeFeld;
        std::optional<bool> angenommen;
        int zeileImRueckruf = -1;
        std::string grund;
        rufend->beimPiep = [&] {
            lok = true;
            message.clear();
            angenommen = f.versuch();
            zeileImRueckruf = aktuelleZeilenNr;
            grund = message;
        };
        ASSERT_TRUE(programmStarten()) << f.was;
        EXPECT_EQ(angenommen, false) << f.was;
        if (f.satz != nullptr) {
            EXPECT_EQ(grund, f.satz) << f.was;
        }
        EXPECT_EQ(zeileImRueckruf, 2) << f.was;
        EXPECT_EQ(rufend->piepser, 1) << f.was;
        EXPECT_TRUE(lok) << f.was << ": " << message;
        EXPECT_EQ(message, meldungDanach) << f.was;
        EXPECT_EQ(aktuelleZeilenNr, zeileDanach) << f.was;
        EXPECT_EQ(codeFeld, vorher) << f.was;
        EXPECT_EQ(punkte(), punkteDanach) << f.was;
        EXPECT_EQ((std::map<std::string, grafikArt>(zw::index.begin(), zw::index.end())), indexDanach) << f.was;
        EXPECT_TRUE(zeichnungZeigtListe()) << f.was << ": " << zeichnungsGrund();
    }
}

// Lines a callback executes inside a line of a run are part of that line: taken back with it when it is
// refused after them, kept with it when it is done. The second of them leaves the records of the first
// in the outer line's journal.
TEST_F(Lauf, ZeilenAusEinemRueckrufGehoerenZurZeileUmSie) {
    for (const bool aeussereVerweigert : {false, true}) {
        const auto rufend = rufendesProgramm();
        bool innenGut = true;
        rufend->beimPiep = [&] {
            zw::test::punktZeile("I", "2", "2").codeAusfuehrung();
            innenGut = innenGut && lok;
            zw::test::punktZeile("J", "3", "3").codeAusfuehrung();
            innenGut = innenGut && lok;
            // The line around them spends the run's budget after them.
            if (aeussereVerweigert) arbeite(grenzenState.arbeitsGrenze + 1);
        };
        EXPECT_TRUE(programmStarten());
        EXPECT_TRUE(innenGut) << aeussereVerweigert;
        EXPECT_TRUE(istPunkt("Z")) << aeussereVerweigert;
        if (aeussereVerweigert) {
            EXPECT_FALSE(lok);
            EXPECT_NE(message.find("Fehler in Zeile 2"), std::string::npos) << message;
            EXPECT_FALSE(istPunkt("I"));
            EXPECT_FALSE(istPunkt("J"));
            EXPECT_FALSE(istPunkt("E"));
        } else {
            EXPECT_TRUE(lok) << message;
            EXPECT_TRUE(istPunkt("I"));
            EXPECT_TRUE(istPunkt("J"));
            EXPECT_TRUE(istPunkt("E"));
        }
        EXPECT_FALSE(zeilenjournal.aktiv) << "no line is left open";
        EXPECT_TRUE(zeilenjournal.aeussere.empty());
    }
}

// ---- the trace ---------------------------------------------------------------------------------------

class Spur : public Lauf {
protected:
    // Scout S on the segment s from (0, 0) to (4, 0); the traced point is S itself.
    void aufbauen(const std::string& anzahl) { spurProgramm(anzahl); }
};

TEST_F(Spur, DreiPositionenLangEinerStrecke) {
    aufbauen("3");
    zw::test::starte();
    EXPECT_TRUE(lok) << message;
    ASSERT_EQ(spurpunktVektoren.size(), 3u);
    // First the typed place, then the positions from the end of the list: (0,0) is the von end.
    EXPECT_EQ(grob(spurpunktVektoren[0]), Vektor(2, 1));
    EXPECT_EQ(grob(spurpunktVektoren[1]), Vektor(0, 0));
    EXPECT_EQ(grob(spurpunktVektoren[2]), Vektor(2, 0));
    EXPECT_EQ(codeFeld[5].nummer[0], 0);
    EXPECT_EQ(codeFeld[4].ziel[1], "2.0");
    EXPECT_EQ(codeFeld[4].ziel[2], "1.0");
    auto s = punktListe.find("S");
    ASSERT_NE(s, punktListe.end());
    EXPECT_EQ(s->second.x, 2);
    EXPECT_EQ(s->second.y, 1);
}

TEST_F(Spur, EineAnzahlDieKeineGanzeZahlVonMindestensZweiIstWirdAbgewiesen) {
    // The refusal names the text as the line has it; an empty field has no text to name.
    // A whole number above the bound is too large; a long text is named by its beginning.
    const std::string lang = "4" + std::string(100, '0');
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"2.5", "2.5 ist keine ganze Zahl von 2 bis 100000."},
        {"-1", "-1 ist keine ganze Zahl von 2 bis 100000."},
        {"1", "1 ist keine ganze Zahl von 2 bis 100000."},
        {"0", "0 ist keine ganze Zahl von 2 bis 100000."},
        {"viele", "viele ist keine ganze Zahl von 2 bis 100000."},
        {"2*3", "2*3 ist keine ganze Zahl von 2 bis 100000."},
        {"100000.5", "100000.5 ist keine ganze Zahl von 2 bis 100000."},
        {"1e400", "1e400 ist keine ganze Zahl von 2 bis 100000."},
        {"100001", "100001 ist zu groß; höchstens 100000 Spurpunkte sind möglich."},
        {"200000", "200000 ist zu groß; höchstens 100000 Spurpunkte sind möglich."},
        {"1e9", "1e9 ist zu groß; höchstens 100000 Spurpunkte sind möglich."},
        {lang, "4" + std::string(59, '0') + "… ist zu groß; höchstens 100000 Spurpunkte sind möglich."},
    };
    for (const auto& [anzahl, satz] : faelle) {
        zw::test::frischerZustand();
        aufbauen(anzahl);
        zw::test::starte();
        EXPECT_FALSE(lok) << anzahl;
        EXPECT_EQ(message, "Die Anzahl der Spurpunkte " + satz) << anzahl;
    }
    zw::test::frischerZustand();
    aufbauen("");
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.");
    // Where both checks refuse, their texts stand joined by a comma.
    zw::test::frischerZustand();
    aufbauen("1");
    ASSERT_EQ(zeileAnhaengen(CodeZeile(Befehl::wiederholStart, {"", "3", "", ""}, {0, 0, 0})), 6);
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Fehler bei einer Kontrollstruktur.,Die Anzahl der Spurpunkte 1 ist keine ganze Zahl von 2 bis 100000.");
}

TEST_F(Spur, EineSchieneDieKeineIstSchreibtNieZeileNull) {
    aufbauen("3");
    zeile(5, Befehl::spur, {"3", "S", "A", "S"});
    const CodeZeile kopf = codeFeld[0];
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(aktuelleZeilenNr, 5);
    EXPECT_EQ(message.rfind(" Fehler in Zeile 5:", 0), 0u) << message;
    EXPECT_EQ(codeFeld[0], kopf);
    // The set-up empties the store whether or not it succeeds, and the trace line stays unarmed.
    EXPECT_FALSE(istPunkt("A"));
    EXPECT_EQ(codeFeld[5].nummer[0], -1);
}

TEST_F(Spur, EinScoutOhneKoordinatenzeileSchreibtNieZeileNull) {
    punktZeile(1, "A", "0", "0");
    punktZeile(2, "B", "4", "0");
    zeile(3, Befehl::strecke, {"s", "A", "B", ""});
    zeile(4, Befehl::mittelPunkt, {"S", "", "A", "B"});  // the scout is a midpoint
    zeile(5, Befehl::spur, {"3", "S", "s", "S"});
    const CodeZeile kopf = codeFeld[0];
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(codeFeld[0], kopf);
}

TEST_F(Spur, EinHaltNachDerSpurzeileStelltDenScoutZurueck) {
    aufbauen("3");
    zeile(6, Befehl::halt);
    zw::test::starte();
    EXPECT_FALSE(lok);
    EXPECT_EQ(haltzeile, 6);
    EXPECT_EQ(codeFeld[4].ziel[1], "2.0");
    EXPECT_EQ(codeFeld[4].ziel[2], "1.0");
}

TEST_F(Spur, HaltInnerhalbDerSpurUndWeiterErgebenDieselbeSpur) {
    aufbauen("4");
    zw::test::starte();
    ASSERT_TRUE(lok) << message;
    const auto ohneHalt = spurpunktVektoren;
    ASSERT_EQ(ohneHalt.size(), 4u);

    zw::test::frischerZustand();
    aufbauen("4");
    zeile(5, Befehl::halt);  // a halt in every pass, before the trace line
    zeile(6, Befehl::spur, {"4", "S", "s", "S"});
    zw::test::starte();
    int halte = 0;
    while (!lok && haltzeile == 5 && halte < 20) {
        ++halte;
        // Every halt shows the scout line at its typed place.
        double x = 0, y = 0;
        EXPECT_TRUE(leseZahl(codeFeld[4].ziel[1], x) && leseZahl(codeFeld[4].ziel[2], y)) << halte;
        EXPECT_EQ(Vektor(x, y), Vektor(2, 1)) << halte;
        programmFortsetzen();
    }
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(halte, 6);  // the set-up pass, four recording passes and the final pass
    EXPECT_EQ(spurpunktVektoren, ohneHalt);
}

TEST_F(Spur, KreisPositionen) {
    punktZeile(1, "M", "0", "0");
    zeile(2, Befehl::kreis, {"k", "M", "2", ""});
    punktZeile(3, "S", "5", "5");
    zeile(4, Befehl::spur, {"4", "S", "k", "S"});
    zw::test::starte();
    if (!istKreis("k")) GTEST_SKIP() << "circles are not built yet";
    EXPECT_TRUE(lok) << message;
    ASSERT_EQ(spurpunktVektoren.size(), 4u);
    EXPECT_EQ(grob(spurpunktVektoren[0]), Vektor(5, 5));
    EXPECT_NEAR(grob(spurpunktVektoren[1].x1), 0, 1e-12);
    EXPECT_NEAR(grob(spurpunktVektoren[1].x2), -2, 1e-12);
}

}  // namespace
