#pragma once

#include "platform/platform.h"

class QAbstractProxyModel;
class QObject;

namespace zw {

// The platform layer on Qt: QApplication::beep, the Documents folder of QStandardPaths (created if
// missing; a test may set another folder) and QMessageBox for questions.
class QtPlattform : public Plattform {
public:
    void piep() override;
    std::string dokumentenOrdner() override;
    std::string frage(const Frage& f) override;
    bool schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt) override;

    // Overrides the Documents folder, for tests; an empty text goes back to the system's folder.
    void setzeDokumentenOrdner(const std::string& ordner) { ordnerUeberschrieben = ordner; }

private:
    std::string ordnerUeberschrieben;
};

// Loads Qt's German texts for the standard dialogs (file overview, message boxes) into the running
// application and makes German the default locale; false when the translation files are missing.
bool deutscheStandardTexte();

// A view of a file model (QFileSystemModel) in German whatever the system's language: the file model
// writes sizes, kinds and dates in the system's language ("407 bytes"), the overview shows "407 Bytes".
QAbstractProxyModel* deutscheDateiliste(QObject* eltern);

}  // namespace zw
