#include "controller/bauer.h"

#include <map>

#include "controller/anzeigebefehle.h"
#include "controller/befehle.h"
#include "controller/steuerbefehle.h"
#include "controller/viewcontroller.h"
#include "platform/platform.h"
#include "program/codezeile.h"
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
        {9, "genSchwerpktvonX", NP::art, A::punkt, K::fehlermeldung},
        {11, "definereMittelpunkt", NP::art, A::punkt, K::fehlermeldung},
        {12, "genDistanzpkte", NP::frei, A::klumpen, K::keiner},
        {13, "definiereLotFP", NP::art, A::punkt, K::fehlermeldung},
        // Lines, segments and rays.
        {20, "definiereGeradeDGl", NP::art, A::gerade, K::fehlermeldung},
        {21, "definiereGerade", NP::art, A::gerade, K::fehlermeldung},
        {23, "definiereSenkrechte", NP::art, A::gerade, K::fehlermeldung},
        {24, "defTangentenpaar", NP::frei, A::gerade, K::keiner},
        {25, "genMittelsenkrechte", NP::art, A::gerade, K::keiner},
        {26, "definiereWinkelhalbierende", NP::art, A::gerade, K::fehlermeldung},
        {27, "definiereTraegerG", NP::art, A::gerade, K::fehlermeldung},
        {28, "genWinkelhalbGeradenpaar", NP::frei, A::gerade, K::keiner},
        {48, "genEuler", NP::art, A::gerade, K::eingabefehler},
        {58, "defStrahl", NP::art, A::strahl, K::eingabefehler},
        {59, "defStreckeAufStrahl", NP::art, A::strecke, K::fehlermeldung},
        {60, "defStrecke", NP::art, A::strecke, K::eingabefehler},
        {220, "definiereParallele", NP::art, A::gerade, K::fehlermeldung},
        {221, "defParaImAbstand", NP::art, A::gerade, K::fehlermeldung},
        // Triangles.
        {29, "defHoehenFPD", NP::art, A::dreieck, K::botschaft},
        {30, "defDreieck", NP::art, A::dreieck, K::fehlermeldung, true},
        {32, "defMittendreck", NP::art, A::dreieck, K::botschaft},
        {33, "genDrWinkelhalbierende", NP::frei, A::gerade, K::keiner},
        {34, "genDreiecksSchwerlinien", NP::art, A::strecke, K::eingabefehler},
        {35, "genDrMittelsenkrechten", NP::frei, A::gerade, K::keiner},
        {36, "defHoehendreck", NP::frei, A::strecke, K::keiner},
        // Circles and arcs.
        {22, "defMarkierbogen", NP::art, A::kreis, K::eingabefehler},
        {37, "genUmkreis", NP::art, A::kreis, K::fehlermeldung, true},
        {38, "genInkreis", NP::art, A::kreis, K::fehlermeldung, true},
        {39, "genDrAnkreise", NP::art, A::kreis, K::eingabefehler},
        {41, "definiereKdP", NP::art, A::kreis, K::eingabefehler},
        {42, "dreiPkteKreis", NP::art, A::kreis, K::keiner},
        {43, "defFasskreis", NP::art, A::kreis, K::eingabefehler},
        {44, "defKreisdXaYuZ", NP::art, A::kreis, K::eingabefehler},
        {45, "defKreisdXuYaZ", NP::art, A::kreis, K::eingabefehler},
        {46, "defBogen", NP::art, A::kreis, K::eingabefehler},
        {86, "genMinikreis", NP::art, A::kreis, K::eingabefehler},
        {105, "defThaleskreis", NP::art, A::kreis, K::eingabefehler},
        {248, "genFeuerbach", NP::art, A::kreis, K::eingabefehler},
        // Mappings.
        {49, "drehstreck", NP::art, A::abbildung, K::hinweis},
        {50, "gleichsinnigeAbb", NP::art, A::abbildung, K::hinweis},
        {52, "gegensinnigeAbb", NP::art, A::abbildung, K::warnung},
        {53, "drehmal", NP::art, A::abbildung, K::piep},
        {54, "streckmal", NP::art, A::abbildung, K::piep},
        {55, "spiegel", NP::art, A::abbildung, K::piep},
        {210, "stauchmal", NP::art, A::abbildung, K::piep},
        // Polygons and generators.
        {31, "stabdiagramm", NP::art, A::polygon, K::hinweis},
        {61, "genHarfe", NP::art, A::klumpen, K::fehlermeldung},
        {62, "genSimplex", NP::art, A::klumpen, K::fehlermeldung},
        {80, "definierePolygon", NP::art, A::polygon, K::keiner},
        {85, "defHuellenPol", NP::art, A::polygon, K::eingabefehler},
        {130, "genRechteck", NP::art, A::polygon, K::fehlermeldung},
        {131, "erzGitternetz", NP::art, A::klumpen, K::fehlermeldung},
        {159, "polygonVerl", NP::frei, A::polygon, K::keiner},
        {160, "torten", NP::art, A::klumpen, K::hinweis},
        {161, "folgen2Poly", NP::art, A::polygon, K::hinweis},
        {162, "fieberkurve", NP::art, A::polygon, K::keiner},
        {163, "fuGraph", NP::art, A::polygon, K::hinweis},
        {164, "xPunktGraph", NP::art, A::polygon, K::hinweis},
        {170, "genPunktserie", NP::frei, A::klumpen, K::keiner},
        {171, "genKreisserie", NP::frei, A::klumpen, K::keiner},
        {172, "genKreiseRing", NP::frei, A::klumpen, K::keiner},
        {173, "genSpiralPunkte", NP::frei, A::klumpen, K::keiner},
        {174, "genParabelPunkte", NP::frei, A::polygon, K::keiner},
        {175, "genEllipsenPunkte", NP::frei, A::polygon, K::keiner},
        // Clusters.
        {69, "defStraKlu", NP::art, A::klumpen, K::keiner},
        {83, "defAlphaKlu", NP::art, A::klumpen, K::keiner},
        {84, "defAlphaPuKlu", NP::art, A::klumpen, K::keiner},
        {89, "defSpuKlu", NP::art, A::klumpen, K::keiner},
        {90, "defKlu", NP::art, A::klumpen, K::keiner},
        {91, "defPuKlu", NP::art, A::klumpen, K::keiner},
        {92, "defKreiKlu", NP::art, A::klumpen, K::keiner},
        {93, "defDreiKlu", NP::art, A::klumpen, K::keiner},
        {94, "defPoKlu", NP::art, A::klumpen, K::keiner},
        {95, "defStreKlu", NP::art, A::klumpen, K::keiner},
        {96, "defGerKlu", NP::art, A::klumpen, K::keiner},
        {98, "beraubeKlu", NP::frei, A::klumpen, K::keiner},
        // Sequences.
        {142, "genArithmFolge", NP::frei, A::folge, K::keiner},
        {143, "genGeomFolge", NP::frei, A::folge, K::keiner},
        {144, "genFolgeAusPK", NP::art, A::folge, K::fehlermeldung},
        {148, "riffle", NP::frei, A::folge, K::keiner},
        {149, "dekomp", NP::frei, A::folge, K::keiner},
        {150, "folgenBild", NP::frei, A::folge, K::keiner},
        {151, "genSummenFolge", NP::frei, A::folge, K::keiner},
        {152, "genProduktFolge", NP::frei, A::folge, K::keiner},
        {153, "appendix", NP::frei, A::folge, K::keiner},
        // Objects.
        {66, "revers", NP::keine, A::folge, K::keiner},
        {180, "tempVFreigabe", NP::keine, A::punkt, K::keiner},
    };
}

void meldeAbgelehntenNamen(ViewController& vc, Kanal k) {
    const std::string satz = "Der Name " + vc.liesName() + " kann hier nicht verwendet werden.";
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

const Bauplan* bauplan(int code) {
    for (const auto& b : bauplaene())
        if (b.code == code) return &b;
    return nullptr;
}

namespace {

// The layout of a code, or nullptr for a code whose line takes nothing from the fields.
const Feldbelegung* belegung(int code) {
    const std::optional<Befehl> b = befehlAus(code);
    return !b || !katalogEintrag(*b).felder.hatFelder ? nullptr : &katalogEintrag(*b).felder;
}

// The translation's :Z only carries a text back into an edited line; its builder does not read it.
bool liestZ(const Feldbelegung& f) { return f.z != Operand::keiner && !f.zNurZurueck; }

}  // namespace

CodeZeile belegteZeile(int code, const std::string& n, const std::string& x, const std::string& y,
                       const std::string& z, const std::string& w) {
    CodeZeile zeile(code, {"", "", "", ""}, {0, 0, 0});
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

CodeZeile vorschlagsVorlage(int code) { return belegteZeile(code, ":N", ":X", ":Y", ":Z", ":W"); }

namespace {

// What a field means for a code whose sentence shows a number in its place: the spiral, parabola and
// ellipse keep :W as the line's first number.
struct Feldbedeutung {
    int code;
    const char* feld;
    const char* bedeutung;
};
constexpr Feldbedeutung feldbedeutungen[] = {
    {173, ":W", "Winkelabstand der Spiralpunkte in Grad"},
    {174, ":W", "Dichte, der Abstand der Schritte längs der Achse (größer als 0)"},
    {175, ":W", "Abstand zwischen Brennpunkt und Hauptscheitel"},
};

}  // namespace

std::string vorschlagsHinweis(int code) {
    std::string hinweis = vorschlagsVorlage(code).code2Text();
    const Feldbelegung* f = belegung(code);
    if (f == nullptr) return hinweis;
    const std::pair<const char*, bool> gelesen[] = {
        {":N", f->n != Operand::keiner}, {":X", f->x != Operand::keiner}, {":Y", f->y != Operand::keiner},
        {":Z", liestZ(*f)},              {":W", f->wIstR1 || f->wIstAnzahl}};
    const std::string satz = hinweis;
    for (const auto& [feld, liest] : gelesen) {
        if (!liest || satz.find(feld) != std::string::npos) continue;
        std::string bedeutung = "Zahl";
        for (const auto& b : feldbedeutungen)
            if (b.code == code && std::string(b.feld) == feld) bedeutung = b.bedeutung;
        hinweis += "\n" + std::string(feld) + ": " + bedeutung;
    }
    return hinweis;
}

Werte liesWerte(ViewController& vc, int code) {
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
    int code;
    const char* name;
    Bauer bauer;
};

std::vector<Sonderbauer> sonderbauer() {
    return {
        {1, "loeschmal", [](ViewController& v) { loeschmal(v); }},
        {40, "definiereKreis", [](ViewController& v) { definiereKreis(v); }},
        {56, "verschieb", verschieb},
        {57, "schermal", schermal},
        {63, "definiereZufallsP", definiereZufallsP},
        {64, "formelAuswertung", formelAuswertung},
        {70, "defSchnittpunkte", defSchnittpunkte},
        {81, "definiereNeck", definiereNeck},
        {82, "defKlon", defKlon},
        {97, "bereichereKlu", bereichereKlu},
        {120, "klumpenAusPunktenAufLinie", klumpenAusPunktenAufLinie},
        {140, "genFlg", genFlg},
        {145, "rotiere", [](ViewController& v) { rotiere(v, -1); }},
        {146, "rotiere", [](ViewController& v) { rotiere(v, 1); }},
        {147, "teilfolge", teilfolge},
        {154, "ohneErstes", ohneErstes},
        {155, "ohneLetztes", ohneLetztes},
        {156, "folgePlus", folgePlus},
        {157, "folgeMal", folgeMal},
        {158, "folgeMinus", folgeMinus},
        {190, "textAnPunkt", textAnPunkt},
        {251, "abbOTausch", abbOTausch},
        {252, "abbMTausch", abbMTausch},
    };
}

}  // namespace

std::string bauerName(int code) {
    if (const Bauplan* b = bauplan(code)) return b->name;
    for (const auto& r : rechenplaene())
        if (r.code == code) return r.name;
    for (const auto& s : sonderbauer())
        if (s.code == code) return s.name;
    return "";
}

void registriereAlleBauer() {
    for (const auto& b : bauplaene()) registriereBauer(b.code, [b](ViewController& v) { baueNachPlan(v, b); });
    for (const auto& r : rechenplaene()) registriereBauer(r.code, [r](ViewController& v) { baueRechnung(v, r); });
    for (auto& s : sonderbauer()) registriereBauer(s.code, s.bauer);
}

namespace {
// The builders stand in the controller's table before the first Do it.
const bool angemeldet = (registriereAlleBauer(), registriereSteuerBefehle(), registriereAnzeigeBefehle(), true);
}  // namespace

}  // namespace zw
