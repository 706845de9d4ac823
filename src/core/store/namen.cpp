#include "store/namen.h"

#include <algorithm>
#include <set>
#include <string>

#include "model/grenzen.h"
#include "model/records.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "store/groesse.h"
#include "store/register.h"
#include "store/attribute.h"
#include "model/namensliste.h"
#include "store/state.h"

namespace zw {

namespace {

bool hatArt(const std::string& name, grafikArt art) {
    auto it = index.find(name);
    return it != index.end() && it->second == art;
}


bool istAsciiBuchstabe(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The characters allowed in names: letters A-Z and a-z, digits, "_" and "*".
bool istNamensZeichen(unsigned char c) {
    return istAsciiBuchstabe(c) || (c >= '0' && c <= '9') || c == '_' || c == '*';
}

bool beginntMit(const std::string& s, const std::string& vor) { return s.compare(0, vor.size(), vor) == 0; }

}  // namespace

bool istFolge(const std::string& name) {
    return hatArt(name, grafikArt::folge) && zahlfolgenListe.count(name) != 0;
}

std::optional<grafikArt> artVon(const std::string& name) {
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

bool istPunkt(const std::string& name) { return hatArt(name, grafikArt::punkt); }
bool istGerade(const std::string& name) { return hatArt(name, grafikArt::gerade); }
bool istStrecke(const std::string& name) { return hatArt(name, grafikArt::strecke); }
bool istKreis(const std::string& name) { return hatArt(name, grafikArt::kreis); }
bool istPolygon(const std::string& name) { return hatArt(name, grafikArt::polygon); }
bool istDreieck(const std::string& name) { return hatArt(name, grafikArt::dreieck); }
bool istKlumpen(const std::string& name) { return hatArt(name, grafikArt::klumpen); }
bool istStrahl(const std::string& name) { return hatArt(name, grafikArt::strahl); }
bool istFormel(const std::string& name) { return hatArt(name, grafikArt::formel); }

// The used names know, per pool, which members are taken, so the smallest candidate is the first
// member still free. When fewer than two are free a spare name "yy<n>" joins the candidates; the
// counter skips names somebody already uses, so a spare name is always free.
namespace {

// The next spare name "yy<n>" that frei takes; the counter moves on past every name it passes over.
template <typename Frei>
std::string naechsterErsatzname(const Frei& frei) {
    std::string ersatz;
    do {
        // Every spare name tried is written and looked up, next to the one tried before.
        arbeite(namensversuchArbeit(1));
        ++ersatznummer;
        ersatz = "yy" + std::to_string(ersatznummer);
    } while (!frei(ersatz));
    return ersatz;
}

}  // namespace

std::string empfohlenerName(grafikArt art) {
    const std::size_t pool = namenPoolNummer(art);
    const std::size_t frei = verbrauchteNamen.freiePoolAnzahl(pool);
    if (frei >= 2) return *verbrauchteNamen.ersterFreierPoolName(pool);
    const std::string ersatz = naechsterErsatzname([](const std::string& n) { return verbrauchteNamen.count(n) == 0; });
    if (frei != 0) {
        const std::string& erster = *verbrauchteNamen.ersterFreierPoolName(pool);
        if (erster < ersatz) return erster;
    }
    return ersatz;
}

std::string empfohlenerName(grafikArt art, const std::set<std::string>& ausser) {
    if (ausser.empty()) return empfohlenerName(art);
    auto frei = [&](const std::string& n) { return verbrauchteNamen.count(n) == 0 && ausser.count(n) == 0; };
    // The same choice as above: the first free pool member while two are left, else a spare name
    // when it comes first.
    const std::string* erster = nullptr;
    for (const std::string& n : namenPool(art)) {
        if (!frei(n)) continue;
        if (erster != nullptr) return *erster;
        erster = &n;
    }
    const std::string ersatz = naechsterErsatzname(frei);
    return erster != nullptr && *erster < ersatz ? *erster : ersatz;
}

std::string nextFreeName(const std::string& anfang) {
    for (long long i = 0;; ++i) {
        std::string n = anfang + std::to_string(i);
        if (verbrauchteNamen.count(n) != 0) continue;
        // Every name tried is a lookup in the store, next to the one before: a line that numbers its points
        // after many taken ones pays for them. The names tried are at most the names in use.
        arbeite(namensversuchArbeit(i + 1));
        return n;
    }
}

void namenReservieren(const std::string& name) {
    if (name == "_") return;
    verbrauchteNamen.insert(name);
    // Every registrar reserves its name: one object made, with its name in the dictionaries, the name
    // sets and the display data.
    arbeite(objektArbeit());
}

bool istIndiziert(const std::string& name) { return indizierteNamen.count(name) != 0; }

bool nameErlaubt(const std::string& name) {
    if (namensLaengeUeberschritten(name)) return false;
    // A name not in use needs no lookup among the unlocked ones.
    bool ok = (!name.empty() && verbrauchteNamen.count(name) == 0) || istIndiziert(name);
    // Every allowed character is a single ASCII byte, so the bytes can be tested one by one.
    if (ok) {
        for (unsigned char c : name) {
            if (!istNamensZeichen(c)) {
                ok = false;
                break;
            }
        }
    }
    if (!ok) ok = istFreierTempName(name);
    if (tVerteiler.count(name) != 0) ok = false;
    return ok;
}

bool liestSichAlsZahl(const std::string& name) {
    double wert = 0;
    if (leseZahl(name, wert)) return true;
    // Beyond the doubles the number reader refuses a text, but the evaluator still takes digits with at
    // most one point for a number token.
    const auto punkte = std::count(name.begin(), name.end(), '.');
    return punkte <= 1 && static_cast<std::size_t>(punkte) < name.size() &&
           name.find_first_not_of("0123456789.") == std::string::npos;
}

namespace {

// The names a naming must not take besides those in use: none, or a set of them.
struct KeineAusnahme {};
bool ausgenommen(const KeineAusnahme&, const std::string&) { return false; }
bool ausgenommen(const std::set<std::string>& ausser, const std::string& name) { return ausser.count(name) != 0; }
std::string empfohlen(grafikArt art, const KeineAusnahme&) { return empfohlenerName(art); }
std::string empfohlen(grafikArt art, const std::set<std::string>& ausser) { return empfohlenerName(art, ausser); }

// Every named object passes here: a name that is allowed, as most are, needs no lookup among the
// unlocked names, and one without names to avoid no lookup of them.
template <typename Ausser>
std::string getauft(const std::string& name, grafikArt art, const Ausser& ausser) {
    if (istFreierTempName(name)) {
        std::string n = empfohlen(art, ausser);
        tVerteiler.ablegen(name, n);
        return n;
    }
    // A name that is not unlocked is taken when it is allowed, which means not in use: it names no object.
    if (!istIndiziert(name)) return nameErlaubt(name) && !ausgenommen(ausser, name) ? name : empfohlen(art, ausser);
    // An unlocked name may be redefined as an object of its own kind. Taking it for another kind would
    // drop the old object from under the objects that are built on it, so a new name is chosen then.
    if (auto alt = index.find(name); alt != index.end() && alt->second != art && !istVerbandelt(name).empty())
        return empfohlen(art, ausser);
    return name;
}

}  // namespace

std::string taufname(const std::string& name, grafikArt art) { return getauft(name, art, KeineAusnahme{}); }

std::string taufname(const std::string& name, grafikArt art, const std::set<std::string>& ausser) {
    return getauft(name, art, ausser);
}

std::string nameImLaengenrahmen(const std::string& name, grafikArt art) {
    return namensLaengeUeberschritten(name) && !istFreierTempName(name) ? empfohlenerName(art) : name;
}

std::optional<std::string> ersetzenderName(const std::string& name, grafikArt art) {
    auto alt = index.find(name);
    if (alt == index.end()) return taufname(name, art);
    if (alt->second == art || (istIndiziert(name) && istVerbandelt(name).empty())) return name;
    lok = false;
    message = "Der Name " + name + " gehört schon zu einem Objekt der Art " + rawValue(alt->second) +
              "; er kann kein Objekt der Art " + rawValue(art) + " bezeichnen.";
    return std::nullopt;
}

std::optional<std::string> klumpenName(const std::string& kln, const std::string& quelle) {
    auto name = ersetzenderName(kln, grafikArt::klumpen);
    if (!name) return std::nullopt;
    if (*name == quelle) {
        ablehnen("Der Klumpen kann nicht " + quelle + " heißen, denn so heißt das Objekt, aus dem er gebildet wird.");
        return std::nullopt;
    }
    namenReservieren(*name);
    return name;
}

std::string stern(const std::string& name) { return zeichenAnzahl(name) >= 3 ? name : name + "*"; }

bool istKreuzfrei(const std::string& text) { return text.find('#') == std::string::npos; }

bool istFreierTempName(const std::string& name) {
    // Letters, digits and "." are single ASCII bytes: any other byte ends the test.
    if (name.size() <= 1 || name[0] != '#') return false;
    if (tVerteiler.count(name) != 0) return false;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!istAsciiBuchstabe(c) && !(c >= '0' && c <= '9') && c != '.') return false;
    }
    return true;
}

std::string ohneKreuz(const std::string& wort) {
    if (wort.size() > 1 && wort[0] == '#') return wort.substr(1);
    return wort;
}

std::string checkNamen(const std::string& tV, grafikArt typ) {
    if (!istFreierTempName(tV)) return tV;
    std::string n = taufname("", typ);
    tVerteiler.ablegen(tV, n);
    return n;
}

std::string stripNamen(const std::string& name) {
    auto it = tVerteiler.find(name);
    return it != tVerteiler.end() ? it->second : name;
}

void freigabe(const std::string& tV) {
    if (tVerteiler.erase(tV) != 0) verbrauchteNamen.erase(tV);
}

void gibFrei(const std::string& tV) {
    for (const std::string& n : gehackterString2Stringfeld(tV)) {
        // The name is looked up in the bindings and the point texts, and a bound one among the names in
        // use: each lookup costs what its dictionary's size makes it cost, and one in an empty dictionary
        // nothing beyond the name's unit.
        const auto suche1 = [](std::size_t eintraege) {
            return eintraege == 0 ? 0 : nachschlagArbeit(arbeitJeGenanntemNamen, eintraege);
        };
        const long long suche = 1 + suche1(tVerteiler.size()) + suche1(texte.size()) +
                                (tVerteiler.count(n) != 0 ? speicherArbeit(arbeitJeGenanntemNamen) : 0);
        if (!weiterArbeiten(suche)) return;
        freigabe(n);
        texte.erase(n);
    }
}

void alletVsFreigeben() { tVerteiler.clear(); }

std::string alletempVarsAnzeigen() {
    std::string s;
    for (const auto& [t, o] : tVerteiler) s += " (" + t + " : " + o + ") ";
    return s;
}

void alleTexteLoeschen() { texte.clear(); }

void punktBetextung(const std::string& pn, const std::string& txt) {
    // A name that is no point gets no text, and the program goes on.
    if (!istPunkt(pn)) return nichtsGemacht(pn + " ist kein Punkt; es wurde kein Text angebracht.");
    if (txt.empty()) {
        texte.erase(pn);
        return;
    }
    texte.ablegen(pn, txt);
    auto it = punktListe.find(pn);
    if (it != punktListe.end()) punktListe.setzeModus(it, darstellung::verborgen);
}

void indiziere(const std::string& namen) {
    std::string bericht;
    const std::vector<std::string> liste = gehackterString2Stringfeld(namen);
    const long long jeName = genannteArbeit(3, genannteSpanne(liste));
    for (const std::string& n : liste) {
        // An unlocked empty name would be kept by the naming of every later object given no name.
        if (n.empty()) continue;
        auto it = index.find(n);
        if (it != index.end() && it->second == grafikArt::formel) continue;
        bool frei = nameErlaubt(n) || (it != index.end() && it->second == grafikArt::punkt) ||
                    istVerbandelt(n).empty();
        // Each name of a long list is sought in the store's trees: in the kinds, by the test of its name
        // and in the unlocked names. The walk for the objects built on it charges itself.
        if (!weiterArbeiten(jeName)) return;
        if (frei) {
            indizierteNamen.insert(n);
            bericht += n + "  ";
        }
    }
    message = "Entsperrt: " + bericht;
}

std::string punktName(double x, double y) {
    std::string ergebnis = empfohlenerName(grafikArt::punkt);
    double best = 1.0;
    Punkt ort("", x, y);
    for (const auto& [n, p] : punktListe) {
        double d = p.dist(ort);
        if (d < best) {
            best = d;
            ergebnis = n;
        }
    }
    return ergebnis;
}

// The names with the beginning n stand together in name order: the walk starts at the first of them
// and ends after the last, and each goes at the end of the collected names. A long walk stops once the
// line may not go on.
void sammleAlphaNamen(const std::string& n) {
    alphaNamen.clear();
    // Each name with the beginning is copied into a node of the set.
    for (auto it = verbrauchteNamen.lower_bound(n); it != verbrauchteNamen.end() && beginntMit(*it, n); ++it) {
        if (!weiterArbeiten(arbeitJeKopierterZelle)) return;
        alphaNamen.insert(alphaNamen.end(), *it);
    }
}

void sammleAlphaPunktNamen(const std::string& n) {
    alphaNamen.clear();
    for (auto it = punktListe.lower_bound(n); it != punktListe.end() && beginntMit(it->first, n); ++it) {
        if (!weiterArbeiten(arbeitJeKopierterZelle)) return;
        alphaNamen.insert(alphaNamen.end(), it->first);
    }
}


}  // namespace zw
