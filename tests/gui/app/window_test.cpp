#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "canvas/polygrafik.h"
#include "controller/befehle.h"
#include "controller/hauptfenster.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

namespace {

// Everything the user sees and works in the window: buttons, fields, the slider, the labels, the menu
// bar and the canvas. Whatever lies inside a scrolling field (its viewport, its bars, the hint's
// text) belongs to that field.
std::vector<QWidget*> bedienelemente(QWidget& fenster) {
    std::vector<QWidget*> alle;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        const bool art = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QSlider*>(w) ||
                         qobject_cast<QLabel*>(w) || qobject_cast<QMenuBar*>(w) ||
                         qobject_cast<zw::PolyGrafik*>(w);
        if (!art || !w->isVisibleTo(&fenster)) continue;
        bool innen = false;
        for (QWidget* e = w->parentWidget(); e && e != &fenster; e = e->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(e)) innen = true;
        if (!innen) alle.push_back(w);
    }
    return alle;
}

QString name(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* k = qobject_cast<const QAbstractButton*>(w)) return k->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return QString::fromUtf8(w->metaObject()->className());
}

QRect aufDemSchirm(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// Every button the window may show: the proposal's, re-editing's and the continue button.
void alleKnoepfeZeigen(zw::Hauptfenster& fenster) {
    auto& vc = fenster.controller();
    vc.tuEsSichtbar = vc.tusNichtSichtbar = vc.doItSichtbar = vc.weiterSichtbar = true;
    fenster.zeigen();
}

using Fensterlayout = ZwTest;

TEST_F(Fensterlayout, HatTitelUndLeinwand) {
    zw::test::sichereQApp();
    zw::Hauptfenster fenster;
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Zirkelwerk"));
    ASSERT_NE(fenster.leinwand(), nullptr);
}

// On a screen from 1280 x 720 up, with room for a title bar, every control lies on the screen, whole,
// beside the others and as wide as its text; the canvas stays square, and on a screen with room for
// it the canvas has its full size.
TEST_F(Fensterlayout, JedesBedienelementLiegtAufDemBildschirm) {
    zw::test::sichereQApp();
    zw::Hauptfenster fenster;
    alleKnoepfeZeigen(fenster);
    fenster.show();
    const QSize rahmen = zw::Hauptfenster::rahmenReserve();
    for (QSize schirm : {QSize(1280, 720), QSize(1366, 768), QSize(1440, 900), QSize(1600, 1000),
                         QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(schirm.width()) + " x " + std::to_string(schirm.height()));
        const QRect flaeche(QPoint(0, 0), schirm);
        fenster.anBildschirmAnpassen(flaeche);
        // The window where a window manager puts it: below its title bar, inside its border.
        const QPoint innen(rahmen.width() / 2, rahmen.height() - rahmen.width() / 2);
        fenster.move(fenster.pos() + innen - fenster.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        const QRect mitRahmen = QRect(fenster.mapToGlobal(QPoint(0, 0)), fenster.size())
                                    .adjusted(-rahmen.width() / 2, rahmen.width() / 2 - rahmen.height(),
                                              rahmen.width() / 2, rahmen.width() / 2);
        EXPECT_TRUE(flaeche.contains(mitRahmen))
            << mitRahmen.x() << ", " << mitRahmen.y() << ": " << mitRahmen.width() << " x " << mitRahmen.height();

        const auto elemente = bedienelemente(fenster);
        ASSERT_GT(elemente.size(), 40u);
        for (QWidget* w : elemente) {
            const QRect r = aufDemSchirm(w);
            EXPECT_TRUE(flaeche.contains(r)) << name(w).toStdString();
            EXPECT_FALSE(r.isEmpty()) << name(w).toStdString();
            if (auto* k = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(k->text()) + 8) << name(w).toStdString();
            }
            // A field holds a name or a number of some length in sight.
            if (auto* f = qobject_cast<QLineEdit*>(w)) {
                EXPECT_GE(f->width(), f->fontMetrics().horizontalAdvance(QStringLiteral("-1234.5")) + 10)
                    << name(w).toStdString();
            }
        }
        for (std::size_t i = 0; i < elemente.size(); ++i)
            for (std::size_t j = i + 1; j < elemente.size(); ++j)
                EXPECT_FALSE(aufDemSchirm(elemente[i]).intersects(aufDemSchirm(elemente[j])))
                    << name(elemente[i]).toStdString() << " / " << name(elemente[j]).toStdString();

        const QSize leinwand = fenster.leinwand()->size();
        EXPECT_EQ(leinwand.width(), leinwand.height());
        if (schirm.height() >= 1000) {
            EXPECT_EQ(leinwand, QSize(800, 800));
        }
        EXPECT_GE(leinwand.width(), 500);
    }
}

// A long hint, a long listing, every proposal of the menus, the proposal's buttons coming and going:
// no field moves or changes its size, and every proposal's hint fits its field. The info field shows
// a listing of a useful length.
TEST_F(Fensterlayout, FelderBehaltenIhrenPlatzWasImmerSieZeigen) {
    zw::test::sichereQApp();
    zw::Hauptfenster fenster;
    fenster.anBildschirmAnpassen(QRect(0, 0, 1280, 720));
    fenster.show();
    auto& vc = fenster.controller();
    auto geometrien = [&fenster] {
        std::map<QWidget*, QRect> g;
        for (QWidget* w : bedienelemente(fenster)) g[w] = QRect(w->mapTo(&fenster, QPoint(0, 0)), w->size());
        return g;
    };
    alleKnoepfeZeigen(fenster);
    const auto vorher = geometrien();
    const QSize groesse = fenster.size();
    auto* hinweis = fenster.findChild<QLabel*>(QStringLiteral("hinweisF"));
    auto* hinweisRahmen = fenster.findChild<QScrollArea*>(QStringLiteral("hinweisRahmen"));
    ASSERT_NE(hinweis, nullptr);
    ASSERT_NE(hinweisRahmen, nullptr);

    std::string listing;
    for (int i = 1; i <= 60; ++i)
        listing += std::to_string(i) + ".  Der Punkt P" + std::to_string(i) + " liegt bei (1.00; 2.00).\n";
    // Texts the way the window gets them: typed into the hint, or proposed by a menu entry.
    std::vector<std::function<void()>> anzeigen;
    for (std::string text : {std::string("eins\nzwei\ndrei\nvier"), std::string("eins\nzwei\ndrei\nvier\nfünf\nsechs"),
                             "Der Kreis :N mit dem Mittelpunkt :X wird gezeichnet, " + std::string(190, 'x')})
        anzeigen.push_back([&vc, text] { vc.hinweisF = text; });
    for (const zw::MenueEintrag& e : zw::menueEintraege())
        if (e.code) anzeigen.push_back([&vc, &e] { zw::menueAusfuehren(vc, e); });
    for (const auto& zeige : anzeigen) {
        zeige();
        const std::string text = vc.hinweisF;
        vc.info2Feld = listing;
        vc.listFeld = listing + listing;
        alleKnoepfeZeigen(fenster);
        QApplication::processEvents();
        EXPECT_EQ(geometrien(), vorher) << text;
        EXPECT_EQ(fenster.size(), groesse);
        if (text.find("xxxx") == std::string::npos && text.find("sechs") == std::string::npos) {
            EXPECT_LE(hinweis->heightForWidth(hinweisRahmen->viewport()->width()),
                      hinweisRahmen->viewport()->height())
                << text;
        }
    }
    // The proposal's buttons hidden again: whatever stays visible keeps its place.
    vc.tuEsSichtbar = vc.tusNichtSichtbar = vc.doItSichtbar = vc.weiterSichtbar = false;
    vc.hinweisF.clear();
    fenster.zeigen();
    QApplication::processEvents();
    for (const auto& [w, r] : geometrien()) {
        auto alt = vorher.find(w);
        ASSERT_NE(alt, vorher.end()) << name(w).toStdString();
        EXPECT_EQ(r, alt->second) << name(w).toStdString();
    }

    auto* info = fenster.findChild<QPlainTextEdit*>(QStringLiteral("info2Feld"));
    ASSERT_NE(info, nullptr);
    EXPECT_GE(info->viewport()->height() / info->fontMetrics().lineSpacing(), 15);
}

}  // namespace

