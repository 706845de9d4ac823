#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Tangenten : public ZwTest {
protected:
    // The circle k about M (0, 0) and the point P.
    void figur(double r, double px, double py) {
        punkt("M", 0, 0);
        punkt("P", px, py);
        kreis("k", "M", r);
    }
};

bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

TEST_F(Tangenten, VonAussenZweiTangentenUndBeruehrpunkte) {
    struct Fall {
        double px, py, r;
        double b1x, b1y, b2x, b2y;
    };
    const double w24 = std::sqrt(24.0) / 5;
    const Fall faelle[] = {
        // level with the centre: the first touching point is the lower one
        {5, 0, 3, 1.8, -2.4, 1.8, 2.4},
        // above the centre: the first touching point is the left one
        {0, 5, 3, -2.4, 1.8, 2.4, 1.8},
        {5, 0, 1, 0.2, -w24, 0.2, w24},
        {-5, 0, 1, -0.2, -w24, -0.2, w24},
    };
    for (const Fall& f : faelle) {
        resetAll();
        figur(f.r, f.px, f.py);
        kreisTangenten("t", "P", "k");
        EXPECT_TRUE(lok) << message;
        erwartePunkt("Bt", f.b1x, f.b1y);
        erwartePunkt("Bt2", f.b2x, f.b2y);
        // each tangent runs through the point and its own touching point
        for (const auto& [t, b] : {std::pair{"t", "Bt"}, std::pair{"t2", "Bt2"}}) {
            ASSERT_TRUE(istGerade(t));
            EXPECT_TRUE(geradenListe.at(t).enthaeltPunkt("P")) << t;
            EXPECT_TRUE(geradenListe.at(t).enthaeltPunkt(b)) << t;
        }
        // touching points are ordinary points: they can be coloured, hidden and deleted
        EXPECT_EQ(attrListe.count("Bt"), 1u);
        EXPECT_EQ(attrListe.count("Bt2"), 1u);
        EXPECT_TRUE(endetMit(message, "Die Tangenten t und t2 von P an k wurden hinzugefügt.")) << message;
    }
}

TEST_F(Tangenten, GeradenHabenDieNormalform) {
    figur(3, 5, 0);
    kreisTangenten("t", "P", "k");
    erwarteGerade("t", -0.75, 1, -3.75);
    erwarteGerade("t2", 0.75, 1, 3.75);
}

TEST_F(Tangenten, PunktDichtAmKreis) {
    // r = 5, above the drawing's unit: P lies on the circle, or just beyond it by less or more than 1e-7,
    // the number as written; r = 0.5, below it: by less or more than 1e-7 of the radius.
    struct Fall {
        double r, abstand;
        bool zwei;
    };
    for (const Fall& f : {Fall{5, 5 + 0.9e-7, false}, Fall{5, 5 + 1.1e-7, true}, Fall{0.5, 0.5 + 0.4e-7, false},
                          Fall{0.5, 0.5 + 0.6e-7, true}}) {
        resetAll();
        figur(f.r, f.abstand, 0);
        kreisTangenten("t", "P", "k");
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(istGerade("t2"), f.zwei) << f.abstand;
        EXPECT_EQ(istPunkt("Bt"), f.zwei) << f.abstand;
    }
}

TEST_F(Tangenten, AmKreispunkt) {
    struct Fall {
        double px, py, a, b, c;
    };
    const Fall faelle[] = {{3, 4, -3, -4, -25}, {5, 0, 1, 0, 5}, {-3, -4, 3, 4, -25}};
    for (const Fall& f : faelle) {
        resetAll();
        figur(5, f.px, f.py);
        kreisTangenten("t", "P", "k");
        EXPECT_TRUE(lok);
        erwarteGerade("t", f.a, f.b, f.c);
        EXPECT_FALSE(istGerade("t2"));
        EXPECT_FALSE(istPunkt("Bt"));
        EXPECT_TRUE(endetMit(message, "Die Tangente t  an k durch den Kreispunkt P wurde hinzugefügt.")) << message;
    }
}

TEST_F(Tangenten, BelegterWunschname) {
    figur(3, 5, 0);
    punkt("t", 9, 9);
    const std::string frei = empfohlenerName(grafikArt::gerade);
    kreisTangenten("t", "P", "k");
    EXPECT_TRUE(istGerade(frei));
    EXPECT_TRUE(istGerade("t2"));
    EXPECT_TRUE(istPunkt("Bt") && istPunkt("Bt2"));
    EXPECT_TRUE(endetMit(message, "Die Tangenten " + frei + " und t2 von P an k wurden hinzugefügt.")) << message;
}

TEST_F(Tangenten, KlumpenLaufenZelleFuerZelle) {
    figur(3, 5, 0);
    punkt("Q", 0, 5);
    strecke("s", "M", "P");
    klumpen("K", {"P", "Q", "s"});
    const std::size_t geraden = geradenListe.size(), punkte = punktListe.size();
    kreisTangenten("t", "K", "k");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(geradenListe.size(), geraden + 4);
    EXPECT_EQ(punktListe.size(), punkte + 4);
    // P comes first and gets the wished names
    erwartePunkt("Bt", 1.8, -2.4);
    EXPECT_TRUE(geradenListe.at("t").enthaeltPunkt("P"));

    // a cluster of circles on the other side
    resetAll();
    figur(3, 5, 0);
    kreis("h", "M", 4);
    klumpen("K", {"k", "h", "P"});
    kreisTangenten("t", "P", "K");
    EXPECT_TRUE(lok);
    EXPECT_EQ(geradenListe.size(), 4u);
}

TEST_F(Tangenten, OhneTangentenOderAbgewiesen) {
    figur(5, 1, 1);
    strecke("s", "M", "P");
    punkt("Z", 9, 0);
    klumpen("KS", {"s"});
    lege(Kreis("null", "M", 0));
    const std::size_t vorher = objektZahl();
    // A point inside and names that are no point and circle make nothing; a run goes on.
    erwarteNichtsGemacht({
        {[] { kreisTangenten("t", "P", "k"); }, "P liegt im Inneren des Kreises k."},
        {[] { kreisTangenten("t", "Z", "s"); },
         "Tangenten von Z an s wurden nicht gezeichnet: gebraucht werden ein Punkt und ein Kreis."},
        {[] { kreisTangenten("t", "k", "k"); },
         "Tangenten von k an k wurden nicht gezeichnet: gebraucht werden ein Punkt und ein Kreis."},
        {[] { kreisTangenten("t", "X", "k"); },
         "Tangenten von X an k wurden nicht gezeichnet: gebraucht werden ein Punkt und ein Kreis."},
        {[] { kreisTangenten("t", "KS", "k"); },
         "Der Klumpen KS enthält keinen Punkt, von dem Tangenten ausgehen könnten."},
        {[] { kreisTangenten("t", "Z", "KS"); },
         "Der Klumpen KS enthält keinen Kreis, an den Tangenten gelegt werden könnten."},
    });
    erwarteAbweisungen({
        {[] { kreisTangenten("t", "Z", "null"); },
         "Der Kreis null hat keinen positiven Radius; an ihn gibt es keine Tangenten."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

}  // namespace
