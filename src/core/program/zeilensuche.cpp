// Lookups in the list and checks of the fields a builder reads: the line that defines a name, the line of
// a point, the fields of a trace, names split from one field, and a point and a line in either order.
#include "program/zeilen.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/kernel.h"
#include "model/model.h"
#include "program/descriptions/saetze.h"
#include "program/katalog.h"
#include "program/state.h"
#include "store/store.h"

namespace zw {

namespace {

bool istDefinierenderCode(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    return b && katalogEintrag(*b).definiertNamen;
}

// The names a line gives in its first text: every line whose :N is that text names there the object it
// makes (a number, a formula, a circle over a chord as much as a point) or the one it changes, which the
// list makes elsewhere. A line that makes two objects names both in one text. A switched-off line counts.
std::vector<std::string> zeilenNamen(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    if (!b || z.neun().empty()) return {};
    const Befehlseintrag& e = katalogEintrag(*b);
    if (!e.definiertNamen && e.felder.n != Operand::neun) return {};
    return gehackterString2Stringfeld(z.neun());
}

bool enthaelt(const std::vector<std::string>& namen, const std::string& name) {
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// The names a line frees, those its :X lists: a deletion, a renaming, an unlock. After it they may be
// given again.
std::vector<std::string> freigegebeneNamen(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehl();
    if (!b || katalogEintrag(*b).speicher != Speicherzugriff::gibtFrei) return {};
    return gehackterString2Stringfeld(z.altn());
}

// Whether a middle or closing line closes a block that a line of the command offen opened (or continued:
// an else).
bool schliesst(const Steuerung& st, Befehl offen) {
    return std::find(st.schliesst.begin(), st.schliesst.end(), offen) != st.schliesst.end();
}

}  // namespace

std::pair<std::string, int> editTest(const std::string& targetn) {
    if (index.find(targetn) == index.end())
        return {"Es konnte keine Definitionszeile für ein GeoObjekt mit Namen " + zitat(targetn) + " gefunden werden.", 0};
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

std::set<std::string> listenNamen() {
    std::set<std::string> namen;
    for (std::size_t i = 1; i < codeFeld.size(); ++i)
        for (std::string& n : zeilenNamen(codeFeld[i])) namen.insert(std::move(n));
    return namen;
}

int vonDerListeVergeben(const std::string& name) {
    if (name.empty() || name == "?" || name[0] == '#' || index.find(name) != index.end()) return 0;
    // What every line that ran has done with the name, the store shows. A switched-off line has not run,
    // but switched on it gives the name first. A deletion, a renaming or an unlock after it frees the name
    // then, as it does in the run now; one inside a loop or a branch may not run, and frees nothing here.
    int abgeschaltet = 0;
    int offen = 0;
    const int ende = letzteZeilenNummer();
    for (int i = 1; i < ende; ++i) {
        const CodeZeile& z = codeFeld[static_cast<std::size_t>(i)];
        if (z.abgeschaltet()) {
            if (abgeschaltet == 0 && enthaelt(zeilenNamen(z), name)) abgeschaltet = i;
            continue;
        }
        const std::optional<Befehl> b = z.befehl();
        if (!b) continue;
        const Steuerrolle rolle = katalogEintrag(*b).steuer.rolle;
        if (rolle == Steuerrolle::anfang) ++offen;
        if (rolle == Steuerrolle::ende && offen > 0) --offen;
        if (abgeschaltet != 0 && offen == 0 && enthaelt(freigegebeneNamen(z), name)) abgeschaltet = 0;
    }
    return abgeschaltet;
}

std::pair<std::string, int> vonDerListeVergeben(const CodeZeile& z) {
    for (const std::string& n : zeilenNamen(z))
        if (const int nr = vonDerListeVergeben(n); nr > 0) return {n, nr};
    return {"", 0};
}

namespace {
// The blocks open behind the list, as offeneBloecke() gives them; aussen, where given, becomes the line
// that opens the outermost of them (0 for none), which an else line in their place no longer shows.
std::vector<std::pair<Befehl, int>> offeneBloecke(int* aussen) {
    std::vector<std::pair<Befehl, int>> offen;
    int anfang = 0;
    const int ende = letzteZeilenNummer();
    for (int i = 1; i < ende; ++i) {
        const std::optional<Befehl> b = codeFeld[static_cast<std::size_t>(i)].befehl();
        if (!b) continue;
        const Steuerung& st = katalogEintrag(*b).steuer;
        if (st.rolle == Steuerrolle::anfang) {
            if (offen.empty()) anfang = i;
            offen.emplace_back(*b, i);
        } else if (st.rolle == Steuerrolle::mitte || st.rolle == Steuerrolle::ende) {
            if (offen.empty() || !schliesst(st, offen.back().first)) continue;
            offen.pop_back();
            if (st.rolle == Steuerrolle::mitte) offen.emplace_back(*b, i);
        }
    }
    if (aussen != nullptr) *aussen = offen.empty() ? 0 : anfang;
    return offen;
}
}  // namespace

std::vector<std::pair<Befehl, int>> offeneBloecke() { return offeneBloecke(nullptr); }

int aeussererOffenerBlock() {
    int aussen = 0;
    offeneBloecke(&aussen);
    return aussen;
}

bool listeHaelt() {
    const int ende = letzteZeilenNummer();
    for (int i = 1; i < ende; ++i)
        if (codeFeld[static_cast<std::size_t>(i)].ist(Befehl::halt)) return true;
    return false;
}

bool schliesstOffenenBlock(const std::optional<Befehl>& b) {
    if (!b) return false;
    const Steuerung& st = katalogEintrag(*b).steuer;
    if (st.rolle != Steuerrolle::mitte && st.rolle != Steuerrolle::ende) return false;
    const auto offen = offeneBloecke();
    return !offen.empty() && schliesst(st, offen.back().first);
}

std::string anhangEinwand(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehl();
    if (!b) return "";
    const std::string kein = ": Mit ihr ließe sich die Anweisungsliste nicht mehr ausführen.";
    const Steuerung& st = katalogEintrag(*b).steuer;
    if (st.rolle == Steuerrolle::mitte || st.rolle == Steuerrolle::ende) {
        const auto offen = offeneBloecke();
        if (offen.empty()) return "Vor dieser Zeile ist in der Anweisungsliste kein Block offen, den sie schließen könnte" + kein;
        if (!schliesst(st, offen.back().first)) {
            const int s = offen.back().second;
            return "Diese Zeile passt nicht zum zuletzt geöffneten Block, Zeile " + std::to_string(s) + " (" +
                   code2TextGekuerzt(codeFeld[static_cast<std::size_t>(s)]) + ")" + kein;
        }
    }
    if (*b == Befehl::spur) {
        const int ende = letzteZeilenNummer();
        for (int i = 1; i < ende; ++i)
            if (codeFeld[static_cast<std::size_t>(i)].ist(Befehl::spur))
                return "Die Anweisungsliste verfolgt schon in Zeile " + std::to_string(i) +
                       " eine Spur, und ein Lauf verfolgt nur eine" + kein;
        // The run starts the scout at the coordinates its point line types.
        if (const int s = zeilenNummer(z.altn()); s > 0) {
            const CodeZeile& punkt = codeFeld[static_cast<std::size_t>(s)];
            double x = 0, y = 0;
            if (!leseZahl(punkt.altn(), x) || !leseZahl(punkt.ob1(), y))
                return "Die Punktkoordinaten des Scouts bei Verfolgung müssen Zahlen sein (Zeile " + std::to_string(s) +
                       ")" + kein;
        }
    }
    return "";
}

std::string spurtest(const std::string& scout, const std::string& schiene, const std::string& spurer,
                     const std::string& anzahl, bool mitSpeicher) {
    std::string text;
    bool gut = true;
    if (zeilenNummer(scout) == 0) {
        gut = false;
        text = "In Feld :N ist ein durch Koordinaten definierter Punkt anzugeben. ";
    }
    if (mitSpeicher && !istKreis(schiene) && !istStrecke(schiene)) {
        gut = false;
        text += "Als 'Schiene' muss in Feld :X der Name eines definierten Kreises oder einer definierten Strecke "
                "stehen. ";
    }
    for (const auto& n : gehackterString2Stringfeld(spurer)) {
        if (mitSpeicher && !istPunkt(n)) {
            gut = false;
            text += "Nur existierende Punkte :Y können eine Spur ziehen.";
        }
    }
    double n = 0;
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
    if (teile.size() == 2) return {teile[0], teile[1]};
    return {s, y};
}

std::tuple<std::string, std::string, std::string> entzerre3(const std::string& x, const std::string& y,
                                                            const std::string& z) {
    auto teile = gehackterString2Stringfeld(x);
    if (teile.size() == 3) return {teile[0], teile[1], teile[2]};
    return {x, y, z};
}

std::pair<std::string, std::string> korrXY(const std::string& x, grafikArt xart, const std::string& y,
                                           grafikArt yart) {
    auto ix = index.find(x);
    auto iy = index.find(y);
    if (ix != index.end() && iy != index.end() && ix->second == yart && iy->second == xart) return {y, x};
    return {x, y};
}

}  // namespace zw
