// One program line: the frame of the executor, the command table, formula lines and name corrections.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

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

class Ausfuehrung : public ZwTest {};

TEST_F(Ausfuehrung, DieTabelleKenntJedenCode) {
    const auto codes = bekannteCodes();
    // The vectors are compared element by element, so the table must give its codes in the order
    // of alleBefehle, not just the same set.
    EXPECT_EQ(codes, std::vector<Befehl>(alleBefehle.begin(), alleBefehle.end()));
    EXPECT_EQ(anzahlBekannterCodes(), static_cast<int>(alleBefehle.size()));
    auto kennt = [&](Befehl c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); };
    for (Befehl c : {Befehl::loeschen,
                     Befehl::wiederholStart,
                     Befehl::leererBefehl,
                     Befehl::kommentar,
                     Befehl::endzeile,
                     Befehl::spur,
                     Befehl::halt,
                     Befehl::folgenglied,
                     Befehl::ellipsePrep,
                     Befehl::alletVsFreigeben,
                     Befehl::stauchung,
                     Befehl::ohneText,
                     Befehl::rechneInhalt,
                     Befehl::rechneFormel,
                     Befehl::rechneWurzel,
                     Befehl::feuerbachkreis,
                     Befehl::abbildenUndTauschen,
                     Befehl::rechneAbs,
                     Befehl::rechneExp,
                     Befehl::faerbeBraun})
        EXPECT_TRUE(kennt(c)) << c;
    // A number without a name has no command, so nothing can run it.
    for (int c : {0, 100, 102, 106, 110, 165, 182, 189, 250, 253, 256, 267}) EXPECT_FALSE(befehlAus(c)) << c;
}

TEST_F(Ausfuehrung, ZeilenOhneBefehlAendernNichts) {
    CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(istPunkt("A"));
    const auto punkte = punktListe;
    // A full copy of the index, so a renamed or retyped entry is noticed as well as an added one.
    const auto idx = zw::index;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    for (int code : {-23, 0, 100, 102, 523, 267, -10, 510, 99, 1000000, -2147483647 - 1}) {
        message = "unverändert";
        // gespeichert takes a plain number, so a line can carry a code that no Befehl names.
        CodeZeile::gespeichert(code, {"X", "A", "B", "C"}, {1, 2, 3}).codeAusfuehrung();
        EXPECT_TRUE(lok) << code;
        EXPECT_EQ(message, "unverändert") << code;
        EXPECT_EQ(punktListe.size(), punkte.size()) << code;
        EXPECT_EQ(zw::index, idx) << code;
    }
}

TEST_F(Ausfuehrung, DerHilfspunktUnterstrichUeberlebtKeineZeile) {
    // The three lines make a point of that name, fail on a coordinate ending in an operator, and
    // have no command at all. The clean-up has to happen on all three ways through the executor.
    for (auto z : {CodeZeile(Befehl::punktX, {"_", "1", "2", ""}, {0, 0, 0}),
                   CodeZeile(Befehl::punktX, {"_", "x+", "2", ""}, {0, 0, 0}),
                   CodeZeile::gespeichert(100, {"", "", "", ""}, {0, 0, 0})}) {
        // Stored afresh before each line, so even a line that makes nothing has a helper point to
        // clear away.
        lege(Punkt("_", 0, 0), ohneAttribut);
        z.codeAusfuehrung();
        EXPECT_EQ(punktListe.count("_"), 0u);
        EXPECT_EQ(zw::index.count("_"), 0u);
    }
}

// "_" names a result a command does not keep: after any line the store holds nothing of that name,
// whatever its kind. A number, formula or sequence, which would be the line's only result, and a rename,
// which would lose the object, are refused with their reason instead.
TEST_F(Ausfuehrung, NachJederZeileStehtUnterUnterstrichNichts) {
    struct Fall {
        const char* was;
        CodeZeile zeile;
        std::string grund;  // empty: the line runs
    };
    const std::string ueberdauert = "Der Name _ steht für ein Ergebnis, das keine Anweisung überdauert";
    const std::vector<Fall> faelle = {
        {"ein Punkt", CodeZeile(Befehl::punktX, {"_", "1", "2", ""}, {0, 0, 0}), ""},
        {"eine Gerade", CodeZeile(Befehl::geradeDurchGleichung, {"_", "1", "0", "3"}, {0, 0, 0}), ""},
        {"ein Klumpen aller Punkte", CodeZeile(Befehl::punkteKlumpen, {"_", "", "", ""}, {0, 0, 0}), ""},
        {"ein Klon eines Punktes", CodeZeile(Befehl::klon, {"_", "A", "", ""}, {0, 0, 0}), ""},
        {"eine Zahl", CodeZeile(Befehl::zahlOderFunktion, {"_", "2", "", ""}, {0, 0, 0}),
         ueberdauert + "; er kann keine Zahl oder Formel bezeichnen."},
        {"eine Funktion", CodeZeile(Befehl::zahlOderFunktion, {"_", "z+1", "", ""}, {0, 0, 1}),
         ueberdauert + "; er kann keine Zahl oder Formel bezeichnen."},
        {"eine Folge", CodeZeile(Befehl::folge, {"_", "1,2", "", ""}, {0, 0, 0}),
         ueberdauert + "; er kann keine Folge bezeichnen."},
        {"ein umbenannter Punkt", CodeZeile(Befehl::umbenennen, {"_", "A", "", ""}, {0, 0, 0}),
         "Umbenennung von A zu _ ist nicht erfolgt: " + ueberdauert + "."},
        {"eine umbenannte Zahl", CodeZeile(Befehl::umbenennen, {"_", "z", "", ""}, {0, 0, 0}),
         "Umbenennung von z zu _ ist nicht erfolgt: " + ueberdauert + "."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A fresh state keeps the leftovers of one case out of the next. A and z are then made
        // again, because the clone and rename cases read them and the checks at the end expect
        // them.
        plattform = frischerZustand();
        CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
        CodeZeile(Befehl::zahlOderFunktion, {"z", "5", "", ""}, {0, 0, 0}).codeAusfuehrung();
        f.zeile.codeAusfuehrung();
        // An empty reason stands for a line that must run, so lok has to match whether grund is
        // empty.
        EXPECT_EQ(lok, f.grund.empty()) << message;
        if (!f.grund.empty()) {
            EXPECT_EQ(message, f.grund);
        }
        EXPECT_EQ(zw::index.count("_"), 0u);
        // The index and the list of each kind are separate places, so a name cleared from one
        // could linger in the other. The member pointer in each table row selects the list to look
        // in.
        fuerJedeArt([](const auto& zeile) { EXPECT_EQ((storeState.*zeile.liste).count("_"), 0u) << zeile.wort; });
        // A refused rename must leave the object under its old name, and z must still evaluate to
        // 5.
        EXPECT_TRUE(istPunkt("A"));
        EXPECT_EQ(wert("z"), std::make_pair(true, 5.0));
    }
}

TEST_F(Ausfuehrung, PunktzeileMitLeerenKoordinatenLiegtImUrsprung) {
    // An empty coordinate counts as 0 in a point line, although parser("") by itself fails, so
    // empty fields need their own treatment before evaluation.
    CodeZeile(Befehl::punktX, {"P", "", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    ASSERT_TRUE(istPunkt("P"));
    EXPECT_EQ(punktListe.at("P").x, 0);
    EXPECT_EQ(punktListe.at("P").y, 0);
}

TEST_F(Ausfuehrung, TemporaereNamenWerdenNurInZiel1Und2UndNurAlsGanzesAufgeloest) {
    CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"B", "3", "4", ""}, {0, 0, 0}).codeAusfuehrung();
    // The temporary names are bound by hand here; each maps to the name of a stored point.
    tVerteiler["#1"] = "A";
    tVerteiler["#2"] = "B";
    CodeZeile(Befehl::strecke, {"s", "#1", "#2", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    ASSERT_TRUE(istStrecke("s"));
    // The segment keeps the resolved names, so it does not depend on what #1 and #2 are bound to
    // later.
    EXPECT_EQ(streckenListe.at("s").von, "A");
    EXPECT_EQ(streckenListe.at("s").bis, "B");
    // A text of several names is not resolved.
    CodeZeile(Befehl::polygon, {"p", "#1,#2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    // The whole field "#1,#2" is looked up as one name, which is not bound, so the corners stay
    // unresolved and the line is refused.
    EXPECT_FALSE(lok);
    EXPECT_FALSE(istPolygon("p"));
}

// ---- formula lines --------------------------------------------------------------------------------

TEST_F(Ausfuehrung, FormelzeileWirdZurFormelIhresCodes) {
    CodeZeile(Befehl::rechneDurchmesser, {"d1", "k2", "", ""}, {0, 0, 3}).codeAusfuehrung();
    // Asserted first, because at() below would throw if the formula were not there.
    ASSERT_EQ(formelListe.count("d1"), 1u);
    const Formel& f = formelListe.at("d1");
    EXPECT_EQ(f.art, berechnung::durchmesser);
    EXPECT_EQ(f.x, "k2");
    EXPECT_EQ(f.y, "");
    EXPECT_EQ(f.z, "");
    // zahlwert comes from the first number of the line, which is 0; the 3 in the last place does
    // not reach the formula.
    EXPECT_EQ(f.zahlwert, 0);
    // Registering a formula has to update its list, the index and the set of used names together;
    // a gap in one would let the name be taken twice or not be found.
    EXPECT_EQ(zw::index.at("d1"), grafikArt::formel);
    EXPECT_EQ(verbrauchteNamen.count("d1"), 1u);
}

TEST_F(Ausfuehrung, ArtDerFormelKommtVomCodeNichtVonNummer2) {
    struct Fall {
        Befehl code;
        berechnung art;
    };
    for (const Fall& f :
         {Fall{Befehl::rechneInhalt, berechnung::inhalt}, Fall{Befehl::rechneWinkel, berechnung::winkel},
          Fall{Befehl::rechneFormel, berechnung::komplex},
          Fall{Befehl::rechneFolgengliedWert, berechnung::folgenglied}, Fall{Befehl::rechneCos, berechnung::cos},
          Fall{Befehl::rechneWurzel, berechnung::wurzel}, Fall{Befehl::rechneAbs, berechnung::abs},
          Fall{Befehl::rechneExp, berechnung::exp}, Fall{Befehl::distanzPunkte, berechnung::komplex}}) {
        // All rows share the same three numbers, so only the code can account for the different
        // kinds. The first number, 7, has to arrive as zahlwert.
        const Formel g = codeZeile2Formel(CodeZeile(f.code, {"w", "a", "b", "c"}, {7, 0, 1}));
        EXPECT_EQ(g.art, f.art) << f.code;
        EXPECT_EQ(g.zahlwert, 7);
        // Joining the operands checks their order in one step: x is a, y is b and z is c.
        EXPECT_EQ(g.x + g.y + g.z, "abc");
    }
}

TEST_F(Ausfuehrung, FormelnUnterTemporaeremNamenUndWiederholt) {
    CodeZeile(Befehl::rechneFormel, {"#r", "2*3", "", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_EQ(tVerteiler.count("#r"), 1u);
    // A result under a temporary name gets a real name, which tVerteiler records; the formula is
    // stored under that real name. The copy keeps it at hand for the lookups below.
    const std::string n = tVerteiler.at("#r");
    EXPECT_EQ(formelListe.count(n), 1u);
    EXPECT_EQ(formelListe.at(n).art, berechnung::komplex);
    // The same line again replaces the formula; a temporary name in an operand stays as it is.
    CodeZeile(Befehl::rechneFormel, {"f", "#r", "", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::rechneFormel, {"f", "#r", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_EQ(formelListe.count("f"), 1u);
    // Unlike the segment line, a formula line keeps "#r" in its text. Evaluation looks temporary
    // names up itself, as parser("2*#a") does, so the formula follows the binding at that time.
    EXPECT_EQ(formelListe.at("f").x, "#r");
}

TEST_F(Ausfuehrung, EinformelnMachtAusKeinemAnderenObjektEineFormel) {
    CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    for (Befehl code : {Befehl::rechneInhalt, Befehl::rechneFormel, Befehl::rechneExp}) {
        CodeZeile(code, {"A", "k", "", ""}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_FALSE(lok) << code;
        EXPECT_FALSE(message.empty());
        // The name already belongs to a point, so registering must fail before it touches the
        // index or the formula list; otherwise A would stand for two kinds at once.
        EXPECT_EQ(zw::index.at("A"), grafikArt::punkt);
        EXPECT_EQ(formelListe.count("A"), 0u);
        EXPECT_TRUE(istPunkt("A"));
    }
}

TEST_F(Ausfuehrung, Code64ZahlOderFunktion) {
    // With 0 as the last number the text is worked out at once and only its value is kept, here
    // 2+3 as 5.
    CodeZeile(Befehl::zahlOderFunktion, {"a", "2+3", "", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_EQ(formelListe.count("a"), 1u);
    EXPECT_EQ(formelListe.at("a").art, berechnung::zahl);
    EXPECT_EQ(formelListe.at("a").zahlwert, 5);
    // With 1 as the last number the text itself is kept, so b follows later changes of a.
    CodeZeile(Befehl::zahlOderFunktion, {"b", "a*2", "", ""}, {0, 0, 1}).codeAusfuehrung();
    ASSERT_EQ(formelListe.count("b"), 1u);
    EXPECT_EQ(formelListe.at("b").art, berechnung::komplex);
    EXPECT_EQ(formelListe.at("b").x, "a*2");
}

TEST_F(Ausfuehrung, FolgengliedAlsZahl) {
    CodeZeile(Befehl::folge, {"f", "1.5 2.25 3", "", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
    CodeZeile(Befehl::folgenglied, {"n", "f", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok) << message;
    ASSERT_EQ(formelListe.count("n"), 1u);
    // Member numbers count from 1, so number 2 of "1.5 2.25 3" is 2.25.
    EXPECT_EQ(auswertungsErgebnis(formelListe.at("n")).second, 2.25);
    // A member beyond the end, or a member number without a value: nothing is made, and no error; the
    // line says why.
    for (const auto& [nr, grund] : {std::pair<const char*, const char*>{"9", "Fehlerhafter Index bei Folge f."},
                                    {"abc", "Die Gliednummer abc lässt sich nicht als Zahl auswerten."}}) {
        CodeZeile(Befehl::folgenglied, {"m", "f", nr, ""}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_TRUE(lok) << nr;
        // lok stays true while leerlauf is set: together they mark a line that did nothing but
        // does not stop a run.
        EXPECT_TRUE(leerlauf) << nr;
        EXPECT_EQ(formelListe.count("m"), 0u);
        EXPECT_EQ(message, std::string(grund) + " Die Zahl m wurde nicht angelegt.");
    }
    // A member number the evaluator refuses refuses the line.
    CodeZeile(Befehl::folgenglied, {"m", "f", "1/0", ""}, {0, 0, 0}).codeAusfuehrung();
    // Dividing by zero clears lok in the evaluator, while the unknown name abc merely has no
    // value. That is why this line is refused instead of running without effect.
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Gliednummer 1/0 lässt sich nicht als Zahl auswerten.");
}

// Whatever a line is given, a refusal says why: a run shows the reason after the line's sentence.
TEST_F(Ausfuehrung, JedeAbgelehnteZeileNenntEinenGrund) {
    // The rows give empty fields, unknown names, one point in every field, mixed kinds with a
    // failing division, and bare separators with unbound temporary names.
    const std::array<std::string, 4> felder[] = {
        {"", "", "", ""}, {"nix", "nix", "nix", "nix"}, {"A", "A", "A", "A"}, {"g", "k", "A", "1/0"}, {"#", "#1", ",", ";"}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each command meets these three number sets with each of the five field rows, so it runs 15
    // times.
    const std::array<double, 3> zahlen[] = {{0, 0, 0}, {nan, nan, nan}, {-1e300, 1e300, -1}};
    for (Befehl code : bekannteCodes()) {
        if (code == Befehl::endzeile || code == Befehl::halt)
            continue;  // the end line and the halt line stop a run by design
        for (const auto& z : felder) {
            for (const auto& n : zahlen) {
                // Commands under test may delete, rename or move objects, so the state is rebuilt
                // for each combination.
                resetAll();
                punkt("A", 0, 0);
                gerade("g", 1, 1, 1);
                kreis("k", "A", 2);
                // A known old message lets the check tell a newly written reason from one that was
                // merely left standing.
                message = "frühere Meldung";
                CodeZeile(code, z, n).codeAusfuehrung();
                // Accepted lines are not looked at further; the rule concerns refusals alone.
                if (!lok) {
                    EXPECT_FALSE(message.empty() || message == "frühere Meldung")
                        << code << " " << z[0] << "|" << z[1] << "|" << z[2] << "|" << z[3] << " " << n[0];
                }
            }
        }
    }
}

TEST_F(Ausfuehrung, FolgengliedAlsZahlBehaeltSeinenWert) {
    // Some values lie below the 1e-7 under which the evaluator turns the result of an operation
    // into 0. A member has to come through unchanged, so it must not be treated as such a result.
    const double glieder[] = {-5e-8, 5e-8, -0.25, -1e-300, 123456789.125, -3e20};
    std::string text;
    // The values reach the sequence as text only, so the exact comparison below also needs
    // kurzText to write digits that read back as the same double.
    for (double g : glieder) text += kurzText(g) + " ";
    CodeZeile(Befehl::folge, {"f", text, "", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(lok) << message;
    for (int i = 0; i < static_cast<int>(std::size(glieder)); ++i) {
        // The name n is used again each time, so every line also has to replace the number made by
        // the one before.
        CodeZeile(Befehl::folgenglied, {"n", "f", std::to_string(i + 1), ""}, {0, 0, 0}).codeAusfuehrung();
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(parser("n"), std::make_pair(true, glieder[i])) << glieder[i];
    }
}

// ---- name correction of the mapping codes ---------------------------------------------------------

TEST_F(Ausfuehrung, AbbildungsnameWirdImLaufInDieZeileGeschrieben) {
    punktZeile(1, "Z", "0", "0");
    zeile(2, Befehl::drehung, {"", "Z", "90", ""}, {0, 0, 0});
    zeile(3, Befehl::drehstreckung, {"", "Z", "90", "2"}, {0, 0, 0});
    zw::test::starte();
    ASSERT_TRUE(lok) << message;
    // The rotation was entered with an empty name field. The run makes up a name and writes it
    // into the program line, and the same name must lead to a stored mapping.
    EXPECT_FALSE(codeFeld[2].ziel[0].empty());
    EXPECT_EQ(abbildungListe.count(codeFeld[2].ziel[0]), 1u);
    // The rotation with stretching gets no such correction; its name field stays empty after the
    // run.
    EXPECT_EQ(codeFeld[3].ziel[0], "");
}

TEST_F(Ausfuehrung, NamenskorrekturImDirektmodusSchreibtNichtInDieListe) {
    CodeZeile(Befehl::punktX, {"Z", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    // Zero means that no program line is being run, so there is no line a made-up name could be
    // written to.
    ASSERT_EQ(aktuelleZeilenNr, 0);
    // A copy of the whole list, so a name written into any line shows up in the comparison.
    const auto vorher = codeFeld;
    for (Befehl code : {Befehl::drehung, Befehl::streckung, Befehl::spiegelung, Befehl::verschiebung,
                        Befehl::scherung, Befehl::stauchung})
        CodeZeile(code, {"", "Z", "2", "Z"}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_EQ(codeFeld, vorher);
}

// ---- codes with their own rules -------------------------------------------------------------------

TEST_F(Ausfuehrung, EinTauschOhneWirkungSagtWarum) {
    CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"B", "3", "4", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::zahlOderFunktion, {"n", "1", "", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::zahlOderFunktion, {"m", "2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::tauschen, {"", "A", "B", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    // The swap exchanges names: A now stands for the point that was B, at x = 3.
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 3);
    struct Fall {
        const char* a;
        const char* b;
        const char* grund;
    };
    // A swap that cannot be done changes nothing and lets a run go on; the line says why.
    for (const Fall& f :
         {Fall{"A", "n", "Es können nur die Namen gleichartiger Objekte getauscht werden; A und n behalten ihre Namen."},
          Fall{"n", "m", "Namensvertauschung für Formeln ist nicht vorgesehen; n und m behalten ihre Namen."}}) {
        CodeZeile(Befehl::tauschen, {"", f.a, f.b, ""}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_TRUE(lok) << f.a << f.b;
        // The first pair differs in kind and the second consists of two formulas. Neither swap is
        // carried out, yet both count as idle lines and not as errors.
        EXPECT_TRUE(leerlauf) << f.a << f.b;
        EXPECT_EQ(message, f.grund);
    }
    // Still 3, so the refused swap of A and n did not undo or repeat the first one.
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 3);
}

TEST_F(Ausfuehrung, Code3LoestAufCode1Nicht) {
    CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    tVerteiler["#1"] = "A";
    // The deletion looks for an object called "#1" and finds none, so the point bound to that name
    // stays.
    CodeZeile(Befehl::loeschen, {"", "#1", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(istPunkt("A")) << "code 1 hands the temporary name itself to the deletion";
}

}  // namespace

namespace {

TEST_F(Ausfuehrung, EineVerlaengerungOhneWirkungSagtWarum) {
    for (const char* p : {"A", "B", "C", "D"})
        CodeZeile(Befehl::punktX, {p, "1", "2", ""}, {0, 0, 0}).codeAusfuehrung();
    // Only the names of the corners matter in this test, so it does no harm that all four points
    // share one position.
    CodeZeile(Befehl::polygon, {"p", "A,B,C", "", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_TRUE(polygonListe.count("p"));
    struct Fall {
        const char* polygon;
        const char* punkt;
        const char* grund;
    };
    // An extension that cannot be made adds nothing and lets a run go on; the line says why.
    for (const Fall& f : {Fall{"A", "D", "A ist kein Polygon; das Polygon wurde nicht verlängert."},
                          Fall{"p", "x", "x ist kein Punkt; das Polygon wurde nicht verlängert."}}) {
        CodeZeile(Befehl::polyPlus, {f.polygon, f.punkt, "", ""}, {0, 0, 0}).codeAusfuehrung();
        EXPECT_TRUE(lok);
        EXPECT_TRUE(leerlauf);
        EXPECT_EQ(message, f.grund);
    }
    // Neither idle line may leave a partial change, so the polygon still has A, B and C.
    EXPECT_EQ(polygonListe.at("p").ecken.size(), 3u);
    CodeZeile(Befehl::polyPlus, {"p", "D", "", ""}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    // A valid extension puts the new corner at the end, after the existing ones.
    EXPECT_EQ(polygonListe.at("p").ecken.back(), "D");
}

}  // namespace
