// The window's entry and the canvas's point button are two ways into the same changes of the
// program: a point line stored either way, and a run after the canvas rewrote a line, give the same
// list, store and fields as the window's own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "canvas/bildvorrat.h"
#include "canvas/szene.h"
#include "canvas/szenenbau.h"
#include "controller/anzeigebefehle.h"
#include "controller/dateibefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "gui/canvas/leinwand_fixture.h"
#include "gui/fenster_fixture.h"
#include "program/zeilen.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class ZweiWege : public FensterTest {
protected:
    void SetUp() override {
        anwendung();
        FensterTest::SetUp();
    }

    // The info field of the window says something about the construction as it stands.
    void infoFuellen() {
        fenster->controller().info2Feld = "A ist der Punkt (1.00; 1.00).";
        fenster->zeigen();
    }
    std::string infoImFenster() { return feld<QPlainTextEdit>("info2Feld")->toPlainText().toStdString(); }

    // The point button pressed as the user presses it.
    void punktKnopf(const std::string& traeger, const std::string& x, const std::string& y) {
        feld<QLineEdit>("traegerFeld")->setText(QString::fromStdString(traeger));
        grafik->mausposition = {x, y};
        feld<QPushButton>("punktButton")->click();
    }
    // The window's run command with its value fields as they stand.
    void laufImFenster() { fenster->handle([](ViewController& v) { execB(v); }); }

    // What a way in leaves: the list, the points, the run parameters and the trace.
    std::string text(const char* feldname) { return feld<QLineEdit>(feldname)->text().toStdString(); }
    std::string hinweisImFenster() { return feld<QLabel>("hinweisF")->text().toStdString(); }

    // A line typed into the window in direct mode: it runs and is stored.
    void eingeben(const CodeZeile& z) {
        fenster->handle([&z](ViewController& v) { v.codeBearb(z); });
        ASSERT_TRUE(lok) << message;
    }
    // The names the drawing labels, each with the position of its point.
    static std::map<std::string, std::pair<double, double>> beschriftetePunkte() {
        Szene szene;
        Bildvorrat vorrat;
        vorrat.einstellen(1, true);
        Szenenbau().baue(szene, vorrat);
        std::map<std::string, std::pair<double, double>> namen;
        for (const Szene::Schritt& s : szene.schritte)
            if (s.inhalt == Szene::Inhalt::name && s.objekt && istPunkt(*s.objekt))
                namen[*s.objekt] = {punktListe.at(*s.objekt).x, punktListe.at(*s.objekt).y};
        return namen;
    }
    // Every point line of the list with the position it gives.
    static std::map<std::string, std::pair<double, double>> punktzeilen() {
        std::map<std::string, std::pair<double, double>> zeilen;
        for (const CodeZeile& z : codeFeld)
            if (z.ist(Befehl::punktX)) zeilen[z.neun()] = {std::stod(z.ziel[1]), std::stod(z.ziel[2])};
        return zeilen;
    }

    using Stand = std::tuple<std::vector<CodeZeile>, int, std::map<std::string, std::pair<double, double>>,
                             std::map<std::string, std::string>, std::vector<std::pair<Vektor, Vektor>>>;
    static Stand stand() {
        std::map<std::string, std::pair<double, double>> punkte;
        for (const auto& [n, p] : punktListe) punkte[n] = {p.x, p.y};
        std::map<std::string, std::string> formeln;
        for (const auto& [n, f] : formelListe) formeln[n] = std::to_string(static_cast<int>(f.art)) + ":" + f.x;
        // Each traced position by both its words.
        std::vector<std::pair<Vektor, Vektor>> spur;
        for (const GVektor& v : spurpunktVektoren)
            spur.emplace_back(grob(v), Vektor(fein(v.x1), fein(v.x2)));
        return {codeFeld.zeilen(), neueZeilenNr, punkte, formeln, spur};
    }
};

TEST_F(ZweiWege, EinPunktUeberDasFensterOderDenKnopf) {
    punktZeile(1, "A", "1", "1");
    laufImFenster();
    infoFuellen();
    fenster->controller().codeBearb(punktZeile("P", "1.5", "-2.0"));
    fenster->zeigen();
    EXPECT_TRUE(fenster->controller().info2Feld.empty());
    EXPECT_TRUE(infoImFenster().empty());
    const Stand durchsFenster = stand();

    plattform = zw::test::frischerZustand();
    punktZeile(1, "A", "1", "1");
    laufImFenster();
    infoFuellen();
    punktKnopf("P", "1.50", "-2.00");
    EXPECT_EQ(stand(), durchsFenster);
    EXPECT_TRUE(fenster->controller().info2Feld.empty());
    EXPECT_TRUE(infoImFenster().empty());
    EXPECT_EQ(feld<QPushButton>("punktButton")->text(), "undo");

    // The window's next line ends the offer, and the button says so at once.
    fenster->controller().codeBearb(punktZeile("Q", "0", "0"));
    fenster->zeigen();
    EXPECT_EQ(feld<QPushButton>("punktButton")->text(), "Punkt!");
}

// A run after the button moved a point is the window's run: the parameters of the last run, the
// trace recorded afresh, every object as the run command builds it.
TEST_F(ZweiWege, DerNeulaufNachDemVerschiebenIstDerLaufDesFensters) {
    spurProgramm("3", "nnx");
    feld<QLineEdit>("xWertFeld")->setText("1");
    laufImFenster();
    ASSERT_TRUE(lok) << message;
    ASSERT_EQ(spurpunktVektoren.size(), 3u);

    infoFuellen();
    punktKnopf("B", "3", "0");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(codeFeld[2], punktZeile("B", "3.0", "0.0"));
    EXPECT_TRUE(infoImFenster().empty());
    EXPECT_EQ(feld<QPushButton>("punktButton")->text(), "back");
    const Stand durchDenKnopf = stand();
    ASSERT_TRUE(istPunkt("A"));
    EXPECT_DOUBLE_EQ(punktListe.at("A").x, 1);
    EXPECT_EQ(spurpunktVektoren.size(), 3u);

    feld<QLineEdit>("xWertFeld")->clear();  // an empty field keeps the last value
    laufImFenster();
    EXPECT_EQ(stand(), durchDenKnopf);
    EXPECT_EQ(feld<QPushButton>("punktButton")->text(), "Punkt!");
}

// A new point goes behind the list. Where the store is not the list's run (after a load without a run,
// at a halt, after deleting the objects), the lines yet to run may give the names the pool offers, and
// the run would name the point otherwise: the button places no point, free or on a line, says why in the
// status line and asks for the run. At the list's run it places one whose name no line gives, not even
// a switched-off one, and the run labels every point as its line names it.
TEST_F(ZweiWege, EinNeuerPunktWartetAufDenLaufDerListe) {
    struct Fall {
        const char* was;
        std::function<void()> herstellen;
        std::string grund;
    };
    const std::vector<Fall> faelle = {
        {"after a load without a run",
         [&] {
             ASSERT_TRUE(sichereKonstruktion("dreieck").first);
             plattform->antworten = {"Nur Laden"};
             fenster->handle([](ViewController& v) {
                 v.namensFeld = "dreieck";
                 laden(v);
             });
             ASSERT_TRUE(punktListe.empty());
         },
         "Die geladene Anweisungsliste ist noch nicht gelaufen."},
        {"at a halt", [&] { laufImFenster(); },
         "Die Zeichnung zeigt den Lauf nur bis zum Halt in Zeile 4, nicht die ganze Anweisungsliste."},
        {"after deleting all objects",
         [&] {
             plattform->antworten = {"ja, weg damit!"};
             fenster->handle([](ViewController& v) { loescheAlleObjekteB(v); });
         },
         "Die Objekte sind gelöscht: Die Zeichnung zeigt die Anweisungsliste erst nach einem Lauf wieder."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        eingeben(punktZeile("A", "1", "1"));
        eingeben(punktZeile("B", "3", "1"));
        eingeben(CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "A", "B"}, {0, 0, 0}));
        eingeben(CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0}));
        eingeben(punktZeile("C", "3", "4"));
        eingeben(punktZeile("D", "0", "2"));
        deaktiviereZeilen(6, 6);
        laufImFenster();
        fenster->handle([](ViewController& v) { weiterB(v); });
        ASSERT_TRUE(zeichnungZeigtListe()) << message;
        f.herstellen();

        const Programmliste liste = codeFeld;
        for (const char* traeger : {"", "g"}) {
            SCOPED_TRACE(traeger);
            const std::size_t fragen = plattform->gestellt.size();
            const int piepVorher = plattform->piepser;
            punktKnopf(traeger, "2.00", "2.00");
            EXPECT_EQ(codeFeld, liste);
            ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
            EXPECT_EQ(plattform->gestellt.back().nachricht, zuerstStarten);
            EXPECT_EQ(text("mausfeld"), f.grund);
            EXPECT_EQ(plattform->piepser, piepVorher + 1);
        }

        laufImFenster();
        fenster->handle([](ViewController& v) { weiterB(v); });
        ASSERT_TRUE(zeichnungZeigtListe()) << message;
        const std::set<std::string> gegeben = listenNamen();
        ASSERT_EQ(gegeben, (std::set<std::string>{"A", "B", "C", "D", "g"}));
        punktKnopf("", "2.00", "2.00");
        ASSERT_TRUE(codeFeld[7].ist(Befehl::punktX));
        const std::string neu = codeFeld[7].neun();
        EXPECT_EQ(gegeben.count(neu), 0u) << neu;
        EXPECT_EQ(text("mausfeld"), neu + "(2.0;2.0)");

        laufImFenster();
        fenster->handle([](ViewController& v) { weiterB(v); });
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(beschriftetePunkte(), punktzeilen());
    }
}

// After a change of the list in edit mode that did not run it, the drawing still shows the deleted C:
// the point button places no point on it and moves none (the Part's alert, nothing stored) until the run.
TEST_F(ZweiWege, NachEinerAenderungOhneLaufSetztDerKnopfNichtsBisZumLauf) {
    eingeben(punktZeile("A", "1", "1"));
    eingeben(punktZeile("B", "3", "1"));
    eingeben(CodeZeile(Befehl::kreis, {"c", "B", "1", ""}, {0, 0, 0}));
    plattform->antworten = {"Ja, löschen!"};
    fenster->handle([](ViewController& v) {
        waehleEditModus(v);
        v.nummerF = "3";
        zeileLoeschB(v);
    });
    ASSERT_TRUE(istKreis("c"));
    const Programmliste vorher = codeFeld;
    for (const char* traeger : {"c", "", "A"}) {
        SCOPED_TRACE(traeger);
        const std::size_t fragen = plattform->gestellt.size();
        punktKnopf(traeger, "3.00", "2.00");
        EXPECT_EQ(codeFeld, vorher);
        ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
        EXPECT_EQ(plattform->gestellt.back().nachricht, zuerstStarten);
        EXPECT_EQ(text("mausfeld"), zuerstStarten);
    }
    laufImFenster();
    ASSERT_TRUE(lok) << message;
    punktKnopf("", "3.00", "2.00");
    EXPECT_TRUE(codeFeld[3].ist(Befehl::punktX));
}

// At a halt the lines below it have made nothing yet. The button places no new point then (the next run
// might give its name to an object of those lines), while a move rewrites its line and runs the list
// again: its report is its own (the point and where it went, or what it took back), and the hint says
// where the run waits.
TEST_F(ZweiWege, AmHaltVersetztDerKnopfSeinenPunktUndSetztKeinenNeuen) {
    const std::string halt = "Programmstopp durch Anweisung in Zeile 4 - weiter mit 'Weiter'.";
    const std::string grund =
        "Die Zeichnung zeigt den Lauf nur bis zum Halt in Zeile 4, nicht die ganze Anweisungsliste.";
    struct Fall {
        const char* was;
        const char* traeger;
        const char* x;
        const char* y;
        std::string bericht;  // what the status line shows; empty: the button refused
    };
    const std::vector<Fall> faelle = {
        {"a free point", "", "2.00", "2.00", ""},
        {"a point on the line", "g", "2.00", "2.00", ""},
        {"a move", "A", "1.04", "3.01", "A(1.04;3.01)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        eingeben(punktZeile("A", "1", "1"));
        eingeben(punktZeile("B", "3", "1"));
        eingeben(CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "A", "B"}, {0, 0, 0}));
        ASSERT_EQ(zeileAnhaengen(CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0})), 4);
        ASSERT_EQ(zeileAnhaengen(punktZeile("C", "2", "3")), 5);
        laufImFenster();
        ASSERT_EQ(haltzeile, 4);
        ASSERT_FALSE(istPunkt("C"));

        const Programmliste liste = codeFeld;
        const int piepVorher = plattform->piepser;
        punktKnopf(f.traeger, f.x, f.y);
        if (f.bericht.empty()) {
            EXPECT_EQ(codeFeld, liste);
            EXPECT_EQ(plattform->gestellt.back().nachricht, zuerstStarten);
            EXPECT_EQ(text("mausfeld"), grund);
            EXPECT_EQ(plattform->piepser, piepVorher + 1);
            EXPECT_EQ(haltzeile, 4);
        } else {
            EXPECT_EQ(haltzeile, 4);
            EXPECT_EQ(hinweisImFenster(), halt);
            // "back" puts the old line back, runs the list again, halts there again, and says which point.
            EXPECT_EQ(text("mausfeld"), f.bericht);
            feld<QPushButton>("punktButton")->click();
            EXPECT_EQ(codeFeld[1], punktZeile("A", "1", "1"));
            EXPECT_EQ(haltzeile, 4);
            EXPECT_EQ(text("mausfeld"), "A");
            EXPECT_EQ(hinweisImFenster(), halt);
            EXPECT_EQ(plattform->piepser, piepVorher);
        }

        // The list run again halts at the same line; on from there, every point is made as its line names it.
        laufImFenster();
        ASSERT_EQ(haltzeile, 4);
        fenster->handle([](ViewController& v) { weiterB(v); });
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(beschriftetePunkte(), punktzeilen());
    }
}

}  // namespace
