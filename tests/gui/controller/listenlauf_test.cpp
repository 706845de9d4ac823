// No sequence of window actions stores a line that fails when the list is run from line 1: sequences of
// commands entered at once, runs, halts, Continue, deleting all objects, unlocking, switching lines off
// and on again, loops, saving and loading, drawn from a seeded source; after every action the list saved
// at that moment is loaded into a fresh state and run from line 1, on from every halt, to its end line,
// with every point named and placed as its line says.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "controller/steuerbefehle.h"
#include "hilfe.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

class Listenlauf : public ControllerTest {
protected:
    std::mt19937 zufall;

    std::string aus(const std::vector<std::string>& wahl) {
        return wahl[std::uniform_int_distribution<std::size_t>(0, wahl.size() - 1)(zufall)];
    }
    // Names the lines give and use: points, segments and a circle share them, so that a command meets
    // names the list gives otherwise.
    std::string name() { return aus({"A", "B", "C", "s", "u"}); }
    std::string zahl() { return std::to_string(std::uniform_int_distribution<int>(-3, 3)(zufall)); }
    int zeile() {
        const int letzte = letzteZeilenNummer() - 1;
        return letzte < 1 ? 0 : std::uniform_int_distribution<int>(1, letzte)(zufall);
    }
    // The list saved and loaded again, the load question answered so.
    void speichernUndLaden(const std::string& antwort) {
        if (!sichereKonstruktion("probe").first) return;
        plattform->antworten = {antwort};
        vc->namensFeld = "probe";
        laden(*vc);
    }
    void imEditModus(const std::function<void()>& tun) {
        waehleEditModus(*vc);
        tun();
        waehleDirektModus(*vc);
    }

    // The actions, each as the user gives it in the window. A question a test does not script is answered
    // with its first button: a failing command is not stored, the objects are deleted, an overwrite done.
    std::vector<std::pair<const char*, std::function<void()>>> aktionen() {
        return {
            {"point", [this] { punkt(name(), zahl(), zahl()); }},
            {"segment", [this] { befehl(Befehl::strecke, name(), name(), name()); }},
            {"circle", [this] { befehl(Befehl::kreis, name(), name(), "1"); }},
            {"halt", [this] { haltB(*vc); }},
            {"run", [this] { execB(*vc); }},
            {"continue", [this] { weiterB(*vc); }},
            {"delete all objects", [this] { loescheAlleObjekteB(*vc); }},
            {"unlock, direct mode",
             [this] {
                 vc->xWertFeld = name();
                 indizierB(*vc);
             }},
            {"unlock, edit mode, outside the list",
             [this] {
                 imEditModus([this] {
                     vc->nummerF = std::to_string(letzteZeilenNummer() + 1);
                     vc->xWertFeld = name();
                     indizierB(*vc);
                 });
             }},
            {"switch a line off and on",
             [this] {
                 const int nr = zeile();
                 if (nr == 0) return;
                 imEditModus([&] {
                     vc->nummerF = std::to_string(nr);
                     deaktiviereZeile(*vc);
                     aktiviereZeile(*vc);
                 });
             }},
            {"a loop around a point",
             [this] {
                 befehl(Befehl::wiederholStart, "", "2");
                 punkt(name(), zahl(), zahl());
                 rekursionEnde(*vc);
             }},
            {"save and load only", [this] { speichernUndLaden("Nur Laden"); }},
            {"save and load and run", [this] { speichernUndLaden("Laden und sofort ausführen"); }},
        };
    }
};

TEST_F(Listenlauf, DieGespeicherteListeLaeuftNachJederFolgeVonAktionen) {
    for (unsigned saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        frisch();
        zufall.seed(saat);
        const auto tabelle = aktionen();
        std::vector<std::string> schritte;
        std::vector<std::pair<std::string, std::string>> staende;  // the steps so far, the list saved then
        for (int i = 0; i < 40; ++i) {
            const auto& [was, tun] = tabelle[std::uniform_int_distribution<std::size_t>(0, tabelle.size() - 1)(zufall)];
            schritte.push_back(was);
            tun();
            const auto [gut, text] = programmText();
            ASSERT_TRUE(gut) << text;
            if (staende.empty() || staende.back().second != text) {
                std::string weg;
                for (const std::string& s : schritte) weg += s + "; ";
                staende.push_back({weg, text});
            }
        }
        for (const auto& [weg, text] : staende) {
            const std::string fehler = lauffehler(text);
            EXPECT_EQ(fehler, "") << "after: " << weg << "\n" << text;
            if (!fehler.empty()) break;
        }
        plattform.reset();
    }
}

}  // namespace
