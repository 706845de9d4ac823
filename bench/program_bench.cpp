// Run times of the interpreter: a full program list of figures and intersections, a repeat loop that
// creates ten thousand points, and the largest ordinary run, 990000 points with a cluster of all.
#include <benchmark/benchmark.h>

#include <string>

#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace {

using namespace zw;

void zeile(int nr, Befehl code, std::array<std::string, 4> ziel, std::array<double, 3> nummer = {0, 0, 0}) {
    zeileErsetzen(nr, CodeZeile(code, std::move(ziel), nummer));
}

// 498 command lines: groups of two points, the line through them, a circle and the intersection of
// line and circle, then the end line.
void vollesProgramm() {
    int nr = 1;
    for (int g = 0; nr <= 498; ++g) {
        const std::string n = std::to_string(g);
        const std::string x = std::to_string(g % 7) + "." + std::to_string(g % 10);
        const std::array<std::array<std::string, 4>, 5> gruppe = {{
            {"A" + n, x, "0", ""},
            {"B" + n, "1", x, ""},
            {"g" + n, "", "A" + n, "B" + n},
            {"k" + n, "A" + n, "2", ""},
            {"S" + n, "", "g" + n, "k" + n},
        }};
        const Befehl codes[] = {Befehl::punktX, Befehl::punktX, Befehl::geradeDurch2Punkte, Befehl::kreis,
                                Befehl::schnittpunkte};
        for (int i = 0; i < 5 && nr <= 498; ++i) zeile(nr++, codes[i], gruppe[i]);
    }
}

// A run as every way in starts it: the checks, then the lines from line 1 on an emptied store.
void laufen() { programmStarten(); }

void BM_Programm500Zeilen(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    vollesProgramm();
    laufen();
    if (!lok) state.SkipWithError(message.c_str());
    for (auto _ : state) {
        laufen();
        benchmark::DoNotOptimize(punktListe.size());
    }
    state.counters["punkte"] = static_cast<double>(punktListe.size());
}
BENCHMARK(BM_Programm500Zeilen)->Unit(benchmark::kMicrosecond);

void BM_Schleife10000Punkte(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    zeile(1, Befehl::wiederholStart, {"", "10000", "", ""});
    zeile(2, Befehl::punktX, {"", "1", "2", ""});
    zeile(3, Befehl::wiederholEnde, {"", "", "", ""});
    for (auto _ : state) {
        laufen();
        if (!lok || punktListe.size() != 10000) state.SkipWithError("the loop did not make 10000 points");
    }
}
BENCHMARK(BM_Schleife10000Punkte)->Unit(benchmark::kMillisecond);

// The interpreter's own share: the same length of program and the same loop with lines that do nothing.
void BM_Programm500LeereZeilen(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    for (int nr = 1; nr <= 498; ++nr) zeileErsetzen(nr, CodeZeile::leerzeile());
    for (auto _ : state) laufen();
}
BENCHMARK(BM_Programm500LeereZeilen)->Unit(benchmark::kMicrosecond);

void BM_Schleife10000Leerlaeufe(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    zeile(1, Befehl::wiederholStart, {"", "10000", "", ""});
    zeile(2, Befehl::leererBefehl, {"", "", "", ""});
    zeile(3, Befehl::wiederholEnde, {"", "", "", ""});
    for (auto _ : state) laufen();
}
BENCHMARK(BM_Schleife10000Leerlaeufe)->Unit(benchmark::kMillisecond);

// 99 lines of 10000 random points and the cluster of all points: the store near its object bound, with
// the run's accounting of work and bytes and the journal of each line.
void BM_990000PunkteMitKlumpen(benchmark::State& state) {
    auto p = zw::test::frischerZustand();
    for (int i = 0; i < 99; ++i) zeile(i + 1, Befehl::zufallspunkte, {"Q" + std::to_string(i) + "_", "10000", "", ""});
    zeile(100, Befehl::punkteKlumpen, {"K", "", "", ""});
    for (auto _ : state) {
        zufallSaat(7);
        laufen();
        if (!lok || klumpenListe.at("K").zelle.size() != 990000) state.SkipWithError(message.c_str());
        state.PauseTiming();
        alleListenLeeren();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_990000PunkteMitKlumpen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
