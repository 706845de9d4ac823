// Display modes and colours, driven through the controller's menu entries as the user drives them, and
// the menu's display entries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "anzeige.h"
#include "controller/anzeigebefehle.h"
#include "support/leinwand.h"
#include "support/menue.h"

using namespace zw;
using namespace zw::test;
using namespace zw::test::anzeige;

namespace {

// The line a kind-wide command writes: four empty texts, with the mode or colour number in the
// first number slot. Hiding the circles, for example, gives `leer4(alleKreiseVereinheitlichen,
// 0)`.
const CodeZeile leer4(Befehl code, double r1) { return CodeZeile(code, {"", "", "", ""}, {r1, 0, 0}); }
// The line a command on named objects writes. The names stand in the second text, which `altn()`
// reads; the numbers stay 0 because the code itself already fixes the mode or colour.
const CodeZeile genannt(Befehl code, const std::string& x) { return CodeZeile(code, {"", x, "", ""}, {0, 0, 0}); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Display modes

TEST_F(Anzeige, ArtweiteModiSchreibenIhreZeileUndTreffenNurIhreArt) {
    using A = grafikArt;
    // `modus` is a double because it is compared with the number stored in the line; cast to int
    // it also picks the expected mode out of `modi`. `arten` holds the kinds that must change, and
    // figures of other kinds must keep their old mode.
    struct Fall {
        const char* aktion;
        Befehl code;
        double modus;
        std::set<A> arten;
    };
    // The kinds the two rows for all objects below may touch. The triangle d and the polygon p are
    // left out, so the loop expects them to keep their previous mode.
    const std::set<A> ohneFlaechen = {A::punkt, A::gerade, A::strecke, A::kreis, A::strahl};
    using B = Befehl;
    const std::vector<Fall> faelle = {
        {"verbergeAllePunkteB", B::allePunkteVereinheitlichen, 0, {A::punkt}},
        {"entschrifteAllePunkteB", B::allePunkteVereinheitlichen, 1, {A::punkt}},
        {"entbergeAllePunkteB", B::allePunkteVereinheitlichen, 2, {A::punkt}},
        {"verbergeAlleGeradenB", B::alleGeradenVereinheitlichen, 0, {A::gerade}},
        {"entschrifteAlleGeradenB", B::alleGeradenVereinheitlichen, 1, {A::gerade}},
        {"entbergeAlleGeradenB", B::alleGeradenVereinheitlichen, 2, {A::gerade}},
        {"verbergeAlleStreckenB", B::alleStreckenVereinheitlichen, 0, {A::strecke}},
        {"entschrifteAlleStreckenB", B::alleStreckenVereinheitlichen, 1, {A::strecke}},
        {"entbergeAlleStreckenB", B::alleStreckenVereinheitlichen, 2, {A::strecke}},
        {"verbergeAlleStrahlenB", B::alleStrahlenVereinheitlichen, 0, {A::strahl}},
        {"entschrifteAlleStrahlenB", B::alleStrahlenVereinheitlichen, 1, {A::strahl}},
        {"entbergeAlleStrahlenB", B::alleStrahlenVereinheitlichen, 2, {A::strahl}},
        {"verbergeAlleDreieckeB", B::alleDreieckeVereinheitlichen, 0, {A::dreieck}},
        {"entbergeAlleDreieckeB", B::alleDreieckeVereinheitlichen, 2, {A::dreieck}},
        {"verbergeAlleKreiseB", B::alleKreiseVereinheitlichen, 0, {A::kreis}},
        {"entschrifteAlleKreiseB", B::alleKreiseVereinheitlichen, 1, {A::kreis}},
        {"entbergeAlleKreiseB", B::alleKreiseVereinheitlichen, 2, {A::kreis}},
        {"verbergeAllePolygoneB", B::allePolygoneVereinheitlichen, 0, {A::polygon}},
        {"entbergeAllePolygoneB", B::allePolygoneVereinheitlichen, 2, {A::polygon}},
        {"entschrifteAlleObjekteB", B::alleObjekteVereinheitlichen, 1, ohneFlaechen},
        {"entbergeAlleObjekteB", B::alleObjekteVereinheitlichen, 2, ohneFlaechen},
    };
    // The position is the number written into the program line: 0 hidden, 1 without name, 2 fully
    // visible. Reordering this array would break the link to `Fall::modus`.
    const darstellung modi[] = {darstellung::verborgen, darstellung::unbezeichnet, darstellung::vollsichtbar};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aktion);
        neu();
        // Everything starts in a mode other than the target, so that every change shows.
        const darstellung ziel = modi[static_cast<int>(f.modus)];
        // For mode 0 the figures start fully visible, for modes 1 and 2 they start hidden. With
        // `entschrifteAlleKreiseB`, k must go from hidden to unnamed while s stays hidden.
        const darstellung vorher = ziel == darstellung::verborgen ? darstellung::vollsichtbar : darstellung::verborgen;
        allesSetzen(vorher, farbe::orange);
        // A copy, taken after the orange colour and the offsets 17 and -9 were set. A command that
        // reset an attribute to its default would therefore differ from it.
        const auto attributeVorher = attrListe;
        vc->xWertFeld = "A";  // no field is read
        lok = false;          // a failed command before does not matter

        waehleMenuepunkt(*vc, f.aktion);

        EXPECT_EQ(neueZeile(), leer4(f.code, f.modus));
        EXPECT_EQ(vc->hinweisF, neueZeile().code2Text());
        EXPECT_TRUE(plattform->gestellt.empty());
        // Checks the figures that must not change as well as those that must. For
        // `verbergeAllePunkteB`, A and B end hidden, and g, s, r, k, d and p stay fully visible.
        for (const auto& [art, n] : figuren)
            EXPECT_EQ(*modusVon(n), f.arten.count(art) ? ziel : vorher) << n;
        EXPECT_EQ(attrListe, attributeVorher) << "colours and label offsets survive";
    }
}

// A kind-wide line acts on the objects present when the run reaches it, so its position in the
// program matters.
TEST_F(Anzeige, ArtweiteZeileTrifftNurWasBeimLaufSchonBesteht) {
    waehleMenuepunkt(*vc, "verbergeAllePunkteB");
    // A point defined by a later line of the program starts visible with its name.
    zeileAnhaengen(punktZeile("E", "1", "1"));
    // The run passes the hiding line before the line that makes E. A is hidden by then, while E
    // comes into being afterwards and keeps its starting mode.
    execB(*vc);
    EXPECT_EQ(*modusVon("A"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("E"), darstellung::vollsichtbar);
}

// Takes the two-step path: the menu entry makes a proposal, and `tuEsA` then builds the line from
// the fields and carries it out.
TEST_F(Anzeige, GenannteObjekteUeberVorschlagUndTuEs) {
    struct Fall {
        const char* titel;
        Befehl code;
        darstellung modus;
    };
    const Fall faelle[] = {
        {"Objekte :X verbergen", Befehl::genannteVerbergen, darstellung::verborgen},
        {"Namen von :X verbergen", Befehl::genannteUnbezeichnet, darstellung::unbezeichnet},
        {"Objekte :X mit Namen zeigen", Befehl::genannteSichtbar, darstellung::vollsichtbar},
    };
    // Runs parallel to `faelle` through `i`: a starting mode that differs from the target of the
    // same row. A new row there needs an entry here.
    const darstellung anders[] = {darstellung::vollsichtbar, darstellung::verborgen, darstellung::verborgen};
    int i = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        neu();
        const darstellung vorher = anders[i++];
        allesSetzen(vorher, farbe::blau);
        const auto attributeVorher = attrListe;

        // This step sets the proposed code and shows the button. The names are filled in
        // afterwards, as `tuEsA` is what reads :X.
        menueAusfuehren(*vc, eintragMitTitel(f.titel));
        EXPECT_EQ(vc->codevorschlag, f.code);
        EXPECT_TRUE(vc->tuEsSichtbar);
        // Names with blanks, "," and ";"; an unknown name and a number are passed over.
        vc->xWertFeld = " s , d;p ,Gibts,nnx";
        vc->tuEsA();

        // Blanks are dropped but separators stay as typed, so " s , d;p ,Gibts,nnx" is stored as
        // "s,d;p,Gibts,nnx". The names that match no object remain in the line too.
        EXPECT_EQ(neueZeile(), genannt(f.code, "s,d;p,Gibts,nnx"));
        EXPECT_EQ(vc->hinweisF, neueZeile().code2Text());
        for (const auto& [art, n] : figuren) {
            const bool genanntesObjekt = n == "s" || n == "d" || n == "p";
            EXPECT_EQ(*modusVon(n), genanntesObjekt ? f.modus : vorher) << n;
        }
        EXPECT_EQ(attrListe, attributeVorher);
    }
}

// K holds the cells s and k. As the sole name it stands for them; as one of several names in a
// list it is passed over.
TEST_F(Anzeige, KlumpenNameAlleinTrifftSeineZellenInEinerListeKeine) {
    vc->xWertFeld = "K";
    vc->vorschlag(Befehl::genannteVerbergen);
    vc->tuEsA();
    EXPECT_EQ(*modusVon("s"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("k"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);

    // s and k are still hidden from the step before. If K counted within a list, s would become
    // visible here.
    vc->xWertFeld = "K,A";
    vc->vorschlag(Befehl::genannteSichtbar);
    vc->tuEsA();
    EXPECT_EQ(*modusVon("s"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);

    // Blanks only between names run them together into one unknown name.
    vc->xWertFeld = "A B";
    vc->vorschlag(Befehl::genannteVerbergen);
    vc->tuEsA();
    // `neueZeilenNr` is the next free line, so the line just written is one before it. Two lines
    // were written before this one, which puts it at 14.
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)].altn(), "AB");
    EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);
}

// An empty :X brings up a message but does not stop the command. The placeholder `*leer*` goes
// into the line and matches no figure, so the modes stay as they were.
TEST_F(Anzeige, LeeresXWarntUndSchreibtDieZeileDoch) {
    vc->xWertFeld = "";
    vc->vorschlag(Befehl::genannteUnbezeichnet);
    vc->tuEsA();
    // Must be an ASSERT, since the next line reads the first element.
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].info, "Das Eingabfeld :X darf hier nicht leer sein");
    EXPECT_EQ(neueZeile(), genannt(Befehl::genannteUnbezeichnet, "*leer*"));
    for (const auto& [art, n] : figuren) EXPECT_EQ(*modusVon(n), darstellung::vollsichtbar) << n;
}

// In edit mode a command is written into the line that `nummerF` names, here 12 and then 13, and
// is not carried out until the program runs.
TEST_F(Anzeige, ImEditModusErstBeimLauf) {
    // Two blank lines to write into.
    zeileErsetzen(static_cast<std::size_t>(ersteFreieZeile()), leerCodeZeile);
    zeileErsetzen(static_cast<std::size_t>(ersteFreieZeile() + 1), leerCodeZeile);
    aktualisiereZeilennummer();
    waehleEditModus(*vc);
    vc->nummerF = std::to_string(ersteFreieZeile());
    waehleMenuepunkt(*vc, "verbergeAlleKreiseB");
    vc->nummerF = std::to_string(ersteFreieZeile() + 1);
    vc->xWertFeld = "s";
    waehleMenuepunkt(*vc, "objgruen");
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(ersteFreieZeile())], leer4(Befehl::alleKreiseVereinheitlichen, 0));
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(ersteFreieZeile() + 1)], genannt(Befehl::faerbeGruen, "s"));
    // Both lines are stored by now, yet k is still visible and s still black. The run below
    // changes them.
    EXPECT_EQ(*modusVon("k"), darstellung::vollsichtbar);
    EXPECT_EQ(attrListe.at("s").col, farbe::schwarz);

    execB(*vc);
    EXPECT_EQ(*modusVon("k"), darstellung::verborgen);
    EXPECT_EQ(attrListe.at("s").col, farbe::gruen);
}

// ---------------------------------------------------------------------------------------------------
// Colours

TEST_F(Anzeige, JedeFarbaktionAufGenannteUndAufJedeArt) {
    // Which figure of the construction stands for each target, and the code of the kind's line.
    struct Ziel {
        // `name` is the first half of the action's name; a colour word completes it, as in "kreis"
        // + "rot". `getroffen` lists the figures whose colour must change.
        const char* name;
        std::optional<Befehl> code;  // nothing: the objects named in :X
        std::vector<std::string> getroffen;
    };
    const Ziel ziele[] = {
        {"obj", std::nullopt, {"s", "A", "p"}}, {"strecke", Befehl::faerbeAlleStrecken, {"s"}},
        {"gerade", Befehl::faerbeAlleGeraden, {"g"}}, {"strahl", Befehl::faerbeAlleStrahlen, {"r"}},
        {"kreis", Befehl::faerbeAlleKreise, {"k"}}, {"dreieck", Befehl::faerbeAlleDreiecke, {"d"}},
        {"polygon", Befehl::faerbeAllePolygone, {"p"}},
    };
    // The index is the colour number, from 0 for black to 6 for brown. `worte` must keep the same
    // order, because `nr` indexes both and is also the number expected in the line.
    const farbe farben[] = {farbe::schwarz, farbe::rot,      farbe::blau, farbe::gruen,
                            farbe::hellblau, farbe::orange, farbe::braun};
    const char* const worte[] = {"schwarz", "rot", "blau", "gruen", "hellblau", "orange", "braun"};
    for (const auto& z : ziele)
        for (int nr = 0; nr < 7; ++nr) {
            const std::string aktion = std::string(z.name) + worte[nr];
            SCOPED_TRACE(aktion);
            neu();
            // Brown is the starting colour except when brown itself is the target; then it is red.
            // Otherwise an action without effect would pass unnoticed.
            const farbe vorher = nr == 6 ? farbe::rot : farbe::braun;
            allesSetzen(darstellung::vollsichtbar, vorher);
            vc->xWertFeld = "s, A;p";

            waehleMenuepunkt(*vc, aktion);

            EXPECT_FALSE(vc->tuEsSichtbar) << "built at once, without a proposal";
            // The codes for named objects follow one another in colour order from `faerbeSchwarz`,
            // so `nr` 3 gives `faerbeGruen`.
            const Befehl genannteFarbe = *befehlAus(nummer(Befehl::faerbeSchwarz) + nr);
            // A kind's line carries the colour as its number and ignores :X: "streckerot" writes
            // `faerbeAlleStrecken` with 1. The "obj" actions write the names from :X, without the
            // blank.
            EXPECT_EQ(neueZeile(), z.code ? leer4(*z.code, nr) : genannt(genannteFarbe, "s,A;p"));
            EXPECT_EQ(vc->hinweisF, neueZeile().code2Text());
            // Goes through the whole attribute list, so entries outside `figuren`, such as C and
            // D, are also checked for a stray change.
            for (const auto& [n, a] : attrListe) {
                const bool getroffen =
                    std::find(z.getroffen.begin(), z.getroffen.end(), n) != z.getroffen.end();
                EXPECT_EQ(a.col, getroffen ? farben[nr] : vorher) << n;
                EXPECT_EQ(a.xVersatz, 17) << n;
                EXPECT_EQ(a.yVersatz, -9) << n;
            }
        }
}

TEST_F(Anzeige, UnbekannterNameFaerbtDieAnderenUndFragtNachDemSpeichern) {
    vc->xWertFeld = "s,Gibts";
    // The answer waiting for the question whether the failed line should be stored nevertheless.
    // It declines.
    plattform->antworten = {"Nein, besser nicht!"};
    waehleMenuepunkt(*vc, "objrot");
    EXPECT_EQ(attrListe.at("s").col, farbe::rot);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht,
              "\nKein geometrischesObjekt Gibts bekannt.\nDie Anweisung kann aufgrund eines Fehlers nicht "
              "ausgeführt werden. Soll sie dennoch gespeichert werden?");
    EXPECT_EQ(neueZeile().befehl(), Befehl::endzeile);
    EXPECT_FALSE(lok);

    // A cluster's name colours its cells; within a list it is passed over without a message.
    vc->xWertFeld = "K";
    waehleMenuepunkt(*vc, "objblau");
    EXPECT_EQ(attrListe.at("s").col, farbe::blau);
    EXPECT_EQ(attrListe.at("k").col, farbe::blau);
    EXPECT_EQ(neueZeile(), genannt(Befehl::faerbeBlau, "K"));
    vc->xWertFeld = "K,g";
    waehleMenuepunkt(*vc, "objorange");
    EXPECT_TRUE(lok);
    EXPECT_EQ(attrListe.at("g").col, farbe::orange);
    EXPECT_EQ(attrListe.at("s").col, farbe::blau);
}

TEST_F(Anzeige, ArtfarbeOhneObjektDerArtSchreibtDieZeileTrotzdem) {
    frisch();
    waehleMenuepunkt(*vc, "streckerot");
    EXPECT_EQ(codeFeld[1], leer4(Befehl::faerbeAlleStrecken, 1));
    EXPECT_TRUE(plattform->gestellt.empty());
    waehleMenuepunkt(*vc, "verbergeAllePunkteB");
    EXPECT_EQ(codeFeld[2], leer4(Befehl::allePunkteVereinheitlichen, 0));
}

// Hiding a kind takes it off the canvas; showing it again brings it back in the colour it had.
TEST_F(Anzeige, VerborgeneArtWirdNichtGezeichnetIhreFarbeBleibt) {
    allesSetzen(darstellung::unbezeichnet, farbe::schwarz);
    *modusVon("r") = darstellung::verborgen;  // a ray is drawn in its kind's brown
    // With black figures and the brown ray hidden there is no red at all, so the red pixels
    // counted later belong to the circle.
    EXPECT_EQ(zaehle(leinwandBild(), rot), 0);
    waehleMenuepunkt(*vc, "kreisrot");
    const int rotePunkte = zaehle(leinwandBild(), rot);
    EXPECT_GT(rotePunkte, 20);

    // The circle is already red here and adds nothing to the dark count. The drop checked below
    // comes from the segment, the triangle and the polygon.
    const int dunkelMitKreis = zaehle(leinwandBild(), dunkel);
    waehleMenuepunkt(*vc, "verbergeAlleKreiseB");
    EXPECT_EQ(zaehle(leinwandBild(), rot), 0);
    waehleMenuepunkt(*vc, "verbergeAlleStreckenB");
    waehleMenuepunkt(*vc, "verbergeAlleDreieckeB");
    waehleMenuepunkt(*vc, "verbergeAllePolygoneB");
    // The line g and the points are not hidden, so the count has to fall but need not reach zero.
    EXPECT_LT(zaehle(leinwandBild(), dunkel), dunkelMitKreis);

    waehleMenuepunkt(*vc, "entbergeAlleKreiseB");
    // The same number of red pixels as before hiding shows that the circle came back with its
    // colour, without being coloured again.
    EXPECT_EQ(zaehle(leinwandBild(), rot), rotePunkte);
}


// ---------------------------------------------------------------------------------------------------
// The menu

TEST(AnzeigeMenue, JederEintragErreichtSeinenBauerOderSeineAktion) {
    // Identifiers of entries that are checked even if their menu group is not "Darstellung".
    const std::set<std::string> eigene = {"zeigeB", "allesZeigenB", "zeigePunkte", "zeigeGeraden", "zeigeStrecken",
        "zeigeStrahlen", "zeigeKreise", "zeigeDreiecke", "zeigePolygone", "zeigeKlumpen", "zeigeAbbildungen",
        "zeigeFormeln", "zeigeZahlenfolgen", "zeigeIndizierte", "zeigetempVars", "protokollZeigenB",
        "loescheProtokollB", "loescheAlleObjekteB", "spurZeigenB", "loescheSpurenB"};
    for (const auto& e : menueEintraege()) {
        if (std::string(e.gruppe) != "Darstellung" && !eigene.count(e.kennung)) continue;
        SCOPED_TRACE(e.titel);
        // An entry with a code works through a proposal and needs a builder in the table; one
        // without a code needs an action of its own to call.
        if (e.code) {
            EXPECT_TRUE(bauerTabelle().count(*e.code));
        } else {
            EXPECT_TRUE(static_cast<bool>(e.aktion)) << e.kennung;
        }
    }
}
