#include "plattform_qt.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>

namespace zw {

void QtPlattform::piep() { QApplication::beep(); }

std::string QtPlattform::dokumentenOrdner() {
    QString ordner = ordnerUeberschrieben.empty()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : QString::fromStdString(ordnerUeberschrieben);
    if (ordner.isEmpty()) ordner = QDir::homePath() + QStringLiteral("/Documents");
    QDir().mkpath(ordner);
    return ordner.toStdString();
}

std::string QtPlattform::frage(const Frage& f) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Zirkelwerk"));
    box.setText(QString::fromStdString(f.nachricht));
    box.setInformativeText(QString::fromStdString(f.info));
    std::vector<QPushButton*> knoepfe;
    // One role for all buttons keeps them in the order given; Qt would otherwise sort them by role.
    for (const auto& titel : f.knoepfe)
        knoepfe.push_back(box.addButton(QString::fromStdString(titel), QMessageBox::ActionRole));
    if (knoepfe.empty()) knoepfe.push_back(box.addButton(QStringLiteral("OK"), QMessageBox::ActionRole));
    if (f.sicher >= 0 && static_cast<std::size_t>(f.sicher) < knoepfe.size()) {
        box.setDefaultButton(knoepfe[static_cast<std::size_t>(f.sicher)]);
        box.setEscapeButton(knoepfe[static_cast<std::size_t>(f.sicher)]);
    }
    box.exec();
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        if (box.clickedButton() == knoepfe[i]) return i < f.knoepfe.size() ? f.knoepfe[i] : std::string("OK");
    return std::string();
}

bool deutscheStandardTexte() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // One translator for the whole run, owned by the application.
    static QTranslator* uebersetzer = nullptr;
    if (uebersetzer) return true;
    auto* t = new QTranslator(qApp);
    if (!t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QApplication::installTranslator(t);
    uebersetzer = t;
    return true;
}

bool QtPlattform::schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt) {
    QSaveFile datei(QString::fromStdString(pfad));
    if (!datei.open(QIODevice::WriteOnly)) return false;
    const auto geschrieben = datei.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
    if (geschrieben != static_cast<qint64>(inhalt.size())) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

}  // namespace zw
