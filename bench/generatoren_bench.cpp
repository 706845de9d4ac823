// Cost per created object of the figure generators at the largest count one line may have, from the
// program line to the registered objects, beside plain points registered one by one in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace {

using namespace zw;

// Seconds per created object, as the counter shows it.
benchmark::Counter jeObjekt(double objekte) {
    return benchmark::Counter(objekte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the line on a fresh store prepared by vorbereiten, timing only the line itself.
void lauf(benchmark::State& state, const std::function<void()>& vorbereiten, const CodeZeile& zeile) {
    auto p = test::frischerZustand();
    double objekte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetAll();
        vorbereiten();
        const double vorher = static_cast<double>(zw::index.size());
        state.ResumeTiming();
        zeile.codeAusfuehrung();
        state.PauseTiming();
        if (!lok) {
            state.SkipWithError(message.c_str());
            break;
        }
        objekte = static_cast<double>(zw::index.size()) - vorher;
        state.ResumeTiming();
    }
    state.counters["objekte"] = objekte;
    state.counters["je_objekt"] = jeObjekt(objekte);
}

void punkt(const std::string& n, double x, double y) { einpunkten(Punkt(n, x, y)); }
void strecke(const std::string& n, double x1, double y1, double x2, double y2) {
    punkt(n + "A", x1, y1);
    punkt(n + "B", x2, y2);
    einstrecken(Strecke(n, n + "A", n + "B"));
}

// The reference: 10,000 points, each named through taufname and registered, as the generators do.
void BM_PunkteEinzeln(benchmark::State& state) {
    auto p = test::frischerZustand();
    const int n = maxObjekteJeZeile;
    for (auto _ : state) {
        state.PauseTiming();
        resetAll();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) einpunkten(Punkt(taufname("P" + std::to_string(i), grafikArt::punkt), i, 0));
    }
    state.counters["objekte"] = n;
    state.counters["je_objekt"] = jeObjekt(n);
}
BENCHMARK(BM_PunkteEinzeln)->Unit(benchmark::kMillisecond);

// The same points as 10,000 point lines.
void BM_PunktZeilen(benchmark::State& state) {
    auto p = test::frischerZustand();
    const int n = maxObjekteJeZeile;
    std::vector<CodeZeile> zeilen;
    for (int i = 0; i < n; ++i)
        zeilen.emplace_back(Befehl::punktX,
                            std::array<std::string, 4>{"P" + std::to_string(i), std::to_string(i), "0", ""},
                            std::array<double, 3>{0, 0, 0});
    for (auto _ : state) {
        state.PauseTiming();
        resetAll();
        state.ResumeTiming();
        for (const auto& z : zeilen) z.codeAusfuehrung();
    }
    state.counters["objekte"] = n;
    state.counters["je_objekt"] = jeObjekt(n);
}
BENCHMARK(BM_PunktZeilen)->Unit(benchmark::kMillisecond);

// 196 sides with a 50-gon on each: 196 · 51 = 9996 objects.
void BM_NEckeAufPolygon(benchmark::State& state) {
    lauf(state, [] {
        std::vector<std::string> ecken;
        for (int i = 0; i < 196; ++i) {
            punkt("E" + std::to_string(i), 100 * std::cos(i * 2 * M_PI / 196), 100 * std::sin(i * 2 * M_PI / 196));
            ecken.push_back("E" + std::to_string(i));
        }
        ecken.push_back("E0");
        einpolygonen(Polygon("pa", ecken));
    }, CodeZeile(Befehl::neck, {"q", "pa", "50", ""}, {0, 0, 0}));
}
BENCHMARK(BM_NEckeAufPolygon)->Unit(benchmark::kMillisecond);

// 140 corners: 139 points, 9730 segments and the cluster.
void BM_Simplex(benchmark::State& state) {
    lauf(state, [] {
        punkt("Z", 0, 0);
        punkt("B", 1, 0);
    }, CodeZeile(Befehl::erzeugeSimplex, {"S", "140", "B", "Z"}, {0, 0, 0}));
}
BENCHMARK(BM_Simplex)->Unit(benchmark::kMillisecond);

// 4998 circles with their centres, the outer and inner circle and the cluster: 9999 objects.
void BM_Kreisring(benchmark::State& state) {
    lauf(state, [] { punkt("Z", 0, 0); }, CodeZeile(Befehl::kreiseSerieKlumpen, {"R", "4998", "100", "Z"}, {0, 0, 0}));
}
BENCHMARK(BM_Kreisring)->Unit(benchmark::kMillisecond);

void BM_Spirale(benchmark::State& state) {
    lauf(
        state, [] { punkt("Z", 0, 0); },
        CodeZeile(Befehl::spiralPunktKlumpenPrep, {"sp", "9998", "1", "Z"}, {7, 0, 0}));
}
BENCHMARK(BM_Spirale)->Unit(benchmark::kMillisecond);

void BM_Parabel(benchmark::State& state) {
    lauf(state, [] {
        punkt("F", 0, 1);
        eingeraden(Gerade("g", 0, 1, -1));
    }, CodeZeile(Befehl::parabelPrep, {"par", "4999", "F", "g"}, {0.01, 0, 0}));
}
BENCHMARK(BM_Parabel)->Unit(benchmark::kMillisecond);

void BM_Ellipse(benchmark::State& state) {
    lauf(state, [] {
        punkt("F1", -3, 0);
        punkt("F2", 3, 0);
    }, CodeZeile(Befehl::ellipsePrep, {"ell", "4999", "F1", "F2"}, {2, 0, 0}));
}
BENCHMARK(BM_Ellipse)->Unit(benchmark::kMillisecond);

// 3333 strings with their two points and the cluster: 10,000 objects.
void BM_HarfeStrecken(benchmark::State& state) {
    lauf(state, [] {
        strecke("a", 0, 0, 100, 0);
        strecke("b", 0, 0, 0, 100);
    }, CodeZeile(Befehl::harfe, {"h", "3333", "a", "b"}, {0, 0, 0}));
}
BENCHMARK(BM_HarfeStrecken)->Unit(benchmark::kMillisecond);

void BM_HarfeKreise(benchmark::State& state) {
    lauf(state, [] {
        punkt("M1", 0, 0);
        punkt("M2", 10, 0);
        einkreisen(Kreis("k1", "M1", 3));
        einkreisen(Kreis("k2", "M2", 4));
    }, CodeZeile(Befehl::harfe, {"h", "3333", "k1", "k2"}, {0, 0, 0}));
}
BENCHMARK(BM_HarfeKreise)->Unit(benchmark::kMillisecond);

// A rectangle at each of 2000 cluster points: four corners and the polygon each.
void BM_Rechtecke(benchmark::State& state) {
    lauf(state, [] {
        std::set<std::string> zelle;
        for (int i = 0; i < 2000; ++i) {
            punkt("V" + std::to_string(i), i, 0);
            zelle.insert("V" + std::to_string(i));
        }
        einklumpen(Klumpen("K", zelle));
    }, CodeZeile(Befehl::rechteckPrep, {"r", "K", "1", "2"}, {0, 0, 0}));
}
BENCHMARK(BM_Rechtecke)->Unit(benchmark::kMillisecond);

// 1667 + 1666 segments with their points and the cluster: 10,000 objects.
void BM_Gitternetz(benchmark::State& state) {
    lauf(state, [] {
        punkt("A", 0, 0);
        punkt("B", 100, 0);
        punkt("C", 100, 100);
        punkt("D", 0, 100);
        einpolygonen(Polygon("v", {"A", "B", "C", "D", "A"}));
    }, CodeZeile(Befehl::gitternetzImViereck, {"net", "v", "1667", "1666"}, {0, 0, 0}));
}
BENCHMARK(BM_Gitternetz)->Unit(benchmark::kMillisecond);

}  // namespace
