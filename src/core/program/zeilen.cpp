// Program lines and input fields, line ranges, listings and blocks.
#include "program/zeilen.h"

#include <cmath>
#include <map>
#include <set>

#include "mappings/mappings.h"
#include "model/model.h"
#include "model/zahlform.h"
#include "program/interpreter.h"
#include "program/katalog.h"
#include "program/state.h"
#include "store/store.h"

namespace zw {

namespace {

// The row of a line's command, whether the line is switched on or off; nullptr for no command.
const Befehlseintrag* eintrag(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    return b ? &katalogEintrag(*b) : nullptr;
}

// One nullptr covers both a line without a command and a command without input fields, so
// parameter() and codeRekonstruktion() need a single test.
const Feldbelegung* belegung(const CodeZeile& z) {
    const Befehlseintrag* e = eintrag(z);
    return e == nullptr || !e->felder.hatFelder ? nullptr : &e->felder;
}

// Switched-off lines count too, so editTest() still finds the definition of an object whose line
// is switched off.
bool istDefinierenderCode(const CodeZeile& z) {
    const Befehlseintrag* e = eintrag(z);
    return e != nullptr && e->definiertNamen;
}

// The text of slot o of the line; o is not keiner.
const std::string& text(const CodeZeile& z, Operand o) { return z.ziel[static_cast<std::size_t>(o)]; }
std::string& text(CodeZeile& z, Operand o) { return z.ziel[static_cast<std::size_t>(o)]; }

}  // namespace

// ---- program lines and input fields ---------------------------------------------------------------

std::array<std::string, 5> parameter(int n) {
    // The fields are ordered N, X, Y, Z, W, and which slot of the line fills each one comes from
    // the catalogue. A line number outside the list or a command without fields gives five empty
    // texts.
    std::array<std::string, 5> felder;
    if (n < 0 || n >= static_cast<int>(codeFeld.size())) return felder;
    const CodeZeile& z = codeFeld[n];
    const Feldbelegung* b = belegung(z);
    if (b == nullptr) return felder;
    if (b->n != Operand::keiner) felder[0] = text(z, b->n);
    if (b->x != Operand::keiner) felder[1] = text(z, b->x);
    if (b->y != Operand::keiner) felder[2] = text(z, b->y);
    // A command with zNurZurueck takes Z when codeRekonstruktion() writes the line but does not
    // show it here, so the field stays empty.
    if (b->z != Operand::keiner && !b->zNurZurueck) felder[3] = text(z, b->z);
    if (b->wIstR1) felder[4] = kurzText(z.nummer[0]);
    // The count of trace positions is stored as text in ziel[0], not as a number; if both W flags
    // were set, this one would win.
    if (b->wIstAnzahl) felder[4] = z.ziel[0];
    return felder;
}

// The way back from parameter(): it builds a fresh line from alt's code and puts each field into
// the slot the catalogue names. Other texts of alt are not carried over, and a command without
// fields comes back with its code alone.
CodeZeile codeRekonstruktion(const CodeZeile& alt, const std::string& n, const std::string& x,
                             const std::string& y, const std::string& z, double w) {
    CodeZeile zeile = CodeZeile::gespeichert(alt.speicherNummer());
    const Feldbelegung* b = belegung(alt);
    if (b == nullptr) return zeile;
    if (b->n != Operand::keiner) text(zeile, b->n) = n;
    if (b->x != Operand::keiner) text(zeile, b->x) = x;
    if (b->y != Operand::keiner) text(zeile, b->y) = y;
    if (b->z != Operand::keiner) text(zeile, b->z) = z;
    // For these commands an empty field means zero, so with X empty and Y "3" the line stores "0"
    // and "3".
    if (b->nullWennLeer) {
        if (zeile.ziel[1].empty()) zeile.ziel[1] = "0";
        if (zeile.ziel[2].empty()) zeile.ziel[2] = "0";
    }
    if (b->wIstR1) zeile.nummer[0] = w;
    if (b->wIstAnzahl) {
        // Only a whole count of trace positions makes a trace line; anything else stays empty and is
        // refused by the trace set-up.
        if (std::isfinite(w) && std::fabs(w) < 1e9) zeile.ziel[0] = std::to_string(static_cast<long long>(w));
    }
    // The new line is made from the code alone, so a number the command carries in nummer[0] or
    // nummer[2] has to be copied or an edit would lose it. This runs after w is stored, so with
    // real1 the old value prevails.
    if (b->traeger == Traeger::real1) zeile.nummer[0] = alt.nummer[0];
    if (b->traeger == Traeger::real3) zeile.nummer[2] = alt.nummer[2];
    return zeile;
}

// ---- line ranges ----------------------------------------------------------------------------------

std::pair<int, int> zeilenWahl(const std::string& s) {
    bool strichErlaubt = true;
    std::string vonText = "0", bisText = "0";
    std::string ziffern = (!s.empty() && s[0] == '-') ? "1" : "0";
    long long von = 0, bis = 0;
    for (char ch : s) {
        const bool ziffer = ch >= '0' && ch <= '9';
        if (ziffer || (ch == '-' && strichErlaubt)) {
            if (ch == '-') {
                vonText = ziffern;
                ziffern = "0";
                strichErlaubt = false;
            } else if (ziffern.size() < 40) {
                ziffern += ch;
            }
            bisText = ziffern;
        }
        // Runs of digits too long for an Int are held at a billion.
        von = liesGanzzahl(vonText, 1'000'000'000).wert;
        bis = liesGanzzahl(bisText, 1'000'000'000).wert;
    }
    // The order of these steps matters: the end is limited first, then an absent end becomes the
    // last used line, and only then does an absent start take the end's value. With neueZeilenNr
    // at 10, "50" therefore gives 9 and 9.
    if (bis > neueZeilenNr - 1) bis = neueZeilenNr - 1;
    if (bis == 0) bis = neueZeilenNr - 1;
    if (von == 0) von = bis;
    return {static_cast<int>(von), static_cast<int>(bis)};
}

// ---- listings -------------------------------------------------------------------------------------

std::string listenzeile(int i, const CodeZeile& z) {
    // The text is made from a switched-on form of the line, while z itself is const and stays
    // switched off.
    if (z.inAlterFormAbgeschaltet())
        return "(" + std::to_string(i) + ".  " + z.ausAlterFormEingeschaltet().code2Text() + ") - inaktiv\n";
    return std::to_string(i) + ".  " + z.code2Text() + "\n";
}

std::string listing(int abNr) {
    std::string text;
    if (abNr < 0) abNr = 0;
    // The last line is left out because it is always an end line. The cast to int comes before the
    // subtraction: on an empty list the unsigned size minus 2 would wrap to a huge number. Skipped
    // end lines keep their numbers, so the listing may show gaps.
    for (int i = abNr; i <= static_cast<int>(codeFeld.size()) - 2; ++i) {
        const CodeZeile& cz = codeFeld[i];
        if (!cz.ist(Befehl::endzeile)) text += listenzeile(i, cz);
    }
    return text;
}

std::string listingBlock() {
    std::string text;
    // The numbers are positions in the block from 1, not line numbers of the list the lines came
    // from.
    for (std::size_t k = 0; k < codeBlock.size(); ++k)
        text += "B " + std::to_string(k + 1) + ".  " + codeBlock[k].code2Text() + "\n";
    return text;
}

std::string zorpsListing() {
    std::string text;
    // Unlike listing(), this also prints end lines, giving the stored code number of each line.
    for (int i = 0; i <= programmZeilen - 2 && i < static_cast<int>(codeFeld.size()); ++i)
        text += std::to_string(i) + ".   " + std::to_string(codeFeld[i].speicherNummer()) + " \n";
    return text;
}

// ---- blocks -----------------------------------------------------------------------------------------

void blockSichern(int von, int bis) {
    // The old block is dropped before the range is looked at, so a start above the end leaves an
    // empty block. Both ends are limited by programmZeilen alone, so codeFeld must have its full
    // length.
    blockLeeren();
    if (von < 0) von = 0;
    if (bis > programmZeilen - 1) bis = programmZeilen - 1;
    for (int i = von; i <= bis; ++i)
        if (!codeFeld[i].ist(Befehl::endzeile)) codeBlock.push_back(codeFeld[i]);
}

// The first end line behind the header is the place for the next command. The last line's number
// comes back both when only that line is free and when no end line is found;
// aktualisiereZeilennummer() treats both as a full list.
int letzteZeilenNummer() {
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].ist(Befehl::endzeile)) return i;
    return programmZeilen - 1;
}

// ---- lookups ------------------------------------------------------------------------------------------

std::pair<std::string, int> editTest(const std::string& targetn) {
    if (index.find(targetn) == index.end())
        return {"Es konnte keine Definitionszeile für ein GeoObjekt mit Namen " + targetn + " gefunden werden.", 0};
    int nr = 0;
    const int bis = std::min(neueZeilenNr, programmZeilen - 1);
    for (int i = 1; i <= bis; ++i) {
        const CodeZeile& z = codeFeld[i];
        if (z.ziel[0] == targetn && istDefinierenderCode(z)) nr = i;
    }
    return {"", nr};
}

int zeilenNummer(const std::string& pn) {
    int nr = 0;
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].ist(Befehl::punktX) && codeFeld[i].ziel[0] == pn) nr = i;
    return nr;
}

// The tests do not stop at the first failure but append their sentences, so the user sees every
// wrong field at once. lok is overwritten with the result at the end, whatever it was before.
std::string spurtest(const std::string& scout, const std::string& schiene, const std::string& spurer,
                     const std::string& anzahl) {
    std::string text;
    bool gut = true;
    if (zeilenNummer(scout) == 0) {
        gut = false;
        text = "In Feld :N ist ein durch Koordinaten definierter Punkt anzugeben. ";
    }
    if (!istKreis(schiene) && !istStrecke(schiene)) {
        gut = false;
        text += "Als 'Schiene' muss in Feld :X der Name eines definierten Kreises oder einer definierten Strecke "
                "stehen. ";
    }
    for (const auto& n : gehackterString2Stringfeld(spurer)) {
        if (!istPunkt(n)) {
            gut = false;
            text += "Nur existierende Punkte :Y können eine Spur ziehen.";
        }
    }
    double n = 0;
    // 2.5 fails because it differs from its truncated value. The limits 2 and 100000 are the ones
    // spurpunktAnzahl() applies when the trace line runs, so both places must change together.
    if (!leseZahl(anzahl, n) || n != std::trunc(n) || n < 2) {
        gut = false;
        text += "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein.";
    } else if (n > 100000) {
        // The run refuses such a count; a line it could never run is not written in the first place.
        gut = false;
        text += "Die Anzahl der Spurpunkte muss eine ganze Zahl von 2 bis 100000 sein.";
    }
    lok = gut;
    return text;
}

bool dnamentest(const std::string& dname, const std::string& enamen) {
    auto teile = gehackterString2Stringfeld(enamen);
    if (teile.size() != 3) return false;
    for (const auto& t : teile)
        if (!nameErlaubt(t)) return false;
    return true;
}

std::pair<std::string, std::string> entzerre2(const std::string& s, const std::string& y) {
    auto teile = gehackterString2Stringfeld(s);
    // Only a split into exactly two parts replaces the pair, and y is then dropped even if it was
    // filled; with another number of parts both texts come back unchanged.
    if (teile.size() == 2) return {teile[0], teile[1]};
    return {s, y};
}

std::tuple<std::string, std::string, std::string> entzerre3(const std::string& x, const std::string& y,
                                                            const std::string& z) {
    auto teile = gehackterString2Stringfeld(x);
    if (teile.size() == 3) return {teile[0], teile[1], teile[2]};
    return {x, y, z};
}

// A point line whose coordinate is an expression or a name cannot be shifted by subtraction; then no
// line is changed at all, so the program never ends up half shifted.
void verschiebeUrsprungAufX(const std::string& pn) {
    auto gefunden = istPunkt(pn) ? punktListe.find(pn) : punktListe.end();
    const Punkt* u = gefunden != punktListe.end() ? &gefunden->second : nullptr;
    // Without such a point, or with the point already at the origin, nothing is changed and lok
    // keeps its value.
    if (u == nullptr || istNull(u->x * u->x + u->y * u->y)) return;
    auto lies = [](const std::string& t, double& v) {
        // An empty coordinate counts as 0 and does not stop the shift.
        if (t.empty()) {
            v = 0;
            return true;
        }
        return leseZahl(t, v);
    };
    std::vector<std::pair<std::size_t, std::pair<double, double>>> neu;
    for (std::size_t i = 0; i < codeFeld.size(); ++i) {
        const CodeZeile& z = codeFeld[i];
        if (!z.ist(Befehl::punktX)) continue;
        double x = 0, y = 0;
        if (!lies(z.ziel[1], x) || !lies(z.ziel[2], y)) {
            lok = false;
            message = "Die Koordinaten in Zeile " + std::to_string(i) +
                      " sind keine Zahlen; der Ursprung wurde nicht verschoben.";
            return;
        }
        neu.push_back({i, {x - u->x, y - u->y}});
    }
    // Writing starts only after every point line has been read. With the new origin at (2, 3), a
    // line holding 5 and 1 becomes 3 and -2.
    for (const auto& [i, xy] : neu) {
        codeFeld[i].ziel[1] = auswertbarerText(xy.first);
        codeFeld[i].ziel[2] = auswertbarerText(xy.second);
    }
}

// The last line of the list is always an end line: when every line before it holds a command, the list
// is full, and storing at the last line would leave the program without an end line. That is
// reported, not done.
void aktualisiereZeilennummer() {
    const int letzte = programmZeilen - 1;
    int i = letzteZeilenNummer();
    if (i >= letzte) {
        i = letzte;
        lok = false;
        message = "Die Konstruktionsliste ist voll: es kann keine weitere Anweisung eingetragen werden.";
    }
    // Also set when the list is full: at the last line's number, zeilenWahl() and editTest(),
    // which take their upper bound from it, still reach every command.
    neueZeilenNr = i;
}

}  // namespace zw
