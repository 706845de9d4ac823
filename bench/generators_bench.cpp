// Run times of the point algorithms on 100,000 points in the store: the hull (code 85) and the
// smallest enclosing circle (code 86) from the call to the registered result, each beside the bare
// algorithm on the same positions, once for seeded random points and once for points on a circle,
// where every point is a corner of the hull.
//
// The ...ImVergleich benchmarks time the command and the bare algorithm by turns in every iteration,
// so that both see the same load: their counter "verhaeltnis" is the command's time over the
// algorithm's. PunkteSammeln is the part of both commands that reads the store, and
// PunktlisteDurchlaufen the least that any reading of 100,000 positions out of the point dictionary
// costs. On a shared machine run with --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true and compare medians.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "generators/sammeln.h"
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

// A fresh store holding the points of the benchmark's layout (its argument), named in its label; the
// store stays as long as this value lives.
struct Bestand {
    std::shared_ptr<zw::test::TestPlattform> plattform = zw::test::frischerZustand();
    std::vector<Vektor> orte;
    explicit Bestand(benchmark::State& state) {
        const Lage lage = static_cast<Lage>(state.range(0));
        orte = punkteImBestand(lage);
        state.SetLabel(lageName(lage));
    }
};

void BM_HuelleBefehl(benchmark::State& state) {
    const Bestand bestand(state);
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
    const Bestand bestand(state);
    const std::vector<Vektor>& orte = bestand.orte;
    for (auto _ : state) {
        auto h = huellenEcken(orte);
        benchmark::DoNotOptimize(h.data());
    }
    state.counters["ecken"] = static_cast<double>(huellenEcken(orte).size());
}
BENCHMARK(BM_HuelleAlgorithmus)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

void BM_KreisBefehl(benchmark::State& state) {
    const Bestand bestand(state);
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
    const Bestand bestand(state);
    const std::vector<Vektor>& orte = bestand.orte;
    for (auto _ : state) {
        Kreisdaten k = kleinsterKreis(orte);
        benchmark::DoNotOptimize(k);
    }
    state.counters["radius"] = kleinsterKreis(orte).radius;
}
BENCHMARK(BM_KreisAlgorithmus)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

// The positions of the cluster's points as both commands gather them, without an algorithm.
void BM_PunkteSammeln(benchmark::State& state) {
    const Bestand bestand(state);
    for (auto _ : state) {
        generatoren::GesammeltePunkte g = generatoren::gesammeltePunkte("K");
        benchmark::DoNotOptimize(g.orte.data());
    }
    state.counters["punkte"] = static_cast<double>(generatoren::gesammeltePunkte("K").orte.size());
}
BENCHMARK(BM_PunkteSammeln)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

// One walk through the point dictionary, reading every position: no command that takes its
// positions from the store gets by with less.
void BM_PunktlisteDurchlaufen(benchmark::State& state) {
    const Bestand bestand(state);
    for (auto _ : state) {
        double summe = 0;
        for (const auto& [name, punkt] : punktListe) summe += punkt.x + punkt.y;
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_PunktlisteDurchlaufen)->Arg(zufaellig)->Arg(aufKurve)->Unit(benchmark::kMillisecond);

// Times the command (befehl, which reports whether it registered its result) and the bare
// algorithm on the same positions by turns, the order swapped every iteration; the iteration time
// is the command's. aufraeumen removes the result untimed.
void imVergleich(benchmark::State& state, const std::function<bool()>& befehl,
                 const std::function<void(const std::vector<Vektor>&)>& algorithmus,
                 const std::function<void()>& aufraeumen) {
    using Uhr = std::chrono::steady_clock;
    const Bestand bestand(state);
    const std::vector<Vektor>& orte = bestand.orte;
    double befehlZeit = 0, algorithmusZeit = 0;
    bool befehlZuerst = true;
    for (auto _ : state) {
        double dieses = 0;
        bool registriert = true;
        auto miss = [&](auto&& lauf, double& summe) {
            const auto t0 = Uhr::now();
            lauf();
            const double s = std::chrono::duration<double>(Uhr::now() - t0).count();
            summe += s;
            return s;
        };
        auto mitBefehl = [&] {
            lok = true;
            dieses = miss([&] { registriert = befehl(); }, befehlZeit);
        };
        auto mitAlgorithmus = [&] { miss([&] { algorithmus(orte); }, algorithmusZeit); };
        if (befehlZuerst) {
            mitBefehl();
            mitAlgorithmus();
        } else {
            mitAlgorithmus();
            mitBefehl();
        }
        befehlZuerst = !befehlZuerst;
        if (!registriert) {
            state.SkipWithError(message.c_str());
            break;
        }
        aufraeumen();
        state.SetIterationTime(dieses);
    }
    if (state.iterations() == 0 || algorithmusZeit <= 0) return;
    state.counters["algorithmus_ms"] = 1e3 * algorithmusZeit / static_cast<double>(state.iterations());
    state.counters["verhaeltnis"] = befehlZeit / algorithmusZeit;
}

void BM_HuelleImVergleich(benchmark::State& state) {
    imVergleich(
        state, [] {
            einhuellen("H", "K");
            return lok && istPolygon("H");
        },
        [](const std::vector<Vektor>& orte) {
            auto h = huellenEcken(orte);
            benchmark::DoNotOptimize(h.data());
        },
        [] { loesche("H"); });
}
BENCHMARK(BM_HuelleImVergleich)->Arg(zufaellig)->Arg(aufKurve)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KreisImVergleich(benchmark::State& state) {
    imVergleich(
        state, [] {
            minimalEinhuellen("k", "K");
            return lok && istKreis("k");
        },
        [](const std::vector<Vektor>& orte) {
            Kreisdaten k = kleinsterKreis(orte);
            benchmark::DoNotOptimize(k);
        },
        [] {
            const std::string zentrum = kreisListe.at("k").zentrum;
            loesche("k");
            loesche(zentrum);
        });
}
BENCHMARK(BM_KreisImVergleich)->Arg(zufaellig)->Arg(aufKurve)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
