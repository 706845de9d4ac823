// The catalogue rows, one per command code.
#include "program/katalog.h"

namespace zw {

namespace {

constexpr auto k = Operand::keiner;
constexpr auto N = Operand::neun;
constexpr auto A = Operand::altn;
constexpr auto O1 = Operand::ob1;
constexpr auto O2 = Operand::ob2;

constexpr Feldbelegung mit(Feldbelegung b, Traeger t) {
    b.traeger = t;
    return b;
}

constexpr Feldbelegung keineFelder{k, k, k, k, Traeger::keiner, false, false, false, false, false};
constexpr Feldbelegung nurAltn{k, A, k, k};
constexpr Feldbelegung nurNeun{N, k, k, k};
constexpr Feldbelegung neunAltn{N, A, k, k};
constexpr Feldbelegung neunAltnOb1{N, A, O1, k};
constexpr Feldbelegung alleVier{N, A, O1, O2};
constexpr Feldbelegung neunOb1Ob2{N, O1, O2, k};
constexpr Feldbelegung altnOb1{k, A, O1, k};
// The formula lines keep the kind number they carry in the third number.
constexpr Feldbelegung neunAltnR3 = mit(neunAltn, Traeger::real3);
constexpr Feldbelegung neunAltnOb1R3 = mit(neunAltnOb1, Traeger::real3);
constexpr Feldbelegung alleVierR3 = mit(alleVier, Traeger::real3);
constexpr Feldbelegung neunAltnOb1R1 = mit(neunAltnOb1, Traeger::real1);
constexpr Feldbelegung alleVierR1 = mit(alleVier, Traeger::real1);
// The display modes and colours of whole kinds: only the first number, carried while editing.
constexpr Feldbelegung nurR1 = mit(Feldbelegung{}, Traeger::real1);
constexpr Feldbelegung verschiebungFelder{N, A, O1, O2, Traeger::keiner, false, true};
constexpr Feldbelegung punktFelder{N, A, O1, k, Traeger::keiner, true};
constexpr Feldbelegung alleVierWR1{N, A, O1, O2, Traeger::keiner, false, false, true};
constexpr Feldbelegung schnittFelder{N, k, O1, O2};
constexpr Feldbelegung beraubeFelder{O1, O2, k, k};
constexpr Feldbelegung spurFelder{k, A, O1, O2, Traeger::keiner, false, false, false, true};

// The control lines, with the jump addresses the structure check gives them (s the opening line, i the
// closing one): repeat s → i and its end i → s; until s → i − 1 and its end i → s; while s → i and its
// end i → s − 1; if s → its else or its end, else → the end.
using R = Steuerrolle;
constexpr Steuerung wiederholAnfang{.rolle = R::anfang, .kleinsteAdresse = 1};
constexpr Steuerung wiederholSchluss{.rolle = R::ende, .schliesst = {Befehl::wiederholStart}, .zurueck = 0,
                                     .kleinsteAdresse = 0};
constexpr Steuerung bisAnfang{.rolle = R::anfang, .kleinsteAdresse = 0};
constexpr Steuerung bisSchluss{.rolle = R::ende, .schliesst = {Befehl::bisStart}, .zurueck = 0, .vor = -1,
                               .zaehler = true, .kleinsteAdresse = 0};
constexpr Steuerung wennAnfang{.rolle = R::anfang, .kleinsteAdresse = 0};
constexpr Steuerung sonstMitte{.rolle = R::mitte, .schliesst = {Befehl::wenn}, .kleinsteAdresse = 1};
constexpr Steuerung wennSchluss{.rolle = R::ende, .schliesst = {Befehl::wenn, Befehl::sonst}};
constexpr Steuerung solangeAnfang{.rolle = R::anfang, .kleinsteAdresse = 0};
constexpr Steuerung solangeSchluss{.rolle = R::ende, .schliesst = {Befehl::solange}, .zurueck = -1,
                                   .zaehler = true, .kleinsteAdresse = 0};
constexpr Steuerung lenktLauf{.rolle = R::lauf};

// A line that looks at every object of the store, or of one kind.
constexpr Befehlseintrag alle(Befehlseintrag e) {
    e.siehtAlle = true;
    return e;
}

constexpr std::array<Befehlseintrag, alleBefehle.size()> katalog = {{
        {Befehl::loeschen, nurAltn, false},
        {Befehl::umbenennen, neunAltn, true},
        {Befehl::klumpenSamtInhaltLoeschen, nurAltn, false},
        {Befehl::wiederholStart, nurAltn, false, wiederholAnfang},
        {Befehl::wiederholEnde, keineFelder, false, wiederholSchluss},
        {Befehl::bisStart, keineFelder, false, bisAnfang},
        {Befehl::bisBedingung, nurAltn, false, bisSchluss},
        alle({Befehl::alleStrahlenVereinheitlichen, nurR1, false}),
        {Befehl::schwerPunktVonX, neunAltn, true},
        {Befehl::punktX, punktFelder, true},
        {Befehl::mittelPunkt, neunOb1Ob2, true},
        {Befehl::distanzPunkte, neunAltnOb1, true},
        {Befehl::lotFusspunkt, neunOb1Ob2, true},
        alle({Befehl::allePolygoneVereinheitlichen, nurR1, false}),
        alle({Befehl::allePunkteVereinheitlichen, nurR1, false}),
        alle({Befehl::alleGeradenVereinheitlichen, nurR1, false}),
        alle({Befehl::alleStreckenVereinheitlichen, nurR1, false}),
        {Befehl::leererBefehl, keineFelder, false},
        alle({Befehl::alleDreieckeVereinheitlichen, nurR1, false}),
        {Befehl::geradeDurchGleichung, alleVier, true},
        {Befehl::geradeDurch2Punkte, neunOb1Ob2, true},
        {Befehl::markierBogen, alleVierR1, true},
        {Befehl::senkrechte, neunAltnOb1R1, true},
        {Befehl::kreisTangenten, neunOb1Ob2, true},
        {Befehl::mittelsenkrechte, neunOb1Ob2, true},
        {Befehl::winkelhalbierende, alleVier, true},
        {Befehl::traegerGerade, neunAltn, true},
        {Befehl::winkelhalbierendeZweierGeraden, neunOb1Ob2, true},
        {Befehl::hFPDreieck, neunAltn, true},
        {Befehl::dreieck, neunAltn, true},
        {Befehl::stabdiagramm, alleVier, true},
        {Befehl::mittendreieck, neunAltn, true},
        {Befehl::dreiecksWinkelhalbierende, neunAltn, true},
        {Befehl::dreiecksSchwerlinien, neunAltn, true},
        {Befehl::dreiecksMittelsenkrechten, neunAltn, true},
        {Befehl::dreiecksHoehen, neunAltn, true},
        {Befehl::umkreis, neunAltn, true},
        {Befehl::inkreis, neunAltn, true},
        {Befehl::ankreise, neunAltn, true},
        {Befehl::kreis, neunAltnOb1, true},
        {Befehl::kreisDurch1, neunAltnOb1, true},
        {Befehl::kreisDurch3, neunAltn, true},
        {Befehl::fasskreis, neunAltnOb1, true},
        {Befehl::kreiseDurchPunktAnZweiGeraden, alleVier, true},
        {Befehl::kreisDurchZweiPunktAnGerade, alleVier, true},
        {Befehl::bogen, alleVier, true},
        {Befehl::insProtokoll, nurAltn, false},
        {Befehl::eulergerade, neunAltn, true},
        {Befehl::drehstreckung, alleVier, true},
        {Befehl::gleichsinnigeAbb, neunAltnOb1R1, true},
        alle({Befehl::alleObjekteVereinheitlichen, neunAltnOb1R1, true}),
        {Befehl::gegensinnigeAbb, neunAltnOb1R1, true},
        {Befehl::drehung, neunAltnOb1R1, true},
        {Befehl::streckung, neunAltnOb1, true},
        {Befehl::spiegelung, neunAltn, true},
        {Befehl::verschiebung, verschiebungFelder, true},
        {Befehl::scherung, alleVier, true},
        {Befehl::strahl, neunAltnOb1, true},
        {Befehl::streckeAufStrahl, alleVier, true},
        {Befehl::strecke, neunAltnOb1, true},
        {Befehl::harfe, alleVier, true},
        {Befehl::erzeugeSimplex, alleVier, true},
        {Befehl::zufallspunkte, neunAltn, true},
        {Befehl::zahlOderFunktion, neunAltnR3, false},
        {Befehl::tauschen, altnOb1, false},
        {Befehl::umkehren, nurAltn, false},
        alle({Befehl::verschiebeUrsprungAuf, nurAltn, false}),
        {Befehl::kommentar, nurAltn, false},
        alle({Befehl::strahlenKlumpen, nurNeun, true}),
        {Befehl::schnittpunkte, schnittFelder, true},
        alle({Befehl::alleKreiseVereinheitlichen, nurR1, false}),
        {Befehl::wenn, nurAltn, false, wennAnfang},
        {Befehl::sonst, keineFelder, false, sonstMitte},
        {Befehl::bedingungEnde, keineFelder, false, wennSchluss},
        {Befehl::solange, nurAltn, false, solangeAnfang},
        {Befehl::solangeEnde, nurAltn, false, solangeSchluss},
        {Befehl::indiziere, nurAltn, false},
        {Befehl::plusN, neunAltn, false},
        {Befehl::malN, neunAltn, false},
        {Befehl::polygon, neunAltn, true},
        {Befehl::neck, neunAltnOb1, true},
        {Befehl::klon, neunAltn, true},
        alle({Befehl::alphaKlumpen, neunAltn, true}),
        alle({Befehl::alphaPunktKlumpen, neunAltn, true}),
        {Befehl::einhuellen, neunAltn, true},
        {Befehl::minimalEinhuellen, neunAltn, true},
        {Befehl::bildePDekompKlumpen, neunAltn, true},
        {Befehl::bildeSDekompKlumpen, neunAltn, true},
        {Befehl::bildeSpurklumpen, neunAltn, true},
        {Befehl::klumpen, neunAltn, true},
        alle({Befehl::punkteKlumpen, nurNeun, true}),
        alle({Befehl::kreiseKlumpen, nurNeun, true}),
        alle({Befehl::dreieckeKlumpen, nurNeun, true}),
        alle({Befehl::polygoneKlumpen, nurNeun, true}),
        alle({Befehl::streckenKlumpen, nurNeun, true}),
        alle({Befehl::geradenKlumpen, nurNeun, true}),
        {Befehl::bereichern, neunAltn, false},
        {Befehl::beraubeKlumpenUmZelle, beraubeFelder, false},
        {Befehl::endzeile, keineFelder, false},
        {Befehl::spur, spurFelder, false, lenktLauf},
        {Befehl::thaleskreis, neunAltnOb1, false},
        {Befehl::halt, keineFelder, false, lenktLauf},
        {Befehl::genannteVerbergen, nurAltn, false},
        {Befehl::genannteUnbezeichnet, nurAltn, false},
        {Befehl::genannteSichtbar, nurAltn, false},
        alle({Befehl::punktAufLinieKlumpen, neunAltn, true}),
        {Befehl::rechteckPrep, alleVier, true},
        {Befehl::gitternetzImViereck, alleVier, false},
        {Befehl::folge, neunAltn, true},
        {Befehl::folgenglied, neunAltnOb1, false},
        {Befehl::arithFolge, alleVier, true},
        {Befehl::geomFolge, alleVier, true},
        {Befehl::folgeAusPunktkoordinatenImKlumpen, neunAltn, false},
        {Befehl::rotationLinks, nurNeun, true},
        {Befehl::rotationRechts, nurNeun, false},
        {Befehl::teilfolge, alleVier, true},
        {Befehl::riffle, neunAltnOb1, true},
        {Befehl::dekomponiere, neunAltnOb1, true},
        {Befehl::bildfolge, neunAltnOb1, false},
        {Befehl::summenFolge, neunAltnOb1, true},
        {Befehl::produktFolge, neunAltnOb1, true},
        {Befehl::appendFolge, neunAltnOb1, true},
        {Befehl::folgeOhneErstes, nurNeun, true},
        {Befehl::folgeOhneLetztes, nurNeun, true},
        {Befehl::summenFolge2, neunAltn, true},
        {Befehl::produktFolge2, neunAltn, true},
        {Befehl::differenzFolge2, neunAltn, true},
        {Befehl::polyPlus, neunAltn, false},
        {Befehl::torte, alleVier, true},
        {Befehl::polyAusFolge, neunAltnOb1, true},
        {Befehl::fieberkurve, alleVier, false},
        {Befehl::fuGraph, neunAltnOb1, false},
        {Befehl::xPunktGraph, alleVier, false},
        {Befehl::punktserie, alleVier, true},
        {Befehl::kreisserie, alleVier, true},
        {Befehl::kreiseSerieKlumpen, alleVier, true},
        {Befehl::spiralPunktKlumpenPrep, alleVierWR1, true},
        {Befehl::parabelPrep, alleVierWR1, true},
        {Befehl::ellipsePrep, alleVierWR1, true},
        {Befehl::gibFrei, nurAltn, false},
        {Befehl::alletVsFreigeben, keineFelder, false},
        alle({Befehl::faerbeAlleStrecken, nurR1, false}),
        alle({Befehl::faerbeAlleStrahlen, nurR1, false}),
        alle({Befehl::faerbeAlleGeraden, nurR1, false}),
        alle({Befehl::faerbeAlleDreiecke, nurR1, false}),
        alle({Befehl::faerbeAllePolygone, nurR1, false}),
        alle({Befehl::faerbeAlleKreise, nurR1, false}),
        {Befehl::punktBetextung, altnOb1, false},
        {Befehl::minusN, neunAltn, true},
        {Befehl::stauchung, neunAltnOb1, true},
        {Befehl::paralleleDurchPunkt, neunAltnOb1, true},
        {Befehl::paralleleImAbstand, neunAltnOb1, true},
        {Befehl::ohneText, keineFelder, false},
        {Befehl::rechneInhalt, neunAltnR3, true, {}, berechnung::inhalt},
        {Befehl::rechneAbstand, neunAltnOb1R3, true, {}, berechnung::abstand},
        {Befehl::rechneDurchmesser, neunAltnR3, true, {}, berechnung::durchmesser},
        {Befehl::rechneLaenge, neunAltnR3, true, {}, berechnung::laenge},
        {Befehl::rechneWinkel, alleVierR3, true, {}, berechnung::winkel},
        {Befehl::rechneFormel, alleVierR3, false, {}, berechnung::komplex},
        {Befehl::rechneKleinergleich, neunAltnOb1R3, true, {}, berechnung::kleinergleich},
        {Befehl::rechneIstTeilVon, neunAltnOb1R3, true, {}, berechnung::istTeilVon},
        {Befehl::rechneAehnlichkeitsFaktor, neunAltnOb1R3, true, {}, berechnung::aehnlichkeitsFaktor},
        {Befehl::rechneKlumpendicke, neunAltnR3, true, {}, berechnung::klumpendicke},
        {Befehl::rechneXwert, neunAltnR3, true, {}, berechnung::xwert},
        {Befehl::rechneYwert, neunAltnR3, true, {}, berechnung::ywert},
        {Befehl::rechneGleich, neunAltnOb1R3, true, {}, berechnung::gleich},
        {Befehl::rechneFolgengliedWert, neunAltnOb1R3, true, {}, berechnung::folgenglied},
        {Befehl::rechneCos, neunAltnR3, false, {}, berechnung::cos},
        {Befehl::rechneSin, neunAltnR3, false, {}, berechnung::sin},
        {Befehl::rechneWurzel, neunAltnR3, false, {}, berechnung::wurzel},
        {Befehl::feuerbachkreis, neunAltn, false},
        {Befehl::abbilden, neunAltnOb1, true},
        {Befehl::abbildenUndTauschen, neunAltnOb1, true},
        {Befehl::rechneAbs, neunAltnR3, false, {}, berechnung::abs},
        {Befehl::rechneMax, neunAltnOb1R3, false, {}, berechnung::max},
        {Befehl::rechneExp, neunAltnR3, false, {}, berechnung::exp},
        {Befehl::faerbeSchwarz, nurAltn, false},
        {Befehl::faerbeRot, nurAltn, false},
        {Befehl::faerbeBlau, nurAltn, false},
        {Befehl::faerbeGruen, nurAltn, false},
        {Befehl::faerbeHellblau, nurAltn, false},
        {Befehl::faerbeOrange, nurAltn, false},
        {Befehl::faerbeBraun, nurAltn, false},
}};

}  // namespace

const std::array<Befehlseintrag, alleBefehle.size()>& befehlskatalog() { return katalog; }

// The rows follow alleBefehle, so a command's row stands at its place there.
static_assert([] {
    for (std::size_t i = 0; i < katalog.size(); ++i)
        if (katalog[i].befehl != alleBefehle[i]) return false;
    return true;
}());

const Befehlseintrag& katalogEintrag(Befehl b) { return katalog[befehlsIndex(b)]; }

}  // namespace zw
