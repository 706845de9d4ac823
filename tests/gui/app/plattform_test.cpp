// The Qt platform layer: questions as message boxes with their buttons in the given order, and the
// Documents folder.
#include <gtest/gtest.h>

#include <QDir>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "plattform_qt.h"
#include "support/qtanwendung.h"

namespace {
// Clicks the button with the given index of the message box as soon as it is open, and records the
// titles of its buttons from left to right.
void klickeSpaeter(int knopf, QStringList& titel) {
    QTimer::singleShot(0, [knopf, &titel] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton*> knoepfe = box->buttons();
        std::sort(knoepfe.begin(), knoepfe.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (auto* k : knoepfe) titel << k->text();
        knoepfe.at(knopf)->click();
    });
}
}  // namespace

TEST(QtPlattform, FrageZeigtKnoepfeInIhrerReihenfolgeUndLiefertDenTitel) {
    zw::test::sichereQApp();
    zw::QtPlattform p;
    QStringList titel;
    klickeSpaeter(1, titel);
    const std::string antwort = p.frage(zw::Frage{"Wirklich beenden?", "",
                                                  {"Ja, ohne Speichern beenden", "Nein, noch nicht beenden",
                                                   "Ja, beenden und speichern"}});
    EXPECT_EQ(antwort, "Nein, noch nicht beenden");
    EXPECT_EQ(titel, (QStringList{"Ja, ohne Speichern beenden", "Nein, noch nicht beenden",
                                  "Ja, beenden und speichern"}));

    // An empty title makes no button: the alert has its one answer.
    titel.clear();
    klickeSpaeter(0, titel);
    EXPECT_EQ(p.frage(zw::Frage{"Schade", "", {"ok", ""}}), "ok");
    EXPECT_EQ(titel, (QStringList{"ok"}));
}

TEST(QtPlattform, DokumentenOrdnerWirdAngelegtUndIstEinstellbar) {
    QTemporaryDir basis;
    zw::QtPlattform p;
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
    ASSERT_TRUE(p.schreibeDateiAtomar(pfad, "neu ä"));
    std::string inhalt;
    ASSERT_TRUE(zw::leseDatei(pfad, inhalt));
    EXPECT_EQ(inhalt, "neu ä");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 1);

    EXPECT_FALSE(p.schreibeDateiAtomar(tmp.path().toStdString() + "/fehlt/x.txt", "x"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 1);
}
