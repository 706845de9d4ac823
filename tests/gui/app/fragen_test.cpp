// The real message boxes: the keyboard's quick answers of a question that could lose work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "controller/state.h"
#include "controller/viewcontroller.h"
#include "plattform_qt.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

namespace {

// Presses a key in the message box as soon as it is open.
void drueckeSpaeter(int taste, bool& offen) {
    // The pending timer holds the attempt; the attempt itself holds only a weak reference, so it is
    // freed once no timer waits for it any more.
    auto versuch = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> schwach = versuch;
    *versuch = [taste, &offen, schwach](int rest) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (auto selbst = schwach.lock(); selbst && rest > 0)
                QTimer::singleShot(10, [selbst, rest] { (*selbst)(rest - 1); });
            return;
        }
        offen = true;
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(box, &druck);
        // A key that the box ignores would leave it open: close it so the test goes on and fails.
        QTimer::singleShot(50, [] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) b->done(-1);
        });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(300); });
}

class EchteFragen : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        zw::test::sichereQApp();
        zw::installierePlattform(std::make_shared<zw::QtPlattform>());
        zw::controllerState.prozessEnde = [this](int s) { ende.push_back(s); };
    }
    void TearDown() override {
        zw::resetControllerState();
        ZwTest::TearDown();
    }
    std::vector<int> ende;
};

}  // namespace

TEST_F(EchteFragen, EnterUndEscapeBeendenDasProgrammNicht) {
    zw::ViewController vc;
    for (int taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool offen = false;
        drueckeSpaeter(taste, offen);
        vc.beenden();
        EXPECT_TRUE(offen) << taste;
        EXPECT_TRUE(ende.empty()) << taste;
    }
}

TEST_F(EchteFragen, EnterVerwirftBeimNeustartNichts) {
    zw::ViewController vc;
    zw::codeFeld[1] = zw::CodeZeile(10, {"A", "1", "2", ""}, {0, 0, 0});
    zw::neueZeilenNr = 2;
    bool offen = false;
    drueckeSpaeter(Qt::Key_Return, offen);
    vc.neuStart();
    EXPECT_TRUE(offen);
    EXPECT_EQ(zw::codeFeld[1].code, 10);
}
