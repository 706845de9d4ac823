#pragma once

// The fixture of the builder tests: a store with the points a, b and c, the sequence f and the rotation
// d, the window in edit mode, and the road from the fields to the line a builder writes.
#include <optional>
#include <string>
#include <vector>

#include "hilfe.h"
#include "zirkelwerk.h"

// In zw::test: beside the controller's own type zw::Bauer, a test names it through a using-declaration.
namespace zw::test {

// Builders in edit mode: the line goes into line 1 (an empty slot before the end line) unexecuted, so
// what a builder hands on can be read back from the list.
class Bauer : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        genPunktX("a", "0", "0");
        genPunktX("b", "1", "0");
        genPunktX("c", "0", "1");
        zw::genFolge("f", "1,2,3");
        defDrehung("d", "a", "90");
        ASSERT_TRUE(istPunkt("a") && istPunkt("c"));
        ASSERT_EQ(zw::index.at("f"), grafikArt::folge);
        ASSERT_EQ(zw::index.at("d"), grafikArt::abbildung);
        aktuellerModus = eingabeArt::edit;
        leer();
        plattform->gestellt.clear();
    }

    static CodeZeile frei() { return CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0}); }
    // The slot is put in place beside the store the fixture built, as a harness puts a list.
    void leer() {
        std::vector<CodeZeile> liste = codeFeld.zeilen();
        liste[1] = frei();
        listeEinsetzen(std::move(liste));
        vc->nummerF = "1";
    }

    // Proposes the code, fills the five fields, presses Do it; the line written, or nothing.
    std::optional<CodeZeile> bauen(Befehl code, const std::string& n, const std::string& x, const std::string& y = "",
                                   const std::string& z = "", const std::string& w = "") {
        leer();
        fuellen(code, n, x, y, z, w);
        if (codeFeld[1] == frei()) return std::nullopt;
        return codeFeld[1];
    }
    // The same road in direct mode, on the list as it stands.
    void direkt(Befehl code, const std::string& n, const std::string& x, const std::string& y = "") {
        aktuellerModus = eingabeArt::direct;
        fuellen(code, n, x, y, "", "");
    }
    void fuellen(Befehl code, const std::string& n, const std::string& x, const std::string& y, const std::string& z,
                 const std::string& w) {
        vc->vorschlag(code);
        vc->namensFeld = n;
        vc->xWertFeld = x;
        vc->yWertFeld = y;
        vc->zWertFeld = z;
        vc->wWertFeld = w;
        vc->tuEsA();
    }
    // Direct mode on an empty list.
    void direktModus() {
        aktuellerModus = eingabeArt::direct;
        std::vector<CodeZeile> liste = codeFeld.zeilen();
        liste[1] = endZeile();
        listeEinsetzen(std::move(liste));
    }
    std::vector<std::string> fragen() const {
        std::vector<std::string> r;
        for (const auto& f : plattform->gestellt) r.push_back(f.nachricht);
        return r;
    }
};

}  // namespace zw::test
