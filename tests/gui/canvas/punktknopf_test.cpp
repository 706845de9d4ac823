#include "gui/canvas/leinwand_fixture.h"
#include "program/lauf.h"
#include "program/listenaenderung.h"
#include "program/zeilen.h"
#include "kernel/projektion.h"

#include <cmath>

#include <limits>

using namespace zw;
using namespace zw::test;

namespace {

// The point button writes and runs program lines itself.
class PunktKnopfTest : public zw::test::CanvasTest {
protected:
    // A left drag that ends at the world position (x, y).
    void ziehenAuf(double x, double y) {
        BildPos b = bildPunktOben(x, y);
        linksZiehen(b.x, b.y);
    }
    static void zeile(int nr, Befehl code, std::array<std::string, 4> ziel) {
        zeileErsetzen(nr, CodeZeile(code, std::move(ziel), {0, 0, 0}));
        aktualisiereZeilennummer();
    }
    static void lauf() { programmStarten(); }
    static void erwartePunkt(const std::string& n, double x, double y) {
        auto p = punktListe.find(n);
        ASSERT_NE(p, punktListe.end()) << n;
        EXPECT_NEAR(p->second.x, x, 1e-12);
        EXPECT_NEAR(p->second.y, y, 1e-12);
    }
};

// In a part of a block that the run skips, the button stores its point line without running it, and
// takes it back again; a figure that only that part makes gives no place to put a point on.
TEST_F(PunktKnopfTest, ImUebersprungenenTeilWirdDerPunktNurEingetragen) {
    ASSERT_EQ(zeileAusfuehrenUndAnhaengen(CodeZeile(Befehl::zahlOderFunktion, {"c", "0", "", ""}, {0, 0, 0}), false),
              Anhang::gespeichert);
    ASSERT_EQ(zeileAusfuehrenUndAnhaengen(CodeZeile(Befehl::wenn, {"", "c", "", ""}, {0, 0, 0}), false),
              Anhang::gespeichert);
    ASSERT_EQ(zeileAusfuehrenUndAnhaengen(CodeZeile(Befehl::strecke, {"s", "A", "B", ""}, {0, 0, 0}), false),
              Anhang::gespeichert);
    ziehenAuf(1, 2);
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    ASSERT_EQ(neueZeilenNr, 5);
    EXPECT_EQ(codeFeld[4].ziel, (std::array<std::string, 4>{"P", "1.0", "2.0", ""}));
    EXPECT_EQ(punktListe.count("P"), 0u);
    EXPECT_EQ(knopf->text(), "undo");
    leinwand->punktSetzen();
    EXPECT_EQ(neueZeilenNr, 4);

    traegerFeld->setText("s");
    leinwand->punktSetzen();
    ASSERT_EQ(neueZeilenNr, 5);
    EXPECT_NE(codeFeld[4].neun(), "s");
    EXPECT_EQ(punktListe.size(), 0u);
}

TEST_F(PunktKnopfTest, FreierPunktOhneZiehenLiegtImUrsprung) {
    leinwand->punktSetzen();
    ASSERT_EQ(codeFeld[1].befehl(), Befehl::punktX);
    const std::string name = codeFeld[1].neun();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(codeFeld[1].ziel[1], "0.0");
    EXPECT_EQ(codeFeld[1].ziel[2], "0.0");
    EXPECT_EQ(neueZeilenNr, 2);
    erwartePunkt(name, 0, 0);
    EXPECT_EQ(mausfeld->text().toStdString(), name + "(0.0;0.0)");
    EXPECT_EQ(programState.buch.rueckschritt().art, Rueckschritt::Art::angehaengt);
    EXPECT_EQ(programState.buch.rueckschritt().zeile, 1);
    EXPECT_EQ(knopf->text(), "undo");
}

TEST_F(PunktKnopfTest, FreierPunktMitWunschnamenUndOhneMinusNull) {
    ziehenAuf(1.5, 2);
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[1].ziel, (std::array<std::string, 4>{"P", "1.5", "2.0", ""}));
    EXPECT_EQ(mausfeld->text(), "P(1.5;2.0)");
    erwartePunkt("P", 1.5, 2);
    EXPECT_TRUE(traegerFeld->text().isEmpty());

    // A drag that ended just left of x = 0 reads -0.00; the line holds 0.0.
    leinwand->mausposition = {"-0.00", "-0.00"};
    traegerFeld->setText("Q");
    rueckschrittVergessen();
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[2].ziel, (std::array<std::string, 4>{"Q", "0.0", "0.0", ""}));
    EXPECT_EQ(mausfeld->text(), "Q(0.0;0.0)");
}

TEST_F(PunktKnopfTest, KlumpennameGibtFreienPunktMitEmpfohlenemNamen) {
    lege(Klumpen("K", {}));
    // The button knows no input mode: it runs its line in either.
    traegerFeld->setText("K");
    leinwand->punktSetzen();
    ASSERT_EQ(codeFeld[1].befehl(), Befehl::punktX);
    EXPECT_NE(codeFeld[1].neun(), "K");
    EXPECT_EQ(punktListe.count(codeFeld[1].neun()), 1u);
}

TEST_F(PunktKnopfTest, UndoNimmtDenPunktZurueck) {
    ziehenAuf(1, 1);
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    ASSERT_EQ(knopf->text(), "undo");
    leinwand->punktSetzen();
    EXPECT_EQ(punktListe.count("P"), 0u);
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_TRUE(mausfeld->text().isEmpty());
}

TEST_F(PunktKnopfTest, UndoNachAngehaengterZeileEntferntNichts) {
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    ASSERT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::angehaengt);
    // A line appended behind the point's line ends its step: taking it back removes nothing.
    zeile(2, Befehl::punktX, {"R", "3", "3", ""});
    EXPECT_EQ(zuruecknehmen().art, Rueckschritt::Art::keiner);
    leinwand->knopfNachStand();
    EXPECT_EQ(codeFeld[1].neun(), "P");
    EXPECT_EQ(codeFeld[2].neun(), "R");
    EXPECT_EQ(punktListe.count("P"), 1u);
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
}

TEST_F(PunktKnopfTest, ZiehenBeendetDasAngebot) {
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    ziehenAuf(2, 2);
    EXPECT_EQ(knopf->text(), "Punkt!");
    leinwand->punktSetzen();  // a new point, no undo
    EXPECT_EQ(punktListe.count("P"), 1u);
    EXPECT_EQ(codeFeld[2].befehl(), Befehl::punktX);
    EXPECT_EQ(codeFeld[2].ziel[1], "2.0");
}

TEST_F(PunktKnopfTest, PunktAufGeradeAmLotfusspunkt) {
    Gerade g("g1", 0, 1, 0);  // y = 0
    lege(g, ohneAttribut);
    ziehenAuf(1, 3);
    traegerFeld->setText("g1");
    leinwand->punktSetzen();
    ASSERT_EQ(codeFeld[1].befehl(), Befehl::punktX);
    const std::string name = codeFeld[1].neun();
    EXPECT_NE(name, "g1");
    EXPECT_EQ(codeFeld[1].ziel[1], "1.0");
    EXPECT_EQ(codeFeld[1].ziel[2], "0.0");
    erwartePunkt(name, 1, 0);
    EXPECT_EQ(mausfeld->text().toStdString(), name + " auf g1");
    EXPECT_EQ(knopf->text(), "undo");
    EXPECT_TRUE(traegerFeld->text().isEmpty());
}

// Every kind that carries points: the new point lies where the snap onto that object puts it.
TEST_F(PunktKnopfTest, PunktAufJederArtAmFusspunkt) {
    punkt("A", -2, 0);
    punkt("B", 2, 0);
    punkt("C", 0, 2);
    punkt("M", 0, 0);
    lege(Strecke("s", "A", "B"), ohneAttribut);
    lege(Strahl("r", "A", "B"), ohneAttribut);
    lege(Kreis("k", "M", 1), ohneAttribut);
    lege(Dreieck("d", "A", "B", "C"), ohneAttribut);
    lege(Polygon("p", {"A", "B", "C", "A"}), ohneAttribut);

    struct Fall { const char* objekt; double mx, my, x, y; };
    int zeile = 1;
    for (Fall f : {
             Fall{"s", 1, 1, 1, 0},       // the foot on the segment
             Fall{"s", 3, 1, 0, 0},       // the foot beyond B: the midpoint
             Fall{"r", 3, 1, 3, 0},       // ahead of the start
             Fall{"r", -3, 1, -1, 0},     // behind the start: one unit ahead of it
             Fall{"k", 0, 3, 0, 1},       // towards the mouse from the centre
             Fall{"d", 0.5, -1, 0.5, 0},  // the nearest side A-B
             Fall{"p", 0.5, -1, 0.5, 0},
         }) {
        ziehenAuf(f.mx, f.my);
        traegerFeld->setText(f.objekt);
        leinwand->punktSetzen();
        ASSERT_EQ(codeFeld[zeile].befehl(), Befehl::punktX) << f.objekt << " " << message;
        const std::string name = codeFeld[zeile].neun();
        erwartePunkt(name, f.x, f.y);
        EXPECT_EQ(mausfeld->text().toStdString(), name + " auf " + f.objekt);
        EXPECT_EQ(knopf->text(), "undo");
        EXPECT_TRUE(traegerFeld->text().isEmpty());
        ++zeile;
    }
    EXPECT_EQ(neueZeilenNr, zeile);
}

TEST_F(PunktKnopfTest, VerschiebenUndZurueck) {
    zeile(1, Befehl::punktX, {"A", "1", "1", ""});
    zeile(2, Befehl::punktX, {"B", "2", "2", ""});
    lauf();
    ziehenAuf(3, -1);
    traegerFeld->setText("A");
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[1].ziel, (std::array<std::string, 4>{"A", "3.0", "-1.0", ""}));
    erwartePunkt("A", 3, -1);
    erwartePunkt("B", 2, 2);
    EXPECT_EQ(mausfeld->text(), "A(3.0;-1.0)");
    EXPECT_EQ(knopf->text(), "back");
    EXPECT_EQ(programState.buch.rueckschritt().zeile, 1);
    EXPECT_TRUE(traegerFeld->text().isEmpty());

    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[1].ziel, (std::array<std::string, 4>{"A", "1", "1", ""}));
    erwartePunkt("A", 1, 1);
    EXPECT_EQ(mausfeld->text(), "A");
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
}

TEST_F(PunktKnopfTest, PunktOhnePunktzeileBleibt) {
    lege(Punkt("M", 1, 1), ohneAttribut);
    ziehenAuf(2, 2);
    traegerFeld->setText("M");
    leinwand->punktSetzen();
    erwartePunkt("M", 1, 1);
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_TRUE(traegerFeld->text().isEmpty());
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
}

// The point line reads no exponent form: coordinates of small magnitude are written out in full, so
// the line runs, is stored and runs again on every re-run.
TEST_F(PunktKnopfTest, KleineKoordinatenOhneExponent) {
    auto ohneExponent = [](const CodeZeile& z) {
        for (int k : {1, 2}) EXPECT_EQ(z.ziel[k].find_first_of("eE"), std::string::npos) << z.ziel[k];
    };

    // A free point at a mouse position read with five decimals.
    dezimalen = 5;
    leinwand->mausposition = {"0.00001", "-0.00002"};
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    ASSERT_EQ(codeFeld[1].befehl(), Befehl::punktX) << message;
    EXPECT_EQ(codeFeld[1].ziel, (std::array<std::string, 4>{"P", "0.00001", "-0.00002", ""}));
    EXPECT_EQ(mausfeld->text(), "P(0.00001;-0.00002)");
    erwartePunkt("P", 0.00001, -0.00002);

    // A point on a line whose foot lies a hair off x = 0 (the line meets the y axis at 1.5).
    lege(Gerade("g1", 0.1, 0.2, 0.3), ohneAttribut);
    const Vektor fuss = lotFusspunktVektorG(-2.2, -2.9, geradenListe["g1"]);
    ASSERT_NE(fuss.x1, 0.0);
    ASSERT_LT(std::fabs(fuss.x1), 1e-12);
    leinwand->mausposition = {"-2.20000", "-2.90000"};
    rueckschrittVergessen();
    traegerFeld->setText("g1");
    leinwand->punktSetzen();
    ASSERT_EQ(codeFeld[2].befehl(), Befehl::punktX) << message;
    ohneExponent(codeFeld[2]);
    erwartePunkt(codeFeld[2].neun(), fuss.x1, fuss.x2);

    // Moving P there and back runs the whole list, and every line of it runs.
    rueckschrittVergessen();
    leinwand->mausposition = {"0.00003", "-0.00002"};
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(codeFeld[1].ziel[1], "0.00003");
    erwartePunkt("P", 0.00003, -0.00002);
    erwartePunkt(codeFeld[2].neun(), fuss.x1, fuss.x2);
}

// Faults mended: the outcome of every line is looked at.

TEST_F(PunktKnopfTest, VolleListeWirdAbgewiesen) {
    for (int i = 1; i <= 498; ++i) zeileErsetzen(i, leerCodeZeile);
    aktualisiereZeilennummer();
    lauf();
    traegerFeld->setText("P");
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    EXPECT_EQ(codeFeld.size(), 500u);
    EXPECT_EQ(punktListe.count("P"), 0u);
    EXPECT_FALSE(lok);
    EXPECT_EQ(mausfeld->text().toStdString(), message);
    EXPECT_NE(message.find("voll"), std::string::npos);
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_GE(plattform->piepser, 1);

    Gerade g("g1", 0, 1, 0);
    lege(g, ohneAttribut);
    traegerFeld->setText("g1");
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    EXPECT_EQ(punktListe.size(), 0u);
}

TEST_F(PunktKnopfTest, EndzeileWirdGesuchtWieUeberall) {
    zeile(1, Befehl::punktX, {"A", "1", "1", ""});
    lauf();
    for (int i = 2; i <= 6; ++i) zeileAnhaengen(leerCodeZeile);
    for (int i = 2; i <= 6; ++i) zeileErsetzen(i, endZeile());
    lauf();  // the drawing follows the changed list
    ASSERT_EQ(neueZeilenNr, 7);  // out of step with the list
    Gerade g("g1", 0, 1, 0);
    lege(g, ohneAttribut);
    traegerFeld->setText("g1");
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[2].befehl(), Befehl::punktX);
    EXPECT_EQ(codeFeld[7].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 3);
    leinwand->punktSetzen();  // undo finds the line where it was stored
    EXPECT_EQ(codeFeld[2].befehl(), Befehl::endzeile);
}

TEST_F(PunktKnopfTest, ScheiternderPunktWirdNichtStillGespeichert) {
    // A line out of range: the foot on it has no finite coordinates, so its point line fails.
    Gerade leer("g0", 0, 1, std::numeric_limits<double>::infinity());
    lege(leer, ohneAttribut);
    traegerFeld->setText("g0");
    leinwand->punktSetzen();
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 1);
    EXPECT_FALSE(lok);
    EXPECT_FALSE(mausfeld->text().isEmpty());
    EXPECT_EQ(knopf->text(), "Punkt!");
    EXPECT_EQ(angebotenerRueckschritt(), Rueckschritt::Art::keiner);
}

TEST_F(PunktKnopfTest, ScheiternderNeulaufZeigtSeineMeldung) {
    zeile(1, Befehl::punktX, {"A", "1", "1", ""});
    zeile(2, Befehl::punktX, {"B", "A+", "2", ""});  // cannot be evaluated
    lauf();
    ziehenAuf(2, 2);
    traegerFeld->setText("A");
    int piepVorher = plattform->piepser;
    leinwand->punktSetzen();
    EXPECT_FALSE(lok);
    EXPECT_NE(mausfeld->text().toStdString().find("Fehler in Zeile 2"), std::string::npos)
        << mausfeld->text().toStdString();
    EXPECT_GT(plattform->piepser, piepVorher);
    EXPECT_EQ(knopf->text(), "back");  // the move can still be taken back
}

}  // namespace
