#include "controller/befehle.h"

#include <array>
#include <deque>

#include "controller/anzeigebefehle.h"
#include "controller/steuerbefehle.h"
#include "controller/viewcontroller.h"
#include "zirkelwerk.h"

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

// An entry that proposes its code; Do it then calls the builder registered for the code.
MenueEintrag vor(const char* gruppe, const char* titel, int code, const char* kennung) {
    return MenueEintrag{gruppe, titel, code, {}, kennung};
}

// An entry that acts at once.
MenueEintrag tat(const char* gruppe, const char* titel, Aktion aktion, const char* kennung,
                 const char* taste = nullptr) {
    return MenueEintrag{gruppe, titel, 0, std::move(aktion), kennung, taste};
}

// The same entry in a submenu of its menu.
MenueEintrag in(const char* unter, MenueEintrag e) {
    e.unter = unter;
    return e;
}

// A member of the controller that shares its name with an overload taking arguments.
template <void (ViewController::*M)()>
void mitglied(ViewController& v) {
    (v.*M)();
}

std::vector<MenueEintrag> tabelleBauen() {
    std::vector<MenueEintrag> t = {
        // Files and the program list.
        tat(DT, "Speichern unter Name :N", &ViewController::speichernB, "speichernB"),
        tat(DT, "Erneut speichern", &ViewController::speichernAlt, "speichernAlt", "Ctrl+S"),
        tat(DT, "Aktuelle Liste überschreiben", &ViewController::ueberschreibeAktuelles, "ueberschreibeAktuelles"),
        tat(DT, "Als Letztstand speichern", &ViewController::speichereLetztstandB, "speichereLetztstandB"),
        tat(DT, "Laden (Name :N)", &ViewController::ladenB, "ladenB"),
        tat(DT, "Letztstand laden", &ViewController::switchN, "switchN"),
        tat(DT, "Dateiübersicht …", &ViewController::zeigeFilesB, "zeigeFilesB", "Ctrl+O"),
        tat(DT, "Datei :N löschen", &ViewController::loescheFileB, "loescheFileB"),
        tat(DT, "Konstruktionsbeschreibung exportieren", &ViewController::exportB, "exportB"),
        tat(DT, "Beenden", &ViewController::beenden, "beenden", "Ctrl+Q"),

        tat(PR, "Führe alle Anweisungen aus", &ViewController::execB, "execB", "F5"),
        tat(PR, "Weiter", &ViewController::weiterB, "weiterB", "F6"),
        tat(PR, "Letzte Parameter", &ViewController::letzteParamsB, "letzteParamsB"),
        tat(PR, "Neustart", &ViewController::neuStartB, "neuStartB"),
        tat(PR, "Ganze Anweisungsliste zeigen", &ViewController::listAllB, "listAllB", "Ctrl+L"),
        tat(PR, "Zeilen (Nr.) zeigen", &ViewController::listAllAbB, "listAllAbB"),
        tat(PR, "Leerzeile einfügen (Nr.)", &ViewController::einfuegZeileB, "einfuegZeileB"),
        tat(PR, "Zeile verschieben (a,b)", &ViewController::verschiebZeile, "verschiebZeile"),
        tat(PR, "Zeilen löschen (Nr.)", &ViewController::zeileLoeschB, "zeileLoeschB"),
        tat(PR, "Zeilen deaktivieren (Nr.)", mitglied<&ViewController::deaktiviereZeile>, "deaktiviereZeile"),
        tat(PR, "Zeilen aktivieren (Nr.)", mitglied<&ViewController::aktiviereZeile>, "aktiviereZeile"),
        tat(PR, "Zeile (Nr.) bearbeiten", &ViewController::editZeileB, "editZeileB"),
        tat(PR, "Definitionszeile von :X bearbeiten", &ViewController::editNB, "editNB"),
        tat(PR, "Anweisungsblock sichern (Nr.)", &ViewController::blockSichernB, "blockSichernB"),
        tat(PR, "Anweisungsblock einfügen hinter (Nr.)", &ViewController::blockEinfuegenB, "blockEinfuegenB"),
        tat(PR, "Anweisungsblock zeigen", &ViewController::blockZeigenB, "blockZeigenB"),

        // Points.
        vor(P, "Punkt (Koordinaten)", 10, "definierePunktB"),
        vor(P, "Mittelpunkt zweier Punkte", 11, "definiereMittelpunktB"),
        vor(P, "Schwerpunkt eines Objekts", 9, "genSchwerPunktVonX"),
        vor(P, "Teilungspunkte (N gleiche Teile)", 12, "genDistanzpunkte"),
        vor(P, "Lotfußpunkt", 13, "definiereLotfusspunktB"),
        vor(P, "Zufallspunkt(e)", 63, "definiereZufallspunkt"),
        vor(P, "Schnittpunkte zweier Objekte", 70, "defSchnittpunkteB"),
        vor(P, "Text an Punkt", 190, "textAnPunktB"),

        // Lines, segments, rays.
        vor(L, "Gerade durch zwei Punkte", 21, "definiereGeradeB"),
        vor(L, "Gerade aus Gleichung a*x + b*y = c", 20, "definiereGeradeDurchGl"),
        vor(L, "Senkrechte durch Punkt", 23, "definiereSenkrechteB"),
        vor(L, "Parallele durch Punkt", 220, "definiereParalleleB"),
        vor(L, "Parallele im Abstand", 221, "defParalleleImAbstand"),
        vor(L, "Mittelsenkrechte", 25, "genMittelsenkrechteB"),
        vor(L, "Winkelhalbierende", 26, "definiereWinkelhalbierendeB"),
        vor(L, "Winkelhalbierende eines Geradenpaars", 28, "geWinkelhalbierendeZuGeradenpaar"),
        vor(L, "Tangenten von Punkt an Kreis", 24, "defTangentenpaarB"),
        vor(L, "Trägergerade(n)", 27, "definiereTraegerGeradeB"),
        vor(L, "Strecke(n)", 60, "defStreckeB"),
        vor(L, "Strecke gegebener Länge auf Strahl", 59, "defStreckeAufStrahlB"),
        vor(L, "Strahl(en)", 58, "defStrahlB"),

        // Circles.
        vor(K, "Kreis (Mittelpunkt, Radius)", 40, "definiereKreisB"),
        vor(K, "Kreis um Punkt durch Punkt", 41, "defKreisdurchPunkt"),
        vor(K, "Kreis durch drei Punkte", 42, "dreiPunkteKreis"),
        vor(K, "Thaleskreis", 105, "defThalesB"),
        vor(K, "Fasskreisbogen", 43, "defFasskreisB"),
        vor(K, "Kreisbogen", 46, "defBogenB"),
        vor(K, "Markierbogen", 22, "defMarkierBogenB"),
        vor(K, "Kreis durch Punkt an zwei Geraden", 44, "defKreisDurchXAnYundZ"),
        vor(K, "Kreis durch zwei Punkte an Gerade", 45, "defKreisDurchXundYanZ"),
        vor(K, "Kleinster umfassender Kreis", 86, "genMinikreisB"),

        // Triangles.
        vor(D, "Dreieck (drei Eckpunkte)", 30, "definiereDreieckB"),
        vor(D, "Umkreis", 37, "genUmkreisB"),
        vor(D, "Inkreis", 38, "genInkreisB"),
        vor(D, "Ankreise", 39, "genDreiecksAnkreise"),
        vor(D, "Feuerbachkreis", 248, "genFeuerbachB"),
        vor(D, "Eulergerade", 48, "genEulergeradeB"),
        vor(D, "Höhen", 36, "defHoehenImDreieckB"),
        vor(D, "Seitenhalbierende", 34, "genDreiecksSchwerlinienB"),
        vor(D, "Mittelsenkrechten", 35, "genDreiecksMittelsenkrechtenB"),
        vor(D, "Winkelhalbierende", 33, "genDreiecksWinkelhalbierendeB"),
        vor(D, "Mittendreieck", 32, "defMittendreieck"),
        vor(D, "Höhenfußpunktdreieck", 29, "defHoehenfusspunktdreieck"),

        // Polygons and generators.
        vor(G, "Polygon (Eckpunkte)", 80, "definierePolygonB"),
        vor(G, "Regelmäßiges N-Eck über Strecke", 81, "definiereNeckB"),
        vor(G, "Polygon um Punkt verlängern", 159, "polygonVerlB"),
        vor(G, "Hüllpolygon eines Punktklumpens", 85, "defHuellenPolygon"),
        vor(G, "Rechteck (Ecke, Breite, Höhe)", 130, "genRechteckB"),
        vor(G, "Gitternetz im Viereck", 131, "genGitternetzB"),
        vor(G, "Harfe", 61, "genHarfeB"),
        vor(G, "Simplex", 62, "genSimplex"),
        vor(G, "Punktserie aus Folgen", 170, "genPunktserieB"),
        vor(G, "Kreisserie aus Folgen", 171, "genKreisserieB"),
        vor(G, "Kreisring", 172, "genKreiseRingB"),
        vor(G, "Spiralpunkte", 173, "genSpiralPunkteB"),
        vor(G, "Parabelpunkte", 174, "genParabelPunkteB"),
        vor(G, "Ellipsenpunkte", 175, "genEllipsePunkteB"),
        vor(G, "Stabdiagramm", 31, "stabdiagrammB"),
        vor(G, "Tortendiagramm", 160, "tortenB"),
        vor(G, "Fieberkurve", 162, "fieberkurveB"),
        vor(G, "Polygon aus x- und y-Folge", 161, "polygonB"),
        vor(G, "Funktionsbild einer Folge", 163, "fuGraphpolygonB"),
        vor(G, "Funktionsgraph im Intervall", 164, "xPunktGraphpolygonB"),

        // Clusters.
        vor(KL, "Klumpen aus Objekten", 90, "definiereKlumpen"),
        vor(KL, "Klumpen aller Punkte", 91, "defPunktKlumoenB"),
        vor(KL, "Klumpen aller Geraden", 96, "definiereGeradenKlumpen"),
        vor(KL, "Klumpen aller Strecken", 95, "definiereStreckenKlumpen"),
        vor(KL, "Klumpen aller Strahlen", 69, "definiereStrahlenKlumpen"),
        vor(KL, "Klumpen aller Kreise", 92, "definiereKreisKlumpen"),
        vor(KL, "Klumpen aller Dreiecke", 93, "definiereDreieckKlumpen"),
        vor(KL, "Klumpen aller Polygone", 94, "definierePolygonKlumpen"),
        vor(KL, "Klumpen aller Spurpunkte", 89, "definiereSpurKlumpen"),
        vor(KL, "Klumpen nach Namensanfang", 83, "definiereAlphaKlumpen"),
        vor(KL, "Punktklumpen nach Namensanfang", 84, "definiereAlphaPunktKlumpen"),
        vor(KL, "Klumpen der Punkte auf Linie", 120, "klumpenAusPunktenAufLinieB"),
        vor(KL, "Eckpunkte eines Polygons als Klumpen", 87, "p_dekomponierB"),
        vor(KL, "Seiten eines Polygons als Klumpen", 88, "s_dekomponierB"),
        vor(KL, "Klumpen bereichern", 97, "bereichereKlumpenB"),
        vor(KL, "Klumpen berauben", 98, "polyB"),

        // Mappings.
        vor(A, "Drehung", 53, "drehungB"),
        vor(A, "Streckung", 54, "streckungB"),
        vor(A, "Spiegelung", 55, "spiegelungB"),
        vor(A, "Verschiebung", 56, "verschiebeB"),
        vor(A, "Drehstreckung", 49, "drehStreckB"),
        vor(A, "Gleichsinnige Ähnlichkeitsabbildung", 50, "gleichsinnigeAbbB"),
        vor(A, "Gegensinnige Ähnlichkeitsabbildung", 52, "gegensinnigeAbbB"),
        vor(A, "Scherung", 57, "scherungB"),
        vor(A, "Stauchung", 210, "stauchungB"),
        vor(A, "Bild eines Objekts", 251, "abbildungB"),
        vor(A, "Bild eines Objekts mit Namenstausch", 252, "abbildungMitTauschB"),

        // Calculations.
        vor(B, "Zahl oder Formel", 64, "formelAuswertungM"),
        vor(B, "Zahl :N plus :X", 78, "plusNButton"),
        vor(B, "Zahl :N minus :X", 200, "minusNButton"),
        vor(B, "Zahl :N mal :X", 79, "malNButton"),
        vor(B, "Länge", 234, "berLaengeM"),
        vor(B, "Abstand", 232, "berAbstandM"),
        vor(B, "Winkel", 235, "berWinkelM"),
        vor(B, "Flächeninhalt", 231, "berInhaltM"),
        vor(B, "Durchmesser", 233, "berDurchmesserM"),
        vor(B, "x-Wert", 241, "berxWertM"),
        vor(B, "y-Wert", 242, "beryWertM"),
        vor(B, "Ähnlichkeitsfaktor", 239, "berAehnlichktsFaktorM"),
        vor(B, "Elementanzahl", 240, "berKlumpendickeM"),
        vor(B, "Folgenglied", 244, "berFolgengliedM"),
        vor(B, "Wahrheitswert X <= Y", 237, "berXlessOrYM"),
        vor(B, "Wahrheitswert X liegt auf Y", 238, "berXIstTeilVonYM"),
        vor(B, "Wahrheitswert X = Y", 243, "berXgleichYM"),
        vor(B, "cos (Grad)", 245, "berCosM"),
        vor(B, "sin (Grad)", 246, "berSinM"),
        vor(B, "Quadratwurzel", 247, "berWurzelM"),
        vor(B, "Betrag", 257, "berAbsM"),
        vor(B, "Maximum", 258, "berMaxM"),
        vor(B, "Exponentialfunktion", 259, "berExpM"),

        // Sequences.
        vor(F, "Zahlenfolge aus Gliedern", 140, "genFolgeB"),
        vor(F, "Arithmetische Folge", 142, "genArithmFolgeB"),
        vor(F, "Geometrische Folge", 143, "genGeomFolgeB"),
        vor(F, "Folge der Punktkoordinaten eines Klumpens", 144, "genFolgeAusPunktklumpenB"),
        vor(F, "Links rotieren", 145, "lrotB"),
        vor(F, "Rechts rotieren", 146, "rrotB"),
        vor(F, "Teilfolge", 147, "teilfolgeB"),
        vor(F, "Reißverschluss zweier Folgen", 148, "riffleB"),
        vor(F, "Zerlegen nach geraden und ungeraden Stellen", 149, "dekompB"),
        vor(F, "Bild unter einer Formel", 150, "folgenBildB"),
        vor(F, "Summenfolge", 151, "genSummenFolgeB"),
        vor(F, "Produktfolge", 152, "genProduktFolgeB"),
        vor(F, "Folge anhängen", 153, "appendB"),
        vor(F, "Ohne erstes Glied", 154, "ohneErstesB"),
        vor(F, "Ohne letztes Glied", 155, "ohneLetztesB"),
        vor(F, "Zahl zu allen Gliedern addieren", 156, "folgePlusB"),
        vor(F, "Alle Glieder mit Zahl multiplizieren", 157, "folgeMalB"),
        vor(F, "Zahl von allen Gliedern abziehen", 158, "folgeMinusB"),
        vor(F, "Umkehren", 66, "reversB"),

        // Objects.
        vor(O, "Objekte löschen", 1, "loescheB"),
        vor(O, "Umbenennen", 2, "umbenennB"),
        vor(O, "Namen tauschen", 65, "tauscheXY"),
        vor(O, "Klon", 82, "defKlonB"),
        tat(O, "Namen entsperren", indizierB, "indizierB"),
        vor(O, "Temporäre Namen freigeben", 180, "tempVFreigabeB"),
        tat(O, "Alle temporären Namen freigeben", &ViewController::tempVTotalFreigabeB, "tempVTotalFreigabeB"),
        in("Anzeigen", tat(O, "Objekt :X zeigen", zeigeB, "zeigeB")),
        in("Anzeigen", tat(O, "Alles zeigen", allesZeigenB, "allesZeigenB")),
        in("Anzeigen", tat(O, "Alle Punkte zeigen", zeigePunkte, "zeigePunkte")),
        in("Anzeigen", tat(O, "Alle Geraden zeigen", zeigeGeraden, "zeigeGeraden")),
        in("Anzeigen", tat(O, "Alle Strecken zeigen", zeigeStrecken, "zeigeStrecken")),
        in("Anzeigen", tat(O, "Alle Strahlen zeigen", zeigeStrahlen, "zeigeStrahlen")),
        in("Anzeigen", tat(O, "Alle Kreise zeigen", zeigeKreise, "zeigeKreise")),
        in("Anzeigen", tat(O, "Alle Dreiecke zeigen", zeigeDreiecke, "zeigeDreiecke")),
        in("Anzeigen", tat(O, "Alle Polygone zeigen", zeigePolygone, "zeigePolygone")),
        in("Anzeigen", tat(O, "Alle Klumpen zeigen", zeigeKlumpen, "zeigeKlumpen")),
        in("Anzeigen", tat(O, "Alle Abbildungen zeigen", zeigeAbbildungen, "zeigeAbbildungen")),
        in("Anzeigen", tat(O, "Alle Formeln zeigen", zeigeFormeln, "zeigeFormeln")),
        in("Anzeigen", tat(O, "Alle Zahlenfolgen zeigen", zeigeZahlenfolgen, "zeigeZahlenfolgen")),
        in("Anzeigen", tat(O, "Entsperrte Namen zeigen", zeigeIndizierte, "zeigeIndizierte")),
        in("Anzeigen", tat(O, "Temporäre Namen zeigen", zeigetempVars, "zeigetempVars")),
        in("Anzeigen", tat(O, "Protokoll zeigen", protokollZeigenB, "protokollZeigenB")),
        tat(O, "Protokoll löschen", loescheProtokollB, "loescheProtokollB"),
        tat(O, "Alle Objekte löschen", loescheAlleObjekteB, "loescheAlleObjekteB"),
        vor(O, "Spur eines Punktes", 101, "spurZeigenB"),
        tat(O, "Spuren löschen", loescheSpurenB, "loescheSpurenB"),

        // Control structures.
        vor(S, "Wiederhole :X mal", 4, "rekursionStart"),
        tat(S, "Ende der Wiederholung", rekursionEnde, "rekursionEnde"),
        tat(S, "Wiederhole bis (Anfang)", solangeStart, "solangeStart"),
        vor(S, "Wiederhole bis :X (Ende)", 7, "solangeEnde"),
        vor(S, "Solange :X (Anfang)", 75, "whileDoStart"),
        tat(S, "Ende der Solange-Schleife", whileDoEnde, "whileDoEnde"),
        vor(S, "Wenn :X", 72, "wennStartB"),
        tat(S, "Sonst", sonstB, "sonstB"),
        tat(S, "Ende Wenn", wennEndeB, "wennEndeB"),
        tat(S, "Halt", haltB, "haltB"),
        vor(S, "Kommentar", 68, "hinweisEinfuegen"),
        vor(S, "Beschreibung von :X ins Protokoll", 47, "anzeigeVonXB"),

        // Display.
        vor(DA, "Objekte :X verbergen", 116, "verbergeX"),
        vor(DA, "Namen von :X verbergen", 117, "entschrifteX"),
        vor(DA, "Objekte :X mit Namen zeigen", 118, "entbergeX"),
        in("Punkte", tat(DA, "Alle Punkte verbergen", verbergeAllePunkteB, "verbergeAllePunkteB")),
        in("Punkte", tat(DA, "Alle Punkte ohne Namen", entschrifteAllePunkteB, "entschrifteAllePunkteB")),
        in("Punkte", tat(DA, "Alle Punkte mit Namen", entbergeAllePunkteB, "entbergeAllePunkteB")),
        in("Geraden", tat(DA, "Alle Geraden verbergen", verbergeAlleGeradenB, "verbergeAlleGeradenB")),
        in("Geraden", tat(DA, "Alle Geraden ohne Namen", entschrifteAlleGeradenB, "entschrifteAlleGeradenB")),
        in("Geraden", tat(DA, "Alle Geraden mit Namen", entbergeAlleGeradenB, "entbergeAlleGeradenB")),
        in("Strecken", tat(DA, "Alle Strecken verbergen", verbergeAlleStreckenB, "verbergeAlleStreckenB")),
        in("Strecken", tat(DA, "Alle Strecken ohne Namen", entschrifteAlleStreckenB, "entschrifteAlleStreckenB")),
        in("Strecken", tat(DA, "Alle Strecken mit Namen", entbergeAlleStreckenB, "entbergeAlleStreckenB")),
        in("Strahlen", tat(DA, "Alle Strahlen verbergen", verbergeAlleStrahlenB, "verbergeAlleStrahlenB")),
        in("Strahlen", tat(DA, "Alle Strahlen ohne Namen", entschrifteAlleStrahlenB, "entschrifteAlleStrahlenB")),
        in("Strahlen", tat(DA, "Alle Strahlen mit Namen", entbergeAlleStrahlenB, "entbergeAlleStrahlenB")),
        in("Kreise", tat(DA, "Alle Kreise verbergen", verbergeAlleKreiseB, "verbergeAlleKreiseB")),
        in("Kreise", tat(DA, "Alle Kreise ohne Namen", entschrifteAlleKreiseB, "entschrifteAlleKreiseB")),
        in("Kreise", tat(DA, "Alle Kreise mit Namen", entbergeAlleKreiseB, "entbergeAlleKreiseB")),
        in("Dreiecke", tat(DA, "Alle Dreiecke verbergen", verbergeAlleDreieckeB, "verbergeAlleDreieckeB")),
        in("Dreiecke", tat(DA, "Alle Dreiecke zeigen", entbergeAlleDreieckeB, "entbergeAlleDreieckeB")),
        in("Polygone", tat(DA, "Alle Polygone verbergen", verbergeAllePolygoneB, "verbergeAllePolygoneB")),
        in("Polygone", tat(DA, "Alle Polygone zeigen", entbergeAllePolygoneB, "entbergeAllePolygoneB")),
        in("Alle Objekte", tat(DA, "Alle Objekte ohne Namen", entschrifteAlleObjekteB, "entschrifteAlleObjekteB")),
        in("Alle Objekte", tat(DA, "Alle Objekte mit Namen", entbergeAlleObjekteB, "entbergeAlleObjekteB")),

        // Settings and help.
        tat(E, "0 Dezimalen", [](ViewController& v) { v.dezWahl(0); }, "dez0Wahl"),
        tat(E, "1 Dezimale", [](ViewController& v) { v.dezWahl(1); }, "dez1Wahl"),
        tat(E, "2 Dezimalen", [](ViewController& v) { v.dezWahl(2); }, "dez2Wahl"),
        tat(E, "3 Dezimalen", [](ViewController& v) { v.dezWahl(3); }, "dez3Wahl"),
        tat(E, "4 Dezimalen", [](ViewController& v) { v.dezWahl(4); }, "dez4Wahl"),
        tat(E, "5 Dezimalen", [](ViewController& v) { v.dezWahl(5); }, "dez5Wahl"),
        tat(E, "6 Dezimalen", [](ViewController& v) { v.dezWahl(6); }, "dez6Wahl"),
        tat(E, "7 Dezimalen", [](ViewController& v) { v.dezWahl(7); }, "dez7Wahl"),
        tat(E, "8 Dezimalen", [](ViewController& v) { v.dezWahl(8); }, "dez8Wahl"),
        tat(E, "Maximale Wiederholungen (:X)", &ViewController::setzeRepMax, "setzeRepMax"),
        tat(E, "Strikte Namenswahl ein", &ViewController::strikteWahlAktivieren, "strikteWahlAktivieren"),
        tat(E, "Strikte Namenswahl aus", &ViewController::strikteWahlDeAktivieren, "strikteWahlDeAktivieren"),
        tat(H, "Hilfe und Info", &ViewController::showhelp, "showhelp"),
    };
    // The colour commands: every colour for the objects named in :X and for whole kinds, in the submenu
    // Farbe, one submenu per target.
    static const std::array<const char*, 7> farbTitel = {"schwarz", "rot", "blau", "grün", "hellblau", "orange",
                                                          "braun"};
    static const std::array<std::pair<FarbZiel, const char*>, 7> zielTitel = {{{FarbZiel::objekte, "Objekte :X"},
        {FarbZiel::strecken, "alle Strecken"}, {FarbZiel::geraden, "alle Geraden"},
        {FarbZiel::strahlen, "alle Strahlen"}, {FarbZiel::kreise, "alle Kreise"},
        {FarbZiel::dreiecke, "alle Dreiecke"}, {FarbZiel::polygone, "alle Polygone"}}};
    static std::deque<std::string> texte;  // keeps the composed submenus and object names alive
    for (const auto& [ziel, zielText] : zielTitel) {
        const char* unter = texte.emplace_back(std::string("Farbe/") + zielText).c_str();
        const char* zielName = "";
        for (const auto& z : farbZielNamen)
            if (z.ziel == ziel) zielName = z.name;
        for (int nr = 0; nr < static_cast<int>(farbTitel.size()); ++nr) {
            const auto i = static_cast<std::size_t>(nr);
            const char* kennung = texte.emplace_back(std::string(zielName) + farbWortNamen[i]).c_str();
            Aktion faerben = [ziel = ziel, nr](ViewController& v) { farbAktion(v, ziel, nr); };
            t.push_back(in(unter, tat(DA, farbTitel[i], std::move(faerben), kennung)));
        }
    }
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

const MenueEintrag* vorschlagsEintrag(int code) {
    if (code == 0) return nullptr;
    for (const auto& e : menueEintraege())
        if (e.code == code) return &e;
    return nullptr;
}

const MenueEintrag* eintragMitKennung(const std::string& kennung) {
    for (const auto& e : menueEintraege())
        if (kennung == e.kennung) return &e;
    return nullptr;
}

std::map<int, Bauer>& bauerTabelle() {
    static std::map<int, Bauer> tabelle = {{10, definiereP}};
    return tabelle;
}

void registriereBauer(int code, Bauer b) { bauerTabelle()[code] = std::move(b); }

void menueAusfuehren(ViewController& vc, const MenueEintrag& e) {
    if (e.code != 0)
        vc.vorschlag(e.code);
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
    vc.codeBearb(CodeZeile(10, {name, x, y, ""}, {0, 0, 0}));
}

// The dispatcher of Do it lives with the table: the builder of the proposed code.
void bauerAufrufen(ViewController& vc, int code) {
    if (!vorschlagsEintrag(code)) return;
    auto& t = bauerTabelle();
    if (auto it = t.find(code); it != t.end() && it->second) it->second(vc);
}

}  // namespace zw
