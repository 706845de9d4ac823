#include "plattform_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpacerItem>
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

namespace {

// A message box in which Escape (and the window's close button) ends a question that has no harmless
// button without an answer; a plain message box ignores both there and leaves the user stuck. Enter
// answers as Escape does, whichever button has the focus: a key pressed to get on never overwrites,
// deletes or loads anything.
class Fragefenster : public QMessageBox {
protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter || e->matches(QKeySequence::Cancel)) {
            if (QAbstractButton* harmlos = escapeButton())
                harmlos->click();
            else
                reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (escapeButton() == nullptr) {
            QDialog::closeEvent(e);
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

}  // namespace

std::string QtPlattform::frage(const Frage& f) {
    Fragefenster box;
    box.setWindowTitle(QStringLiteral("Zirkelwerk"));
    box.setText(QString::fromStdString(f.nachricht));
    box.setInformativeText(QString::fromStdString(f.info));
    // The buttons with their index in the question; an empty title makes no button.
    std::vector<std::pair<std::size_t, QPushButton*>> knoepfe;
    // One role for all buttons keeps them in the order given; Qt would otherwise sort them by role.
    for (std::size_t i = 0; i < f.knoepfe.size(); ++i)
        if (!f.knoepfe[i].empty())
            knoepfe.emplace_back(i, box.addButton(QString::fromStdString(f.knoepfe[i]), QMessageBox::ActionRole));
    QPushButton* ersatz = nullptr;
    if (knoepfe.empty()) ersatz = box.addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
    auto knopfZu = [&](int index) -> QPushButton* {
        for (const auto& [i, k] : knoepfe)
            if (static_cast<int>(i) == index) return k;
        return nullptr;
    };
    // The harmless answer is the one Escape and Enter give, and the one the box shows as its default;
    // where every answer acts no button is the default, so that none looks like the quick way out.
    QPushButton* harmlos = ersatz ? ersatz : knopfZu(harmloserKnopf(f));
    for (const auto& [i, k] : knoepfe) k->setAutoDefault(false);
    if (harmlos) {
        box.setEscapeButton(harmlos);
        box.setDefaultButton(harmlos);
    }
    // A short alert ("Hinweis" with one button) makes a box narrower than its title bar needs, and the
    // window manager cuts the title to "Zir… rk": the box is made wide enough for the whole title
    // beside the title bar's buttons.
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout())) {
        const QFontMetrics schrift(box.font());
        const int breite = schrift.horizontalAdvance(box.windowTitle()) * 2 + 12 * schrift.height();
        raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), raster->rowCount(),
                        0, 1, raster->columnCount());
    }
    box.exec();
    if (ersatz && box.clickedButton() == ersatz) return std::string("OK");
    for (const auto& [i, k] : knoepfe)
        if (box.clickedButton() == k) return f.knoepfe[i];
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

namespace {

const QLocale& deutsch() {
    static const QLocale d(QLocale::German, QLocale::Germany);
    return d;
}

// The columns of QFileSystemModel: name, size, kind and date of the last change.
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rolle) const override {
        auto* dateien = qobject_cast<QFileSystemModel*>(sourceModel());
        if (rolle != Qt::DisplayRole || dateien == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, rolle);
        const QModelIndex quelle = mapToSource(index);
        const bool ordner = dateien->isDir(quelle);
        switch (index.column()) {
            case 1: return ordner ? QString() : groesse(dateien->size(quelle));
            case 2: {
                if (ordner) return QStringLiteral("Ordner");
                const QString endung = dateien->fileInfo(quelle).suffix();
                return endung.isEmpty() ? QStringLiteral("Datei") : endung + QStringLiteral("-Datei");
            }
            case 3: return deutsch().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
            default: return QIdentityProxyModel::data(index, rolle);
        }
    }

    QVariant headerData(int spalte, Qt::Orientation richtung, int rolle) const override {
        static const char* const titel[] = {"Name", "Größe", "Typ", "Änderungsdatum"};
        if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && spalte >= 0 && spalte < 4)
            return QString::fromUtf8(titel[spalte]);
        return QIdentityProxyModel::headerData(spalte, richtung, rolle);
    }

private:
    // Below a kilobyte the bytes themselves, above in kilobytes or megabytes with a decimal comma.
    static QString groesse(qint64 bytes) {
        if (bytes == 1) return QStringLiteral("1 Byte");
        if (bytes < 1024) return deutsch().toString(bytes) + QStringLiteral(" Bytes");
        return deutsch().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    }
};

}  // namespace

QAbstractProxyModel* deutscheDateiliste(QObject* eltern) { return new DeutscheDateiliste(eltern); }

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
