// Weak stand-ins for the operations of other folders that the interpreter calls. Each does the least
// that the interpreter relies on (most do nothing); the owner's definition replaces it at link time.
#include "program/standins.h"

#include <cmath>

#include "constructions/constructions.h"
#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "model/model.h"
#include "model/zahltext.h"
#include "numbers/numbers.h"
#include "program/state.h"
#include "store/store.h"

#define ZW_SCHWACH [[gnu::weak]]
using S = const std::string&;

namespace zw {

// ---- stand-ins until constructions lands ----------------------------------------------------------
ZW_SCHWACH void genLotFusspunkt(S, S, S) {}
ZW_SCHWACH void genSenkrechte(S, S, S) {}
ZW_SCHWACH void kreisTangenten(S, S, S) {}
ZW_SCHWACH void genWinkelhalbierende(S, S, S, S) {}
ZW_SCHWACH void genWinkelhalbierendeZweierGeraden(S, S, S) {}
ZW_SCHWACH void genParalleleDurchPunkt(S, S, S) {}
ZW_SCHWACH void genParalleleImAbstand(S, S, S) {}
ZW_SCHWACH void genDreiecksWinkelhalbierende(S, S) {}
ZW_SCHWACH void genDreiecksSchwerlinien(S, S) {}
ZW_SCHWACH void genDreiecksMittelsenkrechten(S, S) {}
ZW_SCHWACH void genDreiecksHoehen(S, S) {}
ZW_SCHWACH void genMarkierBogen(S, S, S, S) {}
ZW_SCHWACH void genUmkreis(S, S) {}
ZW_SCHWACH void genInkreis(S, S) {}
ZW_SCHWACH void genAnkreise(S, S) {}
ZW_SCHWACH void genKreisDurch1(S, S, S) {}
ZW_SCHWACH void genKreisDurch3(S, S) {}
ZW_SCHWACH void genFasskreis(S, S, S) {}
ZW_SCHWACH void genKreiseDurchPunktAnZweiGeraden(S, S, S, S) {}
ZW_SCHWACH void genKreisDurchZweiPunktAnGerade(S, S, S, S) {}
ZW_SCHWACH void genBogen(S, S, S, S) {}
ZW_SCHWACH void genThaleskreis(S, S, S) {}
ZW_SCHWACH void genMittelPunkt(S, S, S) {}
ZW_SCHWACH void genMittelsenkrechte(S, S, S) {}

// ---- stand-ins until kernel lands -----------------------------------------------------------------
ZW_SCHWACH void genSchnittpunkte(S, S, S) {}
// Numbers and names of stored numbers are enough for loop counts and conditions.
ZW_SCHWACH std::pair<bool, double> wert(S x) {
    double v = 0;
    if (leseZahl(x, v)) return {true, v};
    auto it = formelListe.find(x);
    if (it != formelListe.end() && it->second.art == berechnung::zahl) return {true, it->second.zahlwert};
    return {false, 0};
}

// ---- stand-ins until mappings lands ---------------------------------------------------------------
ZW_SCHWACH void defGleichsinnigeAbb(S, S, S) {}
ZW_SCHWACH void defGegensinnigeAbb(S, S, S) {}
ZW_SCHWACH std::string abbilden(S, S, S, bool) { return ""; }
ZW_SCHWACH void bildePDekompKlumpen(S, S) {}
ZW_SCHWACH void bildeSDekompKlumpen(S, S) {}
ZW_SCHWACH void bildeSpurklumpen(S, S) {}
ZW_SCHWACH void genPunktAufLinieKlumpen(S, S) {}
ZW_SCHWACH void verklumpe(S, grafikArt) {}
ZW_SCHWACH void bereichereKlumpenUmZelle(S, S) {}
ZW_SCHWACH void beraubeKlumpenUmZelle(S, S) {}
// Splits at ",", " " and ";": empty pieces between separators are dropped, the last piece is kept.
ZW_SCHWACH std::vector<std::string> gehackterString2Stringfeld(S s) {
    lok = true;
    std::vector<std::string> teile;
    std::string stueck;
    for (char c : s) {
        if (c == ',' || c == ' ' || c == ';') {
            if (!stueck.empty()) teile.push_back(stueck);
            stueck.clear();
        } else {
            stueck += c;
        }
    }
    teile.push_back(stueck);
    return teile;
}

// ---- stand-ins until generators lands -------------------------------------------------------------
ZW_SCHWACH void distanzPunkte(S, S, S) {}
ZW_SCHWACH void genHarfe(S, S, S, S) {}
ZW_SCHWACH void erzeugeSimplex(S, S, S, S) {}
ZW_SCHWACH void genneck(S, S, S) {}
ZW_SCHWACH void einhuellen(S, S) {}
ZW_SCHWACH void minimalEinhuellen(S, S) {}
ZW_SCHWACH void genRechteckPrep(S, S, S, S) {}
ZW_SCHWACH void genGitternetz(S, S, S, S) {}
ZW_SCHWACH void genStabdiagramm(S, S, S, S) {}
ZW_SCHWACH void genTorte(S, S, S, S) {}
ZW_SCHWACH void genFieberkurve(S, S, S, S) {}
ZW_SCHWACH void genPolyAusFolge(S, S, S) {}
ZW_SCHWACH void genfuGraph(S, S, S) {}
ZW_SCHWACH void genxPunktGraph(S, S, S, S) {}
ZW_SCHWACH void genPunktserie(S, S, S, S) {}
ZW_SCHWACH void genKreisserie(S, S, S, S) {}
ZW_SCHWACH void genKreiseSerieKlumpen(S, S, S, S) {}
ZW_SCHWACH void genSpiralPunktKlumpenPrep(S, S, S, S, double) {}
ZW_SCHWACH void genParabelPrep(S, S, S, S, double) {}
ZW_SCHWACH void genEllipsePrep(S, S, S, S, double) {}

// ---- stand-ins until numbers lands ----------------------------------------------------------------
ZW_SCHWACH void genZahl(S, S) {}
ZW_SCHWACH void genFormel(S, S) {}
ZW_SCHWACH void plusN(S, S) {}
ZW_SCHWACH void malN(S, S) {}
ZW_SCHWACH void minusN(S, S) {}
ZW_SCHWACH Ergebnis calcFolgengliedC(S, S) { return {false, 0, ""}; }
ZW_SCHWACH void genFolge(S, S) {}
ZW_SCHWACH void genArithFolge(S, S, S, S) {}
ZW_SCHWACH void genGeomFolge(S, S, S, S) {}
ZW_SCHWACH void genFolgeAusPunktkoordinatenImKlumpen(S, S) {}
ZW_SCHWACH void genTeilfolge(S, S, S, S) {}
ZW_SCHWACH void riffle(S, S, S) {}
ZW_SCHWACH void dekomponiere(S, S, S) {}
ZW_SCHWACH void genBildfolge(S, S, S) {}
ZW_SCHWACH void genAppendFolge(S, S, S) {}
ZW_SCHWACH void genSummenFolge(S, S, S) {}
ZW_SCHWACH void genProduktFolge(S, S, S) {}
ZW_SCHWACH void genSummenFolge2(S, S) {}
ZW_SCHWACH void genProduktFolge2(S, S) {}
ZW_SCHWACH void genDifferenzFolge2(S, S) {}
ZW_SCHWACH void bereichereFolge(S, S) {}
ZW_SCHWACH void reversFolge(S) {}
ZW_SCHWACH void rotation(S, double) {}
ZW_SCHWACH void folgeOhneErstes(S) {}
ZW_SCHWACH void folgeOhneLetztes(S) {}

// ---- stand-in until model lands -------------------------------------------------------------------
ZW_SCHWACH void polyPlus(S, S) {}

// ---- stand-in until program/descriptions lands ----------------------------------------------------
ZW_SCHWACH std::string CodeZeile::code2Text() const { return "Anweisung " + std::to_string(code); }

}  // namespace zw

namespace zw {
// stand-in until numbers lands
[[gnu::weak]] std::pair<bool, double> auswertungsErgebnis(const Formel& formula) { return {true, formula.zahlwert}; }
}  // namespace zw
