#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <string>

#include "canvas/polygrafik.h"
#include "describe/ansicht.h"
#include "program/lauf.h"
#include "program/listenaenderung.h"
#include "program/state.h"
#include "program/zeilen.h"
#include "store/state.h"
#include "support/testplattform.h"

using namespace zw;

namespace {

QApplication& anwendung() {
    static int argc = 1;
    static char name[] = "canvas_bench";
    static char* argv[] = {name, nullptr};
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's input devices must not outlive it at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The canvas with its outlets, drawing into an image of the view's size.
struct Leinwand {
    Leinwand() {
        for (QLineEdit** f : {&mausfeld, &traegerFeld, &xminL, &yminL, &breiteL}) *f = new QLineEdit(&halter);
        knopf = new QPushButton(QStringLiteral("Punkt!"), &halter);
        grafik.mausfeld = mausfeld;
        grafik.traegerFeld = traegerFeld;
        grafik.xminL = xminL;
        grafik.yminL = yminL;
        grafik.breiteL = breiteL;
        grafik.punktButton = knopf;
    }
    void durchgang() {
        QPainter maler(&bild);
        grafik.zeichne(maler, QRectF(0, 0, 800, 800));
    }

    bool bereit = (anwendung(), true);  // the application before any widget
    QWidget halter;
    QLineEdit *mausfeld, *traegerFeld, *xminL, *yminL, *breiteL;
    QPushButton* knopf;
    PolyGrafik grafik;
    QImage bild{800, 800, QImage::Format_ARGB32_Premultiplied};
};

void registriere(const std::string& n, grafikArt art, farbe f = farbe::schwarz, int breite = 1) {
    zw::index[n] = art;
    verbrauchteNamen.insert(n);
    attrListe[n] = Attribut(2, 4, breite, f);
}

std::string nameVon(const char* vorsilbe, int i) { return vorsilbe + std::to_string(i); }

// 1,000 objects of every drawn kind, all labelled where the kind has labels: 400 points, 150 segments,
// 100 lines, 100 circles and arcs, 50 rays, 100 triangles and 100 polygons, spread over the view.
void tausendGemischte() {
    const int punkte = 400;
    for (int i = 0; i < punkte; ++i) {
        std::string n = nameVon("P", i);
        Punkt p(n, -3.8 + 7.6 * ((i * 37) % punkte) / punkte, -3.8 + 7.6 * ((i * 91) % punkte) / punkte);
        p.konstruiert = i % 3 == 0;
        punktListe[n] = p;
        registriere(n, grafikArt::punkt);
    }
    auto pn = [&](int i) { return nameVon("P", i % punkte); };
    for (int i = 0; i < 150; ++i) {
        std::string n = nameVon("s", i);
        streckenListe[n] = Strecke(n, pn(i), pn(i + 7));
        registriere(n, grafikArt::strecke, farbe::blau, 2);
    }
    for (int i = 0; i < 100; ++i) {
        std::string n = nameVon("g", i);
        geradenListe[n] = Gerade(n, i % 5 == 0 ? 0 : -0.2 * (i % 7 - 3), i % 11 == 0 ? 0 : 1, 0.07 * i - 3.5);
        if (geradenListe[n].a == 0 && geradenListe[n].b == 0) geradenListe[n].b = 1;
        registriere(n, grafikArt::gerade, farbe::rot, 2);
    }
    for (int i = 0; i < 100; ++i) {
        std::string n = nameVon("k", i);
        Kreis k(n, pn(i * 3), 0.3 + 0.02 * i);
        if (i % 2) {
            k.startWinkel = (i * 17) % 360;
            k.endWinkel = (i * 53) % 360;
        }
        kreisListe[n] = k;
        registriere(n, grafikArt::kreis, farbe::gruen, 1);
    }
    for (int i = 0; i < 50; ++i) {
        std::string n = nameVon("r", i);
        strahlListe[n] = Strahl(n, pn(i * 5), pn(i * 5 + 3));
        registriere(n, grafikArt::strahl);
    }
    for (int i = 0; i < 100; ++i) {
        std::string n = nameVon("D", i);
        dreieckListe[n] = Dreieck(n, pn(i), pn(i + 1), pn(i + 2));
        registriere(n, grafikArt::dreieck, farbe::hellblau, 1);
    }
    for (int i = 0; i < 100; ++i) {
        std::string n = nameVon("Po", i);
        polygonListe[n] = Polygon(n, {pn(i), pn(i + 10), pn(i + 20), pn(i + 30), pn(i)});
        registriere(n, grafikArt::polygon, farbe::orange, 1);
    }
}

// The pass as the canvas draws it: range(0) = 1 smooth, 0 stepped; range(1) the bands of a smooth
// pass (0: as many as the canvas chooses, 1: one band on the calling thread alone). The stepped pass
// is drawn straight onto the painter as before smoothing came: the baseline the smooth one is held to.
// On a busy machine run the variants side by side, interleaved and repeated
// (--benchmark_enable_random_interleaving --benchmark_repetitions=9), and compare medians.
void einstellen(Leinwand& l, benchmark::State& state) {
    const bool glatt = state.range(0) != 0;
    l.grafik.setzeKantenglaettung(glatt);
    l.grafik.setzeStreifen(int(state.range(1)));
    const int baender = glatt ? l.grafik.streifen() : 1;
    state.counters["baender"] = baender;
    state.counters["faeden"] = std::min(baender, l.grafik.zeichenFaeden());
}

void BM_Durchgang1000Gemischte(benchmark::State& state) {
    auto plattform = zw::test::frischerZustand();
    Leinwand l;
    einstellen(l, state);
    tausendGemischte();
    l.durchgang();  // the first pass lays out the names once
    for (auto _ : state) l.durchgang();
    state.counters["objekte"] = 1000;
}
BENCHMARK(BM_Durchgang1000Gemischte)
    ->ArgNames({"glatt", "baender"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// 10,000 points on a 100 x 100 lattice; with range(2) = 1 they carry their names.
void BM_Durchgang10000Punkte(benchmark::State& state) {
    auto plattform = zw::test::frischerZustand();
    Leinwand l;
    einstellen(l, state);
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) {
            std::string n = "P" + std::to_string(i) + "_" + std::to_string(j);
            Punkt p(n, -3.96 + 0.08 * i, -3.96 + 0.08 * j,
                    state.range(2) ? darstellung::vollsichtbar : darstellung::unbezeichnet);
            p.konstruiert = false;
            punktListe[n] = p;
            registriere(n, grafikArt::punkt);
        }
    l.durchgang();  // the first pass lays out the names once
    for (auto _ : state) l.durchgang();
}
BENCHMARK(BM_Durchgang10000Punkte)
    ->ArgNames({"glatt", "baender", "namen"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 1})
    ->Args({1, 1, 1})
    ->Args({1, 0, 1})
    ->Unit(benchmark::kMillisecond);

// A construction of 200 lines, 100 free points and 100 segments between them; one point, on which
// two segments depend, is moved with the point button (its line rewritten, the list run again) and
// the canvas draws the result.
void BM_PunktVerschieben200Zeilen(benchmark::State& state) {
    auto plattform = zw::test::frischerZustand();
    Leinwand l;
    for (int i = 0; i < 100; ++i) {
        std::string x = std::to_string(-3.5 + 0.07 * i);
        std::string y = std::to_string(3.5 - 0.07 * ((i * 13) % 100));
        zeileErsetzen(1 + i, CodeZeile(Befehl::punktX, {nameVon("P", i), x, y, ""}, {0, 0, 0}));
    }
    for (int i = 0; i < 100; ++i)
        zeileErsetzen(101 + i, CodeZeile(Befehl::strecke, {nameVon("s", i), nameVon("P", i), nameVon("P", (i + 1) % 100), ""},
                                         {0, 0, 0}));
    aktualisiereZeilennummer();
    programmStarten();
    if (!lok || punktListe.size() != 100 || streckenListe.size() != 100) {
        state.SkipWithError(("Aufbau gescheitert: " + message).c_str());
        return;
    }
    bool hin = true;
    for (auto _ : state) {
        l.grafik.mausposition = {hin ? "1.25" : "-1.25", hin ? "0.50" : "-0.50"};
        hin = !hin;
        rueckschrittVergessen();
        l.traegerFeld->setText(QStringLiteral("P0"));
        l.grafik.punktSetzen();
        l.durchgang();
    }
    if (!lok) state.SkipWithError(("Neulauf gescheitert: " + message).c_str());
}
BENCHMARK(BM_PunktVerschieben200Zeilen)->Unit(benchmark::kMillisecond);

}  // namespace
