/*
 * Builds formulas, evaluates them and changes them in place. A formula has a kind art, operand
 * texts x, y and z, and a stored number zahlwert that matters for the kind zahl; the other kinds
 * are worked out from their texts when their value is asked for. Values are read in three ways:
 * parser evaluates a text that may name formulas, wert() reports failure through lok, and
 * auswertungsErgebnis returns success and value as a pair. As with sequences, lok and message are
 * shared globals, and the tests set lok back to true before a case that checks it.
 */
#include <cmath>

#include "support/abweisung.h"
#include "support/objekte.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

class FormelnTest : public ZwTest {};

TEST_F(FormelnTest, GenZahlEvaluatesOnceGenFormelKeepsTheText) {
    zahl("a", 3);
    // The text is evaluated once, 2*3 = 6, and the result goes to zahlwert while x keeps "2*a".
    genZahl("n", "2*a");
    ASSERT_TRUE(istFormel("n"));
    EXPECT_EQ(formelListe.at("n").art, berechnung::zahl);
    EXPECT_EQ(formelListe.at("n").x, "2*a");
    EXPECT_EQ(formelListe.at("n").zahlwert, 6);
    genFormel("g", "2*a");
    EXPECT_EQ(formelListe.at("g").art, berechnung::komplex);

    // With a now 5 the number n still gives 6, but the formula g follows its operand and gives 2*5
    // = 10.
    zahl("a", 5);
    EXPECT_EQ(parser("n"), std::make_pair(true, 6.0));
    EXPECT_EQ(parser("g"), std::make_pair(true, 10.0));
    EXPECT_TRUE(lok);

    punkt("A", 0, 0);
    // There is no implied product in "2a", a point has no numeric value, and 1/0 has no result;
    // each leaves m unregistered.
    for (const char* t : {"2a", "A", "1/0"}) {
        lok = true;
        genZahl("m", t);
        EXPECT_FALSE(lok) << t;
        EXPECT_EQ(message, "Der Text " + std::string(t) + " lässt sich nicht als Zahl auswerten.");
        EXPECT_FALSE(istFormel("m")) << t;
    }
    // An earlier formula of the name stays as it was.
    lok = true;
    genZahl("n", "2a");
    EXPECT_EQ(formelListe.at("n").zahlwert, 6);
}

// The evaluator looks a token up as a name before it reads it as a number or an operator: a number or
// function named "3.0" would take the place of 3.0 in every formula, and a value written back as "3.0"
// would no longer read as itself.
TEST_F(FormelnTest, ANameOfNumberFormLeavesTheNumberAlone) {
    const std::string grund = " ist selbst eine Zahl; er kann keine Zahl oder Formel bezeichnen.";
    erwarteAbweisungen({
        {[] { genFormel("3.0", ""); }, "Der Name 3.0" + grund},
        {[] { genZahl("12", "5"); }, "Der Name 12" + grund},
        {[] {
             // The same check must hold when the name arrives as the first text of a program line
             // and not through a direct call.
             CodeZeile(Befehl::zahlOderFunktion, {"2", "7", "", ""}, {0, 0, 1}).codeAusfuehrung();
         },
         "Der Name 2" + grund},
        {[] {
             CodeZeile(Befehl::rechneMax, {"5", "1", "9", ""}, {0, 0, 0}).codeAusfuehrung();
         },
         "Der Name 5" + grund},
        // "*" is a name character, but the evaluator reads it as the product, also in "-1" written "-1*".
        {[] { genZahl("*", "2"); },
         "Der Name * ist ein Rechenzeichen; er kann keine Zahl oder Formel bezeichnen."},
    });
    // Not one of the refusals may have left an entry, since a formula named 12 would change the
    // results checked below.
    EXPECT_TRUE(formelListe.empty());
    genZahl("a", "1");
    // The numbers that were refused as names still read as themselves. With a = 1, 2*12+a gives
    // 25.
    for (const auto& [text, v] : std::vector<std::pair<std::string, double>>{
             {"3.0", 3}, {"12", 12}, {"2*12+a", 25}, {"2^5", 32}, {"-1.0", -1}, {"3*a", 3}}) {
        EXPECT_EQ(parser(text), std::make_pair(true, v)) << text;
        // parser0 has to agree with parser on each of these texts.
        EXPECT_EQ(parser0(text), std::make_pair(true, v)) << text;
    }
    // An empty number field names nothing either.
    EXPECT_FALSE(parser("").first);
}

TEST_F(FormelnTest, InPlaceArithmeticRewritesTheText) {
    // Neither a nor b exists in this test. Changing a formula of the kind komplex only rewrites
    // its text, so its operands need not have a value.
    formel("f", berechnung::komplex, "a*b");
    // The old text is put in brackets each time. Without them the following product would read
    // 2*1.5+a*b and double only the 1.5.
    plusN("f", "1.5");
    EXPECT_EQ(formelListe.at("f").x, "1.5+(a*b)");
    malN("f", "2");
    EXPECT_EQ(formelListe.at("f").x, "2*(1.5+(a*b))");
    // Subtraction is written as adding the negated value in front, which gives "-0.0" even for 0.
    minusN("f", "0");
    EXPECT_EQ(formelListe.at("f").x, "-0.0+(2*(1.5+(a*b)))");

    zahl("r", 4);
    formel("h", berechnung::komplex, "a");
    // plusN keeps the name r in the text, so the formula goes on following r. minusN writes the
    // value of its operand at this moment, 2*4 = 8, and later changes of r do not reach that part.
    plusN("h", "r");
    EXPECT_EQ(formelListe.at("h").x, "r+(a)");
    minusN("h", "2*r");
    EXPECT_EQ(formelListe.at("h").x, "-8.0+(r+(a))");
    EXPECT_TRUE(lok);
    // A subtrahend that is no double is written as its double-double value: the formula is 1 − 1/3 to
    // the last units of a double-double value, where the double's text would leave 1.9e-17.
    zahl("eins", 1);
    formel("d", berechnung::komplex, "eins");
    minusN("d", "1/3");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(formelListe.at("d").x.rfind("-0.33333333333333333333333333333", 0), 0u) << formelListe.at("d").x;
    lok = true;
    // 1 - 1/3 is 2/3. The bound of 1e-31 is far below what a double can resolve, so the check
    // fails if the subtrahend was rounded to one on the way.
    EXPECT_LT(std::fabs(grob(formelListe.at("d").wertG() - Genau(2.0) / 3.0)), 1e-31);

    // For the kind zahl the sum is carried out at once, and text and zahlwert change together: 2+3
    // = 5, 5*0.5 = 2.5, 2.5-2 = 0.5.
    formel("z", berechnung::zahl, "2", "", "", 2);
    plusN("z", "3");
    EXPECT_EQ(formelListe.at("z").x, "5.0");
    EXPECT_EQ(formelListe.at("z").zahlwert, 5);
    malN("z", "0.5");
    EXPECT_EQ(formelListe.at("z").x, "2.5");
    minusN("z", "2");
    EXPECT_EQ(formelListe.at("z").x, "0.5");
    EXPECT_EQ(formelListe.at("z").zahlwert, 0.5);
    EXPECT_TRUE(lok);
}

// Numbers written into a stored text must read back through the evaluator, which reads no exponents.
TEST_F(FormelnTest, InPlaceArithmeticWritesNumbersTheEvaluatorReads) {
    zahl("a", 2);
    // One operation on a formula f: its kind, the text before, the operand, the exact text
    // expected afterwards, and the value that text must evaluate to with a = 2.
    struct Fall {
        void (*op)(const std::string&, const std::string&);
        berechnung art;
        const char* alt;
        const char* operand;
        const char* neu;
        double wert;
    };
    // Small and large values are written out in full digits, as 2.5e20 becomes
    // 250000000000000000000.0. In the last row 1 - (1 - 2^-17) leaves 2^-17, which is
    // 0.00000762939453125 without rounding. A leading plus sign is dropped, so "+3" is written as
    // 3.0.
    const Fall faelle[] = {
        {minusN, berechnung::komplex, "a", "0.00001", "-0.00001+(a)", 1.99999},
        {minusN, berechnung::komplex, "a", "10^20", "-100000000000000000000.0+(a)", -1e20},
        {minusN, berechnung::komplex, "a", "2", "-2.0+(a)", 0},
        {plusN, berechnung::komplex, "a", "1e-5", "0.00001+(a)", 2.00001},
        {plusN, berechnung::komplex, "a", "+3", "3.0+(a)", 5},
        {malN, berechnung::komplex, "a", "2.5e20", "250000000000000000000.0*(a)", 5e20},
        {plusN, berechnung::komplex, "a", "1.5", "1.5+(a)", 3.5},
        {plusN, berechnung::zahl, "0.00001", "0.00001", "0.00002", 0.00002},
        {malN, berechnung::zahl, "1000000000000", "100000000", "100000000000000000000.0", 1e20},
        {minusN, berechnung::zahl, "1", "1-2^(0-17)", "0.00000762939453125", 0.00000762939453125},
    };
    for (const auto& f : faelle) {
        double alt = 0;
        // Only the rows of the kind zahl need a starting text that reads as a number, because it
        // is also passed on as the stored value. For the others the text is a name.
        ASSERT_TRUE(leseZahl(f.alt, alt) || f.art == berechnung::komplex);
        formel("f", f.art, f.alt, "", "", alt);
        lok = true;
        f.op("f", f.operand);
        EXPECT_TRUE(lok) << f.neu;
        EXPECT_EQ(formelListe.at("f").x, f.neu);
        // Evaluating f by name sends the rewritten text through the evaluator, which shows that
        // the number in it can be read back.
        auto [ok, v] = parser("f");
        EXPECT_TRUE(ok) << f.neu;
        // The relative part of the tolerance serves values such as 1e20, and the absolute part
        // serves the row whose result is 0.
        EXPECT_NEAR(v, f.wert, std::fabs(f.wert) * 1e-12 + 1e-12) << f.neu;
    }
}

TEST_F(FormelnTest, InPlaceArithmeticRefusals) {
    formel("f", berechnung::komplex, "a");
    formel("d", berechnung::abstand, "A", "B");
    // Changing a number starts from its text, not from the stored 6, and this text can no longer
    // be evaluated.
    formel("z", berechnung::zahl, "2*q", "", "", 6);  // q no longer exists
    punkt("P", 0, 0);
    struct Fall {
        void (*op)(const std::string&, const std::string&);
        const char* z;
        const char* operand;
    };
    // plusN accepts a number or the name of one, so an expression such as 2*3 is refused although
    // minusN takes it. The other rows fail because the operand has no value, the target is missing
    // or is a point, the target d is of the kind abstand, or the text of z cannot be evaluated.
    const Fall faelle[] = {
        {plusN, "f", "2*3"},  {plusN, "f", "P"},     {plusN, "d", "1"},   {malN, "nix", "1"},
        {plusN, "P", "1"},    {minusN, "d", "1"},    {minusN, "f", "P"},  {minusN, "f", "1/0"},
        {plusN, "z", "1"},    {malN, "z", "2"},
    };
    for (const auto& f : faelle) {
        // A full copy taken before the call, so that each formula can be compared afterwards and
        // not just the target.
        auto vorher = formelListe;
        lok = true;
        message.clear();
        f.op(f.z, f.operand);
        EXPECT_FALSE(lok) << f.z << " " << f.operand;
        EXPECT_FALSE(message.empty()) << f.z << " " << f.operand;
        EXPECT_EQ(formelListe.size(), vorher.size());
        for (const auto& [n, alt] : vorher) EXPECT_EQ(formelListe.at(n).x, alt.x) << n;
    }
    // An expression is fine for minusN: its current value is subtracted.
    lok = true;
    // The operand is evaluated first, so the text receives -6.0 and not the expression.
    minusN("f", "2*3");
    EXPECT_TRUE(lok);
    EXPECT_EQ(formelListe.at("f").x, "-6.0+(a)");
}

TEST_F(FormelnTest, ValueDispatchAndItsTwin) {
    gerade("g", 0, 1, 0);
    formel("i", berechnung::inhalt, "g");
    lok = true;
    // A line has no area. wert() returns 0 and clears lok, so the 0 alone does not tell a failure
    // from a real result; the twin reports the failure in its pair and leaves lok alone.
    EXPECT_EQ(formelListe.at("i").wert(), 0);
    EXPECT_FALSE(lok);
    lok = true;
    EXPECT_FALSE(auswertungsErgebnis(formelListe.at("i")).first);
    EXPECT_TRUE(lok);

    // This formula is not registered; evaluation needs only its kind and texts. A comparison
    // yields 1 or 0, and a false one still counts as evaluated: 3 <= 2 gives true with the value
    // 0.
    Formel k("k");
    k.art = berechnung::kleinergleich;
    k.x = "2";
    k.y = "3";
    EXPECT_EQ(auswertungsErgebnis(k), std::make_pair(true, 1.0));
    std::swap(k.x, k.y);
    EXPECT_EQ(auswertungsErgebnis(k), std::make_pair(true, 0.0));

    punkt("A", 0, 0);
    punkt("B", 3, 4);
    formel("d", berechnung::abstand, "A", "B");
    EXPECT_EQ(formelListe.at("d").wert(), 5);
    // Moving B changes the distance from 5 to 10, and d follows because it is computed on each
    // reading and not stored.
    punkt("B", 6, 8);
    EXPECT_EQ(parser("d"), std::make_pair(true, 10.0));
    EXPECT_EQ(parser("d/2"), std::make_pair(true, 5.0));

    // The operand of a kind may be an expression with other formulas in it: d+6 is 16, and its
    // root is 4.
    formel("w", berechnung::wurzel, "d+6");
    EXPECT_EQ(parser("w"), std::make_pair(true, 4.0));
    folge("F", {1, 2, 3});
    // The second member of F is 2 and its number of members is 3, so the maximum is 3. The
    // operands of max are themselves formulas given by name.
    formel("gl", berechnung::folgenglied, "F", "2");
    formel("dk", berechnung::klumpendicke, "F");
    formel("mx", berechnung::max, "gl", "dk");
    EXPECT_EQ(parser("mx"), std::make_pair(true, 3.0));
    formel("xw", berechnung::xwert, "B");
    formel("yw", berechnung::ywert, "F");
    // The x-coordinate of B is 6, and ywert of the sequence F contributes the other 3.
    EXPECT_EQ(parser("xw+yw"), std::make_pair(true, 9.0));
    formel("gg", berechnung::gleich, "A", "A");
    EXPECT_EQ(parser("gg"), std::make_pair(true, 1.0));
}

TEST_F(FormelnTest, EveryKindCallsItsCalculation) {
    // The objects are placed so that the results are simple. The triangle S, A, B has a right
    // angle at S and legs of 1 and 2, hence the area 1 and the angle 90; B lies 2 away from the
    // segment s, and M is its midpoint.
    punkt("A", 1, 0);
    punkt("S", 0, 0);
    punkt("B", 0, 2);
    punkt("M", 0.5, 0);
    strecke("s", "S", "A");
    kreis("k", "S", 1);
    eindrecken(Dreieck("d", "S", "A", "B"));
    folge("F", {4, 5, 6});
    einklumpen(Klumpen("K", {"A", "B", "s"}));
    struct Fall {
        berechnung art;
        const char* x;
        const char* y;
        const char* z;
        double wert;
    };
    // Angles are in degrees, as the sine of 90 being 1 shows. Comparisons and the test for lying
    // on an object yield 1 or 0.
    const Fall faelle[] = {
        {berechnung::inhalt, "d", "", "", 1},
        {berechnung::abstand, "B", "s", "", 2},
        {berechnung::durchmesser, "k", "", "", 2},
        {berechnung::laenge, "s", "", "", 1},
        {berechnung::winkel, "A", "S", "B", 90},
        {berechnung::komplex, "2^3", "", "", 8},
        {berechnung::kleinergleich, "1", "0", "", 0},
        {berechnung::istTeilVon, "M", "s", "", 1},
        {berechnung::klumpendicke, "K", "", "", 3},
        {berechnung::xwert, "A", "", "", 1},
        {berechnung::ywert, "B", "", "", 2},
        {berechnung::gleich, "2", "1+1", "", 1},
        {berechnung::folgenglied, "F", "3", "", 6},
        {berechnung::cos, "0", "", "", 1},
        {berechnung::sin, "90", "", "", 1},
        {berechnung::wurzel, "9", "", "", 3},
        {berechnung::abs, "0-2", "", "", 2},
        {berechnung::max, "1", "5", "", 5},
        {berechnung::exp, "0", "", "", 1},
    };
    for (const auto& fall : faelle) {
        formel("f", fall.art, fall.x, fall.y, fall.z);
        lok = true;
        // Each row goes through both evaluations, wert() here and auswertungsErgebnis below. A
        // kind handled in only one of them would show up with its raw value in the failure text.
        EXPECT_NEAR(formelListe.at("f").wert(), fall.wert, 1e-12) << rawValue(fall.art);
        EXPECT_TRUE(lok) << rawValue(fall.art);
        auto [ok, v] = auswertungsErgebnis(formelListe.at("f"));
        EXPECT_TRUE(ok) << rawValue(fall.art);
        EXPECT_NEAR(v, fall.wert, 1e-12) << rawValue(fall.art);
    }

    // The similarity factor never fails, whatever its operands.
    formel("ae", berechnung::aehnlichkeitsFaktor, "A", "k");
    lok = true;
    // The returned number is ignored; the point is that lok stays true even for operands as unlike
    // as a point and a circle.
    formelListe.at("ae").wert();
    EXPECT_TRUE(lok);
    EXPECT_TRUE(auswertungsErgebnis(formelListe.at("ae")).first);
}

TEST_F(FormelnTest, Descriptions) {
    struct Fall {
        berechnung art;
        const char* text;
    };
    // The texts are compared character by character, so double blanks and the presence or absence
    // of a final dot are part of what is fixed here.
    const Fall faelle[] = {
        {berechnung::zahl, "f = Die Zahl X ."},
        {berechnung::inhalt, "f = Inhalt von X ."},
        {berechnung::abstand, "f = Abstand von X zu Y ."},
        {berechnung::durchmesser, "f = Durchmesser von X ."},
        {berechnung::laenge, "f = Länge von X ."},
        {berechnung::winkel, "f = Betrag des Winkels X,Y,Z."},
        {berechnung::komplex, "f =  X . "},
        {berechnung::kleinergleich, "f = X <= Y"},
        {berechnung::istTeilVon, "f = Liegt der Punkt X auf Y ?"},
        {berechnung::aehnlichkeitsFaktor, "f = ist der Ähnlichkeitsfaktor von X zu Y ."},
        {berechnung::klumpendicke, "f = ist die Anzahl der Elemente im Klumpen X."},
        {berechnung::xwert, "f = ist der x-Wert (1.Koordinate) von X . "},
        {berechnung::ywert, "f = ist der y-Wert (2.Koordinate) von X . "},
        {berechnung::gleich, "f = X = Y"},
        {berechnung::folgenglied, "f = ist das Y. Glied der Folge X"},
        {berechnung::cos, "f = cos(X)"},
        {berechnung::sin, "f = sin(X)"},
        {berechnung::wurzel, "f = Wurzel aus X"},
        {berechnung::abs, "f = Betrag von X"},
        {berechnung::max, "f = Maximum von X und Y"},
        {berechnung::exp, "f = exp(X)"},
    };
    for (const auto& fall : faelle) {
        // X, Y and Z name no objects. The description is made from kind and texts alone, without
        // evaluating anything, and a kind may use them in another order, as the sequence member
        // puts Y before X.
        Formel f("f");
        f.art = fall.art;
        f.x = "X";
        f.y = "Y";
        f.z = "Z";
        EXPECT_EQ(f.alsString(), fall.text);
    }
}

TEST_F(FormelnTest, CalcZahlReadsTheStoredText) {
    formel("n", berechnung::zahl, "2.5", "", "", 2.5);
    EXPECT_EQ(calcZahl("n"), std::make_pair(true, 2.5));
    EXPECT_EQ(message, "Die Zahl n hat den Wert (2.5) .");
    formel("k", berechnung::komplex, "1");
    // A formula of another kind is reported through lok and message, while the returned pair still
    // says true with the value 0. A caller must look at lok as well as at the pair.
    EXPECT_EQ(calcZahl("k"), std::make_pair(true, 0.0));
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es ist keine Zahl namens > k < definiert.");
    // A text that names no formula is read as a number if it can be, and only otherwise is the
    // first part of the pair false.
    EXPECT_EQ(calcZahl("4"), std::make_pair(true, 4.0));
    EXPECT_EQ(calcZahl("vier"), std::make_pair(false, 0.0));
}

}  // namespace
