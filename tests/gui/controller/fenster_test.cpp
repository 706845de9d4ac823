// The Qt window: menus from the table, the fields wired to the controller, a command typed and done.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "controller/befehle.h"
#include "gui/fenster_fixture.h"
#include "hilfe.h"
#include "zirkelwerk.h"

using namespace zw;

// Opens the real window and works it as a user would: widgets and menu items are found by object
// name, then triggered, filled or clicked. The tests check both sides of the wiring, the widgets
// and the global program state behind them, such as codeFeld, aktuellerModus and dezimalen.
// Questions go to a test platform that records them and gives the queued answers. The window must
// be shown before a test starts, because Qt reports the children of a hidden window as not
// visible.
class Fenster : public zw::test::FensterTest {
protected:
    void SetUp() override {
        // The base class comes first, since fenster is used right after it.
        FensterTest::SetUp();
        fenster->show();
    }
    QAction* menuepunkt(const char* aktion) {
        // The search is recursive, so items inside submenus are found too. An unknown name is
        // reported as a failure and gives a null pointer, which callers use unchecked, so pass
        // only names that exist.
        for (QAction* a : fenster->menuBar()->findChildren<QAction*>())
            if (a->objectName() == QString::fromUtf8(aktion)) return a;
        ADD_FAILURE() << aktion;
        return nullptr;
    }
};

TEST_F(Fenster, MenuesAusDerTabelleNachArtGruppiert) {
    QStringList titel;
    for (QAction* a : fenster->menuBar()->actions()) titel << a->text();
    QStringList erwartet;
    for (const auto& g : menueGruppen()) erwartet << QString::fromStdString(g);
    EXPECT_EQ(titel, erwartet);
    // Every entry is one item, in its menu or in a submenu of it.
    std::function<int(QMenu*)> blaetter = [&](QMenu* m) {
        int n = 0;
        // An action with a submenu counts as the leaves below it, not as itself: two plain items
        // and a submenu of three make 5. A separator would count as an item and upset the
        // comparison with the table.
        for (QAction* a : m->actions()) n += a->menu() ? blaetter(a->menu()) : 1;
        return n;
    };
    int eintraege = 0;
    for (QAction* m : fenster->menuBar()->actions()) eintraege += blaetter(m->menu());
    EXPECT_EQ(eintraege, static_cast<int>(menueEintraege().size()));
    EXPECT_EQ(menuepunkt("execB")->shortcut(), QKeySequence(QStringLiteral("F5")));
    EXPECT_EQ(fenster->leinwand()->width(), fenster->leinwand()->height());
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Fenster, PunktUeberMenueUndFelder) {
    // The two buttons belong to a waiting proposal: hidden at first, shown by the menu item, and
    // hidden again once the command is done.
    EXPECT_FALSE(feld<QPushButton>("tuEsF")->isVisible());
    menuepunkt("definierePunktB")->trigger();
    EXPECT_TRUE(feld<QPushButton>("tuEsF")->isVisible());
    EXPECT_TRUE(feld<QPushButton>("tusNichtB")->isVisible());
    EXPECT_TRUE(feld<QLabel>("hinweisF")->text().contains(":N"));

    feld<QLineEdit>("namensFeld")->setText(" P ");
    feld<QLineEdit>("xWertFeld")->setText("1");
    feld<QLineEdit>("yWertFeld")->setText("2");
    feld<QPushButton>("tuEsF")->click();

    // The name arrives without its blanks, and the fourth text is empty because Z was not filled
    // in.
    EXPECT_EQ(codeFeld[1], CodeZeile(Befehl::punktX, {"P", "1", "2", ""}, {0, 0, 0}));
    EXPECT_FALSE(feld<QPushButton>("tuEsF")->isVisible());
    EXPECT_EQ(feld<QLineEdit>("nummerF")->text(), QStringLiteral("1"));
    EXPECT_EQ(feld<QLabel>("hinweisF")->text().toStdString(), codeFeld[1].code2Text());
    EXPECT_TRUE(feld<QPlainTextEdit>("listFeld")->toPlainText().startsWith(QStringLiteral("1.  ")));
    EXPECT_TRUE(punktListe.count("P"));
}

TEST_F(Fenster, ModusKnoepfeUndRegler) {
    // Typed only to show that the change of mode empties the field.
    feld<QLineEdit>("namensFeld")->setText("weg");
    feld<QRadioButton>("editModeB")->click();
    EXPECT_EQ(aktuellerModus, eingabeArt::edit);
    EXPECT_TRUE(feld<QPushButton>("test2B")->isEnabled());
    EXPECT_EQ(feld<QLineEdit>("namensFeld")->text(), QString());
    feld<QRadioButton>("directModeB")->click();
    EXPECT_EQ(aktuellerModus, eingabeArt::direct);
    EXPECT_FALSE(feld<QPushButton>("test2B")->isEnabled());

    feld<QSlider>("dezimalenWahlWert")->setValue(5);
    EXPECT_EQ(dezimalen, 5);
    menuepunkt("dez3Wahl")->trigger();
    EXPECT_EQ(dezimalen, 3);
}

TEST_F(Fenster, SchliessenFragtWieBeenden) {
    std::vector<int> ende;
    // Takes the place of ending the process, which would end the test run too. It holds a
    // reference to the local ende, so it must not be called after this test.
    controllerState.prozessEnde = [&](int s) { ende.push_back(s); };
    plattform->antworten = {"Nein, noch nicht beenden"};
    fenster->close();
    EXPECT_TRUE(ende.empty());
    EXPECT_EQ(plattform->gestellt.back().nachricht, "Wirklich beenden?");
    plattform->antworten = {"Ja, ohne Speichern beenden"};
    fenster->close();
    // Only the second close reached the end, once and with status 0.
    EXPECT_EQ(ende, std::vector<int>{0});
}

TEST_F(Fenster, ReglerFolgtJedemDezimalenMenuepunkt) {
    auto* regler = feld<QSlider>("dezimalenWahlWert");
    // Each value from 0 to 8 comes once and out of order, so a slider that stays put or merely
    // counts up is caught.
    for (int n : {5, 0, 8, 1, 2, 7, 3, 6, 4}) {
        menuepunkt(("dez" + std::to_string(n) + "Wahl").c_str())->trigger();
        EXPECT_EQ(dezimalen, n);
        EXPECT_EQ(regler->value(), n);
    }
    regler->setValue(6);  // and the slider still sets them itself
    EXPECT_EQ(dezimalen, 6);
}

TEST_F(Fenster, ZeileBearbeitenNurImEditierModus) {
    auto* bearbeiten = feld<QPushButton>("test2B");
    EXPECT_FALSE(bearbeiten->isEnabled());
    feld<QRadioButton>("editModeB")->click();
    EXPECT_TRUE(bearbeiten->isEnabled());
    // A run switches back to direct mode: the button follows.
    feld<QPushButton>("execB")->click();
    EXPECT_TRUE(feld<QRadioButton>("directModeB")->isChecked());
    EXPECT_FALSE(bearbeiten->isEnabled());
}

TEST_F(Fenster, ListenfeldStehtUntenLinks) {
    auto* liste = feld<QPlainTextEdit>("listFeld");
    // Both rectangles are mapped into window coordinates, because a widget's own position is
    // relative to its parent and could not be compared.
    const QRect r(liste->mapTo(fenster.get(), QPoint(0, 0)), liste->size());
    const QRect l(fenster->leinwand()->mapTo(fenster.get(), QPoint(0, 0)), fenster->leinwand()->size());
    EXPECT_LT(r.center().x(), l.left()) << "links von der Leinwand";
    // Qt's y axis points down, so a greater y is lower in the window.
    EXPECT_GT(r.center().y(), fenster->height() / 2) << "in der unteren Hälfte";
}

TEST_F(Fenster, FelderZeigenIhrenNeuenTextBevorEineFrageAufgeht) {
    // A platform that looks at the window while the question is open.
    struct Beobachter : test::TestPlattform {
        QPlainTextEdit* liste = nullptr;
        QString gesehen;
        std::string frage(const Frage& f) override {
            // The list is read before the base class records and answers the question. A look
            // after the trigger would come too late to tell whether the text was there while the
            // question was open.
            gesehen = liste->toPlainText();
            return test::TestPlattform::frage(f);
        }
    };
    auto beobachter = std::make_shared<Beobachter>();
    // Must be set before the menu item is triggered, since frage reads the list through this
    // pointer.
    beobachter->liste = feld<QPlainTextEdit>("listFeld");
    installierePlattform(beobachter);
    menuepunkt("showhelp")->trigger();
    // The new platform keeps its own record, so the question is looked up here and not in
    // plattform.
    ASSERT_FALSE(beobachter->gestellt.empty());
    EXPECT_EQ(beobachter->gestellt.back().nachricht,
              "Info zum Programm steht im Fenster unten links (ggf. nach oben scrollen).");
    EXPECT_EQ(beobachter->gesehen.toStdString(), infotext + "\n\n" + bedienungstext);
}

TEST_F(Fenster, AnzeigenZeigenLangeZahlenVonVorn) {
    for (const char* name : {"xminL", "yminL", "breiteL"}) {
        auto* f = feld<QLineEdit>(name);
        EXPECT_GE(f->width(), f->fontMetrics().horizontalAdvance(QStringLiteral("-12345.6"))) << name;
        f->setText(QStringLiteral("-123456789012345.5"));
        // QLineEdit puts the cursor at the end after setText and would scroll a long number to its
        // last digits; position 0 keeps the sign and the leading digits in view.
        EXPECT_EQ(f->cursorPosition(), 0) << name;
    }
}
