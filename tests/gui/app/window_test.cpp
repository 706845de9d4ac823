#include <gtest/gtest.h>

#include <QApplication>

#include "controller/hauptfenster.h"

namespace {
int argc = 1;
char name[] = "test";
char* argv[] = {name, nullptr};
}  // namespace

TEST(Hauptfenster, HatTitelUndLeinwand) {
    if (!qApp) new QApplication(argc, argv);
    zw::Hauptfenster fenster;
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Zirkelwerk"));
    ASSERT_NE(fenster.leinwand(), nullptr);
    EXPECT_EQ(fenster.leinwand()->size(), QSize(800, 800));
}
