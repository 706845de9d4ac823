// Every number field of every program line: a text is either read as the value the line's sentence shows,
// or the line is refused with a sentence that names the text, or it makes nothing and says so naming the
// text. No field reads a text it cannot read as 0 or as some default.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"
#include "support/speicherabdruck.h"

using namespace zw;
using namespace zw::test;

namespace {

struct Zeile {
    Befehl befehl;
    std::array<std::string, 4> ziel;
    std::array<double, 3> nummer{0, 0, 0};
};

// A line with one number field, written "@" in its texts.
struct Feld {
    Zeile zeile;
    // What an empty field stands for where the line gives it a meaning (the coordinate of a point, the
    // width of a marker arc, an empty place in a number list); nothing where it must be refused.
    std::optional<std::string> leer{};
    // Lines run afterwards that use what the line defined: a mapping keeps its angle or factor as a text
    // and reads it when it is applied.
    std::vector<Zeile> danach{};
    // What the line made, to compare with the line that has the plain number in the field.
    std::function<std::string()> ergebnis = speicherAbdruck;
    // The line does its work only in a run of the program list (the trace): the objects below, the line
    // and the lines after it are then run as a program by the run command.
    bool imLauf = false;
};

// The objects the lines refer to: points, segments, a ray, lines, a circle, a triangle, a quadrilateral,
// two sequences and the number x.
const std::vector<Zeile>& grundstockZeilen() {
    static const std::vector<Zeile> zeilen = {
        {Befehl::punktX, {"A", "0", "0", ""}},         {Befehl::punktX, {"B", "4", "0", ""}},
        {Befehl::punktX, {"C", "1", "3", ""}},         {Befehl::punktX, {"D", "0", "4", ""}},
        {Befehl::strecke, {"s", "A", "B", ""}},        {Befehl::strecke, {"t", "C", "D", ""}},
        {Befehl::strahl, {"r", "A", "B", ""}},         {Befehl::geradeDurchGleichung, {"g", "1", "1", "1"}},
        {Befehl::geradeDurchGleichung, {"h", "0", "1", "0"}},
        {Befehl::kreis, {"k", "A", "2", ""}},          {Befehl::dreieck, {"d", "A,B,C", "", ""}},
        {Befehl::polygon, {"q", "A,B,C,D,A", "", ""}}, {Befehl::folge, {"a", "1,2,3,4,5,6,7,8,9,10,11,12", "", ""}},
        {Befehl::folge, {"b", "2,3,4,5,6,7,8,9,10,11,12,13", "", ""}},
        {Befehl::zahlOderFunktion, {"x", "5", "", ""}}, {Befehl::zahlOderFunktion, {"f", "x*x", "", ""}, {0, 0, 1}},
    };
    return zeilen;
}

void grundstock() {
    for (const Zeile& z : grundstockZeilen()) {
        CodeZeile(z.befehl, z.ziel, z.nummer).codeAusfuehrung();
        ASSERT_TRUE(lok) << nummer(z.befehl) << ": " << message;
    }
}

struct Ausgang {
    bool ok;
    std::string meldung, ergebnis, satz;
    // The line made nothing and let the program go on.
    bool nichts = false;
};

// The line with text in its field, run directly on a fresh store with the same random source, or as
// part of the program run where the line works only there.
Ausgang ausfuehren(const Feld& f, const std::string& text) {
    frischerZustand();
    std::array<std::string, 4> ziel = f.zeile.ziel;
    for (std::string& t : ziel)
        if (const auto at = t.find('@'); at != std::string::npos) t.replace(at, 1, text);
    const CodeZeile zeile(f.zeile.befehl, ziel, f.zeile.nummer);
    if (f.imLauf) {
        int nr = 1;
        for (const Zeile& z : grundstockZeilen()) zeileErsetzen(nr++, CodeZeile(z.befehl, z.ziel, z.nummer));
        zeileErsetzen(nr++, zeile);
        for (const Zeile& z : f.danach) zeileErsetzen(nr++, CodeZeile(z.befehl, z.ziel, z.nummer));
        aktualisiereZeilennummer();
        zufallSaat(7);
        message.clear();
        starte();
        return {lok, message, lok ? f.ergebnis() : "", zeile.code2Text()};
    }
    grundstock();
    zufallSaat(7);
    message.clear();
    zeile.codeAusfuehrung();
    const bool nichts = lok && leerlauf;
    for (const Zeile& z : f.danach) {
        if (!lok) break;
        message.clear();
        CodeZeile(z.befehl, z.ziel, z.nummer).codeAusfuehrung();
    }
    return {lok, message, lok ? f.ergebnis() : "", zeile.code2Text(), nichts};
}

// The image of C under the mapping m.
std::string bildVonC() {
    const Punkt& p = punktListe.at("Bild");
    return kurzText(p.x) + ", " + kurzText(p.y);
}

std::vector<Zeile> bildeC() { return {{Befehl::abbilden, {"Bild", "C", "m", ""}}}; }

// A calculation keeps its operand texts and works its value out where it is used: a number line that
// takes the value of y.
std::vector<Zeile> wertVonY() { return {{Befehl::zahlOderFunktion, {"z", "y", "", ""}}}; }
std::string zahlZ() { return kurzText(formelListe.at("z").zahlwert); }

// The positions a trace marked, one for each pass.
std::string spurpunkte() {
    std::string s;
    for (const GVektor& v : spurpunktVektoren) s += kurzText(grob(v.x1)) + ", " + kurzText(grob(v.x2)) + "; ";
    return s;
}

class Zahlfelder : public ZwTest {};

TEST_F(Zahlfelder, JedesFeldLiestWasDerSatzZeigtOderNenntDenText) {
    const std::vector<Feld> felder = {
        {{Befehl::punktX, {"P", "@", "1", ""}}, "0"},
        {{Befehl::distanzPunkte, {"K", "@", "s", ""}}},
        {{Befehl::geradeDurchGleichung, {"G", "@", "1", "0"}}},
        {{Befehl::geradeDurchGleichung, {"G", "1", "@", "0"}}},
        {{Befehl::geradeDurchGleichung, {"G", "1", "1", "@"}}},
        {{Befehl::markierBogen, {"M", "A", "B", "@"}}, "20"},
        {{Befehl::stabdiagramm, {"S", "a", "@", "A"}}},
        {{Befehl::kreis, {"K", "A", "@", ""}}},
        {{Befehl::fasskreis, {"K", "s", "@", ""}}},
        {{Befehl::bogen, {"K", "A", "B", "@"}}},
        {{Befehl::drehstreckung, {"m", "A", "@", "2"}}, {}, bildeC(), bildVonC},
        {{Befehl::drehstreckung, {"m", "A", "30", "@"}}, {}, bildeC(), bildVonC},
        {{Befehl::drehung, {"m", "A", "@", ""}}, {}, bildeC(), bildVonC},
        {{Befehl::streckung, {"m", "A", "@", ""}}, {}, bildeC(), bildVonC},
        {{Befehl::stauchung, {"m", "g", "@", ""}}, {}, bildeC(), bildVonC},
        {{Befehl::streckeAufStrahl, {"u", "@", "r", "E"}}},
        {{Befehl::harfe, {"H", "@", "s", "t"}}},
        {{Befehl::erzeugeSimplex, {"X", "@", "A", "B"}}},
        {{Befehl::zufallspunkte, {"R", "@", "", ""}}},
        // A number keeps the text it was typed as; its value is what counts.
        {{Befehl::zahlOderFunktion, {"y", "@", "", ""}}, {}, {}, [] { return kurzText(formelListe.at("y").zahlwert); }},
        {{Befehl::plusN, {"x", "@", "", ""}}},
        {{Befehl::malN, {"x", "@", "", ""}}},
        {{Befehl::minusN, {"x", "@", "", ""}}},
        {{Befehl::neck, {"N", "s", "@", ""}}},
        {{Befehl::bereichern, {"a", "@", "", ""}}},
        {{Befehl::rechteckPrep, {"Q", "A", "@", "2"}}},
        {{Befehl::rechteckPrep, {"Q", "A", "2", "@"}}},
        {{Befehl::gitternetzImViereck, {"W", "q", "@", "2"}}},
        {{Befehl::gitternetzImViereck, {"W", "q", "2", "@"}}},
        // An empty place between the separators of a number list is no member.
        {{Befehl::folge, {"c", "1,@", "", ""}}, ""},
        {{Befehl::folgenglied, {"y", "a", "@", ""}}},
        {{Befehl::arithFolge, {"c", "@", "1", "1"}}},
        {{Befehl::arithFolge, {"c", "3", "@", "1"}}},
        {{Befehl::arithFolge, {"c", "3", "1", "@"}}},
        {{Befehl::geomFolge, {"c", "@", "1", "2"}}},
        {{Befehl::geomFolge, {"c", "3", "@", "2"}}},
        {{Befehl::geomFolge, {"c", "3", "1", "@"}}},
        {{Befehl::teilfolge, {"c", "a", "@", "12"}}},
        {{Befehl::teilfolge, {"c", "a", "1", "@"}}},
        {{Befehl::summenFolge, {"c", "a", "@", ""}}},
        {{Befehl::produktFolge, {"c", "a", "@", ""}}},
        {{Befehl::summenFolge2, {"a", "@", "", ""}}},
        {{Befehl::produktFolge2, {"a", "@", "", ""}}},
        {{Befehl::differenzFolge2, {"a", "@", "", ""}}},
        {{Befehl::torte, {"T", "a", "@", "A"}}},
        {{Befehl::fieberkurve, {"F", "a", "A", "@"}}},
        {{Befehl::xPunktGraph, {"P", "@", "f,x", "0,1"}}},
        {{Befehl::xPunktGraph, {"P", "4", "f,x", "@,20"}}},
        {{Befehl::punktserie, {"K", "a", "@", "P"}}},
        {{Befehl::kreisserie, {"K", "a", "b", "@"}}},
        {{Befehl::kreiseSerieKlumpen, {"K", "@", "3", "A"}}},
        {{Befehl::kreiseSerieKlumpen, {"K", "5", "@", "A"}}},
        {{Befehl::spiralPunktKlumpenPrep, {"K", "@", "1", "A"}, {10, 0, 0}}},
        {{Befehl::spiralPunktKlumpenPrep, {"K", "10", "@", "A"}, {10, 0, 0}}},
        {{Befehl::parabelPrep, {"K", "@", "C", "h"}, {1, 0, 0}}},
        {{Befehl::ellipsePrep, {"K", "@", "A", "B"}, {3, 0, 0}}},
        {{Befehl::paralleleImAbstand, {"p", "g", "@", ""}}},
        {{Befehl::rechneCos, {"y", "@", "", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneSin, {"y", "@", "", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneWurzel, {"y", "@", "", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneAbs, {"y", "@", "", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneExp, {"y", "@", "", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneMax, {"y", "@", "1", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneMax, {"y", "1", "@", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneKleinergleich, {"y", "@", "1", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneGleich, {"y", "1", "@", ""}}, {}, wertVonY(), zahlZ},
        {{Befehl::rechneFolgengliedWert, {"y", "a", "@", ""}}, {}, wertVonY(), zahlZ},
        // The count of a trace: the scout D runs along s, and every pass marks where D stands.
        {{Befehl::spur, {"@", "D", "s", "D"}}, {}, {}, spurpunkte, true},
    };
    // The plain number that each text stands for, where it stands for one.
    const std::map<std::string, std::string> zahl = {{"1e1", "10"}, {"2*3", "6"}};
    for (const Feld& f : felder) {
        for (const std::string text : {"1e1", "2*3", "abc", ""}) {
            const Ausgang a = ausfuehren(f, text);
            SCOPED_TRACE(std::to_string(nummer(f.zeile.befehl)) + " [" + text + "] " + a.satz);
            // Made nothing, the program going on: never for a text that reads as a plain number and has a
            // value for the evaluator.
            if (a.ok && a.nichts) {
                EXPECT_NE(a.meldung.find(text), std::string::npos) << a.meldung;
                double gelesen = 0;
                EXPECT_FALSE(leseZahl(text, gelesen) && wert(text).first) << a.meldung;
                continue;
            }
            if (!a.ok) {
                EXPECT_FALSE(a.meldung.empty());
                if (!text.empty()) {
                    EXPECT_NE(a.meldung.find(text), std::string::npos) << a.meldung;
                }
                continue;
            }
            // Read: then as the number the text shows.
            std::optional<std::string> wie;
            if (text.empty()) wie = f.leer;
            else if (zahl.count(text)) wie = zahl.at(text);
            ASSERT_TRUE(wie) << "read with lok true: " << a.meldung;
            const Ausgang soll = ausfuehren(f, *wie);
            ASSERT_TRUE(soll.ok) << soll.meldung;
            EXPECT_EQ(a.ergebnis, soll.ergebnis);
        }
    }
}

// The coefficient of the issue's example: a power that the evaluator computes.
TEST_F(Zahlfelder, EinKoeffizientAlsPotenz) {
    const Feld f{{Befehl::geradeDurchGleichung, {"G", "@", "1", "0"}}};
    const Ausgang a = ausfuehren(f, "10^17");
    ASSERT_TRUE(a.ok) << a.meldung;
    EXPECT_EQ(a.satz, "G sei die Gerade mit der Gleichung  10^17x + 1y = 0 .");
    EXPECT_EQ(geradenListe.at("G").a, 1e17);
}

}  // namespace
