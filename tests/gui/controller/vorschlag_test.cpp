// The proposal against its builder: the template sentence names the fields that Do it reads, in the
// places where the builder puts them, for every builder that a proposing menu entry reaches.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "controller/bauer.h"
#include "controller/befehle.h"
#include "program/katalog.h"
#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

const char* const leerWarnung = "Das Eingabfeld :X darf hier nicht leer sein";

// The five input fields :N, :X, :Y, :Z, :W.
using Felder = std::array<std::string, 5>;
constexpr std::array<const char*, 5> feldNamen = {":N", ":X", ":Y", ":Z", ":W"};

// Distinct texts for the fields, so that each slot of a written line tells which field it came from.
// :W is a whole number, since some builders read it as a count.
const Felder grundwerte = {"Nn", "Xx", "Yy", "Zz", "7"};

// Field texts for the builders that test their operands before they hand a line on; every other
// builder takes the texts above. The store holds the points P1, P2, P3 (P1 defined by line 2 of the
// program), the segment S1 from P1 to P2, the triangle D1, the sequence F1, the rotation M1 and the
// number Z1. An empty text keeps the text above.
const std::map<Befehl, Felder>& werteJeCode() {
    static const std::map<Befehl, Felder> t = {
        {Befehl::loeschen, {"", "P1", "", "", ""}},          // deletes only what exists
        {Befehl::umbenennen, {"", "P1", "", "", ""}},          // renames an existing object
        {Befehl::wiederholStart, {"", "3", "", "", ""}},           // repeats a whole number of times, more than once
        {Befehl::bisBedingung, {"", "Z1", "", "", ""}},          // the condition is a number
        {Befehl::insProtokoll, {"", "P1", "", "", ""}},         // logs an existing object
        {Befehl::verschiebung, {"", "P1", "P2", "", ""}},       // the arrow between two points
        {Befehl::scherung, {"", "P1", "P2", "P3", ""}},     // three points
        {Befehl::tauschen, {"", "P1", "P2", "", ""}},       // swaps two existing names
        {Befehl::wenn, {"", "Z1", "", "", ""}},
        {Befehl::solange, {"", "Z1", "", "", ""}},
        {Befehl::plusN, {"Z1", "2", "", "", ""}},        // changes an existing number
        {Befehl::malN, {"Z1", "2", "", "", ""}},
        {Befehl::klon, {"", "P1", "", "", ""}},         // clones an existing object
        {Befehl::bildePDekompKlumpen, {"", "D1", "", "", ""}},         // decomposes a triangle
        {Befehl::bildeSDekompKlumpen, {"", "D1", "", "", ""}},
        {Befehl::bereichern, {"F1", "", "", "", ""}},         // enriches an existing sequence
        {Befehl::spur, {"", "P1", "S1", "P2", ""}},    // scout with a point line, rail, traced point
        {Befehl::genannteVerbergen, {"", "P1", "", "", ""}},
        {Befehl::genannteUnbezeichnet, {"", "P1", "", "", ""}},
        {Befehl::genannteSichtbar, {"", "P1", "", "", ""}},
        {Befehl::punktAufLinieKlumpen, {"", "S1", "", "", ""}},        // the points on an existing line
        {Befehl::teilfolge, {"", "F1", "", "", ""}},        // a part of an existing sequence
        {Befehl::folgeOhneErstes, {"F1", "", "", "", ""}},        // the sequence changed in place
        {Befehl::folgeOhneLetztes, {"F1", "", "", "", ""}},
        {Befehl::summenFolge2, {"F1", "", "", "", ""}},
        {Befehl::produktFolge2, {"F1", "", "", "", ""}},
        {Befehl::differenzFolge2, {"F1", "", "", "", ""}},
        {Befehl::minusN, {"Z1", "2", "", "", ""}},
        {Befehl::abbilden, {"", "P1", "M1", "", ""}},      // an existing object under an existing mapping
        {Befehl::abbildenUndTauschen, {"", "P1", "M1", "", ""}},
    };
    return t;
}

Felder werte(Befehl code) {
    Felder w = grundwerte;
    if (auto it = werteJeCode().find(code); it != werteJeCode().end())
        for (std::size_t i = 0; i < w.size(); ++i)
            if (!it->second[i].empty()) w[i] = it->second[i];
    return w;
}

// The field a template slot names (0 to 4 for :N to :W), or -1 for a slot the template leaves empty.
int feldDesPlatzes(const std::string& platz) {
    for (std::size_t i = 0; i < feldNamen.size(); ++i)
        if (platz == feldNamen[i]) return static_cast<int>(i);
    return -1;
}

// The codes of the proposing menu entries (each has its builder).
std::vector<Befehl> vorgeschlageneCodes() {
    std::vector<Befehl> codes;
    for (const auto& e : menueEintraege())
        if (e.code) codes.push_back(*e.code);
    return codes;
}

class Vorschlag : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        genPunktX("P1", "0", "0");
        genPunktX("P2", "4", "0");
        genPunktX("P3", "0", "3");
        genStrecke("S1", "P1", "P2");
        genDreieck("D1", "P1,P2,P3");
        zw::genFolge("F1", "1,2,3");
        defDrehung("M1", "P1", "90");
        genZahl("Z1", "1");
        for (const char* n : {"P1", "P2", "P3", "S1", "D1", "F1", "M1", "Z1"})
            ASSERT_TRUE(zw::index.count(n)) << n;
        // Edit mode writes the line into line 1 without running it; line 2 defines the scout point of
        // a trace.
        aktuellerModus = eingabeArt::edit;
        zeileErsetzen(1, CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0}));
        zeileErsetzen(2, punktZeile("P1", "0", "0"));
        aktualisiereZeilennummer();
    }

    // Proposes the code, fills the fields, presses Do it, and gives the line written into line 1
    // (code 0 when the builder handed nothing on).
    CodeZeile bauen(Befehl code, const Felder& f) {
        zeileErsetzen(1, CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0}));
        vc->nummerF = "1";
        plattform->gestellt.clear();
        vc->vorschlag(code);
        vc->namensFeld = f[0];
        vc->xWertFeld = f[1];
        vc->yWertFeld = f[2];
        vc->zWertFeld = f[3];
        vc->wWertFeld = f[4];
        vc->tuEsA();
        return codeFeld[1];
    }

    bool leerWarnungGezeigt() const {
        for (const auto& f : plattform->gestellt)
            if (f.info == leerWarnung || f.nachricht == leerWarnung) return true;
        return false;
    }
};

TEST_F(Vorschlag, VorlageNenntGenauDieFelderDieDerBauerLiestAnIhrenPlaetzen) {
    const auto codes = vorgeschlageneCodes();
    ASSERT_FALSE(codes.empty());
    for (Befehl code : codes) {
        SCOPED_TRACE("code " + std::to_string(nummer(code)));
        const CodeZeile vorlage = vorschlagsVorlage(code);
        vc->vorschlag(code);
        // The sentence stands first, with :W where it shows the line's first number; lines below it may
        // name further fields.
        const bool wIstErsteZahl = katalogEintrag(code).felder.wIstR1;
        EXPECT_EQ(vc->hinweisF.substr(0, vc->hinweisF.find('\n')),
                  wIstErsteZahl ? code2Text(vorlage, ":W") : vorlage.code2Text());
        // A field the builder reads is one the sentence asks for.
        for (const auto& platz : vorlage.ziel) {
            if (!platz.empty()) {
                EXPECT_NE(vc->hinweisF.find(platz), std::string::npos) << platz << " in " << vc->hinweisF;
            }
        }

        // Every field holds its own text, also the fields the code does not read: a field read but
        // not named, or named but not put where the template says, shows in the line.
        const Felder f = werte(code);
        const CodeZeile z = bauen(code, f);
        if (!z.ist(code)) {
            ADD_FAILURE() << "no line written; the builder may need its field texts in the table"
                          << (plattform->gestellt.empty() ? "" : ": " + plattform->gestellt.back().nachricht);
            continue;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const int feld = feldDesPlatzes(vorlage.ziel[i]);
            EXPECT_TRUE(feld >= 0 || vorlage.ziel[i].empty()) << vorlage.ziel[i];
            EXPECT_EQ(z.ziel[i], feld >= 0 ? f[static_cast<std::size_t>(feld)] : "") << "slot " << i;
        }
        // Re-editing the line shows it in the same fields and rebuilds it unchanged.
        const auto gezeigt = parameter(1);
        EXPECT_EQ(codeRekonstruktion(z, gezeigt[0], gezeigt[1], gezeigt[2], gezeigt[3], 7).ziel, z.ziel);
    }
}

TEST_F(Vorschlag, NurDieGenanntenFelderGefuelltGibtKeineLeerWarnung) {
    for (Befehl code : vorgeschlageneCodes()) {
        SCOPED_TRACE("code " + std::to_string(nummer(code)));
        const CodeZeile vorlage = vorschlagsVorlage(code);
        const Felder alle = werte(code);
        Felder f;
        for (const auto& platz : vorlage.ziel)
            if (int feld = feldDesPlatzes(platz); feld >= 0)
                f[static_cast<std::size_t>(feld)] = alle[static_cast<std::size_t>(feld)];
        // :W of the spiral, parabola and ellipse is a number of the line, not one of its texts.
        f[4] = alle[4];
        const CodeZeile z = bauen(code, f);
        EXPECT_FALSE(leerWarnungGezeigt());
        EXPECT_EQ(z.befehl(), code);
    }
}

TEST_F(Vorschlag, JedesFeldDasDieZeileVeraendertStehtImHinweis) {
    // A field whose text changes the line that Do it writes is read by the builder, so the hint must
    // ask for it, whether the sentence has a place for it or not.
    for (Befehl code : vorgeschlageneCodes()) {
        SCOPED_TRACE("code " + std::to_string(nummer(code)));
        const Felder f = werte(code);
        const CodeZeile grund = bauen(code, f);
        for (std::size_t feld = 0; feld < f.size(); ++feld) {
            Felder anders = f;
            anders[feld] += "9";
            if (bauen(code, anders) == grund) continue;
            vc->vorschlag(code);
            EXPECT_NE(vc->hinweisF.find(feldNamen[feld]), std::string::npos) << feldNamen[feld] << " in "
                                                                             << vc->hinweisF;
        }
    }
}

TEST_F(Vorschlag, WStehtImSatzWoDieZahlStehtUndSeineBedeutungDarunter) {
    // These sentences show the line's first number, which :W gives: the proposal names the field in that
    // place (a 0.0 there would read like a value already chosen) and says below what it means. The
    // sentence of a stored line keeps the number.
    struct Fall {
        Befehl code;
        std::string satz;
        std::string zeile;
    };
    const std::vector<Fall> faelle = {
        {Befehl::spiralPunktKlumpenPrep,
         "Erzeuge das Polygon :NPoly aus dem Klumpen :N aus :X Punkten auf der Spirale mit Windungsabstand :Y, um "
         "Zentrum :Z und mit Winkelabstand :W .",
         ":W: Winkelabstand der Spiralpunkte in Grad"},
        {Befehl::parabelPrep,
         "Erzeuge das Polygon :N aus :X Punkten auf der Parabel mit Brennpunkt :Y und Leitlinie :Z mit Dichte :W .",
         ":W: Dichte, der Abstand der Schritte längs der Achse (größer als 0)"},
        {Befehl::ellipsePrep,
         "Erzeuge :N als Polygon aus :X Punkten auf der Ellipse mit Brennpunkten :Y und :Z und dem Abstand :W "
         "zwischen Brennpunkt und Hauptscheitel.",
         ":W: Abstand zwischen Brennpunkt und Hauptscheitel"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(nummer(f.code));
        vc->vorschlag(f.code);
        EXPECT_EQ(vc->hinweisF, f.satz + "\n" + f.zeile);
        EXPECT_EQ(vc->hinweisF.find("0.0"), std::string::npos);
        CodeZeile gespeichert = vorschlagsVorlage(f.code);
        gespeichert.nummer[0] = 2.5;
        EXPECT_NE(gespeichert.code2Text().find(" 2.5 "), std::string::npos) << gespeichert.code2Text();
    }
    // A sentence that names every field it reads gets no further line.
    vc->vorschlag(Befehl::punktX);
    EXPECT_EQ(vc->hinweisF, ":N sei der Punkt mit den Koordinaten (:X; :Y).");
}

TEST_F(Vorschlag, DieFelderStehenImSatzDortWoDerBauerSieHinschreibt) {
    struct Fall {
        Befehl code;
        std::string satz;
    };
    const std::vector<Fall> faelle = {
        {Befehl::geradeDurch2Punkte, ":N sei die Gerade durch die Punkte  :X und :Y ."},
        {Befehl::mittelPunkt, ":N sei der Mittelpunkt von  :X und :Y ."},
        {Befehl::kreisTangenten, "Zeichne :N als Tangente(n) vom Punkt :X aus an den Kreis :Y."},
        {Befehl::schnittpunkte, "Ermittle (als :N) die gemeinsamen Punkte von :Y und  :Z."},
        {Befehl::beraubeKlumpenUmZelle, "Entferne aus Klumpen :N die Zelle :X."},
        {Befehl::rechneAbstand, ":N wird definiert als Abstand von :X zu :Y  ."},
        {Befehl::punktX, ":N sei der Punkt mit den Koordinaten (:X; :Y)."},
    };
    for (const Fall& f : faelle) {
        vc->vorschlag(f.code);
        EXPECT_EQ(vc->hinweisF, f.satz) << f.code;
    }
}

TEST_F(Vorschlag, SchnittpunkteOhneXWarnenNichtUndLesenXNicht) {
    // The two objects come from :Y and :Z; whatever stands in :X is no part of the line.
    for (const std::string& x : {std::string(), std::string("S1")}) {
        const CodeZeile z = bauen(Befehl::schnittpunkte, {"Q", x, "S1", "M1", ""});
        EXPECT_EQ(z, CodeZeile(Befehl::schnittpunkte, {"Q", "", "S1", "M1"}, {0, 0, 0})) << x;
        EXPECT_FALSE(leerWarnungGezeigt()) << x;
    }
}

TEST_F(Vorschlag, BauerMitZahlInWNimmtSieAlsErsteZahl) {
    for (Befehl code : {Befehl::spiralPunktKlumpenPrep, Befehl::parabelPrep, Befehl::ellipsePrep}) {
        const CodeZeile z = bauen(code, {"Nn", "Xx", "Yy", "Zz", "2.5"});
        EXPECT_EQ(z.nummer[0], 2.5) << code;
    }
}

}  // namespace
