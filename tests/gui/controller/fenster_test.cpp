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
#include "controller/hauptfenster.h"
#include "controller/state.h"
#include "hilfe.h"
#include "zirkelwerk.h"

using namespace zw;

class Fenster : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        resetControllerState();
        sichereQApp();
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
    }
    template <class T>
    T* teil(const char* name) {
        T* w = fenster->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* menuepunkt(const char* aktion) {
        for (QAction* a : fenster->menuBar()->findChildren<QAction*>())
            if (a->objectName() == QString::fromUtf8(aktion)) return a;
        ADD_FAILURE() << aktion;
        return nullptr;
    }
    std::unique_ptr<Hauptfenster> fenster;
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
    EXPECT_FALSE(teil<QPushButton>("tuEsF")->isVisible());
    menuepunkt("definierePunktB")->trigger();
    EXPECT_TRUE(teil<QPushButton>("tuEsF")->isVisible());
    EXPECT_TRUE(teil<QPushButton>("tusNichtB")->isVisible());
    EXPECT_TRUE(teil<QLabel>("hinweisF")->text().contains(":N"));

    teil<QLineEdit>("namensFeld")->setText(" P ");
    teil<QLineEdit>("xWertFeld")->setText("1");
    teil<QLineEdit>("yWertFeld")->setText("2");
    teil<QPushButton>("tuEsF")->click();

    EXPECT_EQ(codeFeld[1], CodeZeile(Befehl::punktX, {"P", "1", "2", ""}, {0, 0, 0}));
    EXPECT_FALSE(teil<QPushButton>("tuEsF")->isVisible());
    EXPECT_EQ(teil<QLineEdit>("nummerF")->text(), QStringLiteral("1"));
    EXPECT_EQ(teil<QLabel>("hinweisF")->text().toStdString(), codeFeld[1].code2Text());
    EXPECT_TRUE(teil<QPlainTextEdit>("listFeld")->toPlainText().startsWith(QStringLiteral("1.  ")));
    EXPECT_TRUE(punktListe.count("P"));
}

TEST_F(Fenster, ModusKnoepfeUndRegler) {
    teil<QLineEdit>("namensFeld")->setText("weg");
    teil<QRadioButton>("editModeB")->click();
    EXPECT_EQ(aktuellerModus, eingabeArt::edit);
    EXPECT_TRUE(teil<QPushButton>("test2B")->isEnabled());
    EXPECT_EQ(teil<QLineEdit>("namensFeld")->text(), QString());
    teil<QRadioButton>("directModeB")->click();
    EXPECT_EQ(aktuellerModus, eingabeArt::direct);
    EXPECT_FALSE(teil<QPushButton>("test2B")->isEnabled());

    teil<QSlider>("dezimalenWahlWert")->setValue(5);
    EXPECT_EQ(dezimalen, 5);
    menuepunkt("dez3Wahl")->trigger();
    EXPECT_EQ(dezimalen, 3);
}

TEST_F(Fenster, SchliessenFragtWieBeenden) {
    std::vector<int> ende;
    controllerState.prozessEnde = [&](int s) { ende.push_back(s); };
    plattform->antworten = {"Nein, noch nicht beenden"};
    fenster->close();
    EXPECT_TRUE(ende.empty());
    EXPECT_EQ(plattform->gestellt.back().nachricht, "Wirklich beenden?");
    plattform->antworten = {"Ja, ohne Speichern beenden"};
    fenster->close();
    EXPECT_EQ(ende, std::vector<int>{0});
}

TEST_F(Fenster, ReglerFolgtJedemDezimalenMenuepunkt) {
    auto* regler = teil<QSlider>("dezimalenWahlWert");
    for (int n : {5, 0, 8, 1, 2, 7, 3, 6, 4}) {
        menuepunkt(("dez" + std::to_string(n) + "Wahl").c_str())->trigger();
        EXPECT_EQ(dezimalen, n);
        EXPECT_EQ(regler->value(), n);
    }
    regler->setValue(6);  // and the slider still sets them itself
    EXPECT_EQ(dezimalen, 6);
}

TEST_F(Fenster, ZeileBearbeitenNurImEditierModus) {
    auto* bearbeiten = teil<QPushButton>("test2B");
    EXPECT_FALSE(bearbeiten->isEnabled());
    teil<QRadioButton>("editModeB")->click();
    EXPECT_TRUE(bearbeiten->isEnabled());
    // A run switches back to direct mode: the button follows.
    teil<QPushButton>("execB")->click();
    EXPECT_TRUE(teil<QRadioButton>("directModeB")->isChecked());
    EXPECT_FALSE(bearbeiten->isEnabled());
}

TEST_F(Fenster, ListenfeldStehtUntenLinks) {
    auto* liste = teil<QPlainTextEdit>("listFeld");
    const QRect r(liste->mapTo(fenster.get(), QPoint(0, 0)), liste->size());
    const QRect l(fenster->leinwand()->mapTo(fenster.get(), QPoint(0, 0)), fenster->leinwand()->size());
    EXPECT_LT(r.center().x(), l.left()) << "links von der Leinwand";
    EXPECT_GT(r.center().y(), fenster->height() / 2) << "in der unteren Hälfte";
}

TEST_F(Fenster, FelderZeigenIhrenNeuenTextBevorEineFrageAufgeht) {
    // A platform that looks at the window while the question is open.
    struct Beobachter : test::TestPlattform {
        QPlainTextEdit* liste = nullptr;
        QString gesehen;
        std::string frage(const Frage& f) override {
            gesehen = liste->toPlainText();
            return test::TestPlattform::frage(f);
        }
    };
    auto beobachter = std::make_shared<Beobachter>();
    beobachter->liste = teil<QPlainTextEdit>("listFeld");
    installierePlattform(beobachter);
    menuepunkt("showhelp")->trigger();
    ASSERT_FALSE(beobachter->gestellt.empty());
    EXPECT_EQ(beobachter->gestellt.back().nachricht,
              "Info zum Programm steht im Fenster unten links (ggf. nach oben scrollen).");
    EXPECT_EQ(beobachter->gesehen.toStdString(), infotext + "\n\n" + bedienungstext);
}

TEST_F(Fenster, AnzeigenZeigenLangeZahlenVonVorn) {
    for (const char* name : {"xminL", "yminL", "breiteL"}) {
        auto* f = teil<QLineEdit>(name);
        EXPECT_GE(f->width(), f->fontMetrics().horizontalAdvance(QStringLiteral("-12345.6"))) << name;
        f->setText(QStringLiteral("-123456789012345.5"));
        EXPECT_EQ(f->cursorPosition(), 0) << name;
    }
}
