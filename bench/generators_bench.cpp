// Run times of the point algorithms on 100,000 points in the store: the hull (code 85) and the
// smallest enclosing circle (code 86) from the call to the registered result, each beside the bare
// algorithm on the same positions, once for seeded random points and once for points on a circle,
// where every point is a corner of the hull.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace {

using namespace zw;

constexpr int anzahl = 100000;

enum Lage { zufaellig = 0, aufKurve = 1 };

// Registers the points P000000 ... and the cluster K of all of them; returns their positions.
std::vector<Vektor> punkteImBestand(Lage lage) {
    resetAll();
    std::vector<Vektor> orte;
    orte.reserve(anzahl);
    std::mt19937_64 zufall(85);
    std::uniform_real_distribution<double> koordinate(-100, 100);
    std::set<std::string> zelle;
    for (int i = 0; i < anzahl; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%06d", i);
        Vektor v;
        if (lage == aufKurve) {
            const double w = 2 * std::acos(-1.0) * i / anzahl;
            v = Vektor(100 * std::cos(w), 100 * std::sin(w));
        } else {
            v = Vektor(koordinate(zufall), koordinate(zufall));
        }
        einpunkten(Punkt(name, v.x1, v.x2));
        zelle.insert(zelle.end(), name);
        orte.push_back(v);
    }
    einklumpen(Klumpen("K", std::move(zelle)));
    return orte;
}

const char* lageName(Lage lage) { return lage == aufKurve ? "Kurve" : "Zufall"; }

void BM_HuelleBefehl(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    const Lage lage = static_cast<Lage>(state.range(0));
    punkteImBestand(lage);
    state.SetLabel(lageName(lage));
    for (auto _ : state) {
        lok = true;
        einhuellen("H", "K");
        state.PauseTiming();
        if (!lok || !istPolygon("H")) {
            state.SkipWithError(message.c_str());
            break;
        }
        state.counters["ecken"] = static_cast<double>(polygonListe.at("H").ecken.size() - 1);
        loesche("H");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HuelleBefehl)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

void BM_HuelleAlgorithmus(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    const Lage lage = static_cast<Lage>(state.range(0));
    const std::vector<Vektor> orte = punkteImBestand(lage);
    state.SetLabel(lageName(lage));
    for (auto _ : state) {
        auto h = huellenEcken(orte);
        benchmark::DoNotOptimize(h.data());
    }
    state.counters["ecken"] = static_cast<double>(huellenEcken(orte).size());
}
BENCHMARK(BM_HuelleAlgorithmus)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

void BM_KreisBefehl(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    const Lage lage = static_cast<Lage>(state.range(0));
    punkteImBestand(lage);
    state.SetLabel(lageName(lage));
    for (auto _ : state) {
        lok = true;
        minimalEinhuellen("k", "K");
        state.PauseTiming();
        if (!lok || !istKreis("k")) {
            state.SkipWithError(message.c_str());
            break;
        }
        state.counters["radius"] = kreisListe.at("k").radius;
        const std::string zentrum = kreisListe.at("k").zentrum;
        loesche("k");
        loesche(zentrum);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KreisBefehl)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

void BM_KreisAlgorithmus(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    const Lage lage = static_cast<Lage>(state.range(0));
    const std::vector<Vektor> orte = punkteImBestand(lage);
    state.SetLabel(lageName(lage));
    for (auto _ : state) {
        Kreisdaten k = kleinsterKreis(orte);
        benchmark::DoNotOptimize(k);
    }
    state.counters["radius"] = kleinsterKreis(orte).radius;
}
BENCHMARK(BM_KreisAlgorithmus)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

}  // namespace
