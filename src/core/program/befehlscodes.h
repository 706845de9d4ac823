#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The command codes of program lines, each with the number it is stored under in a construction file.
// The program names a command by its Befehl; only the text form of the list reads and writes the numbers,
// and befehlAus() turns a number back into a command. A switched-off line stores the number negated (the
// older files 500 more); the blank line 100 is no command (see CodeZeile).
namespace zw {

// Every command with its stored number, in ascending order of the number: the one list both the enum
// and alleBefehle come from, so no command can have a name but no place in the tables.
#define ZW_BEFEHLE(X) \
    X(loeschen, 1) \
    X(umbenennen, 2) \
    X(klumpenSamtInhaltLoeschen, 3) \
    X(wiederholStart, 4) \
    X(wiederholEnde, 5) \
    X(bisStart, 6) \
    X(bisBedingung, 7) \
    X(alleStrahlenVereinheitlichen, 8) \
    X(schwerPunktVonX, 9) \
    X(punktX, 10) \
    X(mittelPunkt, 11) \
    X(distanzPunkte, 12) \
    X(lotFusspunkt, 13) \
    X(allePolygoneVereinheitlichen, 14) \
    X(allePunkteVereinheitlichen, 15) \
    X(alleGeradenVereinheitlichen, 16) \
    X(alleStreckenVereinheitlichen, 17) \
    X(leererBefehl, 18) \
    X(alleDreieckeVereinheitlichen, 19) \
    X(geradeDurchGleichung, 20) \
    X(geradeDurch2Punkte, 21) \
    X(markierBogen, 22) \
    X(senkrechte, 23) \
    X(kreisTangenten, 24) \
    X(mittelsenkrechte, 25) \
    X(winkelhalbierende, 26) \
    X(traegerGerade, 27) \
    X(winkelhalbierendeZweierGeraden, 28) \
    X(hFPDreieck, 29) \
    X(dreieck, 30) \
    X(stabdiagramm, 31) \
    X(mittendreieck, 32) \
    X(dreiecksWinkelhalbierende, 33) \
    X(dreiecksSchwerlinien, 34) \
    X(dreiecksMittelsenkrechten, 35) \
    X(dreiecksHoehen, 36) \
    X(umkreis, 37) \
    X(inkreis, 38) \
    X(ankreise, 39) \
    X(kreis, 40) \
    X(kreisDurch1, 41) \
    X(kreisDurch3, 42) \
    X(fasskreis, 43) \
    X(kreiseDurchPunktAnZweiGeraden, 44) \
    X(kreisDurchZweiPunktAnGerade, 45) \
    X(bogen, 46) \
    X(insProtokoll, 47) \
    X(eulergerade, 48) \
    X(drehstreckung, 49) \
    X(gleichsinnigeAbb, 50) \
    X(alleObjekteVereinheitlichen, 51) \
    X(gegensinnigeAbb, 52) \
    X(drehung, 53) \
    X(streckung, 54) \
    X(spiegelung, 55) \
    X(verschiebung, 56) \
    X(scherung, 57) \
    X(strahl, 58) \
    X(streckeAufStrahl, 59) \
    X(strecke, 60) \
    X(harfe, 61) \
    X(erzeugeSimplex, 62) \
    X(zufallspunkte, 63) \
    X(zahlOderFunktion, 64) \
    X(tauschen, 65) \
    X(umkehren, 66) \
    X(verschiebeUrsprungAuf, 67) \
    X(kommentar, 68) \
    X(strahlenKlumpen, 69) \
    X(schnittpunkte, 70) \
    X(alleKreiseVereinheitlichen, 71) \
    X(wenn, 72) \
    X(sonst, 73) \
    X(bedingungEnde, 74) \
    X(solange, 75) \
    X(solangeEnde, 76) \
    X(indiziere, 77) \
    X(plusN, 78) \
    X(malN, 79) \
    X(polygon, 80) \
    X(neck, 81) \
    X(klon, 82) \
    X(alphaKlumpen, 83) \
    X(alphaPunktKlumpen, 84) \
    X(einhuellen, 85) \
    X(minimalEinhuellen, 86) \
    X(bildePDekompKlumpen, 87) \
    X(bildeSDekompKlumpen, 88) \
    X(bildeSpurklumpen, 89) \
    X(klumpen, 90) \
    X(punkteKlumpen, 91) \
    X(kreiseKlumpen, 92) \
    X(dreieckeKlumpen, 93) \
    X(polygoneKlumpen, 94) \
    X(streckenKlumpen, 95) \
    X(geradenKlumpen, 96) \
    X(bereichern, 97) \
    X(beraubeKlumpenUmZelle, 98) \
    X(endzeile, 99) \
    X(spur, 101) \
    X(thaleskreis, 105) \
    X(halt, 111) \
    X(genannteVerbergen, 116) \
    X(genannteUnbezeichnet, 117) \
    X(genannteSichtbar, 118) \
    X(punktAufLinieKlumpen, 120) \
    X(rechteckPrep, 130) \
    X(gitternetzImViereck, 131) \
    X(folge, 140) \
    X(folgenglied, 141) \
    X(arithFolge, 142) \
    X(geomFolge, 143) \
    X(folgeAusPunktkoordinatenImKlumpen, 144) \
    X(rotationLinks, 145) \
    X(rotationRechts, 146) \
    X(teilfolge, 147) \
    X(riffle, 148) \
    X(dekomponiere, 149) \
    X(bildfolge, 150) \
    X(summenFolge, 151) \
    X(produktFolge, 152) \
    X(appendFolge, 153) \
    X(folgeOhneErstes, 154) \
    X(folgeOhneLetztes, 155) \
    X(summenFolge2, 156) \
    X(produktFolge2, 157) \
    X(differenzFolge2, 158) \
    X(polyPlus, 159) \
    X(torte, 160) \
    X(polyAusFolge, 161) \
    X(fieberkurve, 162) \
    X(fuGraph, 163) \
    X(xPunktGraph, 164) \
    X(punktserie, 170) \
    X(kreisserie, 171) \
    X(kreiseSerieKlumpen, 172) \
    X(spiralPunktKlumpenPrep, 173) \
    X(parabelPrep, 174) \
    X(ellipsePrep, 175) \
    X(gibFrei, 180) \
    X(alletVsFreigeben, 181) \
    X(faerbeAlleStrecken, 183) \
    X(faerbeAlleStrahlen, 184) \
    X(faerbeAlleGeraden, 185) \
    X(faerbeAlleDreiecke, 186) \
    X(faerbeAllePolygone, 187) \
    X(faerbeAlleKreise, 188) \
    X(punktBetextung, 190) \
    X(minusN, 200) \
    X(stauchung, 210) \
    X(paralleleDurchPunkt, 220) \
    X(paralleleImAbstand, 221) \
    X(ohneText, 230) \
    X(rechneInhalt, 231) \
    X(rechneAbstand, 232) \
    X(rechneDurchmesser, 233) \
    X(rechneLaenge, 234) \
    X(rechneWinkel, 235) \
    /* no menu command and no sentence: a formula line without its own kind */ \
    X(rechneFormel, 236) \
    X(rechneKleinergleich, 237) \
    X(rechneIstTeilVon, 238) \
    X(rechneAehnlichkeitsFaktor, 239) \
    X(rechneKlumpendicke, 240) \
    X(rechneXwert, 241) \
    X(rechneYwert, 242) \
    X(rechneGleich, 243) \
    X(rechneFolgengliedWert, 244) \
    X(rechneCos, 245) \
    X(rechneSin, 246) \
    X(rechneWurzel, 247) \
    X(feuerbachkreis, 248) \
    X(abbilden, 251) \
    X(abbildenUndTauschen, 252) \
    X(rechneAbs, 257) \
    X(rechneMax, 258) \
    X(rechneExp, 259) \
    X(faerbeSchwarz, 260) \
    X(faerbeRot, 261) \
    X(faerbeBlau, 262) \
    X(faerbeGruen, 263) \
    X(faerbeHellblau, 264) \
    X(faerbeOrange, 265) \
    X(faerbeBraun, 266)

#define ZW_BEFEHL_WERT(name, n) name = n,
enum class Befehl : int { ZW_BEFEHLE(ZW_BEFEHL_WERT) };
#undef ZW_BEFEHL_WERT

// The stored number of a command.
constexpr int nummer(Befehl b) { return static_cast<int>(b); }

// Every command, in ascending order of its number.
#define ZW_BEFEHL_EINTRAG(name, n) Befehl::name,
inline constexpr std::array alleBefehle = {ZW_BEFEHLE(ZW_BEFEHL_EINTRAG)};
#undef ZW_BEFEHL_EINTRAG

// A compile-time check over the codes or the catalogue's rows hands over the stored number of the first
// code that breaks its rule, or 0 where every code keeps it (no code has the number 0):
// static_assert(keinBefehlVerletzt<n>()). Only the 0 is defined, so a broken rule is one error at the
// line of its check, and that error names the code: "incomplete type 'zw::keinBefehlVerletzt<17>'".
template <int befehlsnummer>
struct keinBefehlVerletzt;
template <>
struct keinBefehlVerletzt<0> {
    constexpr explicit operator bool() const { return true; }
};

// A switched-off line stores its number negated and the checks above take 0 for "none": every code's
// number is positive.
static_assert(nummer(alleBefehle.front()) > 0, "the first code's number must be positive");

// Strictly ascending: a number given twice would leave one of its commands without a place. Named is the
// code that does not stand above the one before it.
inline constexpr int ausserDerReihe = [] {
    for (std::size_t i = 1; i < alleBefehle.size(); ++i)
        if (nummer(alleBefehle[i - 1]) >= nummer(alleBefehle[i])) return nummer(alleBefehle[i]);
    return 0;
}();
static_assert(keinBefehlVerletzt<ausserDerReihe>());

// Every line of a run asks for its command, so the number is looked up in a table, not searched for:
// the place in alleBefehle of each number up to the highest, or -1 where no command has it. The table
// holds every number even where a check above fails, so that the compiler's one error is that check's.
inline constexpr int hoechsteNummer = [] {
    int h = 0;
    for (Befehl b : alleBefehle)
        if (nummer(b) > h) h = nummer(b);
    return h;
}();
inline constexpr auto befehlsPlatz = [] {
    std::array<std::int16_t, static_cast<std::size_t>(hoechsteNummer) + 1> t{};
    t.fill(-1);
    for (std::size_t i = 0; i < alleBefehle.size(); ++i)
        if (const int n = nummer(alleBefehle[i]); n > 0) t[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(i);
    return t;
}();

// The command a stored number names, or nothing (a switched-off line's number, the blank line, a
// number no command has). The one place where a number from a file becomes a Befehl.
constexpr std::optional<Befehl> befehlAus(int n) {
    if (n < 0 || n >= static_cast<int>(befehlsPlatz.size()) || befehlsPlatz[static_cast<std::size_t>(n)] < 0)
        return std::nullopt;
    return alleBefehle[static_cast<std::size_t>(befehlsPlatz[static_cast<std::size_t>(n)])];
}

// The place of a command in alleBefehle (and in every table that follows its order).
constexpr std::size_t befehlsIndex(Befehl b) {
    return static_cast<std::size_t>(befehlsPlatz[static_cast<std::size_t>(nummer(b))]);
}

}  // namespace zw
