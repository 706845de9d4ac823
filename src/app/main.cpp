#include <QApplication>

#include <memory>

#include "controller/hauptfenster.h"
#include "plattform_qt.h"
#include "state.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirkelwerk"));
    zw::installierePlattform(std::make_shared<zw::QtPlattform>());
    zw::resetAll();
    zw::Hauptfenster fenster;
    fenster.show();
    return app.exec();
}
