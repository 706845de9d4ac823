// While the window idles with the keyboard in a text field, its cursor blinks: a blink repaints that
// field and nothing else, the canvas above all (a pass of the canvas builds and draws the whole scene).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "controller/hauptfenster.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

namespace {

// Counts the paint events each widget receives.
class Malzaehler : public QObject {
public:
    std::map<QObject*, int> malen;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++malen[ziel];
        return false;
    }
};

class Blinken : public ZwTest {};

TEST_F(Blinken, EinBlinkenMaltNurSeinFeld) {
    zw::test::sichereQApp();
    zw::resetControllerState();
    zw::Hauptfenster fenster;
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    auto* feld = fenster.findChild<QLineEdit*>(QStringLiteral("namensFeld"));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    // The first passes after showing the window draw everything once.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(feld->hasFocus());

    Malzaehler zaehler;
    qApp->installEventFilter(&zaehler);
    uhr.restart();
    while (uhr.elapsed() < 2600) QApplication::processEvents(QEventLoop::AllEvents, 50);
    qApp->removeEventFilter(&zaehler);

    // At QApplication's flash time of 1 s a cursor shows and hides twice or more in 2.6 s.
    EXPECT_GE(zaehler.malen[feld], 2);
    for (const auto& [w, n] : zaehler.malen)
        EXPECT_EQ(w, feld) << n << " paint events of " << w->metaObject()->className() << " "
                           << w->objectName().toStdString();
}

}  // namespace
