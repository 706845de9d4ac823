#include <benchmark/benchmark.h>

#include "state.h"
#include "kernel/konstruktoren.h"
#include "store/store.h"
#include "support/testplattform.h"

// Name choice must stay cheap as the store grows: n points with recommended names cost time linear
// in n, also after the pool of point names is used up and every point gets a spare name.
static void PunkteMitEmpfohlenenNamen(benchmark::State& state) {
    auto plattform = zw::test::frischerZustand();
    const auto n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        zw::resetAll();
        state.ResumeTiming();
        for (int64_t i = 0; i < n; ++i) zw::genPunktX("", "1", "2");
        benchmark::DoNotOptimize(zw::punktListe.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(PunkteMitEmpfohlenenNamen)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
