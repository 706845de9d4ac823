#include "program/descriptions/saetze.h"

#include <algorithm>
#include <cmath>

#include "model/enums.h"
#include "model/zahlform.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "program/state.h"
#include "store/state.h"

namespace zw {

const std::map<Befehl, std::string>& satzVorlagen() {
    static const std::map<Befehl, std::string> vorlagen = {
        // Control lines
        {Befehl::wiederholStart, "Wiederhole {altn}-mal:"},
        {Befehl::wiederholEnde, "Ende des Wiederhole-...-mal-Blocks. "},
        {Befehl::bisStart, "Wiederhole die Anweisungen ...:"},
        {Befehl::bisBedingung, "... bis die Bedingung {altn} erfüllt ist ."},
        {Befehl::leererBefehl, "Leerer Befehl"},
        {Befehl::insProtokoll, "Protokolliere: Bedeutung und Wert von {altn}."},
        {Befehl::kommentar, ">> {altn}"},
        {Befehl::wenn, "Führe die folgenden Schritte nur aus, wenn Bedingung {altn} erfüllt ist."},
        {Befehl::sonst, "Führe die folgenden Schritte nur aus, wenn die Bedingung im Wenn-Aufruf nicht erfüllt war."},
        {Befehl::bedingungEnde, "Ende der Bedingungs-Struktur. "},
        {Befehl::solange, "Solange die Bedingung {altn} erfüllt ist, wiederhole die Anweisungen ...:"},
        {Befehl::solangeEnde, "Ende der Solange ... - Struktur."},
        {Befehl::endzeile, "Programmende"},
        {Befehl::spur, "Markiere {neun} Spurpunkte von {ob2}, wenn {altn} die Linie {ob1} durchläuft."},
        {Befehl::halt, "   *** Unterbrechung der Ausführung durch Pseudo-Fehler ***. Zur Fortsetzung Button 'Weiter' drücken."},
        {Befehl::ohneText, ""},

        // Object management, display and colour
        {Befehl::loeschen, "Lösche {altn}."},
        {Befehl::umbenennen, "{altn} heiße von jetzt an {neun}. "},
        {Befehl::klumpenSamtInhaltLoeschen, "Lösche Klumpen {altn} und alle seine nicht gebundenen Zellen."},
        {Befehl::tauschen, "Vertausche die Namen {altn} und {ob1}."},
        {Befehl::verschiebeUrsprungAuf, "Verschiebe das Koordinatensystem so, dass der Ursprungauf {altn} fällt. "},
        {Befehl::indiziere, "Entsperre das/die Objekt(e) {altn}."},
        {Befehl::klon, "{neun} wird erzeugt als Klon von {altn}."},
        {Befehl::genannteVerbergen, "Verbirg GeoObjekt(e) {altn}."},
        {Befehl::genannteUnbezeichnet, "Verdecke die Bezeichnung(en) bei {altn}."},
        {Befehl::genannteSichtbar, "Zeige GeoObjekt(e) {altn} mit Bezeichnung(en)."},
        {Befehl::gibFrei, "Gib die temporäre(n) Variable(n) {altn} frei."},
        {Befehl::alletVsFreigeben, "Gib alle temporären Variablen frei."},
        {Befehl::faerbeAlleStrecken, "Färbe alle Strecken {farbe}"},
        {Befehl::faerbeAlleStrahlen, "Färbe alle Strahlen {farbe}"},
        {Befehl::faerbeAlleGeraden, "Färbe alle Geraden {farbe}"},
        {Befehl::faerbeAlleDreiecke, "Färbe alle Dreiecke {farbe}"},
        {Befehl::faerbeAllePolygone, "Färbe alle Polygone {farbe}"},
        {Befehl::faerbeAlleKreise, "Färbe alle Kreise {farbe}"},
        {Befehl::punktBetextung, "Beschrifte die Position von Punkt {altn} mit dem Text: {ob1}."},
        {Befehl::faerbeSchwarz, "Färbe Grafikobjekt(e) {altn} schwarz."},
        {Befehl::faerbeRot, "Färbe Grafikobjekt(e) {altn} rot."},
        {Befehl::faerbeBlau, "Färbe Grafikobjekt(e) {altn} blau."},
        {Befehl::faerbeGruen, "Färbe Grafikobjekt(e) {altn} grün."},
        {Befehl::faerbeHellblau, "Färbe Grafikobjekt(e) {altn} hellblau."},
        {Befehl::faerbeOrange, "Färbe Grafikobjekt(e) {altn} orange."},
        {Befehl::faerbeBraun, "Färbe Grafikobjekt(e) {altn} braun."},

        // Points and lines
        {Befehl::schwerPunktVonX, "{neun} sei der Schwerpunkt von {altn}. "},
        {Befehl::punktX, "{neun} sei der Punkt mit den Koordinaten ({altn:rund}; {ob1:rund})."},
        {Befehl::mittelPunkt, "{neun} sei der Mittelpunkt von  {ob1} und {ob2} ."},
        {Befehl::lotFusspunkt, "{neun} sei der Fußpunkt des von {ob1} auf {ob2} gefällten Lots."},
        {Befehl::geradeDurchGleichung, "{neun} sei die Gerade mit der Gleichung  {altn}x + {ob1}y = {ob2} ."},
        {Befehl::geradeDurch2Punkte, "{neun} sei die Gerade durch die Punkte  {ob1} und {ob2} ."},
        {Befehl::markierBogen, "{neun} sei das zu {ob1} symmetrische Kreisbogenstück um {altn} durch {ob1} mit dem Mittelpunkswinkel {ob2} Grad ."},
        {Befehl::senkrechte, "{neun} sei die zu  {altn} senkrecht verlaufende Gerade durch {ob1} ."},
        {Befehl::kreisTangenten, "Zeichne {neun} als Tangente(n) vom Punkt {ob1} aus an den Kreis {ob2}."},
        {Befehl::mittelsenkrechte, "{neun} wird als Mittelsenkrechte der Punkte {ob1} und {ob2} gezeichnet."},
        {Befehl::winkelhalbierende, "{neun} sei die Winkelhalbierende von Winkel( {altn},{ob1},{ob2}) ."},
        {Befehl::traegerGerade, "{neun} sei(en) die Trägergerade(n) von {altn}."},
        {Befehl::winkelhalbierendeZweierGeraden, "Erzeuge die Winkelhalbierenden {neun} zum Geradenpaar aus {ob1} und {ob2}."},
        {Befehl::eulergerade, "{neun} sei die Eulersche Gerade für das Dreieck {altn} ."},
        {Befehl::strahl, "{neun} sei(en) der/die von {altn} ausgehende(n) Strahl(en) durch {ob1}."},
        {Befehl::streckeAufStrahl, "Erzeuge die Strecke {neun} der Länge {altn} als Anfangsstück des Strahls {ob1}; der Endpunkt wird {ob2} genannt."},
        {Befehl::strecke, "{neun} sei(en) die Strecke(n) mit den Endpunkten {altn} und {ob1}."},
        {Befehl::zufallspunkte, "Erzeuge {altn} Zufallspunkte, möglichst mit Namen {neun}."},
        {Befehl::schnittpunkte, "Ermittle (als {neun}) die gemeinsamen Punkte von {ob1} und  {ob2}."},
        {Befehl::paralleleDurchPunkt, "{neun} sei die Parallele zu  {altn} durch {ob1} ."},
        {Befehl::paralleleImAbstand, "{neun} sei die Parallele zu  {altn} im Abstand {ob1} ."},

        // Triangles and circles
        {Befehl::hFPDreieck, "{neun} sei das Höhenfußpunktdreieck zu Dreieck  {altn}."},
        {Befehl::dreieck, "{neun} sei das Dreieck mit den Ecken  {altn}."},
        {Befehl::mittendreieck, "{neun} sei das Mittendreieck zu Dreieck  {altn}."},
        {Befehl::dreiecksWinkelhalbierende, "Zeichne die Winkelhalbierenden {neun} im Dreieck {altn}."},
        {Befehl::dreiecksSchwerlinien, "Zeichne die Schwerlinien {neun} im Dreieck {altn}."},
        {Befehl::dreiecksMittelsenkrechten, "Zeichne die Mittelsenkrechten {neun} im Dreieck {altn}."},
        {Befehl::dreiecksHoehen, "Zeichne die Höhen {neun} im Dreieck {altn}."},
        {Befehl::umkreis, "Zeichne den Umkreis {neun} zu Dreieck {altn}"},
        {Befehl::inkreis, "Zeichne den Inkreis {neun} zu Dreieck {altn}"},
        {Befehl::ankreise, "Zeichne die Ankreise {neun} von Dreieck {altn}"},
        {Befehl::kreis, "{neun} sei der Kreis mit dem Mittelpunkt {altn} und dem Radius {ob1} ."},
        {Befehl::kreisDurch1, "{neun} sei der Kreis mit dem Mittelpunkt {altn} durch den Punkt  {ob1} ."},
        {Befehl::kreisDurch3, "{neun} sei der Kreis durch die Punkte  {altn}."},
        {Befehl::fasskreis, "{neun} sei der Fasskreis über der Sehne {altn} für den Winkel {ob1} Grad ."},
        {Befehl::kreiseDurchPunktAnZweiGeraden, "{neun} sei einer der beiden Kreise durch den Punkt {altn}, welche die Geraden {ob1} und {ob2} berühren."},
        {Befehl::kreisDurchZweiPunktAnGerade, "{neun} sei der Kreis durch die Punkte {altn} und  {ob1}, welcher die Gerade {ob2} berührt."},
        {Befehl::bogen, "{neun} sei der Kreisbogen um {altn} durch {ob1} mit dem Mittelpunkswinkel {ob2} Grad ."},
        {Befehl::thaleskreis, "Zeichne den Thales(halb)kreis {neun} über der Verbindungsstrecke von {altn} und {ob1}."},
        {Befehl::feuerbachkreis, "{neun} sei der Feuerbachsche Kreis für das Dreieck {altn} ."},

        // Mappings
        {Befehl::drehstreckung, "{neun} sei die {ob1}-Grad Drehstreckung mit Zentrum {altn} und Streckfaktor {ob2}."},
        {Befehl::gleichsinnigeAbb, "{neun} sei die gleichsinnige Ähnlichkeitsabbildung, die Strecke {altn} in Strecke {ob1} überführt."},
        {Befehl::gegensinnigeAbb, "{neun} sei die gegensinnige Ähnlichkeitsabbildung, die Strecke {altn} in Strecke {ob1} überführt."},
        {Befehl::drehung, "{neun} ist definiert als {ob1}º-Drehung um Zentrum {altn}."},
        {Befehl::streckung, "{neun} ist definiert als Streckung mit Faktor {ob1} vom Zentrum {altn} aus."},
        {Befehl::spiegelung, "{neun} ist definiert als Spiegelung an {altn}."},
        {Befehl::verschiebung, "{neun} ist definiert als Verschiebung  um den Vektor {altn} -> {ob1}."},
        {Befehl::scherung, "{neun} ist definiert als Scherung mit Fixgerade durch {ob2}, die den Punkt {altn} in den Punkt {ob1} überführt."},
        {Befehl::stauchung, "{neun} ist definiert als Stauchung mit Faktor {ob1} gegen die Gerade {altn}."},
        {Befehl::abbilden, "{neun} sei das Bild von {altn} bei Anwendung der Abbildung {ob1} ."},
        {Befehl::abbildenUndTauschen, "{neun} sei das Bild von {altn} bei Anwendung der Abbildung {ob1} mit anschließendem Tausch von {altn} und {neun} ."},

        // Clusters
        {Befehl::strahlenKlumpen, "{neun} sei der Klumpen aus allen definierten Strahlen."},
        {Befehl::alphaKlumpen, "{neun} wird erzeugt als Klumpen aus allen Objekten mit Namensanfang {altn}."},
        {Befehl::alphaPunktKlumpen, "{neun} wird erzeugt als Klumpen aus allen Punkten mit Namensanfang {altn}."},
        {Befehl::bildePDekompKlumpen, "Bilde den Klumpen {neun} aus allen Punkten des Polygons {altn}."},
        {Befehl::bildeSDekompKlumpen, "Bilde den Klumpen {neun} aus allen Strecken des Polygons {altn}."},
        {Befehl::bildeSpurklumpen, "Bilde den Klumpen {neun} aus allen Spurpunkten. Bezeichne sie als {altn}"},
        {Befehl::klumpen, "{neun} sei der Klumpen mit der Zellenmenge {altn}."},
        {Befehl::punkteKlumpen, "{neun} sei der Klumpen aus allen definierten Punkten."},
        {Befehl::kreiseKlumpen, "{neun} sei der Klumpen aus allen definierten Kreisen."},
        {Befehl::dreieckeKlumpen, "{neun} sei der Klumpen aus allen definierten Dreiecken."},
        {Befehl::polygoneKlumpen, "{neun} sei der Klumpen aus allen definierten Polygonen."},
        {Befehl::streckenKlumpen, "{neun} sei der Klumpen aus allen definierten Strecken."},
        {Befehl::geradenKlumpen, "{neun} sei der Klumpen aus allen definierten Geraden."},
        {Befehl::bereichern, "Erweitere Klumpen (oder Folge) {neun} um die Zelle(n) (bzw. das Folgenglied) {altn}."},
        {Befehl::beraubeKlumpenUmZelle, "Entferne aus Klumpen {ob1} die Zelle {ob2}."},
        {Befehl::punktAufLinieKlumpen, "{neun} sei der Klumpen aus allen definierten Punkten auf der Linie {altn}."},

        // Generators and point algorithms
        {Befehl::distanzPunkte, "{neun} sei der Klumpen aus Zwischenpunkten {neun}P0, {neun}P1, ... für {altn} gleich lange Teile von {ob1}."},
        {Befehl::stabdiagramm, "{neun} sei das Stabdiagramm im {ob1}x{ob1}-Quadrat mit Wurzel {ob2} mit den Werten aus Folge {altn}."},
        {Befehl::harfe, "{neun} sei die {altn}-saitige Harfe zwischen den beiden Strecken bzw. Kreisen {ob1} und {ob2}."},
        {Befehl::erzeugeSimplex, "{neun} sei ein {altn}-eckiges Simplex mit Ecke {ob1} und Zentrum {ob2}."},
        {Befehl::polygon, "{neun} sei das Polygon mit der Eckenfolge {altn}."},
        {Befehl::neck, "{neun} sei das {ob1}-Eck über der Strecke  {altn}."},
        {Befehl::einhuellen, "{neun} sei das einhüllende Polygon zum Punktklumpen {altn}."},
        {Befehl::minimalEinhuellen, "{neun} sei der einhüllende Minimalkreis der (Eck-)Punkte in {altn}."},
        {Befehl::rechteckPrep, "{neun} sei das achsenparallele Rechteck mit Maßen {ob1} mal {ob2} und dem Punkt {altn} als links unten liegender Ecke."},
        {Befehl::gitternetzImViereck, "{neun} sei der Klumpen aus den Strecken (und ihren Endpunkten) eines im Viereck {altn} gezeichneten {ob1} * {ob2} Gitternetzes."},
        {Befehl::polyPlus, "Ändere Polygon {neun} durch Verlängerungsstrecke zum Punkt {altn}"},
        {Befehl::torte, "Erzeuge {neun} als Tortendiagramm mit Zentrum {ob2} und Radius {ob1} aus den Werten der Folge {altn}."},
        {Befehl::polyAusFolge, "Erzeuge {neun} als Polygon mit Ecken {neun}P_i({altn},{ob1}) aus den Werten der Folgen {altn} und {ob1}."},
        {Befehl::fieberkurve, "Erzeuge {neun} als 'Fieberkurve' mit Wurzel  {ob1} und Breite {ob2} aus den Werten der Folge {altn}."},
        {Befehl::fuGraph, "Erzeuge das Polygon {neun}, dessen Ecken die Bildpunkte der Folge {altn} unter der Funktion {ob1} sind."},
        {Befehl::xPunktGraph, "Erzeuge das Polygon {neun}, dessen {altn} Ecken Bildpunkte der Funktion {ob1} über dem Intervall [{ob2}] sind."},
        {Befehl::punktserie, "Erzeuge aus den Gliedern der Folgen {altn} und {ob1} den Klumpen {neun}  mit Punkten {ob2}_i."},
        {Befehl::kreisserie, "Erzeuge den Klumpen {neun} aus den Gliedern der Folgen {altn},{ob1}, {ob2} bestehend aus Kreisen mit Mittelpunkten ({altn},{ob1}) und Radien {ob2}."},
        {Befehl::kreiseSerieKlumpen, "Erzeuge den Klumpen {neun} als Ring aus {altn} sich berührenden Kreisen in einem Kreisring mit Außenradius {ob1} und  Mittelpunkt {ob2}."},
        {Befehl::spiralPunktKlumpenPrep, "Erzeuge das Polygon {neun}Poly aus dem Klumpen {neun} aus {altn} Punkten auf der Spirale mit Windungsabstand {ob1}, um Zentrum {ob2} und mit Winkelabstand {real1:zahl} ."},
        {Befehl::parabelPrep, "Erzeuge das Polygon {neun} aus {altn} Punkten auf der Parabel mit Brennpunkt {ob1} und Leitlinie {ob2} mit Dichte {real1:zahl} ."},
        {Befehl::ellipsePrep, "Erzeuge {neun} als Polygon aus {altn} Punkten auf der Ellipse mit Brennpunkten {ob1} und {ob2} und dem Abstand {real1:zahl} zwischen Brennpunkt und Hauptscheitel."},

        // Numbers and formulas
        {Befehl::plusN, "Ersetze {neun} durch die Summe aus {altn} und {neun}."},
        {Befehl::malN, "Ersetze {neun} durch das {altn}-fache von {neun}."},
        {Befehl::minusN, "Ersetze {neun} durch die Differenz von {neun} und {altn}."},
        {Befehl::rechneInhalt, "{neun} wird definiert als Inhalt von {altn} ."},
        {Befehl::rechneAbstand, "{neun} wird definiert als Abstand von {altn} zu {ob1}  ."},
        {Befehl::rechneDurchmesser, "{neun} wird definiert als Durchmesser von {altn}  ."},
        {Befehl::rechneLaenge, "{neun} wird definiert als Länge von {altn}  ."},
        {Befehl::rechneWinkel, "{neun} wird definiert als Betrag des Winkels ({altn},{ob1}, {ob2})  ."},
        {Befehl::rechneKleinergleich, "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} <= {ob1}  ."},
        {Befehl::rechneIstTeilVon, "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} liegt auf {ob1}  ."},
        {Befehl::rechneAehnlichkeitsFaktor, "{neun} wird definiert als Ähnlichkeitsfaktor von {altn} zu {ob1}  ."},
        {Befehl::rechneKlumpendicke, "{neun} wird definiert als Anzahl der Elemente im Klumpen oder der Folge {altn}."},
        {Befehl::rechneXwert, "{neun} wird definiert als x-Wert (1.Koordinate bzw. erstes Glied) von {altn}."},
        {Befehl::rechneYwert, "{neun} wird definiert als y-Wert (2.Koordinate bzw. letztes Glied) von {altn}."},
        {Befehl::rechneGleich, "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} = {ob1}  ."},
        {Befehl::rechneFolgengliedWert, "{neun} ist definiert als {ob1}. Glied der Folge {altn} ."},
        {Befehl::rechneCos, "{neun} wird definiert als cos({altn}˚)."},
        {Befehl::rechneSin, "{neun} wird definiert als sin({altn}˚)."},
        {Befehl::rechneWurzel, "{neun} wird definiert als als Wurzel aus {altn}."},
        {Befehl::rechneAbs, "{neun} wird definiert als Betrag von {altn}."},
        {Befehl::rechneMax, "{neun} wird definiert als Maximum von {altn} und {ob1}."},
        {Befehl::rechneExp, "{neun} wird definiert als Wert der Exponentialfunktion an der Stelle {altn}."},

        // Sequences
        {Befehl::folge, "{neun} sei die Zahlenfolge [{altn}]."},
        {Befehl::folgenglied, "{neun} sei die Zahl mit dem Wert des Folgenglieds  {altn}({ob1})."},
        {Befehl::arithFolge, "{neun} sei die {altn}-gliedrige arithmetische Folge mit Anfangsglied {ob1} und der Differenz {ob2}."},
        {Befehl::geomFolge, "{neun} sei {altn}-gliedrige geometische Folge mit Anfangsglied {ob1} und dem Quotienten {ob2}."},
        {Befehl::folgeAusPunktkoordinatenImKlumpen, "{neun} sei die aus den Koordinaten der Punkte im Klumpen {altn} gebildete Folge ."},
        {Befehl::rotationLinks, "Führe mit der Folge {neun} eine Rotation nach links durch."},
        {Befehl::rotationRechts, "Führe mit der Folge {neun} eine Rotation nach rechts durch."},
        {Befehl::teilfolge, "Bilde {neun} als Teilfolge von {altn}, beginnend mit Index {ob1}, endend mit Index {ob2}."},
        {Befehl::riffle, "Erzeuge die Folge {neun} durch Riffeln der Folgen {altn} und {ob1}."},
        {Befehl::dekomponiere, "Erzeuge die Folgen {neun} und {altn} aus der Folge {ob1} durch Splitten anhand der Indexparität ."},
        {Befehl::bildfolge, "Erzeuge die Folge {neun} als Bild der Folge {altn} durch Anwendung der Formel {ob1} ."},
        {Befehl::summenFolge, "Erzeuge die Folge {neun} als Summe der Folge {altn} und der Folge bzw. Zahl {ob1}."},
        {Befehl::produktFolge, "Erzeuge die Folge {neun} als Produkt der Folge {altn} und der Folge bzw. Zahl {ob1}."},
        {Befehl::appendFolge, "Erzeuge die Folge {neun} durch Anfügen der Folge {ob1} an die Folge {altn}."},
        {Befehl::folgeOhneErstes, "Entferne in Folge {neun} das erste Glied."},
        {Befehl::folgeOhneLetztes, "Entferne in Folge {neun} das letzte Glied."},
        {Befehl::summenFolge2, "Ersetze alle Glieder der Folge {neun} durch ihr um {altn} Vermehrtes."},
        {Befehl::produktFolge2, "Ersetze alle Glieder der Folge {neun} durch ihr {altn} - faches."},
        {Befehl::differenzFolge2, "Ersetze alle Glieder der Folge {neun} durch ihr um {altn} Vermindertes."},
    };
    return vorlagen;
}

const std::map<Befehl, std::map<long long, std::string>>& modusVorlagen() {
    static const std::map<Befehl, std::map<long long, std::string>> vorlagen = {
        {Befehl::alleStrahlenVereinheitlichen, {{0, "Verbirg alle Strahlen."}, {1, "Verdecke die Bezeichnungen bei allen Strahlen."},
             {2, "Zeige alle Strahlen mit Bezeichnungen."}}},
        {Befehl::allePolygoneVereinheitlichen, {{0, "Verbirg alle Polygone."}, {1, "Zeige alle Polygone."}, {2, "Zeige alle Polygone."}}},
        {Befehl::allePunkteVereinheitlichen, {{0, "Verbirg alle Punkte."}, {1, "Verdecke die Bezeichnungen bei allen Punkten."},
              {2, "Zeige alle Punkte mit Bezeichnungen."}}},
        {Befehl::alleGeradenVereinheitlichen, {{0, "Verbirg alle Geraden."}, {1, "Verdecke die Bezeichnungen bei allen Geraden."},
              {2, "Zeige alle Geraden mit Bezeichnungen."}}},
        {Befehl::alleStreckenVereinheitlichen, {{0, "Verbirg alle Strecken."}, {1, "Verdecke die Bezeichnungen bei allen Strecken."},
              {2, "Zeige alle Strecken mit Bezeichnungen."}}},
        {Befehl::alleDreieckeVereinheitlichen, {{0, "Verbirg alle Dreiecke."}, {1, "Zeige alle Dreiecke."}, {2, "Zeige alle Dreiecke."}}},
        {Befehl::alleObjekteVereinheitlichen, {{1, "Verdecke die Bezeichnungen bei allen Objekten."}, {2, "Zeige alle Objekte mit Bezeichnungen."}}},
        {Befehl::alleKreiseVereinheitlichen, {{0, "Verbirg alle Kreise."}, {1, "Verdecke die Bezeichnungen bei allen Kreisen."},
              {2, "Zeige alle Kreise mit Bezeichnungen."}}},
    };
    return vorlagen;
}

const std::map<Befehl, std::pair<std::string, std::string>>& zweiwegVorlagen() {
    static const std::map<Befehl, std::pair<std::string, std::string>> vorlagen = {
        {Befehl::zahlOderFunktion, {"{neun} sei die als {altn} definierte Zahl.", "{neun} sei die Funktion mit dem Wert {altn} ."}},
        {Befehl::umkehren, {"Kehre die Reihenfolge der Glieder in der Folge {altn} um.",
              "Kehre in {altn} die Richtungen aller Strecken um ."}},
    };
    return vorlagen;
}

std::set<int> codesMitSatz() {
    std::set<int> codes;
    for (const auto& [befehl, satz] : satzVorlagen()) codes.insert(nummer(befehl));
    for (const auto& [befehl, saetze] : modusVorlagen()) codes.insert(nummer(befehl));
    for (const auto& [befehl, saetze] : zweiwegVorlagen()) codes.insert(nummer(befehl));
    codes.insert(leerCodeZeile.speicherNummer());
    return codes;
}

namespace {

// A coordinate of a point line is shown rounded when the evaluator reads it as one number: digits with at
// most one point, a minus sign before them allowed. Any other text is shown as typed, also a number in
// exponent form, with a "+" or in hexadecimal, which the point line refuses: the sentence never shows a
// point where the line makes none. Digits beyond the largest number are shown as typed too.
std::string gerundet(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool schlicht = text.find_first_not_of("0123456789.", start) == std::string::npos &&
                          text.find_first_of("0123456789", start) != std::string::npos &&
                          std::count(text.begin(), text.end(), '.') <= 1;
    double wert = 0;
    return schlicht && istZahlText(text, wert) && std::isfinite(wert) ? rund(wert, dezimalen) : text;
}

// Fills the placeholders of a template from the line. A colour word that the line's number does not
// name makes the whole sentence the text of an impossible line.
std::string fuelle(const std::string& vorlage, const CodeZeile& z, const std::string* ersteZahl, bool kurz) {
    auto text_ = [kurz](const std::string& t) { return kurz ? zitat(t) : t; };
    std::string text;
    std::size_t i = 0;
    while (i < vorlage.size()) {
        const auto auf = vorlage.find('{', i);
        if (auf == std::string::npos) {
            text.append(vorlage, i, std::string::npos);
            break;
        }
        const auto zu = vorlage.find('}', auf);
        text.append(vorlage, i, auf - i);
        const std::string platz = vorlage.substr(auf + 1, zu - auf - 1);
        i = zu + 1;
        if (platz == "neun") {
            text += text_(z.neun());
        } else if (platz == "altn") {
            text += text_(z.altn());
        } else if (platz == "ob1") {
            text += text_(z.ob1());
        } else if (platz == "ob2") {
            text += text_(z.ob2());
        } else if (platz == "altn:rund") {
            text += text_(gerundet(z.altn()));
        } else if (platz == "ob1:rund") {
            text += text_(gerundet(z.ob1()));
        } else if (platz == "real1:zahl") {
            text += ersteZahl ? *ersteZahl : kurzText(z.real1());
        } else if (platz == "farbe") {
            auto nr = ganzeZahl(z.real1());
            if (!nr || *nr < 0 || *nr >= static_cast<long long>(farbenNachNummer.size())) return programmfehlerSatz;
            text += rawValue(farbenNachNummer[static_cast<std::size_t>(*nr)]);
        }
    }
    return text;
}

std::string satz(const CodeZeile& z, const std::string* ersteZahl, bool kurz = false) {
    auto fuelle = [&](const std::string& vorlage, const CodeZeile& zeile) {
        return zw::fuelle(vorlage, zeile, ersteZahl, kurz);
    };
    const auto& fest = satzVorlagen();
    // The blank line reads like the empty command, switched on or off.
    if (z.istLeerzeile()) return fuelle(fest.at(Befehl::leererBefehl), z);
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    if (!b) return irrtumsSatz;
    const Befehl befehl = *b;
    if (auto s = fest.find(befehl); s != fest.end()) return fuelle(s->second, z);
    const auto& modus = modusVorlagen();
    if (auto m = modus.find(befehl); m != modus.end()) {
        auto wert = ganzeZahl(z.real1());
        if (!wert) return programmfehlerSatz;
        auto alternative = m->second.find(*wert);
        return alternative != m->second.end() ? fuelle(alternative->second, z) : programmfehlerSatz;
    }
    const auto& zweiweg = zweiwegVorlagen();
    if (auto w = zweiweg.find(befehl); w != zweiweg.end()) {
        bool erste = false;
        if (befehl == Befehl::zahlOderFunktion) {
            erste = z.real3() == 0.0;
        } else {
            auto art = index.find(z.altn());
            erste = art != index.end() && art->second == grafikArt::folge;
        }
        return fuelle(erste ? w->second.first : w->second.second, z);
    }
    return irrtumsSatz;
}

}  // namespace

std::string CodeZeile::code2Text() const { return zw::code2Text(*this); }

std::string code2Text(const CodeZeile& z) {
    const std::string text = satz(z, nullptr);
    return z.abgeschaltet() ? deaktiviertPraefix + text : text;
}

std::string code2TextGekuerzt(const CodeZeile& z) {
    const std::string text = satz(z, nullptr, true);
    return z.abgeschaltet() ? deaktiviertPraefix + text : text;
}

std::string code2Text(const CodeZeile& z, const std::string& ersteZahl) {
    const std::string text = satz(z, &ersteZahl);
    return z.abgeschaltet() ? deaktiviertPraefix + text : text;
}

}  // namespace zw
