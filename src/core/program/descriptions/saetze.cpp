#include "program/descriptions/saetze.h"

#include <cmath>

#include "model/enums.h"
#include "model/zahlform.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/state.h"

namespace zw {

const std::map<int, std::string>& satzVorlagen() {
    static const std::map<int, std::string> vorlagen = {
        // Control lines
        {4, "Wiederhole {altn}-mal:"},
        {5, "Ende des Wiederhole-...-mal-Blocks. "},
        {6, "Wiederhole die Anweisungen ...:"},
        {7, "... bis die Bedingung {altn} erfüllt ist ."},
        {18, "Leerer Befehl"},
        {47, "Protokolliere: Bedeutung und Wert von {altn}."},
        {68, ">> {altn}"},
        {72, "Führe die folgenden Schritte nur aus, wenn Bedingung {altn} erfüllt ist."},
        {73, "Führe die folgenden Schritte nur aus, wenn die Bedingung im Wenn-Aufruf nicht erfüllt war."},
        {74, "Ende der Bedingungs-Struktur. "},
        {75, "Solange die Bedingung {altn} erfüllt ist, wiederhole die Anweisungen ...:"},
        {76, "Ende der Solange ... - Struktur."},
        {99, "Programmende"},
        {100, "Leerer Befehl"},
        {101, "Markiere {neun} Spurpunkte von {ob2}, wenn {altn} die Linie {ob1} durchläuft."},
        {111, "   *** Unterbrechung der Ausführung durch Pseudo-Fehler ***. Zur Fortsetzung Button 'Weiter' drücken."},
        {230, ""},

        // Object management, display and colour
        {1, "Lösche {altn}."},
        {2, "{altn} heiße von jetzt an {neun}. "},
        {3, "Lösche Klumpen {altn} und alle seine nicht gebundenen Zellen."},
        {65, "Vertausche die Namen {altn} und {ob1}."},
        {67, "Verschiebe das Koordinatensystem so, dass der Ursprungauf {altn} fällt. "},
        {77, "Entsperre das/die Objekt(e) {altn}."},
        {82, "{neun} wird erzeugt als Klon von {altn}."},
        {116, "Verbirg GeoObjekt(e) {altn}."},
        {117, "Verdecke die Bezeichnung(en) bei {altn}."},
        {118, "Zeige GeoObjekt(e) {altn} mit Bezeichnung(en)."},
        {180, "Gib die temporäre(n) Variable(n) {altn} frei."},
        {181, "Gib alle temporären Variablen frei."},
        {183, "Färbe alle Strecken {farbe}"},
        {184, "Färbe alle Strahlen {farbe}"},
        {185, "Färbe alle Geraden {farbe}"},
        {186, "Färbe alle Dreiecke {farbe}"},
        {187, "Färbe alle Polygone {farbe}"},
        {188, "Färbe alle Kreise {farbe}"},
        {190, "Beschrifte die Position von Punkt {altn} mit dem Text: {ob1}."},
        {260, "Färbe Grafikobjekt(e) {altn} schwarz."},
        {261, "Färbe Grafikobjekt(e) {altn} rot."},
        {262, "Färbe Grafikobjekt(e) {altn} blau."},
        {263, "Färbe Grafikobjekt(e) {altn} grün."},
        {264, "Färbe Grafikobjekt(e) {altn} hellblau."},
        {265, "Färbe Grafikobjekt(e) {altn} orange."},
        {266, "Färbe Grafikobjekt(e) {altn} braun."},

        // Points and lines
        {9, "{neun} sei der Schwerpunkt von {altn}. "},
        {10, "{neun} sei der Punkt mit den Koordinaten ({altn:rund}; {ob1:rund})."},
        {11, "{neun} sei der Mittelpunkt von  {ob1} und {ob2} ."},
        {13, "{neun} sei der Fußpunkt des von {ob1} auf {ob2} gefällten Lots."},
        {20, "{neun} sei die Gerade mit der Gleichung  {altn}x + {ob1}y = {ob2} ."},
        {21, "{neun} sei die Gerade durch die Punkte  {ob1} und {ob2} ."},
        {22, "{neun} sei das zu {ob1} symmetrische Kreisbogenstück um {altn} durch {ob1} mit dem Mittelpunkswinkel {ob2} Grad ."},
        {23, "{neun} sei die zu  {altn} senkrecht verlaufende Gerade durch {ob1} ."},
        {24, "Zeichne {neun} als Tangente(n) vom Punkt {ob1} aus an den Kreis {ob2}."},
        {25, "{neun} wird als Mittelsenkrechte der Punkte {ob1} und {ob2} gezeichnet."},
        {26, "{neun} sei die Winkelhalbierende von Winkel( {altn},{ob1},{ob2}) ."},
        {27, "{neun} sei(en) die Trägergerade(n) von {altn}."},
        {28, "Erzeuge die Winkelhalbierenden {neun} zum Geradenpaar aus {ob1} und {ob2}."},
        {48, "{neun} sei die Eulersche Gerade für das Dreieck {altn} ."},
        {58, "{neun} sei(en) der/die von {altn} ausgehende(n) Strahl(en) durch {ob1}."},
        {59, "Erzeuge die Strecke {neun} der Länge {altn} als Anfangsstück des Strahls {ob1}; der Endpunkt wird {ob2} genannt."},
        {60, "{neun} sei(en) die Strecke(n) mit den Endpunkten {altn} und {ob1}."},
        {63, "Erzeuge {altn} Zufallspunkte, möglichst mit Namen {neun}."},
        {70, "Ermittle (als {neun}) die gemeinsamen Punkte von {ob1} und  {ob2}."},
        {220, "{neun} sei die Parallele zu  {altn} durch {ob1} ."},
        {221, "{neun} sei die Parallele zu  {altn} im Abstand {ob1} ."},

        // Triangles and circles
        {29, "{neun} sei das Höhenfußpunktdreieck zu Dreieck  {altn}."},
        {30, "{neun} sei das Dreieck mit den Ecken  {altn}."},
        {32, "{neun} sei das Mittendreieck zu Dreieck  {altn}."},
        {33, "Zeichne die Winkelhalbierenden {neun} im Dreieck {altn}."},
        {34, "Zeichne die Schwerlinien {neun} im Dreieck {altn}."},
        {35, "Zeichne die Mittelsenkrechten {neun} im Dreieck {altn}."},
        {36, "Zeichne die Höhen {neun} im Dreieck {altn}."},
        {37, "Zeichne den Umkreis {neun} zu Dreieck {altn}"},
        {38, "Zeichne den Inkreis {neun} zu Dreieck {altn}"},
        {39, "Zeichne die Ankreise {neun} von Dreieck {altn}"},
        {40, "{neun} sei der Kreis mit dem Mittelpunkt {altn} und dem Radius {ob1} ."},
        {41, "{neun} sei der Kreis mit dem Mittelpunkt {altn} durch den Punkt  {ob1} ."},
        {42, "{neun} sei der Kreis durch die Punkte  {altn}."},
        {43, "{neun} sei der Fasskreis über der Sehne {altn} für den Winkel {ob1} Grad ."},
        {44, "{neun} sei einer der beiden Kreise durch den Punkt {altn}, welche die Geraden {ob1} und {ob2} berühren."},
        {45, "{neun} sei der Kreis durch die Punkte {altn} und  {ob1}, welcher die Gerade {ob2} berührt."},
        {46, "{neun} sei der Kreisbogen um {altn} durch {ob1} mit dem Mittelpunkswinkel {ob2} Grad ."},
        {105, "Zeichne den Thales(halb)kreis {neun} über der Verbindungsstrecke von {altn} und {ob1}."},
        {248, "{neun} sei der Feuerbachsche Kreis für das Dreieck {altn} ."},

        // Mappings
        {49, "{neun} sei die {ob1}-Grad Drehstreckung mit Zentrum {altn} und Streckfaktor {ob2}."},
        {50, "{neun} sei die gleichsinnige Ähnlichkeitsabbildung, die Strecke {altn} in Strecke {ob1} überführt."},
        {52, "{neun} sei die gegensinnige Ähnlichkeitsabbildung, die Strecke {altn} in Strecke {ob1} überführt."},
        {53, "{neun} ist definiert als {ob1}º-Drehung um Zentrum {altn}."},
        {54, "{neun} ist definiert als Streckung mit Faktor {ob1} vom Zentrum {altn} aus."},
        {55, "{neun} ist definiert als Spiegelung an {altn}."},
        {56, "{neun} ist definiert als Verschiebung  um den Vektor {altn} -> {ob1}."},
        {57, "{neun} ist definiert als Scherung mit Fixgerade durch {ob2}, die den Punkt {altn} in den Punkt {ob1} überführt."},
        {210, "{neun} ist definiert als Stauchung mit Faktor {ob1} gegen die Gerade {altn}."},
        {251, "{neun} sei das Bild von {altn} bei Anwendung der Abbildung {ob1} ."},
        {252, "{neun} sei das Bild von {altn} bei Anwendung der Abbildung {ob1} mit anschließendem Tausch von {altn} und {neun} ."},

        // Clusters
        {69, "{neun} sei der Klumpen aus allen definierten Strahlen."},
        {83, "{neun} wird erzeugt als Klumpen aus allen Objekten mit Namensanfang {altn}."},
        {84, "{neun} wird erzeugt als Klumpen aus allen Punkten mit Namensanfang {altn}."},
        {87, "Bilde den Klumpen {neun} aus allen Punkten des Polygons {altn}."},
        {88, "Bilde den Klumpen {neun} aus allen Strecken des Polygons {altn}."},
        {89, "Bilde den Klumpen {neun} aus allen Spurpunkten. Bezeichne sie als {altn}"},
        {90, "{neun} sei der Klumpen mit der Zellenmenge {altn}."},
        {91, "{neun} sei der Klumpen aus allen definierten Punkten."},
        {92, "{neun} sei der Klumpen aus allen definierten Kreisen."},
        {93, "{neun} sei der Klumpen aus allen definierten Dreiecken."},
        {94, "{neun} sei der Klumpen aus allen definierten Polygonen."},
        {95, "{neun} sei der Klumpen aus allen definierten Strecken."},
        {96, "{neun} sei der Klumpen aus allen definierten Geraden."},
        {97, "Erweitere Klumpen (oder Folge) {neun} um die Zelle(n) (bzw. das Folgenglied) {altn}."},
        {98, "Entferne aus Klumpen {ob1} die Zelle {ob2}."},
        {120, "{neun} sei der Klumpen aus allen definierten Punkten auf der Linie {altn}."},

        // Generators and point algorithms
        {12, "{neun} sei der Klumpen aus Zwischenpunkten {neun}P0, {neun}P1, ... für {altn} gleich lange Teile von {ob1}."},
        {31, "{neun} sei das Stabdiagramm im {ob1}x{ob1}-Quadrat mit Wurzel {ob2} mit den Werten aus Folge {altn}."},
        {61, "{neun} sei die {altn}-saitige Harfe zwischen den beiden Strecken bzw. Kreisen {ob1} und {ob2}."},
        {62, "{neun} sei ein {altn}-eckiges Simplex mit Ecke {ob1} und Zentrum {ob2}."},
        {80, "{neun} sei das Polygon mit der Eckenfolge {altn}."},
        {81, "{neun} sei das {ob1}-Eck über der Strecke  {altn}."},
        {85, "{neun} sei das einhüllende Polygon zum Punktklumpen {altn}."},
        {86, "{neun} sei der einhüllende Minimalkreis der (Eck-)Punkte in {altn}."},
        {130, "{neun} sei das achsenparallele Rechteck mit Maßen {ob1} mal {ob2} und dem Punkt {altn} als links unten liegender Ecke."},
        {131, "{neun} sei der Klumpen aus den Strecken (und ihren Endpunkten) eines im Viereck {altn} gezeichneten {ob1} * {ob2} Gitternetzes."},
        {159, "Ändere Polygon {neun} durch Verlängerungsstrecke zum Punkt {altn}"},
        {160, "Erzeuge {neun} als Tortendiagramm mit Zentrum {ob2} und Radius {ob1} aus den Werten der Folge {altn}."},
        {161, "Erzeuge {neun} als Polygon mit Ecken {neun}P_i({altn},{ob1}) aus den Werten der Folgen {altn} und {ob1}."},
        {162, "Erzeuge {neun} als 'Fieberkurve' mit Wurzel  {ob1} und Breite {ob2} aus den Werten der Folge {altn}."},
        {163, "Erzeuge das Polygon {neun}, dessen Ecken die Bildpunkte der Folge {altn} unter der Funktion {ob1} sind."},
        {164, "Erzeuge das Polygon {neun}, dessen {altn} Ecken Bildpunkte der Funktion {ob1} über dem Intervall [{ob2}] sind."},
        {170, "Erzeuge aus den Gliedern der Folgen {altn} und {ob1} den Klumpen {neun}  mit Punkten {ob2}_i."},
        {171, "Erzeuge den Klumpen {neun} aus den Gliedern der Folgen {altn},{ob1}, {ob2} bestehend aus Kreisen mit Mittelpunkten ({altn},{ob1}) und Radien {ob2}."},
        {172, "Erzeuge den Klumpen {neun} als Ring aus {altn} sich berührenden Kreisen in einem Kreisring mit Außenradius {ob1} und  Mittelpunkt {ob2}."},
        {173, "Erzeuge das Polygon {neun}Poly aus dem Klumpen {neun} aus {altn} Punkten auf der Spirale mit Windungsabstand {ob1}, um Zentrum {ob2} und mit Winkelabstand {real1:zahl} ."},
        {174, "Erzeuge das Polygon {neun} aus {altn} Punkten auf der Parabel mit Brennpunkt {ob1} und Leitlinie {ob2} mit Dichte {real1:zahl} ."},
        {175, "Erzeuge {neun} als Polygon aus {altn} Punkten auf der Ellipse mit Brennpunkten {ob1} und {ob2} und dem Abstand {real1:zahl} zwischen Brennpunkt und Hauptscheitel."},

        // Numbers and formulas
        {78, "Ersetze {neun} durch die Summe aus {altn} und {neun}."},
        {79, "Ersetze {neun} durch das {altn}-fache von {neun}."},
        {200, "Ersetze {neun} durch die Differenz von {neun} und {altn}."},
        {231, "{neun} wird definiert als Inhalt von {altn} ."},
        {232, "{neun} wird definiert als Abstand von {altn} zu {ob1}  ."},
        {233, "{neun} wird definiert als Durchmesser von {altn}  ."},
        {234, "{neun} wird definiert als Länge von {altn}  ."},
        {235, "{neun} wird definiert als Betrag des Winkels ({altn},{ob1}, {ob2})  ."},
        {237, "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} <= {ob1}  ."},
        {238, "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} liegt auf {ob1}  ."},
        {239, "{neun} wird definiert als Ähnlichkeitsfaktor von {altn} zu {ob1}  ."},
        {240, "{neun} wird definiert als Anzahl der Elemente im Klumpen oder der Folge {altn}."},
        {241, "{neun} wird definiert als x-Wert (1.Koordinate bzw. erstes Glied) von {altn}."},
        {242, "{neun} wird definiert als y-Wert (2.Koordinate bzw. letztes Glied) von {altn}."},
        {243, "Definiere die Zahl {neun} als Gültigkeit der Beziehung {altn} = {ob1}  ."},
        {244, "{neun} ist definiert als {ob1}. Glied der Folge {altn} ."},
        {245, "{neun} wird definiert als cos({altn}˚)."},
        {246, "{neun} wird definiert als sin({altn}˚)."},
        {247, "{neun} wird definiert als als Wurzel aus {altn}."},
        {257, "{neun} wird definiert als Betrag von {altn}."},
        {258, "{neun} wird definiert als Maximum von {altn} und {ob1}."},
        {259, "{neun} wird definiert als Wert der Exponentialfunktion an der Stelle {altn}."},

        // Sequences
        {140, "{neun} sei die Zahlenfolge [{altn}]."},
        {141, "{neun} sei die Zahl mit dem Wert des Folgenglieds  {altn}({ob1})."},
        {142, "{neun} sei die {altn}-gliedrige arithmetische Folge mit Anfangsglied {ob1} und der Differenz {ob2}."},
        {143, "{neun} sei {altn}-gliedrige geometische Folge mit Anfangsglied {ob1} und dem Quotienten {ob2}."},
        {144, "{neun} sei die aus den Koordinaten der Punkte im Klumpen {altn} gebildete Folge ."},
        {145, "Führe mit der Folge {neun} eine Rotation nach links durch."},
        {146, "Führe mit der Folge {neun} eine Rotation nach rechts durch."},
        {147, "Bilde {neun} als Teilfolge von {altn}, beginnend mit Index {ob1}, endend mit Index {ob2}."},
        {148, "Erzeuge die Folge {neun} durch Riffeln der Folgen {altn} und {ob1}."},
        {149, "Erzeuge die Folgen {neun} und {altn} aus der Folge {ob1} durch Splitten anhand der Indexparität ."},
        {150, "Erzeuge die Folge {neun} als Bild der Folge {altn} durch Anwendung der Formel {ob1} ."},
        {151, "Erzeuge die Folge {neun} als Summe der Folge {altn} und der Folge bzw. Zahl {ob1}."},
        {152, "Erzeuge die Folge {neun} als Produkt der Folge {altn} und der Folge bzw. Zahl {ob1}."},
        {153, "Erzeuge die Folge {neun} durch Anfügen der Folge {ob1} an die Folge {altn}."},
        {154, "Entferne in Folge {neun} das erste Glied."},
        {155, "Entferne in Folge {neun} das letzte Glied."},
        {156, "Ersetze alle Glieder der Folge {neun} durch ihr um {altn} Vermehrtes."},
        {157, "Ersetze alle Glieder der Folge {neun} durch ihr {altn} - faches."},
        {158, "Ersetze alle Glieder der Folge {neun} durch ihr um {altn} Vermindertes."},
    };
    return vorlagen;
}

const std::map<int, std::map<long long, std::string>>& modusVorlagen() {
    static const std::map<int, std::map<long long, std::string>> vorlagen = {
        {8, {{0, "Verbirg alle Strahlen."}, {1, "Verdecke die Bezeichnungen bei allen Strahlen."},
             {2, "Zeige alle Strahlen mit Bezeichnungen."}}},
        {14, {{0, "Verbirg alle Polygone."}, {1, "Zeige alle Polygone."}, {2, "Zeige alle Polygone."}}},
        {15, {{0, "Verbirg alle Punkte."}, {1, "Verdecke die Bezeichnungen bei allen Punkten."},
              {2, "Zeige alle Punkte mit Bezeichnungen."}}},
        {16, {{0, "Verbirg alle Geraden."}, {1, "Verdecke die Bezeichnungen bei allen Geraden."},
              {2, "Zeige alle Geraden mit Bezeichnungen."}}},
        {17, {{0, "Verbirg alle Strecken."}, {1, "Verdecke die Bezeichnungen bei allen Strecken."},
              {2, "Zeige alle Strecken mit Bezeichnungen."}}},
        {19, {{0, "Verbirg alle Dreiecke."}, {1, "Zeige alle Dreiecke."}, {2, "Zeige alle Dreiecke."}}},
        {51, {{1, "Verdecke die Bezeichnungen bei allen Objekten."}, {2, "Zeige alle Objekte mit Bezeichnungen."}}},
        {71, {{0, "Verbirg alle Kreise."}, {1, "Verdecke die Bezeichnungen bei allen Kreisen."},
              {2, "Zeige alle Kreise mit Bezeichnungen."}}},
    };
    return vorlagen;
}

const std::map<int, std::pair<std::string, std::string>>& zweiwegVorlagen() {
    static const std::map<int, std::pair<std::string, std::string>> vorlagen = {
        {64, {"{neun} sei die als {altn} definierte Zahl.", "{neun} sei die Funktion mit dem Wert {altn} ."}},
        {66, {"Kehre die Reihenfolge der Glieder in der Folge {altn} um.",
              "Kehre in {altn} die Richtungen aller Strecken um ."}},
    };
    return vorlagen;
}

std::set<int> codesMitSatz() {
    std::set<int> codes;
    for (const auto& [code, satz] : satzVorlagen()) codes.insert(code);
    for (const auto& [code, saetze] : modusVorlagen()) codes.insert(code);
    for (const auto& [code, saetze] : zweiwegVorlagen()) codes.insert(code);
    return codes;
}

namespace {

std::string gerundet(const std::string& text) {
    double wert = 0;
    return istZahlText(text, wert) ? rund(wert, dezimalen) : text;
}

// Fills the placeholders of a template from the line. A colour word that the line's number does not
// name makes the whole sentence the text of an impossible line.
std::string fuelle(const std::string& vorlage, const CodeZeile& z) {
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
            text += z.neun();
        } else if (platz == "altn") {
            text += z.altn();
        } else if (platz == "ob1") {
            text += z.ob1();
        } else if (platz == "ob2") {
            text += z.ob2();
        } else if (platz == "altn:rund") {
            text += gerundet(z.altn());
        } else if (platz == "ob1:rund") {
            text += gerundet(z.ob1());
        } else if (platz == "real1:zahl") {
            text += kurzText(z.real1());
        } else if (platz == "farbe") {
            auto nr = ganzeZahl(z.real1());
            if (!nr || *nr < 0 || *nr >= static_cast<long long>(farben.size())) return programmfehlerSatz;
            text += farben[static_cast<std::size_t>(*nr)];
        }
    }
    return text;
}

std::string satz(long long betrag, const CodeZeile& z) {
    // Every code with a sentence is small; a larger value need not fit an int.
    if (betrag > 1000) return irrtumsSatz;
    const int code = static_cast<int>(betrag);
    const auto& fest = satzVorlagen();
    if (auto s = fest.find(code); s != fest.end()) return fuelle(s->second, z);
    const auto& modus = modusVorlagen();
    if (auto m = modus.find(code); m != modus.end()) {
        auto wert = ganzeZahl(z.real1());
        if (!wert) return programmfehlerSatz;
        auto alternative = m->second.find(*wert);
        return alternative != m->second.end() ? fuelle(alternative->second, z) : programmfehlerSatz;
    }
    const auto& zweiweg = zweiwegVorlagen();
    if (auto w = zweiweg.find(code); w != zweiweg.end()) {
        bool erste = false;
        if (code == 64) {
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
    // Widened first: the most negative int has no absolute value of its own type.
    const long long code = z.code;
    const long long betrag = code < 0 ? -code : code;
    const std::string text = satz(betrag, z);
    return code < 0 ? deaktiviertPraefix + text : text;
}

}  // namespace zw
