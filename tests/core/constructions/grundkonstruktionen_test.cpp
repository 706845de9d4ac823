/*
 * Checks the basic constructions made from two operands (perpendicular bisector, intersection of
 * two lines, line through two points, midpoint) and the measuring of distances. The tests place
 * objects with short helpers, run one command and then read the result from the global lists, the
 * success flag lok and the text in message. Because lok and message outlive a call, refusal tests
 * set them afresh between commands where a leftover value could decide the outcome. A line is
 * stored as a, b, c with a*x + b*y = c.
 */
#include <gtest/gtest.h>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Grundkonstruktionen : public ZwTest {};

TEST_F(Grundkonstruktionen, Mittelsenkrechte) {
    punkt("A", 0, 0);
    struct Fall {
        double bx, by, a, b, c;
    };
    // Horizontal, vertical and diagonal AB. For B = (2, 2) the midpoint is (1, 1) and the normal
    // (1, 1), so the line is x + y = 2.
    const Fall faelle[] = {{2, 0, 1, 0, 1}, {0, 2, 0, 1, 1}, {2, 2, 1, 1, 2}};
    for (const Fall& f : faelle) {
        punkt("B", f.bx, f.by);
        // Frees the name again, since a construction whose wished name is in use goes to a
        // recommended name and the checks below would then read the line of the round before.
        loesche("m");
        genMittelsenkrechte("m", "A", "B");
        ASSERT_TRUE(istGerade("m"));
        const Gerade& g = geradenListe.at("m");
        // the stored line may be a multiple of the expected one
        double k = f.b != 0 ? g.b / f.b : g.a / f.a;
        EXPECT_NEAR(g.a, k * f.a, 1e-12) << f.bx << "," << f.by;
        EXPECT_NEAR(g.b, k * f.b, 1e-12) << f.bx << "," << f.by;
        EXPECT_NEAR(g.c, k * f.c, 1e-12) << f.bx << "," << f.by;
        EXPECT_EQ(message, "m wurde als Mittelsenkrechte zu A und B definiert.");
    }
    // normalised like every line through two points
    EXPECT_EQ(geradenListe.at("m").b, 1);
}

TEST_F(Grundkonstruktionen, MittelsenkrechteVerweigert) {
    punkt("A", 0, 0);
    punkt("B", 0, 0);
    einstrecken(Strecke("s", "A", "B"));
    // Taken after the setup and compared after the last call, so it covers the refusals in the
    // loop as well as the segment case.
    const size_t geraden = geradenListe.size();
    // The same point twice, then two different points at one position: both are refused with the
    // same reason, so the positions count and not the names.
    for (const char* q : {"A", "B"}) {
        // A refusal leaves lok false; without this the second round would pass on the first one's
        // result.
        lok = true;
        genMittelsenkrechte("m", "A", q);
        EXPECT_FALSE(lok);
        EXPECT_EQ(message, std::string("m konnte nicht als Mittelsenkrechte zu A und ") + q +
                               " erzeugt werden: Die Punkte liegen an derselben Stelle.");
    }
    // A segment for a point makes nothing and says why; a run goes on.
    erwarteNichtsGemacht({{[] { genMittelsenkrechte("m", "A", "s"); },
                           "m konnte nicht als Mittelsenkrechte zu A und s erzeugt werden: Es werden zwei Punkte "
                           "gebraucht."}});
    EXPECT_EQ(geradenListe.size(), geraden);
}

TEST_F(Grundkonstruktionen, MittelsenkrechteMitBelegtemNamen) {
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    // Must be read before the construction, which uses the name up. The wished name A belongs to a
    // point, so the bisector is expected under this one.
    const std::string frei = empfohlenerName(grafikArt::gerade);
    genMittelsenkrechte("A", "A", "B");
    EXPECT_TRUE(istGerade(frei));
    EXPECT_EQ(message, frei + " wurde als Mittelsenkrechte zu A und B definiert.");
}

TEST_F(Grundkonstruktionen, GeradenSchnitt) {
    gerade("g", 1, 1, 2);
    gerade("h", 0, 1, 0);
    geradenSchnitt("S", "g", "h");
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Der Schnittpunkt S der Geraden g und h wurde definiert.");
    EXPECT_DOUBLE_EQ(punktListe.at("S").x, 2);
    EXPECT_DOUBLE_EQ(punktListe.at("S").y, 0);
}

TEST_F(Grundkonstruktionen, GeradenSchnittVerweigert) {
    gerade("g", 1, 1, 2);
    gerade("h", 0, 1, 0);
    gerade("p", 2, 2, 1);
    punkt("A", 0, 0);
    punkt("B", 1, 1);
    einstrecken(Strecke("s", "A", "B"));
    struct Fall {
        std::string pname, gn, hn;
    };
    // In order: parallel lines, a line with itself, a segment in place of a line, a result name
    // that is taken, one that is empty, and a line that does not exist. All share one message, so
    // it does not tell the reasons apart.
    const Fall faelle[] = {{"S", "g", "p"}, {"S", "g", "g"}, {"S", "g", "s"}, {"A", "g", "h"}, {"", "g", "h"},
                           {"S", "fehlt", "h"}};
    const size_t punkte = punktListe.size();
    for (const Fall& f : faelle) {
        lok = true;
        geradenSchnitt(f.pname, f.gn, f.hn);
        EXPECT_FALSE(lok) << f.pname << f.gn << f.hn;
        EXPECT_EQ(message, "Der Schnittpunkt " + f.pname + " der Geraden " + f.gn + " und " + f.hn +
                               " konnte nicht definiert werden.");
    }
    EXPECT_EQ(punktListe.size(), punkte);
    // g and h meet at (2, 0), so an x of 0 shows that the refused call with the name A did not
    // move the point.
    EXPECT_EQ(punktListe.at("A").x, 0);
}

TEST_F(Grundkonstruktionen, GeradeDurchZweiPunkte) {
    punkt("A", 0, 1);
    punkt("B", 2, 5);
    genGerade("g", "A", "B");
    ASSERT_TRUE(istGerade("g"));
    // rem holds the two point names in the order given, joined by a dot; the call with B and A
    // below therefore leaves B.A.
    EXPECT_EQ(geradenListe.at("g").rem, "A.B");
    // From (0, 1) to (2, 5) the slope is 2, so y = 2x + 1 is stored as -2x + y = 1 with b scaled
    // to 1.
    EXPECT_DOUBLE_EQ(geradenListe.at("g").a, -2);
    EXPECT_DOUBLE_EQ(geradenListe.at("g").c, 1);
    const std::string frei = empfohlenerName(grafikArt::gerade);
    // The sign & is not kept as a name; the line gets the one recommended just before the call.
    genGerade("&", "B", "A");
    EXPECT_TRUE(istGerade(frei));
    EXPECT_EQ(geradenListe.at(frei).rem, "B.A");
}

TEST_F(Grundkonstruktionen, GeradeDurchZweiPunkteVerweigert) {
    punkt("A", 0, 0);
    punkt("B", 0, 0);
    gerade("g", 0, 1, 0);
    message = "";
    // A and B coincide here too, yet only the name is reported, so a taken name ends the command
    // before the positions are judged.
    genGerade("g", "A", "B");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Name nicht verfügbar\n");
    lok = true;
    // The text set here has to survive: this refusal is appended to message and does not replace
    // it.
    message = "x ";
    genGerade("h", "A", "fehlt");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "x Fehler bei den Punktnamen");
    lok = true;
    message = "";
    genGerade("h", "A", "B");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Stützpunkte müssen verschieden sein.");
    EXPECT_FALSE(istGerade("h"));
}

TEST_F(Grundkonstruktionen, Distanz) {
    punkt("A", 0, 0);
    punkt("B", 3, 4);
    gerade("g", 0, 1, 0);
    gerade("h", 0, 1, 3);
    gerade("k", 1, 0, 1);
    punkt("C", 1, 1);
    einstrecken(Strecke("s", "A", "C"));
    // Snapshot of the registered names, taken once the setup is complete so that a difference at
    // the end can only come from measuring. The qualifier keeps the lookup apart from the global
    // function index that POSIX systems declare.
    const std::set<std::string> vorher = [] {
        std::set<std::string> n;
        for (const auto& [name, art] : zw::index) n.insert(name);
        return n;
    }();
    EXPECT_DOUBLE_EQ(distanz("A", "B"), 5);
    message = "vorher";
    // B = (3, 4) lies 4 above y = 0, and the swapped call must give the same value.
    EXPECT_DOUBLE_EQ(distanz("B", "g"), 4);
    EXPECT_DOUBLE_EQ(distanz("g", "B"), 4);
    EXPECT_DOUBLE_EQ(distanz("g", "h"), 3);
    // Crossing lines: the first line's support point, its foot from the origin, from the second line:
    // (0, 0) from x = 1, and (1, 0) from y = 0.
    EXPECT_DOUBLE_EQ(distanz("g", "k"), 1);
    EXPECT_DOUBLE_EQ(distanz("k", "g"), 0);
    // A distance is measured, nothing is registered or said.
    EXPECT_EQ(message, "vorher");
    // A is an end of s. A missing name also yields 0, so the value alone says nothing about
    // success; lok and message make the difference.
    EXPECT_EQ(distanz("A", "s"), 0);
    EXPECT_EQ(message, "vorher");
    EXPECT_TRUE(lok);
    std::set<std::string> nachher;
    for (const auto& [name, art] : zw::index) nachher.insert(name);
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(distanz("A", "fehlt"), 0);
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Objekte der Abstandsmessund müssen existieren.");
}

TEST_F(Grundkonstruktionen, Mittelpunkt) {
    punkt("A", 0, 0);
    punkt("B", 2, 4);
    genMittelPunkt("M", "A", "B");
    EXPECT_EQ(message, "M wurde als Mittelpunkt zu A und B definiert.");
    EXPECT_EQ(punktListe.at("M").x, 1);
    EXPECT_EQ(punktListe.at("M").y, 2);
    // M exists by now, so the second midpoint must go to this name, read before the call takes it.
    const std::string frei = empfohlenerName(grafikArt::punkt);
    genMittelPunkt("M", "A", "B");
    EXPECT_EQ(message, frei + " wurde als Mittelpunkt zu A und B definiert.");
    message = "";
    // Both missing points are named in one message, so the check does not stop at the first.
    genMittelPunkt("N", "X", "Y");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Es gibt keinen Punkt X.Es gibt keinen Punkt Y.");
    EXPECT_FALSE(istPunkt("N"));
    // nothing is built after an earlier failure of the same command
    genMittelPunkt("N", "A", "B");
    // lok is deliberately left false from the call above; A and B are valid, so only that flag can
    // hold the midpoint back.
    EXPECT_FALSE(istPunkt("N"));
}

}  // namespace
