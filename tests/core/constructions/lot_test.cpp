#include <gtest/gtest.h>

#include <string>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

// A line g (y = 0), a segment s from (0, 0) to (1, 0), a ray r from (0, 0) through (1, 0) and a
// circle k of radius 2 about the origin.
class Lot : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        gerade("g", 0, 1, 0);
        strecke("s", 0, 0, 1, 0);
        strahl("r", 0, 0, 1, 0);
        kreis("k", 0, 0, 2);
    }
};

TEST_F(Lot, FusspunktAufJederFigur) {
    struct Fall {
        double px, py;
        const char* figur;
        double fx, fy;
        const char* auf;
    };
    const Fall faelle[] = {
        {2, 3, "g", 2, 0, "die Gerade"},
        // outside the segment and behind the start of the ray: the foot on the carrier line
        {5, 2, "s", 5, 0, "die Strecke"},
        {-3, 2, "r", -3, 0, "den Strahl"},
        {3, 4, "k", 1.2, 1.6, "den Kreis"},
        // from the centre: straight up
        {0, 0, "k", 0, 2, "den Kreis"},
    };
    for (const Fall& f : faelle) {
        loesche("F");
        loesche("P");
        punkt("P", f.px, f.py);
        lok = true;
        genLotFusspunkt("F", "P", f.figur);
        EXPECT_TRUE(lok) << message;
        erwartePunkt("F", f.fx, f.fy);
        EXPECT_EQ(message, std::string("F wurde als Lotfußpunkt von P auf ") + f.auf + " " + f.figur + " definiert.");
    }
}

TEST_F(Lot, FusspunkteAusKlumpen) {
    punkt("P", 2, 3);
    punkt("Q", -1, 5);
    klumpen("K", {"P", "Q", "g"});
    const std::string frei = empfohlenerName(grafikArt::punkt);
    genLotFusspunkt("F", "K", "g");
    EXPECT_TRUE(lok);
    erwartePunkt("F", 2, 0);
    erwartePunkt(frei, -1, 0);

    // onto a cluster only its lines count
    gerade("h", 1, 0, 4);
    klumpen("L", {"g", "h", "s", "k"});
    const std::size_t vorher = punktListe.size();
    genLotFusspunkt("G", "P", "L");
    EXPECT_TRUE(lok);
    EXPECT_EQ(punktListe.size(), vorher + 2);
    erwartePunkt("G", 2, 0);
}

TEST_F(Lot, FusspunktAbgewiesen) {
    punkt("P", 2, 3);
    dreieck("d", {{0, 0}, {1, 0}, {0, 1}});
    polygon("p", {{0, 0}, {1, 0}, {1, 1}});
    punkt("A", 0, 0);
    punkt("A2", 0, 0);
    punkt("A3", 0, 0);
    strecke("kurz", "A", "A3");
    einstrahlen(Strahl("kurzr", "A", "A2"));
    klumpen("KS", {"s", "k"});
    klumpen("KP", {"g"});
    const std::string keinLot = " wurde kein Lot gefällt: nötig ist eine Gerade, eine Strecke, ein Strahl oder ein Kreis.";
    const std::size_t vorher = objektZahl();
    // Names a foot cannot use make nothing, say why and let a run go on.
    erwarteNichtsGemacht({
        {[] { genLotFusspunkt("F", "P", "d"); }, "Auf d" + keinLot},
        {[] { genLotFusspunkt("F", "P", "p"); }, "Auf p" + keinLot},
        {[] { genLotFusspunkt("F", "P", "A"); }, "Auf A" + keinLot},
        {[] { genLotFusspunkt("F", "P", "X"); }, "Auf X" + keinLot},
        {[] { genLotFusspunkt("F", "g", "s"); }, "g ist kein Punkt; von ihm wurde kein Lot auf s gefällt."},
        {[] { genLotFusspunkt("F", "P", "KS"); },
         "Der Klumpen KS enthält keine Gerade, auf die ein Lot gefällt werden könnte."},
        {[] { genLotFusspunkt("F", "KP", "g"); },
         "Der Klumpen KP enthält keinen Punkt, von dem ein Lot gefällt werden könnte."},
    });
    erwarteAbweisungen({
        {[] { genLotFusspunkt("F", "P", "kurz"); }, "Die Strecke darf nicht zum Punkt ausgeartet sein."},
        {[] { genLotFusspunkt("F", "P", "kurzr"); }, "Der Strahl darf nicht zum Punkt ausgeartet sein."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

// A segment shorter than the distance of two different points still has a carrier line, and the foot
// lies on it; only ends closer than the distance counted as 0 have none.
TEST_F(Lot, FusspunktAufKurzerStrecke) {
    punkt("P", 0, 2);
    punkt("A", 0, 0);
    punkt("B", 5e-6, 0);
    strecke("s", "A", "B");
    genLotFusspunkt("F", "P", "s");
    EXPECT_TRUE(lok) << message;
    erwartePunkt("F", 0, 0);
}

TEST_F(Lot, Senkrechte) {
    gerade("v", 1, 0, 1);
    strecke("d", 0, 0, 2, 2);
    strahl("t", 0, 0, 2, 2);
    struct Fall {
        const char* figur;
        double px, py;
        double a, b, c;
        const char* zu;
    };
    const Fall faelle[] = {
        {"g", 2, 3, 1, 0, 2, "zur Geraden"},
        {"v", 2, 3, 0, 1, 3, "zur Geraden"},
        {"d", 0, 2, 1, 1, 2, "zur Strecke"},
        {"t", 0, 2, 1, 1, 2, "zum Strahl"},
    };
    for (const Fall& f : faelle) {
        loesche("n");
        loesche("P");
        punkt("P", f.px, f.py);
        lok = true;
        genSenkrechte("n", f.figur, "P");
        EXPECT_TRUE(lok) << message;
        erwarteGerade("n", f.a, f.b, f.c);
        EXPECT_EQ(message, std::string("n wurde als Senkrechte ") + f.zu + " " + f.figur + " durch P definiert.");
    }
}

TEST_F(Lot, SenkrechteStoertKeinObjektDesNutzers) {
    // the names a helper line might have taken are the user's own here
    punkt("zyklop5", 7, 7);
    gerade("temP", 1, 1, 1);
    punkt("P", 0, 2);
    strecke("d", 0, 0, 2, 2);
    genSenkrechte("n", "d", "P");
    EXPECT_TRUE(lok);
    erwartePunkt("zyklop5", 7, 7);
    erwarteGerade("temP", 1, 1, 1);
    erwarteGerade("n", 1, 1, 2);
}

TEST_F(Lot, SenkrechteMitBelegtemNamen) {
    punkt("P", 0, 2);
    for (const char* figur : {"g", "s", "r"}) {
        const std::string frei = empfohlenerName(grafikArt::gerade);
        genSenkrechte("P", figur, "P");
        EXPECT_TRUE(istGerade(frei));
        EXPECT_EQ(message.substr(0, frei.size() + 1), frei + " ") << message;
    }
}

TEST_F(Lot, SenkrechtenAusKlumpen) {
    punkt("P", 2, 3);
    punkt("Q", 4, 3);
    klumpen("F", {"g", "s", "k"});
    klumpen("K", {"P", "Q"});
    const std::size_t vorher = geradenListe.size();
    // every line-like member with every point; the circle is skipped
    genSenkrechte("n", "F", "K");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(geradenListe.size(), vorher + 4);
    erwarteGerade("n", 1, 0, 2);
}

TEST_F(Lot, SenkrechteAbgewiesen) {
    punkt("P", 2, 3);
    punkt("A", 0, 0);
    punkt("A2", 0, 0);
    strecke("kurz", "A", "A2");
    einstrahlen(Strahl("kurzr", "A", "A2"));
    klumpen("KK", {"k"});
    const std::size_t vorher = objektZahl();
    erwarteAbweisungen({
        {[] { genSenkrechte("n", "k", "P"); }, "n konnte nicht als Senkrechte zu k durch P erzeugt werden."},
        {[] { genSenkrechte("n", "g", "s"); }, "n konnte nicht als Senkrechte zu g durch s erzeugt werden."},
        {[] { genSenkrechte("n", "X", "P"); }, "n konnte nicht als Senkrechte zu X durch P erzeugt werden."},
        {[] { genSenkrechte("n", "kurz", "P"); }, "Die Strecke darf nicht zum Punkt ausgeartet sein."},
        {[] { genSenkrechte("n", "kurzr", "P"); }, "Der Strahl darf nicht zum Punkt ausgeartet sein."},
        {[] { genSenkrechteZuGerade("n", "s", "P"); }, "n konnte nicht als Senkrechte zu s durch P erzeugt werden."},
    });
    // A cluster without a figure to stand on makes nothing; a run goes on.
    erwarteNichtsGemacht({
        {[] { genSenkrechte("n", "KK", "P"); },
         "Der Klumpen KK enthält keine Gerade, keine Strecke und keinen Strahl, zu denen eine Senkrechte errichtet "
         "werden könnte."},
    });
    EXPECT_EQ(objektZahl(), vorher);
    // a free temporary name stays free when the perpendicular is refused
    genSenkrechte("#n", "kurz", "P");
    EXPECT_TRUE(istFreierTempName("#n"));
}

// Names the index still lists whose record is gone name nothing to drop a perpendicular on or to
// stand one on.
TEST_F(Lot, FigurOhneDatensatz) {
    punkt("P", 2, 3);
    geradenListe.erase("g");
    streckenListe.erase("s");
    strahlListe.erase("r");
    kreisListe.erase("k");
    const std::string keinLot =
        " wurde kein Lot gefällt: nötig ist eine Gerade, eine Strecke, ein Strahl oder ein Kreis.";
    const std::size_t vorher = objektZahl();
    erwarteNichtsGemacht({
        {[] { genLotFusspunkt("F", "P", "g"); }, "Auf g" + keinLot},
        {[] { genLotFusspunkt("F", "P", "s"); }, "Auf s" + keinLot},
        {[] { genLotFusspunkt("F", "P", "r"); }, "Auf r" + keinLot},
        {[] { genLotFusspunkt("F", "P", "k"); }, "Auf k" + keinLot},
    });
    erwarteAbweisungen({
        {[] { genSenkrechte("n", "g", "P"); }, "n konnte nicht als Senkrechte zu g durch P erzeugt werden."},
        {[] { genSenkrechte("n", "s", "P"); }, "n konnte nicht als Senkrechte zu s durch P erzeugt werden."},
        {[] { genSenkrechte("n", "r", "P"); }, "n konnte nicht als Senkrechte zu r durch P erzeugt werden."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

TEST_F(Lot, IstLinear) {
    klumpen("K", {"g"});
    punkt("P", 1, 1);
    for (const char* n : {"g", "s", "r"}) EXPECT_TRUE(istLinear(n)) << n;
    for (const char* n : {"k", "K", "P", "X", ""}) EXPECT_FALSE(istLinear(n)) << n;
}

}  // namespace
