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

// An entry that proposes its code; Do it then calls the builder of the code (bauerTabelle()).
MenueEintrag vor(const char* gruppe, const char* titel, Befehl code, const char* kennung) {
    return MenueEintrag{gruppe, titel, code, {}, kennung};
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
        vor(P, "Punkt (Koordinaten)", Befehl::punktX, "definierePunktB"),
        vor(P, "Mittelpunkt zweier Punkte", Befehl::mittelPunkt, "definiereMittelpunktB"),
        vor(P, "Schwerpunkt eines Objekts", Befehl::schwerPunktVonX, "genSchwerPunktVonX"),
        vor(P, "Teilungspunkte (N gleiche Teile)", Befehl::distanzPunkte, "genDistanzpunkte"),
        vor(P, "Lotfußpunkt", Befehl::lotFusspunkt, "definiereLotfusspunktB"),
        vor(P, "Zufallspunkt(e)", Befehl::zufallspunkte, "definiereZufallspunkt"),
        vor(P, "Schnittpunkte zweier Objekte", Befehl::schnittpunkte, "defSchnittpunkteB"),
        vor(P, "Text an Punkt", Befehl::punktBetextung, "textAnPunktB"),

        // Lines, segments, rays.
        vor(L, "Gerade durch zwei Punkte", Befehl::geradeDurch2Punkte, "definiereGeradeB"),
        vor(L, "Gerade aus Gleichung a*x + b*y = c", Befehl::geradeDurchGleichung, "definiereGeradeDurchGl"),
        vor(L, "Senkrechte durch Punkt", Befehl::senkrechte, "definiereSenkrechteB"),
        vor(L, "Parallele durch Punkt", Befehl::paralleleDurchPunkt, "definiereParalleleB"),
        vor(L, "Parallele im Abstand", Befehl::paralleleImAbstand, "defParalleleImAbstand"),
        vor(L, "Mittelsenkrechte", Befehl::mittelsenkrechte, "genMittelsenkrechteB"),
        vor(L, "Winkelhalbierende", Befehl::winkelhalbierende, "definiereWinkelhalbierendeB"),
        vor(L, "Winkelhalbierende eines Geradenpaars", Befehl::winkelhalbierendeZweierGeraden,
            "geWinkelhalbierendeZuGeradenpaar"),
        vor(L, "Tangenten von Punkt an Kreis", Befehl::kreisTangenten, "defTangentenpaarB"),
        vor(L, "Trägergerade(n)", Befehl::traegerGerade, "definiereTraegerGeradeB"),
        vor(L, "Strecke(n)", Befehl::strecke, "defStreckeB"),
        vor(L, "Strecke gegebener Länge auf Strahl", Befehl::streckeAufStrahl, "defStreckeAufStrahlB"),
        vor(L, "Strahl(en)", Befehl::strahl, "defStrahlB"),

        // Circles.
        vor(K, "Kreis (Mittelpunkt, Radius)", Befehl::kreis, "definiereKreisB"),
        vor(K, "Kreis um Punkt durch Punkt", Befehl::kreisDurch1, "defKreisdurchPunkt"),
        vor(K, "Kreis durch drei Punkte", Befehl::kreisDurch3, "dreiPunkteKreis"),
        vor(K, "Thaleskreis", Befehl::thaleskreis, "defThalesB"),
        vor(K, "Fasskreisbogen", Befehl::fasskreis, "defFasskreisB"),
        vor(K, "Kreisbogen", Befehl::bogen, "defBogenB"),
        vor(K, "Markierbogen", Befehl::markierBogen, "defMarkierBogenB"),
        vor(K, "Kreis durch Punkt an zwei Geraden", Befehl::kreiseDurchPunktAnZweiGeraden,
            "defKreisDurchXAnYundZ"),
        vor(K, "Kreis durch zwei Punkte an Gerade", Befehl::kreisDurchZweiPunktAnGerade, "defKreisDurchXundYanZ"),
        vor(K, "Kleinster umfassender Kreis", Befehl::minimalEinhuellen, "genMinikreisB"),

        // Triangles.
        vor(D, "Dreieck (drei Eckpunkte)", Befehl::dreieck, "definiereDreieckB"),
        vor(D, "Umkreis", Befehl::umkreis, "genUmkreisB"),
        vor(D, "Inkreis", Befehl::inkreis, "genInkreisB"),
        vor(D, "Ankreise", Befehl::ankreise, "genDreiecksAnkreise"),
        vor(D, "Feuerbachkreis", Befehl::feuerbachkreis, "genFeuerbachB"),
        vor(D, "Eulergerade", Befehl::eulergerade, "genEulergeradeB"),
        vor(D, "Höhen", Befehl::dreiecksHoehen, "defHoehenImDreieckB"),
        vor(D, "Seitenhalbierende", Befehl::dreiecksSchwerlinien, "genDreiecksSchwerlinienB"),
        vor(D, "Mittelsenkrechten", Befehl::dreiecksMittelsenkrechten, "genDreiecksMittelsenkrechtenB"),
        vor(D, "Winkelhalbierende", Befehl::dreiecksWinkelhalbierende, "genDreiecksWinkelhalbierendeB"),
        vor(D, "Mittendreieck", Befehl::mittendreieck, "defMittendreieck"),
        vor(D, "Höhenfußpunktdreieck", Befehl::hFPDreieck, "defHoehenfusspunktdreieck"),

        // Polygons and generators.
        vor(G, "Polygon (Eckpunkte)", Befehl::polygon, "definierePolygonB"),
        vor(G, "Regelmäßiges N-Eck über Strecke", Befehl::neck, "definiereNeckB"),
        vor(G, "Polygon um Punkt verlängern", Befehl::polyPlus, "polygonVerlB"),
        vor(G, "Hüllpolygon eines Punktklumpens", Befehl::einhuellen, "defHuellenPolygon"),
        vor(G, "Rechteck (Ecke, Breite, Höhe)", Befehl::rechteckPrep, "genRechteckB"),
        vor(G, "Gitternetz im Viereck", Befehl::gitternetzImViereck, "genGitternetzB"),
        vor(G, "Harfe", Befehl::harfe, "genHarfeB"),
        vor(G, "Simplex", Befehl::erzeugeSimplex, "genSimplex"),
        vor(G, "Punktserie aus Folgen", Befehl::punktserie, "genPunktserieB"),
        vor(G, "Kreisserie aus Folgen", Befehl::kreisserie, "genKreisserieB"),
        vor(G, "Kreisring", Befehl::kreiseSerieKlumpen, "genKreiseRingB"),
        vor(G, "Spiralpunkte", Befehl::spiralPunktKlumpenPrep, "genSpiralPunkteB"),
        vor(G, "Parabelpunkte", Befehl::parabelPrep, "genParabelPunkteB"),
        vor(G, "Ellipsenpunkte", Befehl::ellipsePrep, "genEllipsePunkteB"),
        vor(G, "Stabdiagramm", Befehl::stabdiagramm, "stabdiagrammB"),
        vor(G, "Tortendiagramm", Befehl::torte, "tortenB"),
        vor(G, "Fieberkurve", Befehl::fieberkurve, "fieberkurveB"),
        vor(G, "Polygon aus x- und y-Folge", Befehl::polyAusFolge, "polygonB"),
        vor(G, "Funktionsbild einer Folge", Befehl::fuGraph, "fuGraphpolygonB"),
        vor(G, "Funktionsgraph im Intervall", Befehl::xPunktGraph, "xPunktGraphpolygonB"),

        // Clusters.
        vor(KL, "Klumpen aus Objekten", Befehl::klumpen, "definiereKlumpen"),
        vor(KL, "Klumpen aller Punkte", Befehl::punkteKlumpen, "defPunktKlumoenB"),
        vor(KL, "Klumpen aller Geraden", Befehl::geradenKlumpen, "definiereGeradenKlumpen"),
        vor(KL, "Klumpen aller Strecken", Befehl::streckenKlumpen, "definiereStreckenKlumpen"),
        vor(KL, "Klumpen aller Strahlen", Befehl::strahlenKlumpen, "definiereStrahlenKlumpen"),
        vor(KL, "Klumpen aller Kreise", Befehl::kreiseKlumpen, "definiereKreisKlumpen"),
        vor(KL, "Klumpen aller Dreiecke", Befehl::dreieckeKlumpen, "definiereDreieckKlumpen"),
        vor(KL, "Klumpen aller Polygone", Befehl::polygoneKlumpen, "definierePolygonKlumpen"),
        vor(KL, "Klumpen aller Spurpunkte", Befehl::bildeSpurklumpen, "definiereSpurKlumpen"),
        vor(KL, "Klumpen nach Namensanfang", Befehl::alphaKlumpen, "definiereAlphaKlumpen"),
        vor(KL, "Punktklumpen nach Namensanfang", Befehl::alphaPunktKlumpen, "definiereAlphaPunktKlumpen"),
        vor(KL, "Klumpen der Punkte auf Linie", Befehl::punktAufLinieKlumpen, "klumpenAusPunktenAufLinieB"),
        vor(KL, "Eckpunkte eines Polygons als Klumpen", Befehl::bildePDekompKlumpen, "p_dekomponierB"),
        vor(KL, "Seiten eines Polygons als Klumpen", Befehl::bildeSDekompKlumpen, "s_dekomponierB"),
        vor(KL, "Klumpen bereichern", Befehl::bereichern, "bereichereKlumpenB"),
        vor(KL, "Klumpen berauben", Befehl::beraubeKlumpenUmZelle, "polyB"),

        // Mappings.
        vor(A, "Drehung", Befehl::drehung, "drehungB"),
        vor(A, "Streckung", Befehl::streckung, "streckungB"),
        vor(A, "Spiegelung", Befehl::spiegelung, "spiegelungB"),
        vor(A, "Verschiebung", Befehl::verschiebung, "verschiebeB"),
        vor(A, "Drehstreckung", Befehl::drehstreckung, "drehStreckB"),
        vor(A, "Gleichsinnige Ähnlichkeitsabbildung", Befehl::gleichsinnigeAbb, "gleichsinnigeAbbB"),
        vor(A, "Gegensinnige Ähnlichkeitsabbildung", Befehl::gegensinnigeAbb, "gegensinnigeAbbB"),
        vor(A, "Scherung", Befehl::scherung, "scherungB"),
        vor(A, "Stauchung", Befehl::stauchung, "stauchungB"),
        vor(A, "Bild eines Objekts", Befehl::abbilden, "abbildungB"),
        vor(A, "Bild eines Objekts mit Namenstausch", Befehl::abbildenUndTauschen, "abbildungMitTauschB"),

        // Calculations.
        vor(B, "Zahl oder Formel", Befehl::zahlOderFunktion, "formelAuswertungM"),
        vor(B, "Zahl :N plus :X", Befehl::plusN, "plusNButton"),
        vor(B, "Zahl :N minus :X", Befehl::minusN, "minusNButton"),
        vor(B, "Zahl :N mal :X", Befehl::malN, "malNButton"),
        vor(B, "Länge", Befehl::rechneLaenge, "berLaengeM"),
        vor(B, "Abstand", Befehl::rechneAbstand, "berAbstandM"),
        vor(B, "Winkel", Befehl::rechneWinkel, "berWinkelM"),
        vor(B, "Flächeninhalt", Befehl::rechneInhalt, "berInhaltM"),
        vor(B, "Durchmesser", Befehl::rechneDurchmesser, "berDurchmesserM"),
        vor(B, "x-Wert", Befehl::rechneXwert, "berxWertM"),
        vor(B, "y-Wert", Befehl::rechneYwert, "beryWertM"),
        vor(B, "Ähnlichkeitsfaktor", Befehl::rechneAehnlichkeitsFaktor, "berAehnlichktsFaktorM"),
        vor(B, "Elementanzahl", Befehl::rechneKlumpendicke, "berKlumpendickeM"),
        vor(B, "Folgenglied", Befehl::rechneFolgengliedWert, "berFolgengliedM"),
        vor(B, "Wahrheitswert X <= Y", Befehl::rechneKleinergleich, "berXlessOrYM"),
        vor(B, "Wahrheitswert X liegt auf Y", Befehl::rechneIstTeilVon, "berXIstTeilVonYM"),
        vor(B, "Wahrheitswert X = Y", Befehl::rechneGleich, "berXgleichYM"),
        vor(B, "cos (Grad)", Befehl::rechneCos, "berCosM"),
        vor(B, "sin (Grad)", Befehl::rechneSin, "berSinM"),
        vor(B, "Quadratwurzel", Befehl::rechneWurzel, "berWurzelM"),
        vor(B, "Betrag", Befehl::rechneAbs, "berAbsM"),
        vor(B, "Maximum", Befehl::rechneMax, "berMaxM"),
        vor(B, "Exponentialfunktion", Befehl::rechneExp, "berExpM"),

        // Sequences.
        vor(F, "Zahlenfolge aus Gliedern", Befehl::folge, "genFolgeB"),
        vor(F, "Arithmetische Folge", Befehl::arithFolge, "genArithmFolgeB"),
        vor(F, "Geometrische Folge", Befehl::geomFolge, "genGeomFolgeB"),
        vor(F, "Folge der Punktkoordinaten eines Klumpens", Befehl::folgeAusPunktkoordinatenImKlumpen,
            "genFolgeAusPunktklumpenB"),
        vor(F, "Links rotieren", Befehl::rotationLinks, "lrotB"),
        vor(F, "Rechts rotieren", Befehl::rotationRechts, "rrotB"),
        vor(F, "Teilfolge", Befehl::teilfolge, "teilfolgeB"),
        vor(F, "Reißverschluss zweier Folgen", Befehl::riffle, "riffleB"),
        vor(F, "Zerlegen nach geraden und ungeraden Stellen", Befehl::dekomponiere, "dekompB"),
        vor(F, "Bild unter einer Formel", Befehl::bildfolge, "folgenBildB"),
        vor(F, "Summenfolge", Befehl::summenFolge, "genSummenFolgeB"),
        vor(F, "Produktfolge", Befehl::produktFolge, "genProduktFolgeB"),
        vor(F, "Folge anhängen", Befehl::appendFolge, "appendB"),
        vor(F, "Ohne erstes Glied", Befehl::folgeOhneErstes, "ohneErstesB"),
        vor(F, "Ohne letztes Glied", Befehl::folgeOhneLetztes, "ohneLetztesB"),
        vor(F, "Zahl zu allen Gliedern addieren", Befehl::summenFolge2, "folgePlusB"),
        vor(F, "Alle Glieder mit Zahl multiplizieren", Befehl::produktFolge2, "folgeMalB"),
        vor(F, "Zahl von allen Gliedern abziehen", Befehl::differenzFolge2, "folgeMinusB"),
        vor(F, "Umkehren", Befehl::umkehren, "reversB"),

        // Objects.
        vor(O, "Objekte löschen", Befehl::loeschen, "loescheB"),
        vor(O, "Umbenennen", Befehl::umbenennen, "umbenennB"),
        vor(O, "Namen tauschen", Befehl::tauschen, "tauscheXY"),
        vor(O, "Klon", Befehl::klon, "defKlonB"),
        tat(O, "Namen entsperren", indizierB, "indizierB"),
        vor(O, "Temporäre Namen freigeben", Befehl::gibFrei, "tempVFreigabeB"),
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
        vor(O, "Spur eines Punktes", Befehl::spur, "spurZeigenB"),
        tat(O, "Spuren löschen", loescheSpurenB, "loescheSpurenB"),

        // Control structures.
        vor(S, "Wiederhole :X mal", Befehl::wiederholStart, "rekursionStart"),
        tat(S, "Ende der Wiederholung", rekursionEnde, "rekursionEnde"),
        tat(S, "Wiederhole bis (Anfang)", solangeStart, "solangeStart"),
        vor(S, "Wiederhole bis :X (Ende)", Befehl::bisBedingung, "solangeEnde"),
        vor(S, "Solange :X (Anfang)", Befehl::solange, "whileDoStart"),
        tat(S, "Ende der Solange-Schleife", whileDoEnde, "whileDoEnde"),
        vor(S, "Wenn :X", Befehl::wenn, "wennStartB"),
        tat(S, "Sonst", sonstB, "sonstB"),
        tat(S, "Ende Wenn", wennEndeB, "wennEndeB"),
        tat(S, "Halt", haltB, "haltB"),
        vor(S, "Kommentar", Befehl::kommentar, "hinweisEinfuegen"),
        vor(S, "Beschreibung von :X ins Protokoll", Befehl::insProtokoll, "anzeigeVonXB"),

        // Display.
        vor(DA, "Objekte :X verbergen", Befehl::genannteVerbergen, "verbergeX"),
        vor(DA, "Namen von :X verbergen", Befehl::genannteUnbezeichnet, "entschrifteX"),
        vor(DA, "Objekte :X mit Namen zeigen", Befehl::genannteSichtbar, "entbergeX"),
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
        std::vector<BauerZeile> z = {{Befehl::punktX, definiereP}};
        for (auto gruppe : {objektBauer(), steuerBauer(), anzeigeBauer()})
            z.insert(z.end(), gruppe.begin(), gruppe.end());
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
