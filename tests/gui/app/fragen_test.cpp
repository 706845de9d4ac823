// The real message boxes: the keyboard's quick answers of a question that could lose work, the buttons
// of a one-answer alert, and Escape in every question with more than one answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "controller/dateibefehle.h"
#include "controller/einstellungsbefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "controller/state.h"
#include "controller/viewcontroller.h"
#include "plattform_qt.h"
#include "support/fixture.h"
#include "support/menue.h"
#include "support/programm.h"
#include "support/qtanwendung.h"

namespace {

// What a test saw of the message box it answered.
struct Beobachtung {
    bool offen = false;
    std::vector<std::string> knoepfe;  // the titles of its buttons, left to right
    std::string escapeKnopf;           // the title of the button Escape chooses, empty when there is none
    std::string standardKnopf;         // the title of the box's default button, empty when there is none
    std::string gewaehlt;              // the title of the button the key chose, empty when it chose none
};

// Presses a key in the message box as soon as it is open and records what the box showed.
void drueckeSpaeter(int taste, Beobachtung& gesehen) {
    // The pending timer holds the attempt; the attempt itself holds only a weak reference, so it is
    // freed once no timer waits for it any more.
    auto versuch = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> schwach = versuch;
    *versuch = [taste, &gesehen, schwach](int rest) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (auto selbst = schwach.lock(); selbst && rest > 0)
                QTimer::singleShot(10, [selbst, rest] { (*selbst)(rest - 1); });
            return;
        }
        gesehen.offen = true;
        QList<QAbstractButton*> knoepfe = box->buttons();
        std::sort(knoepfe.begin(), knoepfe.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (auto* k : knoepfe) gesehen.knoepfe.push_back(k->text().toStdString());
        if (box->escapeButton()) gesehen.escapeKnopf = box->escapeButton()->text().toStdString();
        if (box->defaultButton()) gesehen.standardKnopf = box->defaultButton()->text().toStdString();
        // The key goes where the user's key goes: Return to the leftmost button, as if the user had
        // moved the focus there (it is the acting answer in most questions), Enter and Escape to the
        // button the box focuses itself.
        QWidget* ziel = box->focusWidget() ? box->focusWidget() : box;
        if (taste == Qt::Key_Return && !knoepfe.empty()) ziel = knoepfe.front();
        QKeyEvent druck(QEvent::KeyPress, taste, taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(ziel, &druck);
        if (box->clickedButton()) gesehen.gewaehlt = box->clickedButton()->text().toStdString();
        // A key that the box ignores would leave it open: close it so the test goes on and fails.
        QTimer::singleShot(50, [&gesehen] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gesehen.knoepfe.push_back("(blieb offen)");
                b->done(-1);
            }
        });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(300); });
}

class EchteFragen : public ZwTest {
protected:
    void SetUp() override {
        zw::test::sichereQApp();
        frisch();
    }
    // A fresh state with the real questions; the Documents folder is the scripted platform's empty one.
    void frisch() {
        ZwTest::SetUp();
        auto qt = std::make_shared<zw::QtPlattform>();
        qt->setzeDokumentenOrdner(plattform->ordner);
        zw::installierePlattform(qt);
        zw::resetControllerState();
        ende.clear();
        zw::controllerState.prozessEnde = [this](int s) { ende.push_back(s); };
    }
    void TearDown() override {
        zw::resetControllerState();
        ZwTest::TearDown();
    }
    std::vector<int> ende;
};

// Everything a question could change: the program, the objects, the saved block, the protocol, the
// loop limit, the files in the Documents folder and the end of the process.
struct Stand {
    std::vector<zw::CodeZeile> programm;
    std::map<std::string, zw::grafikArt> objekte;
    std::vector<zw::CodeZeile> block;
    std::string protokoll;
    int maxrep;
    std::set<std::string> dateien;
    std::size_t enden;

    bool operator==(const Stand&) const = default;
};

Stand stand(const std::vector<int>& ende) {
    std::set<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(zw::dokumentenOrdner()))
        dateien.insert(e.path().filename().string());
    return {zw::codeFeld.zeilen(), zw::index, zw::codeBlock, zw::protokoll.text(), zw::maxrep, dateien, ende.size()};
}

}  // namespace

TEST_F(EchteFragen, EnterUndEscapeBeendenDasProgrammNicht) {
    zw::ViewController vc;
    for (int taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Beobachtung gesehen;
        drueckeSpaeter(taste, gesehen);
        beenden(vc);
        EXPECT_TRUE(gesehen.offen) << taste;
        EXPECT_TRUE(ende.empty()) << taste;
    }
}

TEST_F(EchteFragen, EnterVerwirftBeimNeustartNichts) {
    zw::ViewController vc;
    zw::zeileErsetzen(1, zw::CodeZeile(zw::Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}));
    zw::aktualisiereZeilennummer();
    Beobachtung gesehen;
    drueckeSpaeter(Qt::Key_Return, gesehen);
    neuStart(vc);
    EXPECT_TRUE(gesehen.offen);
    EXPECT_EQ(zw::codeFeld[1].befehl(), zw::Befehl::punktX);
}

TEST_F(EchteFragen, EineAntwortZeigtGenauIhrenKnopf) {
    // Alerts that only inform: their one button, no second one without a title; Escape closes them.
    struct Fall {
        const char* name;
        std::function<void(zw::ViewController&)> aktion;
        std::vector<std::string> knoepfe;
    };
    const std::vector<Fall> faelle = {
        {"Hilfe", [](zw::ViewController& vc) { waehleMenuepunkt(vc, "showhelp"); }, {"ok"}},
        {"leeres Protokoll", [](zw::ViewController& vc) { waehleMenuepunkt(vc, "protokollZeigenB"); }, {"Aha"}},
        {"Spur mit 10^9 Punkten",
         [](zw::ViewController& vc) {
             vc.codeBearb(zw::test::punktZeile("A", "0", "0"));
             vc.codeBearb(zw::test::punktZeile("B", "1", "0"));
             vc.codeBearb(zw::CodeZeile(zw::Befehl::strecke, {"s", "A", "B", ""}, {0, 0, 0}));
             vc.vorschlag(zw::Befehl::spur);
             vc.xWertFeld = "A";
             vc.yWertFeld = "s";
             vc.zWertFeld = "B";
             vc.wWertFeld = "1000000000";
             vc.tuEsA();
         },
         {"ok"}},
        {"Misserfolg im Infofeld",
         [](zw::ViewController& vc) {
             zw::lok = false;
             vc.info("Das ging nicht.");
         },
         {"Schade"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        frisch();
        zw::ViewController vc;
        Beobachtung gesehen;
        // The first alert of the action is the one looked at.
        drueckeSpaeter(Qt::Key_Escape, gesehen);
        f.aktion(vc);
        EXPECT_TRUE(gesehen.offen);
        EXPECT_EQ(gesehen.knoepfe, f.knoepfe);
        EXPECT_EQ(gesehen.escapeKnopf, f.knoepfe.front());
    }
}

TEST_F(EchteFragen, EnterUndEscapeAendernInKeinerFrageEtwas) {
    // Every question with more than one answer, reached as the user reaches it; Escape and Enter both
    // choose the answer that changes nothing, which the box shows as its default, or end the question
    // without an answer where every answer acts.
    struct Fall {
        const char* name;
        std::function<void(zw::ViewController&)> vorbereiten;
        std::function<void(zw::ViewController&)> fragen;
        std::string harmlos;  // empty: no answer of the question is harmless
    };
    auto felder = [](zw::ViewController& vc, zw::Befehl code, const std::string& n, const std::string& x,
                     const std::string& y = "") {
        vc.vorschlag(code);
        vc.namensFeld = n;
        vc.xWertFeld = x;
        vc.yWertFeld = y;
        vc.tuEsA();
    };
    auto mitPunktA = [](zw::ViewController& vc) { vc.codeBearb(zw::test::punktZeile("A", "0", "0")); };
    auto imEditModus = [mitPunktA](zw::ViewController& vc) {
        mitPunktA(vc);
        waehleEditModus(vc);
        vc.nummerF = "1";
    };
    auto mitDatei = [mitPunktA](zw::ViewController& vc) {
        mitPunktA(vc);
        ASSERT_TRUE(zw::schreibeDateiAtomar(zw::dokumentenOrdner() + "/Zir_probe.zrk", zw::codefeld2String()));
        vc.namensFeld = "probe";
    };
    const std::vector<Fall> faelle = {
        {"Name vergeben, Ersatz angeboten",
         [mitPunktA](zw::ViewController& vc) {
             mitPunktA(vc);
             zw::strikteNamenWahl = false;
         },
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::punktX, "A", "1", "2"); },
         "Nein, Eingabe abbrechen!"},
        {"fehlgeschlagene Zeile speichern", mitPunktA,
         [](zw::ViewController& vc) { vc.codeBearb(zw::test::punktZeile("B", "unsinn", "1")); },
         "Nein, besser nicht!"},
        {"Zeile überschreiben", imEditModus,
         [](zw::ViewController& vc) { vc.codeBearb(zw::test::punktZeile("B", "3", "3")); }, "Lieber nicht"},
        {"Leerzeile überschreiben",
         [imEditModus](zw::ViewController& vc) {
             imEditModus(vc);
             zw::zeileErsetzen(1, zw::CodeZeile::gespeichert(100, {"", "", "", ""}, {0, 0, 0}));
         },
         [](zw::ViewController& vc) { vc.codeBearb(zw::test::punktZeile("B", "3", "3")); }, "Lieber nicht"},
        {"Zeilen löschen", imEditModus, [](zw::ViewController& vc) { zeileLoeschB(vc); }, "Lieber doch nicht"},
        {"Block sichern", imEditModus, [](zw::ViewController& vc) { blockSichernB(vc); }, "Lieber doch nicht"},
        {"Neustart", mitPunktA, [](zw::ViewController& vc) { neuStart(vc); }, "Nicht neu starten!"},
        {"Speichern", [](zw::ViewController& vc) { vc.namensFeld = "probe"; },
         [](zw::ViewController& vc) { speichernB(vc); }, "Lieber doch nicht."},
        {"Exportieren", [](zw::ViewController& vc) { vc.namensFeld = "probe"; },
         [](zw::ViewController& vc) { exportB(vc); }, "Lieber doch nicht."},
        {"Datei löschen", mitDatei, [](zw::ViewController& vc) { loescheFileB(vc); }, "Lieber doch nicht."},
        {"Datei laden", mitDatei, [](zw::ViewController& vc) { ladenB(vc); }, "Lieber doch nicht."},
        {"gewählte Datei",
         [mitDatei](zw::ViewController& vc) {
             mitDatei(vc);
             vc.dateiWahl = [] { return std::optional<std::string>(zw::dokumentenOrdner() + "/Zir_probe.zrk"); };
         },
         [](zw::ViewController& vc) { zeigeFilesB(vc); }, "Nichts dergleichen!."},
        {"Wiederholungsgrenze", [](zw::ViewController& vc) { vc.xWertFeld = "40"; },
         [](zw::ViewController& vc) { setzeRepMax(vc); }, "lieber nicht"},
        {"Objekte löschen, eines fehlt", mitPunktA,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::loeschen, "", "A,Q"); }, "Lieber doch nicht"},
        {"Zahlname eines Punktes", mitPunktA,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::rechneWurzel, "A", "4"); },
         "Nein, Eingabe abbrechen!"},
        {"Zahl oder Funktion", nullptr,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::zahlOderFunktion, "f", "2"); }, "Abbrechen"},
        {"Bild unter unbekannter Abbildung", mitPunktA,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::abbilden, "A2", "A", "M"); },
         "Nein, Eingabe abbrechen!"},
        {"Punkte auf unbekannter Linie", nullptr,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::punktAufLinieKlumpen, "K", "q"); },
         "Nein, Eingabe abbrechen!"},
        {"Beenden", nullptr, [](zw::ViewController& vc) { beenden(vc); }, "Nein, noch nicht beenden"},
        {"Wenn ohne bekannte Bedingung", nullptr,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::wenn, "", "b"); }, "Nein, Eingabe abbrechen!"},
        {"Protokoll löschen", [](zw::ViewController&) { zw::protokoll = "Wert\n"; },
         [](zw::ViewController& vc) { waehleMenuepunkt(vc, "loescheProtokollB"); }, "Nein, lieber doch nicht"},
        {"Alle Objekte löschen", mitPunktA,
         [](zw::ViewController& vc) { waehleMenuepunkt(vc, "loescheAlleObjekteB"); }, "Lieber doch nicht."},
        // Both answers write a line: no answer is harmless, so Escape ends the question without one.
        {"Zufallspunkte neu oder fest", nullptr,
         [felder](zw::ViewController& vc) { felder(vc, zw::Befehl::zufallspunkte, "Z", "2"); }, ""},
    };
    for (const Fall& f : faelle) {
        for (int taste : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(f.name) + ", Taste " + std::to_string(taste));
            frisch();
            zw::ViewController vc;
            if (f.vorbereiten) f.vorbereiten(vc);
            const Stand vorher = stand(ende);
            Beobachtung gesehen;
            drueckeSpaeter(taste, gesehen);
            f.fragen(vc);
            EXPECT_TRUE(gesehen.offen);
            EXPECT_GE(gesehen.knoepfe.size(), 2u);
            EXPECT_EQ(std::count(gesehen.knoepfe.begin(), gesehen.knoepfe.end(), "(blieb offen)"), 0);
            EXPECT_EQ(gesehen.escapeKnopf, f.harmlos);
            EXPECT_EQ(gesehen.standardKnopf, f.harmlos);
            EXPECT_EQ(gesehen.gewaehlt, f.harmlos);
            EXPECT_TRUE(stand(ende) == vorher);
        }
    }
}
