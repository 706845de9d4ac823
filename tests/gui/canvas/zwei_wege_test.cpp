// The window's entry and the canvas's point button are two ways into the same changes of the
// program: a point line stored either way, and a run after the canvas rewrote a line, give the same
// list, store and fields as the window's own.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "controller/hauptfenster.h"
#include "controller/laufbefehle.h"
#include "gui/canvas/leinwand_fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

class ZweiWege : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        resetControllerState();
        anwendung();
        fenster = std::make_unique<Hauptfenster>();
        grafik = qobject_cast<PolyGrafik*>(fenster->leinwand());
        ASSERT_NE(grafik, nullptr);
    }
    void TearDown() override {
        fenster.reset();
        ZwTest::TearDown();
    }

    template <typename T>
    T* feld(const char* name) {
        return fenster->findChild<T*>(QString::fromUtf8(name));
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
    using Stand = std::tuple<std::vector<CodeZeile>, int, std::map<std::string, std::pair<double, double>>,
                             std::map<std::string, std::string>, std::vector<Vektor>>;
    static Stand stand() {
        std::map<std::string, std::pair<double, double>> punkte;
        for (const auto& [n, p] : punktListe) punkte[n] = {p.x, p.y};
        std::map<std::string, std::string> formeln;
        for (const auto& [n, f] : formelListe) formeln[n] = std::to_string(static_cast<int>(f.art)) + ":" + f.x;
        return {codeFeld, neueZeilenNr, punkte, formeln, spurpunktVektoren};
    }

    std::unique_ptr<Hauptfenster> fenster;
    PolyGrafik* grafik = nullptr;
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

}  // namespace
