#pragma once

// The construction the display tests work on, one figure of every kind, and the fixture that builds it
// before each test.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/befehle.h"
#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

namespace zw::test::anzeige {

// A small construction with one figure of every kind, as program lines: points A to D, the line g,
// the segment s, the ray r, the circle k around A, the triangle d, the polygon p and the cluster K.
inline const std::vector<CodeZeile>& bauZeilen() {
    static const std::vector<CodeZeile> z = {
        punktZeile("A", "0", "0"),
        punktZeile("B", "3", "0"),
        punktZeile("C", "0", "2"),
        punktZeile("D", "3", "2"),
        CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "A", "C"}, {0, 0, 0}),
        CodeZeile(Befehl::strecke, {"s", "A", "B", ""}, {0, 0, 0}),
        CodeZeile(Befehl::strahl, {"r", "A", "D", ""}, {0, 0, 0}),
        CodeZeile(Befehl::kreis, {"k", "A", "1", ""}, {0, 0, 0}),
        CodeZeile(Befehl::dreieck, {"d", "A,B,C", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::polygon, {"p", "A,B,D,C", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::klumpen, {"K", "s,k", "", ""}, {0, 0, 0}),
    };
    return z;
}

// The figures of the construction by kind; the points stand for their kind with A and B.
inline const std::vector<std::pair<grafikArt, std::string>> figuren = {
    {grafikArt::punkt, "A"},   {grafikArt::punkt, "B"},   {grafikArt::gerade, "g"},  {grafikArt::strecke, "s"},
    {grafikArt::strahl, "r"},  {grafikArt::kreis, "k"},   {grafikArt::dreieck, "d"}, {grafikArt::polygon, "p"},
};

template <typename Liste>
darstellung* modusIn(Liste& l, const std::string& n) {
    return l.count(n) == 0 ? nullptr : &l[n].vision;
}

// The display mode of a figure, wherever it is stored.
inline darstellung* modusVon(const std::string& n) {
    if (auto* m = modusIn(punktListe, n)) return m;
    if (auto* m = modusIn(geradenListe, n)) return m;
    if (auto* m = modusIn(streckenListe, n)) return m;
    if (auto* m = modusIn(strahlListe, n)) return m;
    if (auto* m = modusIn(kreisListe, n)) return m;
    if (auto* m = modusIn(dreieckListe, n)) return m;
    return modusIn(polygonListe, n);
}

inline const MenueEintrag& eintragMitTitel(const std::string& titel) {
    for (const auto& e : menueEintraege())
        if (titel == e.titel) return e;
    ADD_FAILURE() << "no menu entry " << titel;
    static const MenueEintrag keiner{"", "", std::nullopt, {}};
    return keiner;
}

// The pixels of the picture that pass the test.
inline int zaehle(const QImage& bild, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (test(bild.pixelColor(x, y))) ++n;
    return n;
}
inline bool rot(QColor c) { return c.red() > 220 && c.green() < 60 && c.blue() < 60; }
inline bool dunkel(QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

class Anzeige : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        bauen();
    }

    // Writes the construction into the program list and runs it.
    void bauen() {
        const auto& z = bauZeilen();
        for (std::size_t i = 0; i < z.size(); ++i) zeileErsetzen(i + 1, z[i]);
        aktualisiereZeilennummer();
        starte();
        ASSERT_TRUE(lok) << message;
        for (const auto& [art, n] : figuren) ASSERT_NE(modusVon(n), nullptr) << n;
        ASSERT_TRUE(klumpenListe.count("K"));
    }
    // Starts over from a fresh state with the construction built.
    void neu() {
        frisch();
        bauen();
    }
    int ersteFreieZeile() const { return static_cast<int>(bauZeilen().size()) + 1; }
    const CodeZeile& neueZeile() const { return codeFeld[static_cast<std::size_t>(ersteFreieZeile())]; }

    // Every figure gets the mode m and every attribute entry a colour and label offsets of its own.
    static void allesSetzen(darstellung m, farbe col) {
        for (const auto& [art, n] : figuren) *modusVon(n) = m;
        for (auto it = attrListe.begin(); it != attrListe.end(); ++it)
            attrListe.aendern(it, [&](Attribut& a) {
                a.col = col;
                a.xVersatz = 17;
                a.yVersatz = -9;
                return 0;
            });
    }
};

}  // namespace zw::test::anzeige
