// Lines that make nothing: operands a line cannot work on, as a loop that runs once too often gives them.
// Such a line is no refusal: it leaves nothing behind, the run goes on, and the end of the run says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/programm.h"
#include "support/verweise.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

using B = Befehl;

class OhneWirkung : public ZwTest {};

CodeZeile z(Befehl code, std::array<std::string, 4> ziel = {"", "", "", ""}, std::array<double, 3> nummer = {0, 0, 0}) {
    return CodeZeile(code, std::move(ziel), nummer);
}

// The objects the rows work on: points A (0, 0), B (3, 0), C (0, 3), D (3, 3), E (6, 0), the line g
// through A and B, the segment s from A to B, the circle k about A of radius 1, the sequences f (1, 2, 3)
// and e (empty), the closed polygon P over A, B, C, the clusters KP of A and B and KL of g and s.
std::vector<CodeZeile> vorrat() {
    return {z(B::punktX, {"A", "0", "0", ""}),     z(B::punktX, {"B", "3", "0", ""}),
            z(B::punktX, {"C", "0", "3", ""}),     z(B::punktX, {"D", "3", "3", ""}),
            z(B::punktX, {"E", "6", "0", ""}),     z(B::geradeDurch2Punkte, {"g", "", "A", "B"}),
            z(B::strecke, {"s", "A", "B", ""}),    z(B::kreis, {"k", "A", "1", ""}),
            z(B::folge, {"f", "1,2,3", "", ""}),   z(B::folge, {"e", "", "", ""}),
            z(B::polygon, {"P", "A,B,C,A", "", ""}), z(B::klumpen, {"KP", "A,B", "", ""}),
            z(B::klumpen, {"KL", "g,s", "", ""})};
}

// Runs the supply, the lines and a last point Z; the program list from line 1 on.
void laufen(const std::vector<CodeZeile>& zeilen) {
    std::vector<CodeZeile> p(programmZeilen, endZeile());
    std::vector<CodeZeile> alle = vorrat();
    alle.insert(alle.end(), zeilen.begin(), zeilen.end());
    alle.push_back(z(B::punktX, {"Z", "9", "9", ""}));
    for (std::size_t i = 0; i < alle.size(); ++i) p[i + 1] = alle[i];
    listeEinsetzen(std::move(p));
    programmStarten();
}

const int ersteZeile = static_cast<int>(vorrat().size()) + 1;

TEST_F(OhneWirkung, DerLaufGehtWeiterUndSagtAmEndeWarum) {
    struct Fall {
        const char* was;
        std::vector<CodeZeile> zeilen;  // the last one makes nothing
        std::string grund;
        std::vector<std::string> nichtDa;  // names the line would have made
    };
    const std::string keinKreis = "; es wurde kein Kreis gezeichnet.";
    const std::string keineAbbildung = "; die Abbildung wurde nicht definiert.";
    const std::vector<Fall> faelle = {
        {"a polygon extended from a point", {z(B::polyPlus, {"A", "B", "", ""})},
         "A ist kein Polygon; das Polygon wurde nicht verlängert.", {}},
        {"a polygon extended by an unknown point", {z(B::polyPlus, {"P", "Q", "", ""})},
         "Q ist kein Punkt; das Polygon wurde nicht verlängert.", {}},
        {"a rotation about a line", {z(B::drehung, {"r", "g", "90", ""})},
         "Das Drehzentrum g ist kein Punkt" + keineAbbildung, {"r"}},
        {"a reflection in a segment", {z(B::spiegelung, {"r", "s", "", ""})},
         "An s wird nicht gespiegelt, nur an Punkten, Geraden und Kreisen" + keineAbbildung, {"r"}},
        {"a shear of three points on a line", {z(B::scherung, {"r", "A", "B", "E"})},
         "Die Punkte A, B und E liegen auf einer Geraden und bestimmen keine Scherung" + keineAbbildung, {"r"}},
        {"a circle of radius 0", {z(B::kreis, {"c", "A", "0", ""})},
         "Der Radius eines Kreises muss positiv sein, 0.0 ist es nicht" + keinKreis, {"c"}},
        {"a circle of radius -1", {z(B::kreis, {"c", "A", "-1", ""})},
         "Der Radius eines Kreises muss positiv sein, -1.0 ist es nicht" + keinKreis, {"c"}},
        {"a circle of radius abc", {z(B::kreis, {"c", "A", "abc", ""})},
         "Der Radius abc ist weder eine Zahl noch der Name einer Formel oder Folge" + keinKreis, {"c"}},
        {"a circle about a line", {z(B::kreis, {"c", "g", "2", ""})},
         "Es gibt keinen Punkt und keinen Klumpen aus Punkten g" + keinKreis, {"c"}},
        {"a swap of a point and a line", {z(B::tauschen, {"", "A", "g", ""})},
         "Es können nur die Namen gleichartiger Objekte getauscht werden; A und g behalten ihre Namen.", {}},
        {"the crossing of two points", {z(B::schnittpunkte, {"S", "", "A", "B"})},
         "Die zu schneidenden Objekte müssen bisher definierte Kreise, Strecken, Geraden, Dreiecke odeer Polygone "
         "sein.",
         {"S"}},
        {"tangents from the centre", {z(B::kreisTangenten, {"t", "", "A", "k"})},
         "A liegt im Inneren des Kreises k.", {"t", "Bt"}},
        {"a foot from a line", {z(B::lotFusspunkt, {"F", "", "g", "s"})},
         "g ist kein Punkt; von ihm wurde kein Lot auf s gefällt.", {"F"}},
        {"a circle about A through A", {z(B::kreisDurch1, {"c", "A", "A", ""})}, "A und A müssen verschieden sein.",
         {"c"}},
        {"a circle through three points on a line", {z(B::kreisDurch3, {"c", "A,B,E", "", ""})},
         "Die Punkte A, B und E liegen auf einer Geraden; durch sie geht kein Kreis.", {"c", "M_c"}},
        {"the circumcircle of a flat triangle",
         {z(B::dreieck, {"d", "A,B,E", "", ""}), z(B::umkreis, {"u", "d", "", ""})},
         "Die Ecken des Dreiecks d liegen auf einer Geraden, daher hat es keinen Umkreis.", {"u"}},
        {"a ray from a point through a line", {z(B::strahl, {"r", "A", "g", ""})},
         "Strahlen gibt es nur zwischen Punkten und Punkten von Klumpen; es wurde keiner gezeichnet.", {"r"}},
        {"a parallel through a segment", {z(B::paralleleDurchPunkt, {"p", "g", "s", ""})},
         "p konnte nicht als Parallele zu g durch s erzeugt werden: s ist kein Punkt.", {"p"}},
        {"a parallel to a cluster without a line", {z(B::paralleleDurchPunkt, {"p", "KP", "A", ""})},
         "p konnte nicht als Parallele zu KP durch A erzeugt werden: Der Klumpen KP enthält keine Gerade, Strecke "
         "oder Strahl.",
         {"p"}},
        {"a regular polygon over a cluster without segments", {z(B::neck, {"n", "KP", "5", ""})},
         "Der Klumpen KP enthält keine Strecke; es wurde kein Vieleck gezeichnet.", {"n"}},
        {"a parabola of abc steps", {z(B::parabelPrep, {"pa", "abc", "C", "g"}, {1, 0, 0})},
         "Die Schrittzahl abc lässt sich nicht auswerten; es wurde nichts gezeichnet.", {"pa"}},
        {"a rectangle at an unknown anchor", {z(B::rechteckPrep, {"R", "Q", "2", "3"})},
         "Der Anker Q ist weder ein Punkt noch ein Klumpen noch ein Paar aus zwei Koordinaten; es wurde kein "
         "Rechteck gezeichnet.",
         {"R"}},
        {"a point series of an empty sequence", {z(B::punktserie, {"ps", "e", "e", "Q"})},
         "Die Zahlenfolge e hat keine Glieder; es wurde nichts gezeichnet.", {"ps"}},
        {"a member beyond the end", {z(B::folgenglied, {"m", "f", "7", ""})},
         "Fehlerhafter Index bei Folge f. Die Zahl m wurde nicht angelegt.", {"m"}},
        {"the image of an unknown object", {z(B::drehung, {"r", "A", "90", ""}), z(B::abbilden, {"i", "Q", "r", ""})},
         "Das Objekt Q ist unbekannt; es wurde nichts abgebildet.", {"i"}},
        {"the image of a circle under a shear",
         {z(B::scherung, {"r", "A", "C", "D"}), z(B::abbilden, {"i", "k", "r", ""})},
         "Beim Scheren gehen Kreise in kein von Zirkelwerk verwaltetes Objekt über.", {"i"}},
        {"a bar chart of side 0", {z(B::stabdiagramm, {"S", "f", "0", "A"})},
         "Die Seitenlänge ist 0; sie muss von 0 verschieden sein; das Stabdiagramm wurde nicht gezeichnet.", {"S"}},
        {"a text at a line", {z(B::punktBetextung, {"", "g", "hallo", ""})},
         "g ist kein Punkt; es wurde kein Text angebracht.", {}},
        {"a member added to a point", {z(B::bereichern, {"A", "B", "", ""})},
         "A ist weder ein Klumpen noch eine Zahlenfolge; es wurde nichts angefügt.", {}},
        {"the origin moved onto a line", {z(B::verschiebeUrsprungAuf, {"", "g", "", ""})},
         "g ist kein Punkt; der Ursprung wurde nicht verschoben.", {}},
        {"a perpendicular bisector of a segment and a point", {z(B::mittelsenkrechte, {"m", "", "s", "A"})},
         "m konnte nicht als Mittelsenkrechte zu s und A erzeugt werden: Es werden zwei Punkte gebraucht.", {"m"}},
        {"a cluster deleted that is a point", {z(B::klumpenSamtInhaltLoeschen, {"", "A", "", ""})},
         "A ist kein Klumpen; es wurde nichts gelöscht.", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        laufen(f.zeilen);
        EXPECT_TRUE(lok) << message;
        EXPECT_TRUE(istPunkt("Z")) << message;
        const int nr = ersteZeile + static_cast<int>(f.zeilen.size()) - 1;
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.\nZeile " + std::to_string(nr) +
                               " hat nichts bewirkt: " + f.grund);
        for (const std::string& n : f.nichtDa) EXPECT_EQ(zw::index.count(n), 0u) << n;
        // The points the supply made are where they were: the line moved and renamed nothing.
        EXPECT_EQ(punktListe.at("A").x, 0);
        EXPECT_EQ(punktListe.at("B").x, 3);
        EXPECT_TRUE(fehlendeVerweise().empty()) << fehlendeVerweiseText();
    }
}

// A teacher's loop over the radii k - 1 makes no circle for k = 1, and the loop goes on; the end of the run
// tells the first line that made nothing and how often one did.
TEST_F(OhneWirkung, EineSchleifeUeberRadienGehtUeberDenRadius0Hinweg) {
    laufen({z(B::zahlOderFunktion, {"n", "0", "", ""}), z(B::zahlOderFunktion, {"r", "n-1", "", ""}, {0, 0, 1}),
            z(B::wiederholStart, {"", "3", "", ""}), z(B::plusN, {"n", "1", "", ""}),
            z(B::kreis, {"c", "A", "r", ""}), z(B::wiederholEnde)});
    EXPECT_TRUE(lok) << message;
    EXPECT_TRUE(istPunkt("Z"));
    // Radii 0, 1 and 2: the second and third pass make their circles.
    std::vector<double> radien;
    for (const auto& [name, kreis] : kreisListe)
        if (name != "k") radien.push_back(kreis.radius);
    std::sort(radien.begin(), radien.end());
    EXPECT_EQ(radien, (std::vector<double>{1, 2}));
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.\nZeile " + std::to_string(ersteZeile + 4) +
                           " hat nichts bewirkt: Der Radius eines Kreises muss positiv sein, 0.0 ist es nicht; es "
                           "wurde kein Kreis gezeichnet.");

    // Every pass of a loop that makes nothing is counted.
    plattform = frischerZustand();
    laufen({z(B::wiederholStart, {"", "3", "", ""}), z(B::kreis, {"c", "A", "0", ""}), z(B::wiederholEnde)});
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(message.substr(message.rfind('\n') + 1), "Noch 2 weitere Male hat eine Zeile nichts bewirkt.");
}

// A run that stops at an error tells the line that made nothing before it too: the later line may fail for
// want of what the earlier one did not make.
TEST_F(OhneWirkung, NachEinemFehlerSagtDerLaufAuchWasNichtsBewirkte) {
    laufen({z(B::kreis, {"c", "A", "0", ""}), z(B::kreisTangenten, {"t", "", "D", "c"}),
            z(B::strecke, {"u", "A", "Q", ""})});
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find(" Fehler in Zeile " + std::to_string(ersteZeile + 2)), std::string::npos) << message;
    EXPECT_NE(message.find("\nZeile " + std::to_string(ersteZeile) + " hat nichts bewirkt: Der Radius"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("Noch 1 weiteres Mal hat eine Zeile nichts bewirkt."), std::string::npos) << message;
}

// A line that made nothing leaves nothing behind, not even a temporary name it bound on the way, nor the
// name it would have corrected in the list.
TEST_F(OhneWirkung, EineZeileOhneWirkungHinterlaesstNichts) {
    laufen({z(B::drehung, {"#r", "g", "90", ""})});
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(tVerteiler.count("#r"), 0u);
    EXPECT_TRUE(abbildungListe.empty());
    EXPECT_EQ(codeFeld[ersteZeile].neun(), "#r");
}

// Where some steps of a line make their objects and others make nothing, the line stands with what it made:
// the circle about each point of a cluster whose first point is the one it should pass through, the
// tangents from each point of a cluster whose first point lies inside the circle.
TEST_F(OhneWirkung, SchritteOhneWirkungLassenDieAnderenStehen) {
    struct Fall {
        const char* was;
        std::vector<CodeZeile> zeilen;
        std::vector<std::string> da;
    };
    const std::vector<Fall> faelle = {
        {"circles about the points of a cluster", {z(B::kreisDurch1, {"c", "KP", "A", ""})}, {"c"}},
        {"tangents from the points of a cluster", {z(B::klumpen, {"KT", "A,E", "", ""}), z(B::kreisTangenten, {"t", "", "KT", "k"})},
         {"t", "t2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        plattform = frischerZustand();
        laufen(f.zeilen);
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
        for (const std::string& n : f.da) EXPECT_TRUE(istKreis(n) || istGerade(n)) << n;
    }
}

// The image of a sequence under a formula passes over the members without a value; where no member has
// one, the line is refused.
TEST_F(OhneWirkung, EinBildDerFolgeUebergehtGliederOhneWert) {
    laufen({z(B::zahlOderFunktion, {"x", "0", "", ""}), z(B::zahlOderFunktion, {"w", "x^0.5", "", ""}, {0, 0, 1}),
            z(B::folge, {"q", "-2,-1,0,1,4", "", ""}), z(B::bildfolge, {"t", "q", "w", ""})});
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(message, "Ende der Anweisungsliste erreicht.");
    std::vector<double> t;
    for (const Genau& g : zahlfolgenListe.at("t").glieder) t.push_back(grob(g));
    EXPECT_EQ(t, (std::vector<double>{0, 1, 2}));

    plattform = frischerZustand();
    laufen({z(B::zahlOderFunktion, {"x", "0", "", ""}), z(B::zahlOderFunktion, {"w", "x^0.5", "", ""}, {0, 0, 1}),
            z(B::folge, {"q", "-2,-1", "", ""}), z(B::bildfolge, {"t", "q", "w", ""})});
    EXPECT_FALSE(lok);
    EXPECT_NE(message.find("Die Folge t wurde nicht angelegt: Kein Glied von q ergibt mit w einen Wert."),
              std::string::npos)
        << message;
    EXPECT_FALSE(istPunkt("Z"));
}

// The sum of two sequences run a second time finds its name taken and says so.
TEST_F(OhneWirkung, EineSummenfolgeNenntDenGrundIhrerAbweisung) {
    laufen({z(B::summenFolge, {"T", "f", "f", ""}), z(B::summenFolge, {"T", "f", "f", ""})});
    EXPECT_FALSE(lok);
    EXPECT_EQ(message.substr(message.rfind('\n') + 1), " Der Name T ist schon vergeben.");
}

}  // namespace
