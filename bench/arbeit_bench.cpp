// What one unit of work costs, for each kind of operation a run is charged for. Each case runs a
// program that does little else than that operation until a budget of a known size is spent, and
// reports the time of one unit and the time the default budget would take at that rate. The units are
// set so that these figures are alike: a spent budget costs about the same time whatever the program.
// BM_Befehl has a case for every command that works on an input a user can make large, on its largest
// input at the bounds of the store; BM_Befehl/~Median compares them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <sstream>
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

// ---- every command on its largest input -----------------------------------------------------------

// Program lines from a text of one line per program line: the code, its texts separated by blanks (""
// for an empty one) and, after a ";", its numbers.
std::vector<CodeZeile> zeilen(const std::string& text) {
    std::vector<CodeZeile> aus;
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.find_first_not_of(' ') == std::string::npos) continue;
        const auto semikolon = zeile.find(';');
        std::istringstream texte(zeile.substr(0, semikolon));
        int code = 0;
        texte >> code;
        std::array<std::string, 4> ziel;
        std::string wort;
        for (std::size_t i = 0; i < ziel.size() && texte >> wort; ++i) ziel[i] = wort == "\"\"" ? "" : wort;
        std::array<double, 3> nummer{};
        if (semikolon != std::string::npos) {
            std::istringstream zahlen(zeile.substr(semikolon + 1));
            for (double& n : nummer)
                if (!(zahlen >> n)) n = 0;
        }
        aus.push_back(z(*befehlAus(code), ziel, nummer));
    }
    return aus;
}

std::string zl(int n) { return std::to_string(n); }

// n lines of 10000 random points Q0_1, ..., Q0_10000, Q1_1, ...
std::string fuellen(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "63 Q" + zl(i) + "_ 10000\n";
    return s;
}

// The store at its object bound: 980000 random points.
const std::string voll = fuellen(98);

// n names of points of fuellen(zeilen), scattered over them: Q0_1, Q1_1, ..., Q97_1, Q0_2, ...
std::string verstreut(int n, int zeilen = 98) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i > 0 ? "," : "") + std::string("Q") + zl(i % zeilen) + "_" + zl(i / zeilen + 1);
    return s;
}

std::string wiederholt(int n, const std::string& rumpf) { return "4 \"\" " + zl(n) + "\n" + rumpf + "5\n"; }

// "1+1+...+1" with n ones.
std::string einsen(int n) {
    std::string s = "1";
    for (int i = 1; i < n; ++i) s += "+1";
    return s;
}

// A cluster K of n random points P1, ..., with the points A, B and the line h.
std::string klumpen(int n) {
    std::string s;
    for (int rest = n, i = 0; rest > 0; rest -= 10000, ++i) s += "63 P" + zl(i) + "_ " + zl(std::min(rest, 10000)) + "\n";
    return s + "91 K\n10 A 0 0\n10 B 1 1\n21 h \"\" A B\n";
}

// The polygon P of 9999 corners scattered over the full store, and the point X off it.
const std::string grossesPolygon = voll + "80 P " + verstreut(9999) + "\n10 X 1000 1000\n";

// A condition on a formula f evaluated in every pass.
const std::string wennF = "72 \"\" c\n18\n74\n";

struct Befehlsfall {
    const char* name;
    std::string vorher;  // the input, made once
    std::string rumpf;   // repeated until the budget is spent
    // A trace runs every line before it again, a halt too: such a case has no input of its own, and its
    // whole program runs under the budget.
    bool ohneHalt = false;
};

const std::vector<Befehlsfall>& befehlsfaelle() {
    static const std::vector<Befehlsfall> liste = {
        // Lists of names, looked up in the full store.
        {"1 Liste von 10000 Namen löschen", fuellen(97), "63 Z 10000\n1 \"\" " + [] {
             std::string s;
             for (int i = 1; i <= 10000; ++i) s += (i > 1 ? "," : "") + std::string("Z") + zl(i);
             return s;
         }() + "\n"},
        {"2 5000 Namen umbenennen", voll, [] {
             std::string w;
             for (int i = 1; i <= 5000; ++i) w += (i > 1 ? "," : "") + std::string("W") + zl(i);
             return "2 " + w + " " + verstreut(5000) + "\n2 " + verstreut(5000) + " " + w + "\n";
         }()},
        {"3 Klumpen von 10000 Punkten samt Inhalt löschen", fuellen(97), "63 Z 10000\n84 K Z\n3 \"\" K\n"},
        {"77 10000 Namen entsperren", voll, "77 \"\" " + verstreut(10000) + "\n"},
        {"116 10000 Namen verbergen", voll, "116 \"\" " + verstreut(10000) + "\n"},
        {"117 10000 Namen ohne Bezeichnung", voll, "117 \"\" " + verstreut(10000) + "\n"},
        {"118 10000 Namen zeigen", voll, "118 \"\" " + verstreut(10000) + "\n"},
        {"116 Klumpen aller Punkte verbergen", voll + "91 K\n", "116 \"\" K\n"},
        {"180 10000 Namen freigeben", voll, "180 \"\" " + [] {
             std::string s;
             for (int i = 1; i <= 10000; ++i) s += (i > 1 ? "," : "") + std::string("#t") + zl(i);
             return s;
         }() + "\n"},
        {"260 10000 Namen schwarz", voll, "260 \"\" " + verstreut(10000) + "\n"},
        {"261 10000 Namen rot", voll, "261 \"\" " + verstreut(10000) + "\n"},
        {"262 10000 Namen blau", voll, "262 \"\" " + verstreut(10000) + "\n"},
        {"263 10000 Namen grün", voll, "263 \"\" " + verstreut(10000) + "\n"},
        {"264 10000 Namen hellblau", voll, "264 \"\" " + verstreut(10000) + "\n"},
        {"265 10000 Namen orange", voll, "265 \"\" " + verstreut(10000) + "\n"},
        {"266 10000 Namen braun", voll, "266 \"\" " + verstreut(10000) + "\n"},
        {"261 Klumpen aller Punkte rot", voll + "91 K\n", "261 \"\" K\n"},
        {"80 Polygon aus 9999 Namen", voll, "80 #p " + verstreut(9999) + "\n180 \"\" #p\n"},
        {"90 Klumpen aus 10000 Namen", voll, "90 #k " + verstreut(10000) + "\n180 \"\" #k\n"},
        {"97 98 10000 Namen in einen Klumpen und heraus", voll + "90 K Q0_1\n",
         "97 K " + verstreut(10000) + "\n98 \"\" \"\" K " + verstreut(10000).substr(5) + "\n"},
        {"42 Kreise durch drei Klumpen von je 21 Punkten",
         fuellen(60) + "10 A 0 0\n10 B 100 0\n10 C 0 100\n173 KA 21 1 A ; 10\n173 KB 21 1 B ; 10\n173 KC 21 1 C ; 10\n",
         "42 #k KA,KB,KC\n180 \"\" #k\n"},
        // Lines that look at every object of a kind.
        {"15 alle Punkte verbergen", voll, "15 ; 0\n"},
        {"51 alle Objekte ohne Bezeichnung", voll, "51 ; 1\n"},
        {"91 Klumpen aller Punkte", voll, "91 #k\n180 \"\" #k\n"},
        {"83 Klumpen aller Objekte mit einem Namensanfang", voll, "83 #k Q\n180 \"\" #k\n"},
        {"84 Klumpen aller Punkte mit einem Namensanfang", voll, "84 #k Q\n180 \"\" #k\n"},
        {"67 Ursprung verschieben", voll + "10 A 1 1\n", "67 \"\" A\n"},
        {"120 Punkte auf einer Geraden", voll + "10 A 0 0\n10 B 1 1\n21 h \"\" A B\n", "120 #k h\n180 \"\" #k\n"},
        {"120 Punkte auf einem Polygon von 9999 Ecken", grossesPolygon, "120 #k P\n180 \"\" #k\n"},
        {"17 alle Strecken verbergen", "63 P 1000\n91 K\n63 R 990\n84 L R\n60 s K L\n", "17 ; 0\n"},
        {"95 Klumpen aller Strecken", "63 P 1000\n91 K\n63 R 990\n84 L R\n60 s K L\n", "95 #k\n180 \"\" #k\n"},
        {"183 alle Strecken färben", "63 P 1000\n91 K\n63 R 990\n84 L R\n60 s K L\n", "183 ; 2\n"},
        {"66 alle Strecken eines Klumpens umkehren", "63 P 1000\n91 K\n63 R 990\n84 L R\n60 s K L\n95 KS\n",
         "66 \"\" KS\n"},
        {"8 alle Strahlen verbergen", "63 P 1000\n91 K\n63 R 990\n84 L R\n58 s K L\n", "8 ; 0\n"},
        {"69 Klumpen aller Strahlen", "63 P 1000\n91 K\n63 R 990\n84 L R\n58 s K L\n", "69 #k\n180 \"\" #k\n"},
        {"184 alle Strahlen färben", "63 P 1000\n91 K\n63 R 990\n84 L R\n58 s K L\n", "184 ; 2\n"},
        {"16 alle Geraden verbergen", klumpen(490000) + "23 s h K\n", "16 ; 0\n"},
        {"96 Klumpen aller Geraden", klumpen(490000) + "23 s h K\n", "96 #k\n180 \"\" #k\n"},
        {"185 alle Geraden färben", klumpen(490000) + "23 s h K\n", "185 ; 2\n"},
        {"71 alle Kreise verbergen", klumpen(490000) + "40 k K 1\n", "71 ; 0\n"},
        {"92 Klumpen aller Kreise", klumpen(490000) + "40 k K 1\n", "92 #k\n180 \"\" #k\n"},
        {"188 alle Kreise färben", klumpen(490000) + "40 k K 1\n", "188 ; 2\n"},
        {"19 alle Dreiecke verbergen", "10 A 0 0\n10 B 1 0\n10 C 0 1\n" + wiederholt(300000, "30 #d A,B,C\n180 \"\" #d\n"),
         "19 ; 0\n"},
        {"93 Klumpen aller Dreiecke", "10 A 0 0\n10 B 1 0\n10 C 0 1\n" + wiederholt(300000, "30 #d A,B,C\n180 \"\" #d\n"),
         "93 #k\n180 \"\" #k\n"},
        {"186 alle Dreiecke färben", "10 A 0 0\n10 B 1 0\n10 C 0 1\n" + wiederholt(300000, "30 #d A,B,C\n180 \"\" #d\n"),
         "186 ; 2\n"},
        {"14 alle Polygone verbergen", "10 A 0 0\n10 B 1 0\n10 C 0 1\n" + wiederholt(300000, "80 #p A,B,C\n180 \"\" #p\n"),
         "14 ; 0\n"},
        {"94 Klumpen aller Polygone", "10 A 0 0\n10 B 1 0\n10 C 0 1\n" + wiederholt(300000, "80 #p A,B,C\n180 \"\" #p\n"),
         "94 #k\n180 \"\" #k\n"},
        {"187 alle Polygone färben", "10 A 0 0\n10 B 1 0\n10 C 0 1\n" + wiederholt(300000, "80 #p A,B,C\n180 \"\" #p\n"),
         "187 ; 2\n"},
        // Constructions on every cell of a cluster, stopped within their first pass.
        {"13 Lote von jedem Punkt eines Klumpens", klumpen(490000), "13 #f \"\" K h\n180 \"\" #f\n"},
        {"23 Senkrechte durch jeden Punkt eines Klumpens", klumpen(490000), "23 #s h K\n180 \"\" #s\n"},
        {"40 Kreis um jeden Punkt eines Klumpens", klumpen(490000), "40 #k K 1\n180 \"\" #k\n"},
        {"41 Kreis um jeden Punkt eines Klumpens durch A", klumpen(490000), "41 #k K A\n180 \"\" #k\n"},
        {"58 Strahl von jedem Punkt eines Klumpens", klumpen(490000), "58 #r K A\n180 \"\" #r\n"},
        {"60 Strecke von jedem Punkt eines Klumpens", klumpen(490000), "60 #s K A\n180 \"\" #s\n"},
        {"220 Parallele durch jeden Punkt eines Klumpens", klumpen(490000), "220 #p h K\n180 \"\" #p\n"},
        {"130 Rechteck an jedem Punkt eines Klumpens", fuellen(60) + "63 Z 2000\n84 K Z\n", "130 #r K 1 1\n180 \"\" #r\n"},
        {"81 Vieleck über jeder Strecke eines Klumpens", fuellen(60) + "63 Z 2000\n84 K Z\n10 A 0 0\n60 s K A\n95 KS\n",
         "81 #n KS 5\n180 \"\" #n\n"},
        {"12 Teilung jeder Strecke eines Klumpens", klumpen(240000) + "60 s K A\n95 KS\n", "12 #t 3 KS\n180 \"\" #t\n"},
        {"9 Schwerpunkt eines Klumpens aller Punkte", voll + "91 K\n", "9 #s K\n180 \"\" #s\n"},
        {"85 Hülle aller Punkte", voll + "91 K\n", "85 #h K\n180 \"\" #h\n"},
        {"86 kleinster Kreis um alle Punkte", voll + "91 K\n", "86 #m K\n180 \"\" #m\n"},
        {"86 kleinster Kreis um Punkte auf einer Geraden",
         [] {
             std::string s;
             for (int i = 0; i < 49; ++i)
                 s += "142 fx" + zl(i) + " 9999 " + zl(10000 * i) + " 1\n142 fy" + zl(i) + " 9999 0 0\n161 P" + zl(i) +
                      " fx" + zl(i) + " fy" + zl(i) + "\n";
             return s + "91 K\n";
         }(),
         "86 #m K\n180 \"\" #m\n"},
        {"87 Punkte eines Polygons von 9999 Ecken", grossesPolygon, "87 #z P\n180 \"\" #z\n"},
        {"88 Seiten eines Polygons von 9999 Ecken", grossesPolygon, "88 #s P\n3 \"\" #s\n"},
        {"251 Bild eines Klumpens", klumpen(490000) + "56 v A B\n", "251 #b K v\n3 \"\" #b\n"},
        {"251 Bild eines Polygons von 9999 Ecken", fuellen(80) + "80 P " + verstreut(9999, 80) + "\n10 A 0 0\n10 B 1 1\n56 v A B\n",
         "251 #b P v\n180 \"\" #b\n"},
        {"252 Bild eines Polygons mit Tausch", fuellen(80) + "80 P " + verstreut(9999, 80) + "\n10 A 0 0\n10 B 1 1\n56 v A B\n",
         "252 Z P v\n"},
        {"82 Klon eines Polygons von 9999 Ecken", grossesPolygon, "82 #c P\n180 \"\" #c\n"},
        {"82 Klon eines Klumpens aller Punkte", voll + "91 K\n", "82 #c K\n180 \"\" #c\n"},
        {"47 Protokoll eines Polygons von 9999 Ecken", grossesPolygon, "47 \"\" P\n"},
        {"47 Protokoll eines Klumpens aller Punkte", voll + "91 K\n", "47 \"\" K\n"},
        // Generators, each line up to the 10000 objects a line may make, in a store of 600000 points.
        {"63 10000 Zufallspunkte", fuellen(40), "63 Z 10000\n"},
        {"12 Teilung einer Strecke in 10000 Teile", fuellen(60) + "10 A 0 0\n10 B 1 0\n60 s A B\n",
         "12 #t 10000 s\n3 \"\" #t\n"},
        {"81 Vieleck von 50 Ecken", fuellen(60) + "10 A 0 0\n10 B 1 0\n60 s A B\n", "81 #n s 50\n180 \"\" #n\n"},
        {"61 Harfe von 3000 Saiten", fuellen(60) + "10 A 0 0\n10 B 1 0\n10 C 0 1\n10 D 1 1\n60 s A B\n60 t C D\n",
         "61 #h 3000 s t\n180 \"\" #h\n"},
        {"62 Simplex von 140 Ecken", fuellen(60) + "10 A 0 0\n10 B 1 0\n", "62 #s 140 A B\n180 \"\" #s\n"},
        {"131 Gitternetz von 1600 mal 1600", fuellen(60) + "10 A 0 0\n10 B 1 0\n10 C 1 1\n10 D 0 1\n80 V A,B,C,D,A\n",
         "131 #g V 1600 1600\n180 \"\" #g\n"},
        // A trace runs the lines before it again in each of its passes: its input is what they make.
        {"101 Spur von 100000 Positionen", "", "10 A 0 0\n10 B 10 0\n60 s A B\n10 S 1 0\n63 P 100\n101 100000 S s S\n",
         true},
        {"89 Klumpen der Punkte einer Spur von 10000 Positionen", "10 A 0 0\n10 B 10 0\n60 s A B\n10 S 1 0\n101 10000 S s S\n",
         "89 #k sp\n3 \"\" #k\n"},
        {"164 Graph von 10000 Ecken", fuellen(60) + "64 x 0\n64 f x*x ; 0 0 1\n", "164 #g 9990 f,x -1,1\n180 \"\" #g\n"},
        {"173 Spirale von 10000 Punkten", fuellen(60) + "10 A 0 0\n", "173 #s 9990 1 A ; 10\n180 \"\" #s\n"},
        {"174 Parabel von 5000 Punkten", fuellen(60) + "10 A 0 1\n20 g 0 1 0\n", "174 #p 4990 A g ; 1\n180 \"\" #p\n"},
        {"175 Ellipse von 5000 Punkten", fuellen(60) + "10 A 0 0\n10 B 1 0\n", "175 #e 4990 A B ; 1\n180 \"\" #e\n"},
        {"172 Ring von 4000 Kreisen", fuellen(60) + "10 A 0 0\n", "172 #r 4000 3 A\n180 \"\" #r\n"},
        // Sequences of up to a million members, and the generators that make objects of a sequence's members.
        {"140 Folge von 1000000 Gliedern", "", "140 #f " + [] {
             std::string s = "0";
             for (int i = 1; i < 1000000; ++i) s += ",0";
             return s;
         }() + "\n180 \"\" #f\n"},
        {"142 arithmetische Folge von 1000000 Gliedern", "", "142 #f 1000000 1 1\n180 \"\" #f\n"},
        {"143 geometrische Folge von 1000000 Gliedern", "", "143 #f 1000000 1 1.000001\n180 \"\" #f\n"},
        {"141 Glied einer Folge", "142 F 1000000 1 1\n", "141 z F 500000\n"},
        {"144 Folge der Koordinaten eines Klumpens", klumpen(490000), "144 #f K\n180 \"\" #f\n"},
        {"145 Rotation einer Folge", "142 F 1000000 1 1\n", "145 F\n"},
        {"146 Rotation einer Folge", "142 F 1000000 1 1\n", "146 F\n"},
        {"148 Riffeln", "142 F 500000 1 1\n142 G 500000 1 1\n", "148 #r F G\n180 \"\" #r\n"},
        {"149 Zerlegen", "142 F 1000000 1 1\n", "149 #a #b F\n180 \"\" #a\n180 \"\" #b\n"},
        {"150 Bild einer Folge unter einer Formel", "142 F 1000000 1 1\n64 x 0\n64 f x*x+1 ; 0 0 1\n",
         "150 #h F f\n180 \"\" #h\n"},
        {"151 Summe zweier Folgen", "142 F 1000000 1 1\n142 G 1000000 1 1\n", "151 #h F G\n180 \"\" #h\n"},
        {"152 Produkt zweier Folgen", "142 F 1000000 1 1\n142 G 1000000 1 1\n", "152 #h F G\n180 \"\" #h\n"},
        {"153 Anfügen", "142 F 500000 1 1\n142 G 500000 1 1\n", "153 #h F G\n180 \"\" #h\n"},
        {"154 ohne erstes Glied", "142 F 1000000 1 1\n", "154 F\n"},
        {"155 ohne letztes Glied", "142 F 1000000 1 1\n", "155 F\n"},
        {"156 jedes Glied vermehrt", "142 F 1000000 1 1\n", "156 F 2\n"},
        {"157 jedes Glied vervielfacht", "142 F 1000000 1 1\n", "157 F 1\n"},
        {"158 jedes Glied vermindert", "142 F 1000000 1 1\n", "158 F 2\n"},
        {"66 Folge umkehren", "142 F 1000000 1 1\n", "66 \"\" F\n"},
        {"97 Glied anfügen", "142 F 999999 1 1\n", "97 F 5\n155 F\n"},
        {"82 Klon einer Folge", "142 F 1000000 1 1\n", "82 #c F\n180 \"\" #c\n"},
        {"47 Protokoll einer Folge", "142 F 1000000 1 1\n", "47 \"\" F\n"},
        {"31 Stabdiagramm", fuellen(60) + "142 F 3000 1 1\n10 A 0 0\n", "31 #s F 10 A\n180 \"\" #s\n"},
        {"160 Tortendiagramm", fuellen(60) + "142 F 7000 1 1\n10 A 0 0\n", "160 #t F 3 A\n180 \"\" #t\n"},
        {"161 Polygon aus zwei Folgen", fuellen(60) + "142 F 9990 1 1\n142 G 9990 1 1\n", "161 #q F G\n180 \"\" #q\n"},
        {"162 Fieberkurve", fuellen(60) + "142 F 9990 1 1\n10 A 0 0\n", "162 #q F A 1\n180 \"\" #q\n"},
        {"163 Graph über einer Folge", fuellen(60) + "142 F 9990 1 1\n64 x 0\n64 f x*x ; 0 0 1\n",
         "163 #q F f\n180 \"\" #q\n"},
        {"170 Punktserie", fuellen(60) + "142 F 9990 1 1\n142 G 9990 1 1\n", "170 #s F G pt\n180 \"\" #s\n"},
        {"171 Kreisserie", fuellen(60) + "142 F 4990 1 1\n142 G 4990 1 1\n", "171 #s F G G\n180 \"\" #s\n"},
        // Formulas and measurements, evaluated in a condition in every pass.
        {"231 Bedingung auf der Fläche eines Polygons von 9999 Ecken", grossesPolygon + "231 f P\n237 c f f\n", wennF},
        {"234 Bedingung auf der Länge eines Polygons von 9999 Ecken", grossesPolygon + "234 f P\n237 c f f\n", wennF},
        {"233 Bedingung auf dem Durchmesser eines Polygons von 9999 Ecken", grossesPolygon + "233 f P\n237 c f f\n",
         wennF},
        {"232 Bedingung auf dem Abstand zu einem Klumpen aller Punkte", voll + "91 K\n10 A 0 0\n232 f A K\n237 c f f\n",
         wennF},
        {"238 Bedingung: liegt auf einem Polygon von 9999 Ecken", grossesPolygon + "238 c X P\n", wennF},
        {"239 Bedingung auf dem Ähnlichkeitsfaktor zweier Polygone", grossesPolygon + "239 f P P\n237 c f f\n", wennF},
        {"240 Bedingung auf der Anzahl der Zellen eines Klumpens", voll + "91 K\n240 f K\n237 c f f\n", wennF},
        {"244 Bedingung auf einem Folgenglied", "142 F 1000000 1 1\n244 f F 500000\n237 c f f\n", wennF},
        {"236 Bedingung auf einer Formel von 100000 Zeichen", "64 f " + einsen(50000) + " ; 0 0 1\n237 c f f\n", wennF},
        {"78 Summe mit einer Formel von 100000 Zeichen", "64 s 0\n64 f " + einsen(50000) + " ; 0 0 1\n", "78 s f\n"},
        {"10 Punkt mit einer Koordinate von 100000 Zeichen", "", "10 A " + einsen(50000) + " 0\n"},
        // Crossings.
        {"70 Polygon von 9999 Ecken mit sich selbst", "142 fx 9999 0 1\n152 fy fx fx\n161 P fx fy\n",
         "70 #s \"\" P P\n3 \"\" #s\n"},
        {"70 Klumpen von 30 Polygonen mit einem Polygon",
         "63 Q 100\n" + wiederholt(30, "80 #P " + [] {
             std::string s;
             for (int i = 1; i <= 100; ++i) s += (i > 1 ? "," : "") + std::string("Q") + zl(i);
             return s;
         }() + "\n180 \"\" #P\n") + "94 K\n80 M Q1,Q50,Q2,Q70\n",
         "70 S \"\" K M\n3 \"\" S\n"},
        {"70 Klumpen von 30 Klonen eines Polygons von 1000 Ecken mit ihm",
         "63 Q 1000\n80 P " + [] {
             std::string s;
             for (int i = 1; i <= 1000; ++i) s += (i > 1 ? "," : "") + std::string("Q") + zl(i);
             return s;
         }() + "\n" + wiederholt(30, "82 #c P\n180 \"\" #c\n") + "94 K\n",
         "70 S \"\" K P\n3 \"\" S\n"},
        {"70 Klumpen von 1000 Strecken mit einer Geraden, die ihn verfehlt",
         "63 Q 1000\n10 A 0 0\n91 K\n60 st K A\n95 KS\n20 g 0 1 -100\n", "70 S \"\" KS g\n3 \"\" S\n"},
        {"70 Polygon von 9999 Ecken mit einer Geraden", grossesPolygon + "20 g 1 1 0\n", "70 #s \"\" P g\n3 \"\" #s\n"},
        {"70 Polygon von 9999 Ecken mit einem Kreis", grossesPolygon + "10 M 0 0\n40 k M 3\n",
         "70 #s \"\" P k\n3 \"\" #s\n"},
        {"70 Strecke mit einem Polygon von 9999 Ecken",
         fuellen(80) + "80 P " + verstreut(9999, 80) + "\n10 A -5 -5\n10 B 5 5\n60 s A B\n",
         "70 #s \"\" s P\n3 \"\" #s\n"},
        {"70 Dreieck mit einem Polygon von 9999 Ecken",
         fuellen(80) + "80 P " + verstreut(9999, 80) + "\n10 A -5 -5\n10 B 5 5\n10 C -5 5\n30 d A,B,C\n",
         "70 #s \"\" d P\n3 \"\" #s\n"},
    };
    return liste;
}

// The time of a unit of each command, as measured, for the comparison at the end.
std::vector<std::pair<std::string, double>>& befehlsErgebnisse() {
    static std::vector<std::pair<std::string, double>> e;
    return e;
}

// Runs the case's input, which the run leaves at a halt line, then goes on into its loop under a
// budget of its own: the units and the CPU time of the loop alone (of the whole program for a case
// without a halt).
void BM_Befehl(benchmark::State& state, const Befehlsfall& fall) {
    auto p = zw::test::frischerZustand();
    const long long standard = GrenzenState{}.arbeitsGrenze;
    std::vector<CodeZeile> programm = zeilen(fall.vorher);
    if (!fall.ohneHalt) programm.push_back(z(B::halt));
    programm = mit(programm, ohneEnde(zeilen(fall.rumpf)));
    double sekunden = 0, einheiten = 0;
    for (auto _ : state) {
        zw::test::frischerZustand();
        programmNeuStart();
        for (const CodeZeile& zeile : programm) zeileAnhaengen(zeile);
        zufallSaat(7);
        grenzenState.zeitGrenze = 3600;
        if (!fall.ohneHalt) {
            grenzenState.arbeitsGrenze = standard * 100;
            programmStarten();
            if (haltzeile < 1) {
                state.SkipWithError(message.substr(0, 300).c_str());
                return;
            }
        }
        grenzenState.arbeitsGrenze = standard / 20;
        const double vorher = cpuSekunden();
        if (fall.ohneHalt)
            programmStarten();
        else
            programmFortsetzen();
        sekunden += cpuSekunden() - vorher;
        einheiten += static_cast<double>(grenzenState.arbeit);
        if (message.find("Arbeitsbudget") == std::string::npos) {
            state.SkipWithError(message.substr(0, 300).c_str());
            return;
        }
    }
    const double ns = 1e9 * sekunden / einheiten;
    state.counters["ns_je_Einheit"] = ns;
    state.counters["s_je_Budget"] = sekunden / einheiten * static_cast<double>(standard);
    befehlsErgebnisse().emplace_back(fall.name, ns);
}

// The median of the commands measured before, and how far the slowest unit lies above it; an error
// where a command's unit costs more than three times the median.
void BM_BefehlsMedian(benchmark::State& state) {
    std::vector<std::pair<std::string, double>> e = befehlsErgebnisse();
    for (auto _ : state) {
    }
    if (e.empty()) {
        state.SkipWithError("keine Befehle gemessen");
        return;
    }
    std::vector<double> werte;
    for (const auto& [name, ns] : e) werte.push_back(ns);
    std::sort(werte.begin(), werte.end());
    const double median = werte.size() % 2 ? werte[werte.size() / 2] : 0.5 * (werte[werte.size() / 2 - 1] + werte[werte.size() / 2]);
    std::sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    state.counters["Median_ns_je_Einheit"] = median;
    state.counters["hoechstes_Vielfaches"] = e.front().second / median;
    state.counters["Befehle"] = static_cast<double>(e.size());
    std::string ueber;
    for (const auto& [name, ns] : e)
        if (ns > 3 * median) ueber += name + " (" + std::to_string(ns / median) + "), ";
    if (!ueber.empty()) state.SkipWithError(("über dem Dreifachen des Medians: " + ueber).c_str());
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
    for (const Befehlsfall& fall : befehlsfaelle())
        benchmark::RegisterBenchmark((std::string("BM_Befehl/") + fall.name).c_str(),
                                     [&fall](benchmark::State& s) { BM_Befehl(s, fall); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Befehl/~Median", BM_BefehlsMedian)->Iterations(1);
    return true;
}();

}  // namespace
