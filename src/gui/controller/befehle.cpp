/*
 * Builds the menu table from one row function per menu and answers lookups in it by command code
 * or by kennung. An entry either acts at once or proposes a command code. In the second case
 * menueAusfuehren() only makes the proposal, and bauerAufrufen() later finds the builder that
 * reads the input fields and hands a line to codeBearb(). The table and the two builder tables
 * derived from it are made on first use and not changed afterwards, so references and pointers
 * into them stay valid. Builders ask ungeprueft() whether their check of the operands is to be
 * skipped.
 */
#include "controller/befehle.h"

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <string>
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
#include "program/listenaenderung.h"
#include "program/zeilen.h"
#include "store/arten.h"

namespace zw {

namespace {

using NP = NamensPruefung;
using GA = grafikArt;
using KA = Kanal;

using Zeilen = std::vector<MenueEintrag>;

// An entry that proposes its code; Do it then builds the code's line as the entry's Bauweise says. Its
// menu is the one whose rows it stands in (menues below).
MenueEintrag vor(const char* titel, Befehl code, const char* kennung, Bauweise bauweise) {
    // The menu name is left empty for tabelleBauen() to fill in. The action stays empty too, which
    // does no harm because menueAusfuehren() looks at the code first. titel and kennung are passed
    // as bare pointers, so they must be literals or strings held by behalten().
    MenueEintrag e{"", titel, code, {}, kennung};
    // Set by name because the positional list above ends at kennung. bauerZeilen() takes bauen
    // from here and leaves the entry out when that is unset.
    e.bauweise = std::move(bauweise);
    return e;
}

// An entry that acts at once.
MenueEintrag tat(const char* titel, Aktion aktion, const char* kennung, const char* taste = nullptr) {
    // With no code, the entry can't be found by vorschlagsEintrag() and gets no row in
    // bauerZeilen(), so its action is the one thing it can do. A null taste means that it has no
    // shortcut.
    return MenueEintrag{"", titel, std::nullopt, std::move(aktion), kennung, taste};
}

// The same entry in a submenu of its menu.
MenueEintrag in(const char* unter, MenueEintrag e) {
    // The pointer is stored, not the text, so unter has to live as long as the table. A slash in
    // it separates nested submenus, as in "Farbe/" plus a target's title; menueWeg() splits it
    // there.
    e.unter = unter;
    return e;
}

// The rows of a menu made of several parts, in their order.
Zeilen verbunden(std::initializer_list<Zeilen> teile) {
    Zeilen t;
    // The elements of an initializer_list are const, so the entries are copied here and can't be
    // moved out. That happens once, while the table is built.
    for (const Zeilen& teil : teile) t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

// A composed title or object name, kept alive for the table's const char* fields.
const char* behalten(std::string text) {
    // A deque leaves its existing elements in place when one is appended, so pointers handed out
    // earlier stay valid. A vector would move its strings when it grows, and the characters of a
    // short string move with the string object. The deque is finished before the table whose
    // construction first calls this function, so it is also destroyed after it.
    static std::deque<std::string> texte;
    return texte.emplace_back(std::move(text)).c_str();
}

// The listing of every object of a kind, one entry per kind in the order of the kind table.
Zeilen artListenEintraege() {
    Zeilen t;
    fuerJedeArt([&](const auto& zeile) {
        // The kind is copied into the action, which runs long after the loop over the kind table
        // has ended. A row whose mehrzahl is "Kreise" would give the title "Alle Kreise zeigen"
        // and the kennung "zeigeKreise", so changing a plural in the kind table changes the
        // kennung as well.
        Aktion aktion = [art = zeile.art](ViewController& v) { artZeigen(v, art); };
        t.push_back(in("Anzeigen", tat(behalten("Alle " + std::string(zeile.mehrzahl) + " zeigen"), std::move(aktion),
                                       behalten("zeige" + std::string(zeile.mehrzahl)))));
    });
    return t;
}

// The kind-wide display modes, one submenu per kind whose records carry a display mode, in the order of
// the kind table: "verbergen", "ohne Namen" where the kind's names are drawn, and "mit Namen" (or
// "zeigen" for a kind without drawn names); then the same for all objects whose names are drawn.
Zeilen modusEintraege() {
    Zeilen t;
    fuerJedeArt([&](const auto& zeile) {
        // Rows can differ in type, so the test is made at compile time and the body is not
        // instantiated for a kind whose record has no display mode.
        if constexpr (mitModus<SatzDerZeile<decltype(zeile)>>) {
            // The result is dereferenced without a test: a kind whose record carries a mode must
            // also have its row of kind commands, or building the table fails here.
            const Befehl code = artBefehleVon(zeile.art)->modus;
            const std::string art = zeile.mehrzahl;
            const bool beschriftet = zeile.beschriftung != Beschriftung::keine;
            // Makes one entry of the kind's submenu. For a plural "Kreise" and the verb "verberge"
            // the kennung becomes "verbergeAlleKreiseB". The parentheses around "Alle" + art
            // matter, because verb + "Alle" would try to add two char pointers and not compile.
            auto eintrag = [&](const char* verb, const std::string& titel, double modus) {
                // Code and mode are captured by value, since both are gone by the time the user
                // picks the entry. The action writes a line for the whole kind at once, without a
                // proposal and without Do it.
                Aktion aktion = [code, modus](ViewController& v) { artweiteZeile(v, code, modus); };
                t.push_back(in(zeile.mehrzahl, tat(behalten("Alle " + art + titel), std::move(aktion),
                                                   behalten(verb + ("Alle" + art) + "B"))));
            };
            eintrag("verberge", " verbergen", modusVerborgen);
            // A kind with drawn names gets three entries, one without them gets two. In the second
            // case the last entry is called "zeigen" but uses modusVollsichtbar and the same verb
            // "entberge", so its kennung follows the same pattern for both sorts of kind.
            if (beschriftet) eintrag("entschrifte", " ohne Namen", modusUnbezeichnet);
            eintrag("entberge", beschriftet ? " mit Namen" : " zeigen", modusVollsichtbar);
        }
    });
    // Returns the action for a given mode. The command is fixed to alleObjekteVereinheitlichen,
    // and the submenu offers two modes for it; there is no entry that hides all objects at once.
    const auto alle = [](double modus) {
        return [modus](ViewController& v) { artweiteZeile(v, Befehl::alleObjekteVereinheitlichen, modus); };
    };
    t.push_back(in("Alle Objekte", tat("Alle Objekte ohne Namen", alle(modusUnbezeichnet), "entschrifteAlleObjekteB")));
    t.push_back(in("Alle Objekte", tat("Alle Objekte mit Namen", alle(modusVollsichtbar), "entbergeAlleObjekteB")));
    return t;
}

// The colour commands: every colour for the objects named in :X and for whole kinds, in the submenu
// Farbe, one submenu per target.
Zeilen farbEintraege() {
    Zeilen t;
    for (const FarbZiel& ziel : farbZiele()) {
        // One stored string serves all colours of the target. The slash makes the target a submenu
        // of Farbe.
        const char* unter = behalten("Farbe/" + ziel.titel);
        // nr counts as int because farbAktion() takes the colour number, and i is the same value
        // as an index. farbWortNamen must have a word for each colour in farbenNachNummer, in the
        // same order, since both are read at the same position.
        for (int nr = 0; nr < static_cast<int>(farbenNachNummer.size()); ++nr) {
            const auto i = static_cast<std::size_t>(nr);
            // The action keeps a reference to the target, so farbZiele() must hand out a list that
            // lives as long as the menu table. The number is copied because the loop changes it.
            Aktion faerben = [&ziel, nr](ViewController& v) { farbAktion(v, ziel, nr); };
            t.push_back(in(unter, tat(behalten(rawValue(farbenNachNummer[i])), std::move(faerben),
                                      behalten(ziel.name + farbWortNamen[i]))));
        }
    }
    return t;
}

// Files: saving, loading, the file overview, export, quitting.
Zeilen dateiZeilen() {
    // The order here is the order in the menu. These rows all act at once, so Do it has no builder
    // for them; the optional last argument is the shortcut.
    return {
        tat("Speichern unter Name :N", speichernB, "speichernB"),
        tat("Erneut speichern", speichernAlt, "speichernAlt", "Ctrl+S"),
        tat("Aktuelle Liste überschreiben", ueberschreibeAktuelles, "ueberschreibeAktuelles"),
        tat("Als Letztstand speichern", speichereLetztstandB, "speichereLetztstandB"),
        tat("Laden (Name :N)", ladenB, "ladenB"),
        tat("Letztstand laden", switchN, "switchN"),
        tat("Dateiübersicht …", zeigeFilesB, "zeigeFilesB", "Ctrl+O"),
        tat("Datei :N löschen", loescheFileB, "loescheFileB"),
        tat("Konstruktionsbeschreibung exportieren", exportB, "exportB"),
        tat("Beenden", beenden, "beenden", "Ctrl+Q"),
    };
}

// The program: its run and the list of lines.
Zeilen programmZeilen() {
    // As in the file menu, no row proposes a code. The rows work on the run or on the list as it
    // stands.
    return {
        tat("Führe alle Anweisungen aus", execB, "execB", "F5"),
        tat("Weiter", weiterB, "weiterB", "F6"),
        tat("Letzte Parameter", letzteParamsB, "letzteParamsB"),
        tat("Neustart", neuStartB, "neuStartB"),
        tat("Ganze Anweisungsliste zeigen", listAllB, "listAllB", "Ctrl+L"),
        tat("Zeilen (Nr.) zeigen", listAllAbB, "listAllAbB"),
        tat("Leerzeile einfügen (Nr.)", einfuegZeileB, "einfuegZeileB"),
        tat("Zeile verschieben (a,b)", verschiebZeile, "verschiebZeile"),
        tat("Zeilen löschen (Nr.)", zeileLoeschB, "zeileLoeschB"),
        tat("Zeilen deaktivieren (Nr.)", deaktiviereZeile, "deaktiviereZeile"),
        tat("Zeilen aktivieren (Nr.)", aktiviereZeile, "aktiviereZeile"),
        tat("Zeile (Nr.) bearbeiten", editZeileB, "editZeileB"),
        tat("Definitionszeile von :X bearbeiten", editNB, "editNB"),
        tat("Anweisungsblock sichern (Nr.)", blockSichernB, "blockSichernB"),
        tat("Anweisungsblock einfügen hinter (Nr.)", blockEinfuegenB, "blockEinfuegenB"),
        tat("Anweisungsblock zeigen", blockZeigenB, "blockZeigenB"),
    };
}

// Points.
Zeilen punktZeilen() {
    // A plan row describes its builder by data: how the name is checked, the kind of the result
    // and the channel for a refusal. An eigen row names a function of its own where that isn't
    // enough. definiereZufallsP() may write many lines instead of one, defSchnittpunkte() leaves
    // :X unread, and textAnPunkt() takes the text with its blanks.
    return {
        vor("Punkt (Koordinaten)", Befehl::punktX, "definierePunktB", eigen("", definiereP)),
        vor("Mittelpunkt zweier Punkte", Befehl::mittelPunkt, "definiereMittelpunktB",
            plan("definereMittelpunkt", NP::art, GA::punkt, KA::fehlermeldung)),
        vor("Schwerpunkt eines Objekts", Befehl::schwerPunktVonX, "genSchwerPunktVonX",
            plan("genSchwerpktvonX", NP::art, GA::punkt, KA::fehlermeldung)),
        vor("Teilungspunkte (N gleiche Teile)", Befehl::distanzPunkte, "genDistanzpunkte",
            plan("genDistanzpkte", NP::frei, GA::klumpen, KA::keiner)),
        vor("Lotfußpunkt", Befehl::lotFusspunkt, "definiereLotfusspunktB",
            plan("definiereLotFP", NP::art, GA::punkt, KA::fehlermeldung)),
        vor("Zufallspunkt(e)", Befehl::zufallspunkte, "definiereZufallspunkt",
            eigen("definiereZufallsP", definiereZufallsP)),
        vor("Schnittpunkte zweier Objekte", Befehl::schnittpunkte, "defSchnittpunkteB",
            eigen("defSchnittpunkte", defSchnittpunkte)),
        vor("Text an Punkt", Befehl::punktBetextung, "textAnPunktB", eigen("textAnPunkt", textAnPunkt)),
    };
}

// Lines, segments, rays.
Zeilen linienZeilen() {
    // The kind in a plan is that of the object produced, not of the operands: the tangents from a
    // point to a circle are entered as gerade. In all the menus a row with NP::frei goes with
    // KA::keiner. The reverse doesn't hold, as Mittelsenkrechte shows with NP::art and KA::keiner.
    return {
        vor("Gerade durch zwei Punkte", Befehl::geradeDurch2Punkte, "definiereGeradeB",
            plan("definiereGerade", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Gerade aus Gleichung a*x + b*y = c", Befehl::geradeDurchGleichung, "definiereGeradeDurchGl",
            plan("definiereGeradeDGl", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Senkrechte durch Punkt", Befehl::senkrechte, "definiereSenkrechteB",
            plan("definiereSenkrechte", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Parallele durch Punkt", Befehl::paralleleDurchPunkt, "definiereParalleleB",
            plan("definiereParallele", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Parallele im Abstand", Befehl::paralleleImAbstand, "defParalleleImAbstand",
            plan("defParaImAbstand", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Mittelsenkrechte", Befehl::mittelsenkrechte, "genMittelsenkrechteB",
            plan("genMittelsenkrechte", NP::art, GA::gerade, KA::keiner)),
        vor("Winkelhalbierende", Befehl::winkelhalbierende, "definiereWinkelhalbierendeB",
            plan("definiereWinkelhalbierende", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Winkelhalbierende eines Geradenpaars", Befehl::winkelhalbierendeZweierGeraden,
            "geWinkelhalbierendeZuGeradenpaar",
            plan("genWinkelhalbGeradenpaar", NP::frei, GA::gerade, KA::keiner)),
        vor("Tangenten von Punkt an Kreis", Befehl::kreisTangenten, "defTangentenpaarB",
            plan("defTangentenpaar", NP::frei, GA::gerade, KA::keiner)),
        vor("Trägergerade(n)", Befehl::traegerGerade, "definiereTraegerGeradeB",
            plan("definiereTraegerG", NP::art, GA::gerade, KA::fehlermeldung)),
        vor("Strecke(n)", Befehl::strecke, "defStreckeB",
            plan("defStrecke", NP::art, GA::strecke, KA::eingabefehler)),
        vor("Strecke gegebener Länge auf Strahl", Befehl::streckeAufStrahl, "defStreckeAufStrahlB",
            plan("defStreckeAufStrahl", NP::art, GA::strecke, KA::fehlermeldung)),
        vor("Strahl(en)", Befehl::strahl, "defStrahlB", plan("defStrahl", NP::art, GA::strahl, KA::eingabefehler)),
    };
}

// Circles.
Zeilen kreisZeilen() {
    // definiereKreis() has two overloads, and the lambda settles on the one that reads the fields;
    // the other takes name, centre and radius ready made. The arcs are entered with the kind kreis
    // as well, there being no separate kind for them in these rows.
    return {
        vor("Kreis (Mittelpunkt, Radius)", Befehl::kreis, "definiereKreisB",
            eigen("definiereKreis", [](ViewController& v) { definiereKreis(v); })),
        vor("Kreis um Punkt durch Punkt", Befehl::kreisDurch1, "defKreisdurchPunkt",
            plan("definiereKdP", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Kreis durch drei Punkte", Befehl::kreisDurch3, "dreiPunkteKreis",
            plan("dreiPkteKreis", NP::art, GA::kreis, KA::keiner)),
        vor("Thaleskreis", Befehl::thaleskreis, "defThalesB",
            plan("defThaleskreis", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Fasskreisbogen", Befehl::fasskreis, "defFasskreisB",
            plan("defFasskreis", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Kreisbogen", Befehl::bogen, "defBogenB", plan("defBogen", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Markierbogen", Befehl::markierBogen, "defMarkierBogenB",
            plan("defMarkierbogen", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Kreis durch Punkt an zwei Geraden", Befehl::kreiseDurchPunktAnZweiGeraden, "defKreisDurchXAnYundZ",
            plan("defKreisdXaYuZ", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Kreis durch zwei Punkte an Gerade", Befehl::kreisDurchZweiPunktAnGerade, "defKreisDurchXundYanZ",
            plan("defKreisdXuYaZ", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Kleinster umfassender Kreis", Befehl::minimalEinhuellen, "genMinikreisB",
            plan("genMinikreis", NP::art, GA::kreis, KA::eingabefehler)),
    };
}

// Triangles.
Zeilen dreieckZeilen() {
    // The first three rows are the only ones in the table to pass a fifth argument to plan(); the
    // others rely on its default. Titles need not be unique across menus: "Winkelhalbierende" also
    // stands under Linien with another code. Lookups therefore go by code or kennung, and the path
    // from menueWeg() tells the two apart.
    return {
        vor("Dreieck (drei Eckpunkte)", Befehl::dreieck, "definiereDreieckB",
            plan("defDreieck", NP::art, GA::dreieck, KA::fehlermeldung, true)),
        vor("Umkreis", Befehl::umkreis, "genUmkreisB",
            plan("genUmkreis", NP::art, GA::kreis, KA::fehlermeldung, true)),
        vor("Inkreis", Befehl::inkreis, "genInkreisB",
            plan("genInkreis", NP::art, GA::kreis, KA::fehlermeldung, true)),
        vor("Ankreise", Befehl::ankreise, "genDreiecksAnkreise",
            plan("genDrAnkreise", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Feuerbachkreis", Befehl::feuerbachkreis, "genFeuerbachB",
            plan("genFeuerbach", NP::art, GA::kreis, KA::eingabefehler)),
        vor("Eulergerade", Befehl::eulergerade, "genEulergeradeB",
            plan("genEuler", NP::art, GA::gerade, KA::eingabefehler)),
        vor("Höhen", Befehl::dreiecksHoehen, "defHoehenImDreieckB",
            plan("defHoehendreck", NP::frei, GA::strecke, KA::keiner)),
        vor("Seitenhalbierende", Befehl::dreiecksSchwerlinien, "genDreiecksSchwerlinienB",
            plan("genDreiecksSchwerlinien", NP::art, GA::strecke, KA::eingabefehler)),
        vor("Mittelsenkrechten", Befehl::dreiecksMittelsenkrechten, "genDreiecksMittelsenkrechtenB",
            plan("genDrMittelsenkrechten", NP::frei, GA::gerade, KA::keiner)),
        vor("Winkelhalbierende", Befehl::dreiecksWinkelhalbierende, "genDreiecksWinkelhalbierendeB",
            plan("genDrWinkelhalbierende", NP::frei, GA::gerade, KA::keiner)),
        vor("Mittendreieck", Befehl::mittendreieck, "defMittendreieck",
            plan("defMittendreck", NP::art, GA::dreieck, KA::botschaft)),
        vor("Höhenfußpunktdreieck", Befehl::hFPDreieck, "defHoehenfusspunktdreieck",
            plan("defHoehenFPD", NP::art, GA::dreieck, KA::botschaft)),
    };
}

// Polygons and generators.
Zeilen generatorZeilen() {
    // The title doesn't tell the kind of the result. Parabelpunkte and Ellipsenpunkte are entered
    // as polygon, while Spiralpunkte is a klumpen. Take the kind from the plan when adding a
    // similar row.
    return {
        vor("Polygon (Eckpunkte)", Befehl::polygon, "definierePolygonB",
            plan("definierePolygon", NP::art, GA::polygon, KA::keiner)),
        vor("Regelmäßiges N-Eck über Strecke", Befehl::neck, "definiereNeckB",
            eigen("definiereNeck", definiereNeck)),
        vor("Polygon um Punkt verlängern", Befehl::polyPlus, "polygonVerlB",
            plan("polygonVerl", NP::frei, GA::polygon, KA::keiner)),
        vor("Hüllpolygon eines Punktklumpens", Befehl::einhuellen, "defHuellenPolygon",
            plan("defHuellenPol", NP::art, GA::polygon, KA::eingabefehler)),
        vor("Rechteck (Ecke, Breite, Höhe)", Befehl::rechteckPrep, "genRechteckB",
            plan("genRechteck", NP::art, GA::polygon, KA::fehlermeldung)),
        vor("Gitternetz im Viereck", Befehl::gitternetzImViereck, "genGitternetzB",
            plan("erzGitternetz", NP::art, GA::klumpen, KA::fehlermeldung)),
        vor("Harfe", Befehl::harfe, "genHarfeB", plan("genHarfe", NP::art, GA::klumpen, KA::fehlermeldung)),
        vor("Simplex", Befehl::erzeugeSimplex, "genSimplex",
            plan("genSimplex", NP::art, GA::klumpen, KA::fehlermeldung)),
        vor("Punktserie aus Folgen", Befehl::punktserie, "genPunktserieB",
            plan("genPunktserie", NP::frei, GA::klumpen, KA::keiner)),
        vor("Kreisserie aus Folgen", Befehl::kreisserie, "genKreisserieB",
            plan("genKreisserie", NP::frei, GA::klumpen, KA::keiner)),
        vor("Kreisring", Befehl::kreiseSerieKlumpen, "genKreiseRingB",
            plan("genKreiseRing", NP::frei, GA::klumpen, KA::keiner)),
        vor("Spiralpunkte", Befehl::spiralPunktKlumpenPrep, "genSpiralPunkteB",
            plan("genSpiralPunkte", NP::frei, GA::klumpen, KA::keiner)),
        vor("Parabelpunkte", Befehl::parabelPrep, "genParabelPunkteB",
            plan("genParabelPunkte", NP::frei, GA::polygon, KA::keiner)),
        vor("Ellipsenpunkte", Befehl::ellipsePrep, "genEllipsePunkteB",
            plan("genEllipsenPunkte", NP::frei, GA::polygon, KA::keiner)),
        vor("Stabdiagramm", Befehl::stabdiagramm, "stabdiagrammB",
            plan("stabdiagramm", NP::art, GA::polygon, KA::hinweis)),
        vor("Tortendiagramm", Befehl::torte, "tortenB", plan("torten", NP::art, GA::klumpen, KA::hinweis)),
        vor("Fieberkurve", Befehl::fieberkurve, "fieberkurveB",
            plan("fieberkurve", NP::art, GA::polygon, KA::keiner)),
        vor("Polygon aus x- und y-Folge", Befehl::polyAusFolge, "polygonB",
            plan("folgen2Poly", NP::art, GA::polygon, KA::hinweis)),
        vor("Funktionsbild einer Folge", Befehl::fuGraph, "fuGraphpolygonB",
            plan("fuGraph", NP::art, GA::polygon, KA::hinweis)),
        vor("Funktionsgraph im Intervall", Befehl::xPunktGraph, "xPunktGraphpolygonB",
            plan("xPunktGraph", NP::art, GA::polygon, KA::hinweis)),
    };
}

// Clusters.
Zeilen klumpenZeilen() {
    // bereichereKlu() accepts a Zahlenfolge in :N as well as a Klumpen, although the title speaks
    // of the latter alone. klumpenAusPunktenAufLinie() has its own builder because it asks the
    // user about a doubtful name or line where other builders refuse.
    return {
        vor("Klumpen aus Objekten", Befehl::klumpen, "definiereKlumpen",
            plan("defKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Punkte", Befehl::punkteKlumpen, "defPunktKlumoenB",
            plan("defPuKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Geraden", Befehl::geradenKlumpen, "definiereGeradenKlumpen",
            plan("defGerKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Strecken", Befehl::streckenKlumpen, "definiereStreckenKlumpen",
            plan("defStreKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Strahlen", Befehl::strahlenKlumpen, "definiereStrahlenKlumpen",
            plan("defStraKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Kreise", Befehl::kreiseKlumpen, "definiereKreisKlumpen",
            plan("defKreiKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Dreiecke", Befehl::dreieckeKlumpen, "definiereDreieckKlumpen",
            plan("defDreiKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Polygone", Befehl::polygoneKlumpen, "definierePolygonKlumpen",
            plan("defPoKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen aller Spurpunkte", Befehl::bildeSpurklumpen, "definiereSpurKlumpen",
            plan("defSpuKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen nach Namensanfang", Befehl::alphaKlumpen, "definiereAlphaKlumpen",
            plan("defAlphaKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Punktklumpen nach Namensanfang", Befehl::alphaPunktKlumpen, "definiereAlphaPunktKlumpen",
            plan("defAlphaPuKlu", NP::art, GA::klumpen, KA::keiner)),
        vor("Klumpen der Punkte auf Linie", Befehl::punktAufLinieKlumpen, "klumpenAusPunktenAufLinieB",
            eigen("klumpenAusPunktenAufLinie", klumpenAusPunktenAufLinie)),
        vor("Eckpunkte eines Polygons als Klumpen", Befehl::bildePDekompKlumpen, "p_dekomponierB",
            eigen("", p_dekomponier)),
        vor("Seiten eines Polygons als Klumpen", Befehl::bildeSDekompKlumpen, "s_dekomponierB",
            eigen("", s_dekomponier)),
        vor("Klumpen bereichern", Befehl::bereichern, "bereichereKlumpenB", eigen("bereichereKlu", bereichereKlu)),
        vor("Klumpen berauben", Befehl::beraubeKlumpenUmZelle, "polyB",
            plan("beraubeKlu", NP::frei, GA::klumpen, KA::keiner)),
    };
}

// Mappings.
Zeilen abbildungsZeilen() {
    // verschieb() and schermal() have their own builders because they check that their operands
    // are existing points and explain what is missing. The two image rows share abbildung() and
    // differ in the code they pass. When both operands exist, it checks the new name against the
    // kind of the object being mapped, not against the kind abbildung.
    return {
        vor("Drehung", Befehl::drehung, "drehungB", plan("drehmal", NP::art, GA::abbildung, KA::piep)),
        vor("Streckung", Befehl::streckung, "streckungB", plan("streckmal", NP::art, GA::abbildung, KA::piep)),
        vor("Spiegelung", Befehl::spiegelung, "spiegelungB", plan("spiegel", NP::art, GA::abbildung, KA::piep)),
        vor("Verschiebung", Befehl::verschiebung, "verschiebeB", eigen("verschieb", verschieb)),
        vor("Drehstreckung", Befehl::drehstreckung, "drehStreckB",
            plan("drehstreck", NP::art, GA::abbildung, KA::hinweis)),
        vor("Gleichsinnige Ähnlichkeitsabbildung", Befehl::gleichsinnigeAbb, "gleichsinnigeAbbB",
            plan("gleichsinnigeAbb", NP::art, GA::abbildung, KA::hinweis)),
        vor("Gegensinnige Ähnlichkeitsabbildung", Befehl::gegensinnigeAbb, "gegensinnigeAbbB",
            plan("gegensinnigeAbb", NP::art, GA::abbildung, KA::warnung)),
        vor("Scherung", Befehl::scherung, "scherungB", eigen("schermal", schermal)),
        vor("Stauchung", Befehl::stauchung, "stauchungB", plan("stauchmal", NP::art, GA::abbildung, KA::piep)),
        vor("Bild eines Objekts", Befehl::abbilden, "abbildungB", eigen("abbOTausch", abbOTausch)),
        vor("Bild eines Objekts mit Namenstausch", Befehl::abbildenUndTauschen, "abbildungMitTauschB",
            eigen("abbMTausch", abbMTausch)),
    };
}

// Calculations.
Zeilen rechenZeilen() {
    // formelAuswertung() asks whether the text is to be kept as a number or as a function and
    // stores the answer in the line: nummer[2] is 0 for a number and 1 for a function. Cancelling
    // writes no line.
    return {
        vor("Zahl oder Formel", Befehl::zahlOderFunktion, "formelAuswertungM",
            eigen("formelAuswertung", formelAuswertung)),
        vor("Zahl :N plus :X", Befehl::plusN, "plusNButton", eigen("", plusNButt)),
        vor("Zahl :N minus :X", Befehl::minusN, "minusNButton", eigen("", minusNButt)),
        vor("Zahl :N mal :X", Befehl::malN, "malNButton", eigen("", malNButt)),
        vor("Länge", Befehl::rechneLaenge, "berLaengeM", rechnung("berLaenge", false, false)),
        vor("Abstand", Befehl::rechneAbstand, "berAbstandM", rechnung("berAbstand", false, false)),
        vor("Winkel", Befehl::rechneWinkel, "berWinkelM", rechnung("berWinkel", false, false)),
        vor("Flächeninhalt", Befehl::rechneInhalt, "berInhaltM", rechnung("berInhalt", false, false)),
        vor("Durchmesser", Befehl::rechneDurchmesser, "berDurchmesserM", rechnung("berDurchmesser", true, true)),
        vor("x-Wert", Befehl::rechneXwert, "berxWertM", rechnung("berxWert", true, true)),
        vor("y-Wert", Befehl::rechneYwert, "beryWertM", rechnung("beryWert", true, true)),
        vor("Ähnlichkeitsfaktor", Befehl::rechneAehnlichkeitsFaktor, "berAehnlichktsFaktorM",
            rechnung("berAehnlichkeitsFaktor", true, true)),
        vor("Elementanzahl", Befehl::rechneKlumpendicke, "berKlumpendickeM",
            rechnung("berKlumpendicke", true, false)),
        vor("Folgenglied", Befehl::rechneFolgengliedWert, "berFolgengliedM", rechnung("berFolgenglied", true, true)),
        vor("Wahrheitswert X <= Y", Befehl::rechneKleinergleich, "berXlessOrYM",
            rechnung("berXlessOrY", true, true)),
        vor("Wahrheitswert X liegt auf Y", Befehl::rechneIstTeilVon, "berXIstTeilVonYM",
            rechnung("berXistTeilVonY", true, true)),
        vor("Wahrheitswert X = Y", Befehl::rechneGleich, "berXgleichYM", rechnung("berXgleichY", true, true)),
        vor("cos (Grad)", Befehl::rechneCos, "berCosM", rechnung("berCos", true, true)),
        vor("sin (Grad)", Befehl::rechneSin, "berSinM", rechnung("berSin", true, true)),
        vor("Quadratwurzel", Befehl::rechneWurzel, "berWurzelM", rechnung("berWurzel", true, true)),
        vor("Betrag", Befehl::rechneAbs, "berAbsM", rechnung("berAbs", true, true)),
        vor("Maximum", Befehl::rechneMax, "berMaxM", rechnung("berMax", true, true)),
        vor("Exponentialfunktion", Befehl::rechneExp, "berExpM", rechnung("berExp", true, true)),
    };
}

// Sequences.
Zeilen folgenZeilen() {
    // rotiere() picks the code itself from the sign it is given: -1 yields rotationLinks and 1
    // yields rotationRechts. The sign in the lambda must therefore agree with the code of its row,
    // or the line written would differ from the one proposed. The rows from ohneErstes to
    // folgeMinus change the sequence named in :N, so their builders first check that it is one.
    return {
        vor("Zahlenfolge aus Gliedern", Befehl::folge, "genFolgeB", eigen("genFlg", genFlg)),
        vor("Arithmetische Folge", Befehl::arithFolge, "genArithmFolgeB",
            plan("genArithmFolge", NP::frei, GA::folge, KA::keiner)),
        vor("Geometrische Folge", Befehl::geomFolge, "genGeomFolgeB",
            plan("genGeomFolge", NP::frei, GA::folge, KA::keiner)),
        vor("Folge der Punktkoordinaten eines Klumpens", Befehl::folgeAusPunktkoordinatenImKlumpen,
            "genFolgeAusPunktklumpenB",
            plan("genFolgeAusPK", NP::art, GA::folge, KA::fehlermeldung)),
        vor("Links rotieren", Befehl::rotationLinks, "lrotB",
            eigen("rotiere", [](ViewController& v) { rotiere(v, -1); })),
        vor("Rechts rotieren", Befehl::rotationRechts, "rrotB",
            eigen("rotiere", [](ViewController& v) { rotiere(v, 1); })),
        vor("Teilfolge", Befehl::teilfolge, "teilfolgeB", eigen("teilfolge", teilfolge)),
        vor("Reißverschluss zweier Folgen", Befehl::riffle, "riffleB",
            plan("riffle", NP::frei, GA::folge, KA::keiner)),
        vor("Zerlegen nach geraden und ungeraden Stellen", Befehl::dekomponiere, "dekompB",
            plan("dekomp", NP::frei, GA::folge, KA::keiner)),
        vor("Bild unter einer Formel", Befehl::bildfolge, "folgenBildB",
            plan("folgenBild", NP::frei, GA::folge, KA::keiner)),
        vor("Summenfolge", Befehl::summenFolge, "genSummenFolgeB",
            plan("genSummenFolge", NP::frei, GA::folge, KA::keiner)),
        vor("Produktfolge", Befehl::produktFolge, "genProduktFolgeB",
            plan("genProduktFolge", NP::frei, GA::folge, KA::keiner)),
        vor("Folge anhängen", Befehl::appendFolge, "appendB", plan("appendix", NP::frei, GA::folge, KA::keiner)),
        vor("Ohne erstes Glied", Befehl::folgeOhneErstes, "ohneErstesB", eigen("ohneErstes", ohneErstes)),
        vor("Ohne letztes Glied", Befehl::folgeOhneLetztes, "ohneLetztesB", eigen("ohneLetztes", ohneLetztes)),
        vor("Zahl zu allen Gliedern addieren", Befehl::summenFolge2, "folgePlusB", eigen("folgePlus", folgePlus)),
        vor("Alle Glieder mit Zahl multiplizieren", Befehl::produktFolge2, "folgeMalB", eigen("folgeMal", folgeMal)),
        vor("Zahl von allen Gliedern abziehen", Befehl::differenzFolge2, "folgeMinusB",
            eigen("folgeMinus", folgeMinus)),
        vor("Umkehren", Befehl::umkehren, "reversB", plan("revers", NP::keine, GA::folge, KA::keiner)),
    };
}

// Objects: deleting, renaming, names, the listings of the store (one per kind among them), traces.
Zeilen objektZeilen() {
    // Entries of the submenu Anzeigen come from all three parts and belong together only through
    // that text, so it must be spelled the same here and in artListenEintraege(). The generated
    // listings land between "Alles zeigen" and "Entsperrte Namen zeigen".
    return verbunden({
        {
            vor("Objekte löschen", Befehl::loeschen, "loescheB",
                eigen("loeschmal", [](ViewController& v) { loeschmal(v); })),
            vor("Umbenennen", Befehl::umbenennen, "umbenennB", eigen("", umbenenn)),
            vor("Namen tauschen", Befehl::tauschen, "tauscheXY", eigen("", tauschXY)),
            vor("Klon", Befehl::klon, "defKlonB", eigen("defKlon", defKlon)),
            tat("Namen entsperren", indizierB, "indizierB"),
            vor("Temporäre Namen freigeben", Befehl::gibFrei, "tempVFreigabeB",
                plan("tempVFreigabe", NP::keine, GA::punkt, KA::keiner)),
            tat("Alle temporären Namen freigeben", tempVTotalFreigabeB, "tempVTotalFreigabeB"),
            in("Anzeigen", tat("Objekt :X zeigen", zeigeB, "zeigeB")),
            in("Anzeigen", tat("Alles zeigen", allesZeigenB, "allesZeigenB")),
        },
        artListenEintraege(),
        {
            in("Anzeigen", tat("Entsperrte Namen zeigen", zeigeIndizierte, "zeigeIndizierte")),
            in("Anzeigen", tat("Temporäre Namen zeigen", zeigetempVars, "zeigetempVars")),
            in("Anzeigen", tat("Protokoll zeigen", protokollZeigenB, "protokollZeigenB")),
            tat("Protokoll löschen", loescheProtokollB, "loescheProtokollB"),
            tat("Alle Objekte löschen", loescheAlleObjekteB, "loescheAlleObjekteB"),
            vor("Spur eines Punktes", Befehl::spur, "spurZeigenB", eigen("", spurZeigen)),
            tat("Spuren löschen", loescheSpurenB, "loescheSpurenB"),
        },
    });
}

// Control structures.
Zeilen steuerZeilen() {
    // Commands that need input, such as the count or condition in :X or the text of a comment,
    // propose their code so that the fields can be filled before Do it. The rows that just mark a
    // place, such as Sonst or the end of a block, have nothing to fill in and act at once.
    return {
        vor("Wiederhole :X mal", Befehl::wiederholStart, "rekursionStart", eigen("", rekursStart)),
        tat("Ende der Wiederholung", rekursionEnde, "rekursionEnde"),
        tat("Wiederhole bis (Anfang)", solangeStart, "solangeStart"),
        vor("Wiederhole bis :X (Ende)", Befehl::bisBedingung, "solangeEnde", eigen("", solangEnde)),
        vor("Solange :X (Anfang)", Befehl::solange, "whileDoStart", eigen("", whileStart)),
        tat("Ende der Solange-Schleife", whileDoEnde, "whileDoEnde"),
        vor("Wenn :X", Befehl::wenn, "wennStartB", eigen("", wennStart)),
        tat("Sonst", sonstB, "sonstB"),
        tat("Ende Wenn", wennEndeB, "wennEndeB"),
        tat("Halt", haltB, "haltB"),
        vor("Kommentar", Befehl::kommentar, "hinweisEinfuegen", eigen("", hinweisEinfueg)),
        vor("Beschreibung von :X ins Protokoll", Befehl::insProtokoll, "anzeigeVonXB", eigen("", anzeigeVonX)),
    };
}

// Display: the modes of named objects and of whole kinds, the colours.
Zeilen darstellungsZeilen() {
    // The first three rows work on the objects named in :X and wait for Do it; the generated rows
    // after them act when picked. A new kind with a display mode gets its submenu from the kind
    // table without a change here.
    return verbunden({
        {
            vor("Objekte :X verbergen", Befehl::genannteVerbergen, "verbergeX", eigen("", verbergenX)),
            vor("Namen von :X verbergen", Befehl::genannteUnbezeichnet, "entschrifteX", eigen("", entschriftenX)),
            vor("Objekte :X mit Namen zeigen", Befehl::genannteSichtbar, "entbergeX", eigen("", entbergenX)),
        },
        modusEintraege(),
        farbEintraege(),
    });
}

// Settings.
Zeilen einstellungsZeilen() {
    // The number of decimals is fixed in each lambda, so the menu offers exactly 0 to 8 and no
    // field is read for it.
    return {
        tat("0 Dezimalen", [](ViewController& v) { dezWahl(v, 0); }, "dez0Wahl"),
        tat("1 Dezimale", [](ViewController& v) { dezWahl(v, 1); }, "dez1Wahl"),
        tat("2 Dezimalen", [](ViewController& v) { dezWahl(v, 2); }, "dez2Wahl"),
        tat("3 Dezimalen", [](ViewController& v) { dezWahl(v, 3); }, "dez3Wahl"),
        tat("4 Dezimalen", [](ViewController& v) { dezWahl(v, 4); }, "dez4Wahl"),
        tat("5 Dezimalen", [](ViewController& v) { dezWahl(v, 5); }, "dez5Wahl"),
        tat("6 Dezimalen", [](ViewController& v) { dezWahl(v, 6); }, "dez6Wahl"),
        tat("7 Dezimalen", [](ViewController& v) { dezWahl(v, 7); }, "dez7Wahl"),
        tat("8 Dezimalen", [](ViewController& v) { dezWahl(v, 8); }, "dez8Wahl"),
        tat("Maximale Wiederholungen (:X)", setzeRepMax, "setzeRepMax"),
        tat("Strikte Namenswahl ein", strikteWahlAktivieren, "strikteWahlAktivieren"),
        tat("Strikte Namenswahl aus", strikteWahlDeAktivieren, "strikteWahlDeAktivieren"),
    };
}

// Help.
Zeilen hilfeZeilen() {
    return {
        tat("Hilfe und Info", showhelp, "showhelp"),
    };
}

// The menus in their order, each with its rows in menu order; a row takes the name of its menu here.
struct Menue {
    const char* name;
    // Held as a function so that the rows are built when the table is first asked for, not at
    // program start. They draw on tables defined elsewhere, which might not be initialised yet at
    // that point.
    Zeilen (*zeilen)();
};
// This order decides both the order of the entries in the table and that of the names from
// menueGruppen(). A new menu needs a row here; its row function alone has no effect.
const Menue menues[] = {
    {"Datei", dateiZeilen},
    {"Programm", programmZeilen},
    {"Punkte", punktZeilen},
    {"Linien", linienZeilen},
    {"Kreise", kreisZeilen},
    {"Dreiecke", dreieckZeilen},
    {"Polygone und Generatoren", generatorZeilen},
    {"Klumpen", klumpenZeilen},
    {"Abbildungen", abbildungsZeilen},
    {"Berechnungen", rechenZeilen},
    {"Folgen", folgenZeilen},
    {"Objekte", objektZeilen},
    {"Kontrollstrukturen", steuerZeilen},
    {"Darstellung", darstellungsZeilen},
    {"Einstellungen", einstellungsZeilen},
    {"Hilfe", hilfeZeilen},
};

std::vector<MenueEintrag> tabelleBauen() {
    std::vector<MenueEintrag> t;
    // The vector returned by zeilen() lives until the inner loop ends, so its entries may be
    // changed and moved from in place.
    for (const Menue& m : menues)
        for (MenueEintrag& e : m.zeilen()) {
            // Must come before the move. It replaces the empty name that vor() and tat() left, and
            // it is all that ties an entry to its menu.
            e.gruppe = m.name;
            t.push_back(std::move(e));
        }
    return t;
}

}  // namespace

const std::vector<MenueEintrag>& menueEintraege() {
    // Built on the first call and const from then on. The pointers returned by vorschlagsEintrag()
    // and eintragMitKennung() point into this vector and rely on it not growing.
    static const std::vector<MenueEintrag> tabelle = tabelleBauen();
    return tabelle;
}

const std::vector<std::string>& menueGruppen() {
    // Taken straight from menues, so asking for the names doesn't build the entries.
    static const std::vector<std::string> gruppen = [] {
        std::vector<std::string> g;
        for (const Menue& m : menues) g.emplace_back(m.name);
        return g;
    }();
    return gruppen;
}

const MenueEintrag* vorschlagsEintrag(Befehl code) {
    // The first entry with the code wins, and an entry that acts at once can't match because an
    // empty optional is unequal to any code. Should a code be entered twice with builders,
    // bauerTabelle() keeps the first as well, so title and builder still belong together.
    for (const auto& e : menueEintraege())
        if (e.code == code) return &e;
    // Reached also for commands that exist but are written by direct actions alone, such as
    // alleObjekteVereinheitlichen. Callers have to test for null.
    return nullptr;
}

std::string menueWeg(const MenueEintrag& e) {
    std::string weg = e.gruppe;
    // An entry directly in its menu has a null unter, which must not reach the string constructor.
    // The loop is then skipped, giving for example "Datei > Beenden".
    std::string rest = e.unter ? e.unter : "";
    // Takes one submenu per round. "Farbe/T" is cut at position 5: the path becomes "Darstellung >
    // Farbe" and the rest "T". In the next round there is no slash, so substr() with npos takes
    // all of "T" and the rest becomes empty, which ends the loop.
    while (!rest.empty()) {
        const std::size_t schnitt = rest.find('/');
        weg += " > " + rest.substr(0, schnitt);
        rest = schnitt == std::string::npos ? "" : rest.substr(schnitt + 1);
    }
    return weg + " > " + e.titel;
}

const MenueEintrag* eintragMitKennung(const std::string& kennung) {
    // Compares the text, not the pointers, since many kennungen are composed at run time. Each
    // entry must have a kennung that isn't null and is unique; with duplicates the first is found.
    for (const auto& e : menueEintraege())
        if (kennung == e.kennung) return &e;
    return nullptr;
}

const std::vector<BauerZeile>& bauerZeilen() {
    static const std::vector<BauerZeile> zeilen = [] {
        std::vector<BauerZeile> z;
        // Keeps the table's order and takes the entries that have both a code and a builder. The
        // builder expects the code as its second argument; binding a copy of it here leaves a
        // function of the controller alone.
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
        // emplace() doesn't overwrite, so the first row of a code stays.
        for (const auto& z : bauerZeilen()) t.emplace(z.code, z.bauer);
        return t;
    }();
    return tabelle;
}

void menueAusfuehren(ViewController& vc, const MenueEintrag& e) {
    // The code is tested first, so an entry that had both would propose and not act. A proposal
    // writes no line yet; that is left to Do it and bauerAufrufen(). An entry with neither is
    // passed over silently.
    if (e.code)
        vc.vorschlag(*e.code);
    else if (e.aktion)
        e.aktion(vc);
}

// True means that a builder skips its check of the operands and still hands the line to
// codeBearb(). teilfolge(), for instance, then accepts an :X that names no existing sequence, and
// loeschmal() passes its names on unsorted.
bool ungeprueft(Befehl code) {
    // In any mode but direct the answer is no, so the builders' checks apply there.
    if (aktuellerModus != eingabeArt::direct) return false;
    // Either condition is enough. A code that closes an open block counts just while the drawing
    // does not show the list; once it does, only the first condition can skip the check.
    return hinterListeUebersprungen(code) || (!zeichnungZeigtListe() && schliesstOffenenBlock(code));
}

void definiereP(ViewController& vc) {
    // Both reads come before the test of ok, as in definiereKreis() and definiereNeck(). Reading
    // an empty field can raise a warning, so moving liesXY() behind the test would change what the
    // user sees after a refused name.
    auto [ok, name] = vc.liesName2(grafikArt::punkt);
    auto [x, y] = vc.liesXY();
    if (!ok) {
        vc.fehlermeldung();
        return;
    }
    // The four texts are :N, :X, :Y and an unused :Z, followed by the line's three numbers, all
    // zero. The coordinates go in as typed text. definiereZufallsP() writes lines of the same
    // code, so a change to their layout concerns both.
    vc.codeBearb(CodeZeile(Befehl::punktX, {name, x, y, ""}, {0, 0, 0}));
}

// The dispatcher of Do it lives with the table: the builder of the proposed code.
void bauerAufrufen(ViewController& vc, Befehl code) {
    // A code without a menu entry is ignored without a message, which covers commands that can't
    // be proposed.
    if (!vorschlagsEintrag(code)) return;
    const auto& t = bauerTabelle();
    // A code may have an entry but no builder, so the lookup can come up empty; an empty Bauer is
    // passed over too instead of being called.
    if (auto it = t.find(code); it != t.end() && it->second) it->second(vc);
}

}  // namespace zw
