#include <gtest/gtest.h>

#include <QApplication>

#include "controller/hauptfenster.h"
#include "support/qtanwendung.h"

TEST(Hauptfenster, HatTitelUndLeinwand) {
    zw::test::sichereQApp();
    zw::Hauptfenster fenster;
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Zirkelwerk"));
    ASSERT_NE(fenster.leinwand(), nullptr);
    EXPECT_EQ(fenster.leinwand()->size(), QSize(800, 800));
}
