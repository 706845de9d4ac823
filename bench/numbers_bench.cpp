/*
 * Times one parse of a 200-character formula whose operands are looked up in the store, which is
 * filled once before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace {

// A typed formula of 200 characters over stored numbers and a stored function.
std::string formel200() {
    // Each copy has 26 characters and ends in a minus that joins it to what follows: 7 * 26 + 18 =
    // 200.
    const std::string teil = "(a+b*c-d/e)^2+f:(g+1.5)*h-";
    std::string s;
    for (int i = 0; i < 7; ++i) s += teil;
    return s + "wurzel*2.255+a*b-c";
}

void zahlen() {
    auto plattform = zw::test::frischerZustand();
    const char* namen[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    double v = 1.25;
    // The values run from a = 1.25 in steps of 0.75 to h = 6.5.
    for (const char* n : namen) {
        zw::genZahl(n, zw::kurzText(v));
        v += 0.75;
    }
    zw::genFormel("wurzel", "a*b+c");
}

void BM_Formel200Zeichen(benchmark::State& state) {
    zahlen();
    const std::string text = formel200();
    state.SetLabel(std::to_string(text.size()) + " Zeichen");
    for (auto _ : state) {
        auto ergebnis = zw::parser(text);
        if (!ergebnis.first) state.SkipWithError("Formel nicht auswertbar");
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_Formel200Zeichen);

}  // namespace
