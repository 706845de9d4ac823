// Program lines and input fields, line ranges, listings and blocks.
#include "program/zeilen.h"

#include <cmath>
#include <map>
#include <set>

#include "mappings/mappings.h"
#include "model/model.h"
#include "program/interpreter.h"
#include "program/state.h"
#include "store/store.h"

namespace zw {

namespace {

// Where the texts of a line appear in the five input fields. A field value is the index of the text
// (0 to 3) shown there, -1 for an empty field. traeger: 1 when R1, 3 when R3 travels in temp.
struct Feldbelegung {
    int n = -1, x = -1, y = -1, z = -1;
    int traeger = 0;
    bool nullWennLeer = false;  // code 10: an empty coordinate is rebuilt as "0"
    bool zNurZurueck = false;   // code 56: Z3 is rebuilt from :Z but not shown
    bool wIstR1 = false;        // codes 173 to 175: :W carries R1
    bool wIstAnzahl = false;    // code 101: :W carries Z0, the count of trace positions
};

void belege(std::map<int, Feldbelegung>& t, std::initializer_list<int> codes, Feldbelegung b) {
    for (int c : codes) t[c] = b;
}
void belegeVonBis(std::map<int, Feldbelegung>& t, int von, int bis, Feldbelegung b) {
    for (int c = von; c <= bis; ++c) t[c] = b;
}

const std::map<int, Feldbelegung>& feldTabelle() {
    static const std::map<int, Feldbelegung> tabelle = [] {
        std::map<int, Feldbelegung> t;
        const Feldbelegung x1{-1, 1, -1, -1};
        const Feldbelegung n0x1{0, 1, -1, -1};
        const Feldbelegung n0x1y2{0, 1, 2, -1};
        const Feldbelegung n0x1y2z3{0, 1, 2, 3};
        const Feldbelegung nurR1{-1, -1, -1, -1, 1};
        belege(t, {1, 3, 4, 7, 66, 67, 68, 72, 75, 76, 77, 116, 117, 118, 180}, x1);
        belegeVonBis(t, 260, 266, x1);
        belege(t, {2, 9, 27, 29, 30, 47, 48, 55, 78, 79, 80, 97, 120, 140, 144, 156, 157, 159}, n0x1);
        belegeVonBis(t, 32, 39, n0x1);
        belegeVonBis(t, 82, 90, n0x1);
        // The formula lines keep the kind number they carry in R3.
        belege(t, {245, 246, 247, 257, 259}, {0, 1, -1, -1, 3});
        belege(t, {64}, {0, 1, -1, -1, 3});
        belege(t, {12, 54, 58, 60, 81, 105, 141, 161, 163, 220, 221, 251, 252}, n0x1y2);
        belegeVonBis(t, 40, 43, n0x1y2);
        belegeVonBis(t, 148, 153, n0x1y2);
        belege(t, {258}, {0, 1, 2, -1, 3});
        belegeVonBis(t, 50, 53, {0, 1, 2, -1, 1});
        Feldbelegung b56 = n0x1y2z3;
        b56.zNurZurueck = true;
        t[56] = b56;
        Feldbelegung b10 = n0x1y2;
        b10.nullWennLeer = true;
        t[10] = b10;
        belege(t, {20, 26, 31, 44, 45, 46, 49, 57, 59, 61, 62, 63, 130, 131, 142, 143, 147, 160, 162, 164, 170,
                   171, 172},
               n0x1y2z3);
        belege(t, {22, 23}, {0, 1, 2, 3, 1});
        belegeVonBis(t, 231, 244, {0, 1, 2, 3, 3});
        Feldbelegung b173 = n0x1y2z3;
        b173.wIstR1 = true;
        belegeVonBis(t, 173, 175, b173);
        belege(t, {11, 13, 21, 24, 25, 28}, {0, 2, 3, -1});
        belege(t, {65, 190}, {-1, 1, 2, -1});
        belege(t, {69, 91, 92, 93, 94, 95, 96, 145, 146}, {0, -1, -1, -1});
        belege(t, {70}, {0, -1, 2, 3});
        belege(t, {98}, {2, 3, -1, -1});
        Feldbelegung b101{-1, 1, 2, 3};
        b101.wIstAnzahl = true;
        t[101] = b101;
        // These lines would otherwise lose what they act on when edited: the sequence that loses its
        // first or last member, the sequence or number changed in place, the compression, the nine-point circle
        // and the display modes and colours of whole kinds.
        belege(t, {154, 155}, {0, -1, -1, -1});
        belege(t, {158, 200, 248}, n0x1);
        belege(t, {210}, n0x1y2);
        belege(t, {8, 14, 15, 16, 17, 19, 71, 183, 184, 185, 186, 187, 188}, nurR1);
        return t;
    }();
    return tabelle;
}

int betrag(int code) { return code == std::numeric_limits<int>::min() ? 0 : std::abs(code); }

const Feldbelegung* belegung(int code) {
    auto it = feldTabelle().find(betrag(code));
    return it == feldTabelle().end() ? nullptr : &it->second;
}

bool istDefinierenderCode(int c) {
    static const std::set<int> codes = [] {
        std::set<int> s{2, 69, 70, 120, 130, 140, 142, 143, 145, 160, 161, 200, 210, 220, 221, 251, 252};
        auto von = [&](int a, int b) {
            for (int i = a; i <= b; ++i) s.insert(i);
        };
        von(9, 13); von(20, 63); von(80, 96); von(147, 149); von(151, 158); von(170, 175);
        von(231, 235); von(237, 244);
        return s;
    }();
    return codes.count(c) > 0;
}

// A number text of digits; runs too long for an Int saturate.
long long zifferWert(const std::string& t) {
    long long v = 0;
    for (char c : t) {
        v = v * 10 + (c - '0');
        if (v > 1'000'000'000) return 1'000'000'000;
    }
    return v;
}

}  // namespace

// ---- program lines and input fields ---------------------------------------------------------------

std::array<std::string, 5> parameter(int n) {
    std::array<std::string, 5> felder;
    if (n < 0 || n >= static_cast<int>(codeFeld.size())) return felder;
    const CodeZeile& z = codeFeld[n];
    const Feldbelegung* b = belegung(z.code);
    if (b == nullptr) return felder;
    if (b->n >= 0) felder[0] = z.ziel[b->n];
    if (b->x >= 0) felder[1] = z.ziel[b->x];
    if (b->y >= 0) felder[2] = z.ziel[b->y];
    if (b->z >= 0 && !b->zNurZurueck) felder[3] = z.ziel[b->z];
    if (b->wIstR1) felder[4] = kurzText(z.nummer[0]);
    if (b->wIstAnzahl) felder[4] = z.ziel[0];
    if (b->traeger == 1) temp = z.nummer[0];
    if (b->traeger == 3) temp = z.nummer[2];
    return felder;
}

CodeZeile codeRekonstruktion(int code, const std::string& n, const std::string& x, const std::string& y,
                             const std::string& z, double w) {
    CodeZeile zeile(code, {"", "", "", ""}, {0, 0, 0});
    const Feldbelegung* b = belegung(code);
    if (b == nullptr) return zeile;
    if (b->n >= 0) zeile.ziel[b->n] = n;
    if (b->x >= 0) zeile.ziel[b->x] = x;
    if (b->y >= 0) zeile.ziel[b->y] = y;
    if (b->z >= 0) zeile.ziel[b->z] = z;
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
    if (b->traeger == 1) zeile.nummer[0] = temp;
    if (b->traeger == 3) zeile.nummer[2] = temp;
    return zeile;
}

void zeilenLoeschen(int von, int bis) {
    const int letzte = programmZeilen - 1;
    if (von < 1 || von > bis || bis > letzte) return;
    const int k = bis - von + 1;
    for (int i = von; i <= letzte - k; ++i) codeFeld[i] = codeFeld[i + k];
    for (int i = programmZeilen - k; i <= letzte; ++i) codeFeld[i] = endZeile();
    neueZeilenNr -= k;
    if (neueZeilenNr < 1) neueZeilenNr = 1;
}

bool zeileSchreiben(int nr, const CodeZeile& cz) {
    if (nr < 1 || nr > programmZeilen - 2) {
        lok = false;
        message = "Zeile " + std::to_string(nr) + " liegt außerhalb der Anweisungsliste (Zeilen 1 bis " +
                  std::to_string(programmZeilen - 2) + ").";
        return false;
    }
    codeFeld[nr] = cz;
    return true;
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
        von = zifferWert(vonText);
        bis = zifferWert(bisText);
    }
    if (bis > neueZeilenNr - 1) bis = neueZeilenNr - 1;
    if (bis == 0) bis = neueZeilenNr - 1;
    if (von == 0) von = bis;
    return {static_cast<int>(von), static_cast<int>(bis)};
}

// ---- listings -------------------------------------------------------------------------------------

std::string listing(int abNr) {
    std::string text;
    if (abNr < 0) abNr = 0;
    for (int i = abNr; i <= static_cast<int>(codeFeld.size()) - 2; ++i) {
        const CodeZeile& cz = codeFeld[i];
        if (cz.code == 99) continue;
        if (cz.code >= 500) {
            CodeZeile kopie = cz;
            kopie.code -= 500;
            text += "(" + std::to_string(i) + ".  " + kopie.code2Text() + ") - inaktiv\n";
        } else {
            text += std::to_string(i) + ".  " + cz.code2Text() + "\n";
        }
    }
    return text;
}

std::string listingBlock() {
    std::string text;
    for (std::size_t k = 0; k < codeBlock.size(); ++k)
        text += "B " + std::to_string(k + 1) + ".  " + codeBlock[k].code2Text() + "\n";
    return text;
}

std::string zorpsListing() {
    std::string text;
    for (int i = 0; i <= 498 && i < static_cast<int>(codeFeld.size()); ++i)
        text += std::to_string(i) + ".   " + std::to_string(codeFeld[i].code) + " \n";
    return text;
}

// ---- blocks -----------------------------------------------------------------------------------------

void blockSichern(int von, int bis) {
    blockLeeren();
    if (von < 0) von = 0;
    if (bis > programmZeilen - 1) bis = programmZeilen - 1;
    for (int i = von; i <= bis; ++i)
        if (codeFeld[i].code != 99) codeBlock.push_back(codeFeld[i]);
}

int letzteZeilenNummer() {
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].code == 99) return i;
    return programmZeilen - 1;
}

void blockEinfuegen(int hinterNr) {
    const int e = letzteZeilenNummer();
    const int laenge = static_cast<int>(codeBlock.size());
    if (laenge == 0) return;
    if (hinterNr < 0 || hinterNr >= e) {
        lok = false;
        message = "Der Block kann nur hinter einer Zeile von 0 bis " + std::to_string(e - 1) + " eingefügt werden.";
        return;
    }
    // The moved end line must still lie inside the list, so that line 499 stays an end line.
    if (e + laenge > programmZeilen - 1) {
        lok = false;
        message = "Der Block mit " + std::to_string(laenge) +
                  " Zeilen passt nicht mehr in die Anweisungsliste; es sind nur noch " +
                  std::to_string(programmZeilen - 1 - e) + " Zeilen frei.";
        return;
    }
    codeFeldSpiegel.assign(codeFeld.begin() + hinterNr + 1, codeFeld.begin() + e + 1);
    for (int k = 0; k < laenge; ++k) codeFeld[hinterNr + 1 + k] = codeBlock[k];
    for (int k = 0; k < static_cast<int>(codeFeldSpiegel.size()); ++k)
        codeFeld[hinterNr + 1 + laenge + k] = codeFeldSpiegel[k];
}

// ---- lookups ------------------------------------------------------------------------------------------

std::pair<std::string, int> editTest(const std::string& targetn) {
    if (index.find(targetn) == index.end())
        return {"Es konnte keine Definitionszeile für ein GeoObjekt mit Namen " + targetn + " gefunden werden.", 0};
    int nr = 0;
    const int bis = std::min(neueZeilenNr, programmZeilen - 1);
    for (int i = 1; i <= bis; ++i) {
        const CodeZeile& z = codeFeld[i];
        if (z.ziel[0] == targetn && istDefinierenderCode(betrag(z.code))) nr = i;
    }
    return {"", nr};
}

int zeilenNummer(const std::string& pn) {
    int nr = 0;
    for (int i = 1; i < static_cast<int>(codeFeld.size()); ++i)
        if (codeFeld[i].code == 10 && codeFeld[i].ziel[0] == pn) nr = i;
    return nr;
}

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
    if (!leseZahl(anzahl, n) || n != std::trunc(n) || n < 2) {
        gut = false;
        text += "Die im Feld :W anzugebende Anzahl der Spurpunkte musss mindestens 2 sein.";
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
    if (u == nullptr || istNull(u->x * u->x + u->y * u->y)) return;
    auto lies = [](const std::string& t, double& v) {
        if (t.empty()) {
            v = 0;
            return true;
        }
        return leseZahl(t, v);
    };
    std::vector<std::pair<std::size_t, std::pair<double, double>>> neu;
    for (std::size_t i = 0; i < codeFeld.size(); ++i) {
        const CodeZeile& z = codeFeld[i];
        if (z.code != 10) continue;
        double x = 0, y = 0;
        if (!lies(z.ziel[1], x) || !lies(z.ziel[2], y)) {
            lok = false;
            message = "Die Koordinaten in Zeile " + std::to_string(i) +
                      " sind keine Zahlen; der Ursprung wurde nicht verschoben.";
            return;
        }
        neu.push_back({i, {x - u->x, y - u->y}});
    }
    for (const auto& [i, xy] : neu) {
        codeFeld[i].ziel[1] = auswertbarerText(xy.first);
        codeFeld[i].ziel[2] = auswertbarerText(xy.second);
    }
}

// Line 499 is the last end line of the list: when lines 1 to 498 all hold commands, the list is full,
// and storing at 499 would leave the program without an end line. That is reported, not done.
void aktualisiereZeilennummer() {
    const int letzte = static_cast<int>(codeFeld.size()) - 1;
    int i = 0;
    bool ende = false;
    while (i < letzte && !ende) {
        ++i;
        ende = codeFeld[static_cast<std::size_t>(i)].code == 99;
    }
    if (!ende || i >= letzte) {
        i = letzte;
        lok = false;
        message = "Die Konstruktionsliste ist voll: es kann keine weitere Anweisung eingetragen werden.";
    }
    neueZeilenNr = i;
}

}  // namespace zw
