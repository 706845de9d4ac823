// The core is built in layers; a file includes headers of its own layer or of lower ones only. An
// include that reaches up ties the lower folder to everything above it and, sooner or later, into a
// cycle. The few upward includes the design needs are listed below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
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
};

std::string ordnerVon(const std::string& relativ) {
    const auto schraege = relativ.find('/');
    return schraege == std::string::npos ? "" : relativ.substr(0, schraege);
}

fs::path kern() { return fs::path(ZW_SOURCE_DIR) / "src" / "core"; }
fs::path fenster() { return fs::path(ZW_SOURCE_DIR) / "src" / "gui"; }

// Every include of a header, as (file, header), with the file relative to the folder wurzel.
std::vector<std::pair<std::string, std::string>> alleIncludes(const fs::path& wurzel = kern()) {
    std::vector<std::pair<std::string, std::string>> paare;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
        if (!eintrag.is_regular_file()) continue;
        const auto endung = eintrag.path().extension();
        if (endung != ".h" && endung != ".cpp") continue;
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
    const auto paare = alleIncludes();
    ASSERT_FALSE(paare.empty()) << "no core sources under " << kern();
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

// The interpreter's own headers (ZW_INTERNE_KOEPFE, from tests/CMakeLists.txt, which the compile tests of
// the list's service leave out) declare what writes into the program list behind the service's back: a
// window file that included one could write a line, or the halt line, without ending the undo offer. A
// window file names the core folders it reaches into, not the core's umbrella header.
TEST(Schichten, DasFensterIncludiertNurOeffentlicheOrdnerkoepfe) {
    std::set<std::string> intern;
    std::string liste = ZW_INTERNE_KOEPFE;
    for (std::size_t a = 0; a <= liste.size();) {
        const std::size_t e = std::min(liste.find(',', a), liste.size());
        intern.insert(liste.substr(a, e - a));
        a = e + 1;
    }
    for (const std::string& kopf : intern) ASSERT_TRUE(fs::exists(kern() / kopf)) << kopf;
    const auto paare = alleIncludes(fenster());
    ASSERT_FALSE(paare.empty()) << "no window sources under " << fenster();
    for (const auto& [datei, kopf] : paare) {
        EXPECT_FALSE(intern.count(kopf)) << "src/gui/" << datei << " includes the interpreter's own " << kopf;
        // The window's reach into the core shows in its includes: the folder headers it uses.
        EXPECT_NE(kopf, "zirkelwerk.h") << "src/gui/" << datei << " includes the whole core";
    }
}
