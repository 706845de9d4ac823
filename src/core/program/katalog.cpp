// The catalogue rows, one per command code.
#include "program/katalog.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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

constexpr std::array<Befehlseintrag, alleBefehle.size()> katalog = {{
        {Befehl::loeschen, nurAltn, false},
        {Befehl::umbenennen, neunAltn, true},
        {Befehl::klumpenSamtInhaltLoeschen, nurAltn, false},
        {Befehl::wiederholStart, nurAltn, false},
        {Befehl::wiederholEnde, keineFelder, false},
        {Befehl::bisStart, keineFelder, false},
        {Befehl::bisBedingung, nurAltn, false},
        {Befehl::alleStrahlenVereinheitlichen, nurR1, false},
        {Befehl::schwerPunktVonX, neunAltn, true},
        {Befehl::punktX, punktFelder, true},
        {Befehl::mittelPunkt, neunOb1Ob2, true},
        {Befehl::distanzPunkte, neunAltnOb1, true},
        {Befehl::lotFusspunkt, neunOb1Ob2, true},
        {Befehl::allePolygoneVereinheitlichen, nurR1, false},
        {Befehl::allePunkteVereinheitlichen, nurR1, false},
        {Befehl::alleGeradenVereinheitlichen, nurR1, false},
        {Befehl::alleStreckenVereinheitlichen, nurR1, false},
        {Befehl::leererBefehl, keineFelder, false},
        {Befehl::alleDreieckeVereinheitlichen, nurR1, false},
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
        {Befehl::alleObjekteVereinheitlichen, neunAltnOb1R1, true},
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
        {Befehl::verschiebeUrsprungAuf, nurAltn, false},
        {Befehl::kommentar, nurAltn, false},
        {Befehl::strahlenKlumpen, nurNeun, true},
        {Befehl::schnittpunkte, schnittFelder, true},
        {Befehl::alleKreiseVereinheitlichen, nurR1, false},
        {Befehl::wenn, nurAltn, false},
        {Befehl::sonst, keineFelder, false},
        {Befehl::bedingungEnde, keineFelder, false},
        {Befehl::solange, nurAltn, false},
        {Befehl::solangeEnde, nurAltn, false},
        {Befehl::indiziere, nurAltn, false},
        {Befehl::plusN, neunAltn, false},
        {Befehl::malN, neunAltn, false},
        {Befehl::polygon, neunAltn, true},
        {Befehl::neck, neunAltnOb1, true},
        {Befehl::klon, neunAltn, true},
        {Befehl::alphaKlumpen, neunAltn, true},
        {Befehl::alphaPunktKlumpen, neunAltn, true},
        {Befehl::einhuellen, neunAltn, true},
        {Befehl::minimalEinhuellen, neunAltn, true},
        {Befehl::bildePDekompKlumpen, neunAltn, true},
        {Befehl::bildeSDekompKlumpen, neunAltn, true},
        {Befehl::bildeSpurklumpen, neunAltn, true},
        {Befehl::klumpen, neunAltn, true},
        {Befehl::punkteKlumpen, nurNeun, true},
        {Befehl::kreiseKlumpen, nurNeun, true},
        {Befehl::dreieckeKlumpen, nurNeun, true},
        {Befehl::polygoneKlumpen, nurNeun, true},
        {Befehl::streckenKlumpen, nurNeun, true},
        {Befehl::geradenKlumpen, nurNeun, true},
        {Befehl::bereichern, neunAltn, false},
        {Befehl::beraubeKlumpenUmZelle, beraubeFelder, false},
        {Befehl::endzeile, keineFelder, false},
        {Befehl::spur, spurFelder, false},
        {Befehl::thaleskreis, neunAltnOb1, false},
        {Befehl::halt, keineFelder, false},
        {Befehl::genannteVerbergen, nurAltn, false},
        {Befehl::genannteUnbezeichnet, nurAltn, false},
        {Befehl::genannteSichtbar, nurAltn, false},
        {Befehl::punktAufLinieKlumpen, neunAltn, true},
        {Befehl::rechteckPrep, alleVier, true},
        {Befehl::gitternetz, alleVier, false},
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
        {Befehl::faerbeAlleStrecken, nurR1, false},
        {Befehl::faerbeAlleStrahlen, nurR1, false},
        {Befehl::faerbeAlleGeraden, nurR1, false},
        {Befehl::faerbeAlleDreiecke, nurR1, false},
        {Befehl::faerbeAllePolygone, nurR1, false},
        {Befehl::faerbeAlleKreise, nurR1, false},
        {Befehl::punktBetextung, altnOb1, false},
        {Befehl::minusN, neunAltn, true},
        {Befehl::stauchung, neunAltnOb1, true},
        {Befehl::paralleleDurchPunkt, neunAltnOb1, true},
        {Befehl::paralleleImAbstand, neunAltnOb1, true},
        {Befehl::ohneText, keineFelder, false},
        {Befehl::rechneInhalt, neunAltnR3, true},
        {Befehl::rechneAbstand, neunAltnOb1R3, true},
        {Befehl::rechneDurchmesser, neunAltnR3, true},
        {Befehl::rechneLaenge, neunAltnR3, true},
        {Befehl::rechneWinkel, alleVierR3, true},
        {Befehl::rechneFormel, alleVierR3, false},
        {Befehl::rechneKleinergleich, neunAltnOb1R3, true},
        {Befehl::rechneIstTeilVon, neunAltnOb1R3, true},
        {Befehl::rechneAehnlichkeitsFaktor, neunAltnOb1R3, true},
        {Befehl::rechneKlumpendicke, neunAltnR3, true},
        {Befehl::rechneXwert, neunAltnR3, true},
        {Befehl::rechneYwert, neunAltnR3, true},
        {Befehl::rechneGleich, neunAltnOb1R3, true},
        {Befehl::rechneFolgengliedWert, neunAltnOb1R3, true},
        {Befehl::rechneCos, neunAltnR3, false},
        {Befehl::rechneSin, neunAltnR3, false},
        {Befehl::rechneWurzel, neunAltnR3, false},
        {Befehl::feuerbachkreis, neunAltn, false},
        {Befehl::abbilden, neunAltnOb1, true},
        {Befehl::abbildenUndTauschen, neunAltnOb1, true},
        {Befehl::rechneAbs, neunAltnR3, false},
        {Befehl::rechneMax, neunAltnOb1R3, false},
        {Befehl::rechneExp, neunAltnR3, false},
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

const Befehlseintrag* katalogEintrag(int code) {
    if (code == std::numeric_limits<int>::min()) return nullptr;
    const int betrag = std::abs(code);
    // The rows follow alleBefehle, in ascending order of the number.
    auto it = std::lower_bound(katalog.begin(), katalog.end(), betrag,
                               [](const Befehlseintrag& e, int c) { return nummer(e.befehl) < c; });
    return it != katalog.end() && nummer(it->befehl) == betrag ? &*it : nullptr;
}

}  // namespace zw
