// Every weight of the work budget comes from a measurement: a row of bench/arbeit_bench's calibration
// (BM_Gewicht) names it, or it is set from another weight or a row of that benchmark, which the comment
// beside it names. A weight added without either, a derivation whose source has gone, and a comment that
// no longer names its source each fail here. The weights are read from the sources: the constants of
// model/grenzen.h and every work constant "…Je…" elsewhere in the core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path quellen() { return fs::path(ZW_SOURCE_DIR); }

std::string lesen(const fs::path& datei) {
    std::ifstream ein(datei);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// The constants of model/grenzen.h that are no weight, and why.
const std::map<std::string, std::string> keinGewicht{
    {"maxNamensLaenge", "a bound of a name, not a cost"},
    {"maxZeilenTextLaenge", "a bound of a line's text, not a cost"},
    {"uhrJeEinheiten", "how often the clock is read, not a cost"},
    {"hoechsteFragenJeTakt", "how often the clock is read, not a cost"},
    {"keinSpeicherstand", "a marker of the store's high-water mark"},
};

// A weight no calibration row names: the weight (with its row) or the benchmark row (BM_Befehl or
// BM_Gewicht, as its name begins in the benchmark) it is set from, and how.
struct Abgeleitet {
    const char* gewicht;
    const char* quelle;
    const char* wie;
};

const std::vector<Abgeleitet> abgeleitet{
    {"arbeitJeNamensversuch", "arbeitJeObjekt", "a name written and looked up beside the one tried before"},
    {"arbeitJeSeitenvergleich", "70 Polygon von 9999 Ecken mit sich selbst", "the pairs of sides are that row's work"},
    {"nachschlagenJeZellkonstruktion", "arbeitJeNachschlagen", "a count of lookups, each charged as one"},
    {"nachschlagenJeTeilung", "arbeitJeNachschlagen", "a count of lookups, each charged as one"},
    {"arbeitJeKopierterZelle", "3 Klumpen von 10000 Punkten samt Inhalt löschen", "the copied cells are part of that row's pass"},
    {"kreistestsJeEinheit", "86 kleinster Kreis um alle Punkte", "the floating-point tests are that row's work"},
    {"kreistestsJeVertauschung", "86 kleinster Kreis um alle Punkte", "the shuffle is part of that row's pass"},
    {"kreistestsKleineTermeJeEinheit", "86 kleinster Kreis um 99990 Punkte genau auf einem Kreis",
     "the tests by the centre in lowest terms are that row's work"},
    {"kreistestsDoppelwortJeEinheit", "86 kleinster Kreis um Punkte auf einer Geraden", "the undecided tests are that row's work"},
    {"arbeitJeExaktemKreistest", "86 kleinster Kreis um Punkte auf einer Geraden", "the exact tests are that row's work"},
    {"wortprodukteJeEinheit", "86 kleinster Kreis um Punkte auf einer Geraden", "the exact tests are that row's work"},
    {"arbeitJeBestaetigtemGlied", "65 Namen zweier großer Klumpen tauschen", "the cells confirmed are that row's work"},
    {"arbeitJeVerweiseintrag", "47 Protokoll eines Punktes, auf dem 200000 Strecken enden", "the entries are that row's work"},
    {"arbeitJeZitiertemStueck", "140 Folge aus 2000 langen Zahlen", "the quoted pieces are that row's work"},
    {"speicherViertel", "Zelle eines Klumpens nachgeschlagen", "that row's time at 10^3 to 10^6 objects"},
    {"gesuchtViertel", "Name einer Liste", "that row's time at 10^3 to 10^6 objects"},
    {"naheAchtel", "Objekt angelegt und gelöscht", "that row's time at 10^3 to 10^6 objects"},
    {"leerenJeObjekt", "Zufallspunkt in jedem Durchgang einer Spur", "that row over growing stores"},
    {"zellenAbstandsFaktor", "Zelle eines Klumpens, dicht bei ihren Nachbarn, nachgeschlagen",
     "that row beside the one of scattered cells"},
    {"spanneJeName", "1 Liste von 10000 Namen löschen", "the stretch that row's names span"},
    {"ruecknahmeAchtel", "speicherViertel", "a fraction of a lookup from the root"},
    {"arbeitJeFortsetzung", "BM_Befehl/~Median", "a reading of the CPU clock over the median unit"},
    {"journalJePunkt", "67 Ursprung verschieben", "each point's journal record is that row's work"},
    {"namensvergleicheJeEinheit", "86 kleinster Kreis um ein Polygon von 9999 zufälligen Ecken",
     "the names of a polygon's corners searched and sorted are part of that row's pass"},
};

// The names of the constants in text that the pattern declares, in the order they stand.
std::vector<std::string> deklariert(const std::string& text, const std::regex& muster) {
    std::vector<std::string> namen;
    for (std::sregex_iterator it(text.begin(), text.end(), muster), ende; it != ende; ++it) namen.push_back((*it)[1]);
    return namen;
}

// The comment above the declaration of name in text: the lines of "//" right above it, passing over
// the declarations of a group that share one comment.
std::string kommentarVor(const std::string& text, const std::string& name) {
    std::vector<std::string> zeilen;
    std::stringstream s(text);
    for (std::string z; std::getline(s, z);) zeilen.push_back(z);
    const std::regex dekl("constexpr[^=;(]*\\s" + name + "\\s*=");
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!std::regex_search(zeilen[i], dekl)) continue;
        std::string kommentar;
        for (std::size_t j = i; j-- > 0;) {
            const std::string& z = zeilen[j];
            const auto start = z.find_first_not_of(' ');
            if (start == std::string::npos) break;
            if (z.compare(start, 2, "//") == 0)
                kommentar = z.substr(start + 2) + " " + kommentar;
            else if (z.find("constexpr") == std::string::npos)
                break;
        }
        // Lines of a comment are joined by a space; a name broken over two lines reads whole.
        return std::regex_replace(kommentar, std::regex("\\s+"), " ");
    }
    return "";
}

TEST(Gewichte, JedesGewichtHatSeineMesszeileOderSeineQuelle) {
    const std::string grenzen = lesen(quellen() / "src" / "core" / "model" / "grenzen.h");
    const std::string bench = lesen(quellen() / "bench" / "arbeit_bench.cpp");
    ASSERT_FALSE(grenzen.empty());
    ASSERT_FALSE(bench.empty());

    // Every weight: each constant of grenzen.h but the bounds and markers, and each work constant of the
    // core's other files, where it is declared.
    std::map<std::string, fs::path> gewichte;
    for (const std::string& n : deklariert(grenzen, std::regex(R"(constexpr[^=;(]*\s(\w+)\s*=)")))
        if (keinGewicht.count(n) == 0) gewichte.emplace(n, fs::path("src/core/model/grenzen.h"));
    for (const auto& n : keinGewicht) EXPECT_NE(grenzen.find(" " + n.first + " ="), std::string::npos) << n.first;
    const std::regex arbeitskonstante(R"(constexpr long long (\w*Je\w*)\s*=)");
    for (const auto& e : fs::recursive_directory_iterator(quellen() / "src" / "core")) {
        if (!e.is_regular_file()) continue;
        for (const std::string& n : deklariert(lesen(e.path()), arbeitskonstante))
            if (keinGewicht.count(n) == 0) gewichte.emplace(n, fs::relative(e.path(), quellen()));
    }
    ASSERT_GT(gewichte.count("arbeitJeObjekt"), 0u) << "no weights read";

    // The weights a calibration row names, "(name)" or "(name …)" in the name of a BM_Gewicht row.
    const auto von = bench.find("const std::vector<Gewicht>& gewichte()");
    const auto bis = bench.find("struct ProStueck");
    ASSERT_NE(von, std::string::npos);
    ASSERT_NE(bis, std::string::npos);
    const std::string tabelle = bench.substr(von, bis - von);
    std::set<std::string> gemessen;
    for (const std::string& n : deklariert(tabelle, std::regex(R"(\((\w+)[ )])"))) gemessen.insert(n);

    std::map<std::string, const Abgeleitet*> quelleVon;
    for (const Abgeleitet& a : abgeleitet) EXPECT_TRUE(quelleVon.emplace(a.gewicht, &a).second) << "doppelt: " << a.gewicht;

    for (const auto& [n, datei] : gewichte) {
        SCOPED_TRACE(n + " in " + datei.generic_string());
        const bool direkt = gemessen.count(n) != 0;
        const auto q = quelleVon.find(n);
        EXPECT_TRUE(direkt || q != quelleVon.end()) << "no row of BM_Gewicht names it and no source is given";
        if (q == quelleVon.end()) continue;
        EXPECT_FALSE(direkt) << "a row of BM_Gewicht measures it: its derivation no longer holds";
        const std::string quelle = q->second->quelle;
        // The source is a weight that a row measures or that is set from one, or a row of the benchmark.
        const bool ausGewicht = gemessen.count(quelle) != 0 || quelleVon.count(quelle) != 0;
        EXPECT_TRUE(ausGewicht || bench.find("\"" + quelle) != std::string::npos)
            << "its source " << quelle << " is neither a weight with its row nor a row of the benchmark";
        // The comment beside a weight of grenzen.h says where it comes from.
        if (datei == fs::path("src/core/model/grenzen.h")) {
            EXPECT_TRUE(kommentarVor(grenzen, n).find(quelle) != std::string::npos)
                << "the comment beside it does not name its source " << quelle;
        }
    }
    for (const Abgeleitet& a : abgeleitet) EXPECT_EQ(gewichte.count(a.gewicht), 1u) << "no weight " << a.gewicht;
}

}  // namespace
