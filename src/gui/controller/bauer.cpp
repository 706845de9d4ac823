#include "controller/bauer.h"

#include "controller/befehle.h"
#include "controller/viewcontroller.h"
#include "model/utf8.h"
#include "platform/platform.h"
#include "program/codezeile.h"
#include "program/descriptions/saetze.h"
#include "program/katalog.h"
#include "store/namen.h"

namespace zw {

namespace {

using NP = NamensPruefung;
using K = Kanal;
using A = grafikArt;

// One row per builder that reads its fields by the code's layout and puts them in the places the layout
// gives. The kind matters only for NP::art.
std::vector<Bauplan> tabelle() {
    return {
        // Points.
        {Befehl::schwerPunktVonX, "genSchwerpktvonX", NP::art, A::punkt, K::fehlermeldung},
        {Befehl::mittelPunkt, "definereMittelpunkt", NP::art, A::punkt, K::fehlermeldung},
        {Befehl::distanzPunkte, "genDistanzpkte", NP::frei, A::klumpen, K::keiner},
        {Befehl::lotFusspunkt, "definiereLotFP", NP::art, A::punkt, K::fehlermeldung},
        // Lines, segments and rays.
        {Befehl::geradeDurchGleichung, "definiereGeradeDGl", NP::art, A::gerade, K::fehlermeldung},
        {Befehl::geradeDurch2Punkte, "definiereGerade", NP::art, A::gerade, K::fehlermeldung},
        {Befehl::senkrechte, "definiereSenkrechte", NP::art, A::gerade, K::fehlermeldung},
        {Befehl::kreisTangenten, "defTangentenpaar", NP::frei, A::gerade, K::keiner},
        {Befehl::mittelsenkrechte, "genMittelsenkrechte", NP::art, A::gerade, K::keiner},
        {Befehl::winkelhalbierende, "definiereWinkelhalbierende", NP::art, A::gerade, K::fehlermeldung},
        {Befehl::traegerGerade, "definiereTraegerG", NP::art, A::gerade, K::fehlermeldung},
        {Befehl::winkelhalbierendeZweierGeraden, "genWinkelhalbGeradenpaar", NP::frei, A::gerade, K::keiner},
        {Befehl::eulergerade, "genEuler", NP::art, A::gerade, K::eingabefehler},
        {Befehl::strahl, "defStrahl", NP::art, A::strahl, K::eingabefehler},
        {Befehl::streckeAufStrahl, "defStreckeAufStrahl", NP::art, A::strecke, K::fehlermeldung},
        {Befehl::strecke, "defStrecke", NP::art, A::strecke, K::eingabefehler},
        {Befehl::paralleleDurchPunkt, "definiereParallele", NP::art, A::gerade, K::fehlermeldung},
        {Befehl::paralleleImAbstand, "defParaImAbstand", NP::art, A::gerade, K::fehlermeldung},
        // Triangles.
        {Befehl::hFPDreieck, "defHoehenFPD", NP::art, A::dreieck, K::botschaft},
        {Befehl::dreieck, "defDreieck", NP::art, A::dreieck, K::fehlermeldung, true},
        {Befehl::mittendreieck, "defMittendreck", NP::art, A::dreieck, K::botschaft},
        {Befehl::dreiecksWinkelhalbierende, "genDrWinkelhalbierende", NP::frei, A::gerade, K::keiner},
        {Befehl::dreiecksSchwerlinien, "genDreiecksSchwerlinien", NP::art, A::strecke, K::eingabefehler},
        {Befehl::dreiecksMittelsenkrechten, "genDrMittelsenkrechten", NP::frei, A::gerade, K::keiner},
        {Befehl::dreiecksHoehen, "defHoehendreck", NP::frei, A::strecke, K::keiner},
        // Circles and arcs.
        {Befehl::markierBogen, "defMarkierbogen", NP::art, A::kreis, K::eingabefehler},
        {Befehl::umkreis, "genUmkreis", NP::art, A::kreis, K::fehlermeldung, true},
        {Befehl::inkreis, "genInkreis", NP::art, A::kreis, K::fehlermeldung, true},
        {Befehl::ankreise, "genDrAnkreise", NP::art, A::kreis, K::eingabefehler},
        {Befehl::kreisDurch1, "definiereKdP", NP::art, A::kreis, K::eingabefehler},
        {Befehl::kreisDurch3, "dreiPkteKreis", NP::art, A::kreis, K::keiner},
        {Befehl::fasskreis, "defFasskreis", NP::art, A::kreis, K::eingabefehler},
        {Befehl::kreiseDurchPunktAnZweiGeraden, "defKreisdXaYuZ", NP::art, A::kreis, K::eingabefehler},
        {Befehl::kreisDurchZweiPunktAnGerade, "defKreisdXuYaZ", NP::art, A::kreis, K::eingabefehler},
        {Befehl::bogen, "defBogen", NP::art, A::kreis, K::eingabefehler},
        {Befehl::minimalEinhuellen, "genMinikreis", NP::art, A::kreis, K::eingabefehler},
        {Befehl::thaleskreis, "defThaleskreis", NP::art, A::kreis, K::eingabefehler},
        {Befehl::feuerbachkreis, "genFeuerbach", NP::art, A::kreis, K::eingabefehler},
        // Mappings.
        {Befehl::drehstreckung, "drehstreck", NP::art, A::abbildung, K::hinweis},
        {Befehl::gleichsinnigeAbb, "gleichsinnigeAbb", NP::art, A::abbildung, K::hinweis},
        {Befehl::gegensinnigeAbb, "gegensinnigeAbb", NP::art, A::abbildung, K::warnung},
        {Befehl::drehung, "drehmal", NP::art, A::abbildung, K::piep},
        {Befehl::streckung, "streckmal", NP::art, A::abbildung, K::piep},
        {Befehl::spiegelung, "spiegel", NP::art, A::abbildung, K::piep},
        {Befehl::stauchung, "stauchmal", NP::art, A::abbildung, K::piep},
        // Polygons and generators.
        {Befehl::stabdiagramm, "stabdiagramm", NP::art, A::polygon, K::hinweis},
        {Befehl::harfe, "genHarfe", NP::art, A::klumpen, K::fehlermeldung},
        {Befehl::erzeugeSimplex, "genSimplex", NP::art, A::klumpen, K::fehlermeldung},
        {Befehl::polygon, "definierePolygon", NP::art, A::polygon, K::keiner},
        {Befehl::einhuellen, "defHuellenPol", NP::art, A::polygon, K::eingabefehler},
        {Befehl::rechteckPrep, "genRechteck", NP::art, A::polygon, K::fehlermeldung},
        {Befehl::gitternetzImViereck, "erzGitternetz", NP::art, A::klumpen, K::fehlermeldung},
        {Befehl::polyPlus, "polygonVerl", NP::frei, A::polygon, K::keiner},
        {Befehl::torte, "torten", NP::art, A::klumpen, K::hinweis},
        {Befehl::polyAusFolge, "folgen2Poly", NP::art, A::polygon, K::hinweis},
        {Befehl::fieberkurve, "fieberkurve", NP::art, A::polygon, K::keiner},
        {Befehl::fuGraph, "fuGraph", NP::art, A::polygon, K::hinweis},
        {Befehl::xPunktGraph, "xPunktGraph", NP::art, A::polygon, K::hinweis},
        {Befehl::punktserie, "genPunktserie", NP::frei, A::klumpen, K::keiner},
        {Befehl::kreisserie, "genKreisserie", NP::frei, A::klumpen, K::keiner},
        {Befehl::kreiseSerieKlumpen, "genKreiseRing", NP::frei, A::klumpen, K::keiner},
        {Befehl::spiralPunktKlumpenPrep, "genSpiralPunkte", NP::frei, A::klumpen, K::keiner},
        {Befehl::parabelPrep, "genParabelPunkte", NP::frei, A::polygon, K::keiner},
        {Befehl::ellipsePrep, "genEllipsenPunkte", NP::frei, A::polygon, K::keiner},
        // Clusters.
        {Befehl::strahlenKlumpen, "defStraKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::alphaKlumpen, "defAlphaKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::alphaPunktKlumpen, "defAlphaPuKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::bildeSpurklumpen, "defSpuKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::klumpen, "defKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::punkteKlumpen, "defPuKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::kreiseKlumpen, "defKreiKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::dreieckeKlumpen, "defDreiKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::polygoneKlumpen, "defPoKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::streckenKlumpen, "defStreKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::geradenKlumpen, "defGerKlu", NP::art, A::klumpen, K::keiner},
        {Befehl::beraubeKlumpenUmZelle, "beraubeKlu", NP::frei, A::klumpen, K::keiner},
        // Sequences.
        {Befehl::arithFolge, "genArithmFolge", NP::frei, A::folge, K::keiner},
        {Befehl::geomFolge, "genGeomFolge", NP::frei, A::folge, K::keiner},
        {Befehl::folgeAusPunktkoordinatenImKlumpen, "genFolgeAusPK", NP::art, A::folge, K::fehlermeldung},
        {Befehl::riffle, "riffle", NP::frei, A::folge, K::keiner},
        {Befehl::dekomponiere, "dekomp", NP::frei, A::folge, K::keiner},
        {Befehl::bildfolge, "folgenBild", NP::frei, A::folge, K::keiner},
        {Befehl::summenFolge, "genSummenFolge", NP::frei, A::folge, K::keiner},
        {Befehl::produktFolge, "genProduktFolge", NP::frei, A::folge, K::keiner},
        {Befehl::appendFolge, "appendix", NP::frei, A::folge, K::keiner},
        // Objects.
        {Befehl::umkehren, "revers", NP::keine, A::folge, K::keiner},
        {Befehl::gibFrei, "tempVFreigabe", NP::keine, A::punkt, K::keiner},
    };
}

void meldeAbgelehntenNamen(ViewController& vc, Kanal k) {
    const std::string n = vc.liesName();
    const std::string satz = (n.empty() ? leeresNamensfeld : "Der Name " + zitat(n) + " kann hier nicht verwendet werden.") +
                             "\n" + vc.wieWeiter();
    switch (k) {
        case Kanal::keiner: break;
        case Kanal::fehlermeldung: vc.fehlermeldung(); break;
        case Kanal::eingabefehler: vc.eingabefehler(); break;
        case Kanal::piep: piep(); break;
        case Kanal::hinweis: vc.hinweis(satz); break;
        case Kanal::warnung: vc.zeigeWarnung(satz, 1); break;
        case Kanal::botschaft:
            vc.botschaft(satz);
            vc.fehlermeldung();
            break;
    }
}

}  // namespace

const std::vector<Bauplan>& bauplaene() {
    static const std::vector<Bauplan> t = tabelle();
    return t;
}

const Bauplan* bauplan(Befehl code) {
    for (const auto& b : bauplaene())
        if (b.code == code) return &b;
    return nullptr;
}

namespace {

// The layout of a code, or nullptr for a code whose line takes nothing from the fields.
const Feldbelegung* belegung(Befehl code) {
    const Feldbelegung& f = katalogEintrag(code).felder;
    return f.hatFelder ? &f : nullptr;
}

// The translation's :Z only carries a text back into an edited line; its builder does not read it.
bool liestZ(const Feldbelegung& f) { return f.z != Operand::keiner && !f.zNurZurueck; }

}  // namespace

CodeZeile belegteZeile(Befehl code, const std::string& n, const std::string& x, const std::string& y,
                       const std::string& z, const std::string& w) {
    CodeZeile zeile(code);
    const Feldbelegung* f = belegung(code);
    if (f == nullptr) return zeile;
    auto setze = [&](Operand o, const std::string& text) {
        if (o != Operand::keiner) zeile.ziel[static_cast<std::size_t>(o)] = text;
    };
    setze(f->n, n);
    setze(f->x, x);
    setze(f->y, y);
    if (liestZ(*f)) setze(f->z, z);
    if (f->wIstAnzahl) zeile.ziel[static_cast<std::size_t>(Operand::neun)] = w;
    return zeile;
}

CodeZeile vorschlagsVorlage(Befehl code) { return belegteZeile(code, ":N", ":X", ":Y", ":Z", ":W"); }

namespace {

// What a field means where the sentence alone does not say all of it: the spiral, parabola and ellipse
// keep :W as the line's first number, which the sentence shows in its place.
struct Feldbedeutung {
    Befehl code;
    const char* feld;
    const char* bedeutung;
};
constexpr Feldbedeutung feldbedeutungen[] = {
    {Befehl::spiralPunktKlumpenPrep, ":W", "Winkelabstand der Spiralpunkte in Grad"},
    {Befehl::parabelPrep, ":W", "Dichte, der Abstand der Schritte längs der Achse (größer als 0)"},
    {Befehl::ellipsePrep, ":W", "Abstand zwischen Brennpunkt und Hauptscheitel"},
};

}  // namespace

std::string vorschlagsHinweis(Befehl code) {
    const Feldbelegung* f = belegung(code);
    // A field that gives the line's first number stands where the sentence shows that number: a 0.0
    // there would read like a value already chosen.
    const CodeZeile vorlage = vorschlagsVorlage(code);
    std::string hinweis = f != nullptr && f->wIstR1 ? code2Text(vorlage, ":W") : vorlage.code2Text();
    if (f == nullptr) return hinweis;
    const std::pair<const char*, bool> gelesen[] = {
        {":N", f->n != Operand::keiner}, {":X", f->x != Operand::keiner}, {":Y", f->y != Operand::keiner},
        {":Z", liestZ(*f)},              {":W", f->wIstR1 || f->wIstAnzahl}};
    const std::string satz = hinweis;
    for (const auto& [feld, liest] : gelesen) {
        if (!liest) continue;
        const char* bedeutung = nullptr;
        for (const auto& b : feldbedeutungen)
            if (b.code == code && std::string(b.feld) == feld) bedeutung = b.bedeutung;
        if (bedeutung == nullptr && satz.find(feld) != std::string::npos) continue;
        hinweis += "\n" + std::string(feld) + ": " + (bedeutung ? bedeutung : "Zahl");
    }
    return hinweis;
}

Werte liesWerte(ViewController& vc, Befehl code) {
    Werte w;
    const Feldbelegung* f = belegung(code);
    if (f == nullptr) return w;
    const bool mitX = f->x != Operand::keiner;
    const bool mitY = f->y != Operand::keiner;
    const bool mitZ = liestZ(*f);
    if (mitX && mitY && mitZ) {
        std::tie(w.x, w.y, w.z) = vc.liesXYZ();
    } else if (mitX && mitY) {
        std::tie(w.x, w.y) = vc.liesXY();
    } else {
        if (mitX) w.x = vc.liesXString();
        if (mitY) w.y = vc.liesYString();
        if (mitZ) w.z = vc.liesZString();
    }
    return w;
}

void baueNachPlan(ViewController& vc, const Bauplan& b) {
    const Feldbelegung* f = belegung(b.code);
    const bool mitN = f != nullptr && f->n != Operand::keiner;
    bool ok = true;
    std::string n;
    Werte w;
    auto liesN = [&] {
        if (!mitN) return;
        if (b.pruefung == NamensPruefung::art) {
            auto r = vc.liesName2(b.art);
            ok = r.first;
            n = r.second;
        } else if (b.pruefung == NamensPruefung::frei) {
            n = vc.liesName();
        }
    };
    if (b.xZuerst) {
        w = liesWerte(vc, b.code);
        liesN();
    } else {
        liesN();
        w = liesWerte(vc, b.code);
    }
    if (!ok) {
        meldeAbgelehntenNamen(vc, b.kanal);
        return;
    }
    CodeZeile zeile = belegteZeile(b.code, n, w.x, w.y, w.z);
    if (f != nullptr && f->wIstR1) zeile.nummer[0] = vc.liesWDouble();
    vc.codeBearb(zeile);
}

namespace {

struct Sonderbauer {
    Befehl code;
    const char* name;
    Bauer bauer;
};

std::vector<Sonderbauer> sonderbauer() {
    return {
        {Befehl::loeschen, "loeschmal", [](ViewController& v) { loeschmal(v); }},
        {Befehl::kreis, "definiereKreis", [](ViewController& v) { definiereKreis(v); }},
        {Befehl::verschiebung, "verschieb", verschieb},
        {Befehl::scherung, "schermal", schermal},
        {Befehl::zufallspunkte, "definiereZufallsP", definiereZufallsP},
        {Befehl::zahlOderFunktion, "formelAuswertung", formelAuswertung},
        {Befehl::schnittpunkte, "defSchnittpunkte", defSchnittpunkte},
        {Befehl::neck, "definiereNeck", definiereNeck},
        {Befehl::klon, "defKlon", defKlon},
        {Befehl::bereichern, "bereichereKlu", bereichereKlu},
        {Befehl::punktAufLinieKlumpen, "klumpenAusPunktenAufLinie", klumpenAusPunktenAufLinie},
        {Befehl::folge, "genFlg", genFlg},
        {Befehl::rotationLinks, "rotiere", [](ViewController& v) { rotiere(v, -1); }},
        {Befehl::rotationRechts, "rotiere", [](ViewController& v) { rotiere(v, 1); }},
        {Befehl::teilfolge, "teilfolge", teilfolge},
        {Befehl::folgeOhneErstes, "ohneErstes", ohneErstes},
        {Befehl::folgeOhneLetztes, "ohneLetztes", ohneLetztes},
        {Befehl::summenFolge2, "folgePlus", folgePlus},
        {Befehl::produktFolge2, "folgeMal", folgeMal},
        {Befehl::differenzFolge2, "folgeMinus", folgeMinus},
        {Befehl::punktBetextung, "textAnPunkt", textAnPunkt},
        {Befehl::abbilden, "abbOTausch", abbOTausch},
        {Befehl::abbildenUndTauschen, "abbMTausch", abbMTausch},
    };
}

}  // namespace

std::string bauerName(Befehl code) {
    if (const Bauplan* b = bauplan(code)) return b->name;
    for (const auto& r : rechenplaene())
        if (r.code == code) return r.name;
    for (const auto& s : sonderbauer())
        if (s.code == code) return s.name;
    return "";
}

std::vector<BauerZeile> objektBauer() {
    std::vector<BauerZeile> z;
    for (const auto& b : bauplaene()) z.push_back({b.code, [b](ViewController& v) { baueNachPlan(v, b); }});
    for (const auto& r : rechenplaene()) z.push_back({r.code, [r](ViewController& v) { baueRechnung(v, r); }});
    for (auto& s : sonderbauer()) z.push_back({s.code, std::move(s.bauer)});
    return z;
}

}  // namespace zw
