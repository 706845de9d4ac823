#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <memory>

#include "canvas/polygrafik.h"
#include "controller/hauptfenster.h"
#include "controller/state.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

// The whole main window, as the tests that drive it through its widgets need it: made anew for every
// test on a fresh state of core and controller, with its canvas, and destroyed before the next test.
namespace zw::test {

class FensterTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        resetControllerState();
        sichereQApp();
        fenster = std::make_unique<Hauptfenster>();
        grafik = qobject_cast<PolyGrafik*>(fenster->leinwand());
        ASSERT_NE(grafik, nullptr);
    }
    void TearDown() override {
        fenster.reset();
        ZwTest::TearDown();
    }

    // The widget of the window with that object name; a failure when the window has none.
    template <typename T>
    T* feld(const char* name) {
        T* w = fenster->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::unique_ptr<Hauptfenster> fenster;
    PolyGrafik* grafik = nullptr;
};

}  // namespace zw::test
