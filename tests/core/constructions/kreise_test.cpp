#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pruefen.h"
#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Kreise : public ZwTest {};

const std::string feldX = "Im Feld :X sind müssen die Zorp-Namen von drei existierenden Punkten angegeben werden.";

TEST_F(Kreise, UmPunktDurchPunkt) {
    punkt("A", 0, 0);
    punkt("P", 3, 4);
    genKreisDurch1("k", "A", "P");
    EXPECT_TRUE(lok);
    erwarteKreis("k", "A", 5);
    EXPECT_EQ(message, "Kreis k um A durch P.");
}

TEST_F(Kreise, UmPunktDurchPunktMitKlumpen) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    punkt("C", 0, 2);
    punkt("P", 3, 4);
    gerade("g", 0, 1, 0);
    klumpen("K", {"A", "B", "C", "g"});
    const std::string frei = empfohlenerName(grafikArt::kreis);
    genKreisDurch1("k", "K", "P");
    EXPECT_TRUE(lok);
    EXPECT_EQ(kreisListe.size(), 3u);
    erwarteKreis("k", "A", 5);
    erwarteKreis(frei, "B", std::sqrt(20.0));
    // the centre varies slowest when both are clusters
    resetAll();
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    punkt("P", 3, 4);
    punkt("Q", 0, 1);
    klumpen("Z", {"A", "B"});
    klumpen("D", {"P", "Q"});
    genKreisDurch1("k", "Z", "D");
    EXPECT_EQ(kreisListe.size(), 4u);
    erwarteKreis("k", "A", 5);
}

// Operands that give no circle make nothing and say why; a run goes on.
TEST_F(Kreise, UmPunktDurchPunktOhneKreis) {
    punkt("A", 0, 0);
    gerade("g", 0, 1, 0);
    klumpen("KG", {"g"});
    const std::size_t vorher = objektZahl();
    erwarteNichtsGemacht({
        {[] { genKreisDurch1("k", "A", "A"); }, "A und A müssen verschieden sein."},
        {[] { genKreisDurch1("k", "g", "A"); }, "Ein Kreis um g durch A braucht zwei Punkte; es wurde keiner gezeichnet."},
        {[] { genKreisDurch1("k", "A", "X"); }, "Ein Kreis um A durch X braucht zwei Punkte; es wurde keiner gezeichnet."},
        {[] { genKreisDurch1("k", "KG", "A"); },
         "Der Klumpen KG enthält keinen Punkt, der Mittelpunkt eines Kreises sein könnte."},
        {[] { genKreisDurch1("k", "A", "KG"); }, "Der Klumpen KG enthält keinen Punkt, durch den ein Kreis gehen könnte."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

TEST_F(Kreise, DurchDreiPunkte) {
    struct Fall {
        double ax, ay, bx, by, cx, cy;
        double mx, my, r;
    };
    const Fall faelle[] = {
        {0, 0, 2, 0, 0, 2, 1, 1, std::sqrt(2.0)},
        // 3-4-5: the centre is the midpoint of the hypotenuse
        {0, 0, 4, 0, 0, 3, 2, 1.5, 2.5},
        {1, 0, -1, 0, 0, 1, 0, 0, 1},
        {5, 7, 5, 9, 7, 7, 6, 8, std::sqrt(2.0)},
    };
    for (const Fall& f : faelle) {
        resetAll();
        punkt("A", f.ax, f.ay);
        punkt("B", f.bx, f.by);
        punkt("C", f.cx, f.cy);
        genKreisDurch3("k", "A, B;C");
        EXPECT_TRUE(lok);
        erwarteKreis("k", "M_k", f.r);
        erwartePunkt("M_k", f.mx, f.my);
        // the centre is an ordinary point
        EXPECT_EQ(attrListe.count("M_k"), 1u);
        EXPECT_EQ(message.substr(0, 24), "k mit Mittelpunkt M_k un");
    }
}

// The same triangles scaled by s at (o, o) give the same circles, through three points and as the
// circumcircle: a thin one with a height of 1e-5 of its base included; a flatter one has none.
TEST_F(Kreise, DurchDreiPunkteInJederGroesse) {
    // A at the origin, B on the x axis, C; the centre and the radius (0 for none); the rounding of the
    // positions moved to (o, o), a few units of 2^-53 of o / s, magnified for the thin triangle by its
    // radius over its height.
    struct Form {
        double bx, cx, cy;
        double mx, my, r;
        double genau;
    };
    const Form formen[] = {
        {4, 0, 3, 2, 1.5, 2.5, 1e-11},
        {1, 0.5, 1e-5, 0.5, (1e-5 - 0.25e5) / 2, (0.25e5 + 1e-5) / 2, 1e-6},
        {1, 0.5, 1e-8, 0, 0, 0, 0},
    };
    const std::pair<double, double> lagen[] = {{0, 1e-3}, {0, 1e-4}, {0, 1},     {1, 1e-3},
                                               {0, 1e12}, {1e15, 1e12}, {0, 1e200}, {1e203, 1e200}};
    for (const auto& [o, s] : lagen)
        for (const Form& f : formen) {
            SCOPED_TRACE(kurzText(o) + " / " + kurzText(s) + ", C = " + kurzText(f.cx) + ", " + kurzText(f.cy));
            resetAll();
            punkt("A", o, o);
            punkt("B", o + s * f.bx, o);
            punkt("C", o + s * f.cx, o + s * f.cy);
            dreieck("d", "A", "B", "C");
            lok = true;
            genKreisDurch3("k", "A,B,C");
            genUmkreis("u", "d");
            if (f.r == 0) {
                EXPECT_FALSE(istKreis("k") || istKreis("u"));
                EXPECT_EQ(message, "Die Ecken des Dreiecks d liegen auf einer Geraden, daher hat es keinen Umkreis.");
                continue;
            }
            EXPECT_TRUE(lok) << message;
            for (const char* k : {"k", "u"}) {
                ASSERT_TRUE(istKreis(k)) << k;
                const Kreis& kreis = kreisListe.at(k);
                const Punkt& m = punktListe.at(kreis.zentrum);
                EXPECT_NEAR(kreis.radius / s, f.r, f.genau * f.r) << k;
                EXPECT_NEAR((m.x - o) / s, f.mx, f.genau * f.r) << k;
                EXPECT_NEAR((m.y - o) / s, f.my, f.genau * f.r) << k;
            }
        }
}

TEST_F(Kreise, DurchDreiPunkteNamen) {
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("C", 0, 2);
    // a free temporary name is bound and the circle takes the name it stands for
    const std::string frei = empfohlenerName(grafikArt::kreis);
    genKreisDurch3("#k", "A,B,C");
    EXPECT_TRUE(lok);
    EXPECT_EQ(stripNamen("#k"), frei);
    EXPECT_TRUE(istKreis(frei));
    EXPECT_FALSE(istKreis("#k"));
    EXPECT_TRUE(istPunkt("M_" + frei));

    // a wished name in use, and the centre name taken too
    punkt("k", 5, 5);
    const std::string frei2 = empfohlenerName(grafikArt::kreis);
    punkt("M_" + frei2, 6, 6);
    const std::string freierPunkt = empfohlenerName(grafikArt::punkt);
    genKreisDurch3("k", "A,B,C");
    erwarteKreis(frei2, freierPunkt, std::sqrt(2.0));
}

TEST_F(Kreise, DurchDreiPunkteAbgewiesen) {
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("C", 4, 0);
    punkt("D", 0, 2);
    gerade("g", 0, 1, 0);
    const std::size_t vorher = objektZahl();
    const std::string drei = "Für einen Kreis durch drei Punkte müssen genau drei Namen angegeben werden, durch "
                             "Kommas getrennt wie A,B,C, nicht ";
    erwarteAbweisungen({
        {[] { genKreisDurch3("k", "A,B"); }, drei + "A,B."},
        // blanks are taken out when the field is read: "A B C" arrives as one name
        {[] { genKreisDurch3("k", "ABC"); }, drei + "ABC."},
        // the separator at the end gives a fourth, empty name
        {[] { genKreisDurch3("k", "A,B,D,"); }, drei + "A,B,D,."},
        {[] { genKreisDurch3("k", "A,B,g"); }, feldX},
        {[] { genKreisDurch3("k", "A,B,X"); }, feldX},
    });
    // Points on one line give no circle: nothing is made, and a run goes on.
    erwarteNichtsGemacht({
        {[] { genKreisDurch3("k", "A,B,C"); }, "Die Punkte A, B und C liegen auf einer Geraden; durch sie geht kein Kreis."},
        {[] { genKreisDurch3("k", "A,B,A"); }, "Die Punkte A, B und A liegen auf einer Geraden; durch sie geht kein Kreis."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

TEST_F(Kreise, DurchDreiPunkteMitKlumpen) {
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("C", 0, 2);
    punkt("P", 2, 2);
    gerade("g", 0, 1, 0);
    klumpen("K", {"P", "g"});
    // the line is refused, the point gives its circle, the command fails
    genKreisDurch3("k", "K,B,C");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, feldX);
    EXPECT_EQ(kreisListe.size(), 1u);
    erwarteKreis("k", "M_k", std::sqrt(2.0));

    // clusters inside clusters, at two places: every combination
    resetAll();
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("C", 0, 2);
    punkt("D", 3, 1);
    klumpen("I", {"C", "D"});
    klumpen("K", {"A", "I"});
    klumpen("L", {"B", "D"});
    lok = true;
    genKreisDurch3("k", "K,L,C");
    // (A,B,C) (A,D,C) (C,B,C)x (C,D,C)x (D,B,C) (D,D,C)x: the combinations on one line make nothing, the
    // others their circles, and the line stands.
    EXPECT_TRUE(lok);
    EXPECT_FALSE(leerlauf);
    EXPECT_EQ(kreisListe.size(), 3u);
}

TEST_F(Kreise, SichSelbstEnthaltenderKlumpen) {
    punkt("A", 0, 0);
    punkt("B", 2, 0);
    punkt("C", 0, 2);
    // K holds L, L holds K
    lege(Klumpen("K", {"A", "L"}));
    lege(Klumpen("L", {"K", "C"}));
    genKreisDurch3("k", "B,K,C");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message,
              "Der Klumpen K enthält sich selbst, auch über andere Klumpen; er kann nicht in Punkte zerlegt werden.");
    // (B,A,C) is the only circle: C makes a collinear triple with itself
    EXPECT_EQ(kreisListe.size(), 1u);
}

TEST_F(Kreise, ZuVieleKombinationen) {
    std::set<std::string> zellen;
    for (int i = 0; i < 30; ++i) {
        const std::string n = "P" + std::to_string(i);
        punkt(n, i, i * i);
        zellen.insert(n);
    }
    klumpen("K", zellen);
    // 27000 triples
    erwarteAbweisungen({{[] { genKreisDurch3("k", "K,K,K"); },
                         "Die Klumpen ergeben mehr als 10000 Kreise durch drei Punkte; so viele werden in einem "
                         "Befehl nicht erzeugt."}});
    EXPECT_TRUE(kreisListe.empty());
}

TEST_F(Kreise, Fasskreis) {
    struct Fall {
        std::string winkel;
        double mx, my, r;
        std::string text;
    };
    const double w3 = 1 / std::sqrt(3.0);
    const Fall faelle[] = {
        {"90", 1, 0, 1, "90.0"},
        {"45", 1, 1, std::sqrt(2.0), "45.0"},
        {"30", 1, std::sqrt(3.0), 2, "30.0"},
        {"60", 1, w3, 2 * w3, "60.0"},
        {"135", 1, -1, std::sqrt(2.0), "135.0"},
        {"150", 1, -std::sqrt(3.0), 2, "150.0"},
        {"w", 1, std::sqrt(3.0), 2, "30.0"},
    };
    for (const Fall& f : faelle) {
        resetAll();
        strecke("s", 0, 0, 2, 0);
        zahl("w", 30);
        genFasskreis("k", "s", f.winkel);
        EXPECT_TRUE(lok) << message;
        erwartePunkt("M_k", f.mx, f.my);
        erwarteKreis("k", "M_k", f.r);
        EXPECT_EQ(message, "Der " + f.text + "-Grad-Fasskreis über der Sehne s wurde konstruiert.");
        // every point of the arc left of the chord sees it under the angle
        const double w = std::stod(f.text);
        const Vektor m(f.mx, f.my);
        const Vektor oben = m + Vektor(0, f.r);
        const Vektor a = Vektor(0, 0) - oben, b = Vektor(2, 0) - oben;
        EXPECT_NEAR(*winkel(a, b), w, 1e-9) << f.winkel;
    }
}

TEST_F(Kreise, FasskreisAbgewiesen) {
    strecke("s", 0, 0, 2, 0);
    punkt("A", 5, 5);
    strecke("null", "A", "A");
    gerade("g", 0, 1, 0);
    formel("unsinn", berechnung::komplex, "1/0");
    const std::size_t vorher = objektZahl();
    const auto bereich = [](const std::string& w) {
        return "Der Winkel eines Fasskreisbogens muss zwischen 0 und 180 Grad liegen; " + w + " liegt nicht dazwischen.";
    };
    erwarteAbweisungen({
        {[] { genFasskreis("k", "s", "2*15"); }, "Ein 2*15-Grad Fasskreisbogen über einer Sehne s konnte nicht erstellt werden."},
        {[] { genFasskreis("k", "g", "30"); }, "Ein 30-Grad Fasskreisbogen über einer Sehne g konnte nicht erstellt werden."},
        {[] { genFasskreis("k", "null", "30"); }, "Die Sehne des Fasskreisbogens darf nicht zu einem Punkt ausgeartet sein."},
        {[] { genFasskreis("k", "s", "0"); }, bereich("0")},
        {[] { genFasskreis("k", "s", "180"); }, bereich("180")},
        {[] { genFasskreis("k", "s", "-30"); }, bereich("-30")},
        {[] { genFasskreis("k", "s", "270"); }, bereich("270")},
        {[] { genFasskreis("k", "s", "unsinn"); }, "Der Winkel unsinn des Fasskreisbogens lässt sich nicht als Zahl auswerten."},
    });
    EXPECT_EQ(objektZahl(), vorher);
}

}  // namespace
