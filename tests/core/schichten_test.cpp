// The core is built in layers; a file includes headers of its own layer or of lower ones only. An
// include that reaches up ties the lower folder to everything above it and, sooner or later, into a
// cycle. The few upward includes the design needs are listed below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. Folders of one layer may include each other.
const std::map<std::string, int> schicht{
    {"platform", 0},  {"model", 1},         {"store", 2},     {"kernel", 3},
    {"numbers", 3},   {"constructions", 4}, {"mappings", 4},  {"generators", 4},
    {"program", 5},   {"describe", 6},      {"", 7},  // src/core itself: the umbrella header and resetAll()
};

struct Ausnahme {
    const char* datei;  // relative to src/core
    const char* kopf;   // the included header
    const char* grund;
};

const Ausnahme ausnahmen[] = {
    {"store/polygon.cpp", "generators/punktalgorithmen.h",
     "a polygon is convex when its perimeter equals that of the convex hull of its corners"},
    {"kernel/schnittbefehl.cpp", "constructions/constructions.h",
     "the intersection command makes the crossing of two lines with the line-crossing construction"},
    {"program/katalog.cpp", "describe/describe.h",
     "executing a line runs the display-mode, colour and record commands, operations of describe"},
    {"program/zeilenoperationen.cpp", "describe/farben.h",
     "a colour line runs the change of colour of the objects it names, an operation of describe"},
    {"program/zeilenoperationen.cpp", "describe/anzeige.h",
     "a display-mode line of a whole kind runs the change of display of its objects, an operation of describe"},
};

std::string ordnerVon(const std::string& relativ) {
    const auto schraege = relativ.find('/');
    return schraege == std::string::npos ? "" : relativ.substr(0, schraege);
}

fs::path quellen() { return fs::path(ZW_SOURCE_DIR); }
fs::path kern() { return quellen() / "src" / "core"; }
// The core's internal headers, laid out by folder as the core: on the core's own include path alone.
fs::path kernIntern() { return quellen() / "src" / "core-intern"; }

// Every include of a header, as (file, header), with the file relative to the folder wurzel: those in
// quotes, and with spitz also those in angle brackets. Every file is read, whatever its name: an
// include may name any file (a ".inc", a ".ipp", one without an ending), and what that file includes
// is included too.
std::vector<std::pair<std::string, std::string>> alleIncludes(const fs::path& wurzel, bool spitz = false) {
    std::vector<std::pair<std::string, std::string>> paare;
    const std::regex include(spitz ? R"re(^\s*#\s*include\s*["<]([^">]+)[">])re" : R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
        if (!eintrag.is_regular_file()) continue;
        const std::string relativ = fs::relative(eintrag.path(), wurzel).generic_string();
        std::ifstream ein(eintrag.path());
        std::string zeile;
        std::smatch treffer;
        while (std::getline(ein, zeile))
            if (std::regex_search(zeile, treffer, include)) paare.emplace_back(relativ, treffer[1].str());
    }
    return paare;
}

}  // namespace

TEST(Schichten, KeinIncludeReichtNachOben) {
    // The internal headers stand in the layers of their folders.
    auto paare = alleIncludes(kern());
    ASSERT_FALSE(paare.empty()) << "no core sources under " << kern();
    const auto intern = alleIncludes(kernIntern());
    ASSERT_FALSE(intern.empty()) << "no internal headers under " << kernIntern();
    paare.insert(paare.end(), intern.begin(), intern.end());
    std::set<std::pair<std::string, std::string>> erlaubt;
    for (const Ausnahme& a : ausnahmen) erlaubt.insert({a.datei, a.kopf});
    std::set<std::pair<std::string, std::string>> genutzt;
    for (const auto& [datei, kopf] : paare) {
        const std::string eigen = ordnerVon(datei);
        // An include without a folder names a header beside the file.
        if (kopf.find('/') == std::string::npos) continue;
        const std::string ziel = ordnerVon(kopf);
        ASSERT_TRUE(schicht.count(eigen)) << datei << " lies in a folder without a layer";
        ASSERT_TRUE(schicht.count(ziel)) << datei << " includes " << kopf << ", a folder without a layer";
        if (schicht.at(ziel) <= schicht.at(eigen)) continue;
        if (erlaubt.count({datei, kopf})) {
            genutzt.insert({datei, kopf});
            continue;
        }
        ADD_FAILURE() << datei << " (layer " << eigen << ") includes " << kopf << " of the higher layer " << ziel;
    }
    // An exception that no longer matches an include would let the next one through unnoticed.
    for (const Ausnahme& a : ausnahmen)
        EXPECT_TRUE(genutzt.count({a.datei, a.kopf})) << "stale exception: " << a.datei << " -> " << a.kopf;
}

// The core's internal headers (src/core-intern) declare, among helpers of the core's own files, what writes
// into the program list behind the service's back and the gate a run's writes trust: a file that included
// those could write a line, or the halt line, without ending the undo offer. The build keeps them off every include path but the core's
// and those of the places below; this guard also catches a path that reaches them from outside, by "…"
// or <…>. A window file names the core folders it reaches into, not the core's umbrella header.
struct InternerNutzer {
    const char* ort;  // a file or a folder, relative to the source tree
    const char* grund;
};

const InternerNutzer interneNutzer[] = {
    {"tests/core/program/intern",
     "the interpreter's own defences, which no run started as every way in starts it reaches"},
    {"fuzz/datei_fuzz.cpp", "the file harness looks at the store after every line of its run"},
    {"tests/compile/programmliste_schreiben.cpp", "one of its cases shows that the compiler refuses it"},
    {"tests/compile/laufgatter.cpp", "its cases show that a file reaching them still cannot make the run's gate"},
};

// The place of the list that holds the file datei, or none.
const InternerNutzer* nutzerVon(const std::string& datei) {
    for (const InternerNutzer& n : interneNutzer)
        if (datei == n.ort || datei.rfind(std::string(n.ort) + "/", 0) == 0) return &n;
    return nullptr;
}

// The internal headers, relative to src/core-intern.
std::vector<std::string> interneKoepfe() {
    std::vector<std::string> intern;
    for (const auto& eintrag : fs::recursive_directory_iterator(kernIntern()))
        if (eintrag.is_regular_file()) intern.push_back(fs::relative(eintrag.path(), kernIntern()).generic_string());
    return intern;
}

// Whether an included path names one of the internal headers, by the folder or by any path that ends in one.
bool nenntInternen(const std::vector<std::string>& intern, const std::string& kopf) {
    if (kopf.find("core-intern") != std::string::npos) return true;
    for (const std::string& k : intern)
        if (kopf == k || kopf.ends_with("/" + k)) return true;
    return false;
}

TEST(Schichten, NurDerKernUndDieGenanntenOrteErreichenSeineInternenKoepfe) {
    const std::vector<std::string> intern = interneKoepfe();
    ASSERT_FALSE(intern.empty()) << "no internal headers under " << kernIntern();
    std::set<std::string> genutzt;
    for (const char* ordner : {"src/gui", "src/app", "tools", "bench", "fuzz", "tests"}) {
        const auto paare = alleIncludes(quellen() / ordner, true);
        ASSERT_FALSE(paare.empty()) << "no sources under " << ordner;
        for (const auto& [relativ, kopf] : paare) {
            const std::string datei = std::string(ordner) + "/" + relativ;
            // The window's reach into the core shows in its includes: the folder headers it uses.
            if (ordner == std::string("src/gui")) {
                EXPECT_NE(kopf, "zirkelwerk.h") << datei << " includes the whole core";
            }
            if (!nenntInternen(intern, kopf)) continue;
            if (const InternerNutzer* n = nutzerVon(datei))
                genutzt.insert(n->ort);
            else
                ADD_FAILURE() << datei << " includes the core's internal " << kopf;
        }
    }
    // A place that no longer includes an internal header would let the next file there through unnoticed.
    for (const InternerNutzer& n : interneNutzer) EXPECT_TRUE(genutzt.count(n.ort)) << "stale place: " << n.ort;
}

// The guard reads the files an include can name whatever their ending, and finds an internal header in
// each, by quotes or angle brackets, at the start of a line or indented, with a Windows line end; a file
// that names only public headers passes.
TEST(Schichten, DerWaechterLiestJedeDateiDieEinIncludeNennenKann) {
    struct Datei {
        const char* name;
        const char* inhalt;
        bool intern;
    };
    const Datei dateien[] = {
        {"tabelle.inc", "// rows\n#include \"program/ausfuehrung.h\"\n", true},
        {"vorlagen.ipp", "  #  include <program/laufstate.h>\n", true},
        {"ohne_endung", "#include \"../../src/core-intern/program/zeilenoperationen.h\"\r\n", true},
        {"teil/tief.txt", "#include \"program/zeilenoperationen.h\"\r\n", true},
        {"oeffentlich.inc", "#include \"program/program.h\"\n#include <vector>\n", false},
        {"text.md", "The interpreter's header is program/ausfuehrung.h.\n", false},
    };
    std::string muster = (fs::temp_directory_path() / "zw-schichten-XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path ordner = muster;
    std::set<std::string> erwartet;
    for (const Datei& d : dateien) {
        fs::create_directories((ordner / d.name).parent_path());
        std::ofstream(ordner / d.name, std::ios::binary) << d.inhalt;
        if (d.intern) erwartet.insert(d.name);
    }
    const std::vector<std::string> intern = interneKoepfe();
    std::set<std::string> gefunden;
    for (const auto& [datei, kopf] : alleIncludes(ordner, true))
        if (nenntInternen(intern, kopf)) gefunden.insert(datei);
    fs::remove_all(ordner);
    EXPECT_EQ(gefunden, erwartet);
}
