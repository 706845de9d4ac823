// The window's fields after each command say what is true then: after the point button placed, moved or
// took back a point, after a continued run, a new start and a load, nothing in them speaks of the
// construction as it was before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/dateibefehle.h"
#include "controller/laufbefehle.h"
#include "gui/fenster_fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class Stand : public FensterTest {
protected:
    std::string text(const char* name) { return feld<QLineEdit>(name)->text().toStdString(); }
    std::string hinweis() { return feld<QLabel>("hinweisF")->text().toStdString(); }
    std::string liste() { return feld<QPlainTextEdit>("listFeld")->toPlainText().toStdString(); }
    bool weiterSichtbar() { return !feld<QPushButton>("weiter")->isHidden(); }

    // The program as typed lines, run as the run command runs it.
    void programm(const std::vector<CodeZeile>& zeilen) {
        for (std::size_t i = 0; i < zeilen.size(); ++i) zeileErsetzen(i + 1, zeilen[i]);
        aktualisiereZeilennummer();
        fenster->handle([](ViewController& v) { execB(v); });
    }
    // The point button pressed as the user presses it, after a left drag to (x, y).
    void punktKnopf(const std::string& traeger, const std::string& x = "", const std::string& y = "") {
        feld<QLineEdit>("traegerFeld")->setText(QString::fromStdString(traeger));
        if (!x.empty()) grafik->mausposition = {x, y};
        feld<QPushButton>("punktButton")->click();
    }
    // A left drag that ends at the view position (px, py), measured from the top left; the canvas may
    // show the view smaller than its 800 view points.
    void ziehen(double px, double py) {
        const QPointF p(px * grafik->massstab(), py * grafik->massstab());
        QMouseEvent druck(QEvent::MouseMove, p, grafik->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grafik, &druck);
    }
};

const CodeZeile haltZeile = CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0});

}  // namespace

TEST_F(Stand, JedesFeldSagtNachJedemBefehlWasGilt) {
    const std::string ende = "Ende der Anweisungsliste erreicht.";
    const std::string stopp = "Programmstopp durch Anweisung in Zeile 2 - weiter mit 'Weiter'.";
    struct Fall {
        const char* name;
        std::vector<CodeZeile> programm;           // run before the action
        std::function<void()> aktion;
        std::string hinweis;
        std::vector<std::string> inDerListe;        // texts the list field shows
        std::vector<std::string> nichtInDerListe;   // texts it no longer shows
        std::string zeile;                          // the line-number field
        std::string maus;                           // the canvas's status line
        bool weiter;
    };
    const std::string a11 = "A sei der Punkt mit den Koordinaten (1.00; 1.00).";
    const std::string a44 = "A sei der Punkt mit den Koordinaten (4.00; 4.00).";
    const std::string b23 = "B sei der Punkt mit den Koordinaten (2.00; 3.00).";
    const std::vector<Fall> faelle = {
        {"Punkt gesetzt", {punktZeile("A", "1", "1")}, [&] { punktKnopf("", "2", "3"); }, b23, {a11, b23}, {},
         "2", "B(2.0;3.0)", false},
        {"Punkt versetzt", {punktZeile("A", "1", "1"), punktZeile("B", "2", "3")},
         [&] { punktKnopf("A", "4", "4"); }, ende, {a44, b23}, {a11}, "1", "A(4.0;4.0)", false},
        {"Setzen zurückgenommen", {punktZeile("A", "1", "1")},
         [&] {
             punktKnopf("", "2", "3");
             punktKnopf("");
         },
         "", {a11}, {b23}, "1", "", false},
        {"Versetzen zurückgenommen", {punktZeile("A", "1", "1"), punktZeile("B", "2", "3")},
         [&] {
             punktKnopf("A", "4", "4");
             punktKnopf("");
         },
         ende, {a11, b23}, {a44}, "1", "A", false},
        // A move and its "back" run the list again, which halts again: the hint says so beside Continue,
        // and the status line still names the point and where it went, or the point put back.
        {"Versetzen hält", {punktZeile("A", "1", "1"), haltZeile, punktZeile("B", "2", "3")},
         [&] { punktKnopf("A", "4", "4"); }, stopp, {a44}, {a11}, "1", "A(4.0;4.0)", true},
        {"zurück hält wieder", {punktZeile("A", "1", "1"), haltZeile, punktZeile("B", "2", "3")},
         [&] {
             punktKnopf("A", "4", "4");
             fenster->handle([](ViewController& v) { weiterB(v); });
             punktKnopf("");
         },
         stopp, {a11}, {a44}, "1", "A", true},
        // Continue ends the halt the canvas reported: its report goes, the mouse position would stay.
        {"Weiter nach dem Halt", {punktZeile("A", "1", "1"), haltZeile, punktZeile("B", "2", "3")},
         [&] {
             punktKnopf("A", "4", "4");
             fenster->handle([](ViewController& v) { weiterB(v); });
         },
         ende, {a44}, {}, "1", "", false},
        {"Neustart", {punktZeile("A", "1", "1")},
         [&] {
             punktKnopf("", "2", "3");
             fenster->handle([](ViewController& v) { neuStart(v); });
         },
         "", {}, {a11, b23}, "", "", false},
        {"Nur laden", {punktZeile("A", "1", "1")},
         [&] {
             fenster->handle([](ViewController& v) {
                 v.namensFeld = "probe";
                 speichern(v, "probe");
             });
             punktKnopf("", "2", "3");
             plattform->antworten = {"Nur Laden"};
             fenster->handle([](ViewController& v) {
                 v.namensFeld = "probe";
                 laden(v);
             });
         },
         "", {a11}, {b23}, "", "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        programm(f.programm);
        ASSERT_EQ(weiterSichtbar(), f.programm.size() > 1 && f.programm[1] == haltZeile);
        f.aktion();
        EXPECT_EQ(hinweis(), f.hinweis);
        for (const auto& t : f.inDerListe) EXPECT_NE(liste().find(t), std::string::npos) << t << " in " << liste();
        for (const auto& t : f.nichtInDerListe) EXPECT_EQ(liste().find(t), std::string::npos) << t << " in " << liste();
        EXPECT_EQ(text("nummerF"), f.zeile);
        EXPECT_EQ(text("mausfeld"), f.maus);
        EXPECT_EQ(weiterSichtbar(), f.weiter);
    }
}

TEST_F(Stand, DieMauspositionBleibtNachEinemBefehlStehen) {
    // What the status line shows of the mouse is still true after any command; only a report of the
    // button's action belongs to the construction before.
    programm({punktZeile("A", "1", "1")});
    ziehen(400, 400);
    ASSERT_EQ(text("mausfeld"), "(0.00, 0.00)");
    fenster->handle([](ViewController& v) { v.codeBearb(punktZeile("C", "3", "3")); });
    EXPECT_EQ(text("mausfeld"), "(0.00, 0.00)");
    punktKnopf("");
    ASSERT_EQ(text("mausfeld").rfind("B(", 0), 0u);
    fenster->handle([](ViewController& v) { v.codeBearb(punktZeile("D", "3", "3")); });
    EXPECT_EQ(text("mausfeld"), "");
}
