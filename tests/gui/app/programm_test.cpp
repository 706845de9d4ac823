// The real program: it starts, shows its window and keeps running until it is ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <filesystem>

#include "support/qtanwendung.h"

TEST(Programm, StartetUndLaeuftBisZumEnde) {
    zw::test::sichereQApp();
    const QString programm = QStringLiteral(ZW_BINARY_DIR "/zirkelwerk");
    ASSERT_TRUE(std::filesystem::exists(programm.toStdString()));
    QTemporaryDir dokumente;
    ASSERT_TRUE(dokumente.isValid());

    QProcess prozess;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("ZW_DOKUMENTE"), dokumente.path());
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm, {});
    ASSERT_TRUE(prozess.waitForStarted(5000));
    // A program that fails at start-up ends within this time; a running one waits for its user.
    EXPECT_FALSE(prozess.waitForFinished(1500));
    EXPECT_EQ(prozess.state(), QProcess::Running);
    prozess.kill();
    prozess.waitForFinished(5000);
    // Nothing is written at start: no file is loaded or saved.
    EXPECT_TRUE(QDir(dokumente.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
