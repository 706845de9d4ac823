#include "controller/befehle.h"

#include <algorithm>
#include <array>
#include <deque>
#include <type_traits>

#include "controller/anzeigebefehle.h"
#include "controller/bauer.h"
#include "controller/dateibefehle.h"
#include "controller/einstellungsbefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "controller/steuerbefehle.h"
#include "controller/viewcontroller.h"
#include "model/model.h"
#include "program/artbefehle.h"
#include "store/arten.h"

namespace zw {

namespace {

const char* const P = "Punkte";
const char* const L = "Linien";
const char* const K = "Kreise";
const char* const D = "Dreiecke";
const char* const G = "Polygone und Generatoren";
const char* const KL = "Klumpen";
const char* const A = "Abbildungen";
const char* const B = "Berechnungen";
const char* const F = "Folgen";
const char* const O = "Objekte";
const char* const S = "Kontrollstrukturen";
const char* const DA = "Darstellung";
const char* const DT = "Datei";
const char* const PR = "Programm";
const char* const E = "Einstellungen";
const char* const H = "Hilfe";

using NP = NamensPruefung;
using GA = grafikArt;
using KA = Kanal;

// An entry that proposes its code; Do it then builds the code's line as the entry's Bauweise says.
MenueEintrag vor(const char* gruppe, const char* titel, Befehl code, const char* kennung, Bauweise bauweise) {
    MenueEintrag e{gruppe, titel, code, {}, kennung};
    e.bauweise = std::move(bauweise);
    return e;
}

// An entry that acts at once.
MenueEintrag tat(const char* gruppe, const char* titel, Aktion aktion, const char* kennung,
                 const char* taste = nullptr) {
    return MenueEintrag{gruppe, titel, std::nullopt, std::move(aktion), kennung, taste};
}

// The same entry in a submenu of its menu.
MenueEintrag in(const char* unter, MenueEintrag e) {
    e.unter = unter;
    return e;
}

// A composed title or object name, kept alive for the table's const char* fields.
const char* behalten(std::string text) {
    static std::deque<std::string> texte;
    return texte.emplace_back(std::move(text)).c_str();
}

// The listing of every object of a kind, one entry per kind in the order of the kind table.
void artListenEintraege(std::vector<MenueEintrag>& t) {
    fuerJedeArt([&](const auto& zeile) {
        Aktion aktion = [art = zeile.art](ViewController& v) { artZeigen(v, art); };
        t.push_back(in("Anzeigen", tat(O, behalten("Alle " + std::string(zeile.mehrzahl) + " zeigen"), std::move(aktion),
                                       behalten("zeige" + std::string(zeile.mehrzahl)))));
    });
}

// The kind-wide display modes, one submenu per kind whose records carry a display mode, in the order of
// the kind table: "verbergen", "ohne Namen" where the kind's names are drawn, and "mit Namen" (or
// "zeigen" for a kind without drawn names); then the same for all objects whose names are drawn.
void modusEintraege(std::vector<MenueEintrag>& t) {
    fuerJedeArt([&](const auto& zeile) {
        if constexpr (mitModus<SatzDerZeile<decltype(zeile)>>) {
            const Befehl code = artBefehleVon(zeile.art)->modus;
            const std::string art = zeile.mehrzahl;
            const bool beschriftet = zeile.beschriftung != Beschriftung::keine;
            auto eintrag = [&](const char* verb, const std::string& titel, double modus) {
                Aktion aktion = [code, modus](ViewController& v) { artweiteZeile(v, code, modus); };
                t.push_back(in(zeile.mehrzahl, tat(DA, behalten("Alle " + art + titel), std::move(aktion),
                                                   behalten(verb + ("Alle" + art) + "B"))));
            };
            eintrag("verberge", " verbergen", modusVerborgen);
            if (beschriftet) eintrag("entschrifte", " ohne Namen", modusUnbezeichnet);
            eintrag("entberge", beschriftet ? " mit Namen" : " zeigen", modusVollsichtbar);
        }
    });
    const auto alle = [](double modus) {
        return [modus](ViewController& v) { artweiteZeile(v, Befehl::alleObjekteVereinheitlichen, modus); };
    };
    t.push_back(in("Alle Objekte", tat(DA, "Alle Objekte ohne Namen", alle(modusUnbezeichnet),
                                       "entschrifteAlleObjekteB")));
    t.push_back(in("Alle Objekte", tat(DA, "Alle Objekte mit Namen", alle(modusVollsichtbar),
                                       "entbergeAlleObjekteB")));
}

// The colour commands: every colour for the objects named in :X and for whole kinds, in the submenu
// Farbe, one submenu per target.
void farbEintraege(std::vector<MenueEintrag>& t) {
    for (const FarbZiel& ziel : farbZiele()) {
        const char* unter = behalten("Farbe/" + ziel.titel);
        for (int nr = 0; nr < static_cast<int>(farbenNachNummer.size()); ++nr) {
            const auto i = static_cast<std::size_t>(nr);
            Aktion faerben = [&ziel, nr](ViewController& v) { farbAktion(v, ziel, nr); };
            t.push_back(in(unter, tat(DA, behalten(rawValue(farbenNachNummer[i])), std::move(faerben),
                                      behalten(ziel.name + farbWortNamen[i]))));
        }
    }
}

std::vector<MenueEintrag> tabelleBauen() {
    std::vector<MenueEintrag> t = {
        // Files and the program list.
        tat(DT, "Speichern unter Name :N", speichernB, "speichernB"),
        tat(DT, "Erneut speichern", speichernAlt, "speichernAlt", "Ctrl+S"),
        tat(DT, "Aktuelle Liste überschreiben", ueberschreibeAktuelles, "ueberschreibeAktuelles"),
        tat(DT, "Als Letztstand speichern", speichereLetztstandB, "speichereLetztstandB"),
        tat(DT, "Laden (Name :N)", ladenB, "ladenB"),
        tat(DT, "Letztstand laden", switchN, "switchN"),
        tat(DT, "Dateiübersicht …", zeigeFilesB, "zeigeFilesB", "Ctrl+O"),
        tat(DT, "Datei :N löschen", loescheFileB, "loescheFileB"),
        tat(DT, "Konstruktionsbeschreibung exportieren", exportB, "exportB"),
        tat(DT, "Beenden", beenden, "beenden", "Ctrl+Q"),

        tat(PR, "Führe alle Anweisungen aus", execB, "execB", "F5"),
        tat(PR, "Weiter", weiterB, "weiterB", "F6"),
        tat(PR, "Letzte Parameter", letzteParamsB, "letzteParamsB"),
        tat(PR, "Neustart", neuStartB, "neuStartB"),
        tat(PR, "Ganze Anweisungsliste zeigen", listAllB, "listAllB", "Ctrl+L"),
        tat(PR, "Zeilen (Nr.) zeigen", listAllAbB, "listAllAbB"),
        tat(PR, "Leerzeile einfügen (Nr.)", einfuegZeileB, "einfuegZeileB"),
        tat(PR, "Zeile verschieben (a,b)", verschiebZeile, "verschiebZeile"),
        tat(PR, "Zeilen löschen (Nr.)", zeileLoeschB, "zeileLoeschB"),
        tat(PR, "Zeilen deaktivieren (Nr.)", deaktiviereZeile, "deaktiviereZeile"),
        tat(PR, "Zeilen aktivieren (Nr.)", aktiviereZeile, "aktiviereZeile"),
        tat(PR, "Zeile (Nr.) bearbeiten", editZeileB, "editZeileB"),
        tat(PR, "Definitionszeile von :X bearbeiten", editNB, "editNB"),
        tat(PR, "Anweisungsblock sichern (Nr.)", blockSichernB, "blockSichernB"),
        tat(PR, "Anweisungsblock einfügen hinter (Nr.)", blockEinfuegenB, "blockEinfuegenB"),
        tat(PR, "Anweisungsblock zeigen", blockZeigenB, "blockZeigenB"),

        // Points.
        vor(P, "Punkt (Koordinaten)", Befehl::punktX, "definierePunktB", eigen("", definiereP)),
        vor(P, "Mittelpunkt zweier Punkte", Befehl::mittelPunkt, "definiereMittelpunktB",
            plan("definereMittelpunkt", NP::art, GA::punkt, KA::fehlermeldung)),
        vor(P, "Schwerpunkt eines Objekts", Befehl::schwerPunktVonX, "genSchwerPunktVonX",
            plan("genSchwerpktvonX", NP::art, GA::punkt, KA::fehlermeldung)),
        vor(P, "Teilungspunkte (N gleiche Teile)", Befehl::distanzPunkte, "genDistanzpunkte",
            plan("genDistanzpkte", NP::frei, GA::klumpen, KA::keiner)),
        vor(P, "Lotfußpunkt", Befehl::lotFusspunkt, "definiereLotfusspunktB",
            plan("definiereLotFP", NP::art, GA::punkt, KA::fehlermeldung)),
        vor(P, "Zufallspunkt(e)", Befehl::zufallspunkte, "definiereZufallspunkt",
            eigen("definiereZufallsP", definiereZufallsP)),
        vor(P, "Schnittpunkte zweier Objekte", Befehl::schnittpunkte, "defSchnittpunkteB",
            eigen("defSchnittpunkte", defSchnittpunkte)),
        vor(P, "Text an Punkt", Befehl::punktBetextung, "textAnPunktB", eigen("textAnPunkt", textAnPunkt)),

        // Lines, segments, rays.
        vor(L, "Gerade durch zwei Punkte", Befehl::geradeDurch2Punkte, "definiereGeradeB",
            plan("definiereGerade", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Gerade aus Gleichung a*x + b*y = c", Befehl::geradeDurchGleichung, "definiereGeradeDurchGl",
            plan("definiereGeradeDGl", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Senkrechte durch Punkt", Befehl::senkrechte, "definiereSenkrechteB",
            plan("definiereSenkrechte", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Parallele durch Punkt", Befehl::paralleleDurchPunkt, "definiereParalleleB",
            plan("definiereParallele", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Parallele im Abstand", Befehl::paralleleImAbstand, "defParalleleImAbstand",
            plan("defParaImAbstand", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Mittelsenkrechte", Befehl::mittelsenkrechte, "genMittelsenkrechteB",
            plan("genMittelsenkrechte", NP::art, GA::gerade, KA::keiner)),
        vor(L, "Winkelhalbierende", Befehl::winkelhalbierende, "definiereWinkelhalbierendeB",
            plan("definiereWinkelhalbierende", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Winkelhalbierende eines Geradenpaars", Befehl::winkelhalbierendeZweierGeraden,
            "geWinkelhalbierendeZuGeradenpaar",
            plan("genWinkelhalbGeradenpaar", NP::frei, GA::gerade, KA::keiner)),
        vor(L, "Tangenten von Punkt an Kreis", Befehl::kreisTangenten, "defTangentenpaarB",
            plan("defTangentenpaar", NP::frei, GA::gerade, KA::keiner)),
        vor(L, "Trägergerade(n)", Befehl::traegerGerade, "definiereTraegerGeradeB",
            plan("definiereTraegerG", NP::art, GA::gerade, KA::fehlermeldung)),
        vor(L, "Strecke(n)", Befehl::strecke, "defStreckeB",
            plan("defStrecke", NP::art, GA::strecke, KA::eingabefehler)),
        vor(L, "Strecke gegebener Länge auf Strahl", Befehl::streckeAufStrahl, "defStreckeAufStrahlB",
            plan("defStreckeAufStrahl", NP::art, GA::strecke, KA::fehlermeldung)),
        vor(L, "Strahl(en)", Befehl::strahl, "defStrahlB", plan("defStrahl", NP::art, GA::strahl, KA::eingabefehler)),

        // Circles.
        vor(K, "Kreis (Mittelpunkt, Radius)", Befehl::kreis, "definiereKreisB",
            eigen("definiereKreis", [](ViewController& v) { definiereKreis(v); })),
        vor(K, "Kreis um Punkt durch Punkt", Befehl::kreisDurch1, "defKreisdurchPunkt",
            plan("definiereKdP", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Kreis durch drei Punkte", Befehl::kreisDurch3, "dreiPunkteKreis",
            plan("dreiPkteKreis", NP::art, GA::kreis, KA::keiner)),
        vor(K, "Thaleskreis", Befehl::thaleskreis, "defThalesB",
            plan("defThaleskreis", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Fasskreisbogen", Befehl::fasskreis, "defFasskreisB",
            plan("defFasskreis", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Kreisbogen", Befehl::bogen, "defBogenB", plan("defBogen", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Markierbogen", Befehl::markierBogen, "defMarkierBogenB",
            plan("defMarkierbogen", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Kreis durch Punkt an zwei Geraden", Befehl::kreiseDurchPunktAnZweiGeraden, "defKreisDurchXAnYundZ",
            plan("defKreisdXaYuZ", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Kreis durch zwei Punkte an Gerade", Befehl::kreisDurchZweiPunktAnGerade, "defKreisDurchXundYanZ",
            plan("defKreisdXuYaZ", NP::art, GA::kreis, KA::eingabefehler)),
        vor(K, "Kleinster umfassender Kreis", Befehl::minimalEinhuellen, "genMinikreisB",
            plan("genMinikreis", NP::art, GA::kreis, KA::eingabefehler)),

        // Triangles.
        vor(D, "Dreieck (drei Eckpunkte)", Befehl::dreieck, "definiereDreieckB",
            plan("defDreieck", NP::art, GA::dreieck, KA::fehlermeldung, true)),
        vor(D, "Umkreis", Befehl::umkreis, "genUmkreisB",
            plan("genUmkreis", NP::art, GA::kreis, KA::fehlermeldung, true)),
        vor(D, "Inkreis", Befehl::inkreis, "genInkreisB",
            plan("genInkreis", NP::art, GA::kreis, KA::fehlermeldung, true)),
        vor(D, "Ankreise", Befehl::ankreise, "genDreiecksAnkreise",
            plan("genDrAnkreise", NP::art, GA::kreis, KA::eingabefehler)),
        vor(D, "Feuerbachkreis", Befehl::feuerbachkreis, "genFeuerbachB",
            plan("genFeuerbach", NP::art, GA::kreis, KA::eingabefehler)),
        vor(D, "Eulergerade", Befehl::eulergerade, "genEulergeradeB",
            plan("genEuler", NP::art, GA::gerade, KA::eingabefehler)),
        vor(D, "Höhen", Befehl::dreiecksHoehen, "defHoehenImDreieckB",
            plan("defHoehendreck", NP::frei, GA::strecke, KA::keiner)),
        vor(D, "Seitenhalbierende", Befehl::dreiecksSchwerlinien, "genDreiecksSchwerlinienB",
            plan("genDreiecksSchwerlinien", NP::art, GA::strecke, KA::eingabefehler)),
        vor(D, "Mittelsenkrechten", Befehl::dreiecksMittelsenkrechten, "genDreiecksMittelsenkrechtenB",
            plan("genDrMittelsenkrechten", NP::frei, GA::gerade, KA::keiner)),
        vor(D, "Winkelhalbierende", Befehl::dreiecksWinkelhalbierende, "genDreiecksWinkelhalbierendeB",
            plan("genDrWinkelhalbierende", NP::frei, GA::gerade, KA::keiner)),
        vor(D, "Mittendreieck", Befehl::mittendreieck, "defMittendreieck",
            plan("defMittendreck", NP::art, GA::dreieck, KA::botschaft)),
        vor(D, "Höhenfußpunktdreieck", Befehl::hFPDreieck, "defHoehenfusspunktdreieck",
            plan("defHoehenFPD", NP::art, GA::dreieck, KA::botschaft)),

        // Polygons and generators.
        vor(G, "Polygon (Eckpunkte)", Befehl::polygon, "definierePolygonB",
            plan("definierePolygon", NP::art, GA::polygon, KA::keiner)),
        vor(G, "Regelmäßiges N-Eck über Strecke", Befehl::neck, "definiereNeckB",
            eigen("definiereNeck", definiereNeck)),
        vor(G, "Polygon um Punkt verlängern", Befehl::polyPlus, "polygonVerlB",
            plan("polygonVerl", NP::frei, GA::polygon, KA::keiner)),
        vor(G, "Hüllpolygon eines Punktklumpens", Befehl::einhuellen, "defHuellenPolygon",
            plan("defHuellenPol", NP::art, GA::polygon, KA::eingabefehler)),
        vor(G, "Rechteck (Ecke, Breite, Höhe)", Befehl::rechteckPrep, "genRechteckB",
            plan("genRechteck", NP::art, GA::polygon, KA::fehlermeldung)),
        vor(G, "Gitternetz im Viereck", Befehl::gitternetzImViereck, "genGitternetzB",
            plan("erzGitternetz", NP::art, GA::klumpen, KA::fehlermeldung)),
        vor(G, "Harfe", Befehl::harfe, "genHarfeB", plan("genHarfe", NP::art, GA::klumpen, KA::fehlermeldung)),
        vor(G, "Simplex", Befehl::erzeugeSimplex, "genSimplex",
            plan("genSimplex", NP::art, GA::klumpen, KA::fehlermeldung)),
        vor(G, "Punktserie aus Folgen", Befehl::punktserie, "genPunktserieB",
            plan("genPunktserie", NP::frei, GA::klumpen, KA::keiner)),
        vor(G, "Kreisserie aus Folgen", Befehl::kreisserie, "genKreisserieB",
            plan("genKreisserie", NP::frei, GA::klumpen, KA::keiner)),
        vor(G, "Kreisring", Befehl::kreiseSerieKlumpen, "genKreiseRingB",
            plan("genKreiseRing", NP::frei, GA::klumpen, KA::keiner)),
        vor(G, "Spiralpunkte", Befehl::spiralPunktKlumpenPrep, "genSpiralPunkteB",
            plan("genSpiralPunkte", NP::frei, GA::klumpen, KA::keiner)),
        vor(G, "Parabelpunkte", Befehl::parabelPrep, "genParabelPunkteB",
            plan("genParabelPunkte", NP::frei, GA::polygon, KA::keiner)),
        vor(G, "Ellipsenpunkte", Befehl::ellipsePrep, "genEllipsePunkteB",
            plan("genEllipsenPunkte", NP::frei, GA::polygon, KA::keiner)),
        vor(G, "Stabdiagramm", Befehl::stabdiagramm, "stabdiagrammB",
            plan("stabdiagramm", NP::art, GA::polygon, KA::hinweis)),
        vor(G, "Tortendiagramm", Befehl::torte, "tortenB", plan("torten", NP::art, GA::klumpen, KA::hinweis)),
        vor(G, "Fieberkurve", Befehl::fieberkurve, "fieberkurveB",
            plan("fieberkurve", NP::art, GA::polygon, KA::keiner)),
        vor(G, "Polygon aus x- und y-Folge", Befehl::polyAusFolge, "polygonB",
            plan("folgen2Poly", NP::art, GA::polygon, KA::hinweis)),
        vor(G, "Funktionsbild einer Folge", Befehl::fuGraph, "fuGraphpolygonB",
            plan("fuGraph", NP::art, GA::polygon, KA::hinweis)),
        vor(G, "Funktionsgraph im Intervall", Befehl::xPunktGraph, "xPunktGraphpolygonB",
            plan("xPunktGraph", NP::art, GA::polygon, KA::hinweis)),

        // Clusters.
        vor(KL, "Klumpen aus Objekten", Befehl::klumpen, "definiereKlumpen",
            plan("defKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Punkte", Befehl::punkteKlumpen, "defPunktKlumoenB",
            plan("defPuKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Geraden", Befehl::geradenKlumpen, "definiereGeradenKlumpen",
            plan("defGerKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Strecken", Befehl::streckenKlumpen, "definiereStreckenKlumpen",
            plan("defStreKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Strahlen", Befehl::strahlenKlumpen, "definiereStrahlenKlumpen",
            plan("defStraKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Kreise", Befehl::kreiseKlumpen, "definiereKreisKlumpen",
            plan("defKreiKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Dreiecke", Befehl::dreieckeKlumpen, "definiereDreieckKlumpen",
            plan("defDreiKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Polygone", Befehl::polygoneKlumpen, "definierePolygonKlumpen",
            plan("defPoKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen aller Spurpunkte", Befehl::bildeSpurklumpen, "definiereSpurKlumpen",
            plan("defSpuKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen nach Namensanfang", Befehl::alphaKlumpen, "definiereAlphaKlumpen",
            plan("defAlphaKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Punktklumpen nach Namensanfang", Befehl::alphaPunktKlumpen, "definiereAlphaPunktKlumpen",
            plan("defAlphaPuKlu", NP::art, GA::klumpen, KA::keiner)),
        vor(KL, "Klumpen der Punkte auf Linie", Befehl::punktAufLinieKlumpen, "klumpenAusPunktenAufLinieB",
            eigen("klumpenAusPunktenAufLinie", klumpenAusPunktenAufLinie)),
        vor(KL, "Eckpunkte eines Polygons als Klumpen", Befehl::bildePDekompKlumpen, "p_dekomponierB",
            eigen("", p_dekomponier)),
        vor(KL, "Seiten eines Polygons als Klumpen", Befehl::bildeSDekompKlumpen, "s_dekomponierB",
            eigen("", s_dekomponier)),
        vor(KL, "Klumpen bereichern", Befehl::bereichern, "bereichereKlumpenB", eigen("bereichereKlu", bereichereKlu)),
        vor(KL, "Klumpen berauben", Befehl::beraubeKlumpenUmZelle, "polyB",
            plan("beraubeKlu", NP::frei, GA::klumpen, KA::keiner)),

        // Mappings.
        vor(A, "Drehung", Befehl::drehung, "drehungB", plan("drehmal", NP::art, GA::abbildung, KA::piep)),
        vor(A, "Streckung", Befehl::streckung, "streckungB", plan("streckmal", NP::art, GA::abbildung, KA::piep)),
        vor(A, "Spiegelung", Befehl::spiegelung, "spiegelungB", plan("spiegel", NP::art, GA::abbildung, KA::piep)),
        vor(A, "Verschiebung", Befehl::verschiebung, "verschiebeB", eigen("verschieb", verschieb)),
        vor(A, "Drehstreckung", Befehl::drehstreckung, "drehStreckB",
            plan("drehstreck", NP::art, GA::abbildung, KA::hinweis)),
        vor(A, "Gleichsinnige Ähnlichkeitsabbildung", Befehl::gleichsinnigeAbb, "gleichsinnigeAbbB",
            plan("gleichsinnigeAbb", NP::art, GA::abbildung, KA::hinweis)),
        vor(A, "Gegensinnige Ähnlichkeitsabbildung", Befehl::gegensinnigeAbb, "gegensinnigeAbbB",
            plan("gegensinnigeAbb", NP::art, GA::abbildung, KA::warnung)),
        vor(A, "Scherung", Befehl::scherung, "scherungB", eigen("schermal", schermal)),
        vor(A, "Stauchung", Befehl::stauchung, "stauchungB", plan("stauchmal", NP::art, GA::abbildung, KA::piep)),
        vor(A, "Bild eines Objekts", Befehl::abbilden, "abbildungB", eigen("abbOTausch", abbOTausch)),
        vor(A, "Bild eines Objekts mit Namenstausch", Befehl::abbildenUndTauschen, "abbildungMitTauschB",
            eigen("abbMTausch", abbMTausch)),

        // Calculations.
        vor(B, "Zahl oder Formel", Befehl::zahlOderFunktion, "formelAuswertungM",
            eigen("formelAuswertung", formelAuswertung)),
        vor(B, "Zahl :N plus :X", Befehl::plusN, "plusNButton", eigen("", plusNButt)),
        vor(B, "Zahl :N minus :X", Befehl::minusN, "minusNButton", eigen("", minusNButt)),
        vor(B, "Zahl :N mal :X", Befehl::malN, "malNButton", eigen("", malNButt)),
        vor(B, "Länge", Befehl::rechneLaenge, "berLaengeM", rechnung("berLaenge", false, false)),
        vor(B, "Abstand", Befehl::rechneAbstand, "berAbstandM", rechnung("berAbstand", false, false)),
        vor(B, "Winkel", Befehl::rechneWinkel, "berWinkelM", rechnung("berWinkel", false, false)),
        vor(B, "Flächeninhalt", Befehl::rechneInhalt, "berInhaltM", rechnung("berInhalt", false, false)),
        vor(B, "Durchmesser", Befehl::rechneDurchmesser, "berDurchmesserM", rechnung("berDurchmesser", true, true)),
        vor(B, "x-Wert", Befehl::rechneXwert, "berxWertM", rechnung("berxWert", true, true)),
        vor(B, "y-Wert", Befehl::rechneYwert, "beryWertM", rechnung("beryWert", true, true)),
        vor(B, "Ähnlichkeitsfaktor", Befehl::rechneAehnlichkeitsFaktor, "berAehnlichktsFaktorM",
            rechnung("berAehnlichkeitsFaktor", true, true)),
        vor(B, "Elementanzahl", Befehl::rechneKlumpendicke, "berKlumpendickeM",
            rechnung("berKlumpendicke", true, false)),
        vor(B, "Folgenglied", Befehl::rechneFolgengliedWert, "berFolgengliedM", rechnung("berFolgenglied", true, true)),
        vor(B, "Wahrheitswert X <= Y", Befehl::rechneKleinergleich, "berXlessOrYM",
            rechnung("berXlessOrY", true, true)),
        vor(B, "Wahrheitswert X liegt auf Y", Befehl::rechneIstTeilVon, "berXIstTeilVonYM",
            rechnung("berXistTeilVonY", true, true)),
        vor(B, "Wahrheitswert X = Y", Befehl::rechneGleich, "berXgleichYM", rechnung("berXgleichY", true, true)),
        vor(B, "cos (Grad)", Befehl::rechneCos, "berCosM", rechnung("berCos", true, true)),
        vor(B, "sin (Grad)", Befehl::rechneSin, "berSinM", rechnung("berSin", true, true)),
        vor(B, "Quadratwurzel", Befehl::rechneWurzel, "berWurzelM", rechnung("berWurzel", true, true)),
        vor(B, "Betrag", Befehl::rechneAbs, "berAbsM", rechnung("berAbs", true, true)),
        vor(B, "Maximum", Befehl::rechneMax, "berMaxM", rechnung("berMax", true, true)),
        vor(B, "Exponentialfunktion", Befehl::rechneExp, "berExpM", rechnung("berExp", true, true)),

        // Sequences.
        vor(F, "Zahlenfolge aus Gliedern", Befehl::folge, "genFolgeB", eigen("genFlg", genFlg)),
        vor(F, "Arithmetische Folge", Befehl::arithFolge, "genArithmFolgeB",
            plan("genArithmFolge", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Geometrische Folge", Befehl::geomFolge, "genGeomFolgeB",
            plan("genGeomFolge", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Folge der Punktkoordinaten eines Klumpens", Befehl::folgeAusPunktkoordinatenImKlumpen,
            "genFolgeAusPunktklumpenB",
            plan("genFolgeAusPK", NP::art, GA::folge, KA::fehlermeldung)),
        vor(F, "Links rotieren", Befehl::rotationLinks, "lrotB",
            eigen("rotiere", [](ViewController& v) { rotiere(v, -1); })),
        vor(F, "Rechts rotieren", Befehl::rotationRechts, "rrotB",
            eigen("rotiere", [](ViewController& v) { rotiere(v, 1); })),
        vor(F, "Teilfolge", Befehl::teilfolge, "teilfolgeB", eigen("teilfolge", teilfolge)),
        vor(F, "Reißverschluss zweier Folgen", Befehl::riffle, "riffleB",
            plan("riffle", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Zerlegen nach geraden und ungeraden Stellen", Befehl::dekomponiere, "dekompB",
            plan("dekomp", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Bild unter einer Formel", Befehl::bildfolge, "folgenBildB",
            plan("folgenBild", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Summenfolge", Befehl::summenFolge, "genSummenFolgeB",
            plan("genSummenFolge", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Produktfolge", Befehl::produktFolge, "genProduktFolgeB",
            plan("genProduktFolge", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Folge anhängen", Befehl::appendFolge, "appendB", plan("appendix", NP::frei, GA::folge, KA::keiner)),
        vor(F, "Ohne erstes Glied", Befehl::folgeOhneErstes, "ohneErstesB", eigen("ohneErstes", ohneErstes)),
        vor(F, "Ohne letztes Glied", Befehl::folgeOhneLetztes, "ohneLetztesB", eigen("ohneLetztes", ohneLetztes)),
        vor(F, "Zahl zu allen Gliedern addieren", Befehl::summenFolge2, "folgePlusB", eigen("folgePlus", folgePlus)),
        vor(F, "Alle Glieder mit Zahl multiplizieren", Befehl::produktFolge2, "folgeMalB", eigen("folgeMal", folgeMal)),
        vor(F, "Zahl von allen Gliedern abziehen", Befehl::differenzFolge2, "folgeMinusB",
            eigen("folgeMinus", folgeMinus)),
        vor(F, "Umkehren", Befehl::umkehren, "reversB", plan("revers", NP::keine, GA::folge, KA::keiner)),

        // Objects.
        vor(O, "Objekte löschen", Befehl::loeschen, "loescheB",
            eigen("loeschmal", [](ViewController& v) { loeschmal(v); })),
        vor(O, "Umbenennen", Befehl::umbenennen, "umbenennB", eigen("", umbenenn)),
        vor(O, "Namen tauschen", Befehl::tauschen, "tauscheXY", eigen("", tauschXY)),
        vor(O, "Klon", Befehl::klon, "defKlonB", eigen("defKlon", defKlon)),
        tat(O, "Namen entsperren", indizierB, "indizierB"),
        vor(O, "Temporäre Namen freigeben", Befehl::gibFrei, "tempVFreigabeB",
            plan("tempVFreigabe", NP::keine, GA::punkt, KA::keiner)),
        tat(O, "Alle temporären Namen freigeben", tempVTotalFreigabeB, "tempVTotalFreigabeB"),
        in("Anzeigen", tat(O, "Objekt :X zeigen", zeigeB, "zeigeB")),
        in("Anzeigen", tat(O, "Alles zeigen", allesZeigenB, "allesZeigenB")),
    };
    artListenEintraege(t);
    t.insert(t.end(), {
        in("Anzeigen", tat(O, "Entsperrte Namen zeigen", zeigeIndizierte, "zeigeIndizierte")),
        in("Anzeigen", tat(O, "Temporäre Namen zeigen", zeigetempVars, "zeigetempVars")),
        in("Anzeigen", tat(O, "Protokoll zeigen", protokollZeigenB, "protokollZeigenB")),
        tat(O, "Protokoll löschen", loescheProtokollB, "loescheProtokollB"),
        tat(O, "Alle Objekte löschen", loescheAlleObjekteB, "loescheAlleObjekteB"),
        vor(O, "Spur eines Punktes", Befehl::spur, "spurZeigenB", eigen("", spurZeigen)),
        tat(O, "Spuren löschen", loescheSpurenB, "loescheSpurenB"),

        // Control structures.
        vor(S, "Wiederhole :X mal", Befehl::wiederholStart, "rekursionStart", eigen("", rekursStart)),
        tat(S, "Ende der Wiederholung", rekursionEnde, "rekursionEnde"),
        tat(S, "Wiederhole bis (Anfang)", solangeStart, "solangeStart"),
        vor(S, "Wiederhole bis :X (Ende)", Befehl::bisBedingung, "solangeEnde", eigen("", solangEnde)),
        vor(S, "Solange :X (Anfang)", Befehl::solange, "whileDoStart", eigen("", whileStart)),
        tat(S, "Ende der Solange-Schleife", whileDoEnde, "whileDoEnde"),
        vor(S, "Wenn :X", Befehl::wenn, "wennStartB", eigen("", wennStart)),
        tat(S, "Sonst", sonstB, "sonstB"),
        tat(S, "Ende Wenn", wennEndeB, "wennEndeB"),
        tat(S, "Halt", haltB, "haltB"),
        vor(S, "Kommentar", Befehl::kommentar, "hinweisEinfuegen", eigen("", hinweisEinfueg)),
        vor(S, "Beschreibung von :X ins Protokoll", Befehl::insProtokoll, "anzeigeVonXB", eigen("", anzeigeVonX)),

        // Display.
        vor(DA, "Objekte :X verbergen", Befehl::genannteVerbergen, "verbergeX", eigen("", verbergenX)),
        vor(DA, "Namen von :X verbergen", Befehl::genannteUnbezeichnet, "entschrifteX", eigen("", entschriftenX)),
        vor(DA, "Objekte :X mit Namen zeigen", Befehl::genannteSichtbar, "entbergeX", eigen("", entbergenX)),
    });
    modusEintraege(t);
    t.insert(t.end(), {
        // Settings and help.
        tat(E, "0 Dezimalen", [](ViewController& v) { dezWahl(v, 0); }, "dez0Wahl"),
        tat(E, "1 Dezimale", [](ViewController& v) { dezWahl(v, 1); }, "dez1Wahl"),
        tat(E, "2 Dezimalen", [](ViewController& v) { dezWahl(v, 2); }, "dez2Wahl"),
        tat(E, "3 Dezimalen", [](ViewController& v) { dezWahl(v, 3); }, "dez3Wahl"),
        tat(E, "4 Dezimalen", [](ViewController& v) { dezWahl(v, 4); }, "dez4Wahl"),
        tat(E, "5 Dezimalen", [](ViewController& v) { dezWahl(v, 5); }, "dez5Wahl"),
        tat(E, "6 Dezimalen", [](ViewController& v) { dezWahl(v, 6); }, "dez6Wahl"),
        tat(E, "7 Dezimalen", [](ViewController& v) { dezWahl(v, 7); }, "dez7Wahl"),
        tat(E, "8 Dezimalen", [](ViewController& v) { dezWahl(v, 8); }, "dez8Wahl"),
        tat(E, "Maximale Wiederholungen (:X)", setzeRepMax, "setzeRepMax"),
        tat(E, "Strikte Namenswahl ein", strikteWahlAktivieren, "strikteWahlAktivieren"),
        tat(E, "Strikte Namenswahl aus", strikteWahlDeAktivieren, "strikteWahlDeAktivieren"),
        tat(H, "Hilfe und Info", showhelp, "showhelp"),
    });
    farbEintraege(t);
    return t;
}

}  // namespace

const std::vector<MenueEintrag>& menueEintraege() {
    static const std::vector<MenueEintrag> tabelle = tabelleBauen();
    return tabelle;
}

const std::vector<std::string>& menueGruppen() {
    static const std::vector<std::string> gruppen = {DT, PR, P, L, K, D, G, KL, A, B, F, O, S, DA, E, H};
    return gruppen;
}

const MenueEintrag* vorschlagsEintrag(Befehl code) {
    for (const auto& e : menueEintraege())
        if (e.code == code) return &e;
    return nullptr;
}

std::string menueWeg(const MenueEintrag& e) {
    std::string weg = e.gruppe;
    std::string rest = e.unter ? e.unter : "";
    while (!rest.empty()) {
        const std::size_t schnitt = rest.find('/');
        weg += " > " + rest.substr(0, schnitt);
        rest = schnitt == std::string::npos ? "" : rest.substr(schnitt + 1);
    }
    return weg + " > " + e.titel;
}

const MenueEintrag* eintragMitKennung(const std::string& kennung) {
    for (const auto& e : menueEintraege())
        if (kennung == e.kennung) return &e;
    return nullptr;
}

const std::vector<BauerZeile>& bauerZeilen() {
    static const std::vector<BauerZeile> zeilen = [] {
        std::vector<BauerZeile> z;
        for (const MenueEintrag& e : menueEintraege())
            if (e.code && e.bauweise.bauen)
                z.push_back({*e.code, [bauen = e.bauweise.bauen, code = *e.code](ViewController& v) { bauen(v, code); }});
        return z;
    }();
    return zeilen;
}

const std::map<Befehl, Bauer>& bauerTabelle() {
    static const std::map<Befehl, Bauer> tabelle = [] {
        std::map<Befehl, Bauer> t;
        for (const auto& z : bauerZeilen()) t.emplace(z.code, z.bauer);
        return t;
    }();
    return tabelle;
}

void menueAusfuehren(ViewController& vc, const MenueEintrag& e) {
    if (e.code)
        vc.vorschlag(*e.code);
    else if (e.aktion)
        e.aktion(vc);
}

void definiereP(ViewController& vc) {
    auto [ok, name] = vc.liesName2(grafikArt::punkt);
    auto [x, y] = vc.liesXY();
    if (!ok) {
        vc.fehlermeldung();
        return;
    }
    vc.codeBearb(CodeZeile(Befehl::punktX, {name, x, y, ""}, {0, 0, 0}));
}

// The dispatcher of Do it lives with the table: the builder of the proposed code.
void bauerAufrufen(ViewController& vc, Befehl code) {
    if (!vorschlagsEintrag(code)) return;
    const auto& t = bauerTabelle();
    if (auto it = t.find(code); it != t.end() && it->second) it->second(vc);
}

}  // namespace zw
