// The file overview on a real display: Qt's own texts in German, nothing of it cut off. Runs only
// where a real window can be shown (the smoke script starts it under a virtual display).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <fstream>
#include <functional>
#include <memory>

#include "controller/hauptfenster.h"
#include "plattform_qt.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

namespace {

// Calls `pruefe` with the file overview as soon as it is open, then closes it.
void beiOffenemDialog(const std::function<void(QFileDialog*)>& pruefe, bool& gesehen) {
    // The pending timer holds the attempt; the attempt holds itself only weakly, so nothing is left
    // over once no timer waits for it.
    auto versuch = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> schwach = versuch;
    *versuch = [pruefe, &gesehen, schwach](int rest) {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (auto selbst = schwach.lock(); selbst && rest > 0)
                QTimer::singleShot(20, [selbst, rest] { (*selbst)(rest - 1); });
            return;
        }
        gesehen = true;
        pruefe(d);
        d->reject();
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(250); });
}

}  // namespace

using EchtesFenster = ZwTest;

TEST_F(EchtesFenster, DateiuebersichtSprichtDeutschUndIstNichtAbgeschnitten) {
    if (qEnvironmentVariableIsEmpty("ZW_ECHTES_FENSTER")) GTEST_SKIP() << "nur auf einem echten Bildschirm";
    zw::test::sichereQApp();
    ASSERT_TRUE(zw::deutscheStandardTexte()) << "Qt-Übersetzungen fehlen (qt6-translations-l10n)";
    zw::Hauptfenster fenster;
    fenster.show();
    // A file with a long name, so that the name column has something to give.
    {
        std::ofstream datei(plattform->ordner + "/Zir_eine_recht_lange_Konstruktion_mit_vielen_Schritten.zrk");
        datei << "&1&&&&&0.0&0.0&0.0&\n";
    }

    bool gesehen = false;
    QStringList knoepfe;
    QStringList beschriftungen;
    beiOffenemDialog(
        [&](QFileDialog* d) {
            // The details of the files: size, type and date in full beside the name.
            auto* baum = d->findChild<QTreeView*>();
            ASSERT_NE(baum, nullptr);
            QElapsedTimer uhr;
            uhr.start();
            while (baum->model()->rowCount(baum->rootIndex()) == 0 && uhr.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            ASSERT_GT(baum->model()->rowCount(baum->rootIndex()), 0);
            QApplication::processEvents();
            // What the list shows of each file is German: "407 Bytes", "zrk-Datei", a German date.
            for (int zeile = 0; zeile < baum->model()->rowCount(baum->rootIndex()); ++zeile)
                for (int spalte = 1; spalte < baum->model()->columnCount(baum->rootIndex()); ++spalte) {
                    const QString zelle = baum->model()->index(zeile, spalte, baum->rootIndex()).data().toString();
                    for (const QString& englisch : {QStringLiteral("bytes"), QStringLiteral("File"),
                                                    QStringLiteral("AM"), QStringLiteral("PM")})
                        EXPECT_FALSE(zelle.contains(englisch)) << zelle.toStdString();
                }
            QHeaderView* kopf = baum->header();
            for (int spalte = 1; spalte < kopf->count(); ++spalte) {
                EXPECT_GE(kopf->sectionSize(spalte), static_cast<QAbstractItemView*>(baum)->sizeHintForColumn(spalte))
                    << spalte;
                EXPECT_GE(kopf->sectionSize(spalte), kopf->sectionSizeHint(spalte)) << spalte;
            }
            for (auto* k : d->findChildren<QDialogButtonBox*>().value(0)->findChildren<QPushButton*>()) {
                if (!k->isVisible()) continue;
                knoepfe << k->text();
                EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
            }
            for (auto* l : d->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) {
                    beschriftungen << l->text();
                    EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
                }
            const QRect schirm = d->screen()->availableGeometry();
            EXPECT_LE(d->frameGeometry().height(), schirm.height());
            EXPECT_LE(d->frameGeometry().width(), schirm.width());
        },
        gesehen);
    EXPECT_FALSE(fenster.controller().dateiWahl().has_value());
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Abbrechen"))) << knoepfe.join(" | ").toStdString();
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Dateinamen ins Feld :Name übertragen.")));
    EXPECT_FALSE(knoepfe.contains(QStringLiteral("Cancel")));
    for (const QString& englisch : {QStringLiteral("Look in:"), QStringLiteral("File name:")})
        EXPECT_FALSE(beschriftungen.contains(englisch)) << beschriftungen.join(" | ").toStdString();
}

TEST_F(EchtesFenster, JedesMenuePasstAufDenBildschirm) {
    if (qEnvironmentVariableIsEmpty("ZW_ECHTES_FENSTER")) GTEST_SKIP() << "nur auf einem echten Bildschirm";
    zw::test::sichereQApp();
    zw::Hauptfenster fenster;
    fenster.show();
    const int hoehe = fenster.screen()->availableGeometry().height();
    std::function<void(QMenu*)> pruefe = [&](QMenu* m) {
        m->ensurePolished();
        EXPECT_LE(m->sizeHint().height(), hoehe) << m->title().toStdString();
        for (QAction* a : m->actions())
            if (a->menu()) pruefe(a->menu());
    };
    int menues = 0;
    for (QAction* a : fenster.menuBar()->actions()) {
        ASSERT_NE(a->menu(), nullptr);
        pruefe(a->menu());
        ++menues;
    }
    EXPECT_GT(menues, 0);
}
