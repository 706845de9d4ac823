#include "controller/befehle.h"

#include <array>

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

std::vector<MenueEintrag> tabelleBauen() {
    std::vector<MenueEintrag> t = {
        // Files and the program list.
        {DT, "Speichern unter Name :N", 0, "speichernB", nullptr},
        {DT, "Erneut speichern", 0, "speichernAlt", nullptr, "Ctrl+S"},
        {DT, "Aktuelle Liste überschreiben", 0, "ueberschreibeAktuelles", nullptr},
        {DT, "Als Letztstand speichern", 0, "speichereLetztstandB", nullptr},
        {DT, "Laden (Name :N)", 0, "ladenB", nullptr},
        {DT, "Letztstand laden", 0, "switchN", nullptr},
        {DT, "Dateiübersicht …", 0, "zeigeFilesB", nullptr, "Ctrl+O"},
        {DT, "Datei :N löschen", 0, "loescheFileB", nullptr},
        {DT, "Konstruktionsbeschreibung exportieren", 0, "exportB", nullptr},
        {DT, "Beenden", 0, "beenden", nullptr, "Ctrl+Q"},

        {PR, "Führe alle Anweisungen aus", 0, "execB", nullptr, "F5"},
        {PR, "Weiter", 0, "weiterB", nullptr, "F6"},
        {PR, "Letzte Parameter", 0, "letzteParamsB", nullptr},
        {PR, "Neustart", 0, "neuStartB", nullptr},
        {PR, "Ganze Anweisungsliste zeigen", 0, "listAllB", nullptr, "Ctrl+L"},
        {PR, "Zeilen (Nr.) zeigen", 0, "listAllAbB", nullptr},
        {PR, "Leerzeile einfügen (Nr.)", 0, "einfuegZeileB", nullptr},
        {PR, "Zeile verschieben (a,b)", 0, "verschiebZeile", nullptr},
        {PR, "Zeilen löschen (Nr.)", 0, "zeileLoeschB", nullptr},
        {PR, "Zeilen deaktivieren (Nr.)", 0, "deaktiviereZeile", nullptr},
        {PR, "Zeilen aktivieren (Nr.)", 0, "aktiviereZeile", nullptr},
        {PR, "Zeile (Nr.) bearbeiten", 0, "editZeileB", nullptr},
        {PR, "Definitionszeile von :X bearbeiten", 0, "editNB", nullptr},
        {PR, "Anweisungsblock sichern (Nr.)", 0, "blockSichernB", nullptr},
        {PR, "Anweisungsblock einfügen hinter (Nr.)", 0, "blockEinfuegenB", nullptr},
        {PR, "Anweisungsblock zeigen", 0, "blockZeigenB", nullptr},

        // Points.
        {P, "Punkt (Koordinaten)", 10, "definierePunktB", "definiereP"},
        {P, "Mittelpunkt zweier Punkte", 11, "definiereMittelpunktB", "definereMittelpunkt"},
        {P, "Schwerpunkt eines Objekts", 9, "genSchwerPunktVonX", "genSchwerpktvonX"},
        {P, "Teilungspunkte (N gleiche Teile)", 12, "genDistanzpunkte", "genDistanzpkte"},
        {P, "Lotfußpunkt", 13, "definiereLotfusspunktB", "definiereLotFP"},
        {P, "Zufallspunkt(e)", 63, "definiereZufallspunkt", "definiereZufallsP"},
        {P, "Schnittpunkte zweier Objekte", 70, "defSchnittpunkteB", "defSchnittpunkte"},
        {P, "Text an Punkt", 190, "textAnPunktB", "textAnPunkt"},

        // Lines, segments, rays.
        {L, "Gerade durch zwei Punkte", 21, "definiereGeradeB", "definiereGerade"},
        {L, "Gerade aus Gleichung a*x + b*y = c", 20, "definiereGeradeDurchGl", "definiereGeradeDGl"},
        {L, "Senkrechte durch Punkt", 23, "definiereSenkrechteB", "definiereSenkrechte"},
        {L, "Parallele durch Punkt", 220, "definiereParalleleB", "definiereParallele"},
        {L, "Parallele im Abstand", 221, "defParalleleImAbstand", "defParaImAbstand"},
        {L, "Mittelsenkrechte", 25, "genMittelsenkrechteB", "genMittelsenkrechte"},
        {L, "Winkelhalbierende", 26, "definiereWinkelhalbierendeB", "definiereWinkelhalbierende"},
        {L, "Winkelhalbierende eines Geradenpaars", 28, "geWinkelhalbierendeZuGeradenpaar",
         "genWinkelhalbGeradenpaar"},
        {L, "Tangenten von Punkt an Kreis", 24, "defTangentenpaarB", "defTangentenpaar"},
        {L, "Trägergerade(n)", 27, "definiereTraegerGeradeB", "definiereTraegerG"},
        {L, "Strecke(n)", 60, "defStreckeB", "defStrecke"},
        {L, "Strecke gegebener Länge auf Strahl", 59, "defStreckeAufStrahlB", "defStreckeAufStrahl"},
        {L, "Strahl(en)", 58, "defStrahlB", "defStrahl"},

        // Circles.
        {K, "Kreis (Mittelpunkt, Radius)", 40, "definiereKreisB", "definiereKreis"},
        {K, "Kreis um Punkt durch Punkt", 41, "defKreisdurchPunkt", "definiereKdP"},
        {K, "Kreis durch drei Punkte", 42, "dreiPunkteKreis", "dreiPkteKreis"},
        {K, "Thaleskreis", 105, "defThalesB", "defThaleskreis"},
        {K, "Fasskreisbogen", 43, "defFasskreisB", "defFasskreis"},
        {K, "Kreisbogen", 46, "defBogenB", "defBogen"},
        {K, "Markierbogen", 22, "defMarkierBogenB", "defMarkierbogen"},
        {K, "Kreis durch Punkt an zwei Geraden", 44, "defKreisDurchXAnYundZ", "defKreisdXaYuZ"},
        {K, "Kreis durch zwei Punkte an Gerade", 45, "defKreisDurchXundYanZ", "defKreisdXuYaZ"},
        {K, "Kleinster umfassender Kreis", 86, "genMinikreisB", "genMinikreis"},

        // Triangles.
        {D, "Dreieck (drei Eckpunkte)", 30, "definiereDreieckB", "defDreieck"},
        {D, "Umkreis", 37, "genUmkreisB", "genUmkreis"},
        {D, "Inkreis", 38, "genInkreisB", "genInkreis"},
        {D, "Ankreise", 39, "genDreiecksAnkreise", "genDrAnkreise"},
        {D, "Feuerbachkreis", 248, "genFeuerbachB", "genFeuerbach"},
        {D, "Eulergerade", 48, "genEulergeradeB", "genEuler"},
        {D, "Höhen", 36, "defHoehenImDreieckB", "defHoehendreck"},
        {D, "Seitenhalbierende", 34, "genDreiecksSchwerlinienB", "genDreiecksSchwerlinien"},
        {D, "Mittelsenkrechten", 35, "genDreiecksMittelsenkrechtenB", "genDrMittelsenkrechten"},
        {D, "Winkelhalbierende", 33, "genDreiecksWinkelhalbierendeB", "genDrWinkelhalbierende"},
        {D, "Mittendreieck", 32, "defMittendreieck", "defMittendreck"},
        {D, "Höhenfußpunktdreieck", 29, "defHoehenfusspunktdreieck", "defHoehenFPD"},

        // Polygons and generators.
        {G, "Polygon (Eckpunkte)", 80, "definierePolygonB", "definierePolygon"},
        {G, "Regelmäßiges N-Eck über Strecke", 81, "definiereNeckB", "definiereNeck"},
        {G, "Polygon um Punkt verlängern", 159, "polygonVerlB", "polygonVerl"},
        {G, "Hüllpolygon eines Punktklumpens", 85, "defHuellenPolygon", "defHuellenPol"},
        {G, "Rechteck (Ecke, Breite, Höhe)", 130, "genRechteckB", "genRechteck"},
        {G, "Gitternetz im Viereck", 131, "genGitternetzB", "erzGitternetz"},
        {G, "Harfe", 61, "genHarfeB", "genHarfe"},
        {G, "Simplex", 62, "genSimplex", "genSimplex"},
        {G, "Punktserie aus Folgen", 170, "genPunktserieB", "genPunktserie"},
        {G, "Kreisserie aus Folgen", 171, "genKreisserieB", "genKreisserie"},
        {G, "Kreisring", 172, "genKreiseRingB", "genKreiseRing"},
        {G, "Spiralpunkte", 173, "genSpiralPunkteB", "genSpiralPunkte"},
        {G, "Parabelpunkte", 174, "genParabelPunkteB", "genParabelPunkte"},
        {G, "Ellipsenpunkte", 175, "genEllipsePunkteB", "genEllipsenPunkte"},
        {G, "Stabdiagramm", 31, "stabdiagrammB", "stabdiagramm"},
        {G, "Tortendiagramm", 160, "tortenB", "torten"},
        {G, "Fieberkurve", 162, "fieberkurveB", "fieberkurve"},
        {G, "Polygon aus x- und y-Folge", 161, "polygonB", "folgen2Poly"},
        {G, "Funktionsbild einer Folge", 163, "fuGraphpolygonB", "fuGraph"},
        {G, "Funktionsgraph im Intervall", 164, "xPunktGraphpolygonB", "xPunktGraph"},

        // Clusters.
        {KL, "Klumpen aus Objekten", 90, "definiereKlumpen", "defKlu"},
        {KL, "Klumpen aller Punkte", 91, "defPunktKlumoenB", "defPuKlu"},
        {KL, "Klumpen aller Geraden", 96, "definiereGeradenKlumpen", "defGerKlu"},
        {KL, "Klumpen aller Strecken", 95, "definiereStreckenKlumpen", "defStreKlu"},
        {KL, "Klumpen aller Strahlen", 69, "definiereStrahlenKlumpen", "defStraKlu"},
        {KL, "Klumpen aller Kreise", 92, "definiereKreisKlumpen", "defKreiKlu"},
        {KL, "Klumpen aller Dreiecke", 93, "definiereDreieckKlumpen", "defDreiKlu"},
        {KL, "Klumpen aller Polygone", 94, "definierePolygonKlumpen", "defPoKlu"},
        {KL, "Klumpen aller Spurpunkte", 89, "definiereSpurKlumpen", "defSpuKlu"},
        {KL, "Klumpen nach Namensanfang", 83, "definiereAlphaKlumpen", "defAlphaKlu"},
        {KL, "Punktklumpen nach Namensanfang", 84, "definiereAlphaPunktKlumpen", "defAlphaPuKlu"},
        {KL, "Klumpen der Punkte auf Linie", 120, "klumpenAusPunktenAufLinieB", "klumpenAusPunktenAufLinie"},
        {KL, "Eckpunkte eines Polygons als Klumpen", 87, "p_dekomponierB", "p_dekomponier"},
        {KL, "Seiten eines Polygons als Klumpen", 88, "s_dekomponierB", "s_dekomponier"},
        {KL, "Klumpen bereichern", 97, "bereichereKlumpenB", "bereichereKlu"},
        {KL, "Klumpen berauben", 98, "polyB", "beraubeKlu"},

        // Mappings.
        {A, "Drehung", 53, "drehungB", "drehmal"},
        {A, "Streckung", 54, "streckungB", "streckmal"},
        {A, "Spiegelung", 55, "spiegelungB", "spiegel"},
        {A, "Verschiebung", 56, "verschiebeB", "verschieb"},
        {A, "Drehstreckung", 49, "drehStreckB", "drehstreck"},
        {A, "Gleichsinnige Ähnlichkeitsabbildung", 50, "gleichsinnigeAbbB", "gleichsinnigeAbb"},
        {A, "Gegensinnige Ähnlichkeitsabbildung", 52, "gegensinnigeAbbB", "gegensinnigeAbb"},
        {A, "Scherung", 57, "scherungB", "schermal"},
        {A, "Stauchung", 210, "stauchungB", "stauchmal"},
        {A, "Bild eines Objekts", 251, "abbildungB", "abbOTausch"},
        {A, "Bild eines Objekts mit Namenstausch", 252, "abbildungMitTauschB", "abbMTausch"},

        // Calculations.
        {B, "Zahl oder Formel", 64, "formelAuswertungM", "formelAuswertung"},
        {B, "Zahl :N plus :X", 78, "plusNButton", "plusNButt"},
        {B, "Zahl :N minus :X", 200, "minusNButton", "minusNButt"},
        {B, "Zahl :N mal :X", 79, "malNButton", "malNButt"},
        {B, "Länge", 234, "berLaengeM", "berLaenge"},
        {B, "Abstand", 232, "berAbstandM", "berAbstand"},
        {B, "Winkel", 235, "berWinkelM", "berWinkel"},
        {B, "Flächeninhalt", 231, "berInhaltM", "berInhalt"},
        {B, "Durchmesser", 233, "berDurchmesserM", "berDurchmesser"},
        {B, "x-Wert", 241, "berxWertM", "berxWert"},
        {B, "y-Wert", 242, "beryWertM", "beryWert"},
        {B, "Ähnlichkeitsfaktor", 239, "berAehnlichktsFaktorM", "berAehnlichkeitsFaktor"},
        {B, "Elementanzahl", 240, "berKlumpendickeM", "berKlumpendicke"},
        {B, "Folgenglied", 244, "berFolgengliedM", "berFolgenglied"},
        {B, "Wahrheitswert X <= Y", 237, "berXlessOrYM", "berXlessOrY"},
        {B, "Wahrheitswert X liegt auf Y", 238, "berXIstTeilVonYM", "berXistTeilVonY"},
        {B, "Wahrheitswert X = Y", 243, "berXgleichYM", "berXgleichY"},
        {B, "cos (Grad)", 245, "berCosM", "berCos"},
        {B, "sin (Grad)", 246, "berSinM", "berSin"},
        {B, "Quadratwurzel", 247, "berWurzelM", "berWurzel"},
        {B, "Betrag", 257, "berAbsM", "berAbs"},
        {B, "Maximum", 258, "berMaxM", "berMax"},
        {B, "Exponentialfunktion", 259, "berExpM", "berExp"},

        // Sequences.
        {F, "Zahlenfolge aus Gliedern", 140, "genFolgeB", "genFlg"},
        {F, "Arithmetische Folge", 142, "genArithmFolgeB", "genArithmFolge"},
        {F, "Geometrische Folge", 143, "genGeomFolgeB", "genGeomFolge"},
        {F, "Folge der Punktkoordinaten eines Klumpens", 144, "genFolgeAusPunktklumpenB", "genFolgeAusPK"},
        {F, "Links rotieren", 145, "lrotB", "rotiere"},
        {F, "Rechts rotieren", 146, "rrotB", "rotiere"},
        {F, "Teilfolge", 147, "teilfolgeB", "teilfolge"},
        {F, "Reißverschluss zweier Folgen", 148, "riffleB", "riffle"},
        {F, "Zerlegen nach geraden und ungeraden Stellen", 149, "dekompB", "dekomp"},
        {F, "Bild unter einer Formel", 150, "folgenBildB", "folgenBild"},
        {F, "Summenfolge", 151, "genSummenFolgeB", "genSummenFolge"},
        {F, "Produktfolge", 152, "genProduktFolgeB", "genProduktFolge"},
        {F, "Folge anhängen", 153, "appendB", "appendix"},
        {F, "Ohne erstes Glied", 154, "ohneErstesB", "ohneErstes"},
        {F, "Ohne letztes Glied", 155, "ohneLetztesB", "ohneLetztes"},
        {F, "Zahl zu allen Gliedern addieren", 156, "folgePlusB", "folgePlus"},
        {F, "Alle Glieder mit Zahl multiplizieren", 157, "folgeMalB", "folgeMal"},
        {F, "Zahl von allen Gliedern abziehen", 158, "folgeMinusB", "folgeMinus"},
        {F, "Umkehren", 66, "reversB", "revers"},

        // Objects.
        {O, "Objekte löschen", 1, "loescheB", "loeschmal"},
        {O, "Umbenennen", 2, "umbenennB", "umbenenn"},
        {O, "Namen tauschen", 65, "tauscheXY", "tauschXY"},
        {O, "Klon", 82, "defKlonB", "defKlon"},
        {O, "Namen entsperren", 0, "indizierB", nullptr},
        {O, "Temporäre Namen freigeben", 180, "tempVFreigabeB", "tempVFreigabe"},
        {O, "Alle temporären Namen freigeben", 0, "tempVTotalFreigabeB", nullptr},
        {O, "Objekt :X zeigen", 0, "zeigeB", nullptr},
        {O, "Alles zeigen", 0, "allesZeigenB", nullptr},
        {O, "Alle Punkte zeigen", 0, "zeigePunkte", nullptr},
        {O, "Alle Geraden zeigen", 0, "zeigeGeraden", nullptr},
        {O, "Alle Strecken zeigen", 0, "zeigeStrecken", nullptr},
        {O, "Alle Strahlen zeigen", 0, "zeigeStrahlen", nullptr},
        {O, "Alle Kreise zeigen", 0, "zeigeKreise", nullptr},
        {O, "Alle Dreiecke zeigen", 0, "zeigeDreiecke", nullptr},
        {O, "Alle Polygone zeigen", 0, "zeigePolygone", nullptr},
        {O, "Alle Klumpen zeigen", 0, "zeigeKlumpen", nullptr},
        {O, "Alle Abbildungen zeigen", 0, "zeigeAbbildungen", nullptr},
        {O, "Alle Formeln zeigen", 0, "zeigeFormeln", nullptr},
        {O, "Alle Zahlenfolgen zeigen", 0, "zeigeZahlenfolgen", nullptr},
        {O, "Entsperrte Namen zeigen", 0, "zeigeIndizierte", nullptr},
        {O, "Temporäre Namen zeigen", 0, "zeigetempVars", nullptr},
        {O, "Protokoll zeigen", 0, "protokollZeigenB", nullptr},
        {O, "Protokoll löschen", 0, "loescheProtokollB", nullptr},
        {O, "Alle Objekte löschen", 0, "loescheAlleObjekteB", nullptr},
        {O, "Spur eines Punktes", 101, "spurZeigenB", "spurZeigen"},
        {O, "Spuren löschen", 0, "loescheSpurenB", nullptr},

        // Control structures.
        {S, "Wiederhole :X mal", 4, "rekursionStart", "rekursStart"},
        {S, "Ende der Wiederholung", 0, "rekursionEnde", nullptr},
        {S, "Wiederhole bis (Anfang)", 0, "solangeStart", nullptr},
        {S, "Wiederhole bis :X (Ende)", 7, "solangeEnde", "solangEnde"},
        {S, "Solange :X (Anfang)", 75, "whileDoStart", "whileStart"},
        {S, "Ende der Solange-Schleife", 0, "whileDoEnde", nullptr},
        {S, "Wenn :X", 72, "wennStartB", "wennStart"},
        {S, "Sonst", 0, "sonstB", nullptr},
        {S, "Ende Wenn", 0, "wennEndeB", nullptr},
        {S, "Halt", 0, "haltB", nullptr},
        {S, "Kommentar", 68, "hinweisEinfuegen", "hinweisEinfueg"},
        {S, "Beschreibung von :X ins Protokoll", 47, "anzeigeVonXB", "anzeigeVonX"},

        // Display.
        {DA, "Objekte :X verbergen", 116, "verbergeX", "verbergenX"},
        {DA, "Namen von :X verbergen", 117, "entschrifteX", "entschriftenX"},
        {DA, "Objekte :X mit Namen zeigen", 118, "entbergeX", "entbergenX"},
        {DA, "Alle Punkte verbergen", 0, "verbergeAllePunkteB", nullptr},
        {DA, "Alle Punkte ohne Namen", 0, "entschrifteAllePunkteB", nullptr},
        {DA, "Alle Punkte mit Namen", 0, "entbergeAllePunkteB", nullptr},
        {DA, "Alle Geraden verbergen", 0, "verbergeAlleGeradenB", nullptr},
        {DA, "Alle Geraden ohne Namen", 0, "entschrifteAlleGeradenB", nullptr},
        {DA, "Alle Geraden mit Namen", 0, "entbergeAlleGeradenB", nullptr},
        {DA, "Alle Strecken verbergen", 0, "verbergeAlleStreckenB", nullptr},
        {DA, "Alle Strecken ohne Namen", 0, "entschrifteAlleStreckenB", nullptr},
        {DA, "Alle Strecken mit Namen", 0, "entbergeAlleStreckenB", nullptr},
        {DA, "Alle Strahlen verbergen", 0, "verbergeAlleStrahlenB", nullptr},
        {DA, "Alle Strahlen ohne Namen", 0, "entschrifteAlleStrahlenB", nullptr},
        {DA, "Alle Strahlen mit Namen", 0, "entbergeAlleStrahlenB", nullptr},
        {DA, "Alle Kreise verbergen", 0, "verbergeAlleKreiseB", nullptr},
        {DA, "Alle Kreise ohne Namen", 0, "entschrifteAlleKreiseB", nullptr},
        {DA, "Alle Kreise mit Namen", 0, "entbergeAlleKreiseB", nullptr},
        {DA, "Alle Dreiecke verbergen", 0, "verbergeAlleDreieckeB", nullptr},
        {DA, "Alle Dreiecke zeigen", 0, "entbergeAlleDreieckeB", nullptr},
        {DA, "Alle Polygone verbergen", 0, "verbergeAllePolygoneB", nullptr},
        {DA, "Alle Polygone zeigen", 0, "entbergeAllePolygoneB", nullptr},
        {DA, "Alle Objekte ohne Namen", 0, "entschrifteAlleObjekteB", nullptr},
        {DA, "Alle Objekte mit Namen", 0, "entbergeAlleObjekteB", nullptr},

        // Settings and help.
        {E, "0 Dezimalen", 0, "dez0Wahl", nullptr},
        {E, "1 Dezimale", 0, "dez1Wahl", nullptr},
        {E, "2 Dezimalen", 0, "dez2Wahl", nullptr},
        {E, "3 Dezimalen", 0, "dez3Wahl", nullptr},
        {E, "4 Dezimalen", 0, "dez4Wahl", nullptr},
        {E, "5 Dezimalen", 0, "dez5Wahl", nullptr},
        {E, "6 Dezimalen", 0, "dez6Wahl", nullptr},
        {E, "7 Dezimalen", 0, "dez7Wahl", nullptr},
        {E, "8 Dezimalen", 0, "dez8Wahl", nullptr},
        {E, "Maximale Wiederholungen (:X)", 0, "setzeRepMax", nullptr},
        {E, "Strikte Namenswahl ein", 0, "strikteWahlAktivieren", nullptr},
        {E, "Strikte Namenswahl aus", 0, "strikteWahlDeAktivieren", nullptr},
        {H, "Hilfe und Info", 0, "showhelp", nullptr},
    };
    // The colour commands: every colour for the objects named in :X and for whole kinds.
    static const std::array<std::pair<const char*, const char*>, 7> farbWorte = {{{"schwarz", "schwarz"},
        {"rot", "rot"}, {"blau", "blau"}, {"gruen", "grün"}, {"hellblau", "hellblau"}, {"orange", "orange"},
        {"braun", "braun"}}};
    static const std::array<std::pair<const char*, const char*>, 7> farbZiele = {{{"obj", "Objekte :X"},
        {"strecke", "alle Strecken"}, {"gerade", "alle Geraden"}, {"strahl", "alle Strahlen"},
        {"kreis", "alle Kreise"}, {"dreieck", "alle Dreiecke"}, {"polygon", "alle Polygone"}}};
    static std::vector<std::string> texte;  // keeps the composed titles and names alive
    texte.reserve(2 * farbWorte.size() * farbZiele.size());
    for (const auto& [wort, farbname] : farbWorte)
        for (const auto& [ziel, zielText] : farbZiele) {
            texte.push_back(std::string("Farbe ") + farbname + ": " + zielText);
            const char* titel = texte.back().c_str();
            texte.push_back(std::string(ziel) + wort);
            t.push_back({DA, titel, 0, texte.back().c_str(), nullptr});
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

std::map<int, Bauer>& bauerTabelle() {
    static std::map<int, Bauer> tabelle = {{10, definiereP}};
    return tabelle;
}

void registriereBauer(int code, Bauer b) { bauerTabelle()[code] = std::move(b); }

std::map<std::string, Aktion>& aktionsTabelle() {
    static std::map<std::string, Aktion> tabelle = [] {
        std::map<std::string, Aktion> t;
        auto& a = t;
        a["speichernB"] = [](ViewController& v) { v.speichernB(); };
        a["speichernAlt"] = [](ViewController& v) { v.speichernAlt(); };
        a["ueberschreibeAktuelles"] = [](ViewController& v) { v.ueberschreibeAktuelles(); };
        a["speichereLetztstandB"] = [](ViewController& v) { v.speichereLetztstandB(); };
        a["ladenB"] = [](ViewController& v) { v.ladenB(); };
        a["switchN"] = [](ViewController& v) { v.switchN(); };
        a["zeigeFilesB"] = [](ViewController& v) { v.zeigeFilesB(); };
        a["loescheFileB"] = [](ViewController& v) { v.loescheFileB(); };
        a["exportB"] = [](ViewController& v) { v.exportB(); };
        a["beenden"] = [](ViewController& v) { v.beenden(); };
        a["execB"] = [](ViewController& v) { v.execB(); };
        a["weiterB"] = [](ViewController& v) { v.weiterB(); };
        a["letzteParamsB"] = [](ViewController& v) { v.letzteParamsB(); };
        a["neuStartB"] = [](ViewController& v) { v.neuStartB(); };
        a["listAllB"] = [](ViewController& v) { v.listAllB(); };
        a["listAllAbB"] = [](ViewController& v) { v.listAllAbB(); };
        a["einfuegZeileB"] = [](ViewController& v) { v.einfuegZeileB(); };
        a["verschiebZeile"] = [](ViewController& v) { v.verschiebZeile(); };
        a["zeileLoeschB"] = [](ViewController& v) { v.zeileLoeschB(); };
        a["deaktiviereZeile"] = [](ViewController& v) { v.deaktiviereZeile(); };
        a["aktiviereZeile"] = [](ViewController& v) { v.aktiviereZeile(); };
        a["editZeileB"] = [](ViewController& v) { v.editZeileB(); };
        a["editNB"] = [](ViewController& v) { v.editNB(); };
        a["blockSichernB"] = [](ViewController& v) { v.blockSichernB(); };
        a["blockEinfuegenB"] = [](ViewController& v) { v.blockEinfuegenB(); };
        a["blockZeigenB"] = [](ViewController& v) { v.blockZeigenB(); };
        a["tempVTotalFreigabeB"] = [](ViewController& v) { v.tempVTotalFreigabeB(); };
        for (int n = 0; n <= 8; ++n)
            a["dez" + std::to_string(n) + "Wahl"] = [n](ViewController& v) { v.dezWahl(n); };
        a["setzeRepMax"] = [](ViewController& v) { v.setzeRepMax(); };
        a["strikteWahlAktivieren"] = [](ViewController& v) { v.strikteWahlAktivieren(); };
        a["strikteWahlDeAktivieren"] = [](ViewController& v) { v.strikteWahlDeAktivieren(); };
        a["showhelp"] = [](ViewController& v) { v.showhelp(); };
        return t;
    }();
    return tabelle;
}

void registriereAktion(const std::string& name, Aktion a) { aktionsTabelle()[name] = std::move(a); }

namespace {
void nochNichtVerfuegbar(ViewController& vc, const std::string& was) {
    piep();
    vc.hinweis("Der Befehl \"" + was + "\" ist noch nicht verfügbar.");
}
}  // namespace

void aktionAusfuehren(ViewController& vc, const std::string& name) {
    auto& t = aktionsTabelle();
    auto it = t.find(name);
    if (it != t.end() && it->second)
        it->second(vc);
    else
        nochNichtVerfuegbar(vc, name);
}

void menueAusfuehren(ViewController& vc, const MenueEintrag& e) {
    if (e.code != 0)
        vc.vorschlag(e.code);
    else
        aktionAusfuehren(vc, e.aktion);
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

// The dispatcher of Do it lives with the table: the builder of the proposed code, or the notice that
// it is not available yet.
void bauerAufrufen(ViewController& vc, int code) {
    const MenueEintrag* e = vorschlagsEintrag(code);
    if (!e) return;
    auto& t = bauerTabelle();
    auto it = t.find(code);
    if (it != t.end() && it->second)
        it->second(vc);
    else
        nochNichtVerfuegbar(vc, e->titel);
}

}  // namespace zw
