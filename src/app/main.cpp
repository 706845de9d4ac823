#include <QApplication>

#include <cstdlib>
#include <memory>

#include "controller/hauptfenster.h"
#include "controller/state.h"
#include "plattform_qt.h"
#include "state.h"

int main(int argc, char** argv) {
    zw::freienSpeicherBehalten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirkelwerk"));
    // Every text of the program is German, so the standard dialogs (file overview, message boxes)
    // speak German too, whatever the system's language.
    zw::deutscheStandardTexte();
    auto plattform = std::make_shared<zw::QtPlattform>();
    // Another Documents folder for trial runs; without it the system's folder is used.
    if (const char* ordner = std::getenv("ZW_DOKUMENTE")) plattform->setzeDokumentenOrdner(ordner);
    zw::installierePlattform(plattform);
    zw::resetAll();
    zw::resetControllerState();
    zw::Hauptfenster fenster;
    fenster.show();
    return app.exec();
}
