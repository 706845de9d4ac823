// The formula evaluator with stored numbers and formulas. Each line of the input is one step:
//   Zname=text     a named number (evaluated at once)       Fname=text   a named formula
//   +name=text     add to it        *name=text  multiply it        -name=text  subtract from it
//   Akname=x|y|z   a calculation of the kind picked by the byte k, with up to three operand texts
//   Pname=x|y      a point from two formula texts          Sname=a,b,c  a number sequence
//   ?text          evaluate a text
//   Lkname=x|y|z   a program line of numbers or sequences, its code picked by the byte k, with the name
//                  and up to three operand texts
// Afterwards every stored formula is evaluated and described.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gemeinsam.h"
#include "zirkelwerk.h"

using namespace zw;
using zw::fuzz::teile;

namespace {

const int arten[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 245, 246, 247, 257, 258, 259};

// Program lines on numbers and sequences: code and third number (64 stores a function when it is not 0).
struct Zeilenart {
    Befehl code;
    double r3;
};
const Zeilenart zeilenarten[] = {
    {Befehl::zahlOderFunktion, 0}, {Befehl::zahlOderFunktion, 1}, {Befehl::plusN, 0}, {Befehl::malN, 0},
    {Befehl::minusN, 0}, {Befehl::folge, 0}, {Befehl::folgenglied, 0}, {Befehl::arithFolge, 0},
    {Befehl::geomFolge, 0}, {Befehl::rotationLinks, 0}, {Befehl::rotationRechts, 0}, {Befehl::teilfolge, 0},
    {Befehl::riffle, 0}, {Befehl::dekomponiere, 0}, {Befehl::bildfolge, 0}, {Befehl::summenFolge, 0},
    {Befehl::produktFolge, 0}, {Befehl::appendFolge, 0}, {Befehl::folgeOhneErstes, 0},
    {Befehl::folgeOhneLetztes, 0}, {Befehl::summenFolge2, 0}, {Befehl::produktFolge2, 0},
    {Befehl::differenzFolge2, 0}, {Befehl::umkehren, 0}, {Befehl::bereichern, 0}, {Befehl::umbenennen, 0},
    {Befehl::rechneFolgengliedWert, 0},
};

bool gleich(std::pair<bool, double> a, std::pair<bool, double> b) {
    if (a.first != b.first) return false;
    if (std::isnan(a.second) || std::isnan(b.second)) return std::isnan(a.second) && std::isnan(b.second);
    return std::memcmp(&a.second, &b.second, sizeof(double)) == 0;
}

// A value the evaluator gives must survive the way it is written back into a stored formula.
void auswerten(const std::string& text) {
    const auto erst = parser(text);
    const auto dann = parser(text);
    ZW_PRUEFE(gleich(erst, dann), "zweimal ausgewertet, verschieden: " + text);
    const double v = erst.second;
    if (erst.first && std::isfinite(v) && (v == 0 || std::fabs(v) >= 1e-7)) {
        const std::string zurueck = formelZahlText(v);
        const auto wieder = parser0(zurueck);
        ZW_PRUEFE(wieder.first && wieder.second == v,
                  "Zahltext " + zurueck + " liest sich nicht als " + kurzText(v) + " zurück");
    }
}

void schritt(const std::string& zeile) {
    if (zeile.empty()) return;
    const char op = zeile[0];
    if (op == '?') {
        auswerten(zeile.substr(1));
        return;
    }
    std::string kopf = zeile.substr(1);
    int art = 0;
    Zeilenart zeilenart = zeilenarten[0];
    if (op == 'A' || op == 'L') {
        if (kopf.empty()) return;
        const auto k = static_cast<unsigned char>(kopf[0]);
        art = arten[k % std::size(arten)];
        zeilenart = zeilenarten[k % std::size(zeilenarten)];
        kopf.erase(0, 1);
    }
    const auto gl = kopf.find('=');
    if (gl == std::string::npos) return;
    const std::string name = kopf.substr(0, gl);
    const std::string rest = kopf.substr(gl + 1);
    lok = true;
    message.clear();
    switch (op) {
        case 'Z': genZahl(name, rest); break;
        case 'F': genFormel(name, rest); break;
        case '+': plusN(name, rest); break;
        case '*': malN(name, rest); break;
        case '-': minusN(name, rest); break;
        case 'S': genFolge(name, rest); break;
        case 'P': {
            const auto t = teile(rest, '|', 2);
            genPunktX(name, t[0], t.size() > 1 ? t[1] : "");
            break;
        }
        case 'A': {
            const auto t = teile(rest, '|', 3);
            Formel f(name);
            f.art = *berechnungAusRaw(art);
            f.x = t[0];
            if (t.size() > 1) f.y = t[1];
            if (t.size() > 2) f.z = t[2];
            leseZahl(f.x, f.zahlwert);
            einformeln(f);
            break;
        }
        case 'L': {
            const auto t = teile(rest, '|', 3);
            const std::string a = t[0], b = t.size() > 1 ? t[1] : "", c = t.size() > 2 ? t[2] : "";
            CodeZeile(zeilenart.code, {name, a, b, c}, {0, 0, zeilenart.r3}).codeAusfuehrung();
            // A sequence member stored as a named number reads back as the member.
            if (zeilenart.code == Befehl::folgenglied && lok && istFormel(name)) {
                const auto [ok, v, satz] = calcFolgengliedC(a, b);
                const auto gelesen = parser(name);
                ZW_PRUEFE(!ok || (gelesen.first && gelesen.second == grob(v)),
                          "Folgenglied " + a + "(" + b + ") = " + kurzText(grob(v)) + " liest sich als " +
                              kurzText(gelesen.second) + " zurück");
            }
            break;
        }
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text = fuzz::alsText(daten, groesse);
    fuzz::neuerZustand();
    int schritte = 0;
    for (const auto& zeile : teile(text, '\n', 64)) {
        schritt(zeile);
        if (++schritte >= 64) break;
    }
    // A number, formula or sequence under a name of number form or an operator's name would stand in
    // for that number or operator.
    auto lesbar = [](const std::string& n) { return !n.empty() && !liestSichAlsZahl(n) && n != "*"; };
    for (const auto& [name, f] : formelListe) ZW_PRUEFE(lesbar(name), "Formel unter dem Namen '" + name + "'");
    for (const auto& [name, f] : zahlfolgenListe) ZW_PRUEFE(lesbar(name), "Folge unter dem Namen '" + name + "'");
    std::vector<std::string> namen;
    for (const auto& [name, f] : formelListe) namen.push_back(name);
    int beschrieben = 0;
    for (const auto& name : namen) {
        auswerten(name);
        if (++beschrieben <= 20) (void)zeige(name);
    }
    (void)alleBeschreiben(grafikArt::formel);
    (void)alleBeschreiben(grafikArt::folge);
    return 0;
}
