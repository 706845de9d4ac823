/*
 * Builds, combines, edits and deletes number sequences through free functions and checks what each
 * call leaves behind. State passes through shared globals: zahlfolgenListe holds the sequences,
 * zw::index and verbrauchteNamen track the names, lok tells whether a call was accepted, and
 * message carries the confirmation or the reason for a refusal. Tests first register operands with
 * helpers such as folge, zahl and punkt, then call a builder and read the members back with
 * glieder. After an expected refusal lok is set to true by hand, so that a later check of it
 * speaks for its own call alone.
 */
#include <chrono>

#include "support/objekte.h"
#include "support/abweisung.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

using V = std::vector<double>;

// The tests reuse names such as f and a, and some expect lok to be true without setting it. The
// fixture must therefore start each test with empty registries and lok true.
class FolgenTest : public ZwTest {};

TEST_F(FolgenTest, RecordTextRegistryAndListing) {
    // The members are chosen for their text: a whole number keeps its ".0", 0.1 + 0.2 needs all 17
    // digits to read back as the same double, and 0.00001 is written with an exponent.
    Zahlfolge f("e", {1, 0.1 + 0.2, 0.00001});
    EXPECT_EQ(f.alsString(), "e = [1.0, 0.30000000000000004, 1e-05]");
    EXPECT_EQ(Zahlfolge("e", {}).alsString(), "e = []");
    // glied counts from 1, and a position past the end yields 0.0 instead of failing, as position
    // 4 of three members shows.
    EXPECT_EQ(f.glied(1), 1.0);
    EXPECT_EQ(f.glied(4), 0.0);
    EXPECT_EQ(Zahlfolge("m", {3, -1, 7, 2}).maxim(), 7);
    EXPECT_EQ(Zahlfolge("m", {3, -1, 7, 2}).mminim(), -1);

    // The heading uses the plural for 0 and for 2 sequences, and the singular for exactly one.
    EXPECT_EQ(alleBeschreiben(grafikArt::folge), "\n0 Zahlenfolgen:\n");
    folge("b", {0.5});
    EXPECT_EQ(message, "b = ([0.5]) wurde in die Zahlfolgenliste eingefügt.");
    EXPECT_EQ(alleBeschreiben(grafikArt::folge), "\n1 Zahlenfolge:\nb = [0.5]\n");
    // a is added after b yet listed before it, so the listing goes by name and not by insertion.
    // The second folge("b", ...) replaces the first, which is why the count below is 2 and not 3.
    folge("a", {1, 2});
    folge("b", {});
    EXPECT_EQ(message, "b = ([]) wurde in die Zahlfolgenliste eingefügt.");
    EXPECT_EQ(alleBeschreiben(grafikArt::folge), "\n2 Zahlenfolgen:\na = [1.0, 2.0]\nb = []\n");
    // A sequence is known in three places, the list, the index and the set of used names, and they
    // have to agree.
    EXPECT_EQ(zw::index.at("b"), grafikArt::folge);
    EXPECT_EQ(verbrauchteNamen.count("b"), 1u);

    // Deleting must clear all three places; a leftover entry in one of them would keep the name b
    // occupied.
    ausfolgen("b");
    EXPECT_FALSE(zahlfolgenListe.count("b"));
    EXPECT_FALSE(zw::index.count("b"));
    EXPECT_FALSE(verbrauchteNamen.count("b"));
}

TEST_F(FolgenTest, HowManyNumbersATextStandsFor) {
    zahl("n", 4);
    folge("f", {1, 2, 3});
    // A sequence whose name is itself a number. The numeric reading wins, so anzahl("12") is 1 and
    // not the 3 members of this sequence.
    folge("12", {1, 2, 3});
    punkt("P", 0, 0);
    EXPECT_EQ(anzahl("7"), 1);
    EXPECT_EQ(anzahl("2*3"), 1);
    EXPECT_EQ(anzahl("n"), 1);
    EXPECT_EQ(anzahl("f"), 3);
    EXPECT_EQ(anzahl("12"), 1);
    // An existing object without a numeric value counts 0, just like a name that stands for
    // nothing.
    EXPECT_EQ(anzahl("P"), 0);
    EXPECT_EQ(anzahl("frei"), 0);
    Zahlfolge k = konstanteFolge(2.5, 3);
    EXPECT_EQ(k.name, "");
    EXPECT_EQ(k.glieder, (std::vector<Genau>{2.5, 2.5, 2.5}));
    // A count of zero or below gives an empty sequence and not an error.
    EXPECT_TRUE(konstanteFolge(1, 0).glieder.empty());
    EXPECT_TRUE(konstanteFolge(1, -5).glieder.empty());
}

TEST_F(FolgenTest, NumberListsAndRules) {
    // Commas, semicolons and blanks all separate, and the empty piece between the two adjacent
    // commas is skipped. Exponents are read here, so 2e3 becomes 2000.
    genFolge("f", "1, 2; 3.5,,-4 2e3");
    EXPECT_EQ(glieder("f"), V({1, 2, 3.5, -4, 2000}));
    EXPECT_EQ(message, "f = ([1.0, 2.0, 3.5, -4.0, 2000.0]) wurde in die Zahlfolgenliste eingefügt.");
    genFolge("l", "");
    EXPECT_EQ(message, "l = ([]) wurde in die Zahlfolgenliste eingefügt.");
    // A piece that is no number, or none a Double holds, refuses the list instead of vanishing from it.
    erwarteAbweisungen({
        {[] { genFolge("u", "1,x,3"); }, "In der Zahlenliste von u ist x keine Zahl."},
        {[] { genFolge("u", "2*3"); }, "In der Zahlenliste von u ist 2*3 keine Zahl."},
        {[] { genFolge("u", "1;inf"); }, "In der Zahlenliste von u ist inf keine darstellbare Zahl."},
        {[] { genFolge("u", "nan"); }, "In der Zahlenliste von u ist nan keine Zahl."},
        {[] { genFolge("u", "1e400"); }, "In der Zahlenliste von u ist 1e400 keine darstellbare Zahl."},
        {[] { genFolge("u", "1e-400"); }, "In der Zahlenliste von u ist 1e-400 keine darstellbare Zahl."},
        {[] { genFolge("u", "1," + std::string(100, 'y')); },
         "In der Zahlenliste von u ist " + std::string(60, 'y') + "… keine Zahl."},
    });
    // The list is taken whole or not at all: "1,x,3" has two good members, yet nothing is
    // registered under u.
    EXPECT_FALSE(zahlfolgenListe.count("u"));
    // A name of another kind is refused with a reason; a sequence of the same name is replaced.
    punkt("P", 0, 0);
    lok = true;
    genFolge("P", "1,2");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Der Name P ist nicht erlaubt oder schon an ein Objekt vergeben, das keine Zahlenfolge ist.");
    EXPECT_FALSE(zahlfolgenListe.count("P"));
    // The refusal must leave the index entry of the point alone, or P would be listed as a kind it
    // is not.
    EXPECT_EQ(zw::index.at("P"), grafikArt::punkt);
    lok = true;
    genFolge("f", "7");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(glieder("f"), V({7}));

    lok = true;
    // The arguments after the name are length, start and step: four members from 1 in steps of
    // 0.5.
    genArithFolge("a", "4", "1", "0.5");
    EXPECT_EQ(glieder("a"), V({1, 1.5, 2, 2.5}));
    // Lengths that give no members are accepted and make an empty sequence. A fractional length is
    // cut down, 2.9 to 2. The length -10^300 fits no integer type, so it has to be recognised as
    // negative before any conversion to one.
    genArithFolge("a0", "0", "1", "1");
    genArithFolge("a1", "-3", "1", "1");
    genArithFolge("a2", "2.9", "1", "1");
    genGeomFolge("a3", "-10^300", "1", "1");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(glieder("a0").empty());
    EXPECT_TRUE(glieder("a1").empty());
    EXPECT_EQ(glieder("a2"), V({1, 2}));
    EXPECT_TRUE(glieder("a3").empty());
    // Each member is the previous one times -2: 3, -6, 12, -24.
    genGeomFolge("g", "4", "3", "-2");
    EXPECT_EQ(glieder("g"), V({3, -6, 12, -24}));
    // One refusal per cause: the name a is taken, q stands for nothing, the point P has no numeric
    // value, and 1/0 cannot be evaluated.
    for (auto [fn, lang, start] : {std::tuple{"a", "4", "1"}, {"z", "q", "1"}, {"z", "4", "P"}, {"z", "1/0", "1"}}) {
        lok = true;
        genArithFolge(fn, lang, start, "1");
        EXPECT_FALSE(lok) << fn << lang << start;
    }
    EXPECT_FALSE(zahlfolgenListe.count("z"));
}

// A number list is capped like the generated sequences: one member more is refused, the cap itself reads.
TEST_F(FolgenTest, NumberListsAreCappedLikeGeneratedSequences) {
    // The text starts with one member and the loop adds maxFolgenLaenge - 1 more, so the list hits
    // the cap exactly.
    std::string liste = "1";
    for (long long i = 1; i < maxFolgenLaenge; ++i) liste += ",1";
    genFolge("F", liste);
    ASSERT_TRUE(lok) << message.substr(0, 100);
    EXPECT_EQ(zahlfolgenListe.at("F").glieder.size(), static_cast<std::size_t>(maxFolgenLaenge));
    genFolge("G", liste + ",2");
    EXPECT_FALSE(lok);
    // The cap is spelled out in this text, and the lengths 1000001 and 1000000 in the test of huge
    // lengths depend on it too; changing maxFolgenLaenge means changing them as well.
    EXPECT_EQ(message, "Die Zahlenliste von G hat mehr als 1000000 Glieder; höchstens 1000000 Glieder sind möglich.");
    EXPECT_FALSE(istFolge("G"));
}

TEST_F(FolgenTest, UnusedBuilderOfLinearRecursions) {
    // Each member is twice the previous one plus 1: 1, 2*1+1 = 3, 2*3+1 = 7, 2*7+1 = 15.
    genUniboFolge("u", "4", "1", "2", 1);
    EXPECT_EQ(glieder("u"), V({1, 3, 7, 15}));
    // Unlike the arithmetic builder, this one does not refuse an unreadable or negative length but
    // falls back to two members, here 1 and 2*1+0 = 2. A start value that cannot be evaluated is
    // still refused, as u4 shows.
    genUniboFolge("u2", "x", "1", "2", 0);
    EXPECT_EQ(glieder("u2"), V({1, 2}));
    genUniboFolge("u3", "-7", "1", "2", 0);
    EXPECT_EQ(glieder("u3"), V({1, 2}));
    EXPECT_TRUE(lok);
    genUniboFolge("u4", "3", "1/0", "2", 0);
    EXPECT_FALSE(lok);
    EXPECT_FALSE(zahlfolgenListe.count("u4"));
}

TEST_F(FolgenTest, HugeLengthsAreRefusedAtOnce) {
    // The clock spans all the refusals below. A builder that filled the sequence first and checked
    // the length afterwards would run past the one second, or out of memory.
    auto start = std::chrono::steady_clock::now();
    // Two lengths are expressions, so the check must work on the evaluated value; 1000001 is the
    // first length above the cap.
    for (const char* lang : {"10^12", "2^60", "1000001"}) {
        lok = true;
        genArithFolge("h", lang, "1", "1");
        EXPECT_FALSE(lok) << lang;
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // message quotes the length as it was typed, not its value.
        EXPECT_EQ(message.rfind("Die Folgenlänge " + std::string(lang) + " ist zu groß", 0), 0u) << message;
        lok = true;
        genGeomFolge("h", lang, "1", "2");
        EXPECT_FALSE(lok);
    }
    lok = true;
    genUniboFolge("u", "99999999999", "1", "2", 0);
    EXPECT_FALSE(lok);
    EXPECT_FALSE(zahlfolgenListe.count("h"));
    EXPECT_FALSE(zahlfolgenListe.count("u"));
    // Measured before the permitted million members are built, so that this legitimate work does
    // not count against the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    lok = true;
    genArithFolge("h", "1000000", "0", "1");
    EXPECT_TRUE(lok);
    EXPECT_EQ(glieder("h").size(), 1000000u);
}

TEST_F(FolgenTest, SectionsInterleavingJoiningSplitting) {
    folge("f", {10, 20, 30, 40});
    folge("e", {});
    // One section to cut from f: the bounds as typed, whether the cut is accepted, and the
    // expected members, which are read only if ok is true.
    struct Teil {
        const char* von;
        const char* bis;
        bool ok;
        V g;
    };
    // Positions count from 1 and both ends belong to the section. Bounds beyond the sequence are
    // clamped, so 0 to 99 gives all four members, but a section that holds no member is refused.
    // Only plain integers with an optional sign are read: "2.0", " 2" and "" fail. The last row
    // uses the limits of a 64-bit integer, where computing bis - von before clamping would
    // overflow.
    const Teil teile[] = {{"2", "3", true, {20, 30}}, {"0", "99", true, {10, 20, 30, 40}}, {"+1", "1", true, {10}},
                          {"3", "2", false, {}},      {"2.0", "3", false, {}},            {"5", "9", false, {}},
                          {" 2", "3", false, {}},     {"", "3", false, {}},               {"-9223372036854775808", "9223372036854775807", true, {10, 20, 30, 40}}};
    int i = 0;
    for (const auto& t : teile) {
        // A fresh name per row, so that a refused row can be checked for leaving no entry.
        std::string n = "t" + std::to_string(i++);
        lok = true;
        genTeilfolge(n, "f", t.von, t.bis);
        EXPECT_EQ(lok, t.ok) << t.von << " " << t.bis;
        if (t.ok) EXPECT_EQ(glieder(n), t.g) << t.von;
        else EXPECT_FALSE(zahlfolgenListe.count(n)) << t.von;
    }
    lok = true;
    // A section cannot be written over its own source, even with valid bounds.
    genTeilfolge("f", "f", "1", "2");
    EXPECT_FALSE(lok);
    lok = true;
    genTeilfolge("t", "e", "1", "2");
    EXPECT_FALSE(lok);

    folge("a", {1, 2, 3});
    folge("b", {10, 20});
    lok = true;
    // Members are taken in turn and the result ends with the shorter operand: two pairs are formed
    // and the 3 of a is dropped.
    riffle("r", "a", "b");
    EXPECT_EQ(glieder("r"), V({1, 10, 2, 20}));
    // With an empty operand there is not a single pair, and the call is refused instead of making
    // an empty sequence.
    riffle("r2", "a", "e");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(zahlfolgenListe.count("r2"));
    EXPECT_FALSE(zw::index.count("r2"));

    lok = true;
    genAppendFolge("ab", "a", "b");
    // Both operands may be the same sequence, and an empty one is accepted here, in contrast to
    // riffle.
    genAppendFolge("aa", "a", "a");
    genAppendFolge("ae", "e", "a");
    EXPECT_EQ(glieder("ab"), V({1, 2, 3, 10, 20}));
    EXPECT_EQ(glieder("aa"), V({1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(glieder("ae"), V({1, 2, 3}));
    genAppendFolge("x1", "a", "nix");
    EXPECT_FALSE(lok);

    lok = true;
    folge("d", {1, 2, 3, 4, 5});
    // Odd positions go to the first name and even ones to the second. The 5 has no partner and is
    // left out, so both results have the same length.
    dekomponiere("d1", "d2", "d");
    EXPECT_EQ(glieder("d1"), V({1, 3}));
    EXPECT_EQ(glieder("d2"), V({2, 4}));
    EXPECT_EQ(message, "d2 = ([2.0, 4.0]) wurde in die Zahlfolgenliste eingefügt.");
    // d1 exists from the call before, and one taken name is enough to refuse the line although d3
    // is free.
    dekomponiere("d1", "d3", "d");
    EXPECT_FALSE(lok);
}

TEST_F(FolgenTest, ImageUnderAFormulaGivesBackTheUsersX) {
    folge("u", {1, 2, 3});
    // The formula q refers to x, the name that stands for the current member during the run. The
    // user's own x with the value 7 must come through unchanged.
    formel("x", berechnung::zahl, "7", "", "", 7);
    formel("q", berechnung::komplex, "x*x+1");
    genBildfolge("b", "u", "q");
    EXPECT_TRUE(lok);
    // x*x+1 for the members 1, 2 and 3 gives 2, 5 and 10.
    EXPECT_EQ(glieder("b"), V({2, 5, 10}));
    // The value is checked twice, in the stored formula and through the evaluator, because both
    // must show 7 again. The same must hold after a refused run, as the later checks of x show.
    EXPECT_EQ(formelListe.at("x").zahlwert, 7);
    EXPECT_EQ(parser("x"), std::make_pair(true, 7.0));

    // The division by zero of the member 2 refuses the line with its reason, and no sequence is made.
    formel("k", berechnung::komplex, "1/(x-2)");
    genBildfolge("b2", "u", "k");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(zahlfolgenListe.count("b2"));
    EXPECT_EQ(message, "Die Folge b2 wurde nicht angelegt: Das Glied 2.0 von u ergibt mit k keinen Wert.");

    // A formula that has a value for no member (cos is no function of the evaluator) refuses the line,
    // though the evaluator gives no reason: a sequence without members would stand for nothing.
    formel("h", berechnung::komplex, "cos(x)");
    lok = true;
    genBildfolge("t", "u", "h");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(zahlfolgenListe.count("t"));
    EXPECT_EQ(message, "Die Folge t wurde nicht angelegt: Kein Glied von u ergibt mit h einen Wert.");
    EXPECT_EQ(formelListe.at("x").zahlwert, 7);

    // A member without a value, the evaluator giving no refusal, is passed over: the root of x for the
    // members -2 and -1 has none, and the others make the sequence.
    folge("v", {-2, -1, 0, 1, 4});
    formel("w", berechnung::komplex, "x^0.5");
    lok = true;
    genBildfolge("t", "v", "w");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(glieder("t"), V({0, 1, 2}));
    EXPECT_EQ(formelListe.at("x").zahlwert, 7);

    // Taking x out of both the list and the index leaves the name free. The builder needs an
    // existing x and refuses without one.
    formelListe.erase("x");
    zw::index.erase("x");
    lok = true;
    genBildfolge("b3", "u", "q");
    EXPECT_FALSE(lok);
    EXPECT_FALSE(zahlfolgenListe.count("b3"));
}

TEST_F(FolgenTest, CoordinatesOfTheClusterPoints) {
    punkt("A", 1, 2);
    punkt("B", 3, 4);
    gerade("g", 0, 1, 0);
    // The cluster names B first, yet the coordinates come out for A and then for B, x before y
    // each time. The line g has no point coordinates and is passed over.
    einklumpen(Klumpen("K", {"B", "g", "A"}));
    genFolgeAusPunktkoordinatenImKlumpen("f", "K");
    EXPECT_TRUE(lok);
    EXPECT_EQ(glieder("f"), V({1, 2, 3, 4}));
    EXPECT_EQ(message, "f = ([1.0, 2.0, 3.0, 4.0]) wurde in die Zahlfolgenliste eingefügt.");
    // The refusal names its reason after the sentence of its own.
    genFolgeAusPunktkoordinatenImKlumpen("f2", "g");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message,
              "Die Folge aus den Punktkoordinaten im Klumpen g konnte nicht erzeugt werden. Es gibt keinen Klumpen g.");
    lok = true;
    // The name f is taken by the first call. This builder refuses it, while genFolge replaces a
    // sequence of the same name.
    genFolgeAusPunktkoordinatenImKlumpen("f", "K");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message,
              "Die Folge aus den Punktkoordinaten im Klumpen K konnte nicht erzeugt werden. Der Name f ist schon vergeben.");
}

TEST_F(FolgenTest, ArithmeticIntoANewSequence) {
    folge("a", {1, 2, 3});
    folge("b", {10, 20});
    zahl("x", 0.25);
    // The second operand may be a number, applied to each member, or a sequence, combined position
    // by position. In the second case the shorter one sets the length: 1+10 and 2+20, with the 3
    // of a dropped.
    genSummenFolge("s", "a", "10");
    EXPECT_EQ(glieder("s"), V({11, 12, 13}));
    genSummenFolge("s2", "a", "b");
    EXPECT_EQ(glieder("s2"), V({11, 22}));
    genProduktFolge("p", "a", "2*x");
    EXPECT_EQ(glieder("p"), V({0.5, 1.0, 1.5}));
    EXPECT_TRUE(lok);
    // Every refusal names what is wrong, an operand left empty included; the result's name first, as
    // when the same line runs a second time.
    for (auto [fn, op1, op2, satz] :
         {std::tuple{"a", "b", "1", "Der Name a ist schon vergeben."}, {"s", "a", "a", "Der Name s ist schon vergeben."},
          {"n", "x", "1", "Es gibt keine Folge x."}, {"s", "x", "q", "Der Name s ist schon vergeben."},
          {"n", "a", "q", "q ist weder eine Zahl noch eine Zahlenfolge."},
          {"n", "a", "", "Es fehlt die Zahl oder Zahlenfolge, mit der gerechnet wird."}}) {
        lok = true;
        // Cleared so that the text compared below must come from this very call.
        message.clear();
        genSummenFolge(fn, op1, op2);
        EXPECT_FALSE(lok) << fn << op1 << op2;
        EXPECT_EQ(message, satz);
    }
    // The replacing forms name the sequence they would change.
    lok = true;
    genSummenFolge2("x", "1");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es gibt keine Folge x.");
    EXPECT_EQ(glieder("a"), V({1, 2, 3}));
    // A name in indizierteNamen is exempt from the check for taken names, so b is overwritten with
    // 1+1, 2+1 and 3+1, where a was refused above.
    indizierteNamen.insert("b");
    lok = true;
    genSummenFolge("b", "a", "1");
    EXPECT_TRUE(lok);
    EXPECT_EQ(glieder("b"), V({2, 3, 4}));
}

TEST_F(FolgenTest, InPlaceArithmeticNeverCutsASequenceShort) {
    folge("f", {5, 6, 7});
    folge("e", {});
    folge("h", {1, 1});
    folge("l", {1, 1, 1, 1});
    // The forms ending in 2 change the named sequence itself. An operand with more members than
    // needed is fine, and the fourth 1 of l is ignored.
    genDifferenzFolge2("f", "1");
    EXPECT_EQ(glieder("f"), V({4, 5, 6}));
    genSummenFolge2("f", "l");
    EXPECT_EQ(glieder("f"), V({5, 6, 7}));
    genProduktFolge2("f", "2");
    EXPECT_EQ(glieder("f"), V({10, 12, 14}));
    EXPECT_TRUE(lok);
    // One operand is too short and one is empty. Stopping at the shorter one, as the forms with a
    // new name do, would lose members of f, so f has to stay as it was.
    for (const char* op : {"h", "e"}) {
        lok = true;
        genDifferenzFolge2("f", op);
        EXPECT_FALSE(lok) << op;
        EXPECT_EQ(message, "Die Folge " + std::string(op) + " hat weniger Glieder als f; f bleibt unverändert.");
        EXPECT_EQ(glieder("f"), V({10, 12, 14}));
    }
    lok = true;
    genProduktFolge2("f", "q");
    EXPECT_FALSE(lok);
    lok = true;
    // An empty target has no member to lose, so it accepts a number or a sequence and stays empty.
    genSummenFolge2("e", "3");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(glieder("e").empty());
    genSummenFolge2("e", "h");
    EXPECT_TRUE(glieder("e").empty());
}

TEST_F(FolgenTest, Editing) {
    folge("f", {1, 2});
    bereichereFolge("f", "2*3");
    EXPECT_EQ(glieder("f"), V({1, 2, 6}));
    EXPECT_EQ(message, "f = ([1.0, 2.0, 6.0]) wurde in die Zahlfolgenliste eingefügt.");
    // A long sequence's confirmation names its first and last members: the sentence of each append has
    // the same length however long the sequence has grown.
    folge("lang", std::vector<double>(200, 1.0));
    bereichereFolge("lang", "7");
    EXPECT_EQ(glieder("lang").size(), 201u);
    EXPECT_EQ(message, "lang = ([1.0, 1.0, 1.0, 1.0, 1.0, …, 1.0, 1.0, 1.0, 1.0, 7.0]) wurde in die Zahlfolgenliste eingefügt.");
    // Exactly one member is appended per call; a list such as "1,2" is not split up here.
    bereichereFolge("f", "1,2");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Das Folgenglied 1,2 lässt sich nicht als Zahl auswerten.");
    EXPECT_EQ(glieder("f"), V({1, 2, 6}));

    lok = true;
    folge("r", {1, 2, 3});
    // A negative step moves the first member to the end, and 1 moves the last to the front. A step
    // of 0 turns the same way as 1: from 1, 2, 3 it leads to 3, 1, 2.
    rotation("r", -1);
    EXPECT_EQ(glieder("r"), V({2, 3, 1}));
    rotation("r", 1);
    rotation("r", 0);
    EXPECT_EQ(glieder("r"), V({3, 1, 2}));
    folge("eins", {4});
    // The marker text shows that turning a single member is accepted but writes no confirmation.
    message = "vorher";
    rotation("eins", 1);
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "vorher");
    rotation("nix", 1);
    EXPECT_FALSE(lok);

    lok = true;
    folgeOhneErstes("r");
    EXPECT_EQ(glieder("r"), V({1, 2}));
    folgeOhneLetztes("r");
    EXPECT_EQ(glieder("r"), V({1}));
    // Removing the only member is allowed and leaves an empty sequence; removing from an empty one
    // is refused.
    folgeOhneLetztes("r");
    EXPECT_TRUE(lok);
    EXPECT_TRUE(glieder("r").empty());
    folgeOhneErstes("r");
    EXPECT_FALSE(lok);

    lok = true;
    folge("v", {1, 2, 3});
    reversFolge("v");
    EXPECT_EQ(glieder("v"), V({3, 2, 1}));
    // r is empty by now, and reversing it still confirms.
    reversFolge("r");
    EXPECT_EQ(message, "r = ([]) wurde in die Zahlfolgenliste eingefügt.");
    message = "bleibt";
    // An unknown name is passed over silently here, with lok and message untouched, whereas
    // rotation refuses it.
    reversFolge("nix");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "bleibt");
}

}  // namespace
