// The Qt platform layer: questions as message boxes with their buttons in the given order, and the
// Documents folder.
#include <gtest/gtest.h>

#include <QDir>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <map>

#include "plattform_qt.h"
#include "support/qtanwendung.h"

namespace {
// Clicks the button with the given index of the message box as soon as it is open, and records the
// titles of its buttons from left to right.
void klickeSpaeter(int knopf, QStringList& titel) {
    // A zero timer fires only once an event loop runs. The caller therefore arms it first and then
    // opens the box, whose own loop runs this lambda while the caller still waits for the answer.
    // `titel` is held by reference and must live until then.
    QTimer::singleShot(0, [knopf, &titel] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton*> knoepfe = box->buttons();
        // A message box may arrange its buttons by role and platform, so `buttons()` need not
        // match what is seen. Sorting by x gives the visible order, which `knopf` then indexes.
        std::sort(knoepfe.begin(), knoepfe.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (auto* k : knoepfe) titel << k->text();
        // The click ends the question, so the titles are collected before it.
        knoepfe.at(knopf)->click();
    });
}
}  // namespace

TEST(QtPlattform, FrageZeigtKnoepfeInIhrerReihenfolgeUndLiefertDenTitel) {
    zw::test::sichereQApp();
    zw::QtPlattform p;
    QStringList titel;
    // Index 1 is the middle of the three buttons, so the answer expected below is "Nein, noch
    // nicht beenden".
    klickeSpaeter(1, titel);
    const std::string antwort = p.frage(zw::Frage{"Wirklich beenden?", "",
                                                  {"Ja, ohne Speichern beenden", "Nein, noch nicht beenden",
                                                   "Ja, beenden und speichern"}});
    EXPECT_EQ(antwort, "Nein, noch nicht beenden");
    EXPECT_EQ(titel, (QStringList{"Ja, ohne Speichern beenden", "Nein, noch nicht beenden",
                                  "Ja, beenden und speichern"}));

    // An empty title makes no button: the alert has its one answer.
    titel.clear();
    // The helper appends to `titel`, so without the clearing above the three titles of the first
    // question would still be in front.
    klickeSpaeter(0, titel);
    EXPECT_EQ(p.frage(zw::Frage{"Schade", "", {"ok", ""}}), "ok");
    EXPECT_EQ(titel, (QStringList{"ok"}));
}

TEST(QtPlattform, DokumentenOrdnerWirdAngelegtUndIstEinstellbar) {
    QTemporaryDir basis;
    zw::QtPlattform p;
    // Nothing has made this subfolder of the fresh temporary directory yet, so its existence at
    // the end shows that the platform created it.
    const std::string ordner = (std::filesystem::path(basis.path().toStdString()) / "Dokumente").string();
    p.setzeDokumentenOrdner(ordner);
    EXPECT_EQ(p.dokumentenOrdner(), ordner);
    EXPECT_TRUE(std::filesystem::is_directory(ordner));
}

TEST(QtPlattform, SchreibtAtomarInDenGesetztenOrdner) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    zw::QtPlattform p;
    p.setzeDokumentenOrdner(tmp.path().toStdString());

    const std::string pfad = p.dokumentenOrdner() + "/Zir_probe.zrk";
    ASSERT_TRUE(p.schreibeDateiAtomar(pfad, "alt"));
    // The second write meets an existing file and has to replace its content whole; the umlaut
    // takes two bytes in UTF-8 and must come back unchanged.
    ASSERT_TRUE(p.schreibeDateiAtomar(pfad, "neu ä"));
    std::string inhalt;
    ASSERT_TRUE(zw::leseDatei(pfad, inhalt));
    EXPECT_EQ(inhalt, "neu ä");
    // One entry after two writes: no second file is listed beside the target.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 1);

    // The folder `fehlt` does not exist, so the write has to report failure, and the file count
    // stays at one.
    EXPECT_FALSE(p.schreibeDateiAtomar(tmp.path().toStdString() + "/fehlt/x.txt", "x"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 1);
}

// The file overview's columns in German whatever the system's language, which the file model follows.
TEST(QtPlattform, DateilisteSprichtDeutsch) {
    zw::test::sichereQApp();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The sizes cover plural, singular, zero and a fraction: 3 * 1024 * 1024 / 2 is 1572864 bytes,
    // exactly one and a half times 1024 * 1024, shown as "1,5 MB".
    const std::pair<const char*, qint64> dateien[] = {
        {"Zir_probe.zrk", 407}, {"Zir_eins.zrk", 1}, {"Zir_leer.zrk", 0}, {"Zir_gross.zrk", 3 * 1024 * 1024 / 2}};
    for (const auto& [name, groesse] : dateien) {
        QFile f(ordner.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(static_cast<qsizetype>(groesse), 'x'));
    }
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Unterordner")));

    QFileSystemModel modell;
    QAbstractProxyModel* liste = zw::deutscheDateiliste(&modell);
    liste->setSourceModel(&modell);
    // `setRootPath` returns an index of the source model; the proxy accepts only its own indexes,
    // hence the mapping.
    const QModelIndex wurzel = liste->mapFromSource(modell.setRootPath(ordner.path()));
    // QFileSystemModel reads the folder in the background and delivers rows through the event
    // loop. The wait ends at five rows, four files and one folder, or after five seconds.
    QElapsedTimer uhr;
    uhr.start();
    while (liste->rowCount(wurzel) < 5 && uhr.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(liste->rowCount(wurzel), 5);

    // Keyed by the name in column 0, so the checks do not depend on the order of the rows.
    std::map<QString, QStringList> zeilen;
    for (int z = 0; z < liste->rowCount(wurzel); ++z) {
        QStringList spalten;
        for (int s = 0; s < 4; ++s) spalten << liste->index(z, s, wurzel).data().toString();
        zeilen[spalten.front()] = spalten;
    }
    const std::pair<const char*, const char*> groessen[] = {
        {"Zir_probe.zrk", "407 Bytes"}, {"Zir_eins.zrk", "1 Byte"}, {"Zir_leer.zrk", "0 Bytes"},
        {"Zir_gross.zrk", "1,5 MB"}, {"Unterordner", ""}};
    for (const auto& [name, groesse] : groessen) {
        // A missing name yields an empty list here, which the size check stops before `z[1]` is
        // read.
        const QStringList& z = zeilen[QString::fromUtf8(name)];
        ASSERT_EQ(z.size(), 4) << name;
        EXPECT_EQ(z[1].toStdString(), groesse) << name;
        EXPECT_EQ(z[2].toStdString(), std::string(name) == "Unterordner" ? "Ordner" : "zrk-Datei") << name;
        // A German date: day, month and year with points, the time without AM or PM.
        const QDateTime geaendert = modell.lastModified(modell.index(ordner.filePath(QString::fromUtf8(name))));
        // The expected text comes from the source model's own timestamp, so it holds whenever the
        // test runs; 5 March 2024, 14:07 would read "05.03.24 14:07".
        EXPECT_EQ(z[3], geaendert.toString(QStringLiteral("dd.MM.yy HH:mm"))) << name;
    }
    QStringList titel;
    for (int s = 0; s < 4; ++s) titel << liste->headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(titel.join(" | ").toStdString(), "Name | Größe | Typ | Änderungsdatum");
}
