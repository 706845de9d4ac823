// Display modes, colours, the show commands, deleting all objects, traces and the protocol, and the
// trace line, driven through the controller's menu entries as the user drives them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <set>
#include <vector>

#include "canvas/polygrafik.h"
#include "controller/anzeigebefehle.h"
#include "controller/befehle.h"
#include "support/leinwand.h"
#include "support/menue.h"
#include "generators/spur.h"
#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

const CodeZeile leer4(Befehl code, double r1) { return CodeZeile(code, {"", "", "", ""}, {r1, 0, 0}); }
const CodeZeile genannt(Befehl code, const std::string& x) { return CodeZeile(code, {"", x, "", ""}, {0, 0, 0}); }

// A small construction with one figure of every kind, as program lines: points A to D, the line g,
// the segment s, the ray r, the circle k around A, the triangle d, the polygon p and the cluster K.
const std::vector<CodeZeile>& bauZeilen() {
    static const std::vector<CodeZeile> z = {
        punktZeile("A", "0", "0"),
        punktZeile("B", "3", "0"),
        punktZeile("C", "0", "2"),
        punktZeile("D", "3", "2"),
        CodeZeile(Befehl::geradeDurch2Punkte, {"g", "", "A", "C"}, {0, 0, 0}),
        CodeZeile(Befehl::strecke, {"s", "A", "B", ""}, {0, 0, 0}),
        CodeZeile(Befehl::strahl, {"r", "A", "D", ""}, {0, 0, 0}),
        CodeZeile(Befehl::kreis, {"k", "A", "1", ""}, {0, 0, 0}),
        CodeZeile(Befehl::dreieck, {"d", "A,B,C", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::polygon, {"p", "A,B,D,C", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::klumpen, {"K", "s,k", "", ""}, {0, 0, 0}),
    };
    return z;
}

// The figures of the construction by kind; the points stand for their kind with A and B.
const std::vector<std::pair<grafikArt, std::string>> figuren = {
    {grafikArt::punkt, "A"},   {grafikArt::punkt, "B"},   {grafikArt::gerade, "g"},  {grafikArt::strecke, "s"},
    {grafikArt::strahl, "r"},  {grafikArt::kreis, "k"},   {grafikArt::dreieck, "d"}, {grafikArt::polygon, "p"},
};

template <typename Liste>
darstellung* modusIn(Liste& l, const std::string& n) {
    return l.count(n) == 0 ? nullptr : &l[n].vision;
}

// The display mode of a figure, wherever it is stored.
darstellung* modusVon(const std::string& n) {
    if (auto* m = modusIn(punktListe, n)) return m;
    if (auto* m = modusIn(geradenListe, n)) return m;
    if (auto* m = modusIn(streckenListe, n)) return m;
    if (auto* m = modusIn(strahlListe, n)) return m;
    if (auto* m = modusIn(kreisListe, n)) return m;
    if (auto* m = modusIn(dreieckListe, n)) return m;
    return modusIn(polygonListe, n);
}

const MenueEintrag& eintragMitTitel(const std::string& titel) {
    for (const auto& e : menueEintraege())
        if (titel == e.titel) return e;
    ADD_FAILURE() << "no menu entry " << titel;
    static const MenueEintrag keiner{"", "", std::nullopt, {}};
    return keiner;
}


int zaehle(const QImage& bild, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (test(bild.pixelColor(x, y))) ++n;
    return n;
}
bool rot(QColor c) { return c.red() > 220 && c.green() < 60 && c.blue() < 60; }
bool dunkel(QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

}  // namespace

class Anzeige : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        bauen();
    }

    // Writes the construction into the program list and runs it.
    void bauen() {
        const auto& z = bauZeilen();
        for (std::size_t i = 0; i < z.size(); ++i) codeFeld[i + 1] = z[i];
        neueZeilenNr = static_cast<int>(z.size()) + 1;
        starte();
        ASSERT_TRUE(lok) << message;
        for (const auto& [art, n] : figuren) ASSERT_NE(modusVon(n), nullptr) << n;
        ASSERT_TRUE(klumpenListe.count("K"));
    }
    // Starts over from a fresh state with the construction built.
    void neu() {
        frisch();
        bauen();
    }
    int ersteFreieZeile() const { return static_cast<int>(bauZeilen().size()) + 1; }
    const CodeZeile& neueZeile() const { return codeFeld[static_cast<std::size_t>(ersteFreieZeile())]; }

    // Every figure gets the mode m and every attribute entry a colour and label offsets of its own.
    static void allesSetzen(darstellung m, farbe col) {
        for (const auto& [art, n] : figuren) *modusVon(n) = m;
        for (auto it = attrListe.begin(); it != attrListe.end(); ++it)
            attrListe.aendern(it, [&](Attribut& a) {
                a.col = col;
                a.xVersatz = 17;
                a.yVersatz = -9;
                return 0;
            });
    }
};

// ---------------------------------------------------------------------------------------------------
// Display modes

TEST_F(Anzeige, ArtweiteModiSchreibenIhreZeileUndTreffenNurIhreArt) {
    using A = grafikArt;
    struct Fall {
        const char* aktion;
        Befehl code;
        double modus;
        std::set<A> arten;
    };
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
    const darstellung modi[] = {darstellung::verborgen, darstellung::unbezeichnet, darstellung::vollsichtbar};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aktion);
        neu();
        // Everything starts in a mode other than the target, so that every change shows.
        const darstellung ziel = modi[static_cast<int>(f.modus)];
        const darstellung vorher = ziel == darstellung::verborgen ? darstellung::vollsichtbar : darstellung::verborgen;
        allesSetzen(vorher, farbe::orange);
        const auto attributeVorher = attrListe;
        vc->xWertFeld = "A";  // no field is read
        lok = false;          // a failed command before does not matter

        waehleMenuepunkt(*vc, f.aktion);

        EXPECT_EQ(neueZeile(), leer4(f.code, f.modus));
        EXPECT_EQ(vc->hinweisF, neueZeile().code2Text());
        EXPECT_TRUE(plattform->gestellt.empty());
        for (const auto& [art, n] : figuren)
            EXPECT_EQ(*modusVon(n), f.arten.count(art) ? ziel : vorher) << n;
        EXPECT_EQ(attrListe, attributeVorher) << "colours and label offsets survive";
    }
}

TEST_F(Anzeige, ArtweiteZeileTrifftNurWasBeimLaufSchonBesteht) {
    waehleMenuepunkt(*vc, "verbergeAllePunkteB");
    // A point defined by a later line of the program starts visible with its name.
    codeFeld[static_cast<std::size_t>(neueZeilenNr)] = punktZeile("E", "1", "1");
    ++neueZeilenNr;
    execB(*vc);
    EXPECT_EQ(*modusVon("A"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("E"), darstellung::vollsichtbar);
}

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
    const darstellung anders[] = {darstellung::vollsichtbar, darstellung::verborgen, darstellung::verborgen};
    int i = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        neu();
        const darstellung vorher = anders[i++];
        allesSetzen(vorher, farbe::blau);
        const auto attributeVorher = attrListe;

        menueAusfuehren(*vc, eintragMitTitel(f.titel));
        EXPECT_EQ(vc->codevorschlag, f.code);
        EXPECT_TRUE(vc->tuEsSichtbar);
        // Names with blanks, "," and ";"; an unknown name and a number are passed over.
        vc->xWertFeld = " s , d;p ,Gibts,nnx";
        vc->tuEsA();

        EXPECT_EQ(neueZeile(), genannt(f.code, "s,d;p,Gibts,nnx"));
        EXPECT_EQ(vc->hinweisF, neueZeile().code2Text());
        for (const auto& [art, n] : figuren) {
            const bool genanntesObjekt = n == "s" || n == "d" || n == "p";
            EXPECT_EQ(*modusVon(n), genanntesObjekt ? f.modus : vorher) << n;
        }
        EXPECT_EQ(attrListe, attributeVorher);
    }
}

TEST_F(Anzeige, KlumpenNameAlleinTrifftSeineZellenInEinerListeKeine) {
    vc->xWertFeld = "K";
    vc->vorschlag(Befehl::genannteVerbergen);
    vc->tuEsA();
    EXPECT_EQ(*modusVon("s"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("k"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);

    vc->xWertFeld = "K,A";
    vc->vorschlag(Befehl::genannteSichtbar);
    vc->tuEsA();
    EXPECT_EQ(*modusVon("s"), darstellung::verborgen);
    EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);

    // Blanks only between names run them together into one unknown name.
    vc->xWertFeld = "A B";
    vc->vorschlag(Befehl::genannteVerbergen);
    vc->tuEsA();
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)].altn(), "AB");
    EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);
}

TEST_F(Anzeige, LeeresXWarntUndSchreibtDieZeileDoch) {
    vc->xWertFeld = "";
    vc->vorschlag(Befehl::genannteUnbezeichnet);
    vc->tuEsA();
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].info, "Das Eingabfeld :X darf hier nicht leer sein");
    EXPECT_EQ(neueZeile(), genannt(Befehl::genannteUnbezeichnet, "*leer*"));
    for (const auto& [art, n] : figuren) EXPECT_EQ(*modusVon(n), darstellung::vollsichtbar) << n;
}

TEST_F(Anzeige, ImEditModusErstBeimLauf) {
    // Two blank lines to write into.
    codeFeld[static_cast<std::size_t>(ersteFreieZeile())] = leerCodeZeile;
    codeFeld[static_cast<std::size_t>(ersteFreieZeile() + 1)] = leerCodeZeile;
    neueZeilenNr = ersteFreieZeile() + 2;
    waehleEditModus(*vc);
    vc->nummerF = std::to_string(ersteFreieZeile());
    waehleMenuepunkt(*vc, "verbergeAlleKreiseB");
    vc->nummerF = std::to_string(ersteFreieZeile() + 1);
    vc->xWertFeld = "s";
    waehleMenuepunkt(*vc, "objgruen");
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(ersteFreieZeile())], leer4(Befehl::alleKreiseVereinheitlichen, 0));
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(ersteFreieZeile() + 1)], genannt(Befehl::faerbeGruen, "s"));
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
    const farbe farben[] = {farbe::schwarz, farbe::rot,      farbe::blau, farbe::gruen,
                            farbe::hellblau, farbe::orange, farbe::braun};
    const char* const worte[] = {"schwarz", "rot", "blau", "gruen", "hellblau", "orange", "braun"};
    for (const auto& z : ziele)
        for (int nr = 0; nr < 7; ++nr) {
            const std::string aktion = std::string(z.name) + worte[nr];
            SCOPED_TRACE(aktion);
            neu();
            const farbe vorher = nr == 6 ? farbe::rot : farbe::braun;
            allesSetzen(darstellung::vollsichtbar, vorher);
            vc->xWertFeld = "s, A;p";

            waehleMenuepunkt(*vc, aktion);

            EXPECT_FALSE(vc->tuEsSichtbar) << "built at once, without a proposal";
            const Befehl genannteFarbe = *befehlAus(nummer(Befehl::faerbeSchwarz) + nr);
            EXPECT_EQ(neueZeile(), z.code ? leer4(*z.code, nr) : genannt(genannteFarbe, "s,A;p"));
            EXPECT_EQ(vc->hinweisF, neueZeile().code2Text());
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
    EXPECT_EQ(zaehle(leinwandBild(), rot), 0);
    waehleMenuepunkt(*vc, "kreisrot");
    const int rotePunkte = zaehle(leinwandBild(), rot);
    EXPECT_GT(rotePunkte, 20);

    const int dunkelMitKreis = zaehle(leinwandBild(), dunkel);
    waehleMenuepunkt(*vc, "verbergeAlleKreiseB");
    EXPECT_EQ(zaehle(leinwandBild(), rot), 0);
    waehleMenuepunkt(*vc, "verbergeAlleStreckenB");
    waehleMenuepunkt(*vc, "verbergeAlleDreieckeB");
    waehleMenuepunkt(*vc, "verbergeAllePolygoneB");
    EXPECT_LT(zaehle(leinwandBild(), dunkel), dunkelMitKreis);

    waehleMenuepunkt(*vc, "entbergeAlleKreiseB");
    EXPECT_EQ(zaehle(leinwandBild(), rot), rotePunkte);
}

// ---------------------------------------------------------------------------------------------------
// Show commands

TEST_F(Anzeige, ArtlistenLeer) {
    frisch();
    const std::pair<const char*, const char*> faelle[] = {
        {"zeigePunkte", "Definierte geometrische Objekte:\n  Keine Punkte"},
        {"zeigeGeraden", "Definierte geometrische Objekte:\n  Keine Geraden"},
        {"zeigeStrecken", "Definierte geometrische Objekte:\n  Keine Strecken"},
        {"zeigeStrahlen", "Definierte geometrische Objekte:\n  Keine Strahlen"},
        {"zeigeKreise", "Definierte geometrische Objekte:\n  Keine Kreise"},
        {"zeigeDreiecke", "Definierte geometrische Objekte:\n  Keine Dreiecke"},
        {"zeigePolygone", "Definierte geometrische Objekte:\n  Keine Polygone"},
        {"zeigeKlumpen", "Definierte geometrische Objekte\n  Keine Klumpen"},
        {"zeigeAbbildungen", "Definierte Abbildungen:\n  Keine Abbildungen"},
        {"zeigeFormeln", "Definierte Formeln:\n  Keine Formeln"},
        {"zeigeZahlenfolgen", "Definierte Zahlenfolgen:\n  Keine Zahlenfolgen"},
        {"zeigetempVars", "Temporäre Namen:\n  Keine "},
        {"zeigeIndizierte", "\n\n Entsperrte geometrische Objekte:\n Keine"},
    };
    for (const auto& [aktion, text] : faelle) {
        SCOPED_TRACE(aktion);
        lok = false;  // shown as a listing all the same
        waehleMenuepunkt(*vc, aktion);
        EXPECT_EQ(vc->info2Feld, std::string("\n\n ") + text);
        EXPECT_TRUE(lok);
    }
    EXPECT_TRUE(plattform->gestellt.empty());

    allesZeigenB(*vc);
    EXPECT_EQ(vc->info2Feld,
              "\n\n Definierte geometrische Objekte\n\nPunkte: Keine\n\nGeraden: Keine\n\nStrecken: Keine\n"
              "\nStrahlen: Keine\n\nKreise: Keine\n\nDreiecke: Keine\n\nPolygone: Keine\n\nKlumpen: Keine\n"
              "\nAbbildungen: Keine\n\nFormeln: Keine\n\nZahlenfolgen: Keine\n");
}

TEST_F(Anzeige, ArtlistenEinerKleinenKonstruktion) {
    waehleMenuepunkt(*vc, "zeigePunkte");
    EXPECT_EQ(vc->info2Feld.rfind("\n\n Definierte geometrische Objekte:\n \n\n4 Punkte:\nA = (0.00,0.00)\nB ", 0), 0u)
        << vc->info2Feld;
    waehleMenuepunkt(*vc, "zeigeKreise");
    EXPECT_EQ(vc->info2Feld.rfind("\n\n Definierte geometrische Objekte:\n \n\n1 Kreis:\nk: um A mit Radius 1.00\n", 0), 0u)
        << vc->info2Feld;
    waehleMenuepunkt(*vc, "zeigeKlumpen");
    EXPECT_EQ(vc->info2Feld.rfind("\n\n Definierte geometrische Objekte\n \n\n1 Klumpen:\nK = {k, s}\n", 0), 0u)
        << vc->info2Feld;
    waehleMenuepunkt(*vc, "zeigeAbbildungen");
    EXPECT_EQ(vc->info2Feld, "\n\n Definierte Abbildungen:\n  Keine Abbildungen");

    allesZeigenB(*vc);
    const std::string& t = vc->info2Feld;
    EXPECT_EQ(t.rfind("\n\n Definierte geometrische Objekte\n\n4 Punkte:\n", 0), 0u) << t;
    // Every kind in its order, the empty ones by their empty text.
    std::size_t bisher = 0;
    for (const char* teil : {"\n4 Punkte:\n", "\n1 Gerade:\n", "\n1 Strecke:\n", "\n1 Strahl:\n", "\n1 Kreis:\n",
                             "\n1 Dreieck\n", "\n1 Polygon:\n", "\n1 Klumpen:\n", "\nAbbildungen: Keine\n",
                             "Formeln:", "\nZahlenfolgen: Keine\n"}) {
        const auto stelle = t.find(teil, bisher);
        ASSERT_NE(stelle, std::string::npos) << teil << " in " << t;
        bisher = stelle + 1;
    }
}

TEST_F(Anzeige, TemporaereUndEntsperrteNamen) {
    tVerteiler["#1"] = "A";
    tVerteiler["#2"] = "k";
    zeigetempVars(*vc);
    EXPECT_EQ(vc->info2Feld, "\n\n Temporäre Namen:\n \n (#1 : A)  (#2 : k) ");

    indizierteNamen = {"P2", "A", "g"};
    zeigeIndizierte(*vc);
    EXPECT_EQ(vc->info2Feld, "\n\n \n\n Entsperrte geometrische Objekte:\n A  P2  g  ");
}

TEST_F(Anzeige, EinObjektZeigen) {
    struct Fall {
        const char* x;
        std::string hinweis;
        int piepser;
    };
    CodeZeile(Befehl::punktX, {"E", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    tVerteiler["#1"] = "E";
    const Fall faelle[] = {
        {" E ", zeige("E"), 0},
        {"A", zeige("A"), 0},  // with all that hangs on it just under 100 characters
        {"#1", " #1 = E; " + zeige("E"), 0},
        {"   ", "Es gibt kein geometrisches Objekt mit dem Namen  ???.", 1},
        {"Gibts", "Es gibt kein geometrisches Objekt mit dem Namen  Gibts.", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        plattform->piepser = 0;
        vc->listFeld = "Liste";
        vc->xWertFeld = f.x;
        waehleMenuepunkt(*vc, "zeigeB");
        EXPECT_EQ(vc->hinweisF, f.hinweis);
        EXPECT_EQ(vc->listFeld, "Liste");
        EXPECT_EQ(plattform->piepser, f.piepser);
    }
    EXPECT_TRUE(plattform->gestellt.empty());

    // An empty field warns first, then "*leer*" is shown as a name not in use.
    vc->xWertFeld = "";
    zeigeB(*vc);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(vc->hinweisF, "Es gibt kein geometrisches Objekt mit dem Namen  *leer*.");

    // A description of 100 characters or more goes on top of the list field.
    kommentare["B"] = std::string(90, 'x');
    vc->hinweisF = "vorher";
    vc->listFeld = "Liste";
    vc->xWertFeld = "B";
    zeigeB(*vc);
    EXPECT_EQ(vc->hinweisF, "vorher");
    EXPECT_EQ(vc->listFeld, zeige("B") + "\nListe");
    EXPECT_GE(zeichenAnzahl(zeige("B")), 100u);
}

TEST_F(Anzeige, MessungenZeigenIhrenWertWoImmerIhreBeschreibungSteht) {
    // Each measurement, made through the window: its description in the hint ("Objekt :X zeigen"), its
    // line in the listing of all formulas and its entry in the protocol all carry its value.
    struct Fall {
        Befehl code;
        const char* name;
        const char* x;
        std::string beschreibung;  // the description with the measurement's result sentence
        std::string zeile;         // its line in the listing of the formulas
    };
    // Areas are shown unrounded, as their calculation gives them.
    const std::string dreieckInhalt = std::get<2>(calcInhaltC("d"));
    const std::string polygonInhalt = std::get<2>(calcInhaltC("p"));
    const std::vector<Fall> faelle = {
        {Befehl::rechneLaenge, "ls", "s", "ls ist die Länge von s. Die Strecke s hat die Länge 3.00.",
         "ls = Länge von s . Die Strecke s hat die Länge 3.00."},
        {Befehl::rechneInhalt, "fd", "d", "fd ist der Inhalt von d. " + dreieckInhalt,
         "fd = Inhalt von d . " + dreieckInhalt},
        // The polygon's convexity test registers scratch objects; none of them stays.
        {Befehl::rechneInhalt, "fp", "p", "fp ist der Inhalt von p. " + polygonInhalt,
         "fp = Inhalt von p . " + polygonInhalt},
        {Befehl::rechneDurchmesser, "dk", "k", "dk ist der Durchmesser von k. Der Kreis  k hat den Durchmesser 2.00.",
         "dk = Durchmesser von k . Der Kreis  k hat den Durchmesser 2.00."},
        {Befehl::rechneWinkel, "wi", "B,A,C", "wi ist der Winkel B,A,C. Der Winkel (B,A,C) hat die Weite 90.0º.",
         "wi = Betrag des Winkels B,A,C. Der Winkel (B,A,C) hat die Weite 90.0º."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        befehl(f.code, f.name, f.x);
        ASSERT_TRUE(istFormel(f.name)) << message;
        const auto objekte = zw::index;

        vc->xWertFeld = f.name;
        waehleMenuepunkt(*vc, "zeigeB");
        EXPECT_EQ(vc->hinweisF, f.beschreibung);

        waehleMenuepunkt(*vc, "zeigeFormeln");
        EXPECT_NE(vc->info2Feld.find("\n" + f.zeile + "\n"), std::string::npos) << vc->info2Feld;
        EXPECT_TRUE(lok);
        EXPECT_EQ(zw::index, objekte);

        protokoll.clear();
        befehl(Befehl::insProtokoll, "", f.name);
        EXPECT_TRUE(lok) << message;
        EXPECT_EQ(protokoll, "\n" + f.beschreibung);
    }
    EXPECT_TRUE(plattform->gestellt.empty());

    // A whole run logs them too, and a measurement without a value says why and does not stop it.
    befehl(Befehl::strecke, "t", "C", "D");
    befehl(Befehl::rechneLaenge, "lt", "t");
    befehl(Befehl::insProtokoll, "", "lt");
    befehl(Befehl::loeschen, "", "t");
    ASSERT_FALSE(zw::index.count("t")) << message;
    befehl(Befehl::insProtokoll, "", "lt");
    protokoll.clear();
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
    EXPECT_NE(protokoll.find("\nlt ist die Länge von t. Die Strecke t hat die Länge 3.00.\n"), std::string::npos)
        << protokoll;
    EXPECT_NE(protokoll.find("\nlt ist die Länge von t. Ein geometrisches Objekt namens t ist nicht bekannt."),
              std::string::npos)
        << protokoll;
}

// ---------------------------------------------------------------------------------------------------
// The protocol

TEST_F(Anzeige, ProtokollZeigen) {
    protokoll = "";
    protokollZeigenB(*vc);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Das Protokoll ist (noch oder wieder) leer!");
    EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"Aha", ""}));

    // After a failed command the protocol is still shown in the info field, not in a failure alert.
    protokoll = "A ist der Punkt (0, 0).\n";
    lok = false;
    protokollZeigenB(*vc);
    EXPECT_EQ(vc->info2Feld, "\n\n Protokollierte Werte:\nA ist der Punkt (0, 0).\n");
    EXPECT_EQ(plattform->gestellt.size(), 1u);
}

TEST_F(Anzeige, ProtokollLoeschen) {
    struct Fall {
        const char* protokollVorher;
        const char* antwort;
        const char* protokollNachher;
        const char* hinweis;
        const char* info;
    };
    const Fall faelle[] = {
        {"Wert 1\n", "Nein, lieber doch nicht", "Wert 1\n", "vorher", "Info"},
        {"Wert 1\n", "Fehler", "Wert 1\n", "vorher", "Info"},
        {"", "Ja, Löschen", "", "Das Protokoll enthielt keinen Eintrag. Löschen war also überflüssig.", "Info"},
        {"Wert 1\n", "Ja, Löschen", "", "Das Protokoll wurde gelöscht.", "\n\n "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.protokollVorher) + f.antwort);
        plattform->gestellt.clear();
        protokoll = f.protokollVorher;
        vc->hinweisF = "vorher";
        vc->info2Feld = "Info";
        lok = false;
        plattform->antworten = {f.antwort};
        waehleMenuepunkt(*vc, "loescheProtokollB");
        ASSERT_EQ(plattform->gestellt.size(), 1u) << "the question only, never a failure alert";
        EXPECT_EQ(plattform->gestellt[0].nachricht,
                  "Wirklich alle bisher eingetragenen Protokolldaten unwiderruflich löschen?");
        EXPECT_EQ(protokoll, f.protokollNachher);
        EXPECT_EQ(vc->hinweisF, f.hinweis);
        EXPECT_EQ(vc->info2Feld, f.info);
    }
}

// ---------------------------------------------------------------------------------------------------
// Deleting all objects

TEST_F(Anzeige, AlleObjekteLoeschenBestaetigtZeigtErfolgUndLaufBautNeu) {
    const CodeZeile erstes = codeFeld[1];
    ASSERT_GT(zaehle(leinwandBild(), dunkel), 0);
    attrListe["s"].col = farbe::rot;
    attrListe["A"].xVersatz = 30;
    spurpunktVektoren = {Vektor(1, 1)};
    spurpunktNamen = {"A"};
    protokoll = "Wert\n";
    indizierteNamen = {"B"};
    vc->namensFeld = "N";
    vc->xWertFeld = "X";
    vc->wWertFeld = "W";
    vc->hinweisF = "Hinweis";
    // An earlier command failed: its state must not turn the confirmation into a failure alert.
    lok = false;
    message = "alter Fehler";
    plattform->antworten = {"ja, weg damit!"};

    waehleMenuepunkt(*vc, "loescheAlleObjekteB");

    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht,
              "Wirklich alle erzeugten Objekte löschen? Dabei bleiben die Konstruktionsanweisungen erhalten.");
    EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"ja, weg damit!", "Lieber doch nicht."}));
    EXPECT_EQ(vc->info2Feld, "\n\n Alle Gebilde wurden gelöscht.");
    EXPECT_TRUE(lok);
    EXPECT_EQ(vc->hinweisF, "");
    EXPECT_EQ(vc->namensFeld + vc->xWertFeld + vc->wWertFeld, "");
    EXPECT_TRUE(punktListe.empty() && geradenListe.empty() && streckenListe.empty() && strahlListe.empty() &&
                kreisListe.empty() && dreieckListe.empty() && polygonListe.empty() && klumpenListe.empty());
    EXPECT_TRUE(zw::index.empty());
    EXPECT_TRUE(attrListe.empty());
    EXPECT_TRUE(resAttrListe.empty());
    EXPECT_TRUE(spurpunktVektoren.empty());
    EXPECT_TRUE(spurpunktNamen.empty());
    EXPECT_EQ(codeFeld[1], erstes);
    EXPECT_EQ(protokoll, "Wert\n");
    EXPECT_EQ(indizierteNamen, (std::set<std::string>{"B"}));
    EXPECT_EQ(zaehle(leinwandBild(), dunkel), 0) << "no object and no trace dot is drawn";

    // The run rebuilds every object with the default attributes.
    execB(*vc);
    ASSERT_TRUE(streckenListe.count("s"));
    EXPECT_EQ(attrListe.at("s"), Attribut(2, 4, 1, farbe::schwarz));
    EXPECT_EQ(attrListe.at("A").xVersatz, 2);
}

TEST_F(Anzeige, AlleObjekteLoeschenAbgelehntListetDasProgramm) {
    for (const char* antwort : {"Lieber doch nicht.", "Fehler"}) {
        SCOPED_TRACE(antwort);
        plattform->antworten = {antwort};
        vc->listFeld = "";
        loescheAlleObjekteB(*vc);
        EXPECT_EQ(punktListe.size(), 4u);
        EXPECT_EQ(attrListe.count("s"), 1u);
        EXPECT_EQ(vc->listFeld, listing(1) + "\n");
    }
}

// ---------------------------------------------------------------------------------------------------
// Traces

TEST_F(Anzeige, SpurenLoeschenVerbirgtSpurpunkteUndUebergehtVerschwundene) {
    // T1 and T2 stand for points gathered from trace positions, in a cluster; the point of T3 was
    // deleted with the cluster that held it, but its name stays in the list.
    CodeZeile(Befehl::punktX, {"T1", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::punktX, {"T2", "2", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    CodeZeile(Befehl::klumpen, {"TK", "T1,T2", "", ""}, {0, 0, 0}).codeAusfuehrung();
    spurpunktNamen = {"T1", "T3", "T2"};
    spurpunktVektoren = {Vektor(1, 1), Vektor(2, 1)};
    attrListe["T1"].xVersatz = 25;
    const auto attributeVorher = attrListe;
    vc->hinweisF = "Hinweis";
    vc->info2Feld = "Info";

    for (int mal = 0; mal < 2; ++mal) {
        waehleMenuepunkt(*vc, "loescheSpurenB");
        EXPECT_TRUE(spurpunktVektoren.empty());
        EXPECT_EQ(*modusVon("T1"), darstellung::verborgen);
        EXPECT_EQ(*modusVon("T2"), darstellung::verborgen);
        EXPECT_EQ(*modusVon("A"), darstellung::vollsichtbar);
        EXPECT_EQ(kommentare.at("T1"), "T1 ist ein Spurpunkt.");
        EXPECT_EQ(kommentare.count("T3"), 0u);
        EXPECT_EQ(punktListe.count("T3"), 0u);
        EXPECT_EQ(attrListe, attributeVorher);
        EXPECT_EQ(klumpenListe.at("TK").zelle.size(), 2u);
        EXPECT_EQ(spurpunktNamen.size(), 3u);
        EXPECT_EQ(vc->hinweisF, "Hinweis");
        EXPECT_EQ(vc->info2Feld, "Info");
        EXPECT_TRUE(plattform->gestellt.empty());
    }
    const std::string beschreibung = zeige("T2");
    EXPECT_EQ(beschreibung.substr(beschreibung.size() - std::string("T2 ist ein Spurpunkt.").size()),
              "T2 ist ein Spurpunkt.");
}

TEST_F(Anzeige, SpurbefehlWeistFalscheEingabenAbUndSchreibtKeineZeile) {
    struct Fall {
        const char *x, *y, *z, *w;
        const char* satz;
    };
    const Fall faelle[] = {
        {"A", "s", "B", "1", "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein."},
        {"A", "s", "B", "x", "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein."},
        {"A", "s", "B", "200000", "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein."},
        {"A", "g", "B", "5",
         "Als 'Schiene' muss in Feld :X der Name eines definierten Kreises oder einer definierten Strecke stehen. "},
        {"s", "k", "B", "5", "In Feld :N ist ein durch Koordinaten definierter Punkt anzugeben. "},
        {"A", "k", "B,g", "5", "Nur existierende Punkte :Y können eine Spur ziehen."},
    };
    const auto& spur = eintragMitTitel("Spur eines Punktes");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.satz);
        plattform->gestellt.clear();
        menueAusfuehren(*vc, spur);
        EXPECT_EQ(vc->codevorschlag, Befehl::spur);
        vc->xWertFeld = f.x;
        vc->yWertFeld = f.y;
        vc->zWertFeld = f.z;
        vc->wWertFeld = f.w;
        vc->tuEsA();
        ASSERT_EQ(plattform->gestellt.size(), 1u);
        EXPECT_EQ(plattform->gestellt[0].nachricht, f.satz);
        EXPECT_EQ(plattform->gestellt[0].knoepfe, (std::vector<std::string>{"ok", ""}));
        EXPECT_FALSE(lok);
        EXPECT_EQ(neueZeile().befehl(), Befehl::endzeile);
    }
}

TEST_F(Anzeige, SpurzeileImEditModusAnDerGewaehltenStelle) {
    codeFeld[static_cast<std::size_t>(ersteFreieZeile())] = leerCodeZeile;
    neueZeilenNr = ersteFreieZeile() + 1;
    waehleEditModus(*vc);
    vc->nummerF = std::to_string(ersteFreieZeile());
    plattform->antworten = {"Ja, überschreiben"};
    vc->vorschlag(Befehl::spur);
    vc->xWertFeld = "A";
    vc->yWertFeld = "k";
    vc->zWertFeld = "B";
    vc->wWertFeld = " 1 2";
    vc->tuEsA();
    EXPECT_EQ(neueZeile(), CodeZeile(Befehl::spur, {"12", "A", "k", "B"}, {0, 0, 0}));
    EXPECT_EQ(codeFeld[static_cast<std::size_t>(ersteFreieZeile() + 1)].befehl(), Befehl::endzeile);
    EXPECT_TRUE(spurpunktVektoren.empty());
}

// The trace line runs, its dots are recorded, and deleting the traces removes them again.
TEST_F(Anzeige, SpurImLaufUndSpurenLoeschen) {
    // The scout S runs along the segment s; the midpoint M of S and C draws the trace.
    codeFeld[static_cast<std::size_t>(neueZeilenNr++)] = punktZeile("S", "1", "0");
    codeFeld[static_cast<std::size_t>(neueZeilenNr++)] =
        CodeZeile(Befehl::mittelPunkt, {"M", "", "S", "C"}, {0, 0, 0});
    execB(*vc);
    ASSERT_TRUE(punktListe.count("M")) << vc->hinweisF;
    vc->xWertFeld = "S";
    vc->yWertFeld = "s";
    vc->zWertFeld = "M";
    vc->wWertFeld = "5";
    vc->vorschlag(Befehl::spur);
    vc->tuEsA();
    ASSERT_EQ(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)],
              CodeZeile(Befehl::spur, {"5", "S", "s", "M"}, {0, 0, 0}));
    vc->xWertFeld = vc->yWertFeld = vc->zWertFeld = vc->wWertFeld = "";
    execB(*vc);
    EXPECT_EQ(spurpunktVektoren.size(), 5u) << vc->hinweisF;
    for (const auto& v : spurpunktVektoren) EXPECT_NEAR(v.x2, 1, 1e-9);  // halfway between y = 0 and 2

    loescheSpurenB(*vc);
    EXPECT_TRUE(spurpunktVektoren.empty());
    EXPECT_TRUE(punktListe.count("M"));
}

// ---------------------------------------------------------------------------------------------------
// The menu

TEST(AnzeigeMenue, JederEintragErreichtSeinenBauerOderSeineAktion) {
    const std::set<std::string> eigene = {"zeigeB", "allesZeigenB", "zeigePunkte", "zeigeGeraden", "zeigeStrecken",
        "zeigeStrahlen", "zeigeKreise", "zeigeDreiecke", "zeigePolygone", "zeigeKlumpen", "zeigeAbbildungen",
        "zeigeFormeln", "zeigeZahlenfolgen", "zeigeIndizierte", "zeigetempVars", "protokollZeigenB",
        "loescheProtokollB", "loescheAlleObjekteB", "spurZeigenB", "loescheSpurenB"};
    for (const auto& e : menueEintraege()) {
        if (std::string(e.gruppe) != "Darstellung" && !eigene.count(e.kennung)) continue;
        SCOPED_TRACE(e.titel);
        if (e.code) {
            EXPECT_TRUE(bauerTabelle().count(*e.code));
        } else {
            EXPECT_TRUE(static_cast<bool>(e.aktion)) << e.kennung;
        }
    }
}
