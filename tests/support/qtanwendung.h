#pragma once

#include <QApplication>

namespace zw::test {

// The Qt application that widget tests need: made on first use and kept until the test program ends.
inline void sichereQApp() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
}

}  // namespace zw::test
