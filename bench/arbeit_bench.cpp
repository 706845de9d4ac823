// What one unit of work costs, for each command a user can make long, and what each kind of work costs
// in units: the weights of model/grenzen.h are measured here.
//
// BM_Befehl has a case for every command that works on an input a user can make large, on its largest
// input at the bounds of the store. Each case builds its input, which its program leaves at a halt
// line, and then runs one command (or a few lines) in a loop until a budget of its own is spent; the
// case's figure is the CPU time of that loop over the units it was charged. BM_Befehl/~Median prints
// them all with their ratio to the median and fails where one lies more than twice above or below it.
//
// BM_Gewicht is the calibration: for each weight a program whose loop does mostly the work the weight
// stands for, at two sizes of that work; the difference of their times per pass over the difference of
// the work is the time of one piece of it, and that time over the median time of a unit (of the
// BM_Befehl run before, or nsJeEinheit where none ran) is the weight it should have. It prints the
// weight measured beside the one in grenzen.h. The weights that hold at the store's size are measured
// at 10^3 to 10^6 objects: their ratios are the store factor's table.
//
// To calibrate: build RelWithDebInfo, run
//     ZW_WIEDERHOLUNGEN=5 bench/arbeit_bench --benchmark_filter='BM_Befehl|BM_Gewicht'
// on a quiet machine, set the weights of grenzen.h to what BM_Gewicht prints, and run it again until
// every BM_Befehl row lies within twice the median. Then hold arbeitsGrenze to the rule for its size
// that the design page states (the budget's size); BM_Befehl/~Median prints how long the budget takes
// at the median unit. A weight that no row here names says in grenzen.h from which weight or row it is
// set.
//
// Every run builds its input afresh in a process of its own, so that no run finds the memory as another
// left it (a copy of a built input would pay for copying each page it writes to, which costs more than
// the work on it). Every figure is the least of ZW_WIEDERHOLUNGEN runs (3 by default): on a busy
// machine the other processes only add to a run's time.
#include <benchmark/benchmark.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/zahltext.h"
#include "support/kreispunkte.h"
#include "support/testplattform.h"
#include "zirkelwerk.h"

namespace {

using namespace zw;
using B = Befehl;

CodeZeile z(Befehl code, std::array<std::string, 4> ziel = {"", "", "", ""}, std::array<double, 3> nummer = {0, 0, 0}) {
    return CodeZeile(code, std::move(ziel), nummer);
}

// The time of a unit assumed where the median of BM_Befehl is not measured in the same run.
constexpr double nsJeEinheit = 20;

int wiederholungen() {
    const char* w = std::getenv("ZW_WIEDERHOLUNGEN");
    return w != nullptr && std::atoi(w) > 0 ? std::atoi(w) : 3;
}

double cpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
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

// ---- runs on a copy of a built input ------------------------------------------------------------------

// One loop run until its budget is spent: its CPU time, its units, its passes, and what went wrong.
struct Lauf {
    double sekunden = 0;
    double einheiten = 0;
    double durchgaenge = 0;
    char fehler[400] = {};
};

void schreiben(int fd, const void* daten, std::size_t n) {
    const char* p = static_cast<const char*>(daten);
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k <= 0) std::_Exit(3);
        p += k;
        n -= static_cast<std::size_t>(k);
    }
}

bool lesen(int fd, void* daten, std::size_t n) {
    char* p = static_cast<char*>(daten);
    while (n > 0) {
        const ssize_t k = ::read(fd, p, n);
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

// A program of an input (vorher) that ends at a halt line, and a loop (rumpf) that runs on it without end.
struct Eingabe {
    std::string vorher;
    std::string rumpf;
    // A trace runs every line before it again: such an input has no halt line, and its whole program
    // (its only loop) runs under the budget.
    bool ohneHalt = false;
};

void fehlerSetzen(Lauf& l, const std::string& text) {
    std::snprintf(l.fehler, sizeof l.fehler, "%s", text.substr(0, sizeof l.fehler - 1).c_str());
}

// Builds the input and runs the loop under the given budget, in this process. The loop runs one pass
// first, which stops at a halt line, and is then timed from its second pass on: the first pass takes
// the memory the later ones reuse, which a long run pays for once.
Lauf laufen(const Eingabe& e, long long grenze) {
    Lauf l;
    // Memory a run frees stays with the process, as it does in the program.
    freienSpeicherBehalten();
    auto plattform = zw::test::frischerZustand();
    std::vector<CodeZeile> programm = zeilen(e.vorher);
    if (!e.ohneHalt) {
        programm.push_back(z(B::halt));
        programm.push_back(z(B::wiederholStart, {"", "1000000000", "", ""}));
    }
    programm.push_back(z(B::wiederholStart, {"", e.ohneHalt ? "1000000000" : "innen", "", ""}));
    for (const CodeZeile& zeile : zeilen(e.rumpf)) programm.push_back(zeile);
    programm.push_back(z(B::wiederholEnde));
    const int ende = static_cast<int>(programm.size());
    if (!e.ohneHalt) {
        programm.push_back(z(B::halt));
        programm.push_back(z(B::wiederholEnde));
    }
    programmNeuStart();
    for (const CodeZeile& zeile : programm) zeileAnhaengen(zeile);
    zufallSaat(7);
    grenzenState.zeitGrenze = 3600;
    double innenZahl = e.ohneHalt ? 1e9 : 1;
    auto innen = [&](double n) {
        innenZahl = n;
        Formel f("innen");
        f.x = auswertbarerText(n);
        f.zahlwert = n;
        einformeln(f);
    };
    auto messung = [&](bool fortsetzen) {
        const double vorher = cpuSekunden();
        if (fortsetzen)
            programmFortsetzen();
        else
            programmStarten();
        l.sekunden = cpuSekunden() - vorher;
    };
    if (e.ohneHalt) {
        grenzenState.arbeitsGrenze = grenze;
        messung(false);
    } else {
        grenzenState.arbeitsGrenze = GrenzenState{}.arbeitsGrenze * 100;
        programmStarten();
        if (haltzeile < 1) {
            fehlerSetzen(l, "die Eingabe endet nicht am Halt: " + message);
            return l;
        }
        // A pass that the budget stops is all there is to time: its first pass is the work.
        innen(1);
        grenzenState.arbeitsGrenze = grenze;
        messung(true);
        if (haltzeile >= 1) {
            innen(1e9);
            messung(true);
        }
    }
    l.einheiten = static_cast<double>(grenzenState.arbeit);
    // A trace counts its positions; any other loop its passes.
    l.durchgaenge = e.ohneHalt ? static_cast<double>(spurpunktVektoren.size())
                    : innenZahl > 1 ? innenZahl - codeFeld[ende].nummer[1] : 0;
    if (message.find("Arbeitsbudget") == std::string::npos) fehlerSetzen(l, message);
    return l;
}

// Runs the input n times, each in a process of its own (which builds the input afresh, so that no run
// finds the memory as another left it).
std::vector<Lauf> messen(const Eingabe& e, int n, long long grenze) {
    std::vector<Lauf> laeufe;
    for (int i = 0; i < n; ++i) {
        int rohr[2];
        if (::pipe(rohr) != 0) std::abort();
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(rohr[0]);
            const Lauf l = laufen(e, grenze);
            schreiben(rohr[1], &l, sizeof l);
            std::_Exit(0);
        }
        ::close(rohr[1]);
        Lauf l;
        if (!lesen(rohr[0], &l, sizeof l)) fehlerSetzen(l, "der Lauf ist abgebrochen");
        ::close(rohr[0]);
        ::waitpid(kind, nullptr, 0);
        laeufe.push_back(l);
        if (l.fehler[0] != 0) break;
    }
    return laeufe;
}

// The least time of a unit of the runs, and how far the most lies above it.
struct Zahl {
    double nsJeEinheit = 0;
    double nsJeDurchgang = 0;
    // What a pass is charged: with the time of a pass and the median, what a pass should be charged.
    double einheitenJeDurchgang = 0;
    double streuung = 1;
};

std::optional<Zahl> auswerten(benchmark::State& state, const std::vector<Lauf>& laeufe) {
    Zahl z;
    double hoechstes = 0;
    z.nsJeEinheit = 1e300;
    z.nsJeDurchgang = 1e300;
    for (const Lauf& l : laeufe) {
        if (l.fehler[0] != 0) {
            state.SkipWithError(l.fehler);
            return std::nullopt;
        }
        const double ns = 1e9 * l.sekunden / l.einheiten;
        z.nsJeEinheit = std::min(z.nsJeEinheit, ns);
        if (l.durchgaenge > 0) {
            z.nsJeDurchgang = std::min(z.nsJeDurchgang, 1e9 * l.sekunden / l.durchgaenge);
            z.einheitenJeDurchgang = l.einheiten / l.durchgaenge;
        }
        hoechstes = std::max(hoechstes, ns);
    }
    z.streuung = hoechstes / z.nsJeEinheit;
    return z;
}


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

// The lines Z1, ..., Z300 (a program list holds 500 lines).
const std::string geradenZ = [] {
    std::string s;
    for (int i = 1; i <= 300; ++i) s += "20 Z" + zl(i) + " 1 1 " + zl(i) + "\n";
    return s;
}();

// The names Z0, ..., Z300 renamed to W0, ..., W300 and back.
const std::string umbenennenUndZurueck = [] {
    std::string z, w;
    for (int i = 0; i <= 300; ++i) {
        z += (i > 0 ? "," : "") + std::string("Z") + zl(i);
        w += (i > 0 ? "," : "") + std::string("W") + zl(i);
    }
    return "2 " + w + " " + z + "\n2 " + z + " " + w + "\n";
}();

// A condition on a formula f evaluated in every pass.
const std::string wennF = "72 \"\" c\n18\n74\n";

// ---- the smallest circle on positions on one circle ---------------------------------------------------

// The sequence name of the values: typed in lines of at most 90,000 characters, each appended to the ones
// before.
std::string getippteFolge(const std::string& name, const std::vector<double>& werte) {
    std::vector<std::string> stuecke(1);
    for (const double w : werte) {
        const std::string t = kurzText(w);
        if (stuecke.back().size() + t.size() + 1 > 90000) stuecke.emplace_back();
        stuecke.back() += (stuecke.back().empty() ? "" : ",") + t;
    }
    if (stuecke.size() == 1) return "140 " + name + " " + stuecke[0] + "\n";
    std::string zeilen;
    for (std::size_t i = 0; i < stuecke.size(); ++i) zeilen += "140 " + name + "_" + zl(static_cast<int>(i)) + " " + stuecke[i] + "\n";
    std::string bisher = name + "_0";
    for (std::size_t i = 1; i < stuecke.size(); ++i) {
        const std::string neu = i + 1 == stuecke.size() ? name : name + "_bis" + zl(static_cast<int>(i));
        zeilen += "153 " + neu + " " + bisher + " " + name + "_" + zl(static_cast<int>(i)) + "\n";
        bisher = neu;
    }
    return zeilen;
}

// The positions as points: a polygon P of up to 9999 corners, or clusters of point series of 9999 points
// each in a cluster K.
std::string kreisPunkte(const std::vector<Vektor>& orte, bool polygon) {
    std::string s, zellen;
    for (std::size_t anfang = 0, k = 0; anfang < orte.size(); anfang += 9999, ++k) {
        std::vector<double> xs, ys;
        for (std::size_t i = anfang; i < std::min(orte.size(), anfang + 9999); ++i) {
            xs.push_back(orte[i].x1);
            ys.push_back(orte[i].x2);
        }
        const std::string n = zl(static_cast<int>(k));
        s += getippteFolge("x" + n, xs) + getippteFolge("y" + n, ys);
        s += polygon ? "161 P x" + n + " y" + n + "\n" : "170 S" + n + " x" + n + " y" + n + " q" + n + "_\n";
        zellen += (zellen.empty() ? "" : ",") + ("S" + n);
    }
    return polygon ? s : s + "90 K " + zellen + "\n";
}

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
        {"3 Klumpen von 10000 Punkten samt Inhalt löschen, allein im Speicher", "", "63 Z 10000\n84 K Z\n3 \"\" K\n"},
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
        {"67 Ursprung verschieben", voll + "10 A 1 1\n10 B 2 3\n", "67 \"\" A\n67 \"\" B\n"},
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
        // The smallest circle on positions exactly on one circle, whole-numbered, and on the same angles of the
        // unit circle in floating point, which lie on it within their rounding: nearly every test is left to
        // the stages beyond the floating point.
        {"86 kleinster Kreis um ein Polygon von 9999 Ecken genau auf einem Kreis",
         kreisPunkte(zw::test::ganzzahligAufKreis(8, 9999), true), "86 #m P\n180 \"\" #m\n"},
        {"86 kleinster Kreis um ein Polygon von 9999 Ecken nahe einem Kreis",
         kreisPunkte(zw::test::aufDemEinheitskreis(zw::test::ganzzahligAufKreis(8, 9999)), true), "86 #m P\n180 \"\" #m\n"},
        {"86 kleinster Kreis um 99990 Punkte genau auf einem Kreis", kreisPunkte(zw::test::ganzzahligAufKreis(10, 99990), false),
         "86 #m K\n180 \"\" #m\n"},
        {"86 kleinster Kreis um ein Polygon von 9999 zufälligen Ecken", kreisPunkte(zw::test::zufaelligeOrte(9999), true),
         "86 #m P\n180 \"\" #m\n"},
        {"86 kleinster Kreis um 99990 zufällige Punkte", kreisPunkte(zw::test::zufaelligeOrte(99990), false), "86 #m K\n180 \"\" #m\n"},
        {"86 kleinster Kreis um 99990 Punkte nahe einem Kreis",
         kreisPunkte(zw::test::aufDemEinheitskreis(zw::test::ganzzahligAufKreis(10, 99990)), false), "86 #m K\n180 \"\" #m\n"},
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
        // Each pass makes the line's points anew in the store the last pass emptied, in memory the emptying
        // left scattered: a thousand points are past the nearest caches.
        {"101 Spur über 1000 Zufallspunkten", "", "10 A 0 0\n10 B 10 0\n60 s A B\n10 S 1 0\n63 P 1000\n101 100000 S s S\n",
         true},
        {"101 Spur über 10000 Zufallspunkten", "", "10 A 0 0\n10 B 10 0\n60 s A B\n10 S 1 0\n63 P 10000\n101 100000 S s S\n",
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
        // Work whose size is that of what a line moves, quotes or lists, not of its characters: renaming and
        // swapping large objects, which move their records, a list of long numbers quoted in the sentence,
        // a clone made in every pass, and the listing of a point that many objects are built on.
        // A large object renamed at the head of a list of 300 lines named next to it: moved,
        // it costs what a line of the list costs; copied, its cells, corners or members would outweigh the
        // whole list. (A point's dependency test would walk the polygon's corners.)
        {"2 Klumpen aller Punkte mit 300 Geraden umbenennen und zurück", voll + "91 Z0\n" + geradenZ, umbenennenUndZurueck},
        {"2 Polygon von 9999 Ecken mit 300 Geraden umbenennen und zurück", voll + "80 Z0 " + verstreut(9999) + "\n" + geradenZ,
         umbenennenUndZurueck},
        {"2 Folge von 1000000 Gliedern mit 300 Geraden umbenennen und zurück", voll + "142 Z0 1000000 1 1\n" + geradenZ,
         umbenennenUndZurueck},
        {"65 Namen zweier großer Klumpen tauschen", voll + "91 K\n84 L Q1\n", "65 \"\" K L\n"},
        {"65 Namen zweier Polygone von 9999 Ecken tauschen", grossesPolygon + "82 R P\n", "65 \"\" P R\n"},
        {"140 Folge aus 2000 langen Zahlen", "", "140 #f " + [] {
             std::string s;
             for (int i = 1; i <= 2000; ++i) {
                 const std::string nummer = zl(i);
                 s += (i > 1 ? ",1." : "1.") + std::string(60 - nummer.size(), '0') + nummer;
             }
             return s;
         }() + "\n180 \"\" #f\n"},
        {"82 Klon einer Folge von 100000 Gliedern in jedem Durchgang", "142 s 100000 0 1\n", "82 #1 s\n180 \"\" #1\n"},
        {"47 Protokoll eines Punktes, auf dem 200000 Strecken enden", klumpen(200000) + "60 s K A\n", "47 \"\" A\n"},
    };
    return liste;
}

// The budget of one measured run: some tenths of a second, or ZW_GRENZE units, for inputs whose pass
// takes more (a trace over a hundred thousand random points takes some 26 million units a pass).
const long long laufGrenze = [] {
    const char* g = std::getenv("ZW_GRENZE");
    const long long n = g != nullptr ? std::atoll(g) : 0;
    return n > 0 ? n : 10'000'000LL;
}();

struct Ergebnis {
    std::string name;
    Zahl zahl;
};

// The figures of the commands measured, for the table at the end.
std::vector<Ergebnis>& befehlsErgebnisse() {
    static std::vector<Ergebnis> e;
    return e;
}

void BM_Befehl(benchmark::State& state, std::size_t nr) {
    const Befehlsfall& f = befehlsfaelle()[nr];
    std::vector<Lauf> laeufe;
    for (auto _ : state) laeufe = messen({f.vorher, f.rumpf, f.ohneHalt}, wiederholungen(), laufGrenze);
    const std::optional<Zahl> zahl = auswerten(state, laeufe);
    if (!zahl) return;
    state.counters["ns_je_Einheit"] = zahl->nsJeEinheit;
    state.counters["Streuung"] = zahl->streuung;
    if (zahl->einheitenJeDurchgang > 0) state.counters["Einheiten_je_Durchgang"] = zahl->einheitenJeDurchgang;
    befehlsErgebnisse().push_back({befehlsfaelle()[nr].name, *zahl});
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : 0.5 * (werte[n / 2 - 1] + werte[n / 2]);
}

// The median time of a unit of the commands measured before; 0 where none were.
double befehlsMedian() {
    std::vector<double> werte;
    for (const Ergebnis& e : befehlsErgebnisse()) werte.push_back(e.zahl.nsJeEinheit);
    return werte.empty() ? 0 : median(werte);
}

// Prints every command's time of a unit and its ratio to the median, and fails where one lies more
// than twice above or below it.
void BM_BefehlsMedian(benchmark::State& state) {
    for (auto _ : state) {
    }
    const std::vector<Ergebnis>& e = befehlsErgebnisse();
    if (e.empty()) {
        state.SkipWithError("keine Befehle gemessen");
        return;
    }
    const double m = befehlsMedian();
    std::vector<double> streuungen;
    std::printf("\n%10s %8s %9s  %s\n", "ns/Einheit", "x Median", "Streuung", "Befehl");
    std::string ausserhalb;
    double hoechstes = 0, tiefstes = 1e300;
    for (const Ergebnis& r : e) {
        const double v = r.zahl.nsJeEinheit / m;
        hoechstes = std::max(hoechstes, v);
        tiefstes = std::min(tiefstes, v);
        streuungen.push_back(r.zahl.streuung);
        const bool aus = v > 2 || v < 0.5;
        std::printf("%10.2f %8.2f %9.2f  %s%s\n", r.zahl.nsJeEinheit, v, r.zahl.streuung, r.name.c_str(), aus ? "   <<<" : "");
        if (aus) ausserhalb += r.name + " (" + std::to_string(v) + "), ";
    }
    std::printf("Median %.2f ns je Einheit: das Budget von %lld Einheiten dauert %.2f s; Streuung im Median %.2f\n\n", m,
                GrenzenState{}.arbeitsGrenze, m * 1e-9 * static_cast<double>(GrenzenState{}.arbeitsGrenze), median(streuungen));
    state.counters["Median_ns_je_Einheit"] = m;
    state.counters["hoechstes_Vielfaches"] = hoechstes;
    state.counters["tiefstes_Vielfaches"] = tiefstes;
    state.counters["Befehle"] = static_cast<double>(e.size());
    if (!ausserhalb.empty()) state.SkipWithError(("mehr als das Doppelte vom Median entfernt: " + ausserhalb).c_str());
}

// ---- the calibration: what each kind of work costs in units ------------------------------------------

// n random points in lines of at most 10000: Q0_1, ..., Q0_10000, Q1_1, ...
std::string punkte(int n) {
    std::string s;
    for (int rest = n, i = 0; rest > 0; rest -= 10000, ++i) s += "63 Q" + zl(i) + "_ " + zl(std::min(rest, 10000)) + "\n";
    return s;
}

// "vorsilbe1,vorsilbe2,...".
std::string namensliste(const std::string& vorsilbe, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + vorsilbe + zl(i);
    return s;
}

// k names of the points of punkte(n), spread over them in the order of neither their names nor their
// making, as a user's list names them.
std::string gestreut(int k, int n) {
    std::string s;
    const int jeZeile = std::min(n, 10000);
    for (int m = 0; m < k; ++m) {
        const long long i = (static_cast<long long>(m) * 7919) % n;
        s += (m > 0 ? "," : "") + std::string("Q") + zl(static_cast<int>(i / jeZeile)) + "_" + zl(static_cast<int>(i % jeZeile) + 1);
    }
    return s;
}

// A kind of work: a program that does k pieces of it in each pass of its loop, at two sizes k. The
// difference of the times of a pass over the difference of the pieces is the time of one piece, the
// difference of the units the units it is charged.
struct Gewicht {
    std::string name;  // the work, and the weights of grenzen.h that charge it
    std::function<Eingabe(int)> eingabe;
    int klein = 0;
    int gross = 0;
};

// The store's sizes at which the work in the store's dictionaries is measured.
const std::vector<int> speichergroessen = {1000, 10000, 100000, 980000};

std::string speicherName(int n) { return n >= 980000 ? "10^6" : "10^" + zl(static_cast<int>(std::lround(std::log10(n)))); }

const std::vector<Gewicht>& gewichte() {
    static const std::vector<Gewicht> liste = [] {
        std::vector<Gewicht> g = {
            {"Zeile (arbeitJeZeile)", [](int k) { return Eingabe{"", std::string() + [&] {
                                                                   std::string s;
                                                                   for (int i = 0; i < k; ++i) s += "18\n";
                                                                   return s;
                                                               }()}; },
             1, 41},
            {"Zeichen einer Zeile (zeichenJeEinheit)",
             [](int k) { return Eingabe{"", "68 \"\" " + std::string(static_cast<std::size_t>(k), 'k') + "\n"}; }, 8, 80000},
            {"Teil einer Formel (arbeitJeFormelteil)",
             [](int k) { return Eingabe{"", "64 t " + einsen(k) + " ; 0 0 1\n10 #A t 0\n180 \"\" #A\n"}; }, 2, 900},
            {"Teil einer langen Formel (arbeitJeFormelteil)",
             [](int k) { return Eingabe{"", "64 t " + einsen(k) + " ; 0 0 1\n10 #A t 0\n180 \"\" #A\n"}; }, 1001, 40000},
            {"Glied einer Folge (gliederJeEinheit)", [](int k) { return Eingabe{"142 F " + zl(k) + " 1 1\n", "156 F 1\n"}; }, 10,
             1000000},
            {"Glied einer getippten Zahlenliste (arbeitJeGelesenemGlied)",
             [](int k) {
                 std::string s = "140 #f 0";
                 for (int i = 1; i < k; ++i) s += ",0";
                 return Eingabe{"", s + "\n180 \"\" #f\n"};
             },
             10, 100000},
            {"Glied einer Folge angelegt (zeichenJeGeschriebenerEinheit)",
             [](int k) { return Eingabe{"", "142 #f " + zl(k) + " 1 1\n180 \"\" #f\n"}; }, 10, 100000},
            {"Ecke einer Fläche (arbeitJeFlaechenEcke)",
             [](int k) { return Eingabe{"10 A 0 0\n10 B 1 0\n142 fx " + zl(k) + " 0 1\n152 fy fx fx\n161 P fx fy\n231 a P\n", "72 \"\" a\n18\n74\n"}; },
             10, 5000},
            {"Ecke einer Länge (arbeitJeLaengenEcke)",
             [](int k) { return Eingabe{"142 fx " + zl(k) + " 0 1\n152 fy fx fx\n161 P fx fy\n234 a P\n", "72 \"\" a\n18\n74\n"}; },
             10, 5000},
            {"Eckenpaar eines Durchmessers (eckenpaareJeEinheit)",
             [](int k) { return Eingabe{"63 Q " + zl(k) + "\n80 P " + namensliste("Q", k) + "\n233 a P\n", "72 \"\" a\n18\n74\n"}; },
             10, 3000},
            {"Seite, auf der ein Punkt gesucht wird (arbeitJeSeitentest)",
             [](int k) { return Eingabe{"142 fx " + zl(k) + " 0 1\n152 fy fx fx\n161 P fx fy\n10 X 0.5 7\n238 c X P\n", "72 \"\" c\n18\n74\n"}; },
             10, 5000},
            {"Punkt einer Hülle (arbeitJeHuellenpunkt)", [](int k) { return Eingabe{punkte(k) + "91 K\n", "85 #h K\n180 \"\" #h\n3 \"\" #h\n"}; }, 10, 20000},
            {"Zelle eines Klumpenbilds (arbeitJeBildzelle)",
             [](int k) { return Eingabe{punkte(k) + "91 K\n10 U 0 0\n10 V 1 1\n56 v U V\n", "251 #b K v\n3 \"\" #b\n180 \"\" #b\n"}; }, 10, 5000},
            {"Seite eines Polygons mit einer Geraden geschnitten (arbeitJeSeitenpaar)",
             [](int k) { return Eingabe{"142 fx " + zl(k) + " 0 1\n152 fy fx fx\n161 P fx fy\n20 g 0 1 -5\n", "70 #s \"\" P g\n3 \"\" #s\n180 \"\" #s\n"}; },
             10, 3000},
            {"Glied eines Klumpens mit einer Figur geschnitten (arbeitJeGliedschnitt)",
             [](int k) { return Eingabe{punkte(k) + "10 A 0 0\n91 K\n60 st K A\n95 KS\n20 g 0 1 -100\n", "70 S \"\" KS g\n3 \"\" S\n"}; }, 10, 3000},
            {"Zelle eines Klumpens angelegt, der bleibt (bytesJeEinheit)",
             [](int k) { return Eingabe{punkte(k), "91 #k\n180 \"\" #k\n"}; }, 10, 20000},
            {"Zelle eines Klumpens angelegt (arbeitJeRegistrierterZelle)",
             [](int k) { return Eingabe{punkte(k), "91 KK\n1 \"\" KK\n"}; }, 10, 20000},
            {"Ecke eines Polygons angelegt (arbeitJeRegistrierterEcke)",
             [](int k) { return Eingabe{punkte(k), "80 PP " + namensliste("Q0_", k) + "\n1 \"\" PP\n"}; }, 10, 5000},
            {"Zeichen des Protokolls (zeichenJeEinheit im Protokoll)",
             [](int k) { return Eingabe{"142 F " + zl(k) + " 1 1\n", "47 \"\" F\n"}; }, 10, 20000},
            {"Zufallspunkt in jedem Durchgang einer Spur",
             [](int k) { return Eingabe{"", "10 A 0 0\n10 B 10 0\n60 s A B\n10 S 1 0\n63 P " + zl(k) + "\n101 100000 S s S\n", true}; }, 10, 500},
            {"Zufallspunkt angelegt und gelöscht", [](int k) { return Eingabe{"", "63 Z " + zl(k) + "\n91 #k\n3 \"\" #k\n180 \"\" #k\n"}; }, 10, 2000},
            {"Seite eines Polygons als Strecke angelegt (88)",
             [](int k) { return Eingabe{"142 fx " + zl(k) + " 0 1\n152 fy fx fx\n161 P fx fy\n", "88 #s P\n3 \"\" #s\n180 \"\" #s\n"}; }, 10, 3000},
            {"Strecke eines Klumpens umgekehrt (66)",
             [](int k) { return Eingabe{punkte(k) + "91 K\n10 A 0 0\n60 s K A\n95 KS\n", "66 \"\" KS\n"}; }, 10, 5000},
            {"Berechnete Formel (arbeitJeBerechnung)",
             [](int k) {
                 std::string s = "64 x 1\n237 c0 x x\n";
                 for (int i = 1; i < k; ++i) s += "237 c" + zl(i) + " c" + zl(i - 1) + " x\n";
                 return Eingabe{s, "72 \"\" c" + zl(k - 1) + "\n18\n74\n"};
             },
             1, 200},
        };
        for (int n : speichergroessen) {
            const std::string bei = " bei " + speicherName(n) + " Objekten";
            g.push_back({"Objekt angelegt und gelöscht" + bei + " (arbeitJeObjekt)", [n](int k) {
                             std::string rumpf;
                             for (int i = 0; i < 20; ++i) rumpf += i < k ? "10 P" + zl(i) + " 1 2\n" : "18\n";
                             for (int i = 0; i < 20; ++i) rumpf += i < k ? "1 \"\" P" + zl(i) + "\n" : "18\n";
                             return Eingabe{punkte(n), rumpf};
                         },
                         0, 20});
            g.push_back({"Zufallspunkt mit einem Vorratsnamen angelegt" + bei + " (arbeitJeObjekt)",
                         [n](int k) { return Eingabe{punkte(n), "63 Q0_ " + zl(k) + "\n"}; }, 10, 2000});
            g.push_back({"Name einer Liste" + bei + " (arbeitJeGenanntemNamen)",
                         [n](int k) { return Eingabe{punkte(n), "260 \"\" " + gestreut(k, n) + "\n"}; }, 10, std::min(n, 10000)});
            g.push_back({"Zelle eines Klumpens nachgeschlagen" + bei + " (arbeitJeNachschlagen)",
                         [n](int k) { return Eingabe{punkte(n) + "90 K " + gestreut(k, n) + "\n", "260 \"\" K\n"}; }, 10, std::min(n, 10000)});
            g.push_back({"Zelle eines Klumpens, dicht bei ihren Nachbarn, nachgeschlagen" + bei + " (arbeitJeNachschlagen)",
                         [n](int k) { return Eingabe{punkte(n) + "90 K " + namensliste("Q0_", k) + "\n", "260 \"\" K\n"}; }, 10,
                         std::min(n, 10000)});
            g.push_back({"Objekt einer Art" + bei + " (arbeitJeGesehenemObjekt)",
                         [n](int k) { return Eingabe{punkte(n) + "63 R " + zl(k) + "\n84 L R\n60 s L Q0_1\n", "17 ; 0\n"}; }, 10, 5000});
        }
        return g;
    }();
    return liste;
}

struct ProStueck {
    double ns = 0;          // the time of a pass
    double einheiten = 0;   // its units
};

ProStueck proDurchgang(benchmark::State& state, const Eingabe& e) {
    const std::vector<Lauf> laeufe = messen(e, wiederholungen(), laufGrenze);
    const std::optional<Zahl> z = auswerten(state, laeufe);
    if (!z) return {-1, -1};
    const Lauf& l = laeufe.front();
    return {z->nsJeDurchgang, l.einheiten / l.durchgaenge};
}

struct GewichtsErgebnis {
    std::string name;
    double nsJeStueck = 0;
    double berechnet = 0;  // units charged for a piece
};

std::vector<GewichtsErgebnis>& gewichtsErgebnisse() {
    static std::vector<GewichtsErgebnis> e;
    return e;
}

void BM_Gewicht(benchmark::State& state, std::size_t nr) {
    const Gewicht& g = gewichte()[nr];
    ProStueck a, b;
    for (auto _ : state) {
        a = proDurchgang(state, g.eingabe(g.klein));
        if (a.ns < 0) return;
        b = proDurchgang(state, g.eingabe(g.gross));
        if (b.ns < 0) return;
    }
    const double stuecke = g.gross - g.klein;
    GewichtsErgebnis r{g.name, (b.ns - a.ns) / stuecke, (b.einheiten - a.einheiten) / stuecke};
    state.counters["ns_je_Stueck"] = r.nsJeStueck;
    state.counters["Einheiten_je_Stueck"] = r.berechnet;
    gewichtsErgebnisse().push_back(r);
}

// Prints what each piece of work costs in units at the median time of a unit, beside what it is
// charged: a weight is right where the two agree.
void BM_GewichtsTabelle(benchmark::State& state) {
    for (auto _ : state) {
    }
    const double m = befehlsMedian() > 0 ? befehlsMedian() : nsJeEinheit;
    std::printf("\nEine Einheit: %.2f ns (%s)\n%12s %12s %12s %8s  %s\n", m,
                befehlsMedian() > 0 ? "Median von BM_Befehl" : "angenommen, BM_Befehl lief nicht", "ns je Stück", "gemessen",
                "berechnet", "Faktor", "Arbeit");
    for (const GewichtsErgebnis& r : gewichtsErgebnisse())
        std::printf("%12.2f %12.2f %12.2f %8.2f  %s\n", r.nsJeStueck, r.nsJeStueck / m, r.berechnet,
                    r.berechnet > 0 ? r.nsJeStueck / m / r.berechnet : 0, r.name.c_str());
}


const bool angemeldet = [] {
    for (std::size_t i = 0; i < befehlsfaelle().size(); ++i)
        benchmark::RegisterBenchmark((std::string("BM_Befehl/") + befehlsfaelle()[i].name).c_str(),
                                     [i](benchmark::State& s) { BM_Befehl(s, i); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Befehl/~Median", BM_BefehlsMedian)->Iterations(1);
    for (std::size_t i = 0; i < gewichte().size(); ++i)
        benchmark::RegisterBenchmark(("BM_Gewicht/" + gewichte()[i].name).c_str(), [i](benchmark::State& s) { BM_Gewicht(s, i); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Gewicht/~Tabelle", BM_GewichtsTabelle)->Iterations(1);
    return true;
}();

}  // namespace
