// What one unit of work costs, for each kind of operation a run is charged for. Each case runs a
// program that does little else than that operation until a budget of a known size is spent, and
// reports the time of one unit and the time the default budget would take at that rate. The units are
// set so that these figures are alike: a spent budget costs about the same time whatever the program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace {

using namespace zw;
using B = Befehl;

CodeZeile z(Befehl code, std::array<std::string, 4> ziel = {"", "", "", ""}, std::array<double, 3> nummer = {0, 0, 0}) {
    return CodeZeile(code, std::move(ziel), nummer);
}

std::vector<CodeZeile> mit(std::vector<CodeZeile> a, const std::vector<CodeZeile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<CodeZeile> ohneEnde(const std::vector<CodeZeile>& rumpf) {
    std::vector<CodeZeile> zeilen{z(B::wiederholStart, {"", "1000000000", "", ""})};
    zeilen.insert(zeilen.end(), rumpf.begin(), rumpf.end());
    zeilen.push_back(z(B::wiederholEnde));
    return zeilen;
}

std::vector<CodeZeile> wiederhole(int n, const std::vector<CodeZeile>& rumpf) {
    std::vector<CodeZeile> zeilen = ohneEnde(rumpf);
    zeilen.front() = z(B::wiederholStart, {"", std::to_string(n), "", ""});
    return zeilen;
}

// "vorsilbe1,vorsilbe2,...".
std::string namensListe(const std::string& vorsilbe, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + vorsilbe + std::to_string(i);
    return s;
}

// A convex polygon of n corners on a parabola, its first corner at x = dx.
std::vector<CodeZeile> parabelPolygon(const std::string& name, int n, int dx) {
    const std::string a = name + "A", b = name + "B";
    return mit({z(B::punktX, {a, std::to_string(dx), "0", ""}), z(B::punktX, {b, std::to_string(dx + 1), "0.0001", ""}),
                z(B::polygon, {name, a + "," + b, "", ""}), z(B::zahlOderFunktion, {"i", "1", "", ""})},
               mit(wiederhole(n - 3, {z(B::plusN, {"i", "1", "", ""}),
                                      z(B::punktX, {"#c", std::to_string(dx) + "+i", "i*i/10000", ""}),
                                      z(B::polyPlus, {name, "#c", "", ""}), z(B::gibFrei, {"", "#c", "", ""})}),
                   {z(B::polyPlus, {name, a, "", ""})}));
}

struct Art {
    const char* name;
    std::vector<CodeZeile> zeilen;
};

const std::vector<Art>& arten() {
    static const std::vector<Art> liste = {
        {"Zeile", ohneEnde({z(B::leererBefehl)})},
        {"Kommentarzeile", ohneEnde({z(B::kommentar, {"", std::string(200, 'k'), "", ""})})},
        {"Formel", mit({z(B::zahlOderFunktion, {"k", "0", "", ""}), z(B::zahlOderFunktion, {"s", "0", "", ""})},
                       ohneEnde({z(B::plusN, {"k", "1", "", ""}),
                                 z(B::zahlOderFunktion, {"t", "100000000/(k*k)", "", ""}, {0, 0, 1}),
                                 z(B::plusN, {"s", "t", "", ""})}))},
        {"lange Formel", mit({z(B::zahlOderFunktion, {"f", [] {
                                                          std::string s = "1";
                                                          for (int i = 1; i < 5000; ++i) s += "+1";
                                                          return s;
                                                      }(), "", ""}, {0, 0, 1})},
                             ohneEnde({z(B::punktX, {"A", "f", "0", ""})}))},
        {"Objekt anlegen und löschen",
         ohneEnde({z(B::zufallspunkte, {"P", "100", "", ""}), z(B::punkteKlumpen, {"K", "", "", ""}),
                   z(B::klumpenSamtInhaltLoeschen, {"", "K", "", ""})})},
        {"Punkt anlegen", ohneEnde({z(B::punktX, {"#p", "1", "2", ""}), z(B::gibFrei, {"", "#p", "", ""})})},
        {"Folgenglied lesen",
         mit({z(B::arithFolge, {"F", "50000", "1", "1"})}, ohneEnde({z(B::umkehren, {"", "F", "", ""})}))},
        {"Ecke einer Fläche",
         mit(parabelPolygon("N", 2000, 0), mit({z(B::rechneInhalt, {"a", "N", "", ""})},
                                               ohneEnde({z(B::wenn, {"", "a", "", ""}), z(B::bedingungEnde)})))},
        {"Ecke einer Länge",
         mit(parabelPolygon("N", 2000, 0), mit({z(B::rechneLaenge, {"a", "N", "", ""})},
                                               ohneEnde({z(B::wenn, {"", "a", "", ""}), z(B::bedingungEnde)})))},
        {"Seitenpaar eines Klumpenschnitts",
         mit(mit({z(B::zufallspunkte, {"Q", "100", "", ""})},
                 wiederhole(30, {z(B::polygon, {"#P", namensListe("Q", 100), "", ""})})),
             mit(mit({z(B::polygoneKlumpen, {"K", "", "", ""})}, parabelPolygon("M", 100, 1000000)),
                 ohneEnde({z(B::schnittpunkte, {"S", "", "K", "M"})})))},
        {"Punkt einer Hülle",
         mit({z(B::zufallspunkte, {"Q", "3000", "", ""}), z(B::punkteKlumpen, {"K", "", "", ""})},
             ohneEnde({z(B::einhuellen, {"H", "K", "", ""})}))},
        {"Zelle eines Klumpenbilds",
         mit({z(B::zufallspunkte, {"Q", "2000", "", ""}), z(B::punkteKlumpen, {"K", "", "", ""}),
              z(B::punktX, {"U", "0", "0", ""}), z(B::punktX, {"V", "1", "1", ""}), z(B::verschiebung, {"v", "U", "V", ""})},
             ohneEnde({z(B::abbilden, {"#B", "K", "v", ""}), z(B::klumpenSamtInhaltLoeschen, {"", "#B", "", ""}),
                       z(B::gibFrei, {"", "#B", "", ""})}))},
        {"Name eines Namensanfangs",
         mit({z(B::zufallspunkte, {"Q", "2000", "", ""})},
             ohneEnde({z(B::alphaPunktKlumpen, {"#1", "Q", "", ""}), z(B::gibFrei, {"", "#1", "", ""})}))},
        {"Position einer Spur",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "10", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::punktX, {"S", "1", "0", ""}), z(B::zufallspunkte, {"P", "100", "", ""}),
          z(B::wiederholStart, {"", "1000000000", "", ""}), z(B::spur, {"100000", "S", "s", "S"}),
          z(B::wiederholEnde)}},
        {"Glied einer angefügten Folge",
         mit({z(B::folge, {"fo", "0", "", ""}), z(B::zahlOderFunktion, {"i", "0", "", ""})},
             ohneEnde({z(B::plusN, {"i", "1", "", ""}), z(B::bereichern, {"fo", "i*i", "", ""})}))},
    };
    return liste;
}

double cpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs the kind's program under a budget of the given units; the units its run spent, and the CPU time.
void BM_Einheit(benchmark::State& state, const Art& art) {
    auto p = zw::test::frischerZustand();
    const long long standard = GrenzenState{}.arbeitsGrenze;
    const long long grenze = standard / 20;
    double sekunden = 0, einheiten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zw::test::frischerZustand();
        programmNeuStart();
        for (const CodeZeile& zeile : art.zeilen) zeileAnhaengen(zeile);
        zufallSaat(7);
        grenzenState.arbeitsGrenze = grenze;
        state.ResumeTiming();
        const double vorher = cpuSekunden();
        programmStarten();
        sekunden += cpuSekunden() - vorher;
        einheiten += static_cast<double>(grenzenState.arbeit);
        if (message.find("Arbeitsbudget") == std::string::npos) state.SkipWithError(message.c_str());
    }
    state.counters["ns_je_Einheit"] = 1e9 * sekunden / einheiten;
    state.counters["s_je_Budget"] = sekunden / einheiten * static_cast<double>(standard);
}

// The same kinds of work in a store that already holds n random points: lookups and registrations in
// large dictionaries miss the caches, so a unit takes longer as the store grows. A run that fills the
// store and does nothing else is timed first; its time and units are taken from those of the run that
// goes on with the kind's work until its budget is spent.
struct ArtImSpeicher {
    const char* name;
    std::vector<CodeZeile> vorher;  // made once the store is filled
    std::vector<CodeZeile> rumpf;   // repeated until the budget is spent
};

const std::vector<ArtImSpeicher>& artenImSpeicher() {
    static const std::vector<ArtImSpeicher> liste = {
        {"Punkt anlegen", {}, {z(B::punktX, {"#p", "1", "2", ""}), z(B::gibFrei, {"", "#p", "", ""})}},
        {"Seitenpaar eines Vielecksschnitts",
         mit({z(B::polygon, {"P", namensListe("Q0_", 30), "", ""})}, parabelPolygon("M", 30, 1000000)),
         {z(B::schnittpunkte, {"#S", "", "P", "M"}), z(B::gibFrei, {"", "#S", "", ""})}},
        {"Zelle eines Klumpens nachgeschlagen",
         {z(B::punktX, {"A", "0", "0", ""}), z(B::punktX, {"B", "1", "0", ""}), z(B::strecke, {"s", "A", "B", ""}),
          z(B::klumpen, {"K", namensListe("Q0_", 1000) + ",s", "", ""})},
         {z(B::neck, {"#N", "K", "3", ""}), z(B::gibFrei, {"", "#N", "", ""})}},
    };
    return liste;
}

void BM_EinheitImSpeicher(benchmark::State& state, const ArtImSpeicher& art) {
    auto p = zw::test::frischerZustand();
    const long long standard = GrenzenState{}.arbeitsGrenze;
    // Random points Q0_1, Q0_2, ... in lines of at most 10000.
    std::vector<CodeZeile> fuellen;
    for (long long rest = state.range(0), i = 0; rest > 0; rest -= 10000, ++i)
        fuellen.push_back(z(B::zufallspunkte, {"Q" + std::to_string(i) + "_", std::to_string(std::min(rest, 10000LL)), "", ""}));
    fuellen = mit(fuellen, art.vorher);
    auto lauf = [&](const std::vector<CodeZeile>& zeilen, long long grenze) {
        zw::test::frischerZustand();
        programmNeuStart();
        for (const CodeZeile& zeile : zeilen) zeileAnhaengen(zeile);
        zufallSaat(7);
        grenzenState.arbeitsGrenze = grenze;
        const double vorher = cpuSekunden();
        programmStarten();
        return std::make_pair(cpuSekunden() - vorher, static_cast<double>(grenzenState.arbeit));
    };
    double sekunden = 0, einheiten = 0;
    for (auto _ : state) {
        const auto [s0, e0] = lauf(fuellen, standard * 100);
        if (!lok) state.SkipWithError(message.c_str());
        const auto [s1, e1] = lauf(mit(fuellen, ohneEnde(art.rumpf)), static_cast<long long>(e0) + standard / 20);
        if (message.find("Arbeitsbudget") == std::string::npos) state.SkipWithError(message.c_str());
        sekunden += s1 - s0;
        einheiten += e1 - e0;
    }
    state.counters["ns_je_Einheit"] = 1e9 * sekunden / einheiten;
    state.counters["s_je_Budget"] = sekunden / einheiten * static_cast<double>(standard);
}

const bool angemeldet = [] {
    for (const Art& art : arten())
        benchmark::RegisterBenchmark((std::string("BM_Einheit/") + art.name).c_str(),
                                     [&art](benchmark::State& s) { BM_Einheit(s, art); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const ArtImSpeicher& art : artenImSpeicher())
        benchmark::RegisterBenchmark((std::string("BM_EinheitImSpeicher/") + art.name).c_str(),
                                     [&art](benchmark::State& s) { BM_EinheitImSpeicher(s, art); })
            ->Arg(1000)
            ->Arg(10000)
            ->Arg(100000)
            ->Arg(999000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
